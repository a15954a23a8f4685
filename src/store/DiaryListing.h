#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quillora {

// The names of a diary folder's entries, read from disk once and kept until the folder changes.
//
// Whether the folder changed is told by its change time (with its device and inode, so a folder put
// in its place counts too): one stat per look, whatever the number of entries. The program's own saves
// and deletes go through ownChange(), which updates the names in place and takes the folder's new
// time as known, so a save costs the same in a folder of ten entries or of a hundred thousand. A list
// that shows the names follows them with changesSince() and inserts or removes single rows.
//
// Everyone who lists the same folder shares one listing (of()); it lives as long as someone holds it.
// GUI thread only.
class DiaryListing
{
public:
    // The listing of an absolute folder, shared with every other holder of the same folder.
    static std::shared_ptr<DiaryListing> of(const QString& folder);

    explicit DiaryListing(QString folder);

    const QString& folder() const { return m_folder; }

    // Every file of the folder in name order (letter case ignored), as listDiaryFiles gives them; the
    // folder is read again first when it changed since the last read.
    const QStringList& names();

    // Counts the changes of names(): a new read, or an entry added or removed in place.
    quint64 version() const { return m_version; }

    struct Change
    {
        bool added = false; // else removed
        QString name;
        int row = 0; // where the name went in, or where it was
    };
    // The changes in place since \a version, oldest first; nullopt when the folder was read again
    // since then (or the changes are too many to keep), so the names have to be taken whole.
    std::optional<QList<Change>> changesSince(quint64 version) const;

    // Runs one of the program's own writes of \a name in the folder (a save or a delete) and keeps the
    // names up to date with it: when the folder was as last read before the write, the name is added
    // or removed in place as the file now is or is not there; else the folder is read again at the
    // next look. Returns what \a write returned.
    bool ownChange(const QString& name, const std::function<bool()>& write);

private:
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;
        qint64 changedSeconds = 0;
        qint64 changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampNow() const;
    bool isCurrent() const;
    void readAgain();
    void record(const Change& change);

    QString m_folder;
    QStringList m_names;
    std::optional<Stamp> m_stamp; // the folder's stamp when names() was last true to it
    quint64 m_version = 0;
    quint64 m_journalStart = 0; // the version the journal's first change follows
    QList<Change> m_journal;
};

} // namespace quillora
