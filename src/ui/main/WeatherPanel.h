#pragma once
#include "ui/window/FacedPanel.h"
#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace quillora {

class PictureButton;
class PictureStore;
class PressDropButton;

// qxpic: the weather panel. 22 weather icons that go into the diary as small pictures, or 33 weather
// words in three coloured rows that go in as text; two mode buttons switch between them, and a hint
// line names the icon last pointed at. Icons and words are press-and-drop buttons: what runs is the
// one under the pointer when the mouse button is released.
class WeatherPanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int IconCount = 22;
    static constexpr int WordCount = 33;

    WeatherPanel(QWidget* parent, PictureStore& pictures);

    // The icons' tooltips, Picture29 first; the words by index.
    static QString iconName(int index);
    static QString word(int index);
    // The icon's picture as the store keeps it.
    QImage iconPicture(int index) const;

    PictureButton* Picture27;                      // words
    PictureButton* Picture28;                      // icons
    QLabel* Label55;                               // hint line
    std::array<PressDropButton*, IconCount> icons; // Picture29 .. Picture50
    std::array<PressDropButton*, WordCount> Label70;

signals:
    void iconDropped(int index);
    void wordDropped(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIcons(PictureStore& pictures);
    void buildWords(PictureStore& pictures);
    void showWords(bool words);
};

} // namespace quillora
