// Saves that do not finish: a save killed at any moment leaves the entry as it was or as it was
// being saved, whole; the temporary file it may leave is never listed as an entry, and the next
// start removes it.
#include "TestContext.h"
#include "platform/AtomicFile.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillora;

namespace {

// Lists every plain file in the folder, hidden and system ones included, sorted by name. A
// dot-named temporary file left by a killed save therefore shows here even where listDiaryFiles
// leaves it out.
QStringList everyFile(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Starts writeFileAtomically in a child process; returns its pid.
pid_t startSave(const QString& path, const QByteArray& bytes)
{
    // The child runs one save and ends with _exit, 0 on success and 1 on failure. _exit skips the
    // atexit handlers and buffered output it inherits from the test process. The parent returns at
    // once with the child's pid, or -1 if fork failed.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(writeFileAtomically(path, bytes) ? 0 : 1);
    return pid;
}

} // namespace

class InterruptedSaveTest : public QObject
{
    Q_OBJECT
private slots:
    void killedSaveLeavesTheOldOrTheNewFile();
    void leftoverNames_data();
    void leftoverNames();
    void startRemovesLeftoversOnly();
    void failedSaveLeavesNothingBehind();
    void saveKeepsThePermissions();
};

// Times five whole saves, then kills 300 saves at random moments. After each kill the target must
// hold exactly the old bytes or exactly the new ones, and only the entry may be listed. Removing
// leftovers must then leave the entry alone in the folder.
void InterruptedSaveTest::killedSaveLeavesTheOldOrTheNewFile()
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("2010年09月02日18时42分06秒.mmi");
    const QString target = dir.filePath(name);
    // Of different lengths and contents, so that any mixture or cut shows.
    QByteArray oldBytes(24 * 1024, 'o');
    QByteArray newBytes(40 * 1024, 'n');
    oldBytes.prepend("{\\rtf1 old");
    newBytes.prepend("{\\rtf1 new");

    // How long one whole save takes here: the kills fall before, during and after it.
    QList<qint64> spans;
    // Each timed run first restores the old bytes, so every save really replaces content. It also
    // checks that an uninterrupted save exits 0 and leaves the new bytes.
    for (int i = 0; i < 5; ++i) {
        test::writeBytes(target, oldBytes);
        QElapsedTimer timer;
        timer.start();
        int status = 0;
        QCOMPARE(waitpid(startSave(target, newBytes), &status, 0) > 0, true);
        // Divides nanoseconds by 1000 to get microseconds, the unit usleep takes below.
        spans << timer.nsecsElapsed() / 1000;
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(test::fileBytes(target), newBytes);
    }

    std::sort(spans.begin(), spans.end());
    // The middle one of the five sorted spans, at index 2. One unusually slow or fast run cannot
    // move it.
    const qint64 span = spans[spans.size() / 2];
    int olds = 0;
    int news = 0;
    int leftovers = 0;
    for (int run = 0; run < 300; ++run) {
        test::writeBytes(target, oldBytes);
        const pid_t pid = startSave(target, newBytes);
        QVERIFY(pid > 0);
        // bounded(n) yields 0 to n-1, so the delay runs from zero up to 1.2 times the median span.
        // For a 500 µs span that is 0 to 600 µs. The +1 keeps the bound positive when the span
        // rounds to 0.
        usleep(useconds_t(QRandomGenerator::global()->bounded(span * 6 / 5 + 1)));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up after itself.
        kill(pid, SIGKILL);
        int status = 0;
        // Reaping the child guarantees it has stopped before the file is read, and leaves no
        // zombie process behind.
        QVERIFY(waitpid(pid, &status, 0) == pid);

        const QByteArray now = test::fileBytes(target);
        if (now == oldBytes)
            ++olds;
        else if (now == newBytes)
            ++news;
        else
            QFAIL(qPrintable(
                QStringLiteral("run %1: the entry holds %2 bytes of neither file").arg(run).arg(now.size())));
        // The listing must hold only the entry whether or not a temporary file is lying beside it.
        QCOMPARE(listDiaryFiles(dir.path()), QStringList{name});
        // The return value is the number of files removed. It is only summed for the report
        // printed below.
        leftovers += removeInterruptedSaveLeftovers(dir.path());
        // Each run must start from a folder holding nothing but the entry.
        QCOMPARE(everyFile(dir.path()), QStringList{name});
    }
    qInfo("%d kills left the old file, %d the new one; %d temporary files were left behind", olds, news,
          leftovers);
    // Both outcomes must occur at least once, which shows the kills landed both before and after
    // the point where the new file takes over.
    QVERIFY(olds > 0);
    QVERIFY(news > 0);
}

// The rows fix the leftover shape: a dot, ".~quillora-save-", then exactly eight ASCII letters or
// digits. A name carrying a folder path before it also counts.
void InterruptedSaveTest::leftoverNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("leftover") << ".~quillora-save-Ab3dE6fG" << true;
    QTest::newRow("leftover by its path") << "/data/user/userb/c0301a/.~quillora-save-00000000" << true;
    QTest::newRow("seven letters") << ".~quillora-save-Ab3dE6f" << false;
    QTest::newRow("nine letters") << ".~quillora-save-Ab3dE6fGh" << false;
    QTest::newRow("other character") << ".~quillora-save-Ab3dE6f!" << false;
    QTest::newRow("Chinese letter") << ".~quillora-save-Ab3dE6f日" << false;
    QTest::newRow("no dot") << "~quillora-save-Ab3dE6fG" << false;
    QTest::newRow("entry") << "2010年09月02日18时42分06秒.mmi" << false;
    QTest::newRow("custom hidden entry") << ".私密" << false;
}

void InterruptedSaveTest::leftoverNames()
{
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(isInterruptedSaveLeftover(name), leftover);
    // A name the user types can never be taken for one (the next start would remove the entry).
    if (leftover && !name.contains(QLatin1Char('/')))
        QVERIFY(!isPlainFileName(name));
}

// The first ensure builds the layout. In the data root and in two category folders, the test then
// writes a leftover-shaped file, a user file with the same prefix but a wrong tail, and an entry.
// The second ensure stands for the next start: it must remove only the leftover.
void InterruptedSaveTest::startRemovesLeftoversOnly()
{
    QTemporaryDir dir;
    DataLayout layout(dir.path());
    QVERIFY(layout.ensure().isEmpty());
    const QString folders[] = {layout.dataRoot(),
                               layout.dataRoot() + UserTree + QLatin1Char('/') + folderCode(1),
                               layout.dataRoot() + AnonymousTree + QLatin1Char('/') + folderCode(18)};
    for (const QString& folder : folders) {
        test::writeBytes(folder + QStringLiteral("/.~quillora-save-x1Y2z3W4"), "{\\rtf1 a whole copy}");
        test::writeBytes(folder + QStringLiteral("/.~quillora-save-mine"), "the user's own");
        test::writeBytes(folder + QStringLiteral("/entry.mmi"), "{\\rtf1 entry}");
    }
    // Before the next start, the user's own dot file is listed as an entry and the leftover is
    // not.
    QCOMPARE(listDiaryFiles(folders[1]),
             (QStringList{QStringLiteral(".~quillora-save-mine"), QStringLiteral("entry.mmi")}));

    QVERIFY(layout.ensure().isEmpty());
    for (const QString& folder : folders) {
        const QStringList files = everyFile(folder);
        QVERIFY2(!files.contains(QStringLiteral(".~quillora-save-x1Y2z3W4")), qPrintable(folder));
        QVERIFY(files.contains(QStringLiteral(".~quillora-save-mine")));
        QCOMPARE(test::fileBytes(folder + QStringLiteral("/entry.mmi")), QByteArray("{\\rtf1 entry}"));
    }
}

// FileSizeLimit caps writes at 4096 bytes only inside the inner block, so the 20000-byte save
// fails partway through. The save must report failure with an error text, keep the old bytes and
// leave no temporary file behind.
void InterruptedSaveTest::failedSaveLeavesNothingBehind()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("entry.mmi"));
    QVERIFY(writeFileAtomically(target, "old"));
    QString error;
    bool ok = true;
    {
        test::FileSizeLimit limit(4096);
        QVERIFY(limit.isActive());
        ok = writeFileAtomically(target, QByteArray(20000, 'x'), &error);
    }
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(test::fileBytes(target), QByteArray("old"));
    QCOMPARE(everyFile(dir.path()), QStringList{QStringLiteral("entry.mmi")});

    // A folder that is not there.
    QVERIFY(!writeFileAtomically(dir.filePath(QStringLiteral("gone/entry.mmi")), "x", &error));
    QVERIFY(!error.isEmpty());
}

void InterruptedSaveTest::saveKeepsThePermissions()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("entry.mmi"));
    QVERIFY(writeFileAtomically(target, "old"));
    // The target is narrowed to 0600 after it exists, so the next save has to carry that mode over
    // to the replacement file.
    QVERIFY(chmod(QFile::encodeName(target).constData(), 0600) == 0);
    QVERIFY(writeFileAtomically(target, "new"));
    struct stat st;
    QVERIFY(stat(QFile::encodeName(target).constData(), &st) == 0);
    // Masking with 0777 drops the file-type bits before comparing.
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QCOMPARE(test::fileBytes(target), QByteArray("new"));
}

QTEST_GUILESS_MAIN(InterruptedSaveTest)
#include "tst_interruptedsave.moc"
