#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QTextDocument;

namespace quillora {

// A body written out for people to read elsewhere: a web page, an office document, a PDF or plain
// text. Pictures come along; an embedded file shows as its icon.
enum class ExportFormat { Html, Odt, Pdf, Text };

// The format a file name asks for by its extension (.html/.htm, .odt, .pdf, .txt); empty for others.
std::optional<ExportFormat> exportFormatFor(const QString& path);

// A copy of the document in which every picture and embedded file is an ordinary image held in the
// copy's resources, so Qt's own writers and printing draw them (they know nothing of the body's own
// objects). (HTML goes through documentToHtml, which carries the pictures inline.)
std::unique_ptr<QTextDocument> documentWithPlainImages(const QTextDocument* doc);

// The document as the bytes of a file of that format (PDF pages are A4); empty with the reason when
// the writer failed.
QByteArray exportDocument(const QTextDocument* doc, ExportFormat format, QString* error = nullptr);

// Writes the document to path in the format of its extension, through the checked atomic rewrite.
// False with the reason when the extension is none of the four or the file could not be written.
bool writeExportFile(const QTextDocument* doc, const QString& path, QString* error = nullptr);

} // namespace quillora
