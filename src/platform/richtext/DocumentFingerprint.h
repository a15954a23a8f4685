#pragma once
#include <QByteArray>

class QTextDocument;

namespace quillora {

// A digest of a document's content: its text, pictures and objects, and the formats of every run and
// paragraph. Two states of one document with the same digest show the same content.
QByteArray documentFingerprint(const QTextDocument& doc);

} // namespace quillora
