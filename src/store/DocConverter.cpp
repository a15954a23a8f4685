/*
 * Converts one document file into another by reading it into a QTextDocument and writing that
 * document out. The output kind is checked first. The input is then read whole, through the codec
 * when one is given, and its kind comes from the extension, or from the bytes looking like RTF. A
 * page background read from RTF or HTML is carried to the writer. The output file is written only
 * once, after everything else has succeeded, through an atomic write.
 */
#include "store/DocConverter.h"

#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/DocumentHtml.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace quillora {

namespace {

// 512 MiB; a larger input is refused before readAll.
constexpr qint64 MaxInputSize = 512LL * 1024 * 1024;

enum class Kind { Unknown, Rtf, Html, Text };

Kind kindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // .mmi files are read and written as RTF.
    if (suffix == QLatin1String("rtf") || suffix == QLatin1String("mmi"))
        return Kind::Rtf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return Kind::Html;
    if (suffix == QLatin1String("txt"))
        return Kind::Text;
    return Kind::Unknown;
}

QString failure(const QString& path, const QString& reason)
{
    return path + QStringLiteral("：") + reason;
}

} // namespace

QString decodeDocumentText(const QByteArray& bytes)
{
    // Valid UTF-8 wins. Otherwise the bytes are read as GBK when this Qt has that codec, and as
    // Latin-1 as a last resort, which accepts every byte.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    return gbk.isValid() ? gbk(bytes) : QString::fromLatin1(bytes);
}

QString convertDocument(const QString& in, const QString& out, QString* warning, const AtRestCodec* codec)
{
    const Kind outKind = kindOf(out);
    // The output kind is checked before the input is opened, so a bad output name fails without
    // reading anything.
    if (outKind == Kind::Unknown)
        return failure(out, QStringLiteral("不认识的输出类型（请用 .rtf、.html 或 .txt）"));

    QFile input;
    QString unreadable;
    if (!openForReading(input, in, &unreadable))
        return failure(in, unreadable);
    if (input.size() > MaxInputSize)
        return failure(in, QStringLiteral("文件太大"));
    QByteArray bytes = input.readAll();
    input.close();
    // The codec gets a copy of the bytes because it writes its result into bytes itself.
    if (codec && !codec->open(QByteArray(bytes), &bytes, &unreadable))
        return failure(in, unreadable);

    Kind inKind = kindOf(in);
    // A file with an unrecognised extension is accepted only when its bytes look like RTF.
    if (inKind == Kind::Unknown) {
        if (!looksLikeRtf(bytes))
            return failure(in, QStringLiteral("不认识的输入类型（请用 .rtf、.html 或 .txt）"));
        inKind = Kind::Rtf;
    }

    QTextDocument doc;
    std::optional<QColor> background;
    switch (inKind) {
    case Kind::Rtf: {
        const RtfReadResult result = readRtf(bytes, &doc);
        if (!result.ok)
            return failure(in, QStringLiteral("无法读取（%1）").arg(result.error));
        if (result.repaired && warning)
            *warning =
                failure(in, QStringLiteral("文档已损坏（%1），已转换能读的部分").arg(result.repairReason));
        background = result.background;
        break;
    }
    case Kind::Html: {
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        // When decoderForHtml yields no valid decoder, the UTF-8 / GBK / Latin-1 rule of
        // decodeDocumentText applies.
        const QString html = decoder.isValid() ? decoder(bytes) : decodeDocumentText(bytes);
        // The input's folder goes along with the HTML, and the background it returns is passed to
        // whichever writer runs.
        background = htmlToDocument(html, QFileInfo(in).absolutePath(), &doc);
        break;
    }
    case Kind::Text: {
        QString text = decodeDocumentText(bytes);
        // CRLF and lone CR line ends both become \n before the text goes into the document.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QTextCursor(&doc).insertText(text);
        break;
    }
    case Kind::Unknown:
        break;
    }

    QByteArray result;
    switch (outKind) {
    case Kind::Rtf:
        result = writeRtf(&doc, {0, -1, background});
        break;
    case Kind::Html:
        result = documentToHtml(&doc, background).toUtf8();
        break;
    case Kind::Text:
        result = documentToPlainText(&doc).toUtf8();
        break;
    case Kind::Unknown:
        break;
    }

    QString why;
    // On any earlier failure the output file was never touched.
    if (!writeFileAtomically(out, result, &why))
        return failure(out, why);
    return {};
}

} // namespace quillora
