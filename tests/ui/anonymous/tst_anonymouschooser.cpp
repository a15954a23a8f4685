// The anonymous category chooser driven as a person does: the sign-in window's 匿名登录, the names
// from uib.txt, the hover look, the two styles, a category click into an editor and the way back.
#include "TestContext.h"
#include "app/SignInWindow.h"
#include "platform/Twips.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/window/PictureButton.h"

#include <QLabel>
#include <QTest>

using namespace quillora;

namespace {

// A click at the widget's centre, with no modifiers.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// What a picture button shows now.
QImage shown(const PictureButton* button)
{
    // Comparing images rather than pixmaps makes QCOMPARE check pixel content.
    return button->pixmap().toImage();
}

} // namespace

class ChooserTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TestContext> env;

    // Shows the sign-in window and clicks its Picture1, then returns the chooser from the window
    // registry. The test that uses it checks that the chooser is shown.
    AnonymousChooser* signInAnonymously()
    {
        auto* signIn = env->ctx().windows().get<SignInWindow>();
        signIn->show();
        click(signIn->findChild<PictureButton*>(QStringLiteral("Picture1")));
        return env->ctx().windows().get<AnonymousChooser>();
    }
    // A picture from the program's picture store, by name, as an image for pixel comparison.
    QImage picture(const QString& name) { return env->ctx().pictures().picture(name).toImage(); }

private slots:
    // A fresh program per test, windows registered, so the chosen style and loaded windows never
    // carry over between tests.
    void init() { env = std::make_unique<test::TestContext>(); }
    void cleanup() { env.reset(); }

    void anonymousSignInShowsTheChooserWithTheDefaultStyle()
    {
        AnonymousChooser* chooser = signInAnonymously();
        QVERIFY(chooser->isVisible());
        QVERIFY(!env->ctx().windows().get<SignInWindow>()->isVisible());
        QCOMPARE(chooser->EditorStyle, int(AnonymousChooser::Default));
        QCOMPARE(shown(chooser->Image1), picture(QStringLiteral("nimyFRM/StyleOn")));
        QCOMPARE(shown(chooser->Image2), picture(QStringLiteral("nimyFRM/StyleOff")));
        // the installed names file names every button
        QCOMPARE(chooser->Label1[0]->text(), QStringLiteral("正常日记"));
        QCOMPARE(chooser->Label1[17]->text(), QStringLiteral("笑话集锦"));
        QCOMPARE(chooser->size(), sizeTw(7470, 5325));
        QCOMPARE(chooser->Picture2->toolTip(), QStringLiteral("退出并返回"));
    }

    void namesComeFromTheFileOnlyWhenItHasMoreThanTenLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // "01", "0" and eight names make exactly ten lines. Such a file is expected to leave the
        // placeholder text on the labels.
        QByteArray ten = "01\r\n0";
        for (int i = 0; i < 8; ++i)
            ten += "\r\nname";
        // Two lines, eighteen names, "extra" and the empty piece after the last CR LF make 22
        // lines. The names start at the third line, so N0 goes to label 0 and N17 to label 17.
        QByteArray twentyTwo = "01\r\n0";
        for (int k = 0; k < 18; ++k)
            twentyTwo += "\r\nN" + QByteArray::number(k);
        twentyTwo += "\r\nextra\r\n";
        QTest::newRow("exactly ten lines keep the placeholders") << ten << "Label1"
                                                                 << "Label1";
        QTest::newRow("a current file names all eighteen") << twentyTwo << "N0"
                                                           << "N17";
        // twelve lines: ten names, the rest keep their default names
        QByteArray twelve = "01\r\n0";
        // Two lines and ten names make twelve. Labels 0 to 9 get N0 to N9, and label 17 keeps its
        // default name.
        for (int k = 0; k < 10; ++k)
            twelve += "\r\nN" + QByteArray::number(k);
        QTest::newRow("a file cut short") << twelve << "N0"
                                          << "笑话集锦";
    }
    void namesComeFromTheFileOnlyWhenItHasMoreThanTenLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The file is written before sign-in so the chooser reads it when it is loaded.
        test::writeBytes(env->path(QStringLiteral("user/uib.txt")), file);
        AnonymousChooser* chooser = signInAnonymously();
        QCOMPARE(chooser->Label1[0]->text(), first);
        QCOMPARE(chooser->Label1[17]->text(), last);
    }

    void aMissingNamesFileGivesTheDefaultNames()
    {
        // QVERIFY on the removal also proves the installed names file was there.
        QVERIFY(QFile::remove(env->path(QStringLiteral("user/uib.txt"))));
        AnonymousChooser* chooser = signInAnonymously();
        QCOMPARE(chooser->Label1[3]->text(), QStringLiteral("感情心理"));
        // Reading the names must not write the file back.
        QVERIFY(!QFile::exists(env->path(QStringLiteral("user/uib.txt")))); // read, never written here
    }

    void hoverLightsOneButtonAndTheBackgroundPutsAllBack()
    {
        AnonymousChooser* chooser = signInAnonymously();
        const QImage normal3 = picture(QStringLiteral("nimyFRM/Category03"));
        const QImage hover3 = picture(QStringLiteral("nimyFRM/Category03@hover"));
        // If the two pictures were equal, the hover checks below would prove nothing.
        QVERIFY(normal3 != hover3);

        QTest::mouseMove(chooser->Picture1[3]);
        QCOMPARE(shown(chooser->Picture1[3]), hover3);
        // the label of another pair moves the light to that pair's button
        QTest::mouseMove(chooser->Label1[12]);
        QCOMPARE(shown(chooser->Picture1[3]), normal3);
        QCOMPARE(shown(chooser->Picture1[12]), picture(QStringLiteral("nimyFRM/Category12@hover")));
        // A point near the bottom-left corner, off every pair, must put every category button back
        // to normal.
        QTest::mouseMove(chooser, QPoint(4, chooser->height() - 4));
        for (int k = 0; k < CategoryCount; ++k)
            QCOMPARE(shown(chooser->Picture1[k]),
                     picture(QStringLiteral("nimyFRM/Category%1").arg(k, 2, 10, QLatin1Char('0'))));

        // the press look: pressed while the button is down, normal after the release
        QTest::mousePress(chooser->Picture2, Qt::LeftButton);
        QCOMPARE(shown(chooser->Picture2), picture(QStringLiteral("nimyFRM/Exit@down")));
        // A release outside the button must restore the normal picture without a click, so the
        // chooser stays open.
        QTest::mouseRelease(chooser->Picture2, Qt::LeftButton, {}, QPoint(-5, -5)); // released elsewhere
        QCOMPARE(shown(chooser->Picture2), picture(QStringLiteral("nimyFRM/Exit")));
        QVERIFY(chooser->isVisible());
    }

    void aCategoryOpensTheDefaultEditorOnItsAnonymousFolder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("byLabel");
        QTest::addColumn<QString>("folder");
        // Each folder is c03 plus the index + 1 in two digits plus a: index 0 gives c0301a, 6
        // gives c0307a and 17 gives c0318a.
        QTest::newRow("first, by its picture") << 0 << false << "/user/usera/c0301a/";
        QTest::newRow("index 6, by its label") << 6 << true << "/user/usera/c0307a/";
        QTest::newRow("last, by its label") << 17 << true << "/user/usera/c0318a/";
    }
    void aCategoryOpensTheDefaultEditorOnItsAnonymousFolder()
    {
        QFETCH(int, index);
        QFETCH(bool, byLabel);
        QFETCH(QString, folder);
        AnonymousChooser* chooser = signInAnonymously();
        click(byLabel ? chooser->Label1[index] : chooser->Picture1[index]);

        // The state keeps an absolute folder: the program folder followed by the row's relative
        // path, trailing slash included.
        const QString absolute = env->programFolder() + folder;
        QCOMPARE(env->ctx().state().signInMode, SignInMode::Anonymous);
        QCOMPARE(env->ctx().state().anonymousFolder, absolute);
        // The category number is index + 1 in two digits, e.g. index 6 gives 07.
        QCOMPARE(chooser->CategoryNumber, QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')));
        QVERIFY(!chooser->isVisible());
        auto* editor = env->ctx().windows().get<DefaultStyleEditor>();
        QVERIFY(editor->isVisible());
        // The editor's title label shows the name of the clicked category.
        QCOMPARE(editor->Label2->text(), chooser->Label1[index]->text());
        // The program's diary body must be the opened editor's rich-text control.
        QCOMPARE(env->ctx().diaryBody(), editor->Rich1);
    }

    void theAntiqueStyleOpensTheAntiqueEditor()
    {
        AnonymousChooser* chooser = signInAnonymously();
        // Choosing the second style swaps the on and off pictures between the two style buttons.
        click(chooser->Image2);
        QCOMPARE(chooser->EditorStyle, int(AnonymousChooser::Antique));
        QCOMPARE(shown(chooser->Image1), picture(QStringLiteral("nimyFRM/StyleOff")));
        QCOMPARE(shown(chooser->Image2), picture(QStringLiteral("nimyFRM/StyleOn")));
        click(chooser->Picture1[4]);
        // The antique editor is looked up by its registered window name.
        QWidget* antique = env->ctx().windows().window(QStringLiteral("nimy1frm"));
        QVERIFY(antique->isVisible());
        QVERIFY(!chooser->isVisible());
        QCOMPARE(env->ctx().state().anonymousFolder,
                 env->programFolder() + QStringLiteral("/user/usera/c0305a/"));
        QCOMPARE(chooser->EditorStyle, int(AnonymousChooser::Antique));
    }

    void closingTheEditorComesBackToTheChooserAsItWasLeft()
    {
        AnonymousChooser* chooser = signInAnonymously();
        click(chooser->Image2);
        // Switching to Antique and back to Default checks that the choice goes both ways and that
        // the last one is kept.
        click(chooser->Image1);
        click(chooser->Picture1[2]);
        auto* editor = env->ctx().windows().get<DefaultStyleEditor>();
        // The editor's Picture1 closes it and brings the chooser back.
        click(editor->Picture1);
        QVERIFY(chooser->isVisible());
        // The chooser shown again must be the same object, not a newly loaded one.
        QCOMPARE(env->ctx().windows().get<AnonymousChooser>(), chooser);
        QCOMPARE(chooser->EditorStyle, int(AnonymousChooser::Default));
        // The editor may unload after the click returns, so the check retries until it does.
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("nimyFRM1")));
    }

    void theExitLeadsBackToSignInAndForgetsTheStyle()
    {
        AnonymousChooser* chooser = signInAnonymously();
        click(chooser->Image2);
        click(chooser->Picture2);
        QVERIFY(env->ctx().windows().get<SignInWindow>()->isVisible());
        QVERIFY(!chooser->isVisible());
        // The chooser must unload too. The next sign-in then loads a fresh one, which starts in
        // the default style.
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("nimyFRM")));

        AnonymousChooser* again = signInAnonymously();
        QVERIFY(again->isVisible());
        QCOMPARE(again->EditorStyle, int(AnonymousChooser::Default));
    }
};

// Widgets are made, so the tests need a full application object.
QTEST_MAIN(ChooserTest)
#include "tst_anonymouschooser.moc"
