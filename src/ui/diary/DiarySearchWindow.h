#pragma once
#include "ui/window/SkinnedWindow.h"

#include "store/DiaryIndex.h"

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace quillora {

class AppContext;
class PictureButton;

// SSfrm: the search across the whole diary. Every entry of the eighteen categories that holds all the
// typed words is listed as the user types, one line for each stretch of text around its hits (the
// category, the entry's name, the words marked); a click opens the entry in the main window at the hit.
// The texts come from an index beside the diary, brought up to date on a thread of its own whenever the
// window opens or comes forward again: the window answers at once, and while a first index is built it
// lists what the entries read so far hold, saying so.
class DiarySearchWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "SSfrm";
    // Result lines shown at most; the count above the list still counts every hit.
    static constexpr int MaxLines = 500;

    explicit DiarySearchWindow(AppContext& ctx);
    ~DiarySearchWindow() override;

    // Starts bringing the index up to date with the diary (unless it is under way); the list follows
    // as segments are finished, and is searched again when it is done.
    Q_INVOKABLE void refresh();
    // True while the index is being brought up to date.
    bool refreshing() const { return m_worker.joinable(); }
    // How the index reads an entry's text (a test slows it down); taken by the next index made.
    void setEntryReader(DiaryIndex::EntryReader reader);
    // Searches for what the search box holds and fills the list; in a diary of at least
    // backgroundSearchFrom() entries on a thread of its own, the list filled when it is done.
    void search();
    bool searching() const { return m_searcher.joinable(); }
    void setBackgroundSearchFrom(int entries);
    // Opens the result line of that row in the main window, the hit selected; false when the entry
    // could not be opened (the status line says why).
    bool openRow(int row);

    QLineEdit* Text1;        // the search words
    PictureButton* Picture1; // clear
    PictureButton* Picture2; // close
    QLabel* Label1;          // what was found
    QListWidget* List1;      // the result lines

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DiaryIndex& index();
    void stopRefresh();
    void followRefresh();
    QString progressNote() const;
    void showFound(const SearchOutcome& found, int entries);

    AppContext& m_ctx;
    std::shared_ptr<DiaryIndex> m_index;
    DiaryIndex::EntryReader m_reader;
    std::thread m_worker;
    std::atomic<bool> m_workerDone{false};
    IndexRefresh m_lastRefresh; // written by the worker, read once it is done
    QTimer m_follow;            // looks at the worker's progress while it runs
    int m_shownEntries = -1;    // the index's entry count when the list was last made
    std::thread m_searcher;
    SearchOutcome m_backgroundFound; // written by the searcher, read once it is done
    bool m_searchAgain = false;
    int m_backgroundFrom = 20'000;
    QStringList m_categoryNames;
    QString m_indexNote; // why the index file could not be kept, if it could not
    QElapsedTimer m_sinceRefresh;
};

} // namespace quillora
