// The antique-style anonymous editor: its controls, the command list and the toolbar.
#include "ui/anonymous/nimy1frm.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryEntry.h"
#include "ui/anonymous/AnonymousEntries.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/window/CommandList.h"
#include "ui/window/ControlKit.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/EditorKeys.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RichTextBody.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace quillora {

namespace {

// Also the window's own background, set in the constructor's palette.
const QColor Paper(221, 207, 170); // the window's background, shared by the lists and the toolbar
const QColor Ink(74, 52, 36);
const QColor Lacquer(160, 44, 36);
// Twips. The body spans x 600..10005 and y 960..8835; layOutToolbar keeps that bottom edge fixed.
constexpr int BodyTop = 960;
constexpr int BodyLeft = 600;
constexpr int BodyWidth = 9405;
constexpr int BodyHeight = 7875;
constexpr int ToolbarHeight = 410;
constexpr int ToolbarGap = 100; // between the toolbar above the body and the body

} // namespace

// One caption per entry of m_commands, in the same order: runCommand maps a caption's index
// straight to m_commands, and buildToolbar's sameCommand holds indices into this list.
const std::array<const char*, AntiqueStyleEditor::CommandCount>& AntiqueStyleEditor::commandCaptions()
{
    static const std::array<const char*, CommandCount> captions{
        "最小化",         "图形选择加入",   "前置",           "置后",     "放大字体",   "缩小字体",
        "字体综合设置",   "文字颜色设置",   "文字加粗",       "文字斜体", "文字下划线", "文字左对齐",
        "文字居中",       "文字右对齐",     "全部选择",       "加入附件", "加入WORD",   "加入Excel表格",
        "清除全部内容",   "绘制可编辑图像", "粘贴图片",       "至文章头", "至文章尾",   "窗口透明度增加",
        "窗口透明度减小", "显示常用工具栏", "隐藏常用工具栏",
    };
    return captions;
}

// Order matters: editCommands must exist before buildGraphicsPanel uses its scratch control,
// m_entries before m_recovery is handed to it, and load comes last. Toolbar buttons are made
// before m_commands is filled but only index it when clicked.
AntiqueStyleEditor::AntiqueStyleEditor(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("仿古匿名日记编辑器"), ctx.pictures(),
                    ctx.dialogs()),
      m_ctx(ctx)
{
    setSizeTw(13800, 10215);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Paper);
    setPalette(pal);
    setFace(QStringLiteral("nimy1frm/Face"));

    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(10.5));
    Rich1->setFrameShape(QFrame::NoFrame);
    // A warm sheet under the text; only the screen's colour, never written into the entry.
    QPalette sheet = Rich1->palette();
    // Only the palette's Base colour changes, so the entry's text holds no background.
    sheet.setColor(QPalette::Base, QColor(252, 247, 234));
    Rich1->setPalette(sheet);
    placeTw(Rich1, BodyLeft, BodyTop, BodyWidth, BodyHeight);
    // Files opened from the body go to the shell as local-file URLs.
    Rich1->setOpenFileHandler(
        [&ctx](const QString& path) { return ctx.shell().open(QUrl::fromLocalFile(path)); });
    m_body = std::make_unique<RichTextBody>(*Rich1);
    m_entry = std::make_unique<DiaryEntry>(*m_body, ctx.clock(), QString());
    editCommands = new EditCommandSet(this, Rich1,
                                      {.layout = EditCommandSet::Layout::Flat,
                                       .holdingBoxName = QStringLiteral("Picture81"),
                                       .programFolder = ctx.programFolder()});

    buildHeader();
    buildToolbar();
    buildRightColumn();
    buildNamingRow();
    buildGraphicsPanel();

    // Ticks once a second; it starts in load, not here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &AntiqueStyleEditor::Timer1Tick);
    buildEntries();

    // What each command runs, in the order of the list.
    m_commands = {
        [this] { minimise(); },
        [this] { showGraphicsPanel(); },
        [this] { KeepOnTop(this); },
        [this] { SendToBack(this); },
        [this] { editCommands->stepFontSize(1); },
        [this] { editCommands->stepFontSize(-1); },
        [this] { editCommands->fontDialog(); },
        [this] { editCommands->colourDialog(); },
        [this] { editCommands->toggleBold(); },
        [this] { editCommands->toggleItalic(); },
        [this] { editCommands->toggleUnderline(); },
        [this] {
            // The align arguments follow the captions: the centre command passes 2 and the right
            // command passes 1.
            editCommands->align(0);
            Rich1->setFocus();
        },
        [this] {
            editCommands->align(2);
            Rich1->setFocus();
        },
        [this] {
            editCommands->align(1);
            Rich1->setFocus();
        },
        [this] { editCommands->selectAll(); },
        [this] { editCommands->insertAttachment(); },
        [this] { editCommands->insertTemplate(QStringLiteral("Doc1.doc")); },
        [this] { editCommands->insertTemplate(QStringLiteral("1.xls")); },
        [this] { emptyBody(); },
        [this] { editCommands->insertTemplate(QStringLiteral("1.bmp")); },
        [this] { editCommands->pastePicture(); },
        [this] { caretTo(0); },
        [this] { caretTo(int(Rich1->Text().size())); },
        [this] { transparency().more(); },
        [this] { transparency().less(); },
        [this] {
            // layOutToolbar depends on Picture1's visibility, so it runs after show or hide.
            Picture1->show();
            layOutToolbar();
        },
        [this] {
            Picture1->hide();
            layOutToolbar();
        },
    };
    // Recovery counts only when the entry has a folder and unsaved text.
    m_recovery = new CrashRecovery(
        Rich1, ctx.recoveryFiles(), QString::fromLatin1(DesignerName),
        [this] { return !m_entry->folder().isEmpty() && m_entry->hasUnsavedText(); }, this);
    m_recovery->setPlace([this] { return RecoveryPlace{m_entry->folder(), m_entry->currentFileName()}; });
    m_entries->setRecovery(m_recovery);
    installEditorKeys(this, Rich1,
                      {[this] { Cunpan(); }, [this] { newEntry(); },
                       [this] {
                           // This action hides the graphics panel and returns focus to the body.
                           Picture5->hide();
                           Rich1->setFocus();
                       }});
    load();
}

AntiqueStyleEditor::~AntiqueStyleEditor()
{
    delete m_recovery; // while the entry it asks about still exists
}

void AntiqueStyleEditor::buildHeader()
{
    const ControlKit kit(this, pictures());
    // load later passes Label1's text to openCategory as the category.
    Label1 = kit.label(QStringLiteral("Label1"), {2280, 600, 1455, 255}, {Ink, Qt::AlignCenter, 9, true},
                       QStringLiteral("日记类别"));
    Label2 = kit.label(QStringLiteral("Label2"), {4920, 600, 4215, 255}, {Ink, Qt::AlignCenter, 9, true},
                       QStringLiteral("日记标题"));
    Label3 = kit.clickLabel({QStringLiteral("Label3"),
                             {},
                             {9480, 600, 375, 255},
                             QStringLiteral("退出"),
                             [this] { exitEditor(); }},
                            {Lacquer, Qt::AlignCenter}, QStringLiteral("退出"));
    // 退出 is drawn underlined, like a link.
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
}

void AntiqueStyleEditor::buildToolbar()
{
    // Entry 3 has no tooltip, so it is named for screen readers by its command. In sameCommand, -1
    // marks the two toolbar-moving buttons. After button 15, the buttons skip command 14, 全部选择:
    // button 16, 加入附件, runs command 15. Commands 23..26 have no button.
    static const char* const tips[ToolCount] = {
        "工具条上移",
        "工具条还原",
        "最小化",
        "",
        "窗口前置",
        "窗口置后",
        "字号增大",
        "字号减小",
        "文字字体详细设置",
        "文字颜色设置",
        "文字加粗",
        "文字斜体",
        "文字下划线",
        "左对齐",
        "居中",
        "右对齐",
        "加入附件",
        "加入Word",
        "加入Excel表格",
        "清空内容",
        "加入绘画",
        "粘贴图像",
        "光标移动到文章头部",
        "光标移动到文章尾部",
    };
    // Most buttons run the command of the list that does the same.
    static const int sameCommand[ToolCount] = {-1, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                               10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22};
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, Paper);
    Picture1->setPalette(pal);
    // 24 buttons of 360 twips take 8640 of the 8700-twip width.
    placeTw(Picture1, 960, ToolbarBelowTop, 8700, ToolbarHeight);

    const ControlKit kit(Picture1, pictures());
    for (int k = 0; k < ToolCount; ++k) {
        std::function<void()> action;
        if (k == 0)
            action = [this] { moveToolbarUp(); };
        else if (k == 1)
            action = [this] { moveToolbarBack(); };
        else
            action = [this, command = sameCommand[k]] { m_commands[size_t(command)](); };
        // Buttons are named Image3..Image26 and their pictures Tool00..Tool23, zero-padded to two
        // digits; each sits 360 twips right of the last.
        toolbar[size_t(k)] =
            kit.pictureButton({QStringLiteral("Image%1").arg(k + 3),
                               QStringLiteral("nimy1frm/Tool%1").arg(k, 2, 10, QLatin1Char('0')),
                               {360 * k, 25, 360, 360},
                               QString::fromUtf8(tips[k]),
                               action});
        // A button without a tooltip is named for a screen reader by the command it runs.
        if (*tips[k] == 0 && sameCommand[k] >= 0)
            toolbar[size_t(k)]->setAccessibleName(
                QString::fromUtf8(commandCaptions()[size_t(sameCommand[k])]));
    }
    // Starts hidden; the 显示常用工具栏 command shows it.
    Picture1->hide();
}

void AntiqueStyleEditor::buildRightColumn()
{
    const ControlKit kit(this, pictures());
    const WellLook well{Paper,
                        Ink,
                        {},
                        0,
                        QStringLiteral("2px"),
                        QStringLiteral("height: 18px;"),
                        Lacquer,
                        QColor(252, 240, 220)};
    // List1 holds the command captions and File1 the entries.
    List1 = kit.listWell(QStringLiteral("List1"), {10710, 550, 2970, 3630}, well);
    File1 = kit.listWell(QStringLiteral("File1"), {10710, 4800, 2970, 3630}, well);
    for (QListWidget* list : {List1, File1}) {
        list->setFrameShape(QFrame::NoFrame);
        HandCursor(list->viewport(), pictures());
    }
    // A command runs on each click, or on Enter; the arrow keys only move the choice (a command such
    // as 清除全部内容 must never run because the selection passed over it).
    runCommandsOnChoice(List1, [this](QListWidgetItem* item) { runCommand(item->text()); });

    File1->viewport()->setMouseTracking(true); // the hover needs moves without a button held
    // eventFilter passes each mouse move over File1's viewport to m_entries->listHover.
    File1->viewport()->installEventFilter(this);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { openSelected(); });

    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("nimy1frm/Delete"),
                                  {12840, 8160},
                                  QStringLiteral("删除当前选中的文件"),
                                  [this] { deleteSelected(); }});
    // Starts hidden.
    Picture2->hide();

    Text1 = kit.inputBox(QStringLiteral("Text1"), {10800, 9240, 2775, 270});
    Label4 =
        kit.label(QStringLiteral("Label4"), {10800, 9720, 2295, 255}, {Ink, Qt::AlignCenter}, SearchPrompt);
    Picture3 = kit.pictureButton(
        {QStringLiteral("Picture3"), QStringLiteral("nimy1frm/Search"), {13140, 9560}, {}, [this] {
             search();
         }});
    Picture3->setAccessibleName(QStringLiteral("搜索")); // a magnifier drawn on the picture
}

void AntiqueStyleEditor::buildNamingRow()
{
    const ControlKit kit(this, pictures());
    // This Image2 is the editor's own custom-name marker, not GraphicsPanel's gallery array. Each
    // marker and its label call the same mode setter.
    Image1 = kit.pictureButton({QStringLiteral("Image1"),
                                {},
                                {2280, 9720, 240, 240},
                                QStringLiteral("存盘方式：按年月日时分秒的文件名存盘"),
                                [this] { setDateTimeMode(); }});
    Label5 = kit.clickLabel(
        {QStringLiteral("Label5"), {}, {2640, 9750, 1335, 255}, {}, [this] { setDateTimeMode(); }}, {Ink},
        QStringLiteral("按日期时间存盘"));
    Image2 = kit.pictureButton({QStringLiteral("Image2"),
                                {},
                                {4560, 9720, 240, 240},
                                QStringLiteral("存盘方式：自定义文件名"),
                                [this] { setCustomMode(); }});
    Label6 = kit.clickLabel(
        {QStringLiteral("Label6"), {}, {4920, 9750, 855, 255}, {}, [this] { setCustomMode(); }}, {Ink},
        QStringLiteral("自定义："));
    Text2 = kit.flatBox(QStringLiteral("Text2"), {5640, 9720, 3975, 270},
                        {QColor(92, 60, 36), QColor(250, 236, 214), QColor(200, 180, 150)});
    Picture4 = kit.pictureButton(
        {QStringLiteral("Picture4"), QStringLiteral("nimyPIC/AntiqueSave"), {9840, 9640}, {}, [this] {
             Cunpan();
             Rich1->setFocus();
         }});
    Picture4->setAccessibleName(QStringLiteral("保存日记"));
    // Between the toolbar's place below the body and the naming row.
    Label7 = kit.label(QStringLiteral("Label7"), {600, 9330, 9405, 255}, {Ink});
}

void AntiqueStyleEditor::buildGraphicsPanel()
{
    // The panel's clipboard inserts go through the edit commands' scratch control. At x 10620
    // twips it lies over the right column's wells and starts hidden.
    auto* panel =
        new GraphicsPanel(this, GraphicsPanel::antiqueStyle(), pictures(), Rich1, editCommands->scratch());
    moveTw(panel, 10620, 0);
    panel->hide();
    // A chosen picture file goes into the holding box made by the edit commands.
    connect(panel, &GraphicsPanel::pictureFileClicked, this,
            [this] { editCommands->insertPictureFile(editCommands->holdingBox()); });
    Picture5 = panel;
}

void AntiqueStyleEditor::fillCommandList()
{
    // Blocking List1's signals means clearing and refilling it can't start a command.
    const QSignalBlocker quiet(List1);
    List1->clear();
    for (const char* caption : commandCaptions())
        List1->addItem(QString::fromUtf8(caption));
}

void AntiqueStyleEditor::load()
{
    transparency().setAtLoad(10);
    centreOn(m_ctx.screen());
    fillCommandList();
    // The body of the entry now shown is the one the side windows read.
    m_ctx.setDiaryBody(Rich1);
    openCategory(Label1->text(), m_ctx.state().anonymousFolder);
    // The mode and the markers are set together: date-time on, custom off.
    SaveNameMode = DateTime;
    showMarker(Image1, pictures(), true);
    showMarker(Image2, pictures(), false);
    Timer1->start();
}

// Linear search by caption text; index i runs m_commands[i]. For example, "至文章尾" runs caretTo at
// the text's end. An unknown caption runs nothing and returns false.
bool AntiqueStyleEditor::runCommand(const QString& caption)
{
    const auto& captions = commandCaptions();
    for (size_t i = 0; i < captions.size(); ++i) {
        if (caption == QString::fromUtf8(captions[i])) {
            m_commands[i]();
            return true;
        }
    }
    return false;
}

void AntiqueStyleEditor::showGraphicsPanel()
{
    Picture5->show();
    // raise puts the panel above the list wells it overlaps.
    Picture5->raise();
}

void AntiqueStyleEditor::emptyBody()
{
    // One step the user can take back with Ctrl+Z.
    Rich1->replaceText(QString());
    Rich1->setFocus();
}

void AntiqueStyleEditor::caretTo(int position)
{
    Rich1->setSelStart(position);
    Rich1->setFocus();
}

void AntiqueStyleEditor::moveToolbarUp()
{
    m_toolbarUp = true;
    layOutToolbar();
}

void AntiqueStyleEditor::moveToolbarBack()
{
    m_toolbarUp = false;
    layOutToolbar();
}

// Worked numbers: up and shown, bodyTop = 960 + 410 + 100 = 1470, the body is 960 + 7875 - 1470 =
// 7365 high with its bottom still at 8835, and the toolbar sits at 1470 - 510 = 960, the body's
// usual top. Up but hidden, the body is restored and the toolbar waits at 450.
void AntiqueStyleEditor::layOutToolbar()
{
    // Above the body the toolbar would lie over the category, the title and 退出. While it is shown
    // there, it takes the top of the body's framed place instead and the body starts below it: the
    // toolbar still stands its height and a gap above the body, and the header stays in view.
    if (m_toolbarUp && Picture1->isVisibleTo(this)) {
        const int bodyTop = BodyTop + ToolbarHeight + ToolbarGap;
        placeTw(Rich1, BodyLeft, bodyTop, BodyWidth, BodyTop + BodyHeight - bodyTop);
        moveTw(Picture1, 960, bodyTop - ToolbarHeight - ToolbarGap);
        return;
    }
    placeTw(Rich1, BodyLeft, BodyTop, BodyWidth, BodyHeight);
    moveTw(Picture1, 960, m_toolbarUp ? BodyTop - ToolbarHeight - ToolbarGap : ToolbarBelowTop);
}

void AntiqueStyleEditor::minimise()
{
    anonymous::minimiseToToken(m_ctx, this, token::AntiqueEditor);
}

bool AntiqueStyleEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Every event still reaches the base filter; the hover is only an extra call.
    if (watched == File1->viewport() && event->type() == QEvent::MouseMove)
        m_entries->listHover();
    return SkinnedWindow::eventFilter(watched, event);
}

void AntiqueStyleEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on the background hides the window and shows it again at once.
    SkinnedWindow::mouseDoubleClickEvent(event);
    hide();
    show();
}

} // namespace quillora
