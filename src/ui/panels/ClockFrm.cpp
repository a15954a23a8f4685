#include "ui/panels/ClockFrm.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "ui/window/FacedPanel.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace quillora {

namespace {

const QColor Swatches[ClockFrm::SwatchCount] = {
    {0, 128, 0},     {128, 128, 128}, {64, 64, 64},  {255, 128, 0}, {192, 0, 0},   {255, 0, 0},
    {255, 192, 128}, {128, 64, 0},    {192, 192, 0}, {128, 128, 0}, {0, 192, 0},   {128, 255, 255},
    {0, 128, 128},   {128, 128, 255}, {0, 0, 192},   {255, 0, 255}, {128, 0, 128},
};

const QString DisplayFormat = QStringLiteral("hh:mm:ss");

// The display's face: 宋体 where the desktop has it, else the program's CJK face; 36 points, bold.
QFont displayFont()
{
    QFont f;
    f.setFamilies(
        {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"), art::uiFontFamily()});
    f.setPointSize(36);
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QColor ClockFrm::swatchColour(int index)
{
    return Swatches[index];
}

ClockFrm::ClockFrm(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs(),
                    Options{true, false, true}),
      m_ctx(ctx)
{
    setSizeTw(4935, 1785);
    setFace(QStringLiteral("ClockFrm/Background"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(displayFont());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setText(QStringLiteral("00:00:00"));
    placeTw(Label1, 120, 640, 4695, 855);
    setDigitColour(Swatches[0]);

    const auto pictureButton = [this](QWidget* parent, const QString& name, int x, int y,
                                      const QString& tip) {
        auto* b = new PictureButton(parent, name);
        PressLook(b, pictures(), QStringLiteral("ClockFrm/") + name);
        b->resize(b->normalPicture().size());
        moveTw(b, x, y);
        b->setToolTip(tip);
        hand(b);
        return b;
    };
    for (int i = 0; i < SwatchCount; ++i) {
        auto* swatch = new PictureButton(this, QStringLiteral("Picture4[%1]").arg(i));
        swatch->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid rgba(255, 255, 255, 190);"
                           " border-radius: 2px; }")
                .arg(Swatches[i].name()));
        swatch->setToolTip(QStringLiteral("用这种颜色显示时间"));
        placeTw(swatch, 840 + 240 * i, 1520, 200, 200);
        hand(swatch);
        connect(swatch, &PictureButton::clicked, this, [this, i] { setDigitColour(Swatches[i]); });
        Picture4[size_t(i)] = swatch;
    }
    // The reminder button sits a little left of the close picture so its caption fits.
    Picture5 = pictureButton(this, QStringLiteral("Picture5"), 3720, 45, QStringLiteral("提醒设置"));
    Picture1 = pictureButton(this, QStringLiteral("Picture1"), 4620, 45, QStringLiteral("隐藏电子表"));

    Picture6 = new FacedPanel(this, QStringLiteral("Picture6"),
                              pictures().picture(QStringLiteral("ClockFrm/Picture6")), sizeTw(4740, 315));
    moveTw(Picture6, 120, 420);
    Text1 = new QLineEdit(Picture6);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(art::uiFont(9));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setToolTip(QStringLiteral("到这个时间时提醒，格式如 17:56:19"));
    Text1->setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(241, 235, 231); color: rgb(40, 30, 20);"
                       " border: 1px solid rgb(176, 140, 60); border-radius: 2px; padding: 0; }"));
    // The box and its button sit a little left of their first places, so 关闭设置 fits on the strip.
    placeTw(Text1, 3090, 30, 825, 255);
    Picture7 = pictureButton(Picture6, QStringLiteral("Picture7"), 3945, 30, QStringLiteral("关闭设置"));
    Picture6->hide();

    connect(Picture1, &PictureButton::clicked, this, &QWidget::hide);
    connect(Picture5, &PictureButton::clicked, this, [this] {
        Picture6->show();
        Picture6->raise();
    });
    connect(Picture7, &PictureButton::clicked, Picture6, &QWidget::hide);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &ClockFrm::Timer1Tick);
    Timer1->start();
}

void ClockFrm::setDigitColour(const QColor& colour)
{
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, colour);
    Label1->setPalette(pal);
}

void ClockFrm::Timer1Tick()
{
    const QDateTime now = m_ctx.clock().now();
    const QTime t = now.time();
    const QDateTime second(now.date(), QTime(t.hour(), t.minute(), t.second()));
    Label1->setText(second.toString(DisplayFormat));

    // The reminder is the display's exact text. Each second is looked at once: a tick that comes late
    // also looks at the seconds it stepped over (up to a minute), and a second tick within the same
    // second looks at nothing.
    QDateTime from = second;
    if (m_lastTick.isValid() && m_lastTick <= second && m_lastTick.secsTo(second) <= 60)
        from = m_lastTick.addSecs(1);
    m_lastTick = second;
    const QString wanted = Text1->text();
    if (wanted.isEmpty())
        return;
    for (QDateTime s = from; s <= second; s = s.addSecs(1)) {
        if (s.toString(DisplayFormat) == wanted) {
            showTimeUp();
            return;
        }
    }
}

void ClockFrm::showTimeUp()
{
    // An open time-up window stays as it is.
    if (QWidget* w = m_ctx.windows().window(QStringLiteral("timeFHOW"))) {
        w->show();
        w->raise();
    }
}

} // namespace quillora
