#pragma once
#include "store/AtRest.h"
#include "store/DiarySearch.h"
#include "store/TextScramble.h"

#include <QList>
#include <QString>
#include <vector>

namespace quillora {

// The plain text of a diary document as the body shows it once opened (line breaks as CR LF, a
// picture or embedded file as U+FFFC), so a position in it is a position in the opened body.
// False in *ok, and an empty text, when the file cannot be read or is no document. The file is opened
// through codec when one is given (a sealed entry of an encrypted diary).
QString entryPlainText(const QString& path, bool* ok = nullptr, const AtRestCodec* codec = nullptr);

// One entry of the diary as the search knows it.
struct IndexedEntry
{
    int category = 0; // 0..17
    QString name;     // the file's name in its category folder
    // The file as it was when its text was taken (size, times of the last write and of the last change
    // in nanoseconds); another size or time means the text is stale.
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool readable = true;
    QString text;
    QString folded; // foldForSearch(text), made when the entry is taken in, not kept on disk
    // The text is scrambled (looksScrambled): the search leaves the entry out. Made with folded.
    bool scrambled = false;
};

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
};

// The search index of one diary tree: the plain text of every entry of its eighteen category folders,
// kept in memory and in a file beside the diary. The file is only ever a copy: it is written through
// the atomic rewrite, read back when it is whole and of this version, and otherwise rebuilt from the
// entries. An entry whose file has another size or time than the index knows is read again.
class DiaryIndex
{
public:
    // treeFolder: the absolute tree folder ("…/user/userb/"); indexFile: where the copy is kept.
    DiaryIndex(QString treeFolder, QString indexFile);

    // The file beside the diary that keeps the index of a tree.
    static QString indexFileBeside(const QString& dataRoot, const QString& tree);

    // Brings the index up to date with the folders (reading the index file on first use) and writes
    // the file again when anything changed.
    IndexRefresh refresh();

    const std::vector<IndexedEntry>& entries() const { return m_entries; }
    const QString& treeFolder() const { return m_treeFolder; }
    const QString& indexFile() const { return m_indexFile; }

    // How the index file and the entries are kept on disk (nullptr = plain): the tree's codec.
    void setCodec(const AtRestCodec* codec) { m_codec = codec; }

    // The key that scrambled texts are told by (the settings' one); entries taken in already are
    // looked at again when it changes.
    void setScrambleKey(quint8 key);
    // Entries left out of every search because their text is scrambled.
    int scrambledCount() const;

    // Every entry that holds all words of the query, scrambled ones left out; up to maxLines result
    // lines of about lineChars characters are made.
    SearchOutcome search(const QString& query, int maxLines, int lineChars = 60) const;

private:
    bool load();
    bool save(QString* error) const;

    QString m_treeFolder;
    QString m_indexFile;
    std::vector<IndexedEntry> m_entries; // by category, then name
    bool m_loaded = false;
    bool m_fileStale = false;
    quint8 m_scrambleKey = DefaultScrambleKey;
    const AtRestCodec* m_codec = nullptr;
};

} // namespace quillora
