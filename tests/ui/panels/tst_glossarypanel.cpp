// The glossary panel with the main window's body: its place and stacking, the main window's glossary
// button, the five glossaries and the three ways an entry goes into the body.
#include "Drive.h"
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/Form1.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace quillora;
using quillora::test::child;
using quillora::test::click;

// Each slot builds a fresh context with the main window shown and the glossary panel loaded but
// not yet shown; cleanup drops it all.
class GlossaryPanelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TestContext> env;
    Form1* main = nullptr;
    // Both pointers are owned by the context and are only valid until cleanup resets it.
    ZYWpicFORM* panel = nullptr;

    // Opens the shown glossary's list, moves to the entry and takes it with Enter, as a user does.
    void choose(const QString& entry)
    {
        QComboBox* box = panel->shownBox();
        const int row = box->findText(entry);
        // The message carries the entry text, so a missing entry names itself in the failure.
        QVERIFY2(row >= 0, qPrintable(entry));
        box->showPopup();
        QAbstractItemView* view = box->view();
        // The popup becomes visible asynchronously, so the check retries until it appears.
        QTRY_VERIFY(view->isVisible());
        view->setCurrentIndex(box->model()->index(row, 0));
        // Return takes the current row, as a user's Enter does, so the combo's own choosing signal
        // runs rather than a direct setCurrentIndex.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
    }

    // Modes 1 to 3 are the panel's children Label1 to Label3, clicked to pick the insert mode.
    PictureButton* modeLabel(int mode) const
    {
        return panel->findChild<PictureButton*>(QStringLiteral("Label%1").arg(mode));
    }

    // What the lamps show on the screen, in mode order: true for green, false for red.
    QList<bool> lamps() const
    {
        QList<bool> lit;
        for (int mode = 1; mode <= 3; ++mode) {
            auto* lamp = panel->findChild<QWidget*>(QStringLiteral("Shape%1").arg(mode));
            // The centre pixel of the lamp's grabbed image is sampled, so what is checked is the
            // colour actually painted.
            const QColor c = lamp->grab().toImage().pixelColor(lamp->width() / 2, lamp->height() / 2);
            if (c == QColor(0, 255, 0))
                lit << true;
            else if (c == QColor(255, 0, 0))
                lit << false;
            else
                qWarning() << "lamp" << mode << "shows" << c;
        }
        return lit;
    }

private slots:
    void init()
    {
        env = std::make_unique<test::TestContext>();
        env->ctx().state().signInMode = SignInMode::User;
        main = env->ctx().windows().get<Form1>();
        main->show();
        panel = env->ctx().windows().get<ZYWpicFORM>();
        QVERIFY(panel);
    }
    void cleanup() { env.reset(); }

    void loadedHiddenAtItsPlaceOnTopInChineseMode()
    {
        QVERIFY(!panel->isVisible());
        // pointTw turns twips into pixels, so the expected place is given in the same units as the
        // window's layout.
        QCOMPARE(panel->pos(), pointTw(20, 1000));
        QVERIFY(isKeptOnTop(panel));
        QCOMPARE(panel->insertMode(), GlossaryInsertMode::ChineseOnly);
        // Only the middle lamp is green: mode 2, Chinese only, is the starting mode.
        QCOMPARE(lamps(), (QList<bool>{false, true, false}));
        QComboBox* box = panel->shownBox();
        QCOMPARE(box->objectName(), QStringLiteral("Combo2"));
        QCOMPARE(box->pos(), pointTw(240, 960));
        // Nothing is chosen yet, so the box shows its placeholder title.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->placeholderText(), QStringLiteral("一级域名"));
    }

    void theGlossaryButtonOpensItAfterClosingTheSidePanels()
    {
        PictureButton* button = child<PictureButton>(main, "Image6");
        QCOMPARE(button->toolTip(), QStringLiteral("进行常用各类型中英文的鼠标点击自动输入。"));
        // The weather side panel is opened first so the test can see the glossary button close it.
        main->openToolPanel(Form1::ToolPanel::Weather);
        QWidget* weather = main->toolPanel(Form1::ToolPanel::Weather);
        QVERIFY(weather->isVisible());
        click(button);
        QVERIFY(panel->isVisible());
        QVERIFY(!weather->isVisible());

        // Closed with its own picture, it keeps its mode and its list.
        click(modeLabel(3));
        // Chooser 3 shows Combo3, the civil aviation list, per the data rows below.
        click(panel->choosers[3]);
        click(panel->Picture6);
        QVERIFY(!panel->isVisible());
        click(button);
        // Mode 3 is EnglishOnly; the mode and the list both come back after the close.
        QCOMPARE(panel->insertMode(), GlossaryInsertMode::EnglishOnly);
        QCOMPARE(panel->shownBox()->objectName(), QStringLiteral("Combo3"));

        // It goes when the main window goes.
        main->hide();
        QVERIFY(!panel->isVisible());
    }

    // The chooser order does not follow the combo numbers: chooser 0 is Combo2, 1 is Combo5, 2 is
    // Combo6, 3 is Combo3, 4 is Combo4.
    void eachChoiceShowsItsGlossary_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("title");
        QTest::newRow("一级域名") << 0 << "Combo2" << 240 << "一级域名";
        QTest::newRow("图书相关") << 1 << "Combo5" << 142 << "图书馆";
        QTest::newRow("航海相关") << 2 << "Combo6" << 137 << "航海";
        QTest::newRow("民用航空") << 3 << "Combo3" << 103 << "民用航空";
        QTest::newRow("游戏娱乐") << 4 << "Combo4" << 133 << "娱乐、马戏、游乐场、舞蹈";
    }
    void eachChoiceShowsItsGlossary()
    {
        QFETCH(int, chooser);
        QFETCH(QString, combo);
        QFETCH(int, entries);
        QFETCH(QString, title);
        panel->show();
        click(panel->choosers[size_t(chooser)]);
        QComboBox* box = panel->shownBox();
        QCOMPARE(box->objectName(), combo);
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), pointTw(240, 960));
        QCOMPARE(box->count(), entries);
        QCOMPARE(box->placeholderText(), title);
        // The glossary's title serves as both placeholder and tooltip.
        QCOMPARE(box->toolTip(), title);
        // Adds up the visible boxes; exactly one may show at a time.
        int shown = 0;
        for (QComboBox* b : panel->boxes)
            shown += b->isVisible();
        QCOMPARE(shown, 1);
    }

    // Mode 1 inserts the whole entry, 2 its Chinese part, 3 its English part; the text goes in at
    // the end of the selection without replacing it, and the caret lands after it. For example,
    // with 今天 selected (0, 2) in mode 2, 正横 goes in after it and the caret is at 2 + 2 = 4.
    void anEntryGoesInAsTheLampsSay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("chooser");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("caret");
        // The body holds "今天 天气" each time.
        QTest::newRow("Chinese behind a selected word")
            << 2 << 2 << "abeam  正横" << 0 << 2 << "今天正横 天气" << 4;
        QTest::newRow("English behind a selected word, a space first")
            << 3 << 2 << "abeam  正横" << 0 << 2 << "今天 abeam 天气" << 8;
        // With the caret at the end (5), the 11-character entry goes in whole and the caret lands
        // at 16.
        QTest::newRow("the whole entry at the caret")
            << 1 << 3 << "aileron  副翼" << 5 << 0 << "今天 天气aileron  副翼" << 16;
        QTest::newRow("a domain in Chinese")
            << 2 << 0 << "ad  : Andorra , 安道尔" << 3 << 0 << "今天 安道尔天气" << 6;
        // " ad  : Andorra " is 15 characters inserted at 0, so the caret lands at 15.
        QTest::newRow("a domain in English keeps the space after the name")
            << 3 << 0 << "ad  : Andorra , 安道尔" << 0 << 0 << " ad  : Andorra 今天 天气" << 15;
        // The whole body is selected (0, 5), so 杂技演员 goes in after it and the caret lands at 5 + 4
        // = 9.
        QTest::newRow("a term of the fair")
            << 2 << 4 << "acrobat  杂技演员" << 0 << 5 << "今天 天气杂技演员" << 9;
    }
    void anEntryGoesInAsTheLampsSay()
    {
        QFETCH(int, mode);
        QFETCH(int, chooser);
        QFETCH(QString, entry);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, body);
        QFETCH(int, caret);
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("今天 天气"));
        child<RichTextControl>(main, "Rich1")->setSelStart(selStart);
        child<RichTextControl>(main, "Rich1")->setSelLength(selLength);
        click(child<PictureButton>(main, "Image6"));
        click(modeLabel(mode));
        // Exactly the chosen mode's lamp is green and the other two are red.
        QList<bool> expectedLamps{false, false, false};
        expectedLamps[mode - 1] = true;
        QCOMPARE(lamps(), expectedLamps);
        click(panel->choosers[size_t(chooser)]);
        choose(entry);
        QCOMPARE(panel->chosenEntry(), entry);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), body);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->SelStart(), caret);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->SelLength(), 0);
        // An insertion marks the main window's document as changed.
        QVERIFY(main->isChanged());
    }

    void switchingListsKeepsTheModeAndTheEntry()
    {
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("航行"));
        child<RichTextControl>(main, "Rich1")->setSelStart(2);
        click(child<PictureButton>(main, "Image6"));
        // Mode 1 (whole entry) with the caret at the end of 航行, so the full entry follows it.
        click(modeLabel(1));
        click(panel->choosers[2]);
        choose(QStringLiteral("abeam  正横"));
        const QString afterChoice = child<RichTextControl>(main, "Rich1")->Text();
        QCOMPARE(afterChoice, QStringLiteral("航行abeam  正横"));

        // Two switches of list in a row keep the mode, lamps and chosen entry, and add nothing to
        // the body.
        click(panel->choosers[1]);
        click(panel->choosers[4]);
        QCOMPARE(panel->insertMode(), GlossaryInsertMode::Whole);
        QCOMPARE(lamps(), (QList<bool>{true, false, false}));
        QCOMPARE(panel->chosenEntry(), QStringLiteral("abeam  正横"));
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), afterChoice); // a switch inserts nothing

        click(modeLabel(3));
        click(panel->choosers[0]);
        QCOMPARE(panel->insertMode(), GlossaryInsertMode::EnglishOnly);
        QCOMPARE(lamps(), (QList<bool>{false, false, true}));
    }

    // The box's current row does not change on the second choice, yet the entry goes in again; the
    // starting Chinese-only mode gives 正横 each time.
    void theSameEntryTwiceGoesInTwice()
    {
        child<RichTextControl>(main, "Rich1")->setText(QString());
        click(child<PictureButton>(main, "Image6"));
        click(panel->choosers[2]);
        choose(QStringLiteral("abeam  正横"));
        choose(QStringLiteral("abeam  正横"));
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), QStringLiteral("正横正横"));
    }
};

QTEST_MAIN(GlossaryPanelTest)
#include "tst_glossarypanel.moc"
