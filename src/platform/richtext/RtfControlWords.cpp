/*
 * Lists the RTF control words the reader acts on and carries out the actions that need only the
 * current group's state. lookup finds a word by binary search in Table, which a compile-time check
 * keeps sorted; each row's maker fixes the word's kind and how its action is called: the token for
 * values, on or off for toggles, only constants for the rest. The actions write the current
 * group's state (state()), the font and colour tables being read, or document-wide settings such
 * as the code page and default font. Inside the font table a \f starts an entry that the following
 * \fcharset and \cpg fill in, so the number must come first.
 */
#include "platform/richtext/RtfReaderParts.h"

#include <algorithm>
#include <iterator>

// The control words the reader acts on, and the actions that need no more than the group's state:
// destinations, the document's code page, the font and colour tables, and the characters' formats.
// Lists, pictures and objects, and footnotes have source files of their own.

namespace quillora::rtf {

namespace {

using R = Reader;

// One maker per kind of word: the kind decides what its action is given, so a row's kind and its
// action cannot disagree (a flag, a symbol or a destination is never given a number to misread, a
// value always gets its token, a toggle is told whether it is on). The constant arguments after the
// action are typed: a destination, an alignment, a character, a part of a table.
template <auto Action, auto... Args> constexpr ControlWord flag(std::string_view name)
{
    // The token is ignored: flag<&R::documentCodePage, 1252>("ansi") calls documentCodePage(1252)
    // whatever follows \ansi.
    return {name, WordKind::Flag, [](Reader& r, const Tok&) { (r.*Action)(Args...); }};
}

template <auto Action, auto... Args> constexpr ControlWord symbol(std::string_view name)
{
    // Called exactly like a flag; the rows differ only in the kind they record.
    return {name, WordKind::Symbol, [](Reader& r, const Tok&) { (r.*Action)(Args...); }};
}

template <auto Action, auto... Args> constexpr ControlWord destination(std::string_view name)
{
    // Called like a flag too; the kind marks the word as one that opens a destination.
    return {name, WordKind::Destination, [](Reader& r, const Tok&) { (r.*Action)(Args...); }};
}

template <auto Action, auto... Args> constexpr ControlWord value(std::string_view name)
{
    // The token comes first, then the constants: value<&R::colorPart, ColorPart::Blue>("blue")
    // turns \blue255 into colorPart(t, ColorPart::Blue).
    return {name, WordKind::Value, [](Reader& r, const Tok& t) { (r.*Action)(t, Args...); }};
}

// A toggle is on without a number and with any number but 0 (\b, \b1 on; \b0 off).
template <Toggle Which> constexpr ControlWord toggle(std::string_view name)
{
    // Any parameter but 0 counts, so \b7 and \b-1 are on.
    return {name, WordKind::Toggle,
            [](Reader& r, const Tok& t) { r.toggle(Which, !t.hasParameter || t.parameter != 0); }};
}

// Every control word the reader acts on, sorted by name. Words not listed are passed over (and
// their group too when it is marked \*), and counted.
constexpr ControlWord Table[] = {
    toggle<Toggle::AssociatedBold>("ab"),
    value<&R::associatedFontSize>("afs"),
    destination<&R::skipDestination>("aftncn"),
    destination<&R::skipDestination>("aftnsep"),
    destination<&R::skipDestination>("aftnsepc"),
    toggle<Toggle::AssociatedItalic>("ai"),
    destination<&R::skipDestination>("annotation"),
    flag<&R::documentCodePage, 1252>("ansi"),
    value<&R::documentCodePageValue>("ansicpg"),
    destination<&R::skipDestination>("atnauthor"),
    destination<&R::skipDestination>("atnid"),
    toggle<Toggle::Bold>("b"),
    destination<&R::background>("background"),
    destination<&R::skipDestination>("bkmkend"),
    destination<&R::skipDestination>("bkmkstart"),
    destination<&R::skipDestination>("blipuid"),
    value<&R::colorPart, ColorPart::Blue>("blue"),
    symbol<&R::character, char16_t(0x2022)>("bullet"),
    symbol<&R::paragraph>("cell"),
    value<&R::color>("cf"),
    symbol<&R::footnoteAnchor>("chftn"),
    destination<&R::skipDestination>("colorschememapping"),
    destination<&R::colorTable>("colortbl"),
    value<&R::fontCodePage>("cpg"),
    destination<&R::skipDestination>("datafield"),
    destination<&R::skipDestination>("datastore"),
    flag<&R::doubleByte, true>("dbch"),
    value<&R::defaultFont>("deff"),
    value<&R::pictureKindValue, PictureKind::DeviceIndependentBitmap>("dibitmap"),
    destination<&R::skipDestination>("do"),
    destination<&R::skipDestination>("docvar"),
    symbol<&R::character, char16_t(0x2014)>("emdash"),
    flag<&R::pictureKind, PictureKind::EnhancedMetafile>("emfblip"),
    symbol<&R::character, char16_t(0x2003)>("emspace"),
    symbol<&R::character, char16_t(0x2013)>("endash"),
    symbol<&R::character, char16_t(0x2002)>("enspace"),
    value<&R::font>("f"),
    destination<&R::skipDestination>("falt"),
    destination<&R::skipDestination>("fchars"),
    value<&R::fontCharset>("fcharset"),
    destination<&R::textPart>("field"),
    destination<&R::skipDestination>("fldinst"),
    destination<&R::textPart>("fldrslt"),
    destination<&R::skipDestination>("fname"),
    destination<&R::fontTable>("fonttbl"),
    destination<&R::skipDestination>("footer"),
    destination<&R::skipDestination>("footerf"),
    destination<&R::skipDestination>("footerl"),
    destination<&R::skipDestination>("footerr"),
    destination<&R::footnote>("footnote"),
    destination<&R::skipDestination>("formfield"),
    value<&R::fontSize>("fs"),
    destination<&R::skipDestination>("ftncn"),
    destination<&R::skipDestination>("ftnsep"),
    destination<&R::skipDestination>("ftnsepc"),
    destination<&R::skipDestination>("generator"),
    value<&R::colorPart, ColorPart::Green>("green"),
    destination<&R::skipDestination>("header"),
    destination<&R::skipDestination>("headerf"),
    destination<&R::skipDestination>("headerl"),
    destination<&R::skipDestination>("headerr"),
    flag<&R::doubleByte, false>("hich"),
    toggle<Toggle::Italic>("i"),
    value<&R::paragraphList, ParagraphListPart::ListLevelIndex>("ilvl"),
    destination<&R::skipDestination>("info"),
    flag<&R::pictureKind, PictureKind::Jpeg>("jpegblip"),
    destination<&R::skipDestination>("keycode"),
    destination<&R::skipDestination>("latentstyles"),
    destination<&R::skipDestination>("lchars"),
    symbol<&R::character, char16_t(0x201c)>("ldblquote"),
    value<&R::listValue, ListPart::LevelFollow>("levelfollow"),
    destination<&R::listTable, Dest::LevelMarker>("levelmarker"),
    value<&R::listValue, ListPart::LevelFormat>("levelnfc"),
    value<&R::listValue, ListPart::LevelFormat>("levelnfcn"),
    destination<&R::skipDestination>("levelnumbers"),
    value<&R::listValue, ListPart::LevelStart>("levelstartat"),
    destination<&R::listTable, Dest::LevelText>("leveltext"),
    symbol<&R::character, char16_t(0x2028)>("line"),
    destination<&R::listGroup, ListPart::List>("list"),
    value<&R::listValue, ListPart::ListId>("listid"),
    destination<&R::listGroup, ListPart::Level>("listlevel"),
    destination<&R::skipDestination>("listname"),
    destination<&R::listGroup, ListPart::Override>("listoverride"),
    destination<&R::listTable, Dest::ListOverrideTable>("listoverridetable"),
    destination<&R::listTable, Dest::ListTable>("listtable"),
    destination<&R::listTextPart>("listtext"),
    flag<&R::doubleByte, false>("loch"),
    symbol<&R::character, char16_t(0x2018)>("lquote"),
    value<&R::paragraphList, ParagraphListPart::ListOverride>("ls"),
    flag<&R::documentCodePage, 10000>("mac"),
    flag<&R::pictureKind, PictureKind::MacPict>("macpict"),
    destination<&R::skipDestination>("mmathPr"),
    symbol<&R::paragraph>("nestcell"),
    destination<&R::skipDestination>("nesttableprops"),
    destination<&R::skipDestination>("nonesttables"),
    destination<&R::skipDestination>("nonshppict"),
    flag<&R::vertical, QTextCharFormat::AlignNormal>("nosupersub"),
    destination<&R::skipDestination>("objalias"),
    destination<&R::skipDestination>("objclass"),
    destination<&R::objectPart, Dest::ObjectData>("objdata"),
    destination<&R::object>("object"),
    destination<&R::skipDestination>("objname"),
    destination<&R::skipDestination>("objsect"),
    destination<&R::skipDestination>("objtime"),
    symbol<&R::paragraph>("page"),
    destination<&R::skipDestination>("panose"),
    symbol<&R::paragraph>("par"),
    flag<&R::paragraphDefaults>("pard"),
    flag<&R::documentCodePage, 437>("pc"),
    flag<&R::documentCodePage, 850>("pca"),
    destination<&R::skipDestination>("pgdsctbl"),
    destination<&R::skipDestination>("pgptbl"),
    value<&R::pictureSize, PictureSize::PicHeight>("pich"),
    value<&R::pictureSize, PictureSize::GoalHeight>("pichgoal"),
    destination<&R::skipDestination>("picprop"),
    value<&R::pictureSize, PictureSize::ScaleX>("picscalex"),
    value<&R::pictureSize, PictureSize::ScaleY>("picscaley"),
    destination<&R::picture>("pict"),
    value<&R::pictureSize, PictureSize::PicWidth>("picw"),
    value<&R::pictureSize, PictureSize::GoalWidth>("picwgoal"),
    flag<&R::plain>("plain"),
    value<&R::pictureKindValue, PictureKind::Os2Metafile>("pmmetafile"),
    destination<&R::skipDestination>("pn"),
    flag<&R::pictureKind, PictureKind::Png>("pngblip"),
    destination<&R::listTextPart>("pntext"),
    destination<&R::skipDestination>("private"),
    destination<&R::skipDestination>("protusertbl"),
    flag<&R::alignment, Qt::AlignHCenter>("qc"),
    flag<&R::alignment, Qt::AlignJustify>("qd"),
    flag<&R::alignment, Qt::AlignJustify>("qj"),
    flag<&R::alignment, Qt::AlignLeft>("ql"),
    destination<&R::objectPart, Dest::ObjectFileName>("qlfilename"),
    symbol<&R::character, char16_t(0x2005)>("qmspace"),
    flag<&R::alignment, Qt::AlignRight>("qr"),
    symbol<&R::character, char16_t(0x201d)>("rdblquote"),
    value<&R::colorPart, ColorPart::Red>("red"),
    destination<&R::objectResult>("result"),
    destination<&R::skipDestination>("revtbl"),
    symbol<&R::character, char16_t(0x2019)>("rquote"),
    destination<&R::skipDestination>("rsidtbl"),
    symbol<&R::paragraph>("sect"),
    destination<&R::shape, ShapePart::Drawing>("shp"),
    destination<&R::shape, ShapePart::Instructions>("shpinst"),
    destination<&R::textPart>("shppict"),
    destination<&R::textPart>("shprslt"),
    destination<&R::textPart>("shptxt"),
    destination<&R::shapeProperty, Dest::ShapeName>("sn"),
    destination<&R::shape, ShapePart::Instructions>("sp"),
    toggle<Toggle::Strike>("strike"),
    toggle<Toggle::Strike>("striked"),
    destination<&R::skipDestination>("stylesheet"),
    flag<&R::vertical, QTextCharFormat::AlignSubScript>("sub"),
    flag<&R::vertical, QTextCharFormat::AlignSuperScript>("super"),
    destination<&R::shapeProperty, Dest::ShapeValue>("sv"),
    symbol<&R::character, u'\t'>("tab"),
    destination<&R::skipDestination>("tc"),
    destination<&R::skipDestination>("template"),
    destination<&R::skipDestination>("themedata"),
    destination<&R::skipDestination>("txe"),
    value<&R::unicode>("u"),
    value<&R::unicodeSkip>("uc"),
    destination<&R::unicodeVersion>("ud"),
    toggle<Toggle::Underline>("ul"),
    toggle<Toggle::Underline>("uld"),
    toggle<Toggle::Underline>("uldash"),
    toggle<Toggle::Underline>("uldashd"),
    toggle<Toggle::Underline>("uldashdd"),
    toggle<Toggle::Underline>("uldb"),
    toggle<Toggle::Underline>("ulhwave"),
    toggle<Toggle::Underline>("ulldash"),
    flag<&R::underlineOff>("ulnone"),
    toggle<Toggle::Underline>("ulth"),
    toggle<Toggle::Underline>("ulthd"),
    toggle<Toggle::Underline>("ulthdash"),
    toggle<Toggle::Underline>("ulthdashd"),
    toggle<Toggle::Underline>("ulthdashdd"),
    toggle<Toggle::Underline>("ulthldash"),
    toggle<Toggle::Underline>("ululdbwave"),
    toggle<Toggle::Underline>("ulw"),
    toggle<Toggle::Underline>("ulwave"),
    destination<&R::twoVersions>("upr"),
    destination<&R::skipDestination>("userprops"),
    value<&R::pictureKindValue, PictureKind::WindowsBitmap>("wbitmap"),
    destination<&R::skipDestination>("wgrffmtfilter"),
    value<&R::pictureKindValue, PictureKind::WindowsMetafile>("wmetafile"),
    destination<&R::skipDestination>("xe"),
    destination<&R::skipDestination>("xmlnstbl"),
};

// A strict < between neighbours rejects both a row out of order and a name listed twice, either of
// which could make lookup miss a word.
static_assert(
    [] {
        for (size_t i = 1; i < std::size(Table); ++i)
            if (!(Table[i - 1].name < Table[i].name))
                return false;
        return true;
    }(),
    "the control words are searched by halves: keep them sorted");

} // namespace

const ControlWord* Reader::lookup(QByteArrayView word)
{
    // The view shares the word's bytes without copying; the comparison is byte by byte and
    // case-sensitive, so \B does not find "b".
    const std::string_view name(word.data(), size_t(word.size()));
    auto it = std::lower_bound(std::begin(Table), std::end(Table), name,
                               [](const ControlWord& w, std::string_view n) { return w.name < n; });
    // Only an exact match counts: "uldas" lands on "uldash" and gives nullptr.
    return it != std::end(Table) && it->name == name ? it : nullptr;
}

// ---- actions: destinations ----

void Reader::skipDestination()
{
    // The rest of the group is read as a skipped destination, so its text does not reach the body.
    enterDestination(Dest::Skip);
}

// Parts whose text is shown where their group stands (field results, list numbers, the picture
// of a shape): read on in the text, passed over elsewhere.
void Reader::textPart()
{
    // In the text flow the group's content is read on as text; inside any other destination the
    // group is skipped.
    if (!isTextFlow(state().dest))
        enterDestination(Dest::Skip);
}

void Reader::fontTable()
{
    enterDestination(Dest::FontTable);
}

void Reader::colorTable()
{
    // The colour table is emptied only when enterDestination reports the destination entered, so a
    // \colortbl that is not entered keeps the colours read so far.
    if (enterDestination(Dest::ColorTable))
        m_colors.clear();
}

void Reader::twoVersions()
{
    state().skipNextGroup = true;
}

// ---- actions: document, fonts, colours ----

void Reader::documentCodePage(int codePage)
{
    // \ansi, \mac, \pc and \pca each set the fixed code page given in their table row.
    m_documentCodePage = codePage;
}

void Reader::documentCodePageValue(const Tok& t)
{
    // \ansicpg0 or a negative value keeps the code page read before.
    if (t.parameter > 0)
        m_documentCodePage = t.parameter;
}

void Reader::defaultFont(const Tok& t)
{
    // A negative number reads as 0.
    m_defaultFont = qMax(0, t.parameter);
}

void Reader::font(const Tok& t)
{
    // \f means three things by where it stands: a list level's font, a new font table entry, or
    // the current character font; a negative number reads as 0 in each.
    if (state().dest == Dest::ListTable) {
        // With no current level the word is ignored.
        if (ListLevel* level = currentLevel())
            level->font = qMax(0, t.parameter);
    } else if (state().dest == Dest::FontTable) {
        m_fontTableCurrent = qMax(0, t.parameter);
        // A repeated number replaces the earlier entry with a default one, so the charset and code
        // page read for it before are lost.
        m_fonts[m_fontTableCurrent] = FontEntry{};
    } else {
        state().chars.font = qMax(0, t.parameter);
    }
}

void Reader::fontCharset(const Tok& t)
{
    // Outside the font table, or before the table's first \f, the word is ignored.
    if (state().dest != Dest::FontTable || m_fontTableCurrent < 0)
        return;
    FontEntry& e = m_fonts[m_fontTableCurrent];
    // Only the first \fcharset of an entry is kept, while its charset is still negative; a later
    // one in the same entry is ignored.
    if (e.charset < 0) {
        e.charset = qMax(0, t.parameter);
        e.changed();
    }
}

void Reader::fontCodePage(const Tok& t)
{
    // Only a positive \cpg counts, and a later one in the same entry replaces an earlier one.
    if (state().dest != Dest::FontTable || m_fontTableCurrent < 0 || t.parameter <= 0)
        return;
    FontEntry& e = m_fonts[m_fontTableCurrent];
    e.cpg = t.parameter;
    e.changed();
}

void Reader::colorPart(const Tok& t, ColorPart which)
{
    // Outside \colortbl the parts are ignored; inside it the value is stored as given, without
    // clamping.
    if (state().dest != Dest::ColorTable)
        return;
    (which == ColorPart::Red ? m_red : which == ColorPart::Green ? m_green : m_blue) = t.parameter;
}

// ---- actions: characters ----

void Reader::fontSize(const Tok& t)
{
    // A bare \fs or \fs0 keeps the size; larger values stop at 3276 half points, which is 1638
    // points, the top of the range setSelFontSize accepts.
    if (t.hasParameter && t.parameter > 0)
        state().chars.halfPoints = qMin(t.parameter, 3276);
}

void Reader::associatedFontSize(const Tok& t)
{
    // \afs follows the same rules for the associated size.
    if (t.hasParameter && t.parameter > 0)
        state().chars.associatedHalfPoints = qMin(t.parameter, 3276);
}

void Reader::toggle(Toggle which, bool on)
{
    // Each toggle writes only the current group's character state.
    CharState& c = state().chars;
    switch (which) {
    case Toggle::Bold:
        c.bold = on;
        break;
    case Toggle::Italic:
        c.italic = on;
        break;
    case Toggle::Underline:
        c.underline = on;
        break;
    case Toggle::Strike:
        c.strike = on;
        break;
    case Toggle::AssociatedBold:
        c.associatedBold = on;
        break;
    case Toggle::AssociatedItalic:
        c.associatedItalic = on;
        break;
    }
}

void Reader::unicode(const Tok& t)
{
    GroupState& s = state();
    if (t.hasParameter) {
        char16_t c = char16_t(t.parameter < 0 ? t.parameter + 65536 : t.parameter);
        // A symbol font's characters come as \uN in its private range too.
        if (isTextFlow(s.dest))
            c = RtfCodePage::mapSymbol(currentCodePage(), c);
        // A symbol font's private-use code reaches the body as the character the font draws, since
        // the mapped unit is the one appended.
        appendUnicode(c);
    }
    m_skipFallback = s.unicodeSkip;
}

} // namespace quillora::rtf
