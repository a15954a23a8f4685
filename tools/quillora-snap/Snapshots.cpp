#include "Snapshots.h"
#include "app/PasswordPanel.h"
#include "app/SignInWindow.h"
#include "app/StartScreens.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/NamesFile.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/NumberedLinesPanel.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/anonymous/nimyBKfrm.h"
#include "ui/anonymous/nimyVIWEfrm.h"
#include "ui/anonymous/nimyfrmHElP.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/DatePanel.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/main/WeatherPanel.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/PictureButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

namespace quillora {

namespace {

// The main window as a signed-in user sees it, with a few entries in category 0.
Form1* signedInMainWindow(AppContext& ctx)
{
    ctx.state().signInMode = QStringLiteral("userb");
    const QString folder = ctx.layout().absolute(QStringLiteral("/user/userb/c0301a/"));
    for (const char* name :
         {"2010年09月02日18时42分06秒.mmi", "2010年09月03日21时05分40秒.mmi", "旅行随笔"}) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write("{\\rtf1\\ansi x}");
    }
    return ctx.windows().get<Form1>();
}

// The main window loaded with a skin and a button scheme, as the user's saved choice in the names file.
Form1* mainWindowDressed(AppContext& ctx, const QString& skinCode, int scheme)
{
    CategoryNames choice = CategoryNames::defaults();
    choice.skinCode = skinCode;
    choice.buttonScheme = scheme;
    if (!writeNamesFile(ctx.layout().namesFile(), namesFileText(choice, SchemeStyle::LeadingZero)))
        return nullptr;
    return signedInMainWindow(ctx);
}

// One of the main window's tool panels, open in its slot, shown on its own.
QWidget* toolPanel(AppContext& ctx, Form1::ToolPanel which, const std::function<void(Form1*)>& prepare = {})
{
    Form1* w = signedInMainWindow(ctx);
    if (!w)
        return nullptr;
    w->openToolPanel(which);
    if (prepare)
        prepare(w);
    return w->toolPanel(which);
}

// The antique-style editor on category 6 with a few entries and a written body, as the chooser opens it.
AntiqueStyleEditor* antiqueEditor(AppContext& ctx)
{
    const QString folder = ctx.layout().absolute(QStringLiteral("/user/usera/c0307a/"));
    ctx.state().signInMode = folder;
    for (const char* name : {"2024年03月05日14时07分09秒", "山中小记", "读书笔记"}) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write("{\\rtf1\\ansi x}");
    }
    auto* editor = ctx.windows().get<AntiqueStyleEditor>();
    editor->openCategory(QStringLiteral("旅游相关"), folder);
    editor->Rich1->setText(
        QStringLiteral("三月五日  晴\r\n\r\n午后沿着溪边的石阶上山，竹林里风声很轻。半山的茶亭还开着，"
                       "要了一壶新茶，看云从对面的山脊慢慢漫过来。\r\n\r\n下山时天已经暗了，"
                       "路边的油菜花在暮色里还是亮的。"));
    editor->Text1->setText(QStringLiteral("茶亭"));
    editor->search();
    editor->Timer1Tick();
    return editor;
}

// A body for the side windows to read and exchange text with.
RichTextControl* sideWindowBody(AppContext& ctx)
{
    auto* body = new RichTextControl(ctx.windows().window(QStringLiteral("nimyPIC")));
    body->setText(
        QStringLiteral("春天的夜晚\r\n\r\n窗外下着小雨，台灯下把今天的事一件件记下来：早上去菜市场买了笋，"
                       "中午和同事在楼下的小馆子吃面，下午把拖了很久的报告写完了。\r\n\r\n"
                       "睡前读了几页书，心里很安静。"));
    return body;
}

// The default-style anonymous editor as the chooser opens it on category 0, with a few entries in its
// folder, one of them open and selected.
DefaultStyleEditor* anonymousEditor(AppContext& ctx)
{
    auto* chooser = ctx.windows().get<AnonymousChooser>();
    const QString folder = chooser->categoryFolder(0);
    QDir().mkpath(folder);
    RichTextControl writer;
    writer.setText(
        QStringLiteral("今天下了一整天的雨。\r\n傍晚雨停了，街灯一盏一盏亮起来，空气里有青草的味道。"));
    for (const char* name : {"2010年09月02日18时42分06秒", "2010年09月03日21时05分40秒", "雨后的傍晚"})
        writer.SaveFile(QDir(folder).filePath(QString::fromUtf8(name)));
    chooser->openCategory(0);
    auto* editor = ctx.windows().get<DefaultStyleEditor>();
    if (!editor)
        return nullptr;
    const QList<QListWidgetItem*> found =
        editor->File1->findItems(QStringLiteral("雨后的傍晚"), Qt::MatchExactly);
    if (!found.isEmpty()) {
        editor->File1->setCurrentItem(found.first());
        emit editor->File1->itemDoubleClicked(found.first());
    }
    return editor;
}

} // namespace

std::vector<Snapshot> extraSnapshots()
{
    std::vector<Snapshot> shots;
    shots.push_back({QStringLiteral("nimy1frm-toolbar-below"), [](AppContext& ctx) -> QWidget* {
                         AntiqueStyleEditor* editor = antiqueEditor(ctx);
                         editor->runCommand(QStringLiteral("显示常用工具栏"));
                         return editor;
                     }});
    shots.push_back({QStringLiteral("nimy1frm-toolbar-above"), [](AppContext& ctx) -> QWidget* {
                         AntiqueStyleEditor* editor = antiqueEditor(ctx);
                         editor->runCommand(QStringLiteral("显示常用工具栏"));
                         editor->moveToolbarUp();
                         return editor;
                     }});
    shots.push_back({QStringLiteral("nimy1frm-graphics"), [](AppContext& ctx) -> QWidget* {
                         AntiqueStyleEditor* editor = antiqueEditor(ctx);
                         editor->runCommand(QStringLiteral("图形选择加入"));
                         return editor;
                     }});
    shots.push_back({QStringLiteral("nimyBKfrm-box3"), [](AppContext& ctx) -> QWidget* {
                         RichTextControl* body = sideWindowBody(ctx);
                         SpareBoxWindow* box = anonymous::openSpareBox(ctx, 3, body);
                         box->takeFromEditor();
                         box->Rich1->setText(QStringLiteral("明天记得给妈妈打电话。"));
                         return box;
                     }});
    shots.push_back({QStringLiteral("nimyVIWEfrm-reading"), [](AppContext& ctx) -> QWidget* {
                         AutoBrowseReader* reader = anonymous::openAutoBrowse(ctx, sideWindowBody(ctx));
                         reader->Timer1->stop();
                         return reader;
                     }});
    shots.push_back({QStringLiteral("nimyfrmHElP-usage"), [](AppContext& ctx) -> QWidget* {
                         auto* help = ctx.windows().get<AnonymousHelpWindow>();
                         help->showTopic(2);
                         return help;
                     }});
    shots.push_back({QStringLiteral("nimyFRM-antique"), [](AppContext& ctx) -> QWidget* {
                         auto* chooser = ctx.windows().get<AnonymousChooser>();
                         emit chooser->Image2->clicked();
                         chooser->Picture1[11]->showHover(true);
                         return chooser;
                     }});
    shots.push_back({QStringLiteral("nimyFRM1-entry"), [](AppContext& ctx) -> QWidget* {
                         DefaultStyleEditor* editor = anonymousEditor(ctx);
                         if (editor)
                             editor->Picture10->show();
                         return editor;
                     }});
    for (int scheme = 1; scheme <= DefaultStyleEditor::ColourSchemeCount; ++scheme) {
        shots.push_back({QStringLiteral("nimyFRM1-scheme%1").arg(scheme, 2, 10, QLatin1Char('0')),
                         [scheme](AppContext& ctx) -> QWidget* {
                             DefaultStyleEditor* editor = anonymousEditor(ctx);
                             if (editor)
                                 emit editor->Image14[size_t(scheme - 1)]->clicked();
                             return editor;
                         }});
    }
    shots.push_back({QStringLiteral("nimyFRM1-graphics"), [](AppContext& ctx) -> QWidget* {
                         DefaultStyleEditor* editor = anonymousEditor(ctx);
                         if (editor)
                             emit editor->Picture8->clicked();
                         return editor;
                     }});
    shots.push_back({QStringLiteral("nimyFRM1-numbered"), [](AppContext& ctx) -> QWidget* {
                         DefaultStyleEditor* editor = anonymousEditor(ctx);
                         if (editor) {
                             emit editor->Label2->clicked();
                             editor->Picture24->Text3->setText(QStringLiteral("第"));
                             editor->Picture24->Text4->setText(QStringLiteral("条"));
                         }
                         return editor;
                     }});
    for (int n = 1; n <= StartScreenCount; ++n) {
        shots.push_back(
            {QStringLiteral("DGLU-start%1").arg(n, 2, 10, QLatin1Char('0')), [n](AppContext& ctx) {
                 auto* dglu = ctx.windows().get<SignInWindow>();
                 if (n != 3)
                     dglu->startScreens().choose(n);
                 return static_cast<QWidget*>(dglu);
             }});
    }
    for (int sign = 1; sign <= ZodiacCount; ++sign) {
        // The 28th of month n falls under sign n.
        shots.push_back(
            {QStringLiteral("DGLU-zodiac%1").arg(sign, 2, 10, QLatin1Char('0')), [sign](AppContext& ctx) {
                 static_cast<FakeClock&>(ctx.clock()).set(QDateTime(QDate(2026, sign, 28), QTime(9, 0)));
                 auto* dglu = ctx.windows().get<SignInWindow>();
                 dglu->startScreens().choose(3);
                 return static_cast<QWidget*>(dglu);
             }});
    }
    for (int skin = 1; skin <= 16; ++skin) {
        const QString code = QStringLiteral("%1").arg(skin, 2, 10, QLatin1Char('0'));
        shots.push_back({QStringLiteral("Form1-skin") + code,
                         [code](AppContext& ctx) -> QWidget* { return mainWindowDressed(ctx, code, 0); }});
    }
    for (int scheme = 0; scheme <= 7; ++scheme) {
        shots.push_back({QStringLiteral("Form1-scheme%1").arg(scheme), [scheme](AppContext& ctx) -> QWidget* {
                             return mainWindowDressed(ctx, QStringLiteral("01"), scheme);
                         }});
    }
    shots.push_back({QStringLiteral("DGLU-signedin"), [](AppContext& ctx) {
                         auto* dglu = ctx.windows().get<SignInWindow>();
                         for (const char* label : {"Label1", "Label2"})
                             emit dglu->findChild<PictureButton*>(QString::fromLatin1(label))->clicked();
                         while (dglu->isCheckingPassword())
                             QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                         return static_cast<QWidget*>(dglu);
                     }});
    shots.push_back({QStringLiteral("ksszPIC"), [](AppContext& ctx) {
                         ctx.windows().window(QStringLiteral("DGLU"));
                         return makePasswordPanel(ctx, ctx.windows().window(QStringLiteral("Form1")));
                     }});
    shots.push_back({QStringLiteral("HELP-notes"), [](AppContext& ctx) {
                         auto* help = ctx.windows().get<HelpWindow>();
                         help->showTopic(QStringLiteral("操作说明"));
                         return static_cast<QWidget*>(help);
                     }});
    shots.push_back({QStringLiteral("HELP-signin"), [](AppContext& ctx) {
                         auto* help = ctx.windows().get<HelpWindow>();
                         help->showSignInTopic(ctx.screen().size().width());
                         return static_cast<QWidget*>(help);
                     }});
    shots.push_back({QStringLiteral("HELP-advert"), [](AppContext& ctx) {
                         auto* help = ctx.windows().get<HelpWindow>();
                         emit help->findChild<PictureButton*>(QStringLiteral("Picture16"))->clicked();
                         return static_cast<QWidget*>(help);
                     }});
    shots.push_back({QStringLiteral("Form1-list"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (w) {
                             w->Picture4->clicked();
                             w->lbPIC->select(QStringLiteral("旅行随笔"));
                         }
                         return w;
                     }});
    shots.push_back({QStringLiteral("Form1-categories"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (w)
                             w->toolbar[6]->clicked();
                         return w;
                     }});
    shots.push_back(
        {QStringLiteral("tuPM"), [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Picture); }});
    shots.push_back({QStringLiteral("riqiPIC"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::Date,
                                          [](Form1* w) { w->riqiPIC->List3->setCurrentRow(2); });
                     }});
    shots.push_back({QStringLiteral("qxpic-icons"),
                     [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Weather); }});
    shots.push_back({QStringLiteral("qxpic-words"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::Weather,
                                          [](Form1* w) { emit w->qxpic->Picture27->clicked(); });
                     }});
    shots.push_back({QStringLiteral("zychPIC"), [](AppContext& ctx) {
                         QFile tool(ctx.layout().vocabularyFile());
                         if (tool.open(QIODevice::WriteOnly))
                             tool.write("\xbd\xf1\xcc\xec\xcc\xec\xc6\xf8\xc7\xe7\xc0\xca\r\n"
                                        "\xd0\xc4\xc7\xe9\xb2\xbb\xb4\xed\r\n"
                                        "a quiet evening\r\n\r\n"); // 今天天气晴朗, 心情不错 (GBK)
                         tool.close();
                         return toolPanel(ctx, Form1::ToolPanel::Vocabulary, [](Form1* w) {
                             w->zychPIC->Text1->setText(QStringLiteral("散步"));
                             w->zychPIC->List2->setCurrentRow(1);
                         });
                     }});
    shots.push_back({QStringLiteral("Form1-editmenu"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (!w)
                             return nullptr;
                         w->show();
                         QMenu* menu = w->editCommands->menu();
                         menu->popup(w->Rich1->mapToGlobal(QPoint(40, 30)));
                         QCoreApplication::processEvents();
                         return menu;
                     }});
    return shots;
}

} // namespace quillora
