#include "platform/richtext/RtfReader.h"

#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/RtfReaderParts.h"

#include <QTextBlock>

// The reader's loop over the tokens, its groups, and the text on its way into the document. The
// control words it acts on are in RtfControlWords.cpp.

namespace quillora {

namespace rtf {

Q_LOGGING_CATEGORY(readerLog, "quillora.rtf.reader", QtWarningMsg)

RtfReadResult Reader::run()
{
    RtfReadResult result;
    Tok t = m_tokens.next();
    const bool brace = t.kind == Kind::GroupStart;
    // Blank space between the brace and \rtf (readRtf has checked that only blanks are there).
    do
        t = m_tokens.next();
    while (brace && t.kind == Kind::Text && t.word.trimmed().isEmpty());
    if (!brace || t.kind != Kind::ControlWord || t.word != "rtf") {
        result.error = QStringLiteral("不是RTF文档");
        return result;
    }
    m_stack.push_back(GroupState{});
    bool ignorable = false;
    bool finished = false;
    m_body.cursor.beginEditBlock();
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
            fail(QString::fromUtf8(m_tokens.errorText()));
            break;
        case Kind::End:
            closeOpenGroups();
            break;
        case Kind::GroupStart:
            if (m_stack.size() >= MaxGroupDepth) {
                fail(QStringLiteral("分组嵌套太深"));
                break;
            }
            m_stack.push_back(m_stack.back());
            m_stack.back().skipNextGroup = false;
            if (m_stack[m_stack.size() - 2].skipNextGroup) {
                m_stack[m_stack.size() - 2].skipNextGroup = false;
                m_skipGroup = true;
                break;
            }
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
            handleWord(t, ignorable);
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
        ignorable = false;
    }
    m_body.cursor.endEditBlock();
    result.unknownWords = m_unknownWords;
    if (!m_unknownWordNames.isEmpty()) {
        QStringList names;
        for (auto it = m_unknownWordNames.cbegin(); it != m_unknownWordNames.cend(); ++it)
            names << QStringLiteral("\\%1 ×%2").arg(QString::fromLatin1(it.key())).arg(it.value());
        names.sort();
        qCDebug(readerLog) << "control words passed over:" << names.join(QLatin1String(", "));
    }
    if (!m_error.isEmpty()) {
        result.error = m_error;
        result.errorPosition = m_errorPosition;
        return result;
    }
    result.ok = true;
    result.background = m_background;
    if (m_cutShort) {
        result.repaired = true;
        result.repairReason = QStringLiteral("文档不完整，后面一段缺失");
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
                return fail(QStringLiteral("分组嵌套太深"));
            ++depth;
            break;
        case Kind::GroupEnd:
            --depth;
            break;
        case Kind::End:
            return true; // cut short: the main loop sees the end next and closes what is open
        case Kind::Error:
            return fail(QString::fromUtf8(m_tokens.errorText()));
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
    const Dest outer = m_stack.empty() ? Dest::Skip : m_stack.back().dest;
    if (m_cutShort && ending.dest == Dest::ObjectData) {
        m_objects[ending.object].data.clear(); // part of a file is no file
    } else if (ending.dest == Dest::Picture && ending.picture >= 0 &&
               (m_stack.empty() || m_stack.back().picture != ending.picture)) {
        finishPicture(m_pictures[ending.picture], outer);
    } else if (ending.dest == Dest::Object && ending.object >= 0 &&
               (m_stack.empty() || m_stack.back().object != ending.object)) {
        finishObject(m_objects[ending.object]);
    } else if (ending.dest == Dest::ObjectData && ending.object >= 0 && outer != Dest::ObjectData) {
        ObjectBuilder& o = m_objects[ending.object];
        if (!o.file) {
            o.file = OlePackage::unpack(
                o.data, [this](const QByteArray& b) { return m_decoder.decode(m_documentCodePage, b); });
        }
        o.data.clear();
    } else if (ending.dest == Dest::ShapeValue && outer == Dest::Background) {
        if (m_shapeName == QLatin1String("fillColor")) {
            bool ok = false;
            const qint64 bgr = m_shapeValue.trimmed().toLongLong(&ok);
            if (ok && bgr >= 0 && bgr <= 0xffffff)
                m_background = QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
        }
    } else if (ending.dest == Dest::Footnote && outer != Dest::Footnote) {
        endNote(ending.alignment);
    }
    if (m_stack.empty()) {
        // End of the document. A final \par only ends the last paragraph; it starts no new one.
        flushRun(m_body);
        if (!m_body.pendingBreak)
            m_body.cursor.setBlockFormat(m_body.blockFormat(m_body.blockAlignment));
        appendNotes();
    }
}

int Reader::currentCodePage() const
{
    const GroupState& s = m_stack.back();
    if (s.dest == Dest::FontTable) {
        auto it = m_fonts.find(m_fontTableCurrent);
        const int cp = it != m_fonts.end() ? it->second.nameCodePage() : 0;
        return cp != 0 ? cp : m_documentCodePage;
    }
    auto it = m_fonts.find(s.chars.font < 0 ? m_defaultFont : s.chars.font);
    const int cp = it != m_fonts.end() ? it->second.codePage() : 0;
    return cp != 0 ? cp : m_documentCodePage;
}

void Reader::handleTextBytes(QByteArrayView bytes)
{
    const Dest dest = state().dest;
    // Destinations that hold data rather than text.
    if (dest == Dest::Picture) {
        PictureBuilder& p = m_pictures[state().picture];
        if (!appendHexDigits(bytes, p.bytes, p.nibble))
            fail(QStringLiteral("图片数据有误"));
        return;
    }
    if (dest == Dest::ObjectData) {
        ObjectBuilder& o = m_objects[state().object];
        if (!appendHexDigits(bytes, o.data, o.nibble))
            fail(QStringLiteral("嵌入文件的数据有误"));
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
    if (dest == Dest::LevelText) {
        // Kept as bytes: the first is the text's length and 0 to 8 are placeholders.
        if (ListLevel* level = currentLevel())
            for (char c : bytes)
                level->text.push_back({char16_t(uchar(c)), true});
        return;
    }
    if (dest == Dest::Skip || dest == Dest::Object || dest == Dest::Background || dest == Dest::ListTable ||
        dest == Dest::ListOverrideTable)
        return;
    // Text: gathered and decoded in the code page of its font, then delivered.
    while (!bytes.isEmpty()) {
        // In the font table a semicolon ends the font's name.
        const qsizetype semicolon = dest == Dest::FontTable ? bytes.indexOf(';') : -1;
        const QByteArrayView part = semicolon < 0 ? bytes : bytes.first(semicolon);
        const int cp = currentCodePage();
        if (!m_pendingBytes.isEmpty() && cp != m_pendingCodePage)
            flushBytes();
        m_pendingCodePage = cp;
        m_pendingBytes.append(part);
        if (semicolon < 0)
            break;
        flushBytes();
        m_fontTableCurrent = -1;
        bytes = bytes.sliced(semicolon + 1);
    }
}

void Reader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QString text = m_decoder.decode(m_pendingCodePage, m_pendingBytes);
    m_pendingBytes.clear();
    deliver(text, false);
}

void Reader::appendUnicode(char16_t c)
{
    deliver(QString(QChar(c)), true);
}

// The one place that decides where text goes: into the body or its notes, into the name or value
// the current destination collects, or nowhere.
void Reader::deliver(const QString& text, bool fromUnicode)
{
    GroupState& s = state();
    switch (s.dest) {
    case Dest::Body:
    case Dest::Footnote:
        // CR and LF given as \uN would split the paragraph; line breaks come as \par and \line.
        if (fromUnicode && text.size() == 1 && (text[0] == QLatin1Char('\r') || text[0] == QLatin1Char('\n')))
            return;
        appendText(flowOf(s.dest), text, fromUnicode);
        break;
    case Dest::FontTable:
        if (m_fontTableCurrent >= 0) {
            FontEntry& f = m_fonts[m_fontTableCurrent];
            f.name += text;
            f.changed();
        }
        break;
    case Dest::ObjectFileName:
        m_objects[s.object].fileName += text;
        break;
    case Dest::ShapeName:
        m_shapeName += text;
        break;
    case Dest::ShapeValue:
        m_shapeValue += text;
        break;
    case Dest::LevelText:
        if (ListLevel* level = currentLevel())
            for (QChar c : text)
                level->text.push_back({c.unicode(), false});
        break;
    case Dest::LevelMarker:
        if (ListLevel* level = currentLevel())
            level->marker += text;
        break;
    case Dest::ListText:
        m_body.listText += text;
        break;
    default:
        break;
    }
}

void Reader::appendText(Flow& f, const QString& text, bool keepControls)
{
    if (text.isEmpty())
        return;
    // Control characters in plain bytes are noise other writers leave; only the tab is text.
    // Those given as \uN are the body's own (a scrambled text holds many) and stay.
    const auto dropped = [keepControls](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && !keepControls;
    };
    QStringView rest(text);
    if (f.atNoteStart) {
        // The blank space between a note's number and its text belongs to neither (nor does the
        // noise that would be dropped anyway).
        while (!rest.isEmpty() && (rest.front() == QLatin1Char(' ') || rest.front() == QLatin1Char('\t') ||
                                   dropped(rest.front())))
            rest = rest.sliced(1);
        if (rest.isEmpty())
            return;
        f.atNoteStart = false;
    }
    const CharState s = state().chars.effective();
    if (!f.run.isEmpty() && !(s == f.runState))
        flushRun(f);
    if (f.run.isEmpty()) {
        materializeBreak(f);
        f.runState = s;
        f.blockAlignment = state().alignment;
    }
    if (!f.contentInParagraph)
        startParagraphContent(f);
    for (QChar c : rest) {
        if (!dropped(c))
            f.run += c;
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
    if (s.vertical != QTextCharFormat::AlignNormal)
        f.setVerticalAlignment(s.vertical);
    if (s.color > 0 && s.color < int(m_colors.size()) && m_colors[s.color].isValid())
        f.setForeground(m_colors[s.color]);
    return f;
}

void Reader::flushRun(Flow& f)
{
    if (f.run.isEmpty())
        return;
    f.cursor.insertText(f.run, charFormat(f.runState));
    f.run.clear();
}

void Reader::paragraphBreak()
{
    Flow* f = flow();
    if (!f)
        return;
    if (!f->contentInParagraph && !f->listText.isEmpty()) {
        // An empty item of a list still shows its number.
        materializeBreak(*f);
        f->runState = state().chars.effective();
        startParagraphContent(*f);
    }
    flushRun(*f);
    materializeBreak(*f);
    f->cursor.setBlockFormat(f->blockFormat(state().alignment));
    f->blockAlignment = state().alignment;
    f->pendingBreak = true;
    f->contentInParagraph = false;
    f->listText.clear();
}

void Reader::materializeBreak(Flow& f)
{
    if (!f.pendingBreak)
        return;
    f.pendingBreak = false;
    f.cursor.insertBlock();
}

void Reader::insertSpecial(Flow& f, const QString& text, const QTextCharFormat& format)
{
    flushRun(f);
    materializeBreak(f);
    if (!f.contentInParagraph) {
        f.runState = state().chars.effective();
        startParagraphContent(f);
        flushRun(f);
    }
    f.atNoteStart = false;
    f.blockAlignment = m_stack.empty() ? f.blockAlignment : state().alignment;
    f.cursor.insertText(text, format);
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
        appendUnicode(0x00a0);
        break;
    case '-':
        appendUnicode(0x00ad);
        break;
    case '_':
        appendUnicode(0x2011);
        break;
    case '\n':
        paragraphBreak();
        break;
    case '\t':
        appendUnicode(u'\t');
        break;
    default:
        break; // \: \| and others carry nothing we show
    }
}

void Reader::handleWord(const Tok& t, bool ignorable)
{
    const ControlWord* word = lookup(t.word);
    if (!word)
        noteUnknownWord(t.word);
    // An unknown word marked \* names a destination to pass over; so does a known word that is no
    // destination, since \* promises one.
    if (!word || (ignorable && word->kind != WordKind::Destination)) {
        if (ignorable)
            m_skipGroup = true;
        return;
    }
    word->action(*this, t);
}

// Words of later versions and of other programs (revision marks, styles, layout) are many and
// harmless; they are counted, and named in the reader's debug log.
void Reader::noteUnknownWord(QByteArrayView word)
{
    ++m_unknownWords;
    if (readerLog().isDebugEnabled())
        ++m_unknownWordNames[word.toByteArray()];
}

bool Reader::fail(const QString& why)
{
    if (m_error.isEmpty()) {
        m_error = why;
        m_errorPosition = m_tokens.position();
    }
    return false;
}

} // namespace rtf

namespace {

// Blank space and a UTF-8 byte order mark before "{\rtf" that some programs write, and blank
// space between the brace and "\rtf".
struct Start
{
    qsizetype blankBefore = 0;
    qsizetype blankInside = 0;
    bool rtf = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

Start findStart(QByteArrayView bytes)
{
    Start s;
    qsizetype n = 0;
    for (;;) {
        if (n < bytes.size() && isBlank(bytes[n]))
            ++n;
        else if (bytes.sliced(n).startsWith("\xEF\xBB\xBF"))
            n += 3;
        else
            break;
    }
    s.blankBefore = n;
    if (n >= bytes.size() || bytes[n] != '{')
        return s;
    qsizetype m = n + 1;
    while (m < bytes.size() && isBlank(bytes[m]))
        ++m;
    s.blankInside = m - n - 1;
    s.rtf = bytes.sliced(m).startsWith("\\rtf");
    return s;
}

} // namespace

using namespace rtf;

RtfReadResult readRtf(QByteArrayView rtf, QTextDocument* into)
{
    const Start start = findStart(rtf);
    if (!start.rtf) {
        RtfReadResult refused;
        refused.error = QStringLiteral("不是RTF文档");
        return refused;
    }
    Reader reader(rtf.sliced(start.blankBefore), into);
    RtfReadResult result = reader.run();
    if (!result.ok && result.errorPosition >= 0) {
        result.errorPosition += start.blankBefore;
        result.error = QStringLiteral("%1（第 %2 字节处）").arg(result.error).arg(result.errorPosition);
    }
    QStringList reasons;
    if (start.blankBefore > 0)
        reasons << QStringLiteral("文档开头之前有空白");
    if (start.blankInside > 0)
        reasons << QStringLiteral("文档开头的标记中间有空白");
    if (result.ok && !reasons.isEmpty()) {
        if (result.repaired)
            reasons << result.repairReason;
        result.repairReason = reasons.join(QStringLiteral("；"));
        result.repaired = true;
    }
    return result;
}

bool looksLikeRtf(QByteArrayView bytes)
{
    return findStart(bytes).rtf;
}

} // namespace quillora
