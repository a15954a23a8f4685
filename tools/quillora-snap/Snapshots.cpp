#include "Snapshots.h"
#include "app/PasswordPanel.h"
#include "app/SignInWindow.h"
#include "app/StartScreens.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/ColourPanel.h"
#include "ui/main/DatePanel.h"
#include "ui/main/Form1.h"
#include "ui/main/InterfacePanel.h"
#include "ui/main/ListPanel.h"
#include "ui/main/MusicPanel.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/main/WeatherPanel.h"
#include "ui/panels/ClockFrm.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PressDropButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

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

// The colour, interface, music and web search panels in the slot, the main window wearing one of them,
// and the clock with its reminder strip open.
void addLookAndToolSnapshots(std::vector<Snapshot>& shots)
{
    shots.push_back(
        {QStringLiteral("zipic"), [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Colour); }});
    shots.push_back({QStringLiteral("hfPIC"),
                     [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Interface); }});
    shots.push_back({QStringLiteral("yyPIC"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::Music,
                                          [](Form1* w) { emit w->yyPIC->Image42[11]->clicked(); });
                     }});
    shots.push_back({QStringLiteral("ZMRpic"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::WebSearch, [](Form1* w) {
                             w->toolPanel(Form1::ToolPanel::WebSearch)
                                 ->findChild<QLineEdit*>(QStringLiteral("Text12"))
                                 ->setText(QStringLiteral("旅行 日记"));
                         });
                     }});
    shots.push_back({QStringLiteral("Form1-colours"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (!w)
                             return nullptr;
                         w->Rich1->setText(QStringLiteral("今天去公园散步，天气很好。"));
                         emit w->zipic->Label11->dropped(w->zipic->Label11);
                         emit w->toolbar[0]->clicked();
                         return w;
                     }});
    shots.push_back({QStringLiteral("Form1-interface"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (!w)
                             return nullptr;
                         emit w->Image28->clicked();
                         emit w->hfPIC->skins[10]->clicked();
                         emit w->hfPIC->schemes[1]->clicked();
                         return w;
                     }});
    shots.push_back(
        {QStringLiteral("ClockFrm-reminder"), [](AppContext& ctx) {
             static_cast<FakeClock&>(ctx.clock()).set(QDateTime(QDate(2026, 5, 4), QTime(17, 56, 2)));
             auto* clock = ctx.windows().get<ClockFrm>();
             clock->Timer1Tick();
             emit clock->Picture4[14]->clicked();
             emit clock->Picture5->clicked();
             clock->Text1->setText(QStringLiteral("17:56:19"));
             return static_cast<QWidget*>(clock);
         }});
}

} // namespace

std::vector<Snapshot> extraSnapshots()
{
    std::vector<Snapshot> shots;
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
    addLookAndToolSnapshots(shots);
    return shots;
}

} // namespace quillora
