// Turning the encryption on and off and changing the password, each in a child process killed at a
// random moment: every entry stays whole and readable with the password the settings know, and the
// next sign-in finishes what was cut short.
#include "TestContext.h"
#include "platform/AtomicFile.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryConversion.h"
#include "store/DiaryTree.h"
#include "store/DiaryVault.h"
#include "store/Sealing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace quillora;

namespace {

constexpr int Entries = 24;
const KeyCost Cheapest{1, 8192};

// The settings' password stands in a file of its own, replaced whole, as the settings store keeps its hash.
QString settingsFile(const QString& folder)
{
    return folder + QStringLiteral("/password");
}

QString password(const QString& folder)
{
    return QString::fromUtf8(test::fileBytes(settingsFile(folder)));
}

QByteArray entryText(int n)
{
    return "{\\rtf1\\ansi entry " + QByteArray::number(n) + " \\u26085?\\u35760?}";
}

QString entryPath(const DataLayout& layout, int n)
{
    return categoryFolderIn(layout.dataRoot() + UserTree + QLatin1Char('/'), n % CategoryCount) +
           QStringLiteral("e%1.mmi").arg(n);
}

// What the child does, after saying "go" on its output.
int runChild(const QString& job, const QString& folder)
{
    setKeyCostForTests(Cheapest);
    const DataLayout layout(folder);
    DiaryVault vault(DiaryVault::keyFileOf(layout, UserTree));
    std::fputs("go\n", stdout);
    std::fflush(stdout);
    if (job == QLatin1String("on")) {
        if (!vault.beginTurningOn(password(folder), nullptr))
            return 1;
    } else if (!vault.unlock(password(folder), nullptr)) {
        return 1;
    }
    if (job == QLatin1String("off") && !vault.setState(DiaryVault::State::TurningOff, nullptr))
        return 1;
    if (job == QLatin1String("password")) {
        const QString next =
            password(folder) == QLatin1String("first") ? QStringLiteral("second") : QStringLiteral("first");
        return vault.changePassword(
                   next, [&] { return writeFileAtomically(settingsFile(folder), next.toUtf8()); }, nullptr)
                   ? 0
                   : 1;
    }
    return completeConversion(vault, layout, UserTree).finished ? 0 : 1;
}

} // namespace

class EncryptionKillTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setKeyCostForTests(Cheapest); }
    void killedAtAnyMomentLosesNothing_data();
    void killedAtAnyMomentLosesNothing();

private:
    // Starts the child on the folder; killed after delayUs microseconds from its "go" (never when negative).
    // Returns how long it ran after "go".
    qint64 runAndKill(const QString& job, const QString& folder, qint64 delayUs);
    // Every entry whole and readable with the settings' password, then the next sign-in finishes.
    // What the kill left: the key file's state, how many entries were sealed, and the password.
    QString checkAndFinish(const QString& folder);
};

qint64 EncryptionKillTest::runAndKill(const QString& job, const QString& folder, qint64 delayUs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), job, folder});
    if (!child.waitForReadyRead(30000))
        return -1;
    QElapsedTimer ran;
    ran.start();
    if (delayUs >= 0) {
        QThread::usleep(ulong(delayUs));
        child.kill();
    }
    child.waitForFinished(30000);
    return ran.nsecsElapsed() / 1000;
}

QString EncryptionKillTest::checkAndFinish(const QString& folder)
{
    const DataLayout layout(folder);
    DiaryVault vault(DiaryVault::keyFileOf(layout, UserTree));
    const DiaryVault::State state = vault.state();
    if (state == DiaryVault::State::Unreadable)
        return QStringLiteral("unreadable key file");
    if (state != DiaryVault::State::Off && !vault.unlock(password(folder), nullptr))
        return QStringLiteral("the password does not open the key: ") + password(folder);
    int sealed = 0;
    for (int n = 0; n < Entries; ++n) {
        const QByteArray stored = test::fileBytes(entryPath(layout, n));
        QByteArray plain;
        QString error;
        if (!vault.open(stored, &plain, &error) || plain != entryText(n))
            return QStringLiteral("entry %1: %2").arg(n).arg(error);
        sealed += looksSealed(stored) ? 1 : 0;
    }
    const QString left = QStringLiteral("%1 %2 %3")
                             .arg(int(state))
                             .arg(sealed == 0         ? QStringLiteral("plain")
                                  : sealed == Entries ? QStringLiteral("sealed")
                                                      : QStringLiteral("mixed"))
                             .arg(password(folder));
    // The next start and sign-in.
    if (!layout.ensure().isEmpty() || !completeConversion(vault, layout, UserTree).finished)
        return QStringLiteral("not finished at the next sign-in");
    const DiaryVault::State after = vault.state();
    if (after != DiaryVault::State::Off && after != DiaryVault::State::On)
        return QStringLiteral("still turning");
    for (int n = 0; n < Entries; ++n) {
        if (looksSealed(test::fileBytes(entryPath(layout, n))) != (after == DiaryVault::State::On))
            return QStringLiteral("entry %1 not finished").arg(n);
    }
    return left;
}

void EncryptionKillTest::killedAtAnyMomentLosesNothing_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("runs");
    QTest::newRow("turning on") << "on" << 100;
    QTest::newRow("turning off") << "off" << 100;
    QTest::newRow("password change") << "password" << 100;
}

void EncryptionKillTest::killedAtAnyMomentLosesNothing()
{
    QFETCH(QString, job);
    QFETCH(int, runs);
    // On a memory file system where there is one: the kills test the order of the steps, and the disk's
    // syncs would only make the run long.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/")
                             : QDir::tempPath() + QLatin1Char('/');
    QTemporaryDir dir(base + QStringLiteral("tst_encryptionkill-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString origin = dir.filePath(QStringLiteral("origin"));
    const DataLayout layout(origin);
    QVERIFY(layout.ensure().isEmpty());
    for (int n = 0; n < Entries; ++n)
        test::writeBytes(entryPath(layout, n), entryText(n));
    test::writeBytes(settingsFile(origin), "first");
    if (job != QLatin1String("on")) {
        DiaryVault vault(DiaryVault::keyFileOf(layout, UserTree));
        QVERIFY(vault.beginTurningOn(QStringLiteral("first"), nullptr));
        QVERIFY(completeConversion(vault, layout, UserTree).finished);
    }
    // How long the job takes undisturbed: the kills fall within that time and a little after.
    const QString work = dir.filePath(QStringLiteral("work"));
    const auto copyDiary = [&] {
        QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), work}), 0);
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), origin, work}), 0);
    };
    copyDiary();
    const qint64 whole = runAndKill(job, work, -1);
    QVERIFY(whole > 0);
    QSet<QString> seen;
    for (int run = 0; run < runs; ++run) {
        copyDiary();
        runAndKill(job, work, QRandomGenerator::global()->bounded(whole + whole / 5));
        const QString left = checkAndFinish(work);
        QVERIFY2(left.count(QLatin1Char(' ')) == 2, qPrintable(left));
        seen << left;
    }
    // The kills fell before, within and after the job: the states in between were met too.
    // (A password change is over in a moment: the kills fell before and after its new password stood.)
    const QStringList expected =
        job == QLatin1String("on") ? QStringList{QStringLiteral("1 mixed first")}
        : job == QLatin1String("off")
            ? QStringList{QStringLiteral("3 mixed first")}
            : QStringList{QStringLiteral("2 sealed first"), QStringLiteral("2 sealed second")};
    for (const QString& state : expected)
        QVERIFY2(seen.contains(state),
                 qPrintable(QStringList(seen.begin(), seen.end()).join(QLatin1Char('|'))));
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    EncryptionKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_encryptionkill.moc"
