// The main window driven as a person does: typing, clicking the column buttons, the list, the
// category panel and the naming area, then checking the window and the diary folders.
#include "Drive.h"
#include "EntryFiles.h"
#include "MainWindowFixture.h"
#include "TestContext.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryFiles.h"
#include "store/TextFile.h"
#include "store/TextScramble.h"
#include "store/TextUtil.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace quillora;
using namespace quillora::test;

namespace {

// The fake clock is set to this moment in every init, before load, so the stamp name, the time
// label and the weekday label all come out the same on each run.
const QDateTime Moment(QDate(2010, 9, 2), QTime(18, 42, 6)); // a Thursday
// The name a stamp-named save takes at Moment: each date and time field padded to two digits and
// followed by its Chinese unit, then the ".mmi" extension. The tests compare folder listings, the
// name box and CurrentFileName against it.
const QString StandardName = QStringLiteral("2010年09月02日18时42分06秒.mmi");
// Category zero's folder, relative to the test environment's root. load selects it, so a save made
// before any category is picked lands here.
const QString Folder0 = QStringLiteral("user/userb/c0301a/");

} // namespace

// Each slot gets a freshly started program through init, sets up files, calls load itself and then
// drives the window `w` by object name. Helpers such as child, click and load are used here
// without being defined in this class. Some slots set up files before load because load reads the
// folder and the names file only once.
class Form1Test : public QObject, public test::MainWindowFixture
{
    Q_OBJECT

private:
    // Lists plain files, hidden ones included, so an exact comparison with a QStringList also
    // fails on a stray dot file or a temporary copy that a save leaves behind.
    QStringList filesIn(const QString& relative) const
    {
        return QDir(env->path(relative)).entryList(QDir::Files | QDir::Hidden);
    }
    // Types into the rich-text body the way a person does, key by key, so the control's own change
    // tracking sees the edit. Setting the text directly would bypass that tracking.
    void type(const QString& text)
    {
        // Focus comes first so the keys go in at the body's caret, after whatever earlier typing
        // left there.
        child<RichTextControl>(w, "Rich1")->setFocus();
        QTest::keyClicks(child<RichTextControl>(w, "Rich1"), text);
    }
    // The diary list's row of that name; the test stops when the list lacks it.
    int entryRow(const QString& name) const
    {
        // Exact match only, so "a" never finds "ab". When a name appears twice the first row wins.
        const QList<QListWidgetItem*> found =
            child<ListPanel>(w, "lbPIC")->File1->findItems(name, Qt::MatchExactly);
        // qFatal ends the whole run. A QVERIFY could not be used here because it returns from its
        // function, and this helper has to return a row.
        if (found.isEmpty())
            qFatal("the diary list has no entry \"%s\"", qUtf8Printable(name));
        return child<ListPanel>(w, "lbPIC")->File1->row(found.first());
    }
    // Opens the entry with a list double-click, which replaces the body with that file.
    void doubleClickEntry(const QString& name)
    {
        test::doubleClickEntry(child<ListPanel>(w, "lbPIC")->File1, entryRow(name));
    }
    // A single click only selects the row. The list panel's buttons then act on that selection.
    void clickEntry(const QString& name)
    {
        test::clickEntry(child<ListPanel>(w, "lbPIC")->File1, entryRow(name));
    }
    // Points at a spot five pixels inside the window's bottom-left corner, away from the controls.
    // The tests read the status line after this move because the window updates it in response to
    // mouse movement.
    void moveOverBareSurface() { QTest::mouseMove(w, QPoint(5, w->height() - 5)); }

private slots:
    // The program starts first and the clock is set second. Both happen before any slot calls
    // load, so load sees Moment.
    void init()
    {
        startProgram();
        env->clock().set(Moment);
    }
    // Ends the program after each slot so the next slot starts from fresh folders and settings.
    void cleanup() { endProgram(); }

    // Load picks category zero, counts its files, fills the date and weekday labels from the
    // clock, and starts with stamp naming and the default window settings.
    void loadShowsCategoryZeroAndTheDay()
    {
        // One file in the folder makes the count label read 1. Its contents do not matter to the
        // count.
        test::writeBytes(env->path(Folder0 + QStringLiteral("old entry")), "x");
        load();
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0301a/"));
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(w, "Label61")->text(), QStringLiteral("星期四"));
        // The time label shows the stamp name without its ".mmi" extension.
        QCOMPARE(child<PictureButton>(w, "Label7")->text(), QStringLiteral("2010年09月02日18时42分06秒"));
        QVERIFY(child<QRadioButton>(w, "Option1")->isChecked());
        QCOMPARE(w->transparency().level(), 10);
        QCOMPARE(env->ctx().state().hideMode, HideMode::BelowTaskBar);
        QCOMPARE(child<PictureButton>(w, "Label34")->text(), QStringLiteral("正常日记"));

        // Past midnight the clock follows, the weekday stays; the saved length stays that of the last
        // save, whatever the body holds now.
        type(QStringLiteral("1234567"));
        // The save stores seven characters. The two typed next make nine in the body, yet
        // SavedLength below still reports 7.
        click(child<PictureButton>(w, "Picture3"));
        type(QStringLiteral("89"));
        // One second past the next midnight. Timer1Tick is called directly instead of waiting for
        // the real timer, so the change shows up at once.
        env->clock().set(QDateTime(QDate(2010, 9, 3), QTime(0, 0, 1)));
        w->Timer1Tick();
        QCOMPARE(child<PictureButton>(w, "Label7")->text(), QStringLiteral("2010年09月03日00时00分01秒"));
        // The tick refreshes the time label but not the weekday, which keeps the day it had at
        // load.
        QCOMPARE(child<QLabel>(w, "Label61")->text(), QStringLiteral("星期四"));
        QCOMPARE(w->SavedLength(), 7);
    }

    // Opening help centres it across the screen but keeps the vertical position it last had.
    void helpOpensCentredAcrossKeepingItsTop()
    {
        load();
        // The one help window the context keeps. It is hidden and moved off-centre so the click
        // has something to correct.
        auto* help = env->ctx().windows().get<HelpWindow>();
        help->hide();
        help->move(3, 40);
        // The release of any mouse button over 使用说明 opens it.
        click(child<PictureButton>(w, "Picture7"), Qt::RightButton);
        QVERIFY(help->isVisible());
        // x is half the width left over around the window. For example, a 1920-pixel screen and a
        // 600-pixel help window give 660; y stays the 40 set above.
        QCOMPARE(help->pos(), QPoint((env->screen().size().width() - help->width()) / 2, 40));
    }

    // The labels of the category and list panels, where the panels' faces put their captions.
    void panelLabelsSitBesideTheirCaptions_data()
    {
        // Each row names the panel, the label inside it, and the label's expected position in
        // twips relative to that panel.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("twips");
        QTest::newRow("category header") << "rjlbPIC"
                                         << "Label43" << QPoint(1320, 105);
        QTest::newRow("path caption") << "rjlbPIC"
                                      << "Label44" << QPoint(2520, 105);
        QTest::newRow("path") << "rjlbPIC"
                              << "Label45" << QPoint(3000, 105);
        QTest::newRow("index") << "rjlbPIC"
                               << "Label46" << QPoint(1920, 1200);
        QTest::newRow("list number") << "lbPIC"
                                     << "Label41" << QPoint(4950, 130);
        QTest::newRow("selected name") << "lbPIC"
                                       << "Label42" << QPoint(870, 2760);
    }
    void panelLabelsSitBesideTheirCaptions()
    {
        QFETCH(QString, panel);
        QFETCH(QString, label);
        QFETCH(QPoint, twips);
        load();
        // The label is looked up inside its own panel, so pos is relative to the panel. pointTw
        // turns the twips into the pixel point that is compared.
        QCOMPARE(child(child(w, panel), label)->pos(), pointTw(twips.x(), twips.y()));
    }

    // With stamp naming on, the first save takes the stamp name and switches the naming to the
    // custom option holding that name. From then on, later saves reuse that name instead of taking
    // a new stamp.
    void firstSaveNamesByTheMomentAndSecondSaveOverwrites()
    {
        load();
        type(QStringLiteral("Sunny day."));
        click(child<PictureButton>(w, "Picture3"));
        QCOMPARE(filesIn(Folder0), QStringList{StandardName});
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("文件已存盘"));
        QVERIFY(child<QRadioButton>(w, "Option2")->isChecked());
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), StandardName);
        QCOMPARE(w->CurrentFileName(), StandardName);
        // The saved file appears in the diary list right away, without reopening the list.
        QCOMPARE(child<ListPanel>(w, "lbPIC")->File1->count(), 1);
        QVERIFY(!w->isChanged());
        auto* spare = env->ctx().windows().get<BYpicform>();
        // After the first save the spare box is still empty.
        QVERIFY(spare->Text14->toPlainText().isEmpty());

        // A minute later a new stamp would be a different name. The single file listed below
        // proves the second save overwrote the first file.
        env->clock().advance(60);
        type(QStringLiteral(" Rain later."));
        click(child<PictureButton>(w, "Picture3"));
        QCOMPARE(filesIn(Folder0), QStringList{StandardName});
        QCOMPARE(entryText(env->path(Folder0 + StandardName)), QStringLiteral("Sunny day. Rain later."));
        // After this second save the spare box holds the saved text, preceded by a line break.
        QCOMPARE(spare->Text14->toPlainText(), QStringLiteral("\nSunny day. Rain later."));
    }

    // A custom name is used exactly as typed. No extension is added, and the list shows the name
    // unchanged.
    void customNameWithoutExtensionIsListed()
    {
        load();
        type(QStringLiteral("A note."));
        click(child<QRadioButton>(w, "Option2"));
        child<QLineEdit>(w, "Text6")->setText(QStringLiteral("我的随笔"));
        click(child<PictureButton>(w, "Picture3"));
        QCOMPARE(filesIn(Folder0), QStringList{QStringLiteral("我的随笔")});
        // Picture4 swaps the body for the diary list in the same place.
        click(child<PictureButton>(w, "Picture4"));
        QVERIFY(child<ListPanel>(w, "lbPIC")->isVisible() &&
                !child<RichTextControl>(w, "Rich1")->isVisible());
        QCOMPARE(child<ListPanel>(w, "lbPIC")->File1->item(0)->text(), QStringLiteral("我的随笔"));
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("1"));
    }

    // Three custom names the save must refuse, plus a stamp save into a folder that has been
    // deleted.
    void refusedOrFailedSaveNeverSaysSaved_data()
    {
        QTest::addColumn<QString>("customName");
        QTest::addColumn<bool>("removeFolder");
        QTest::newRow("empty custom name") << QString() << false;
        // From Folder0, two steps up lead to the user folder, so this name would land on the names
        // file itself. The unchanged bytes of user/uib.txt checked below show it was never
        // touched.
        QTest::newRow("custom name climbs out") << QStringLiteral("../../uib.txt") << false;
        QTest::newRow("custom name with a folder") << QStringLiteral("a/b") << false;
        QTest::newRow("category folder gone") << QString() << true;
    }
    void refusedOrFailedSaveNeverSaysSaved()
    {
        QFETCH(QString, customName);
        QFETCH(bool, removeFolder);
        load();
        // The names file's bytes are taken before the save, so any write to it, including one
        // through a climbing name, shows up as a difference.
        const QByteArray names = test::fileBytes(env->path(QStringLiteral("user/uib.txt")));
        type(QStringLiteral("Keep me."));
        if (removeFolder) {
            QVERIFY(QDir(env->path(Folder0)).removeRecursively());
        } else {
            click(child<QRadioButton>(w, "Option2"));
            child<QLineEdit>(w, "Text6")->setText(customName);
        }
        click(child<PictureButton>(w, "Picture3"));
        // QVERIFY2 prints the actual status text when the prefix is missing.
        QVERIFY2(child<QLabel>(w, "Label2")->text().startsWith(QStringLiteral("日记未能存盘：")),
                 qPrintable(child<QLabel>(w, "Label2")->text()));
        // The text stays marked as changed, and no name is taken, so nothing looks saved.
        QVERIFY(w->isChanged());
        QCOMPARE(w->CurrentFileName(), QString());
        // Only the deleted-folder row keeps stamp naming, which shows that a failed save does not
        // switch to custom naming. In the other rows Option2 was clicked by hand and stays
        // checked.
        QCOMPARE(child<QRadioButton>(w, "Option1")->isChecked(), removeFolder);
        QVERIFY(filesIn(Folder0).isEmpty());
        QCOMPARE(test::fileBytes(env->path(QStringLiteral("user/uib.txt"))), names);
        // A failed save puts nothing in the spare box.
        QVERIFY(env->ctx().windows().get<BYpicform>()->Text14->toPlainText().isEmpty());
    }

    // Exit with no change writes no file and still stops and closes the MIDI player. Exit with a
    // change saves it under the stamp name without asking.
    void exitWritesOnlyAChangedEntry()
    {
        load();
        click(child<PictureButton>(w, "Picture8"));
        QVERIFY(filesIn(Folder0).isEmpty());
        QVERIFY(!w->isVisible());
        QVERIFY(env->midi().commands.contains(QStringLiteral("stop midi")));
        QVERIFY(env->midi().commands.contains(QStringLiteral("close midi")));

        // Exit only hid the window, so showing it again continues the same session.
        w->show();
        type(QStringLiteral("Last words."));
        click(child<PictureButton>(w, "Picture8"));
        QCOMPARE(filesIn(Folder0), QStringList{StandardName});
        // The silent save on exit shows no dialog when it succeeds.
        QVERIFY(env->dialogs().messages.isEmpty());
    }

    // When the silent save on exit fails, a single message explains that the program did not exit.
    // The window stays open and the text is still marked as changed.
    void exitStaysWhenTheChangedEntryCannotBeSaved()
    {
        load();
        type(QStringLiteral("Unsaved."));
        // Deleting the category folder after typing makes the silent save fail.
        QVERIFY(QDir(env->path(Folder0)).removeRecursively());
        click(child<PictureButton>(w, "Picture8"));
        QVERIFY(w->isVisible());
        QCOMPARE(env->dialogs().messages.size(), 1);
        QVERIFY(env->dialogs().messages[0].text.contains(QStringLiteral("没有退出")));
        QVERIFY(w->isChanged());
    }

    // Double-clicking another entry first silently saves the changed body to its own file, then
    // loads the chosen entry and takes its name.
    void openingAnotherEntrySavesTheChangedOneFirst()
    {
        load();
        type(QStringLiteral("First."));
        click(child<PictureButton>(w, "Picture3"));
        // This file is written behind the window's back, after load, so it only shows up when
        // Picture4 opens the list.
        writeEntry(env->path(Folder0 + QStringLiteral("other")), QStringLiteral("Other entry."));
        type(QStringLiteral(" More."));
        click(child<PictureButton>(w, "Picture4"));
        doubleClickEntry(QStringLiteral("other"));

        // The earlier text plus the later typing went into the file already named by the first
        // save, not into a new stamp file.
        QCOMPARE(entryText(env->path(Folder0 + StandardName)), QStringLiteral("First. More."));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Other entry."));
        QCOMPARE(w->CurrentFileName(), QStringLiteral("other"));
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("other"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("列表内文件已打开。"));
        QVERIFY(child<RichTextControl>(w, "Rich1")->isVisible() &&
                !child<ListPanel>(w, "lbPIC")->isVisible());
        QVERIFY(child<QRadioButton>(w, "Option2")->isChecked());
        QVERIFY(!w->isChanged());
    }

    // Change tracking compares content, not just length. "cat" becoming "car" keeps three
    // characters and still counts as a change.
    void anEditOfTheSameLengthIsAChange()
    {
        load();
        type(QStringLiteral("cat"));
        click(child<PictureButton>(w, "Picture3"));
        writeEntry(env->path(Folder0 + QStringLiteral("other")), QStringLiteral("Other."));
        // Replace the last character: the length stays.
        child<RichTextControl>(w, "Rich1")->setSelStart(2);
        child<RichTextControl>(w, "Rich1")->setSelLength(1);
        QTest::keyClicks(child<RichTextControl>(w, "Rich1"), QStringLiteral("r"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("car"));
        // The warning in the status line appears only after the mouse moves over the window.
        moveOverBareSurface();
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("内容已更改，注意存盘！"));

        // This time the entry is opened with the list panel's open button on a single selection.
        // It also saves the changed body first.
        click(child<PictureButton>(w, "Picture4"));
        clickEntry(QStringLiteral("other"));
        click(child<ListPanel>(w, "lbPIC")->Picture14);
        QCOMPARE(entryText(env->path(Folder0 + StandardName)), QStringLiteral("car"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Other."));
        // the open button, with CustomName chosen, also hands the saved text to spare box 3
        QCOMPARE(env->ctx().windows().get<BYpicform>()->Text14->toPlainText(), QStringLiteral("\ncar"));
    }

    // A failed open leaves the body, the current name and the name box as they were. A later save
    // therefore still goes to the entry's own file.
    void anUnreadableEntryLeavesEverythingAsItWas()
    {
        load();
        type(QStringLiteral("Mine."));
        click(child<PictureButton>(w, "Picture3"));
        // Plain words with no RTF header, which the open rejects.
        test::writeBytes(env->path(Folder0 + QStringLiteral("broken")), "this is no rich text");
        click(child<PictureButton>(w, "Picture4"));
        doubleClickEntry(QStringLiteral("broken"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Mine."));
        QCOMPARE(w->CurrentFileName(), StandardName);
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), StandardName);
        QVERIFY(child<QLabel>(w, "Label2")->text().startsWith(QStringLiteral("无法打开“broken”")));

        // The open button on the same selection fails the same way and also leaves the current
        // name alone.
        click(child<ListPanel>(w, "lbPIC")->Picture14); // the open button, same file still selected
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Mine."));
        QCOMPARE(w->CurrentFileName(), StandardName);
        // a later save still goes to the entry's own file, never over the unreadable one
        click(child<PictureButton>(w, "Picture2"));
        type(QStringLiteral("!"));
        click(child<PictureButton>(w, "Picture3"));
        QCOMPARE(test::fileBytes(env->path(Folder0 + QStringLiteral("broken"))),
                 QByteArray("this is no rich text"));
    }

    // The open button with nothing selected takes no file. It still reports success in the status
    // line and leaves both the list and the body hidden.
    void openButtonWithNothingSelected()
    {
        load();
        click(child<PictureButton>(w, "Picture4"));
        click(child<ListPanel>(w, "lbPIC")->Picture14);
        QCOMPARE(w->CurrentFileName(), QString());
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("列表内文件已打开。"));
        QVERIFY(!child<ListPanel>(w, "lbPIC")->isVisible() &&
                !child<RichTextControl>(w, "Rich1")->isVisible()); // until 输入日记
        click(child<PictureButton>(w, "Picture2"));
        QVERIFY(child<RichTextControl>(w, "Rich1")->isVisible());
    }

    // Deleting moves the selected file to the trash, clears the list's selection labels and lowers
    // the count. When no trash can be made, the file is removed for good, and the status line says
    // which of the two happened.
    void deleteRemovesTheSelectedFile()
    {
        writeEntry(env->path(Folder0 + QStringLiteral("a")), QStringLiteral("A"));
        writeEntry(env->path(Folder0 + QStringLiteral("b")), QStringLiteral("B"));
        load();
        click(child<PictureButton>(w, "Picture4"));
        // The double-click makes "a" the current entry, so the delete below covers the current
        // file.
        doubleClickEntry(QStringLiteral("a"));
        // Opening switched the view to the body, so the list has to be shown again before a row
        // can be clicked.
        click(child<PictureButton>(w, "Picture4"));
        clickEntry(QStringLiteral("a"));
        // Label42 shows the selected name and Label41 its row, counted from zero.
        QCOMPARE(child<ListPanel>(w, "lbPIC")->Label42->text(), QStringLiteral("a"));
        QCOMPARE(child<ListPanel>(w, "lbPIC")->Label41->text(), QStringLiteral("0"));
        click(child<ListPanel>(w, "lbPIC")->Picture15);
        QCOMPARE(filesIn(Folder0), QStringList{QStringLiteral("b")});
        QVERIFY(child<ListPanel>(w, "lbPIC")->Label41->text().isEmpty() &&
                child<ListPanel>(w, "lbPIC")->Label42->text().isEmpty());
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("1"));
        // the deleted entry was the current one: only its name goes, the body and the name box stay
        QCOMPARE(w->CurrentFileName(), QString());
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("a"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("A"));
        // It went to the trash, and the status line says where.
        QVERIFY(QFileInfo::exists(env->home().trashFiles() + QStringLiteral("/a")));
        QCOMPARE(child<QLabel>(w, "Label2")->text(),
                 QStringLiteral("已移到回收站（~/.local/share/Trash/files）：“a”"));

        // Where no trash can be had (a file stands where the data folder would be), the entry is
        // deleted for good, and the status line says so.
        test::writeBytes(env->home().path() + QStringLiteral("/plain file"), "x");
        // Under the freedesktop trash layout the trash lives below XDG_DATA_HOME. Pointing it
        // inside a regular file makes creating any trash folder there fail.
        qputenv("XDG_DATA_HOME", QFile::encodeName(env->home().path() + QStringLiteral("/plain file/share")));
        clickEntry(QStringLiteral("b"));
        click(child<ListPanel>(w, "lbPIC")->Picture15);
        QVERIFY(filesIn(Folder0).isEmpty());
        QVERIFY(!QFileInfo::exists(env->home().trashFiles() + QStringLiteral("/b")));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("没有可用的回收站，已彻底删除：“b”"));
    }

    // The list keeps its rows up to date in place after the window's own saves and deletes. It
    // reads the folder again only when something outside the window changed it.
    void theListFollowsSavesDeletesAndOutsideChanges()
    {
        writeEntry(env->path(Folder0 + QStringLiteral("b")), QStringLiteral("B"));
        writeEntry(env->path(Folder0 + QStringLiteral("d")), QStringLiteral("D"));
        load();
        QListWidget* list = child<ListPanel>(w, "lbPIC")->File1;
        // Collects the visible row texts in order, so the tests can compare the list's order as
        // well as its contents.
        const auto rows = [list] {
            QStringList names;
            for (int row = 0; row < list->count(); ++row)
                names << list->item(row)->text();
            return names;
        };
        // A mark on every row shown: rows changed in place keep theirs, a list filled again has none.
        const auto markRows = [list] {
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setData(Qt::UserRole, true);
        };
        // Reads the mark on the row with that exact name.
        const auto marked = [list](const QString& name) {
            return list->findItems(name, Qt::MatchExactly).value(0)->data(Qt::UserRole).toBool();
        };
        click(child<PictureButton>(w, "Picture4"));
        clickEntry(QStringLiteral("d"));
        markRows();
        // Picture16 leaves the list. The saves and outside writes below happen while it is closed,
        // and Picture4 opens it again.
        click(child<ListPanel>(w, "lbPIC")->Picture16);

        // A new entry saved under a custom name goes in at its place; "d" stays selected, one row down.
        click(child<QRadioButton>(w, "Option2"));
        // The body is visible again after leaving the list, so the typing goes into a new entry.
        type(QStringLiteral("C"));
        child<QLineEdit>(w, "Text6")->setText(QStringLiteral("c"));
        click(child<PictureButton>(w, "Picture3"));
        click(child<PictureButton>(w, "Picture4"));
        // "c" sorts between "b" and "d", so it is inserted in the middle, not appended.
        QCOMPARE(rows(), (QStringList{"b", "c", "d"}));
        QVERIFY(marked(QStringLiteral("b")) && marked(QStringLiteral("d")));
        QCOMPARE(child<ListPanel>(w, "lbPIC")->selectedName(), QStringLiteral("d"));
        // The selection stayed on "d", whose row moved from 1 to 2 when "c" was inserted above it.
        QCOMPARE(child<ListPanel>(w, "lbPIC")->Label41->text(), QStringLiteral("2"));
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("3"));

        // The selected entry deleted: its row goes and nothing else is selected in its place.
        click(child<ListPanel>(w, "lbPIC")->Picture15);
        // The deleted row is removed in place. "b" keeps its mark, so the list was not filled
        // again.
        QCOMPARE(rows(), (QStringList{"b", "c"}));
        QVERIFY(marked(QStringLiteral("b")));
        QCOMPARE(child<ListPanel>(w, "lbPIC")->selectedName(), QString());
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("2"));

        // Another program adds an entry: the list shows it when it opens again.
        click(child<ListPanel>(w, "lbPIC")->Picture16);
        QTest::qSleep(30); // the folder's change time moves in clock ticks
        // Written by the test, not the window, so only a fresh read of the folder can list it.
        writeEntry(env->path(Folder0 + QStringLiteral("a")), QStringLiteral("A"));
        click(child<PictureButton>(w, "Picture4"));
        // The outside file shows up in name order ahead of the others, and the count label
        // follows.
        QCOMPARE(rows(), (QStringList{"a", "b", "c"}));
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("3"));
    }

    // Double-clicking the name box fills it from the current file. With no current file it shows a
    // notice. Double-clicking Option2 starts a blank body but keeps the current name, and Image27
    // drops the name as well.
    void newDocumentAndNameFromTheCurrentFile()
    {
        load();
        doubleClick(child<QLineEdit>(w, "Text6"));
        // With no file open, the notice text itself is put in the name box.
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("没打开任何日记文件。"));

        type(QStringLiteral("Entry."));
        click(child<PictureButton>(w, "Picture3"));
        doubleClick(child<QLineEdit>(w, "Text6"));
        // The current name goes into the name box without its ".mmi" extension, which for a stamp
        // name leaves just the date and time.
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), QStringLiteral("2010年09月02日18时42分06秒"));

        // The blank body counts as saved, yet a save would still target the stored current name.
        doubleClick(child<QRadioButton>(w, "Option2")); // clears and restarts, keeps the current name
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QString());
        QVERIFY(child<QLineEdit>(w, "Text6")->text().isEmpty());
        QCOMPARE(w->CurrentFileName(), StandardName);
        click(child<PictureButton>(w, "Image27"));
        QCOMPARE(w->CurrentFileName(), QString());
        // After a new document the empty body is not marked as changed.
        QVERIFY(!w->isChanged());
    }

    // A names file holding only the skin and button lines is rewritten once, with the category
    // names appended. Its two old values are kept, and a second load finds the new format and
    // shows no message.
    void oldNamesFileIsUpgradedOnce()
    {
        // Only two lines, each ending in CRLF. This is what the loader treats as the old format.
        test::writeBytes(env->path(QStringLiteral("user/uib.txt")), "05\r\n2\r\n");
        load();
        QCOMPARE(env->dialogs().messages.size(), 1);
        QVERIFY(env->dialogs().messages[0].text.startsWith(QStringLiteral("您原来的设置文件为旧版本")));
        const QString text = readTextFile(env->path(QStringLiteral("user/uib.txt"))).text;
        // The old lines stay first and category zero's name follows as the third line.
        QVERIFY(text.startsWith(QStringLiteral("05\r\n2\r\n正常日记\r\n")));
        QCOMPARE(w->skinCode(), QStringLiteral("05"));
        QCOMPARE(w->buttonScheme(), 2);

        // Unloading and loading again reads the file that was just rewritten. The message count
        // staying at one proves the upgrade ran only once.
        env->ctx().windows().unload<Form1>();
        load();
        QCOMPARE(env->dialogs().messages.size(), 1);
    }

    // Renaming a category rewrites only its name in the names file. Its folder, and where its
    // entries are saved, stay the same.
    void renameKeepsTheFolder()
    {
        load();
        click(child<PictureButton>(w, "Image7")); // 进行18种类型日记的选择与输入。
        QVERIFY(child<CategoryPanel>(w, "rjlbPIC")->isVisible());
        // Choosing category 11 sets the path, the index label and the highlight shape, which is
        // given the same geometry as the chosen button.
        click(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[11]);
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0312a/"));
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label46->text(), QStringLiteral("11"));
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Shape1->geometry(),
                 child<CategoryPanel>(w, "rjlbPIC")->LZBXa[11]->geometry());

        const QByteArray before = test::fileBytes(env->path(QStringLiteral("user/uib.txt")));
        // A one-character name is refused, and the file's bytes stay identical.
        child<CategoryPanel>(w, "rjlbPIC")->Text7->setText(QStringLiteral("剪"));
        click(child<CategoryPanel>(w, "rjlbPIC")->Picture17);
        QCOMPARE(test::fileBytes(env->path(QStringLiteral("user/uib.txt"))), before);

        child<CategoryPanel>(w, "rjlbPIC")->Text7->setText(QStringLiteral("剪报集"));
        click(child<CategoryPanel>(w, "rjlbPIC")->Picture17);
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("日记类型方案已保存"));
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label43->text(), QStringLiteral("剪报集"));
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0312a/"));
        const QString text = readTextFile(env->path(QStringLiteral("user/uib.txt"))).text;
        // The rewrite keeps the file's line count.
        QCOMPARE(lineCount(text), 22);
        QCOMPARE(TB_GetLine(text, 13), QStringLiteral("剪报集"));

        // the next load reads the new name back
        env->ctx().windows().unload<Form1>();
        // A fresh load reads the renamed category back from the file onto its button.
        load();
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[11]->text(), QStringLiteral("剪报集"));
        // Label34 keeps the old category name until Image2 is clicked.
        QCOMPARE(child<PictureButton>(w, "Label34")->text(),
                 QStringLiteral("正常日记")); // until 转至正常界面中。
    }

    // A name pasted with a line break (or another control character) is written as one line, so every
    // later category keeps its own line of the names file and its folder keeps its name.
    void pastedCategoryNameIsOneLine_data()
    {
        // Each row gives the clipboard text and the single line expected in the names file.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("written"); // empty: nothing is written
        QTest::newRow("line break") << "旅行\r\n计划"
                                    << "旅行 计划";
        // The paragraph separator becomes one space and the bell adds nothing to the stored name.
        QTest::newRow("paragraph separator and bell") << QString("家\u2029庭\a") << "家 庭";
        // A name made only of breaks and tabs ends up empty, so the rename is refused and the file
        // is left alone.
        QTest::newRow("breaks only") << "\n\n\t"
                                     << "";
    }
    void pastedCategoryNameIsOneLine()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, written);
        load();
        click(child<PictureButton>(w, "Image7"));
        click(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[11]);
        const QString file = env->path(QStringLiteral("user/uib.txt"));
        const QByteArray before = test::fileBytes(file);
        // The text goes through the real clipboard and a Ctrl+V keystroke, so the line edit's own
        // paste handling runs as well.
        QGuiApplication::clipboard()->setText(pasted);
        child<CategoryPanel>(w, "rjlbPIC")->Text7->setFocus();
        QTest::keyClick(child<CategoryPanel>(w, "rjlbPIC")->Text7, Qt::Key_V, Qt::ControlModifier);
        // Picture17 saves the renamed category. After this point only the names file and the
        // labels are compared.
        click(child<CategoryPanel>(w, "rjlbPIC")->Picture17);
        if (written.isEmpty()) {
            QCOMPARE(test::fileBytes(file), before);
            return;
        }
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label43->text(), written);
        const QString text = readTextFile(file).text;
        // A break written into the name would have added a line, and category 12's name would then
        // be read from the wrong line.
        QCOMPARE(lineCount(text), 22);
        QCOMPARE(TB_GetLine(text, 13), written);
        // Category 12's name must still be on its own line, right after the renamed one.
        QCOMPARE(TB_GetLine(text, 14), QStringLiteral("日程安排"));

        env->ctx().windows().unload<Form1>();
        load();
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[11]->text(), written);
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[12]->text(), QStringLiteral("日程安排"));
        // Category 17, the last one, still gets its own name, so no line shifted anywhere below
        // the renamed category.
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[17]->text(), QStringLiteral("笑话集锦"));
    }

    // Choosing category 3 switches to its folder, shows its path and name, and puts the list in
    // the body's place, filled from that folder. Image2 then closes the panel and moves the name
    // onto Label34.
    void categoryThreeListsItsFolderOverTheBody()
    {
        // The file is written into category 3's folder before load, so it is already listed when
        // the category is chosen.
        writeEntry(env->path(QStringLiteral("user/userb/c0302a/心事")), QStringLiteral("..."));
        load();
        click(child<PictureButton>(w, "Image7"));
        click(child<CategoryPanel>(w, "rjlbPIC")->LZBXa[3]);
        QCOMPARE(w->categoryPath(), QStringLiteral("/user/userb/c0302a/"));
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label45->text(), QStringLiteral("/user/userb/c0302a/"));
        // The path is also set as the label's tooltip, showing the same text.
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label45->toolTip(),
                 QStringLiteral("/user/userb/c0302a/"));
        QCOMPARE(child<CategoryPanel>(w, "rjlbPIC")->Label43->text(), QStringLiteral("感情心理"));
        QVERIFY(child<ListPanel>(w, "lbPIC")->isVisible() &&
                !child<RichTextControl>(w, "Rich1")->isVisible());
        // The list covers the exact spot the body left.
        QCOMPARE(child<ListPanel>(w, "lbPIC")->pos(), child<RichTextControl>(w, "Rich1")->pos());
        QCOMPARE(child<ListPanel>(w, "lbPIC")->File1->item(0)->text(), QStringLiteral("心事"));
        QCOMPARE(child<QLabel>(w, "Label35")->text(), QStringLiteral("1"));

        click(child<PictureButton>(w, "Image2")); // 转至正常界面中。
        QVERIFY(!child<CategoryPanel>(w, "rjlbPIC")->isVisible());
        // Label34 takes the chosen category's name only when the panel is closed through Image2.
        QCOMPARE(child<PictureButton>(w, "Label34")->text(), QStringLiteral("感情心理"));
    }

    // Opening one tool panel hides the other, while the diary list stays open beneath both.
    void oneToolPanelAtATimeAndTheListStays()
    {
        load();
        // A bare widget with the expected object name stands in for the panel. setPasswordPanel
        // takes it into the window, which positions it on open.
        auto* password = new QWidget;
        password->setObjectName(QStringLiteral("ksszPIC"));
        w->setPasswordPanel(password);
        click(child<PictureButton>(w, "Picture4"));
        click(child<PictureButton>(w, "Image7"));
        QVERIFY(child<CategoryPanel>(w, "rjlbPIC")->isVisible());
        click(child<PictureButton>(w, "Picture6"));
        QVERIFY(password->isVisible() && !child<CategoryPanel>(w, "rjlbPIC")->isVisible());
        // The expected position is given as two numbers, each divided by 15.
        QCOMPARE(password->pos(), QPoint(3860 / 15, 5640 / 15));
        QVERIFY(child<ListPanel>(w, "lbPIC")->isVisible());
    }

    // Scrambling keeps the length and changes the characters. A second scramble gives the
    // characters back, but not the bold formatting, and the result counts as a change.
    void scrambleTwiceGivesTheTextBack()
    {
        load();
        type(QStringLiteral("abc"));
        child<RichTextControl>(w, "Rich1")->setSelStart(0);
        child<RichTextControl>(w, "Rich1")->setSelLength(3);
        // Bold on the whole text lets the end of the slot check that the double scramble leaves
        // plain text.
        child<RichTextControl>(w, "Rich1")->setSelBold(true);
        click(child<PictureButton>(w, "Image26"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text().size(), 3);
        QVERIFY(child<RichTextControl>(w, "Rich1")->Text() != QStringLiteral("abc"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(),
                 QStringLiteral("转换完毕，在乱码时保存可彻底加密您的日记！任何非登录用户再也无法打开。"));
        QVERIFY(w->isChanged()); // the scrambled text is what a silent save stores
        click(child<PictureButton>(w, "Image26"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("abc"));
        child<RichTextControl>(w, "Rich1")->setSelStart(0);
        child<RichTextControl>(w, "Rich1")->setSelLength(3);
        // A single non-bold value across the three characters means the bold was lost, not merely
        // mixed.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(false));
    }

    // The scramble's key is the one the settings file holds under its name there.
    void scrambleUsesTheKeyFromTheSettingsFile()
    {
        // Writes the key before load, so the window reads this value when it starts.
        env->ctx().settings().write("qlora", "sjsj", "jmkey", "3");
        load();
        type(QStringLiteral("abc"));
        click(child<PictureButton>(w, "Image26"));
        // The expected text comes from the same scramble function with key 3, so the window must
        // be using the key from the file.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), scrambleText(QStringLiteral("abc"), 3));
    }

    // Open, Ctrl+Z, exit: the load is no step that undo takes back, so the entry stays whole on disk.
    void undoAfterOpeningLeavesTheEntryWhole()
    {
        // After an open, undo has nothing to take back, so the body, its unchanged state and the
        // stored bytes all survive an exit.
        load();
        type(QStringLiteral("Quillora Day ABC xyz"));
        click(child<PictureButton>(w, "Picture3"));
        // The bytes are read right after the save, so the comparison after exit catches any
        // rewrite, even one with identical text.
        const QByteArray saved = test::fileBytes(env->path(Folder0 + StandardName));
        click(child<PictureButton>(w, "Picture4"));
        doubleClickEntry(StandardName);
        click(child<RichTextControl>(w, "Rich1"));
        // The click puts focus in the body so Ctrl+Z reaches its undo stack.
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Quillora Day ABC xyz"));
        QVERIFY(!w->isChanged());
        click(child<PictureButton>(w, "Picture8"));
        QCOMPARE(test::fileBytes(env->path(Folder0 + StandardName)), saved);

        // The same after a new document: undo does not bring the last entry back.
        w->show();
        // Image27 starts a blank document with an empty undo history. Ctrl+Z must not restore the
        // previous entry.
        click(child<PictureButton>(w, "Image27"));
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QString());
    }

    // A scramble alone is no change: leaving writes nothing over the stored entry, and Ctrl+Z takes
    // the scramble back in one step.
    void aScrambleAloneIsNotSavedSilently()
    {
        // Opening a stored entry and scrambling it counts as no change, so neither the warning nor
        // the exit writes the scrambled form. Ctrl+Z undoes the scramble in one step.
        writeEntry(env->path(Folder0 + QStringLiteral("entry")),
                   QStringLiteral("Dear diary,\r\nrain today."));
        // The exact bytes as written, compared after exit to show that no rewrite happened.
        const QByteArray stored = test::fileBytes(env->path(Folder0 + QStringLiteral("entry")));
        load();
        // The list is filled at load, so the row can be double-clicked without opening the list
        // first.
        doubleClickEntry(QStringLiteral("entry"));
        click(child<PictureButton>(w, "Image26"));
        QVERIFY(child<RichTextControl>(w, "Rich1")->Text() != QStringLiteral("Dear diary,\r\nrain today."));
        // Here the scramble follows an open, not typing, and is not marked as a change.
        QVERIFY(!w->isChanged());
        moveOverBareSurface();
        QVERIFY(child<QLabel>(w, "Label2")->text() != QStringLiteral("内容已更改，注意存盘！"));
        QTest::keyClick(child<RichTextControl>(w, "Rich1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Dear diary,\r\nrain today."));
        // A second scramble before exit restores the text, and the exit after it must still write
        // nothing.
        click(child<PictureButton>(w, "Image26"));
        click(child<PictureButton>(w, "Picture8"));
        QCOMPARE(test::fileBytes(env->path(Folder0 + QStringLiteral("entry"))), stored);
    }

    // Scramble, save, reopen, scramble: the text comes back unit for unit.
    void scrambleSurvivesSaveAndReopen_data()
    {
        // Each row is stored, opened, scrambled, saved, opened again and scrambled back.
        QTest::addColumn<QString>("text");
        QString ascii;
        // Covers each printable ASCII code from space through tilde, 95 characters, so every one
        // goes through the scramble.
        for (char16_t c = 0x20; c < 0x7F; ++c)
            ascii += QChar(c);
        QTest::newRow("printable ASCII") << ascii;
        QTest::newRow("typed words") << QStringLiteral("Quillora Day ABC xyz QV");
        QTest::newRow("Chinese paragraphs, tabs")
            << QStringLiteral("今天下雨了。\t我在家读书，\r\n\r\n晚上和朋友通了电话：记至高！\r\n\t结束");
        // An empty entry has to round-trip as well.
        QTest::newRow("empty") << QString();
    }
    void scrambleSurvivesSaveAndReopen()
    {
        QFETCH(QString, text);
        writeEntry(env->path(Folder0 + QStringLiteral("entry")), text);
        load();
        doubleClickEntry(QStringLiteral("entry"));
        // The text must read back exactly as written before any scramble takes place.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), text);
        click(child<PictureButton>(w, "Image26"));
        // The saved file holds the scrambled text, and reopening it reads that scrambled form
        // back.
        click(child<PictureButton>(w, "Picture3"));
        click(child<PictureButton>(w, "Picture4"));
        doubleClickEntry(QStringLiteral("entry"));
        click(child<PictureButton>(w, "Image26"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), text);
    }

    // A file cut off in the middle opens with what can be read and says it was repaired. It is not
    // marked as changed, so exit leaves the damaged bytes on disk as they were.
    void aDamagedEntryOpensRepairedAndUnchanged()
    {
        const QString path = env->path(Folder0 + QStringLiteral("cut short"));
        // The leading CRLF and spaces before the RTF group are part of the stored bytes compared
        // at the end.
        test::writeBytes(path, "\r\n  {\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The beginning of a long da");
        load();
        doubleClickEntry(QStringLiteral("cut short"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("The beginning of a long da"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), RepairedOpenMessage);
        // The repair happens only in memory. Nothing marks the entry as changed.
        QVERIFY(!w->isChanged());
        click(child<PictureButton>(w, "Picture8"));
        QCOMPARE(test::fileBytes(path),
                 QByteArray("\r\n  {\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The beginning of a long da"));
    }

    // Each row sets up one failure and gives the exact status line. System errors appear as a
    // Chinese phrase followed by the system's own text.
    void failuresAreSaidInChinese_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("expected");
        // strerror gives the C library's text for the current locale, decoded as local 8-bit, so
        // the expected text matches what the window shows.
        const auto system = [](int code) { return QString::fromLocal8Bit(std::strerror(code)); };
        QTest::newRow("category folder replaced by a file")
            << "notFolder"
            << QStringLiteral("日记未能存盘：路径中有一项不是文件夹（%1）").arg(system(ENOTDIR));
        QTest::newRow("name too long")
            << "longName" << QStringLiteral("日记未能存盘：文件名太长（%1）").arg(system(ENAMETOOLONG));
        QTest::newRow("plain text, no RTF")
            << "plainText" << QStringLiteral("无法打开“note.txt”：不是RTF文档");
        QTest::newRow("entry too large")
            << "huge" << QStringLiteral("无法打开“huge”：文件太大（超过 512 MB），不能打开");
        // Root passes permission checks, so the locked file would open and the row could not fail
        // as expected.
        if (::geteuid() != 0) // root reads every file
            QTest::newRow("no permission")
                << "locked" << QStringLiteral("无法打开“locked”：没有权限（%1）").arg(system(EACCES));
    }
    void failuresAreSaidInChinese()
    {
        QFETCH(QString, stage);
        QFETCH(QString, expected);
        load();
        // The first two stages fail on saving a typed entry. The others fail on opening a prepared
        // file from the list.
        if (stage == QLatin1String("notFolder") || stage == QLatin1String("longName")) {
            type(QStringLiteral("Keep me."));
            if (stage == QLatin1String("notFolder")) {
                QVERIFY(QDir(env->path(Folder0)).removeRecursively());
                // A regular file now sits where the category folder was. Any path through it fails
                // with ENOTDIR.
                test::writeBytes(env->path(QStringLiteral("user/userb/c0301a")), "a file");
            } else {
                click(child<QRadioButton>(w, "Option2"));
                // Three hundred bytes is beyond the usual 255-byte limit for one name on Linux
                // file systems, so creating the file fails with ENAMETOOLONG.
                child<QLineEdit>(w, "Text6")->setText(QString(300, QLatin1Char('a')));
            }
            click(child<PictureButton>(w, "Picture3"));
        } else {
            // The plain-text row uses its own file name. Every other stage names its file after
            // itself.
            const QString name = stage == QLatin1String("plainText") ? QStringLiteral("note.txt") : stage;
            QFile file(env->path(Folder0 + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (stage == QLatin1String("huge"))
                QVERIFY(file.resize(600LL * 1024 * 1024)); // sparse: no disk is used
            else
                file.write("just words");
            file.close();
            if (stage == QLatin1String("locked"))
                QVERIFY(file.setPermissions({}));
            click(child<PictureButton>(w, "Picture4"));
            doubleClickEntry(name);
        }
        QCOMPARE(child<QLabel>(w, "Label2")->text(), expected);
    }

    // A name that is not valid UTF-8 is listed under a readable decoding, yet open, save and
    // delete all reach the original bytes.
    void anEntryWhoseNameIsNoUtf8OpensSavesAndDeletesUnderItsRealName()
    {
        // Copied from an old Chinese system: the name is GBK bytes, no UTF-8.
        const QByteArray nameBytes("\xB2\xE2\xCA\xD4-old.mmi");
        // The path stays as raw bytes. Turning the name into a QString first would lose the
        // original bytes.
        const QByteArray path = QFile::encodeName(env->path(Folder0)) + nameBytes;
        // Reads the file through the program's own decoding of the name. It returns a fixed marker
        // when the open fails, so a lost name shows up as a failed contains check.
        const auto bytesOnDisk = [&] {
            QFile file;
            return openForReading(file, decodeFileName(path)) ? file.readAll() : QByteArray("<none>");
        };
        {
            const QByteArray rtf("{\\rtf1\\ansi old words}");
            // POSIX calls take the byte path unchanged. O_EXCL makes the step fail if anything
            // already exists at that name.
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, rtf.constData(), size_t(rtf.size())), ssize_t(rtf.size()));
            ::close(fd);
        }
        load();
        click(child<PictureButton>(w, "Picture4"));
        QCOMPARE(child<ListPanel>(w, "lbPIC")->File1->count(), 1);
        // The row text is the program's decoding of the bytes, which it can map back to the same
        // name on disk.
        const QString name = decodeFileName(nameBytes);
        QCOMPARE(child<ListPanel>(w, "lbPIC")->File1->item(0)->text(), name);
        // Listed as the name reads (GBK for 测试), the real name behind the row.
        const auto* rows =
            qobject_cast<QStyledItemDelegate*>(child<ListPanel>(w, "lbPIC")->File1->itemDelegate());
        QVERIFY(rows);
        QCOMPARE(rows->displayText(name, QLocale()), QStringLiteral("测试-old.mmi"));
        test::clickEntry(child<ListPanel>(w, "lbPIC")->File1, 0);
        // The selection label shows the readable form, not the stored one.
        QCOMPARE(child<ListPanel>(w, "lbPIC")->Label42->text(), QStringLiteral("测试-old.mmi"));
        test::doubleClickEntry(child<ListPanel>(w, "lbPIC")->File1, 0);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("old words"));
        // The current name is the decoded form, so the next save goes back through the same
        // mapping.
        QCOMPARE(w->CurrentFileName(), name);

        // Saved again, the same file takes the text; no second file appears beside it.
        type(QStringLiteral(" and new"));
        click(child<PictureButton>(w, "Picture3"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("文件已存盘"));
        // listDiaryFiles is the program's own lister, and it finds exactly the one name. The save
        // did not create a UTF-8 twin beside the original.
        QCOMPARE(listDiaryFiles(env->path(Folder0)), QStringList{name}); // Qt's own listing skips it
        QVERIFY(bytesOnDisk().contains("and new"));

        click(child<PictureButton>(w, "Picture4"));
        test::clickEntry(child<ListPanel>(w, "lbPIC")->File1, 0);
        click(child<ListPanel>(w, "lbPIC")->Picture15);
        // access is called on the raw byte path, proving the original file is gone, not some
        // re-encoded copy.
        QVERIFY(::access(path.constData(), F_OK) != 0);
        QCOMPARE(child<ListPanel>(w, "lbPIC")->File1->count(), 0);
    }

    // Clicking Label34 appends the category name at the end without formatting and leaves the
    // caret right after it. In this slot, the bold on the typed word is also gone afterwards.
    void categoryNameIsAppendedAsPlainText()
    {
        load();
        type(QStringLiteral("Day"));
        child<RichTextControl>(w, "Rich1")->setSelStart(0);
        child<RichTextControl>(w, "Rich1")->setSelLength(3);
        child<RichTextControl>(w, "Rich1")->setSelBold(true);
        click(child<PictureButton>(w, "Label34"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("Day正常日记"));
        // Three typed characters plus the four of the category name put the caret at 7.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(), 7);
        child<RichTextControl>(w, "Rich1")->setSelStart(0);
        child<RichTextControl>(w, "Rich1")->setSelLength(3);
        // The first three characters read as not bold after the append.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(false));
    }
};

// Creates the application object the widgets need and runs each private slot, with init before and
// cleanup after every one.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
