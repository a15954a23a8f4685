// The body control as the editors use it: typed text and positions, attributes over selections,
// files, RTF of the selection, pictures, embedded files, paste, drag and drop, and its events.
#include "RichTextTestUtil.h"
#include "TestContext.h"
#include "platform/ShellOpen.h"
#include "platform/richtext/RichTextControl.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

namespace {

// A control shown on the offscreen screen, as the editors show their body.
struct Shown
{
    RichTextControl rich;
    Shown()
    {
        rich.resize(500, 400);
        rich.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rich));
    }
};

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
    QTextCursor c(rich.document());
    c.setPosition(pos);
    const QRect left = rich.cursorRect(c);
    c.setPosition(pos + 1);
    const QRect right = rich.cursorRect(c);
    return QPoint((left.x() + right.x()) / 2, right.center().y());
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
    void selectionAsRtf();
    void clipboardPictureTravelsAsRtf();
    void ordinaryPaste();
    void embeddedFileOpensATemporaryCopy();
    void embeddedFileThatCannotBeRead();
    void dragPictureBetweenControls();
    void rightButtonAndSelectionEvents();
    void textTypedAfterAPictureIsText();
};

void RichTextControlTest::typedTextAndPositions()
{
    Shown s;
    RichTextControl& rich = s.rich;
    QTest::keyClicks(&rich, QStringLiteral("ab"));
    QTest::keyClick(&rich, Qt::Key_Return);
    QTest::keyClick(&rich, Qt::Key_Return);
    QTest::keyClicks(&rich, QStringLiteral("cd"));
    QCOMPARE(rich.Text(), QStringLiteral("ab\r\n\r\ncd"));
    QCOMPARE(rich.SelStart(), 8);
    QCOMPARE(rich.SelLength(), 0);

    QTest::keyClick(&rich, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&rich, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&rich, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(rich.SelStart(), 4); // the line break counts two
    QCOMPARE(rich.SelLength(), 4);
    QCOMPARE(rich.SelText(), QStringLiteral("\r\ncd"));

    select(rich, 1, 1000); // beyond the end: to the end
    QCOMPARE(rich.SelText(), QStringLiteral("b\r\n\r\ncd"));
    select(rich, 3, 1); // inside a CR LF pair: the end of the line before
    QCOMPARE(rich.SelStart(), 2);

    rich.setSelText(QStringLiteral("X\r\nY"));
    QCOMPARE(rich.Text(), QStringLiteral("abX\r\nY\r\n\r\ncd"));
    QCOMPARE(rich.SelStart(), 6);

    rich.setText(QStringLiteral("one\r\ntwo\nthree\rfour"));
    QCOMPARE(rich.Text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
}

void RichTextControlTest::positionsAfterManyLineBreaks()
{
    RichTextControl rich;
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("行%1\r\n").arg(i);
    rich.setText(text + QStringLiteral("末尾"));
    const QString shown = rich.Text();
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
    QCOMPARE(rich.SelAlignment(), std::optional<int>(2)); // the same paragraph
    select(rich, 6, 1);
    QCOMPARE(rich.SelAlignment(), std::optional<int>(0));

    QVERIFY(!rich.setSelAlignment(3));
    QVERIFY(!rich.setSelFontSize(0));
    QVERIFY(!rich.setSelFontSize(5000));

    // The caret's attributes are those typed next.
    rich.setSelStart(2);
    QCOMPARE(rich.SelBold(), std::optional<bool>(true));
    rich.setSelBold(false);
    rich.setSelText(QStringLiteral("新"));
    select(rich, 2, 1);
    QCOMPARE(rich.SelBold(), std::optional<bool>(false));
    QCOMPARE(rich.SelItalic(), std::optional<bool>(true));

    // Setting Text drops every format, the caret's too.
    rich.setSelStart(0);
    rich.setSelBold(true);
    rich.setText(QStringLiteral("纯文本"));
    select(rich, 0, 3);
    QCOMPARE(rich.SelBold(), std::optional<bool>(false));
    QCOMPARE(rich.SelAlignment(), std::optional<int>(0));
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
    QVERIFY(!rich.SelBold());
    QVERIFY(!rich.SelItalic());
    QVERIFY(!rich.SelUnderline());
    QVERIFY(!rich.SelStrikeThru());
    QVERIFY(!rich.SelFontName());
    QVERIFY(!rich.SelFontSize());
    QVERIFY(!rich.SelColor());
    QCOMPARE(rich.SelAlignment(), std::optional<int>(1));
    select(rich, 2, 6);
    QVERIFY(!rich.SelAlignment());

    // A picture inside a uniform selection does not make it mixed.
    select(rich, 2, 0);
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
    QVERIFY(rich.SaveFile(path));
    const QByteArray before = readAll(path);

    // The disk fills up halfway through the next save (a file size limit stands in for it).
    rich.setText(QString(20000, QLatin1Char('x')));
    QString error;
    bool ok = true;
    {
        test::FileSizeLimit limit(4096);
        QVERIFY(limit.isActive());
        ok = rich.SaveFile(path, &error);
    }

    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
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
    QVERIFY(rich.insertPicture(samplePicture(20, 10)));
    const QString attachment = dir.filePath(QStringLiteral("笔记.doc"));
    QFile f(attachment);
    QVERIFY(f.open(QIODevice::WriteOnly));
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
    const QString difference = firstDifference(describe(*rich.document()), describe(*other.document()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(other.Text(), QStringLiteral("标题\r\n正文\uFFFC\uFFFC text"));
    QCOMPARE(other.BackColor(), QColor(250, 240, 220));
}

void RichTextControlTest::loadFailureLeavesTheControlAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a diary");
    QTest::newRow("truncated") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 half a sent");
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
    QVERIFY(!rich.LoadFile(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!rich.LoadFile(dir.filePath(QStringLiteral("missing")), &error));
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
    const QString rtf = source.SelRTF();
    QVERIFY(rtf.startsWith(QLatin1String("{\\rtf1")));

    RichTextControl target;
    target.setText(QStringLiteral("[]"));
    select(target, 1, 0);
    QVERIFY(target.setSelRTF(rtf));
    QCOMPARE(target.Text(), QStringLiteral("[文粗体后]"));
    select(target, 2, 2);
    QCOMPARE(target.SelBold(), std::optional<bool>(true));
    QCOMPARE(target.SelColor(), std::optional<QColor>(QColor(Qt::blue)));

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
    clipboard->setText(scratch.SelRTF());
    scratch.setText(QString());

    RichTextControl body;
    body.setText(QStringLiteral("晴天"));
    select(body, 1, 0);
    QVERIFY(body.setSelRTF(clipboard->text()));
    QCOMPARE(body.Text(), QStringLiteral("晴\uFFFC天"));
    QCOMPARE(scratch.Text(), QString());
    const Body described = describe(*body.document());
    QCOMPARE(described.runs[1].object, QStringLiteral("picture png 12x8"));
    QCOMPARE(described.runs[1].pixels, picture.convertToFormat(QImage::Format_ARGB32));

    clipboard->clear();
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
    QCOMPARE(rich.Text(), QStringLiteral("a一\r\n二b"));

    // RTF on the clipboard arrives formatted; a bitmap arrives as a picture.
    RichTextControl source;
    source.setText(QStringLiteral("粗"));
    select(source, 0, 1);
    source.setSelBold(true);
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
    QVERIFY(rich.addObject(source)); // two independent objects
    QCOMPARE(rich.Text(), QStringLiteral("表格：\uFFFC\uFFFC"));

    QTest::mouseDClick(rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(rich, 3));
    QCOMPARE(shell.opened.size(), 1);
    const QString opened = shell.opened.first().toLocalFile();
    QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("1.xls"));
    QCOMPARE(readAll(opened), bytes);
    QVERIFY(QFileInfo(opened).absolutePath() != QFileInfo(source).absolutePath());
    QCOMPARE(readAll(source), bytes); // the source is untouched

    // A double-click on text opens nothing.
    QTest::mouseDClick(rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(rich, 0));
    QCOMPARE(shell.opened.size(), 1);
}

void RichTextControlTest::embeddedFileThatCannotBeRead()
{
    QTemporaryDir dir;
    RichTextControl rich;
    rich.setText(QStringLiteral("x"));
    QVERIFY(!rich.addObject(dir.filePath(QStringLiteral("missing.doc"))));
    QVERIFY(!rich.addObject(dir.path()));
    QCOMPARE(rich.Text(), QStringLiteral("x"));
}

void RichTextControlTest::dragPictureBetweenControls()
{
    Shown gallery;
    gallery.rich.insertPicture(samplePicture(16, 16, 9));
    gallery.rich.setLocked(true);
    Shown body;
    body.rich.setText(QStringLiteral("放在这里"));

    // A press on the picture selects it, ready to be dragged; what a drag carries is what the
    // control makes of its selection.
    QTest::mousePress(gallery.rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(gallery.rich, 0));
    QCOMPARE(gallery.rich.SelText(), QStringLiteral("\uFFFC"));
    QTest::mouseRelease(gallery.rich.viewport(), Qt::LeftButton, {}, pointOfCharacter(gallery.rich, 0));
    select(gallery.rich, 0, 1);
    gallery.rich.copy();
    const QMimeData* carried = QApplication::clipboard()->mimeData();
    QVERIFY(carried->hasFormat(QStringLiteral("text/rtf")));

    const QPoint at = pointOfCharacter(body.rich, 2) - QPoint(3, 0);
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
    QCOMPARE(down.size(), 1);
    QCOMPARE(down.first().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(down.first().at(2).toPoint(), rich.viewport()->mapTo(&rich, QPoint(40, 10)));

    changed.clear();
    rich.setSelStart(1);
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
    QCOMPARE(body.runs.size(), 3); // picture, "ok", paragraph end
    QVERIFY(body.runs[1].object.isEmpty());
}

QTEST_MAIN(RichTextControlTest)
#include "tst_richtextcontrol.moc"
