#pragma once
#include "store/DiaryFiles.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quillora {

class Clock;
class DiaryListing;

// What the entry model needs of a diary body; the windows hand it their rich-text control through a
// small adapter, and tests hand it a document without widgets.
class DiaryBody
{
public:
    virtual ~DiaryBody() = default;
    // Characters of the plain text, a line break counted as two.
    virtual int length() const = 0;
    // Edited since the last save or read: every edit counts, also one that keeps the length.
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;
    // A digest of the content (text, pictures, formats) that tells two states of the body apart.
    virtual QByteArray fingerprint() const = 0;
    // The whole content as a document file, replaced only when whole; false with the reason.
    virtual bool saveTo(const QString& path, QString* error) const = 0;
    // The whole content from a document file, with a fresh undo history. False with the reason, and the
    // body as it was, when the file cannot be read; *repaired when a damaged file was read as far as it
    // goes.
    virtual bool loadFrom(const QString& path, QString* error, bool* repaired) = 0;
};

// One diary entry of a diary folder, without any window: the naming rule, the current file, the
// change state, and save, open, delete and list through the checked atomic rewrite. The main window
// and the anonymous editors bind their controls to it and keep only their own bookkeeping.
class DiaryEntry
{
public:
    enum class Naming {
        Stamp, // the moment of the save: DateTimeStamp + the window's extension
        Custom // the name the user typed, unaltered
    };

    struct Outcome
    {
        bool ok = false;
        QString name;          // the file written or read
        QString error;         // why nothing was written or read
        bool repaired = false; // a damaged file was read as far as it goes
    };

    // extension: ".mmi" for the user's diary, "" for the anonymous editors.
    DiaryEntry(DiaryBody& body, const Clock& clock, QString extension);

    // The absolute folder the entry is saved to and listed from.
    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }

    void setNaming(Naming naming) { m_naming = naming; }
    Naming naming() const { return m_naming; }
    void setCustomName(const QString& name) { m_customName = name; }
    QString customName() const { return m_customName; }
    // The name the next save writes: the stamp of now, or the custom name.
    QString nameForSave() const;

    QString currentFileName() const { return m_currentFileName; }
    void setCurrentFileName(const QString& name) { m_currentFileName = name; }

    // Changed since the last save or read: a plain-text length other than the saved one (so a window
    // that sets the body without marking it can never skip a silent save), or an edit that left other
    // content than the saved one. A letter typed and erased again, or a text handed back as it was, is
    // no change: the content decides, not the document's own flag.
    bool isChanged() const;
    // Changed, and holding something to keep: a new entry (no current file) that is empty again holds
    // nothing, so no silent save writes it.
    bool hasUnsavedText() const;
    int savedLength() const { return m_savedLength; }
    void setSavedLength(int length) { m_savedLength = length; }
    // Takes the body as it is now as saved.
    void markSaved();
    // Runs a step that is no edit of its own (the text scramble): an unchanged entry stays unchanged,
    // and so does every state that such steps reach from it, also when Ctrl+Z takes one back. A
    // changed entry stays changed.
    void runUncountedStep(const std::function<void()>& step);

    // Writes the body under nameForSave(). A name that is not a plain file name is refused; on success
    // the name becomes the current file. The change state is the caller's (see markSaved).
    Outcome save();
    // save() when there is unsaved text (hasUnsavedText()); ok without writing when not.
    Outcome saveIfChanged();
    // Reads a file of the folder into the body. On success it becomes the current file and the body
    // counts as saved; on failure body and current file stay as they were.
    Outcome open(const QString& name);
    // The user's delete of a file of the folder: to the desktop's trash, or for good where there is
    // none (see removeDiaryFile). Deleting the current file forgets the current name only.
    Removal remove(const QString& name);
    // Deletes a file of the folder for good, without a trash: for a file this program wrote on its
    // own and the user never asked for.
    bool discard(const QString& name);
    // Every entry of the folder in name order: the folder's shared listing, read from disk only when
    // the folder changed otherwise than by the saves and deletes made here.
    QStringList list() const;
    // That listing (null while no folder is set): lists that show it follow its changes in place.
    const std::shared_ptr<DiaryListing>& listing() const { return m_listing; }

private:
    DiaryBody& m_body;
    const Clock& m_clock;
    QString m_extension;
    QString m_folder;
    std::shared_ptr<DiaryListing> m_listing;
    Naming m_naming = Naming::Stamp;
    QString m_customName;
    QString m_currentFileName;
    int m_savedLength = 0;
    QByteArray m_savedState; // the digest of the body at the last save or read; empty before either
    // Digests of the states that uncounted steps reached from the saved body; empty when none ran.
    QSet<QByteArray> m_uncountedStates;
};

} // namespace quillora
