/*
 * Drives saving, opening, deleting and starting diary entries over a DiaryEntry, reporting to the
 * window only through its View. Every save path goes through saveTo, which sets folder, naming and
 * custom name on the entry and puts a failure on the status line with NotSavedPrefix; callers then
 * run takeAsSaved, which resets the change mark to the saved length. read and takeOpened work as a
 * pair: read keeps whether the file was repaired and takeOpened uses that flag for its message. A
 * scramble raises a flag that the next successful saveTo turns into a search-index update.
 */
#include "ui/main/EntryController.h"
#include "store/DiaryFiles.h"
#include "store/TextScramble.h"

namespace quillora {

namespace {
const QString NotSavedPrefix = QStringLiteral("日记未能存盘：");
} // namespace

// The status line after opening a damaged entry that was read as far as it goes.
const QString RepairedOpenMessage =
    QStringLiteral("列表内文件已打开。此文件已损坏，已读出其中能读的内容；存盘后才会写回文件。");

EntryController::EntryController(DiaryBody& body, const Clock& clock, View& view)
    : m_view(view), m_entry(body, clock, StandardExtension)
{
}

void EntryController::setCurrentFileName(const QString& name)
{
    m_entry.setCurrentFileName(name);
    m_view.showCurrentFileName(name);
}

void EntryController::takeAsSaved()
{
    m_entry.markSaved();
    m_view.bodyTakenAsSaved();
    // The mark starts at the saved length, so tick, which writes the mark back as the saved
    // length, changes nothing until the window sets a new mark.
    m_changeMark = m_entry.savedLength();
    m_view.showSavedLength(m_changeMark);
}

void EntryController::noticeChange()
{
    if (isChanged())
        m_view.status(QStringLiteral("内容已更改，注意存盘！"));
}

bool EntryController::saveTo(const QString& folder)
{
    const bool standard = m_view.stampNaming();
    m_entry.setFolder(folder);
    // Only a checked Option1 gives stamp naming; anything else, even neither option checked, saves
    // under the custom name.
    m_entry.setNaming(standard ? DiaryEntry::Naming::Stamp : DiaryEntry::Naming::Custom);
    m_entry.setCustomName(m_view.nameBox());
    const DiaryEntry::Outcome saved = m_entry.save();
    if (!saved.ok) {
        m_view.status(NotSavedPrefix + saved.error);
        return false;
    }
    // The name the entry actually saved under becomes the current file; with stamp naming it also
    // goes into the name box, so the box shows the generated name.
    setCurrentFileName(saved.name);
    if (standard)
        m_view.setNameBox(saved.name);
    m_view.folderChanged();
    // std::exchange clears the flag whether it was set or not, so one scramble updates the search
    // index once, on the first save after it.
    if (std::exchange(m_scrambledSinceSave, false))
        m_view.scrambledTextSaved();
    return true;
}

bool EntryController::save(const QString& folder)
{
    if (!saveTo(folder))
        return false; // the status line says why; the entry stays marked as changed
    m_view.status(QStringLiteral("文件已存盘"));
    takeAsSaved();
    if (m_view.customNaming() && m_view.nameBox() + StandardExtension != currentFileName())
        m_view.copyBodyToSpareBox();
    m_view.chooseCustomNaming();
    return true;
}

bool EntryController::saveIfChanged(const QString& folder)
{
    // Nothing unsaved counts as success, so callers go on without writing a file.
    if (!hasUnsavedText())
        return true;
    if (!saveTo(folder))
        return false;
    takeAsSaved();
    return true;
}

bool EntryController::saveBeforeLeaving(const QString& folder, const QString& notDone)
{
    if (saveIfChanged(folder))
        return true;
    // The reason saveTo left on the status line stays, with notDone added after it.
    m_view.status(m_view.statusText() + notDone);
    return false;
}

bool EntryController::saveBeforeOpenButton(const QString& folder)
{
    if (!hasUnsavedText())
        return true;
    if (!saveBeforeLeaving(folder, QStringLiteral("（所选日记没有打开）")))
        return false;
    if (m_view.customNaming() && m_view.nameBox() + StandardExtension != currentFileName())
        m_view.copyBodyToSpareBox();
    return true;
}

bool EntryController::read(const QString& folder, const QString& name)
{
    m_entry.setFolder(folder);
    const DiaryEntry::Outcome read = m_entry.open(name);
    if (!read.ok) {
        m_view.status(QStringLiteral("无法打开“%1”：%2").arg(name, read.error));
        return false;
    }
    // A failed read returns before this line, so the flag only changes on success and stays until
    // takeOpened clears it.
    m_lastReadRepaired = read.repaired;
    return true;
}

void EntryController::takeOpened(const QString& name)
{
    setCurrentFileName(name);
    m_view.setNameBox(name);
    takeAsSaved();
    m_view.status(std::exchange(m_lastReadRepaired, false) ? RepairedOpenMessage
                                                           : QStringLiteral("列表内文件已打开。"));
}

void EntryController::resume(const QString& name)
{
    setCurrentFileName(name);
    m_view.setNameBox(name);
    m_view.chooseCustomNaming();
}

void EntryController::remove(const QString& folder, const QString& name)
{
    m_entry.setFolder(folder);
    // To the desktop's trash, so a slip can be undone from the file manager.
    m_view.status(removalMessage(name, m_entry.remove(name)));
    // The entry decides what its current file is after the removal, and the status area follows
    // it.
    setCurrentFileName(m_entry.currentFileName());
}

void EntryController::startNew(bool keepCurrentFileName)
{
    m_view.setNameBox(QString());
    // With keepCurrentFileName the name shown stays current; otherwise the entry counts as new and
    // has no file.
    if (!keepCurrentFileName)
        setCurrentFileName(QString());
    takeAsSaved();
}

bool EntryController::nameFromCurrentFile()
{
    // With custom naming the box gets the current file's name without its last four characters;
    // with stamp naming it keeps what it held, so a filled box also returns true.
    if (m_view.customNaming())
        m_view.setNameBox(nameWithoutLastFour(currentFileName()));
    if (!m_view.nameBox().isEmpty())
        return true;
    m_view.setNameBox(QStringLiteral("没打开任何日记文件。"));
    return false;
}

void EntryController::scramble(const std::function<void()>& step)
{
    // The scramble keeps the length and is no edit of its own: the silent saves must not store garbled
    // text over the entry. The user saves it with the save button, or takes it back with Ctrl+Z.
    m_entry.runUncountedStep(step);
    // Set after the step has run, so only a scramble that went through marks the next save for the
    // search index.
    m_scrambledSinceSave = true;
    m_view.status(scrambleDoneMessage());
}

} // namespace quillora
