// The diary kept private on disk: its files the user's alone.
#include "TestContext.h"
#include "platform/AtomicFile.h"
#include "platform/PrivateFiles.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryConversion.h"
#include "store/DiaryTree.h"
#include "store/DiaryVault.h"
#include "store/Sealing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quillora;

namespace {

// lstat reports a symlink's own mode, not the mode of the file it points to. 07777 keeps the
// permission bits together with the setuid, setgid and sticky bits. A path that cannot be read
// gives 07777, which matches no expected mode, so the comparison fails.
mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 07777;
}

// While it lives, the process's umask is the given one.
class Umask
{
public:
    // umask returns the previous mask, which the destructor puts back. The mask is process-wide,
    // so it governs every file created while the object lives.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

class PrivateDiaryTest : public QObject
{
    Q_OBJECT
private slots:
    void newDiaryIsPrivateWhateverTheUmask_data();
    void newDiaryIsPrivateWhateverTheUmask();
    void olderDiaryIsMendedOnce();

    void initTestCase();
    void recoveryCodes();
    void sealedBytesOpenOnlyWithTheirKey();
    void damagedSealedFilesAreSaidAndLeft_data();
    void damagedSealedFilesAreSaidAndLeft();
    void damagedKeyFilesAreSaid_data();
    void damagedKeyFilesAreSaid();
    void turnOnAndOffRewritesEveryFile();
    void passwordChangeKeepsOneWorkingPassword();
    void recoveryCodeSetsANewPassword();
    void toolReadsEncryptedEntries();
};

// Three umasks are tried: 022, 000 (which would leave new files writable by anyone) and 077
// (already private).
void PrivateDiaryTest::newDiaryIsPrivateWhateverTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("022") << 022;
    QTest::newRow("000") << 000;
    QTest::newRow("077") << 077;
}

// Under each mask, ensure must give the data root, the tree and a category folder mode 0700 and
// the names file 0600. An atomic save inside the diary must also give 0600.
void PrivateDiaryTest::newDiaryIsPrivateWhateverTheUmask()
{
    QFETCH(int, mask);
    const Umask masked{mode_t(mask)};
    QTemporaryDir dir;
    const DataLayout layout(dir.path());
    QVERIFY(layout.ensure().isEmpty());
    const QString folder = layout.dataRoot() + UserTree + QLatin1Char('/') + folderCode(3);
    QCOMPARE(modeOf(layout.dataRoot()), mode_t(0700));
    QCOMPARE(modeOf(layout.dataRoot() + UserTree), mode_t(0700));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(layout.namesFile()), mode_t(0600));
    QVERIFY(writeFileAtomically(folder + QStringLiteral("/entry.mmi"), "{\\rtf1 a}"));
    QCOMPARE(modeOf(folder + QStringLiteral("/entry.mmi")), mode_t(0600));
    // Nothing to mend in a diary made so.
    QCOMPARE(layout.makePrivate(), 0);
    // A file in a folder others may enter keeps the umask's mode: only the diary is made private.
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0755) == 0);
    QVERIFY(writeFileAtomically(shared + QStringLiteral("/export.rtf"), "{\\rtf1 a}"));
    // The expected mode follows the umask: 022 gives 0644, 000 gives 0666 and 077 gives 0600.
    QCOMPARE(modeOf(shared + QStringLiteral("/export.rtf")), mode_t(0666 & ~mask));
}

// Builds a diary under umask 022 with folders open to group and others, a 0644 entry, a names file
// and a symlink to a file outside. makePrivate must tighten exactly the listed items, leave the
// symlink's target alone and then find nothing left to do.
void PrivateDiaryTest::olderDiaryIsMendedOnce()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const DataLayout layout(dir.path());
    {
        const Umask masked{022};
        const QString folder = layout.dataRoot() + UserTree + QLatin1Char('/') + folderCode(1);
        QVERIFY(QDir().mkpath(folder));
        // The owner gets rwx and group and others get r-x, which is 0755 on each of the three
        // folders.
        for (const QString& path : {layout.dataRoot(), layout.dataRoot() + UserTree, folder})
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup);
        test::writeBytes(folder + QStringLiteral("/old.mmi"), "{\\rtf1 old}");
        test::writeBytes(layout.namesFile(), "names");
        test::writeBytes(outside.filePath(QStringLiteral("shared.txt")), "not the diary's");
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("shared.txt")),
                            folder + QStringLiteral("/link.mmi")));
        QCOMPARE(modeOf(folder + QStringLiteral("/old.mmi")), mode_t(0644));
    }
    // user/, userb/, c0301a/, old.mmi, uib.txt
    QCOMPARE(layout.makePrivate(), 5);
    const QString folder = layout.dataRoot() + UserTree + QLatin1Char('/') + folderCode(1);
    QCOMPARE(modeOf(layout.dataRoot()), mode_t(0700));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(folder + QStringLiteral("/old.mmi")), mode_t(0600));
    QCOMPARE(modeOf(layout.namesFile()), mode_t(0600));
    // A link is not followed: the file it leads to is not the diary's to change.
    QCOMPARE(modeOf(outside.filePath(QStringLiteral("shared.txt"))), mode_t(0644));
    // A second call changes nothing, so running it at every start costs nothing once the diary is
    // mended.
    QCOMPARE(layout.makePrivate(), 0);
}

// Runs once before every other slot, so each vault created in this test uses the reduced cost.
void PrivateDiaryTest::initTestCase()
{
    // Argon2id at its least: the tests check the wrapping, not the cost.
    setKeyCostForTests(KeyCost{1, 8192});
}

// A code is 29 characters with five dashes, six groups of four (6×4+5 = 29), and yields a 24-byte
// secret. A second call must give a different code.
void PrivateDiaryTest::recoveryCodes()
{
    const QString code = makeRecoveryCode();
    QCOMPARE(code.size(), 29);
    QCOMPARE(code.count(QLatin1Char('-')), 5);
    QVERIFY(makeRecoveryCode() != code);
    const QByteArray secret = recoveryCodeSecret(code);
    QCOMPARE(secret.size(), 24);
    // As a person may type it back: lower case, spaces, O for 0, l for 1.
    QString typed = code.toLower();
    typed.replace(QLatin1Char('-'), QLatin1Char(' '));
    typed.replace(QLatin1Char('0'), QLatin1Char('o'));
    typed.replace(QLatin1Char('1'), QLatin1Char('l'));
    // The typed form must reduce to the same secret as the printed one.
    QCOMPARE(recoveryCodeSecret(typed), secret);
    // Empty, too short, well-shaped but refused, and one group too long: each must give an empty
    // secret.
    for (const char* bad : {"", "ABCD", "ABCD-EFGH-JKMN-PQRS-TVWX-YZ0U", "ABCD-EFGH-JKMN-PQRS-TVWX-YZ01-2"})
        QVERIFY2(recoveryCodeSecret(QString::fromLatin1(bad)).isEmpty(), bad);
    // A NUL character in the last place must also be refused, not cut off.
    QVERIFY(recoveryCodeSecret(QStringLiteral("ABCD-EFGH-JKMN-PQRS-TVWX-YZ0") + QChar(0)).isEmpty());
}

// A vault is Off until beginTurningOn, and only then seals. Sealed bytes must not contain the
// plain text and must open back to it. A second vault on the same key file opens them only after
// the right password. A vault with a different key reports the file as another diary's.
void PrivateDiaryTest::sealedBytesOpenOnlyWithTheirKey()
{
    QTemporaryDir dir;
    DiaryVault vault(dir.filePath(QStringLiteral("userb.key")));
    QCOMPARE(vault.state(), DiaryVault::State::Off);
    QVERIFY(!vault.seals());
    QVERIFY(vault.beginTurningOn(QStringLiteral("秘密123"), nullptr));
    QVERIFY(vault.seals());
    const QByteArray rtf = QByteArrayLiteral("{\\rtf1 \\u26085?\\u35760? secret words}");
    const QByteArray sealed = vault.seal(rtf);
    QVERIFY(looksSealed(sealed));
    QVERIFY(!sealed.contains("secret"));
    QVERIFY(vault.seal(rtf) != sealed); // a new nonce every write
    QByteArray plain;
    QVERIFY(vault.open(sealed, &plain, nullptr));
    QCOMPARE(plain, rtf);
    // Plain bytes still read in an encrypted diary.
    QVERIFY(vault.open(rtf, &plain, nullptr));
    QCOMPARE(plain, rtf);

    // The same diary opened again with its password reads it; a wrong password opens nothing.
    DiaryVault again(vault.keyFile());
    QString error;
    QVERIFY(!again.unlock(QStringLiteral("秘密124"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!again.open(sealed, &plain, &error));
    // A locked vault refuses to open sealed bytes, and its error must carry the text checked here.
    QVERIFY2(error.contains(QStringLiteral("解锁")), qPrintable(error));
    QVERIFY(again.unlock(QStringLiteral("秘密123"), &error));
    // The second vault is built only from the key file, so the TurningOn state it reports is read
    // from that file.
    QCOMPARE(again.state(), DiaryVault::State::TurningOn);
    QVERIFY(again.open(sealed, &plain, nullptr));
    QCOMPARE(plain, rtf);

    // Another diary's key names the file as another diary's.
    QTemporaryDir other;
    DiaryVault foreign(other.filePath(QStringLiteral("userb.key")));
    QVERIFY(foreign.beginTurningOn(QStringLiteral("秘密123"), nullptr));
    QVERIFY(!foreign.open(sealed, &plain, &error));
    QCOMPARE(error, sealProblemText(SealProblem::OtherDiary));
    // lock drops the key: afterwards the vault is neither unlocked nor sealing.
    again.lock();
    QVERIFY(!again.isUnlocked());
    QVERIFY(!again.seals());
}

// cut chops bytes off the end. flip changes the lowest bit of one byte, and a negative value
// counts from the end, so -2 is the second-to-last byte. Each row names the region its offset
// falls in and the problem that must be reported.
void PrivateDiaryTest::damagedSealedFilesAreSaidAndLeft_data()
{
    QTest::addColumn<int>("cut");  // bytes cut from the end (-1: none)
    QTest::addColumn<int>("flip"); // byte whose lowest bit is flipped (-1: none)
    QTest::addColumn<int>("problem");
    QTest::newRow("bit in the text") << -1 << 60 << int(SealProblem::Failed);
    QTest::newRow("bit in the tag") << -1 << -2 << int(SealProblem::Failed);
    QTest::newRow("bit in the nonce") << -1 << 30 << int(SealProblem::Failed);
    QTest::newRow("bit in the zero bytes") << -1 << 10 << int(SealProblem::Failed);
    QTest::newRow("bit in the diary id") << -1 << 12 << int(SealProblem::OtherDiary);
    QTest::newRow("version") << -1 << 8 << int(SealProblem::Version);
    QTest::newRow("cut by one") << 1 << -1 << int(SealProblem::Failed);
    QTest::newRow("cut into the header") << 30 << -1 << int(SealProblem::Truncated);
}

void PrivateDiaryTest::damagedSealedFilesAreSaidAndLeft()
{
    QFETCH(int, cut);
    QFETCH(int, flip);
    QFETCH(int, problem);
    QTemporaryDir dir;
    DiaryVault vault(dir.filePath(QStringLiteral("userb.key")));
    QVERIFY(vault.beginTurningOn(QStringLiteral("pw"), nullptr));
    QByteArray stored = vault.seal(QByteArrayLiteral("{\\rtf1 twelve bytes of text}"));
    if (cut > 0)
        stored.chop(cut);
    if (flip != -1) {
        // For example, with flip -2 on a 100-byte sealed file, at is 98.
        const qsizetype at = flip < 0 ? stored.size() + flip : flip;
        stored[at] = char(stored[at] ^ 1);
    }
    // Preset so the test can check that a failed open writes nothing into the output.
    QByteArray plain = "untouched";
    QString error;
    QVERIFY(!vault.open(stored, &plain, &error));
    QCOMPARE(error, sealProblemText(SealProblem(problem)));
    QCOMPARE(plain, QByteArray("untouched"));

    // Turning the diary off leaves such a file as it was and names it.
    const QString path = dir.filePath(QStringLiteral("entry.mmi"));
    test::writeBytes(path, stored);
    // While turning off, rewriteAtRest writes plain bytes back. A file it cannot open is counted
    // as failed, named first by its file name, and left byte for byte.
    QVERIFY(vault.setState(DiaryVault::State::TurningOff, nullptr));
    const AtRestRewrite rewrite = rewriteAtRest({path}, vault);
    QCOMPARE(rewrite.rewritten, 0);
    QCOMPARE(rewrite.failed.size(), 1);
    QVERIFY(rewrite.failed.first().startsWith(QStringLiteral("entry.mmi")));
    QCOMPARE(test::fileBytes(path), stored);
}

// The same cut and flip scheme, applied to the key file. Here -1 is a real offset, the last byte,
// so -10000 stands for no flip.
void PrivateDiaryTest::damagedKeyFilesAreSaid_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("flip");
    QTest::addColumn<QString>("said");
    QTest::newRow("bit in a wrapped key") << -1 << 100 << QStringLiteral("损坏");
    QTest::newRow("bit in the checksum") << -1 << -1 << QStringLiteral("损坏");
    QTest::newRow("bit in the state") << -1 << 9 << QStringLiteral("损坏");
    QTest::newRow("cut short") << 50 << -10000 << QStringLiteral("损坏");
    // Flipping the first byte must make the file read as another format, not as a damaged one.
    QTest::newRow("another format") << -1 << 0 << QStringLiteral("不是本软件");
}

void PrivateDiaryTest::damagedKeyFilesAreSaid()
{
    QFETCH(int, cut);
    QFETCH(int, flip);
    QFETCH(QString, said);
    QTemporaryDir dir;
    DiaryVault vault(dir.filePath(QStringLiteral("userb.key")));
    QVERIFY(vault.beginTurningOn(QStringLiteral("pw"), nullptr));
    QByteArray bytes = test::fileBytes(vault.keyFile());
    if (cut > 0)
        bytes.chop(cut);
    if (flip != -10000) {
        const qsizetype at = flip < 0 ? bytes.size() + flip : flip;
        bytes[at] = char(bytes[at] ^ 1);
    }
    test::writeBytes(vault.keyFile(), bytes);
    // The damage is noticed when the file is read, before any password is tried. The state is
    // Unreadable, unlock fails, problem() returns the same text as the error, and the key file is
    // not rewritten.
    DiaryVault again(vault.keyFile());
    QCOMPARE(again.state(), DiaryVault::State::Unreadable);
    QString error;
    QVERIFY(!again.unlock(QStringLiteral("pw"), &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    QCOMPARE(again.problem(), error);
    QCOMPARE(test::fileBytes(vault.keyFile()), bytes);
}

// Entries in three categories, the tree's index file and a recovery copy for this tree make five
// files holding diary text. A copy for the other tree must not be among them. Turning on seals all
// five, reporting progress for each. Turning off restores the plain bytes and deletes the key
// file.
void PrivateDiaryTest::turnOnAndOffRewritesEveryFile()
{
    QTemporaryDir dir;
    const DataLayout layout(dir.path());
    QVERIFY(layout.ensure().isEmpty());
    const QString tree = layout.dataRoot() + UserTree + QLatin1Char('/');
    QStringList entries;
    for (int category : {0, 5, 17}) {
        const QString path = categoryFolderIn(tree, category) + QStringLiteral("entry%1.mmi").arg(category);
        test::writeBytes(path, "{\\rtf1 known word " + QByteArray::number(category) + "}");
        entries << path;
    }
    test::writeBytes(diaryIndexFile(layout, UserTree), "index: known word");
    const QString copy = layout.dataRoot() + QStringLiteral(".~quillora-recovery/run1/Form1@userb-c0301a");
    const QString otherTree =
        layout.dataRoot() + QStringLiteral(".~quillora-recovery/run1/nimy1frm@usera-c0301a");
    test::writeBytes(copy, "{\"rtf\": \"known word\"}");
    test::writeBytes(otherTree, "{\"rtf\": \"anonymous\"}");
    const QStringList files = filesHoldingDiaryText(layout, UserTree);
    QCOMPARE(files.size(), 5);
    QVERIFY(files.contains(copy) && !files.contains(otherTree));

    DiaryVault vault(DiaryVault::keyFileOf(layout, UserTree));
    QCOMPARE(vault.keyFile(), layout.dataRoot() + QStringLiteral("userb.key"));
    QVERIFY(vault.beginTurningOn(QStringLiteral("pw"), nullptr));
    QList<int> seen;
    // The callback is called once per file, with done running from 1 to 5 and total fixed at 5.
    AtRestRewrite rewrite = rewriteAtRest(files, vault, [&](int done, int total) {
        QCOMPARE(total, 5);
        seen << done;
    });
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(rewrite.rewritten, 5);
    QVERIFY(rewrite.failed.isEmpty());
    for (const QString& path : files) {
        QVERIFY(looksSealed(test::fileBytes(path)));
        QVERIFY(!test::fileBytes(path).contains("known word"));
    }
    QCOMPARE(test::fileBytes(otherTree), QByteArray("{\"rtf\": \"anonymous\"}"));
    // Again: nothing left to do.
    QCOMPARE(rewriteAtRest(files, vault).rewritten, 0);
    // Only once every file is sealed does the state move to On.
    QVERIFY(vault.setState(DiaryVault::State::On, nullptr));

    // TurningOff stops sealing, so the next rewrite writes plain bytes back. finishTurningOff then
    // sets the state to Off and removes the key file.
    QVERIFY(vault.setState(DiaryVault::State::TurningOff, nullptr));
    QVERIFY(!vault.seals());
    rewrite = rewriteAtRest(files, vault);
    QCOMPARE(rewrite.rewritten, 5);
    QCOMPARE(test::fileBytes(entries[1]), QByteArray("{\\rtf1 known word 5}"));
    QVERIFY(vault.finishTurningOff(nullptr));
    QCOMPARE(vault.state(), DiaryVault::State::Off);
    QVERIFY(!QFile::exists(vault.keyFile()));
}

// The callback stands in for storing the new password hash in the settings. If it returns false,
// the change must stop before the key file is touched.
void PrivateDiaryTest::passwordChangeKeepsOneWorkingPassword()
{
    QTemporaryDir dir;
    DiaryVault vault(dir.filePath(QStringLiteral("userb.key")));
    QVERIFY(vault.beginTurningOn(QStringLiteral("old"), nullptr));
    const QByteArray sealed = vault.seal("{\\rtf1 text}");
    const QByteArray before = test::fileBytes(vault.keyFile());

    // The settings refuse the new hash: the key file is as it was.
    QString error;
    QVERIFY(!vault.changePassword(
        QStringLiteral("new"), [] { return false; }, &error));
    QCOMPARE(test::fileBytes(vault.keyFile()), before);

    // Stopped between the two halves: both passwords open the key, and the one the settings know at the
    // next sign-in is the one kept.
    QByteArray between;
    // The callback runs between the two halves of the change. The key file captured at that moment
    // is larger than the single-password file by the amount checked below.
    QVERIFY(vault.changePassword(
        QStringLiteral("new"),
        [&] {
            between = test::fileBytes(vault.keyFile());
            return true;
        },
        nullptr));
    const QByteArray after = test::fileBytes(vault.keyFile());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(between.size(), before.size() + 104);
    // For each password, the half-changed file is put back and unlocked. Unlocking shrinks the key
    // file back to single-password size, after which only that password opens it and the other is
    // refused.
    for (const char* password : {"old", "new"}) {
        test::writeBytes(vault.keyFile(), between);
        DiaryVault signIn(vault.keyFile());
        QVERIFY(signIn.unlock(QString::fromLatin1(password), nullptr));
        QByteArray plain;
        QVERIFY(signIn.open(sealed, &plain, nullptr));
        QCOMPARE(test::fileBytes(vault.keyFile()).size(), before.size());
        DiaryVault next(vault.keyFile());
        QVERIFY(next.unlock(QString::fromLatin1(password), nullptr));
        QVERIFY(!next.unlock(QString::fromLatin1(qstrcmp(password, "old") == 0 ? "new" : "old"), nullptr));
    }
    // The finished file accepts only the new password.
    test::writeBytes(vault.keyFile(), after);
    DiaryVault signIn(vault.keyFile());
    QVERIFY(!signIn.unlock(QStringLiteral("old"), nullptr));
    QVERIFY(signIn.unlock(QStringLiteral("new"), nullptr));
}

// beginTurningOn returns the recovery code. A locked vault must refuse a code with one changed
// character, and must refuse the password given in place of a code, without storing a hash. The
// code in lower case resets the password: the hash is stored once and the vault is left unlocked.
void PrivateDiaryTest::recoveryCodeSetsANewPassword()
{
    QTemporaryDir dir;
    DiaryVault vault(dir.filePath(QStringLiteral("userb.key")));
    const std::optional<QString> code = vault.beginTurningOn(QStringLiteral("forgotten"), nullptr);
    QVERIFY(code);
    const QByteArray sealed = vault.seal("{\\rtf1 text}");

    DiaryVault locked(vault.keyFile());
    QString error;
    int stored = 0;
    const auto storeHash = [&] {
        ++stored;
        return true;
    };
    QString wrong = *code;
    // The first character is set to whichever of A or B differs from it, so the code is certain to
    // be wrong.
    wrong[0] = wrong[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QVERIFY(!locked.resetPassword(wrong, QStringLiteral("fresh"), storeHash, &error));
    QVERIFY(!locked.resetPassword(QStringLiteral("forgotten"), QStringLiteral("fresh"), storeHash, &error));
    QCOMPARE(stored, 0);
    QVERIFY(locked.resetPassword(code->toLower(), QStringLiteral("fresh"), storeHash, &error));
    QCOMPARE(stored, 1);
    QVERIFY(locked.isUnlocked());
    QByteArray plain;
    QVERIFY(locked.open(sealed, &plain, nullptr));

    DiaryVault signIn(vault.keyFile());
    QVERIFY(!signIn.unlock(QStringLiteral("forgotten"), nullptr));
    QVERIFY(signIn.unlock(QStringLiteral("fresh"), nullptr));
    // The code still works after it was used.
    DiaryVault again(vault.keyFile());
    QVERIFY(again.resetPassword(*code, QStringLiteral("fresher"), storeHash, nullptr));
}

// Runs the external tool against one sealed entry, once for each row, with a password file or a
// recovery code file. Exit 0 must write output containing the plain text. Exit 2 must write no
// output and report that the password did not open the file. The right password file ends in LF
// and the code file in CRLF, and both must still work.
void PrivateDiaryTest::toolReadsEncryptedEntries()
{
    QTemporaryDir dir;
    const DataLayout layout(dir.path());
    QVERIFY(layout.ensure().isEmpty());
    const QString folder = categoryFolderIn(layout.dataRoot() + UserTree + QLatin1Char('/'), 0);
    const QString entry = folder + QStringLiteral("2010年09月02日18时42分06秒.mmi");
    test::writeBytes(entry, "{\\rtf1\\ansi secret garden}");
    DiaryVault vault(DiaryVault::keyFileOf(layout, UserTree));
    const std::optional<QString> code = vault.beginTurningOn(QStringLiteral("pass word"), nullptr);
    QVERIFY(code);
    // Only the one entry holds text, so exactly one file is rewritten.
    QCOMPARE(rewriteAtRest(filesHoldingDiaryText(layout, UserTree), vault).rewritten, 1);
    test::writeBytes(dir.filePath(QStringLiteral("right")), "pass word\n");
    test::writeBytes(dir.filePath(QStringLiteral("wrong")), "pass words\n");
    test::writeBytes(dir.filePath(QStringLiteral("code")), code->toLower().toUtf8() + "\r\n");

    struct Run
    {
        const char* command;
        QString in;
        const char* option;
        const char* secret;
        int exit;
    };
    const Run runs[] = {
        {"convert", entry, "--password-file", "right", 0},
        {"convert", entry, "--password-file", "wrong", 2},
        {"export", dir.path(), "--recovery-code-file", "code", 0},
        {"export", layout.dataRoot() + UserTree, "--password-file", "wrong", 2},
    };
    for (const Run& run : runs) {
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        // Removing the output first keeps a file from an earlier row from passing this row's
        // checks.
        QFile::remove(out);
        QProcess tool;
        tool.start(QStringLiteral(QUILLORA_DOC_TOOL),
                   {QString::fromLatin1(run.command), QString::fromLatin1(run.option),
                    dir.filePath(QString::fromLatin1(run.secret)), run.in, out});
        // A tool that hangs fails after 60 seconds instead of blocking the run.
        QVERIFY(tool.waitForFinished(60000));
        const QString said = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(tool.exitCode() == run.exit, qPrintable(said));
        if (run.exit == 0) {
            QVERIFY(test::fileBytes(out).contains("secret garden"));
        } else {
            QVERIFY(!QFile::exists(out));
            QVERIFY2(said.contains(QStringLiteral("密码打不开")), qPrintable(said));
        }
    }
}

QTEST_GUILESS_MAIN(PrivateDiaryTest)
#include "tst_privatediary.moc"
