// The encrypted diary driven as a person does: the switch in the password panel, the sign-in that
// unlocks, the password change, the recovery code; then what lies on disk.
#include "Drive.h"
#include "EntryFiles.h"
#include "TestContext.h"
#include "app/EncryptionPanel.h"
#include "app/PasswordPanel.h"
#include "app/SettingsStore.h"
#include "app/SignInWindow.h"
#include "app/Startup.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryIndex.h"
#include "store/DiaryTree.h"
#include "store/Sealing.h"
#include "ui/main/Form1.h"
#include "ui/window/CrashRecovery.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

namespace {

// Word is what every test looks for on disk. For CJK text like this, the four encodings built in
// filesHolding give four different byte strings, so an unsealed copy in any of them is found.
const QString Word = QStringLiteral("秘密花园");
// The diary folder the tests save into. entry() puts the program folder before it and the file
// name after it.
const QString Folder0 = QStringLiteral("/user/userb/c0301a/");

// Every file below the folders that holds the word in UTF-8, UTF-16 (either order) or GB18030.
QStringList filesHolding(const QString& word, const QStringList& folders)
{
    // Both UTF-16 byte orders are tried, since a file written in either order would hold different
    // bytes. GB18030 is looked up by name through QStringEncoder.
    QList<QByteArray> forms{word.toUtf8(), QStringEncoder(QStringEncoder::Utf16LE).encode(word),
                            QStringEncoder(QStringEncoder::Utf16BE).encode(word),
                            QStringEncoder("GB18030").encode(word)};
    QStringList found;
    for (const QString& folder : folders) {
        // Hidden and system files are included and subfolders are walked, so a dot-file or a
        // temporary copy deep in the tree still counts.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Each file is read whole and searched as raw bytes, so packed or binary files are
            // searched too.
            const QByteArray bytes = fileBytes(path);
            for (const QByteArray& form : forms) {
                if (bytes.contains(form)) {
                    found << path;
                    // One matching form is enough. The break keeps a path from being listed once
                    // for each form it holds.
                    break;
                }
            }
        }
    }
    // An empty list means no file under any of the folders holds Word plainly in these four
    // encodings.
    return found;
}

} // namespace

// Each slot gets a new TestContext from init() and loses it in cleanup(), so files, settings,
// dialog messages and the vault never carry from one test to the next. Within a test,
// env->restart() stands for a new run of the program on the same folder.
class EncryptedDiaryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestContext> env;

    // The plain initial password, read through the settings store. signIn types it, and flip types
    // it again to work the switch.
    QString initialPassword() { return SettingsStore(env->ctx().settings()).initialCredentials().password; }
    QString userName() { return SettingsStore(env->ctx().settings()).initialCredentials().name; }

    // Signs in as the user with that password; the main window, or null when the sign-in was refused.
    Form1* signIn(const QString& password)
    {
        // On a first start the sign-in window may still be making the password hash. Typing waits
        // until that check ends, for at most 10 seconds, and gives null on timeout.
        auto* dglu = env->ctx().windows().get<SignInWindow>();
        dglu->show();
        if (!QTest::qWaitFor([dglu] { return !dglu->isCheckingPassword(); }, 10000))
            return nullptr;
        // The name typed comes from the context's state, the same value the password panel tests
        // change.
        QTest::keyClicks(child<QLineEdit>(dglu, "Text1"), env->ctx().state().userName);
        QTest::keyClicks(child<QLineEdit>(dglu, "Text2"), password);
        QWidget* button = child(dglu, "Picture2");
        // The button becomes enabled only for a name and password that match. A wrong password
        // leaves it disabled, so this wait times out after 10 seconds, and that timeout is how a
        // refused sign-in gives null.
        if (!QTest::qWaitFor([button] { return button->isEnabled(); }, 10000))
            return nullptr;
        click(button);
        // After the click, success needs both the main window loaded and the sign-in window
        // hidden. If either is missing, the sign-in counts as refused.
        if (!env->ctx().windows().isLoaded<Form1>() || dglu->isVisible())
            return nullptr;
        return env->ctx().windows().get<Form1>();
    }
    QWidget* encryptionPanel(Form1* w)
    {
        // The encryption panel is reached through the password tool panel's Picture5. It is given
        // back only when it is visible, so a caller's QVERIFY(panel) catches a panel that did not
        // open.
        w->openToolPanel(Form1::ToolPanel::Password);
        click(child(w->toolPanel(Form1::ToolPanel::Password), "Picture5"));
        QWidget* panel = child(w, "jmPIC");
        return panel && panel->isVisible() ? panel : nullptr;
    }
    // Types the password into the panel and clicks the switch.
    void flip(QWidget* panel, const QString& password)
    {
        QTest::keyClicks(child<QLineEdit>(panel, "Text1"), password);
        // The same click turns the switch on or off, whichever it is not. That is why one helper
        // serves both the turn-on and the turn-off steps below.
        click(child(panel, "Check1"));
    }
    // Signs in, saves an entry holding Word and turns the encryption on; the main window (null when a step
    // failed) and the entry's name.
    Form1* signInWithOneSealedEntry(QString* name)
    {
        // Each step gives null at its first failure, so a caller needs one QVERIFY.
        Form1* w = signIn(initialPassword());
        if (!w)
            return nullptr;
        child<RichTextControl>(w, "Rich1")->setText(Word);
        // Cunpan saves into Folder0 and says whether it worked. The entry's name is read only
        // after a successful save.
        if (!w->Cunpan(Folder0))
            return nullptr;
        *name = w->CurrentFileName();
        // Encryption is turned on after the entry is saved plainly, so turning it on must seal an
        // entry that already exists.
        flip(encryptionPanel(w), initialPassword());
        return w;
    }
    QString recoveryCodeShown()
    {
        // The code is taken from the last dialog message only. It is six groups of four capital
        // letters or digits joined by hyphens, 29 characters in all. The result is empty when no
        // message was shown or none matches.
        const auto& messages = env->dialogs().messages;
        if (messages.isEmpty())
            return {};
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("[0-9A-Z]{4}(-[0-9A-Z]{4}){5}")).match(messages.last().text);
        return m.captured(0);
    }
    QString entry(const QString& name) { return env->programFolder() + Folder0 + name; }

private slots:
    // Set once for the whole run, before any context makes a key. The two numbers are passed as
    // they stand.
    void initTestCase() { setKeyCostForTests(KeyCost{1, 8192}); }
    void init() { env = std::make_unique<TestContext>(); }
    void cleanup() { env.reset(); }
    void turnOnSealsEverythingAndTurnOffGivesPlainRtf();
    void switchWantsTheCurrentPassword();
    void damagedEntryIsSaidAndLeftAsItWas();
    void passwordChangeAndRecoveryCode();
    void damagedKeyFileRefusesTheSignIn();
    void olderDiaryIsMadePrivateAndSaid();
};

void EncryptedDiaryTest::turnOnSealsEverythingAndTurnOffGivesPlainRtf()
{
    // The embedded file comes from a folder outside those searched.
    QTemporaryDir source;
    // The attachment is written outside the program folder and the temporary folder, so the leak
    // search below does not count the source itself.
    const QString attachment = source.filePath(QStringLiteral("计划.txt"));
    writeBytes(attachment, Word.toUtf8());
    QTemporaryDir temp;
    // The program's temporary folder points at temp, so the copy made when the embedded file is
    // opened lands in a folder the leak search covers.
    const TemporaryFolderOverride tmp(temp.path());

    // An entry written before encryption, in another diary folder. Turning encryption on must seal
    // it, and turning it off must give it back as plain RTF.
    writeEntry(env->path(QStringLiteral("user/userb/c0308a/旧日记.mmi")), Word + QStringLiteral(" 旧的"));
    Form1* w = signIn(initialPassword());
    QVERIFY(w);
    child<RichTextControl>(w, "Rich1")->setText(Word + QStringLiteral(" 今天"));
    QVERIFY(w->Cunpan(Folder0));
    const QString saved = w->CurrentFileName();
    // A plain search index, as the search leaves it.
    const QString indexFile = diaryIndexFile(env->ctx().layout(), UserTree);
    DiaryIndex plainIndex(diaryTreeFolder(env->ctx().layout(), UserTree), indexFile);
    // Two entries: the older one and the one just saved.
    QCOMPARE(plainIndex.refresh().total, 2);
    QCOMPARE(plainIndex.search(Word, 10).entries, 2);
    // The look for the word finds it where it stands plain (the index packs its texts, so not there).
    QVERIFY(!filesHolding(Word, {source.path()}).isEmpty());

    QWidget* panel = encryptionPanel(w);
    QVERIFY(panel);
    QCOMPARE(child<QLabel>(panel, "Label1")->text(), EncryptionSentence);
    // Turning encryption on shows the recovery code in a message and in Text2. The full progress
    // bar and Label2 show that sealing finished.
    flip(panel, initialPassword());
    QVERIFY(child<QCheckBox>(panel, "Check1")->isChecked());
    const QString code = recoveryCodeShown();
    QVERIFY2(!code.isEmpty(), qPrintable(env->dialogs().messages.last().text));
    QCOMPARE(child<QLineEdit>(panel, "Text2")->text(), code);
    QCOMPARE(child<QProgressBar>(panel, "ProgressBar1")->value(),
             child<QProgressBar>(panel, "ProgressBar1")->maximum());
    QVERIFY2(child<QLabel>(panel, "Label2")->text().contains(QStringLiteral("已加密")),
             qPrintable(child<QLabel>(panel, "Label2")->text()));
    QCOMPARE(env->ctx().vault().state(), DiaryVault::State::On);
    QVERIFY(looksSealed(fileBytes(entry(saved))));
    QVERIFY(looksSealed(fileBytes(indexFile)));
    const QFileInfo list(indexFile);
    // The index's segments are the files beside it named after it with a dot suffix. There must be
    // at least one, and every one of them must be sealed.
    const QStringList segments = list.dir().entryList({list.fileName() + QStringLiteral(".*")}, QDir::Files);
    QVERIFY(!segments.isEmpty());
    for (const QString& segment : segments)
        QVERIFY2(looksSealed(fileBytes(list.dir().filePath(segment))), qPrintable(segment));

    // Writing on: a save, a recovery copy, a search, an embedded file opened and closed.
    child<RichTextControl>(w, "Rich1")->setText(Word + QStringLiteral(" 今天，后来"));
    // The caret goes to the end of the text, so the attachment is inserted after it.
    child<RichTextControl>(w, "Rich1")->setSelStart(int(child<RichTextControl>(w, "Rich1")->Text().size()));
    QVERIFY(child<RichTextControl>(w, "Rich1")->addObject(attachment));
    QVERIFY(w->Cunpan(Folder0));
    child<RichTextControl>(w, "Rich1")->setText(Word + QStringLiteral(" 还没存盘"));
    // The recovery copy holds text that was never saved. It must exist and be sealed as well.
    QVERIFY(w->recovery()->update());
    QVERIFY(!w->recovery()->file().isEmpty());
    QVERIFY(looksSealed(fileBytes(w->recovery()->file())));
    DiaryIndex index(diaryTreeFolder(env->ctx().layout(), UserTree), indexFile);
    // A second index reads the sealed files through the context's at-rest codec and must give the
    // same counts of 2 as the plain one did.
    index.setCodec(env->ctx().atRestOf(UserTree));
    QCOMPARE(index.refresh().total, 2);
    QCOMPARE(index.search(Word, 10).entries, 2);
    RichTextControl opened;
    QVERIFY(opened.loadRtf([&] {
        QByteArray plain;
        // The saved entry is opened through the vault into plain RTF, then loaded into a separate
        // control that has no window.
        env->ctx().vault().open(fileBytes(entry(w->CurrentFileName())), &plain, nullptr);
        return plain;
    }()));
    QString copy;
    // The handler only records the path of the copy instead of opening it, so the copy can be
    // checked on disk.
    opened.setOpenFileHandler([&copy](const QString& file) {
        copy = file;
        return true;
    });
    // The embedded file sits where the object replacement character appears in the raw text.
    QVERIFY(
        opened.openObjectAt(int(opened.document()->toRawText().indexOf(QChar::ObjectReplacementCharacter))));
    QCOMPARE(fileBytes(copy), Word.toUtf8());
    // The opened copy must not be readable by group or others.
    QCOMPARE(QFileInfo(copy).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    RichTextControl::removeOpenedObjectCopies();
    // Once the opened copies are removed, no file under the program folder or the temporary folder
    // may hold Word in any of the four forms.
    const QStringList leaks = filesHolding(Word, {env->programFolder(), temp.path()});
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));

    // A new run: the sign-in unlocks, the entries read.
    child<RichTextControl>(w, "Rich1")->setText(QString());
    // After the restart the vault is locked again. Signing in with the password must unlock it
    // before any entry can be read.
    env->restart();
    w = signIn(initialPassword());
    QVERIFY(w);
    QVERIFY(env->ctx().vault().isUnlocked());
    QVERIFY(w->openEntry(0, saved));
    QVERIFY(child<RichTextControl>(w, "Rich1")->Text().startsWith(Word));
    // On failure, the status label's text is printed to show why the older entry did not open.
    QVERIFY2(w->openEntry(9, QStringLiteral("旧日记.mmi")), qPrintable(child<QLabel>(w, "Label2")->text()));
    QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), Word + QStringLiteral(" 旧的"));

    // Turned off: plain RTF again, as any word processor reads it, and no key file.
    panel = encryptionPanel(w);
    // The same switch turns encryption off: the key file is removed, both entries go back to plain
    // RTF starting with the RTF header, and the index is no longer sealed.
    flip(panel, initialPassword());
    QVERIFY(!child<QCheckBox>(panel, "Check1")->isChecked());
    QCOMPARE(env->ctx().vault().state(), DiaryVault::State::Off);
    QVERIFY(!QFileInfo::exists(env->ctx().vault().keyFile()));
    QVERIFY(fileBytes(entry(saved)).startsWith("{\\rtf1"));
    QVERIFY(fileBytes(env->path(QStringLiteral("user/userb/c0308a/旧日记.mmi"))).startsWith("{\\rtf1"));
    QVERIFY(!looksSealed(fileBytes(indexFile)));
}

void EncryptedDiaryTest::switchWantsTheCurrentPassword()
{
    Form1* w = signIn(initialPassword());
    QVERIFY(w);
    QWidget* panel = encryptionPanel(w);
    // Clicking with no password typed leaves the switch off and shows a hint in Label2.
    click(child(panel, "Check1"));
    QVERIFY(!child<QCheckBox>(panel, "Check1")->isChecked());
    QVERIFY(child<QLabel>(panel, "Label2")->text().contains(QStringLiteral("当前的登录密码")));
    // A wrong password also leaves the switch off. It empties the password box and shows no
    // dialog.
    flip(panel, QStringLiteral("not the password"));
    QVERIFY(!child<QCheckBox>(panel, "Check1")->isChecked());
    QVERIFY(child<QLineEdit>(panel, "Text1")->text().isEmpty());
    QCOMPARE(env->ctx().vault().state(), DiaryVault::State::Off);
    QVERIFY(env->dialogs().messages.isEmpty());
    // The code is shown while the panel that made it is open, and never again.
    flip(panel, initialPassword());
    QVERIFY(!child<QLineEdit>(panel, "Text2")->text().isEmpty());
    // Closing the panel with Picture1 hides it and clears the code from Text2.
    click(child(panel, "Picture1"));
    QVERIFY(!panel->isVisible());
    QVERIFY(child<QLineEdit>(panel, "Text2")->text().isEmpty());
}

void EncryptedDiaryTest::damagedEntryIsSaidAndLeftAsItWas()
{
    QString name;
    Form1* w = signInWithOneSealedEntry(&name);
    QVERIFY(w);
    QByteArray bytes = fileBytes(entry(name));
    QVERIFY(looksSealed(bytes));
    // One bit (0x10) of the middle byte is flipped. For a 1000-byte entry that is byte 500, well
    // inside the sealed body.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    writeBytes(entry(name), bytes);
    // Another entry is the current one when the damaged one is opened.
    env->clock().set(env->clock().now().addSecs(60));
    child<RichTextControl>(w, "Rich1")->setText(QStringLiteral("other"));
    QVERIFY(w->Cunpan(Folder0));
    QVERIFY(w->CurrentFileName() != name);
    // Opening the damaged entry fails and the status names it. Its bytes on disk must stay exactly
    // as damaged, so nothing was written over them.
    QVERIFY(!w->openEntry(0, name));
    const QString status = child<QLabel>(w, "Label2")->text();
    QVERIFY2(status.contains(name) && status.contains(QStringLiteral("校验")), qPrintable(status));
    QCOMPARE(fileBytes(entry(name)), bytes);
}

void EncryptedDiaryTest::passwordChangeAndRecoveryCode()
{
    QString name;
    Form1* w = signInWithOneSealedEntry(&name);
    QVERIFY(w);
    const QString code = recoveryCodeShown();
    QVERIFY(!code.isEmpty());

    // The password panel changes the password: the same key, wrapped again.
    w->openToolPanel(Form1::ToolPanel::Password);
    QWidget* kssz = w->toolPanel(Form1::ToolPanel::Password);
    const auto box = [kssz](int n) { return child<QLineEdit>(kssz, QStringLiteral("Text%1").arg(n)); };
    const QString name0 = env->ctx().state().userName;
    QTest::keyClicks(box(1), name0);
    QTest::keyClick(box(1), Qt::Key_Return);
    QTest::keyClicks(box(2), name0);
    QTest::keyClick(box(2), Qt::Key_Return);
    QTest::keyClicks(box(3), initialPassword());
    QTest::keyClick(box(3), Qt::Key_Return);
    for (int twice = 0; twice < 2; ++twice) {
        QTest::keyClicks(box(4), QStringLiteral("newpass123"));
        QTest::keyClick(box(4), Qt::Key_Return);
    }
    QCOMPARE(env->dialogs().messages.last().text, QStringLiteral("用户密码已更改，请重新启动软件！"));
    // Kept to show the password change rewrote no entry: the same key is only wrapped again.
    const QByteArray sealedBefore = fileBytes(entry(name));

    // A fresh run for each attempt: the old password is refused, then the new one signs in and
    // reads the entry.
    env->restart();
    QVERIFY(!signIn(initialPassword()));
    env->restart();
    w = signIn(QStringLiteral("newpass123"));
    QVERIFY(w);
    QVERIFY(w->openEntry(0, name));
    QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), Word);
    QCOMPARE(fileBytes(entry(name)), sealedBefore); // no entry was rewritten

    // Forgotten: the recovery code on the sign-in window sets another.
    env->restart();
    auto* dglu = env->ctx().windows().get<SignInWindow>();
    dglu->show();
    QWidget* forgot = child(dglu, "Label4");
    QVERIFY(forgot->isVisible());
    click(forgot);
    QWidget* recovery = child(dglu, "mmhfPIC");
    QVERIFY(recovery->isVisible());
    // The code is typed in lower case, so it must be accepted whatever its case. Picture1 sets the
    // new password, then Picture2 closes the recovery panel before signing in.
    QTest::keyClicks(child<QLineEdit>(recovery, "Text1"), code.toLower());
    QTest::keyClicks(child<QLineEdit>(recovery, "Text2"), QStringLiteral("third-one"));
    QTest::keyClicks(child<QLineEdit>(recovery, "Text3"), QStringLiteral("third-one"));
    click(child(recovery, "Picture1"));
    QVERIFY2(child<QLabel>(recovery, "Label1")->text().contains(QStringLiteral("已经设好")),
             qPrintable(child<QLabel>(recovery, "Label1")->text()));
    click(child(recovery, "Picture2"));
    w = signIn(QStringLiteral("third-one"));
    QVERIFY(w);
    QVERIFY(w->openEntry(0, name));
    QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), Word);
}

void EncryptedDiaryTest::damagedKeyFileRefusesTheSignIn()
{
    Form1* w = signIn(initialPassword());
    QVERIFY(w);
    flip(encryptionPanel(w), initialPassword());
    const QString keyFile = env->ctx().vault().keyFile();
    QByteArray bytes = fileBytes(keyFile);
    // The lowest bit of byte 60 is flipped. This assumes the key file holds more than 60 bytes.
    bytes[60] = char(bytes[60] ^ 1);
    writeBytes(keyFile, bytes);
    env->restart();
    QVERIFY(!signIn(initialPassword()));
    const QString said = env->dialogs().messages.last().text;
    // The refusal must say the file is damaged and name its path. The file itself must be left
    // unchanged.
    QVERIFY2(said.contains(QStringLiteral("损坏")) && said.contains(keyFile), qPrintable(said));
    QCOMPARE(fileBytes(keyFile), bytes);
}

void EncryptedDiaryTest::olderDiaryIsMadePrivateAndSaid()
{
    // As an older version left it: readable by everyone.
    const QString root = env->ctx().layout().dataRoot();
    // The data root gets read and search rights for others. After the restart those rights must be
    // gone.
    QVERIFY(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther));
    env->restart();
    QCOMPARE(QFileInfo(root).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    Form1* w = signIn(initialPassword());
    QVERIFY(w);
    // The notice is shown once, on the run that changed the rights. The next run has nothing to
    // change and must not show it.
    QCOMPARE(child<QLabel>(w, "Label2")->text(), privateDiaryNotice(1));
    // Said once: the next run has nothing to mend.
    env->restart();
    w = signIn(initialPassword());
    QVERIFY(child<QLabel>(w, "Label2")->text() != privateDiaryNotice(1));
}

QTEST_MAIN(EncryptedDiaryTest)
#include "tst_encrypteddiary.moc"
