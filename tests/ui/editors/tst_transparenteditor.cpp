// The transparent editor driven as a person does: the name line, the command list, find-next on the
// program's shared search position, the repeat-insert, transparency and the minimise to its token.
#include "EditorFixture.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/window/Stacking.h"
#include "ui/window/StatusLine.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace quillora;
using test::click;
using test::type;

class TransparentEditorTest : public QObject, test::EditorFixture
{
    Q_OBJECT

    TransparentEditor* e = nullptr;

    // Sets the main window's Rich1 text before opening, so the editor starts on that text; it
    // waits for exposure only when open returned a window, and otherwise leaves e null.
    TransparentEditor* openWith(const QString& text)
    {
        main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setText(text);
        e = open<TransparentEditor>("Picture78");
        if (e)
            QTest::qWaitForWindowExposed(e);
        return e;
    }
    // A click on the entry of the list with that caption.
    void command(const QString& caption)
    {
        // The caption must match exactly one entry, and that entry must lie inside the viewport
        // without scrolling, so a command placed below the visible part of the list fails here
        // instead of being clicked off-screen.
        const QList<QListWidgetItem*> found = e->List1->findItems(caption, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(caption));
        const QRect r = e->List1->visualItemRect(found.first());
        QVERIFY2(e->List1->viewport()->rect().contains(r), qPrintable(caption)); // seen without scrolling
        QTest::mouseClick(e->List1->viewport(), Qt::LeftButton, {}, r.center());
        // Checked after the click: the click selects the entry, and running the command does not
        // clear that selection.
        QCOMPARE(e->List1->currentItem(), found.first()); // the entry stays selected
    }
    void select(int start, int length)
    {
        // Start and length are positions of the rich text control, the same ones find-next
        // reports, where a line break counts two.
        e->Rich1->setSelStart(start);
        e->Rich1->setSelLength(length);
    }
    void search(const QString& text)
    {
        // Sets the search field and presses find-next once; later presses of Picture4 alone go on
        // from the shared search position.
        e->Text3->setText(text);
        click(e->Picture4);
    }

private slots:
    void init() { start(); }
    void cleanup()
    {
        // e is cleared before stop() so that no test can reach the editor of the test before it.
        e = nullptr;
        stop();
    }

    void loadsSeeThroughWithItsCommands()
    {
        openWith(QStringLiteral("今天"));
        // The editor opens at level 30 with alpha 225, at a fixed size in twips, and centred
        // horizontally within 1280 pixels to one pixel of rounding.
        QCOMPARE(e->transparency().level(), 30);
        QCOMPARE(e->transparency().alpha(), 225);
        QCOMPARE(e->size(), sizeTw(15000, 9285));
        QVERIFY(qAbs(e->x() - (1280 - e->width()) / 2) <= 1);
        QStringList listed;
        for (int i = 0; i < e->List1->count(); ++i)
            listed << e->List1->item(i)->text();
        // The whole list is compared in order, so adding, removing or moving a command breaks this
        // check.
        QCOMPARE(listed,
                 (QStringList{"最小化",        "前置",         "置后",           "放大字体", "缩小字体",
                              "字体综合设置",  "文字颜色设置", "文字加粗",       "文字斜体", "文字下划线",
                              "文字左对齐",    "文字居中",     "文字右对齐",     "加入附件", "加入WORD",
                              "加入Excel表格", "清除全部内容", "绘制可编辑图像", "粘贴图片", "至文章头",
                              "至文章尾"}));
        QCOMPARE(e->Label6->text(), QStringLiteral("输入搜索内容"));
        QCOMPARE(e->Text1->toolTip(), QStringLiteral("此数字必须大于1"));
        QStringList menu;
        for (QAction* a : e->editCommands->menu()->actions())
            menu << a->text();
        // Only the last two actions of the edit menu are checked.
        QCOMPARE(menu.mid(menu.size() - 2), (QStringList{QStringLiteral("插入"), QStringLiteral("退出")}));

        // The see-through buttons step by ten within 0 to 100.
        click(e->Picture3);
        // Picture3 raises the level by ten, from 30 to 40; six clicks of Picture2 would take it
        // down by sixty, but it stops at 0 rather than reaching -20.
        QCOMPARE(e->transparency().level(), 40);
        for (int i = 0; i < 6; ++i)
            click(e->Picture2);
        QCOMPARE(e->transparency().level(), 0);
    }

    void nameLineShowsTheNameTheEntryWillBeSavedUnder_data()
    {
        QTest::addColumn<int>("option"); // 1 standard, 2 custom, 0 neither
        QTest::addColumn<QString>("customName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("standard name") << 1 << QString() << QStringLiteral("2010年09月02日18时42分06秒");
        QTest::newRow("custom name") << 2 << QStringLiteral("旅行随笔") << QStringLiteral("旅行随笔");
        QTest::newRow("custom, empty") << 2 << QString() << QStringLiteral("未命名");
        QTest::newRow("neither option")
            << 0 << QStringLiteral("旅行随笔") << QStringLiteral("0000年00月00日00时00分00秒");
    }
    void nameLineShowsTheNameTheEntryWillBeSavedUnder()
    {
        QFETCH(int, option);
        QFETCH(QString, customName);
        QFETCH(QString, shown);
        // Option2 is chosen by a click, as a person would; for the neither row, Option1 first
        // loses auto-exclusivity, because Qt ignores setChecked(false) on the checked button of an
        // exclusive group.
        if (option == 2)
            click(main->findChild<QRadioButton*>(QStringLiteral("Option2")));
        if (option == 0) {
            main->findChild<QRadioButton*>(QStringLiteral("Option1"))->setAutoExclusive(false);
            main->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(false);
        }
        main->findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(customName);
        openWith(QString());
        // With neither option chosen the custom text is ignored and the zeroed form of the
        // standard name shows; the custom option with an empty text shows "未命名".
        QCOMPARE(e->Label7->text(), shown);
    }

    // Too long for the line, the name shows both its ends; the tooltip has it whole.
    void aLongNameShowsBothEnds()
    {
        click(main->findChild<QRadioButton*>(QStringLiteral("Option2")));
        main->findChild<QLineEdit*>(QStringLiteral("Text6"))
            ->setText(QStringLiteral("二〇一〇年九月二日傍晚沿着河堤散步的随笔.txt"));
        openWith(QString());
        // isCut reports that the name was shortened; the shown text keeps both the start and the
        // ".txt" ending, so the cut falls in the middle.
        QVERIFY(e->Label7->isCut());
        QVERIFY(e->Label7->shownText().startsWith(QStringLiteral("二〇一〇")));
        QVERIFY(e->Label7->shownText().endsWith(QStringLiteral(".txt")));
    }

    void repeatInsertCounts_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("body");
        // A count n inserts the text n+1 times after the selection: "1" gives two copies, while
        // "0", negatives and non-numbers give none. "0.3" rounds to 0 and still gives one copy, so
        // a rounded zero behaves unlike a typed zero. Halves round to even: 2.5 becomes 2 and
        // gives three copies, 3.5 becomes 4 and gives five. " 2 times" takes its leading 2 and
        // puts three copies at position 0, and with 0/2 selected the copies follow "今天" at
        // position 2.
        QTest::newRow("1 inserts twice") << "1" << 4 << 0 << QStringLiteral("今天天气xyxy");
        QTest::newRow("3 inserts four times") << "3" << 4 << 0 << QStringLiteral("今天天气xyxyxyxy");
        QTest::newRow("0 inserts nothing") << "0" << 4 << 0 << QStringLiteral("今天天气");
        QTest::newRow("negative inserts nothing") << "-2" << 4 << 0 << QStringLiteral("今天天气");
        QTest::newRow("not a number inserts nothing") << "abc" << 4 << 0 << QStringLiteral("今天天气");
        QTest::newRow("0.3 rounds to 0: once") << "0.3" << 4 << 0 << QStringLiteral("今天天气xy");
        QTest::newRow("2.5 rounds to even 2: three times")
            << "2.5" << 4 << 0 << QStringLiteral("今天天气xyxyxy");
        QTest::newRow("3.5 rounds to even 4: five times")
            << "3.5" << 4 << 0 << QStringLiteral("今天天气xyxyxyxyxy");
        QTest::newRow("leading number of '2 times'")
            << " 2 times" << 0 << 0 << QStringLiteral("xyxyxy今天天气");
        QTest::newRow("after the selection") << "1" << 0 << 2 << QStringLiteral("今天xyxy天气");
    }
    void repeatInsertCounts()
    {
        QFETCH(QString, count);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, body);
        openWith(QStringLiteral("今天天气"));
        select(selectFrom, selectLength);
        type(e->Text1, count);
        type(e->Text2, QStringLiteral("xy"));
        click(e->Picture5);
        QCOMPARE(e->Rich1->Text(), body);
        // Undo is checked only when copies went in, that is, when the body grew beyond its four
        // starting characters.
        if (body.size() > 4) // the copies in one step: one undo takes them all back
            QVERIFY(e->Rich1->document()->isUndoAvailable());
    }

    void repeatInsertStopsAtWhatItsCounterCounts()
    {
        openWith(QString());
        // A count of a million is capped at MaxCopies copies of the two-character text, so the
        // length is twice that limit.
        e->Text1->setText(QStringLiteral("1000000"));
        e->Text2->setText(QStringLiteral("ab"));
        click(e->Picture5);
        QCOMPARE(e->Rich1->Text().size(), 2 * TransparentEditor::MaxCopies);
    }

    void findNextWalksThroughTheHits()
    {
        // A line break counts two, as the selection's positions do.
        openWith(QStringLiteral("苹果\r\n梨和苹果"));
        // Each hit selects the text found, reports success in Label6 and stores its start plus one
        // in the shared walk, so a hit at 0 is stored as 1 and 0 means no hit.
        const auto hit = [this](int start) {
            QCOMPARE(e->Label6->text(), QStringLiteral("已搜索到．"));
            QCOMPARE(e->Rich1->SelStart(), start);
            QCOMPARE(e->Rich1->SelText(), QStringLiteral("苹果"));
            QCOMPARE(ctx().state().search.position(), start + 1);
        };
        search(QStringLiteral("苹果"));
        hit(0);
        QVERIFY(e->Rich1->hasFocus());
        click(e->Picture4);
        // In "苹果\r\n梨和苹果" the second hit starts at 6: two characters, two for the line break, then
        // 梨 and 和 at 4 and 5.
        hit(6);
        click(e->Picture4);
        // After the last hit the search reports not found and resets the position to 0, so the
        // next press wraps round to the first hit.
        QCOMPARE(e->Label6->text(), QStringLiteral("未找到"));
        QCOMPARE(ctx().state().search.position(), 0);
        click(e->Picture4);
        hit(0);

        // A hit of another window, or of another search text, is no place to go on from: the search
        // starts from the top.
        click(e->Picture4);
        hit(6);
        SearchWalk& walk = ctx().state().search;
        // A search of another text in a new scope moves the shared position: 苹 is at index 7 there
        // and is returned as 8. The editor's next press sees a hit it did not make itself and
        // starts again from 0.
        QCOMPARE(walk.next(walk.newScope(), QStringLiteral("在别的窗口里的苹果"), QStringLiteral("苹果")), 8);
        click(e->Picture4);
        hit(0);
        click(e->Picture4);
        hit(6);
        // A new search text also restarts from the top, so 果 is found at 1 instead of somewhere
        // after 6.
        search(QStringLiteral("果"));
        QCOMPARE(e->Rich1->SelStart(), 1);
        // Exact case, and an empty search text finds nothing.
        search(QStringLiteral("梨和苹果!"));
        QCOMPARE(e->Label6->text(), QStringLiteral("未找到"));
        search(QString());
        QCOMPARE(e->Label6->text(), QStringLiteral("未找到"));
        // After a not-found on the empty text the position is 0 again.
        QCOMPARE(ctx().state().search.position(), 0);
    }

    void commandsOfTheList()
    {
        openWith(QStringLiteral("abcdef"));
        select(0, 3);
        command(QStringLiteral("文字加粗"));
        // Bold applies to the three selected characters, and focus goes back to the text control
        // after the click on the list.
        QCOMPARE(e->Rich1->SelBold(), std::optional<bool>(true));
        QVERIFY(e->Rich1->hasFocus());
        const double size = e->Rich1->SelFontSize().value();
        command(QStringLiteral("放大字体"));
        // Each size command changes the selection's size by one point: one increase gives size +
        // 1, then two decreases give size - 1.
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(size + 1));
        command(QStringLiteral("缩小字体"));
        command(QStringLiteral("缩小字体"));
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(size - 1));
        // Two quick clicks, the second arriving as a double-click, run the command twice.
        QListWidgetItem* larger = e->List1->findItems(QStringLiteral("放大字体"), Qt::MatchExactly).first();
        // The double-click goes to the window, at the item's centre mapped from the viewport, so
        // the list receives a press and a double-click; both run the command, taking the size from
        // size - 1 to size + 1.
        QTest::mouseDClick(e->windowHandle(), Qt::LeftButton, {},
                           e->List1->viewport()->mapTo(e, e->List1->visualItemRect(larger).center()));
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(size + 1));
        // The arrow keys only move the choice; Enter runs it.
        QTest::keyClick(e->List1, Qt::Key_Down);
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(size + 1));
        // Down moves the current entry to the one after 放大字体, which is 缩小字体; Return runs it, and
        // the size falls back to size.
        QTest::keyClick(e->List1, Qt::Key_Return);
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(size));
        command(QStringLiteral("文字居中"));
        // In this control centred reads as 2 and right-aligned reads as 1.
        QCOMPARE(e->Rich1->SelAlignment(), std::optional<int>(2));
        command(QStringLiteral("文字右对齐"));
        QCOMPARE(e->Rich1->SelAlignment(), std::optional<int>(1));

        command(QStringLiteral("至文章尾"));
        // The end of "abcdef" is position 6.
        QCOMPARE(e->Rich1->SelStart(), 6);
        command(QStringLiteral("至文章头"));
        QCOMPARE(e->Rich1->SelStart(), 0);

        command(QStringLiteral("前置"));
        // Front and back switch the kept-on-top state on and off.
        QVERIFY(isKeptOnTop(e));
        command(QStringLiteral("置后"));
        QVERIFY(!isKeptOnTop(e));

        // An embedded copy of the template beside the program.
        QVERIFY(QFile::copy(QStringLiteral(QUILLORA_TEMPLATES "/Doc1.doc"),
                            env->path(QStringLiteral("Doc1.doc"))));
        // The template is copied to the path env gives before the Word command runs; the command
        // puts one object replacement character at the caret, which is at position 0.
        command(QStringLiteral("加入WORD"));
        QCOMPARE(e->Rich1->Text(), QString(QChar::ObjectReplacementCharacter) + "abcdef");

        // Emptied at once, without a question; one undo brings it back.
        command(QStringLiteral("清除全部内容"));
        QCOMPARE(e->Rich1->Text(), QString());
        // No message dialog is recorded, and a single undo brings back both the object and the
        // text.
        QVERIFY(env->dialogs().messages.isEmpty());
        e->Rich1->undo();
        QCOMPARE(e->Rich1->Text(), QString(QChar::ObjectReplacementCharacter) + "abcdef");
    }

    void minimiseToTheRestoreToken()
    {
        // TokenName is the name under which the restore token registers with the context's
        // windows.
        const QString token = QString::fromLatin1(TransparentEditor::TokenName);
        openWith(QStringLiteral("留着的字"));
        command(QStringLiteral("最小化"));
        QWidget* stand = ctx().windows().window(token);
        QVERIFY(stand && stand->isVisible());
        QVERIFY(!e->isVisible());
        // The token sits in the top right corner of the 1280-pixel width.
        QCOMPARE(stand->pos(), QPoint(1280 - stand->width(), 0));
        // Clicking the token's first picture button shows the editor again with its text intact;
        // the token unloads a little later, so QTRY_VERIFY waits for that.
        click(stand->findChildren<PictureButton*>().value(0, nullptr));
        QVERIFY(e->isVisible());
        QCOMPARE(e->Rich1->Text(), QStringLiteral("留着的字"));
        QTRY_VERIFY(!ctx().windows().isLoaded(token));
    }
};

QTEST_MAIN(TransparentEditorTest)
#include "tst_transparenteditor.moc"
