/*
 * Builds the diary list panel: a single-selection list fed from a shared DiaryListing through
 * m_rows, two labels that echo the selected row's number and name, and open, delete and close
 * buttons that only emit signals. setFolder replaces the listing and calls refresh, and refresh
 * redraws the rows, then restores the earlier selection by name. entryClicked is the one place the
 * labels are written; clicks, double-clicks, select and refresh all go through it. An event filter
 * watches the list viewport, to keep the tooltip current, and Label41, to turn a left click into
 * listNumberClicked.
 */
#include "ui/main/ListPanel.h"
#include "library/PictureStore.h"
#include "platform/NativeFiles.h"
#include "store/DiaryListing.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace quillora {

ListPanel::ListPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("lbPIC"), pictures.picture(QStringLiteral("lbPIC/Face")),
                 sizeTw(6180, 3435))
{
    const ControlKit kit(this, pictures);
    File1 = kit.listWell(QStringLiteral("File1"), {120, 375, 5940, 2370},
                         {.ground = QColor(0xf7, 0xf9, 0xfc),
                          .text = QColor(0x1c, 0x2a, 0x44),
                          .border = QColor(0x2c, 0x4a, 0x7a),
                          .selectedGround = QColor(0x3e, 0x68, 0xb0)});
    // With a single selection, selectedName and selectedIndex describe one row at most.
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setMouseTracking(true);
    // Mouse events go to the viewport, not to the list itself. Tracking must be on there for
    // MouseMove to reach the filter while no button is held.
    File1->viewport()->setMouseTracking(true);
    File1->viewport()->installEventFilter(this);
    File1->setToolTip(QStringLiteral("目前没有选中任何文件"));
    connect(File1, &QListWidget::itemClicked, this, &ListPanel::entryClicked);
    // The labels are updated before the signal, so receivers of entryDoubleClicked see them
    // current.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        entryClicked();
        emit entryDoubleClicked();
    });

    // The list number is a plain label that reacts to a click (see eventFilter).
    Label41 = kit.label(QStringLiteral("Label41"), {4950, 130, 1080, 200}, {Qt::white});
    HandCursor(Label41, pictures);
    Label41->installEventFilter(this);
    Label42 = kit.label(QStringLiteral("Label42"), {870, 2760, 5170, 255}, {Qt::white});

    Picture14 = kit.pictureButton(
        {QStringLiteral("Picture14"), QStringLiteral("lbPIC/Picture14"), {820, 3060}, {}, [this] {
             emit openRequested();
         }});
    Picture15 = kit.pictureButton(
        {QStringLiteral("Picture15"), QStringLiteral("lbPIC/Picture15"), {2977, 3060}, {}, [this] {
             emit deleteRequested();
         }});
    Picture16 = kit.pictureButton(
        {QStringLiteral("Picture16"), QStringLiteral("lbPIC/Picture16"), {4515, 3060}, {}, [this] {
             emit closeRequested();
         }});
    // Their captions are drawn on the pictures; a screen reader reads them from here.
    Picture14->setAccessibleName(QStringLiteral("打开标题并编辑日记内容"));
    Picture15->setAccessibleName(QStringLiteral("删除此标题的日记"));
    Picture16->setAccessibleName(QStringLiteral("关闭列表写日记"));
}

void ListPanel::setFolder(const QString& folder)
{
    m_folder = folder;
    // The listing is looked up by folder and may be shared with other users of the same folder.
    m_listing = DiaryListing::of(folder);
    refresh();
}

void ListPanel::refresh()
{
    // The name is read before m_rows.show, because redrawing the rows can change the current item.
    const QString selected = selectedName();
    m_rows.show(File1, m_listing);
    // Reset to the empty-selection text; the next mouse move over the list sets the name again.
    File1->setToolTip(QStringLiteral("目前没有选中任何文件"));
    if (selected.isEmpty())
        return;
    // Rows changed in place keep their selection; its number may have moved.
    if (selectedName() == selected)
        entryClicked();
    else
        select(selected);
}

void ListPanel::select(const QString& name)
{
    // Needs an exact text match; with duplicate names the first match wins.
    const QList<QListWidgetItem*> found = File1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    File1->setCurrentItem(found.first());
    // The item is made both current and selected, because selectedName accepts only an item that
    // is both.
    found.first()->setSelected(true);
    entryClicked();
}

int ListPanel::count() const
{
    return File1->count();
}

QString ListPanel::selectedName() const
{
    const QListWidgetItem* item = File1->currentItem();
    // A current item that is not selected counts as no selection and gives "".
    return item && item->isSelected() ? item->text() : QString();
}

int ListPanel::selectedIndex() const
{
    // currentRow is 0-based, so the first row shows "0" in Label41.
    return selectedName().isEmpty() ? -1 : File1->currentRow();
}

void ListPanel::clearSelectionLabels()
{
    Label41->clear();
    Label42->clear();
}

void ListPanel::entryClicked()
{
    Label42->setText(displayFileName(selectedName()));
    Label41->setText(selectedIndex() < 0 ? QString() : QString::number(selectedIndex()));
}

bool ListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == File1->viewport() && event->type() == QEvent::MouseMove) {
        const QString name = selectedName();
        // Shows the selected file name, not the row under the pointer.
        File1->setToolTip(name.isEmpty() ? QStringLiteral("目前没有选中任何文件") : name);
    } else if (watched == Label41 && event->type() == QEvent::MouseButtonRelease) {
        // Reacts only on the left button's release over the label, and sends whatever text it
        // holds, which may be "".
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit listNumberClicked(Label41->text());
    }
    // The base returns false, so every event still reaches the viewport and the label; this filter
    // only watches.
    return QWidget::eventFilter(watched, event);
}

} // namespace quillora
