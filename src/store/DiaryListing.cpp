#include "store/DiaryListing.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "store/DiaryFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <sys/stat.h>

#include <algorithm>

namespace quillora {

namespace {
// Changes kept for the lists that follow a listing; a list further behind takes the names whole.
constexpr qsizetype MaxJournal = 256;
} // namespace

std::shared_ptr<DiaryListing> DiaryListing::of(const QString& folder)
{
    static QHash<QString, std::weak_ptr<DiaryListing>> listings;
    const QString key = QDir::cleanPath(folder);
    if (std::shared_ptr<DiaryListing> known = listings.value(key).lock())
        return known;
    // Forget the listings nobody holds any more before adding one.
    listings.removeIf([](const auto& item) { return item.value().expired(); });
    auto listing = std::make_shared<DiaryListing>(key);
    listings.insert(key, listing);
    return listing;
}

DiaryListing::DiaryListing(QString folder) : m_folder(std::move(folder)) {}

DiaryListing::Stamp DiaryListing::stampNow() const
{
    Stamp s;
    struct stat info;
    if (::stat(QFile::encodeName(m_folder).constData(), &info) != 0)
        return s;
    s.exists = true;
    s.device = quint64(info.st_dev);
    s.inode = quint64(info.st_ino);
    s.modifiedSeconds = info.st_mtim.tv_sec;
    s.modifiedNanoseconds = info.st_mtim.tv_nsec;
    s.changedSeconds = info.st_ctim.tv_sec;
    s.changedNanoseconds = info.st_ctim.tv_nsec;
    return s;
}

bool DiaryListing::isCurrent() const
{
    return m_stamp && *m_stamp == stampNow();
}

void DiaryListing::readAgain()
{
    // The stamp is taken before the read: a change during the read shows as a change at the next look.
    const Stamp before = stampNow();
    m_names = listDiaryFiles(m_folder);
    m_stamp = before;
    ++m_version;
    m_journal.clear();
    m_journalStart = m_version;
}

const QStringList& DiaryListing::names()
{
    if (!isCurrent())
        readAgain();
    return m_names;
}

std::optional<QList<DiaryListing::Change>> DiaryListing::changesSince(quint64 version) const
{
    if (version < m_journalStart || version > m_version)
        return std::nullopt;
    return m_journal.mid(qsizetype(version - m_journalStart));
}

void DiaryListing::record(const Change& change)
{
    ++m_version;
    m_journal.append(change);
    if (m_journal.size() > MaxJournal) {
        m_journal.removeFirst();
        ++m_journalStart;
    }
}

bool DiaryListing::ownChange(const QString& name, const std::function<bool()>& write)
{
    const bool wasCurrent = isCurrent();
    const bool result = write();
    if (!wasCurrent) {
        m_stamp.reset(); // something else changed the folder too: read it again at the next look
        return result;
    }
    m_stamp = stampNow();
    // Listed as listDiaryFiles would list it: a file, or a link to one, that is no save's leftover.
    const bool there = isFile(QDir(m_folder).filePath(name)) && !isInterruptedSaveLeftover(name);
    const auto at = std::lower_bound(m_names.begin(), m_names.end(), name, comesBeforeInList);
    const bool listed = at != m_names.end() && *at == name;
    const int row = int(at - m_names.begin());
    if (there && !listed) {
        m_names.insert(row, name);
        record({true, name, row});
    } else if (!there && listed) {
        m_names.removeAt(row);
        record({false, name, row});
    }
    return result;
}

} // namespace quillora
