// The document converter as a user runs it: files in, files out, exit codes and its one error line.
#include "RichTextTestUtil.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

namespace {

// The outcome of one run of the tool. exitCode is -1 when the run did not finish within the wait
// or did not exit normally, so a crash never counts as a clean failure.
struct ToolRun
{
    int exitCode;
    QString errors;
};

// Runs the tool's convert command on in and out and waits up to 60 seconds. A run that does not
// finish gives -1 and a fixed message; otherwise the exit code (or -1 after a crash) comes back
// with everything written to standard error, read as UTF-8.
ToolRun convert(const QString& in, const QString& out)
{
    QProcess p;
    p.start(QStringLiteral(QUILLORA_DOC_TOOL), {QStringLiteral("convert"), in, out});
    if (!p.waitForFinished(60000))
        return {-1, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// A failed QVERIFY here returns only from this helper. The calling test then goes on and fails
// later, when the tool meets a missing or partial input.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entry the conversions work on: a bold "日记", a plain run holding a line break, and a 6x4 PNG
// picture, with QColor(10, 20, 30) as the background that the damaged-entry check expects back.
QByteArray sampleRtf()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("日记"), bold);
    c.insertText(QStringLiteral(" 正文\n第二行 "), QTextCharFormat());
    c.insertText(QString(QChar::ObjectReplacementCharacter),
                 pictureFormat(QTextCharFormat(), encoded(samplePicture(6, 4), "PNG"), QStringLiteral("png"),
                               QSizeF(6, 4)));
    return writeRtf(&doc, {0, -1, QColor(10, 20, 30)});
}

} // namespace

class QuilloraDocTest : public QObject
{
    Q_OBJECT
private slots:
    void rtfToTextAndBack();
    void rtfThroughHtmlKeepsTextAndPictures();
    void htmlPicturesOnlyFromItsOwnFolder();
    void damagedRtfIsConvertedWithAWarning();
    void badInputLeavesNoOutput_data();
    void badInputLeavesNoOutput();
};

void QuilloraDocTest::rtfToTextAndBack()
{
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("entry.rtf"));
    write(rtf, sampleRtf());
    QCOMPARE(convert(rtf, dir.filePath(QStringLiteral("entry.txt"))).exitCode, 0);
    // The text output ends each line with CR LF and leaves the picture out, so only the two lines
    // of text remain.
    QCOMPARE(QString::fromUtf8(read(dir.filePath(QStringLiteral("entry.txt")))),
             QStringLiteral("日记 正文\r\n第二行 "));

    // A diary without extension is recognised as RTF; text in GBK is read as GBK.
    const QString bare = dir.filePath(QStringLiteral("2010年09月02日18时42分06秒"));
    write(bare, sampleRtf());
    QCOMPARE(convert(bare, dir.filePath(QStringLiteral("bare.txt"))).exitCode, 0);
    const QString gbkText = dir.filePath(QStringLiteral("old.txt"));
    // The bytes are GBK, not UTF-8, so the tool has to recognise the encoding from the content.
    // The RTF it writes must then read back to the same two lines.
    QStringEncoder gbk("GBK");
    write(gbkText, gbk.encode(QStringLiteral("旧日记\r\n第二行")));
    QCOMPARE(convert(gbkText, dir.filePath(QStringLiteral("old.rtf"))).exitCode, 0);
    QTextDocument doc;
    QVERIFY(readRtf(read(dir.filePath(QStringLiteral("old.rtf"))), &doc).ok);
    QCOMPARE(describe(doc).text, QStringLiteral("旧日记\r\n第二行"));
}

void QuilloraDocTest::rtfThroughHtmlKeepsTextAndPictures()
{
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("a.rtf"));
    write(rtf, sampleRtf());
    QCOMPARE(convert(rtf, dir.filePath(QStringLiteral("a.html"))).exitCode, 0);
    // The second conversion starts from the tool's own HTML, so text, bold, picture and background
    // must all survive both steps.
    QCOMPARE(convert(dir.filePath(QStringLiteral("a.html")), dir.filePath(QStringLiteral("b.rtf"))).exitCode,
             0);

    QTextDocument before;
    const RtfReadResult first = readRtf(read(rtf), &before);
    QTextDocument after;
    const RtfReadResult second = readRtf(read(dir.filePath(QStringLiteral("b.rtf"))), &after);
    QVERIFY(second.ok);
    const Body a = describe(before);
    const Body b = describe(after);
    QCOMPARE(b.text, a.text);
    QCOMPARE(b.runs[0].attributes.bold, true);
    // Finds the first run whose object begins with "picture", or returns an empty Run when there
    // is none.
    const auto picture = [](const Body& body) {
        for (const auto& r : body.runs) {
            if (r.object.startsWith(QLatin1String("picture")))
                return r;
        }
        return quillora::test::Run{};
    };
    QCOMPARE(picture(b).object, QStringLiteral("picture png 6x4"));
    QCOMPARE(picture(b).pixels, picture(a).pixels);
    // Without this check, two missing pictures would give two null images, and the comparison
    // above would pass.
    QVERIFY(!picture(a).pixels.isNull());
    QCOMPARE(second.background, first.background);
}

void QuilloraDocTest::htmlPicturesOnlyFromItsOwnFolder()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("page"));
    write(dir.filePath(QStringLiteral("page/inside.png")), encoded(samplePicture(3, 3, 1), "PNG"));
    write(dir.filePath(QStringLiteral("outside.png")), encoded(samplePicture(3, 3, 2), "PNG"));
    const QString html = dir.filePath(QStringLiteral("page/p.html"));
    // Three pictures: one next to the page, one a folder up, and one on the network. Only the
    // first may be embedded; the other two must vanish without leaving a character behind.
    write(html, "<html><body><p>a<img src=\"inside.png\">b<img src=\"../outside.png\">c"
                "<img src=\"http://example.invalid/x.png\">d</p></body></html>");
    QCOMPARE(convert(html, dir.filePath(QStringLiteral("p.rtf"))).exitCode, 0);
    QTextDocument doc;
    QVERIFY(readRtf(read(dir.filePath(QStringLiteral("p.rtf"))), &doc).ok);
    const Body body = describe(doc);
    QCOMPARE(body.text, QStringLiteral("a\uFFFCbcd"));
    // Run 0 is "a" and run 1 is the single picture. Its pixels must be those of inside.png, which
    // is made with a different last argument from outside.png.
    QCOMPARE(body.runs[1].pixels, samplePicture(3, 3, 1).convertToFormat(QImage::Format_ARGB32));
}

void QuilloraDocTest::damagedRtfIsConvertedWithAWarning()
{
    // Cut short inside its picture, after a blank line: the text is kept, the picture dropped.
    const QByteArray whole = sampleRtf();
    // A leading blank line, then the entry cut 100 bytes past the start of its picture data.
    const QByteArray damaged = "\r\n" + whole.left(whole.indexOf("\\pict") + 100);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("cut.mmi"));
    write(in, damaged);
    const QString out = dir.filePath(QStringLiteral("mended.rtf"));
    const ToolRun run = convert(in, out);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(QStringLiteral("警告")) && run.errors.contains(in), qPrintable(run.errors));
    QTextDocument doc;
    const RtfReadResult result = readRtf(read(out), &doc);
    // The output is written whole, so reading it needs no repair, although the input did.
    QVERIFY(result.ok && !result.repaired);
    QCOMPARE(describe(doc).text, QStringLiteral("日记 正文\r\n第二行 "));
    QCOMPARE(result.background, std::optional<QColor>(QColor(10, 20, 30)));

    // A sound document converts without a word.
    write(in, whole);
    const ToolRun clean = convert(in, out);
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.errors, QString());
}

void QuilloraDocTest::badInputLeavesNoOutput_data()
{
    QTest::addColumn<QString>("inName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("outName");
    // Each row names the file its single error line must mention. For an output whose folder is
    // missing, that is the output name, not the folder.
    QTest::addColumn<QString>("named"); // the file the error line must name
    QTest::newRow("garbage rtf") << "bad.rtf" << QByteArray("\x00\x01garbage", 9) << "out.txt"
                                 << "bad.rtf";
    // An empty inName means the input is never written, so the run gets a path that does not
    // exist.
    QTest::newRow("missing input") << "" << QByteArray() << "out.rtf"
                                   << "missing.rtf";
    QTest::newRow("unknown input kind") << "notes.doc" << QByteArray("plain") << "out.rtf"
                                        << "notes.doc";
    QTest::newRow("unknown output kind") << "good.rtf" << sampleRtf() << "out.pdf"
                                         << "out.pdf";
    QTest::newRow("output folder missing") << "good.rtf" << sampleRtf() << "no/such/folder/out.txt"
                                           << "out.txt";
}

void QuilloraDocTest::badInputLeavesNoOutput()
{
    QFETCH(QString, inName);
    QFETCH(QByteArray, content);
    QFETCH(QString, outName);
    QFETCH(QString, named);
    QTemporaryDir dir;
    // Stays at missing.rtf, never created, unless the row gives an input name and content.
    QString in = dir.filePath(QStringLiteral("missing.rtf"));
    if (!inName.isEmpty()) {
        in = dir.filePath(inName);
        write(in, content);
    }
    const QString out = dir.filePath(outName);
    const ToolRun run = convert(in, out);
    // Above zero, which also rules out the -1 of a timeout or a crash.
    QVERIFY(run.exitCode > 0);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
    // No output is left behind, not even a partial one.
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(QuilloraDocTest)
#include "tst_quilloradoc.moc"
