#include "ui/editors/FontBarEditor.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ControlKit.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/ResizeGrip.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace quillora {

namespace {

const QColor LabelGreen(0, 64, 0);
constexpr int ButtonTop = 120;
constexpr int BoxTop = 90;

int twipsOf(int pixels)
{
    return int(std::lround(twips(pixels)));
}

// A size as the size box shows it: 10 as "10", 10.5 as "10.5".
QString sizeText(double points)
{
    return QString::number(points, 'g', 4);
}

// Every screen font once, in order.
QStringList screenFonts()
{
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

} // namespace

FrameShape::FrameShape(QWidget* parent, const QString& designerName) : QWidget(parent)
{
    setObjectName(designerName);
    // Only a line on the face: presses go through to the window, which is dragged by its surface.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::setBorderColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void FrameShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_washed) {
        QLinearGradient wash(0, 0, 0, height());
        QColor top = m_colour;
        top.setAlpha(40);
        QColor bottom = m_colour;
        bottom.setAlpha(12);
        wash.setColorAt(0, top);
        wash.setColorAt(1, bottom);
        p.fillRect(rect(), wash);
    }
    p.setPen(QPen(m_colour, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

FontBarEditor::FontBarEditor(AppContext& ctx)
    : StandaloneEditor(DesignerName, QStringLiteral("字体栏编辑器"), ctx, EditCommandSet::Layout::FontBar)
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Shape2 = new FrameShape(this, QStringLiteral("Shape2"));
    Shape1 = new FrameShape(this, QStringLiteral("Shape1"));
    Shape1->setWashed(true);
    Shape1->lower();
    Shape2->lower();
    Label1 = ControlKit(this, pictures())
                 .label(QStringLiteral("Label1"), {1200, 165, 2300, 180}, {LabelGreen},
                        QStringLiteral("精简界面，可返回主界面"));
    buildTopBar();
    buildFontBoxes();
    Picture6 = new QLabel(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->hide();

    RmcSkinnerIMG = new ResizeGrip(this, QStringLiteral("RmcSkinnerIMG[2]"));
    RmcSkinnerIMG->setPixmap(pictures().picture(QStringLiteral("teAfrm1/RmcSkinnerIMG")));
    RmcSkinnerIMG->resize(sizeTw(270, 270));
    RmcSkinnerIMG->setToolTip(QStringLiteral("在这里双击并拖动可进行窗口大小的拖放"));
    // A resize by the grip is free: whatever maximise or restore set last no longer holds.
    connect(RmcSkinnerIMG, &ResizeGrip::started, this, [this] { m_finish = Finish::None; });

    connect(Rich1, &RichTextControl::selChange, this, [this] {
        showSelectionFontSize();
        showSelectionFontName();
    });

    // Load.
    setMinimumSize(sizeTw(MinimumWidth, MinimumHeight));
    resize(sizeTw(InitialWidth, InitialHeight));
    transparency().setAtLoad(10);
    takeMainText();
    centreOn(ctx.screen());
    layOut();
    {
        // Filling the box and showing a name in it apply nothing: the body's font stays as it is.
        const QSignalBlocker quiet(cmbFont);
        cmbFont->addItems(screenFonts());
        cmbFont->setEditText(QStringLiteral("Times New Roman"));
    }
    QRandomGenerator* random = QRandomGenerator::global();
    const QColor frame =
        frameColourFrom(random->generateDouble(), random->generateDouble(), random->generateDouble());
    Shape1->setBorderColour(frame);
    Shape2->setBorderColour(frame);
    Rich1->setFocus();
}

void FontBarEditor::buildTopBar()
{
    const ControlKit kit(this, pictures());
    const auto button = [&kit](const char* name, int x, const char* tip, std::function<void()> action) {
        const QString n = QString::fromLatin1(name);
        return kit.pictureButton(
            {n, QStringLiteral("teAfrm1/") + n, {x, ButtonTop}, QString::fromUtf8(tip), std::move(action)});
    };
    // The left group, at fixed places.
    Picture8 = button("Picture8", 120, "横向缩小", [this] { changeWidth(-300); });
    Picture7 = button("Picture7", 360, "横向增大", [this] { changeWidth(300); });
    Picture9 = button("Picture9", 600, "纵向缩小", [this] { changeHeight(-300); });
    Picture10 = button("Picture10", 840, "纵向增大", [this] { changeHeight(300); });
    // The right chain; layChain places them.
    Picture1 = button("Picture1", 0, "返回主界面", [this] { returnToMain(); });
    Picture12 = button("Picture12", 0, "最大化窗口", [this] { maximise(); });
    Picture13 = button("Picture13", 0, "还原窗口大小", [this] { restore(); });
    Picture2 = button("Picture2", 0, "前置本窗口", [this] { KeepOnTop(this); });
    Picture3 = button("Picture3", 0, "将窗口置后", [this] { SendToBack(this); });
    Picture4 = button("Picture4", 0, "设置文字数据", [this] { editCommands->fontDialog(); });
    Picture5 = button("Picture5", 0, "插入图形", [this] { insertPictureFile(); });
}

void FontBarEditor::buildFontBoxes()
{
    const auto box = [this](const char* name, int width) {
        auto* b = new QComboBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        // What the user types is what applies: no completion that puts other names in between.
        b->setCompleter(nullptr);
        b->setFont(art::uiFont(9));
        b->setMaxVisibleItems(20);
        placeTw(b, 0, BoxTop, width, 300);
        b->installEventFilter(this);
        b->lineEdit()->installEventFilter(this);
        return b;
    };
    cmbFont = box("cmbFont", 1935);
    cmbSize = box("cmbSize", 615);
    {
        const QSignalBlocker quiet(cmbSize);
        for (int size = 8; size <= 72; ++size)
            cmbSize->addItem(QStringLiteral("%1").arg(size, 2, 10, QLatin1Char('0')));
        cmbSize->setEditText(QStringLiteral("10"));
    }
    // Wide enough to show a half-point size such as "10.5" whole beside the drop-down arrow: the
    // designed 615 twips leave room for two digits only.
    QStyleOptionComboBox look;
    look.initFrom(cmbSize);
    look.editable = true;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &look, QStyle::SC_ComboBoxEditField, cmbSize);
    constexpr int LineEditMargins = 2 * 2 + 1; // QLineEdit's own margin on either side, and the caret
    const int needed = cmbSize->width() - field.width() +
                       cmbSize->fontMetrics().horizontalAdvance(QStringLiteral("88.5")) + LineEditMargins;
    cmbSize->resize(std::max(cmbSize->width(), needed), cmbSize->height());
    connect(cmbFont, &QComboBox::editTextChanged, this, &FontBarEditor::applyFontName);
    connect(cmbFont, &QComboBox::textActivated, this, &FontBarEditor::applyFontName);
    connect(cmbSize, &QComboBox::editTextChanged, this, &FontBarEditor::applyFontSize);
    connect(cmbSize, &QComboBox::textActivated, this, &FontBarEditor::applyFontSize);
}

QColor FontBarEditor::frameColourFrom(double r1, double r2, double r3)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    const auto channel = [](double r) { return std::min(255, int(std::nearbyint(255.0 * r + 1.0))); };
    return QColor(channel(r1), channel(r2), channel(r3));
}

QColor FontBarEditor::frameColour() const
{
    return Shape2->borderColour();
}

// ---- size and layout ----

void FontBarEditor::layOut()
{
    const int w = twipsOf(width());
    const int h = twipsOf(height());
    // 1. Below the smallest inner area a running resize ends here; the rest still lays out this size.
    if (w < MinimumWidth || h < MinimumHeight)
        RmcSkinnerIMG->end();
    // 2. to 5.
    placeTw(Shape1, 80, 80, w - 160, 375);
    placeTw(Shape2, 0, 0, w, h);
    int bodyWidth = w - 180;
    int bodyHeight = h - 900;
    moveTw(RmcSkinnerIMG, w - 270, h - 270);
    layChain(80, w - 160);
    // The last steps of maximise and restore.
    if (m_finish == Finish::Maximised) {
        bodyHeight = h - 800;
    } else if (m_finish == Finish::Restored) {
        placeTw(Shape1, 80, 80, 7695, 375);
        layChain(80, 7695);
        bodyWidth = 7695;
    }
    placeTw(Rich1, 120, 600, std::max(0, bodyWidth), std::max(0, bodyHeight));
}

void FontBarEditor::layChain(int titleLeft, int titleWidth)
{
    QWidget* const chain[] = {Picture1, Picture12, Picture13, Picture2, Picture3,
                              Picture4, Picture5,  cmbFont,   cmbSize};
    int right = titleLeft + titleWidth - 50;
    for (QWidget* element : chain) {
        const int left = right - twipsOf(element->width());
        moveTw(element, left, element == cmbFont || element == cmbSize ? BoxTop : ButtonTop);
        right = left;
    }
}

void FontBarEditor::resizeEvent(QResizeEvent* event)
{
    StandaloneEditor::resizeEvent(event);
    layOut();
}

void FontBarEditor::changeWidth(int twipsStep)
{
    m_finish = Finish::None;
    resize(width() + px(twipsStep), height()); // never below the minimum
    layOut();
    Rich1->setFocus();
}

void FontBarEditor::changeHeight(int twipsStep)
{
    m_finish = Finish::None;
    resize(width(), height() + px(twipsStep));
    layOut();
    Rich1->setFocus();
}

void FontBarEditor::maximise()
{
    // The whole width of the screen, and its height less a strip for the task bar; a desktop whose own
    // panels take more keeps the window inside what they leave.
    const QSize screen = m_ctx.screen().size();
    const QRect available = m_ctx.screen().availableGeometry();
    m_finish = Finish::None;
    resize(std::min(screen.width(), available.width()),
           std::min(screen.height() - px(500), available.height()));
    placeOnScreen(this, {0, 0}, m_ctx.screen());
    m_finish = Finish::Maximised;
    layOut();
    Rich1->setFocus();
}

void FontBarEditor::restore()
{
    m_finish = Finish::None;
    resize(sizeTw(InitialWidth, InitialHeight));
    centreOn(m_ctx.screen());
    m_finish = Finish::Restored;
    layOut();
    Rich1->setFocus();
}

void FontBarEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click on the bare surface centres the window; its size stays.
    if (event->button() == Qt::LeftButton)
        centreOn(m_ctx.screen());
    StandaloneEditor::mouseDoubleClickEvent(event);
}

// ---- writing tools ----

void FontBarEditor::insertPictureFile()
{
    // At the back, so that the file dialog is not hidden behind this window.
    SendToBack(this);
    editCommands->insertPictureFile(Picture6);
    Rich1->show();
}

void FontBarEditor::applyFontName(const QString& text)
{
    // Only a font that is installed: a name half typed changes nothing.
    const QString wanted = text.trimmed();
    for (int i = 0; i < cmbFont->count(); ++i) {
        if (cmbFont->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) {
            Rich1->setSelFontName(cmbFont->itemText(i));
            return;
        }
    }
}

void FontBarEditor::applyFontSize(const QString& text)
{
    // A text that is no number changes nothing; nor does a size the body refuses.
    bool number = false;
    const double points = text.trimmed().toDouble(&number);
    if (number)
        Rich1->setSelFontSize(points);
}

void FontBarEditor::showSelectionFontName()
{
    // A selection that mixes fonts has none to show: the box keeps its text.
    if (const std::optional<QString> name = Rich1->SelFontName()) {
        const QSignalBlocker quiet(cmbFont);
        cmbFont->setEditText(*name);
        cmbFont->lineEdit()->home(false); // a long name shows its beginning
    }
}

void FontBarEditor::showSelectionFontSize()
{
    if (const std::optional<double> size = Rich1->SelFontSize()) {
        const QSignalBlocker quiet(cmbSize);
        cmbSize->setEditText(sizeText(*size));
    }
}

bool FontBarEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the box's own list is no leaving of the box.
        if (reason != Qt::PopupFocusReason) {
            if (watched == cmbFont || watched == cmbFont->lineEdit())
                showSelectionFontName();
            else if (watched == cmbSize || watched == cmbSize->lineEdit())
                showSelectionFontSize();
        }
    }
    return StandaloneEditor::eventFilter(watched, event);
}

} // namespace quillora
