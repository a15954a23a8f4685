/*
 * Builds the picture window: a RichTextControl gallery and four picture buttons. The add-file and
 * transparency buttons only emit signals, while the close button hides the panel itself. showEvent
 * calls fillGallery, which inserts every gallery picture from PictureStore the first time the
 * panel is shown and then locks the control.
 */
#include "ui/main/PicturePanel.h"
#include "art/NumberedSets.h"
#include "library/PictureStore.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QTextCursor>

namespace quillora {

PicturePanel::PicturePanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("tuPM"), pictures.picture(QStringLiteral("tuPM/Background")),
                 sizeTw(4935, 1470)),
      m_pictures(pictures)
{
    RichtuPM = new RichTextControl(this);
    RichtuPM->setObjectName(QStringLiteral("RichtuPM"));
    RichtuPM->setToolTip(QStringLiteral("可以拖动里面的图片到编辑窗口所需位置"));
    RichtuPM->setFrameShape(QFrame::NoFrame);
    RichtuPM->setBackColor(QColor(250, 252, 255));
    placeTw(RichtuPM, 60, 75, 4065, 1320);

    const ControlKit kit(this, pictures);
    // Each button's picture key is "tuPM/" followed by its designer name.
    const auto button = [&kit](const char* name, int x, int y, const char* tip,
                               std::function<void()> action) {
        const QString designer = QString::fromLatin1(name);
        return kit.pictureButton({designer,
                                  QStringLiteral("tuPM/") + designer,
                                  {x, y},
                                  QString::fromUtf8(tip),
                                  std::move(action)});
    };
    Picture76 = button("Picture76", 4215, 135, "添加图片文件", [this] { emit addPictureFileClicked(); });
    // Hides directly without emitting a signal; other code sees the close only as the panel
    // becoming hidden.
    Picture77 = button("Picture77", 4560, 135, "关闭图片窗口", [this] { hide(); });
    Picture80 = button("Picture80", 4215, 840, "增加透明", [this] { emit moreTransparentClicked(); });
    Picture79 = button("Picture79", 4560, 840, "减小透明", [this] { emit lessTransparentClicked(); });
}

void PicturePanel::fillGallery()
{
    if (m_galleryFilled)
        return;
    // The flag is set before the loop, so a second call returns at once.
    m_galleryFilled = true;
    // Straight into the gallery, each picture as a pasted bitmap would be put in; the user's
    // clipboard is not touched.
    for (int i = 0; i < art::GalleryCount; ++i) {
        // The cursor moves to the end before each insert, so the pictures follow gallery index
        // order.
        RichtuPM->moveCursor(QTextCursor::End);
        RichtuPM->insertPicture(m_pictures.documentPicture(art::galleryPictureName(i)));
    }
    // Locked once filled, so the gallery can no longer be edited.
    RichtuPM->setLocked(true);
    // The cursor goes back to the start so the view opens on the first pictures.
    RichtuPM->moveCursor(QTextCursor::Start);
}

void PicturePanel::showEvent(QShowEvent* event)
{
    // The gallery is filled before the base show, so it already holds its pictures when it
    // appears.
    fillGallery();
    FacedPanel::showEvent(event);
}

} // namespace quillora
