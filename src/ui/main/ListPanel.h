#pragma once
#include "ui/window/FacedPanel.h"
#include "ui/window/ListingRows.h"
#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;

namespace quillora {

class DiaryListing;
class PictureButton;
class PictureStore;

// lbPIC: the diary list laid over the body. It lists every file of one folder; a click selects,
// a double-click or the open button opens, the delete button deletes, the close button closes.
// The rows follow the folder's shared listing (DiaryListing): the program's own saves and deletes
// change single rows, and the folder is read from disk again only when something else changed it.
class ListPanel : public FacedPanel
{
    Q_OBJECT
public:
    ListPanel(QWidget* parent, PictureStore& pictures);

    // Points the list at a folder (absolute) and reads it again.
    void setFolder(const QString& folder);
    // Brings the rows up to date with the folder; the selected entry stays selected while it is there.
    void refresh();
    // Selects the entry of that name, as a click does.
    void select(const QString& name);
    const QString& folder() const { return m_folder; }
    int count() const;
    QString selectedName() const; // "" when nothing is selected
    int selectedIndex() const;    // -1 when nothing is selected
    // The list number and selected name labels emptied.
    void clearSelectionLabels();

    QListWidget* File1;
    QLabel* Label41;          // list number
    QLabel* Label42;          // selected name
    PictureButton* Picture14; // open
    PictureButton* Picture15; // delete
    PictureButton* Picture16; // close

signals:
    void openRequested();      // the open button
    void entryDoubleClicked(); // a double-click on an entry
    void deleteRequested();
    void closeRequested();
    void listNumberClicked(const QString& number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void entryClicked();
    QString m_folder;
    std::shared_ptr<DiaryListing> m_listing;
    ListingRows m_rows;
};

} // namespace quillora
