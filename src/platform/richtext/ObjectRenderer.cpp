/*
 * Measures and draws the body's two object kinds. The free functions lay out an embedded file as a
 * paper icon with its extension and a name tag beneath; renderEmbeddedFile paints the same thing
 * into an image for exports and HTML. ObjectRenderer, once attach registers it with a document's
 * layout for both object types, answers the layout's size requests through intrinsicSize and
 * paints through drawObject. Pictures are decoded through a small cache keyed by the address of
 * their bytes, so a repaint reuses the decoded image instead of decoding again.
 */
#include "platform/richtext/ObjectRenderer.h"

#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace quillora {

namespace {

// Layout units: icon side, the widest a caption may take, and the gap around and between parts.
constexpr qreal IconSide = 32;
constexpr qreal CaptionMaxWidth = 160;
constexpr qreal Padding = 4;
constexpr int MaxCachedPictures = 64;

QFont captionFont()
{
    QFont f;
    // A 9-point caption font; the extension on the icon uses the same font at 6 points and bold.
    f.setPointSizeF(9);
    return f;
}

void paintPlaceholder(QPainter* painter, const QRectF& rect)
{
    painter->save();
    painter->setPen(QPen(QColor(150, 150, 150), 1));
    painter->setBrush(QColor(240, 240, 240));
    // Drawn half a unit inside the rectangle so the one-unit pen falls within it and is not cut
    // off.
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomLeft());
    painter->restore();
}

} // namespace

QSizeF embeddedFileDisplaySize(const QString& fileName)
{
    const QFontMetricsF metrics(captionFont());
    // The caption is capped at 160, so a name 200 wide gives a width of ceil(160 + 8) = 168; the
    // height is the icon, one caption line and three paddings, rounded up.
    const qreal captionWidth = qMin(CaptionMaxWidth, metrics.horizontalAdvance(fileName));
    return {std::ceil(qMax(IconSide, captionWidth) + 2 * Padding),
            std::ceil(IconSide + metrics.height() + 3 * Padding)};
}

void paintEmbeddedFile(QPainter* painter, const QRectF& rect, const QString& fileName)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A sheet of paper with a folded corner, the file's extension written on it.
    const QRectF sheet(rect.center().x() - IconSide / 2 + 3, rect.top() + Padding, IconSide - 6, IconSide);
    const qreal fold = 8;
    QPainterPath path;
    path.moveTo(sheet.topLeft());
    path.lineTo(sheet.right() - fold, sheet.top());
    path.lineTo(sheet.right(), sheet.top() + fold);
    path.lineTo(sheet.bottomRight());
    path.lineTo(sheet.bottomLeft());
    path.closeSubpath();
    QLinearGradient fill(sheet.topLeft(), sheet.bottomRight());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(222, 230, 240));
    painter->setPen(QPen(QColor(90, 110, 140), 1.5));
    painter->setBrush(fill);
    painter->drawPath(path);
    painter->drawLine(QPointF(sheet.right() - fold, sheet.top()),
                      QPointF(sheet.right() - fold, sheet.top() + fold));
    painter->drawLine(QPointF(sheet.right() - fold, sheet.top() + fold),
                      QPointF(sheet.right(), sheet.top() + fold));
    // Up to four letters of the last extension, upper-cased: "report.docx" shows DOCX,
    // "archive.tar.gz" shows GZ; a name without an extension shows no letters.
    const QString suffix = QFileInfo(fileName).suffix().left(4).toUpper();
    if (!suffix.isEmpty()) {
        QFont small = captionFont();
        small.setPointSizeF(6);
        small.setBold(true);
        painter->setFont(small);
        painter->setPen(QColor(40, 80, 150));
        painter->drawText(sheet.adjusted(1, fold, -1, -2), Qt::AlignCenter, suffix);
    }
    const QFont font = captionFont();
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF caption(rect.left() + Padding, sheet.bottom() + Padding, rect.width() - 2 * Padding,
                         metrics.height());
    // A name wider than the caption loses its middle, so both its start and extension stay
    // visible.
    const QString shown = metrics.elidedText(fileName, Qt::ElideMiddle, caption.width());
    // The name stands on a light tag of its own, so it reads on whatever colour the body has (the dark
    // colour schemes too).
    const double tagWidth = std::min(caption.width() + 2 * Padding, metrics.horizontalAdvance(shown) + 6);
    QRectF tag(0, caption.top(), tagWidth, caption.height());
    tag.moveLeft(caption.center().x() - tagWidth / 2);
    painter->setPen(QPen(QColor(176, 184, 198), 1));
    painter->setBrush(QColor(252, 252, 250));
    painter->drawRoundedRect(tag.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter->setPen(QColor(30, 30, 30));
    painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop, shown);
    painter->restore();
}

QImage renderEmbeddedFile(const QString& fileName)
{
    const QSize size = embeddedFileDisplaySize(fileName).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Filled white first, so areas the painting leaves untouched come out white rather than
    // transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintEmbeddedFile(&painter, QRectF(QPointF(0, 0), QSizeF(size)), fileName);
    // The painter is ended before the image is returned, so all painting is finished in it.
    painter.end();
    return image;
}

ObjectRenderer::ObjectRenderer(QObject* parent) : QObject(parent) {}

void ObjectRenderer::attach(QTextDocument* doc)
{
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // The same renderer answers both object types; intrinsicSize and drawObject tell them apart by
    // their format.
    layout->registerHandler(RichObject::PictureType, this);
    layout->registerHandler(RichObject::EmbeddedFileType, this);
}

QSizeF ObjectRenderer::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QTextCharFormat f = format.toCharFormat();
    // Any format that is not an embedded file is sized as a picture.
    if (isEmbeddedFile(f))
        return embeddedFileDisplaySize(f.stringProperty(RichObject::FileName));
    return pictureDisplaySize(f);
}

QImage ObjectRenderer::decoded(const QByteArray& bytes)
{
    // The key is the address of the byte buffer: copies of one picture's bytes share that buffer,
    // so a repaint finds the entry without hashing the content, and the size comparison turns away
    // a different buffer that happens to sit at a reused address.
    auto it = m_cache.find(bytes.constData());
    if (it != m_cache.end() && it->bytes.size() == bytes.size())
        return it->image;
    // At 64 entries the whole cache is emptied rather than removing a single entry.
    if (m_cache.size() >= MaxCachedPictures)
        m_cache.clear();
    const QImage image = PictureData::decode(bytes);
    // The entry stores a copy of the bytes, which keeps the buffer and so its address alive while
    // cached; null images are cached too.
    m_cache.insert(bytes.constData(), CacheEntry{bytes, image});
    return image;
}

void ObjectRenderer::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                const QTextFormat& format)
{
    const QTextCharFormat f = format.toCharFormat();
    if (isEmbeddedFile(f)) {
        paintEmbeddedFile(painter, rect, f.stringProperty(RichObject::FileName));
        return;
    }
    const QImage image = decoded(f.property(RichObject::Bytes).toByteArray());
    // Bytes that do not decode show as a grey box with a cross, at the picture's size.
    if (image.isNull()) {
        paintPlaceholder(painter, rect);
        return;
    }
    painter->save();
    // Smooth scaling, because the rectangle is the display size and often differs from the image's
    // own pixels.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, image);
    painter->restore();
}

} // namespace quillora
