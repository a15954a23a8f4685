#pragma once
// The RTF reader's inner parts, shared by its source files (RtfReader.cpp: the reading loop and the
// text; RtfControlWords.cpp: the table of control words and the plain actions; RtfReaderLists.cpp,
// RtfReaderPictures.cpp, RtfReaderNotes.cpp: lists, pictures and objects, footnotes). Nothing outside
// the reader includes it: RtfReader.h is the reader's interface.
#include "platform/richtext/OlePackage.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/RtfCodePages.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QLoggingCategory>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace quillora::rtf {

Q_DECLARE_LOGGING_CATEGORY(readerLog)

constexpr int MaxGroupDepth = 1000;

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
inline bool isTextFlow(Dest d)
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

// What the table's words name, for actions that several words share.
enum class Toggle { Bold, Italic, Underline, Strike, AssociatedBold, AssociatedItalic };
enum class ColorPart { Red, Green, Blue };
enum class PictureSize { PicWidth, PicHeight, GoalWidth, GoalHeight, ScaleX, ScaleY };
enum class ListPart { List, Level, LevelFormat, LevelStart, LevelFollow, ListId, Override };
enum class ParagraphListPart { ListOverride, ListLevelIndex };
enum class ShapePart { Drawing, Instructions };

// The kinds of control words, as the RTF specification sorts them. A destination takes the rest
// of its group wherever it stands in it; the other kinds act on the group's state or the text.
// Each kind has its own form of action (see RtfControlWords.cpp): a flag, a symbol or a destination
// acts the same whatever number follows it, a value is given its token, a toggle is told on or off.
enum class WordKind { Flag, Value, Toggle, Destination, Symbol };

class Reader;

struct ControlWord
{
    std::string_view name;
    WordKind kind;
    void (*action)(Reader& reader, const Tok& token);
};

class Reader
{
public:
    Reader(QByteArrayView input, QTextDocument* doc) : m_tokens(input), m_body(doc), m_notes(&m_notesDoc) {}

    RtfReadResult run();

    // The table's entry for a control word, or null for a word the reader does not act on.
    static const ControlWord* lookup(QByteArrayView word);

    // ---- the actions of the control-word table, by kind ----
    // Destinations.
    void skipDestination();
    void textPart();
    void fontTable();
    void colorTable();
    void picture();
    void object();
    void objectPart(Dest dest);
    void objectResult();
    void background();
    void shape(ShapePart part);
    void shapeProperty(Dest dest);
    void footnote();
    void twoVersions();
    void listTable(Dest dest);
    void listTextPart();
    void listGroup(ListPart which);
    void unicodeVersion() {}
    // Values.
    void listValue(const Tok& t, ListPart which);
    void paragraphList(const Tok& t, ParagraphListPart which);
    void documentCodePageValue(const Tok& t);
    void defaultFont(const Tok& t);
    void font(const Tok& t);
    void fontCharset(const Tok& t);
    void fontCodePage(const Tok& t);
    void colorPart(const Tok& t, ColorPart which);
    void fontSize(const Tok& t);
    void associatedFontSize(const Tok& t);
    void color(const Tok& t) { state().chars.color = qMax(0, t.parameter); }
    void unicode(const Tok& t);
    void unicodeSkip(const Tok& t) { state().unicodeSkip = qBound(0, t.parameter, 16); }
    void pictureKindValue(const Tok& t, PictureKind kind);
    void pictureSize(const Tok& t, PictureSize which);
    // Toggles.
    void toggle(Toggle which, bool on);
    // Flags.
    void documentCodePage(int codePage);
    void plain() { state().chars = CharState{}; }
    void vertical(QTextCharFormat::VerticalAlignment alignment) { state().chars.vertical = alignment; }
    void doubleByte(bool on) { state().chars.doubleByte = on; }
    void underlineOff() { state().chars.underline = false; }
    void paragraphDefaults()
    {
        state().alignment = Qt::AlignLeft;
        state().listOverride = state().listLevel = 0;
    }
    void alignment(Qt::AlignmentFlag a) { state().alignment = a; }
    void pictureKind(PictureKind kind);
    // Symbols.
    void paragraph() { paragraphBreak(); }
    void character(char16_t c) { appendUnicode(c); }
    void footnoteAnchor();

private:
    bool fail(const QString& why);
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

    bool skipRestOfGroup();
    void handleWord(const Tok& t, bool ignorable);
    void noteUnknownWord(QByteArrayView word);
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
    void listPart(ListPart which, int parameter);
    void startParagraphContent(Flow& f);
    std::optional<QString> listLabel(int listOverride, int level);

    RtfTokenizer m_tokens;
    QTextDocument m_notesDoc;
    Flow m_body;
    Flow m_notes;
    std::vector<GroupState> m_stack;
    QString m_error;
    qsizetype m_errorPosition = -1;
    bool m_cutShort = false; // the input ended with groups open

    // Control words the table does not know: how many, and (when the reader's debug log is on) which.
    int m_unknownWords = 0;
    QHash<QByteArray, int> m_unknownWordNames;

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

} // namespace quillora::rtf
