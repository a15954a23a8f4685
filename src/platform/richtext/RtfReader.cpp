#include "platform/richtext/RtfReader.h"
#include "platform/Twips.h"

#include "platform/richtext/OlePackage.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/RtfCodePages.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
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
    Footnote, // the text of a footnote: a note at the end of the body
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
    ListTable,         // \listtable: the lists' levels, for paragraphs that carry no number
    LevelText,         // \leveltext of a list level
    LevelMarker,       // \levelmarker: the name of a bullet ("{disc}")
    ListOverrideTable, // \listoverridetable: which list each \lsN is
    ListText,          // \listtext, \pntext: the number a list item's paragraph brings itself
};

// The destinations whose text is shown: the body and its notes.
bool isTextFlow(Dest d)
{
    return d == Dest::Body || d == Dest::Footnote;
}

// The picture formats of \pict. Metafiles and old bitmaps are kept as they came, under the name
// of their control word (and its parameter, e.g. "wmetafile8"), so the writer can write them back.
enum class PictureKind {
    Unknown,
    Png,
    Jpeg,
    DeviceIndependentBitmap, // \dibitmap: turned into PNG when it can be
    WindowsMetafile,
    EnhancedMetafile,
    MacPict,
    Os2Metafile,
    WindowsBitmap,
};

struct CharState
{
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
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
    int picture = -1;     // index into the open pictures
    int object = -1;      // index into the open objects
    int listOverride = 0; // \lsN of the paragraph: it is an item of a list (0: none)
    int listLevel = 0;    // \ilvlN
    // \upr gives the same content twice: first for old readers, then in \ud as Unicode. The
    // first of its groups is passed over.
    bool skipNextGroup = false;
};

struct FontEntry
{
    QString name;
    int charset = -1; // -1: none given
    int cpg = 0;      // 0: none given

    // The code page of the font's text (or its symbol table), once its entry is complete.
    int codePage() const
    {
        if (cached == INT_MIN)
            cached = RtfCodePage::forFont(charset, cpg, name);
        return cached;
    }
    // The code page of the font's name in the font table, which is text even in a symbol font.
    int nameCodePage() const { return cpg > 0 ? cpg : (charset < 0 ? 0 : RtfCodePage::fromCharset(charset)); }
    void changed() { cached = INT_MIN; }

    mutable int cached = INT_MIN;
};

struct PictureBuilder
{
    PictureKind kind = PictureKind::Unknown;
    QString kindWord; // the control word and parameter of a kind kept as it came
    int picw = 0;
    int pich = 0;
    int goalw = 0;
    int goalh = 0;
    int scalex = 100;
    int scaley = 100;
    QByteArray bytes;
    int nibble = -1;
};

// One level of a list: how its number looks. The level text holds the text's length, then
// its characters, where 0 to 8 stand for the number of that level.
struct ListLevel
{
    struct Unit
    {
        char16_t value;
        bool byte; // a byte in the document's code page (or the level's symbol font), else Unicode
    };
    int format = 0; // \levelnfc: 0 decimal, 1 upper and 2 lower roman, 3 upper and 4 lower letter,
                    // 22 two-digit decimal, 23 bullet, 255 no number
    int start = 1;
    int follow = 0; // \levelfollow: 0 a tab, 1 a space, 2 nothing
    int font = -1;
    std::vector<Unit> text;
    QString marker;
};

struct ListDefinition
{
    int id = 0;
    std::vector<ListLevel> levels;
};

struct ObjectBuilder
{
    Dest flow = Dest::Body; // where the object sits
    QByteArray data;
    int nibble = -1;
    QString fileName;
    std::optional<OlePackage::File> file;
};

// Text on its way into a document: the body, or the notes that follow it. Characters of one
// format are gathered into a run and inserted together.
struct Flow
{
    explicit Flow(QTextDocument* doc) : cursor(doc) {}

    QTextCursor cursor;
    QString run;
    CharState runState;
    Qt::Alignment blockAlignment = Qt::AlignLeft; // of the last content in the open paragraph
    bool pendingBreak = false;       // a \par seen, its new paragraph not made until content follows
    int note = 0;                    // in the notes: the number of the note being read
    bool atNoteStart = false;        // in the notes: blank space before a note's text is dropped
    bool contentInParagraph = false; // something was put in the open paragraph
    QString listText;                // the number the open paragraph brought itself (\listtext)

    QTextBlockFormat blockFormat(Qt::Alignment alignment) const
    {
        QTextBlockFormat block;
        block.setAlignment(alignment);
        if (note > 0)
            block.setProperty(RichObject::FootnoteNote, note);
        return block;
    }
};

// Appends hex digits to \a out; white space is allowed between them. False on other characters.
bool appendHex(QByteArrayView text, QByteArray& out, int& nibble)
{
    return appendHexDigits(text, out, nibble);
}

class Reader;

// What the argument of a table entry names, for actions shared by several words.
enum Toggle { Bold, Italic, Underline, Strike, AssociatedBold, AssociatedItalic };
enum ColorPart { Red, Green, Blue };
enum PictureSize { PicWidth, PicHeight, GoalWidth, GoalHeight, ScaleX, ScaleY };
enum ListPart { List, Level, LevelFormat, LevelStart, LevelFollow, ListId, Override };
enum ParagraphListPart { ListOverride, ListLevelIndex };

// The kinds of control words, as the RTF specification sorts them. A destination takes the rest
// of its group wherever it stands in it; the other kinds act on the group's state or the text.
enum class WordKind { Flag, Value, Toggle, Destination, Symbol };

struct ControlWord
{
    std::string_view name;
    WordKind kind;
    void (Reader::*action)(const Tok& t, int arg);
    int arg = 0;
};

class Reader
{
public:
    Reader(QByteArrayView input, QTextDocument* doc) : m_tokens(input), m_body(doc), m_notes(&m_notesDoc) {}

    RtfReadResult run();

    // ---- the actions of the control-word table ----
    // Destinations.
    void skipDestination(const Tok&, int);
    void textPart(const Tok&, int);
    void fontTable(const Tok&, int);
    void colorTable(const Tok&, int);
    void picture(const Tok&, int);
    void object(const Tok&, int);
    void objectPart(const Tok&, int dest);
    void objectResult(const Tok&, int);
    void background(const Tok&, int);
    void shape(const Tok&, int);
    void shapeProperty(const Tok&, int dest);
    void footnote(const Tok&, int);
    void twoVersions(const Tok&, int);
    void listTable(const Tok&, int dest);
    void listTextPart(const Tok&, int);
    // Lists.
    void listPart(const Tok& t, int which);
    void paragraphList(const Tok& t, int which);
    void unicodeVersion(const Tok&, int) {}
    // Document and font table.
    void documentCodePage(const Tok& t, int codePage);
    void defaultFont(const Tok& t, int);
    void font(const Tok& t, int);
    void fontCharset(const Tok& t, int);
    void fontCodePage(const Tok& t, int);
    void colorPart(const Tok& t, int which);
    // Characters.
    void plain(const Tok&, int) { state().chars = CharState{}; }
    void fontSize(const Tok& t, int);
    void associatedFontSize(const Tok& t, int);
    void toggle(const Tok& t, int which);
    void vertical(const Tok&, int alignment);
    void doubleByte(const Tok&, int on) { state().chars.doubleByte = on; }
    void color(const Tok& t, int) { state().chars.color = qMax(0, t.parameter); }
    void underlineOff(const Tok&, int) { state().chars.underline = false; }
    // Paragraphs and special characters.
    void paragraphDefaults(const Tok&, int)
    {
        state().alignment = Qt::AlignLeft;
        state().listOverride = state().listLevel = 0;
    }
    void alignment(const Tok&, int a) { state().alignment = Qt::Alignment(a); }
    void paragraph(const Tok&, int) { paragraphBreak(); }
    void character(const Tok&, int c) { appendUnicode(char16_t(c)); }
    void unicode(const Tok& t, int);
    void unicodeSkip(const Tok& t, int) { state().unicodeSkip = qBound(0, t.parameter, 16); }
    void footnoteAnchor(const Tok&, int);
    // Pictures.
    void pictureKind(const Tok& t, int kind);
    void pictureSize(const Tok& t, int which);

private:
    bool fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }
    GroupState& state() { return m_stack.back(); }
    ListLevel* currentLevel()
    {
        return m_lists.empty() || m_lists.back().levels.empty() ? nullptr : &m_lists.back().levels.back();
    }
    // The text flow of the current destination, or null where text is not shown.
    Flow* flow()
    {
        const Dest d = m_stack.empty() ? Dest::Body : state().dest;
        return d == Dest::Body ? &m_body : d == Dest::Footnote ? &m_notes : nullptr;
    }
    Flow& flowOf(Dest d) { return d == Dest::Footnote ? m_notes : m_body; }
    // A destination word outside the document's own group changes where the rest of its group
    // goes; in the document's group it would swallow the document, so it is passed over there.
    bool enterDestination(Dest dest)
    {
        if (m_stack.size() < 2)
            return false;
        state().dest = dest;
        if (dest == Dest::Skip)
            m_skipGroup = true;
        return true;
    }

    static const ControlWord* lookup(QByteArrayView word);
    bool skipRestOfGroup();
    void handleWord(const Tok& t, bool ignorable);
    void handleSymbol(char symbol);
    void handleTextBytes(QByteArrayView bytes);
    void handleBinary(QByteArrayView bytes);
    void appendUnicode(char16_t c);
    void deliver(const QString& text, bool fromUnicode);
    void appendText(Flow& f, const QString& text, bool keepControls);
    void endGroup();
    void closeOpenGroups();
    void materializeBreak(Flow& f);

    int currentCodePage() const;
    void flushBytes();
    void flushRun(Flow& f);
    void paragraphBreak();
    void endNote(Qt::Alignment endAlignment);
    void appendNotes();
    QTextCharFormat charFormat(const CharState& s) const;
    void finishPicture(PictureBuilder& p, Dest where);
    void finishObject(ObjectBuilder& o);
    void insertSpecial(Flow& f, const QString& text, const QTextCharFormat& format);
    int newAnchor();
    void startParagraphContent(Flow& f);
    std::optional<QString> listLabel(int listOverride, int level);

    RtfTokenizer m_tokens;
    QTextDocument m_notesDoc;
    Flow m_body;
    Flow m_notes;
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
    int m_skipFallback = 0;
    bool m_skipGroup = false;

    // Footnotes: numbered in the order of their anchors (\chftn); a note takes the number of the
    // anchor before it.
    int m_anchors = 0;
    int m_anchorWaiting = 0; // an anchor whose note has not come yet
    int m_noteCount = 0;

    // Lists, for numbering the items that carry no number of their own.
    std::vector<ListDefinition> m_lists;
    std::map<int, size_t> m_listById;    // \listid -> index in m_lists
    std::map<int, int> m_listOfOverride; // \lsN -> \listid
    int m_overrideListId = 0;
    std::map<int, std::vector<int>> m_listCounters; // per \lsN: the last number of each level

    QString m_shapeName;
    QString m_shapeValue;
    std::optional<QColor> m_background;

    RtfTextDecoder m_decoder;
};

// Every control word the reader acts on, sorted by name. Words not listed are passed over (and
// their group too when it is marked \*).
const ControlWord* Reader::lookup(QByteArrayView word)
{
    using W = WordKind;
    using R = Reader;
    static constexpr ControlWord table[] = {
        {"ab", W::Toggle, &R::toggle, AssociatedBold},
        {"afs", W::Value, &R::associatedFontSize},
        {"aftncn", W::Destination, &R::skipDestination},
        {"aftnsep", W::Destination, &R::skipDestination},
        {"aftnsepc", W::Destination, &R::skipDestination},
        {"ai", W::Toggle, &R::toggle, AssociatedItalic},
        {"annotation", W::Destination, &R::skipDestination},
        {"ansi", W::Flag, &R::documentCodePage, 1252},
        {"ansicpg", W::Value, &R::documentCodePage, 0},
        {"atnauthor", W::Destination, &R::skipDestination},
        {"atnid", W::Destination, &R::skipDestination},
        {"b", W::Toggle, &R::toggle, Bold},
        {"background", W::Destination, &R::background},
        {"bkmkend", W::Destination, &R::skipDestination},
        {"bkmkstart", W::Destination, &R::skipDestination},
        {"blipuid", W::Destination, &R::skipDestination},
        {"blue", W::Value, &R::colorPart, Blue},
        {"bullet", W::Symbol, &R::character, 0x2022},
        {"cell", W::Symbol, &R::paragraph},
        {"cf", W::Value, &R::color},
        {"chftn", W::Symbol, &R::footnoteAnchor},
        {"colorschememapping", W::Destination, &R::skipDestination},
        {"colortbl", W::Destination, &R::colorTable},
        {"cpg", W::Value, &R::fontCodePage},
        {"datafield", W::Destination, &R::skipDestination},
        {"datastore", W::Destination, &R::skipDestination},
        {"dbch", W::Flag, &R::doubleByte, 1},
        {"deff", W::Value, &R::defaultFont},
        {"dibitmap", W::Value, &R::pictureKind, int(PictureKind::DeviceIndependentBitmap)},
        {"do", W::Destination, &R::skipDestination},
        {"docvar", W::Destination, &R::skipDestination},
        {"emdash", W::Symbol, &R::character, 0x2014},
        {"emfblip", W::Flag, &R::pictureKind, int(PictureKind::EnhancedMetafile)},
        {"emspace", W::Symbol, &R::character, 0x2003},
        {"endash", W::Symbol, &R::character, 0x2013},
        {"enspace", W::Symbol, &R::character, 0x2002},
        {"f", W::Value, &R::font},
        {"falt", W::Destination, &R::skipDestination},
        {"fchars", W::Destination, &R::skipDestination},
        {"fcharset", W::Value, &R::fontCharset},
        {"field", W::Destination, &R::textPart},
        {"fldinst", W::Destination, &R::skipDestination},
        {"fldrslt", W::Destination, &R::textPart},
        {"fname", W::Destination, &R::skipDestination},
        {"fonttbl", W::Destination, &R::fontTable},
        {"footer", W::Destination, &R::skipDestination},
        {"footerf", W::Destination, &R::skipDestination},
        {"footerl", W::Destination, &R::skipDestination},
        {"footerr", W::Destination, &R::skipDestination},
        {"footnote", W::Destination, &R::footnote},
        {"formfield", W::Destination, &R::skipDestination},
        {"fs", W::Value, &R::fontSize},
        {"ftncn", W::Destination, &R::skipDestination},
        {"ftnsep", W::Destination, &R::skipDestination},
        {"ftnsepc", W::Destination, &R::skipDestination},
        {"generator", W::Destination, &R::skipDestination},
        {"green", W::Value, &R::colorPart, Green},
        {"header", W::Destination, &R::skipDestination},
        {"headerf", W::Destination, &R::skipDestination},
        {"headerl", W::Destination, &R::skipDestination},
        {"headerr", W::Destination, &R::skipDestination},
        {"hich", W::Flag, &R::doubleByte, 0},
        {"i", W::Toggle, &R::toggle, Italic},
        {"ilvl", W::Value, &R::paragraphList, ListLevelIndex},
        {"info", W::Destination, &R::skipDestination},
        {"jpegblip", W::Flag, &R::pictureKind, int(PictureKind::Jpeg)},
        {"keycode", W::Destination, &R::skipDestination},
        {"latentstyles", W::Destination, &R::skipDestination},
        {"lchars", W::Destination, &R::skipDestination},
        {"ldblquote", W::Symbol, &R::character, 0x201c},
        {"levelfollow", W::Value, &R::listPart, LevelFollow},
        {"levelmarker", W::Destination, &R::listTable, int(Dest::LevelMarker)},
        {"levelnfc", W::Value, &R::listPart, LevelFormat},
        {"levelnfcn", W::Value, &R::listPart, LevelFormat},
        {"levelnumbers", W::Destination, &R::skipDestination},
        {"levelstartat", W::Value, &R::listPart, LevelStart},
        {"leveltext", W::Destination, &R::listTable, int(Dest::LevelText)},
        {"line", W::Symbol, &R::character, 0x2028},
        {"list", W::Destination, &R::listPart, List},
        {"listid", W::Value, &R::listPart, ListId},
        {"listlevel", W::Destination, &R::listPart, Level},
        {"listname", W::Destination, &R::skipDestination},
        {"listoverride", W::Destination, &R::listPart, Override},
        {"listoverridetable", W::Destination, &R::listTable, int(Dest::ListOverrideTable)},
        {"listtable", W::Destination, &R::listTable, int(Dest::ListTable)},
        {"listtext", W::Destination, &R::listTextPart},
        {"loch", W::Flag, &R::doubleByte, 0},
        {"lquote", W::Symbol, &R::character, 0x2018},
        {"ls", W::Value, &R::paragraphList, ListOverride},
        {"mac", W::Flag, &R::documentCodePage, 10000},
        {"macpict", W::Flag, &R::pictureKind, int(PictureKind::MacPict)},
        {"mmathPr", W::Destination, &R::skipDestination},
        {"nestcell", W::Symbol, &R::paragraph},
        {"nesttableprops", W::Destination, &R::skipDestination},
        {"nonesttables", W::Destination, &R::skipDestination},
        {"nonshppict", W::Destination, &R::skipDestination},
        {"nosupersub", W::Flag, &R::vertical, QTextCharFormat::AlignNormal},
        {"objalias", W::Destination, &R::skipDestination},
        {"objclass", W::Destination, &R::skipDestination},
        {"objdata", W::Destination, &R::objectPart, int(Dest::ObjectData)},
        {"object", W::Destination, &R::object},
        {"objname", W::Destination, &R::skipDestination},
        {"objsect", W::Destination, &R::skipDestination},
        {"objtime", W::Destination, &R::skipDestination},
        {"page", W::Symbol, &R::paragraph},
        {"panose", W::Destination, &R::skipDestination},
        {"par", W::Symbol, &R::paragraph},
        {"pard", W::Flag, &R::paragraphDefaults},
        {"pc", W::Flag, &R::documentCodePage, 437},
        {"pca", W::Flag, &R::documentCodePage, 850},
        {"pgdsctbl", W::Destination, &R::skipDestination},
        {"pgptbl", W::Destination, &R::skipDestination},
        {"pich", W::Value, &R::pictureSize, PicHeight},
        {"pichgoal", W::Value, &R::pictureSize, GoalHeight},
        {"picprop", W::Destination, &R::skipDestination},
        {"picscalex", W::Value, &R::pictureSize, ScaleX},
        {"picscaley", W::Value, &R::pictureSize, ScaleY},
        {"pict", W::Destination, &R::picture},
        {"picw", W::Value, &R::pictureSize, PicWidth},
        {"picwgoal", W::Value, &R::pictureSize, GoalWidth},
        {"plain", W::Flag, &R::plain},
        {"pmmetafile", W::Value, &R::pictureKind, int(PictureKind::Os2Metafile)},
        {"pn", W::Destination, &R::skipDestination},
        {"pngblip", W::Flag, &R::pictureKind, int(PictureKind::Png)},
        {"pntext", W::Destination, &R::listTextPart},
        {"private", W::Destination, &R::skipDestination},
        {"protusertbl", W::Destination, &R::skipDestination},
        {"qc", W::Flag, &R::alignment, int(Qt::AlignHCenter)},
        {"qd", W::Flag, &R::alignment, int(Qt::AlignJustify)},
        {"qj", W::Flag, &R::alignment, int(Qt::AlignJustify)},
        {"ql", W::Flag, &R::alignment, int(Qt::AlignLeft)},
        {"qlfilename", W::Destination, &R::objectPart, int(Dest::ObjectFileName)},
        {"qmspace", W::Symbol, &R::character, 0x2005},
        {"qr", W::Flag, &R::alignment, int(Qt::AlignRight)},
        {"rdblquote", W::Symbol, &R::character, 0x201d},
        {"red", W::Value, &R::colorPart, Red},
        {"result", W::Destination, &R::objectResult},
        {"revtbl", W::Destination, &R::skipDestination},
        {"rquote", W::Symbol, &R::character, 0x2019},
        {"rsidtbl", W::Destination, &R::skipDestination},
        {"sect", W::Symbol, &R::paragraph},
        {"shp", W::Destination, &R::shape},
        {"shpinst", W::Destination, &R::shape},
        {"shppict", W::Destination, &R::textPart},
        {"shprslt", W::Destination, &R::textPart},
        {"shptxt", W::Destination, &R::textPart},
        {"sn", W::Destination, &R::shapeProperty, int(Dest::ShapeName)},
        {"sp", W::Destination, &R::shape},
        {"strike", W::Toggle, &R::toggle, Strike},
        {"striked", W::Toggle, &R::toggle, Strike},
        {"stylesheet", W::Destination, &R::skipDestination},
        {"sub", W::Flag, &R::vertical, QTextCharFormat::AlignSubScript},
        {"super", W::Flag, &R::vertical, QTextCharFormat::AlignSuperScript},
        {"sv", W::Destination, &R::shapeProperty, int(Dest::ShapeValue)},
        {"tab", W::Symbol, &R::character, '\t'},
        {"tc", W::Destination, &R::skipDestination},
        {"template", W::Destination, &R::skipDestination},
        {"themedata", W::Destination, &R::skipDestination},
        {"txe", W::Destination, &R::skipDestination},
        {"u", W::Value, &R::unicode},
        {"uc", W::Value, &R::unicodeSkip},
        {"ud", W::Destination, &R::unicodeVersion},
        {"ul", W::Toggle, &R::toggle, Underline},
        {"uld", W::Toggle, &R::toggle, Underline},
        {"uldash", W::Toggle, &R::toggle, Underline},
        {"uldashd", W::Toggle, &R::toggle, Underline},
        {"uldashdd", W::Toggle, &R::toggle, Underline},
        {"uldb", W::Toggle, &R::toggle, Underline},
        {"ulhwave", W::Toggle, &R::toggle, Underline},
        {"ulldash", W::Toggle, &R::toggle, Underline},
        {"ulnone", W::Flag, &R::underlineOff},
        {"ulth", W::Toggle, &R::toggle, Underline},
        {"ulthd", W::Toggle, &R::toggle, Underline},
        {"ulthdash", W::Toggle, &R::toggle, Underline},
        {"ulthdashd", W::Toggle, &R::toggle, Underline},
        {"ulthdashdd", W::Toggle, &R::toggle, Underline},
        {"ulthldash", W::Toggle, &R::toggle, Underline},
        {"ululdbwave", W::Toggle, &R::toggle, Underline},
        {"ulw", W::Toggle, &R::toggle, Underline},
        {"ulwave", W::Toggle, &R::toggle, Underline},
        {"upr", W::Destination, &R::twoVersions},
        {"userprops", W::Destination, &R::skipDestination},
        {"wbitmap", W::Value, &R::pictureKind, int(PictureKind::WindowsBitmap)},
        {"wgrffmtfilter", W::Destination, &R::skipDestination},
        {"wmetafile", W::Value, &R::pictureKind, int(PictureKind::WindowsMetafile)},
        {"xe", W::Destination, &R::skipDestination},
        {"xmlnstbl", W::Destination, &R::skipDestination},
    };
    static_assert(
        [] {
            for (size_t i = 1; i < std::size(table); ++i)
                if (!(table[i - 1].name < table[i].name))
                    return false;
            return true;
        }(),
        "the control words are searched by halves: keep them sorted");
    const std::string_view name(word.data(), size_t(word.size()));
    auto it = std::lower_bound(std::begin(table), std::end(table), name,
                               [](const ControlWord& w, std::string_view n) { return w.name < n; });
    return it != std::end(table) && it->name == name ? it : nullptr;
}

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
    if (!m_error.isEmpty()) {
        result.error = m_error;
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
        if (!appendHex(bytes, p.bytes, p.nibble))
            fail(QStringLiteral("图片数据有误"));
        return;
    }
    if (dest == Dest::ObjectData) {
        ObjectBuilder& o = m_objects[state().object];
        if (!appendHex(bytes, o.data, o.nibble))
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

// ---- footnotes ----

// A footnote's number in the text: superscript, carrying the number so that the writer can
// write it as \chftn with its \footnote again.
int Reader::newAnchor()
{
    const int n = ++m_anchors;
    QTextCharFormat f = charFormat(state().chars);
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    f.setProperty(RichObject::FootnoteAnchor, n);
    insertSpecial(m_body, QString::number(n), f);
    return n;
}

void Reader::footnoteAnchor(const Tok&, int)
{
    // In a note, \chftn is the note's own number, which the note's label already shows.
    if (state().dest == Dest::Body)
        m_anchorWaiting = newAnchor();
}

// A note follows the body: its paragraphs are marked with its number and the first starts with
// the number as a label.
void Reader::footnote(const Tok&, int)
{
    if (state().dest != Dest::Body) {
        enterDestination(Dest::Skip); // a note inside a note, or outside the text
        return;
    }
    if (!enterDestination(Dest::Footnote))
        return;
    // A note without an anchor (its mark written as text) gets a number where it stands.
    const int n = m_anchorWaiting > 0 ? m_anchorWaiting : newAnchor();
    m_anchorWaiting = 0;
    flushRun(m_notes);
    if (m_noteCount++ > 0)
        m_notes.cursor.insertBlock();
    m_notes.pendingBreak = false;
    m_notes.note = n;
    m_notes.cursor.setBlockFormat(m_notes.blockFormat(state().alignment));
    QTextCharFormat label;
    label.setProperty(RichObject::FootnoteLabel, true);
    m_notes.cursor.insertText(QString::number(n) + QLatin1Char(' '), label);
    m_notes.atNoteStart = true;
    m_notes.contentInParagraph = false; // the number is no content of the note
    m_notes.blockAlignment = state().alignment;
}

// A note's last paragraph takes the alignment of its last content, or, when it holds nothing but
// the note's number, the alignment the note ends with.
void Reader::endNote(Qt::Alignment endAlignment)
{
    flushRun(m_notes);
    if (!m_notes.pendingBreak)
        m_notes.cursor.setBlockFormat(
            m_notes.blockFormat(m_notes.contentInParagraph ? m_notes.blockAlignment : endAlignment));
    m_notes.pendingBreak = false;
    m_notes.atNoteStart = false;
}

// The notes, in the order they came, as paragraphs after the body.
void Reader::appendNotes()
{
    if (m_noteCount == 0)
        return;
    QTextCursor& c = m_body.cursor;
    c.movePosition(QTextCursor::End);
    for (QTextBlock b = m_notesDoc.begin(); b.isValid(); b = b.next()) {
        c.insertBlock(b.blockFormat(), b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            c.insertText(it.fragment().text(), it.fragment().charFormat());
    }
}

// ---- lists ----

void Reader::listTable(const Tok&, int dest)
{
    const Dest d = Dest(dest);
    const Dest here = state().dest;
    if (d == Dest::ListTable || d == Dest::ListOverrideTable)
        enterDestination(here == Dest::Body ? d : Dest::Skip);
    else
        enterDestination(here == Dest::ListTable && currentLevel() ? d : Dest::Skip);
}

void Reader::listPart(const Tok& t, int which)
{
    const Dest here = state().dest;
    if (here == Dest::ListOverrideTable) {
        if (which == ListId)
            m_overrideListId = t.parameter;
        else if (which == Override)
            m_overrideListId = 0; // a new override
        return;
    }
    if (here != Dest::ListTable)
        return;
    if (which == List) {
        m_lists.emplace_back();
        return;
    }
    if (m_lists.empty())
        return;
    if (which == Level) {
        m_lists.back().levels.emplace_back();
        return;
    }
    if (which == ListId) {
        m_lists.back().id = t.parameter;
        m_listById[t.parameter] = m_lists.size() - 1;
        return;
    }
    ListLevel* level = currentLevel();
    if (!level)
        return;
    if (which == LevelFormat)
        level->format = t.parameter;
    else if (which == LevelStart)
        level->start = t.parameter;
    else if (which == LevelFollow)
        level->follow = t.parameter;
}

void Reader::paragraphList(const Tok& t, int which)
{
    GroupState& s = state();
    if (which == ListOverride && s.dest == Dest::ListOverrideTable)
        m_listOfOverride[t.parameter] = m_overrideListId;
    else if (which == ListOverride)
        s.listOverride = qMax(0, t.parameter);
    else
        s.listLevel = qBound(0, t.parameter, 8);
}

// The number a list item's paragraph brings itself (\listtext, or \pntext of older lists). It is
// written for readers that know no list tables: where the paragraph's list is in the table, the
// table's number stands instead, and this text only where the list is not.
void Reader::listTextPart(const Tok& t, int arg)
{
    if (state().dest == Dest::Body)
        enterDestination(Dest::ListText);
    else
        textPart(t, arg);
}

// The first content of a paragraph of the body: an item of a list counts, and gets the number
// its list's level gives, or the one it brought when its list is not in the table.
void Reader::startParagraphContent(Flow& f)
{
    f.contentInParagraph = true;
    if (&f != &m_body)
        return;
    std::optional<QString> label;
    if (state().listOverride > 0)
        label = listLabel(state().listOverride, state().listLevel);
    f.run += label ? *label : f.listText;
    f.listText.clear();
}

namespace {

QString roman(int n, bool upper)
{
    static const std::pair<int, const char*> parts[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString out;
    for (const auto& [value, letters] : parts) {
        while (n >= value && out.size() < 32) {
            out += QLatin1String(letters);
            n -= value;
        }
    }
    return upper ? out.toUpper() : out;
}

// Chinese counting numbers: 一 … 十 … 九十九, then digit by digit.
QString chineseCounting(int n)
{
    static const char16_t digits[] = u"〇一二三四五六七八九";
    if (n < 0)
        return QString::number(n);
    if (n < 10)
        return QString(QChar(digits[n]));
    if (n < 100) {
        QString out = n >= 20 ? QString(QChar(digits[n / 10])) : QString();
        out += QChar(u'十');
        if (n % 10)
            out += QChar(digits[n % 10]);
        return out;
    }
    QString out;
    for (QChar c : QString::number(n))
        out += QChar(digits[c.digitValue()]);
    return out;
}

// A number from a run of consecutive characters (①, ⑴, ⒈, ㈠ …), when it reaches that far.
QString fromSeries(int n, char16_t first, int count)
{
    return n >= 1 && n <= count ? QString(QChar(char16_t(first + n - 1))) : QString::number(n);
}

// A number as a list level's \levelnfc shows it.
QString formatNumber(int n, int format)
{
    static const char16_t stems[] = u"甲乙丙丁戊己庚辛壬癸";
    static const char16_t branches[] = u"子丑寅卯辰巳午未申酉戌亥";
    switch (format) {
    case 1:
    case 2:
        return n > 0 && n < 4000 ? roman(n, format == 1) : QString::number(n);
    case 3:
    case 4: {
        if (n <= 0 || n > 780)
            return QString::number(n);
        const QChar letter(char16_t((format == 3 ? 'A' : 'a') + (n - 1) % 26));
        return QString((n - 1) / 26 + 1, letter);
    }
    case 10: // ideographic numbers, in their Japanese, Chinese and Taiwanese forms alike
    case 11:
    case 16:
    case 17:
    case 33:
    case 34:
    case 37:
    case 38:
    case 39:
        return chineseCounting(n);
    case 14: // full-width digits
    case 19: {
        QString out;
        for (QChar c : QString::number(n))
            out += c.isDigit() ? QChar(char16_t(0xFF10 + c.digitValue())) : c;
        return out;
    }
    case 18: // circled
    case 28:
        return fromSeries(n, 0x2460, 20);
    case 26: // with a full stop: ⒈
        return fromSeries(n, 0x2488, 20);
    case 27: // in parentheses: ⑴
        return fromSeries(n, 0x2474, 20);
    case 29: // ideographic, in parentheses: ㈠
        return fromSeries(n, 0x3220, 10);
    case 30: // heavenly stems
        return n >= 1 && n <= 10 ? QString(QChar(stems[n - 1])) : QString::number(n);
    case 31: // earthly branches
        return n >= 1 && n <= 12 ? QString(QChar(branches[n - 1])) : QString::number(n);
    case 32: // the sixty-year cycle: 甲子, 乙丑 …
        return n >= 1 && n <= 60 ? QString(QChar(stems[(n - 1) % 10])) + QChar(branches[(n - 1) % 12])
                                 : QString::number(n);
    case 22:
        return n >= 0 && n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
    case 23:
    case 255:
        return QString();
    default:
        return QString::number(n);
    }
}

// The bullets that \levelmarker names.
QString markerBullet(const QString& marker)
{
    static const std::pair<const char*, char16_t> names[] = {
        {"disc", 0x2022},   {"circle", 0x25E6}, {"square", 0x25AA}, {"diamond", 0x25C6},
        {"hyphen", 0x2043}, {"check", 0x2713},  {"box", 0x2610}};
    QString name = marker;
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    name = name.trimmed();
    for (const auto& [n, c] : names)
        if (name == QLatin1String(n))
            return QString(QChar(c));
    return QString();
}

} // namespace

// The number of the next item of a list's level, from the list table; nothing when the table does
// not hold that list or level.
std::optional<QString> Reader::listLabel(int listOverride, int levelIndex)
{
    auto override = m_listOfOverride.find(listOverride);
    if (override == m_listOfOverride.end())
        return std::nullopt;
    auto found = m_listById.find(override->second);
    if (found == m_listById.end())
        return std::nullopt;
    const ListDefinition* list = &m_lists[found->second];
    if (levelIndex >= int(list->levels.size()))
        return std::nullopt;
    std::vector<int>& counters = m_listCounters[listOverride];
    counters.resize(9, INT_MIN);
    counters[levelIndex] =
        counters[levelIndex] == INT_MIN ? list->levels[levelIndex].start : counters[levelIndex] + 1;
    std::fill(counters.begin() + levelIndex + 1, counters.end(), INT_MIN);

    const ListLevel& level = list->levels[levelIndex];
    auto fontOf = m_fonts.find(level.font);
    const int codePage = fontOf != m_fonts.end() && fontOf->second.codePage() != 0 ? fontOf->second.codePage()
                                                                                   : m_documentCodePage;
    // The level text: its first unit is its length in characters; bytes are decoded in the level's
    // font (a double-byte code page gives one character for two bytes) and 0 to 8 are placeholders.
    QString decoded;
    QByteArray bytes;
    for (size_t i = 1; i < level.text.size(); ++i) {
        const ListLevel::Unit u = level.text[i];
        if (u.byte && u.value >= 9) {
            bytes.append(char(u.value));
            continue;
        }
        decoded += m_decoder.decode(codePage, bytes);
        bytes.clear();
        decoded += u.byte ? QChar(u.value) : QChar(RtfCodePage::mapSymbol(codePage, u.value));
    }
    decoded += m_decoder.decode(codePage, bytes);
    // A level text that does not start with its length (a byte) is not one.
    const qsizetype length = level.text.empty() || !level.text.front().byte
                                 ? 0
                                 : qMin(qsizetype(level.text.front().value), decoded.size());
    QString text;
    for (QChar c : QStringView(decoded).first(length)) {
        const int k = c.unicode();
        if (k >= 9) {
            text += c;
            continue;
        }
        if (level.format == 23 || level.format == 255 || k > levelIndex || k >= int(list->levels.size()))
            continue;
        const int n = counters[k] == INT_MIN ? list->levels[k].start : counters[k];
        text += formatNumber(n, list->levels[k].format);
    }
    if (level.format == 23) {
        const QString named = markerBullet(level.marker);
        if (!named.isEmpty())
            text = named;
        else if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("."))
            text = QString(QChar(0x2022));
    } else if (text.isEmpty() && level.format != 255) {
        text = formatNumber(counters[levelIndex], level.format) + QLatin1Char('.');
    }
    if (text.isEmpty())
        return text;
    return text + (level.follow == 1   ? QStringLiteral(" ")
                   : level.follow == 2 ? QString()
                                       : QStringLiteral("\t"));
}

// ---- pictures and objects ----

void Reader::finishPicture(PictureBuilder& p, Dest where)
{
    // A picture is shown where its group sits: in the text, or as the result of an object that
    // could not be read as a file.
    if (!isTextFlow(where) || p.bytes.isEmpty() || m_cutShort) {
        p.bytes.clear();
        return;
    }
    QByteArray bytes = std::move(p.bytes);
    QString kind;
    switch (p.kind) {
    case PictureKind::Png:
        kind = QStringLiteral("png");
        break;
    case PictureKind::Jpeg:
        kind = QStringLiteral("jpeg");
        break;
    case PictureKind::DeviceIndependentBitmap:
        if (auto png = PictureData::dibToPng(bytes)) {
            bytes = *png;
            kind = QStringLiteral("png");
        } else {
            kind = QStringLiteral("dibitmap0");
        }
        break;
    case PictureKind::Unknown:
        break;
    default:
        kind = p.kindWord;
        break;
    }
    QSize natural;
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
    insertSpecial(flowOf(where), QString(QChar::ObjectReplacementCharacter), f);
}

void Reader::finishObject(ObjectBuilder& o)
{
    if (!o.file || m_stack.empty() || !isTextFlow(m_stack.back().dest) || m_cutShort)
        return;
    const QString name = o.fileName.isEmpty() ? o.file->name : o.fileName;
    insertSpecial(flowOf(m_stack.back().dest), QString(QChar::ObjectReplacementCharacter),
                  embeddedFileFormat(charFormat(m_stack.back().chars), name, o.file->bytes));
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
    // An unknown word marked \* names a destination to pass over; so does a known word that is no
    // destination, since \* promises one.
    if (!word || (ignorable && word->kind != WordKind::Destination)) {
        if (ignorable)
            m_skipGroup = true;
        return;
    }
    (this->*word->action)(t, word->arg);
}

// ---- actions: destinations ----

void Reader::skipDestination(const Tok&, int)
{
    enterDestination(Dest::Skip);
}

// Parts whose text is shown where their group stands (field results, list numbers, the picture
// of a shape): read on in the text, passed over elsewhere.
void Reader::textPart(const Tok&, int)
{
    if (!isTextFlow(state().dest))
        enterDestination(Dest::Skip);
}

void Reader::fontTable(const Tok&, int)
{
    enterDestination(Dest::FontTable);
}

void Reader::colorTable(const Tok&, int)
{
    if (enterDestination(Dest::ColorTable))
        m_colors.clear();
}

void Reader::picture(const Tok&, int)
{
    GroupState& s = state();
    // A picture straight in the object group is not its result; a picture outside the text is
    // passed over.
    if (!isTextFlow(s.dest)) {
        enterDestination(Dest::Skip);
        return;
    }
    if (!enterDestination(Dest::Picture))
        return;
    m_pictures.push_back(PictureBuilder{});
    s.picture = int(m_pictures.size() - 1);
}

void Reader::object(const Tok&, int)
{
    GroupState& s = state();
    const Dest where = s.dest;
    if (!isTextFlow(where)) {
        enterDestination(Dest::Skip);
        return;
    }
    if (!enterDestination(Dest::Object))
        return;
    m_objects.push_back(ObjectBuilder{});
    m_objects.back().flow = where;
    s.object = int(m_objects.size() - 1);
}

void Reader::objectPart(const Tok&, int dest)
{
    enterDestination(state().dest == Dest::Object ? Dest(dest) : Dest::Skip);
}

// The stand-in picture of an object: shown only when the object could not be read as a file.
void Reader::objectResult(const Tok&, int)
{
    GroupState& s = state();
    if (s.dest != Dest::Object) {
        enterDestination(Dest::Skip);
        return;
    }
    const ObjectBuilder& o = m_objects[s.object];
    enterDestination(o.file ? Dest::Skip : o.flow);
}

void Reader::background(const Tok&, int)
{
    enterDestination(state().dest == Dest::Body ? Dest::Background : Dest::Skip);
}

// A drawing in the text shows only its result (\shprslt); in the background its properties
// give the colour.
void Reader::shape(const Tok& t, int)
{
    const Dest dest = state().dest;
    if (dest == Dest::Background)
        return;
    if (!isTextFlow(dest) || t.word != "shp")
        enterDestination(Dest::Skip);
}

void Reader::shapeProperty(const Tok&, int dest)
{
    if (state().dest != Dest::Background) {
        enterDestination(Dest::Skip);
        return;
    }
    if (!enterDestination(Dest(dest)))
        return;
    if (Dest(dest) == Dest::ShapeName)
        m_shapeName.clear();
    else
        m_shapeValue.clear();
}

void Reader::twoVersions(const Tok&, int)
{
    state().skipNextGroup = true;
}

// ---- actions: document, fonts, colours ----

void Reader::documentCodePage(const Tok& t, int codePage)
{
    if (codePage > 0)
        m_documentCodePage = codePage;
    else if (t.parameter > 0)
        m_documentCodePage = t.parameter;
}

void Reader::defaultFont(const Tok& t, int)
{
    m_defaultFont = qMax(0, t.parameter);
}

void Reader::font(const Tok& t, int)
{
    if (state().dest == Dest::ListTable) {
        if (ListLevel* level = currentLevel())
            level->font = qMax(0, t.parameter);
    } else if (state().dest == Dest::FontTable) {
        m_fontTableCurrent = qMax(0, t.parameter);
        m_fonts[m_fontTableCurrent] = FontEntry{};
    } else {
        state().chars.font = qMax(0, t.parameter);
    }
}

void Reader::fontCharset(const Tok& t, int)
{
    if (state().dest != Dest::FontTable || m_fontTableCurrent < 0)
        return;
    FontEntry& e = m_fonts[m_fontTableCurrent];
    if (e.charset < 0) {
        e.charset = qMax(0, t.parameter);
        e.changed();
    }
}

void Reader::fontCodePage(const Tok& t, int)
{
    if (state().dest != Dest::FontTable || m_fontTableCurrent < 0 || t.parameter <= 0)
        return;
    FontEntry& e = m_fonts[m_fontTableCurrent];
    e.cpg = t.parameter;
    e.changed();
}

void Reader::colorPart(const Tok& t, int which)
{
    if (state().dest != Dest::ColorTable)
        return;
    (which == Red ? m_red : which == Green ? m_green : m_blue) = t.parameter;
}

// ---- actions: characters ----

void Reader::fontSize(const Tok& t, int)
{
    if (t.hasParameter && t.parameter > 0)
        state().chars.halfPoints = qMin(t.parameter, 3276);
}

void Reader::associatedFontSize(const Tok& t, int)
{
    if (t.hasParameter && t.parameter > 0)
        state().chars.associatedHalfPoints = qMin(t.parameter, 3276);
}

void Reader::toggle(const Tok& t, int which)
{
    const bool on = !t.hasParameter || t.parameter != 0;
    CharState& c = state().chars;
    switch (Toggle(which)) {
    case Bold:
        c.bold = on;
        break;
    case Italic:
        c.italic = on;
        break;
    case Underline:
        c.underline = on;
        break;
    case Strike:
        c.strike = on;
        break;
    case AssociatedBold:
        c.associatedBold = on;
        break;
    case AssociatedItalic:
        c.associatedItalic = on;
        break;
    }
}

void Reader::vertical(const Tok&, int alignment)
{
    state().chars.vertical = QTextCharFormat::VerticalAlignment(alignment);
}

void Reader::unicode(const Tok& t, int)
{
    GroupState& s = state();
    if (t.hasParameter) {
        char16_t c = char16_t(t.parameter < 0 ? t.parameter + 65536 : t.parameter);
        // A symbol font's characters come as \uN in its private range too.
        if (isTextFlow(s.dest))
            c = RtfCodePage::mapSymbol(currentCodePage(), c);
        appendUnicode(c);
    }
    m_skipFallback = s.unicodeSkip;
}

// ---- actions: pictures ----

void Reader::pictureKind(const Tok& t, int kind)
{
    if (state().dest != Dest::Picture)
        return;
    PictureBuilder& p = m_pictures[state().picture];
    p.kind = PictureKind(kind);
    p.kindWord = QString::fromLatin1(t.word.toByteArray()) +
                 (t.hasParameter ? QString::number(t.parameter) : QString());
}

void Reader::pictureSize(const Tok& t, int which)
{
    if (state().dest != Dest::Picture)
        return;
    PictureBuilder& p = m_pictures[state().picture];
    int* const fields[] = {&p.picw, &p.pich, &p.goalw, &p.goalh, &p.scalex, &p.scaley}; // PictureSize order
    *fields[which] = t.parameter;
}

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
