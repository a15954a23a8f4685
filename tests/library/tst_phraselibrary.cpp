// The phrase library and the glossaries as the program holds them: the data files compiled into it (their
// encoding, counts, entry forms and uniqueness), the lists the library makes of them, and the text the
// glossary panel inserts for an entry.
#include "PhraseDataChecks.h"
#include "library/Glossaries.h"
#include "library/PhraseLibrary.h"

#include <QFile>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

// Registered so the data-driven tests can carry these enums in QTest columns; ListRules is
// registered in its own header.
Q_DECLARE_METATYPE(quillora::GlossaryInsertMode)
Q_DECLARE_METATYPE(quillora::CommentList)

namespace {

// A resource that cannot be opened yields an empty array, which problemsIn reports as "missing or
// empty".
QByteArray resourceBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString phrasePath(const char* file)
{
    return QString::fromLatin1(PhraseResourceFolder) + QString::fromLatin1(file);
}

QString glossaryPath(const char* combo)
{
    // An unknown combo name gives an empty path, so the read comes back empty and the file check
    // fails instead of crashing.
    const Glossary* glossary = findGlossary(QString::fromLatin1(combo));
    return glossary ? QString::fromLatin1(GlossaryResourceFolder) + QString::fromLatin1(glossary->file)
                    : QString();
}

ListRules rules(ListKind kind, int count = 0, double minShareToPupil = 0)
{
    // A count of 0 leaves the entry count unchecked. A share of 0 never triggers the pupil check,
    // since toPupil cannot be below zero.
    return ListRules{kind, count, minShareToPupil};
}

} // namespace

class PhraseLibraryTest : public QObject
{
    Q_OBJECT
private slots:
    void checksFindEachFault_data();
    void checksFindEachFault();
    void compiledInFilesAreSound_data();
    void compiledInFilesAreSound();
    void dataLinesSplitOnlyAtLineEnds_data();
    void dataLinesSplitOnlyAtLineEnds();
    void libraryKeepsEntriesAsWritten();
    void libraryHoldsTheCompiledInLists_data();
    void libraryHoldsTheCompiledInLists();
    void sentencesPairAcrossTheWholeLibrary();
    void glossariesAreInPanelOrder();
    void insertionFollowsTheMode_data();
    void insertionFollowsTheMode();
    void knownEntriesSplitAsInserted_data();
    void knownEntriesSplitAsInserted();
};

// Each fixture breaks one rule and the checker must name it exactly once, so a sound data file below
// means something; the sound fixtures show that the checker accepts what it should.
void PhraseLibraryTest::checksFindEachFault_data()
{
    // Each row gives file bytes and rules, plus a fragment that exactly one reported problem must
    // contain, or an empty string for a file that must pass.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ListRules>("rules");
    QTest::addColumn<QString>("expected");
    const ListRules comment = rules(ListKind::Comment);
    const ListRules sentences = rules(ListKind::Sentences);
    const ListRules terms = rules(ListKind::Terms, 2);
    const ListRules domains = rules(ListKind::Domains, 2);
    // One sound comment with its final line feed, used as the base of most comment rows.
    const QByteArray good = QStringLiteral("喜欢画画。\n").toUtf8();
    const auto utf8 = [](const QString& s) { return s.toUtf8(); };

    // Layout of any file.
    QTest::newRow("sound comment") << good << comment << QString();
    QTest::newRow("empty file") << QByteArray() << comment << "missing or empty";
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + good << comment << "byte-order mark";
    QTest::newRow("CRLF") << utf8(QStringLiteral("喜欢画画。\r\n")) << comment << "CR in line ends";
    // chopped(1) drops only the final line feed.
    QTest::newRow("no final LF") << good.chopped(1) << comment << "no final line feed";
    QTest::newRow("bad UTF-8") << QByteArray("\xE5\x96\n") << comment << "invalid UTF-8";
    QTest::newRow("replacement character")
        << utf8(QStringLiteral("喜欢\uFFFD画画。\n")) << comment << "replacement character";
    QTest::newRow("blank line") << good + "\n" + good << comment << "line 2: empty";
    // A trailing "\n\n" makes one blank final entry, because dataLines keeps it.
    QTest::newRow("trailing blank line") << good + "\n" << comment << "line 2: empty";

    // Comments.
    QTest::newRow("repeated") << good + good << comment << "line 2: repeats line 1";
    // Differs from 喜欢画画。 by one substituted character at position 3, so withinOneEdit holds.
    QTest::newRow("one character apart")
        << good + utf8(QStringLiteral("喜欢唱画。\n")) << comment << "line 2: one character away from line 1";
    // One character inserted at the start also counts as a single edit.
    QTest::newRow("one character more") << good + utf8(QStringLiteral("很喜欢画画。\n")) << comment
                                        << "line 2: one character away from line 1";
    // 121 characters plus the full stop make 122 code points, over the limit of 120.
    QTest::newRow("too long") << QString(121, u'好').append(u'。').toUtf8() + '\n'
                              << comment << "longer than 120";
    // The tab is also ASCII, so an "ASCII character" problem comes too; only the tab fragment is
    // counted.
    QTest::newRow("tab") << utf8(QStringLiteral("喜欢\t画画。\n")) << comment << "tab or line break";
    QTest::newRow("line separator") << utf8(QStringLiteral("喜欢\u2028画画。\n")) << comment
                                    << "tab or line break";
    // trimmed() removes U+3000, yet it is not ASCII, so only "spaces around" is reported.
    QTest::newRow("ideographic space around")
        << utf8(QStringLiteral("\u3000喜欢画画。\n")) << comment << "spaces around";
    QTest::newRow("half-width comma")
        << utf8(QStringLiteral("喜欢画画,也爱唱歌。\n")) << comment << "ASCII character";
    QTest::newRow("no Chinese") << utf8(QStringLiteral("。\n")) << comment << "no Chinese text";
    QTest::newRow("no full stop") << utf8(QStringLiteral("喜欢画画\n")) << comment << "not ended";
    QTest::newRow("open quote") << utf8(QStringLiteral("常说“我不会。\n")) << comment << "unbalanced";
    // 》 comes before any 《, closing a group that was never opened.
    QTest::newRow("title marks reversed")
        << utf8(QStringLiteral("爱读》西游记《。\n")) << comment << "unbalanced";
    // 41 characters plus the full stop make 42 code points: over 40 but under 120.
    QTest::newRow("remark too long") << QString(41, u'乖').append(u'。').toUtf8() + '\n'
                                     << rules(ListKind::Remark) << "remark longer than 40";
    QTest::newRow("remark to the child")
        << utf8(QStringLiteral("你喜欢画画。\n")) << rules(ListKind::Remark) << "remark addresses";
    QTest::newRow("not addressed") << good << rules(ListKind::Addressed) << "does not address";
    // Only one of three comments contains 你, and 1 < 0.5 × 3 = 1.5, so the share check fails.
    QTest::newRow("too few to the pupil")
        << utf8(QStringLiteral("你爱画画。\n喜欢唱歌。\n喜欢跳舞。\n")) << rules(ListKind::Comment, 0, 0.5)
        << "only 1 of 3 comments speak to the pupil";

    // Sentence pairs.
    QTest::newRow("sound pairs") << utf8(QStringLiteral("Where is the station?\t车站在哪儿？\n"
                                                        "Bring a USB stick.\t带个U盘。\n"))
                                 << sentences << QString();
    // A space in place of the tab leaves no field separator.
    QTest::newRow("no tab") << utf8(QStringLiteral("Where is the station? 车站在哪儿？\n")) << sentences
                            << "not exactly one tab";
    QTest::newRow("two tabs") << utf8(QStringLiteral("Hi!\t你好！\t您好！\n")) << sentences
                              << "not exactly one tab";
    // An empty half is reported with its "English: " or "Chinese: " prefix, and the line's
    // remaining checks are skipped.
    QTest::newRow("empty English") << utf8(QStringLiteral("\t你好！\n")) << sentences << "English: empty";
    QTest::newRow("blank Chinese") << utf8(QStringLiteral("Hi!\t  \n")) << sentences << "Chinese: empty";
    QTest::newRow("trailing space") << utf8(QStringLiteral("Hi! \t你好！\n")) << sentences
                                    << "space around a half";
    // "A", 120 letters and the full stop make 122 characters.
    QTest::newRow("long English") << "A" + QByteArray(120, 'a') + ".\t" + utf8(QStringLiteral("好。\n"))
                                  << sentences << "English: longer than 120";
    QTest::newRow("Chinese in English half")
        << utf8(QStringLiteral("Hi 你好!\t你好！\n")) << sentences << "not printable ASCII";
    // U+2019 lies outside printable ASCII, 0x20 to 0x7E.
    QTest::newRow("curly quote in English")
        << utf8(QStringLiteral("It\u2019s fine.\t没事。\n")) << sentences << "not printable ASCII";
    QTest::newRow("no CJK") << QByteArray("Hi!\tHi!\n") << sentences << "no Chinese characters";
    QTest::newRow("half-width comma in Chinese")
        << utf8(QStringLiteral("Yes, please.\t好的,谢谢。\n")) << sentences << "half-width punctuation";
    // The English ends with ? but the Chinese does not end with ？.
    QTest::newRow("question lost") << utf8(QStringLiteral("Are you sure?\t我确定。\n")) << sentences
                                   << "question in one half only";
    // Keys are prefixed 'E' and 'C', so the same text in different halves never collides; here the
    // English key repeats.
    QTest::newRow("English repeated")
        << utf8(QStringLiteral("Hi!\t你好！\nHi!\t嗨！\n")) << sentences << "line 2: English repeats line 1";
    // The English keys differ, so the repeat is found on the Chinese key.
    QTest::newRow("Chinese repeated") << utf8(QStringLiteral("Hi!\t你好！\nHello!\t你好！\n")) << sentences
                                      << "line 2: Chinese repeats line 1";

    // Glossaries.
    const QByteArray goodTerms = utf8(QStringLiteral("anchor  锚\nbuoy  浮标\n"));
    // These rules demand exactly two entries, so each term row has two lines and no count problem
    // mixes in.
    QTest::newRow("sound terms") << goodTerms << terms << QString();
    QTest::newRow("sound domains") << utf8(QStringLiteral(
                                          "ad  : Andorra , 安道尔\naf  : Afghanistan , 阿富汗\n"))
                                   << domains << QString();
    // One entry against the required two.
    QTest::newRow("too few") << utf8(QStringLiteral("anchor  锚\n")) << terms << "1 entries, not 2";
    QTest::newRow("blank term") << utf8(QStringLiteral("anchor  锚\n\nbuoy  浮标\n")) << terms
                                << "line 2: empty";
    // entryProblems reports the tab, and glossaryProblems stops there without checking the term
    // form.
    QTest::newRow("term with tab") << utf8(QStringLiteral("anchor\t锚\nbuoy  浮标\n")) << terms << "tab";
    // lastIndexOf finds the only space, and the character before it is 'r', not a space.
    QTest::newRow("one space") << utf8(QStringLiteral("anchor 锚\nbuoy  浮标\n")) << terms << "two spaces";
    // The last space is the third one, so the English part "anchor " keeps a space at its end.
    QTest::newRow("three spaces") << utf8(QStringLiteral("anchor   锚\nbuoy  浮标\n")) << terms
                                  << "spaces at its ends";
    // The last space falls inside the Chinese part, after 锚, so no two spaces come before it.
    QTest::newRow("space in Chinese")
        << utf8(QStringLiteral("anchor  锚 链\nbuoy  浮标\n")) << terms << "two spaces";
    QTest::newRow("no Chinese part") << utf8(QStringLiteral("anchor  mao\nbuoy  浮标\n")) << terms
                                     << "not one run of Chinese";
    // The English part, 锚, has no Latin letter.
    QTest::newRow("Chinese on the left")
        << utf8(QStringLiteral("锚  锚\nbuoy  浮标\n")) << terms << "not English";
    QTest::newRow("repeated term") << utf8(QStringLiteral("buoy  浮标\nbuoy  浮标\n")) << terms
                                   << "line 2: repeats line 1";
    // The second key is the English part before the two spaces, which is "buoy" on both lines.
    QTest::newRow("repeated English")
        << utf8(QStringLiteral("buoy  浮标\nbuoy  航标\n")) << terms << "already listed at line 1";
    // 6 + 120 + 3 = 129 characters.
    QTest::newRow("long term") << "anchor" + QByteArray(120, 'x') + utf8(QStringLiteral("  锚\nbuoy  浮标\n"))
                               << terms << "longer than 120";
    // The domain pattern needs two spaces between the code and the colon.
    QTest::newRow("domain one space")
        << utf8(QStringLiteral("ad : Andorra , 安道尔\naf  : Afghanistan , 阿富汗\n")) << domains
        << "not in the form";
    // [^,]+ forbids a comma inside the English name.
    QTest::newRow("domain comma in name")
        << utf8(QStringLiteral("ad  : Andorra, The , 安道尔\naf  : Afghanistan , 阿富汗\n")) << domains
        << "not in the form";
    // The word after the last space must hold Chinese text.
    QTest::newRow("domain no Chinese")
        << utf8(QStringLiteral("ad  : Andorra , Andorre\naf  : Afghanistan , 阿富汗\n")) << domains
        << "not Chinese";
    QTest::newRow("domain order") << utf8(QStringLiteral(
                                         "af  : Afghanistan , 阿富汗\nad  : Andorra , 安道尔\n"))
                                  << domains << "out of order";
    // The whole lines differ, so the repeat is caught on the code key "ad".
    QTest::newRow("domain repeated code")
        << utf8(QStringLiteral("ad  : Andorra , 安道尔\nad  : Andorre , 安道尔\n")) << domains
        << "code is already listed";
}

void PhraseLibraryTest::checksFindEachFault()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ListRules, rules);
    QFETCH(QString, expected);
    const QStringList problems = problemsIn(bytes, rules);
    // Filter matches substrings. An empty fragment demands no problems at all; otherwise exactly
    // one problem must contain it.
    if (expected.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    else
        QVERIFY2(
            problems.filter(expected).size() == 1,
            qPrintable(QStringLiteral("wanted \"%1\" once, got:\n").arg(expected) + problems.join(u'\n')));
}

// Every data file as the program reads it, with the count of entries it must hold and the form of its
// entries. Most comments of the two upper school levels speak to the pupil; the primary ones all do.
void PhraseLibraryTest::compiledInFilesAreSound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<ListRules>("rules");
    // Kindergarten remarks must never contain 你; each primary comment must contain it.
    QTest::newRow("kindergarten") << phrasePath(commentFile(CommentList::Kindergarten))
                                  << rules(ListKind::Remark, 242);
    QTest::newRow("primary") << phrasePath(commentFile(CommentList::Primary))
                             << rules(ListKind::Addressed, 272);
    QTest::newRow("junior") << phrasePath(commentFile(CommentList::Junior)) << rules(ListKind::Comment, 347);
    // 0.8 × 297 = 237.6, so at least 238 senior comments must contain 你.
    QTest::newRow("senior") << phrasePath(commentFile(CommentList::Senior))
                            << rules(ListKind::Comment, 297, 0.8);
    // 0.9 × 669 = 602.1, so at least 603 general comments must contain 你.
    QTest::newRow("general") << phrasePath(commentFile(CommentList::General))
                             << rules(ListKind::Comment, 669, 0.9);
    QTest::newRow("sentences") << phrasePath(SentenceFile) << rules(ListKind::Sentences, 900);
    QTest::newRow("Combo2 domains") << glossaryPath("Combo2") << rules(ListKind::Domains, 240);
    QTest::newRow("Combo5 library") << glossaryPath("Combo5") << rules(ListKind::Terms, 142);
    QTest::newRow("Combo6 navigation") << glossaryPath("Combo6") << rules(ListKind::Terms, 137);
    QTest::newRow("Combo3 aviation") << glossaryPath("Combo3") << rules(ListKind::Terms, 103);
    QTest::newRow("Combo4 entertainment") << glossaryPath("Combo4") << rules(ListKind::Terms, 133);
}

void PhraseLibraryTest::compiledInFilesAreSound()
{
    QFETCH(QString, path);
    QFETCH(ListRules, rules);
    const QStringList problems = problemsIn(resourceBytes(path), rules);
    // The message shows at most the first 20 problems after the path.
    QVERIFY2(problems.isEmpty(), qPrintable(path + u'\n' + problems.mid(0, 20).join(u'\n')));
}

void PhraseLibraryTest::dataLinesSplitOnlyAtLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing") << QString() << QStringList();
    // A final line feed ends the last line and adds no empty entry.
    QTest::newRow("final line feed") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("no final line feed") << "a\nb" << QStringList{"a", "b"};
    // The CR before each LF is dropped.
    QTest::newRow("CRLF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("spaces kept") << " a \nb  \n" << QStringList{" a ", "b  "};
    // A blank line is kept as an entry, including one at the end, unlike a single final line feed.
    QTest::newRow("blank lines kept") << "a\n\nb\n\n" << QStringList{"a", "", "b", ""};
}

void PhraseLibraryTest::dataLinesSplitOnlyAtLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(dataLines(text), lines);
}

// Index ranges, pairing and exact entries on a small library.
void PhraseLibraryTest::libraryKeepsEntriesAsWritten()
{
    PhraseTexts texts;
    // Comment lists are indexed by enum value minus one. Only Junior is filled, and its entries
    // keep their leading and trailing spaces.
    texts.comments[int(CommentList::Junior) - 1] = QStringLiteral("一。\n 二。\n三。 \n");
    texts.sentences = QStringLiteral("Hi! \t你好！\nBye.\t再见。\nNo tab here\n");
    const PhraseLibrary lib(texts);

    QCOMPARE(lib.commentCount(CommentList::Junior), 3);
    // Kindergarten stays unset, so its count is 0 and every range of it is empty.
    QCOMPARE(lib.commentCount(CommentList::Kindergarten), 0);
    // Comments are numbered from 1, so index 0 and index 4 of a three-entry list give empty
    // strings.
    QCOMPARE(lib.comment(CommentList::Junior, 0), QString());
    QCOMPARE(lib.comment(CommentList::Junior, 1), QStringLiteral("一。"));
    QCOMPARE(lib.comment(CommentList::Junior, 2), QStringLiteral(" 二。"));
    QCOMPARE(lib.comment(CommentList::Junior, 3), QStringLiteral("三。 "));
    QCOMPARE(lib.comment(CommentList::Junior, 4), QString());
    // Ranges include both ends.
    QCOMPARE(lib.comments(CommentList::Junior, 2, 3), (QStringList{" 二。", "三。 "}));
    // A range wider than the list is clamped to it.
    QCOMPARE(lib.comments(CommentList::Junior, 0, 99), lib.comments(CommentList::Junior));
    // A range whose start is after its end gives nothing.
    QCOMPARE(lib.comments(CommentList::Junior, 3, 2), QStringList());
    QCOMPARE(lib.comments(CommentList::Kindergarten, 1, 242), QStringList());

    QCOMPARE(lib.sentenceCount(), 3);
    // Sentences are numbered from 0, and the English half keeps its space before the tab.
    QCOMPARE(lib.english(0), QStringLiteral("Hi! "));
    QCOMPARE(lib.chinese(1), QStringLiteral("再见。"));
    // A line without a tab is all English, with an empty Chinese half.
    QCOMPARE(lib.english(2), QStringLiteral("No tab here"));
    QCOMPARE(lib.chinese(2), QString());
    QCOMPARE(lib.english(3), QString());
    QCOMPARE(lib.chinese(-1), QString());
    // Halves alternate, English first, and the empty Chinese half of the tabless line keeps its
    // place.
    QCOMPARE(lib.mixedSentences(),
             (QStringList{"Hi! ", "你好！", "Bye.", "再见。", "No tab here", QString()}));
}

// Each list is read from its own file: the counts differ, so a list read from the wrong file shows.
void PhraseLibraryTest::libraryHoldsTheCompiledInLists_data()
{
    QTest::addColumn<CommentList>("list");
    QTest::addColumn<int>("count");
    QTest::newRow("kindergarten") << CommentList::Kindergarten << 242;
    QTest::newRow("primary") << CommentList::Primary << 272;
    QTest::newRow("junior") << CommentList::Junior << 347;
    QTest::newRow("senior") << CommentList::Senior << 297;
    QTest::newRow("general") << CommentList::General << 669;
}

void PhraseLibraryTest::libraryHoldsTheCompiledInLists()
{
    QFETCH(CommentList, list);
    QFETCH(int, count);
    const PhraseLibrary lib(PhraseTexts::compiledIn());
    QCOMPARE(lib.commentCount(list), count);
    // Split on '\n' only, so the final line feed adds one empty string after the last entry; only
    // indices below count are used.
    const QStringList file = QString::fromUtf8(resourceBytes(phrasePath(commentFile(list)))).split(u'\n');
    // The first and count-th lines match, so nothing is dropped or shifted at either end.
    QCOMPARE(lib.comment(list, 1), file.first());
    QCOMPARE(lib.comment(list, count), file.at(count - 1));
    QCOMPARE(lib.comments(list, 1, count), lib.comments(list));
}

void PhraseLibraryTest::sentencesPairAcrossTheWholeLibrary()
{
    const PhraseLibrary lib(PhraseTexts::compiledIn());
    const QStringList lines = QString::fromUtf8(resourceBytes(phrasePath(SentenceFile))).split(u'\n');
    QCOMPARE(lib.sentenceCount(), 900);
    QCOMPARE(lib.englishSentences().size(), 900);
    QCOMPARE(lib.chineseSentences().size(), 900);
    const QStringList mixed = lib.mixedSentences();
    QCOMPARE(mixed.size(), 1800);
    for (int i = 0; i < 900; ++i) {
        // Joining the halves with a tab rebuilds each file line exactly, so the split loses and
        // moves nothing.
        QCOMPARE(lib.english(i) + u'\t' + lib.chinese(i), lines.at(i));
        // Pair i sits at positions 2i and 2i + 1 of the mixed list.
        QCOMPARE(mixed.at(2 * i), lib.english(i));
        QCOMPARE(mixed.at(2 * i + 1), lib.chinese(i));
    }
}

void PhraseLibraryTest::glossariesAreInPanelOrder()
{
    struct Expected
    {
        const char* combo;
        QString button;
        QString title;
        int count;
    };
    // The panel order is 2, 5, 6, 3, 4, not the numeric order of the combo names; the counts match
    // those the file checks demand.
    const QList<Expected> expected{
        {"Combo2", QStringLiteral("一级域名"), QStringLiteral("一级域名"), 240},
        {"Combo5", QStringLiteral("图书相关"), QStringLiteral("图书馆"), 142},
        {"Combo6", QStringLiteral("航海相关"), QStringLiteral("航海"), 137},
        {"Combo3", QStringLiteral("民用航空"), QStringLiteral("民用航空"), 103},
        {"Combo4", QStringLiteral("游戏娱乐"), QStringLiteral("娱乐、马戏、游乐场、舞蹈"), 133},
    };
    QCOMPARE(glossaries().size(), size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Glossary& g = glossaries()[i];
        QCOMPARE(QLatin1String(g.combo), QLatin1String(expected[i].combo));
        QCOMPARE(g.button, expected[i].button);
        QCOMPARE(g.title, expected[i].title);
        QCOMPARE(glossaryEntries(g).size(), expected[i].count);
        // findGlossary must return the element held by glossaries() itself.
        QCOMPARE(findGlossary(QString::fromLatin1(g.combo)), &g);
    }
    // No glossary is named Combo1.
    QCOMPARE(findGlossary(QStringLiteral("Combo1")), nullptr);
}

// The whole entry, the part after the last space, or a space and the first p - 2 characters, p being the
// 1-based position of the last space.
void PhraseLibraryTest::insertionFollowsTheMode_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<GlossaryInsertMode>("mode");
    QTest::addColumn<QString>("inserted");
    using M = GlossaryInsertMode;
    // The last space is at 0-based index 7, so p = 8 and EnglishOnly inserts a space followed by
    // the first 6 characters.
    const QString term = QStringLiteral("aboard  在船上");
    const QString domain = QStringLiteral("ad  : Andorra , 安道尔");
    // Both parts contain a comma and the English part contains spaces, so only the last space
    // separates the two parts.
    const QString synonyms = QStringLiteral("to anchor, to ride at anchor  抛锚,停泊");
    QTest::newRow("term whole") << term << M::Whole << term;
    QTest::newRow("term Chinese") << term << M::ChineseOnly << QStringLiteral("在船上");
    QTest::newRow("term English") << term << M::EnglishOnly << QStringLiteral(" aboard");
    QTest::newRow("domain whole") << domain << M::Whole << domain;
    QTest::newRow("domain Chinese") << domain << M::ChineseOnly << QStringLiteral("安道尔");
    // The first 14 characters: up to and including the space after the name, the " ," cut.
    QTest::newRow("domain English") << domain << M::EnglishOnly << QStringLiteral(" ad  : Andorra ");
    QTest::newRow("spaces in English, comma in Chinese")
        << synonyms << M::ChineseOnly << QStringLiteral("抛锚,停泊");
    QTest::newRow("synonyms English")
        << synonyms << M::EnglishOnly << QStringLiteral(" to anchor, to ride at anchor");
    // The last space is at index 2, so p = 3 keeps one character, "a", and cuts "b".
    QTest::newRow("one separating space cuts a letter")
        << QStringLiteral("ab 锚") << M::EnglishOnly << QStringLiteral(" a");
    // p = 2 keeps no characters, leaving only the leading space.
    QTest::newRow("space second") << QStringLiteral("a 锚") << M::EnglishOnly << QStringLiteral(" ");
    // Nothing follows the last space, so ChineseOnly inserts an empty string.
    QTest::newRow("trailing spaces Chinese") << QStringLiteral("aboard  ") << M::ChineseOnly << QString();
    QTest::newRow("trailing spaces English")
        << QStringLiteral("aboard  ") << M::EnglishOnly << QStringLiteral(" aboard");
    // Entries the fixed lists never hold: without room for the separator there is no English part.
    QTest::newRow("no space Chinese") << QStringLiteral("锚") << M::ChineseOnly << QStringLiteral("锚");
    // With no space p is 0, and for " 锚" p is 1; a count below 1 keeps nothing but the leading
    // space.
    QTest::newRow("no space English") << QStringLiteral("anchor") << M::EnglishOnly << QStringLiteral(" ");
    QTest::newRow("space first English") << QStringLiteral(" 锚") << M::EnglishOnly << QStringLiteral(" ");
    QTest::newRow("empty whole") << QString() << M::Whole << QString();
    QTest::newRow("empty English") << QString() << M::EnglishOnly << QStringLiteral(" ");
}

void PhraseLibraryTest::insertionFollowsTheMode()
{
    QFETCH(QString, entry);
    QFETCH(GlossaryInsertMode, mode);
    QFETCH(QString, inserted);
    QCOMPARE(glossaryInsertion(entry, mode), inserted);
}

// Known entries of the compiled-in glossaries split into the parts a reader expects.
void PhraseLibraryTest::knownEntriesSplitAsInserted_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // Each row names an entry by its English part, as EnglishOnly gives it without the leading
    // space, and its Chinese part.
    const auto row = [](const char* name, const char* combo, const char* english, const char* chinese) {
        QTest::newRow(name) << QString::fromLatin1(combo) << QString::fromUtf8(english)
                            << QString::fromUtf8(chinese);
    };
    // Domain English parts keep a trailing space, because the cut ends after the space before the
    // comma.
    row("domain", "Combo2", "cz  : Czechia ", "捷克");
    // Full-width parentheses stay in the Chinese part, which has no space.
    row("domain with parentheses", "Combo2", "cd  : Democratic Republic of the Congo ", "刚果（金）");
    row("library", "Combo5", "call number", "索书号");
    row("navigation verb", "Combo6", "to weigh anchor", "起锚");
    // A comma inside the English part does not split it.
    row("aviation with synonym", "Combo3", "landing gear, undercarriage", "起落架");
    row("dance", "Combo4", "pas de deux", "双人舞");
}

void PhraseLibraryTest::knownEntriesSplitAsInserted()
{
    QFETCH(QString, combo);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const Glossary* glossary = findGlossary(combo);
    QVERIFY(glossary);
    const QStringList entries = glossaryEntries(*glossary);
    // Matches the first entry that starts with the trimmed English part and a space: the first
    // separating space of a term, or the space before a domain's comma.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const QString& e) { return e.startsWith(english.trimmed() + u' '); });
    QVERIFY2(it != entries.end(), qPrintable(english + QStringLiteral(" not found")));
    QCOMPARE(glossaryInsertion(*it, GlossaryInsertMode::Whole), *it);
    QCOMPARE(glossaryInsertion(*it, GlossaryInsertMode::ChineseOnly), chinese);
    // EnglishOnly puts a space in front of the English part.
    QCOMPARE(glossaryInsertion(*it, GlossaryInsertMode::EnglishOnly), u' ' + english);
}

QTEST_GUILESS_MAIN(PhraseLibraryTest)
#include "tst_phraselibrary.moc"
