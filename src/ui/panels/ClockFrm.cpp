#include "ui/panels/ClockFrm.h"
#include "art/Painters.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "ui/panels/timeFHOW.h"
#include "ui/window/ControlKit.h"
#include "ui/window/FacedPanel.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QFontMetrics>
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
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("悬挂式电子表"), ctx.pictures(),
                    ctx.dialogs(), Options{true, false, true}),
      m_ctx(ctx)
{
    setSizeTw(4935, 1785);
    setFace(QStringLiteral("ClockFrm/Background"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(displayFont());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setText(QStringLiteral("00:00:00"));
    placeTw(Label1, 120, 640, 4695, 855);
    setDigitColour(Swatches[0]);

    const ControlKit kit(this, pictures());
    for (int i = 0; i < SwatchCount; ++i) {
        PictureButton* swatch = kit.pictureButton({QStringLiteral("Picture4[%1]").arg(i),
                                                   {},
                                                   {840 + 240 * i, 1520, 200, 200},
                                                   QStringLiteral("用这种颜色显示时间"),
                                                   [this, i] { setDigitColour(Swatches[i]); }});
        swatch->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid rgba(255, 255, 255, 190);"
                           " border-radius: 2px; }")
                .arg(Swatches[i].name()));
        Picture4[size_t(i)] = swatch;
    }
    // The reminder button sits a little left of the close picture so its caption fits.
    Picture5 = kit.pictureButton({QStringLiteral("Picture5"),
                                  QStringLiteral("ClockFrm/Picture5"),
                                  {3720, 45},
                                  QStringLiteral("提醒设置"),
                                  [this] {
                                      Picture6->show();
                                      Picture6->raise();
                                  }});
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("ClockFrm/Picture1"),
                                  {4620, 45},
                                  QStringLiteral("隐藏电子表"),
                                  [this] { hide(); }});

    Picture6 = new FacedPanel(this, QStringLiteral("Picture6"),
                              pictures().picture(QStringLiteral("ClockFrm/Picture6")), sizeTw(4740, 315));
    moveTw(Picture6, 120, 420);
    // The box and its button sit a little left of their first places, so 关闭设置 fits on the strip.
    const ControlKit strip(Picture6, pictures());
    Text1 = strip.flatBox(QStringLiteral("Text1"), {3090, 30, 825, 255},
                          {QColor(241, 235, 231), QColor(40, 30, 20), QColor(40, 30, 20), Qt::AlignCenter},
                          QStringLiteral("到这个时间时提醒，格式如 17:56:19"));
    Picture7 = strip.pictureButton({QStringLiteral("Picture7"),
                                    QStringLiteral("ClockFrm/Picture7"),
                                    {3945, 30},
                                    QStringLiteral("关闭设置"),
                                    [this] { Picture6->hide(); }});
    Picture6->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &ClockFrm::Timer1Tick);
    Timer1->start();
    // Where a window system puts a new window (the screen's top left corner), out from under the
    // desktop's panels.
    placeOnScreen(this, {0, 0}, ctx.screen());
}

void ClockFrm::setDigitColour(const QColor& colour)
{
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, colour);
    Label1->setPalette(pal);
    // A light or middle colour fades on the light glass (255, 192, 128 and 128, 255, 255 nearly vanish):
    // the display then shows a plate behind the digits, black or white, whichever the colour reads
    // better on. Every colour reads at 4.5:1 or better on one of the two.
    const QImage glass = face().toImage().scaled(size());
    const QRect digits = QFontMetrics(Label1->font())
                             .boundingRect(Label1->rect(), Qt::AlignCenter, QStringLiteral("00:00:00"))
                             .translated(Label1->pos());
    QString plate = QStringLiteral("transparent");
    if (art::lowestContrast(glass, digits, colour) < art::MinimumTextContrast) {
        const bool onBlack = art::contrastRatio(colour, Qt::black) >= art::contrastRatio(colour, Qt::white);
        plate = onBlack ? QStringLiteral("black") : QStringLiteral("white");
    }
    Label1->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; }")
                              .arg(colour.name(), plate));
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
    if (QWidget* w = m_ctx.windows().get<timeFHOW>()) {
        w->show();
        w->raise();
    }
}

} // namespace quillora
