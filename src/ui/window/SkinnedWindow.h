#pragma once
#include "ui/window/Transparency.h"

#include <QPixmap>
#include <QWidget>

namespace quillora {

class Dialogs;
class PictureStore;
class Screen;
class WindowDragger;

// The base of every window of the program: borderless, out of the task bar, its face a picture.
// Each window switches on the shared behaviour it uses: dragging by the surface, topmost at load,
// its transparency level.
class SkinnedWindow : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        bool draggable = true;
        bool inTaskBar = false;
        bool keepOnTop = false;
    };

    // The designer name is the window's object name; the spoken name, in Chinese, what a screen reader
    // calls it.
    SkinnedWindow(const QString& designerName, const QString& spokenName, PictureStore& pictures,
                  Dialogs& dialogs, Options options);
    SkinnedWindow(const QString& designerName, const QString& spokenName, PictureStore& pictures,
                  Dialogs& dialogs)
        : SkinnedWindow(designerName, spokenName, pictures, dialogs, Options{})
    {
    }

    void setSizeTw(int width, int height);
    void setFace(const QPixmap& face);
    void setFace(const QString& pictureName);
    const QPixmap& face() const { return m_face; }
    // Places the window in the middle of the screen, all of it inside the available area (OnScreen.h).
    void centreOn(const Screen& screen);

    WindowDragger* dragger() const { return m_dragger; }
    TransparencyLevel& transparency() { return m_transparency; }
    PictureStore& pictures() const { return m_pictures; }
    Dialogs& dialogs() const { return m_dialogs; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PictureStore& m_pictures;
    Dialogs& m_dialogs;
    WindowDragger* m_dragger = nullptr;
    TransparencyLevel m_transparency;
    QPixmap m_face;
    bool m_keepOnTop;
};

} // namespace quillora
