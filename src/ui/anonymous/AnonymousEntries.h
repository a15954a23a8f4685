#pragma once
#include "ui/window/ListingRows.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class QWidget;

namespace quillora {

class AppContext;
class CrashRecovery;
class DiaryEntry;
class Dialogs;
class RichTextControl;

// The controls of an anonymous editor that its entries go through.
struct AnonymousEntryControls
{
    QWidget* window;                 // the editor itself
    RichTextControl* body;           // the entry's text
    QLabel* title;                   // the clock, or the current entry's name
    QLineEdit* nameBox;              // the custom name
    QListWidget* list;               // the category's entries
    QWidget* deleteButton;           // shown while an entry is selected
    QTimer* clock;                   // ticks the title while the naming is the moment's
    int* nameMode;                   // the editor's SaveNameMode
    bool raiseDeleteButton = false;  // the delete button sits over other controls
    bool clearLostSelection = false; // a refreshed list that lost its selected entry selects none
};

// Where the two editors differ in what they show; an empty function shows nothing.
struct AnonymousEntryLooks
{
    std::function<void(bool dateTime)> showNaming; // the naming markers
    std::function<void(const QString&)> status;    // the status line
    // The outcome of a save, an open or a new entry; failed: nothing or less than asked happened.
    std::function<void(const QString& text, bool failed)> said;
    std::function<void(const QString& text, int position)> searched; // position 0: not found
    std::function<void()> searchRestarted;                           // another entry is in the body
    std::function<void()> entryShown;                                // an entry was read into the body
};

// The entries of an anonymous editor: the two namings (the moment or a typed name), save, open,
// delete, a new entry, the list with its selection, the search in the body, and the way back to the
// chooser. Each editor gives its controls and its looks; the logic is the same for both.
class AnonymousEntries
{
public:
    enum NameMode { DateTime = 1, Custom = 2 };

    AnonymousEntries(AppContext& ctx, Dialogs& dialogs, DiaryEntry& entry, AnonymousEntryControls controls,
                     AnonymousEntryLooks looks);

    void setRecovery(CrashRecovery* recovery) { m_recovery = recovery; }

    void setDateTimeMode();
    void setCustomMode();
    void clockTick(); // the title shows the moment
    // Saves under the name box's name (the title's when the box is empty); true when the entry reached
    // the disk. timed: the timed save's own write, whose file goes when the name is typed over.
    bool save(bool timed);
    void openSelected();
    void deleteSelected();
    // Asks about unsaved changes, then an empty body under the date-time naming.
    void newEntry();
    // Unsaved changes would be lost: asks to save, discard or stay. True when the way is free.
    bool mayLeaveEntry();
    // Back to the chooser after the question about unsaved changes; false when the user stays.
    bool leave();
    bool leaving() const { return m_leaving; }
    // The window system closes the editor: true once the editor is on its way out; otherwise the event
    // is ignored and the way out runs as from the editor's own button, with the same question.
    bool mayClose(QCloseEvent* event);

    QString selectedName() const;
    void refreshList();
    void listHover();

    // A search of another entry begins at its start.
    void startNewSearch();
    void search(const QString& text);
    quint64 searchScope() const { return m_searchScope; }

    // The name box was typed in.
    void noteNameTyped();
    // The name box was typed in and still has the focus, or was typed in less than settleSeconds ago.
    bool nameBeingTyped(int settleSeconds) const;
    // The entry in the body changed (opened, new, deleted): no earlier name is half-typed any more.
    void forgetNameHistory();

private:
    // After a save under written: a file the timed save made on its own under a name typed over
    // since (half a name) goes; written is such a file itself when the timed save made it.
    void settleName(const QString& written, bool madeByTimedSave);
    void say(const QString& text, bool failed) const;

    AppContext& m_ctx;
    Dialogs& m_dialogs;
    DiaryEntry& m_entry;
    AnonymousEntryControls m_c;
    AnonymousEntryLooks m_looks;
    CrashRecovery* m_recovery = nullptr;
    ListingRows m_rows; // the list following the folder's listing
    quint64 m_searchScope = 0;
    QDateTime m_nameTypedAt;   // the name box's last keystroke, until the name is written or dropped
    QString m_madeByTimedSave; // the file the timed save made on its own and nobody has asked for yet
    bool m_leaving = false;
};

} // namespace quillora
