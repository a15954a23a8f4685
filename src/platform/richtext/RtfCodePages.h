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
// The code page a \fcharsetN stands for; 0 when the character set says "use the document's".
int fromCharset(int charset);
} // namespace RtfCodePage

class RtfTextDecoder
{
public:
    RtfTextDecoder();
    ~RtfTextDecoder();

    // Decodes complete bytes of one code page. Unknown code pages fall back to cp1252.
    QString decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder* decoderFor(int codePage);
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

} // namespace quillora
