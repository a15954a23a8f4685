/*
 * Builds the transfer settings panel: three buttons in Picture82 that only emit signals, and three
 * labels in Image37 whose pictures showOption sets to match a hide mode. The option buttons do not
 * move the marks themselves; the receiver must call showOption, and shownOption then reports what
 * is shown. Each showOption call fetches the pictures again from the PictureStore kept in
 * m_pictures.
 */
#include "ui/main/TransferPanel.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>

namespace quillora {

TransferPanel::TransferPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("CQpic"), pictures.picture(QStringLiteral("CQpic/Face")),
                 sizeTw(4980, 1575)),
      m_pictures(pictures)
{
    const ControlKit kit(this, pictures);
    // Each button says what it does: the two options say what the transfer will do, as the main window's
    // transfer button then says it.
    Picture82[0] = kit.pictureButton({QStringLiteral("Picture82[0]"),
                                      QStringLiteral("CQpic/Picture82[0]"),
                                      {3330, 1170},
                                      QStringLiteral("回到正常窗口"),
                                      [this] { emit backClicked(); }});
    Picture82[1] = kit.pictureButton({QStringLiteral("Picture82[1]"),
                                      QStringLiteral("CQpic/Picture82[1]"),
                                      {210, 450},
                                      QStringLiteral("转移时自动隐藏在任务栏的下方"),
                                      [this] { emit optionClicked(HideMode::BelowTaskBar); }});
    Picture82[2] = kit.pictureButton({QStringLiteral("Picture82[2]"),
                                      QStringLiteral("CQpic/Picture82[2]"),
                                      {210, 900},
                                      QStringLiteral("转移时将进入超级编辑预览模式"),
                                      [this] { emit optionClicked(HideMode::Browse); }});
    // Entry 0 is empty, so marks[i] lines up with Image37[i] for i = 1..3.
    const PlaceTw marks[] = {{}, {2100, 510, 240, 240}, {2100, 960, 240, 240}, {2490, 420, 2340, 690}};
    for (int i = 1; i <= 3; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image37[%1]").arg(i));
        placeTw(image, marks[i].x, marks[i].y, marks[i].w, marks[i].h);
        Image37[size_t(i)] = image;
    }
    // Shows the same mode as m_shown's default, so the pictures and shownOption agree from the
    // start.
    showOption(HideMode::BelowTaskBar);
}

void TransferPanel::showOption(HideMode mode)
{
    const bool browse = mode == HideMode::Browse;
    const auto picture = [this](const char* item) {
        return m_pictures.picture(QStringLiteral("CQpic/") + QLatin1String(item));
    };
    // BelowTaskBar puts FirstMark on Image37[1], SecondMark on Image37[2] and the Mode1Note note
    // on Image37[3]. Browse swaps the two marks and shows Mode3Note.
    Image37[1]->setPixmap(picture(browse ? "SecondMark" : "FirstMark"));
    Image37[2]->setPixmap(picture(browse ? "FirstMark" : "SecondMark"));
    Image37[3]->setPixmap(picture(browse ? "Mode3Note" : "Mode1Note"));
    // Every mode other than Browse is recorded as BelowTaskBar, the same one the pictures were
    // just set for.
    m_shown = browse ? HideMode::Browse : HideMode::BelowTaskBar;
}

} // namespace quillora
