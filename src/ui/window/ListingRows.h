#pragma once
#include <QtGlobal>

#include <memory>

class QListWidget;

namespace quillora {

class DiaryListing;

// Keeps the rows of a list widget equal to a diary folder's listing. The changes the listing made in
// place since the rows last showed it (a save, a delete) are inserted and removed row by row; a listing
// read again, or another folder, fills the rows whole. A deleted row that was selected leaves nothing
// selected (the list does not move the selection on to a neighbour, where a second delete would take
// another entry). The list lays out its rows in batches between other events, however many there are.
class ListingRows
{
public:
    // Shows \a listing (null: no rows) in \a list; true when the rows were filled whole, which loses the
    // selection (the caller selects again what it wants).
    bool show(QListWidget* list, const std::shared_ptr<DiaryListing>& listing);

private:
    std::shared_ptr<DiaryListing> m_shown;
    quint64 m_version = 0;
};

} // namespace quillora
