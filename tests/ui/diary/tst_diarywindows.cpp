// The search across the diary and its calendar, driven from the main window as a person does: Ctrl+F
// and Ctrl+D, typing, clicks on result lines, days and entries; then the main window's body, its
// current entry and the diary folders are checked.
#include "Drive.h"
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryFiles.h"
#include "store/IndexSegment.h"
#include "store/TextScramble.h"
#include "ui/diary/DiaryCalendarWindow.h"
#include "ui/diary/DiarySearchWindow.h"
#include "ui/diary/MonthGrid.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/PictureButton.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QThread>

using namespace quillora;
using namespace quillora::test;

namespace {

const QDateTime Now(QDate(2026, 5, 4), QTime(21, 30, 0));    // a Monday evening
const QString Normal = QStringLiteral("user/userb/c0301a/"); // 正常日记, category 0
const QString Work = QStringLiteral("user/userb/c0304a/");   // 工作相关, category 2
const QString Tech = QStringLiteral("user/userb/c0306a/");   // 技术相关, category 5

// A diary document with that text, written by the body; a picture at pictureAt when not negative.
void writeEntry(const QString& path, const QString& text, int pictureAt = -1)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    RichTextControl writer;
    writer.setText(text);
    if (pictureAt >= 0) {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        writer.setSelStart(pictureAt);
        QVERIFY(writer.insertPicture(picture));
    }
    QVERIFY(writer.SaveFile(path));
}

QString entryText(const QString& path)
{
    RichTextControl reader;
    return reader.LoadFile(path) ? reader.Text() : QStringLiteral("<unreadable>");
}

// Typing as a Chinese user does: the input method commits each word into the focused control.
void type(QWidget* control, const QString& text)
{
    control->setFocus();
    const QStringList words = text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            QTest::keyClick(control, Qt::Key_Space);
        QInputMethodEvent commit;
        commit.setCommitString(words[i]);
        QApplication::sendEvent(control, &commit);
    }
}

QStringList rowTexts(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace

class DiaryWindowsTest : public QObject
{
    Q_OBJECT

private:
    // Every text any segment file of the index keeps, outdated ones too.
    static QString textsInIndexFiles(const QString& listFile)
    {
        QString all;
        const QFileInfo list(listFile);
        for (const QString& file :
             list.dir().entryList({list.fileName() + QStringLiteral(".*")}, QDir::Files)) {
            QString error;
            const auto segment = IndexSegment::open(list.dir().filePath(file), nullptr, &error);
            for (int i = 0; segment && i < segment->size(); ++i)
                all += segment->text(i) + QLatin1Char('\n');
        }
        return all;
    }

    std::unique_ptr<TestContext> env;
    Form1* w = nullptr;

    void loadMainWindow()
    {
        w = env->ctx().windows().get<Form1>();
        w->show();
    }
    void typeIntoBody(const QString& text) { type(child<RichTextControl>(w, "Rich1"), text); }
    // The main window comes forward first, as when the user clicks it.
    void bringMainWindowForward()
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    DiarySearchWindow* pressCtrlF()
    {
        bringMainWindowForward();
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_F, Qt::ControlModifier);
        auto* search = env->ctx().windows().get<DiarySearchWindow>();
        if (!search || !search->isVisible())
            return nullptr;
        // The index is brought up to date beside the window; these tests search the whole diary.
        if (!QTest::qWaitFor([search] { return !search->refreshing(); }, 10'000))
            return nullptr;
        return search;
    }
    DiaryCalendarWindow* pressCtrlD()
    {
        bringMainWindowForward();
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_D, Qt::ControlModifier);
        auto* calendar = env->ctx().windows().get<DiaryCalendarWindow>();
        if (!calendar || !calendar->isVisible())
            return nullptr;
        // The days are read beside the window.
        if (!QTest::qWaitFor([calendar] { return !calendar->reading(); }, 10'000))
            return nullptr;
        return calendar;
    }
    int rowNamed(const QListWidget* list, const QString& part) const
    {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().contains(part) || list->item(i)->toolTip().contains(part))
                return i;
        }
        qFatal("no row with \"%s\"", qUtf8Printable(part));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestContext>();
        env->clock().set(Now);
        env->ctx().state().signInMode = SignInMode::User;
    }
    void cleanup()
    {
        w = nullptr;
        env.reset();
    }

    void searchOpensAnEntryOfAnotherCategoryAtTheHit()
    {
        // A picture before the hit: the body counts it as one character, and so must the hit.
        const QString name = QStringLiteral("2026年05月01日10时00分00秒.mmi");
        writeEntry(env->path(Tech + name), QStringLiteral("装了新系统\r\n晚上看见ＲＡＩＮＢＯＷ和彩虹"), 3);
        writeEntry(env->path(Normal + QStringLiteral("散步")), QStringLiteral("公园里没有彩虹"));
        loadMainWindow();
        typeIntoBody(QStringLiteral("还没存盘的一句"));

        DiarySearchWindow* search = pressCtrlF();
        QVERIFY(search);
        QTRY_VERIFY(search->Text1->hasFocus());
        type(search->Text1, QStringLiteral("rainbow 彩虹"));
        QCOMPARE(search->Label1->text(), QStringLiteral("找到 1 篇日记，共 2 处。"));
        QCOMPARE(rowTexts(search->List1), QStringList{QStringLiteral("晚上看见ＲＡＩＮＢＯＷ和彩虹")});

        clickEntry(search->List1, 0);
        QCOMPARE(w->CurrentFileName(), name);
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0306a/"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelText(), QStringLiteral("ＲＡＩＮＢＯＷ"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(),
                 12); // 装了新 + picture + 系统 + CR LF + 晚上看见
        QVERIFY(child<RichTextControl>(w, "Rich1")->isVisible());
        QVERIFY(!w->isChanged());
        // The typed sentence was saved first, into the category that was shown, under a standard name.
        const QStringList saved = QDir(env->path(Normal)).entryList(QDir::Files);
        QVERIFY(saved.contains(standardDiaryName(Now)));
        QCOMPARE(entryText(env->path(Normal) + standardDiaryName(Now)), QStringLiteral("还没存盘的一句"));
        // ... and the index beside the diary holds it for the next search.
        QVERIFY(QFileInfo::exists(env->path(QStringLiteral("user/search-userb.idx"))));
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(!search->isVisible());
        search = pressCtrlF();
        QVERIFY(search);
        search->Text1->selectAll();
        type(search->Text1, QStringLiteral("存盘"));
        QCOMPARE(rowTexts(search->List1), QStringList{QStringLiteral("还没存盘的一句")});
    }

    // A first index is built beside the window: the window shows and takes the words at once, lists
    // what the entries read so far hold and says so, and has every entry once the build is done.
    void searchAnswersWhileASlowIndexBuildRuns()
    {
        constexpr int Count = 40;
        for (int i = 0; i < Count; ++i)
            writeEntry(
                env->path((i % 2 ? Work : Normal) + QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'))),
                QStringLiteral("第%1天，去公园").arg(i));
        loadMainWindow();
        auto* search = env->ctx().windows().get<DiarySearchWindow>();
        QVERIFY(search);
        search->setBackgroundSearchFrom(0); // as in a large diary: every search beside the window
        search->setEntryReader([](const QString& path, bool* ok, const AtRestCodec* codec) {
            QThread::msleep(60); // a slow disk: the build takes over two seconds
            return entryPlainText(path, ok, codec);
        });
        bringMainWindowForward();
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(search->isVisible());
        QVERIFY(search->refreshing());
        QTRY_VERIFY(search->Text1->hasFocus());
        type(search->Text1, QStringLiteral("公园"));
        QTRY_VERIFY(!search->searching());
        QVERIFY2(search->Label1->text().startsWith(QStringLiteral("正在建立日记索引：已读 ")),
                 qPrintable(search->Label1->text()));
        QVERIFY(search->Label1->text().contains(QStringLiteral(" / %1 篇").arg(Count)));

        // What was read so far is listed, said as such.
        QTRY_VERIFY_WITH_TIMEOUT(search->Label1->text().startsWith(QStringLiteral("（索引未建完，已读 ")),
                                 5000);
        QVERIFY(search->refreshing());
        QVERIFY(search->List1->count() > 0 && search->List1->count() < Count);
        QVERIFY(search->Label1->text().contains(
            QStringLiteral("这是目前的结果）找到 %1 篇日记").arg(search->List1->count())));

        QTRY_VERIFY_WITH_TIMEOUT(!search->refreshing(), 10'000);
        QTRY_VERIFY(!search->searching());
        QCOMPARE(search->List1->count(), Count);
        QCOMPARE(search->Label1->text(), QStringLiteral("找到 %1 篇日记，共 %1 处。").arg(Count));
    }

    // A result row is filled with its line to the right edge and elided there, the hit in sight even
    // when it stands far into a long line.
    void aResultRowIsFilledToItsWidth()
    {
        const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog ");
        writeEntry(env->path(Normal + QStringLiteral("a")),
                   QStringLiteral("Walked home ") + words.repeated(6) + QStringLiteral("rainbow ") +
                       words.repeated(6));
        loadMainWindow();
        DiarySearchWindow* search = pressCtrlF();
        QVERIFY(search);
        type(search->Text1, QStringLiteral("rainbow"));
        QCOMPARE(search->List1->count(), 1);
        const QRect row = search->List1->visualItemRect(search->List1->item(0));
        const QImage shot = search->List1->viewport()->grab(row).toImage();
        // ink (the text's dark colour) in the last fifth of the text band, and on the hit's warm ground
        const auto inkIn = [&](int fromX, int toX, auto isInk) {
            for (int y = 22; y < std::min(shot.height(), 44); ++y)
                for (int x = fromX; x < toX; ++x)
                    if (isInk(QColor(shot.pixel(x, y))))
                        return true;
            return false;
        };
        const auto dark = [](const QColor& c) { return c.lightness() < 110; };
        QVERIFY(inkIn(shot.width() * 4 / 5, shot.width() - 8, dark));
        const auto warm = [](const QColor& c) { return c.red() > 240 && c.green() > 190 && c.blue() < 150; };
        QVERIFY(inkIn(0, shot.width(), warm));
    }

    void aWordOfManyEntriesListsEveryCategoryAndEnterOpens()
    {
        writeEntry(env->path(Normal + QStringLiteral("a")), QStringLiteral("下雨\r\n又下雨"));
        writeEntry(env->path(Work + QStringLiteral("b")), QStringLiteral("开会"));
        writeEntry(env->path(Tech + QStringLiteral("c")), QStringLiteral("雨天修电脑"));
        loadMainWindow();
        DiarySearchWindow* search = pressCtrlF();
        QVERIFY(search);
        type(search->Text1, QStringLiteral("雨"));
        QCOMPARE(rowTexts(search->List1), (QStringList{QStringLiteral("下雨"), QStringLiteral("又下雨"),
                                                       QStringLiteral("雨天修电脑")}));
        QCOMPARE(search->Label1->text(), QStringLiteral("找到 2 篇日记，共 3 处。"));
        QTest::keyClick(search->Text1, Qt::Key_Down);
        QTest::keyClick(search->List1, Qt::Key_Down);
        QTest::keyClick(search->List1, Qt::Key_Return);
        QCOMPARE(w->CurrentFileName(), QStringLiteral("a"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(), 6);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelText(), QStringLiteral("雨"));

        // Another word replaces the list; one that no entry holds says so.
        search->Text1->selectAll();
        type(search->Text1, QStringLiteral("下雪"));
        QCOMPARE(search->List1->count(), 0);
        QCOMPARE(search->Label1->text(), QStringLiteral("没有找到含有“下雪”的日记。"));
        click(search->Picture1);
        QVERIFY(search->Text1->text().isEmpty());
    }

    void anEntryChangedOrGoneSinceTheSearch()
    {
        writeEntry(env->path(Work + QStringLiteral("周报")), QStringLiteral("本周完成了接口"));
        writeEntry(env->path(Work + QStringLiteral("旧记录")), QStringLiteral("接口文档"));
        loadMainWindow();
        DiarySearchWindow* search = pressCtrlF();
        QVERIFY(search);
        type(search->Text1, QStringLiteral("接口"));
        QCOMPARE(search->List1->count(), 2);

        // Written again meanwhile, the word further on: it is selected where it stands now.
        writeEntry(env->path(Work + QStringLiteral("周报")), QStringLiteral("周一开会。\r\n本周完成了接口"));
        clickEntry(search->List1, rowNamed(search->List1, QStringLiteral("本周")));
        QCOMPARE(w->CurrentFileName(), QStringLiteral("周报"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelText(), QStringLiteral("接口"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(), 12);

        // Deleted meanwhile: nothing is opened and the window says why.
        QVERIFY(QFile::remove(env->path(Work + QStringLiteral("旧记录"))));
        clickEntry(search->List1, rowNamed(search->List1, QStringLiteral("文档")));
        QCOMPARE(w->CurrentFileName(), QStringLiteral("周报"));
        QVERIFY(search->Label1->text().contains(QStringLiteral("没有打开")));

        // While an editor has the main window's text, no entry is opened under it.
        w->hide();
        writeEntry(env->path(Work + QStringLiteral("旧记录")), QStringLiteral("接口文档"));
        clickEntry(search->List1, rowNamed(search->List1, QStringLiteral("文档")));
        QCOMPARE(w->CurrentFileName(), QStringLiteral("周报"));
        QVERIFY(search->Label1->text().startsWith(QStringLiteral("主窗口现在没有显示")));
    }

    void aFailedSilentSaveKeepsTheBody()
    {
        writeEntry(env->path(Tech + QStringLiteral("c")), QStringLiteral("雨天修电脑"));
        loadMainWindow();
        typeIntoBody(QStringLiteral("不能丢的字"));
        // The category folder shown cannot take the save.
        QVERIFY(QDir(env->path(Normal)).removeRecursively());
        QVERIFY(QFile(env->path(QStringLiteral("user/userb/c0301a"))).open(QIODevice::WriteOnly));
        DiarySearchWindow* search = pressCtrlF();
        QVERIFY(search);
        type(search->Text1, QStringLiteral("电脑"));
        clickEntry(search->List1, 0);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("不能丢的字"));
        QVERIFY(w->isChanged());
        QVERIFY(search->Label1->text().contains(QStringLiteral("没有打开")));
    }

    void aScrambledEntryLeavesTheIndexAndIsNotSearched()
    {
        writeEntry(env->path(Normal + QStringLiteral("计划")), QStringLiteral("秘密计划：周末去海边。"));
        writeEntry(env->path(Work + QStringLiteral("b")), QStringLiteral("海边的会议室"));
        loadMainWindow();
        DiarySearchWindow* search = pressCtrlF();
        QVERIFY(search);
        type(search->Text1, QStringLiteral("周末去海边"));
        QCOMPARE(search->List1->count(), 1);
        clickEntry(search->List1, 0);
        QCOMPARE(w->CurrentFileName(), QStringLiteral("计划"));

        // Scrambled and saved: the copy of the words beside the diary no longer holds them.
        click(child<PictureButton>(w, "Image26"));
        click(child<PictureButton>(w, "Picture3"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("文件已存盘"));
        QTRY_VERIFY(!search->refreshing());
        const QString texts = textsInIndexFiles(env->path(QStringLiteral("user/search-userb.idx")));
        QVERIFY(texts.contains(QStringLiteral("海边的会议室")));
        QVERIFY(!texts.contains(QStringLiteral("周末去海边")));

        // The search says how many entries it could not look into, and finds nothing in them, not even
        // the garbled words themselves.
        search->hide();
        search = pressCtrlF();
        QVERIFY(search);
        search->Text1->selectAll();
        type(search->Text1, QStringLiteral("海边"));
        QCOMPARE(rowTexts(search->List1), QStringList{QStringLiteral("海边的会议室")});
        QCOMPARE(search->Label1->text(), QStringLiteral("找到 1 篇日记，共 1 处。另有 1 篇乱码日记未查找。"));
        search->Text1->selectAll();
        type(search->Text1, scrambleText(QStringLiteral("海边"), DefaultScrambleKey));
        QCOMPARE(search->List1->count(), 0);
        search->Text1->clear();
        QCOMPARE(search->Label1->text(),
                 QStringLiteral("日记共 2 篇。输入字词即可查找。其中 1 篇是乱码，不能查找。"));
    }

    // An entry opened from the search or the calendar takes the window to its category: the status
    // area's category name, the list and the folder of the next new entry all follow it.
    void anEntryOpenedFromElsewhereTakesTheWindowToItsCategory_data()
    {
        QTest::addColumn<bool>("fromCalendar");
        QTest::newRow("search") << false;
        QTest::newRow("calendar") << true;
    }
    void anEntryOpenedFromElsewhereTakesTheWindowToItsCategory()
    {
        QFETCH(bool, fromCalendar);
        const QString name = QStringLiteral("2026年05月04日17时40分10秒.mmi");
        writeEntry(env->path(Work + name), QStringLiteral("开会"));
        loadMainWindow();
        if (fromCalendar) {
            DiaryCalendarWindow* calendar = pressCtrlD();
            QVERIFY(calendar);
            doubleClickEntry(calendar->List1, 0);
        } else {
            DiarySearchWindow* search = pressCtrlF();
            QVERIFY(search);
            type(search->Text1, QStringLiteral("开会"));
            clickEntry(search->List1, 0);
        }
        QCOMPARE(w->CurrentFileName(), name);
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0304a/"));
        QCOMPARE(child<PictureButton>(w, "Label34")->text(), QStringLiteral("工作相关"));
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label43->text(), QStringLiteral("工作相关"));
        QCOMPARE(rowTexts(child<ListPanel>(w, "lbPIC")->File1), QStringList{name});

        bringMainWindowForward();
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_N, Qt::ControlModifier);
        typeIntoBody(QStringLiteral("新的一篇"));
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QDir(env->path(Work)).entryList(QDir::Files).size(), 2);
        QVERIFY(QDir(env->path(Normal)).isEmpty());
    }

    void calendarMarksTheDaysAndOpensAnEntry()
    {
        writeEntry(env->path(Normal + QStringLiteral("2026年05月04日08时12分40秒.mmi")),
                   QStringLiteral("早上"));
        writeEntry(env->path(Work + QStringLiteral("2026年05月04日17时40分10秒.mmi")),
                   QStringLiteral("开会"));
        writeEntry(env->path(Tech + QStringLiteral("2026年04月28日 装机")), QStringLiteral("装机"));
        // A name of its own stands on the day its file was last written, as in the export.
        writeEntry(env->path(Tech + QStringLiteral("旅行计划")), QStringLiteral("x"));
        QFile named(env->path(Tech + QStringLiteral("旅行计划")));
        QVERIFY(named.open(QIODevice::ReadWrite));
        QVERIFY(named.setFileTime(QDateTime(Now.date(), QTime(10, 5)), QFileDevice::FileModificationTime));
        named.close();
        loadMainWindow();
        DiaryCalendarWindow* calendar = pressCtrlD();
        QVERIFY(calendar);
        QCOMPARE(calendar->Label1->text(), QStringLiteral("2026年05月"));
        QCOMPARE(calendar->Grid1->chosen(), Now.date());
        QCOMPARE(calendar->Grid1->entryCount(Now.date()), 3);
        QCOMPARE(calendar->Grid1->entryCount(QDate(2026, 4, 28)), 1);
        QCOMPARE(calendar->Label2->text(), QStringLiteral("2026年05月04日 星期一：3 篇日记"));
        QCOMPARE(rowTexts(calendar->List1),
                 (QStringList{QStringLiteral("08:12   正常日记   2026年05月04日08时12分40秒.mmi"),
                              QStringLiteral("10:05   技术相关   旅行计划"),
                              QStringLiteral("17:40   工作相关   2026年05月04日17时40分10秒.mmi")}));

        // A click on the 28th of April (shown at the head of May) lists it; the other days are empty.
        QTest::mouseClick(calendar->Grid1, Qt::LeftButton, {},
                          calendar->Grid1->cellOf(QDate(2026, 4, 28)).center());
        QCOMPARE(calendar->Label1->text(), QStringLiteral("2026年04月"));
        QCOMPARE(rowTexts(calendar->List1),
                 QStringList{QStringLiteral("--:--   技术相关   2026年04月28日 装机")});
        QTest::mouseClick(calendar->Grid1, Qt::LeftButton, {},
                          calendar->Grid1->cellOf(QDate(2026, 4, 29)).center());
        QCOMPARE(calendar->List1->count(), 0);
        QCOMPARE(calendar->Label2->text(), QStringLiteral("2026年04月29日 星期三：这一天没有写日记"));
        click(calendar->Picture2);
        QCOMPARE(calendar->Label1->text(), QStringLiteral("2026年05月"));
        click(calendar->Picture1);
        click(calendar->Picture1);
        QCOMPARE(calendar->Label1->text(), QStringLiteral("2026年03月"));
        calendar->Grid1->setFocus();
        QTest::keyClick(calendar->Grid1, Qt::Key_PageDown);
        QCOMPARE(calendar->Label1->text(), QStringLiteral("2026年04月"));
        click(calendar->Picture3);
        QCOMPARE(calendar->Grid1->chosen(), Now.date());

        doubleClickEntry(calendar->List1, 2);
        QCOMPARE(w->CurrentFileName(), QStringLiteral("2026年05月04日17时40分10秒.mmi"));
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0304a/"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("开会"));

        // An entry saved meanwhile is marked the next time the calendar opens. (The opened entry brought
        // the main window forward: the user comes back to the calendar before pressing Escape in it.)
        calendar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calendar));
        QTest::keyClick(calendar, Qt::Key_Escape);
        QVERIFY(!calendar->isVisible());
        writeEntry(env->path(Normal + QStringLiteral("2026年05月09日09时00分00秒.mmi")),
                   QStringLiteral("周六"));
        calendar = pressCtrlD();
        QVERIFY(calendar);
        QCOMPARE(calendar->Grid1->entryCount(QDate(2026, 5, 9)), 1);
    }
};

QTEST_MAIN(DiaryWindowsTest)
#include "tst_diarywindows.moc"
