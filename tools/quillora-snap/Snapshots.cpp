/*
 * Defines further snapshots for a screenshot run, each a name paired with a function that puts the
 * application into one state and returns the widget to be pictured. Shared helpers prepare the
 * fixtures: they write entry files into category folders, write a names file with a chosen skin
 * and scheme, fill editors with sample text and set the context's fake clock. The snapshot
 * functions then drive the windows by emitting their buttons' clicked signals and calling timer
 * ticks directly, so each state is reached without user input or waiting. Some build a composite
 * picture (a window with its open drop-down list) or return a popup menu instead of a window.
 */
#include "Snapshots.h"
#include "app/PasswordPanel.h"
#include "app/SignInWindow.h"
#include "app/StartScreens.h"
#include "art/Characters.h"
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
#include "ui/diary/DiaryCalendarWindow.h"
#include "ui/diary/DiarySearchWindow.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/VIEWb.h"
#include "ui/main/CharacterChooser.h"
#include "ui/main/CharacterWindow.h"
#include "ui/main/ColourPanel.h"
#include "ui/main/DatePanel.h"
#include "ui/main/Form1.h"
#include "ui/main/InterfacePanel.h"
#include "ui/main/ListPanel.h"
#include "ui/main/MusicPanel.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/TransferPanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/main/WeatherPanel.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PressDropButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace quillora {

namespace {

// The main window as a signed-in user sees it, with a few entries in category 0.
Form1* signedInMainWindow(AppContext& ctx)
{
    // The sign-in mode is set before the main window is fetched, so the window is created for a
    // signed-in user.
    ctx.state().signInMode = SignInMode::User;
    // The folder of category slot 0 in the user tree, turned into an absolute path by the
    // context's layout.
    const QString folder = ctx.layout().absolute(QStringLiteral("/user/userb/c0301a/"));
    // Two entries have date-time names with the extension and one has a name of its own without
    // it, so the list shows both kinds.
    for (const char* name :
         {"2010年09月02日18时42分06秒.mmi", "2010年09月03日21时05分40秒.mmi", "旅行随笔"}) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        // A file that cannot be created is skipped silently. Each one written holds a minimal RTF
        // document of one character.
        if (f.open(QIODevice::WriteOnly))
            f.write("{\\rtf1\\ansi x}");
    }
    // The entry files exist before the window is fetched. Callers check for null before using it.
    return ctx.windows().get<Form1>();
}

// The main window loaded with a skin and a button scheme, as the user's saved choice in the names file.
Form1* mainWindowDressed(AppContext& ctx, const QString& skinCode, int scheme)
{
    // Starts from the default names and changes only the skin code and the button scheme, so the
    // rest of the file is the same as a fresh install's.
    CategoryNames choice = CategoryNames::defaults();
    choice.skinCode = skinCode;
    choice.buttonScheme = scheme;
    // If the names file cannot be written, the snapshot yields no widget rather than a main window
    // in the default look.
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
    // The panel is opened before prepare runs, so prepare can find the panel's child widgets.
    w->openToolPanel(which);
    if (prepare)
        prepare(w);
    return w->toolPanel(which);
}

// The browse window opened on a diary entry of a few paragraphs.
QWidget* browseWindow(AppContext& ctx, const std::function<void(VIEWb*)>& prepare = {})
{
    Form1* main = signedInMainWindow(ctx);
    if (!main)
        return nullptr;
    // The text goes into the main window's editor before the browse window is fetched. Paragraphs
    // are split with CRLF, the line break this control takes.
    main->findChild<RichTextControl*>(QStringLiteral("Rich1"))
        ->setText(QStringLiteral(
            "今天下午放学后，我和妹妹去河边的小公园散步。柳树刚冒出新芽，风吹过来还有一点凉。\r\n"
            "妹妹一路上都在数桥下的小船，数到第七条的时候，她忽然说想学划船。我答应她，等天再暖和一些，"
            "就带她去湖上试一试。\r\n"
            "晚饭后把这周的作文改完了。老师说我的开头写得太长，我删掉了两句，读起来果然利落多了。\r\n"
            "明天要早起，今晚就写到这里。"));
    auto* w = ctx.windows().get<VIEWb>();
    // prepare is skipped when the browse window could not be had, and null is returned.
    if (w && prepare)
        prepare(w);
    return w;
}

// A window with a drop-down list open below it, in one picture.
QWidget* withOpenList(QWidget* window, QComboBox* box)
{
    // The window and its popup must be on screen and events processed before grabbing, otherwise
    // the popup has no final position or size.
    window->show();
    box->showPopup();
    QCoreApplication::processEvents();
    QWidget* popup = box->view()->window();
    // The popup's offset is measured between the two widgets' global origins, so it is correct
    // wherever the window sits on screen.
    const QPoint offset = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    // The sheet covers both rectangles. For a 300×200 window and a 150×120 popup at offset
    // (10,180), the united area is 300×300.
    const QRect area = QRect(QPoint(0, 0), window->size()).united(QRect(offset, popup->size()));
    const qreal scale = window->devicePixelRatioF();
    // The sheet is allocated in device pixels and tagged with the window's ratio, so both grabs
    // keep their sharpness on a scaled screen.
    QPixmap sheet(area.size() * scale);
    sheet.setDevicePixelRatio(scale);
    // Grey fills any part of the area that neither the window nor the popup covers.
    sheet.fill(QColor(236, 236, 236));
    {
        QPainter p(&sheet);
        // Shifting by -area.topLeft() keeps both pictures inside the sheet when the popup reaches
        // above or left of the window.
        p.drawPixmap(-area.topLeft(), window->grab());
        p.drawPixmap(offset - area.topLeft(), popup->grab());
    }
    box->hidePopup();
    window->hide();
    auto* shot = new QLabel;
    shot->setPixmap(sheet);
    shot->resize(area.size());
    // The label is deleted together with the window it pictures, so it does not outlive it.
    QObject::connect(window, &QObject::destroyed, shot, &QObject::deleteLater);
    return shot;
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
                         return toolPanel(ctx, Form1::ToolPanel::Music, [](Form1* w) {
                             // Clicks button 11 of the music panel's Image42 row after the panel
                             // has been opened in its slot.
                             emit w->findChild<MusicPanel*>(QStringLiteral("yyPIC"))->Image42[11]->clicked();
                         });
                     }});
    shots.push_back({QStringLiteral("ZMRpic"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::WebSearch, [](Form1* w) {
                             w->toolPanel(Form1::ToolPanel::WebSearch)
                                 ->findChild<QLineEdit*>(QStringLiteral("Text12"))
                                 ->setText(QStringLiteral("旅行 日记"));
                         });
                     }});
    // Fills the editor first so the colour change shows on text. It then emits the drop signal of
    // the colour panel's Label11, with that label as the dropped widget, before clicking Image1.
    shots.push_back({QStringLiteral("Form1-colours"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (!w)
                             return nullptr;
                         w->findChild<RichTextControl*>(QStringLiteral("Rich1"))
                             ->setText(QStringLiteral("今天去公园散步，天气很好。"));
                         emit w->findChild<ColourPanel*>(QStringLiteral("zipic"))
                             ->Label11->dropped(w->findChild<ColourPanel*>(QStringLiteral("zipic"))->Label11);
                         emit w->findChild<PictureButton*>(QStringLiteral("Image1"))->clicked();
                         return w;
                     }});
    shots.push_back({QStringLiteral("Form1-interface"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (!w)
                             return nullptr;
                         // The skin button at index 10 and the scheme button at index 1 are
                         // clicked after Image28, on the interface panel inside the main window.
                         emit w->findChild<PictureButton*>(QStringLiteral("Image28"))->clicked();
                         emit w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->skins[10]->clicked();
                         emit w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->schemes[1]->clicked();
                         return w;
                     }});
    shots.push_back(
        {QStringLiteral("ClockFrm-reminder"), [](AppContext& ctx) {
             // The context's clock must be a FakeClock for this cast; setting it to a fixed moment
             // makes the clock face the same on every run.
             static_cast<FakeClock&>(ctx.clock()).set(QDateTime(QDate(2026, 5, 4), QTime(17, 56, 2)));
             auto* clock = ctx.windows().get<ClockFrm>();
             // Ticking directly applies the set time at once instead of waiting for the timer to
             // fire.
             clock->Timer1Tick();
             emit clock->Picture4[14]->clicked();
             emit clock->Picture5->clicked();
             // The text field is set after the ticks, so the tick cannot overwrite the value
             // pictured.
             clock->Text1->setText(QStringLiteral("17:56:19"));
             return static_cast<QWidget*>(clock);
         }});
}

// A diary of a few days in several categories, written as the main window writes entries, on a clock
// set to the evening of 4 May 2026.
// Runs the event loop until busy() has been true (the diary windows read the diary beside the window
// once they are on screen) and is false again, ten seconds at most.
void settleWhile(const std::function<bool()>& busy)
{
    // Both loops share one timer. The first waits up to 2 seconds for the work to start, and the
    // second runs until it ends or 10 seconds have passed since the start. If the work never
    // starts, the second loop ends at once.
    QElapsedTimer t;
    t.start();
    while (!busy() && t.elapsed() < 2'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (busy() && t.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Sets the fake clock and the user sign-in mode, then saves seven entries across five category
// folders through a fresh editor control each. The names are neither in date order nor all on one
// day, so the search and calendar windows have entries to sort and filter.
void writtenDiary(AppContext& ctx)
{
    static_cast<FakeClock&>(ctx.clock()).set(QDateTime(QDate(2026, 5, 4), QTime(21, 30)));
    ctx.state().signInMode = SignInMode::User;
    const struct
    {
        const char* folder;
        const char* name;
        const char* text;
    } entries[] = {
        {"c0301a", "2026年05月04日08时12分40秒.mmi",
         "早上下过一阵雨，去公园散步的时候，湖边的柳树都绿了。\r\n中午在单位吃饭，同事说周末一起去看樱花。"},
        {"c0301a", "2026年05月01日19时05分00秒.mmi", "五一放假第一天，陪妈妈去公园划船，风有点大。"},
        {"c0304a", "2026年05月04日17时40分10秒.mmi",
         "下午的会开了三个小时，项目的进度比预想的慢。散会后一个人去公园走了走，心里松快多了。"},
        {"c0305a", "2026年05月12日22时00分00秒.mmi", "给阳台的花换了盆，茉莉已经有花苞了。"},
        {"c0305a", "2026年04月28日07时30分00秒.mmi", "晨跑五公里。公园门口新开了一家豆浆店。"},
        {"c0306a", "2026年05月20日20时15分00秒.mmi", "把旧电脑的系统重装了一遍，顺手整理了照片。"},
        {"c0303a", "2026年05月04日20时00分00秒.mmi", "晚上全家一起包饺子，爸爸擀皮最快。"},
    };
    for (const auto& e : entries) {
        // A new control for each entry, so no text or formatting from the previous entry is saved
        // with the next.
        RichTextControl writer;
        writer.setText(QString::fromUtf8(e.text));
        // The file path is the category folder plus the entry's name with its extension; the
        // folder is expected to exist already.
        writer.SaveFile(
            ctx.layout().absolute(QStringLiteral("/user/userb/%1/").arg(QLatin1String(e.folder))) +
            QString::fromUtf8(e.name));
    }
}

// A stand-alone editor opened from the main window with a day's entry in the body.
QWidget* editorWithEntry(AppContext& ctx, const QString& opener, const QString& editor)
{
    Form1* w = signedInMainWindow(ctx);
    if (!w)
        return nullptr;
    // The day's text goes into the main editor before the opener is clicked, so the editor it
    // opens starts from that text.
    w->findChild<RichTextControl*>(QStringLiteral("Rich1"))
        ->setText(QStringLiteral("九月二日　晴\r\n"
                                 "傍晚沿着河堤走了一圈，风很轻，柳枝在水面上轻轻划着。"
                                 "回来的路上买了一袋新炒的栗子，边走边剥，手指都是暖的。\r\n"
                                 "明天要早起，把这周的读书笔记整理出来。"));
    emit w->findChild<PictureButton*>(opener)->clicked();
    // The editor is looked up by object name and may be null; callers narrow it with qobject_cast,
    // which also gives null for any other type.
    return ctx.windows().window(editor);
}

// The antique-style editor on category 6 with a few entries and a written body, as the chooser opens it.
AntiqueStyleEditor* antiqueEditor(AppContext& ctx)
{
    const QString folder = ctx.layout().absolute(QStringLiteral("/user/usera/c0307a/"));
    // Anonymous sign-in and the anonymous folder are set before the editor is fetched. The three
    // files get no extension, as this folder's entries are stored.
    ctx.state().signInMode = SignInMode::Anonymous;
    ctx.state().anonymousFolder = folder;
    for (const char* name : {"2024年03月05日14时07分09秒", "山中小记", "读书笔记"}) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write("{\\rtf1\\ansi x}");
    }
    auto* editor = ctx.windows().get<AntiqueStyleEditor>();
    // The category label and its folder are passed in, as the chooser does when it opens a
    // category.
    editor->openCategory(QStringLiteral("旅游相关"), folder);
    editor->Rich1->setText(
        QStringLiteral("三月五日  晴\r\n\r\n午后沿着溪边的石阶上山，竹林里风声很轻。半山的茶亭还开着，"
                       "要了一壶新茶，看云从对面的山脊慢慢漫过来。\r\n\r\n下山时天已经暗了，"
                       "路边的油菜花在暮色里还是亮的。"));
    // The search word is set and search run before one direct timer tick, so the timed update has
    // already happened once when the picture is taken.
    editor->Text1->setText(QStringLiteral("茶亭"));
    editor->search();
    editor->Timer1Tick();
    return editor;
}

// A body for the side windows to read and exchange text with.
RichTextControl* sideWindowBody(AppContext& ctx)
{
    // The body is parented to the window named nimyPIC, so it lives as long as that window and the
    // side windows can reach it.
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
    // The chooser decides where category 0 lives, and mkpath creates that folder when it is
    // missing so the saves below succeed.
    const QString folder = chooser->categoryFolder(0);
    QDir().mkpath(folder);
    RichTextControl writer;
    writer.setText(
        QStringLiteral("今天下了一整天的雨。\r\n傍晚雨停了，街灯一盏一盏亮起来，空气里有青草的味道。"));
    // One writer saves the same text under all three names, two of them date-time names and one a
    // name of its own.
    for (const char* name : {"2010年09月02日18时42分06秒", "2010年09月03日21时05分40秒", "雨后的傍晚"})
        writer.SaveFile(QDir(folder).filePath(QString::fromUtf8(name)));
    chooser->openCategory(0);
    auto* editor = ctx.windows().get<DefaultStyleEditor>();
    if (!editor)
        return nullptr;
    // An exact match on the entry with its own name. It is selected and then opened by the
    // double-click signal. If it is not found, the editor is returned with nothing open.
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
    // The browse window on its sample text alone, with nothing clicked.
    shots.push_back({QStringLiteral("VIEWb-text"), [](AppContext& ctx) { return browseWindow(ctx); }});
    // Each row names a snapshot and two buttons of the browse window: the opener is clicked first,
    // then the button in the list it opens.
    const struct
    {
        const char* file;
        const char* opener;
        const char* button;
    } browseLists[] = {
        {"VIEWb-kindergarten", "Picture14", "Picture12"}, {"VIEWb-primary", "Picture14", "Picture10"},
        {"VIEWb-junior", "Picture14", "Picture9"},        {"VIEWb-senior", "Picture14", "Picture8"},
        {"VIEWb-general", "Picture14", "Picture7"},       {"VIEWb-english", "Picture16", "Picture18"},
        {"VIEWb-chinese", "Picture16", "Picture19"},      {"VIEWb-mixed", "Picture16", "Picture20"},
    };
    for (const auto& list : browseLists) {
        const QString opener = QString::fromLatin1(list.opener), button = QString::fromLatin1(list.button);
        // The button names are captured by value because the loop's locals end before the snapshot
        // runs. The inner lambda can capture by reference because browseWindow calls it before
        // returning.
        shots.push_back({QString::fromLatin1(list.file), [opener, button](AppContext& ctx) {
                             return browseWindow(ctx, [&](VIEWb* w) {
                                 emit w->findChild<PictureButton*>(opener)->clicked();
                                 emit w->findChild<PictureButton*>(button)->clicked();
                             });
                         }});
    }
    const struct
    {
        const char* file;
        const char* label;
    } speeds[] = {
        {"VIEWb-speed-low", "Label1"}, {"VIEWb-speed-middle", "Label5"}, {"VIEWb-speed-high", "Label6"}};
    // Each speed snapshot clicks one speed label, starts the scroll with Picture5 and advances it
    // by hand.
    for (const auto& speed : speeds) {
        const QString label = QString::fromLatin1(speed.label);
        shots.push_back({QString::fromLatin1(speed.file), [label](AppContext& ctx) {
                             return browseWindow(ctx, [&](VIEWb* w) {
                                 // a long entry, so there is something to scroll, laid out in the window
                                 for (int i = 0; i < 4; ++i)
                                     w->Text1->append(w->Text1->toPlainText());
                                 // Showing the window and processing events lays the text out, so
                                 // there is a real height to scroll through.
                                 w->show();
                                 QCoreApplication::processEvents();
                                 emit w->findChild<PictureButton*>(label)->clicked();
                                 emit w->Picture5->clicked();
                                 // Ninety ticks move the text directly by that many steps. The
                                 // timer is then stopped so nothing moves between this point and
                                 // the grab.
                                 for (int tick = 0; tick < 90; ++tick)
                                     w->Timer1Tick();
                                 w->Timer1->stop();
                             });
                         }});
    }
    shots.push_back({QStringLiteral("VIEWb-narrow"), [](AppContext& ctx) {
                         return browseWindow(ctx, [](VIEWb* w) {
                             // Twenty clicks on Picture3 in a row, for the snapshot named narrow.
                             for (int i = 0; i < 20; ++i)
                                 emit w->Picture3->clicked();
                         });
                     }});
    // One snapshot for each of choosers 0 to 4, named list1 to list5. Each pictures the panel
    // together with the drop-down list its chooser shows.
    for (int i = 0; i < 5; ++i) {
        shots.push_back({QStringLiteral("ZYWpicFORM-list%1").arg(i + 1), [i](AppContext& ctx) -> QWidget* {
                             // Called only for its side effects, the user sign-in and the entry
                             // files; the main window itself is not used.
                             signedInMainWindow(ctx);
                             auto* panel = ctx.windows().get<ZYWpicFORM>();
                             if (!panel)
                                 return nullptr;
                             emit panel->choosers[size_t(i)]->clicked();
                             return withOpenList(panel, panel->shownBox());
                         }});
    }
    shots.push_back({QStringLiteral("ZYWpicFORM-chosen"), [](AppContext& ctx) -> QWidget* {
                         signedInMainWindow(ctx);
                         auto* panel = ctx.windows().get<ZYWpicFORM>();
                         if (panel) {
                             emit panel->Label3->clicked();
                             emit panel->choosers[2]->clicked();
                             // Label3 and chooser 2 are clicked, then the shown box is set to
                             // index 3, so the picture shows a choice made rather than the list
                             // open.
                             panel->shownBox()->setCurrentIndex(3);
                         }
                         return panel;
                     }});
    shots.push_back({QStringLiteral("nimy1frm-toolbar-below"), [](AppContext& ctx) -> QWidget* {
                         AntiqueStyleEditor* editor = antiqueEditor(ctx);
                         // Commands are run by their menu text, the same route the editor's menu
                         // takes.
                         editor->runCommand(QStringLiteral("显示常用工具栏"));
                         return editor;
                     }});
    shots.push_back({QStringLiteral("nimy1frm-toolbar-above"), [](AppContext& ctx) -> QWidget* {
                         AntiqueStyleEditor* editor = antiqueEditor(ctx);
                         editor->runCommand(QStringLiteral("显示常用工具栏"));
                         // The toolbar is shown before it is moved up, so the move acts on a
                         // visible toolbar.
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
                         // Opens box 3 with the shared sample body and takes text from the editor,
                         // then sets the box's own text field.
                         SpareBoxWindow* box = anonymous::openSpareBox(ctx, 3, body);
                         box->takeFromEditor();
                         box->Rich1->setText(QStringLiteral("明天记得给妈妈打电话。"));
                         return box;
                     }});
    shots.push_back({QStringLiteral("nimyVIWEfrm-reading"), [](AppContext& ctx) -> QWidget* {
                         AutoBrowseReader* reader = anonymous::openAutoBrowse(ctx, sideWindowBody(ctx));
                         // The reader's timer is stopped straight after opening, so the text stays
                         // where it starts.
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
                         // showHover(true) gives chooser button 11 its hover look without a mouse
                         // over it.
                         chooser->Picture1[11]->showHover(true);
                         return chooser;
                     }});
    shots.push_back({QStringLiteral("nimyFRM1-entry"), [](AppContext& ctx) -> QWidget* {
                         DefaultStyleEditor* editor = anonymousEditor(ctx);
                         if (editor)
                             editor->Picture10->show();
                         return editor;
                     }});
    // One snapshot per colour scheme, numbered from 1 with two digits (scheme 3 is
    // "nimyFRM1-scheme03"). The button index is scheme - 1.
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
                             // Label2 opens the numbered-lines panel. Its two text fields are then
                             // set before the picture.
                             emit editor->Label2->clicked();
                             editor->Picture24->Text3->setText(QStringLiteral("第"));
                             editor->Picture24->Text4->setText(QStringLiteral("条"));
                         }
                         return editor;
                     }});
    // Start screen 3 is not chosen here, so its snapshot shows the window as it opens; screen 3 is
    // chosen in the zodiac snapshots below, with the clock set for each month.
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
                 // The month of the date is the sign number itself, so QDate gives an invalid date
                 // for any sign above 12.
                 static_cast<FakeClock&>(ctx.clock()).set(QDateTime(QDate(2026, sign, 28), QTime(9, 0)));
                 auto* dglu = ctx.windows().get<SignInWindow>();
                 dglu->startScreens().choose(3);
                 return static_cast<QWidget*>(dglu);
             }});
    }
    // Sixteen skins with two-digit codes from "01" to "16", all with button scheme 0.
    for (int skin = 1; skin <= 16; ++skin) {
        const QString code = QStringLiteral("%1").arg(skin, 2, 10, QLatin1Char('0'));
        shots.push_back({QStringLiteral("Form1-skin") + code,
                         [code](AppContext& ctx) -> QWidget* { return mainWindowDressed(ctx, code, 0); }});
    }
    // Schemes 0 to 7, all on skin "01", so only the button scheme differs between these pictures.
    for (int scheme = 0; scheme <= 7; ++scheme) {
        shots.push_back({QStringLiteral("Form1-scheme%1").arg(scheme), [scheme](AppContext& ctx) -> QWidget* {
                             return mainWindowDressed(ctx, QStringLiteral("01"), scheme);
                         }});
    }
    shots.push_back({QStringLiteral("DGLU-signedin"), [](AppContext& ctx) {
                         auto* dglu = ctx.windows().get<SignInWindow>();
                         // Label1 and Label2 are clicked in that order. The loop then processes
                         // events in 50 ms waits until the password check has finished.
                         for (const char* label : {"Label1", "Label2"})
                             emit dglu->findChild<PictureButton*>(QString::fromLatin1(label))->clicked();
                         while (dglu->isCheckingPassword())
                             QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                         return static_cast<QWidget*>(dglu);
                     }});
    shots.push_back({QStringLiteral("ksszPIC"), [](AppContext& ctx) {
                         // The sign-in window is fetched first and its result dropped, so it
                         // exists before the password panel is made.
                         ctx.windows().get<SignInWindow>();
                         return makePasswordPanel(ctx, ctx.windows().get<Form1>());
                     }});
    shots.push_back({QStringLiteral("jmPIC"), [](AppContext& ctx) -> QWidget* {
                         ctx.windows().get<SignInWindow>();
                         auto* panel =
                             static_cast<PasswordPanel*>(makePasswordPanel(ctx, ctx.windows().get<Form1>()));
                         emit panel->findChild<PictureButton*>(QStringLiteral("Picture5"))->clicked();
                         return panel->encryptionPanel();
                     }});
    shots.push_back({QStringLiteral("mmhfPIC"), [](AppContext& ctx) -> QWidget* {
                         auto* dglu = ctx.windows().get<SignInWindow>();
                         emit dglu->findChild<PictureButton*>(QStringLiteral("Label4"))->clicked();
                         // The child is found by object name after Label4 is clicked; null when no
                         // such child exists.
                         return dglu->findChild<QWidget*>(QStringLiteral("mmhfPIC"));
                     }});
    shots.push_back({QStringLiteral("HELP-notes"), [](AppContext& ctx) {
                         auto* help = ctx.windows().get<HelpWindow>();
                         help->showTopic(HelpTopicId::Notes);
                         return static_cast<QWidget*>(help);
                     }});
    shots.push_back({QStringLiteral("HELP-signin"), [](AppContext& ctx) {
                         auto* help = ctx.windows().get<HelpWindow>();
                         // The topic is laid out for the width of the context's screen.
                         help->showSignInTopic(ctx.screen().size().width());
                         return static_cast<QWidget*>(help);
                     }});
    shots.push_back({QStringLiteral("HELP-advert"), [](AppContext& ctx) {
                         auto* help = ctx.windows().get<HelpWindow>();
                         emit help->findChild<PictureButton*>(QStringLiteral("Picture16"))->clicked();
                         return static_cast<QWidget*>(help);
                     }});
    shots.push_back(
        {QStringLiteral("Form1-list"), [](AppContext& ctx) -> QWidget* {
             Form1* w = signedInMainWindow(ctx);
             if (w) {
                 // Picture4 is clicked first, then the list selects the entry with its own name,
                 // which signedInMainWindow has just written.
                 w->findChild<PictureButton*>(QStringLiteral("Picture4"))->clicked();
                 w->findChild<ListPanel*>(QStringLiteral("lbPIC"))->select(QStringLiteral("旅行随笔"));
             }
             return w;
         }});
    shots.push_back({QStringLiteral("Form1-categories"), [](AppContext& ctx) -> QWidget* {
                         Form1* w = signedInMainWindow(ctx);
                         if (w)
                             w->findChild<PictureButton*>(QStringLiteral("Image7"))->clicked();
                         return w;
                     }});
    shots.push_back(
        {QStringLiteral("tuPM"), [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Picture); }});
    shots.push_back({QStringLiteral("riqiPIC"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::Date, [](Form1* w) {
                             // Date panel row 2 is made current after the panel is open.
                             w->findChild<DatePanel*>(QStringLiteral("riqiPIC"))->List3->setCurrentRow(2);
                         });
                     }});
    shots.push_back({QStringLiteral("qxpic-icons"),
                     [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Weather); }});
    shots.push_back({QStringLiteral("qxpic-words"), [](AppContext& ctx) {
                         return toolPanel(ctx, Form1::ToolPanel::Weather, [](Form1* w) {
                             // Picture27 switches the weather panel from the view in the icons
                             // snapshot to the one in this words snapshot.
                             emit w->findChild<WeatherPanel*>(QStringLiteral("qxpic"))->Picture27->clicked();
                         });
                     }});
    shots.push_back(
        {QStringLiteral("zychPIC"), [](AppContext& ctx) {
             // The vocabulary file is written as raw bytes with CRLF line ends and a blank last
             // line before the panel is opened. A failed open writes nothing.
             QFile tool(ctx.layout().vocabularyFile());
             if (tool.open(QIODevice::WriteOnly))
                 tool.write("\xbd\xf1\xcc\xec\xcc\xec\xc6\xf8\xc7\xe7\xc0\xca\r\n"
                            "\xd0\xc4\xc7\xe9\xb2\xbb\xb4\xed\r\n"
                            "a quiet evening\r\n\r\n"); // 今天天气晴朗, 心情不错 (GBK)
             // Closing flushes the bytes to disk before the panel reads the file.
             tool.close();
             return toolPanel(ctx, Form1::ToolPanel::Vocabulary, [](Form1* w) {
                 // Sets the panel's text field, then makes row 1 of List2 current.
                 w->findChild<VocabularyPanel*>(QStringLiteral("zychPIC"))
                     ->Text1->setText(QStringLiteral("散步"));
                 w->findChild<VocabularyPanel*>(QStringLiteral("zychPIC"))->List2->setCurrentRow(1);
             });
         }});
    shots.push_back(
        {QStringLiteral("Form1-editmenu"), [](AppContext& ctx) -> QWidget* {
             Form1* w = signedInMainWindow(ctx);
             if (!w)
                 return nullptr;
             // The window must be shown so Rich1's global position is real. The menu pops up 40,30
             // inside it and events are processed before the menu itself is returned.
             w->show();
             QMenu* menu = w->findChild<EditCommandSet*>()->menu();
             menu->popup(
                 w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->mapToGlobal(QPoint(40, 30)));
             QCoreApplication::processEvents();
             return menu;
         }});
    addLookAndToolSnapshots(shots);
    shots.push_back({QStringLiteral("SSfrm-found"), [](AppContext& ctx) -> QWidget* {
                         writtenDiary(ctx);
                         auto* w = ctx.windows().get<DiarySearchWindow>();
                         w->show();
                         // The search window reads the diary once shown, so the text is set only
                         // after that read has settled.
                         settleWhile([w] { return w->refreshing(); });
                         w->Text1->setText(QStringLiteral("公园"));
                         // The search word is typed first, then row 1 of the results is made
                         // current.
                         w->List1->setCurrentRow(1);
                         return w;
                     }});
    shots.push_back({QStringLiteral("SSfrm-none"), [](AppContext& ctx) -> QWidget* {
                         writtenDiary(ctx);
                         auto* w = ctx.windows().get<DiarySearchWindow>();
                         w->show();
                         settleWhile([w] { return w->refreshing(); });
                         // A two-word query, the second word matching none of the written entries,
                         // for the snapshot named none.
                         w->Text1->setText(QStringLiteral("公园 雪人"));
                         return w;
                     }});
    shots.push_back({QStringLiteral("RLfrm-month"), [](AppContext& ctx) -> QWidget* {
                         writtenDiary(ctx);
                         auto* w = ctx.windows().get<DiaryCalendarWindow>();
                         w->show();
                         // Waits for the calendar's own read of the diary before row 0 is
                         // selected.
                         settleWhile([w] { return w->reading(); });
                         w->List1->setCurrentRow(0);
                         return w;
                     }});
    shots.push_back({QStringLiteral("teAfrm1-text"), [](AppContext& ctx) {
                         // Picture75 opens the window named teAfrm1.
                         return editorWithEntry(ctx, QStringLiteral("Picture75"), QStringLiteral("teAfrm1"));
                     }});
    shots.push_back({QStringLiteral("teAfrm1-max"), [](AppContext& ctx) -> QWidget* {
                         auto* editor = qobject_cast<FontBarEditor*>(
                             editorWithEntry(ctx, QStringLiteral("Picture75"), QStringLiteral("teAfrm1")));
                         // Picture12 is clicked only when the opened window really is a
                         // FontBarEditor.
                         if (editor)
                             emit editor->Picture12->clicked();
                         return editor;
                     }});
    shots.push_back({QStringLiteral("FormNEW1-search"), [](AppContext& ctx) -> QWidget* {
                         auto* editor = qobject_cast<TransparentEditor*>(
                             editorWithEntry(ctx, QStringLiteral("Picture78"), QStringLiteral("FormNEW1")));
                         // Sets the search word and the fields Text1 and Text2 before Picture4
                         // runs the search. Row 7 of List1 is then made current.
                         if (editor) {
                             editor->Text3->setText(QStringLiteral("栗子"));
                             editor->Text1->setText(QStringLiteral("2"));
                             editor->Text2->setText(QStringLiteral("★"));
                             emit editor->Picture4->clicked();
                             editor->List1->setCurrentRow(7);
                         }
                         return editor;
                     }});
    // The hide modes: the transfer settings panel with either option, the character chooser with the cat
    // chosen, and the first frame of each character as the character window shows it.
    shots.push_back({QStringLiteral("CQpic"),
                     [](AppContext& ctx) { return toolPanel(ctx, Form1::ToolPanel::Transfer); }});
    shots.push_back(
        {QStringLiteral("CQpic-browse"), [](AppContext& ctx) {
             return toolPanel(ctx, Form1::ToolPanel::Transfer, [](Form1* w) {
                 // Clicks option 2 of the transfer panel's Picture82 buttons after the panel is
                 // open.
                 emit w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[2]->clicked();
             });
         }});
    shots.push_back(
        {QStringLiteral("Form1-chooser"), [](AppContext& ctx) -> QWidget* {
             Form1* w = signedInMainWindow(ctx);
             if (w) {
                 // Picture9 opens the character chooser, whose button 5 is then clicked.
                 emit w->findChild<PictureButton*>(QStringLiteral("Picture9"))->clicked();
                 emit w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->jspic[5]->clicked();
             }
             return w;
         }});
    for (int c = 0; c < art::CharacterCount; ++c) {
        shots.push_back({QStringLiteral("btm-character%1").arg(c), [c](AppContext& ctx) -> QWidget* {
                             // The character index is stored before the window is fetched, so the
                             // window is built for that character.
                             ctx.state().characterIndex = c;
                             auto* btm = ctx.windows().get<CharacterWindow>();
                             if (btm)
                                 btm->Timer1Tick(); // the first tick shows frame 1
                             return btm;
                         }});
    }
    return shots;
}

} // namespace quillora
