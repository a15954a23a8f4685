/*
 * Builds the picture panel over its face image: a gallery of picture buttons, a column of
 * line-picture buttons, a picture-file button and a close button. A click on a gallery or line
 * picture loads that image from the picture store, puts it on the system clipboard and has
 * InsertClipboardPicture paste it into the body through the scratch control. The picture-file
 * button only emits pictureFileClicked, so the owner decides what follows. The body and scratch
 * controls are given at construction and used on every insert.
 */
#include "ui/anonymous/nimy1frmGraphicsPanel.h"
#include "art/NumberedSets.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ClipboardPicture.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PictureStore.h"
#include "ui/window/Twips.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillora {

namespace {
// With a pitch of 25 and pictures of 24, neighbouring gallery pictures are one pixel apart.
constexpr int SmallSize = 24; // pixels, the gallery's pictures 0..99
constexpr int LargeSize = 40; // pixels, its pictures 100..102
constexpr int Columns = 8;    // the column is narrower than the default-style editor's panel
constexpr int Pitch = 25;
constexpr int Left = 7;
constexpr int GalleryTop = 32;
} // namespace

AntiqueGraphicsPanel::AntiqueGraphicsPanel(QWidget* parent, PictureStore& pictures, RichTextControl* body,
                                           RichTextControl* scratch)
    : FacedPanel(parent, QStringLiteral("Picture5"),
                 pictures.picture(QStringLiteral("nimy1frm/GraphicsFace")), sizeTw(3195, 8505)),
      m_pictures(pictures), m_body(body), m_scratch(scratch)
{
    // Laid out in pixels over the face: the gallery, the larger pictures, the line pictures, the file
    // button at the bottom.
    for (int i = 0; i < GalleryCount; ++i) {
        auto* picture = new PictureButton(this, QStringLiteral("Image2[%1]").arg(i));
        picture->setPictures(QPixmap::fromImage(galleryImage(i)), {});
        // Small pictures fill rows of eight: picture 9 is column 9 % 8 = 1, row 9 / 8 = 1, so x =
        // 7 + 25 = 32 and y = 32 + 25 = 57; picture 99 is column 3, row 12, ending at y = 356,
        // just above the larger row at 362.
        if (i < 100)
            picture->setGeometry(Left + (i % Columns) * Pitch, GalleryTop + (i / Columns) * Pitch, SmallSize,
                                 SmallSize);
        else
            picture->setGeometry(Left + (i - 100) * 46, 362, LargeSize, LargeSize);
        HandCursor(picture, pictures);
        // The index is captured by value, so each button inserts its own picture.
        connect(picture, &PictureButton::clicked, this, [this, i] { insertGalleryPicture(i); });
        Image2[size_t(i)] = picture;
    }
    // Line pictures are numbered from 1 because lineImage takes 1..5; the array slot is n - 1.
    for (int n = 1; n <= LineCount; ++n) {
        auto* line = new PictureButton(this, QStringLiteral("Image3[%1]").arg(n - 1));
        const QPixmap shown = QPixmap::fromImage(lineImage(n));
        line->setPictures(shown, {});
        line->setGeometry(10, 430 + (n - 1) * 17, shown.width(), shown.height());
        HandCursor(line, pictures);
        connect(line, &PictureButton::clicked, this, [this, n] { insertLinePicture(n); });
        Image3[size_t(n - 1)] = line;
    }
    const ControlKit kit(this, pictures);
    Picture22 = kit.pictureButton({QStringLiteral("Picture22"),
                                   QStringLiteral("nimy1frm/PictureFile"),
                                   {247, 7875},
                                   QStringLiteral("插入图片文件"),
                                   [this] { emit pictureFileClicked(); }});
    // Closing only hides the panel; its buttons and images stay built for the next showing.
    Picture23 = kit.pictureButton({QStringLiteral("Picture23"),
                                   QStringLiteral("nimy1frm/Close"),
                                   {2790, 75},
                                   QStringLiteral("关闭图形窗口"),
                                   [this] { hide(); }});
}

// A picture missing from the store gives a null image; otherwise it is fitted into a 24- or
// 40-pixel square keeping its shape, so a 48 by 24 picture becomes 24 by 12.
QImage AntiqueGraphicsPanel::galleryImage(int index) const
{
    const QImage picture = m_pictures.picture(art::galleryPictureName(index)).toImage();
    if (picture.isNull())
        return {};
    const int size = index < 100 ? SmallSize : LargeSize;
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Line pictures are not scaled, so their buttons take the stored size.
QImage AntiqueGraphicsPanel::lineImage(int number) const
{
    return m_pictures.picture(QStringLiteral("nimy1frm/Line%1").arg(number)).toImage();
}

void AntiqueGraphicsPanel::insertOverClipboard(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first leaves nothing of the earlier clipboard contents beside the image.
    clipboard->clear();
    clipboard->setImage(image);
    // The body has focus before the paste so the picture lands at its caret, and gets it back
    // afterwards so typing goes on there.
    m_body->setFocus();
    // Only the bitmap branch: the picture arrives as a static picture and the clipboard ends empty.
    InsertClipboardPicture(m_body, m_scratch,
                           {.textAsRtf = false, .ordinaryPaste = false, .emptyClipboard = true});
    m_body->setFocus();
}

void AntiqueGraphicsPanel::insertGalleryPicture(int index)
{
    insertOverClipboard(galleryImage(index));
}

void AntiqueGraphicsPanel::insertLinePicture(int number)
{
    insertOverClipboard(lineImage(number));
}

} // namespace quillora
