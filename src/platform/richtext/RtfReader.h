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
    std::optional<QColor> background; // the body's background colour, when the document has one
    bool repaired = false;            // a damaged document was read as far as it goes
};

// Reads RTF into an empty QTextDocument. Text in any code page (\ansicpg, \fcharset, \uN),
// fonts, sizes, bold, italic, underline, strike-through, colours, paragraph alignment, pictures
// and embedded files are kept; tables and lists become paragraphs, field results stay and
// everything else is skipped. Bytes after the final closing brace are ignored.
//
// On failure the document holds whatever was read so far: callers read into a scratch document
// and only take it over when the result is ok.
RtfReadResult readRtf(QByteArrayView rtf, QTextDocument* into);

// True when the bytes start like an RTF document.
bool looksLikeRtf(QByteArrayView bytes);

} // namespace quillora
