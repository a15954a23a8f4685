// The spare-text panel with the main window's body: import, export, close and the text it keeps.
#include "Drive.h"
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/Form1.h"
#include "ui/panels/BYpicform.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

// Each slot builds a fresh context with the main window shown and the spare-text panel loaded;
// cleanup drops it all.
class SpareBoxesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TestContext> env;
    Form1* main = nullptr;
    BYpicform* spare = nullptr;

private slots:
    void init()
    {
        env = std::make_unique<test::TestContext>();
        env->ctx().state().signInMode = SignInMode::User;
        main = env->ctx().windows().get<Form1>();
        main->show();
        spare = env->ctx().windows().get<BYpicform>();
    }
    void cleanup() { env.reset(); }

    void placedHiddenOnTopAndOpenedFromTheToolbar()
    {
        QVERIFY(!spare->isVisible());
        // 20 twips at 15 per pixel come out as 1 pixel for both x and y.
        QCOMPARE(spare->pos(), QPoint(20 / 15, 20 / 15));
        QVERIFY(isKeptOnTop(spare));
        // The main window's Image36 button shows the panel.
        click(child<PictureButton>(main, "Image36"));
        QVERIFY(spare->isVisible());
    }

    // Picture75 replaces Text15 with the whole body as plain text: the old text goes, the bold
    // goes, and the body's \r\n comes out as \n.
    void importTakesTheWholeBodyAsPlainText()
    {
        spare->Text15->setPlainText(QStringLiteral("old"));
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("line one\r\nline two"));
        child<RichTextControl>(main, "Rich1")->setSelStart(0);
        child<RichTextControl>(main, "Rich1")->setSelLength(4);
        child<RichTextControl>(main, "Rich1")->setSelBold(true);
        click(spare->Picture75);
        QCOMPARE(spare->Text15->toPlainText(), QStringLiteral("line one\nline two"));

        child<RichTextControl>(main, "Rich1")->setText(QString());
        click(spare->Picture75);
        QVERIFY(spare->Text15->toPlainText().isEmpty()); // an empty body empties the box
    }

    // Picture78 inserts Text16 after the selection without replacing it; \n becomes \r\n, so
    // 晴\r\n朗 is 4 characters and the caret lands at 2 + 4 = 6.
    void exportGoesInAfterTheSelection()
    {
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("今天 天气"));
        child<RichTextControl>(main, "Rich1")->setSelStart(0);
        child<RichTextControl>(main, "Rich1")->setSelLength(2);
        spare->Text16->setPlainText(QStringLiteral("晴\n朗"));
        click(spare->Picture78);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), QStringLiteral("今天晴\r\n朗 天气"));
        QCOMPARE(child<RichTextControl>(main, "Rich1")->SelLength(), 0);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->SelStart(), 6);

        const QString before = child<RichTextControl>(main, "Rich1")->Text();
        click(spare->Picture80); // box 3 is empty
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), before);
    }

    // Picture1 only hides the panel, so the plain box and the rich box keep their text for the
    // next opening.
    void closingKeepsEveryBox()
    {
        click(child<PictureButton>(main, "Image36"));
        spare->Text14->setPlainText(QStringLiteral("三"));
        spare->Rich2->setText(QStringLiteral("全能"));
        click(spare->Picture1);
        QVERIFY(!spare->isVisible());
        click(child<PictureButton>(main, "Image36"));
        QCOMPARE(spare->Text14->toPlainText(), QStringLiteral("三"));
        QCOMPARE(spare->Rich2->Text(), QStringLiteral("全能"));
    }
};

QTEST_MAIN(SpareBoxesTest)
#include "tst_spareboxes.moc"
