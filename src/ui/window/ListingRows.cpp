#include "ui/window/ListingRows.h"
#include "platform/NativeFiles.h"
#include "store/DiaryListing.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace quillora {

namespace {

// Rows keep an entry's real name, which opens it; a name that is no UTF-8 is painted as it reads.
class FileNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return displayFileName(QStyledItemDelegate::displayText(value, locale));
    }
};

qsizetype changeInCount(const QList<DiaryListing::Change>& changes)
{
    qsizetype n = 0;
    for (const DiaryListing::Change& change : changes)
        n += change.added ? 1 : -1;
    return n;
}
} // namespace

bool ListingRows::show(QListWidget* list, const std::shared_ptr<DiaryListing>& listing)
{
    if (!listing) {
        m_shown.reset();
        list->clear();
        return true;
    }
    if (!dynamic_cast<FileNameDelegate*>(list->itemDelegate()))
        list->setItemDelegate(new FileNameDelegate(list));
    // A long listing is laid out a batch of rows at a time between other events, so showing it never
    // holds up the window (typing, clicks) for long.
    if (list->layoutMode() != QListView::Batched)
        list->setLayoutMode(QListView::Batched);
    // Every row is one line of a name in the list's font: laid out by arithmetic, not measured one by one.
    list->setUniformItemSizes(true);
    const QStringList& names = listing->names(); // read again first when the folder changed
    std::optional<QList<DiaryListing::Change>> changes;
    if (listing == m_shown)
        changes = listing->changesSince(m_version);
    m_shown = listing;
    m_version = listing->version();
    // Rows that no longer match the listing they were filled from are filled whole too.
    if (!changes || list->count() + changeInCount(*changes) != names.size()) {
        list->clear();
        list->addItems(names);
        return true;
    }
    const QListWidgetItem* current = list->currentItem();
    bool currentRemoved = false;
    for (const DiaryListing::Change& change : *changes) {
        if (change.added) {
            list->insertItem(change.row, change.name);
        } else {
            currentRemoved = currentRemoved || list->item(change.row) == current;
            delete list->takeItem(change.row);
        }
    }
    if (currentRemoved) {
        list->setCurrentItem(nullptr);
        list->clearSelection();
    }
    return false;
}

} // namespace quillora
