#pragma once
#include "ui/window/SkinnedWindow.h"

#include <QPointer>

namespace quillora {

class PictureButton;
class Screen;

// A tiny always-on-top window that stands in for a minimised editor: a background picture with one
// picture button at its bottom; the strip above the button is the handle for dragging it. A click on
// the button shows the editor again where it was, then the token hides itself (or unloads itself).
class RestoreToken : public SkinnedWindow
{
    Q_OBJECT
public:
    enum class AfterRestore {
        Hide,  // stays loaded for the next minimise
        Unload // deletes itself; the next minimise loads a fresh token
    };

    struct Look
    {
        int widthTw = 360;
        int heightTw = 570;
        int buttonTopTw = 210; // the 360 x 360 button's top edge
        QString face;          // "<store>/<item>"
        QString button;        // "<store>/<item>", with its pressed picture
        QString toolTip;
        AfterRestore after = AfterRestore::Hide;
    };

    RestoreToken(const QString& designerName, const QString& spokenName, PictureStore& pictures,
                 Dialogs& dialogs, const Screen& screen, const Look& look);

    // Places the token at the screen's top right corner, shows it and hides the editor.
    void standInFor(QWidget* editor);
    QWidget* editor() const { return m_editor; }

    PictureButton* Picture1; // the restore button

signals:
    // After the editor is shown again, before the token hides or unloads.
    void restored(QWidget* editor);

private:
    void restore();

    const Screen& m_screen;
    Look m_look;
    QPointer<QWidget> m_editor;
};

} // namespace quillora
