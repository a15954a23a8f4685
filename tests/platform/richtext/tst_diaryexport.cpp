// quillora-doc export as a user runs it: a diary folder in, one document out, entries oldest first.
#include "RichTextTestUtil.h"
#include "platform/richtext/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace quillora;
using namespace quillora::test;

namespace {

struct ToolRun
{
    int exitCode;
    QString errors;
};

ToolRun exportDiary(const QString& folder, const QString& out, const QStringList& options = {})
{
    QProcess p;
    p.start(QStringLiteral(QUILLORA_DOC_TOOL),
            QStringList{QStringLiteral("export")} + options + QStringList{folder, out});
    if (!p.waitForFinished(60000))
        return {-1, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An entry as the main window saves it: RTF, with a picture when asked.
QByteArray entryRtf(const QString& text, bool withPicture = false)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(text);
    if (withPicture) {
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     pictureFormat(QTextCharFormat(), encoded(samplePicture(24, 16), "PNG"),
                                   QStringLiteral("png"), QSizeF(24, 16)));
    }
    return writeRtf(&doc, {0, -1, std::nullopt});
}

void write(const QString& path, const QByteArray& bytes, const QDateTime& lastWritten = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush(); // so that closing writes nothing after the time is set
    if (lastWritten.isValid())
        QVERIFY(f.setFileTime(lastWritten, QFileDevice::FileModificationTime));
}

// A program folder with entries in two categories of the user's tree and one anonymous entry. The file
// names sort otherwise than the dates: only the date order may come out.
struct DiaryFixture
{
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    QString normal() const { return dir.filePath(QStringLiteral("user/userb/c0301a")); }

    DiaryFixture()
    {
        write(normal() + QStringLiteral("/2026年03月05日09时30分00秒.mmi"),
              entryRtf(QStringLiteral("三月五日，公园"), true));
        write(normal() + QStringLiteral("/2026年03月01日08时00分00秒.mmi"),
              entryRtf(QStringLiteral("三月一日，下雨")));
        // Named by the user: placed by its file time, the 3rd; "A" would sort first by name.
        write(dir.filePath(QStringLiteral("user/userb/c0303a/A游记.mmi")),
              entryRtf(QStringLiteral("三月三日，游记")), QDateTime(QDate(2026, 3, 3), QTime(10, 0)));
        // A name of its own that begins with a date: placed by that date, whenever it was written.
        write(dir.filePath(QStringLiteral("user/userb/c0303a/2026年03月02日 游园")),
              entryRtf(QStringLiteral("三月二日，游园")), QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
        write(dir.filePath(QStringLiteral("user/usera/c0301a/2026年03月04日20时00分00秒")),
              entryRtf(QStringLiteral("三月四日，匿名")));
        // The leftover of an interrupted save is no entry.
        write(normal() + QStringLiteral("/.~quillora-save-AbCd1234"), entryRtf(QStringLiteral("半截")));
    }
};

// Where each text first occurs in the output, in the order given; -1 for a missing one.
QList<qsizetype> positions(const QString& output, const QStringList& texts)
{
    QList<qsizetype> at;
    for (const QString& t : texts)
        at.append(output.indexOf(t));
    return at;
}

bool ascending(const QList<qsizetype>& at)
{
    for (qsizetype i = 0; i < at.size(); ++i) {
        if (at[i] < 0 || (i > 0 && at[i] <= at[i - 1]))
            return false;
    }
    return true;
}

} // namespace

class DiaryExportTest : public QObject
{
    Q_OBJECT
private slots:
    void wholeDiaryComesOutInDateOrder_data();
    void wholeDiaryComesOutInDateOrder();
    void oneCategoryHasNoCategoryLines();
    void picturesComeAlong();
    void aNameFromAnOldSystemIsReadAsItsHeading();
    void unreadableEntryIsReportedAndTheRestExported();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
};

void DiaryExportTest::wholeDiaryComesOutInDateOrder_data()
{
    QTest::addColumn<QString>("from"); // relative to the program folder
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("inOrder");
    QTest::addColumn<QStringList>("absent");
    const QStringList diary{QStringLiteral("2026年03月01日08时00分00秒"),
                            QStringLiteral("三月一日，下雨"),
                            QStringLiteral("2026年03月02日 游园"),
                            QStringLiteral("家庭相关"),
                            QStringLiteral("三月二日，游园"),
                            QStringLiteral("A游记"),
                            QStringLiteral("三月三日，游记"),
                            QStringLiteral("三月五日，公园")};
    const QStringList anonymous{QStringLiteral("匿名日记 · 正常日记"), QStringLiteral("三月四日，匿名")};
    // The user's diary only: the anonymous mode's entries are not theirs to mix in.
    QTest::newRow("program folder") << "" << QStringList() << diary << anonymous;
    QTest::newRow("data folder") << "user" << QStringList() << diary << anonymous;
    // Asked for, they come after it, in a part of their own.
    QTest::newRow("program folder with the anonymous part")
        << "" << QStringList{QStringLiteral("--anonymous")} << diary + anonymous << QStringList();
    QTest::newRow("the anonymous tree on its own")
        << "user/usera" << QStringList() << anonymous << QStringList{QStringLiteral("三月一日，下雨")};
}

void DiaryExportTest::wholeDiaryComesOutInDateOrder()
{
    QFETCH(QString, from);
    QFETCH(QStringList, options);
    QFETCH(QStringList, inOrder);
    QFETCH(QStringList, absent);
    DiaryFixture diary;
    const QString out = diary.dir.filePath(QStringLiteral("diary.txt"));
    const ToolRun run = exportDiary(QDir(diary.root()).filePath(from), out, options);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    const QString text = QString::fromUtf8(read(out));
    QVERIFY2(ascending(positions(text, inOrder)), qPrintable(text));
    for (const QString& missing : absent + QStringList{QStringLiteral("半截")})
        QVERIFY2(!text.contains(missing), qPrintable(missing));
    // The anonymous part has a heading of its own, after the whole diary of the user.
    if (!options.isEmpty()) {
        const qsizetype part = text.indexOf(
            QRegularExpression(QStringLiteral("^匿名日记\\r?$"), QRegularExpression::MultilineOption));
        QVERIFY(part > text.indexOf(QStringLiteral("三月五日，公园")) &&
                part < text.indexOf(QStringLiteral("三月四日，匿名")));
    }
    // The headings are the names without the diary's extension.
    QVERIFY(!text.contains(QStringLiteral(".mmi")));
}

void DiaryExportTest::oneCategoryHasNoCategoryLines()
{
    DiaryFixture diary;
    const QString out = diary.dir.filePath(QStringLiteral("normal.html"));
    QCOMPARE(exportDiary(diary.normal(), out).exitCode, 0);
    const QString html = QString::fromUtf8(read(out));
    QVERIFY(ascending(positions(html, {QStringLiteral("三月一日，下雨"), QStringLiteral("三月五日，公园")})));
    QVERIFY(!html.contains(QStringLiteral("正常日记")));
    QVERIFY(!html.contains(QStringLiteral("游记")));
    // Each name is a heading of the page.
    QCOMPARE(html.count(QRegularExpression(QStringLiteral("<h2[^>]*>[^<]*<span[^>]*>2026年03月0[15]日"))), 2);
}

void DiaryExportTest::picturesComeAlong()
{
    DiaryFixture diary;
    const QString html = diary.dir.filePath(QStringLiteral("d.html"));
    const QString odt = diary.dir.filePath(QStringLiteral("d.odt"));
    const QString pdf = diary.dir.filePath(QStringLiteral("d.pdf"));
    for (const QString& out : {html, odt, pdf})
        QCOMPARE(exportDiary(diary.root(), out).exitCode, 0);
    QCOMPARE(read(html).count("<img src=\"data:image/png;base64,"), 1);
    // The office document is a zip that holds the picture as a file of its own.
    const QByteArray office = read(odt);
    QVERIFY(office.startsWith("PK"));
    QVERIFY(office.contains("application/vnd.oasis.opendocument.text"));
    QVERIFY(office.contains("Pictures/"));
    const QByteArray page = read(pdf);
    QVERIFY(page.startsWith("%PDF"));
    QCOMPARE(page.count("/Subtype /Image"), 1);
}

void DiaryExportTest::aNameFromAnOldSystemIsReadAsItsHeading()
{
    // Copied from an old Chinese system: the name is GBK bytes, no UTF-8.
    DiaryFixture diary;
    const QByteArray rtf = entryRtf(QStringLiteral("旧系统的日记"));
    const QByteArray path = QFile::encodeName(diary.normal()) + "/\xBE\xC9\xC8\xD5\xBC\xC7.mmi";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, rtf.constData(), size_t(rtf.size())), ssize_t(rtf.size()));
    ::close(fd);
    const QString out = diary.dir.filePath(QStringLiteral("d.txt"));
    const ToolRun run = exportDiary(diary.normal(), out);
    ::unlink(path.constData()); // the temporary folder's own clean-up cannot name it
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    const QString text = QString::fromUtf8(read(out));
    QVERIFY2(text.contains(QStringLiteral("旧日记\n旧系统的日记")) ||
                 text.contains(QStringLiteral("旧日记\r\n旧系统的日记")),
             qPrintable(text));
}

void DiaryExportTest::unreadableEntryIsReportedAndTheRestExported()
{
    DiaryFixture diary;
    const QString broken = diary.normal() + QStringLiteral("/2026年03月02日08时00分00秒.mmi");
    write(broken, QByteArray("{\\rtf1 ") + QByteArray(10, '{'));
    const QString out = diary.dir.filePath(QStringLiteral("d.txt"));
    const ToolRun run = exportDiary(diary.normal(), out);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains(QStringLiteral("警告")) && run.errors.contains(broken),
             qPrintable(run.errors));
    const QString text = QString::fromUtf8(read(out));
    QVERIFY(ascending(
        positions(text, {QStringLiteral("三月一日，下雨"), QStringLiteral("2026年03月02日08时00分00秒"),
                         QStringLiteral("三月五日，公园")})));
}

void DiaryExportTest::failuresWriteNothing_data()
{
    QTest::addColumn<QString>("folder"); // relative to the program folder
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("unknown output kind") << "user"
                                         << "diary.doc" << 1;
    QTest::newRow("missing folder") << "user/no-such-folder"
                                    << "diary.txt" << 1;
    QTest::newRow("category without entries") << "user/userb/c0305a"
                                              << "diary.txt" << 1;
    QTest::newRow("output folder missing") << "user"
                                           << "no/such/diary.pdf" << 1;
}

void DiaryExportTest::failuresWriteNothing()
{
    QFETCH(QString, folder);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    DiaryFixture diary;
    QDir(diary.root()).mkpath(QStringLiteral("user/userb/c0305a"));
    const QString outPath = diary.dir.filePath(out);
    const ToolRun run = exportDiary(diary.dir.filePath(folder), outPath);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY(run.errors.startsWith(QLatin1String("quillora-doc: ")));
    QVERIFY(!QFile::exists(outPath));
}

QTEST_MAIN(DiaryExportTest)
#include "tst_diaryexport.moc"
