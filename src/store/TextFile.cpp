#include "store/TextFile.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "store/TextUtil.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>

namespace quillora {

static const char* const LocalCodec = "GB18030";

// GB18030 keeps ASCII as it is. Most of the program's small files (a number, a few names) are plain
// ASCII, and the first converter opened loads ICU's conversion tables, about a millisecond of a start.
static bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

static bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QByteArray encodeLocalText(const QString& text, bool* ok)
{
    if (isAscii(text)) {
        if (ok)
            *ok = true;
        return text.toLatin1();
    }
    QStringEncoder encoder(LocalCodec);
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

QString decodeLocalText(const QByteArray& bytes, bool* ok)
{
    if (isAscii(bytes)) {
        if (ok)
            *ok = true;
        return QString::fromLatin1(bytes);
    }
    QStringDecoder decoder(LocalCodec);
    QString text = decoder.decode(bytes);
    if (ok)
        *ok = decoder.isValid() && !decoder.hasError();
    return text;
}

// A file edited on Linux or an old Mac has LF or CR lines; the readers count lines by CR LF.
static QString withCrLfLineEnds(QString text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

TextFileResult readTextFile(const QString& path)
{
    QFile file;
    QString why;
    if (!openForReading(file, path, &why))
        return {false, {}, why};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, systemErrorText(EIO)};
    bool ok = false;
    QString text = decodeLocalText(bytes, &ok);
    if (!ok)
        return {false, {}, QStringLiteral("不是能读的中文文本文件")};
    return {true, withCrLfLineEnds(std::move(text)), {}};
}

TextFileResult writeTextFile(const QString& path, const QString& text)
{
    bool ok = false;
    const QByteArray bytes = encodeLocalText(text + CrLf, &ok);
    if (!ok)
        return {false, {}, QStringLiteral("有的字无法存成中文文本文件（GB18030）")};
    QString error;
    if (!writeFileAtomically(path, bytes, &error))
        return {false, {}, error};
    return {true, text, {}};
}

} // namespace quillora
