// The usual keys in every writing window, pressed as a person presses them; printing and the PDF of the
// main window's entry.
#include "EditorFixture.h"
#include "EntryFiles.h"
#include "platform/richtext/RichTextFormats.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace quillora;
using namespace quillora::test;

namespace {

// Entries written from the main window and the font-bar editor land in this folder; files() counts
// what each test leaves in it.
const QString Folder0 = QStringLiteral("user/userb/c0301a/");
const QString AnonymousFolder = QStringLiteral("user/usera/c0303a/"); // category index 2

// Sends the key where a person's keystroke would go: to the widget that has focus, or to the
// window when nothing has focus. Ctrl is the default modifier, so plain keys such as Escape must
// pass Qt::NoModifier.
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace

// The fixture is held as a member, so every environment, window and opening call goes through f.
// init starts it before each test function and cleanup stops it after.
class EditorKeysTest : public QObject
{
    Q_OBJECT

private:
    EditorFixture f;

    // Hidden files are listed too, so a stray file written anywhere in the folder still shows up
    // in the counts.
    QStringList files(const QString& relative) const
    {
        return QDir(f.env->path(relative)).entryList(QDir::Files | QDir::Hidden);
    }
    // The writing window of that designer name, shown and active, as a person reaches it.
    QWidget* reach(const QString& name)
    {
        // The main window's own name falls through every branch and keeps f.main. Any name other
        // than the three known windows is taken to be an anonymous editor.
        QWidget* window = f.main;
        if (name == QLatin1String(FontBarEditor::DesignerName))
            window = f.open<FontBarEditor>("Picture75");
        else if (name == QLatin1String(TransparentEditor::DesignerName))
            window = f.open<TransparentEditor>("Picture78");
        else if (name != QLatin1String(Form1::DesignerName)) {
            // Anonymous mode: the chooser in the editor's style, category 2.
            f.main->hide();
            // Only the antique editor's name picks the antique style; every other anonymous name
            // gets the default style.
            auto* chooser = f.ctx().windows().get<AnonymousChooser>();
            chooser->EditorStyle = name == QLatin1String(AntiqueStyleEditor::DesignerName)
                                       ? AnonymousChooser::Antique
                                       : AnonymousChooser::Default;
            chooser->show();
            // Clicking the third label chooses category 2. The editor it opens is then looked up
            // by its designer name.
            click(chooser->Label1[2]);
            window = f.ctx().windows().window(name);
        }
        // A window that never appeared, or never became active, returns null, so the caller's
        // QVERIFY fails instead of pressing keys into nothing.
        if (!window)
            return nullptr;
        // The wait for activation matters because press() uses the focus widget, and that must
        // belong to this window.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void formatUndoAndSelectKeysInEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        // One row per writing window, named after its designer name: five rows in all.
        for (const char* name :
             {Form1::DesignerName, FontBarEditor::DesignerName, TransparentEditor::DesignerName,
              DefaultStyleEditor::DesignerName, AntiqueStyleEditor::DesignerName})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void formatUndoAndSelectKeysInEveryWindow()
    {
        QFETCH(QString, window);
        QWidget* w = reach(window);
        QVERIFY(w);
        auto* body = w->findChild<RichTextControl*>(QStringLiteral("Rich1"));
        QVERIFY(body);
        // The text is five characters long, so the selection from 0 with length 2 covers only
        // "晴天".
        type(body, QStringLiteral("晴天 小雨"));
        body->setSelStart(0);
        body->setSelLength(2);

        // Each key switches its attribute on the selection, and a second press switches it off.
        press(w, Qt::Key_B);
        QCOMPARE(body->SelBold(), std::optional<bool>(true));
        press(w, Qt::Key_I);
        press(w, Qt::Key_U);
        QCOMPARE(body->SelItalic(), std::optional<bool>(true));
        QCOMPARE(body->SelUnderline(), std::optional<bool>(true));
        press(w, Qt::Key_B);
        QCOMPARE(body->SelBold(), std::optional<bool>(false));
        QCOMPARE(body->SelItalic(), std::optional<bool>(true)); // the others stay
        // A mixed selection turns bold as a whole.
        body->setSelStart(0);
        // A length of 5 selects the whole text, the italic, underlined "晴天" together with the
        // plain rest.
        body->setSelLength(5);
        press(w, Qt::Key_B);
        QCOMPARE(body->SelBold(), std::optional<bool>(true));

        // Undo and redo by key, with the focus in the body and elsewhere in the window.
        body->setSelStart(5);
        type(body, QStringLiteral("转晴"));
        const QString typed = body->Text();
        // Moving focus off the body checks that undo and redo still reach it from elsewhere in the
        // window.
        w->setFocus();
        // Typing may take more than one undo step, so two undos are checked only for a difference,
        // not for a particular earlier text.
        for (int i = 0; i < 2; ++i)
            press(w, Qt::Key_Z);
        QVERIFY(body->Text() != typed);
        // Ctrl+Y and Ctrl+Shift+Z each redo one step; together they must bring back exactly the
        // text that was typed.
        press(w, Qt::Key_Y);
        press(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(body->Text(), typed);

        // Ctrl+A selects the whole body from wherever the focus is.
        w->setFocus();
        press(w, Qt::Key_A);
        QCOMPARE(body->SelText(), typed);
        // Ctrl+A also moves the focus into the body, not just the selection.
        QVERIFY(body->hasFocus());
    }

    void lockedBodyIsLeftAlone()
    {
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("锁"));
        f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setLocked(true);
        f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(0);
        f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelLength(1);
        // On a locked body both the format key and the undo key do nothing: the character stays
        // unbolded and the text stays unchanged.
        press(f.main, Qt::Key_B);
        press(f.main, Qt::Key_Z);
        QCOMPARE(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelBold(),
                 std::optional<bool>(false));
        QCOMPARE(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), QStringLiteral("锁"));
    }

    void mainWindowSavesStartsNewAndClosesPanels()
    {
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("第一篇"));
        // The first save takes its file name from the environment's clock, hence the fixed name
        // below.
        press(f.main, Qt::Key_S);
        const QString first = QStringLiteral("2010年09月02日18时42分06秒.mmi");
        QCOMPARE(files(Folder0), QStringList{first});
        QVERIFY(!f.main->isChanged());

        // Ctrl+N saves silently first: the changed text reaches its file before the body empties.
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("，续"));
        press(f.main, Qt::Key_N);
        QCOMPARE(entryText(f.env->path(Folder0 + first)), QStringLiteral("第一篇，续"));
        QCOMPARE(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), QString());
        QCOMPARE(f.main->CurrentFileName(), QString());
        // Starting a new entry sets the naming choice back to the first option.
        QVERIFY(f.main->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());

        // Escape closes the open tool panel, then the diary list.
        f.main->openToolPanel(Form1::ToolPanel::Colour);
        QVERIFY(f.main->toolPanel(Form1::ToolPanel::Colour)->isVisible());
        press(f.main, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!f.main->toolPanel(Form1::ToolPanel::Colour)->isVisible());
        // Picture4 opens the diary list in place of the body; the second Escape closes it and
        // brings the body back.
        click(f.main->findChild<PictureButton*>(QStringLiteral("Picture4")));
        QVERIFY(f.main->findChild<ListPanel*>(QStringLiteral("lbPIC"))->isVisible());
        press(f.main, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!f.main->findChild<ListPanel*>(QStringLiteral("lbPIC"))->isVisible());
        QVERIFY(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->isVisible());
    }

    // A new entry typed and emptied again is no entry: the silent save of whatever way leads out of it
    // writes nothing, and nothing says it changed.
    void anEmptiedNewEntryIsNeverWritten_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Ctrl+N") << "ctrl-n";
        QTest::newRow("退出日记") << "exit";
        QTest::newRow("opening another entry") << "open";
    }
    void anEmptiedNewEntryIsNeverWritten()
    {
        QFETCH(QString, leave);
        // A separate control writes the entry "other" into the folder first, so the count at the
        // end is two: "other" plus the entry saved by Ctrl+S.
        RichTextControl writer;
        writer.setText(QStringLiteral("另一篇"));
        QVERIFY(writer.SaveFile(f.env->path(Folder0 + QStringLiteral("other"))));
        RichTextControl* body = f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"));
        type(body, QStringLiteral("第一篇"));
        press(f.main, Qt::Key_S);
        press(f.main, Qt::Key_N);
        type(body, QStringLiteral("x"));
        QTest::keyClick(body, Qt::Key_Backspace);
        // Ctrl+B on an empty body only sets a format for text to come; the typed "y" and its
        // deletion leave the body empty again.
        press(f.main, Qt::Key_B); // a format chosen for text never typed
        type(body, QStringLiteral("y"));
        QTest::keyClick(body, Qt::Key_Backspace);
        QCOMPARE(body->Text(), QString());
        QVERIFY(!f.main->hasUnsavedText());

        if (leave == QLatin1String("ctrl-n")) {
            press(f.main, Qt::Key_N);
            QCOMPARE(f.main->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("新日记"));
        } else if (leave == QLatin1String("exit")) {
            click(f.main->findChild<PictureButton*>(QStringLiteral("Picture8")));
            QVERIFY(!f.main->isVisible());
        } else {
            click(f.main->findChild<PictureButton*>(QStringLiteral("Picture4")));
            QListWidget* list = f.main->findChild<ListPanel*>(QStringLiteral("lbPIC"))->File1;
            const QList<QListWidgetItem*> other = list->findItems(QStringLiteral("other"), Qt::MatchExactly);
            QCOMPARE(other.size(), 1);
            const QPoint at = list->visualItemRect(other.first()).center();
            // A click selects the item and the double click at the same point opens it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(f.main->CurrentFileName(), QStringLiteral("other"));
        }
        // Two files means that none of the three ways out wrote a third file for the emptied new
        // entry.
        QCOMPARE(files(Folder0).size(), 2);
    }

    void failedSilentSaveKeepsTheText()
    {
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("存不下"));
        // The second option names the entry from Text6. A slash in that name makes the silent save
        // before Ctrl+N fail, so the body keeps its text and the status line reports it.
        f.main->findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
        f.main->findChild<QLineEdit*>(QStringLiteral("Text6"))
            ->setText(QStringLiteral("a/b")); // a name that would leave the folder
        press(f.main, Qt::Key_N);
        QCOMPARE(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QStringLiteral("存不下"));
        QVERIFY(f.main->findChild<QLabel*>(QStringLiteral("Label2"))
                    ->text()
                    .contains(QStringLiteral("没有新建日记")));
    }

    void printAndPdfOfTheEntry()
    {
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("打印这一篇"));
        f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))
            ->insertPicture(QImage(30, 20, QImage::Format_RGB32));
        QTemporaryDir out;

        // Cancelled: nothing is printed.
        press(f.main, Qt::Key_P);
        QCOMPARE(f.env->dialogs().printRequests.size(), 1);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());

        // The printer the user chose gets the entry with its picture.
        const QString printed = out.filePath(QStringLiteral("printed.pdf"));
        // The queued answer is the path where the fake printer's output lands, and that output is
        // a PDF.
        f.env->dialogs().printAnswers.push_back(printed);
        press(f.main, Qt::Key_P);
        const QByteArray pages = fileBytes(printed);
        QVERIFY(pages.startsWith("%PDF"));
        // Exactly one image object in the PDF: the picture inserted above.
        QCOMPARE(pages.count("/Subtype /Image"), 1);
        QCOMPARE(f.main->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("日记已送去打印。"));

        // Ctrl+Shift+P offers a PDF named after the entry and adds the extension the user left out.
        f.env->dialogs().saveFileAnswers.push_back(out.filePath(QStringLiteral("entry")));
        press(f.main, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // The count stays at two after the export, so the PDF is written without going through the
        // print dialog.
        QCOMPARE(f.env->dialogs().printRequests.size(), 2);
        QCOMPARE(f.env->dialogs().saveFileRequests.size(), 1);
        QVERIFY(f.env->dialogs().saveFileRequests[0].suggestedPath.endsWith(
            QStringLiteral("2010年09月02日18时42分06秒.pdf")));
        const QByteArray pdf = fileBytes(out.filePath(QStringLiteral("entry.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdf.count("/Subtype /Image"), 1);

        // A folder that cannot take the file: said in the status line.
        f.env->dialogs().saveFileAnswers.push_back(out.filePath(QStringLiteral("missing/entry.pdf")));
        press(f.main, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f.main->findChild<QLabel*>(QStringLiteral("Label2"))
                    ->text()
                    .startsWith(QStringLiteral("PDF 没能写成")));
    }

    void standaloneEditorSavesThroughTheMainWindow()
    {
        // reach() opens a FontBarEditor for this name, so the cast matches the window it returns.
        auto* editor = static_cast<FontBarEditor*>(reach(QString::fromLatin1(FontBarEditor::DesignerName)));
        QVERIFY(editor);
        type(editor->Rich1, QStringLiteral("精简界面写的"));
        // Ctrl+S in the editor writes the file the main window would write, under the same clock
        // name, and leaves the editor open with its document unmodified.
        press(editor, Qt::Key_S);
        const QString name = QStringLiteral("2010年09月02日18时42分06秒.mmi");
        QCOMPARE(entryText(f.env->path(Folder0 + name)), QStringLiteral("精简界面写的"));
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->Rich1->document()->isModified());

        // Ctrl+N: the editor and the main window both start a new entry.
        type(editor->Rich1, QStringLiteral("再写"));
        // Ctrl+N first saves silently, appending "再写" to the file, then empties both the editor's
        // body and the main window's.
        press(editor, Qt::Key_N);
        QCOMPARE(entryText(f.env->path(Folder0 + name)), QStringLiteral("精简界面写的再写"));
        QCOMPARE(editor->Rich1->Text(), QString());
        QCOMPARE(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), QString());
    }

    void anonymousEditorsSaveAskAndClosePanels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("default style") << QString::fromLatin1(DefaultStyleEditor::DesignerName);
        QTest::newRow("antique style") << QString::fromLatin1(AntiqueStyleEditor::DesignerName);
    }
    void anonymousEditorsSaveAskAndClosePanels()
    {
        QFETCH(QString, window);
        QWidget* w = reach(window);
        QVERIFY(w);
        auto* body = w->findChild<RichTextControl*>(QStringLiteral("Rich1"));
        type(body, QStringLiteral("匿名"));
        press(w, Qt::Key_S);
        // Named as the save button names it (the antique editor by its title before the clock ticks).
        const QStringList saved = files(AnonymousFolder);
        QCOMPARE(saved.size(), 1);

        // Unsaved text: Ctrl+N asks; staying keeps it, not saving empties the body.
        type(body, QStringLiteral("，未存"));
        // No save answer is queued yet, so the question is asked and counted, and the body keeps
        // its text as if the user chose to stay.
        press(w, Qt::Key_N);
        QCOMPARE(f.env->dialogs().saveQuestions.size(), 1);
        QCOMPARE(body->Text(), QStringLiteral("匿名，未存"));
        // Discard empties the body without saving, so the file keeps only the text saved before.
        f.env->dialogs().saveAnswers.push_back(SaveAnswer::Discard);
        press(w, Qt::Key_N);
        QCOMPARE(body->Text(), QString());
        QCOMPARE(entryText(f.env->path(AnonymousFolder + saved[0])), QStringLiteral("匿名"));

        // Escape hides the graphics panel.
        QWidget* panel = w->findChild<QWidget*>(window == QLatin1String(DefaultStyleEditor::DesignerName)
                                                    ? QStringLiteral("Picture21")
                                                    : QStringLiteral("Picture5"));
        QVERIFY(panel);
        panel->show();
        press(w, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!panel->isVisible());
    }
};

// The test class is declared in this file, so its moc output is included here.
QTEST_MAIN(EditorKeysTest)
#include "tst_editorkeys.moc"
