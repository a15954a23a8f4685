/*
 * Turns a body into the bytes of a web page, office document, PDF or plain text, and writes them
 * to a file chosen by its extension. HTML and text come from documentToHtml and
 * documentToPlainText. ODT and PDF first go through documentWithPlainImages: a clone in which each
 * picture and embedded file becomes an ordinary image resource, because Qt's writers and printing
 * draw only ordinary images. writeExportFile runs exportFormatFor, then exportDocument, then
 * writeFileAtomically, stopping at the first that fails.
 */
#include "platform/richtext/DocumentExport.h"

#include "platform/AtomicFile.h"
#include "platform/richtext/DocumentHtml.h"
#include "platform/richtext/ObjectRenderer.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

#include <vector>

namespace quillora {

namespace {

// What a picture character shows: its picture, or a grey frame of its size for a metafile that
// cannot be drawn here.
QImage pictureImage(const QTextCharFormat& f)
{
    // When decoding gives a null image, a light grey frame of the picture's display size stands
    // in; expandedTo keeps it at least 1×1, so a zero display size still yields a usable image.
    QImage image = PictureData::decode(f.property(RichObject::Bytes).toByteArray());
    if (image.isNull()) {
        image = QImage(pictureDisplaySize(f).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
    }
    return image;
}

} // namespace

std::optional<ExportFormat> exportFormatFor(const QString& path)
{
    // The suffix is what follows the last dot and is lowercased, so "Notes.PDF" picks Pdf and
    // "a.tar.txt" picks Text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return ExportFormat::Html;
    if (suffix == QLatin1String("odt"))
        return ExportFormat::Odt;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (suffix == QLatin1String("txt"))
        return ExportFormat::Text;
    return std::nullopt;
}

std::unique_ptr<QTextDocument> documentWithPlainImages(const QTextDocument* doc)
{
    // The caller's document is never touched; all replacing happens in the clone returned here.
    std::unique_ptr<QTextDocument> copy(doc->clone());
    QTextDocument* target = copy.get();
    int count = 0;
    replaceObjectsWithImages(target, [target, &count](const QTextCharFormat& f) {
        QImage image;
        QSizeF size;
        if (isPicture(f)) {
            image = pictureImage(f);
            size = pictureDisplaySize(f);
        } else {
            image = renderEmbeddedFile(f.stringProperty(RichObject::FileName));
            size = image.size();
        }
        // The image keeps the text attributes around it (a picture in a heading stays in it).
        QTextImageFormat plain;
        plain.merge(withoutObject(f));
        // count is captured by reference, so names run quillora-image:1, :2, … across the whole
        // walk; each fragment gets one name, shared by all of its characters.
        const QString name = QStringLiteral("quillora-image:%1").arg(++count);
        target->addResource(QTextDocument::ImageResource, QUrl(name), image);
        plain.setName(name);
        // The display size, not the image's own pixels, so a picture scaled in the body keeps its
        // shown size in the export.
        plain.setWidth(size.width());
        plain.setHeight(size.height());
        return plain;
    });
    return copy;
}

QByteArray exportDocument(const QTextDocument* doc, ExportFormat format, QString* error)
{
    switch (format) {
    case ExportFormat::Html:
        return documentToHtml(doc).toUtf8();
    case ExportFormat::Text:
        return documentToPlainText(doc).toUtf8();
    case ExportFormat::Odt: {
        const std::unique_ptr<QTextDocument> plain = documentWithPlainImages(doc);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter writer(&buffer, "odf");
        // A failed write leaves an empty result; the reason is set only when the caller passed a
        // place for it.
        if (!writer.write(plain.get())) {
            if (error)
                *error = QStringLiteral("写出办公文档时出错");
            return {};
        }
        return buffer.data();
    }
    case ExportFormat::Pdf: {
        const std::unique_ptr<QTextDocument> plain = documentWithPlainImages(doc);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // A4 with 20 mm on every side, at 300 dots per inch.
            writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
            writer.setResolution(300);
            writer.setCreator(QStringLiteral("Quillora"));
            plain->print(&writer);
        }
        // PDF failure is seen only as an empty buffer; the empty bytes are returned either way.
        if (buffer.data().isEmpty() && error)
            *error = QStringLiteral("写出PDF文档时出错");
        return buffer.data();
    }
    }
    // Reached only for a value outside the four cases; gives empty bytes.
    return {};
}

bool writeExportFile(const QTextDocument* doc, const QString& path, QString* error)
{
    const std::optional<ExportFormat> format = exportFormatFor(path);
    if (!format) {
        if (error)
            *error = QStringLiteral("不认识的输出类型（请用 .html、.odt、.pdf 或 .txt）");
        return false;
    }
    const QByteArray bytes = exportDocument(doc, *format, error);
    // Empty bytes count as failure only for ODT and PDF; an empty text or HTML result is a valid
    // file and is still written.
    if (bytes.isEmpty() && *format != ExportFormat::Text && *format != ExportFormat::Html)
        return false;
    return writeFileAtomically(path, bytes, error);
}

} // namespace quillora
