#pragma once
#include "store/DiaryEntry.h"

#include <QString>
#include <functional>

namespace quillora {

class Clock;

// The status line after opening a damaged entry that was read as far as it goes.
extern const QString RepairedOpenMessage;

// The main window's diary entry without the window: the naming by the two options and the name box, the
// current file, the change tracking with the one-second mark, the save button, the silent saves before
// another entry comes, the open, the delete and the new entry. It holds no control: it reads and sets
// the window's naming area, status line and counts through a View, and the window keeps what it shows
// where (the list over the body, the focus).
class EntryController
{
public:
    // What the controller asks of the window.
    class View
    {
    public:
        virtual ~View() = default;
        // The naming options: the moment of the save (StandardName) or the typed name (CustomName).
        virtual bool stampNaming() const = 0;
        virtual bool customNaming() const = 0;
        virtual void chooseCustomNaming() = 0;
        virtual QString nameBox() const = 0;
        virtual void setNameBox(const QString& text) = 0;
        // The status area's current file name and character count.
        virtual void showCurrentFileName(const QString& name) = 0;
        virtual void showSavedLength(int length) = 0;
        virtual QString statusText() const = 0;
        virtual void status(const QString& text) = 0;
        // A save wrote a file into the listed folder.
        virtual void folderChanged() = 0;
        // The body was taken as saved: no copy of unsaved text is kept any longer.
        virtual void bodyTakenAsSaved() = 0;
        // A save stored scrambled text: the search index takes it in place of the plain words.
        virtual void scrambledTextSaved() = 0;
        // The body's text goes to the spare-text window's third box as well.
        virtual void copyBodyToSpareBox() = 0;
    };

    EntryController(DiaryBody& body, const Clock& clock, View& view);

    // The entry's file name, "" for a new entry; set, it shows in the status area.
    QString currentFileName() const { return m_entry.currentFileName(); }
    void setCurrentFileName(const QString& name);

    // Changed since the last save or read (DiaryEntry::isChanged); with something to keep.
    bool isChanged() const { return m_entry.isChanged(); }
    bool hasUnsavedText() const { return m_entry.hasUnsavedText(); }
    // Characters of the body at the last save or read. The one-second timer takes the change mark into it.
    int savedLength() const { return m_entry.savedLength(); }
    int changeMark() const { return m_changeMark; }
    void setChangeMark(int mark) { m_changeMark = mark; }
    void tick() { m_entry.setSavedLength(m_changeMark); }
    // Takes the body as it is now as saved.
    void takeAsSaved();
    // "内容已更改，注意存盘！" while the body differs from what was saved or read.
    void noticeChange();

    // Cunpan: the body into the folder under the naming chosen; false when nothing was written (the
    // status line says why).
    bool saveTo(const QString& folder);
    // The save button: saved, said, taken as saved, copied to the spare box under a new custom name, and
    // the next save goes under the name it got.
    bool save(const QString& folder);
    // The silent save: only when there is unsaved text; false when it failed.
    bool saveIfChanged(const QString& folder);
    // The silent save before the body takes another entry; when it fails the status line adds what did
    // not happen (\a notDone, such as "（所选日记没有打开）").
    bool saveBeforeLeaving(const QString& folder, const QString& notDone);
    // The silent save before an entry opened with the list's open button, with the body copied to the
    // spare box as the save button does.
    bool saveBeforeOpenButton(const QString& folder);

    // Duqu: a file of the folder into the body; false with the reason in the status line, the body as it
    // was.
    bool read(const QString& folder, const QString& name);
    // After a read (or the open button without a selection): the name is the current file and in the
    // name box, the body counts as saved, the status line says it was opened (and repaired).
    void takeOpened(const QString& name);
    // Back to an entry a recovery copy came from: its name for the next save.
    void resume(const QString& name);
    // The list's delete: to the desktop's trash; the body and name box stay, so a save writes it again.
    void remove(const QString& folder, const QString& name);
    // A new entry: the name box empty, the body (emptied by the window) counts as saved.
    void startNew(bool keepCurrentFileName);
    // The name box's double-click: the current file's name when custom naming is chosen; false, with a
    // note in the name box, when there is no name.
    bool nameFromCurrentFile();
    // The scramble: a step that is no edit of its own (DiaryEntry::runUncountedStep); the next save also
    // updates the search index.
    void scramble(const std::function<void()>& step);

private:
    View& m_view;
    DiaryEntry m_entry;
    int m_changeMark = 0;
    bool m_lastReadRepaired = false;
    bool m_scrambledSinceSave = false;
};

} // namespace quillora
