/*
 * Builds the panel that inserts gallery and line pictures into the body. The constructor lays out
 * 103 gallery buttons and five line buttons from a Layout, from defaultStyle or antiqueStyle, and
 * wires each click to insertGalleryPicture or insertLinePicture with its own index. Both fetch
 * their image from the PictureStore through galleryImage or lineImage. The image then goes in
 * through insertOverClipboard, which uses the clipboard and the scratch control, or, for
 * PastedBitmap line layouts, by putting it on the clipboard and calling the body's pasteBitmap.
 * The picture-file button only emits pictureFileClicked for the window to handle, and the close
 * button hides the panel.
 */
#include "ui/anonymous/GraphicsPanel.h"
#include "art/NumberedSets.h"
#include "library/PictureStore.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ClipboardPicture.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillora {

namespace {
constexpr int SmallSize = 24; // pixels, the gallery's pictures 0..99
constexpr int LargeSize = 40; // pixels, its pictures 100..102
// With SmallSize 24, a pitch of 25 leaves a one-pixel gap between neighbouring small pictures.
constexpr int Pitch = 25;     // pixels from one small picture to the next
// With LargeSize 40, the three larger pictures stand 46 pixels apart, a six-pixel gap between
// them.
constexpr int LargePitch = 46;
} // namespace

// Sizes and button places are in twips and gallery and line places in pixels. With ten columns,
// picture 23 lands at x = 9 + 3*25 = 84 and y = 29 + 2*25 = 79. Lines are 250 pixels wide and go
// in as PastedBitmap.
GraphicsPanel::Layout GraphicsPanel::defaultStyle()
{
    // Over the face's three wells: the gallery, the larger pictures with the file button, the lines.
    return {.designerName = QStringLiteral("Picture21"),
            .face = QStringLiteral("nimyFRM1/GraphicsPanel"),
            .linePrefix = QStringLiteral("nimyFRM1/Line"),
            .pictureFile = QStringLiteral("nimyFRM1/PictureFile"),
            .close = QStringLiteral("nimyFRM1/GraphicsClose"),
            .sizeTw = sizeTw(4020, 6300),
            .columns = 10,
            .left = 9,
            .galleryTop = 29,
            .largeTop = 287,
            .largeLeft = 10,
            .lineLeft = 9,
            .lineTop = 337,
            .linePitch = 15,
            .lineWidth = 250,
            .pictureFileTw = {2325, 4440},
            .closeTw = {3195, 30},
            .lines = LineInsert::PastedBitmap};
}

// lineWidth 0 gives each line button its own picture's size, and lines go in LikeTheGallery. The
// 100 small pictures fill 13 rows of eight; the last row's top is 32 + 12*25 = 332, ending at 356,
// just above largeTop 362.
GraphicsPanel::Layout GraphicsPanel::antiqueStyle()
{
    // The column is narrower than the default-style editor's panel: rows of eight, the file button at
    // the bottom.
    return {.designerName = QStringLiteral("Picture5"),
            .face = QStringLiteral("nimy1frm/GraphicsFace"),
            .linePrefix = QStringLiteral("nimy1frm/Line"),
            .pictureFile = QStringLiteral("nimy1frm/PictureFile"),
            .close = QStringLiteral("nimy1frm/Close"),
            .sizeTw = sizeTw(3195, 8505),
            .columns = 8,
            .left = 7,
            .galleryTop = 32,
            .largeTop = 362,
            .largeLeft = 7,
            .lineLeft = 10,
            .lineTop = 430,
            .linePitch = 17,
            .lineWidth = 0,
            .pictureFileTw = {247, 7875},
            .closeTw = {2790, 75},
            .lines = LineInsert::LikeTheGallery};
}

GraphicsPanel::GraphicsPanel(QWidget* parent, const Layout& layout, PictureStore& pictures,
                             RichTextControl* body, RichTextControl* scratch)
    : FacedPanel(parent, layout.designerName, pictures.picture(layout.face), layout.sizeTw),
      m_pictures(pictures), m_body(body), m_scratch(scratch), m_layout(layout)
{
    // Indices 0..99 go into the grid row by row; 100..102 go side by side in one row. In the
    // default layout, picture 102 sits at x = 10 + 2*46 = 102, y = 287.
    for (int i = 0; i < GalleryCount; ++i) {
        auto* picture = new PictureButton(this, QStringLiteral("Image2[%1]").arg(i));
        // A picture missing from the store gives a null QImage and so a null pixmap on the button.
        picture->setPictures(QPixmap::fromImage(galleryImage(i)), {});
        if (i < 100)
            picture->setGeometry(layout.left + (i % layout.columns) * Pitch,
                                 layout.galleryTop + (i / layout.columns) * Pitch, SmallSize, SmallSize);
        else
            picture->setGeometry(layout.largeLeft + (i - 100) * LargePitch, layout.largeTop, LargeSize,
                                 LargeSize);
        HandCursor(picture, pictures);
        // i is captured by value, so each button inserts its own gallery number.
        connect(picture, &PictureButton::clicked, this, [this, i] { insertGalleryPicture(i); });
        picture->setAccessibleName(QStringLiteral("插入图库图片 %1").arg(i + 1));
        Image2[size_t(i)] = picture;
    }
    // n runs from 1 because line picture names end in "1".."5"; the button is stored at n - 1.
    for (int n = 1; n <= LineCount; ++n) {
        auto* line = new PictureButton(this, QStringLiteral("Image3[%1]").arg(n - 1));
        const QPixmap shown = QPixmap::fromImage(lineImage(n));
        line->setPictures(shown, {});
        line->setGeometry(layout.lineLeft, layout.lineTop + (n - 1) * layout.linePitch,
                          layout.lineWidth > 0 ? layout.lineWidth : shown.width(),
                          layout.lineWidth > 0 ? 13 : shown.height());
        HandCursor(line, pictures);
        connect(line, &PictureButton::clicked, this, [this, n] { insertLinePicture(n); });
        line->setAccessibleName(QStringLiteral("插入线条 %1").arg(n));
        Image3[size_t(n - 1)] = line;
    }
    const ControlKit kit(this, pictures);
    // Only emits pictureFileClicked; the owning window decides what inserting a picture file does.
    Picture22 = kit.pictureButton({QStringLiteral("Picture22"),
                                   layout.pictureFile,
                                   {layout.pictureFileTw.x(), layout.pictureFileTw.y()},
                                   QStringLiteral("插入图片文件"),
                                   [this] { emit pictureFileClicked(); }});
    Picture23 = kit.pictureButton({QStringLiteral("Picture23"),
                                   layout.close,
                                   {layout.closeTw.x(), layout.closeTw.y()},
                                   QStringLiteral("关闭图形窗口"),
                                   [this] { hide(); }});
}

// The same scaled image is shown on the button and inserted into the body, so the body receives it
// at 24 or 40 pixels. KeepAspectRatio fits it inside the square, e.g. an 80×40 picture becomes
// 24×12.
QImage GraphicsPanel::galleryImage(int index) const
{
    const QImage picture = m_pictures.documentPicture(art::galleryPictureName(index));
    if (picture.isNull())
        return {};
    const int size = index < 100 ? SmallSize : LargeSize;
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Unlike gallery pictures, line pictures are not scaled; the stored size is both shown and
// inserted.
QImage GraphicsPanel::lineImage(int number) const
{
    return m_pictures.documentPicture(m_layout.linePrefix + QString::number(number));
}

// The clipboard is cleared before the image is set. The second setFocus returns focus to the body
// whatever the insert did with it.
void GraphicsPanel::insertOverClipboard(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
    m_body->setFocus();
    // Only the bitmap branch: the picture arrives as a static picture and the clipboard ends empty.
    InsertClipboardPicture(m_body, m_scratch,
                           {.textAsRtf = false, .ordinaryPaste = false, .emptyClipboard = true});
    m_body->setFocus();
}

void GraphicsPanel::insertGalleryPicture(int index)
{
    insertOverClipboard(galleryImage(index));
}

void GraphicsPanel::insertLinePicture(int number)
{
    // LikeTheGallery layouts take the same path as gallery pictures and leave the clipboard empty.
    if (m_layout.lines == LineInsert::LikeTheGallery) {
        insertOverClipboard(lineImage(number));
        return;
    }
    // Here the clipboard is not cleared first, and the line picture stays on it after pasteBitmap.
    QGuiApplication::clipboard()->setImage(lineImage(number));
    m_body->pasteBitmap();
    m_body->setFocus();
}

} // namespace quillora
