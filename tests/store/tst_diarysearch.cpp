// The diary-wide search without windows: folding and matching, the result lines, the index beside the
// diary on real files (kept, brought up to date, rebuilt), and the days of the calendar.
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"
#include "store/DiaryDays.h"
#include "store/DiaryIndex.h"
#include "store/DiarySearch.h"
#include "store/DiaryTree.h"
#include "store/IndexSegment.h"
#include "store/TextScramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;

namespace {

// A diary document written by the body itself; a picture at pictureAt when it is not negative.
void writeEntry(const QString& path, const QString& text, int pictureAt = -1)
{
    // The category folder may not exist yet in a fresh temporary tree, so it is made before the
    // control saves into it.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    RichTextControl writer;
    writer.setText(text);
    if (pictureAt >= 0) {
        // Size and colour only give the control an image to embed; in the body the picture takes
        // one character, which the position check in the index test relies on.
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The selection start is a character index into the text just set, so the picture lands
        // between characters, e.g. 2 puts it after the first two.
        writer.setSelStart(pictureAt);
        QVERIFY(writer.insertPicture(picture));
    }
    QVERIFY(writer.SaveFile(path));
}

// Writes bytes unchanged, for files that must not be valid documents or that hold sealed content.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A stand-in for the encrypted diary's codec: sealed bytes are "SEAL" and the plain bytes turned over,
// so no plain text can be read in them; bytes without the mark do not open.
class FakeSealing final : public AtRestCodec
{
public:
    // Returning true marks the diary as encrypted, which the sealed tests expect to make every
    // index file come out sealed too.
    bool seals() const override { return true; }
    QByteArray seal(const QByteArray& plain) const override
    {
        // Each byte is inverted with ~ and the 4-byte mark is put in front, so dropping the mark
        // and inverting again gives back the plain bytes exactly.
        QByteArray out = plain;
        for (char& c : out)
            c = char(~c);
        return "SEAL" + out;
    }
    bool open(const QByteArray& stored, QByteArray* plain, QString* error) const override
    {
        // Anything without the mark fails with an error text, which is how a plain file read with
        // this codec is told apart from a sealed one.
        if (!stored.startsWith("SEAL")) {
            *error = QStringLiteral("not sealed");
            return false;
        }
        *plain = stored.mid(4);
        for (char& c : *plain)
            c = char(~c);
        return true;
    }
};

// Flattens the result lines into "category/name" strings in the order the search gave them, so one
// comparison checks both which entries matched and their order; an entry with two hit lines would
// appear twice.
QStringList names(const SearchOutcome& found)
{
    QStringList out;
    for (const FoundLine& line : found.lines)
        out << QStringLiteral("%1/%2").arg(line.category).arg(line.name);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class DiarySearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a text, a query and the start positions of every expected hit in text order,
    // whatever order the words have in the query.
    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("positions");
        using L = QList<int>;
        // Positions count UTF-16 characters: the first 公园 starts at 3 after three characters, the
        // second at 8, after the comma at 7.
        QTest::newRow("chinese inside a sentence")
            << QStringLiteral("今天去公园散步，公园很大") << QStringLiteral("公园") << L{3, 8};
        QTest::newRow("letter case") << QStringLiteral("Read the NEWS") << QStringLiteral("news") << L{9};
        // Folding maps the full-width letters and digit to ASCII lower case, so ipad2 matches five
        // characters starting at 2, right after the two leading characters.
        QTest::newRow("full-width letters and digits in the text")
            << QStringLiteral("买了ＩＰＡＤ２台") << QStringLiteral("ipad2") << L{2};
        // The query is folded too: its full-width digits and comma match "101," at 5, after "room
        // ".
        QTest::newRow("full-width in the query")
            << QStringLiteral("room 101, ok") << QStringLiteral("１０１，") << L{5};
        QTest::newRow("half-width katakana") << QStringLiteral("ｶﾒﾗ") << QStringLiteral("カメラ") << L{0};
        // The full-width space in the query splits it into two words as an ASCII blank would; hits
        // come back sorted by position, so 雨 at 0 precedes 彩虹 at 3.
        QTest::newRow("ideographic space separates words")
            << QStringLiteral("雨后 彩虹") << QStringLiteral("彩虹　雨") << L{0, 3};
        // Words are joined by AND: the text has 雨 but not 雪, so there is no hit at all, not even
        // for the word present.
        QTest::newRow("all words must be there")
            << QStringLiteral("雨后彩虹") << QStringLiteral("雨 雪") << L{};
        // "ab" and "AB" fold to one word, so each place is reported once: 0 and 2, not 0, 0, 2, 2.
        QTest::newRow("a word twice counts once")
            << QStringLiteral("abab") << QStringLiteral("ab AB") << L{0, 2};
        // A query of blanks yields no words, and no words means no hits rather than a match
        // everywhere.
        QTest::newRow("blanks only") << QStringLiteral("anything") << QStringLiteral(" \t ") << L{};
        // Hits may overlap: 天气 covers 0 to 1 and 气 alone still counts at 1.
        QTest::newRow("overlapping words both marked")
            << QStringLiteral("天气很好") << QStringLiteral("天气 气") << L{0, 1};
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QList<int>, positions);
        const QString folded = foldForSearch(text);
        // Folding must keep the length, one character for one, so positions found in the folded
        // text apply directly to the text shown to the user.
        QCOMPARE(folded.size(), text.size());
        QList<int> found;
        for (const TextRange& hit : findTerms(folded, searchTerms(query)))
            found << hit.position;
        QCOMPARE(found, positions);
    }

    // hitLines turns hits into display lines: one per source line with hits, cut to the given
    // width around the hit with an ellipsis at each cut end, and marks given relative to the line
    // text.
    void resultLinesCutLongLinesAndShareShortOnes()
    {
        const QString longLine =
            QString(100, QLatin1Char('x')) + QStringLiteral("目标") + QString(100, QLatin1Char('y'));
        // Lines end in CRLF, and the third starts with the object replacement character that an
        // embedded picture occupies.
        const QString text = QStringLiteral("第一行有花，也有草\r\n") + longLine + QStringLiteral("\r\n") +
                             QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("花");
        const QString folded = foldForSearch(text);
        // Only the first and third lines hold 花, so the long middle line gives no result line;
        // position 4 is the hit's place in the whole text, after 第一行有.
        const QList<HitLine> lines = hitLines(text, findTerms(folded, searchTerms(QStringLiteral("花"))), 40);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].text, QStringLiteral("第一行有花，也有草"));
        QCOMPARE(lines[0].position, 4);
        // Mark positions index the shown line text, so 花 is at 1 with length 1, one past the
        // character taken by the picture.
        QCOMPARE(lines[1].text, QStringLiteral(" 花")); // the picture shows as a blank
        QCOMPARE(lines[1].marks, (QList<TextRange>{{1, 1}}));

        const QList<HitLine> two =
            hitLines(text, findTerms(folded, searchTerms(QStringLiteral("花 草"))), 40);
        // 花 at 4 and 草 at 8 fall inside one 40-character window, so they come back as two marks on
        // a single line; the count stays 2 because the third line adds its own.
        QCOMPARE(two.size(), 2); // both words of the first line share its stretch
        QCOMPARE(two[0].marks, (QList<TextRange>{{4, 1}, {8, 1}}));

        const QList<HitLine> cut = hitLines(text, findTerms(folded, searchTerms(QStringLiteral("目标"))), 40);
        QCOMPARE(cut.size(), 1);
        QVERIFY(cut[0].text.startsWith(QStringLiteral("…")) && cut[0].text.endsWith(QStringLiteral("…")));
        // The 202-character line (100 + 2 + 100) is cut to a 40-character stretch plus an ellipsis
        // at each end, 42 in all; the mark points into that stretch while position still points
        // into the full text.
        QCOMPARE(cut[0].text.size(), 42);
        QCOMPARE(cut[0].text.mid(cut[0].marks[0].position, 2), QStringLiteral("目标"));
        QCOMPARE(text.mid(cut[0].position, 2), QStringLiteral("目标"));

        // Hits far apart on one long line get a stretch each.
        const QString far = QStringLiteral("甲") + QString(80, QLatin1Char('-')) + QStringLiteral("甲");
        // The two hits are 81 characters apart, more than one 40-character stretch, so a single
        // source line yields two result lines.
        QCOMPARE(hitLines(far, findTerms(foldForSearch(far), {QStringLiteral("甲")}), 40).size(), 2);
    }

    // Four files in categories 0, 5, 17 and 3; the one in 3 is raw bytes that contain the word but
    // are not a document.
    void indexFindsEveryCategoryAtTheBodysPositions()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        writeEntry(categoryFolderIn(tree, 0) + QStringLiteral("2010年09月02日18时42分06秒.mmi"),
                   QStringLiteral("早上下雨\r\n傍晚去河边看彩虹"), 2);
        writeEntry(categoryFolderIn(tree, 5) + QStringLiteral("旅行随笔"), QStringLiteral("山顶的彩虹很大"));
        writeEntry(categoryFolderIn(tree, 17) + QStringLiteral("笑话"), QStringLiteral("没有那个词"));
        writeRaw(categoryFolderIn(tree, 3) + QStringLiteral("broken"), "not a document 彩虹");

        // The index file is placed in root, outside the userb tree it covers.
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        DiaryIndex index(tree, indexFile);
        // With no index file yet, the first refresh builds from scratch: all four files are read,
        // the raw one counts as read and as unreadable, and the result is saved.
        const IndexRefresh first = index.refresh();
        QVERIFY(first.rebuilt);
        QCOMPARE(first.read, 4);
        QCOMPARE(first.unreadable, 1);
        QVERIFY(first.saved);
        QVERIFY(QFileInfo::exists(indexFile));

        const SearchOutcome found = index.search(QStringLiteral("彩虹"), 100);
        // Only the two documents whose text holds the word match; the raw file is not found
        // although its bytes contain the word, and category 17 is read but lacks it.
        QCOMPARE(found.entries, 2);
        QCOMPARE(found.hits, 2);
        QCOMPARE(names(found), (QStringList{QStringLiteral("0/2010年09月02日18时42分06秒.mmi"),
                                            QStringLiteral("5/旅行随笔")}));
        // The position is where the opened body has the word: the picture counts as one character.
        RichTextControl body;
        // Loading the entry again gives the body text the index positions refer to; with the
        // picture at 2 every later character sits one place further on than in the text that was
        // written.
        QVERIFY(body.LoadFile(categoryFolderIn(tree, 0) + QStringLiteral("2010年09月02日18时42分06秒.mmi")));
        const HitLine& hit = found.lines[0].line;
        QCOMPARE(body.Text().mid(hit.position, hit.length), QStringLiteral("彩虹"));
        QCOMPARE(hit.text, QStringLiteral("傍晚去河边看彩虹"));

        // A limit of 1 keeps one result line and sets cut, but entries still counts every matching
        // entry, here 2.
        QCOMPARE(index.search(QStringLiteral("彩虹"), 1).lines.size(), 1);
        QVERIFY(index.search(QStringLiteral("彩虹"), 1).cut);
        QCOMPARE(index.search(QStringLiteral("彩虹"), 1).entries, 2);
    }

    void indexFileIsKeptAndBroughtUpToDate()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        const QString a = categoryFolderIn(tree, 1) + QStringLiteral("a");
        const QString b = categoryFolderIn(tree, 2) + QStringLiteral("b");
        // Two entries in separate categories, so each later change can be checked on its own.
        writeEntry(a, QStringLiteral("苹果"));
        writeEntry(b, QStringLiteral("香蕉"));
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        // A temporary object used only to write the index file; the objects after it must find
        // that file on disk.
        QVERIFY(DiaryIndex(tree, indexFile).refresh().rebuilt);

        // A second start reads the index file and no entry.
        DiaryIndex again(tree, indexFile);
        IndexRefresh r = again.refresh();
        QVERIFY(!r.rebuilt);
        QCOMPARE(r.read, 0);
        QCOMPARE(again.search(QStringLiteral("香蕉"), 10).entries, 1);

        // A changed entry (another size), one with the same size but a new time, one gone, one new.
        writeEntry(a, QStringLiteral("苹果和梨子"));
        QFile bFile(b);
        // The new text has as many characters as the old one, so only the modification time, set
        // back an hour, tells the index the entry changed: a time that differs counts, not only a
        // later one.
        writeEntry(b, QStringLiteral("橘子"));
        QVERIFY(bFile.open(QIODevice::ReadWrite));
        QVERIFY(bFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        bFile.close();
        writeEntry(categoryFolderIn(tree, 2) + QStringLiteral("c"), QStringLiteral("葡萄"));
        r = again.refresh();
        // Each of the lengthened a, the retimed b and the new c is read once: three reads.
        QCOMPARE(r.read, 3);
        QCOMPARE(again.search(QStringLiteral("梨子"), 10).entries, 1);
        // After b is read again, its old word is gone from search.
        QCOMPARE(again.search(QStringLiteral("香蕉"), 10).entries, 0);
        QCOMPARE(again.search(QStringLiteral("橘子"), 10).entries, 1);
        QVERIFY(QFile::remove(a));
        r = again.refresh();
        // The removed file counts as dropped, leaving b and c.
        QCOMPARE(r.dropped, 1);
        QCOMPARE(r.total, 2);
        QCOMPARE(again.search(QStringLiteral("苹果"), 10).entries, 0);
        // ... and the file on disk says the same to the next start.
        DiaryIndex third(tree, indexFile);
        // The refreshed state was written back, so a new object reads no entry and still finds the
        // text of c.
        QCOMPARE(third.refresh().read, 0);
        QCOMPARE(third.search(QStringLiteral("葡萄"), 10).entries, 1);
    }

    // Deleting an entry, or scrambling it, takes its words out of every file of the index, not only out
    // of the search; an ordinary change leaves the old words until segments are merged.
    void deletedAndScrambledWordsLeaveTheIndexFiles()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        const QString gone = categoryFolderIn(tree, 0) + QStringLiteral("gone");
        const QString secret = categoryFolderIn(tree, 1) + QStringLiteral("secret");
        writeEntry(gone, QStringLiteral("要删掉的一篇"));
        writeEntry(secret, QStringLiteral("秘密计划：周末去海边。"));
        writeEntry(categoryFolderIn(tree, 2) + QStringLiteral("kept"), QStringLiteral("留下的一篇"));
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        DiaryIndex index(tree, indexFile);
        index.refresh();
        // Opens every file named after the list plus a dot suffix as a segment, with no codec, and
        // joins all stored texts, so the check covers what is on disk and not only what search
        // returns.
        const auto texts = [&] {
            QString all;
            const QFileInfo list(indexFile);
            for (const QString& f :
                 list.dir().entryList({list.fileName() + QStringLiteral(".*")}, QDir::Files)) {
                QString error;
                const auto segment = IndexSegment::open(list.dir().filePath(f), nullptr, &error);
                for (int i = 0; segment && i < segment->size(); ++i)
                    all += segment->text(i) + QLatin1Char('\n');
            }
            return all;
        };
        // Before any change the text is stored in a segment as written.
        QVERIFY(texts().contains(QStringLiteral("秘密计划")));

        QVERIFY(QFile::remove(gone));
        // The scrambled text replaces the entry's body; afterwards its plain words must not remain
        // in any segment file.
        writeEntry(secret, scrambleText(QStringLiteral("秘密计划：周末去海边。"), DefaultScrambleKey));
        const IndexRefresh r = index.refresh();
        // The deleted entry is dropped and only the scrambled one is read again; the index counts
        // it as scrambled.
        QCOMPARE(r.dropped, 1);
        QCOMPARE(r.read, 1);
        QCOMPARE(index.scrambledCount(), 1);
        const QString after = texts();
        QVERIFY(after.contains(QStringLiteral("留下的一篇")));
        QVERIFY(!after.contains(QStringLiteral("要删掉的一篇")));
        QVERIFY(!after.contains(QStringLiteral("秘密计划")));
        // Of the entries holding 一篇 only the kept one remains: the deleted one is gone and the
        // scrambled one no longer contains it.
        QCOMPARE(index.search(QStringLiteral("一篇"), 10).entries, 1);
    }

    // A segment gives back every text as it was given and every word's entries and counts as a search
    // through the texts themselves finds them: in the built segment and in one merged from two, for a
    // pair in every entry (kept as a bitmap), one in every tenth (Rice code), rare characters past the packed
    // ranks, a text longer than a packed block, an empty text and characters outside the basic plane, a word
    // whose second character has the end mark's value.
    void segmentsAnswerAsTheTextsDo()
    {
        // Two input sets are built separately and then merged, so the single segments check
        // building and the merged one checks merging.
        std::vector<SegmentInput> a;
        std::vector<SegmentInput> b;
        const auto add = [](std::vector<SegmentInput>& to, int category, const QString& name,
                            const QString& text) {
            SegmentInput in;
            in.entry.category = category;
            in.entry.name = name;
            in.entry.size = text.size();
            in.text = text;
            to.push_back(in);
        };
        // 300 entries alternate between a and b in categories 0 to 2, names padded to four digits
        // so name order equals number order; every entry holds 公园, every seventh adds more of it
        // plus Park in two cases, and every tenth adds 月光, twice when the number is a multiple of
        // 20, so hit counts differ between entries.
        for (int i = 0; i < 300; ++i)
            add(i % 2 ? b : a, i % 3, QStringLiteral("e%1").arg(i, 4, 10, QLatin1Char('0')),
                QStringLiteral("今天去公园%1，").arg(i) +
                    (i % 7 ? QString() : QStringLiteral("公园里公园外 Park PARK")) +
                    (i % 10   ? QString()
                     : i % 20 ? QStringLiteral("月光")
                              : QStringLiteral("月光，月光")) +
                    QStringLiteral("第%1天，天气晴朗，我们在湖边散步，看见了%2朵花。")
                        .arg(i)
                        .arg(i * 7)
                        .repeated(120));
        // 17000 distinct characters from U+4E00 on, each appearing once.
        QString rare;
        for (char16_t u = 0x4e00; u < 0x4e00 + 17000; ++u)
            rare += QChar(u);
        add(a, 5, QStringLiteral("rare"), rare);
        // Grown past 300000 characters.
        QString longText;
        while (longText.size() < 300'000)
            longText += QStringLiteral("很长的一天，我们去了图书馆。");
        add(b, 5, QStringLiteral("long"), longText);
        add(a, 6, QStringLiteral("empty"), QString());
        // The emoji lie outside the basic plane, so each is a surrogate pair of two UTF-16 units.
        add(b, 6, QStringLiteral("faces"), QStringLiteral("笑😀笑😀"));
        // Inputs are ordered by category, then name, before building; stable_sort keeps entries
        // with equal keys in their given order.
        const auto sorted = [](std::vector<SegmentInput> v) {
            std::stable_sort(v.begin(), v.end(), [](const SegmentInput& x, const SegmentInput& y) {
                return x.entry.category != y.entry.category ? x.entry.category < y.entry.category
                                                            : x.entry.name < y.entry.name;
            });
            return v;
        };
        a = sorted(a);
        b = sorted(b);
        QString error;
        // Both builds pass 0 as the second argument; a null result, with the error text, is what
        // the check after them reports.
        const auto segA = IndexSegment::fromBytes(IndexSegment::build(a, 0), &error);
        const auto segB = IndexSegment::fromBytes(IndexSegment::build(b, 0), &error);
        QVERIFY2(segA && segB, qPrintable(error));
        // keepA drops every fifth entry of a (indices 0, 5, 10 ...); the third vector, all false,
        // is sized to the larger set so it covers either segment.
        std::vector<bool> keepA(a.size(), true), keepB(b.size(), true),
            none(std::max(a.size(), b.size()), false);
        for (size_t i = 0; i < keepA.size(); i += 5)
            keepA[i] = false;
        const auto merged = IndexSegment::fromBytes(
            IndexSegment::merge({{segA.get(), &keepA, &none}, {segB.get(), &keepB, &none}}, 0), &error);
        QVERIFY2(merged, qPrintable(error));
        // The expected content of the merged segment: a without its dropped entries, plus all of
        // b, sorted the same way.
        std::vector<SegmentInput> kept;
        for (size_t i = 0; i < a.size(); ++i)
            if (keepA[i])
                kept.push_back(a[i]);
        kept.insert(kept.end(), b.begin(), b.end());
        kept = sorted(kept);
        // 园 alone, longer words, a Latin word matched through folding, an emoji, a word of the
        // long text, the last rare character, the first two rare characters that stand side by
        // side in the rare text, a word in only some entries, and 。 followed by NUL.
        const QStringList words{QStringLiteral("公园"),
                                QStringLiteral("园"),
                                QStringLiteral("公园里"),
                                QStringLiteral("park"),
                                QStringLiteral("😀"),
                                QStringLiteral("图书馆"),
                                QString(QChar(char16_t(0x4e00 + 16999))),
                                QStringLiteral("一丁"),
                                QStringLiteral("月光"),
                                QStringLiteral("。") +
                                    QChar(u'\0')}; // not the end mark of texts ending in 。
        // The same checks run on each built segment and on the merged one, each against its own
        // inputs.
        for (const auto& [segment, inputs] :
             {std::pair{segA.get(), &a}, {segB.get(), &b}, {merged.get(), &kept}}) {
            QCOMPARE(segment->size(), int(inputs->size()));
            for (int i = 0; i < segment->size(); ++i) {
                bool ok = false;
                // Entries keep the input order and each text comes back whole, with ok set.
                QCOMPARE(segment->entry(i).name, (*inputs)[size_t(i)].entry.name);
                QCOMPARE(segment->text(i, &ok), (*inputs)[size_t(i)].text);
                QVERIFY(ok);
            }
            for (const QString& word : words) {
                std::vector<TermHits> expected;
                // Expected is each input index paired with the number of hits findTerms reports in
                // its folded text, skipping entries without a hit; the segment must give the same
                // pairs in the same order.
                for (size_t i = 0; i < inputs->size(); ++i)
                    if (const auto n = findTerms(foldForSearch((*inputs)[i].text), {word}).size())
                        expected.push_back({quint32(i), quint32(n)});
                // The word is folded before lookup, as the texts are folded for findTerms.
                const std::vector<TermHits> found = segment->find(foldForSearch(word));
                QCOMPARE(found.size(), expected.size());
                for (size_t k = 0; k < found.size(); ++k) {
                    QCOMPARE(found[k].entry, expected[k].entry);
                    QCOMPARE(found[k].hits, expected[k].hits);
                }
            }
        }
        // The merged segment holds fewer entries than the two together, so its packed bytes must
        // be fewer than their sum.
        QVERIFY(merged->bytes() < (segA->bytes() + segB->bytes())); // texts packed again, not copied
    }

    // Each refresh that reads entries adds a small segment; they are merged before they pile up, and
    // the next start reads none of the entries again.
    void manySmallChangesKeepFewSegments()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        // One entry exists before the first refresh, so every round of the loop only adds entries.
        writeEntry(categoryFolderIn(tree, 0) + QStringLiteral("first"), QStringLiteral("最早的变化"));
        DiaryIndex index(tree, indexFile);
        index.refresh();
        for (int i = 0; i < 20; ++i) {
            // Each round adds one new entry, so each refresh reads exactly one and saves.
            writeEntry(categoryFolderIn(tree, i % CategoryCount) + QStringLiteral("n%1").arg(i),
                       QStringLiteral("第%1次变化").arg(i));
            const IndexRefresh r = index.refresh();
            QVERIFY(r.saved);
            QCOMPARE(r.read, 1);
        }
        const QFileInfo list(indexFile);
        // The list itself does not match "name.*", so only segment files are counted: after 21
        // refreshes there must be at most 9.
        QVERIFY(list.dir().entryList({list.fileName() + QStringLiteral(".*")}, QDir::Files).size() <= 9);
        // 变化 is in all 21 texts; 次变 only in the 20 added in the loop.
        QCOMPARE(index.search(QStringLiteral("变化"), 100).entries, 21);
        const SearchOutcome found = index.search(QStringLiteral("次变"), 100);
        QCOMPARE(found.entries, 20);
        // Results are ordered by category, then name, even across segments, and n0 sits in
        // category 0 with the smallest name there that holds the word.
        QCOMPARE(found.lines.first().name, QStringLiteral("n0")); // category order across segments
        DiaryIndex again(tree, indexFile);
        // The merged state was saved, so a new object reads no entry.
        QCOMPARE(again.refresh().read, 0);
        QCOMPARE(again.search(QStringLiteral("变化"), 100).entries, 21);
    }

    // A first build stopped part way (the program ended) keeps what it finished; the next one reads only
    // the rest.
    void aStoppedBuildGoesOnFromWhereItStopped()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        // Six entries, one per category 0 to 5, each with its own number.
        for (int i = 0; i < 6; ++i)
            writeEntry(categoryFolderIn(tree, i) + QStringLiteral("e"), QStringLiteral("第%1篇").arg(i));
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        DiaryIndex index(tree, indexFile);
        int reads = 0;
        // The reader is replaced by one that counts reads and asks for a stop during the third; it
        // still returns that entry's text, so the third read completes.
        index.setEntryReader([&](const QString& path, bool* ok, const AtRestCodec* codec) {
            if (++reads == 3)
                index.requestStop(); // asked while the third entry is read
            return entryPlainText(path, ok, codec);
        });
        const IndexRefresh first = index.refresh();
        // The build stops after the entry being read when the stop came: three read, three
        // indexed, and the partial index saved.
        QCOMPARE(first.read, 3);
        QCOMPARE(first.total, 3);
        QVERIFY(first.saved);
        QCOMPARE(index.search(QStringLiteral("篇"), 10).entries, 3);

        DiaryIndex next(tree, indexFile);
        // Not rebuilt: the saved part is kept and only the three unread entries are read.
        const IndexRefresh second = next.refresh();
        QVERIFY(!second.rebuilt);
        QCOMPARE(second.read, 3);
        QCOMPARE(next.search(QStringLiteral("篇"), 10).entries, 6);
    }

    void damagedOrForeignIndexIsRebuilt_data()
    {
        // Other negative values choose other damage: -2 drops the last two bytes, -3 flips a bit
        // in a segment, -4 removes a segment.
        QTest::addColumn<int>("cutTo"); // bytes kept of the index file; -1: a foreign file
        QTest::newRow("cut short") << 40;
        QTest::newRow("cut before the end mark") << -2;
        QTest::newRow("empty") << 0;
        QTest::newRow("foreign") << -1;
        QTest::newRow("a byte of a segment changed") << -3;
        QTest::newRow("a segment gone") << -4;
    }
    void damagedOrForeignIndexIsRebuilt()
    {
        QFETCH(int, cutTo);
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        writeEntry(categoryFolderIn(tree, 0) + QStringLiteral("a"), QStringLiteral("一二三"));
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        DiaryIndex(tree, indexFile).refresh();
        if (cutTo <= -3) {
            // The test expects the first build to have written a segment under the list's name
            // plus ".1".
            const QString segment = indexFile + QStringLiteral(".1");
            QVERIFY(QFileInfo::exists(segment));
            if (cutTo == -4) {
                QVERIFY(QFile::remove(segment));
            } else {
                QFile damaged(segment);
                QVERIFY(damaged.open(QIODevice::ReadWrite));
                // getChar moves the position on, so the middle is sought twice to overwrite the
                // same byte; XOR with 0x10 changes one bit.
                QVERIFY(damaged.seek(damaged.size() / 2));
                char c = 0;
                QVERIFY(damaged.getChar(&c));
                QVERIFY(damaged.seek(damaged.size() / 2));
                QVERIFY(damaged.putChar(char(c ^ 0x10)));
            }
            DiaryIndex index(tree, indexFile);
            const IndexRefresh r = index.refresh();
            // Either kind of damage makes refresh discard the index and read the one entry again,
            // and the file written then is accepted by the next start.
            QVERIFY(r.rebuilt);
            QCOMPARE(r.read, 1);
            QCOMPARE(index.search(QStringLiteral("二"), 10).entries, 1);
            QCOMPARE(DiaryIndex(tree, indexFile).refresh().read, 0);
            return;
        }
        QFile file(indexFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        // After readAll the position is at the end, so the file is emptied and rewound before the
        // damaged bytes are written from the start.
        QVERIFY(file.resize(0));
        file.seek(0);
        // The foreign file keeps the original length, so only its content, not its size, shows it
        // is no index.
        if (cutTo == -1)
            file.write(QByteArray(bytes.size(), 'z'));
        else
            file.write(bytes.left(cutTo == -2 ? bytes.size() - 2 : cutTo));
        file.close();

        DiaryIndex index(tree, indexFile);
        const IndexRefresh r = index.refresh();
        QVERIFY(r.rebuilt);
        QCOMPARE(r.read, 1);
        QCOMPARE(index.search(QStringLiteral("二"), 10).entries, 1);
        QCOMPARE(DiaryIndex(tree, indexFile).refresh().read, 0); // written whole again
    }

    void sealedDiaryKeepsNoPlainTextInItsIndex()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        const FakeSealing codec;
        const QString entry = categoryFolderIn(tree, 3) + QStringLiteral("a");
        // Written as a normal document and then replaced by its sealed bytes, so only a reader
        // with the codec can get its text.
        writeEntry(entry, QStringLiteral("今天去公园散步 Walking"));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray rtf = file.readAll();
        file.close();
        writeRaw(entry, codec.seal(rtf));

        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        DiaryIndex index(tree, indexFile);
        // The codec is set before refresh so entries are opened with it and index files are sealed
        // with it.
        index.setCodec(&codec);
        QVERIFY(index.refresh().saved);
        // Both words must match, the Latin one through case folding.
        QCOMPARE(index.search(QStringLiteral("公园 walking"), 10).entries, 1);

        // Nothing the index wrote holds the words, in any encoding.
        QDir beside(root.path());
        // The index's files in root are expected to start with "search-", and there must be at
        // least one.
        const QStringList written = beside.entryList({QStringLiteral("search-*")}, QDir::Files);
        QVERIFY(!written.isEmpty());
        for (const QString& name : written) {
            QFile f(beside.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY2(bytes.startsWith("SEAL"), qPrintable(name));
            // Each word is looked for as UTF-8 and as UTF-16 in host byte order.
            for (const QString& word : {QStringLiteral("公园"), QStringLiteral("Walking")}) {
                QVERIFY(!bytes.contains(word.toUtf8()));
                QVERIFY(!bytes.contains(
                    QByteArray(reinterpret_cast<const char*>(word.utf16()), word.size() * 2)));
            }
        }
        // The next start with the codec reads the index and no entry.
        DiaryIndex again(tree, indexFile);
        again.setCodec(&codec);
        const IndexRefresh r = again.refresh();
        // A sealed index opened with the same codec is kept, so nothing is rebuilt or read.
        QVERIFY(!r.rebuilt);
        QCOMPARE(r.read, 0);
        QCOMPARE(again.search(QStringLiteral("散步"), 10).entries, 1);
    }

    // The index of a plain diary that became encrypted (its list sealed by the conversion, or not) is
    // built again sealed, and its plain files go.
    void plainIndexOfADiaryNowEncryptedIsBuiltAgainSealed()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        writeEntry(categoryFolderIn(tree, 0) + QStringLiteral("a"), QStringLiteral("今天去公园散步"));
        const QString indexFile = DiaryIndex::indexFileBeside(root.path(), UserTree);
        DiaryIndex(tree, indexFile).refresh();
        // filesOf lists the list file together with its segments.
        const QStringList plainFiles = DiaryIndex::filesOf(indexFile);
        QCOMPARE(plainFiles.size(), 2); // the list and one segment
        const FakeSealing codec;
        QFile list(indexFile);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray sealedList = codec.seal(list.readAll());
        list.close();
        // The list is now sealed while its segment is still plain; the entry is sealed next.
        writeRaw(indexFile, sealedList); // what the conversion of the list alone would leave
        QFile entry(categoryFolderIn(tree, 0) + QStringLiteral("a"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray sealedEntry = codec.seal(entry.readAll());
        entry.close();
        writeRaw(entry.fileName(), sealedEntry);

        DiaryIndex index(tree, indexFile);
        index.setCodec(&codec);
        // Refresh with the codec rebuilds the index; afterwards the list and one segment remain,
        // and both must carry the mark, so no plain file is left.
        QVERIFY(index.refresh().rebuilt);
        QCOMPARE(index.search(QStringLiteral("公园"), 10).entries, 1);
        const QStringList files = DiaryIndex::filesOf(indexFile);
        QCOMPARE(files.size(), 2);
        for (const QString& f : files) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll().startsWith("SEAL"), qPrintable(f));
        }
    }

    void indexThatCannotBeWrittenStillSearches()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        writeEntry(categoryFolderIn(tree, 0) + QStringLiteral("a"), QStringLiteral("一二三"));
        // The folder for the index file does not exist, so saving cannot succeed.
        DiaryIndex index(tree, root.path() + QStringLiteral("/no-such-folder/search.idx"));
        const IndexRefresh r = index.refresh();
        // A failed save reports saved as false with an error text, yet refresh has read the entry
        // and search answers from what it holds.
        QVERIFY(!r.saved);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(index.search(QStringLiteral("三"), 10).entries, 1);
    }

    void entryMoments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        // A standard name gives both date and time.
        QTest::newRow("standard") << QStringLiteral("2010年09月02日18时42分06秒.mmi") << QDate(2010, 9, 2)
                                  << QTime(18, 42, 6);
        // A name with only the date part gives a null time.
        QTest::newRow("typed, date only")
            << QStringLiteral("2024年02月29日 旅行") << QDate(2024, 2, 29) << QTime();
        // 29 February 2023 does not exist, so there is no date, and the time is dropped too even
        // though 08:00:00 is valid.
        QTest::newRow("no such day") << QStringLiteral("2023年02月29日08时00分00秒.mmi") << QDate()
                                     << QTime();
        // Hour 25 invalidates only the time; the valid date is kept.
        QTest::newRow("no such time")
            << QStringLiteral("2023年03月01日25时00分00秒.mmi") << QDate(2023, 3, 1) << QTime();
        // Only the 年, 月 and 日 marks are recognised; dashes give nothing.
        QTest::newRow("other marks") << QStringLiteral("2023-03-01 日记") << QDate() << QTime();
        QTest::newRow("cut short") << QStringLiteral("2023年03月0") << QDate() << QTime();
        // Unlike search folding, full-width digits are not accepted in names.
        QTest::newRow("full-width digits") << QStringLiteral("２０２３年03月01日") << QDate() << QTime();
    }
    void entryMoments()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        // entryMoment reads date and time from the name alone, without touching a file.
        const EntryMoment m = entryMoment(name);
        QCOMPARE(m.date, date);
        QCOMPARE(m.time, time);
    }

    void daysComeFromEveryCategory()
    {
        QTemporaryDir root;
        const QString tree = root.path() + QStringLiteral("/userb/");
        // Entries are written in mixed category order, including a date-only name and one with no
        // date at all.
        for (const auto& [category, name] :
             std::initializer_list<std::pair<int, const char*>>{{4, "2026年05月04日21时00分00秒.mmi"},
                                                                {0, "2026年05月04日08时30分00秒.mmi"},
                                                                {9, "2026年05月04日 随想"},
                                                                {0, "2026年05月05日07时00分00秒.mmi"},
                                                                {2, "会议记录"}})
            writeEntry(categoryFolderIn(tree, category) + QString::fromUtf8(name), QStringLiteral("x"));
        // A name without a date stands on the day its file was last written.
        QFile named(categoryFolderIn(tree, 2) + QStringLiteral("会议记录"));
        QVERIFY(named.open(QIODevice::ReadWrite));
        QVERIFY(
            named.setFileTime(QDateTime(QDate(2026, 5, 5), QTime(12, 0)), QFileDevice::FileModificationTime));
        named.close();
        // diaryDays gathers the entries of every category by day; QMap keys come sorted by date.
        const QMap<QDate, QList<DayEntry>> days = diaryDays(tree);
        QCOMPARE(days.keys(), (QList<QDate>{QDate(2026, 5, 4), QDate(2026, 5, 5)}));
        QStringList fourth;
        for (const DayEntry& e : days.value(QDate(2026, 5, 4)))
            fourth << QStringLiteral("%1 %2").arg(e.category).arg(e.name);
        // Within a day entries are ordered by time, not by category; the date-only entry, having
        // no time, comes first.
        QCOMPARE(fourth, (QStringList{QStringLiteral("9 2026年05月04日 随想"),
                                      QStringLiteral("0 2026年05月04日08时30分00秒.mmi"),
                                      QStringLiteral("4 2026年05月04日21时00分00秒.mmi")}));
        const QList<DayEntry> fifth = days.value(QDate(2026, 5, 5));
        QCOMPARE(fifth.size(), 2);
        // The named entry takes its day and time from its file time, 12:00, so it follows the
        // 07:00 entry.
        QCOMPARE(fifth[1].name, QStringLiteral("会议记录"));
        QCOMPARE(fifth[1].time, QTime(12, 0));
    }
};

// QTEST_MAIN provides main, creating the application object and running every test slot.
QTEST_MAIN(DiarySearchTest)
#include "tst_diarysearch.moc"
