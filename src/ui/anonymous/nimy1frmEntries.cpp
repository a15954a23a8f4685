// The antique-style editor's entries: the two naming modes and the clock, save, open, delete, the list
// with its hover, the search, and the way back to the chooser.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryEntry.h"
#include "store/TextSearch.h"
#include "ui/anonymous/AnonymousWindows.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/PictureButton.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace quillora {

namespace {

const QString WindowTitle = QStringLiteral("匿名日记");

} // namespace

void AntiqueStyleEditor::openCategory(const QString& caption, const QString& folder)
{
    Label1->setText(caption);
    startNewSearch();
    // The category folders belong to the installed data; one that has gone missing is made again, so
    // the list and the saves have a place.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    m_entry->setFolder(folder);
    refreshList();
    // Text of this category that a crash left is offered back.
    m_recovery->offerFor(folder, dialogs(), [this](const RecoveryPlace& place) {
        if (place.fileName.isEmpty())
            return;
        Text2->setText(place.fileName); // the custom naming: the next save writes that entry
        m_entry->setCurrentFileName(place.fileName);
        setCustomMode();
    });
}

bool AntiqueStyleEditor::isChanged() const
{
    return m_entry->isChanged();
}

void AntiqueStyleEditor::Timer1Tick()
{
    Label2->setText(DateTimeStamp(m_ctx.clock().now()));
}

void AntiqueStyleEditor::setDateTimeMode()
{
    showMarker(Image1, pictures(), true);
    showMarker(Image2, pictures(), false);
    Label2->setText(DateTimeStamp(m_ctx.clock().now()));
    SaveNameMode = DateTime;
    Timer1->start();
}

void AntiqueStyleEditor::setCustomMode()
{
    showMarker(Image1, pictures(), false);
    showMarker(Image2, pictures(), true);
    SaveNameMode = Custom;
    Timer1->stop();
    // With an empty name box the title keeps the clock text it showed last.
    if (!Text2->text().isEmpty())
        Label2->setText(Text2->text());
}

void AntiqueStyleEditor::refused(const QString& text)
{
    dialogs().message(text, WindowTitle, MessageIcon::Warning);
}

void AntiqueStyleEditor::status(const QString& text)
{
    Label7->setText(text);
    Label7->setToolTip(text);
}

bool AntiqueStyleEditor::Cunpan()
{
    // The date-time naming takes the title's moment as the name and turns into the custom naming, so
    // the next save overwrites the same file.
    if (SaveNameMode == DateTime)
        Text2->setText(Label2->text());
    setCustomMode();
    if (Text2->text().isEmpty())
        Text2->setText(Label2->text());
    const QString name = Text2->text();
    bool saved = false;
    if (!name.isEmpty()) {
        Timer1->stop();
        if (m_entry->folder().isEmpty()) {
            refused(QStringLiteral("日记未能存盘：还没有选择日记类别。"));
        } else {
            m_entry->setNaming(DiaryEntry::Naming::Custom);
            m_entry->setCustomName(name);
            const DiaryEntry::Outcome outcome = m_entry->save();
            if (outcome.ok) {
                Label2->setText(name);
                m_entry->markSaved();
                m_recovery->discard();
                saved = true;
            } else {
                refused(QStringLiteral("日记未能存盘：%1").arg(outcome.error));
            }
        }
    }
    refreshList();
    return saved;
}

QString AntiqueStyleEditor::selectedName() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void AntiqueStyleEditor::refreshList()
{
    const QString selected = selectedName();
    m_rows.show(File1, m_entry->listing());
    if (!selected.isEmpty() && selectedName() == selected)
        return; // changed in place around the selected entry
    const QList<QListWidgetItem*> found =
        selected.isEmpty() ? QList<QListWidgetItem*>() : File1->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) {
        File1->setCurrentItem(found.first());
        found.first()->setSelected(true);
    } else {
        // No entry is chosen for the user (the list would pick its first one): the delete button must
        // never point at an entry nobody selected.
        File1->setCurrentItem(nullptr);
        File1->clearSelection();
    }
}

void AntiqueStyleEditor::listHover()
{
    const QString name = selectedName();
    if (name.isEmpty()) {
        File1->setToolTip(QStringLiteral("目前没有选中文件"));
        Picture2->hide();
    } else {
        File1->setToolTip(QStringLiteral("当前列表选中文件：") + name);
        Picture2->show();
        Picture2->raise();
    }
}

bool AntiqueStyleEditor::mayLeaveEntry()
{
    // A body emptied again before it was ever saved holds nothing to lose.
    if (!m_entry->hasUnsavedText())
        return true;
    switch (
        dialogs().askSaveChanges(QStringLiteral("当前日记已经更改，还没有存盘。要先存盘吗？"), WindowTitle)) {
    case SaveAnswer::Save:
        return Cunpan(); // a save that fails keeps the entry open; the message said why
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Stay:
        break;
    }
    return false;
}

void AntiqueStyleEditor::openSelected()
{
    const QString name = selectedName();
    if (name.isEmpty() || !mayLeaveEntry())
        return;
    const DiaryEntry::Outcome read = m_entry->open(name);
    if (!read.ok) {
        // The body and the naming stay as they were.
        refused(QStringLiteral("无法打开“%1”：%2").arg(name, read.error));
        return;
    }
    m_recovery->discard();
    startNewSearch();
    Timer1->stop();
    Label2->setText(name);
    Text2->setText(name);
    setCustomMode();
    if (read.repaired)
        refused(QStringLiteral("“%1”已损坏，已读出其中能读的内容；存盘后才会写回文件。").arg(name));
}

void AntiqueStyleEditor::deleteSelected()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const bool shown = name == m_entry->currentFileName();
    const Removal removal = m_entry->remove(name);
    status(removalMessage(name, removal));
    if (!removal.done())
        refused(removalMessage(name, removal)); // as every failure of this window
    else if (shown || Text2->text() == name) {
        // No name of a deleted file stays behind for a save to write it back: the body stays as a new
        // entry under the moment's naming.
        if (shown) {
            m_entry->markSaved();
            m_recovery->discard();
        }
        Text2->clear();
        setDateTimeMode();
    }
    refreshList();
}

void AntiqueStyleEditor::startNewSearch()
{
    // Another entry is in the body: the next search starts at its beginning, and the status of a search
    // in the entry before says nothing about this one.
    m_searchScope = m_ctx.state().search.newScope();
    Label4->setText(SearchPrompt);
}

void AntiqueStyleEditor::search()
{
    const QString text = Text1->text();
    const int position = m_ctx.state().search.next(m_searchScope, Rich1->Text(), text);
    if (position > 0) {
        Rich1->setSelStart(position - 1);
        Rich1->setSelLength(int(text.size()));
        Label4->setText(QStringLiteral("已搜索到．"));
    } else {
        Label4->setText(QStringLiteral("未找到"));
    }
    Rich1->setFocus();
}

void AntiqueStyleEditor::exitEditor()
{
    if (!mayLeaveEntry())
        return;
    m_recovery->discard(); // saved, or left unsaved on purpose
    m_leaving = true;
    // The side windows go with the editor, the spare boxes with the store window.
    anonymous::closeSideWindows(m_ctx);
    hide();
    if (QWidget* chooser = m_ctx.windows().window(anonymous::ChooserName))
        chooser->show();
    unloadWhenIdle(m_ctx, this);
}

void AntiqueStyleEditor::closeEvent(QCloseEvent* event)
{
    // Closed by the window system: the same way out as "退出", with the same question.
    if (m_leaving) {
        SkinnedWindow::closeEvent(event);
        return;
    }
    event->ignore();
    exitEditor();
}

void AntiqueStyleEditor::newEntry()
{
    if (!mayLeaveEntry())
        return;
    Rich1->setText(QString());
    Text2->clear();
    m_entry->setCurrentFileName(QString());
    m_entry->markSaved();
    m_recovery->discard();
    startNewSearch();
    setDateTimeMode();
    Rich1->setFocus();
}

} // namespace quillora
