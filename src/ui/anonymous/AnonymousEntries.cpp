// The entries of both anonymous editors: the namings, save, open, delete, new, the list, the search and
// the way out.
#include "ui/anonymous/AnonymousEntries.h"

#include "context/AppContext.h"
#include "platform/Dialogs.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryEntry.h"
#include "store/DiaryFiles.h"
#include "store/TextSearch.h"
#include "ui/anonymous/AnonymousWindows.h"
#include "ui/window/CrashRecovery.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace quillora {

AnonymousEntries::AnonymousEntries(AppContext& ctx, Dialogs& dialogs, DiaryEntry& entry,
                                   AnonymousEntryControls controls, AnonymousEntryLooks looks)
    : m_ctx(ctx), m_dialogs(dialogs), m_entry(entry), m_c(controls), m_looks(std::move(looks)),
      m_searchScope(ctx.state().search.newScope())
{
}

void AnonymousEntries::say(const QString& text, bool failed) const
{
    if (m_looks.said)
        m_looks.said(text, failed);
}

void AnonymousEntries::setDateTimeMode()
{
    m_madeByTimedSave.clear(); // a file the timed save made is kept when the naming turns to the moment
    if (m_looks.showNaming)
        m_looks.showNaming(true);
    m_c.title->setText(DateTimeStamp(m_ctx.clock().now()));
    *m_c.nameMode = DateTime;
    m_c.clock->start();
}

void AnonymousEntries::setCustomMode()
{
    if (m_looks.showNaming)
        m_looks.showNaming(false);
    *m_c.nameMode = Custom;
    m_c.clock->stop();
    // With an empty name box the title keeps the clock text it showed last.
    if (!m_c.nameBox->text().isEmpty())
        m_c.title->setText(m_c.nameBox->text());
}

void AnonymousEntries::clockTick()
{
    m_c.title->setText(DateTimeStamp(m_ctx.clock().now()));
}

bool AnonymousEntries::save(bool timed)
{
    if (m_c.nameBox->text().isEmpty())
        m_c.nameBox->setText(m_c.title->text());
    bool saved = false;
    const QString name = m_c.nameBox->text();
    if (!name.isEmpty()) {
        m_c.clock->stop();
        if (m_entry.folder().isEmpty()) {
            say(QStringLiteral("日记未能存盘：还没有选择日记类别。"), true);
        } else {
            m_entry.setNaming(DiaryEntry::Naming::Custom);
            m_entry.setCustomName(name);
            const bool fresh = !QFileInfo::exists(QDir(m_entry.folder()).filePath(name));
            const DiaryEntry::Outcome outcome = m_entry.save();
            if (outcome.ok) {
                m_c.title->setText(name);
                m_entry.markSaved();
                m_recovery->discard();
                settleName(name, timed && fresh);
                say(QStringLiteral("文件已存盘：%1").arg(name), false);
                saved = true;
            } else {
                say(QStringLiteral("日记未能存盘：%1").arg(outcome.error), true);
            }
        }
    }
    refreshList();
    return saved;
}

void AnonymousEntries::noteNameTyped()
{
    m_nameTypedAt = m_ctx.clock().now();
}

bool AnonymousEntries::nameBeingTyped(int settleSeconds) const
{
    return m_nameTypedAt.isValid() &&
           (m_c.nameBox->hasFocus() || m_nameTypedAt.secsTo(m_ctx.clock().now()) < settleSeconds);
}

void AnonymousEntries::settleName(const QString& written, bool madeByTimedSave)
{
    if (!m_madeByTimedSave.isEmpty() && m_madeByTimedSave != written)
        m_entry.discard(m_madeByTimedSave);
    m_madeByTimedSave = madeByTimedSave ? written : QString();
    m_nameTypedAt = {};
}

void AnonymousEntries::forgetNameHistory()
{
    m_madeByTimedSave.clear();
    m_nameTypedAt = {};
}

QString AnonymousEntries::selectedName() const
{
    const QListWidgetItem* item = m_c.list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void AnonymousEntries::refreshList()
{
    const QString selected = selectedName();
    m_rows.show(m_c.list, m_entry.listing());
    if (!selected.isEmpty() && selectedName() == selected)
        return; // changed in place around the selected entry
    const QList<QListWidgetItem*> found =
        selected.isEmpty() ? QList<QListWidgetItem*>() : m_c.list->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) {
        m_c.list->setCurrentItem(found.first());
        found.first()->setSelected(true);
    } else if (m_c.clearLostSelection) {
        // No entry is chosen for the user (the list would pick its first one): the delete button must
        // never point at an entry nobody selected.
        m_c.list->setCurrentItem(nullptr);
        m_c.list->clearSelection();
    }
}

void AnonymousEntries::listHover()
{
    const QString name = selectedName();
    if (name.isEmpty()) {
        m_c.list->setToolTip(QStringLiteral("目前没有选中文件"));
        m_c.deleteButton->hide();
    } else {
        m_c.list->setToolTip(QStringLiteral("当前列表选中文件：") + name);
        m_c.deleteButton->show();
        if (m_c.raiseDeleteButton)
            m_c.deleteButton->raise();
    }
}

bool AnonymousEntries::mayLeaveEntry()
{
    // A body emptied again before it was ever saved holds nothing to lose.
    if (!m_entry.hasUnsavedText())
        return true;
    switch (m_dialogs.askSaveChanges(QStringLiteral("当前日记已经更改，还没有存盘。要先存盘吗？"),
                                     QStringLiteral("匿名日记"))) {
    case SaveAnswer::Save:
        return save(false); // a save that fails keeps the entry open; the editor said why
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Stay:
        break;
    }
    return false;
}

void AnonymousEntries::openSelected()
{
    const QString name = selectedName();
    if (name.isEmpty() || !mayLeaveEntry())
        return;
    const DiaryEntry::Outcome read = m_entry.open(name);
    if (!read.ok) {
        // The body and the naming stay as they were.
        say(QStringLiteral("无法打开“%1”：%2").arg(name, read.error), true);
        return;
    }
    m_recovery->discard();
    startNewSearch();
    forgetNameHistory();
    m_c.clock->stop();
    if (m_looks.entryShown)
        m_looks.entryShown();
    m_c.title->setText(name);
    m_c.nameBox->setText(name);
    setCustomMode();
    if (read.repaired)
        say(QStringLiteral("“%1”已损坏，已读出其中能读的内容；存盘后才会写回文件。").arg(name), true);
    else
        say(QStringLiteral("已打开“%1”").arg(name), false);
}

void AnonymousEntries::deleteSelected()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const bool shown = name == m_entry.currentFileName();
    const Removal removal = m_entry.remove(name);
    const QString message = removalMessage(name, removal);
    if (m_looks.status)
        m_looks.status(message);
    if (!removal.done()) {
        say(message, true);
    } else if (shown || m_c.nameBox->text() == name) {
        // The editor keeps no name of a deleted file, so no save (the timed one least of all) brings
        // it back: the body stays as a new entry that waits for the next edit, and a save then names it
        // by its moment.
        if (shown) {
            m_entry.markSaved();
            m_recovery->discard();
        }
        m_c.nameBox->clear();
        forgetNameHistory();
        setDateTimeMode();
    }
    refreshList();
}

void AnonymousEntries::newEntry()
{
    if (!mayLeaveEntry())
        return;
    m_c.body->setText(QString());
    m_c.nameBox->clear();
    m_entry.setCurrentFileName(QString());
    m_entry.markSaved();
    m_recovery->discard();
    startNewSearch();
    forgetNameHistory();
    setDateTimeMode();
    say(QStringLiteral("新日记"), false);
    m_c.body->setFocus();
}

bool AnonymousEntries::leave()
{
    if (!mayLeaveEntry())
        return false;
    m_recovery->discard(); // saved, or left unsaved on purpose
    m_leaving = true;
    // The side windows go with the editor, the spare boxes with the store window.
    anonymous::closeSideWindows(m_ctx);
    m_c.window->hide();
    if (QWidget* chooser = m_ctx.windows().window(anonymous::ChooserName))
        chooser->show();
    unloadWhenIdle(m_ctx, m_c.window);
    return true;
}

bool AnonymousEntries::mayClose(QCloseEvent* event)
{
    if (m_leaving)
        return true;
    event->ignore();
    leave();
    return false;
}

void AnonymousEntries::startNewSearch()
{
    m_searchScope = m_ctx.state().search.newScope();
    if (m_looks.searchRestarted)
        m_looks.searchRestarted();
}

void AnonymousEntries::search(const QString& text)
{
    const int position = m_ctx.state().search.next(m_searchScope, m_c.body->Text(), text);
    if (position > 0) {
        m_c.body->setSelStart(position - 1);
        m_c.body->setSelLength(int(text.size()));
    }
    if (m_looks.searched)
        m_looks.searched(text, position);
    m_c.body->setFocus();
}

} // namespace quillora
