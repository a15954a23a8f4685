#include "platform/richtext/RtfCodePages.h"

#include <QStringDecoder>

namespace quillora {

int RtfCodePage::fromCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 1:
        return 0; // the document's default code page
    case 2:
        return 1252; // symbol fonts: their bytes are shown as they are
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0;
    }
}

namespace {

const char* codecName(int codePage)
{
    switch (codePage) {
    case 936:
        return "GBK";
    case 950:
        return "Big5";
    case 932:
        return "Shift_JIS";
    case 949:
        return "windows-949";
    case 1361:
        return "johab";
    case 437:
        return "IBM437";
    case 874:
        return "windows-874";
    case 10000:
        return "macintosh";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 65001:
        return "UTF-8";
    default:
        return "windows-1252";
    }
}

} // namespace

RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

QStringDecoder* RtfTextDecoder::decoderFor(int codePage)
{
    auto it = m_decoders.find(codePage);
    if (it != m_decoders.end())
        return it->second.get();
    auto decoder = std::make_unique<QStringDecoder>(codecName(codePage), QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        decoder = std::make_unique<QStringDecoder>("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        decoder =
            std::make_unique<QStringDecoder>(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
    QStringDecoder* raw = decoder.get();
    m_decoders.emplace(codePage, std::move(decoder));
    return raw;
}

QString RtfTextDecoder::decode(int codePage, QByteArrayView bytes)
{
    bool ascii = true;
    for (char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    return decoderFor(codePage)->decode(bytes);
}

} // namespace quillora
