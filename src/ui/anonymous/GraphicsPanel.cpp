#include "ui/anonymous/GraphicsPanel.h"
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
constexpr int SmallSize = 24; // pixels, the gallery's pictures 0..99
constexpr int LargeSize = 40; // pixels, its pictures 100..102
} // namespace

GraphicsPanel::GraphicsPanel(QWidget* parent, const QString& designerName, PictureStore& pictures,
                             RichTextControl* body, RichTextControl* scratch)
    : FacedPanel(parent, designerName, pictures.picture(QStringLiteral("nimyFRM1/GraphicsPanel")),
                 sizeTw(4020, 6300)),
      m_pictures(pictures), m_body(body), m_scratch(scratch)
{
    // Laid out in pixels over the face's three wells: the gallery, the larger pictures with the file
    // button, the line pictures.
    for (int i = 0; i < GalleryCount; ++i) {
        auto* picture = new PictureButton(this, QStringLiteral("Image2[%1]").arg(i));
        const QPixmap shown = QPixmap::fromImage(galleryImage(i));
        picture->setPictures(shown, {});
        if (i < 100)
            picture->setGeometry(9 + (i % 10) * 25, 29 + (i / 10) * 25, SmallSize, SmallSize);
        else
            picture->setGeometry(10 + (i - 100) * 46, 287, LargeSize, LargeSize);
        HandCursor(picture, pictures);
        connect(picture, &PictureButton::clicked, this, [this, i] { insertGalleryPicture(i); });
        Image2[size_t(i)] = picture;
    }
    for (int n = 1; n <= LineCount; ++n) {
        auto* line = new PictureButton(this, QStringLiteral("Image3[%1]").arg(n - 1));
        line->setPictures(QPixmap::fromImage(lineImage(n)), {});
        line->setGeometry(9, 337 + (n - 1) * 15, 250, 13);
        HandCursor(line, pictures);
        connect(line, &PictureButton::clicked, this, [this, n] { insertLinePicture(n); });
        Image3[size_t(n - 1)] = line;
    }
    const ControlKit kit(this, pictures);
    Picture22 = kit.pictureButton({QStringLiteral("Picture22"),
                                   QStringLiteral("nimyFRM1/PictureFile"),
                                   {2325, 4440},
                                   QStringLiteral("插入图片文件"),
                                   [this] { emit pictureFileClicked(); }});
    Picture23 = kit.pictureButton({QStringLiteral("Picture23"),
                                   QStringLiteral("nimyFRM1/GraphicsClose"),
                                   {3195, 30},
                                   QStringLiteral("关闭图形窗口"),
                                   [this] { hide(); }});
}

QImage GraphicsPanel::galleryImage(int index) const
{
    const QImage picture = m_pictures.picture(art::galleryPictureName(index)).toImage();
    if (picture.isNull())
        return {};
    const int size = index < 100 ? SmallSize : LargeSize;
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage GraphicsPanel::lineImage(int number) const
{
    return m_pictures.picture(QStringLiteral("nimyFRM1/Line%1").arg(number)).toImage();
}

void GraphicsPanel::insertGalleryPicture(int index)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(galleryImage(index));
    m_body->setFocus();
    // Only the bitmap branch: the picture arrives as a static picture and the clipboard ends empty.
    InsertClipboardPicture(m_body, m_scratch,
                           {.textAsRtf = false, .ordinaryPaste = false, .emptyClipboard = true});
    m_body->setFocus();
}

void GraphicsPanel::insertLinePicture(int number)
{
    QGuiApplication::clipboard()->setImage(lineImage(number));
    m_body->pasteBitmap();
    m_body->setFocus();
}

} // namespace quillora
