#include "platform/richtext/DocumentFingerprint.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

namespace quillora {

QByteArray documentFingerprint(const QTextDocument& doc)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto addNumber = [&hash](qsizetype n) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
    };
    // A format goes in by what it holds, not by its index: clearing a document (as setting its whole
    // text does) numbers its formats afresh, so an index may name another format than before. Each
    // format is written once per digest.
    const QList<QTextFormat> all = doc.allFormats();
    QHash<int, QByteArray> formats;
    const auto addFormat = [&](int index) {
        auto found = formats.constFind(index);
        if (found == formats.cend()) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << all.value(index);
            found = formats.insert(index, bytes);
        }
        addNumber(found->size());
        hash.addData(*found);
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        addNumber(-1);
        addFormat(block.blockFormatIndex());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            addFormat(fragment.charFormatIndex());
            const QString text = fragment.text();
            addNumber(text.size());
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2));
        }
    }
    return hash.result();
}

} // namespace quillora
