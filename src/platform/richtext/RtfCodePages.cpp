/*
 * Turns RTF's character-set and code-page numbers into Unicode text. Charsets and Codecs are
 * sorted tables searched by halves, an order the static assert checks at compile time. forFont
 * picks a font's code page from its \cpg, \fcharset and name, and mapSymbol handles the Symbol and
 * Wingdings fonts, whose bytes stand for pictures. RtfTextDecoder decodes runs of bytes one code
 * page at a time, keeping one converter per code page for its lifetime and treating Mac Japanese
 * and the symbol fonts by hand.
 */
#include "platform/richtext/RtfCodePages.h"

#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace quillora {

namespace {

struct Pair
{
    int key;
    int value;
};

// \fcharsetN -> code page, as the RTF specification lists the character sets. 1 is the
// document's own code page; 2 (symbol) is decided by the font's name in forFont().
constexpr Pair Charsets[] = {
    {0, 1252},   {1, 0},      {2, 1252},   {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008},
    {81, 10002}, {82, 10003}, {83, 10005}, {84, 10004}, {85, 10006}, {86, 10081}, {87, 10021},
    {88, 10029}, {89, 10007}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {179, 1256}, {180, 1256},
    {181, 1255}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 437},
};

struct CodecName
{
    int codePage;
    const char* name;
};

// Code page -> the name Qt's converters know it by. Code pages that Qt cannot decode are given
// their nearest relative: the Mac CJK code pages are the Windows ones with a few single-byte
// differences (handled for Japanese below), the remaining Mac and Arabic pages fall back to a
// code page of the same script. Sorted by code page.
constexpr CodecName Codecs[] = {
    {437, "IBM437"},
    {708, "ISO-8859-6"},
    {709, "ISO-8859-6"},
    {710, "ISO-8859-6"},
    {711, "ISO-8859-6"},
    {720, "IBM720"},
    {819, "ISO-8859-1"},
    {850, "IBM850"},
    {852, "IBM852"},
    {860, "IBM860"},
    {862, "IBM862"},
    {863, "IBM863"},
    {864, "IBM864"},
    {865, "IBM865"},
    {866, "IBM866"},
    {874, "windows-874"},
    {932, "Shift_JIS"},
    {936, "GBK"},
    {949, "windows-949"},
    {950, "Big5"},
    {1250, "windows-1250"},
    {1251, "windows-1251"},
    {1252, "windows-1252"},
    {1253, "windows-1253"},
    {1254, "windows-1254"},
    {1255, "windows-1255"},
    {1256, "windows-1256"},
    {1257, "windows-1257"},
    {1258, "windows-1258"},
    {1361, "windows-949"},
    {10000, "macintosh"},
    {10001, "Shift_JIS"},
    {10002, "Big5"},
    {10003, "windows-949"},
    {10004, "windows-1256"},
    {10005, "windows-1255"},
    {10006, "x-mac-greek"},
    {10007, "x-mac-cyrillic"},
    {10008, "GBK"},
    {10021, "windows-874"},
    {10029, "x-mac-centraleurroman"},
    {10079, "macintosh"},
    {10081, "x-mac-turkish"},
    {10082, "macintosh"},
    {20866, "KOI8-R"},
    {20932, "EUC-JP"},
    {20936, "GBK"},
    {21866, "KOI8-U"},
    {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"},
    {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},
    {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"},
    {28605, "ISO-8859-15"},
    {50220, "ISO-2022-JP"},
    {50221, "ISO-2022-JP"},
    {50222, "ISO-2022-JP"},
    {51932, "EUC-JP"},
    {51936, "GBK"},
    {51949, "EUC-KR"},
    {54936, "GB18030"},
    {65001, "UTF-8"},
};

// Each key must be strictly greater than the one before, so a repeated key fails the check just as
// a row out of order does.
constexpr bool sortedByKey()
{
    for (size_t i = 1; i < std::size(Charsets); ++i)
        if (Charsets[i - 1].key >= Charsets[i].key)
            return false;
    for (size_t i = 1; i < std::size(Codecs); ++i)
        if (Codecs[i - 1].codePage >= Codecs[i].codePage)
            return false;
    return true;
}
// A row added out of order stops the build here instead of making lower_bound miss entries at run
// time.
static_assert(sortedByKey(), "the code page tables are searched by halves");

// What the Symbol font draws at each byte from 0x20 to 0xFF (0 where it draws nothing).
constexpr char16_t SymbolTable[224] = {
    // 0x20
    0x0020,
    0x0021,
    0x2200,
    0x0023,
    0x2203,
    0x0025,
    0x0026,
    0x220B,
    0x0028,
    0x0029,
    0x2217,
    0x002B,
    0x002C,
    0x2212,
    0x002E,
    0x002F,
    // 0x30
    0x0030,
    0x0031,
    0x0032,
    0x0033,
    0x0034,
    0x0035,
    0x0036,
    0x0037,
    0x0038,
    0x0039,
    0x003A,
    0x003B,
    0x003C,
    0x003D,
    0x003E,
    0x003F,
    // 0x40
    0x2245,
    0x0391,
    0x0392,
    0x03A7,
    0x0394,
    0x0395,
    0x03A6,
    0x0393,
    0x0397,
    0x0399,
    0x03D1,
    0x039A,
    0x039B,
    0x039C,
    0x039D,
    0x039F,
    // 0x50
    0x03A0,
    0x0398,
    0x03A1,
    0x03A3,
    0x03A4,
    0x03A5,
    0x03C2,
    0x03A9,
    0x039E,
    0x03A8,
    0x0396,
    0x005B,
    0x2234,
    0x005D,
    0x22A5,
    0x005F,
    // 0x60
    0x203E,
    0x03B1,
    0x03B2,
    0x03C7,
    0x03B4,
    0x03B5,
    0x03C6,
    0x03B3,
    0x03B7,
    0x03B9,
    0x03D5,
    0x03BA,
    0x03BB,
    0x03BC,
    0x03BD,
    0x03BF,
    // 0x70
    0x03C0,
    0x03B8,
    0x03C1,
    0x03C3,
    0x03C4,
    0x03C5,
    0x03D6,
    0x03C9,
    0x03BE,
    0x03C8,
    0x03B6,
    0x007B,
    0x007C,
    0x007D,
    0x223C,
    0,
    // 0x80
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0x90
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0xA0
    0x20AC,
    0x03D2,
    0x2032,
    0x2264,
    0x2044,
    0x221E,
    0x0192,
    0x2663,
    0x2666,
    0x2665,
    0x2660,
    0x2194,
    0x2190,
    0x2191,
    0x2192,
    0x2193,
    // 0xB0
    0x00B0,
    0x00B1,
    0x2033,
    0x2265,
    0x00D7,
    0x221D,
    0x2202,
    0x2022,
    0x00F7,
    0x2260,
    0x2261,
    0x2248,
    0x2026,
    0x23D0,
    0x23AF,
    0x21B5,
    // 0xC0
    0x2135,
    0x2111,
    0x211C,
    0x2118,
    0x2297,
    0x2295,
    0x2205,
    0x2229,
    0x222A,
    0x2283,
    0x2287,
    0x2284,
    0x2282,
    0x2286,
    0x2208,
    0x2209,
    // 0xD0
    0x2220,
    0x2207,
    0x00AE,
    0x00A9,
    0x2122,
    0x220F,
    0x221A,
    0x22C5,
    0x00AC,
    0x2227,
    0x2228,
    0x21D4,
    0x21D0,
    0x21D1,
    0x21D2,
    0x21D3,
    // 0xE0
    0x25CA,
    0x2329,
    0x00AE,
    0x00A9,
    0x2122,
    0x2211,
    0x239B,
    0x239C,
    0x239D,
    0x23A1,
    0x23A2,
    0x23A3,
    0x23A7,
    0x23A8,
    0x23A9,
    0x23AA,
    // 0xF0
    0,
    0x232A,
    0x222B,
    0x2320,
    0x23AE,
    0x2321,
    0x239E,
    0x239F,
    0x23A0,
    0x23A4,
    0x23A5,
    0x23A6,
    0x23AB,
    0x23AC,
    0x23AD,
    0,
};

// The Wingdings pictures that lists and check boxes use; the rest keep their private-use place.
constexpr Pair WingdingsTable[] = {
    {0x4A, 0x263A}, {0x4C, 0x2639}, {0x6C, 0x25CF}, {0x6D, 0x274D}, {0x6E, 0x25A0}, {0x6F, 0x25A1},
    {0x71, 0x2751}, {0x72, 0x2752}, {0x75, 0x25C6}, {0x76, 0x2756}, {0x77, 0x2B25}, {0x9E, 0x00B7},
    {0x9F, 0x2022}, {0xA1, 0x25CB}, {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xD8, 0x27A2}, {0xE8, 0x2794},
    {0xFB, 0x2718}, {0xFC, 0x2714}, {0xFD, 0x2612}, {0xFE, 0x2611},
};

// Surrounding blanks and case are ignored, so " symbol " matches "Symbol".
bool sameName(QStringView name, const char* wanted)
{
    return name.trimmed().compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

} // namespace

int RtfCodePage::fromCharset(int charset)
{
    // Binary search for the first row whose key is not less than charset; it is a hit only when
    // that key equals charset.
    auto it = std::lower_bound(std::begin(Charsets), std::end(Charsets), charset,
                               [](const Pair& p, int key) { return p.key < key; });
    // A character set missing from the table gives 0, the same as 1, so the document's code page
    // is used; \fcharset3, for example, gives 0.
    return it != std::end(Charsets) && it->key == charset ? it->value : 0;
}

int RtfCodePage::forFont(int charset, int cpg, QStringView name)
{
    // An explicit \cpg overrides everything, even the Symbol and Wingdings names.
    if (cpg > 0)
        return cpg;
    // The name decides only when the charset is 2 or absent: a font named Symbol with \fcharset0
    // goes through the ordinary table, and a charset 2 font with another name gets what the table
    // lists for 2. Without a charset and without one of those names the result is 0, the
    // document's code page.
    if (charset == 2 || charset < 0) {
        if (sameName(name, "Symbol"))
            return SymbolFont;
        if (sameName(name, "Wingdings"))
            return WingdingsFont;
    }
    return charset < 0 ? 0 : fromCharset(charset);
}

char16_t RtfCodePage::mapSymbol(int font, char16_t c)
{
    // Word writes a symbol font's characters either as bytes or at U+F000 plus the byte.
    const int byte = (c >= 0xF020 && c <= 0xF0FF) ? c - 0xF000 : c;
    if (byte < 0x20 || byte > 0xFF)
        return c;
    if (font == SymbolFont) {
        // The table starts at 0x20, hence the offset: byte 0x41 reads entry 0x21.
        const char16_t mapped = SymbolTable[byte - 0x20];
        // A byte the font draws nothing for goes to U+F000 plus the byte, the private-use place
        // Word writes it at.
        return mapped ? mapped : char16_t(0xF000 + byte);
    }
    if (font == WingdingsFont) {
        // WingdingsTable holds only some bytes and is searched by halves, so it must stay sorted
        // by byte; an unlisted byte also goes to U+F000 plus the byte.
        auto it = std::lower_bound(std::begin(WingdingsTable), std::end(WingdingsTable), byte,
                                   [](const Pair& p, int key) { return p.key < key; });
        return it != std::end(WingdingsTable) && it->key == byte ? char16_t(it->value)
                                                                 : char16_t(0xF000 + byte);
    }
    // Any other code page leaves the character as it is, so callers may pass the code page of any
    // font.
    return c;
}

RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

// The returned converter is owned by m_decoders and stays valid while this decoder lives, since
// map nodes do not move and the unique_ptr keeps its object.
QStringDecoder* RtfTextDecoder::decoderFor(int codePage)
{
    auto it = m_decoders.find(codePage);
    if (it != m_decoders.end())
        return it->second.get();
    auto named = std::lower_bound(std::begin(Codecs), std::end(Codecs), codePage,
                                  [](const CodecName& c, int key) { return c.codePage < key; });
    // A code page missing from Codecs is decoded as windows-1252, and the converter is cached
    // under the requested number, so the search runs once per code page.
    const char* name =
        named != std::end(Codecs) && named->codePage == codePage ? named->name : "windows-1252";
    // Stateless: every decode call starts afresh and carries no half character into the next, so
    // callers must pass complete characters.
    auto decoder = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
    // When Qt cannot build the named converter, windows-1252 is tried next, and Latin-1, which
    // QStringConverter has built in, ends the chain.
    if (!decoder->isValid())
        decoder = std::make_unique<QStringDecoder>("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        decoder =
            std::make_unique<QStringDecoder>(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
    QStringDecoder* raw = decoder.get();
    m_decoders.emplace(codePage, std::move(decoder));
    return raw;
}

// Mac Japanese is Shift_JIS with five single bytes of its own.
QString RtfTextDecoder::decodeMacJapanese(QByteArrayView bytes)
{
    QStringDecoder* sjis = decoderFor(932);
    QString out;
    qsizetype start = 0;
    qsizetype i = 0;
    // For the bytes 'A', 0x80, 'B': 'A' is decoded through Shift_JIS, a backslash is appended for
    // 0x80, and 'B' is decoded after the loop, giving "A\B".
    while (i < bytes.size()) {
        const uchar b = uchar(bytes[i]);
        // A Shift_JIS lead byte takes its trail byte along, so a trail byte is never taken for one
        // of the five Mac bytes.
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            i += 2; // a lead byte and its trail byte
            continue;
        }
        char16_t own = 0;
        switch (b) {
        case 0x80:
            own = u'\\';
            break;
        case 0xA0:
            own = 0x00A0;
            break;
        case 0xFD:
            own = 0x00A9;
            break;
        case 0xFE:
            own = 0x2122;
            break;
        case 0xFF:
            own = 0x2026;
            break;
        default:
            ++i;
            continue;
        }
        // The run before the Mac byte is decoded first to keep the text in order; start then moves
        // past the byte.
        out += sjis->decode(bytes.sliced(start, i - start));
        out += QChar(own);
        start = ++i;
    }
    // The run after the last Mac byte, or the whole input when it held none.
    if (start < bytes.size())
        out += sjis->decode(bytes.sliced(start));
    return out;
}

QString RtfTextDecoder::decode(int codePage, QByteArrayView bytes)
{
    if (codePage == RtfCodePage::SymbolFont || codePage == RtfCodePage::WingdingsFont) {
        // A symbol font maps each byte to one UTF-16 unit, so the result has exactly as many
        // characters as there are bytes.
        QString out(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            out[i] = QChar(RtfCodePage::mapSymbol(codePage, uchar(bytes[i])));
        return out;
    }
    bool ascii = true;
    for (char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Bytes below 0x80 are taken as Latin-1 without any converter, whatever the code page.
    if (ascii)
        return QString::fromLatin1(bytes);
    // Mac Japanese is decoded by hand because five of its single bytes differ from Shift_JIS.
    if (codePage == 10001)
        return decodeMacJapanese(bytes);
    return decoderFor(codePage)->decode(bytes);
}

} // namespace quillora
