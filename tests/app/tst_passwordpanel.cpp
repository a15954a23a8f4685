/*
 * Drives the password panel alone on a plain host window. Its four boxes are confirmed in order:
 * current name, new name, current password, then the new password, each by Enter or by the Picture
 * button with the same number. A confirmed box turns read-only. A new password longer than one
 * character is asked for twice in box 4, and only a matching pair of long enough values stores the
 * change. The tests check the dialog messages, the settings file, the state held in the context,
 * and a later sign-in.
 */
#include "Drive.h"
#include "TestContext.h"
#include "app/PasswordHash.h"
#include "app/PasswordPanel.h"
#include "app/SettingsStore.h"
#include "app/SignInWindow.h"
#include "app/Startup.h"
#include "ui/window/PictureButton.h"

#include <QLineEdit>
#include <QTest>

#include <limits>

using namespace quillora;
using namespace quillora::test;

namespace {
// Shown when the last step is refused because the new name or password is too short. Done is shown
// when the change is stored.
const QString Wrong = QStringLiteral("输入错误，当所有输入框不可修改时才是正确的更改！");
const QString Done = QStringLiteral("用户密码已更改，请重新启动软件！");

// The panel standalone on a plain host window, after the sign-in window has loaded the credentials.
struct PanelFixture
{
    TestContext tc;
    QWidget host;
    QWidget* panel = nullptr;

    PanelFixture()
    {
        // The panel is reached after a sign-in, which waits for the first start's password hash.
        auto* signIn = tc.ctx().windows().get<SignInWindow>();
        // If the hash is not ready within 10 seconds, qFatal stops the whole test program rather
        // than letting a test run on half-loaded credentials.
        if (!QTest::qWaitFor([signIn] { return !signIn->isCheckingPassword(); }, 10000))
            qFatal("the first start's password hash was not made");
        // The panel hangs on a bare host widget, so no sign-in or main window is needed to use it.
        panel = makePasswordPanel(tc.ctx(), &host);
        host.show();
    }
    QLineEdit* box(int n) const { return child<QLineEdit>(panel, QStringLiteral("Text%1").arg(n)); }
    // Button n belongs to box n. confirm(n) clicks it, and enter(n) presses Return in the box.
    void confirm(int n) const { click(child(panel, QStringLiteral("Picture%1").arg(n))); }
    void enter(int n) const { QTest::keyClick(box(n), Qt::Key_Return); }
    void type(int n, const QString& text) const { QTest::keyClicks(box(n), text); }
    // Boxes 1 to 3 confirmed by Enter with the initial name and password, and the new name.
    void reachNewPassword(const QString& newName)
    {
        // The initial name and password are both this same value, so it is typed in box 1 and in
        // box 3.
        type(1, "mbtkzo");
        enter(1);
        type(2, newName);
        enter(2);
        type(3, "mbtkzo");
        enter(3);
    }
    // The new password is typed and confirmed once, then asked for again in the same box.
    void newPasswordTwice(const QString& first, const QString& second)
    {
        type(4, first);
        confirm(4);
        // After the first confirmation, box 4 is emptied, stays editable and asks for the password
        // again. The second entry is typed but not confirmed, so each caller chooses Enter or the
        // button.
        QVERIFY(box(4)->text().isEmpty());
        QVERIFY(!locked(4));
        QCOMPARE(box(4)->placeholderText(), QString("请再输入一次新密码"));
        type(4, second);
    }
    bool locked(int n) const { return box(n)->isReadOnly(); }
    // The texts of every dialog shown so far, in order. An empty list means nothing was said.
    QStringList messages()
    {
        QStringList texts;
        for (const auto& m : tc.dialogs().messages)
            texts << m.text;
        return texts;
    }
};
} // namespace

class TestPasswordPanel : public QObject
{
    Q_OBJECT
private slots:
    void panelLooksAsDesigned()
    {
        PanelFixture f;
        QCOMPARE(f.panel->objectName(), QString("ksszPIC"));
        // The designed size, the centred text and the blue background of each box are checked as
        // fixed values.
        QCOMPARE(f.panel->size(), QSize(329, 98));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(f.box(n));
            QCOMPARE(f.box(n)->alignment(), Qt::AlignCenter);
            QCOMPARE(f.box(n)->palette().color(QPalette::Base), QColor(128, 128, 255));
        }
        QCOMPARE(f.box(3)->echoMode(), QLineEdit::Password);
        QCOMPARE(f.box(4)->echoMode(), QLineEdit::Password);
        f.type(4, "ab");
        QCOMPARE(f.box(4)->displayText(), QString("**"));
    }

    void completedChangeSignsInWithTheNewPairInTheNextRun()
    {
        PanelFixture f;
        f.type(1, "mbtkzo");
        f.confirm(1);
        // Box 1 is confirmed by its button and the others by Enter, so both ways are covered in
        // one run.
        QVERIFY(f.locked(1));
        f.type(2, "Mei");
        f.enter(2);
        QVERIFY(f.locked(2));
        f.type(3, "mbtkzo");
        f.enter(3);
        QVERIFY(f.locked(3));
        f.newPasswordTwice("spring rain", "spring rain");
        QVERIFY(f.messages().isEmpty());
        f.confirm(4);
        QCOMPARE(f.messages(), QStringList{Done});
        QVERIFY(!f.panel->isVisible());
        QCOMPARE(f.tc.ctx().state().userName, QString("Mei"));
        QVERIFY(verifyPassword(f.tc.ctx().state().userPassword, "spring rain"));
        // The settings file must not hold the new password in plain text; the state holds only a
        // hash that verifies it.
        QVERIFY(!fileBytes(f.tc.path("qlora.ini")).contains("spring rain"));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(f.locked(n));

        // A new run on the same folder: the old pair fails, the new pair passes.
        AppContext next(f.tc.programFolder(), Services::fakes(f.tc.programFolder()));
        prepareProgram(next);
        auto* dglu = next.windows().get<SignInWindow>();
        auto* name = child<QLineEdit>(dglu, "Text1");
        auto* password = child<QLineEdit>(dglu, "Text2");
        click(child(dglu, "Label1"));
        click(child(dglu, "Label2"));
        QCOMPARE(name->text(), QString("mbtkzo"));
        QVERIFY(QTest::qWaitFor([&] { return !dglu->isCheckingPassword(); }, 10000));
        // After the two label clicks the name box holds the old name. Once checking ends the
        // sign-in button stays disabled, so the old pair is refused.
        QVERIFY(!child(dglu, "Picture2")->isEnabled());
        name->clear();
        password->clear();
        QTest::keyClicks(name, "Mei");
        QTest::keyClicks(password, "spring rain");
        // QTRY_VERIFY polls until the new pair enables the button, or fails after its default
        // timeout.
        QTRY_VERIFY(child(dglu, "Picture2")->isEnabled());
    }

    void hashThatCannotBeMadeKeepsTheOldCredentials()
    {
        PanelFixture f;
        const QString hashBefore = f.tc.ctx().state().userPassword;
        f.reachNewPassword("Mei");
        f.newPasswordTwice("spring rain", "spring rain");
        // More memory than libsodium accepts: crypto_pwhash_str refuses, as it would when memory runs out.
        const PasswordHashCost normal = interactivePasswordHashCost();
        // The largest memory limit makes making the hash fail. The normal cost is put back
        // straight after the click, before any check.
        setPasswordHashCost({normal.operations, std::numeric_limits<std::size_t>::max()});
        f.confirm(4);
        setPasswordHashCost(normal);
        QCOMPARE(f.messages(), QStringList{PasswordNotChangedMessage});
        SettingsStore store(f.tc.ctx().settings());
        QCOMPARE(store.read("yshumy"), QString("mbtkzo"));
        QCOMPARE(store.read("yshumima"), hashBefore);
        QCOMPARE(f.tc.ctx().state().userName, QString("mbtkzo"));
        QCOMPARE(f.tc.ctx().state().userPassword, hashBefore);
        // Settings and state are both unchanged, and the old hash still verifies the old password.
        QVERIFY(verifyPassword(store.read("yshumima"), "mbtkzo"));

        // A first run whose hash fails stores nothing, so the next start initialises again instead of
        // keeping an empty password.
        TestContext fresh;
        // The failing cost is applied while a fresh context loads its credentials, so that first
        // run stores neither key.
        setPasswordHashCost({normal.operations, std::numeric_limits<std::size_t>::max()});
        SettingsStore freshStore(fresh.ctx().settings());
        freshStore.loadCredentials(fresh.ctx().state());
        setPasswordHashCost(normal);
        QVERIFY(freshStore.read("yshumima").isEmpty());
        QVERIFY(freshStore.read("xxx").isEmpty());
    }

    // A second entry that differs (a slip, or a short one) stores nothing and says so; the new password
    // is then asked for from the start, and a matching pair completes the change.
    void differingSecondEntryStoresNothing_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("one letter off") << "spring raim";
        QTest::newRow("empty") << "";
    }
    void differingSecondEntryStoresNothing()
    {
        QFETCH(QString, second);
        PanelFixture f;
        const QString hashBefore = f.tc.ctx().state().userPassword;
        const QByteArray fileBefore = fileBytes(f.tc.path("qlora.ini"));
        f.reachNewPassword("Mei");
        f.newPasswordTwice("spring rain", second);
        // Enter confirms the second entry. A mismatch leaves the settings file byte for byte the
        // same and box 4 open without its prompt.
        f.enter(4);
        QCOMPARE(f.messages(), QStringList{"两次输入的新密码不一样，密码没有更改。请重新输入新密码。"});
        QCOMPARE(fileBytes(f.tc.path("qlora.ini")), fileBefore);
        QCOMPARE(f.tc.ctx().state().userPassword, hashBefore);
        QCOMPARE(f.tc.ctx().state().userName, QString("mbtkzo"));
        QVERIFY(f.box(4)->text().isEmpty() && !f.locked(4));
        QVERIFY(f.box(4)->placeholderText().isEmpty());
        QVERIFY(f.panel->isVisible());

        // The same open panel then accepts a matching pair and completes the change.
        f.newPasswordTwice("summer", "summer");
        f.confirm(4);
        QCOMPARE(f.messages().last(), Done);
        QVERIFY(verifyPassword(f.tc.ctx().state().userPassword, "summer"));
    }

    void wrongCurrentNameEmptiesTheBox()
    {
        PanelFixture f;
        // This differs from the stored name only in case, so the name check is case-sensitive: the
        // box is emptied and stays open.
        f.type(1, "Mbtkzo");
        f.enter(1);
        QVERIFY(f.box(1)->text().isEmpty());
        QVERIFY(!f.locked(1));
        // Box 2 before box 1 does nothing.
        f.type(2, "Mei");
        // Confirming box 2 while box 1 is still open does not lock box 2.
        f.confirm(2);
        QVERIFY(!f.locked(2));
    }

    void wrongCurrentPasswordByButtonEmptiesByEnterKeeps()
    {
        PanelFixture f;
        f.type(3, "nope");
        // A wrong current password sent by Enter stays in the box, while the button empties it. In
        // both cases the box stays editable.
        f.enter(3);
        QCOMPARE(f.box(3)->text(), QString("nope"));
        QVERIFY(!f.locked(3));
        f.confirm(3);
        QVERIFY(f.box(3)->text().isEmpty());
        QVERIFY(!f.locked(3));
    }

    void shortNewValuesLeaveTheirBoxOpen_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("stored");
        QTest::newRow("1-char password, Enter") << "Mei"
                                                << "x" << false << false;
        QTest::newRow("1-char password, button") << "Mei"
                                                 << "x" << true << false;
        QTest::newRow("empty password") << "Mei"
                                        << "" << true << false;
        QTest::newRow("1-char name") << "M"
                                     << "spring" << true << false;
        // Two characters is the shortest name and password this table stores. One character, or an
        // empty password, is refused with Wrong.
        QTest::newRow("2 characters each") << "Me"
                                           << "ab" << false << true;
    }
    void shortNewValuesLeaveTheirBoxOpen()
    {
        QFETCH(QString, newName);
        QFETCH(QString, newPassword);
        QFETCH(bool, byButton);
        QFETCH(bool, stored);
        PanelFixture f;
        const QString hashBefore = f.tc.ctx().state().userPassword;
        f.type(1, "mbtkzo");
        f.enter(1);
        f.type(2, newName);
        f.enter(2);
        f.type(3, "mbtkzo");
        f.confirm(3);
        // Only a password longer than one character is asked for twice. A shorter one is typed
        // once and goes straight to the last confirmation.
        if (newPassword.size() > 1) // asked for twice
            f.newPasswordTwice(newPassword, newPassword);
        else
            f.type(4, newPassword);
        byButton ? f.confirm(4) : f.enter(4);
        // Exactly one message is shown, and the settings keep the old pair unless the row expects
        // the change to be stored.
        QCOMPARE(f.messages(), QStringList{stored ? Done : Wrong});
        SettingsStore store(f.tc.ctx().settings());
        if (stored) {
            QCOMPARE(store.read("yshumy"), newName);
            QVERIFY(verifyPassword(store.read("yshumima"), newPassword));
        } else {
            QCOMPARE(store.read("yshumy"), QString("mbtkzo"));
            QCOMPARE(store.read("yshumima"), hashBefore);
            QCOMPARE(f.tc.ctx().state().userName, QString("mbtkzo"));
        }
    }
};

QTEST_MAIN(TestPasswordPanel)
#include "tst_passwordpanel.moc"
