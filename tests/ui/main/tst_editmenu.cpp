// The menu "编辑" of the main window, driven as a person does: a right-button press on the body, then
// clicks on the items (through the submenus), with the dialogs answered by script. Checked on the body,
// the clipboard and, for pictures and objects, on the saved diary file.
#include "Drive.h"
#include "MainWindowFixture.h"
#include "Menus.h"
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "platform/richtext/RichTextFormats.h"
#include "ui/main/Form1.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace quillora;
using namespace quillora::test;

namespace {

// Folder, relative to the test environment, that holds the diary files of the category the window
// has open. The category export picks up only entries written here, and saveAndReopen expects a
// save to leave exactly one file in it.
const QString Folder0 = QStringLiteral("user/userb/c0301a/");
// Each picture or embedded file sits in the body's text as this one character, so expected Text()
// strings put it in where an object stands.
const QChar Object = QChar::ObjectReplacementCharacter;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// What the clipboard offers; nothing at all after it was emptied.
QStringList clipboardFormats()
{
    // mimeData() can be null once the clipboard is cleared, and it is turned into an empty list so
    // callers can simply assert isEmpty().
    const QMimeData* data = clipboard()->mimeData();
    return data ? data->formats() : QStringList();
}

// Solid one-colour image. Its size is what objectsOf reports back for a picture made from it:
// QSize(10, 6) comes back as "picture 10x6".
QImage smallPicture(const QColor& colour, QSize size = QSize(12, 8))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What the body holds as pictures and embedded files, in order: "picture WxH" or "file NAME SIZE".
QStringList objectsOf(const QTextDocument* doc)
{
    QStringList out;
    // Walks every block, then every fragment in it, then every character, so objects are listed in
    // the order they stand in the body.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Neighbouring characters with the same format share one fragment, so two identical
            // objects side by side can fall in one fragment. Scanning each character counts both
            // of them.
            for (int i = 0; i < f.text().size(); ++i) {
                if (f.text()[i] != Object)
                    continue;
                const QTextCharFormat format = f.charFormat();
                // Pictures are recognised first, then embedded files. Any other object still
                // yields an entry, so it shows up in a comparison instead of being dropped.
                if (isPicture(format)) {
                    const QSizeF s = pictureDisplaySize(format);
                    out << QStringLiteral("picture %1x%2").arg(s.width()).arg(s.height());
                } else if (isEmbeddedFile(format)) {
                    // Reports the stored bytes' count, not a size on disk. The template test
                    // compares it with the byte size of the file that was embedded.
                    out << QStringLiteral("file %1 %2")
                               .arg(format.property(RichObject::FileName).toString())
                               .arg(format.property(RichObject::Bytes).toByteArray().size());
                } else {
                    out << QStringLiteral("unknown object");
                }
            }
        }
    }
    return out;
}

} // namespace

// Slots run in declaration order, and init/cleanup start and end a fresh program around each one,
// so no body, clipboard or dialog answer carries over between them.
class EditMenuTest : public QObject, public test::MainWindowFixture
{
    Q_OBJECT

private:
    // Looked up on every call rather than stored, so each test reaches the command set of the
    // window its own init started.
    QMenu* menu() const { return w->findChild<EditCommandSet*>()->menu(); }

    // Right button on the body, then a click on each caption in turn (a submenu opens on its click).
    void choose(const QStringList& path)
    {
        // The right-button press goes to the body's viewport, the same widget a person would
        // click, and the menu that opens must be this one.
        test::chooseFromMenu(child<RichTextControl>(w, "Rich1")->viewport(), menu(), path);
    }
    // Each caption is reached through its parent submenu, "文字快捷设置" for the text styles and "添加"
    // for the inserts.
    void quick(const QString& caption) { choose({QStringLiteral("文字快捷设置"), caption}); }
    void insert(const QString& caption) { choose({QStringLiteral("添加"), caption}); }

    // The length counts forward from the start: in "before after", select(7, 5) covers "after".
    void select(int start, int length)
    {
        child<RichTextControl>(w, "Rich1")->setSelStart(start);
        child<RichTextControl>(w, "Rich1")->setSelLength(length);
    }
    void setBody(const QString& text)
    {
        // The caret goes back to 0 so no selection from the earlier text applies to the new one.
        child<RichTextControl>(w, "Rich1")->setText(text);
        select(0, 0);
    }
    // Saves with 保存日记 and reads the file back into a fresh control.
    std::unique_ptr<RichTextControl> saveAndReopen()
    {
        // Picture3 is the save button. The check below expects the save to have produced exactly
        // one file in Folder0.
        click(child<PictureButton>(w, "Picture3"));
        const QStringList files = QDir(env->path(Folder0)).entryList(QDir::Files);
        auto reader = std::make_unique<RichTextControl>();
        // With no file or several files the status label is logged and an empty reader is
        // returned, so the caller's comparisons fail with readable output.
        if (files.size() != 1) {
            qWarning() << "saved files:" << files << child<QLabel>(w, "Label2")->text();
            return reader;
        }
        QString error;
        // A load failure is only logged; the empty reader then makes the comparisons that follow
        // fail.
        if (!reader->LoadFile(env->path(Folder0 + files.first()), &error))
            qWarning() << "reopen failed:" << error;
        return reader;
    }
    void copyTemplates()
    {
        // The templates are copied into the environment's root. The inserts "添加画笔", "添加Word" and
        // "添加Excel" embed 1.bmp, Doc1.doc and 1.xls from there, as
        // templatesEmbedCopiesAndStayUnchanged shows.
        for (const char* name : {"1.bmp", "Doc1.doc", "1.xls"}) {
            const QString file = QString::fromLatin1(name);
            QVERIFY(
                QFile::copy(QStringLiteral(QUILLORA_TEMPLATES) + QLatin1Char('/') + file, env->path(file)));
        }
    }

private slots:
    void init()
    {
        startProgram();
        // The clock is pinned so anything the program reads from it is the same on every run.
        env->clock().set(QDateTime(QDate(2024, 5, 7), QTime(9, 3, 2)));
        loadAtCorner();
        // Cleared so tests that rely on an empty clipboard, such as pasting a picture from
        // nothing, start from one.
        clipboard()->clear();
    }
    void cleanup() { endProgram(); }

    // The window's own commands are found in the menu too, with their keys beside them: the search,
    // the calendar, printing, and the export of the category or the whole diary into one document.
    void theMenuOffersTheWindowsCommandsWithTheirKeys()
    {
        // An empty QKeySequence marks a command that must have no key at all, as both exports do.
        const struct
        {
            const char* name;
            QKeySequence keys;
        } items[] = {{"mnuSearch", QKeySequence(Qt::CTRL | Qt::Key_F)},
                     {"mnuCalendar", QKeySequence(Qt::CTRL | Qt::Key_D)},
                     {"mnuPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
                     {"mnuExportCategory", QKeySequence()},
                     {"mnuExportDiary", QKeySequence()}};
        for (const auto& item : items) {
            // QVERIFY2 names the missing command before its shortcut is compared, since a null
            // action could not be compared.
            QAction* a = w->findChild<EditCommandSet*>()->command(QString::fromLatin1(item.name));
            QVERIFY2(a, item.name);
            QCOMPARE(a->shortcut(), item.keys);
        }
        // "退出" stays the last item.
        QCOMPARE(menu()->actions().last()->objectName(), QStringLiteral("mnuExit"));
        // The buttons' tooltips show the same keys: Picture4 carries both Ctrl+F and Ctrl+D, and
        // Picture3 carries Ctrl+P.
        QVERIFY(child<PictureButton>(w, "Picture4")->toolTip().contains(QStringLiteral("Ctrl+F")));
        QVERIFY(child<PictureButton>(w, "Picture4")->toolTip().contains(QStringLiteral("Ctrl+D")));
        QVERIFY(child<PictureButton>(w, "Picture3")->toolTip().contains(QStringLiteral("Ctrl+P")));

        choose({QStringLiteral("日记日历")});
        QWidget* calendar = env->ctx().windows().window(QStringLiteral("RLfrm"));
        // QTRY_VERIFY polls, because the calendar window may be shown only after the menu's click
        // has been processed.
        QTRY_VERIFY(calendar && calendar->isVisible());
    }

    void exportWritesTheCategoryOrTheWholeDiary()
    {
        // The second category's folder is created here so the whole-diary export has two
        // categories to join.
        QVERIFY(QDir().mkpath(env->path("user/userb/c0302a/")));
        for (const auto& [folder, text] :
             {std::pair{Folder0, "first category entry"},
              std::pair{QStringLiteral("user/userb/c0302a/"), "second category"}}) {
            // Both folders get an entry under the same file name with a small RTF body, and only
            // the text tells them apart in the exported files.
            QFile f(env->path(folder + QStringLiteral("2024-05-01.mmi")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("{\\rtf1\\ansi ") + text + "}");
        }
        QTemporaryDir out;
        // A name typed without its kind becomes a web page.
        env->dialogs().saveFileAnswers.push_back(out.filePath(QStringLiteral("category")));
        choose({QStringLiteral("导出本类日记...")});
        QFile category(out.filePath(QStringLiteral("category.html")));
        QVERIFY2(category.open(QIODevice::ReadOnly), qPrintable(child<QLabel>(w, "Label2")->text()));
        const QString page = QString::fromUtf8(category.readAll());
        QVERIFY(page.contains(QStringLiteral("first category entry")));
        // The category export leaves out the other folder's entry, and the status label names the
        // file that was written, extension added.
        QVERIFY(!page.contains(QStringLiteral("second category")));
        QVERIFY(child<QLabel>(w, "Label2")->text().contains(out.filePath(QStringLiteral("category.html"))));

        // A name typed with ".txt" is written under that exact name, and this time both
        // categories' entries are included.
        env->dialogs().saveFileAnswers.push_back(out.filePath(QStringLiteral("diary.txt")));
        choose({QStringLiteral("导出全部日记...")});
        QFile whole(out.filePath(QStringLiteral("diary.txt")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(whole.readAll());
        QVERIFY(text.contains(QStringLiteral("first category entry")));
        QVERIFY(text.contains(QStringLiteral("second category")));

        // A cancelled dialog writes nothing; a place that cannot be written is said.
        choose({QStringLiteral("导出全部日记...")});
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2);
        // The "missing" subfolder does not exist in the temporary folder, so the write fails and
        // the status label reports it.
        env->dialogs().saveFileAnswers.push_back(out.filePath(QStringLiteral("missing/diary.html")));
        choose({QStringLiteral("导出全部日记...")});
        QVERIFY2(child<QLabel>(w, "Label2")->text().startsWith(QStringLiteral("日记没能导出")),
                 qPrintable(child<QLabel>(w, "Label2")->text()));
    }

    void rightButtonOpensTheMenuAtThePointer()
    {
        QWidget* viewport = child<RichTextControl>(w, "Rich1")->viewport();
        // A left click on the body must not open the menu; only the right button does.
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(30, 40));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(30, 40));
        QVERIFY(!menu()->isVisible());

        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(30, 40));
        // The menu opens on the press, before the release, and its top-left corner is the press
        // point mapped to the screen.
        QTRY_VERIFY(menu()->isVisible());
        QCOMPARE(menu()->title(), QStringLiteral("编辑"));
        QCOMPARE(menu()->pos(), viewport->mapToGlobal(QPoint(30, 40)));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(30, 40));

        // Flattens the menu for one comparison: a submenu's items follow its caption in
        // parentheses, and the separator appears as an empty caption.
        QStringList items;
        for (QAction* a : menu()->actions()) {
            QString item = a->text();
            if (a->menu()) {
                QStringList sub;
                for (QAction* s : a->menu()->actions())
                    sub << s->text();
                item += QLatin1Char('(') + sub.join(QLatin1Char(',')) + QLatin1Char(')');
            }
            items << item;
        }
        QCOMPARE(
            items,
            (QStringList{
                "字体综合设置", "文字颜色设置",
                "文字快捷设置(文字加粗,文字斜体,文字下划线,文字左对齐,文字右对齐,文字居中,文字放大,文字缩小)",
                "全部选择", "复制", "剪切", "粘贴", "粘贴图片",
                "添加(添加图片,添加附件,添加画笔,添加Word,添加Excel)",
                // the window's own commands, after a line
                "", "查找日记", "日记日历", "打印日记", "日记存为 PDF", "导出本类日记...", "导出全部日记...",
                "退出"}));
        // Hidden so the next choose() starts with the menu closed.
        menu()->hide();

        // "退出" only closes the menu.
        setBody(QStringLiteral("unchanged"));
        select(0, 3);
        // The modified flag is cleared so the check after "退出" can show that nothing at all was
        // written to the body.
        child<RichTextControl>(w, "Rich1")->document()->setModified(false);
        choose({QStringLiteral("退出")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("unchanged"));
        QVERIFY(!child<RichTextControl>(w, "Rich1")->document()->isModified());
    }

    void styleTogglesTwiceRestore_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("bold") << QStringLiteral("文字加粗");
        QTest::newRow("italic") << QStringLiteral("文字斜体");
        QTest::newRow("underline") << QStringLiteral("文字下划线");
    }
    void styleTogglesTwiceRestore()
    {
        QFETCH(QString, caption);
        // std::optional is compared as a whole, so the check also fails if the control reports no
        // single value for the selection.
        const auto attribute = [&]() -> std::optional<bool> {
            if (caption == QStringLiteral("文字加粗"))
                return child<RichTextControl>(w, "Rich1")->SelBold();
            if (caption == QStringLiteral("文字斜体"))
                return child<RichTextControl>(w, "Rich1")->SelItalic();
            return child<RichTextControl>(w, "Rich1")->SelUnderline();
        };
        setBody(QStringLiteral("a quiet evening"));
        // Covers "quiet" in "a quiet evening".
        select(2, 5);
        quick(caption);
        QCOMPARE(attribute(), std::optional<bool>(true));
        // The command gives the focus back to the body after the menu closes.
        QVERIFY(child<RichTextControl>(w, "Rich1")->hasFocus());
        quick(caption);
        QCOMPARE(attribute(), std::optional<bool>(false));
        // "a " was never styled, so it still reads false after the selection was toggled on and
        // off.
        select(0, 2); // the rest never changed
        QCOMPARE(attribute(), std::optional<bool>(false));
    }

    void sizeStepsAreOnePoint()
    {
        setBody(QStringLiteral("size"));
        select(0, 4);
        // 10.5 going to 11.5 and back shows the step is exactly one point and a fractional size is
        // not rounded.
        QVERIFY(child<RichTextControl>(w, "Rich1")->setSelFontSize(10.5));
        quick(QStringLiteral("文字放大"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(11.5));
        quick(QStringLiteral("文字缩小"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(10.5));

        // a selection of two sizes has none to step from
        select(0, 2);
        // "si" becomes 20 while "ze" stays 10.5, so the whole word has no single size, and the
        // step over all four characters must leave both halves as they were.
        child<RichTextControl>(w, "Rich1")->setSelFontSize(20);
        select(0, 4);
        quick(QStringLiteral("文字放大"));
        select(0, 2);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(20));
        select(2, 2);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(10.5));

        // at the smallest size the control takes, a further step changes nothing
        select(0, 4);
        // 1 point is used as the smallest size the control takes; a further step down still reads
        // 1.
        child<RichTextControl>(w, "Rich1")->setSelFontSize(1);
        quick(QStringLiteral("文字缩小"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(1));
    }

    void alignmentWritesOnlyWhenItDiffers()
    {
        // Two paragraphs. The CRLF counts as two positions, so position 6 falls in "two" and
        // select(0, 8) spans the whole text.
        setBody(QStringLiteral("one\r\ntwo"));
        select(1, 0);
        quick(QStringLiteral("文字居中"));
        // The values the control reports: 2 after "文字居中", 1 after "文字右对齐", 0 after "文字左对齐".
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelAlignment(), std::optional<int>(2));
        select(6, 0);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelAlignment(),
                 std::optional<int>(0)); // only the touched paragraph

        select(1, 0);
        // With the flag cleared, centring an already centred paragraph must leave the document
        // unmodified, which shows the alignment is written only when it differs.
        child<RichTextControl>(w, "Rich1")->document()->setModified(false);
        quick(QStringLiteral("文字居中"));
        QVERIFY(!child<RichTextControl>(w, "Rich1")->document()->isModified());
        quick(QStringLiteral("文字右对齐"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelAlignment(), std::optional<int>(1));
        // The first paragraph is right-aligned and the second left, so the selection is mixed and
        // the new alignment is written to both.
        select(0, 8); // both paragraphs, mixed: set
        quick(QStringLiteral("文字左对齐"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelAlignment(), std::optional<int>(0));
    }

    void selectAllTakesTheWholeText()
    {
        setBody(QString());
        // The focus is moved away first, so the check below shows the command itself returns the
        // focus to the body.
        child<PictureButton>(w, "Picture2")->setFocus();
        choose({QStringLiteral("全部选择")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelLength(), 0);
        QVERIFY(child<RichTextControl>(w, "Rich1")->hasFocus());

        setBody(QStringLiteral("line one\r\nline two"));
        choose({QStringLiteral("全部选择")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStart(), 0);
        // 18 is 8 characters of "line one", 2 for the CRLF and 8 of "line two".
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelLength(), 18);
    }

    void copyCutAndPasteCarryPlainText()
    {
        setBody(QStringLiteral("ab plain"));
        select(1, 0);
        // Body becomes "a", picture, "b plain": the picture takes position 1.
        QVERIFY(child<RichTextControl>(w, "Rich1")->insertPicture(smallPicture(Qt::red)));
        select(0, 3);
        child<RichTextControl>(w, "Rich1")->setSelBold(true);
        select(0, 3); // "a", the picture, "b", bold
        choose({QStringLiteral("复制")});
        // Only plain text is offered: the picture is dropped from the copy and "ab" remains,
        // without its bold.
        QCOMPARE(clipboardFormats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(clipboard()->text(), QStringLiteral("ab"));

        // pasted after the plain word: the characters only, no picture, no bold of their own
        select(9, 0);
        choose({QStringLiteral("粘贴")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("a") + Object + QStringLiteral("b plainab")));
        // The pasted "ab" sits at 9 and 10, and it carries no bold of its own although it was
        // copied from bold text.
        select(9, 2);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(false));

        select(9, 2);
        choose({QStringLiteral("剪切")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("a") + Object + QStringLiteral("b plain")));
        // Cut leaves the clipboard with the same two characters it removed.
        QCOMPARE(clipboard()->text(), QStringLiteral("ab"));

        // copying nothing leaves the clipboard empty, and pasting it changes nothing
        select(1, 0);
        // An empty selection still copies, and that leaves the clipboard with no formats at all,
        // replacing the "ab" left by the cut.
        choose({QStringLiteral("复制")});
        QVERIFY(clipboardFormats().isEmpty());
        choose({QStringLiteral("粘贴")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("a") + Object + QStringLiteral("b plain")));
    }

    void pasteInsertsTextThenTheBitmap()
    {
        setBody(QStringLiteral("[]"));
        select(1, 0);
        // The clipboard takes ownership of the QMimeData handed to setMimeData, so it is not
        // deleted here.
        auto* data = new QMimeData;
        data->setText(QStringLiteral("雨后"));
        data->setImageData(smallPicture(Qt::blue, QSize(10, 6)));
        clipboard()->setMimeData(data);
        choose({QStringLiteral("粘贴")});
        // Text and image together: the text goes in first at the caret, then the bitmap as one
        // picture after it, both inside the brackets.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("[雨后") + Object + QStringLiteral("]")));
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()),
                 QStringList{QStringLiteral("picture 10x6")});
    }

    void pastePictureCarriesABitmapAsOnePicture()
    {
        setBody(QStringLiteral("before after"));
        select(7, 5); // "after" is replaced
        clipboard()->setImage(smallPicture(Qt::green, QSize(16, 9)));
        choose({QStringLiteral("粘贴图片")});
        // The selected "after" is replaced by the one picture.
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QString(QStringLiteral("before ") + Object));
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()),
                 QStringList{QStringLiteral("picture 16x9")});
        // The command leaves the clipboard empty and the set's scratch control empty and hidden,
        // and the focus is back in the body.
        QVERIFY(clipboardFormats().isEmpty());
        QVERIFY(w->findChild<EditCommandSet*>()->scratch()->Text().isEmpty());
        QVERIFY(!w->findChild<EditCommandSet*>()->scratch()->isVisible());
        QVERIFY(child<RichTextControl>(w, "Rich1")->hasFocus());
    }

    void pastePictureTakesRtfTextFormatted()
    {
        setBody(QStringLiteral("<>"));
        select(1, 0);
        const QString rtf =
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain {\\b strong}}");
        clipboard()->setText(rtf);
        choose({QStringLiteral("粘贴图片")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("<plain strong>"));
        // "<" is at 0, "plain" at 1 to 5, the space at 6 and "strong" at 7 to 12.
        select(7, 6);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(true));
        select(1, 5);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(false));
        // Unlike a bitmap, RTF text is left on the clipboard after the command.
        QCOMPARE(clipboard()->text(), rtf); // left as it was

        // text that is not RTF still arrives, as it is
        clipboard()->setText(QStringLiteral("plain words"));
        select(0, 0);
        choose({QStringLiteral("粘贴图片")});
        // Non-RTF text goes in unchanged at the caret, here before "<".
        QVERIFY(child<RichTextControl>(w, "Rich1")->Text().startsWith(QStringLiteral("plain words<")));
    }

    // A picture takes the look of the text around it, so what is typed after it keeps that size, also
    // when the caret comes back after it later.
    void textAfterAPastedPictureKeepsTheSizeAroundIt()
    {
        setBody(QStringLiteral("before"));
        select(0, 6);
        // The whole body is set to 14 points, then the caret is placed at its end, where the
        // picture goes.
        child<RichTextControl>(w, "Rich1")->setSelFontSize(14);
        select(6, 0);
        clipboard()->setImage(smallPicture(Qt::green, QSize(16, 9)));
        choose({QStringLiteral("粘贴图片")});
        // "x" is typed straight after the picture, at position 7.
        QTest::keyClicks(child<RichTextControl>(w, "Rich1"), QStringLiteral("x"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("before") + Object + QStringLiteral("x")));
        select(7, 1);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(14));
        // A caret set back to just after the picture, at 7, types "y" there with the same 14
        // points.
        select(7, 0);
        QTest::keyClicks(child<RichTextControl>(w, "Rich1"), QStringLiteral("y"));
        select(7, 1);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelText(), QStringLiteral("y"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(14));
    }

    void pastePictureWithAnEmptyClipboardKeepsTheSelection()
    {
        setBody(QStringLiteral("keep this"));
        // The clipboard was cleared in init, so the command has nothing to insert and "this" stays
        // in place and selected.
        select(5, 4);
        choose({QStringLiteral("粘贴图片")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(), QStringLiteral("keep this"));
        QVERIFY(objectsOf(child<RichTextControl>(w, "Rich1")->document()).isEmpty());
        QVERIFY(clipboardFormats().isEmpty());
        QVERIFY(w->findChild<EditCommandSet*>()->scratch()->Text().isEmpty());
    }

    void fontDialogFindsTheWindowAtTheBack()
    {
        // Label80 puts the window on top; the dialog must open with that dropped.
        click(child<PictureButton>(w, "Label80")); // kept on top
        QVERIFY(isKeptOnTop(w));
        bool onTopWhenItOpened = true;
        QColor backLamp;
        // Runs as the scripted dialog opens and records the state at that moment, after the
        // command changed it.
        env->dialogs().whenOpening = [&] {
            onTopWhenItOpened = isKeptOnTop(w);
            backLamp = child<Lamp>(w, "Shape7")->fillColor();
        };
        choose({QStringLiteral("字体综合设置")});
        QCOMPARE(env->dialogs().fontRequests.size(), 1);
        QVERIFY(!onTopWhenItOpened);
        // The lamp Shape7 must show this colour while the dialog is open.
        QCOMPARE(backLamp, QColor(0, 255, 0));
        // Cleared because the hook captures locals of this function by reference.
        env->dialogs().whenOpening = nullptr;
    }

    void fontDialogCopiesInAndBack()
    {
        setBody(QStringLiteral("font test"));
        select(0, 4);
        child<RichTextControl>(w, "Rich1")->setSelFontName(QStringLiteral("DejaVu Serif"));
        child<RichTextControl>(w, "Rich1")->setSelFontSize(14);
        child<RichTextControl>(w, "Rich1")->setSelBold(true);
        child<RichTextControl>(w, "Rich1")->setSelColor(QColor(10, 120, 30));

        // cancelled: the dialog saw the selection, the selection keeps it
        choose({QStringLiteral("字体综合设置")});
        QCOMPARE(env->dialogs().fontRequests.size(), 1);
        const FontChoice seen = env->dialogs().fontRequests.last();
        QCOMPARE(seen.name, QStringLiteral("DejaVu Serif"));
        QCOMPARE(seen.pointSize, 14.0);
        QVERIFY(seen.bold && !seen.italic && !seen.underline && !seen.strikeOut);
        QCOMPARE(seen.color, QColor(10, 120, 30));
        // The flags value is compared exactly as the command passes it.
        QCOMPARE(seen.flags, 0x40103);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontName(),
                 std::optional<QString>(QStringLiteral("DejaVu Serif")));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(14));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(true));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelColor(), std::optional<QColor>(QColor(10, 120, 30)));
        QVERIFY(child<RichTextControl>(w, "Rich1")->hasFocus());

        // confirmed: every value goes back to the selection
        FontChoice answer = seen;
        answer.name = QStringLiteral("DejaVu Sans");
        answer.pointSize = 18;
        answer.bold = false;
        answer.italic = true;
        answer.underline = true;
        answer.strikeOut = true;
        env->dialogs().fontAnswers.push_back(answer);
        choose({QStringLiteral("字体综合设置")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontName(),
                 std::optional<QString>(QStringLiteral("DejaVu Sans")));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(18));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelBold(), std::optional<bool>(false));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelItalic(), std::optional<bool>(true));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelUnderline(), std::optional<bool>(true));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelStrikeThru(), std::optional<bool>(true));

        // over mixed sizes the dialog shows its last size, and a cancel leaves the sizes as they were
        select(0, 9);
        choose({QStringLiteral("字体综合设置")});
        QCOMPARE(env->dialogs().fontRequests.last().pointSize, 18.0);
        select(0, 4);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelFontSize(), std::optional<double>(18));
        select(5, 4);
        // The cancel leaves "test" at its own size, not at the 18 the dialog showed.
        QVERIFY(child<RichTextControl>(w, "Rich1")->SelFontSize() != std::optional<double>(18));
    }

    void colourDialogColoursTheSelection()
    {
        setBody(QStringLiteral("colour"));
        select(0, 3);
        // A queued colour is returned as the confirmed choice and applied to "col".
        env->dialogs().colorAnswers.push_back(QColor(200, 30, 40));
        choose({QStringLiteral("文字颜色设置")});
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelColor(), std::optional<QColor>(QColor(200, 30, 40)));
        QVERIFY(child<RichTextControl>(w, "Rich1")->hasFocus());

        // the dialog opens on the colour last chosen; a cancel changes nothing
        select(3, 3);
        const std::optional<QColor> before = child<RichTextControl>(w, "Rich1")->SelColor();
        choose({QStringLiteral("文字颜色设置")});
        // Cancelled, with no answer queued: the request shows the dialog opened on the colour
        // confirmed before.
        QCOMPARE(env->dialogs().colorRequests.last(), QColor(200, 30, 40));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelColor(), before);
    }

    void templatesEmbedCopiesAndStayUnchanged()
    {
        copyTemplates();
        const QByteArray xls = test::fileBytes(env->path(QStringLiteral("1.xls")));
        QVERIFY(!xls.isEmpty());
        setBody(QString());
        // Each insert embeds its own copy, so two Excel inserts give two equal entries of the
        // template's byte size.
        insert(QStringLiteral("添加Excel"));
        insert(QStringLiteral("添加Excel"));
        insert(QStringLiteral("添加Word"));
        insert(QStringLiteral("添加画笔"));
        const QString size = QString::number(xls.size());
        const QStringList expected{
            QStringLiteral("file 1.xls ") + size, QStringLiteral("file 1.xls ") + size,
            QStringLiteral("file Doc1.doc %1")
                .arg(test::fileBytes(env->path(QStringLiteral("Doc1.doc"))).size()),
            QStringLiteral("file 1.bmp %1").arg(test::fileBytes(env->path(QStringLiteral("1.bmp"))).size())};
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()), expected);
        // The template on disk is byte for byte what it was before embedding.
        QCOMPARE(test::fileBytes(env->path(QStringLiteral("1.xls"))), xls);

        // a missing template inserts nothing
        QVERIFY(QFile::remove(env->path(QStringLiteral("Doc1.doc"))));
        insert(QStringLiteral("添加Word"));
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()).size(), 4);
    }

    void pictureFileGoesInAsAPicture()
    {
        const QString bmp = env->path(QStringLiteral("photo.bmp"));
        QVERIFY(smallPicture(Qt::yellow, QSize(20, 14)).save(bmp, "BMP"));
        setBody(QStringLiteral("xy"));
        select(1, 0);
        // The clipboard holds text beforehand, and the check after the insert shows the command
        // leaves it empty.
        clipboard()->setText(QStringLiteral("old clipboard"));
        env->dialogs().fileAnswers.push_back(FileChoice{bmp, 2});
        insert(QStringLiteral("添加图片"));
        const FakeDialogs::FileRequest request = env->dialogs().fileRequests.last();
        QCOMPARE(request.filter, QStringLiteral("JPEG Filter (*.JPG)|*.jpg|Windows bitmap (*.BMP)|*.bmp|"
                                                "Compuserve GIF(*.gif)|*.gif|All files|*.*"));
        // The dialog is asked to open on filter index 1 with this exact filter string.
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("x") + Object + QStringLiteral("y")));
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()),
                 QStringList{QStringLiteral("picture 20x14")});
        QVERIFY(clipboardFormats().isEmpty());
        QVERIFY(w->findChild<EditCommandSet*>()->scratch()->Text().isEmpty());
        // After the insert the Picture81 label is not visible.
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("Picture81"))->isVisible());

        // cancelled, or a file that is no picture: nothing arrives and the selection stays
        const QString notPicture = env->path(QStringLiteral("notes.bmp"));
        test::writeBytes(notPicture, "not a picture");
        env->dialogs().fileAnswers.push_back(FileChoice{notPicture, 2});
        select(0, 1);
        // The first insert takes the answer for the file that is no picture; the second has no
        // answer and counts as cancelled. Neither changes the text, and "x" stays selected.
        insert(QStringLiteral("添加图片"));
        insert(QStringLiteral("添加图片"));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->Text(),
                 QString(QStringLiteral("x") + Object + QStringLiteral("y")));
        QCOMPARE(child<RichTextControl>(w, "Rich1")->SelText(), QStringLiteral("x"));
    }

    void attachmentEmbedsTheChosenFile()
    {
        const QString notes = env->path(QStringLiteral("notes.txt"));
        // "twelve bytes" is 12 bytes long, hence "file notes.txt 12" below.
        test::writeBytes(notes, "twelve bytes");
        setBody(QString());
        env->dialogs().fileAnswers.push_back(FileChoice{notes, 7});
        insert(QStringLiteral("添加附件"));
        const FakeDialogs::FileRequest request = env->dialogs().fileRequests.last();
        QCOMPARE(request.filter, QStringLiteral("Microsoft Word (*.DOC)|*.doc|Microsoft Excel (*.xls)|*.xls|"
                                                "Windows 3.1 Write|*.wri|BMP image|*.bmp|GIF image|*.gif|"
                                                "JPG image|*.jpg|All files|*.*"));
        // The attachment dialog is asked to open on filter index 7.
        QCOMPARE(request.filterIndex, 7);
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()),
                 QStringList{QStringLiteral("file notes.txt 12")});

        insert(QStringLiteral("添加附件")); // cancelled
        QCOMPARE(objectsOf(child<RichTextControl>(w, "Rich1")->document()).size(), 1);
    }

    void insertedPicturesAndObjectsSurviveSaveAndReopen()
    {
        copyTemplates();
        const QString bmp = env->path(QStringLiteral("photo.bmp"));
        QVERIFY(smallPicture(Qt::yellow, QSize(20, 14)).save(bmp, "BMP"));
        setBody(QStringLiteral("今天"));
        select(2, 0);
        env->dialogs().fileAnswers.push_back(FileChoice{bmp, 2});
        // Seven objects go in: a picture file, a pasted bitmap, a bitmap pasted through "粘贴", the
        // paint, Word and Excel templates, and the workbook as an attachment.
        insert(QStringLiteral("添加图片"));
        clipboard()->setImage(smallPicture(Qt::green, QSize(16, 9)));
        choose({QStringLiteral("粘贴图片")});
        auto* data = new QMimeData;
        data->setImageData(smallPicture(Qt::blue, QSize(10, 6)));
        clipboard()->setMimeData(data);
        choose({QStringLiteral("粘贴")});
        insert(QStringLiteral("添加画笔"));
        insert(QStringLiteral("添加Word"));
        insert(QStringLiteral("添加Excel"));
        env->dialogs().fileAnswers.push_back(FileChoice{env->path(QStringLiteral("1.xls")), 7});
        insert(QStringLiteral("添加附件"));
        const QStringList inserted = objectsOf(child<RichTextControl>(w, "Rich1")->document());
        QCOMPARE(inserted.size(), 7);

        const std::unique_ptr<RichTextControl> reopened = saveAndReopen();
        // The reopened file must give the same text and the same objects, in the same order and
        // with the same sizes.
        QCOMPARE(reopened->Text(), child<RichTextControl>(w, "Rich1")->Text());
        QCOMPARE(objectsOf(reopened->document()), inserted);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test function, with init and
// cleanup around it.
QTEST_MAIN(EditMenuTest)
#include "tst_editmenu.moc"
