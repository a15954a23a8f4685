// Every window and every picture the program names exists. Windows are found by their classes' designer
// names, and driving every control that opens a window, every panel and every look the main window can take
// names nothing that is not there: the registry and the picture store say an unknown name with a critical
// message, which fails these tests.
#include "Drive.h"
#include "Messages.h"
#include "TestContext.h"
#include "app/SignInWindow.h"
#include "app/StartScreens.h"
#include "store/NamesFile.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/Form1.h"
#include "ui/main/WeatherPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/PictureButton.h"

#include <QTest>

using namespace quillora;
using namespace quillora::test;

class NamesTest : public QObject
{
    Q_OBJECT

private:
    // The main window of a signed-in user, loaded afresh.
    static Form1* mainWindow(TestContext& tc)
    {
        tc.ctx().state().signInMode = SignInMode::User;
        tc.ctx().windows().unload<Form1>();
        Form1* w = tc.ctx().windows().get<Form1>();
        w->show();
        return w;
    }

private slots:
    void initTestCase() { failOnCriticalMessages(); }

    // What a screen reader says: every window has a name in Chinese, and every control of every window
    // that acts, its panels' too, has a name (its tooltip or caption).
    void everyControlThatActsHasAName()
    {
        TestContext tc;
        mainWindow(tc);
        QStringList unnamed;
        for (const QString& name : tc.ctx().windows().registeredNames()) {
            if (tc.ctx().windows().window(name)->accessibleName() == name)
                unnamed << name;
        }
        for (const QString& n : tc.ctx().windows().registeredNames()) {
            const QWidget* w = tc.ctx().windows().window(n);
            for (const PictureButton* b : w->findChildren<PictureButton*>()) {
                if (b->acts() && b->spokenName().trimmed().isEmpty())
                    unnamed << w->objectName() + QLatin1Char('/') + b->objectName();
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    }

    void everyWindowClassIsRegisteredUnderItsName()
    {
        TestContext tc;
        WindowRegistry& windows = tc.ctx().windows();
        const QWidget* loaded[] = {windows.get<SignInWindow>(), windows.get<HelpWindow>(),
                                   windows.get<Form1>(), windows.get<BYpicform>()};
        for (const QWidget* w : loaded)
            QVERIFY(w);
        for (const QString& name : windows.registeredNames()) {
            QWidget* w = windows.window(name);
            QVERIFY2(w, qPrintable(name));
            QCOMPARE(w->objectName(), name);
        }
    }

    void unknownWindowsAreReported()
    {
        TestContext tc;
        WindowRegistry& windows = tc.ctx().windows();
        ExpectedCritical unknown(QStringLiteral("no window is named \"Form2\""));
        QVERIFY(!windows.window(QStringLiteral("Form2")));
        QVERIFY(!windows.isLoaded(QStringLiteral("Form2"))); // a typo would leave a window never hidden
        windows.unload(QStringLiteral("Form2"));
        QCOMPARE(unknown.count(), 3);
        QVERIFY(!windows.isLoaded(QStringLiteral("SSfrm"))); // known and not loaded: no complaint
        QCOMPARE(unknown.count(), 3);
    }

    void everyOpenerFindsItsWindow()
    {
        TestContext tc;
        auto* dglu = tc.ctx().windows().get<SignInWindow>();
        dglu->show();
        click(child(dglu, "Picture3")); // 登陆帮助
        auto* help = tc.ctx().windows().get<HelpWindow>();
        QVERIFY(help->isVisible());
        help->hide();
        click(child(dglu, "Picture1")); // 匿名登录: the category chooser
        QVERIFY(tc.ctx().windows().get<AnonymousChooser>()->isVisible());

        Form1* w = mainWindow(tc);
        click(child<PictureButton>(w, "Picture7")); // 使用说明
        QVERIFY(help->isVisible());
        click(child<PictureButton>(w, "Image36")); // the spare-text window
        QVERIFY(tc.ctx().windows().get<BYpicform>()->isVisible());
        click(child<PictureButton>(w, "Label7"));
        QVERIFY(tc.ctx().windows().get<ClockFrm>()->isVisible());
        click(child<PictureButton>(w, "Image6"));
        QVERIFY(tc.ctx().windows().get<ZYWpicFORM>()->isVisible());
    }

    void unknownPictureNamesFailLoudly()
    {
        TestContext tc;
        ExpectedCritical unknown(QStringLiteral("no picture is named \"button1frm/Picture99\""));
        QVERIFY(tc.ctx().pictures().picture(QStringLiteral("button1frm/Picture99")).isNull());
        QCOMPARE(unknown.count(), 1);
    }

    // Every picture a window asks for while it is used: the start screens and zodiac pictures, every
    // help topic, every tool panel and both faces of the weather panel, in every skin and button scheme.
    void everyPictureTheWindowsShowExists()
    {
        TestContext tc;
        auto* dglu = tc.ctx().windows().get<SignInWindow>();
        for (int n = 1; n <= StartScreenCount; ++n)
            dglu->startScreens().choose(n);
        for (int month = 1; month <= 12; ++month) {
            tc.clock().set(QDateTime(QDate(2026, month, 28), QTime(9, 0)));
            dglu->startScreens().choose(3);
        }
        auto* help = tc.ctx().windows().get<HelpWindow>();
        for (const HelpTopic& topic : helpTopics())
            help->showTopic(topic.id);
        click(child(help, "Picture16"));

        const QString namesFile = tc.ctx().layout().namesFile();
        constexpr int Skins = 16;
        constexpr int Schemes = 8;
        for (int look = 0; look < Skins; ++look) {
            CategoryNames names = CategoryNames::defaults();
            names.skinCode = QStringLiteral("%1").arg(look + 1, 2, 10, QLatin1Char('0'));
            names.buttonScheme = look % Schemes;
            QVERIFY(writeNamesFile(namesFile, namesFileText(names, SchemeStyle::Plain)));
            Form1* w = mainWindow(tc);
            QCOMPARE(w->skinCode(), names.skinCode);
            for (int panel = 0; panel < Form1::ToolPanelCount; ++panel)
                w->openToolPanel(Form1::ToolPanel(panel));
            click(child<WeatherPanel>(w, "qxpic")->Picture27); // the weather words
            click(child<PictureButton>(w, "Picture4"));        // the diary list
        }
    }
};

QTEST_MAIN(NamesTest)
#include "tst_names.moc"
