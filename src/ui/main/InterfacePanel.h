#pragma once
#include "ui/window/FacedPanel.h"

#include <QString>
#include <array>

class QFrame;

namespace quillora {

class PictureButton;
class PictureStore;

// hfPIC: the interface panel. Sixteen skins of the main window (two rows of eight, each a small picture
// of the skin it stands for), eight button schemes for the thirteen tool icons, and the button that
// saves the choice into the names file. A frame marks the skin and the scheme the window wears.
class InterfacePanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int SkinCount = 16;
    static constexpr int SchemeCount = 8;

    InterfacePanel(QWidget* parent, PictureStore& pictures);

    // The skin code ("01".."16") of skin button i, and the scheme of scheme button i.
    static QString skinCode(int index);
    static int scheme(int index);
    static QString skinToolTip(int index);

    // Marks the skin and the scheme the main window wears.
    void showCurrent(const QString& skinCode, int scheme);

    std::array<PictureButton*, SkinCount> skins;     // Picture51 .. Picture66
    std::array<PictureButton*, SchemeCount> schemes; // Image30, Image29, Image31 .. Image35, Image40
    PictureButton* Image39;                          // 保存
    QFrame* skinFrame;
    QFrame* schemeFrame;

signals:
    void skinClicked(const QString& skinCode);
    void schemeClicked(int scheme);
    void saveClicked();

public:
    // The skin pictures are painted the first time the panel is shown.
    void setVisible(bool visible) override;

private:
    // The skin pictures are small copies of the sixteen full skins, painted the first time the panel
    // shows rather than with every main window.
    void paintSkinButtons();

    PictureStore& m_pictures;
    bool m_skinsPainted = false;
};

} // namespace quillora
