// The body control as the editors use it: typed text and positions, attributes over selections,
// files, RTF of the selection, pictures, embedded files, paste, drag and drop, and its events.
#include "RichTextTestUtil.h"
#include "TestContext.h"
#include "platform/ShellOpen.h"
#include "platform/richtext/AppendToSelection.h"
#include "platform/richtext/ObjectRenderer.h"
#include "platform/richtext/RichTextControl.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace quillora;
using namespace quillora::test;

namespace {

// A control shown on the offscreen screen, as the editors show their body.
struct Shown
{
    RichTextControl rich;
    // Shows the control and waits until it is exposed. A QVERIFY failure returns only from the
    // constructor, so the test goes on with a control that is not shown.
    Shown()
    {
        rich.resize(500, 400);
        rich.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rich));
    }
};

// Positions and lengths are counted in the units of Text(), where a line break is the two units CR
// LF.
void select(RichTextControl& rich, int start, int length)
{
    rich.setSelStart(start);
    rich.setSelLength(length);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The viewport point at the middle of the character at document position \a pos.
QPoint pointOfCharacter(RichTextControl& rich, int pos)
{
    // The position is a document position, where a paragraph break counts one and not the two it
    // has in Text(). The point lies halfway between the caret before and after the character; for
    // example, caret x 10 and 30 give x 20.
    QTextCursor c(rich.document());
    c.setPosition(pos);
    const QRect left = rich.cursorRect(c);
    c.setPosition(pos + 1);
    const QRect right = rich.cursorRect(c);
    return QPoint((left.x() + right.x()) / 2, right.center().y());
}

// The key the main window's scramble uses, applied to the low byte of every unit.
QString scrambled(QString text)
{
    // XOR with 0x80 flips bit 7 of each UTF-16 unit, so scrambling twice gives the text back. For
    // example, 'A' (0x41) becomes 0xC1, and CR (0x0D) becomes 0x8D.
    for (QChar& c : text)
        c = QChar(char16_t(c.unicode() ^ 0x80));
    return text;
}

// Writes bytes to 1.xls in dir and returns its path, or an empty string when the file cannot be
// opened or written in full.
QString sampleAttachment(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("1.xls"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// Each of these modes makes main run openObjectAndQuit, with argv[1] holding the mode and argv[2]
// the entry path.
const char OpenObjectAndQuit[] = "--open-object-and-quit";
const char OpenObjectAndDie[] = "--open-object-and-die";   // killed as by kill -9
const char OpenObjectAndWait[] = "--open-object-and-wait"; // runs until its input ends

// As the program: loads an entry, opens its embedded file (printing the copy's path and
// whether it is there), then ends as asked.
int openObjectAndQuit(int argc, char** argv)
{
    // Exit code 3 means the entry did not load, and 4 means its object did not open. The handler
    // prints the copy's path, then 1 or 0 for whether that path is a file at that moment.
    QApplication app(argc, argv);
    RichTextControl rich;
    if (!rich.LoadFile(QString::fromLocal8Bit(argv[2])))
        return 3;
    rich.setOpenFileHandler([](const QString& path) {
        std::printf("%s\n%d\n", qPrintable(path), int(QFileInfo(path).isFile()));
        return true;
    });
    if (!rich.openObjectAt(int(rich.document()->toRawText().indexOf(QChar::ObjectReplacementCharacter))))
        return 4;
    // SIGKILL skips the stdio flush at exit, so without this flush the parent would read no path
    // from a killed run.
    std::fflush(stdout);
    if (qstrcmp(argv[1], OpenObjectAndDie) == 0)
        std::raise(SIGKILL);
    if (qstrcmp(argv[1], OpenObjectAndWait) == 0) {
        // Reads and throws away standard input until it ends, so the run lasts until the parent
        // closes its write channel.
        char buffer[16];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
    }
    // The zero timer lets exec() start and then return at once, so the program ends through a
    // normal event-loop exit.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

class RichTextControlTest : public QObject
{
    Q_OBJECT
private slots:
    void typedTextAndPositions();
    void positionsAfterManyLineBreaks();
    void attributesOverSelections();
    void mixedSelectionsHaveNoSingleValue();
    void fontSizeSteps();
    void saveAndLoadKeepTheBody();
    void saveCutShortKeepsTheOldEntry();
    void loadFailureLeavesTheControlAsItWas_data();
    void loadFailureLeavesTheControlAsItWas();
    void damagedEntryOpensRepairedAndUnchanged();
    void undoNeverGoesBackPastTheLoadedBody_data();
    void undoNeverGoesBackPastTheLoadedBody();
    void replaceTextIsOneStepToUndo();
    void scrambleSaveReopenScramble_data();
    void scrambleSaveReopenScramble();
    void appendToSelectionKeepsTheSelection();
    void selectionAsRtf();
    void clipboardPictureTravelsAsRtf();
    void ordinaryPaste();
    void embeddedFileOpensATemporaryCopy();
    void embeddedFileThatCannotBeRead();
    void copiesOfRunsThatAreGoneAreRemoved();
    void reopenedEmbeddedFileHasItsSizeAndOpens();
    void openedCopiesGoWhenTheProgramEnds();
    void dragPictureBetweenControls();
    void rightButtonAndSelectionEvents();
    void textTypedAfterAPictureIsText();
    void textTypedAfterAFootnoteNumberIsText();
};

void RichTextControlTest::typedTextAndPositions()
{
    Shown s;
    RichTextControl& rich = s.rich;
    QTest::keyClicks(&rich, QStringLiteral("ab"));
    QTest::keyClick(&rich, Qt::Key_Return);
    QTest::keyClick(&rich, Qt::Key_Return);
    QTest::keyClicks(&rich, QStringLiteral("cd"));
    // Return gives CR LF in Text(): a, b, CR, LF, CR, LF, c, d make 8 units, so the caret stands
    // at 8.
    QCOMPARE(rich.Text(), QStringLiteral("ab\r\n\r\ncd"));
    QCOMPARE(rich.SelStart(), 8);
    QCOMPARE(rich.SelLength(), 0);

    QTest::keyClick(&rich, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&rich, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&rich, Qt::Key_Left, Qt::ShiftModifier);
    // The carets go 8, 7, 6 and then 4: a move to the left skips a whole CR LF pair.
    QCOMPARE(rich.SelStart(), 4); // the line break counts two
    QCOMPARE(rich.SelLength(), 4);
    QCOMPARE(rich.SelText(), QStringLiteral("\r\ncd"));

    select(rich, 1, 1000); // beyond the end: to the end
    QCOMPARE(rich.SelText(), QStringLiteral("b\r\n\r\ncd"));
    select(rich, 3, 1); // inside a CR LF pair: the end of the line before
    QCOMPARE(rich.SelStart(), 2);

    rich.setSelText(QStringLiteral("X\r\nY"));
    // Inserting the 4 units at position 2 leaves the caret after them, at 6.
    QCOMPARE(rich.Text(), QStringLiteral("abX\r\nY\r\n\r\ncd"));
    QCOMPARE(rich.SelStart(), 6);

    rich.setText(QStringLiteral("one\r\ntwo\nthree\rfour"));
    // A lone LF and a lone CR both become CR LF.
    QCOMPARE(rich.Text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
}

void RichTextControlTest::positionsAfterManyLineBreaks()
{
    RichTextControl rich;
    QString text;
    // 100000 line breaks, each two units in Text(), check that positions stay exact far into a
    // long body.
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("行%1\r\n").arg(i);
    rich.setText(text + QStringLiteral("末尾"));
    const QString shown = rich.Text();
    // Only the two units of "末尾" are added, so setText neither adds nor drops a line break.
    QCOMPARE(shown.size(), text.size() + 2);
    for (const QString& word : {QStringLiteral("行5"), QStringLiteral("行77777"),
                                QStringLiteral("行99999\r\n末"), QStringLiteral("末尾")}) {
        const int at = int(shown.indexOf(word));
        QVERIFY(at >= 0);
        select(rich, at, int(word.size()));
        QCOMPARE(rich.SelText(), word);
        QCOMPARE(rich.SelStart(), at);
    }
}

void RichTextControlTest::attributesOverSelections()
{
    RichTextControl rich;
    rich.setText(QStringLiteral("日记正文\r\n第二段"));
    select(rich, 0, 2);
    rich.setSelBold(true);
    rich.setSelItalic(true);
    rich.setSelUnderline(true);
    rich.setSelStrikeThru(true);
    rich.setSelFontName(QStringLiteral("宋体"));
    QVERIFY(rich.setSelFontSize(10.5));
    rich.setSelColor(QColor(12, 34, 56));
    // Alignment 2 is accepted here, and 3 is refused below, as are font sizes 0 and 5000.
    QVERIFY(rich.setSelAlignment(2));

    select(rich, 0, 2);
    QCOMPARE(rich.SelBold(), std::optional<bool>(true));
    QCOMPARE(rich.SelItalic(), std::optional<bool>(true));
    QCOMPARE(rich.SelUnderline(), std::optional<bool>(true));
    QCOMPARE(rich.SelStrikeThru(), std::optional<bool>(true));
    QCOMPARE(rich.SelFontName(), std::optional<QString>(QStringLiteral("宋体")));
    QCOMPARE(rich.SelFontSize(), std::optional<double>(10.5));
    QCOMPARE(rich.SelColor(), std::optional<QColor>(QColor(12, 34, 56)));
    QCOMPARE(rich.SelAlignment(), std::optional<int>(2));
    select(rich, 2, 2);
    QCOMPARE(rich.SelBold(), std::optional<bool>(false));
    // Alignment belongs to the paragraph, so the plain characters at 2 and 3 still report 2.
    QCOMPARE(rich.SelAlignment(), std::optional<int>(2)); // the same paragraph
    select(rich, 6, 1);
    // Position 6 is the start of the second paragraph: 4 characters plus the CR LF pair.
    QCOMPARE(rich.SelAlignment(), std::optional<int>(0));

    QVERIFY(!rich.setSelAlignment(3));
    QVERIFY(!rich.setSelFontSize(0));
    QVERIFY(!rich.setSelFontSize(5000));

    // The caret's attributes are those typed next.
    rich.setSelStart(2);
    // The caret after a bold character reports bold, because its attributes are the ones that
    // typing will continue.
    QCOMPARE(rich.SelBold(), std::optional<bool>(true));
    rich.setSelBold(false);
    rich.setSelText(QStringLiteral("新"));
    select(rich, 2, 1);
    QCOMPARE(rich.SelBold(), std::optional<bool>(false));
    // The caret's bold is switched off, but its italic is kept, so "新" is plain yet italic.
    QCOMPARE(rich.SelItalic(), std::optional<bool>(true));

    // Setting Text drops every format, the caret's too.
    rich.setSelStart(0);
    rich.setSelBold(true);
    rich.setText(QStringLiteral("纯文本"));
    select(rich, 0, 3);
    QCOMPARE(rich.SelBold(), std::optional<bool>(false));
    QCOMPARE(rich.SelAlignment(), std::optional<int>(0));
    // After setText, the font name is the document's default family.
    QCOMPARE(rich.SelFontName(), std::optional<QString>(rich.document()->defaultFont().family()));
}

void RichTextControlTest::mixedSelectionsHaveNoSingleValue()
{
    RichTextControl rich;
    rich.setText(QStringLiteral("abcd\r\nef"));
    select(rich, 0, 1);
    rich.setSelBold(true);
    rich.setSelItalic(true);
    rich.setSelUnderline(true);
    rich.setSelStrikeThru(true);
    rich.setSelFontName(QStringLiteral("Serif"));
    rich.setSelFontSize(20);
    rich.setSelColor(Qt::red);
    rich.setSelAlignment(1);
    select(rich, 0, 3);
    // Only the first of the three characters is formatted, so each character attribute has no
    // single value and comes back as nullopt.
    QVERIFY(!rich.SelBold());
    QVERIFY(!rich.SelItalic());
    QVERIFY(!rich.SelUnderline());
    QVERIFY(!rich.SelStrikeThru());
    QVERIFY(!rich.SelFontName());
    QVERIFY(!rich.SelFontSize());
    QVERIFY(!rich.SelColor());
    // All three characters lie in the first paragraph, so the alignment is still single. A
    // selection from 2 to 8 spans both paragraphs, which differ.
    QCOMPARE(rich.SelAlignment(), std::optional<int>(1));
    select(rich, 2, 6);
    QVERIFY(!rich.SelAlignment());

    // A picture inside a uniform selection does not make it mixed.
    select(rich, 2, 0);
    // The picture goes in at position 2. The selection from 1 to 5 then covers b, the picture and
    // c, and none of them is bold.
    QVERIFY(rich.insertPicture(samplePicture(4, 4)));
    select(rich, 1, 4);
    QCOMPARE(rich.SelBold(), std::optional<bool>(false));
}

void RichTextControlTest::fontSizeSteps()
{
    RichTextControl rich;
    rich.setText(QStringLiteral("字"));
    select(rich, 0, 1);
    rich.setSelFontSize(10.5);
    // The sizes step by exactly one point from 10.5, without rounding to whole points.
    rich.setSelFontSize(*rich.SelFontSize() + 1);
    QCOMPARE(rich.SelFontSize(), std::optional<double>(11.5));
    rich.setSelFontSize(*rich.SelFontSize() - 1);
    QCOMPARE(rich.SelFontSize(), std::optional<double>(10.5));
}

void RichTextControlTest::saveCutShortKeepsTheOldEntry()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    RichTextControl rich;
    rich.setText(QStringLiteral("昨天的日记"));
    // The first save must succeed, so that there are earlier bytes to compare against.
    QVERIFY(rich.SaveFile(path));
    const QByteArray before = readAll(path);

    // The disk fills up halfway through the next save (a file size limit stands in for it).
    rich.setText(QString(20000, QLatin1Char('x')));
    QString error;
    bool ok = true;
    {
        // Inside this block, writing past 4096 bytes fails. The 20000-character body cannot fit,
        // and the limit ends before the file is read back.
        test::FileSizeLimit limit(4096);
        QVERIFY(limit.isActive());
        ok = rich.SaveFile(path, &error);
    }

    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    // The failed save leaves the earlier entry byte for byte, so the file is never cut short
    // before the new content is complete.
    QCOMPARE(readAll(path), before);
}

void RichTextControlTest::saveAndLoadKeepTheBody()
{
    QTemporaryDir dir;
    RichTextControl rich;
    rich.setText(QStringLiteral("标题\r\n正文 text"));
    select(rich, 0, 2);
    rich.setSelBold(true);
    rich.setSelAlignment(2);
    rich.setSelColor(QColor(200, 0, 100));
    select(rich, 8, 4);
    rich.setSelFontName(QStringLiteral("Serif"));
    rich.setSelFontSize(15.5);
    rich.setSelStart(6);
    // The picture goes in at 6, and the attachment follows it at the caret. That is why the
    // reloaded Text() has two U+FFFC between "正文" and " text".
    QVERIFY(rich.insertPicture(samplePicture(20, 10)));
    const QString attachment = dir.filePath(QStringLiteral("笔记.doc"));
    QFile f(attachment);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Bytes with an embedded NUL, written with an explicit length of 30 so that nothing past the
    // NUL is lost.
    f.write(QByteArray("\xd0\xcf\x11\xe0 not really a document \0\x01\x02", 30));
    f.close();
    QVERIFY(rich.addObject(attachment));
    rich.setBackColor(QColor(250, 240, 220));

    const QString path = dir.filePath(QStringLiteral("2010年09月02日18时42分06秒.mmi"));
    QString error;
    QVERIFY2(rich.SaveFile(path, &error), qPrintable(error));
    QVERIFY(readAll(path).startsWith("{\\rtf1"));

    RichTextControl other;
    QVERIFY2(other.LoadFile(path, &error), qPrintable(error));
    // An empty firstDifference means the described bodies agree in text, runs, attributes and
    // objects.
    const QString difference = firstDifference(describe(*rich.document()), describe(*other.document()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(other.Text(), QStringLiteral("标题\r\n正文\uFFFC\uFFFC text"));
    QCOMPARE(other.BackColor(), QColor(250, 240, 220));
}

void RichTextControlTest::loadFailureLeavesTheControlAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a diary");
    QTest::newRow("a group but no RTF") << QByteArray("{\\pard half a sent}");
    QTest::newRow("empty file") << QByteArray();
}

void RichTextControlTest::loadFailureLeavesTheControlAsItWas()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    RichTextControl rich;
    rich.setText(QStringLiteral("保留的内容"));
    select(rich, 0, 2);
    rich.setSelBold(true);
    const Body before = describe(*rich.document());
    QString error;
    // The missing file below must fail in the same way. Neither failure may touch the bold run set
    // above.
    QVERIFY(!rich.LoadFile(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!rich.LoadFile(dir.filePath(QStringLiteral("missing")), &error));
    QCOMPARE(firstDifference(before, describe(*rich.document())), QString());
}

void RichTextControlTest::damagedEntryOpensRepairedAndUnchanged()
{
    QTemporaryDir dir;
    RichTextControl writer;
    writer.setText(QStringLiteral("一篇日记\r\n第二段"));
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    QVERIFY(writer.SaveFile(path));
    const QByteArray whole = readAll(path);

    RichTextControl rich;
    // Starts as true, so that the check below proves LoadFile writes false for a sound entry.
    bool repaired = true;
    QVERIFY(rich.LoadFile(path, nullptr, &repaired));
    QVERIFY(!repaired);

    // Cut short by a crash, with a blank line before it: read as far as it goes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A leading blank line, then everything before the last paragraph mark.
    f.write("\r\n" + whole.left(whole.lastIndexOf("\\par")));
    f.close();
    QString error;
    QVERIFY2(rich.LoadFile(path, &error, &repaired), qPrintable(error));
    QVERIFY(repaired);
    QCOMPARE(rich.Text(), QStringLiteral("一篇日记\r\n第二段"));
    // Nothing is written until the user saves.
    QVERIFY(!rich.document()->isModified());
    // The repaired body counts as the loaded one: it is not modified and has nothing to undo.
    QVERIFY(!rich.document()->isUndoAvailable());
}

void RichTextControlTest::undoNeverGoesBackPastTheLoadedBody_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("LoadFile") << true;
    QTest::newRow("setText") << false;
}

void RichTextControlTest::undoNeverGoesBackPastTheLoadedBody()
{
    QFETCH(bool, fromFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    const QString entry = QStringLiteral("Quillora Day ABC xyz");
    {
        RichTextControl writer;
        writer.setText(entry);
        select(writer, 0, 8);
        writer.setSelBold(true);
        QVERIFY(writer.SaveFile(path));
    }

    Shown s;
    RichTextControl& rich = s.rich;
    rich.setFocus();
    // Typed before the load, this gives the undo stack something from before the loaded body.
    QTest::keyClicks(&rich, QStringLiteral("earlier"));
    if (fromFile)
        QVERIFY(rich.LoadFile(path));
    else
        rich.setText(entry);
    const Body loaded = describe(*rich.document());
    QVERIFY(!rich.document()->isModified());

    // A click moves the caret without changing the body. The Ctrl+Z after it must not bring back
    // "earlier".
    QTest::mouseClick(rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(rich, 3));
    QTest::keyClick(&rich, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firstDifference(loaded, describe(*rich.document())), QString());
    QVERIFY(!rich.document()->isModified());

    // An edit undoes back to the loaded body and no further.
    QTest::keyClicks(&rich, QStringLiteral("!"));
    QCOMPARE(rich.Text().size(), entry.size() + 1);
    QVERIFY(rich.document()->isModified());
    QTest::keyClick(&rich, Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z removes "!". The second must stop at the loaded body, leaving it
    // unmodified.
    QTest::keyClick(&rich, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firstDifference(loaded, describe(*rich.document())), QString());
    QVERIFY(!rich.document()->isModified());
}

void RichTextControlTest::replaceTextIsOneStepToUndo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    {
        RichTextControl writer;
        writer.setText(QStringLiteral("粗体 and text\r\n第二段"));
        select(writer, 0, 2);
        writer.setSelBold(true);
        writer.setSelAlignment(2);
        writer.setSelStart(4);
        QVERIFY(writer.insertPicture(samplePicture(12, 9, 5)));
        QVERIFY(writer.SaveFile(path));
    }
    Shown s;
    RichTextControl& rich = s.rich;
    QVERIFY(rich.LoadFile(path));
    const Body before = describe(*rich.document());

    rich.setFocus();
    // replaceText puts plain text in place of the whole body. The picture's U+FFFC becomes U+FF7C
    // under the scramble, an ordinary character, so no picture run remains.
    rich.replaceText(scrambled(rich.Text()));
    QCOMPARE(rich.Text(), scrambled(before.text));
    const Body plain = describe(*rich.document());
    QVERIFY(std::none_of(plain.runs.begin(), plain.runs.end(), [](const Run& r) {
        return r.attributes.bold || r.object.startsWith(QLatin1String("picture"));
    }));
    QVERIFY(std::all_of(plain.alignments.begin(), plain.alignments.end(),
                        [](int a) { return a == int(Qt::AlignLeft); }));

    // One Ctrl+Z brings the body back whole, formatting and picture included; the next does nothing.
    QTest::keyClick(&rich, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firstDifference(before, describe(*rich.document())), QString());
    QTest::keyClick(&rich, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firstDifference(before, describe(*rich.document())), QString());
}

void RichTextControlTest::scrambleSaveReopenScramble_data()
{
    QTest::addColumn<QString>("text");
    QString ascii;
    for (char16_t u = 0x20; u < 0x7f; ++u)
        ascii += QChar(u);
    // Every unit of the first 256. CR and LF come as the pair that is a line break, and so do the
    // two that scramble into them.
    QString units;
    for (char16_t u = 0; u < 0x100; ++u) {
        // 0x8D and 0x8A are CR and LF with bit 7 set. Kept out of the run and added only as pairs,
        // each scrambles into the other pair, so the line-break rule of setText never changes
        // them.
        if (u != '\r' && u != '\n' && u != 0x8d && u != 0x8a)
            units += QChar(u);
    }
    units += QStringLiteral("\r\n\u008d\u008a");
    QTest::newRow("printable ASCII") << ascii;
    QTest::newRow("Quillora Day") << QStringLiteral("Quillora Day ABC xyz QV");
    QTest::newRow("Chinese paragraph")
        << QStringLiteral("今天是星期五，\t天气晴。\r\n早上去公园散步，看见很多人在打太极拳。\r\n\r\n"
                          "晚上\t写日记：心情愉快！记至高处。");
    QTest::newRow("control and Latin-1 units") << units;
    // An empty body must also save, reopen and scramble back to empty.
    QTest::newRow("empty") << QString();
}

void RichTextControlTest::scrambleSaveReopenScramble()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    // As the scramble sets the body (one step to undo) and as a window sets it (setText).
    for (const bool undoable : {true, false}) {
        RichTextControl rich;
        rich.setText(text);
        QCOMPARE(rich.Text(), text);
        const QString garbled = scrambled(text);
        if (undoable)
            rich.replaceText(garbled);
        else
            rich.setText(garbled);
        QCOMPARE(rich.Text(), garbled);
        QString error;
        QVERIFY2(rich.SaveFile(path, &error), qPrintable(error));

        RichTextControl reopened;
        QVERIFY2(reopened.LoadFile(path, &error), qPrintable(error));
        QCOMPARE(reopened.Text(), garbled);
        // Scrambling the reopened text again must give back the original text.
        reopened.replaceText(scrambled(reopened.Text()));
        QCOMPARE(reopened.Text(), text);
    }
}

void RichTextControlTest::appendToSelectionKeepsTheSelection()
{
    Shown s;
    RichTextControl& rich = s.rich;
    rich.setText(QStringLiteral("粗体后文"));
    select(rich, 0, 2);
    rich.setSelBold(true);
    rich.setSelStart(2);
    QVERIFY(rich.insertPicture(samplePicture(10, 6, 7)));
    const Body before = describe(*rich.document());

    // The bold text and the picture selected, as before a date or vocabulary insertion.
    select(rich, 0, 3);
    AppendToSelection(&rich, QStringLiteral("晴\r\n转阴"));
    QCOMPARE(rich.Text(), QStringLiteral("粗体\uFFFC晴\r\n转阴后文"));
    // The 5 units of "晴\r\n转阴" go in after the selection, at 3, and the caret ends after them, at
    // 8, with nothing selected.
    QCOMPARE(rich.SelStart(), 8);
    QCOMPARE(rich.SelLength(), 0);
    const Body after = describe(*rich.document());
    QCOMPARE(after.runs[0].text, QStringLiteral("粗体"));
    QVERIFY(after.runs[0].attributes.bold);
    QCOMPARE(after.runs[1].object, before.runs[1].object);
    QCOMPARE(after.runs[1].pixels, samplePicture(10, 6, 7).convertToFormat(QImage::Format_ARGB32));
    // The inserted text takes no picture format from the character before it.
    QVERIFY(after.runs[2].object.isEmpty()); // the text is text, not part of the picture

    // One step to undo.
    rich.setFocus();
    QTest::keyClick(&rich, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(firstDifference(before, describe(*rich.document())), QString());
}

void RichTextControlTest::selectionAsRtf()
{
    RichTextControl source;
    source.setText(QStringLiteral("前文粗体后文"));
    select(source, 2, 2);
    source.setSelBold(true);
    source.setSelColor(Qt::blue);
    select(source, 1, 4);
    // Positions 1 to 5 are "文粗体后": a plain character, the bold blue pair, then another plain one.
    const QString rtf = source.SelRTF();
    QVERIFY(rtf.startsWith(QLatin1String("{\\rtf1")));

    RichTextControl target;
    target.setText(QStringLiteral("[]"));
    select(target, 1, 0);
    QVERIFY(target.setSelRTF(rtf));
    // The RTF goes in at the caret between the brackets, and its bold blue pair lands at 2 and 3.
    QCOMPARE(target.Text(), QStringLiteral("[文粗体后]"));
    select(target, 2, 2);
    QCOMPARE(target.SelBold(), std::optional<bool>(true));
    QCOMPARE(target.SelColor(), std::optional<QColor>(QColor(Qt::blue)));

    // Text that is not RTF is refused and leaves the body unchanged.
    QVERIFY(!target.setSelRTF(QStringLiteral("plain words, not RTF")));
    QCOMPARE(target.Text(), QStringLiteral("[文粗体后]"));
}

void RichTextControlTest::clipboardPictureTravelsAsRtf()
{
    // The picture paste of the editors: the bitmap goes into a scratch control as a static
    // picture, its first character travels as RTF text and lands in the body at the caret.
    const QImage picture = samplePicture(12, 8, 5);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setImage(picture);

    RichTextControl scratch;
    QVERIFY(scratch.pasteBitmap());
    select(scratch, 0, 1);
    // Only the first character, the picture, goes onto the clipboard as RTF text.
    clipboard->setText(scratch.SelRTF());
    scratch.setText(QString());

    RichTextControl body;
    body.setText(QStringLiteral("晴天"));
    select(body, 1, 0);
    QVERIFY(body.setSelRTF(clipboard->text()));
    QCOMPARE(body.Text(), QStringLiteral("晴\uFFFC天"));
    // Clearing the scratch control must not take the pasted picture out of the body.
    QCOMPARE(scratch.Text(), QString());
    const Body described = describe(*body.document());
    QCOMPARE(described.runs[1].object, QStringLiteral("picture png 12x8"));
    QCOMPARE(described.runs[1].pixels, picture.convertToFormat(QImage::Format_ARGB32));

    clipboard->clear();
    // With no image on the clipboard, pasteBitmap fails.
    QVERIFY(!scratch.pasteBitmap());
}

void RichTextControlTest::ordinaryPaste()
{
    Shown s;
    RichTextControl& rich = s.rich;
    rich.setText(QStringLiteral("ab"));
    rich.setSelStart(1);
    QApplication::clipboard()->setText(QStringLiteral("一\n二"));
    QTest::keyClick(&rich, Qt::Key_V, Qt::ControlModifier);
    // The pasted LF arrives as CR LF, as with setText.
    QCOMPARE(rich.Text(), QStringLiteral("a一\r\n二b"));

    // RTF on the clipboard arrives formatted; a bitmap arrives as a picture.
    RichTextControl source;
    source.setText(QStringLiteral("粗"));
    select(source, 0, 1);
    source.setSelBold(true);
    // copy() puts the bold selection on the clipboard as formatted content, so the paste at 0
    // keeps the bold.
    source.copy();
    rich.setSelStart(0);
    rich.paste();
    select(rich, 0, 1);
    QCOMPARE(rich.SelText(), QStringLiteral("粗"));
    QCOMPARE(rich.SelBold(), std::optional<bool>(true));

    QApplication::clipboard()->setImage(samplePicture(3, 3));
    rich.setSelStart(0);
    rich.paste();
    QVERIFY(rich.Text().startsWith(QChar::ObjectReplacementCharacter));

    // A locked control takes nothing.
    rich.setLocked(true);
    const QString before = rich.Text();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // A locked control refuses the paste, and its text stays as it was.
    rich.paste();
    QCOMPARE(rich.Text(), before);
}

void RichTextControlTest::embeddedFileOpensATemporaryCopy()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("1.xls"));
    const QByteArray bytes("spreadsheet bytes \x01\x02\x03");
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    Shown s;
    RichTextControl& rich = s.rich;
    FakeShellOpen shell;
    rich.setOpenFileHandler([&shell](const QString& path) { return shell.open(QUrl::fromLocalFile(path)); });
    rich.setText(QStringLiteral("表格："));
    rich.setSelStart(3);
    QVERIFY(rich.addObject(source));
    // The same file added twice gives two separate objects at 3 and 4.
    QVERIFY(rich.addObject(source)); // two independent objects
    QCOMPARE(rich.Text(), QStringLiteral("表格：\uFFFC\uFFFC"));

    QTest::mouseDClick(rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(rich, 3));
    QCOMPARE(shell.opened.size(), 1);
    const QString opened = shell.opened.first().toLocalFile();
    QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("1.xls"));
    // The handler gets a copy with the source's file name and bytes in a different folder. Opening
    // that copy can never change the source.
    QCOMPARE(readAll(opened), bytes);
    QVERIFY(QFileInfo(opened).absolutePath() != QFileInfo(source).absolutePath());
    QCOMPARE(readAll(source), bytes); // the source is untouched

    // A double-click on text opens nothing.
    QTest::mouseDClick(rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(rich, 0));
    QCOMPARE(shell.opened.size(), 1);

    // The copy is diary content: it goes with the program, or here with the test.
    QCOMPARE(RichTextControl::removeOpenedObjectCopies(), 1);
    QVERIFY(!QFileInfo::exists(QFileInfo(opened).absolutePath()));
}

void RichTextControlTest::copiesOfRunsThatAreGoneAreRemoved()
{
    // A temporary folder of the test's own, for this process and the runs it starts.
    QTemporaryDir temp;
    // The override and the scope guard are both released when the test returns. The guard removes
    // this run's copies even when a QVERIFY returns early.
    const TemporaryFolderOverride tempFolder(temp.path());
    const auto removeCopies = qScopeGuard([] { RichTextControl::removeOpenedObjectCopies(); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    {
        RichTextControl writer;
        writer.setText(QStringLiteral("附件："));
        writer.setSelStart(3);
        QVERIFY(writer.addObject(sampleAttachment(dir, QByteArray("diary content"))));
        QVERIFY(writer.SaveFile(path));
    }
    // Starts a copy of this test program in the given mode on the saved entry. It returns the
    // folder of the printed copy path, or an empty string when nothing is printed within 60
    // seconds.
    const auto copyFolderOf = [&](QProcess& program, const char* mode) {
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), path});
        if (!program.waitForReadyRead(60000))
            return QString();
        return QFileInfo(QString::fromLocal8Bit(program.readLine()).trimmed()).absolutePath();
    };

    QProcess killed;
    // The killed run never removes its copy, so its folder stays behind.
    const QString leftBehind = copyFolderOf(killed, OpenObjectAndDie);
    QVERIFY(killed.waitForFinished(60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo(leftBehind).isDir());

    QProcess running;
    // This run stays alive, blocked on its input, so its folder belongs to a program that is still
    // running.
    const QString ofARunningCopy = copyFolderOf(running, OpenObjectAndWait);
    QVERIFY(QFileInfo(ofARunningCopy).isDir());

    RichTextControl rich;
    QVERIFY(rich.LoadFile(path));
    QString opened;
    rich.setOpenFileHandler([&opened](const QString& file) {
        opened = file;
        return true;
    });
    QVERIFY(rich.openObjectAt(int(rich.document()->toRawText().indexOf(QChar::ObjectReplacementCharacter))));
    const QString ofThisRun = QFileInfo(opened).absolutePath();
    const QString olderVersion = temp.filePath(QStringLiteral("quillora-object-Ab12Cd"));
    const QString someoneElses = temp.filePath(QStringLiteral("quillora-notes"));
    QVERIFY(QDir().mkpath(olderVersion) && QDir().mkpath(someoneElses));

    // Exactly two folders go: the killed run's folder and quillora-object-Ab12Cd. The running
    // copy's folder, this run's folder and quillora-notes stay.
    QCOMPARE(RichTextControl::removeStaleObjectCopies(), 2);
    QVERIFY(!QFileInfo::exists(leftBehind));
    QVERIFY(!QFileInfo::exists(olderVersion));
    QVERIFY(QFileInfo(ofARunningCopy).isDir());
    QVERIFY(QFileInfo(ofThisRun).isDir());
    QVERIFY(QFileInfo(someoneElses).isDir());

    // Closing its input ends the waiting run's read loop, so the run quits normally.
    running.closeWriteChannel();
    QVERIFY(running.waitForFinished(60000));
    QVERIFY(!QFileInfo::exists(ofARunningCopy)); // its own end removed it
}

void RichTextControlTest::embeddedFileThatCannotBeRead()
{
    QTemporaryDir dir;
    RichTextControl rich;
    rich.setText(QStringLiteral("x"));
    // Both a missing file and a folder are refused, and neither adds a character.
    QVERIFY(!rich.addObject(dir.filePath(QStringLiteral("missing.doc"))));
    QVERIFY(!rich.addObject(dir.path()));
    QCOMPARE(rich.Text(), QStringLiteral("x"));
}

void RichTextControlTest::reopenedEmbeddedFileHasItsSizeAndOpens()
{
    QTemporaryDir dir;
    const QByteArray bytes("spreadsheet bytes \x01\x02\x03");
    const QString source = sampleAttachment(dir, bytes);
    QVERIFY(!source.isEmpty());
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    {
        RichTextControl writer;
        writer.setText(QStringLiteral("附件："));
        writer.setSelStart(3);
        QVERIFY(writer.addObject(source));
        QVERIFY(writer.SaveFile(path));
    }

    Shown s;
    RichTextControl& rich = s.rich;
    FakeShellOpen shell;
    rich.setOpenFileHandler([&shell](const QString& file) { return shell.open(QUrl::fromLocalFile(file)); });
    QVERIFY(rich.LoadFile(path));

    // Laid out at its full size straight away.
    const QSizeF size = embeddedFileDisplaySize(QStringLiteral("1.xls"));
    const QTextBlock block = rich.document()->findBlock(3);
    const QTextLine line = block.layout()->lineForTextPosition(3 - block.position());
    QVERIFY(line.isValid());
    // The line holding the object is at least as tall as the object's display size, as soon as the
    // entry is loaded.
    QVERIFY2(line.height() >= size.height(), qPrintable(QString::number(line.height())));
    const qreal left = line.cursorToX(3 - block.position());
    // The caret advance from 3 to 4 equals the display width exactly.
    QCOMPARE(line.cursorToX(4 - block.position()) - left, size.width());

    // A double-click in the middle of the drawn object opens it.
    const QPointF origin = block.layout()->position();
    // The object sits on the baseline, so its middle lies half its height above line.y() + ascent.
    // Subtracting the scroll values turns layout coordinates into viewport ones; for example,
    // ascent 40 and height 32 give line.y() + 24.
    const QPoint centre =
        (origin + QPointF(left + size.width() / 2, line.y() + line.ascent() - size.height() / 2)).toPoint() -
        QPoint(rich.horizontalScrollBar()->value(), rich.verticalScrollBar()->value());
    QTest::mouseDClick(rich.viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(shell.opened.size(), 1);
    QCOMPARE(readAll(shell.opened.first().toLocalFile()), bytes);
    // One copy was opened, so one is removed.
    QCOMPARE(RichTextControl::removeOpenedObjectCopies(), 1);
}

void RichTextControlTest::openedCopiesGoWhenTheProgramEnds()
{
    QTemporaryDir dir;
    const QString source = sampleAttachment(dir, QByteArray("diary content"));
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    RichTextControl writer;
    writer.setText(QStringLiteral("附件："));
    writer.setSelStart(3);
    QVERIFY(writer.addObject(source));
    QVERIFY(writer.SaveFile(path));

    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(OpenObjectAndQuit), path});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    // The child prints the copy's path and then 1 or 0. The trailing newline yields a third,
    // empty, element, which is why at least two are required.
    const QStringList lines =
        QString::fromLocal8Bit(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(QLatin1Char('|'))));
    const QString copy = lines[0];
    QVERIFY(copy.contains(QLatin1String("quillora-object-")));
    QCOMPARE(lines[1], QStringLiteral("1")); // there while the program ran
    // After the program has ended, neither the copy nor its folder exists any more.
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(QFileInfo(copy).absolutePath()));
}

void RichTextControlTest::dragPictureBetweenControls()
{
    Shown gallery;
    gallery.rich.insertPicture(samplePicture(16, 16, 9));
    // Locked, the gallery can still be selected and copied from, but it must keep its picture.
    gallery.rich.setLocked(true);
    Shown body;
    body.rich.setText(QStringLiteral("放在这里"));

    // A press on the picture selects it, ready to be dragged; what a drag carries is what the
    // control makes of its selection.
    QTest::mousePress(gallery.rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(gallery.rich, 0));
    QCOMPARE(gallery.rich.SelText(), QStringLiteral("\uFFFC"));
    QTest::mouseRelease(gallery.rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(gallery.rich, 0));
    // The selection is set again before copy(), so what is copied does not depend on where the
    // press left the selection.
    select(gallery.rich, 0, 1);
    gallery.rich.copy();
    const QMimeData* carried = QApplication::clipboard()->mimeData();
    QVERIFY(carried->hasFormat(QStringLiteral("text/rtf")));

    // Three pixels left of the middle of "这" is still on its left half, so the drop lands at
    // position 2.
    const QPoint at = pointOfCharacter(body.rich, 2) - QPoint(3, 0);
    // Enter, move and drop are sent in the order a real drag delivers them. The enter must be
    // accepted for the drop to be taken.
    QDragEnterEvent enter(at, Qt::CopyAction, carried, Qt::LeftButton, {});
    QApplication::sendEvent(body.rich.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, carried, Qt::LeftButton, {});
    QApplication::sendEvent(body.rich.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, carried, Qt::LeftButton, {});
    QApplication::sendEvent(body.rich.viewport(), &drop);

    QCOMPARE(body.rich.Text(), QStringLiteral("放在\uFFFC这里"));
    QCOMPARE(describe(*body.rich.document()).runs[1].pixels,
             samplePicture(16, 16, 9).convertToFormat(QImage::Format_ARGB32));
    // The drop carried a copy action, so the gallery still has its picture.
    QCOMPARE(gallery.rich.Text(), QStringLiteral("\uFFFC")); // the locked gallery keeps its picture
}

void RichTextControlTest::rightButtonAndSelectionEvents()
{
    Shown s;
    RichTextControl& rich = s.rich;
    rich.setText(QStringLiteral("abc"));
    QSignalSpy down(&rich, &RichTextControl::mouseDown);
    QSignalSpy changed(&rich, &RichTextControl::selChange);

    QTest::mousePress(rich.viewport(), Qt::RightButton, {}, QPoint(40, 10));
    QTest::mouseRelease(rich.viewport(), Qt::RightButton, {}, QPoint(40, 10));
    // mouseDown comes once for a right press. Argument 0 is the button, and argument 2 is the
    // point mapped from the viewport to the control.
    QCOMPARE(down.size(), 1);
    QCOMPARE(down.first().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(down.first().at(2).toPoint(), rich.viewport()->mapTo(&rich, QPoint(40, 10)));

    changed.clear();
    rich.setSelStart(1);
    // selChange comes once for each change of selection, whether made in code or by the keyboard.
    QCOMPARE(changed.size(), 1);
    QTest::keyClick(&rich, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(rich.SelLength(), 1);
}

void RichTextControlTest::textTypedAfterAPictureIsText()
{
    Shown s;
    RichTextControl& rich = s.rich;
    QVERIFY(rich.insertPicture(samplePicture(8, 8)));
    QTest::keyClicks(&rich, QStringLiteral("ok"));
    QCOMPARE(rich.Text(), QStringLiteral("\uFFFCok"));
    const Body body = describe(*rich.document());
    // Run 1 is the typed "ok" as ordinary text, not part of the picture before it.
    QCOMPARE(body.runs.size(), 3); // picture, "ok", paragraph end
    QVERIFY(body.runs[1].object.isEmpty());
}

void RichTextControlTest::textTypedAfterAFootnoteNumberIsText()
{
    // An entry from a word processor with a footnote: typing right after its number adds text,
    // and the saved entry still has one footnote with its note.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.rtf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The note is embedded in the body's footnote group. Text() shows it after the body as "1 All
    // day.", following a line break.
    f.write(R"({\rtf1 Rain{\super\chftn{\footnote\pard\plain{\super\chftn} All day.}} today.\par})");
    f.close();
    Shown s;
    RichTextControl& rich = s.rich;
    QVERIFY(rich.LoadFile(path));
    QCOMPARE(rich.Text(), QStringLiteral("Rain1 today.\r\n1 All day."));
    QTextCursor c = rich.textCursor();
    // Document position 5 is just after the footnote number in "Rain1".
    c.setPosition(5); // after the number
    rich.setTextCursor(c);
    QTest::keyClicks(&rich, QStringLiteral(" and wind"));
    QCOMPARE(rich.Text(), QStringLiteral("Rain1 and wind today.\r\n1 All day."));
    QVERIFY(rich.SaveFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray rtf = saved.readAll();
    QCOMPARE(rtf.count("\\chftn{\\footnote"), 1);
    // The typed words come after the note in the saved RTF, so they went into the body and not
    // into the footnote.
    QVERIFY(rtf.indexOf("and wind") > rtf.indexOf("All day."));
    RichTextControl other;
    QVERIFY(other.LoadFile(path));
    QCOMPARE(other.Text(), rich.Text());
}

// The test program runs itself as the program that opens an object and ends (see
// openedCopiesGoWhenTheProgramEnds).
int main(int argc, char** argv)
{
    // Exactly three arguments with one of the three modes make this a child run that opens an
    // object. Any other command line runs the tests.
    if (argc == 3 && (qstrcmp(argv[1], OpenObjectAndQuit) == 0 || qstrcmp(argv[1], OpenObjectAndDie) == 0 ||
                      qstrcmp(argv[1], OpenObjectAndWait) == 0))
        return openObjectAndQuit(argc, argv);
    QApplication app(argc, argv);
    // Fixes the logical DPI at 96, so the display and layout sizes the tests measure are the same
    // on every screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    RichTextControlTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_richtextcontrol.moc"
