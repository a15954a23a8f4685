// The antique-style anonymous editor driven as a person does: opened from the chooser, the command list
// by clicks, arrow keys and Enter, the toolbar, the naming modes and saves, the list, the search, the
// restore token and the way back to the chooser.
#include "AnonymousEditorFixture.h"
#include "app/SignInWindow.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RestoreToken.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace quillora;
using test::entryText;
using test::writeEntry;

namespace {

const QString Folder = QStringLiteral("user/usera/c0307a/"); // category index 6
const QDateTime Moment(QDate(2024, 3, 5), QTime(14, 7, 9));
const QString StampName = QStringLiteral("2024年03月05日14时07分09秒");

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Typing, Chinese included (QTest::keyClicks only knows Latin-1 keys).
void type(QWidget* w, const QString& text)
{
    w->setFocus();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The pointer moving over a control without a button held (QTest::mouseMove only moves the cursor then,
// which the headless platform does not turn into an event).
void hoverOver(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     {});
    QApplication::sendEvent(w, &move);
}

} // namespace

class AntiqueEditorTest : public QObject, public test::AnonymousEditorFixture
{
    Q_OBJECT

public:
    AntiqueEditorTest() : AnonymousEditorFixture(Folder, Moment) {}

private:
    AnonymousChooser* chooser = nullptr;
    AntiqueStyleEditor* w = nullptr;

    // Anonymous sign-in, the antique style, category 6.
    AntiqueStyleEditor* open()
    {
        auto* signIn = env->ctx().windows().get<SignInWindow>();
        signIn->show();
        click(signIn->findChild<PictureButton*>(QStringLiteral("Picture1")));
        chooser = env->ctx().windows().get<AnonymousChooser>();
        click(chooser->Image2);
        click(chooser->Label1[6]);
        w = env->ctx().windows().get<AntiqueStyleEditor>();
        return w;
    }
    QListWidgetItem* command(const QString& caption) const
    {
        const QList<QListWidgetItem*> found = w->List1->findItems(caption, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void clickCommand(const QString& caption)
    {
        QListWidgetItem* item = command(caption);
        QVERIFY2(item, qPrintable(caption));
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(item).center());
    }
    void clickEntry(const QString& name, bool twice = false) { test::clickEntryNamed(w->File1, name, twice); }
    double selectionSize()
    {
        w->Rich1->setSelStart(0);
        w->Rich1->setSelLength(3);
        return w->Rich1->SelFontSize().value_or(-1);
    }

private slots:
    void init() { startProgram(); }
    void cleanup()
    {
        w = nullptr;
        chooser = nullptr;
        endProgram();
    }

    void theChooserOpensItOnTheCategory()
    {
        writeEntry(env->path(Folder + QStringLiteral("旧日记")), QStringLiteral("old"));
        open();
        QVERIFY(w->isVisible());
        QVERIFY(!chooser->isVisible());
        QCOMPARE(w->size(), sizeTw(13800, 10215));
        QCOMPARE(w->Label1->text(), chooser->Label1[6]->text());
        QCOMPARE(w->Label2->text(), QStringLiteral("日记标题"));
        QCOMPARE(w->File1->count(), 1);
        QCOMPARE(w->File1->item(0)->text(), QStringLiteral("旧日记"));
        QCOMPARE(w->List1->count(), AntiqueStyleEditor::CommandCount);
        QCOMPARE(w->List1->item(26)->text(), QStringLiteral("隐藏常用工具栏"));
        QCOMPARE(w->transparency().level(), 10);
        QVERIFY(!w->Picture1->isVisible());
        QVERIFY(!w->Picture2->isVisible());
        QCOMPARE(w->Label4->text(), QStringLiteral("请在上方输入搜索内容"));
        QCOMPARE(w->SaveNameMode, int(AntiqueStyleEditor::DateTime));
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(env->ctx().diaryBody(), w->Rich1);
    }

    void commandsRunOnClickAndEnterNeverOnArrowKeys()
    {
        open();
        w->Rich1->setText(QStringLiteral("古香古色"));
        const double start = selectionSize();
        QCOMPARE(start, 10.5);

        clickCommand(QStringLiteral("放大字体"));
        QCOMPARE(selectionSize(), start + 1);
        // The arrow keys pass over 最小化, the dialogs, the three embeddings and 清除全部内容 without
        // running any of them.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w->List1, Qt::Key_Up);
        QCOMPARE(w->List1->currentItem()->text(), QStringLiteral("最小化"));
        for (int i = 0; i < 18; ++i)
            QTest::keyClick(w->List1, Qt::Key_Down);
        QCOMPARE(w->List1->currentItem()->text(), QStringLiteral("清除全部内容"));
        QVERIFY(w->isVisible());
        QVERIFY(!w->Picture5->isVisible());
        QCOMPARE(w->Rich1->Text(), QStringLiteral("古香古色"));
        QVERIFY(env->dialogs().fontRequests.isEmpty());
        QCOMPARE(selectionSize(), start + 1);
        // Enter runs the chosen command; so does a click on it, once.
        for (int i = 0; i < 13; ++i)
            QTest::keyClick(w->List1, Qt::Key_Up);
        QCOMPARE(w->List1->currentItem()->text(), QStringLiteral("缩小字体"));
        QTest::keyClick(w->List1, Qt::Key_Return);
        QCOMPARE(selectionSize(), start);
        clickCommand(QStringLiteral("缩小字体"));
        QCOMPARE(selectionSize(), start - 1);
        clickCommand(QStringLiteral("放大字体"));
        QCOMPARE(selectionSize(), start);

        QVERIFY(w->runCommand(QStringLiteral("全部选择")));
        QCOMPARE(w->Rich1->SelLength(), 4);
        w->runCommand(QStringLiteral("文字加粗"));
        QCOMPARE(w->Rich1->SelBold(), std::optional<bool>(true));
        w->runCommand(QStringLiteral("文字居中"));
        QCOMPARE(w->Rich1->SelAlignment(), std::optional<int>(2));
        w->runCommand(QStringLiteral("至文章尾"));
        QCOMPARE(w->Rich1->SelStart(), 4);
        w->runCommand(QStringLiteral("至文章头"));
        QCOMPARE(w->Rich1->SelStart(), 0);
        w->runCommand(QStringLiteral("清除全部内容"));
        QVERIFY(w->Rich1->Text().isEmpty());
        w->Rich1->undo(); // the emptying is one step the user can take back
        QCOMPARE(w->Rich1->Text(), QStringLiteral("古香古色"));
        QVERIFY(!w->runCommand(QStringLiteral("没有这个命令")));
    }

    void quickClicksRunTheCommandEveryTime()
    {
        open();
        for (int i = 0; i < 5; ++i)
            w->runCommand(QStringLiteral("窗口透明度增加"));
        QCOMPARE(w->transparency().level(), 60);
        // Four clicks a quarter of a second apart, through the window as the window system delivers them:
        // the second click of each pair arrives as a double-click.
        QListWidgetItem* less = command(QStringLiteral("窗口透明度减小"));
        w->List1->scrollToItem(less);
        const QPoint at = w->List1->viewport()->mapTo(w, w->List1->visualItemRect(less).center());
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(w->transparency().level(), 20);
    }

    void transparencyStopsAtBothEnds()
    {
        open();
        for (int i = 0; i < 5; ++i)
            clickCommand(QStringLiteral("窗口透明度减小"));
        QCOMPARE(w->transparency().level(), 0);
        for (int i = 0; i < 12; ++i)
            w->runCommand(QStringLiteral("窗口透明度增加"));
        QCOMPARE(w->transparency().level(), 100);
        QCOMPARE(w->windowOpacity(), 155 / 255.0);
        w->runCommand(QStringLiteral("前置"));
        QVERIFY(isKeptOnTop(w));
        click(w->toolbar[5]); // 窗口置后
        QVERIFY(!isKeptOnTop(w));
    }

    void theToolbarKeepsItsPlaceWhileHidden()
    {
        open();
        w->runCommand(QStringLiteral("显示常用工具栏"));
        QVERIFY(w->Picture1->isVisible());
        QCOMPARE(w->Picture1->geometry(), rectTw(960, 8840, 8700, 410));
        click(w->toolbar[0]); // 工具条上移
        w->runCommand(QStringLiteral("隐藏常用工具栏"));
        QVERIFY(!w->Picture1->isVisible());
        w->runCommand(QStringLiteral("显示常用工具栏"));
        // Above the body the toolbar keeps clear of the header (category, title, 退出): it takes the top
        // of the body's place, and the body, shorter, starts its height and 100 below.
        QCOMPARE(w->Rich1->geometry(), rectTw(600, 960 + 410 + 100, 9405, 7875 - 410 - 100));
        QCOMPARE(w->Picture1->pos(), pointTw(960, w->Rich1->y() * 15 - 410 - 100));
        for (QWidget* header : {static_cast<QWidget*>(w->Label1), static_cast<QWidget*>(w->Label2),
                                static_cast<QWidget*>(w->Label3)})
            QVERIFY2(!header->geometry().intersects(w->Picture1->geometry()),
                     qPrintable(header->objectName()));
        w->runCommand(QStringLiteral("隐藏常用工具栏"));
        QCOMPARE(w->Rich1->geometry(), rectTw(600, 960, 9405, 7875));
        w->runCommand(QStringLiteral("显示常用工具栏"));
        click(w->toolbar[1]); // 工具条还原
        QCOMPARE(w->Picture1->pos(), pointTw(960, 8840));
        QCOMPARE(w->Rich1->geometry(), rectTw(600, 960, 9405, 7875));

        // The toolbar's buttons run the same commands as the list.
        w->Rich1->setText(QStringLiteral("abc"));
        w->Rich1->selectAll();
        click(w->toolbar[10]);
        QCOMPARE(w->Rich1->SelBold(), std::optional<bool>(true));
        QCOMPARE(w->toolbar[12]->toolTip(), QStringLiteral("文字下划线"));
        click(w->toolbar[23]);
        QCOMPARE(w->Rich1->SelStart(), 3);
    }

    void savesNameTheFileAsTheTitleSays()
    {
        open();
        type(w->Rich1, QStringLiteral("第一秒"));
        // Before the first tick the title is the placeholder, and so is the name.
        click(w->Picture4);
        QCOMPARE(files(), QStringList{QStringLiteral("日记标题")});
        QCOMPARE(w->SaveNameMode, int(AntiqueStyleEditor::Custom));
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->isChanged());
        type(w->Rich1, QStringLiteral("，又一句"));
        click(w->Picture4);
        QCOMPARE(files().size(), 1); // the second save overwrote the first file
        QCOMPARE(entryText(env->path(Folder + QStringLiteral("日记标题"))), QStringLiteral("第一秒，又一句"));

        // Back to the date-time naming: a name typed in the box does not switch modes, the save takes the
        // clock's name and puts it into the box.
        click(w->Label5);
        QCOMPARE(w->Label2->text(), StampName);
        QVERIFY(w->Timer1->isActive());
        w->Text2->setText(QStringLiteral("游记"));
        QCOMPARE(w->SaveNameMode, int(AntiqueStyleEditor::DateTime));
        click(w->Picture4);
        QVERIFY(files().contains(StampName));
        QCOMPARE(w->Text2->text(), StampName);
        QCOMPARE(w->Label2->text(), StampName);
        QCOMPARE(w->File1->count(), 2);
    }

    void theCustomMarkerTakesTheNameBox()
    {
        open();
        w->Timer1Tick();
        QCOMPARE(w->Label2->text(), StampName);
        // With an empty name box the title keeps the clock text.
        click(w->Label6);
        QCOMPARE(w->SaveNameMode, int(AntiqueStyleEditor::Custom));
        QCOMPARE(w->Label2->text(), StampName);
        QVERIFY(!w->Timer1->isActive());
        type(w->Text2, QStringLiteral("春游"));
        QCOMPARE(w->Label2->text(), StampName); // typing alone changes nothing
        click(w->Image2);
        QCOMPARE(w->Label2->text(), QStringLiteral("春游"));
        type(w->Rich1, QStringLiteral("花开了"));
        click(w->Picture4);
        QCOMPARE(files(), QStringList{QStringLiteral("春游")}); // exactly the name, no extension
    }

    void aNameThatIsNoPlainFileNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << QStringLiteral("../c0301a/偷渡");
        QTest::newRow("a slash") << QStringLiteral("a/b");
        QTest::newRow("dot dot") << QStringLiteral("..");
    }
    void aNameThatIsNoPlainFileNameIsRefused()
    {
        QFETCH(QString, name);
        open();
        type(w->Rich1, QStringLiteral("秘密"));
        w->Text2->setText(name);
        click(w->Label6);
        click(w->Picture4);
        QVERIFY(files().isEmpty());
        QVERIFY(QDir(env->path(QStringLiteral("user/usera/c0301a"))).isEmpty());
        QCOMPARE(env->dialogs().messages.size(), 1);
        QVERIFY(env->dialogs().messages.first().text.startsWith(QStringLiteral("日记未能存盘")));
        QVERIFY(w->isChanged());
    }

    void aFailedWriteIsSaidAndTheEntryStaysChanged()
    {
        open();
        writeEntry(env->path(Folder + QStringLiteral("长文")), QStringLiteral("原来的内容"));
        const QByteArray before = test::fileBytes(env->path(Folder + QStringLiteral("长文")));
        w->Rich1->setText(QString(20000, QLatin1Char('x')));
        w->Rich1->document()->setModified(true);
        w->Text2->setText(QStringLiteral("长文"));
        click(w->Label6);
        {
            test::FileSizeLimit full(4096);
            if (!full.isActive())
                QSKIP("the file size limit cannot be set here");
            click(w->Picture4);
        }
        QCOMPARE(env->dialogs().messages.size(), 1);
        QVERIFY(env->dialogs().messages.first().text.startsWith(QStringLiteral("日记未能存盘")));
        QCOMPARE(test::fileBytes(env->path(Folder + QStringLiteral("长文"))),
                 before); // the old entry is whole
        QVERIFY(w->isChanged());
    }

    void openingAndDeletingFromTheList()
    {
        writeEntry(env->path(Folder + QStringLiteral("甲")), QStringLiteral("甲的内容"));
        writeEntry(env->path(Folder + QStringLiteral("乙")), QStringLiteral("乙的内容"));
        open();
        clickEntry(QStringLiteral("甲"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("甲的内容"));
        QCOMPARE(w->Label2->text(), QStringLiteral("甲"));
        QCOMPARE(w->Text2->text(), QStringLiteral("甲"));
        QCOMPARE(w->SaveNameMode, int(AntiqueStyleEditor::Custom));

        // Unsaved changes are not dropped without a question.
        type(w->Rich1, QStringLiteral("改"));
        clickEntry(QStringLiteral("乙"), true); // unanswered: stay
        QCOMPARE(env->dialogs().saveQuestions.size(), 1);
        QCOMPARE(w->Label2->text(), QStringLiteral("甲"));
        env->dialogs().saveAnswers.push_back(SaveAnswer::Save);
        clickEntry(QStringLiteral("乙"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("乙的内容"));
        QCOMPARE(entryText(env->path(Folder + QStringLiteral("甲"))), QStringLiteral("改甲的内容"));

        // The hover over the list shows the delete button for the selected entry.
        hoverOver(w->File1->viewport(), QPoint(5, 5));
        QVERIFY(w->Picture2->isVisible());
        QCOMPARE(w->File1->toolTip(), QStringLiteral("当前列表选中文件：乙"));
        click(w->Picture2);
        QCOMPARE(files(), QStringList{QStringLiteral("甲")});
        // It went to the trash, and the status line says where.
        QVERIFY(QFileInfo::exists(env->home().trashFiles() + QStringLiteral("/乙")));
        QCOMPARE(w->Label7->text(), QStringLiteral("已移到回收站（~/.local/share/Trash/files）：“乙”"));
        QVERIFY(env->dialogs().messages.isEmpty());
        // The editor holds no name of the deleted entry: its text stays, and a save makes a new entry.
        QCOMPARE(w->Text2->text(), QString());
        QCOMPARE(w->Label2->text(), StampName);
        QCOMPARE(w->SaveNameMode, int(AntiqueStyleEditor::DateTime));
        QCOMPARE(w->Rich1->Text(), QStringLiteral("乙的内容"));
        QVERIFY(!w->isChanged());
        QVERIFY(w->Picture2->isVisible()); // only the list's hover hides it again
        hoverOver(w->File1->viewport(), QPoint(60, 90));
        QVERIFY(!w->Picture2->isVisible());
        QCOMPARE(w->File1->toolTip(), QStringLiteral("目前没有选中文件"));
        click(w->Picture4);
        QCOMPARE(files(), (QStringList{StampName, QStringLiteral("甲")}));
    }

    void searchStepsFromHitToHit()
    {
        open();
        w->Rich1->setText(QStringLiteral("abcA aa"));
        w->Text1->setText(QStringLiteral("a"));
        const int expected[] = {1, 4, 6, 7, 0, 1};
        for (int position : expected) {
            click(w->Picture3);
            QCOMPARE(env->ctx().state().search.position(), position);
            QCOMPARE(w->Label4->text(), position ? QStringLiteral("已搜索到．") : QStringLiteral("未找到"));
            if (position) {
                QCOMPARE(w->Rich1->SelStart(), position - 1);
                QCOMPARE(w->Rich1->SelLength(), 1);
            }
        }
        QVERIFY(w->Rich1->hasFocus() || !w->isActiveWindow());

        // A hit far into a long entry is held and selected exactly.
        w->Rich1->setText(QString(40000, QLatin1Char('x')) + QStringLiteral("目标所在"));
        w->Text1->setText(QStringLiteral("目标"));
        click(w->Picture3);
        QCOMPARE(env->ctx().state().search.position(), 40001);
        QCOMPARE(w->Rich1->SelText(), QStringLiteral("目标"));
    }

    void aNewTextAnotherEntryOrAnotherWindowSearchesFromTheTop()
    {
        writeEntry(env->path(Folder + QStringLiteral("甲")), QStringLiteral("Antique shop, antique clock"));
        writeEntry(env->path(Folder + QStringLiteral("乙")), QStringLiteral("Antique"));
        open();
        // Another window's search left its hit far down.
        SearchWalk& walk = env->ctx().state().search;
        QCOMPARE(walk.next(walk.newScope(), QString(50, QLatin1Char('.')) + QStringLiteral("Antique"),
                           QStringLiteral("Antique")),
                 51);
        clickEntry(QStringLiteral("甲"), true);
        w->Text1->setText(QStringLiteral("Antique"));
        const auto searchFinds = [this](int position) {
            click(w->Picture3);
            QCOMPARE(w->Label4->text(), position ? QStringLiteral("已搜索到．") : QStringLiteral("未找到"));
            if (position)
                QCOMPARE(w->Rich1->SelStart(), position - 1);
        };
        searchFinds(1);
        searchFinds(15); // going on, letter case ignored
        searchFinds(0);  // the end, said once
        searchFinds(1);  // then from the top again
        searchFinds(15);
        // Another search text starts from the top.
        w->Text1->setText(QStringLiteral("Antique shop"));
        searchFinds(1);
        // So does another entry.
        w->Text1->setText(QStringLiteral("Antique"));
        searchFinds(1);
        searchFinds(15);
        clickEntry(QStringLiteral("乙"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Antique"));
        // The status of the search in the entry before says nothing about this one.
        QCOMPARE(w->Label4->text(), QStringLiteral("请在上方输入搜索内容"));
        searchFinds(1);
        w->newEntry(); // Ctrl+N
        QCOMPARE(w->Rich1->Text(), QString());
        QCOMPARE(w->Label4->text(), QStringLiteral("请在上方输入搜索内容"));
    }

    void theTokenStandsInAndTheEditorComesBackUnchanged()
    {
        open();
        type(w->Rich1, QStringLiteral("写到一半"));
        const QPoint place = w->pos();
        clickCommand(QStringLiteral("最小化"));
        QVERIFY(!w->isVisible());
        auto* token = qobject_cast<RestoreToken*>(
            env->ctx().windows().window(QString::fromLatin1(token::AntiqueEditor)));
        QVERIFY(token && token->isVisible());
        QCOMPARE(token->geometry(), QRect(1280 - 23, 0, 23, 38));
        click(token->Picture1);
        QVERIFY(w->isVisible());
        QVERIFY(!token->isVisible());
        QCOMPARE(w->pos(), place);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("写到一半"));
        QVERIFY(w->isChanged());

        w->runCommand(QStringLiteral("显示常用工具栏"));
        click(w->toolbar[2]); // the toolbar's 最小化 does the same
        QVERIFY(!w->isVisible() && token->isVisible());
    }

    void exitAsksAboutUnsavedTextThenGoesBackToTheChooser()
    {
        open();
        anonymous::store(env->ctx())->setPlainText(0, QStringLiteral("box one"));
        type(w->Rich1, QStringLiteral("还没存"));
        click(w->Label3); // unanswered: stay
        QCOMPARE(env->dialogs().saveQuestions.size(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(!chooser->isVisible());

        env->dialogs().saveAnswers.push_back(SaveAnswer::Discard);
        click(w->Label3);
        QVERIFY(chooser->isVisible());
        QVERIFY(files().isEmpty());
        QTest::qWait(10);
        QVERIFY(!env->ctx().windows().isLoaded(QStringLiteral("nimy1frm")));
        QVERIFY(!env->ctx().windows().isLoaded(QStringLiteral("nimyPIC")));
        QVERIFY(anonymous::store(env->ctx())->isEmpty()); // the spare boxes went with the editor

        // Opening again starts afresh; a saved entry leaves without a question.
        click(chooser->Label1[6]);
        w = env->ctx().windows().get<AntiqueStyleEditor>();
        QVERIFY(w->Rich1->Text().isEmpty());
        type(w->Rich1, QStringLiteral("存了"));
        env->dialogs().saveAnswers.push_back(SaveAnswer::Save);
        click(w->Label3);
        QCOMPARE(files(), QStringList{QStringLiteral("日记标题")});
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->EditorStyle, int(AnonymousChooser::Antique));
    }

    void galleryPicturesGoIntoTheBodyAndLeaveTheClipboardEmpty()
    {
        open();
        clickCommand(QStringLiteral("图形选择加入"));
        auto* panel = w->Picture5;
        QVERIFY(panel && panel->isVisible());
        w->Rich1->setText(QStringLiteral("ab"));
        w->Rich1->setSelStart(1);
        click(panel->Image2[42]);
        QCOMPARE(w->Rich1->Text(),
                 QStringLiteral("a") + QChar::ObjectReplacementCharacter + QStringLiteral("b"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        click(panel->Image3[2]);
        QCOMPARE(w->Rich1->Text().count(QChar::ObjectReplacementCharacter), 2);
        click(panel->Picture23);
        QVERIFY(!panel->isVisible());
    }
};

QTEST_MAIN(AntiqueEditorTest)
#include "tst_nimy1frm.moc"
