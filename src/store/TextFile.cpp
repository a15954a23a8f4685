#include "store/TextFile.h"
#include "platform/AtomicFile.h"
#include "store/TextUtil.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace quillora {

static const char* const LocalCodec = "GB18030";

QByteArray encodeLocalText(const QString& text, bool* ok)
{
    QStringEncoder encoder(LocalCodec);
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

QString decodeLocalText(const QByteArray& bytes, bool* ok)
{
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    bool ok = false;
    QString text = decodeLocalText(bytes, &ok);
    if (!ok)
        return {false, {}, QStringLiteral("%1 is not a readable Chinese text file").arg(path)};
    return {true, withCrLfLineEnds(std::move(text)), {}};
}

TextFileResult writeTextFile(const QString& path, const QString& text)
{
    bool ok = false;
    const QByteArray bytes = encodeLocalText(text + CrLf, &ok);
    if (!ok)
        return {false, {}, QStringLiteral("the text cannot be encoded")};
    QString error;
    if (!writeFileAtomically(path, bytes, &error))
        return {false, {}, error};
    return {true, text, {}};
}

} // namespace quillora
