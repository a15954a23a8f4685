/*
 * Builds the diary calendar window: month buttons that move the grid's chosen day, a month label,
 * the grid, and a list of the chosen day's entries. Showing or reactivating the window calls
 * refresh, which reads the diary tree's days on a separate thread into m_readDays. daysRead,
 * queued back onto the window's thread, joins that thread, moves the days into m_days, gives the
 * grid a count per date and lists the chosen day. A refresh asked for while a read runs only sets
 * m_readAgain, and daysRead then starts one more read.
 */
#include "ui/diary/DiaryCalendarWindow.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/Clock.h"
#include "platform/NativeFiles.h"
#include "store/Categories.h"
#include "store/DateEntries.h"
#include "store/DiaryTree.h"
#include "ui/diary/MonthGrid.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace quillora {

namespace {

// Item data roles: NameRole is Qt::UserRole + 1, so each row carries its category index and raw
// entry name apart from the text it displays.
enum Role { CategoryRole = Qt::UserRole, NameRole };

const QColor Ink(52, 40, 30);

} // namespace

DiaryCalendarWindow::DiaryCalendarWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("日记日历"), ctx.pictures(),
                    ctx.dialogs()),
      m_ctx(ctx)
{
    setSizeTw(6300, 7560);
    setFace(QStringLiteral("RLfrm/Face"));
    setWindowTitle(QStringLiteral("日记日历"));

    const ControlKit kit(this, pictures());
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("RLfrm/Previous"),
                                  {150, 480},
                                  QStringLiteral("上一个月"),
                                  [this] { Grid1->choose(Grid1->chosen().addMonths(-1)); }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("RLfrm/Next"),
                                  {3900, 480},
                                  QStringLiteral("下一个月"),
                                  [this] { Grid1->choose(Grid1->chosen().addMonths(1)); }});
    Picture3 = kit.pictureButton({QStringLiteral("Picture3"),
                                  QStringLiteral("RLfrm/Today"),
                                  {5070, 480},
                                  QStringLiteral("回到今天所在的月份"),
                                  [this] { Grid1->choose(m_ctx.clock().now().date()); }});
    Picture4 = kit.pictureButton({QStringLiteral("Picture4"),
                                  QStringLiteral("RLfrm/Close"),
                                  {5940, 60},
                                  QStringLiteral("关闭"),
                                  [this] { hide(); }});
    Label1 =
        kit.label(QStringLiteral("Label1"), {945, 480, 2880, 360}, {Qt::white, Qt::AlignCenter, 10.5, true});

    Grid1 = new MonthGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    placeTw(Grid1, 180, 990, 5940, 3720);

    Label2 = kit.label(QStringLiteral("Label2"), {165, 4800, 5970, 300}, {Qt::white});
    List1 = kit.listWell(QStringLiteral("List1"), {165, 5175, 5970, 1950},
                         {.ground = QColor(253, 250, 245),
                          .text = Ink,
                          .item = QStringLiteral("height: 22px;"),
                          .selectedGround = QColor(150, 98, 58)});
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setFont(art::uiFont(9.5));

    // showDay runs on each chosenChanged, so the month label and the day's list follow the grid.
    connect(Grid1, &MonthGrid::chosenChanged, this, &DiaryCalendarWindow::showDay);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openRow(List1->row(item)); });
    // The filter lets Enter on the list open the current row (see eventFilter).
    List1->installEventFilter(this);
    centreOn(ctx.screen());
}

DiaryCalendarWindow::~DiaryCalendarWindow()
{
    // The reader thread writes m_readDays and queues daysRead on this object, so it must end
    // before the window goes.
    if (m_reader.joinable())
        m_reader.join();
}

void DiaryCalendarWindow::refresh()
{
    if (m_reader.joinable()) {
        m_readAgain = true; // what changed meanwhile may have been missed by the read under way
        return;
    }
    // Category names and today are taken on the window's thread; the thread gets only its own copy
    // of the tree folder path.
    m_categoryNames = categoryDisplayNames(m_ctx.layout());
    Grid1->setToday(m_ctx.clock().now().date());
    m_reader = std::thread([this, tree = diaryTreeFolder(m_ctx.layout(), UserTree)] {
        m_readDays = diaryDays(tree);
        // Queued, so daysRead runs on the window's thread, where m_days and the widgets may be
        // touched.
        QMetaObject::invokeMethod(this, &DiaryCalendarWindow::daysRead, Qt::QueuedConnection);
    });
}

void DiaryCalendarWindow::daysRead()
{
    // Queuing this call was the thread's last step, so the join waits at most for it to end;
    // afterwards m_reader is no longer joinable, which lets the refresh below start a new read.
    m_reader.join();
    m_days = std::move(m_readDays);
    m_readDays.clear();
    // One count per date, the number of its entries: a date with three entries maps to 3.
    QMap<QDate, int> counts;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it)
        counts.insert(it.key(), int(it.value().size()));
    Grid1->setEntryCounts(counts);
    // The chosen day is listed again from the new m_days, since its entries may have changed.
    showDay(Grid1->chosen());
    if (m_readAgain) {
        m_readAgain = false;
        refresh();
    }
}

void DiaryCalendarWindow::showDay(const QDate& day)
{
    Label1->setText(day.toString(QStringLiteral("yyyy年MM月")));
    List1->clear();
    // A day with no entries gives an empty list here, which selects the "no diary" text below.
    const QList<DayEntry> entries = m_days.value(day);
    const QString date = day.toString(QStringLiteral("yyyy年MM月dd日 ")) + weekdayText(day);
    Label2->setText(entries.isEmpty() ? date + QStringLiteral("：这一天没有写日记")
                                      : date + QStringLiteral("：%1 篇日记").arg(entries.size()));
    for (const DayEntry& e : entries) {
        // An entry without a valid time shows --:-- in place of the hour.
        const QString time =
            e.time.isValid() ? e.time.toString(QStringLiteral("hh:mm")) : QStringLiteral("--:--");
        auto* item =
            new QListWidgetItem(QStringLiteral("%1   %2   %3")
                                    .arg(time, m_categoryNames.value(e.category), displayFileName(e.name)),
                                List1);
        item->setData(CategoryRole, e.category);
        item->setData(NameRole, e.name);
        item->setToolTip(QStringLiteral("双击打开这篇日记"));
    }
}

bool DiaryCalendarWindow::openRow(int row)
{
    QListWidgetItem* item = List1->item(row);
    MainWindow* form = m_ctx.mainWindow();
    if (!item || !form)
        return false;
    if (!form->widget()->isVisible()) {
        // An editor that has the main window's text would give it back over the entry opened now.
        Label2->setText(QStringLiteral("主窗口现在没有显示：回到主窗口后再打开这篇日记。"));
        return false;
    }
    const QString name = item->data(NameRole).toString();
    // On failure the main window's status text is shown as the reason.
    if (!form->openEntry(item->data(CategoryRole).toInt(), name)) {
        Label2->setText(QStringLiteral("“%1”没有打开：%2").arg(name, form->statusText()));
        return false;
    }
    form->widget()->raise();
    form->widget()->activateWindow();
    return true;
}

void DiaryCalendarWindow::showEvent(QShowEvent* event)
{
    SkinnedWindow::showEvent(event);
    // Every opening starts on today.
    Grid1->choose(m_ctx.clock().now().date());
    refresh();
    Grid1->setFocus();
}

void DiaryCalendarWindow::changeEvent(QEvent* event)
{
    SkinnedWindow::changeEvent(event);
    // Back from the main window: entries may have been saved or deleted meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        refresh();
}

void DiaryCalendarWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    SkinnedWindow::keyPressEvent(event);
}

bool DiaryCalendarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter opens only when a row is current; any other key goes on to the base filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && List1->currentRow() >= 0) {
            openRow(List1->currentRow());
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace quillora
