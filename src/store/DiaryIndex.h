#pragma once
#include "store/AtRest.h"
#include "store/DiarySearch.h"
#include "store/TextScramble.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace quillora {

// The plain text of a diary document as the body shows it once opened (line breaks as CR LF, a
// picture or embedded file as U+FFFC), so a position in it is a position in the opened body.
// False in *ok, and an empty text, when the file cannot be read or is no document.
// The entry file's bytes go through the codec (plain when null) before they are read as a document.
QString entryPlainText(const QString& path, bool* ok = nullptr, const AtRestCodec* codec = nullptr);

// What refresh() did.
struct IndexRefresh
{
    bool rebuilt = false; // no usable index file was there: every entry was read
    int read = 0;         // entries read from their files (new or changed)
    int unreadable = 0;   // of those, files that are no readable document
    int dropped = 0;      // entries whose files are gone
    int total = 0;        // entries in the index now
    bool saved = true;    // the index file is up to date (false: written next time; error says why)
    QString error;
};

// A result line: where it is, and the stretch of text around its hits.
struct FoundLine
{
    int category = 0;
    QString name;
    HitLine line;
};

struct SearchOutcome
{
    QStringList terms;
    int entries = 0;        // entries that hold every word
    int hits = 0;           // places where a word stands, in all of them
    QList<FoundLine> lines; // in category order, then entry name, then position
    bool cut = false;       // more lines than were asked for
    bool partial = false;   // the index was still reading entries: what was found so far
};

// The search index of one diary tree: the texts of every entry of its eighteen category folders,
// and which entries hold which pairs of characters, kept in files beside the diary (IndexSegment): a
// list file naming the segments, and the segments themselves, each written once. The files are only a
// copy: they are written through the atomic rewrite, read when whole and of this version, and otherwise
// built again from the entries. An entry whose file has another size or time than the index knows is
// read again into a new small segment; when segments pile up or many of their entries are outdated,
// they are merged into one.
//
// refresh() may run on a thread of its own while search() runs on another: a search sees every segment
// finished so far (SearchOutcome::partial says when entries are still being read).
class DiaryIndex
{
public:
    // Reads an entry file's plain text (entryPlainText unless a test slows it down).
    using EntryReader = std::function<QString(const QString& path, bool* ok, const AtRestCodec* codec)>;

    // treeFolder: the absolute tree folder ("…/user/userb/"); indexFile: the list file's path (the
    // segments are beside it, named after it).
    DiaryIndex(QString treeFolder, QString indexFile);
    ~DiaryIndex();

    // The file beside the diary that keeps the index of a tree.
    static QString indexFileBeside(const QString& dataRoot, const QString& tree);
    // Every file of the index whose list file that is (the list and its segments), as they are now.
    static QStringList filesOf(const QString& indexFile);

    // Brings the index up to date with the folders (reading its files on first use) and writes the
    // files again when anything changed. One refresh at a time.
    IndexRefresh refresh();
    // A refresh running (or about to run) on another thread stops after the entry it reads, keeping
    // what it finished.
    void requestStop() { m_stop = true; }
    // While a refresh runs: the entries it has read and the number it has to read (both 0 otherwise).
    int readSoFar() const { return m_readSoFar; }
    int toRead() const { return m_toRead; }

    const QString& treeFolder() const { return m_treeFolder; }
    const QString& indexFile() const { return m_indexFile; }

    // How the diary keeps its files at rest (null: plain). Every byte of the index written from now on
    // is sealed when the codec seals, and the entry files are opened through it before they are read.
    // Set it, the scramble key and the reader while no refresh runs.
    void setCodec(const AtRestCodec* codec);
    // The key that scrambled texts are told by (the settings' one); the next refresh looks at the
    // entries taken in already again when it changed.
    void setScrambleKey(quint8 key);
    void setEntryReader(EntryReader reader) { m_reader = std::move(reader); }

    // Entries the index knows, and of those the ones left out of every search because their text is
    // scrambled.
    int entryCount() const;
    int scrambledCount() const;

    // Every entry that holds all words of the query, scrambled ones left out; up to maxLines result
    // lines of about lineChars characters are made, each starting up to leadChars before its first hit
    // (lineChars / 4 when negative).
    SearchOutcome search(const QString& query, int maxLines, int lineChars = 60, int leadChars = -1) const;

private:
    struct Part;
    struct Snapshot;

    bool load();
    void publish();
    bool saveList(QString* error);
    std::shared_ptr<const Snapshot> current() const;
    void lookAgainAtScrambling(Part& part) const;
    bool addSegment(const QByteArray& bytes, QString* error);
    bool compact(bool keepLargest, QString* error);
    void removeUnlistedFiles() const;

    QString m_treeFolder;
    QString m_indexFile;
    std::vector<Part> m_parts; // the refresh's own, published as snapshots
    int m_nextNumber = 1;
    struct
    {
        qint64 size = -1, modified = 0, changed = 0;
    } m_listState; // of the list file as this index last read or wrote it
    bool m_loaded = false;
    bool m_listStale = false;
    quint8 m_scrambleKey = DefaultScrambleKey;
    const AtRestCodec* m_codec = nullptr;
    EntryReader m_reader;

    mutable std::mutex m_publishing;
    std::shared_ptr<const Snapshot> m_published;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_readSoFar{0};
    std::atomic<int> m_toRead{0};
};

} // namespace quillora
