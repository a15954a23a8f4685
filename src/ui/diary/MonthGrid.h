#pragma once
#include <QDate>
#include <QMap>
#include <QWidget>

namespace quillora {

// The days of one month in a grid of six weeks, Sunday first, under a row of weekday names. Days with
// diary entries are marked (with their number of entries when there are several), today has a ring,
// the chosen day a frame. A click chooses a day (one of the neighbouring months' days brings that
// month); the arrow keys move the choice by a day or a week, Page Up and Page Down by a month.
class MonthGrid : public QWidget
{
    Q_OBJECT
public:
    explicit MonthGrid(QWidget* parent = nullptr);

    // Shows the month of that day and chooses the day.
    void choose(const QDate& day);
    QDate chosen() const { return m_chosen; }
    // The first day of the month shown.
    QDate month() const { return m_month; }
    void setToday(const QDate& today);
    // How many entries each day has; days not in it have none.
    void setEntryCounts(const QMap<QDate, int>& counts);
    int entryCount(const QDate& day) const { return m_counts.value(day); }

    // The day in the cell at that point, null outside the cells.
    QDate dayAt(const QPoint& point) const;
    // The cell of a day of the six weeks shown (empty for another day).
    QRect cellOf(const QDate& day) const;

signals:
    void chosenChanged(const QDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate firstShown() const;
    double cellWidth() const;
    double cellHeight() const;

    QDate m_month;
    QDate m_chosen;
    QDate m_today;
    QMap<QDate, int> m_counts;
};

} // namespace quillora
