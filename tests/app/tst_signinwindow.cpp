#include "SignInFixture.h"
#include "app/PasswordHash.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "store/NamesFile.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace quillora;
using namespace quillora::test;

namespace {
const QColor Green(0, 255, 0);
const QColor StartGreen(128, 255, 128);
const QColor StartRed(255, 128, 128);
} // namespace

class TestSignInWindow : public QObject
{
    Q_OBJECT
private slots:
    void loadsCentredSeeThroughAndReady()
    {
        SignInFixture f;
        f.tc.ctx().state().signInMode = SignInMode::Anonymous;
        f.tc.ctx().state().anonymousFolder = "left over";
        f.tc.ctx().windows().unload<SignInWindow>();
        f.tc.screen().setSize(QSize(1000, 700));
        f.dglu = f.tc.ctx().windows().get<SignInWindow>();
        QCOMPARE(f.dglu->size(), QSize(500, 356));
        QCOMPARE(f.dglu->pos(), QPoint(1000 / 2 - 250, 700 / 2 - 178));
        QCOMPARE(f.dglu->transparency().level(), 10);
        QCOMPARE(f.dglu->windowOpacity(), 245 / 255.0);
        QCOMPARE(f.tc.ctx().state().signInMode, SignInMode::None);
        QCOMPARE(f.tc.ctx().state().anonymousFolder, QString());
        QVERIFY(!f.tc.ctx().windows().isLoaded<HelpWindow>()); // made when the help button asks
        QVERIFY(f.nameBox()->text().isEmpty() && f.passwordBox()->text().isEmpty());
        QVERIFY(f.control("Picture1")->isEnabled());
        QVERIFY(!f.control("Picture2")->isEnabled());
        QCOMPARE(f.lamp("Shape1"), StartGreen);
        QCOMPARE(f.lamp("Shape2"), StartRed);
        QCOMPARE(f.passwordBox()->echoMode(), QLineEdit::Password);
        QCOMPARE(f.nameBox()->toolTip(), QString("匿名登录用户名为：wren，初始用户登录名称为mbtkzo"));
        QCOMPARE(f.passwordBox()->toolTip(), QString("匿名登录密码：moonkite，初始用户登录密码为mbtkzo"));
        QCOMPARE(f.control("Text1")->geometry(), QRect(336, 192, 89, 18));
        QCOMPARE(f.control("Picture2")->geometry(), QRect(404, 240, 72, 18));
    }

    // The pictures of the sign-in window were painted when the program was built: its start paints
    // none (a picture of the window missing from the build's list would be painted here).
    void opensWithoutPaintingAPicture()
    {
        TestContext tc;
        tc.ctx().windows().get<SignInWindow>()->show();
        QCOMPARE(tc.ctx().pictures().paintedCount(), 0);
        QVERIFY(!tc.ctx().pictures().picture("HFAN/Picture1@down").isNull()); // pressed: painted when shown
        QCOMPARE(tc.ctx().pictures().paintedCount(), 1);
    }

    void fillInLabelsSignTheNewcomerIn()
    {
        SignInFixture f;
        f.click("Label1");
        QCOMPARE(f.nameBox()->text(), QString("mbtkzo"));
        QVERIFY(f.settle());
        QVERIFY(!f.control("Picture2")->isEnabled());
        QVERIFY(f.nameBox()->isEnabled());
        f.click("Label2");
        QCOMPARE(f.passwordBox()->text(), QString("mbtkzo"));
        QTRY_VERIFY(f.control("Picture2")->isEnabled());
        QCOMPARE(f.lamp("Shape2"), Green);
        QCOMPARE(f.caption("Label1"), QString("用户正确"));
        QCOMPARE(f.caption("Label2"), QString("密码正确"));
        QVERIFY(!f.nameBox()->isEnabled() && !f.passwordBox()->isEnabled());
        QCOMPARE(f.lamp("Shape1"), StartGreen);
    }

    void typingTheUserPairUnlocksOnTheLastKey()
    {
        SignInFixture f;
        QTest::keyClicks(f.nameBox(), "mbtkzo");
        QTest::keyClicks(f.passwordBox(), "mbtkz");
        QVERIFY(f.settle());
        QVERIFY(!f.control("Picture2")->isEnabled());
        QVERIFY(f.passwordBox()->isEnabled());
        QTest::keyClicks(f.passwordBox(), "o");
        QTRY_VERIFY(f.control("Picture2")->isEnabled());
        QVERIFY(!f.passwordBox()->isEnabled());
        // Locked boxes take no more typing.
        QTest::keyClicks(f.passwordBox(), "x");
        QCOMPARE(f.passwordBox()->text(), QString("mbtkzo"));
    }

    void enterInTheNameBoxMovesToThePasswordBox()
    {
        SignInFixture f;
        QApplication::setActiveWindow(f.dglu);
        f.nameBox()->setFocus();
        QTest::keyClicks(f.nameBox(), "ab");
        QTest::keyClick(f.nameBox(), Qt::Key_Return);
        QVERIFY(f.passwordBox()->hasFocus());
        QCOMPARE(f.nameBox()->text(), QString("ab"));
        QTest::keyClick(f.passwordBox(), Qt::Key_Return);
        QVERIFY(f.passwordBox()->hasFocus());
    }

    // The sign-in by the keyboard alone: type the name, Tab, type the password, Enter. Enter waits for
    // the password check when it comes first; the boxes keep their other behaviour.
    void signInWithTheKeyboardAlone()
    {
        SignInFixture f;
        QApplication::setActiveWindow(f.dglu);
        f.nameBox()->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "mbtkzo");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.passwordBox());
        QTest::keyClicks(QApplication::focusWidget(), "mbtkzo");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(f.tc.ctx().state().signInMode, SignInMode::User);
        QVERIFY(!f.dglu->isVisible());
        QVERIFY(f.tc.ctx().windows().get<Form1>()->isVisible());
    }

    // Enter with the anonymous pair opens the anonymous mode, as 匿名登录 does.
    void enterWithTheAnonymousPairSignsInAnonymously()
    {
        SignInFixture f;
        QApplication::setActiveWindow(f.dglu);
        f.nameBox()->setFocus();
        QTest::keyClicks(f.nameBox(), "wren");
        QTest::keyClick(f.nameBox(), Qt::Key_Return);
        QTest::keyClicks(f.passwordBox(), "moonkit");
        QTest::keyClick(f.passwordBox(), Qt::Key_Return); // not the pair yet: nothing happens
        QVERIFY(f.dglu->isVisible());
        QTest::keyClicks(f.passwordBox(), "e");
        // The pair locks the boxes and gives 匿名登录 the focus; Enter there signs in.
        QTRY_VERIFY(f.control("Picture1")->hasFocus());
        QTest::keyClick(f.control("Picture1"), Qt::Key_Return);
        QVERIFY(!f.dglu->isVisible());
        QVERIFY(f.tc.ctx().windows().get<AnonymousChooser>()->isVisible());
    }

    // Once the pair is found right, 用户登录 has the focus: Enter (or Space) on it signs in, and Tab
    // goes round the window's buttons back to it.
    void theSignInButtonIsReachedByTab()
    {
        SignInFixture f;
        QApplication::setActiveWindow(f.dglu);
        f.click("Label1");
        f.click("Label2");
        QTRY_VERIFY(f.control("Picture2")->hasFocus());
        QSet<QWidget*> reached;
        for (int i = 0; i < 80 && !reached.contains(QApplication::focusWidget()); ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), f.control("Picture2"));
        QVERIFY2(reached.size() > 5, "Tab reaches the other buttons too");
        for (QWidget* w : reached)
            QVERIFY2(qobject_cast<PictureButton*>(w) && qobject_cast<PictureButton*>(w)->acts(),
                     qPrintable(w->objectName()));
        QTest::keyClick(f.control("Picture2"), Qt::Key_Space);
        QCOMPARE(f.tc.ctx().state().signInMode, SignInMode::User);
    }

    // A wrong pair with Enter signs nobody in, also when the pair is put right afterwards by the mouse.
    void enterWithAWrongPairSignsNobodyIn()
    {
        SignInFixture f;
        QApplication::setActiveWindow(f.dglu);
        f.nameBox()->setFocus();
        QTest::keyClicks(f.nameBox(), "mbtkzo");
        QTest::keyClicks(f.passwordBox(), "wrong");
        QTest::keyClick(f.passwordBox(), Qt::Key_Return);
        QVERIFY(f.settle());
        QCOMPARE(f.tc.ctx().state().signInMode, SignInMode::None);
        f.click("Label2");
        QTRY_VERIFY(f.control("Picture2")->isEnabled());
        QCOMPARE(f.tc.ctx().state().signInMode, SignInMode::None);
        QVERIFY(f.dglu->isVisible());
    }

    void anonymousPairLightsTheAnonymousLamp()
    {
        SignInFixture f;
        QTest::keyClicks(f.nameBox(), "wren");
        QTest::keyClicks(f.passwordBox(), "moonkite");
        QCOMPARE(f.lamp("Shape1"), Green);
        QCOMPARE(f.caption("Label1"), QString("正确"));
        QCOMPARE(f.caption("Label2"), QString("正确"));
        QVERIFY(!f.nameBox()->isEnabled() && !f.passwordBox()->isEnabled());
        QVERIFY(f.settle());
        QVERIFY(!f.control("Picture2")->isEnabled());
        QCOMPARE(f.lamp("Shape2"), StartRed);
        QVERIFY(f.control("Picture1")->isEnabled());
    }

    void wrongEntriesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("capital name") << "MBTKZO"
                                      << "mbtkzo";
        QTest::newRow("capital password") << "mbtkzo"
                                          << "MBTKZO";
        QTest::newRow("anonymous name, user password") << "wren"
                                                       << "mbtkzo";
        QTest::newRow("user name, anonymous password") << "mbtkzo"
                                                       << "moonkite";
        QTest::newRow("both empty") << ""
                                    << "";
        QTest::newRow("extra character") << "mbtkzo"
                                         << "mbtkzo ";
    }
    void wrongEntriesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        SignInFixture f;
        f.nameBox()->setText(name);
        f.passwordBox()->setText(password);
        QTest::keyClick(f.passwordBox(), Qt::Key_Shift);
        QTest::keyClick(f.nameBox(), Qt::Key_Shift);
        QVERIFY(f.settle());
        QTest::qWait(20);
        QVERIFY(!f.control("Picture2")->isEnabled());
        QVERIFY(f.nameBox()->isEnabled() && f.passwordBox()->isEnabled());
        QCOMPARE(f.lamp("Shape1"), StartGreen);
        QCOMPARE(f.lamp("Shape2"), StartRed);
        QCOMPARE(f.caption("Label1"), QString("请输入"));
        QVERIFY(f.tc.dialogs().messages.isEmpty());
    }

    void passwordShowsAnAsteriskForEveryCharacter()
    {
        SignInFixture f;
        QTest::keyClicks(f.passwordBox(), "mbtkzo");
        // At once, character by character: no moment in which the last one shows.
        QCOMPARE(f.passwordBox()->displayText(), QString("******"));
        QCOMPARE(f.passwordBox()->text(), QString("mbtkzo"));
        QVERIFY(f.settle());
    }

    void userPairEqualToTheAnonymousPairLightsBoth()
    {
        TestContext tc;
        SettingsStore store(tc.ctx().settings());
        ProgramState state;
        store.loadCredentials(state);
        store.storeChangedCredentials(state, "wren", "moonkite");
        auto* dglu = tc.ctx().windows().get<SignInWindow>();
        auto* name = child<QLineEdit>(dglu, "Text1");
        QTest::keyClicks(name, "wren");
        QTest::keyClicks(child<QLineEdit>(dglu, "Text2"), "moonkite");
        QCOMPARE(child<Lamp>(dglu, "Shape1")->fillColor(), Green);
        QTRY_COMPARE(child<Lamp>(dglu, "Shape2")->fillColor(), Green);
        QVERIFY(child(dglu, "Picture2")->isEnabled());
        QCOMPARE(child<PictureButton>(dglu, "Label1")->text(), QString("用户正确"));
        QCOMPARE(child<PictureButton>(dglu, "Label2")->text(), QString("密码正确"));
    }

    void firstStartShowsAtOnceAndTheCheckWaitsForTheHash()
    {
        // A fresh store: the initial password's hash is made on a thread while the window is up, and
        // a pair typed before it is there is checked as soon as it is.
        SignInFixture f;
        const SettingsStore store(f.tc.ctx().settings());
        QVERIFY(f.dglu->isCheckingPassword());
        QVERIFY(store.read(QStringLiteral("yshumima")).isEmpty());
        QTest::keyClicks(f.nameBox(), "mbtkzo");
        QTest::keyClicks(f.passwordBox(), "mbtkzo");
        QVERIFY(!f.control("Picture2")->isEnabled());
        QTRY_VERIFY(f.control("Picture2")->isEnabled());
        QCOMPARE(f.lamp("Shape2"), Green);
        QVERIFY(isPasswordHash(store.read(QStringLiteral("yshumima"))));
        QCOMPARE(store.read(QStringLiteral("xxx")), QString("1"));
        QCOMPARE(f.tc.ctx().state().userName, QString("mbtkzo"));

        // A later start has its hash: nothing to wait for.
        f.tc.ctx().windows().unload<SignInWindow>();
        f.dglu = f.tc.ctx().windows().get<SignInWindow>();
        QVERIFY(!f.dglu->isCheckingPassword());
        QVERIFY(isPasswordHash(f.tc.ctx().state().userPassword));
    }

    // The window says what is wrong with the settings file and where it is. A store whose password
    // cannot be checked signs nobody in, the initial pair included, and is left as it was; an emptied
    // store has nothing left to keep, so the initial pair signs in again.
    void settingsFileTroubleIsShownInTheWindow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("initialPairSignsIn");
        QTest::newRow("hash cut short")
            << QByteArray(
                   "[sjsj]\nxxx=1\nyshumy=mbtkzo\nyshumima=\"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA\"\n")
            << "无法识别" << false;
        QTest::newRow("empty file") << QByteArray() << "设置文件是空的" << true;
    }
    void settingsFileTroubleIsShownInTheWindow()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, said);
        QFETCH(bool, initialPairSignsIn);
        TestContext tc;
        const QString path = tc.path("qlora.ini");
        writeBytes(path, file);
        auto* dglu = tc.ctx().windows().get<SignInWindow>();
        dglu->show();
        auto* notice = child<QLabel>(dglu, "settingsNotice");
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(said) && notice->text().contains(path), qPrintable(notice->text()));

        click(child(dglu, "Label1"));
        click(child(dglu, "Label2"));
        QVERIFY(QTest::qWaitFor([dglu] { return !dglu->isCheckingPassword(); }, 10000));
        if (initialPairSignsIn) {
            QTRY_VERIFY(child(dglu, "Picture2")->isEnabled());
        } else {
            QTest::qWait(50);
            QVERIFY(!child(dglu, "Picture2")->isEnabled());
            QCOMPARE(fileBytes(path), file);
            QVERIFY(child(dglu, "Picture1")->isEnabled()); // the anonymous way stays open
        }
    }

    void startShowsTheWindowFirstAndMakesTheFoldersThen()
    {
        // A first start: the sign-in window is shown before the diary's folders and default files
        // exist (their making and their disk syncs would hold up its first paint); they are made
        // right after it is painted, before anything can be clicked.
        QTemporaryDir dir;
        // An opened embedded file's copy that a crashed run left in the temporary folder.
        const test::TemporaryFolderOverride temp(dir.path());
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 gonePid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QString leftBehind = dir.filePath(QStringLiteral("quillora-object-%1-Xy12Ab").arg(gonePid));
        test::writeBytes(leftBehind + QStringLiteral("/计划.doc"), "diary content");

        AppContext ctx(dir.path(), Services::fakes(dir.path()));
        bool prepared = false;
        SignInWindow* window = startProgram(ctx, [&prepared] { prepared = true; });
        QVERIFY(window && window->isVisible());
        QVERIFY(!QFileInfo::exists(ctx.layout().namesFile()));
        QTRY_VERIFY(prepared);
        QVERIFY(QFileInfo::exists(ctx.layout().namesFile()));
        QVERIFY(!QFileInfo::exists(leftBehind));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("user/userb/c0318a"))).isDir());
        QVERIFY(static_cast<FakeDialogs&>(ctx.dialogs()).messages.isEmpty());

        // A program folder where the diary cannot be made: said once the window is up.
        QTemporaryDir blocked;
        test::writeBytes(blocked.filePath(QStringLiteral("user")), "a file where the folder belongs");
        AppContext stuck(blocked.path(), Services::fakes(blocked.path()));
        prepared = false;
        QVERIFY(startProgram(stuck, [&prepared] { prepared = true; }));
        QTRY_VERIFY(prepared);
        const auto& messages = static_cast<FakeDialogs&>(stuck.dialogs()).messages;
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().text.startsWith(QStringLiteral("无法建立日记文件夹：")));
    }

    // The main window's pictures (the skins and every button scheme among them) were painted when the
    // program was built too: the sign-in paints nothing but the pressed look of its own button.
    void signInOpensTheMainWindowWithoutPaintingAPicture_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("scheme");
        QTest::newRow("first skin and scheme") << QString("01") << 0;
        QTest::newRow("skin 06, scheme 7") << QString("06") << 7;
    }
    void signInOpensTheMainWindowWithoutPaintingAPicture()
    {
        QFETCH(QString, skin);
        QFETCH(int, scheme);
        SignInFixture f;
        CategoryNames names = CategoryNames::defaults();
        names.skinCode = skin;
        names.buttonScheme = scheme;
        QVERIFY(writeNamesFile(f.tc.ctx().layout().namesFile(), namesFileText(names, SchemeStyle::Plain)));
        f.click("Label1");
        f.click("Label2");
        QTRY_VERIFY(f.control("Picture2")->isEnabled());
        test::press(f.control("Picture2"));
        const int painted = f.tc.ctx().pictures().paintedCount();
        test::release(f.control("Picture2"));
        auto* form1 = f.tc.ctx().windows().get<Form1>();
        QVERIFY(form1->isVisible());
        QCOMPARE(form1->skinCode(), skin);
        QCOMPARE(form1->buttonScheme(), scheme);
        QCOMPARE(f.tc.ctx().pictures().paintedCount(), painted);
    }

    void userSignInOpensAFreshMainWindow()
    {
        SignInFixture f;
        // The user's clipboard is left as it was.
        QApplication::clipboard()->setText("copied before sign-in");
        WindowRegistry& windows = f.tc.ctx().windows();
        QWidget* earlier = windows.get<Form1>();
        QPointer<QWidget> watch(earlier);
        f.click("Label1");
        f.click("Label2");
        QTRY_VERIFY(f.control("Picture2")->isEnabled());
        f.click("Picture2");
        QVERIFY(watch.isNull());
        QCOMPARE(f.tc.ctx().state().signInMode, SignInMode::User);
        QVERIFY(!f.dglu->isVisible());
        QVERIFY(windows.isLoaded<SignInWindow>());
        QWidget* form1 = windows.get<Form1>();
        QVERIFY(form1->isVisible());
        QVERIFY(!f.tc.ctx().pictures().isLoaded("QDJM"));
        // The user can write at once: typing goes into the body.
        QTRY_VERIFY(child(form1, "Rich1")->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "today");
        QCOMPARE(child<QTextEdit>(form1, "Rich1")->toPlainText(), QString("today"));
        QCOMPARE(QApplication::clipboard()->text(), QString("copied before sign-in"));
    }

    // One copy only: a user sign-in in a second copy brings the first forward and ends, without a main
    // window; the first copy answers a later one's call with whatever main window it shows then.
    void aSecondCopyBringsTheFirstForwardAtTheUserSignIn()
    {
        SignInFixture second;
        FakeSingleInstance& single = second.tc.singleInstance();
        single.otherCopy = true;
        second.click("Label1");
        second.click("Label2");
        QTRY_VERIFY(second.control("Picture2")->isEnabled());
        second.click("Picture2");
        QCOMPARE(single.raiseRequests, 1);
        QVERIFY(!single.claimed);
        QVERIFY(!second.tc.ctx().windows().isLoaded<Form1>());
        QVERIFY(!second.dglu->isVisible());

        SignInFixture first;
        WindowRegistry& windows = first.tc.ctx().windows();
        for (int signIn = 0; signIn < 2; ++signIn) { // the second after a return to the sign-in window
            first.dglu->show();
            first.click("Label1");
            first.click("Label2");
            QTRY_VERIFY(first.control("Picture2")->isEnabled());
            first.click("Picture2");
            QVERIFY(first.tc.singleInstance().claimed);
            QWidget* main = windows.get<Form1>();
            main->hide();
            first.tc.singleInstance().raise();
            QVERIFY(main->isVisible());
        }
    }

    void anonymousSignInOpensTheChooser()
    {
        SignInFixture f;
        f.click("Picture1");
        QVERIFY(!f.dglu->isVisible());
        QVERIFY(f.tc.ctx().windows().get<AnonymousChooser>()->isVisible());
        QCOMPARE(f.tc.ctx().state().signInMode, SignInMode::None);
        QVERIFY(!f.tc.ctx().windows().isLoaded<Form1>());
    }

    void exitStopsTheMusic()
    {
        SignInFixture f;
        f.click("Picture5");
        QVERIFY(f.tc.midi().commands.join('|').contains("/mid/5.mid alias midi"));
        f.tc.midi().commands.clear();
        f.click("Picture4");
        QCOMPARE(f.tc.midi().commands, (QStringList{"stop midi", "close midi"}));
    }

    void logoOpensTheMakersSite()
    {
        SignInFixture f;
        f.click("Label3");
        QCOMPARE(f.tc.shell().opened, (QList<QUrl>{QUrl("https://www.veltrino.example/")}));
        f.tc.ctx().settings().write("qlora", "defaults", "makerSite", "https://example.org/studio");
        f.click("Label3");
        QCOMPARE(f.tc.shell().opened.last(), QUrl("https://example.org/studio"));
    }

    void helpShowsTheSignInTopicCentredAcross()
    {
        SignInFixture f;
        auto* help = f.tc.ctx().windows().get<HelpWindow>();
        help->move(help->x(), 40);
        help->showTopic(HelpTopicId::Notes);
        f.click("Picture3");
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), QPoint(1280 / 2 - help->width() / 2, 40));
        QVERIFY(help->topicText().startsWith(QString(24, ' ') + "◎ 登陆简介 ◎\r\n    第一次使这个软件"));
        QVERIFY(help->topicText().contains("初始用户名和密码都是“mbtkzo”"));
    }
};

QTEST_MAIN(TestSignInWindow)
#include "tst_signinwindow.moc"
