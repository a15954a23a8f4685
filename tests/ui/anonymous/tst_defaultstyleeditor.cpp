// The default-style anonymous editor driven as a person does, opened from the chooser: saving under the
// moment or a typed name, the timed save, opening, deleting, the search, the numbered lines, the
// colour schemes, the switches and the side windows it calls, and the way out with unsaved text.
#include "AnonymousEditorFixture.h"
#include "platform/Twips.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/NumberedLinesPanel.h"
#include "ui/anonymous/nimyBKfrm.h"
#include "ui/anonymous/nimyVIWEfrm.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/NameBox.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace quillora;
using test::entryText;
using test::writeEntry;

namespace {

// The fixture's clock starts at this moment, so a name taken from the moment reads as StampName
// with the seconds the test has advanced added.
const QDateTime Moment(QDate(2010, 9, 2), QTime(18, 42, 6));
const QString StampName = QStringLiteral("2010年09月02日18时42分06秒");
const QString Folder = QStringLiteral("user/usera/c0303a/"); // category index 2
// Each picture in the body shows in its Text as one object replacement character.
const QChar ObjectChar(0xfffc);

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

// Every test starts a fresh program through the fixture, which works in Folder with its clock set
// to Moment.
class EditorTest : public QObject, public test::AnonymousEditorFixture
{
    Q_OBJECT

public:
    EditorTest() : AnonymousEditorFixture(Folder, Moment) {}

private:
    // Set only by open; null before that and again after cleanup.
    DefaultStyleEditor* w = nullptr;

    // Shows the chooser and clicks its category button. The default 2 is the category whose
    // entries live in Folder, and the editor opened is fetched back from the window registry.
    DefaultStyleEditor* open(int index = 2)
    {
        auto* chooser = env->ctx().windows().get<AnonymousChooser>();
        chooser->show();
        click(chooser->Picture1[index]);
        w = env->ctx().windows().get<DefaultStyleEditor>();
        return w;
    }
    void type(const QString& text)
    {
        // QTest::keyClicks sends Latin-1 keys only, so every body text typed through this helper
        // is Latin.
        w->Rich1->setFocus();
        QTest::keyClicks(w->Rich1, text);
    }
    // Typed into the name box (as an input method hands over Chinese text, all at once).
    void typeName(const QString& name)
    {
        // Selecting first makes the insert replace the whole name, and one insert delivers the
        // name as a single edit.
        w->Text1->setFocus();
        w->Text1->selectAll();
        w->Text1->insert(name);
    }
    void clickEntry(const QString& name, bool twice = false) { test::clickEntryNamed(w->File1, name, twice); }

private slots:
    void init()
    {
        startProgram();
        // The gallery test checks that a gallery picture leaves the clipboard empty, so each test
        // starts with it cleared.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        w = nullptr;
        endProgram();
    }

    void loadsAsTheWindowDescribes()
    {
        open();
        QCOMPARE(w->size(), sizeTw(10200, 7890));
        QCOMPARE(w->transparency().level(), 10);
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::DateTime));
        // Timer1 drives the clock in the title and runs from the start. Timer2 is the timed save:
        // it stays off until its switch is clicked and ticks every six seconds, which is why later
        // tests advance the clock by 6 before each Timer2Tick.
        QVERIFY(w->Timer1->isActive() && !w->Timer2->isActive());
        QCOMPARE(w->Timer2->interval(), 6000);
        QCOMPARE(w->Label1->text(), StampName);
        QCOMPARE(w->Label2->text(), QStringLiteral("工作相关"));
        QCOMPARE(w->Label3->text(), QStringLiteral("未输入"));
        // The switches come in off/on pairs: Image6/Image7 keep on top, Image8/Image9 the timed
        // save, Image10/Image11 the reader, and Image12/Image13 the date-time or typed name. The
        // first of each pair and the first colour scheme are lit at load.
        for (PictureButton* on : {w->Image6, w->Image8, w->Image10, w->Image12, w->Image14[0]})
            QVERIFY2(w->isOn(on), qPrintable(on->objectName()));
        for (PictureButton* off : {w->Image7, w->Image9, w->Image11, w->Image13, w->Image14[1]})
            QVERIFY2(!w->isOn(off), qPrintable(off->objectName()));
        for (PictureButton* box : w->Image1)
            QVERIFY(!w->isOn(box));
        QVERIFY(!w->Picture10->isVisible());

        // the clock ticks into the title
        env->clock().advance(3);
        // The tick is called directly instead of waiting for the timer: three seconds on, the
        // title reads 18时42分09秒.
        w->Timer1Tick();
        QCOMPARE(w->Label1->text(), QStringLiteral("2010年09月02日18时42分09秒"));

        // the flat editing menu of the anonymous editors
        QStringList captions;
        for (QAction* a : w->editCommands->menu()->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"字体综合设置", "文字颜色设置", "文字加粗", "文字斜体", "文字下划线",
                                        "文字左对齐", "文字右对齐", "文字居中", "全部选择", "复制", "剪切",
                                        "粘贴", "粘贴图片", "添加图片", "添加附件", "添加画笔", "添加Word",
                                        "添加Excel", "退出"}));
    }

    void saveNamesTheEntryByTheMomentWithoutExtension()
    {
        open();
        type(QStringLiteral("Sunny day."));
        // Picture9 is the save button.
        click(w->Picture9);
        QCOMPARE(files(), QStringList{StampName});
        QCOMPARE(entryText(env->path(Folder + StampName)), QStringLiteral("Sunny day."));
        // Saving fixes the name: the stamp moves into the name box, the mode turns Custom and
        // Timer1 stops, so the title no longer follows the clock.
        QCOMPARE(w->Text1->text(), StampName);
        QCOMPARE(w->Label1->text(), StampName);
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::Custom));
        QVERIFY(w->isOn(w->Image13) && !w->isOn(w->Image12));
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->File1->count(), 1);
        QCOMPARE(w->File1->item(0)->text(), StampName);
        QVERIFY(!w->isChanged());
        // After the save the keyboard is back in the body, ready for more typing.
        QCOMPARE(w->focusWidget(), w->Rich1);
        // nothing went anywhere else: not the user tree, not the category's neighbours
        QVERIFY(QDir(env->path(QStringLiteral("user/userb/c0303a"))).isEmpty());
        QVERIFY(QDir(env->path(QStringLiteral("user/usera/c0302a"))).isEmpty());

        // a second save a minute later overwrites the same file
        env->clock().advance(60);
        // The name stays at 18时42分06秒 though a minute has passed, because the first save set the
        // Custom mode.
        type(QStringLiteral(" Rain later."));
        click(w->Picture9);
        QCOMPARE(files(), QStringList{StampName});
        QCOMPARE(entryText(env->path(Folder + StampName)), QStringLiteral("Sunny day. Rain later."));
    }

    void aTypedNameIsUsedExactlyAndTheDateTimeModeComesBack()
    {
        open();
        type(QStringLiteral("A note."));
        typeName(QStringLiteral("我的 随笔.v2"));
        // Typing into the name box alone switches to Custom and freezes the title on the typed
        // name, with its space and dot kept.
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::Custom));
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->Label1->text(), QStringLiteral("我的 随笔.v2"));
        click(w->Picture9);
        QCOMPARE(files(), QStringList{QStringLiteral("我的 随笔.v2")});

        // back to the moment's name: a second file, the first left as it was
        env->clock().advance(5);
        // Label4 restores naming by the moment. Five seconds on, the stamp reads 18时42分11秒, and
        // the file under the typed name stays as it was.
        click(w->Label4);
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::DateTime));
        QVERIFY(w->Timer1->isActive() && w->isOn(w->Image12));
        click(w->Picture9);
        QCOMPARE(files(),
                 QStringList({QStringLiteral("2010年09月02日18时42分11秒"), QStringLiteral("我的 随笔.v2")}));
    }

    // The name box runs to the list's right edge; a stamp name longer than that shows both its ends
    // without the focus, the whole name in the tooltip, and whole again while it is edited.
    void aLongNameShowsBothEnds()
    {
        open();
        auto* box = qobject_cast<NameBox*>(w->Text1);
        QVERIFY(box);
        // Both right edges are compared in the parent's coordinates, each as right() + 1 of its
        // geometry.
        QCOMPARE(box->geometry().right() + 1, w->File1->geometry().right() + 1);
        const QString stamp = QStringLiteral("2010年09月02日18时42分06秒");
        w->Text1->setText(stamp);
        w->Rich1->setFocus();
        // Moving the focus away lets the box cut the long stamp in its middle, while text() still
        // returns it whole.
        QVERIFY(box->isCut());
        QVERIFY(box->shownText().startsWith(QStringLiteral("2010年")));
        QVERIFY(box->shownText().endsWith(QStringLiteral("06秒")));
        QVERIFY(box->shownText().contains(QChar(0x2026)));
        QCOMPARE(w->Text1->text(), stamp);
        // A short name is shown as it is.
        w->Text1->setText(QStringLiteral("雨后"));
        QVERIFY(!box->isCut());
        QCOMPARE(box->shownText(), QStringLiteral("雨后"));
    }

    void anOpenedEntryIsOverwrittenOnlyUnderItsOwnName()
    {
        writeEntry(env->path(Folder + QStringLiteral("旧日记")), QStringLiteral("Old words."));
        open();
        // A double click on the list item opens the entry. The name box, the title and the Custom
        // mode all follow from its file name.
        clickEntry(QStringLiteral("旧日记"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Old words."));
        QCOMPARE(w->Label1->text(), QStringLiteral("旧日记"));
        QCOMPARE(w->Text1->text(), QStringLiteral("旧日记"));
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::Custom));
        QVERIFY(!w->Timer1->isActive());

        type(QStringLiteral("New "));
        // Switching back to the date-time name before saving sends the edited text to a new stamp
        // file and leaves 旧日记 with its old words.
        click(w->Image12); // the date-time marker
        click(w->Picture9);
        QCOMPARE(files(), QStringList({StampName, QStringLiteral("旧日记")}));
        QCOMPARE(entryText(env->path(Folder + QStringLiteral("旧日记"))), QStringLiteral("Old words."));
        QCOMPARE(entryText(env->path(Folder + StampName)), QStringLiteral("New Old words."));
    }

    void aNameThatIsNoPlainFileNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder in it") << QStringLiteral("a/b");
        QTest::newRow("climbs out") << QStringLiteral("../../uib.txt");
        QTest::newRow("the folder itself") << QStringLiteral(".");
        QTest::newRow("its parent") << QStringLiteral("..");
    }
    void aNameThatIsNoPlainFileNameIsRefused()
    {
        QFETCH(QString, name);
        open();
        // The bytes of user/uib.txt are kept so that the climbing name can be shown to have
        // changed nothing outside the folder.
        const QByteArray names = test::fileBytes(env->path(QStringLiteral("user/uib.txt")));
        type(QStringLiteral("Keep me."));
        typeName(name);
        click(w->Picture9);
        QVERIFY2(w->Label6->text().startsWith(QStringLiteral("日记未能存盘：")),
                 qPrintable(w->Label6->text()));
        QVERIFY(files().isEmpty());
        QVERIFY(QDir(env->path(QStringLiteral("user/usera"))).entryList(QDir::Files).isEmpty());
        QCOMPARE(test::fileBytes(env->path(QStringLiteral("user/uib.txt"))), names);
        // The refusal leaves the body marked changed, so the text can still be saved under another
        // name.
        QVERIFY(w->isChanged());
    }

    void aFailedSaveSaysSoAndKeepsTheOldEntryWhole()
    {
        open();
        type(QStringLiteral("First version."));
        click(w->Picture9);
        w->Rich1->moveCursor(QTextCursor::End);
        // Twenty thousand characters make the rewrite larger than the 2000-byte limit set next.
        w->Rich1->insertPlainText(QString(20000, QLatin1Char('x'))); // a long paste
        {
            // the disk fills up while the entry is rewritten
            test::FileSizeLimit full(2000);
            // The limit holds only inside this block, and isActive checks that it was applied.
            QVERIFY(full.isActive());
            click(w->Picture9);
        }
        QVERIFY2(w->Label6->text().startsWith(QStringLiteral("日记未能存盘：")),
                 qPrintable(w->Label6->text()));
        QVERIFY(w->isChanged());
        QCOMPARE(files(), QStringList{StampName});
        // The old entry keeps its first text whole, and no second file appears.
        QCOMPARE(entryText(env->path(Folder + StampName)), QStringLiteral("First version."));
    }

    void theTimedSaveReachesTheDiskOnItsTick()
    {
        open();
        w->Timer2Tick(); // nothing typed: no empty entry appears
        click(w->Image9);
        QVERIFY(w->Timer2->isActive() && w->isOn(w->Image9) && !w->isOn(w->Image8));
        // Even with the timed save running, an empty body gives no file.
        w->Timer2Tick();
        QVERIFY(files().isEmpty());

        type(QStringLiteral("Typed while the timer runs."));
        env->clock().advance(6);
        // Six seconds after Moment the tick saves under 18时42分12秒. Like a save by hand, it sets
        // the Custom mode, so later ticks keep that name.
        w->Timer2Tick();
        const QString name = QStringLiteral("2010年09月02日18时42分12秒");
        QCOMPARE(files(), QStringList{name});
        QCOMPARE(entryText(env->path(Folder + name)), QStringLiteral("Typed while the timer runs."));
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::Custom));

        // later ticks keep writing the same file, and only when there is something new
        type(QStringLiteral(" More."));
        env->clock().advance(6);
        w->Timer2Tick();
        QCOMPARE(files(), QStringList{name});
        QCOMPARE(entryText(env->path(Folder + name)), QStringLiteral("Typed while the timer runs. More."));
        QVERIFY(QFile::remove(env->path(Folder + name)));
        // With the file removed and nothing typed since the last tick, the tick writes nothing:
        // the timed save writes only changed text.
        w->Timer2Tick();
        QVERIFY(files().isEmpty());

        click(w->Image8);
        QVERIFY(!w->Timer2->isActive());
    }

    void searchStepsFromHitToHit_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("search");
        // Each value is the search position expected after one more click of the find button.
        QTest::addColumn<QList<int>>("hits");
        // After the last hit comes 0, and the click after that starts again from the top.
        QTest::newRow("overlapping hits, then none, then the top again")
            << QStringLiteral("aaaa") << QStringLiteral("aa") << QList<int>{1, 2, 3, 0, 1};
        QTest::newRow("letter case ignored only when continuing")
            << QStringLiteral("abcA") << QStringLiteral("a") << QList<int>{1, 4, 0, 1};
        QTest::newRow("an upper-case search from the top is exact")
            << QStringLiteral("xa xA") << QStringLiteral("A") << QList<int>{5, 0};
        // CRLF counts as two characters: the first "two" starts at character 6, the second at 10.
        QTest::newRow("positions count a line break as two")
            << QStringLiteral("one\r\ntwo two") << QStringLiteral("two") << QList<int>{6, 10, 0};
    }
    void searchStepsFromHitToHit()
    {
        QFETCH(QString, body);
        QFETCH(QString, search);
        QFETCH(QList<int>, hits);
        open();
        w->Rich1->setText(body);
        QTest::keyClicks(w->Text2, search);
        // Another window's hit of the same text is no place to go on from.
        SearchWalk& walk = env->ctx().state().search;
        // Two searches under new scopes leave hits in the shared walk; the editor's own first
        // search must still start from the top.
        walk.next(walk.newScope(), body, search);
        walk.next(walk.newScope(), QStringLiteral("..") + body, search);
        for (int hit : hits) {
            // Picture12 is the find button; it reads the search text from Text2.
            click(w->Picture12);
            QCOMPARE(env->ctx().state().search.position(), hit);
            QCOMPARE(w->Label3->text(), hit ? QStringLiteral("已找到") : QStringLiteral("未找到"));
            if (hit) {
                // The search position counts from 1 and the selection from 0, so the hit is
                // selected from hit - 1.
                QCOMPARE(w->Rich1->SelStart(), hit - 1);
                QCOMPARE(w->Rich1->SelText().toLower(), search.toLower());
            }
            QCOMPARE(w->focusWidget(), w->Rich1);
        }
    }

    void aDeletedEntryGoesToTheTrashAndStaysAwayFromTheTimedSave()
    {
        open();
        type(QStringLiteral("Soon deleted."));
        click(w->Picture9);
        click(w->Image9); // the timed save on
        clickEntry(StampName);
        // The delete button shows only while the pointer is over the list with an entry selected,
        // so the pointer goes there first.
        QTest::mouseMove(w->File1->viewport(), QPoint(6, 6));
        click(w->Picture10);
        QVERIFY(files().isEmpty());
        QVERIFY(QFileInfo::exists(env->home().trashFiles() + QLatin1Char('/') + StampName));
        QCOMPARE(w->Label6->text(),
                 QStringLiteral("已移到回收站（~/.local/share/Trash/files）：“%1”").arg(StampName));
        // No name of the deleted entry is left to write it back under.
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::DateTime));
        for (int tick = 0; tick < 10; ++tick) { // a minute of timed saves
            env->clock().advance(6);
            w->Timer2Tick();
        }
        QVERIFY(files().isEmpty());
        // Writing on makes a new entry, named by the moment of its save.
        type(QStringLiteral(" Written on."));
        env->clock().advance(6);
        w->Timer2Tick();
        // Ten ticks of six seconds and one more put the moment 66 seconds past 18:42:06, that is
        // 18时43分12秒.
        QCOMPARE(files(), QStringList{QStringLiteral("2010年09月02日18时43分12秒")});
    }

    void theTimedSaveWaitsForANameAndLeavesNoHalfOfIt()
    {
        open();
        // The name box edits below need real keyboard focus, which only an active window gets.
        w->activateWindow(); // the keyboard's window, as for a person typing
        QVERIFY(QTest::qWaitForWindowActive(w));
        click(w->Image9);
        type(QStringLiteral("Notes."));
        // Advances the clock and fires the timed save, as a real tick would.
        const auto tick = [this](int seconds) {
            env->clock().advance(seconds);
            w->Timer2Tick();
        };
        // Into the name box, with ticks between the letters; the first letter replaces the name or
        // goes on from its end.
        const auto typeSlowly = [&](const char* letters, int secondsApart, bool replace) {
            w->Text1->setFocus();
            // end(false) puts the cursor after the name without selecting it, so the new letters
            // are added to it.
            replace ? w->Text1->selectAll() : w->Text1->end(false);
            for (const char* c = letters; *c; ++c) {
                if (c != letters)
                    tick(secondsApart);
                QTest::keyClick(w->Text1, *c);
            }
        };
        // The first tick saves under the moment six seconds after Moment.
        tick(6);
        const QString stamp = QStringLiteral("2010年09月02日18时42分12秒");
        QCOMPARE(files(), QStringList{stamp});

        // A name typed over it, a letter every seven seconds: nothing while the name box has the focus,
        // and a moment's rest after it.
        typeSlowly("Tri", 7, true);
        // The ticks at 19 and 26 seconds fell while the name box had the focus, and neither wrote
        // anything.
        QCOMPARE(files(), QStringList{stamp});
        w->Rich1->setFocus();
        // One second after the focus leaves, the typed name is still not used; three seconds
        // later, the next tick renames the entry.
        tick(1);
        QCOMPARE(files(), QStringList{stamp});
        // Then the name: the entry the timed save made under the moment's name is not left behind.
        tick(3);
        // The rename replaces the stamp file instead of adding a copy beside it.
        QCOMPARE(files(), QStringList{QStringLiteral("Tri")});
        // Finished later: no half of it stays either.
        typeSlowly("p notes", 2, false);
        // With letters two seconds apart, six ticks fell during the typing, and none of them saved
        // a partial name.
        w->Rich1->setFocus();
        tick(6);
        QCOMPARE(files(), QStringList{QStringLiteral("Trip notes")});
        QCOMPARE(entryText(env->path(Folder + QStringLiteral("Trip notes"))), QStringLiteral("Notes."));

        // A name the user saved under is theirs: typed over, it stays beside the new one.
        click(w->Picture9);
        // The save by hand just before makes Trip notes a name the user chose, so adding " 2"
        // creates a second entry instead of renaming this one.
        typeSlowly(" 2", 1, false);
        w->Rich1->setFocus();
        tick(6);
        // Both files stay: the one saved by hand and the one the timed save wrote under the longer
        // name.
        QCOMPARE(files(), (QStringList{QStringLiteral("Trip notes"), QStringLiteral("Trip notes 2")}));
    }

    void searchReachesFarIntoALongEntry()
    {
        open();
        w->Rich1->setText(QString(40000, QLatin1Char('.')) + QStringLiteral("needle.Needle"));
        QTest::keyClicks(w->Text2, QStringLiteral("needle"));
        click(w->Picture12);
        // 40000 dots put the first needle at index 40000, position 40001. Continuing ignores case
        // and finds Needle seven characters later, at 40008.
        QCOMPARE(env->ctx().state().search.position(), 40001);
        QCOMPARE(w->Rich1->SelStart(), 40000);
        QCOMPARE(w->Rich1->SelText(), QStringLiteral("needle"));
        click(w->Picture12);
        QCOMPARE(env->ctx().state().search.position(), 40008);
        QCOMPARE(w->Rich1->SelText(), QStringLiteral("Needle"));

        w->Text2->clear();
        click(w->Picture12);
        // With the search box empty, the find button reports 未输入 and searches nothing.
        QCOMPARE(w->Label3->text(), QStringLiteral("未输入"));
    }

    void theListShowsItsDeleteButtonForASelectedEntry()
    {
        writeEntry(env->path(Folder + QStringLiteral("a")), QStringLiteral("A"));
        writeEntry(env->path(Folder + QStringLiteral("b")), QStringLiteral("B"));
        open();
        QCOMPARE(w->File1->count(), 2);
        QTest::mouseMove(w->File1->viewport(), QPoint(5, 5));
        // Without a selected entry the delete button stays hidden, even with the pointer on the
        // list.
        QVERIFY(!w->Picture10->isVisible());
        QCOMPARE(w->File1->toolTip(), QStringLiteral("目前没有选中文件"));

        clickEntry(QStringLiteral("a"));
        QTest::mouseMove(w->File1->viewport(), QPoint(6, 6));
        QVERIFY(w->Picture10->isVisible());
        QCOMPARE(w->File1->toolTip(), QStringLiteral("当前列表选中文件：a"));
        // Leaving the list for a bare spot of the window hides the button again.
        QTest::mouseMove(w, QPoint(w->width() - 3, w->height() - 3)); // the bare window
        QVERIFY(!w->Picture10->isVisible());

        QTest::mouseMove(w->File1->viewport(), QPoint(7, 7));
        click(w->Picture10);
        QCOMPARE(files(), QStringList{QStringLiteral("b")});
        QCOMPARE(w->File1->count(), 1);
        QVERIFY(!w->Picture10->isVisible());
    }

    void anUnreadableEntryLeavesTheBodyAsItWas()
    {
        test::writeBytes(env->path(Folder + QStringLiteral("broken")), "no rich text here");
        open();
        w->Rich1->setText(QStringLiteral("Mine."));
        // Setting the body's text counts as an unsaved change, so opening an entry asks first, and
        // Discard lets the open go ahead.
        env->dialogs().saveAnswers.push_back(SaveAnswer::Discard);
        clickEntry(QStringLiteral("broken"), true);
        // The broken file fails to load, and the body keeps its text with the name mode unchanged.
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Mine."));
        QVERIFY(w->Label6->text().startsWith(QStringLiteral("无法打开“broken”")));
        QCOMPARE(w->SaveNameMode, int(DefaultStyleEditor::DateTime));
    }

    void unsavedTextIsNeverDroppedWithoutAQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("written");
        // Save writes the draft under the stamp and closes; Discard closes writing nothing; Stay
        // keeps the editor open.
        QTest::newRow("save") << int(SaveAnswer::Save) << true << QStringList{StampName};
        QTest::newRow("discard") << int(SaveAnswer::Discard) << true << QStringList{};
        QTest::newRow("stay") << int(SaveAnswer::Stay) << false << QStringList{};
    }
    void unsavedTextIsNeverDroppedWithoutAQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QStringList, written);
        open();
        auto* chooser = env->ctx().windows().get<AnonymousChooser>();
        type(QStringLiteral("Not saved yet."));
        env->dialogs().saveAnswers.push_back(SaveAnswer(answer));
        // Picture1 is the exit button, and the single save question uses up the queued answer.
        click(w->Picture1);
        QCOMPARE(env->dialogs().saveQuestions.size(), 1);
        QCOMPARE(files(), written);
        QCOMPARE(chooser->isVisible(), closes);
        QCOMPARE(w->isVisible(), !closes);
        if (closes) {
            // The editor unloads after a delay, so the check retries until nimyFRM1 has left the
            // registry.
            QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("nimyFRM1")));
        } else {
            QCOMPARE(w->Rich1->Text(), QStringLiteral("Not saved yet."));
            QVERIFY(w->isChanged());
        }
    }

    void theWindowManagersCloseAsksToo()
    {
        open();
        type(QStringLiteral("Unsaved."));
        w->close(); // the queue is empty: the answer is to stay
        QCOMPARE(env->dialogs().saveQuestions.size(), 1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Unsaved."));
    }

    void aCloseWhoseSaveFailsStays()
    {
        open();
        type(QStringLiteral("Precious."));
        // Removing the category folder makes the save chosen in the close fail.
        QVERIFY(QDir(env->path(Folder)).removeRecursively());
        env->dialogs().saveAnswers.push_back(SaveAnswer::Save);
        click(w->Picture1);
        // A failed save cancels the close: the editor stays and the chooser is not shown again.
        QVERIFY(w->isVisible());
        QVERIFY(w->Label6->text().startsWith(QStringLiteral("日记未能存盘：")));
        QVERIFY(!env->ctx().windows().get<AnonymousChooser>()->isVisible());
    }

    void nothingToLoseMeansNoQuestion()
    {
        open();
        // Nothing typed means nothing to lose, so the exit closes without a question.
        click(w->Picture1);
        QVERIFY(env->dialogs().saveQuestions.isEmpty());
        QVERIFY(env->ctx().windows().get<AnonymousChooser>()->isVisible());
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("nimyFRM1")));

        // a saved entry, and one opened over a saved entry
        open();
        type(QStringLiteral("Saved."));
        click(w->Picture9);
        writeEntry(env->path(Folder + QStringLiteral("other")), QStringLiteral("Other."));
        click(w->Picture9); // lists the new file
        clickEntry(QStringLiteral("other"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Other."));
        // The body matched its saved file, so opening other asks nothing.
        QVERIFY(env->dialogs().saveQuestions.isEmpty());
    }

    void openingAnotherEntryOverUnsavedTextAsksFirst()
    {
        writeEntry(env->path(Folder + QStringLiteral("other")), QStringLiteral("Other."));
        open();
        type(QStringLiteral("Draft."));
        env->dialogs().saveAnswers.push_back(SaveAnswer::Stay);
        // Stay cancels the open and keeps the draft in the body.
        clickEntry(QStringLiteral("other"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Draft."));

        env->dialogs().saveAnswers.push_back(SaveAnswer::Save);
        clickEntry(QStringLiteral("other"), true);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Other."));
        // Save writes the draft under the stamp before the other entry replaces it, after two
        // questions in all.
        QCOMPARE(entryText(env->path(Folder + StampName)), QStringLiteral("Draft."));
        QCOMPARE(env->dialogs().saveQuestions.size(), 2);
    }

    void numberedLinesAreAppended_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QString>("appended");
        QTest::newRow("1 to 10, gap 0") << "1"
                                        << "10"
                                        << "0"
                                        << "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10";
        // Gap 1 makes a step of 2, so only the odd numbers are listed.
        QTest::newRow("gap 1") << "1"
                               << "10"
                               << "1"
                               << "\r\n1\r\n3\r\n5\r\n7\r\n9";
        // A range going down with the default upward step lists nothing and shows no message.
        QTest::newRow("from 10 to 1 appends nothing") << "10"
                                                      << "1"
                                                      << "0"
                                                      << "";
    }
    void numberedLinesAreAppended()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, gap);
        QFETCH(QString, appended);
        open();
        type(QStringLiteral("List:"));
        click(w->Label2); // the category caption's hidden tool
        NumberedLinesPanel* tool = w->Picture24;
        QVERIFY(tool->isVisible());
        // The tool opens with 1, 10 and 0 in its first, last and gap fields.
        QCOMPARE(tool->Text5->text(), QStringLiteral("1"));
        QCOMPARE(tool->Text6->text(), QStringLiteral("10"));
        QCOMPARE(tool->Text7->text(), QStringLiteral("0"));
        tool->Text5->setText(first);
        tool->Text6->setText(last);
        tool->Text7->setText(gap);
        click(tool->Picture25);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("List:") + appended);
        QVERIFY(env->dialogs().messages.isEmpty());
    }

    void numberedLinesKeepTheBodyAndMayBeUndone()
    {
        open();
        type(QStringLiteral("Bold"));
        w->Rich1->setSelStart(0);
        w->Rich1->setSelLength(4);
        w->Rich1->setSelBold(true);
        click(w->Label2);
        // Text3 and Text4 are the prefix and suffix put round each number, and Text6 is the last
        // number.
        w->Picture24->Text3->setText(QStringLiteral("第"));
        w->Picture24->Text4->setText(QStringLiteral("条"));
        w->Picture24->Text6->setText(QStringLiteral("2"));
        click(w->Picture24->Picture25);
        // The lines go after the body, and the bold on its first word is kept.
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Bold\r\n第1条\r\n第2条"));
        w->Rich1->setSelStart(0);
        w->Rich1->setSelLength(4);
        QCOMPARE(w->Rich1->SelBold(), std::optional<bool>(true));
        // One undo removes all the added lines at once.
        w->Rich1->undo();
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Bold"));

        click(w->Picture24->Picture26); // reset
        QCOMPARE(w->Picture24->Text3->text(), QString());
        QCOMPARE(w->Picture24->Text6->text(), QStringLiteral("10"));
        click(w->Picture24->Picture29);
        QVERIFY(!w->Picture24->isVisible());
    }

    void numberedLinesThatWouldNeverEndAreRefused_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("gap");
        QTest::newRow("gap -1 never moves") << "10"
                                            << "-1";
        QTest::newRow("a range without end in sight") << "99999999999"
                                                      << "0";
    }
    void numberedLinesThatWouldNeverEndAreRefused()
    {
        QFETCH(QString, last);
        QFETCH(QString, gap);
        open();
        type(QStringLiteral("Keep."));
        click(w->Label2);
        w->Picture24->Text6->setText(last);
        w->Picture24->Text7->setText(gap);
        click(w->Picture24->Picture25);
        // A refused range shows exactly one message and adds nothing to the body.
        QCOMPARE(env->dialogs().messages.size(), 1);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("Keep."));
    }

    void colourSchemesColourTheBody()
    {
        open();
        // Each of the ColourSchemeCount buttons lights only itself. The loop ends on the last
        // scheme, whose dark green background is checked next.
        for (int n = 1; n <= DefaultStyleEditor::ColourSchemeCount; ++n) {
            click(w->Image14[n - 1]);
            QCOMPARE(w->Rich1->BackColor(), DefaultStyleEditor::schemeColour(n));
            for (int k = 1; k <= DefaultStyleEditor::ColourSchemeCount; ++k)
                QCOMPARE(w->isOn(w->Image14[k - 1]), k == n);
        }
        QCOMPARE(w->Rich1->BackColor(), QColor(0, 64, 0));
        // Schemes 2 and 3 share a colour, so only the lit marker tells which one is chosen.
        QCOMPARE(DefaultStyleEditor::schemeColour(2), DefaultStyleEditor::schemeColour(3));
        QCOMPARE(DefaultStyleEditor::schemeColour(5), QColor(255, 255, 128));
        QCOMPARE(w->Image14[6]->toolTip(), QStringLiteral("颜色方案7"));

        // on a dark ground text without a colour of its own shows light; the file keeps no colour for it
        QCOMPARE(w->Rich1->palette().color(QPalette::Text), QColor(Qt::white));
        type(QStringLiteral("Night text."));
        click(w->Picture9);
        RichTextControl reader;
        // The saved file is read back into a fresh control to see what was stored.
        QVERIFY(reader.LoadFile(env->path(Folder + StampName)));
        QCOMPARE(reader.BackColor(), QColor(0, 64, 0));
        reader.selectAll();
        // The text has no colour of its own in the file: it comes back in the reader's default
        // text colour, not the white shown on the dark ground.
        QCOMPARE(reader.SelColor(), std::optional<QColor>(reader.palette().color(QPalette::Text)));
        QVERIFY(reader.palette().color(QPalette::Text) != QColor(Qt::white));
        // On the light fifth scheme the default text colour is no longer white.
        click(w->Image14[4]);
        QVERIFY(w->Rich1->palette().color(QPalette::Text) != QColor(Qt::white));
    }

    void transparencyAndTopmost()
    {
        open();
        // Picture14 lowers the level and stops at 0; Picture13 raises it, and twelve clicks end at
        // 100.
        click(w->Picture14);
        QCOMPARE(w->transparency().level(), 0);
        click(w->Picture14);
        QCOMPARE(w->transparency().level(), 0);
        for (int i = 0; i < 12; ++i)
            click(w->Picture13);
        QCOMPARE(w->transparency().level(), 100);
        QCOMPARE(w->windowOpacity(), 155 / 255.0);

        // Image7 keeps the window above the others and Image6 releases it; neither click hides the
        // window.
        click(w->Image7);
        QVERIFY(isKeptOnTop(w) && w->isOn(w->Image7) && !w->isOn(w->Image6));
        click(w->Image6);
        QVERIFY(!isKeptOnTop(w) && w->isOn(w->Image6));
        QVERIFY(w->isVisible());
    }

    void galleryAndLinePicturesGoIntoTheBody()
    {
        open();
        type(QStringLiteral("ab"));
        w->Rich1->setSelStart(1);
        click(w->Picture8);
        GraphicsPanel* panel = w->Picture21;
        QVERIFY(panel->isVisible());
        // Gallery pictures come in two sizes by index: 24 pixels at index 5, 40 pixels at index
        // 101.
        QCOMPARE(panel->Image2[5]->pixmap().size(), QSize(24, 24));
        QCOMPARE(panel->Image2[101]->pixmap().size(), QSize(40, 40));

        // A gallery picture goes in at the cursor, set between a and b, without passing through
        // the clipboard or the edit commands' scratch control.
        click(panel->Image2[5]);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("a") + ObjectChar + QStringLiteral("b"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QVERIFY(w->Rich1->Text().size() == 3 && w->editCommands->scratch()->Text().isEmpty());

        // A line picture goes in beside the first and, unlike a gallery picture, leaves its image
        // on the clipboard.
        click(panel->Image3[2]);
        QCOMPARE(w->Rich1->Text(), QStringLiteral("a") + ObjectChar + ObjectChar + QStringLiteral("b"));
        QVERIFY(!QGuiApplication::clipboard()->image().isNull()); // the line picture stays there

        // a picture file through the file dialog
        const QString file = env->path(QStringLiteral("flower.png"));
        QImage flower(12, 12, QImage::Format_RGB32);
        flower.fill(Qt::red);
        QVERIFY(flower.save(file));
        // The queued answer is what the file dialog opened by Picture22 returns.
        env->dialogs().fileAnswers.push_back(FileChoice{file, 1});
        click(panel->Picture22);
        QCOMPARE(w->Rich1->Text().count(ObjectChar), 3);

        click(panel->Picture23);
        QVERIFY(!panel->isVisible());
    }

    void theSideWindowsAreCalledByName()
    {
        WindowRegistry& windows = env->ctx().windows();
        open();
        type(QStringLiteral("Read me slowly."));
        // The store window nimyPIC is loaded as soon as the editor opens.
        QVERIFY(windows.window(QStringLiteral("nimyPIC")));

        // spare box 4: every marker names it, only its own is lit
        click(w->Image1[3]);
        QWidget* boxes = windows.window(QStringLiteral("nimyBKfrm"));
        QVERIFY(boxes->isVisible());
        for (int n = 1; n <= 9; ++n) {
            // Only box 4's marker is lit, but every marker's tooltip names the box in use.
            QCOMPARE(w->isOn(w->Image1[n - 1]), n == 4);
            QCOMPARE(w->Image1[n - 1]->toolTip(), QStringLiteral("当前使用4号备用文本箱"));
        }
        QCOMPARE(qobject_cast<SpareBoxWindow*>(boxes)->number(), 4);

        // the reader reads the body; the off switch closes it
        click(w->Image11);
        QWidget* reader = windows.window(QStringLiteral("nimyVIWEfrm"));
        QVERIFY(reader->isVisible() && w->isOn(w->Image11) && !w->isOn(w->Image10));
        QCOMPARE(qobject_cast<AutoBrowseReader*>(reader)->Text1->toPlainText(),
                 QStringLiteral("Read me slowly."));
        click(w->Image10);
        QVERIFY(!windows.isLoaded(QStringLiteral("nimyVIWEfrm")));
        QVERIFY(w->isOn(w->Image10) && !w->isOn(w->Image11));
        // a reader that goes away by itself moves the markers back too
        click(w->Image11);
        // Hiding the reader from outside resets the switches just as its off switch does.
        windows.window(QStringLiteral("nimyVIWEfrm"))->hide();
        QVERIFY(w->isOn(w->Image10) && !w->isOn(w->Image11));

        // minimised to the token at the screen's top right corner
        click(w->Picture3);
        QWidget* token = windows.window(QStringLiteral("nimyHRYR"));
        QVERIFY(token->isVisible() && !w->isVisible());
        // The token sits at the top of the screen, flush with its right edge.
        QCOMPARE(token->pos(), QPoint(env->screen().size().width() - token->width(), 0));
        w->show();

        click(w->Picture2);
        QVERIFY(windows.window(QStringLiteral("nimyfrmHElP"))->isVisible());

        // the close takes the side windows, and the spare boxes with the store window, along
        env->dialogs().saveAnswers.push_back(SaveAnswer::Discard);
        // Discard lets the close go ahead despite the typed text, and then each side window must
        // be unloaded.
        click(w->Picture1);
        for (const char* side : {"nimyBKfrm", "nimyPIC", "nimyfrmHElP", "nimyVIWEfrm"})
            QVERIFY2(!windows.isLoaded(QString::fromLatin1(side)), side);
    }

    void aDoubleClickOnTheBackgroundShowsTheWindowAgain()
    {
        open();
        // A double click on the background near the top right corner leaves the window shown and
        // makes its body the program's diary body.
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(w->width() - 4, 4));
        QVERIFY(w->isVisible());
        QCOMPARE(env->ctx().diaryBody(), w->Rich1);
    }
};

QTEST_MAIN(EditorTest)
#include "tst_defaultstyleeditor.moc"
