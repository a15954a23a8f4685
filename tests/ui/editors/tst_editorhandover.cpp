// The diary text's way from the main window into a stand-alone editor and back, for both editors: plain
// text both ways, the hand-back counted as a change that the silent saves store, a fresh undo history,
// and the tool windows writing into whichever body holds the text.
#include "EditorFixture.h"
#include "EntryFiles.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/panels/BYpicform.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

using namespace quillora;
using test::click;
using test::entryText;
using test::type;

namespace {

const QString Folder0 = QStringLiteral("user/userb/c0301a/");
const QString SavedName = QStringLiteral("2010年09月02日18时42分06秒.mmi");

int objectCount(const RichTextControl* body)
{
    return int(body->Text().count(QChar::ObjectReplacementCharacter));
}

} // namespace

class EditorHandOverTest : public QObject, test::EditorFixture
{
    Q_OBJECT

    // The editor of a row, opened by its switch.
    StandaloneEditor* openEditor(const QString& which)
    {
        if (which == QLatin1String("teAfrm1"))
            return open<FontBarEditor>("Picture75");
        return open<TransparentEditor>("Picture78");
    }
    // Leaves the editor with its "返回主界面" button, as the user does, or with "退出" of its right-button
    // menu, which leaves the same way once the menu has closed.
    void leave(StandaloneEditor* editor, bool byMenu = false)
    {
        if (!byMenu) {
            click(editor->findChild<PictureButton*>(QStringLiteral("Picture1")));
            return;
        }
        QAction* exit = editor->editCommands->command(QStringLiteral("mnuExit"));
        QCOMPARE(exit->text(), QStringLiteral("退出"));
        exit->trigger();
        QCoreApplication::processEvents();
    }
    // The main window's entry: formatted text with a picture in it, saved.
    void writeFormattedEntry()
    {
        RichTextControl* body = main->findChild<RichTextControl*>(QStringLiteral("Rich1"));
        type(body, QStringLiteral("晴天 sunny"));
        body->setSelStart(0);
        body->setSelLength(2);
        body->setSelBold(true);
        body->setSelFontSize(20);
        body->setSelStart(2);
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(body->insertPicture(picture));
        click(main->findChild<PictureButton*>(QStringLiteral("Picture3"))); // 保存日记
        QVERIFY(!main->isChanged());
    }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void textCrossesAsPlainTextAndComesBackAsAChange_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("font-bar, untouched") << "teAfrm1" << QString() << false;
        QTest::newRow("font-bar, typed") << "teAfrm1" << QStringLiteral("，后来下雨") << false;
        QTest::newRow("font-bar, typed, menu 退出") << "teAfrm1" << QStringLiteral("，后来下雨") << true;
        QTest::newRow("transparent, untouched") << "FormNEW1" << QString() << false;
        QTest::newRow("transparent, typed") << "FormNEW1" << QStringLiteral("，后来下雨") << false;
        QTest::newRow("transparent, typed, menu 退出") << "FormNEW1" << QStringLiteral("，后来下雨") << true;
    }
    void textCrossesAsPlainTextAndComesBackAsAChange()
    {
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(bool, byMenu);
        writeFormattedEntry();
        const QString plain = QStringLiteral("晴天 sunny");

        StandaloneEditor* e = openEditor(editor);
        QVERIFY(e);
        QVERIFY(!main->isVisible());
        QVERIFY(e->isVisible());
        // In: the characters only, without the picture or the bold large type.
        QCOMPARE(e->Rich1->Text(), plain);
        QCOMPARE(objectCount(e->Rich1), 0);
        e->Rich1->setSelStart(0);
        e->Rich1->setSelLength(2);
        QCOMPARE(e->Rich1->SelBold(), std::optional<bool>(false));
        QCOMPARE(ctx().diaryBody(), e->Rich1);

        e->Rich1->setSelStart(int(plain.size()));
        type(e->Rich1, typed);
        leave(e, byMenu);

        // Back: plain text, a change, a fresh undo history, the diary body the main window's again.
        QVERIFY(main->isVisible());
        QVERIFY(!e->isVisible());
        QTRY_VERIFY(!ctx().windows().isLoaded(editor));
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), plain + typed);
        QCOMPARE(objectCount(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))), 0);
        main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(0);
        main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelLength(2);
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelBold(),
                 std::optional<bool>(false));
        QVERIFY(main->isChanged());
        QVERIFY(!main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->document()->isUndoAvailable());
        QCOMPARE(ctx().diaryBody(), main->findChild<RichTextControl*>(QStringLiteral("Rich1")));

        // The silent save of the exit stores what came back.
        click(main->findChild<PictureButton*>(QStringLiteral("Picture8"))); // 退出日记
        QCOMPARE(QDir(env->path(Folder0)).entryList(QDir::Files), QStringList{SavedName});
        QCOMPARE(entryText(env->path(Folder0 + SavedName)), plain + typed);
    }

    // Text that comes back as it went is no change: the exit writes nothing, and an empty new entry
    // never becomes a file.
    void textBackAsItWentIsNoChange_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("text");
        QTest::newRow("font-bar, a saved entry") << "teAfrm1" << QStringLiteral("一样的字");
        QTest::newRow("transparent, a saved entry") << "FormNEW1" << QStringLiteral("一样的字");
        QTest::newRow("font-bar, a new entry") << "teAfrm1" << QString();
        QTest::newRow("transparent, a new entry") << "FormNEW1" << QString();
    }
    void textBackAsItWentIsNoChange()
    {
        QFETCH(QString, editor);
        QFETCH(QString, text);
        if (!text.isEmpty()) {
            type(main->findChild<RichTextControl*>(QStringLiteral("Rich1")), text);
            click(main->findChild<PictureButton*>(QStringLiteral("Picture3")));
        }
        const QDir folder(env->path(Folder0));
        const QStringList before = folder.entryList(QDir::Files);
        const QByteArray bytes =
            before.isEmpty() ? QByteArray() : test::fileBytes(folder.filePath(before.first()));
        leave(openEditor(editor));
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), text);
        QVERIFY(!main->isChanged());
        click(main->findChild<PictureButton*>(QStringLiteral("Picture8"))); // 退出日记
        QCOMPARE(folder.entryList(QDir::Files), before);
        if (!before.isEmpty())
            QCOMPARE(test::fileBytes(folder.filePath(before.first())), bytes);
    }

    void toolWindowsWriteIntoTheEditorWhileItHoldsTheText_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("font-bar") << "teAfrm1";
        QTest::newRow("transparent") << "FormNEW1";
    }
    void toolWindowsWriteIntoTheEditorWhileItHoldsTheText()
    {
        QFETCH(QString, editor);
        StandaloneEditor* e = openEditor(editor);
        auto* spare = ctx().windows().get<BYpicform>();
        spare->show();
        spare->Text15->setPlainText(QStringLiteral("备用的一句"));
        click(spare->Picture76); // 导出 of box 1
        QCOMPARE(e->Rich1->Text(), QStringLiteral("备用的一句"));
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), QString());

        // A close by the window system goes back the same way as the button.
        QVERIFY(e->close());
        QVERIFY(main->isVisible());
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QStringLiteral("备用的一句"));
        QTRY_VERIFY(!ctx().windows().isLoaded(editor));
        click(spare->Picture76);
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QStringLiteral("备用的一句备用的一句"));
    }

    void eachOpeningStartsAfresh()
    {
        auto* first = open<FontBarEditor>("Picture75");
        first->changeWidth(300);
        first->transparency().more();
        leave(first);
        QTRY_VERIFY(!ctx().windows().isLoaded(QStringLiteral("teAfrm1")));
        main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setText(QStringLiteral("新的一天"));
        auto* second = open<FontBarEditor>("Picture75");
        QCOMPARE(second->size(), sizeTw(FontBarEditor::InitialWidth, FontBarEditor::InitialHeight));
        QCOMPARE(second->transparency().level(), 10);
        QCOMPARE(second->Rich1->Text(), QStringLiteral("新的一天"));
    }
};

QTEST_MAIN(EditorHandOverTest)
#include "tst_editorhandover.moc"
