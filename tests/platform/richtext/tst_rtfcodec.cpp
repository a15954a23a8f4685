// The diary file format: what we write reads back as the same body, what other writers produce
// reads with the right text, and anything else is refused without touching the target.
#include "RichTextTestUtil.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace quillora;
using namespace quillora::test;

Q_DECLARE_METATYPE(std::function<void(QTextDocument&)>)

using Builder = std::function<void(QTextDocument&)>;

namespace {

QTextCharFormat chars(const QString& font, double size, bool b, bool i, bool u, bool s,
                      std::optional<QColor> color = std::nullopt)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{font});
    f.setFontPointSize(size);
    f.setFontWeight(b ? QFont::Bold : QFont::Normal);
    f.setFontItalic(i);
    f.setFontUnderline(u);
    f.setFontStrikeOut(s);
    if (color)
        f.setForeground(*color);
    return f;
}

void newParagraph(QTextCursor& c, Qt::Alignment alignment)
{
    c.insertBlock();
    QTextBlockFormat b;
    b.setAlignment(alignment);
    c.setBlockFormat(b);
}

QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(QUILLORA_RTF_DATA "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

int pictureCount(const QTextDocument& doc)
{
    int n = 0;
    for (const Run& r : describe(doc).runs)
        n += r.object.startsWith(QLatin1String("picture"));
    return n;
}

} // namespace

class RtfCodecTest : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void backgroundRoundTrip();
    void partOfADocument();
    void otherWriters();
    void codePagesAndUnicode_data();
    void codePagesAndUnicode();
    void foreignPictures();
    void pictureDataInAnyLayout();
    void textEndsAtEveryDelimiter();
    void footnotes();
    void longRunsOfEveryBlock();
    void damagedDocumentsAreMended_data();
    void damagedDocumentsAreMended();
    void malformedInputIsRefused_data();
    void malformedInputIsRefused();
    void unknownWordsArePassedOverAndCounted();
};

static QTextCharFormat anchorFormatOf(const QTextDocument& doc)
{
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(5);
    return c.charFormat();
}

void RtfCodecTest::roundTrip_data()
{
    QTest::addColumn<Builder>("build");
    QTest::newRow("empty") << Builder([](QTextDocument&) {});
    QTest::newRow("plain Chinese") << Builder([](QTextDocument& d) {
        QTextCursor c(&d);
        c.insertText(QStringLiteral("今天天气很好，我们去公园散步。\n晚上写日记：心情愉快！"));
    });
    QTest::newRow("every attribute") << Builder([](QTextDocument& d) {
        QTextCursor c(&d);
        c.insertText(QStringLiteral("宋体 10.5 "),
                     chars(QStringLiteral("宋体"), 10.5, false, false, false, false));
        c.insertText(QStringLiteral("bold "), chars(QStringLiteral("Arial"), 12, true, false, false, false));
        c.insertText(QStringLiteral("italic "),
                     chars(QStringLiteral("Arial"), 12, false, true, false, false));
        c.insertText(QStringLiteral("underline "),
                     chars(QStringLiteral("Arial"), 12, false, false, true, false));
        c.insertText(QStringLiteral("strike "),
                     chars(QStringLiteral("Arial"), 12, false, false, false, true));
        c.insertText(QStringLiteral("all "),
                     chars(QStringLiteral("Serif"), 36, true, true, true, true, Qt::red));
        c.insertText(QStringLiteral("{braces} \\ back\tslash"),
                     chars(QStringLiteral("Serif"), 7.5, false, false, false, false, QColor(1, 2, 3)));
        newParagraph(c, Qt::AlignHCenter);
        c.insertText(QStringLiteral("centred 😀 emoji"),
                     chars(QStringLiteral("Sans"), 9, false, false, false, false));
        newParagraph(c, Qt::AlignRight);
        c.insertText(QStringLiteral("right"), chars(QStringLiteral("Sans"), 9, false, false, false, false));
        newParagraph(c, Qt::AlignJustify);
        c.insertText(QStringLiteral("justified"));
        c.insertText(QString(QChar::LineSeparator) + QStringLiteral("line\u00a0two"));
    });
    QTest::newRow("pictures") << Builder([](QTextDocument& d) {
        QTextCursor c(&d);
        c.insertText(QStringLiteral("图："));
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     pictureFormat(c.charFormat(), encoded(samplePicture(37, 21, 1), "PNG"),
                                   QStringLiteral("png"), QSizeF(74, 42)));
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     pictureFormat(chars(QStringLiteral("Arial"), 20, true, false, false, false),
                                   encoded(samplePicture(16, 16, 2), "JPEG"), QStringLiteral("jpeg"),
                                   QSizeF(16, 16)));
        newParagraph(c, Qt::AlignHCenter);
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     pictureFormat(c.charFormat(), encoded(samplePicture(5, 5, 3), "PNG"),
                                   QStringLiteral("png"), QSizeF(5, 5)));
    });
    QTest::newRow("embedded files") << Builder([](QTextDocument& d) {
        QTextCursor c(&d);
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes.append(char(i * 31));
        c.insertText(QStringLiteral("附件 "));
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     embeddedFileFormat(c.charFormat(), QStringLiteral("工作计划 2024.xls"), bytes));
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     embeddedFileFormat(c.charFormat(), QStringLiteral("empty.txt"), QByteArray()));
        c.insertText(QStringLiteral(" 后"));
    });
    QTest::newRow("paragraph breaks at both ends") << Builder([](QTextDocument& d) {
        QTextCursor c(&d);
        c.insertText(QStringLiteral("\n\nmiddle\n\n"));
    });
    QTest::newRow("100000 line breaks") << Builder([](QTextDocument& d) {
        QString text;
        for (int i = 0; i < 100000; ++i)
            text += QString::number(i % 10) + QLatin1Char('\n');
        QTextCursor c(&d);
        c.insertText(text);
    });
}

void RtfCodecTest::roundTrip()
{
    QFETCH(Builder, build);
    QTextDocument original;
    build(original);
    const QByteArray rtf = writeRtf(&original);
    for (char ch : rtf)
        QVERIFY2(uchar(ch) < 0x80, "the writer emits plain ASCII");

    QTextDocument read;
    const RtfReadResult result = readRtf(rtf, &read);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!result.repaired);
    const QString difference = firstDifference(describe(original), describe(read));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Writing what was read gives the same file again.
    QCOMPARE(writeRtf(&read), rtf);
}

void RtfCodecTest::backgroundRoundTrip()
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("x"));
    const QByteArray rtf = writeRtf(&doc, {0, -1, QColor(220, 235, 250)});
    QTextDocument read;
    const RtfReadResult result = readRtf(rtf, &read);
    QVERIFY(result.ok);
    QCOMPARE(result.background, std::optional<QColor>(QColor(220, 235, 250)));

    QTextDocument none;
    QVERIFY(!readRtf(writeRtf(&doc), &none).background.has_value());
}

void RtfCodecTest::partOfADocument()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("abc"), chars(QStringLiteral("Arial"), 12, true, false, false, false));
    newParagraph(c, Qt::AlignHCenter);
    c.insertText(QStringLiteral("def"));

    struct Case
    {
        int from, to;
        QString text;
    };
    // Inside one paragraph no break comes along; across a paragraph mark exactly one does.
    for (const Case& k : {Case{1, 3, QStringLiteral("bc")}, Case{1, 4, QStringLiteral("bc\r\n")},
                          Case{2, 6, QStringLiteral("c\r\nde")}, Case{4, 4, QString()}}) {
        QTextDocument part;
        QVERIFY(readRtf(writeRtf(&doc, {k.from, k.to, std::nullopt}), &part).ok);
        QCOMPARE(describe(part).text, k.text);
    }
    QTextDocument part;
    QVERIFY(readRtf(writeRtf(&doc, {1, 3, std::nullopt}), &part).ok);
    QVERIFY(describe(part).runs.first().attributes.bold);
}

void RtfCodecTest::otherWriters()
{
    // As the rich-edit control of Windows diary programs writes: GBK bytes, \uN, a metafile and
    // a PNG, the last paragraph ended by \par, and NULs after the closing brace.
    QTextDocument richEdit;
    const RtfReadResult r =
        readRtf(fixture(QStringLiteral("richedit_gbk.rtf")) + QByteArray("\0\0\r\n", 4), &richEdit);
    QVERIFY2(r.ok, qPrintable(r.error));
    const Body body = describe(richEdit);
    QCOMPARE(body.text, QStringLiteral("你好日记\r\n你好ok\r\n\uFFFC\r\n\uFFFC"));
    QCOMPARE(body.runs[0].attributes.fontName, QStringLiteral("宋体"));
    QCOMPARE(body.runs[0].attributes.pointSize, 9.0);
    QCOMPARE(body.runs[2].attributes.bold, true);
    QCOMPARE(body.runs[2].attributes.color, std::optional<QColor>(QColor(255, 0, 0)));
    QCOMPARE(body.runs[3].attributes.fontName, QStringLiteral("Arial"));
    QCOMPARE(body.alignments, (QList<int>{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft}));
    QCOMPARE(body.runs[5].object, QStringLiteral("picture wmetafile8 80x40")); // placeholder of its size
    QCOMPARE(body.runs[7].object, QStringLiteral("picture png 30x30"));
    QCOMPARE(body.runs[7].pixels.pixel(1, 1), qRgb(0, 128, 255));

    // The metafile is written back as it came, so saving an old entry loses nothing.
    const QByteArray again = writeRtf(&richEdit);
    QVERIFY(again.contains("\\wmetafile8\\picw2117\\pich1058\\picwgoal1200\\pichgoal600"));
    QVERIFY(again.contains("0100090000037a0000000000510000000000040000000301080005000000"));

    // As a word processor writes: panose and alternate names in the font table, a style sheet,
    // list table and info to skip, a hyperlink field, list numbering, a table, a picture with
    // its metafile stand-in, and a footnote (its mark written as text, so it gets a number).
    QTextDocument word;
    QVERIFY(readRtf(fixture(QStringLiteral("word_fields_tables.rtf")), &word).ok);
    const Body w = describe(word);
    QCOMPARE(w.text,
             QStringLiteral("Intro link end\r\n1.\tfirst item\r\n中\r\ncell two\r\n\uFFFC\r\nafter1\r\n"
                            "1 note text"));
    QCOMPARE(pictureCount(word), 1);
    QCOMPARE(w.runs[0].attributes.fontName, QStringLiteral("Times New Roman"));
    QCOMPARE(w.alignments[w.alignments.size() - 2], int(Qt::AlignJustify));

    // As an office suite writes Chinese text: its size and weight as associated properties of
    // double-byte characters (\dbch \afs \ab), the Latin text's as the usual ones.
    QTextDocument office;
    QVERIFY(readRtf(R"({\rtf1\ansi{\fonttbl{\f4\fswiss Arial;}})"
                    R"({\hich\af4\loch\f4\fs24\b0\dbch\afs21\ab\dbch \u31895\'3f\u20307\'3f})"
                    R"({\hich\af4\loch\f4\fs21\b bold}})",
                    &office)
                .ok);
    const Body o = describe(office);
    QCOMPARE(o.text, QStringLiteral("粗体bold"));
    QCOMPARE(o.runs.size(), 2); // one look for both runs
    QCOMPARE(o.runs[0].attributes.pointSize, 10.5);
    QVERIFY(o.runs[0].attributes.bold);
}

void RtfCodecTest::codePagesAndUnicode_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("ansicpg936") << QByteArray(R"({\rtf1\ansi\ansicpg936 \'c4\'e3\'ba\'c3})")
                                << QStringLiteral("你好");
    QTest::newRow("fcharset134 over cp1252")
        << QByteArray(
               R"({\rtf1\ansi{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset134 SimSun;}}\f1\'c8\'d5\f0\'e9})")
        << QStringLiteral("日é");
    QTest::newRow("Big5") << QByteArray(
                                 R"({\rtf1\ansi{\fonttbl{\f0\fcharset136 MingLiU;}}\f0\'a4\'a4\'a4\'e5})")
                          << QStringLiteral("中文");
    QTest::newRow("Shift_JIS")
        << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0\'93\'fa\'96\'7b})")
        << QStringLiteral("日本");
    QTest::newRow("cp1252") << QByteArray(R"({\rtf1\ansi\'80 caf\'e9})") << QStringLiteral("€ café");
    QTest::newRow("uN with one-byte stand-in")
        << QByteArray(R"({\rtf1\uc1\u20320?\u-3?})") << QStringLiteral("你\uFFFD");
    QTest::newRow("uc2 with hex stand-in")
        << QByteArray(R"({\rtf1\ansi\ansicpg936{\uc2\u26085\'c8\'d5}x})") << QStringLiteral("日x");
    QTest::newRow("uc0") << QByteArray(R"({\rtf1\uc0\u26085 x})") << QStringLiteral("日x");
    QTest::newRow("surrogate pair") << QByteArray(R"({\rtf1\u-10179?\u-8704?})") << QStringLiteral("😀");
    QTest::newRow("stand-in stops at the group end")
        << QByteArray(R"({\rtf1{\uc3\u26085}abc})") << QStringLiteral("日abc");
    QTest::newRow("symbols and escapes")
        << QByteArray(R"({\rtf1 a\~b\_c\{\}\\\tab d\emdash\lquote\rquote\ldblquote\rdblquote\bullet})")
        << QStringLiteral("a\u00a0b\u2011c{}\\\td\u2014\u2018\u2019\u201c\u201d\u2022");
    QTest::newRow("soft hyphen and control characters given as uN")
        << QByteArray(R"({\rtf1 a\-b\u1?\u31?\u127?\u133?\u173?\u0?c})")
        << QStringLiteral("a\u00adb\u0001\u001f\u007f\u0085\u00ad") + QChar(0) + QStringLiteral("c");
    QTest::newRow("CR and LF given as uN split nothing")
        << QByteArray(R"({\rtf1 a\u13?\u10?b})") << QStringLiteral("ab");
    QTest::newRow("control bytes in plain text are noise")
        << QByteArray("{\\rtf1 a\x01\\'02b\\'09c}") << QStringLiteral("ab\tc");
    QTest::newRow("line break and old par spelling")
        << QByteArray("{\\rtf1 a\\line b\\\nc}") << QStringLiteral("a\r\nb\r\nc");
    QTest::newRow("unknown ignorable destination")
        << QByteArray(R"({\rtf1 a{\*\mystery {deep} text}b})") << QStringLiteral("ab");
    QTest::newRow("field without star")
        << QByteArray(R"({\rtf1{\field{\fldinst PAGE}{\fldrslt 7}}})") << QStringLiteral("7");
    QTest::newRow("bytes after the closing brace")
        << QByteArray("{\\rtf1 x}\r\n\0\0garbage{", 19) << QStringLiteral("x");
    // A destination takes the rest of its group wherever its word stands: text before it stays.
    QTest::newRow("destination after blank space")
        << QByteArray("{\\rtf1{ \\fonttbl{\\f0 Times;}}{\\f0 a}}") << QStringLiteral(" a");
    QTest::newRow("destination after text")
        << QByteArray(R"({\rtf1{*\generator Writer 1.0;}x})") << QStringLiteral("*x");
    QTest::newRow("fallback of nested tables")
        << QByteArray(R"({\rtf1 a\nestcell{\*\nesttableprops\nestrow}{\nonesttables fallback\par}b})")
        << QStringLiteral("a\r\nb");
    QTest::newRow("the Unicode half of upr")
        << QByteArray(
               R"({\rtf1{\upr{\fonttbl{\f0\fcharset0 Old;}}{\*\ud{\fonttbl{\f0\fcharset134 New;}}}}\f0\'c4\'e3})")
        << QStringLiteral("你");
    // Every character set of the specification, Mac ones included, and a font's own \cpg.
    QTest::newRow("Mac Japanese")
        << QByteArray(R"({\rtf1\mac\ansicpg10001{\fonttbl\f0\fcharset78 Hira;}\f0\'82\'a8\'93\'c7\'fd})")
        << QStringLiteral("お読©");
    QTest::newRow("Mac Roman document") << QByteArray(R"({\rtf1\mac \'8e\'a5})") << QStringLiteral("é•");
    QTest::newRow("Mac Cyrillic font")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset89 Cyr;}}\f0\'80\'e0})") << QStringLiteral("Аа");
    QTest::newRow("Mac Central European font")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset88 CE;}}\f0\'81})") << QStringLiteral("Ā");
    QTest::newRow("ansicpg866") << QByteArray(R"({\rtf1\ansi\ansicpg866 \'80\'a0})") << QStringLiteral("Аа");
    QTest::newRow("UTF-8 font") << QByteArray(
                                       R"({\rtf1{\fonttbl{\f0\fcharset128\cpg65001 Arial;}}\f0\'e4\'b8\'ad})")
                                << QStringLiteral("中");
    // Symbol fonts draw pictures at letters' places: their bytes and private-range \uN mapped.
    QTest::newRow("Symbol font")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\f1\'b7 a\u-3913?\f0\'b7})")
        << QStringLiteral("• α•·");
    QTest::newRow("Symbol named without character set")
        << QByteArray(R"({\rtf1{\fonttbl{\f3 Symbol;}}\f3\'b7})") << QStringLiteral("•");
    QTest::newRow("Wingdings bullets")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings;}}\f0\'a7\'d8\'fc\'41})")
        << QStringLiteral("▪➢✔\uF041");
    // A list item's number comes from its list's level; the number it brings itself (\listtext,
    // written for readers that know no list tables) stands only where its list is not in the table.
    QTest::newRow("numbers from the list table")
        << QByteArray(
               R"({\rtf1{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\levelstartat3\levelfollow1)"
               R"({\leveltext\'02\'00.;}{\levelnumbers\'01;}}{\listlevel\levelnfc4{\leveltext\'04\'00.\'01);}})"
               R"(\listid7}}{\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}})"
               R"(\pard\ls1 one\par\pard\ls1\ilvl1 sub\par\pard\ls1 two\par\pard\ls1{\listtext 9.\tab}own\par})")
        << QStringLiteral("3. one\r\n3.a)\tsub\r\n4. two\r\n5. own");
    QTest::newRow("own numbers where the list is not in the table")
        << QByteArray(R"({\rtf1{\listtext 10.\tab}\pard\ls23 item\par{\pntext 1.\tab}\pard\ls4 )"
                      R"(next\par\pard{\listtext \'b7\tab}\par})")
        << QStringLiteral("10.\titem\r\n1.\tnext\r\n·\t");
    // Word writes a Chinese level text in the font's double-byte code page; its length counts
    // characters, and the numbers take the level's own style.
    QTest::newRow("Chinese level texts and number styles")
        << QByteArray(
               R"({\rtf1\ansi\ansicpg936{\*\listtable{\list{\listlevel\levelnfc30{\leveltext\'04\'b5\'da\'00)"
               R"(\'d5\'c2\'a1\'a2;}}{\listlevel\levelnfc37{\leveltext\'02\'01\'a1\'a2;}}\listid1}{\list)"
               R"({\listlevel\levelnfc29\levelfollow2{\leveltext\'01\'00;}}\listid2}{\list{\listlevel\levelnfc32)"
               R"(\levelstartat11\levelfollow1{\leveltext\'01\'00;}}\listid3}}{\*\listoverridetable)"
               R"({\listoverride\listid1\ls1}{\listoverride\listid2\ls2}{\listoverride\listid3\ls3}})"
               R"(\pard\ls1 a\par\pard\ls1 b\par\pard\ls1\ilvl1 c\par\pard\ls2 d\par\pard\ls3 e\par})")
        << QStringLiteral("第甲章、\ta\r\n第乙章、\tb\r\n一、\tc\r\n㈠d\r\n甲戌 e");
    QTest::newRow("bullets from the list table")
        << QByteArray(
               R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}{\*\listtable{\list{\listlevel\levelnfc23)"
               R"({\leveltext\'01\'b7;}\f1}\listid2}{\list{\listlevel\levelnfc23\levelfollow2)"
               R"({\*\levelmarker \{circle\}}{\leveltext\'02\'05.;}}\listid3}{\list{\listlevel\levelnfc1)"
               R"({\leveltext\'02\'00.;}}\listid4}}{\*\listoverridetable{\listoverride\listid2\ls1})"
               R"({\listoverride\listid3\ls2}{\listoverride\listid4\ls3}})"
               R"(\pard\ls1 a\par\pard\ls2 b\par\pard\ls3 c\par\pard\ls3 d\par\pard\ls9 e\par})")
        << QStringLiteral("•\ta\r\n◦b\r\nI.\tc\r\nII.\td\r\ne");
    QTest::newRow("other symbol fonts keep their bytes")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset2 Marlett;}}\f0 a})") << QStringLiteral("a");
}

void RtfCodecTest::codePagesAndUnicode()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    const RtfReadResult result = readRtf(rtf, &doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(describe(doc).text, text);
}

void RtfCodecTest::footnotes()
{
    // As word processors write notes: the anchor \chftn and its \footnote group, the number again
    // inside, formatting and two paragraphs; an anchor inside the anchor's group (as Word writes).
    const QByteArray rtf = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Text\chftn)"
                           R"({\footnote\pard\plain{\super\chftn}\tab Note \b bold\b0 .\par Two.\par} more)"
                           R"({\super\chftn{\*\footnote Second.}}\par}
)";
    QTextDocument doc;
    QVERIFY(readRtf(rtf, &doc).ok);
    const QString text = QStringLiteral("Text1 more2\r\n1 Note bold.\r\nTwo.\r\n2 Second.");
    QCOMPARE(describe(doc).text, text);
    const QTextBlock first = doc.begin();
    QTextCursor at(&doc);
    at.setPosition(5);
    QCOMPARE(at.charFormat().intProperty(RichObject::FootnoteAnchor), 1);
    QCOMPARE(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(first.blockFormat().intProperty(RichObject::FootnoteNote), 0);
    QCOMPARE(first.next().blockFormat().intProperty(RichObject::FootnoteNote), 1);
    QCOMPARE(first.next().next().blockFormat().intProperty(RichObject::FootnoteNote), 1);
    QCOMPARE(doc.lastBlock().blockFormat().intProperty(RichObject::FootnoteNote), 2);

    // Written back as real footnotes at their anchors, the notes' text only inside them, and read
    // back the same; a second save gives the same bytes.
    const QByteArray saved = writeRtf(&doc);
    QCOMPARE(saved.count("{\\super\\chftn{\\footnote"), 2);
    const qsizetype note = saved.indexOf("\\footnote");
    QVERIFY(saved.indexOf("Two.") > note && saved.indexOf("Two.") < saved.indexOf(" more"));
    QCOMPARE(saved.count("Second."), 1);
    QTextDocument again;
    QVERIFY(readRtf(saved, &again).ok);
    QCOMPARE(describe(again).text, text);
    QCOMPARE(writeRtf(&again), saved);
    QVERIFY(!saved.contains("\\par}}")); // LibreOffice would add an empty paragraph to each note
    // Blank space and control-character noise before a note's text belong to neither.
    QTextDocument noise;
    QVERIFY(readRtf("{\\rtf1 A\\chftn{\\footnote \\'01\x02 {\\b  }\\tab note}}", &noise).ok);
    QCOMPARE(describe(noise).text, QStringLiteral("A1\r\n1 note"));
    // An empty note keeps the alignment it has: saved twice, the same bytes.
    QTextDocument emptyNote;
    QVERIFY(readRtf(R"({\rtf1{\qc A\chftn{\footnote}}\par})", &emptyNote).ok);
    QTextDocument emptyNoteAgain;
    QVERIFY(readRtf(writeRtf(&emptyNote), &emptyNoteAgain).ok);
    QCOMPARE(emptyNoteAgain.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    QCOMPARE(writeRtf(&emptyNoteAgain), writeRtf(&emptyNote));
    // A struck-through number keeps its look, and what follows it its own: saved twice, the same bytes.
    QTextDocument struck;
    QVERIFY(readRtf(R"({\rtf1{\strike\footnote}\par})", &struck).ok);
    QVERIFY(struck.begin().begin().fragment().charFormat().fontStrikeOut());
    QTextDocument struckAgain;
    QVERIFY(readRtf(writeRtf(&struck), &struckAgain).ok);
    QVERIFY(struckAgain.begin().begin().fragment().charFormat().fontStrikeOut());
    QCOMPARE(writeRtf(&struckAgain), writeRtf(&struck));
    // A note that ends with an empty paragraph keeps it.
    QTextDocument emptyLast;
    QVERIFY(readRtf(R"({\rtf1 A\chftn{\footnote one\par\par}B\par})", &emptyLast).ok);
    QCOMPARE(describe(emptyLast).text, QStringLiteral("A1B\r\n1 one\r\n"));
    QTextDocument emptyLastAgain;
    QVERIFY(readRtf(writeRtf(&emptyLast), &emptyLastAgain).ok);
    QCOMPARE(describe(emptyLastAgain).text, QStringLiteral("A1B\r\n1 one\r\n"));
    // A part with the anchor carries its note along.
    QTextDocument part;
    QVERIFY(readRtf(writeRtf(&doc, {0, 5, std::nullopt}), &part).ok);
    QCOMPARE(describe(part).text, QStringLiteral("Text1\r\n1 Note bold.\r\nTwo."));

    // A note whose anchor is gone keeps its text as a paragraph; text typed after an anchor is
    // no part of it.
    QTextCursor c(&doc);
    c.setPosition(4);
    c.setPosition(5, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QTextDocument orphan;
    QVERIFY(readRtf(writeRtf(&doc), &orphan).ok);
    QCOMPARE(describe(orphan).text, QStringLiteral("Text more1\r\n1 Note bold.\r\nTwo.\r\n1 Second."));
    QVERIFY(!withoutObject(anchorFormatOf(again)).hasProperty(RichObject::FootnoteAnchor));
    QCOMPARE(withoutObject(anchorFormatOf(again)).verticalAlignment(), QTextCharFormat::AlignNormal);
}

void RtfCodecTest::foreignPictures()
{
    // A 2 x 1 device-independent bitmap, 24 bits, bottom-up: a blue and a green pixel.
    const QByteArray dib = QByteArray::fromHex("2800000002000000010000000100180000000000"
                                               "0800000000000000000000000000000000000000") +
                           QByteArray::fromHex("ff000000ff000000");
    const QByteArray png = encoded(samplePicture(3, 2), "PNG");
    const QByteArray rtf = "{\\rtf1{\\pict\\dibitmap0\\picw2\\pich1 " + dib.toHex() +
                           "}"
                           "{\\pict\\pngblip\\bin" +
                           QByteArray::number(png.size()) + " " + png +
                           "}"
                           "{\\pict\\emfblip\\picw2540\\pich1270 0100}}";
    QTextDocument doc;
    const RtfReadResult result = readRtf(rtf, &doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    const Body body = describe(doc);
    QCOMPARE(body.runs.size(), 4);
    QCOMPARE(body.runs[0].object, QStringLiteral("picture png 2x1")); // the bitmap became a PNG
    QCOMPARE(body.runs[0].pixels.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(body.runs[0].pixels.pixel(1, 0), qRgb(0, 255, 0));
    QCOMPARE(body.runs[1].pixels, samplePicture(3, 2).convertToFormat(QImage::Format_ARGB32)); // via \bin
    QCOMPARE(body.runs[2].object, QStringLiteral("picture emfblip 96x48")); // 2.54 cm x 1.27 cm
}

void RtfCodecTest::pictureDataInAnyLayout()
{
    // Hexadecimal picture data as writers lay it out: lines of 128 digits, one long line, lines of an
    // odd length (a byte's two digits on two lines), digits apart, capitals, CR LF line ends.
    const QImage picture = samplePicture(23, 17, 5);
    const QByteArray hex = encoded(picture, "PNG").toHex();
    const auto lines = [&hex](int width, const QByteArray& end) {
        QByteArray out;
        for (qsizetype at = 0; at < hex.size(); at += width)
            out += hex.mid(at, width) + end;
        return out;
    };
    QByteArray spaced;
    for (qsizetype at = 0; at < hex.size(); ++at)
        spaced += hex.at(at) + QByteArray(at % 3 == 0 ? " " : at % 5 == 0 ? "\t" : "");
    const QList<QPair<const char*, QByteArray>> layouts = {
        {"lines of 128", "\n" + lines(128, "\n")}, {"one line", " " + hex},
        {"odd lines", "\n" + lines(37, "\n")},     {"CR LF lines of 15", "\r\n" + lines(15, "\r\n")},
        {"spaces and tabs", " " + spaced},         {"capitals", " " + hex.toUpper()},
    };
    for (const auto& [name, data] : layouts) {
        const QByteArray rtf = "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip" + data +
                               "}}{\\nonshppict{\\pict\\wmetafile8 " + lines(128, "\n") + "}}b}";
        QTextDocument doc;
        const RtfReadResult result = readRtf(rtf, &doc);
        QVERIFY2(result.ok, name);
        const Body body = describe(doc);
        QVERIFY2(body.text == QStringLiteral("a\uFFFCb"), name);
        QVERIFY2(body.runs.size() >= 3 &&
                     body.runs[1].pixels == picture.convertToFormat(QImage::Format_ARGB32),
                 name);
    }
}

void RtfCodecTest::textEndsAtEveryDelimiter()
{
    // Plain text runs to the next brace, backslash or line break wherever that falls, also deep in a
    // long run.
    const QList<QPair<QByteArray, QString>> ends = {
        {"{}c", QStringLiteral("c")},         {"{\\b c}", QStringLiteral("c")}, {"}", QString()},
        {"\\par c", QStringLiteral("\r\nc")}, {"\r\nc", QStringLiteral("c")},   {"\nc", QStringLiteral("c")},
    };
    for (int length = 1; length <= 48; ++length) {
        QByteArray run;
        for (int i = 0; i < length; ++i)
            run += char('a' + i % 26);
        for (const auto& [end, after] : ends) {
            QTextDocument doc;
            const QByteArray rtf = "{\\rtf1 " + run + end + (end == "}" ? "" : "}");
            QVERIFY2(readRtf(rtf, &doc).ok, rtf.constData());
            if (describe(doc).text != QString::fromLatin1(run) + after)
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(rtf), describe(doc).text)));
        }
    }
}

namespace {

// Units that are structure in a document rather than text: line and paragraph breaks, frame
// markers. Surrogates come as whole pairs.
bool isStructure(char16_t u)
{
    return u == '\r' || u == '\n' || u == 0x2028 || u == 0x2029 || u == 0xfdd0 || u == 0xfdd1;
}

// \a length units of one 4096-unit block of the BMP (block 16: characters beyond it, as
// surrogate pairs), in order from a start that varies with the length.
QString runOfBlock(int block, int length)
{
    QString run;
    run.reserve(length + 1);
    int i = length * 131;
    while (run.size() < length) {
        if (block == 16) {
            const char32_t c = 0x10000 + char32_t(i++ % 0x100000);
            run += QString::fromUcs4(&c, 1);
            continue;
        }
        const char16_t u = char16_t(block * 4096 + i++ % 4096);
        if (!isStructure(u) && !QChar::isSurrogate(u))
            run += QChar(u);
    }
    return run.left(length);
}

} // namespace

void RtfCodecTest::longRunsOfEveryBlock()
{
    // Every unit takes up to nine bytes in the file ("\u-32768?"): long runs of the longest units
    // must fit whatever the writer reserved, in the body and in the font table alike.
    QList<int> lengths;
    for (int n = 1; n <= 48; ++n)
        lengths << n;
    for (int n = 60; n <= 5000; n = n * 5 / 4)
        lengths << n;
    for (int block = 0; block <= 16; ++block) {
        for (int length : lengths) {
            const QString run = runOfBlock(block, length);
            QTextDocument doc;
            QTextCharFormat format;
            // The reader trims a font name, so the run sits between two letters there.
            const QString fontName = QLatin1Char('F') + run.left(length / 2 + 1) + QLatin1Char('F');
            format.setFontFamilies(QStringList{fontName});
            QTextCursor(&doc).insertText(run, format);
            QTextDocument read;
            const RtfReadResult result = readRtf(writeRtf(&doc), &read);
            QVERIFY2(result.ok, qPrintable(result.error));
            const Body body = describe(read);
            if (body.text != run || body.runs.first().attributes.fontName != fontName)
                QFAIL(qPrintable(QStringLiteral("block %1, %2 units: %3")
                                     .arg(block)
                                     .arg(length)
                                     .arg(body.text != run ? QStringLiteral("body differs")
                                                           : QStringLiteral("font name differs"))));
        }
    }
}

void RtfCodecTest::damagedDocumentsAreMended_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QString>("reason");

    QTextDocument diary;
    QTextCursor c(&diary);
    c.insertText(QStringLiteral("一篇日记\n第二段"));
    c.insertText(QString(QChar::ObjectReplacementCharacter),
                 pictureFormat(c.charFormat(), encoded(samplePicture(20, 20, 4), "PNG"),
                               QStringLiteral("png"), QSizeF(20, 20)));
    const QByteArray withPicture = writeRtf(&diary);
    c.insertText(QStringLiteral("附件"));
    QByteArray fileBytes;
    for (int i = 0; i < 2000; ++i)
        fileBytes.append(char(i * 7));
    c.insertText(QString(QChar::ObjectReplacementCharacter),
                 embeddedFileFormat(c.charFormat(), QStringLiteral("plan.xls"), fileBytes));
    const QByteArray withFile = writeRtf(&diary);
    const QString cut = QStringLiteral("不完整");
    const QString blank = QStringLiteral("空白");

    QTest::newRow("last brace missing")
        << withPicture.chopped(1) << QStringLiteral("一篇日记\r\n第二段\uFFFC") << 1 << cut;
    QTest::newRow("groups left open")
        << QByteArray(R"({\rtf1{\b bold {\i both)") << QStringLiteral("bold both") << 0 << cut;
    QTest::newRow("cut inside a picture") << withPicture.left(withPicture.indexOf("\\pict") + 200)
                                          << QStringLiteral("一篇日记\r\n第二段") << 0 << cut;
    QTest::newRow("cut inside \\bin picture data")
        << QByteArray(R"({\rtf1 a{\pict\pngblip\bin999999 ab)") << QStringLiteral("a") << 0 << cut;
    QTest::newRow("cut inside an object's data")
        << withFile.left(withFile.indexOf("\\objdata") + 400)
        << QStringLiteral("一篇日记\r\n第二段\uFFFC附件") << 1 << cut;
    QTest::newRow("cut inside an object's result")
        << withFile.left(withFile.indexOf("\\result") + 30) << QStringLiteral("一篇日记\r\n第二段\uFFFC附件")
        << 1 << cut;
    QTest::newRow("backslash at the end") << QByteArray(R"({\rtf1 x\)") << QStringLiteral("x") << 0 << cut;
    QTest::newRow("half a hex byte") << QByteArray(R"({\rtf1 x\'c)") << QStringLiteral("x") << 0 << cut;
    QTest::newRow("nothing after the header") << QByteArray(R"({\rtf1)") << QString() << 0 << cut;
    QTest::newRow("blank lines before")
        << QByteArray("\r\n\r\n \t{\\rtf1 x}") << QStringLiteral("x") << 0 << blank;
    QTest::newRow("byte order mark before")
        << QByteArray("\xEF\xBB\xBF{\\rtf1 x}") << QStringLiteral("x") << 0 << blank;
    QTest::newRow("both") << QByteArray("\xEF\xBB\xBF\n{\\rtf1 x") << QStringLiteral("x") << 0 << cut;
    QTest::newRow("line break inside the start")
        << QByteArray("{\n    \\rtf1 x}") << QStringLiteral("x") << 0 << QStringLiteral("开头的标记");
}

void RtfCodecTest::damagedDocumentsAreMended()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    QFETCH(int, objects);
    QFETCH(QString, reason);
    QVERIFY(looksLikeRtf(input));
    QTextDocument doc;
    const RtfReadResult result = readRtf(input, &doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.repaired);
    QVERIFY2(result.repairReason.contains(reason), qPrintable(result.repairReason));
    const Body body = describe(doc);
    QCOMPARE(body.text, text);
    int objectsRead = 0;
    for (const Run& r : body.runs)
        objectsRead +=
            r.object.startsWith(QLatin1String("picture")) || r.object.startsWith(QLatin1String("file"));
    QCOMPARE(objectsRead, objects);
    // Whatever was kept is whole: a picture shows, a file has all its bytes.
    for (const Run& r : body.runs) {
        if (r.object.startsWith(QLatin1String("picture")))
            QCOMPARE(r.pixels.size(), QSize(20, 20));
        if (r.object.startsWith(QLatin1String("file")))
            QCOMPARE(r.fileBytes.size(), 2000);
    }
    // Mended once, the document is sound: written again, it reads without repair.
    QTextDocument again;
    const RtfReadResult second = readRtf(writeRtf(&doc), &again);
    QVERIFY(second.ok && !second.repaired);
    QCOMPARE(describe(again).text, text);
}

void RtfCodecTest::malformedInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("input");
    // Where the fault lies: the error names a byte at or just after it (-1: refused before reading).
    QTest::addColumn<int>("faultAt");
    const QByteArray good = writeRtf([] {
        static QTextDocument d;
        QTextCursor(&d).insertText(QStringLiteral("一篇日记"));
        return &d;
    }());
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("plain text") << QByteArray("今天很好").append("\n") << -1;
    QTest::newRow("HTML") << QByteArray("<html><body>x</body></html>") << -1;
    QTest::newRow("brace without rtf") << QByteArray("{\\pard x}") << -1;
    QTest::newRow("text inside the start") << QByteArray("{ x \\rtf1 x}") << -1;
    QTest::newRow("blank space before something else") << QByteArray("\r\n  \xEF\xBB\xBF{\\pard x}") << -1;
    QTest::newRow("bad hex byte") << QByteArray("{\\rtf1 \\'zz}") << 7;
    QTest::newRow("bad picture data") << QByteArray("{\\rtf1{\\pict\\pngblip 89xx}}") << 20;
    QTest::newRow("negative bin") << QByteArray("{\\rtf1{\\pict\\bin-5 ab}}") << 13;
    QTest::newRow("endless nesting") << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') << 7 + 999;
    QTest::newRow("control word too long") << QByteArray("{\\rtf1 \\") + QByteArray(100, 'a') + "}"
                                           << 8 + 32; // where the word is too long to be one
    QTest::newRow("blank space before a bad picture") << QByteArray("  {\\rtf1{\\pict\\pngblip 89xx}}") << 22;
}

void RtfCodecTest::malformedInputIsRefused()
{
    QFETCH(QByteArray, input);
    QFETCH(int, faultAt);
    QTextDocument doc;
    const RtfReadResult result = readRtf(input, &doc);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    if (faultAt < 0) {
        QCOMPARE(result.errorPosition, qsizetype(-1));
        return;
    }
    QVERIFY2(result.errorPosition >= faultAt && result.errorPosition <= faultAt + 8,
             qPrintable(QString::number(result.errorPosition)));
    QVERIFY2(result.error.contains(QString::number(result.errorPosition)), qPrintable(result.error));
}

// Words of other programs and later versions are passed over and counted; a known word that is no
// destination after \\* takes its group with it.
void RtfCodecTest::unknownWordsArePassedOverAndCounted()
{
    QTextDocument doc;
    const RtfReadResult result = readRtf(
        "{\\rtf1\\ansi\\rsid42 \\insrsid7 a{\\*\\myown hidden}b{\\*\\b hidden too}c\\b d\\b0 e\\par}", &doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.unknownWords, 3);
    QCOMPARE(doc.toPlainText(), QStringLiteral("abcde"));
    QTextCursor c(&doc);
    c.setPosition(4);
    QVERIFY(c.charFormat().fontWeight() == QFont::Bold);
    c.setPosition(5);
    QVERIFY(c.charFormat().fontWeight() != QFont::Bold);
}

QTEST_MAIN(RtfCodecTest)
#include "tst_rtfcodec.moc"
