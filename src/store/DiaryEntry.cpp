/*
 * Keeps one diary entry's file name, naming rule and change state apart from any window, and
 * performs save, open, remove and list on a folder. Writes and deletes go through the folder's
 * shared listing when one is set. The change state rests on the saved length, the body's modified
 * flag and digests. runUncountedStep adds digests of states that must not count as edits.
 */
#include "store/DiaryEntry.h"
#include "platform/Clock.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryFiles.h"
#include "store/DiaryListing.h"

#include <QDir>

namespace quillora {

DiaryEntry::DiaryEntry(DiaryBody& body, const Clock& clock, QString extension)
    : m_body(body), m_clock(clock), m_extension(std::move(extension))
{
}

void DiaryEntry::setFolder(const QString& folder)
{
    m_folder = folder;
    // A path that cleans to the same folder, such as "/a/b/" for "/a/b", keeps the current
    // listing.
    if (folder.isEmpty())
        m_listing.reset();
    else if (!m_listing || m_listing->folder() != QDir::cleanPath(folder))
        m_listing = DiaryListing::of(folder);
}

QString DiaryEntry::nameForSave() const
{
    return m_naming == Naming::Stamp ? DateTimeStamp(m_clock.now()) + m_extension : m_customName;
}

bool DiaryEntry::isChanged() const
{
    // A length change settles the question without computing a digest.
    if (m_body.length() != m_savedLength)
        return true;
    if (!m_body.isModified())
        return false;
    // The document's own flag counts every edit, also one taken back (a letter typed and erased, an
    // undone scramble); the digest knows better.
    const QByteArray state = m_body.fingerprint();
    return state != m_savedState && !m_uncountedStates.contains(state);
}

bool DiaryEntry::hasUnsavedText() const
{
    return isChanged() && !(m_currentFileName.isEmpty() && m_body.length() == 0);
}

void DiaryEntry::markSaved()
{
    m_savedLength = m_body.length();
    m_body.setModified(false);
    m_savedState = m_body.fingerprint();
    // Digests of uncounted states belong to the old saved state and are dropped.
    m_uncountedStates.clear();
}

void DiaryEntry::runUncountedStep(const std::function<void()>& step)
{
    const bool unchanged = !isChanged();
    // Records the starting digest, so that undoing back to it counts as unchanged even before any
    // save or read took a digest.
    if (unchanged && m_uncountedStates.isEmpty())
        m_uncountedStates.insert(m_body.fingerprint());
    const int savedLength = m_savedLength;
    step();
    if (unchanged) {
        // Undoes any change the step made to the saved length, so that only the digests decide.
        m_savedLength = savedLength;
        m_uncountedStates.insert(m_body.fingerprint());
    }
}

DiaryEntry::Outcome DiaryEntry::save()
{
    Outcome out;
    out.name = nameForSave();
    if (!isPlainFileName(out.name)) {
        out.error = QStringLiteral("自定存盘文件名不能为空，也不能含有“/”。");
        return out;
    }
    const QString path = QDir(m_folder).filePath(out.name);
    const auto write = [&] { return m_body.saveTo(path, &out.error); };
    // Goes through the listing when one is set, so the listing takes the change as its own and
    // needs no re-read.
    if (!(m_listing ? m_listing->ownChange(out.name, write) : write()))
        return out;
    m_currentFileName = out.name;
    out.ok = true;
    return out;
}

DiaryEntry::Outcome DiaryEntry::saveIfChanged()
{
    // Writes nothing and reports the current name as the file.
    if (!hasUnsavedText())
        return {true, m_currentFileName, {}, false};
    return save();
}

DiaryEntry::Outcome DiaryEntry::open(const QString& name)
{
    Outcome out;
    out.name = name;
    if (!isPlainFileName(name)) {
        out.error = QStringLiteral("不是本文件夹中的日记");
        return out;
    }
    // On failure nothing else is touched, so the current file and the saved state stay as they
    // were.
    if (!m_body.loadFrom(QDir(m_folder).filePath(name), &out.error, &out.repaired))
        return out;
    m_currentFileName = name;
    markSaved();
    out.ok = true;
    return out;
}

Removal DiaryEntry::remove(const QString& name)
{
    Removal removal;
    const auto erase = [&] {
        removal = removeDiaryFile(m_folder, name);
        return removal.done();
    };
    // erase keeps the full Removal, while ownChange receives only whether it was done.
    m_listing ? m_listing->ownChange(name, erase) : erase();
    if (removal.done() && name == m_currentFileName)
        m_currentFileName.clear();
    return removal;
}

bool DiaryEntry::discard(const QString& name)
{
    const auto erase = [&] { return deleteDiaryFile(m_folder, name); };
    const bool removed = m_listing ? m_listing->ownChange(name, erase) : erase();
    if (removed && name == m_currentFileName)
        m_currentFileName.clear();
    return removed;
}

QStringList DiaryEntry::list() const
{
    return m_listing ? m_listing->names() : QStringList();
}

} // namespace quillora
