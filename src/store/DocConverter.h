#pragma once
#include "store/AtRest.h"

#include <QByteArray>
#include <QString>

namespace quillora {

// Converts a document between RTF (.rtf, .mmi), HTML (.html, .htm) and plain text (.txt),
// chosen by the files' extensions; an input with another extension is read as RTF when it is
// one (the anonymous diaries have no extension). OUT is written only when the whole
// conversion succeeded. Returns an empty string on success, else a one-line reason naming the file.
// A damaged RTF input is converted as far as it could be read, and \a warning says so.
// The input is opened through codec when one is given (an entry of an encrypted diary).
QString convertDocument(const QString& in, const QString& out, QString* warning = nullptr,
                        const AtRestCodec* codec = nullptr);

// A text file's characters: UTF-8 when the bytes are valid UTF-8, else the GBK of the program's own
// text files.
QString decodeDocumentText(const QByteArray& bytes);

} // namespace quillora
