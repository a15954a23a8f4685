#include "platform/richtext/DocumentFingerprint.h"

#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextDocument>

namespace quillora {

QByteArray documentFingerprint(const QTextDocument& doc)
{
    // Format indices name formats within one document, and equal formats share an index, so they
    // stand for the formats themselves.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto addNumber = [&hash](int n) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        addNumber(-1);
        addNumber(block.blockFormatIndex());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            addNumber(fragment.charFormatIndex());
            const QString text = fragment.text();
            addNumber(int(text.size()));
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2));
        }
    }
    return hash.result();
}

} // namespace quillora
