/*
 * Converts between a body and HTML or plain text. Outward, documentToHtml clones the body,
 * optionally sets a page background, and through replaceObjectsWithImages turns each picture and
 * embedded file into an image named by a data: address, so the HTML needs no other files. Inward,
 * htmlToDocument parses into a document that fetches nothing, then resolves each image itself from
 * a data: address or a file inside the base folder, turns it into the body's own picture format or
 * removes it, and inserts the result into the target. Plain text drops the object characters.
 */
#include "platform/richtext/DocumentHtml.h"

#include "platform/richtext/ObjectRenderer.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/TextPositionMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace quillora {

namespace {

// 64 MiB: a larger file is not read at all.
constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

QString dataUrl(const QByteArray& bytes, const QString& kind)
{
    // Any kind other than "jpeg" is labelled PNG; the callers here pass only "png" or "jpeg".
    const QString mime =
        kind == QLatin1String("jpeg") ? QStringLiteral("image/jpeg") : QStringLiteral("image/png");
    return QStringLiteral("data:%1;base64,%2").arg(mime, QString::fromLatin1(bytes.toBase64()));
}

// Never lets Qt fetch anything while it parses HTML: pictures are resolved by us afterwards.
class InertDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // An empty value tells Qt the resource is absent, so parsing never opens a file or the
    // network.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QByteArray decodeDataUrl(const QString& address)
{
    // The header is everything before the first comma: "data:image/png;base64,AAAA" has header
    // "data:image/png;base64" and is base64-decoded; without ";base64" the payload is
    // percent-decoded. No comma gives empty bytes.
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QString header = address.left(comma);
    const QByteArray payload = address.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

QByteArray readPictureFile(const QString& source, const QString& baseFolder)
{
    // An empty base folder refuses every file, whatever the source says.
    if (baseFolder.isEmpty())
        return {};
    const QUrl url(source);
    QString path;
    // file: addresses give a local path, a source without a scheme is taken as a percent-encoded
    // path, and any other scheme (http and so on) is refused.
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = QUrl::fromPercentEncoding(source.toUtf8());
    else
        return {};
    // canonicalFilePath resolves "..", symbolic links and relative parts and is empty for a
    // missing file; the result must start with the base plus "/", so "../x.png", a link pointing
    // outside, an absolute path elsewhere or the base folder itself are all refused.
    const QString base = QFileInfo(baseFolder).canonicalFilePath();
    const QString full = QFileInfo(QDir(baseFolder).absoluteFilePath(path)).canonicalFilePath();
    if (base.isEmpty() || full.isEmpty() || !full.startsWith(base + QLatin1Char('/')))
        return {};
    QFile file(full);
    // The size is checked before opening, so an oversized file is never read.
    if (file.size() > MaxPictureFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

void replaceObjectsWithImages(QTextDocument* doc,
                              const std::function<QTextImageFormat(const QTextCharFormat&)>& imageFor)
{
    struct Replacement
    {
        int position;
        QTextImageFormat format;
    };
    // One entry per character position, so a fragment of several equal objects gives several
    // entries.
    std::vector<Replacement> replacements;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (!isPicture(f) && !isEmbeddedFile(f))
                continue;
            const QTextImageFormat image = imageFor(f);
            for (int i = 0; i < fragment.length(); ++i)
                replacements.push_back({fragment.position() + i, image});
        }
    }
    // Formats change only after the walk, so the fragments walked stay as they were.
    QTextCursor cursor(doc);
    for (const Replacement& r : replacements) {
        cursor.setPosition(r.position);
        cursor.setPosition(r.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(r.format);
    }
}

QString documentToHtml(const QTextDocument* doc, std::optional<QColor> background)
{
    std::unique_ptr<QTextDocument> copy(doc->clone());
    if (background) {
        // The colour goes on the root frame, the frame the HTML writer takes the page background
        // from.
        QTextFrameFormat root = copy->rootFrame()->frameFormat();
        root.setBackground(*background);
        copy->rootFrame()->setFrameFormat(root);
    }
    replaceObjectsWithImages(copy.get(), [](const QTextCharFormat& f) {
        QTextImageFormat image;
        if (isPicture(f)) {
            QByteArray bytes = f.property(RichObject::Bytes).toByteArray();
            QString kind = f.stringProperty(RichObject::PictureKind);
            // Only PNG and JPEG go into the HTML as they are; any other kind becomes a PNG of a
            // grey frame.
            if (kind != QLatin1String("png") && kind != QLatin1String("jpeg")) {
                // A metafile we cannot draw: an empty frame of its size.
                QImage frame(pictureDisplaySize(f).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
                frame.fill(QColor(240, 240, 240));
                bytes = PictureData::toPng(frame);
                kind = QStringLiteral("png");
            }
            image.setName(dataUrl(bytes, kind));
            // The display size, so a picture scaled in the body shows at that size in the HTML.
            image.setWidth(pictureDisplaySize(f).width());
            image.setHeight(pictureDisplaySize(f).height());
        } else {
            // The icon is drawn into an image and its own pixel size becomes the displayed size.
            const QImage icon = renderEmbeddedFile(f.stringProperty(RichObject::FileName));
            image.setName(dataUrl(PictureData::toPng(icon), QStringLiteral("png")));
            image.setWidth(icon.width());
            image.setHeight(icon.height());
        }
        return image;
    });
    return copy->toHtml();
}

QString documentToPlainText(const QTextDocument* doc)
{
    // The raw text keeps one object replacement character for each picture or object; these are
    // removed once TextPositionMap has made the text.
    QString text = TextPositionMap(doc->toRawText()).text();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

std::optional<QColor> htmlToDocument(const QString& html, const QString& baseFolder, QTextDocument* into)
{
    InertDocument parsed;
    // Text without its own font in the HTML then parses at the body's default font instead of
    // Qt's.
    parsed.setDefaultFont(into->defaultFont());
    parsed.setHtml(html);

    struct Replacement
    {
        int position;
        std::optional<QTextCharFormat> format; // none: remove the character
    };
    std::vector<Replacement> replacements;
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString source = image.name();
            // The "data:" prefix is matched in any case; every other source is tried as a file
            // under the base folder.
            QByteArray bytes = source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)
                                   ? decodeDataUrl(source)
                                   : readPictureFile(source, baseFolder);
            QString kind = PictureData::sniffKind(bytes);
            QSize natural = PictureData::naturalSize(bytes);
            // An empty kind means the bytes are not a kind the body keeps as is: they are decoded
            // and re-encoded as PNG, and bytes that do not decode become empty, which drops the
            // picture.
            if (kind.isEmpty()) {
                const QImage decoded = PictureData::decode(bytes);
                bytes = decoded.isNull() ? QByteArray() : PictureData::toPng(decoded);
                kind = QStringLiteral("png");
                natural = decoded.size();
            }
            std::optional<QTextCharFormat> format;
            if (!bytes.isEmpty() && natural.isValid()) {
                // A missing side follows the natural aspect: natural 200×100 with an HTML width of
                // 50 and no height gives a height of 50·100/200 = 25; with neither side, the
                // natural size is used.
                QSizeF size(image.width(), image.height());
                if (size.width() <= 0 && size.height() <= 0)
                    size = QSizeF(natural);
                else if (size.width() <= 0)
                    size.setWidth(size.height() * natural.width() / natural.height());
                else if (size.height() <= 0)
                    size.setHeight(size.width() * natural.height() / natural.width());
                // The run's own character format (bold, a link and so on) is kept; only the
                // image's name and size are cleared before it becomes a picture format.
                QTextCharFormat base = fragment.charFormat();
                base.clearProperty(QTextFormat::ImageName);
                base.clearProperty(QTextFormat::ImageWidth);
                base.clearProperty(QTextFormat::ImageHeight);
                format = pictureFormat(base, bytes, kind, size);
            }
            for (int i = 0; i < fragment.length(); ++i)
                replacements.push_back({fragment.position() + i, format});
        }
    }
    QTextCursor cursor(&parsed);
    // Walked from last to first: removing a character shifts everything after it, and going
    // backwards leaves the positions still to visit unshifted.
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r) {
        cursor.setPosition(r->position);
        cursor.setPosition(r->position + 1, QTextCursor::KeepAnchor);
        if (r->format)
            cursor.setCharFormat(*r->format);
        else
            cursor.removeSelectedText();
    }
    QTextCursor target(into);
    // The whole cleaned document is inserted at the start of the target.
    target.insertFragment(QTextDocumentFragment(&parsed));
    const QBrush background = parsed.rootFrame()->frameFormat().background();
    // A page without a background brush gives no colour.
    if (background.style() == Qt::NoBrush)
        return std::nullopt;
    return background.color();
}

} // namespace quillora
