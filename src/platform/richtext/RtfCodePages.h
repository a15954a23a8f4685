#pragma once
#include <QByteArrayView>
#include <QString>

#include <map>
#include <memory>

class QStringDecoder;

namespace quillora {

// Code pages of RTF's \ansicpg, \cpg and \fcharset, and the decoders for the bytes written
// as \'xx or as plain text in them.
namespace RtfCodePage {
constexpr int Default = 1252;
// Fonts whose bytes name pictures rather than letters: each byte is mapped to the Unicode
// character the font draws for it. They are not code pages, hence the negative numbers.
constexpr int SymbolFont = -2;
constexpr int WingdingsFont = -3;

// The code page a \fcharsetN stands for; 0 when the character set says "use the document's".
int fromCharset(int charset);
// The code page of a font, from its \fcharset (-1 when it has none), its \cpg (0 when it has
// none) and its name: \cpg wins, and the symbol character set (2) of the Symbol and Wingdings
// fonts gives their own tables, as does the bare name of one of them.
int forFont(int charset, int cpg, QStringView name);
// A character that a symbol font was given as \uN in its private range (U+F020 to U+F0FF, as
// Word writes them) or as a byte: the character it draws. Other characters come back unchanged.
char16_t mapSymbol(int font, char16_t c);
} // namespace RtfCodePage

class RtfTextDecoder
{
public:
    RtfTextDecoder();
    ~RtfTextDecoder();

    // Decodes complete bytes of one code page (or symbol font). Unknown code pages fall back to
    // cp1252.
    QString decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder* decoderFor(int codePage);
    QString decodeMacJapanese(QByteArrayView bytes);
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

} // namespace quillora
