#include "ui/main/Form1.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateEntries.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryFiles.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/ColourPanel.h"
#include "ui/main/DatePanel.h"
#include "ui/main/EntryController.h"
#include "ui/main/HideModes.h"
#include "ui/main/InterfacePanel.h"
#include "ui/main/ListPanel.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/ControlKit.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Lamp.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RichTextBody.h"
#include "ui/window/StatusLine.h"
#include "ui/window/Twips.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace quillora {

namespace {
const QColor StatusGreen(0, 110, 0);
const QColor LampGreen(0, 255, 0);
const QColor LampRed(255, 0, 0);
} // namespace

// The controls the entry's flow reads and sets.
class Form1::EntryControls final : public EntryController::View
{
public:
    explicit EntryControls(Form1& window) : w(window) {}

    bool stampNaming() const override { return w.Option1->isChecked(); }
    bool customNaming() const override { return w.Option2->isChecked(); }
    void chooseCustomNaming() override { w.Option2->setChecked(true); }
    QString nameBox() const override { return w.Text6->text(); }
    void setNameBox(const QString& text) override { w.Text6->setText(text); }
    void showCurrentFileName(const QString& name) override
    {
        w.Label33->setText(name);
        w.Label33->setToolTip(name);
    }
    void showSavedLength(int length) override { w.Label31->setText(QString::number(length)); }
    QString statusText() const override { return w.Label2->text(); }
    void status(const QString& text) override { w.status(text); }
    void folderChanged() override { w.lbPIC->refresh(); }
    void bodyTakenAsSaved() override { w.discardRecoveryCopy(); }
    void scrambledTextSaved() override { w.updateSearchIndex(); }
    void copyBodyToSpareBox() override
    {
        if (auto* spare = w.m_ctx.windows().get<BYpicform>())
            spare->appendToBox3(QStringLiteral("\r\n") + w.Rich1->Text());
    }

private:
    Form1& w;
};

void Form1::bindEntry()
{
    m_entryControls = std::make_unique<EntryControls>(*this);
    m_entry = std::make_unique<EntryController>(*m_body, m_ctx.clock(), *m_entryControls);
}

Form1::Form1(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("个人日记"), ctx.pictures(),
                    ctx.dialogs()),
      m_ctx(ctx)
{
    setWindowIcon(QIcon(pictures().picture(QStringLiteral("button2FRM/Image5Scheme0"))));
    setMouseTracking(true);

    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(10.5));
    placeTw(Rich1, 150, 1240, 6220, 3480);
    Rich1->setOpenFileHandler(
        [&ctx](const QString& path) { return ctx.shell().open(QUrl::fromLocalFile(path)); });
    m_body = std::make_unique<RichTextBody>(*Rich1, ctx.atRestOf(UserTree));
    bindEntry();
    ctx.setDiaryBody(Rich1);
    ctx.setMainWindow(this);

    buildTitleAndStatus();
    buildColumn();
    buildNamingArea();
    buildToolButtons();
    buildStatusArea();

    lbPIC = new ListPanel(this, pictures());
    lbPIC->hide();
    rjlbPIC = new CategoryPanel(this, pictures());
    rjlbPIC->hide();
    setToolPanel(ToolPanel::Category, rjlbPIC);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1Tick);

    buildWritingTools();
    buildAppearanceAndMusic();
    buildHideTools();
    connectControls();
    connectWritingTools();
    connectHideTools();
    buildDiaryKeys();
    installKeys();
    load();
}

Form1::~Form1()
{
    delete m_recovery; // while the entry it asks about still exists
    if (m_ctx.mainWindow() == this)
        m_ctx.setMainWindow(nullptr);
}

void Form1::buildTitleAndStatus()
{
    const ControlKit kit(this, pictures());
    Label7 =
        kit.clickLabel({QStringLiteral("Label7"), {}, {4275, 360, 3015, 255}, {}, [this] { openClock(); }},
                       {StatusGreen, Qt::AlignCenter}, QStringLiteral("0000年00月00日00时00分00秒"));
    Label61 = kit.label(QStringLiteral("Label61"), {7600, 360, 1000, 255}, {StatusGreen});
    Label2 = kit.statusLine(QStringLiteral("Label2"), {240, 760, 8415, 255}, {StatusGreen, Qt::AlignCenter});
}

void Form1::buildColumn()
{
    // The column of eight buttons, 515 twips apart, and the two small icons beside the title that open
    // the stand-alone editors.
    buildButtons({
        {&Picture2,
         {QStringLiteral("Picture2"),
          QStringLiteral("button1frm/Picture2"),
          {6690, 1320},
          QStringLiteral("进入输入界面"),
          [this] { closeList(); }}},
        {&Picture10,
         {QStringLiteral("Picture10"),
          QStringLiteral("button1frm/Picture10"),
          {6690, 1835},
          QStringLiteral("网上搜索功能"),
          [this] {
              openToolPanel(ToolPanel::WebSearch);
              if (QWidget* panel = toolPanel(ToolPanel::WebSearch))
                  panel->setFocus(); // into its search box
          }}},
        {&Picture3,
         {QStringLiteral("Picture3"),
          QStringLiteral("button1frm/Picture3"),
          {6690, 2350},
          QStringLiteral("保存当前编辑文档,如文件名相同,即覆盖（Ctrl+S；Ctrl+P 打印，右键菜单可导出日记）"),
          [this] { save(); }}},
        {&Picture4,
         {QStringLiteral("Picture4"),
          QStringLiteral("button1frm/Picture4"),
          {6690, 2865},
          QStringLiteral("日记文件列表管理（Ctrl+F 查找日记，Ctrl+D 日记日历）"),
          [this] { showList(); }}},
        {&Picture5,
         {QStringLiteral("Picture5"),
          QStringLiteral("button1frm/Picture5"),
          {6690, 3380},
          QStringLiteral("加入图片，或加入图片文件，同时调整透明度"),
          [this] { openToolPanel(ToolPanel::Picture); }}},
        {&Picture6,
         {QStringLiteral("Picture6"),
          QStringLiteral("button1frm/Picture6"),
          {6690, 3895},
          QStringLiteral("对软件的启动密码进行设置"),
          [this] { openToolPanel(ToolPanel::Password); }}},
        {&Picture7,
         {QStringLiteral("Picture7"),
          QStringLiteral("button1frm/Picture7"),
          {6690, 4410},
          QStringLiteral("查看使用说明,双击内容可隐藏帮助内容")}},
        {&Picture8,
         {QStringLiteral("Picture8"),
          QStringLiteral("button1frm/Picture8"),
          {6690, 4925},
          QStringLiteral("退出Quillora软件"),
          [this] { exitDiary(); }}},
        {&Picture75,
         {QStringLiteral("Picture75"),
          QStringLiteral("button1frm/Picture75"),
          {8160, 740},
          QStringLiteral("进入精简界面"),
          [this] { openEditor(m_ctx.windows().get<FontBarEditor>()); }}},
        {&Picture78,
         {QStringLiteral("Picture78"),
          QStringLiteral("button1frm/Picture78"),
          {8400, 740},
          QStringLiteral("进入透明界面"),
          [this] { openEditor(m_ctx.windows().get<TransparentEditor>()); }}},
    });
    // The help opens when any mouse button is released over its button, not only on a left click.
    connect(Picture7, &PictureButton::released, this, [this](Qt::MouseButton, QPoint pos) {
        if (Picture7->rect().contains(pos))
            showHelp();
    });
}

void Form1::buildNamingArea()
{
    const auto option = [this](const QString& name, const QString& caption, int y, int w,
                               const QString& tip) {
        auto* o = new QRadioButton(caption, this);
        o->setObjectName(name);
        o->setFont(art::uiFont(9));
        o->setToolTip(tip);
        HandCursor(o, pictures());
        placeTw(o, 260, y, w, 270);
        return o;
    };
    Option1 = option(QStringLiteral("Option1"), QStringLiteral("按年、月、日、时、分、秒的标准存盘"), 4920,
                     3380, QStringLiteral("按年、月、日自动产生文件名"));
    Option2 = option(QStringLiteral("Option2"), QStringLiteral("自定存盘文件名"), 5190, 1540,
                     QStringLiteral("请不要键入扩展名，双击此处将清除并重写日记"));
    Option1->setChecked(true);
    Text6 = ControlKit(this, pictures())
                .inputBox(QStringLiteral("Text6"), {1880, 5180, 1780, 285},
                          QStringLiteral("双击此文本框将按同名文件起文件名"));
}

void Form1::buildToolButtons()
{
    // The four circular buttons and the toolbar's six round and three wide icons. They show scheme 0
    // until the names file gives the button scheme (applyButtonScheme).
    const auto icon = [](const char* name) {
        return QStringLiteral("button2FRM/%1Scheme0").arg(QLatin1String(name));
    };
    buildButtons({
        {&Image28,
         {QStringLiteral("Image28"),
          icon("Image28"),
          {3960, 4920},
          QStringLiteral("更换到适合您的心情、性格以及所处环境的界面中，也可选择合适的按钮方案与之搭配。"),
          [this] { openToolPanel(ToolPanel::Interface); }}},
        {&Image26,
         {QStringLiteral("Image26"),
          icon("Image26"),
          {4573, 4920},
          QStringLiteral("将文章内容进行加密，产生加密乱码后及时保存。"),
          [this] { scramble(); }}},
        {&Image27,
         {QStringLiteral("Image27"),
          icon("Image27"),
          {5187, 4920},
          QStringLiteral("建立新的日记或文章。"),
          [this] {
              if (Rich1->isVisible())
                  newDocument(false);
          }}},
        // The hide modes come with the characters.
        {&Image25,
         {QStringLiteral("Image25"),
          icon("Image25"),
          {5800, 4920},
          QStringLiteral("按您设定好的方式进行转移、隐藏、变身。")}},
        {&toolbar[0],
         {QStringLiteral("Image1"),
          icon("Image1"),
          {230, 5955},
          QStringLiteral("进行文章颜色、背景色的设置，保护您的视力，选择您喜爱的风格。"),
          [this] { openToolPanel(ToolPanel::Colour); }}},
        {&toolbar[1],
         {QStringLiteral("Image2"),
          icon("Image2"),
          {820, 5955},
          QStringLiteral("转至正常界面中。"),
          [this] { showNormalView(); }}},
        {&toolbar[2],
         {QStringLiteral("Image3"),
          icon("Image3"),
          {1410, 5955},
          QStringLiteral("按各种方式在文章中加入与天气、气象有关的词语。"),
          [this] { openToolPanel(ToolPanel::Weather); }}},
        {&toolbar[3],
         {QStringLiteral("Image4"),
          icon("Image4"),
          {2000, 5955},
          QStringLiteral("随心所欲地输入各种日期和时间。"),
          [this] { openToolPanel(ToolPanel::Date); }}},
        {&toolbar[4],
         {QStringLiteral("Image5"),
          icon("Image5"),
          {2590, 5955},
          QStringLiteral("打开“自用词汇箱”，加入新的词汇或将“自用词汇箱”中的词语加入到您的文章中。"),
          [this] { openToolPanel(ToolPanel::Vocabulary); }}},
        {&toolbar[5],
         {QStringLiteral("Image6"),
          icon("Image6"),
          {3180, 5955},
          QStringLiteral("进行常用各类型中英文的鼠标点击自动输入。"),
          [this] { showFloatingWindow(m_ctx.windows().get<ZYWpicFORM>()); }}},
        {&toolbar[6],
         {QStringLiteral("Image7"),
          icon("Image7"),
          {230, 6555},
          QStringLiteral("进行18种类型日记的选择与输入。"),
          [this] { openToolPanel(ToolPanel::Category); }}},
        {&toolbar[7],
         {QStringLiteral("Image8"),
          icon("Image8"),
          {1420, 6555},
          QStringLiteral("打开微型音乐点播台，对背景MIDI音乐进行播放控制。"),
          [this] { openToolPanel(ToolPanel::Music); }}},
        {&toolbar[8],
         {QStringLiteral("Image36"),
          icon("Image36"),
          {2610, 6555},
          {},
          [this] { showFloatingWindow(m_ctx.windows().get<BYpicform>()); }}},
    });
    toolbar[8]->setAccessibleName(QStringLiteral("备用文本")); // its caption, drawn on the picture
}

void Form1::buildStatusArea()
{
    // The hide-mode buttons and the stacking switches, each with its lamp; the character chooser of
    // Picture9 comes with the characters.
    const ControlKit kit(this, pictures());
    const TextLook value{QColor(20, 40, 90)};
    Picture12 = kit.pictureButton({QStringLiteral("Picture12"),
                                   QStringLiteral("button1frm/Picture12"),
                                   {5800, 5660},
                                   QStringLiteral("转移时自动隐藏在任务栏的下方"),
                                   [this] { chooseHideBelowTaskBar(); }});
    Shape6 = kit.lamp(QStringLiteral("Shape6"), {6200, 5710, 150, 150}, LampRed);
    Picture9 = kit.pictureButton({QStringLiteral("Picture9"),
                                  QStringLiteral("button1frm/Picture9"),
                                  {6440, 5660},
                                  QStringLiteral("单击使用人物选择器")});
    Shape9 = kit.lamp(QStringLiteral("Shape9"), {6840, 5710, 150, 150}, LampRed);
    const auto stackingSwitch = [&kit, &value](const char* name, int x, const QString& caption,
                                               const QString& tip, std::function<void()> action) {
        return kit.clickLabel({QString::fromLatin1(name), {}, {x, 5940, 390, 255}, tip, std::move(action)},
                              value, caption);
    };
    Label80 = stackingSwitch("Label80", 5800, QStringLiteral("前置"),
                             QStringLiteral("将窗口前置，便于搜集各种文章。"), [this] { keepInFront(); });
    Shape8 = kit.lamp(QStringLiteral("Shape8"), {6200, 5995, 150, 150}, LampRed);
    Label81 = stackingSwitch("Label81", 6440, QStringLiteral("置后"), QStringLiteral("使窗口置后。"),
                             [this] { sendBack(); });
    Shape7 = kit.lamp(QStringLiteral("Shape7"), {6840, 5995, 150, 150}, LampRed);
    setLampLit(Shape6, true);
    setLampLit(Shape7, true);

    // The counts and names; a click on the category name writes it into the body.
    Label31 = kit.label(QStringLiteral("Label31"), {6020, 6240, 640, 255}, value, QStringLiteral("0"));
    Label32 = kit.label(QStringLiteral("Label32"), {8040, 6240, 600, 255}, value, QStringLiteral("0"));
    Label33 = kit.label(QStringLiteral("Label33"), {5940, 6520, 2700, 255}, value);
    Label34 = kit.clickLabel({QStringLiteral("Label34"),
                              {},
                              {6080, 6800, 860, 255},
                              {},
                              [this] { appendPlainToBody(Label34->text()); }},
                             value, QStringLiteral("正常日记"));
    Label35 = kit.label(QStringLiteral("Label35"), {8180, 6800, 460, 255}, value, QStringLiteral("0"));
}

void Form1::buildButtons(std::initializer_list<ButtonMember> buttons)
{
    const ControlKit kit(this, pictures());
    for (const ButtonMember& b : buttons)
        *b.member = kit.pictureButton(b.row);
}

void Form1::setLampLit(Lamp* lamp, bool green)
{
    lamp->setFillColor(green ? LampGreen : LampRed);
}

void Form1::status(const QString& text)
{
    Label2->setText(text);
}

QString Form1::statusText() const
{
    return Label2->text();
}

std::optional<QString> Form1::nameOfNextSave() const
{
    if (Option1->isChecked())
        return Label7->text();
    if (Option2->isChecked())
        return Text6->text();
    return std::nullopt;
}

void Form1::load()
{
    // The hand cursor was given as the controls were made. The window is a little see-through.
    transparency().setAtLoad(10);
    // The names file carries the skin and the button scheme.
    readNames();
    applySkin();
    applyButtonScheme();
    hfPIC->showCurrent(SkinCode, ButtonScheme);
    // The date-time label shows the time of the load and then follows the one-second timer.
    Label7->setText(DateTimeStamp(m_ctx.clock().now()));
    Timer1->start();
    // The first hide mode (below the task bar) and the first character, 人物一, are chosen: the
    // character button, the chooser's name and the figure that the transfer shows are the same one.
    chooseCharacter(0);
    m_hideModes->choose(HideMode::BelowTaskBar);
    // Every load starts in category 0 (正常日记) of the signed-in user's tree.
    Liebiao(categoryFolder(0));
    // The vocabulary toolbox reads tool.txt.
    zychPIC->readList();
    // The first five buttons of the column are always shown; the window takes its size.
    for (PictureButton* b : {Picture2, Picture10, Picture3, Picture4, Picture5})
        b->show();
    setSizeTw(8920, 7230);
    // The colour mix starts white.
    zipic->resetMix();
    // The weekday is the day of the load: it is not refreshed after midnight.
    Label61->setText(weekdayText(m_ctx.clock().now().date()));
    // Nothing is saved yet: the empty body is the state the changes are measured from. Then the category
    // names of the names file (or its upgrade).
    m_entry->takeAsSaved();
    applyNames();
    Rich1->show();
    centreOn(m_ctx.screen());
    // The spare-text window waits hidden at 20, 20, the glossary window at 20, 1000.
    if (QWidget* spare = m_ctx.windows().get<BYpicform>())
        placeOnScreenTw(spare, 20, 20, m_ctx.screen());
    if (QWidget* glossary = m_ctx.windows().get<ZYWpicFORM>())
        placeOnScreenTw(glossary, 20, 1000, m_ctx.screen());
    // The date list is filled once; the picture window fills its gallery when first shown.
    riqiPIC->fillList();
    // The caret waits in the body, so the user can start writing at once.
    Rich1->setFocus();
    // Unsaved text is kept beside the diary while the user writes; what a crash left is offered back.
    setUpRecovery();
    if (!m_ctx.state().startNotice.isEmpty())
        status(std::exchange(m_ctx.state().startNotice, QString()));
}

void Form1::openEditor(QWidget* editor)
{
    if (!editor)
        return;
    hide();
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void Form1::Timer1Tick()
{
    Label7->setText(DateTimeStamp(m_ctx.clock().now()));
    m_entry->tick();
}

void Form1::closeEvent(QCloseEvent* event)
{
    m_ctx.music().stop();
    SkinnedWindow::closeEvent(event);
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    SkinnedWindow::mouseMoveEvent(event);
    changeNotice();
}

} // namespace quillora
