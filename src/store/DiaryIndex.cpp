#include "store/DiaryIndex.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TextPositionMap.h"
#include "store/Categories.h"
#include "store/DiaryFiles.h"
#include "store/DiaryTree.h"
#include "store/IndexSegment.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <dirent.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>

namespace quillora {

namespace {

constexpr quint32 IndexMagic = 0x51444958; // "QDIX"
constexpr quint32 IndexVersion = 2;        // 1 was one file with every text in it
// A new segment is written after this many entries read, or after this long, so that a search during a
// long first build finds what was read so far.
constexpr int SegmentEntries = 4096;
constexpr qint64 SegmentMillis = 1000;
// Segments are merged into one when there are more, or when this share of their entries is outdated.
constexpr int MaxSegments = 8;
constexpr double MaxOutdated = 0.25;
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

bool sameFile(const SegmentEntry& e, const FileState& now)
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
    if (codec) {
        QByteArray plain;
        QString error;
        if (!codec->open(bytes, &plain, &error))
            return {};
        bytes = std::move(plain);
    }
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    if (!readRtf(bytes, &doc).ok)
        return {};
    if (ok)
        *ok = true;
    return TextPositionMap(doc.toRawText()).text();
}

struct DiaryIndex::Part
{
    std::shared_ptr<const IndexSegment> segment;
    QString file;           // its file's name, beside the list file
    std::vector<bool> live; // the entry is the diary's current one (not outdated, not gone)
    std::vector<bool> scrambled;
    quint8 scrambleKey = 0; // what scrambled was told by
};

struct DiaryIndex::Snapshot
{
    std::vector<Part> parts;
    int entries = 0;
    int scrambled = 0;
};

DiaryIndex::DiaryIndex(QString treeFolder, QString indexFile)
    : m_treeFolder(std::move(treeFolder)), m_indexFile(std::move(indexFile)), m_reader(entryPlainText),
      m_published(std::make_shared<Snapshot>())
{
    if (!m_treeFolder.endsWith(QLatin1Char('/')))
        m_treeFolder += QLatin1Char('/');
}

DiaryIndex::~DiaryIndex() = default;

QString DiaryIndex::indexFileBeside(const QString& dataRoot, const QString& tree)
{
    return QDir(dataRoot).filePath(QStringLiteral("search-%1.idx").arg(tree));
}

QStringList DiaryIndex::filesOf(const QString& indexFile)
{
    QStringList files;
    const QFileInfo list(indexFile);
    if (list.isFile())
        files << indexFile;
    const QDir folder = list.absoluteDir();
    for (const QString& name :
         folder.entryList({list.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        if (!isInterruptedSaveLeftover(name))
            files << folder.filePath(name);
    return files;
}

void DiaryIndex::setCodec(const AtRestCodec* codec)
{
    if (codec == m_codec)
        return;
    m_codec = codec;
    // Files written through another codec are no use to this one: the next refresh reads the list again,
    // and builds the index anew when it cannot be opened.
    m_loaded = false;
    m_parts.clear();
    publish();
}

void DiaryIndex::setScrambleKey(quint8 key)
{
    m_scrambleKey = key;
}

std::shared_ptr<const DiaryIndex::Snapshot> DiaryIndex::current() const
{
    std::lock_guard lock(m_publishing);
    return m_published;
}

void DiaryIndex::publish()
{
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->parts = m_parts;
    for (const Part& part : m_parts) {
        for (size_t i = 0; i < part.live.size(); ++i) {
            if (!part.live[i])
                continue;
            ++snapshot->entries;
            if (part.scrambled[i])
                ++snapshot->scrambled;
        }
    }
    std::lock_guard lock(m_publishing);
    m_published = std::move(snapshot);
}

int DiaryIndex::entryCount() const
{
    return current()->entries;
}

int DiaryIndex::scrambledCount() const
{
    return current()->scrambled;
}

void DiaryIndex::lookAgainAtScrambling(Part& part) const
{
    const IndexSegment& s = *part.segment;
    part.scrambled.assign(size_t(s.size()), false);
    for (int i = 0; i < s.size(); ++i) {
        const SegmentEntry& e = s.entry(i);
        if (!e.readable)
            continue;
        part.scrambled[size_t(i)] =
            s.scrambleKey() == m_scrambleKey ? e.scrambled : looksScrambled(s.text(i), m_scrambleKey);
    }
    part.scrambleKey = m_scrambleKey;
}

bool DiaryIndex::load()
{
    QFile file(m_indexFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (m_codec) {
        QByteArray plain;
        QString error;
        if (!m_codec->open(bytes, &plain, &error))
            return false;
        bytes = std::move(plain);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, count = 0;
    qint32 next = 0;
    in >> magic >> version >> next >> count;
    if (in.status() != QDataStream::Ok || magic != IndexMagic || version != IndexVersion || count > 10'000)
        return false;
    std::vector<Part> parts;
    const QString folder = QFileInfo(m_indexFile).absolutePath() + QLatin1Char('/');
    for (quint32 p = 0; p < count; ++p) {
        Part part;
        quint32 entries = 0, outdated = 0;
        in >> part.file >> entries >> outdated;
        if (in.status() != QDataStream::Ok || !isPlainFileName(part.file) || outdated > entries)
            return false;
        QString error;
        bool plainOnDisk = true;
        part.segment = IndexSegment::open(folder + part.file, m_codec, &error, &plainOnDisk);
        if (!part.segment || quint32(part.segment->size()) != entries)
            return false;
        // Kept plain while the diary is now encrypted: built again sealed, the plain files removed.
        if (plainOnDisk && m_codec && m_codec->seals())
            return false;
        part.live.assign(entries, true);
        for (quint32 k = 0; k < outdated; ++k) {
            quint32 i = 0;
            in >> i;
            if (in.status() != QDataStream::Ok || i >= entries)
                return false;
            part.live[i] = false;
        }
        lookAgainAtScrambling(part);
        parts.push_back(std::move(part));
    }
    quint32 end = 0;
    in >> end;
    if (in.status() != QDataStream::Ok || end != IndexMagic || !in.atEnd())
        return false;
    m_parts = std::move(parts);
    m_nextNumber = std::max(1, next);
    const FileState state = fileState(m_indexFile);
    m_listState = {state.size, state.modified, state.changed};
    return true;
}

bool DiaryIndex::saveList(QString* error)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << IndexMagic << IndexVersion << qint32(m_nextNumber) << quint32(m_parts.size());
        for (const Part& part : m_parts) {
            std::vector<quint32> outdated;
            for (size_t i = 0; i < part.live.size(); ++i)
                if (!part.live[i])
                    outdated.push_back(quint32(i));
            out << part.file << quint32(part.live.size()) << quint32(outdated.size());
            for (quint32 i : outdated)
                out << i;
        }
        out << IndexMagic;
    }
    if (!writeFileAtomically(m_indexFile, m_codec && m_codec->seals() ? m_codec->seal(bytes) : bytes, error))
        return false;
    m_listStale = false;
    const FileState state = fileState(m_indexFile);
    m_listState = {state.size, state.modified, state.changed};
    removeUnlistedFiles();
    return true;
}

void DiaryIndex::removeUnlistedFiles() const
{
    const QFileInfo list(m_indexFile);
    QDir folder = list.absoluteDir();
    QStringList listed;
    for (const Part& part : m_parts)
        listed << part.file;
    for (const QString& name : folder.entryList({list.fileName() + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System))
        if (!listed.contains(name))
            QFile::remove(folder.filePath(name));
}

bool DiaryIndex::addSegment(const QByteArray& bytes, QString* error)
{
    const QString name =
        QFileInfo(m_indexFile).fileName() + QLatin1Char('.') + QString::number(m_nextNumber++);
    const QString path = QFileInfo(m_indexFile).absolutePath() + QLatin1Char('/') + name;
    Part part;
    part.file = name;
    if (writeFileAtomically(path, m_codec && m_codec->seals() ? m_codec->seal(bytes) : bytes, error))
        part.segment = IndexSegment::open(path, m_codec, error);
    if (!part.segment) {
        // The disk would not take it: searched from memory, written at the next refresh that can.
        QString ignored;
        part.segment = IndexSegment::fromBytes(bytes, &ignored);
        part.file.clear();
        m_listStale = true;
        if (!part.segment)
            return false;
    }
    part.live.assign(size_t(part.segment->size()), true);
    lookAgainAtScrambling(part);
    m_parts.push_back(std::move(part));
    m_listStale = true;
    return true;
}

bool DiaryIndex::compact(bool keepLargest, QString* error)
{
    // The largest segment kept as it is: the small ones of the latest changes are merged among
    // themselves, and the whole diary is not written again for a few entries.
    size_t largest = m_parts.size();
    if (keepLargest) {
        largest = 0;
        for (size_t p = 1; p < m_parts.size(); ++p)
            if (m_parts[p].live.size() > m_parts[largest].live.size())
                largest = p;
    }
    std::vector<IndexSegment::Part> parts;
    for (size_t p = 0; p < m_parts.size(); ++p)
        if (p != largest)
            parts.push_back({m_parts[p].segment.get(), &m_parts[p].live, &m_parts[p].scrambled});
    const QByteArray merged = IndexSegment::merge(parts, m_scrambleKey);
    std::vector<Part> before = std::move(m_parts);
    m_parts.clear();
    if (largest < before.size())
        m_parts.push_back(before[largest]);
    if (!addSegment(merged, error)) {
        m_parts = std::move(before);
        return false;
    }
    return true;
}

IndexRefresh DiaryIndex::refresh()
{
    IndexRefresh out;
    // The list was written by another index of the tree since this one read or wrote it: read again.
    const FileState list = fileState(m_indexFile);
    if (m_loaded && (list.size != m_listState.size || list.modified != m_listState.modified ||
                     list.changed != m_listState.changed)) {
        m_loaded = false;
        m_parts.clear();
    }
    if (!m_loaded) {
        m_loaded = true;
        out.rebuilt = !load();
        if (out.rebuilt) {
            m_parts.clear();
            m_listStale = true;
        }
    }
    for (Part& part : m_parts)
        if (part.scrambleKey != m_scrambleKey)
            lookAgainAtScrambling(part);
    publish();

    // Where every entry the index knows is.
    std::unordered_map<QString, std::pair<size_t, int>> known;
    for (size_t p = 0; p < m_parts.size(); ++p) {
        const IndexSegment& s = *m_parts[p].segment;
        for (int i = 0; i < s.size(); ++i)
            if (m_parts[p].live[size_t(i)])
                known.emplace(entryKey(s.entry(i).category, s.entry(i).name), std::pair{p, i});
    }

    // What is to be read, and what is gone.
    struct ToRead
    {
        SegmentEntry entry;
        qint64 oldPart = -1;
        int oldEntry = 0;
    };
    std::vector<ToRead> toRead;
    std::vector<std::vector<bool>> seen;
    for (const Part& part : m_parts)
        seen.emplace_back(part.live.size(), false);
    for (int category = 0; category < CategoryCount; ++category) {
        const QString folder = categoryFolderIn(m_treeFolder, category);
        for (const QString& name : folderNames(folder)) {
            const FileState now = fileState(folder + name);
            if (!now.exists)
                continue; // a folder, or gone since the folder was read
            ToRead r;
            if (const auto it = known.find(entryKey(category, name)); it != known.end()) {
                const auto [p, i] = it->second;
                seen[p][size_t(i)] = true;
                if (sameFile(m_parts[p].segment->entry(i), now))
                    continue;
                r.oldPart = qint64(p);
                r.oldEntry = i;
            }
            r.entry.category = category;
            r.entry.name = name;
            r.entry.size = now.size;
            r.entry.modified = now.modified;
            r.entry.changed = now.changed;
            toRead.push_back(std::move(r));
        }
    }
    // Segments that still hold the words of a deleted entry, or the plain words of one scrambled since:
    // written again without them (other outdated texts wait for the next merge).
    std::vector<bool> purge(m_parts.size(), false);
    for (size_t p = 0; p < m_parts.size(); ++p) {
        for (size_t i = 0; i < seen[p].size(); ++i) {
            if (m_parts[p].live[i] && !seen[p][i]) {
                m_parts[p].live[i] = false;
                purge[p] = true;
                ++out.dropped;
            }
        }
    }
    if (out.dropped > 0) {
        m_listStale = true;
        publish();
    }

    // The entries read in turn, a segment written every so many.
    m_toRead = int(toRead.size());
    m_readSoFar = 0;
    std::vector<SegmentInput> batch;
    std::vector<const ToRead*> batchOf;
    QElapsedTimer sinceSegment;
    sinceSegment.start();
    const auto writeBatch = [&] {
        if (batch.empty())
            return;
        // Entries read in folder order are in category and name order already.
        QString error;
        if (!addSegment(IndexSegment::build(batch, m_scrambleKey), &error)) {
            out.error = error;
        } else {
            for (size_t k = 0; k < batchOf.size(); ++k) {
                const ToRead* r = batchOf[k];
                if (r->oldPart < 0)
                    continue;
                m_parts[size_t(r->oldPart)].live[size_t(r->oldEntry)] = false;
                if (batch[k].entry.scrambled && !m_parts[size_t(r->oldPart)].scrambled[size_t(r->oldEntry)])
                    purge[size_t(r->oldPart)] = true;
            }
        }
        batch.clear();
        batchOf.clear();
        m_listStale = true;
        publish();
        // The list written after every segment: a build cut short (the program ended) goes on from there.
        if (std::all_of(m_parts.begin(), m_parts.end(), [](const Part& p) { return !p.file.isEmpty(); })) {
            QString ignored;
            saveList(&ignored);
        }
        sinceSegment.restart();
    };
    for (const ToRead& r : toRead) {
        if (m_stop)
            break;
        SegmentInput input;
        input.entry = r.entry;
        input.text = m_reader(categoryFolderIn(m_treeFolder, r.entry.category) + r.entry.name,
                              &input.entry.readable, m_codec);
        input.entry.scrambled = input.entry.readable && looksScrambled(input.text, m_scrambleKey);
        ++out.read;
        if (!input.entry.readable)
            ++out.unreadable;
        batch.push_back(std::move(input));
        batchOf.push_back(&r);
        ++m_readSoFar;
        if (int(batch.size()) >= SegmentEntries || sinceSegment.elapsed() >= SegmentMillis)
            writeBatch();
    }
    writeBatch();
    m_toRead = 0;
    m_readSoFar = 0;

    // Many outdated entries, or a first build in several segments: one segment again. Otherwise the
    // segments that hold words that must go are written again without them, and many small segments
    // are merged.
    int all = 0, outdated = 0;
    for (const Part& part : m_parts) {
        all += int(part.live.size());
        outdated += int(std::count(part.live.begin(), part.live.end(), false));
    }
    QString error;
    if (!m_stop && ((all > 0 && outdated > all * MaxOutdated) || (out.rebuilt && m_parts.size() > 1))) {
        if (compact(false, &error))
            publish();
    } else {
        for (size_t p = purge.size(); p-- > 0;) {
            if (!purge[p])
                continue;
            const Part& old = m_parts[p];
            m_listStale = true;
            if (std::find(old.live.begin(), old.live.end(), true) == old.live.end()) {
                m_parts.erase(m_parts.begin() + qsizetype(p));
                continue;
            }
            const QByteArray bytes =
                IndexSegment::merge({{old.segment.get(), &old.live, &old.scrambled}}, m_scrambleKey);
            if (!addSegment(bytes, &error))
                continue;
            m_parts[p] = std::move(m_parts.back());
            m_parts.pop_back();
        }
        if (!m_stop && int(m_parts.size()) > MaxSegments)
            compact(true, &error);
        publish();
    }
    for (const Part& part : m_parts)
        if (part.file.isEmpty())
            m_listStale = true;
    out.total = current()->entries;
    if (m_listStale) {
        // Segments only in memory (the disk refused them) are written again first.
        for (Part& part : m_parts) {
            if (!part.file.isEmpty())
                continue;
            // A segment only in memory: rewritten as a whole from itself.
            const std::vector<bool> all(size_t(part.segment->size()), true);
            const QByteArray bytes =
                IndexSegment::merge({{part.segment.get(), &all, &part.scrambled}}, m_scrambleKey);
            const QString name =
                QFileInfo(m_indexFile).fileName() + QLatin1Char('.') + QString::number(m_nextNumber++);
            if (writeFileAtomically(QFileInfo(m_indexFile).absolutePath() + QLatin1Char('/') + name,
                                    m_codec && m_codec->seals() ? m_codec->seal(bytes) : bytes, &out.error))
                part.file = name;
        }
        const bool allWritten =
            std::all_of(m_parts.begin(), m_parts.end(), [](const Part& p) { return !p.file.isEmpty(); });
        out.saved = allWritten && saveList(&out.error);
        if (!out.saved && out.error.isEmpty())
            out.error = QStringLiteral("the index could not be written");
        m_listStale = !out.saved;
    }
#ifdef __GLIBC__
    // Reading thousands of documents on this thread left its heap large and mostly free: given back.
    if (out.read > 100)
        malloc_trim(0);
#endif
    // A stop asked for before this refresh began stopped it as well; the next one runs whole.
    m_stop = false;
    return out;
}

SearchOutcome DiaryIndex::search(const QString& query, int maxLines, int lineChars, int leadChars) const
{
    SearchOutcome out;
    out.terms = searchTerms(query);
    out.partial = m_toRead > 0;
    if (out.terms.isEmpty())
        return out;
    // Words a pair answers exactly first: they narrow the entries the others look at in their texts.
    QStringList order = out.terms;
    std::stable_sort(order.begin(), order.end(), [](const QString& a, const QString& b) {
        const auto exact = [](const QString& w) { return w.size() == 1 || (w.size() == 2 && w[0] != w[1]); };
        return exact(a) && !exact(b);
    });
    const std::shared_ptr<const Snapshot> snapshot = current();
    std::vector<std::vector<TermHits>> found(snapshot->parts.size());
    for (size_t p = 0; p < snapshot->parts.size(); ++p) {
        const Part& part = snapshot->parts[p];
        const IndexSegment& s = *part.segment;
        std::vector<bool> candidates(size_t(s.size()));
        for (int i = 0; i < s.size(); ++i)
            candidates[size_t(i)] = part.live[size_t(i)] && s.entry(i).readable && !part.scrambled[size_t(i)];
        std::vector<TermHits> matched;
        for (qsizetype t = 0; t < order.size(); ++t) {
            std::vector<TermHits> hits = s.find(order[t], &candidates);
            if (t == 0) {
                matched = std::move(hits);
            } else {
                // both by entry number: add up where both have the entry
                std::vector<TermHits> both;
                auto it = hits.begin();
                for (const TermHits& m : matched) {
                    while (it != hits.end() && it->entry < m.entry)
                        ++it;
                    if (it != hits.end() && it->entry == m.entry)
                        both.push_back({m.entry, m.hits + it->hits});
                }
                matched = std::move(both);
            }
            std::fill(candidates.begin(), candidates.end(), false);
            for (const TermHits& m : matched)
                candidates[m.entry] = true;
            if (matched.empty())
                break;
        }
        out.entries += int(matched.size());
        for (const TermHits& m : matched)
            out.hits += int(m.hits);
        found[p] = std::move(matched);
    }

    // The lines, in category and name order across the segments.
    std::vector<size_t> cursor(found.size(), 0);
    for (;;) {
        qint64 best = -1;
        for (size_t p = 0; p < found.size(); ++p) {
            if (cursor[p] >= found[p].size())
                continue;
            if (best < 0) {
                best = qint64(p);
                continue;
            }
            const SegmentEntry& a = snapshot->parts[p].segment->entry(int(found[p][cursor[p]].entry));
            const SegmentEntry& b = snapshot->parts[size_t(best)].segment->entry(
                int(found[size_t(best)][cursor[size_t(best)]].entry));
            if (a.category < b.category ||
                (a.category == b.category && a.name.compare(b.name, Qt::CaseInsensitive) < 0))
                best = qint64(p);
        }
        if (best < 0)
            break;
        const IndexSegment& s = *snapshot->parts[size_t(best)].segment;
        const int i = int(found[size_t(best)][cursor[size_t(best)]++].entry);
        const QString text = s.text(i);
        const QList<TextRange> hits = findTerms(foldForSearch(text), out.terms);
        for (const HitLine& line : hitLines(text, hits, lineChars, leadChars)) {
            if (out.lines.size() >= maxLines) {
                out.cut = true;
                break;
            }
            out.lines.append({s.entry(i).category, s.entry(i).name, line});
        }
        if (out.cut)
            break;
    }
    return out;
}

} // namespace quillora
