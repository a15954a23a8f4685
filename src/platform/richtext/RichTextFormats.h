#pragma once
#include <QByteArray>
#include <QColor>
#include <QSizeF>
#include <QString>
#include <QTextCharFormat>
#include <QTextFormat>

#include <optional>

class QTextDocument;

namespace quillora {

// Pictures and embedded files live in the document as object characters (U+FFFC) whose
// character format carries everything: the original bytes, the kind and the display size.
// Copying a fragment between documents therefore carries them along without any resource table.
namespace RichObject {
constexpr int PictureType = QTextFormat::UserObject + 1;
constexpr int EmbeddedFileType = QTextFormat::UserObject + 2;

enum Property {
    Bytes = QTextFormat::UserProperty + 1, // QByteArray: picture bytes or the embedded file's bytes
    PictureKind,                           // QString: "png", "jpeg", or the metafile's control word
    DisplayWidth,                          // double, pixels at 96 dpi
    DisplayHeight,                         // double
    MetaWidth,                             // int, \picw of a metafile (kept to write it back unchanged)
    MetaHeight,                            // int, \pich
    FileName,                              // QString: name of the embedded file
    FootnoteAnchor,                        // int, on a footnote's number in the text: the note's number
    FootnoteNote,                          // int, on a paragraph of the notes: the number of its note
    FootnoteLabel,                         // bool, on the number that starts a note (not the note's text)
};
} // namespace RichObject

// Attributes of one character as a reader of the body sees them: unset properties are
// resolved against the document's default font and the palette's text colour.
struct CharAttributes
{
    QString fontName;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal; // superscript, subscript
    std::optional<QColor> color; // empty: the automatic (palette) colour

    friend bool operator==(const CharAttributes&, const CharAttributes&) = default;
};

CharAttributes effectiveAttributes(const QTextCharFormat& format, const QFont& documentFont);

bool isPicture(const QTextCharFormat& format);
bool isEmbeddedFile(const QTextCharFormat& format);

// A picture character format: bytes as stored (PNG, JPEG or a metafile kept as it came).
QTextCharFormat pictureFormat(const QTextCharFormat& base, const QByteArray& bytes, const QString& kind,
                              QSizeF displaySize);
QTextCharFormat embeddedFileFormat(const QTextCharFormat& base, const QString& fileName,
                                   const QByteArray& bytes);

QSizeF pictureDisplaySize(const QTextCharFormat& format);

// The format for text typed after an object or a footnote's number: its character attributes
// without the object or the number.
QTextCharFormat withoutObject(const QTextCharFormat& format);

} // namespace quillora
