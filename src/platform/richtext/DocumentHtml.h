#pragma once
#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QTextDocument;

class QTextCharFormat;
class QTextImageFormat;

namespace quillora {

// HTML and plain text views of a body, for the document converter and for HTML on the clipboard.

// HTML with every picture inline as a data: address; an embedded file shows as its icon.
// Gives every picture and embedded file of the document (one character each) the image format that
// imageFor makes of its format, in document order: the one walk that the HTML form and the exports share.
void replaceObjectsWithImages(QTextDocument* doc,
                              const std::function<QTextImageFormat(const QTextCharFormat&)>& imageFor);

QString documentToHtml(const QTextDocument* doc, std::optional<QColor> background = std::nullopt);

// The body's text with CR LF line breaks, pictures and objects left out.
QString documentToPlainText(const QTextDocument* doc);

// Reads HTML into an empty document. Pictures are taken from data: addresses and from files
// inside \a baseFolder (nothing outside it, nothing from the network) and become the body's own
// pictures; a picture that cannot be read is left out. An empty \a baseFolder allows no files.
// Returns the page's background colour, if it has one.
std::optional<QColor> htmlToDocument(const QString& html, const QString& baseFolder, QTextDocument* into);

} // namespace quillora
