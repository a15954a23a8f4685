#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quillora {

// An embedded file as an OLE 1 "Package" object, the form in which rich-text documents carry
// an arbitrary file: a label (the file name), the original path, a temporary path and the bytes.
namespace OlePackage {

struct File
{
    QString name;
    QByteArray bytes;
};

// The names are written in the document's ANSI code page (\a encodeAnsi); the exact name also
// travels separately in the document, so a name that code page cannot hold loses nothing.
QByteArray pack(const File& file, const std::function<QByteArray(const QString&)>& encodeAnsi);

// Reads an OLE 1 object; returns the file when it is a Package with a readable payload.
std::optional<File> unpack(const QByteArray& data,
                           const std::function<QString(const QByteArray&)>& decodeAnsi);

} // namespace OlePackage
} // namespace quillora
