#pragma once
#include <QString>

#include <optional>

class QWidget;

namespace quillora {

class RichTextControl;

// The main diary window as the other windows reach it: the stand-alone editors take its text and hand
// it back, the search and the calendar open entries in it. The window hands itself to the context as it
// is made (AppContext::setMainWindow), so these windows need neither its class nor its library.
class MainWindow
{
public:
    virtual ~MainWindow() = default;

    // The window itself, to show, raise and ask whether it is shown.
    virtual QWidget* widget() = 0;
    // The body that holds the current entry.
    virtual RichTextControl* body() const = 0;
    // What the status line says now: after a save or an open that did not happen, why.
    virtual QString statusText() const = 0;
    // The category folder the next save writes to (relative to the program folder), and the file name
    // of the entry in the body (empty for a new one).
    virtual QString categoryPath() const = 0;
    virtual QString CurrentFileName() const = 0;
    // The name the next save gives a new entry, by the naming option chosen: the time the title shows,
    // or the name typed in the name box. None when neither option is chosen.
    virtual std::optional<QString> nameOfNextSave() const = 0;

    // Changed since the last save or read, and holding something to keep.
    virtual bool hasUnsavedText() const = 0;
    // A stand-alone editor gives the text back: the body becomes that plain text and counts as changed.
    virtual void takeTextBack(const QString& plainText) = 0;
    // The save button: true when the entry reached the disk (the status line says how it went).
    virtual bool save() = 0;
    // Ctrl+N: the usual silent save, then a new entry.
    virtual void startNewEntry() = 0;
    // Opens an entry of any category as a double-click in the diary list does and selects a stretch of
    // it; false when it was not opened, with the reason in the status line.
    virtual bool openEntry(int category, const QString& name, int selStart = 0, int selLength = 0) = 0;

    // The window's copy of unsaved text beside the diary: brought up to date with the body, or dropped
    // once another window's copy holds the text.
    virtual void updateRecoveryCopy() = 0;
    virtual void discardRecoveryCopy() = 0;

protected:
    MainWindow() = default;
    MainWindow(const MainWindow&) = default;
    MainWindow& operator=(const MainWindow&) = default;
};

} // namespace quillora
