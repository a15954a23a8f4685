// The editing command set as the other editor windows take it: their menu layouts, the holding picture
// box they name, and the font-bar editor's transparency submenu.
#include "Messages.h"
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/SkinnedWindow.h"

#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>

using namespace quillora;

namespace {

// The menu as captions, a submenu as "caption(item,item,...)".
QStringList layoutOf(const QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) {
        QString item = a->text();
        if (a->menu())
            item += QLatin1Char('(') + layoutOf(a->menu()).join(QLatin1Char(',')) + QLatin1Char(')');
        items << item;
    }
    return items;
}

const QStringList FlatHead{"字体综合设置", "文字颜色设置", "文字加粗", "文字斜体", "文字下划线",
                           "文字左对齐",   "文字右对齐",   "文字居中", "全部选择", "复制",
                           "剪切",         "粘贴",         "粘贴图片"};
const QString InsertItems = QStringLiteral("添加图片,添加附件,添加画笔,添加Word,添加Excel");

} // namespace

class EditCommandLayoutsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all test functions; it supplies the picture store, the dialogs and the program
    // folder that each window and command set is built with.
    test::TestContext m_env{false};

    std::unique_ptr<SkinnedWindow> editorWindow()
    {
        // The window only parents the rich text body and the command set; the set itself adds the
        // holding picture box and the scratch control to it.
        auto w = std::make_unique<SkinnedWindow>(QStringLiteral("Editor"), QStringLiteral("Editor"),
                                                 m_env.ctx().pictures(), m_env.ctx().dialogs());
        // The size is given in twips, not pixels.
        w->setSizeTw(6000, 4000);
        return w;
    }

private slots:
    void initTestCase() { test::failOnCriticalMessages(); }
    // The layout travels as an int and is cast back to EditCommandSet::Layout in layouts().
    void layouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("holdingBox");
        QTest::addColumn<QStringList>("items");
        // Flat layout: the shared head, the insert items inline in the same list, then the exit
        // item.
        QTest::newRow("anonymous editors")
            << int(EditCommandSet::Layout::Flat) << "Picture38"
            << FlatHead + InsertItems.split(QLatin1Char(',')) + QStringList{"退出"};
        // Font-bar layout: the insert items are gathered in one submenu, and a two-item
        // transparency submenu follows it.
        QTest::newRow("font-bar editor")
            << int(EditCommandSet::Layout::FontBar) << "Picture81"
            << FlatHead + QStringList{"添加(" + InsertItems + ")", "透明度(增加透明度,减小透明度)", "退出"};
        // Transparent layout: a differently captioned insert submenu and no transparency submenu,
        // with the same holding box as the font-bar row.
        QTest::newRow("transparent editor") << int(EditCommandSet::Layout::Transparent) << "Picture81"
                                            << FlatHead + QStringList{"插入(" + InsertItems + ")", "退出"};
    }
    void layouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, holdingBox);
        QFETCH(QStringList, items);
        auto w = editorWindow();
        // Both the body and the set are parented to the window, so freeing the unique_ptr at the
        // end of the test frees them too.
        auto* body = new RichTextControl(w.get());
        auto* set = new EditCommandSet(w.get(), body,
                                       {EditCommandSet::Layout(layout), holdingBox, m_env.programFolder()});
        QCOMPARE(layoutOf(set->menu()), items);
        QCOMPARE(set->menu()->title(), QStringLiteral("编辑"));
        // The set must create a QLabel with the name from its options as a child of the window;
        // findChild searches the window's whole tree.
        QLabel* box = w->findChild<QLabel*>(holdingBox);
        QVERIFY(box);
        QCOMPARE(box, set->holdingBox());
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich2")), set->scratch());
        // Every item has a designer name of its own, the way tests and windows find it.
        QSet<QString> names;
        // Designer names are checked on every QAction in the menu's object tree, so a duplicate
        // anywhere fails the test with its name.
        for (QAction* a : set->menu()->findChildren<QAction*>()) {
            QVERIFY2(a->objectName().startsWith(QStringLiteral("mnu")), qPrintable(a->text()));
            QVERIFY2(!names.contains(a->objectName()), qPrintable(a->objectName()));
            names.insert(a->objectName());
        }
        // The same QAction must be reachable both by designer name and by caption.
        QCOMPARE(set->command(QStringLiteral("mnuBold")), set->action(QStringLiteral("文字加粗")));

        // the same commands: a bold toggle from the flat list
        body->setText(QStringLiteral("word"));
        body->setSelStart(0);
        // Selects all four characters of "word", so the whole selection is bold after the toggle.
        body->setSelLength(4);
        set->command(QStringLiteral("mnuBold"))->trigger();
        QCOMPARE(body->SelBold(), std::optional<bool>(true));
    }

    // Each step changes the level by 10: nine steps take 10 to 100, where alpha is 255 - 100 =
    // 155.
    void fontBarTransparencySteps()
    {
        auto w = editorWindow();
        auto* body = new RichTextControl(w.get());
        auto* set = new EditCommandSet(
            w.get(), body,
            {EditCommandSet::Layout::FontBar, QStringLiteral("Picture81"), m_env.programFolder()});
        w->transparency().setAtLoad(10);
        QAction* more = set->action(QStringLiteral("增加透明度"));
        QAction* less = set->action(QStringLiteral("减小透明度"));
        for (int i = 0; i < 9; ++i)
            more->trigger();
        QCOMPARE(w->transparency().level(), 100);
        // The count is taken at the top, so the unchanged count after the tenth trigger shows it
        // applied nothing to the window.
        const int applied = w->transparency().timesApplied();
        more->trigger(); // the tenth does nothing
        QCOMPARE(w->transparency().level(), 100);
        QCOMPARE(w->transparency().timesApplied(), applied);
        QCOMPARE(w->windowOpacity(), 155 / 255.0);

        // Reset to 10: the first "less" reaches 0, and the second is a no-op at the bottom.
        w->transparency().setAtLoad(10);
        less->trigger();
        less->trigger();
        QCOMPARE(w->transparency().level(), 0);
        QCOMPARE(w->windowOpacity(), 1.0);
    }
};

QTEST_MAIN(EditCommandLayoutsTest)
#include "tst_editcommandlayouts.moc"
