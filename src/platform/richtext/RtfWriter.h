#pragma once
#include <QByteArray>
#include <QColor>

#include <optional>

class QTextDocument;

namespace quillora {

struct RtfWriteOptions
{
    int from = 0; // document positions (QTextCursor positions) of the part to write
    int to = -1;  // -1: to the end
    std::optional<QColor> background;
};

// Writes a document, or a part of it, as RTF 1.x in plain ASCII: the font and colour tables,
// \f \fs \b \i \ul \strike \cf on every run, paragraph alignment, non-ASCII text as \uN?,
// pictures as \pngblip / \jpegblip with their display size (metafiles as they came), embedded
// files as \object groups (an OLE 1 Package plus the exact name, with a picture as \result),
// and the body's background colour. Every paragraph ends with \par.
QByteArray writeRtf(const QTextDocument* doc, const RtfWriteOptions& options = {});

} // namespace quillora
