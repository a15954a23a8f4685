#include "platform/richtext/RtfReader.h"
#include "platform/Twips.h"

#include "platform/richtext/OlePackage.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/RtfCodePages.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <vector>

namespace quillora {

namespace {

constexpr int MaxGroupDepth = 1000;
constexpr double MinPictureSide = 1;
constexpr double MaxPictureSide = 16384;

using Tok = RtfTokenizer::Token;
using Kind = RtfTokenizer::Kind;

// Where the text of a group goes.
enum class Dest {
    Body,
    Skip,
    FontTable,
    ColorTable,
    Picture,
    Object,
    ObjectData,
    ObjectFileName,
    Background,
    ShapeName,
    ShapeValue,
};

struct CharState
{
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    // Associated properties (\afs \ab \ai) apply to double-byte text, which \dbch announces
    // and \loch or \hich end; word processors write the size and weight of CJK text this way.
    bool doubleByte = false;
    int associatedHalfPoints = -1;
    int associatedBold = -1;
    int associatedItalic = -1;

    // The properties the next characters are shown with.
    CharState effective() const
    {
        CharState e = *this;
        if (doubleByte) {
            if (associatedHalfPoints > 0)
                e.halfPoints = associatedHalfPoints;
            if (associatedBold >= 0)
                e.bold = associatedBold;
            if (associatedItalic >= 0)
                e.italic = associatedItalic;
        }
        e.doubleByte = false;
        e.associatedHalfPoints = e.associatedBold = e.associatedItalic = -1;
        return e;
    }

    friend bool operator==(const CharState&, const CharState&) = default;
};

struct GroupState
{
    CharState chars;
    Qt::Alignment alignment = Qt::AlignLeft;
    int unicodeSkip = 1;
    Dest dest = Dest::Body;
    int picture = -1; // index into the open pictures
    int object = -1;  // index into the open objects
};

struct FontEntry
{
    QString name;
    int codePage = 0; // 0: the document's
};

struct PictureBuilder
{
    QString kind;
    int picw = 0;
    int pich = 0;
    int goalw = 0;
    int goalh = 0;
    int scalex = 100;
    int scaley = 100;
    QByteArray bytes;
    int nibble = -1;
};

struct ObjectBuilder
{
    QByteArray data;
    int nibble = -1;
    QString fileName;
    std::optional<OlePackage::File> file;
};

// Appends hex digits to \a out; white space is allowed between them. False on other characters.
bool appendHex(QByteArrayView text, QByteArray& out, int& nibble)
{
    return appendHexDigits(text, out, nibble);
}

// Destinations that are known but whose content is not part of the body.
bool isSkippedDestination(QByteArrayView w)
{
    static const char* const names[] = {"stylesheet",
                                        "info",
                                        "header",
                                        "headerl",
                                        "headerr",
                                        "headerf",
                                        "footer",
                                        "footerl",
                                        "footerr",
                                        "footerf",
                                        "footnote",
                                        "annotation",
                                        "atnid",
                                        "atnauthor",
                                        "fldinst",
                                        "nonshppict",
                                        "pn",
                                        "listtable",
                                        "listoverridetable",
                                        "revtbl",
                                        "rsidtbl",
                                        "filetbl",
                                        "xmlnstbl",
                                        "template",
                                        "pgdsctbl",
                                        "themedata",
                                        "colorschememapping",
                                        "latentstyles",
                                        "datastore",
                                        "xe",
                                        "tc",
                                        "txe",
                                        "objclass",
                                        "objname",
                                        "objtime",
                                        "objalias",
                                        "objsect",
                                        "bkmkstart",
                                        "bkmkend",
                                        "generator",
                                        "userprops",
                                        "shpinst",
                                        "do",
                                        "picprop",
                                        "blipuid",
                                        "mmathPr",
                                        "fchars",
                                        "lchars",
                                        "pgptbl",
                                        "protusertbl",
                                        "wgrffmtfilter",
                                        "docvar",
                                        "private",
                                        "ftnsep",
                                        "ftnsepc",
                                        "ftncn",
                                        "aftnsep",
                                        "aftnsepc",
                                        "aftncn",
                                        "falt",
                                        "panose",
                                        "fname",
                                        "keycode",
                                        "formfield",
                                        "datafield",
                                        "ud",
                                        "upr"};
    for (const char* n : names) {
        if (w == n)
            return true;
    }
    return false;
}

class Reader
{
public:
    Reader(QByteArrayView input, QTextDocument* doc) : m_tokens(input), m_cursor(doc) {}

    RtfReadResult run();

private:
    bool fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }
    GroupState& state() { return m_stack.back(); }

    bool skipRestOfGroup();
    void handleWord(const Tok& t, bool ignorable, bool firstInGroup);
    void handleSymbol(char symbol);
    void handleTextBytes(QByteArrayView bytes);
    void handleBinary(QByteArrayView bytes);
    void appendUnicode(QChar c);
    void appendText(const QString& text, bool keepControls = false);
    void endGroup();
    void closeOpenGroups();
    void materializeBreak();

    int currentCodePage() const;
    void flushBytes();
    void flushRun();
    void paragraphBreak();
    QTextCharFormat charFormat(const CharState& s) const;
    void finishPicture(PictureBuilder& p);
    void finishObject(ObjectBuilder& o);
    void insertObjectChar(const QTextCharFormat& format);

    RtfTokenizer m_tokens;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    QString m_error;
    bool m_cutShort = false; // the input ended with groups open

    int m_documentCodePage = RtfCodePage::Default;
    int m_defaultFont = 0;
    std::map<int, FontEntry> m_fonts;
    int m_fontTableCurrent = -1;
    std::vector<QColor> m_colors; // index 0 may be the automatic colour (invalid QColor)
    int m_red = -1, m_green = -1, m_blue = -1;

    std::vector<PictureBuilder> m_pictures;
    std::vector<ObjectBuilder> m_objects;

    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    Dest m_pendingDest = Dest::Body;
    int m_skipFallback = 0;
    bool m_skipGroup = false;

    QString m_run;
    CharState m_runState;
    Qt::Alignment m_blockAlignment = Qt::AlignLeft; // of the last content in the open paragraph
    bool m_pendingBreak = false; // a \par seen, its new paragraph not made until content follows

    QString m_shapeName;
    QString m_shapeValue;
    std::optional<QColor> m_background;

    RtfTextDecoder m_decoder;
};

RtfReadResult Reader::run()
{
    RtfReadResult result;
    Tok t = m_tokens.next();
    if (t.kind != Kind::GroupStart || (t = m_tokens.next()).kind != Kind::ControlWord || t.word != "rtf") {
        result.error = QStringLiteral("not an RTF document");
        return result;
    }
    m_stack.push_back(GroupState{});
    bool firstInGroup = false;
    bool ignorable = false;
    bool finished = false;
    m_cursor.beginEditBlock();
    while (!finished) {
        t = m_tokens.next();
        if (m_skipFallback > 0) {
            // The plain-text stand-in that follows \uN.
            if (t.kind == Kind::HexByte || t.kind == Kind::Binary || t.kind == Kind::ControlWord ||
                (t.kind == Kind::ControlSymbol && t.symbol != '*')) {
                --m_skipFallback;
                continue;
            }
            if (t.kind == Kind::Text) {
                const qsizetype n = qMin<qsizetype>(m_skipFallback, t.word.size());
                m_skipFallback -= int(n);
                t.word = t.word.sliced(n);
                if (t.word.isEmpty())
                    continue;
            } else {
                m_skipFallback = 0;
            }
        }
        if (t.kind != Kind::Text && t.kind != Kind::HexByte)
            flushBytes();
        switch (t.kind) {
        case Kind::Error:
            fail(QString::fromLatin1(m_tokens.errorText().toByteArray()));
            break;
        case Kind::End:
            closeOpenGroups();
            break;
        case Kind::GroupStart:
            if (m_stack.size() >= MaxGroupDepth) {
                fail(QStringLiteral("groups nested too deeply"));
                break;
            }
            m_stack.push_back(m_stack.back());
            firstInGroup = true;
            ignorable = false;
            continue;
        case Kind::GroupEnd:
            endGroup();
            break;
        case Kind::ControlSymbol:
            if (t.symbol == '*') {
                ignorable = true;
                continue;
            }
            if (ignorable)
                m_skipGroup = true;
            else
                handleSymbol(t.symbol);
            break;
        case Kind::ControlWord:
            handleWord(t, ignorable, firstInGroup);
            break;
        case Kind::HexByte: {
            const char b = t.symbol;
            handleTextBytes(QByteArrayView(&b, 1));
            break;
        }
        case Kind::Text:
            if (ignorable)
                m_skipGroup = true;
            else
                handleTextBytes(t.word);
            break;
        case Kind::Binary:
            handleBinary(t.word);
            break;
        }
        if (m_skipGroup && m_error.isEmpty()) {
            // A group whose content is not read: skip to its end in one go.
            m_skipGroup = false;
            if (skipRestOfGroup())
                m_stack.pop_back();
        }
        finished = !m_error.isEmpty() || m_stack.empty();
        firstInGroup = false;
        ignorable = false;
    }
    m_cursor.endEditBlock();
    if (!m_error.isEmpty()) {
        result.error = m_error;
        return result;
    }
    result.ok = true;
    result.background = m_background;
    if (m_cutShort) {
        result.repaired = true;
        result.repairReason = QStringLiteral("the document was cut short");
    }
    return result;
}

// Reads to the closing brace of the group whose opening brace has been read.
bool Reader::skipRestOfGroup()
{
    int depth = 1;
    while (depth > 0) {
        const Tok t = m_tokens.next();
        switch (t.kind) {
        case Kind::GroupStart:
            if (m_stack.size() + depth >= MaxGroupDepth)
                return fail(QStringLiteral("groups nested too deeply"));
            ++depth;
            break;
        case Kind::GroupEnd:
            --depth;
            break;
        case Kind::End:
            return true; // cut short: the main loop sees the end next and closes what is open
        case Kind::Error:
            return fail(QString::fromLatin1(m_tokens.errorText().toByteArray()));
        default:
            break;
        }
    }
    return true;
}

// The input ended with groups open: they are closed as their braces would close them, keeping
// the text, while a picture or object whose data stops here is dropped (see finishPicture and
// finishObject).
void Reader::closeOpenGroups()
{
    m_cutShort = true;
    while (!m_stack.empty())
        endGroup();
}

void Reader::endGroup()
{
    GroupState ending = m_stack.back();
    m_stack.pop_back();
    if (m_cutShort && ending.dest == Dest::ObjectData) {
        m_objects[ending.object].data.clear(); // part of a file is no file
    } else if (ending.dest == Dest::Picture && ending.picture >= 0 &&
               (m_stack.empty() || m_stack.back().picture != ending.picture)) {
        finishPicture(m_pictures[ending.picture]);
    } else if (ending.dest == Dest::Object && ending.object >= 0 &&
               (m_stack.empty() || m_stack.back().object != ending.object)) {
        finishObject(m_objects[ending.object]);
    } else if (ending.dest == Dest::ObjectData && ending.object >= 0 &&
               (m_stack.empty() || m_stack.back().dest != Dest::ObjectData)) {
        ObjectBuilder& o = m_objects[ending.object];
        if (!o.file) {
            o.file = OlePackage::unpack(
                o.data, [this](const QByteArray& b) { return m_decoder.decode(m_documentCodePage, b); });
        }
        o.data.clear();
    } else if (ending.dest == Dest::ShapeValue && !m_stack.empty() &&
               m_stack.back().dest == Dest::Background) {
        if (m_shapeName == QLatin1String("fillColor")) {
            bool ok = false;
            const qint64 bgr = m_shapeValue.trimmed().toLongLong(&ok);
            if (ok && bgr >= 0 && bgr <= 0xffffff)
                m_background = QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
        }
    }
    if (m_stack.empty()) {
        // End of the document. A final \par only ends the last paragraph; it starts no new one.
        flushRun();
        if (!m_pendingBreak) {
            QTextBlockFormat block;
            block.setAlignment(m_blockAlignment);
            m_cursor.setBlockFormat(block);
        }
    }
}

int Reader::currentCodePage() const
{
    const GroupState& s = m_stack.back();
    const int font =
        s.dest == Dest::FontTable ? m_fontTableCurrent : (s.chars.font < 0 ? m_defaultFont : s.chars.font);
    auto it = m_fonts.find(font);
    if (it != m_fonts.end() && it->second.codePage != 0)
        return it->second.codePage;
    return m_documentCodePage;
}

void Reader::handleTextBytes(QByteArrayView bytes)
{
    const Dest dest = state().dest;
    if (dest == Dest::Picture) {
        PictureBuilder& p = m_pictures[state().picture];
        if (!appendHex(bytes, p.bytes, p.nibble))
            fail(QStringLiteral("bad picture data"));
        return;
    }
    if (dest == Dest::ObjectData) {
        ObjectBuilder& o = m_objects[state().object];
        if (!appendHex(bytes, o.data, o.nibble))
            fail(QStringLiteral("bad object data"));
        return;
    }
    if (dest == Dest::FontTable) {
        // A semicolon ends the font's name.
        while (!bytes.isEmpty()) {
            const qsizetype semicolon = bytes.indexOf(';');
            const QByteArrayView part = semicolon < 0 ? bytes : bytes.first(semicolon);
            const int cp = currentCodePage();
            if (!m_pendingBytes.isEmpty() && cp != m_pendingCodePage)
                flushBytes();
            m_pendingCodePage = cp;
            m_pendingDest = dest;
            m_pendingBytes.append(part);
            if (semicolon < 0)
                break;
            flushBytes();
            m_fontTableCurrent = -1;
            bytes = bytes.sliced(semicolon + 1);
        }
        return;
    }
    if (dest == Dest::ColorTable) {
        for (char c : bytes) {
            if (c != ';')
                continue;
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_colors.push_back(QColor()); // the automatic colour
            else
                m_colors.push_back(
                    QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    }
    if (dest != Dest::Body && dest != Dest::ObjectFileName && dest != Dest::ShapeName &&
        dest != Dest::ShapeValue)
        return;
    const int cp = currentCodePage();
    if (!m_pendingBytes.isEmpty() && (cp != m_pendingCodePage || dest != m_pendingDest))
        flushBytes();
    m_pendingCodePage = cp;
    m_pendingDest = dest;
    m_pendingBytes.append(bytes);
}

void Reader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QString text = m_decoder.decode(m_pendingCodePage, m_pendingBytes);
    m_pendingBytes.clear();
    switch (m_pendingDest) {
    case Dest::FontTable:
        if (m_fontTableCurrent >= 0)
            m_fonts[m_fontTableCurrent].name += text;
        break;
    case Dest::ObjectFileName:
        m_objects[state().object].fileName += text;
        break;
    case Dest::ShapeName:
        m_shapeName += text;
        break;
    case Dest::ShapeValue:
        m_shapeValue += text;
        break;
    default:
        appendText(text);
        break;
    }
}

void Reader::appendUnicode(QChar c)
{
    const Dest dest = state().dest;
    switch (dest) {
    case Dest::FontTable:
        if (m_fontTableCurrent >= 0)
            m_fonts[m_fontTableCurrent].name += c;
        break;
    case Dest::ObjectFileName:
        m_objects[state().object].fileName += c;
        break;
    case Dest::ShapeName:
        m_shapeName += c;
        break;
    case Dest::ShapeValue:
        m_shapeValue += c;
        break;
    case Dest::Body:
        // CR and LF would split the paragraph; line breaks come as \par and \line.
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            appendText(QString(c), true);
        break;
    default:
        break;
    }
}

void Reader::appendText(const QString& text, bool keepControls)
{
    if (text.isEmpty())
        return;
    const CharState s = state().chars.effective();
    if (!m_run.isEmpty() && !(s == m_runState))
        flushRun();
    if (m_run.isEmpty()) {
        materializeBreak();
        m_runState = s;
        m_blockAlignment = state().alignment;
    }
    // Control characters in plain bytes are noise other writers leave; only the tab is text.
    // Those given as \uN are the body's own (a scrambled text holds many) and stay.
    for (QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && !keepControls)
            continue;
        m_run += c;
    }
}

QTextCharFormat Reader::charFormat(const CharState& state) const
{
    const CharState s = state.effective();
    QTextCharFormat f;
    auto font = m_fonts.find(s.font < 0 ? m_defaultFont : s.font);
    // Blank space around a name is not part of it, whether a semicolon ends the name or not.
    const QString fontName = font != m_fonts.end() ? font->second.name.trimmed() : QString();
    if (!fontName.isEmpty())
        f.setFontFamilies(QStringList{fontName});
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    if (s.color > 0 && s.color < int(m_colors.size()) && m_colors[s.color].isValid())
        f.setForeground(m_colors[s.color]);
    return f;
}

void Reader::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runState));
    m_run.clear();
}

void Reader::paragraphBreak()
{
    if (state().dest != Dest::Body)
        return;
    flushRun();
    materializeBreak();
    QTextBlockFormat block;
    block.setAlignment(state().alignment);
    m_cursor.setBlockFormat(block);
    m_blockAlignment = state().alignment;
    m_pendingBreak = true;
}

void Reader::materializeBreak()
{
    if (!m_pendingBreak)
        return;
    m_pendingBreak = false;
    m_cursor.insertBlock();
}

void Reader::insertObjectChar(const QTextCharFormat& format)
{
    flushRun();
    materializeBreak();
    m_blockAlignment = m_stack.empty() ? m_blockAlignment : state().alignment;
    m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void Reader::finishPicture(PictureBuilder& p)
{
    // A picture is shown where its group sits: in the body, or as the result of an object
    // that could not be read as a file.
    if (m_stack.empty() || m_stack.back().dest != Dest::Body || p.bytes.isEmpty() || m_cutShort) {
        p.bytes.clear();
        return;
    }
    QByteArray bytes = std::move(p.bytes);
    QString kind = p.kind;
    QSize natural;
    if (kind == QLatin1String("dibitmap")) {
        if (auto png = PictureData::dibToPng(bytes)) {
            bytes = *png;
            kind = QStringLiteral("png");
        } else {
            kind = QStringLiteral("dibitmap0");
        }
    }
    if (kind.isEmpty() || kind == QLatin1String("png") || kind == QLatin1String("jpeg")) {
        const QString sniffed = PictureData::sniffKind(bytes);
        if (!sniffed.isEmpty())
            kind = sniffed;
        else if (kind.isEmpty())
            return; // nothing we could show or write back
        natural = PictureData::naturalSize(bytes);
    }
    const bool bitmap = kind == QLatin1String("png") || kind == QLatin1String("jpeg");
    double w = 0;
    double h = 0;
    if (p.goalw > 0 && p.goalh > 0) {
        w = p.goalw / double(TwipsPerPixel);
        h = p.goalh / double(TwipsPerPixel);
    } else if (bitmap && natural.isValid()) {
        w = natural.width();
        h = natural.height();
    } else if (p.picw > 0 && p.pich > 0) {
        // Metafile extents are in hundredths of a millimetre.
        w = bitmap ? p.picw : p.picw * 96.0 / 2540.0;
        h = bitmap ? p.pich : p.pich * 96.0 / 2540.0;
    } else {
        w = h = 32;
    }
    w = qBound(MinPictureSide, w * qBound(1, p.scalex, 10000) / 100.0, MaxPictureSide);
    h = qBound(MinPictureSide, h * qBound(1, p.scaley, 10000) / 100.0, MaxPictureSide);
    QTextCharFormat f = pictureFormat(charFormat(m_stack.back().chars), bytes, kind, QSizeF(w, h));
    if (!bitmap) {
        f.setProperty(RichObject::MetaWidth, p.picw);
        f.setProperty(RichObject::MetaHeight, p.pich);
    }
    insertObjectChar(f);
}

void Reader::finishObject(ObjectBuilder& o)
{
    if (!o.file || m_stack.empty() || m_stack.back().dest != Dest::Body || m_cutShort)
        return;
    const QString name = o.fileName.isEmpty() ? o.file->name : o.fileName;
    insertObjectChar(embeddedFileFormat(charFormat(m_stack.back().chars), name, o.file->bytes));
    o.file.reset();
}

void Reader::handleBinary(QByteArrayView bytes)
{
    const Dest dest = state().dest;
    if (dest == Dest::Picture)
        m_pictures[state().picture].bytes.append(bytes);
    else if (dest == Dest::ObjectData)
        m_objects[state().object].data.append(bytes);
}

void Reader::handleSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}': {
        const char b = symbol;
        handleTextBytes(QByteArrayView(&b, 1));
        break;
    }
    case '~':
        appendUnicode(QChar(0x00a0));
        break;
    case '-':
        appendUnicode(QChar(0x00ad));
        break;
    case '_':
        appendUnicode(QChar(0x2011));
        break;
    case '\n':
        paragraphBreak();
        break;
    case '\t':
        appendUnicode(QLatin1Char('\t'));
        break;
    default:
        break; // \: \| and others carry nothing we show
    }
}

void Reader::handleWord(const Tok& t, bool ignorable, bool firstInGroup)
{
    GroupState& s = state();
    const QByteArrayView w = t.word;
    const int p = t.parameter;
    const bool has = t.hasParameter;
    const bool on = !has || p != 0;

    // Destinations first: they decide where the rest of the group goes.
    if (firstInGroup || ignorable) {
        Dest dest = Dest::Skip;
        bool known = true;
        if (w == "fonttbl") {
            dest = Dest::FontTable;
        } else if (w == "colortbl") {
            dest = Dest::ColorTable;
            m_colors.clear();
        } else if (w == "pict" && (s.dest == Dest::Body || s.dest == Dest::Object)) {
            dest = Dest::Picture;
            m_pictures.push_back(PictureBuilder{});
            s.picture = int(m_pictures.size() - 1);
            if (s.dest == Dest::Object) // a picture straight in the object group is not its result
                dest = Dest::Skip;
        } else if (w == "object" && s.dest == Dest::Body) {
            dest = Dest::Object;
            m_objects.push_back(ObjectBuilder{});
            s.object = int(m_objects.size() - 1);
        } else if (w == "objdata" && s.dest == Dest::Object) {
            dest = Dest::ObjectData;
        } else if (w == "qlfilename" && s.dest == Dest::Object) {
            dest = Dest::ObjectFileName;
        } else if (w == "result" && s.dest == Dest::Object) {
            // The stand-in picture: shown only when the object could not be read as a file.
            dest = m_objects[s.object].file ? Dest::Skip : Dest::Body;
        } else if (w == "shppict" || w == "fldrslt" || w == "pntext" || w == "listtext" || w == "shprslt" ||
                   w == "field" || w == "shptxt") {
            dest = s.dest == Dest::Body ? Dest::Body : Dest::Skip;
        } else if (w == "background" && s.dest == Dest::Body) {
            dest = Dest::Background;
        } else if ((w == "shp" || w == "shpinst" || w == "sp") && s.dest == Dest::Background) {
            dest = Dest::Background;
        } else if (w == "sn" && s.dest == Dest::Background) {
            dest = Dest::ShapeName;
            m_shapeName.clear();
        } else if (w == "sv" && s.dest == Dest::Background) {
            dest = Dest::ShapeValue;
            m_shapeValue.clear();
        } else if (w == "shp" && s.dest == Dest::Body) {
            dest = Dest::Body; // a drawing: only its result (\shprslt) is read
        } else if (isSkippedDestination(w)) {
            dest = Dest::Skip;
        } else {
            known = false;
        }
        if (known) {
            s.dest = dest;
            m_skipGroup = dest == Dest::Skip;
            if (dest != Dest::Picture)
                return;
        } else if (ignorable) {
            m_skipGroup = true;
            return;
        }
    }

    if (s.dest == Dest::Picture) {
        PictureBuilder& pic = m_pictures[s.picture];
        if (w == "pngblip")
            pic.kind = QStringLiteral("png");
        else if (w == "jpegblip")
            pic.kind = QStringLiteral("jpeg");
        else if (w == "dibitmap")
            pic.kind = QStringLiteral("dibitmap");
        else if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "pmmetafile" || w == "wbitmap")
            pic.kind = QString::fromLatin1(w.toByteArray()) + (has ? QString::number(p) : QString());
        else if (w == "picw")
            pic.picw = p;
        else if (w == "pich")
            pic.pich = p;
        else if (w == "picwgoal")
            pic.goalw = p;
        else if (w == "pichgoal")
            pic.goalh = p;
        else if (w == "picscalex")
            pic.scalex = p;
        else if (w == "picscaley")
            pic.scaley = p;
        return;
    }

    if (s.dest == Dest::FontTable) {
        if (w == "f") {
            m_fontTableCurrent = qMax(0, p);
            m_fonts[m_fontTableCurrent] = FontEntry{};
        } else if (w == "fcharset" && m_fontTableCurrent >= 0) {
            auto& e = m_fonts[m_fontTableCurrent];
            if (e.codePage == 0 || e.codePage == -1)
                e.codePage = RtfCodePage::fromCharset(p);
        } else if (w == "cpg" && m_fontTableCurrent >= 0 && p > 0) {
            m_fonts[m_fontTableCurrent].codePage = p;
        } else if (w == "u") {
            appendUnicode(QChar(ushort(p < 0 ? p + 65536 : p)));
            m_skipFallback = s.unicodeSkip;
        } else if (w == "uc") {
            s.unicodeSkip = qBound(0, p, 16);
        }
        return;
    }
    if (s.dest == Dest::ColorTable) {
        if (w == "red")
            m_red = p;
        else if (w == "green")
            m_green = p;
        else if (w == "blue")
            m_blue = p;
        return;
    }

    // Unicode and document-wide settings apply in every text destination.
    if (w == "u") {
        if (has)
            appendUnicode(QChar(ushort(p < 0 ? p + 65536 : p)));
        m_skipFallback = s.unicodeSkip;
        return;
    }
    if (w == "uc") {
        s.unicodeSkip = qBound(0, p, 16);
        return;
    }
    if (w == "ansicpg") {
        if (p > 0)
            m_documentCodePage = p;
        return;
    }
    if (w == "ansi") {
        m_documentCodePage = 1252;
        return;
    }
    if (w == "mac") {
        m_documentCodePage = 10000;
        return;
    }
    if (w == "pc") {
        m_documentCodePage = 437;
        return;
    }
    if (w == "deff") {
        m_defaultFont = qMax(0, p);
        return;
    }

    // Character formatting.
    if (w == "plain") {
        s.chars = CharState{};
    } else if (w == "f") {
        s.chars.font = qMax(0, p);
    } else if (w == "fs") {
        if (has && p > 0)
            s.chars.halfPoints = qMin(p, 3276);
    } else if (w == "b") {
        s.chars.bold = on;
    } else if (w == "i") {
        s.chars.italic = on;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "uldashd" ||
               w == "uldashdd" || w == "ulth" || w == "ulwave" || w == "ulhwave" || w == "ululdbwave" ||
               w == "ulthd" || w == "ulthdash" || w == "ulldash" || w == "ulthldash" || w == "ulthdashd" ||
               w == "ulthdashdd") {
        s.chars.underline = on;
    } else if (w == "ulnone") {
        s.chars.underline = false;
    } else if (w == "strike" || w == "striked") {
        s.chars.strike = on;
    } else if (w == "dbch") {
        s.chars.doubleByte = true;
    } else if (w == "loch" || w == "hich") {
        s.chars.doubleByte = false;
    } else if (w == "afs") {
        if (has && p > 0)
            s.chars.associatedHalfPoints = qMin(p, 3276);
    } else if (w == "ab") {
        s.chars.associatedBold = on;
    } else if (w == "ai") {
        s.chars.associatedItalic = on;
    } else if (w == "cf") {
        s.chars.color = qMax(0, p);
    }
    // Paragraph formatting.
    else if (w == "pard") {
        s.alignment = Qt::AlignLeft;
    } else if (w == "ql") {
        s.alignment = Qt::AlignLeft;
    } else if (w == "qr") {
        s.alignment = Qt::AlignRight;
    } else if (w == "qc") {
        s.alignment = Qt::AlignHCenter;
    } else if (w == "qj" || w == "qd") {
        s.alignment = Qt::AlignJustify;
    }
    // Special characters and breaks.
    else if (w == "par" || w == "sect" || w == "page" || w == "cell" || w == "nestcell") {
        paragraphBreak();
    } else if (w == "line") {
        appendUnicode(QChar::LineSeparator);
    } else if (w == "tab") {
        appendUnicode(QLatin1Char('\t'));
    } else if (w == "emdash") {
        appendUnicode(QChar(0x2014));
    } else if (w == "endash") {
        appendUnicode(QChar(0x2013));
    } else if (w == "lquote") {
        appendUnicode(QChar(0x2018));
    } else if (w == "rquote") {
        appendUnicode(QChar(0x2019));
    } else if (w == "ldblquote") {
        appendUnicode(QChar(0x201c));
    } else if (w == "rdblquote") {
        appendUnicode(QChar(0x201d));
    } else if (w == "bullet") {
        appendUnicode(QChar(0x2022));
    } else if (w == "emspace") {
        appendUnicode(QChar(0x2003));
    } else if (w == "enspace") {
        appendUnicode(QChar(0x2002));
    } else if (w == "qmspace") {
        appendUnicode(QChar(0x2005));
    }
    return;
}

// Spaces, tabs, line breaks and a UTF-8 byte order mark that some programs put before "{\rtf".
qsizetype blankBeforeDocument(QByteArrayView bytes)
{
    qsizetype n = 0;
    for (;;) {
        if (n < bytes.size() && (bytes[n] == ' ' || bytes[n] == '\t' || bytes[n] == '\r' || bytes[n] == '\n'))
            ++n;
        else if (bytes.sliced(n).startsWith("\xEF\xBB\xBF"))
            n += 3;
        else
            return n;
    }
}

} // namespace

RtfReadResult readRtf(QByteArrayView rtf, QTextDocument* into)
{
    const qsizetype blank = blankBeforeDocument(rtf);
    if (!rtf.sliced(blank).startsWith("{\\rtf")) {
        RtfReadResult refused;
        refused.error = QStringLiteral("not an RTF document");
        return refused;
    }
    Reader reader(rtf.sliced(blank), into);
    RtfReadResult result = reader.run();
    if (result.ok && blank > 0) {
        result.repairReason = result.repaired
                                  ? QStringLiteral("blank space before the document; ") + result.repairReason
                                  : QStringLiteral("blank space before the document");
        result.repaired = true;
    }
    return result;
}

bool looksLikeRtf(QByteArrayView bytes)
{
    return bytes.sliced(blankBeforeDocument(bytes)).startsWith("{\\rtf");
}

} // namespace quillora
