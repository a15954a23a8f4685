#pragma once
#include <QByteArray>
#include <QString>

namespace quillora {

// Replaces the file at path by bytes: they go to a temporary file in the same folder, which is renamed
// over the old file only when every byte is on disk. A short write (full disk, size limit), a folder that
// refuses the file or a failed rename leaves the old file as it was and returns false with the reason.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace quillora
