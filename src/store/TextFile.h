#pragma once
#include <QString>

namespace quillora {

// The program's own small text files (uia.txt, uib.txt, tool.txt): Chinese ANSI text, CR LF lines.
// Written as GB18030, which gives GBK's bytes for every GBK character and still keeps a character
// that GBK lacks instead of turning it into '?'.
struct TextFileResult
{
    bool ok = false;
    QString text;
    QString error; // why it failed, for the caller to report
};

// Reads the whole file; LF or CR line ends come back as CR LF, as the program writes them.
// A missing file, a read error or bytes that do not decode fail.
TextFileResult readTextFile(const QString& path);

// Replaces the file by text + one final CR LF. The new bytes go to a temporary file in the same folder
// that is renamed over the old one only when complete, so a failure leaves the old file whole.
TextFileResult writeTextFile(const QString& path, const QString& text);

QByteArray encodeLocalText(const QString& text, bool* ok = nullptr);
QString decodeLocalText(const QByteArray& bytes, bool* ok = nullptr);

} // namespace quillora
