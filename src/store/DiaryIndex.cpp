#include "store/DiaryIndex.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TextPositionMap.h"
#include "store/Categories.h"
#include "store/DiaryFiles.h"
#include "store/DiaryTree.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>

namespace quillora {

namespace {

constexpr quint32 IndexMagic = 0x51444958; // "QDIX"
constexpr quint32 IndexVersion = 1;
constexpr qint64 MaxEntrySize = 512LL * 1024 * 1024; // as large as the body opens
constexpr quint32 MaxEntries = 10'000'000;

QString entryKey(int category, const QString& name)
{
    return QString::number(category) + QLatin1Char('/') + name;
}

// What tells one state of a file from another: its size, the time of its last write and of its last
// change of any kind (a save renames a new file into place), both to the nanosecond. Taken with one
// stat() each: the search window looks at every entry of the diary whenever it opens.
struct FileState
{
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
};

FileState fileState(const QString& path)
{
    struct stat st;
    if (::stat(encodeFileName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

// The names of a folder's files as the diary list shows them (every name, hidden ones too, in name order
// regardless of case, without the leftovers of interrupted saves), read straight from the directory:
// fileState() then tells files from folders with the one stat() it makes anyway.
QStringList folderNames(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(encodeFileName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_DIR)
            continue;
        const QString name = decodeFileName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String("..") && !isInterruptedSaveLeftover(name))
            names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

bool sameFile(const IndexedEntry& e, const FileState& now)
{
    return e.size == now.size && e.modified == now.modified && e.changed == now.changed;
}

} // namespace

QString entryPlainText(const QString& path, bool* ok, const AtRestCodec* codec)
{
    if (ok)
        *ok = false;
    QFile file;
    if (!openForReading(file, path) || file.size() > MaxEntrySize)
        return {};
    QByteArray bytes = file.readAll();
    if (codec && !codec->open(QByteArray(bytes), &bytes, nullptr))
        return {};
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    if (!readRtf(bytes, &doc).ok)
        return {};
    if (ok)
        *ok = true;
    return TextPositionMap(doc.toRawText()).text();
}

DiaryIndex::DiaryIndex(QString treeFolder, QString indexFile)
    : m_treeFolder(std::move(treeFolder)), m_indexFile(std::move(indexFile))
{
    if (!m_treeFolder.endsWith(QLatin1Char('/')))
        m_treeFolder += QLatin1Char('/');
}

QString DiaryIndex::indexFileBeside(const QString& dataRoot, const QString& tree)
{
    return QDir(dataRoot).filePath(QStringLiteral("search-%1.idx").arg(tree));
}

IndexRefresh DiaryIndex::refresh()
{
    IndexRefresh out;
    if (!m_loaded) {
        m_loaded = true;
        out.rebuilt = !load();
        if (out.rebuilt) {
            m_entries.clear();
            m_fileStale = true;
        }
    }

    std::unordered_map<QString, size_t> known;
    known.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        known.emplace(entryKey(m_entries[i].category, m_entries[i].name), i);

    std::vector<IndexedEntry> fresh;
    fresh.reserve(m_entries.size());
    size_t kept = 0;
    for (int category = 0; category < CategoryCount; ++category) {
        const QString folder = categoryFolderIn(m_treeFolder, category);
        for (const QString& name : folderNames(folder)) {
            const QString path = folder + name;
            const FileState now = fileState(path);
            if (!now.exists)
                continue; // a folder, or gone since the folder was read
            const auto it = known.find(entryKey(category, name));
            if (it != known.end() && sameFile(m_entries[it->second], now)) {
                fresh.push_back(std::move(m_entries[it->second]));
                ++kept;
                continue;
            }
            IndexedEntry e;
            e.category = category;
            e.name = name;
            e.size = now.size;
            e.modified = now.modified;
            e.changed = now.changed;
            e.text = entryPlainText(path, &e.readable, m_codec);
            e.folded = foldForSearch(e.text);
            e.scrambled = e.readable && looksScrambled(e.text, m_scrambleKey);
            ++out.read;
            if (!e.readable)
                ++out.unreadable;
            fresh.push_back(std::move(e));
        }
    }
    out.dropped = int(m_entries.size() - kept);
    m_entries = std::move(fresh);
    out.total = int(m_entries.size());
    if (out.read > 0 || out.dropped > 0)
        m_fileStale = true;
    if (m_fileStale) {
        out.saved = save(&out.error);
        m_fileStale = !out.saved;
    }
    return out;
}

bool DiaryIndex::load()
{
    QFile file(m_indexFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (m_codec && !m_codec->open(QByteArray(bytes), &bytes, nullptr))
        return false;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != IndexMagic || version != IndexVersion ||
        count > MaxEntries)
        return false;
    std::vector<IndexedEntry> entries;
    entries.reserve(std::min<quint32>(count, 100'000));
    for (quint32 i = 0; i < count; ++i) {
        IndexedEntry e;
        qint32 category = -1;
        in >> category >> e.name >> e.size >> e.modified >> e.changed >> e.readable >> e.text;
        if (in.status() != QDataStream::Ok || category < 0 || category >= CategoryCount ||
            !isPlainFileName(e.name))
            return false;
        e.category = category;
        e.folded = foldForSearch(e.text);
        e.scrambled = e.readable && looksScrambled(e.text, m_scrambleKey);
        entries.push_back(std::move(e));
    }
    quint32 end = 0;
    in >> end;
    if (in.status() != QDataStream::Ok || end != IndexMagic || !in.atEnd())
        return false;
    m_entries = std::move(entries);
    return true;
}

bool DiaryIndex::save(QString* error) const
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << IndexMagic << IndexVersion << quint32(m_entries.size());
        for (const IndexedEntry& e : m_entries)
            out << qint32(e.category) << e.name << e.size << e.modified << e.changed << e.readable << e.text;
        out << IndexMagic;
    }
    return writeFileAtomically(m_indexFile, m_codec ? m_codec->seal(bytes) : bytes, error);
}

void DiaryIndex::setScrambleKey(quint8 key)
{
    if (key == m_scrambleKey)
        return;
    m_scrambleKey = key;
    for (IndexedEntry& e : m_entries)
        e.scrambled = e.readable && looksScrambled(e.text, key);
}

int DiaryIndex::scrambledCount() const
{
    return int(
        std::count_if(m_entries.begin(), m_entries.end(), [](const IndexedEntry& e) { return e.scrambled; }));
}

SearchOutcome DiaryIndex::search(const QString& query, int maxLines, int lineChars) const
{
    SearchOutcome out;
    out.terms = searchTerms(query);
    if (out.terms.isEmpty())
        return out;
    for (const IndexedEntry& e : m_entries) {
        if (!e.readable || e.scrambled)
            continue;
        const QList<TextRange> hits = findTerms(e.folded, out.terms);
        if (hits.isEmpty())
            continue;
        ++out.entries;
        out.hits += int(hits.size());
        if (out.cut)
            continue;
        for (const HitLine& line : hitLines(e.text, hits, lineChars)) {
            if (out.lines.size() >= maxLines) {
                out.cut = true;
                break;
            }
            out.lines.append({e.category, e.name, line});
        }
    }
    return out;
}

} // namespace quillora
