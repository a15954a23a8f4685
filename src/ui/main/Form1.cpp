#include "ui/main/Form1.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryEntry.h"
#include "store/DiaryFiles.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/DatePanel.h"
#include "ui/main/ListPanel.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RichTextBody.h"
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

Form1::Form1(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs()), m_ctx(ctx)
{
    setWindowIcon(QIcon(pictures().picture(QStringLiteral("button2FRM/Image5Scheme0"))));
    setMouseTracking(true);

    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(10.5));
    placeTw(Rich1, 150, 1240, 6220, 3480);
    Rich1->setOpenFileHandler(
        [&ctx](const QString& path) { return ctx.shell().open(QUrl::fromLocalFile(path)); });
    m_body = std::make_unique<RichTextBody>(*Rich1);
    m_entry = std::make_unique<DiaryEntry>(*m_body, ctx.clock(), StandardExtension);
    ctx.setDiaryBody(Rich1);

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
    buildHideTools();
    connectControls();
    connectWritingTools();
    connectHideTools();
    load();
}

Form1::~Form1() = default;

void Form1::buildTitleAndStatus()
{
    const ControlKit kit(this, pictures());
    Label7 = kit.clickLabel({QStringLiteral("Label7"), {}, {4275, 360, 3015, 255}},
                            {StatusGreen, Qt::AlignCenter}, QStringLiteral("0000年00月00日00时00分00秒"));
    Label61 = kit.label(QStringLiteral("Label61"), {7600, 360, 1000, 255}, {StatusGreen});
    Label2 = kit.label(QStringLiteral("Label2"), {240, 760, 8415, 255}, {StatusGreen, Qt::AlignCenter});
}

void Form1::buildColumn()
{
    struct Button
    {
        PictureButton** member;
        const char* name;
        const char* toolTip;
    };
    const Button column[] = {
        {&Picture2, "Picture2", "进入输入界面"},
        {&Picture10, "Picture10", "网上搜索功能"},
        {&Picture3, "Picture3", "保存当前编辑文档,如文件名相同,即覆盖"},
        {&Picture4, "Picture4", "日记文件列表管理"},
        {&Picture5, "Picture5", "加入图片，或加入图片文件，同时调整透明度"},
        {&Picture6, "Picture6", "对软件的启动密码进行设置"},
        {&Picture7, "Picture7", "查看使用说明,双击内容可隐藏帮助内容"},
        {&Picture8, "Picture8", "退出Quillora软件"},
    };
    const ControlKit kit(this, pictures());
    int y = 1320;
    for (const Button& b : column) {
        const QString name = QString::fromLatin1(b.name);
        *b.member = kit.pictureButton(
            {name, QStringLiteral("button1frm/") + name, {6690, y}, QString::fromUtf8(b.toolTip)});
        y += 515;
    }
    Picture75 = kit.pictureButton({QStringLiteral("Picture75"),
                                   QStringLiteral("button1frm/Picture75"),
                                   {8160, 740},
                                   QStringLiteral("进入精简界面")});
    Picture78 = kit.pictureButton({QStringLiteral("Picture78"),
                                   QStringLiteral("button1frm/Picture78"),
                                   {8400, 740},
                                   QStringLiteral("进入透明界面")});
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
    const ControlKit kit(this, pictures());
    const auto icon = [&kit](const QString& name, int x, int y, const QString& tip) {
        return kit.pictureButton({name, QStringLiteral("button2FRM/%1Scheme0").arg(name), {x, y}, tip});
    };
    Image28 = icon(
        QStringLiteral("Image28"), 3960, 4920,
        QStringLiteral("更换到适合您的心情、性格以及所处环境的界面中，也可选择合适的按钮方案与之搭配。"));
    Image26 = icon(QStringLiteral("Image26"), 4573, 4920,
                   QStringLiteral("将文章内容进行加密，产生加密乱码后及时保存。"));
    Image27 = icon(QStringLiteral("Image27"), 5187, 4920, QStringLiteral("建立新的日记或文章。"));
    Image25 =
        icon(QStringLiteral("Image25"), 5800, 4920, QStringLiteral("按您设定好的方式进行转移、隐藏、变身。"));

    const char* const tips[] = {
        "进行文章颜色、背景色的设置，保护您的视力，选择您喜爱的风格。",
        "转至正常界面中。",
        "按各种方式在文章中加入与天气、气象有关的词语。",
        "随心所欲地输入各种日期和时间。",
        "打开“自用词汇箱”，加入新的词汇或将“自用词汇箱”中的词语加入到您的文章中。",
        "进行常用各类型中英文的鼠标点击自动输入。",
        "进行18种类型日记的选择与输入。",
        "打开微型音乐点播台，对背景MIDI音乐进行播放控制。",
        "",
    };
    for (int i = 0; i < 9; ++i) {
        const int number = i < 8 ? i + 1 : 36;
        const bool wide = i >= 6;
        const int x = wide ? 230 + (i - 6) * 1190 : 230 + i * 590;
        toolbar[size_t(i)] =
            icon(QStringLiteral("Image%1").arg(number), x, wide ? 6555 : 5955, QString::fromUtf8(tips[i]));
    }
}

void Form1::buildStatusArea()
{
    const ControlKit kit(this, pictures());
    Picture12 = kit.pictureButton({QStringLiteral("Picture12"),
                                   QStringLiteral("button1frm/Picture12"),
                                   {5800, 5660},
                                   QStringLiteral("转移时自动隐藏在任务栏的下方")});
    Shape6 = kit.lamp(QStringLiteral("Shape6"), {6200, 5710, 150, 150}, LampRed);
    Picture9 = kit.pictureButton({QStringLiteral("Picture9"),
                                  QStringLiteral("button1frm/Picture9"),
                                  {6440, 5660},
                                  QStringLiteral("单击使用人物选择器")});
    Shape9 = kit.lamp(QStringLiteral("Shape9"), {6840, 5710, 150, 150}, LampRed);

    const TextLook value{QColor(20, 40, 90)};
    Label80 = kit.clickLabel({QStringLiteral("Label80"),
                              {},
                              {5800, 5940, 390, 255},
                              QStringLiteral("将窗口前置，便于搜集各种文章。")},
                             value, QStringLiteral("前置"));
    Shape8 = kit.lamp(QStringLiteral("Shape8"), {6200, 5995, 150, 150}, LampRed);
    Label81 = kit.clickLabel(
        {QStringLiteral("Label81"), {}, {6440, 5940, 390, 255}, QStringLiteral("使窗口置后。")}, value,
        QStringLiteral("置后"));
    Shape7 = kit.lamp(QStringLiteral("Shape7"), {6840, 5995, 150, 150}, LampRed);
    setLampLit(Shape6, true);
    setLampLit(Shape7, true);

    Label31 = kit.label(QStringLiteral("Label31"), {6020, 6240, 640, 255}, value, QStringLiteral("0"));
    Label32 = kit.label(QStringLiteral("Label32"), {8040, 6240, 600, 255}, value, QStringLiteral("0"));
    Label33 = kit.label(QStringLiteral("Label33"), {5940, 6520, 2700, 255}, value);
    Label34 = kit.clickLabel({QStringLiteral("Label34"), {}, {6080, 6800, 860, 255}}, value,
                             QStringLiteral("正常日记"));
    Label35 = kit.label(QStringLiteral("Label35"), {8180, 6800, 460, 255}, value, QStringLiteral("0"));
}

void Form1::setLampLit(Lamp* lamp, bool green)
{
    lamp->setFillColor(green ? LampGreen : LampRed);
}

QString Form1::CurrentFileName() const
{
    return Label33->text();
}

void Form1::setCurrentFileName(const QString& name)
{
    m_entry->setCurrentFileName(name);
    Label33->setText(name);
    Label33->setToolTip(name);
}

void Form1::status(const QString& text)
{
    Label2->setText(text);
}

void Form1::load()
{
    // 1. Single copy: a copy already running comes forward and this one ends.
    if (m_ctx.singleInstance().anotherCopyRuns()) {
        m_secondCopy = true;
        setWindowTitle(QString());
        m_ctx.endProgram();
        return;
    }
    m_ctx.singleInstance().claim([self = QPointer<Form1>(this)] {
        if (!self)
            return;
        self->show();
        self->raise();
        self->activateWindow();
    });
    // 2., 3.: the hand cursor is given as the controls are made; transparency level 10.
    transparency().setAtLoad(10);
    // 4. Names file: skin and button scheme.
    readNames();
    applySkin();
    applyButtonScheme();
    // 5. The clock.
    Label7->setText(DateTimeStamp(m_ctx.clock().now()));
    Timer1->start();
    // 6.
    m_ctx.state().characterIndex = 1;
    m_ctx.state().hideMode = 1;
    // 7. Category 0 of the signed-in user's tree.
    Liebiao(categoryFolder(0));
    // 8. The vocabulary list.
    zychPIC->readList();
    // 9., 10.
    for (PictureButton* b : {Picture2, Picture10, Picture3, Picture4, Picture5})
        b->show();
    setSizeTw(8920, 7230);
    // 12. The weekday is fixed at load.
    static const char* const weekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};
    Label61->setText(QString::fromUtf8(weekdays[m_ctx.clock().now().date().dayOfWeek() % 7]));
    // 13., 14.
    m_entry->setSavedLength(0);
    applyNames();
    // 15., 16.
    Rich1->show();
    centreOn(m_ctx.screen().size());
    // 17. The spare-text window waits hidden at 20, 20.
    if (QWidget* spare = m_ctx.windows().window(QStringLiteral("BYpicform")))
        moveTw(spare, 20, 20);
    // 18., 19.
    tuPM->fillGallery();
    riqiPIC->fillList();
    // The caret waits in the body, so the user can start writing at once.
    Rich1->setFocus();
}

void Form1::Timer1Tick()
{
    Label7->setText(DateTimeStamp(m_ctx.clock().now()));
    m_entry->setSavedLength(ChangeMark);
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
