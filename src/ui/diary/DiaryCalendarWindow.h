#pragma once
#include "store/DiaryDays.h"
#include "ui/window/SkinnedWindow.h"

#include <atomic>
#include <thread>

class QLabel;
class QListWidget;

namespace quillora {

class AppContext;
class MonthGrid;
class PictureButton;

// RLfrm: a month calendar of the diary. The days that have entries in any category are marked (an
// entry stands on the date its name begins with, else on the day its file was last written); a click on a day
// lists that day's entries, a double-click on one opens it in the main window. It opens on today and reads
// the diary's days again whenever it comes forward, on a thread of its own: a diary of many entries takes a
// moment to walk, and the window answers meanwhile.
class DiaryCalendarWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "RLfrm";

    explicit DiaryCalendarWindow(AppContext& ctx);
    ~DiaryCalendarWindow() override;

    // Starts reading the days of the diary again; they are shown when read.
    void refresh();
    // True while the days are being read.
    bool reading() const { return m_reader.joinable(); }
    // Opens the entry of that row of the day's list in the main window; false when it was not opened.
    bool openRow(int row);

    PictureButton* Picture1; // previous month
    PictureButton* Picture2; // next month
    PictureButton* Picture3; // back to today
    PictureButton* Picture4; // close
    QLabel* Label1;          // the month shown
    MonthGrid* Grid1;
    QLabel* Label2;     // the chosen day and its number of entries
    QListWidget* List1; // the chosen day's entries

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDay(const QDate& day);
    void daysRead();

    AppContext& m_ctx;
    QMap<QDate, QList<DayEntry>> m_days;
    std::thread m_reader;
    QMap<QDate, QList<DayEntry>> m_readDays; // the reader's, taken once it is done
    bool m_readAgain = false;                // asked for while a read ran
    QStringList m_categoryNames;
};

} // namespace quillora
