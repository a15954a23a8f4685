#include "platform/richtext/RtfWriter.h"
#include "platform/Twips.h"

#include "platform/richtext/ObjectRenderer.h"
#include "platform/richtext/OlePackage.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"

#include <QStringEncoder>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace quillora {

namespace {

const char HexDigits[] = "0123456789abcdef";
// The longest form of one UTF-16 unit: "\u-32768?", which every unit from U+8000 to U+D8EF takes.
constexpr qsizetype MaxBytesPerUnit = 9;

class Writer
{
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc), m_defaultFont(doc->defaultFont()) {}

    QByteArray write(const RtfWriteOptions& options);

private:
    void word(const char* w)
    {
        m_body.append(w);
        m_delimit = true;
    }
    void word(const char* w, qint64 n)
    {
        m_body.append(w).append(QByteArray::number(n));
        m_delimit = true;
    }
    void raw(const char* s)
    {
        m_body.append(s);
        m_delimit = false;
    }
    // A font name keeps its semicolons as \uN, since a plain one ends the name in the font table.
    void text(QStringView s, QByteArray& out, bool& delimit, bool fontName = false) const;
    void bodyText(QStringView s) { text(s, m_body, m_delimit); }
    void hex(const QByteArray& bytes);

    void runFormat(const QTextCharFormat& format);
    // The content of one paragraph between document positions from and to.
    void blockContent(const QTextBlock& block, int from, int to, bool inNote);
    void footnote(const std::vector<QTextBlock>& paragraphs);
    void picture(const QTextCharFormat& format);
    void embeddedFile(const QTextCharFormat& format);
    void pictureGroup(const QByteArray& bytes, const QString& kind, QSize natural, QSizeF display,
                      int metaWidth, int metaHeight);

    int fontIndex(const QString& name);
    int colorIndex(const std::optional<QColor>& color);

    const QTextDocument* m_doc;
    QFont m_defaultFont;
    QByteArray m_body;
    bool m_delimit = false;
    std::map<QString, int> m_fonts;
    std::vector<QString> m_fontOrder;
    std::map<QRgb, int> m_colors;
    std::vector<QColor> m_colorOrder;
    std::optional<CharAttributes> m_current;
    // Footnotes: the paragraphs of each note (they follow the body), and the notes whose anchor
    // is in the part being written, which are written with their anchor.
    std::map<int, std::vector<QTextBlock>> m_notes;
    std::set<int> m_anchored;
    std::set<int> m_notesWritten;
};

void Writer::text(QStringView s, QByteArray& out, bool& delimit, bool fontName) const
{
    // Written straight into the buffer, which holds the longest form of every unit.
    const qsizetype start = out.size();
    out.resize(start + s.size() * MaxBytesPerUnit + 1);
    char* p = out.data() + start;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u >= 0x20 && u < 0x7f && !(fontName && u == ';')) {
            if (delimit) {
                *p++ = ' ';
                delimit = false;
            }
            if (u == '\\' || u == '{' || u == '}')
                *p++ = '\\';
            *p++ = char(u);
            continue;
        }
        // The font table reads no control words inside a name: there every other unit is \uN.
        switch (fontName ? 0 : u) {
        case '\t':
            p = std::copy_n("\\tab", 4, p);
            delimit = true;
            break;
        case 0x2028:
            p = std::copy_n("\\line", 5, p);
            delimit = true;
            break;
        case 0x00a0:
            p = std::copy_n("\\~", 2, p);
            delimit = false;
            break;
        default: {
            // Signed 16-bit values, one per UTF-16 unit, with "?" as the stand-in for old readers.
            *p++ = '\\';
            *p++ = 'u';
            int v = u > 32767 ? int(u) - 65536 : int(u);
            if (v < 0) {
                *p++ = '-';
                v = -v;
            }
            char digits[6];
            int n = 0;
            do {
                digits[n++] = char('0' + v % 10);
                v /= 10;
            } while (v > 0);
            while (n > 0)
                *p++ = digits[--n];
            *p++ = '?';
            delimit = false;
            break;
        }
        }
    }
    out.resize(p - out.data());
}

void Writer::hex(const QByteArray& bytes)
{
    QByteArray& out = m_body;
    const qsizetype start = out.size();
    const qsizetype lines = bytes.size() / 64 + 1;
    out.resize(start + bytes.size() * 2 + lines * 2);
    char* p = out.data() + start;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % 64 == 0) {
            *p++ = '\r';
            *p++ = '\n';
        }
        *p++ = HexDigits[b[i] >> 4];
        *p++ = HexDigits[b[i] & 15];
    }
    out.resize(p - out.data());
    m_delimit = false;
}

int Writer::fontIndex(const QString& name)
{
    auto it = m_fonts.find(name);
    if (it != m_fonts.end())
        return it->second;
    const int index = int(m_fontOrder.size());
    m_fonts.emplace(name, index);
    m_fontOrder.push_back(name);
    return index;
}

int Writer::colorIndex(const std::optional<QColor>& color)
{
    if (!color)
        return 0;
    const QRgb rgb = color->rgb();
    auto it = m_colors.find(rgb);
    if (it != m_colors.end())
        return it->second;
    const int index = int(m_colorOrder.size()) + 1;
    m_colors.emplace(rgb, index);
    m_colorOrder.push_back(*color);
    return index;
}

void Writer::runFormat(const QTextCharFormat& format)
{
    const CharAttributes a = effectiveAttributes(format, m_defaultFont);
    const bool all = !m_current.has_value();
    const CharAttributes& old = all ? a : *m_current;
    if (all || a.fontName != old.fontName)
        word("\\f", fontIndex(a.fontName));
    if (all || a.pointSize != old.pointSize)
        word("\\fs", qMax<qint64>(1, std::lround(a.pointSize * 2)));
    if (all || a.bold != old.bold)
        word(a.bold ? "\\b" : "\\b0");
    if (all || a.italic != old.italic)
        word(a.italic ? "\\i" : "\\i0");
    if (all || a.underline != old.underline)
        word(a.underline ? "\\ul" : "\\ulnone");
    if (all || a.strikeOut != old.strikeOut)
        word(a.strikeOut ? "\\strike" : "\\strike0");
    if (all || a.color != old.color)
        word("\\cf", colorIndex(a.color));
    if (all ? a.vertical != QTextCharFormat::AlignNormal : a.vertical != old.vertical)
        word(a.vertical == QTextCharFormat::AlignSuperScript ? "\\super"
             : a.vertical == QTextCharFormat::AlignSubScript ? "\\sub"
                                                             : "\\nosupersub");
    m_current = a;
}

void Writer::pictureGroup(const QByteArray& bytes, const QString& kind, QSize natural, QSizeF display,
                          int metaWidth, int metaHeight)
{
    raw("{\\pict");
    if (kind == QLatin1String("png")) {
        word("\\pngblip");
    } else if (kind == QLatin1String("jpeg")) {
        word("\\jpegblip");
    } else {
        // A metafile or bitmap kind kept as it came, e.g. "wmetafile8": letters, then a number.
        QByteArray w = "\\" + kind.toLatin1();
        m_body.append(w);
        m_delimit = true;
    }
    const int picw = metaWidth > 0 ? metaWidth : natural.width();
    const int pich = metaHeight > 0 ? metaHeight : natural.height();
    if (picw > 0 && pich > 0) {
        word("\\picw", picw);
        word("\\pich", pich);
    }
    word("\\picwgoal", std::lround(twips(display.width())));
    word("\\pichgoal", std::lround(twips(display.height())));
    hex(bytes);
    raw("}");
}

void Writer::picture(const QTextCharFormat& format)
{
    const QByteArray bytes = format.property(RichObject::Bytes).toByteArray();
    const QString kind = format.stringProperty(RichObject::PictureKind);
    if (bytes.isEmpty() || kind.isEmpty())
        return;
    const bool bitmap = kind == QLatin1String("png") || kind == QLatin1String("jpeg");
    pictureGroup(bytes, kind, bitmap ? PictureData::naturalSize(bytes) : QSize(), pictureDisplaySize(format),
                 bitmap ? 0 : format.intProperty(RichObject::MetaWidth),
                 bitmap ? 0 : format.intProperty(RichObject::MetaHeight));
}

void Writer::embeddedFile(const QTextCharFormat& format)
{
    const QString name = format.stringProperty(RichObject::FileName);
    const QByteArray bytes = format.property(RichObject::Bytes).toByteArray();
    const QImage icon = renderEmbeddedFile(name);
    const QSize size = icon.size();
    raw("{\\object");
    word("\\objemb");
    raw("{\\*\\objclass Package}");
    word("\\objw", qint64(size.width()) * TwipsPerPixel);
    word("\\objh", qint64(size.height()) * TwipsPerPixel);
    raw("{\\*\\objdata");
    QStringEncoder gbk("GBK");
    hex(OlePackage::pack({name, bytes}, [&gbk](const QString& s) {
        QByteArray b = gbk.isValid() ? QByteArray(gbk.encode(s)) : s.toLatin1();
        gbk.resetState();
        return b;
    }));
    raw("}{\\*\\qlfilename ");
    bodyText(name);
    raw("}{\\result");
    pictureGroup(PictureData::toPng(icon), QStringLiteral("png"), size, QSizeF(size), 0, 0);
    raw("}}");
}

void Writer::blockContent(const QTextBlock& block, int from, int to, bool inNote)
{
    bool wroteContent = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = qMax(from, fragment.position());
        const int end = qMin(to, fragment.position() + fragment.length());
        if (start >= end)
            continue;
        const QTextCharFormat format = fragment.charFormat();
        // A note's number is the \chftn its group starts with.
        if (inNote && format.boolProperty(RichObject::FootnoteLabel))
            continue;
        const int anchor = format.intProperty(RichObject::FootnoteAnchor);
        if (anchor > 0 && !inNote) {
            // An anchor is an automatic number: with its note (once; a copied anchor is a number
            // like any other) or, when the note is gone, alone, so the numbers after it stay. It
            // keeps the rest of its look (struck through, a colour).
            runFormat(format);
            if (m_anchored.count(anchor) && m_notesWritten.insert(anchor).second)
                footnote(m_notes[anchor]);
            else
                raw("{\\super\\chftn}");
            wroteContent = true;
            continue;
        }
        const QString fragmentText = fragment.text();
        const QStringView content = QStringView(fragmentText).mid(start - fragment.position(), end - start);
        runFormat(format);
        wroteContent = true;
        if (isPicture(format) || isEmbeddedFile(format)) {
            for (QChar c : content) {
                if (c != QChar::ObjectReplacementCharacter)
                    continue;
                if (isPicture(format))
                    picture(format);
                else
                    embeddedFile(format);
            }
        } else if (format.isImageFormat()) {
            // A picture that came in through HTML: written as PNG when the document can draw it.
            const QVariant resource =
                m_doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            const QImage image = resource.value<QImage>();
            if (!image.isNull())
                pictureGroup(PictureData::toPng(image), QStringLiteral("png"), image.size(),
                             QSizeF(image.size()), 0, 0);
        } else {
            bodyText(content);
        }
    }
    if (!wroteContent && !m_current)
        runFormat(block.charFormat());
}

// A footnote as word processors write it: the automatic number (\chftn) in the text, and the
// note's paragraphs in a \footnote group that starts with the number again.
void Writer::footnote(const std::vector<QTextBlock>& paragraphs)
{
    const std::optional<CharAttributes> outer = m_current;
    raw("{\\super\\chftn{\\footnote\\pard\\plain{\\super\\chftn}");
    m_current.reset(); // \plain: every attribute is written afresh inside the note
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const QTextBlock& block = paragraphs[i];
        if (i > 0)
            raw("\\par");
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        word("\\pard");
        word(alignment & Qt::AlignHCenter   ? "\\qc"
             : alignment & Qt::AlignRight   ? "\\qr"
             : alignment & Qt::AlignJustify ? "\\qj"
                                            : "\\ql");
        blockContent(block, block.position(), block.position() + block.length() - 1, true);
    }
    // A \par before the closing brace would give LibreOffice an empty last paragraph in every
    // note; only a note that does end with an empty paragraph gets one, so that it comes back.
    if (paragraphs.size() > 1 && paragraphs.back().length() <= 1)
        raw("\\par");
    raw("}}");
    m_current = outer;
}

QByteArray Writer::write(const RtfWriteOptions& options)
{
    const int last = m_doc->characterCount() - 1; // without the document's final paragraph mark
    const int from = qBound(0, options.from, last);
    const int to = options.to < 0 ? last : qBound(from, options.to, last);
    m_body.reserve((to - from) * 2 + 1024);

    // Notes follow the body as paragraphs marked with their number. A note whose anchor is
    // written goes into a \footnote group at the anchor; one without (its anchor deleted, or
    // outside the part) stays a paragraph.
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
        const int note = block.blockFormat().intProperty(RichObject::FootnoteNote);
        if (note > 0)
            m_notes[note].push_back(block);
    }
    if (!m_notes.empty()) {
        for (QTextBlock block = m_doc->findBlock(from); block.isValid() && block.position() <= to;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int note = fragment.charFormat().intProperty(RichObject::FootnoteAnchor);
                if (note > 0 && m_notes.count(note) && fragment.position() < to &&
                    fragment.position() + fragment.length() > from)
                    m_anchored.insert(note);
            }
        }
    }

    Qt::Alignment currentAlignment = {};
    bool firstBlock = true;
    for (QTextBlock block = m_doc->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (m_anchored.count(block.blockFormat().intProperty(RichObject::FootnoteNote)))
            continue;
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (firstBlock || alignment != currentAlignment) {
            word("\\pard");
            if (alignment & Qt::AlignHCenter)
                word("\\qc");
            else if (alignment & Qt::AlignRight)
                word("\\qr");
            else if (alignment & Qt::AlignJustify)
                word("\\qj");
            else
                word("\\ql");
            currentAlignment = alignment;
            firstBlock = false;
        }
        blockContent(block, from, to, false);
        // Every paragraph ends with \\par; readers take the last one as the end of the last
        // paragraph, so a part that stops inside a paragraph reads back without a break.
        raw("\\par\r\n");
    }

    QByteArray out;
    out.reserve(m_body.size() + 512);
    out.append("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052\\uc1{\\fonttbl");
    if (m_fontOrder.empty())
        m_fontOrder.push_back(m_defaultFont.family());
    for (size_t i = 0; i < m_fontOrder.size(); ++i) {
        const QString& name = m_fontOrder[i];
        bool ascii = true;
        for (QChar c : name)
            ascii = ascii && c.unicode() < 0x80;
        out.append("{\\f").append(QByteArray::number(qint64(i))).append("\\fnil\\fcharset");
        out.append(ascii ? "0" : "134");
        bool delimit = true;
        text(name, out, delimit, true);
        out.append(";}");
    }
    out.append("}{\\colortbl;");
    for (const QColor& c : m_colorOrder) {
        out.append("\\red").append(QByteArray::number(c.red()));
        out.append("\\green").append(QByteArray::number(c.green()));
        out.append("\\blue").append(QByteArray::number(c.blue())).append(';');
    }
    out.append("}{\\*\\generator Quillora;}\r\n");
    if (options.background) {
        const QColor& b = *options.background;
        const qint64 bgr = b.red() | (b.green() << 8) | (b.blue() << 16);
        out.append("\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv ");
        out.append(QByteArray::number(bgr));
        out.append("}}{\\sp{\\sn fFilled}{\\sv 1}}}}}\r\n");
    }
    out.append(m_body);
    out.append("}");
    return out;
}

} // namespace

QByteArray writeRtf(const QTextDocument* doc, const RtfWriteOptions& options)
{
    Writer writer(doc);
    return writer.write(options);
}

} // namespace quillora
