/*
 * Draws one month as a row of weekday names above a six-week grid that starts on the Sunday on or
 * before the 1st, and turns clicks and keys into a chosen day. choose() sets both the shown month
 * and the chosen day, so picking a day outside the month moves the grid to that day's month.
 * firstShown, cellWidth and cellHeight are the shared geometry: dayAt maps a point to a date,
 * cellOf maps a date back to its rectangle, and paintEvent draws each cell through cellOf. Today
 * and the entry counts come from outside and only trigger a repaint.
 */
#include "ui/diary/MonthGrid.h"
#include "art/Style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quillora {

namespace {

constexpr int HeaderHeight = 24;
constexpr int Weeks = 6;

const QColor Ink(52, 40, 30);
const QColor WeekendInk(160, 62, 44);
const QColor OtherMonthInk(178, 164, 150);
const QColor MarkGround(170, 86, 26); // white numbers keep 4.5:1 on it
const QColor TodayRing(44, 120, 96);
const QColor ChosenFrame(92, 64, 40);
const QColor HeaderInk(120, 84, 52);

} // namespace

MonthGrid::MonthGrid(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    choose(QDate::currentDate());
}

void MonthGrid::choose(const QDate& day)
{
    if (!day.isValid())
        return;
    // m_month is always the 1st of the chosen day's month; firstShown and the in-month test in
    // paintEvent depend only on it.
    const QDate month(day.year(), day.month(), 1);
    // Compared before assigning, so choosing the same day again repaints but emits nothing.
    const bool changed = day != m_chosen;
    m_month = month;
    m_chosen = day;
    update();
    if (changed)
        emit chosenChanged(day);
}

void MonthGrid::setToday(const QDate& today)
{
    m_today = today;
    update();
}

void MonthGrid::setEntryCounts(const QMap<QDate, int>& counts)
{
    m_counts = counts;
    update();
}

// Worked example: a month starting on a Wednesday (dayOfWeek 3) starts the grid 3 days earlier;
// one starting on a Sunday gives 7 % 7 = 0, so the grid begins on the 1st itself.
QDate MonthGrid::firstShown() const
{
    // Sunday first: dayOfWeek() is 1 for Monday .. 7 for Sunday.
    return m_month.addDays(-(m_month.dayOfWeek() % 7));
}

double MonthGrid::cellWidth() const
{
    return width() / 7.0;
}

double MonthGrid::cellHeight() const
{
    return (height() - HeaderHeight) / double(Weeks);
}

QDate MonthGrid::dayAt(const QPoint& point) const
{
    // Points on the weekday header or outside the widget give a null date, which mousePressEvent
    // ignores.
    if (point.y() < HeaderHeight || point.x() < 0 || point.x() >= width() || point.y() >= height())
        return {};
    const int column = int(point.x() / cellWidth());
    const int row = int((point.y() - HeaderHeight) / cellHeight());
    // Keeps the indices inside the 7 by 6 grid if the division lands on the far edge.
    if (column > 6 || row >= Weeks)
        return {};
    return firstShown().addDays(row * 7 + column);
}

QRect MonthGrid::cellOf(const QDate& day) const
{
    const qint64 offset = firstShown().daysTo(day);
    // Only the 42 shown days have a cell; any other date gives an empty rectangle.
    if (offset < 0 || offset >= 7 * Weeks)
        return {};
    const int column = int(offset % 7);
    const int row = int(offset / 7);
    // toRect rounds, so neighbouring cells can differ by a pixel.
    return QRectF(column * cellWidth(), HeaderHeight + row * cellHeight(), cellWidth(), cellHeight())
        .toRect();
}

void MonthGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Column 0 is Sunday, matching firstShown; columns 0 and 6 get the weekend colour.
    static const char16_t* const weekdays[] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    p.setFont(art::uiFont(9, true));
    for (int c = 0; c < 7; ++c) {
        p.setPen(c == 0 || c == 6 ? WeekendInk : HeaderInk);
        p.drawText(QRectF(c * cellWidth(), 0, cellWidth(), HeaderHeight), Qt::AlignCenter,
                   QString::fromUtf16(weekdays[c]));
    }
    p.setPen(QPen(QColor(150, 110, 70, 90), 1));
    p.drawLine(QPointF(6, HeaderHeight - 0.5), QPointF(width() - 6, HeaderHeight - 0.5));

    const QFont number = art::uiFont(10.5);
    const QFont count = art::uiFont(7);
    const QDate first = firstShown();
    for (int i = 0; i < 7 * Weeks; ++i) {
        const QDate day = first.addDays(i);
        const QRectF cell = cellOf(day);
        // The month number alone is enough: the 42 days span at most three consecutive months,
        // whose numbers differ even across a year end.
        const bool inMonth = day.month() == m_month.month();
        const int entries = m_counts.value(day);
        // The disc is 8 px smaller than the cell's shorter side: a 40 by 30 cell gives a 22 px
        // disc.
        const double d = std::min(cell.width(), cell.height()) - 8;
        const QRectF disc(cell.center().x() - d / 2, cell.center().y() - d / 2, d, d);
        // Drawn in layers: chosen frame, entry disc, today ring, day number, then the badge on
        // top.
        if (day == m_chosen) {
            p.setPen(QPen(ChosenFrame, 1.5));
            p.setBrush(QColor(255, 236, 200));
            p.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 5, 5);
        }
        if (entries > 0) {
            // a warm disc behind the day's number: here the diary was written
            QRadialGradient g(disc.center() - QPointF(d * 0.15, d * 0.2), d * 0.7);
            const QColor base = inMonth ? MarkGround : QColor(238, 204, 176);
            g.setColorAt(0, base.lighter(118));
            g.setColorAt(1, base);
            p.setPen(QPen(base.darker(130), 1));
            p.setBrush(g);
            p.drawEllipse(disc);
        }
        if (day == m_today) {
            p.setPen(QPen(TodayRing, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(disc.adjusted(-2, -2, 2, 2));
        }
        QColor ink = !inMonth ? OtherMonthInk : (day.dayOfWeek() >= 6 ? WeekendInk : Ink);
        // On a marked disc the number switches to white, or brown for other months' paler disc.
        if (entries > 0)
            ink = inMonth ? QColor(Qt::white) : QColor(120, 60, 20);
        p.setFont(number);
        p.setPen(ink);
        p.drawText(disc, Qt::AlignCenter, QString::number(day.day()));
        if (entries > 1) {
            // the number of entries in a small badge at the disc's upper right
            const QRectF badge(disc.right() - 9, disc.top() - 3, 14, 14);
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(QColor(44, 120, 96));
            p.drawEllipse(badge);
            p.setFont(count);
            // Counts above 9 show as "9+" so the text fits the 14 px badge.
            p.drawText(badge, Qt::AlignCenter, entries > 9 ? QStringLiteral("9+") : QString::number(entries));
        }
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(92, 64, 40, 120), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MonthGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A day of a neighbouring month goes through choose, which switches the grid to that month.
    const QDate day = dayAt(event->position().toPoint());
    if (day.isValid())
        choose(day);
}

void MonthGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        choose(m_chosen.addDays(-1));
        break;
    case Qt::Key_Right:
        choose(m_chosen.addDays(1));
        break;
    case Qt::Key_Up:
        choose(m_chosen.addDays(-7));
        break;
    case Qt::Key_Down:
        choose(m_chosen.addDays(7));
        break;
    case Qt::Key_PageUp:
        // addMonths clamps to the last valid day, so 31 January steps to the end of February.
        choose(m_chosen.addMonths(-1));
        break;
    case Qt::Key_PageDown:
        choose(m_chosen.addMonths(1));
        break;
    default:
        // Other keys go to QWidget so the parent can still handle them.
        QWidget::keyPressEvent(event);
    }
}

} // namespace quillora
