#pragma once
#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <optional>

class QTextDocument;

namespace quillora {

struct RtfReadResult
{
    bool ok = false;
    QString error;                    // why the input is not a readable RTF document
    qsizetype errorPosition = -1;     // the byte of the input where reading stopped, when it did
    std::optional<QColor> background; // the body's background colour, when the document has one
    // The document was damaged and has been mended as word processors do (ok is true); the
    // reason says how, in a few words, for a notice to the user.
    bool repaired = false;
    QString repairReason;
    // Control words the reader does not act on and passed over (named in the debug log of the
    // category "quillora.rtf.reader").
    int unknownWords = 0;
};

// Reads RTF into an empty QTextDocument. Text in any code page (\ansicpg, \fcharset, \uN),
// fonts, sizes, bold, italic, underline, strike-through, colours, paragraph alignment, pictures
// and embedded files are kept; tables and lists become paragraphs, field results stay and
// everything else is skipped. Control characters given as \uN are kept (all but CR and LF,
// which have no place inside a paragraph). Bytes after the final closing brace are ignored.
//
// A damaged document is read as far as it goes and marked repaired: blank space or a UTF-8 byte
// order mark before "{\rtf" is passed over, and a document that ends with groups still open
// (cut short by a crash or a full disk) keeps its text, while a picture or object it was in the
// middle of is dropped. Input that does not start as RTF is refused.
//
// On failure the document holds whatever was read so far: callers read into a scratch document
// and only take it over when the result is ok.
RtfReadResult readRtf(QByteArrayView rtf, QTextDocument* into);

// True when the bytes start like an RTF document (blank space and a byte order mark before it
// allowed, as readRtf allows them).
bool looksLikeRtf(QByteArrayView bytes);

} // namespace quillora
