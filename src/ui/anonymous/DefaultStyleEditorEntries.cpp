// The default-style editor's entries: the two naming modes, save and the timed save, open, delete, the
// list with its hover, the search, and the way out.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryEntry.h"
#include "store/TextSearch.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/NumberedLinesPanel.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/PictureButton.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace quillora {

void DefaultStyleEditor::setDateTimeMode()
{
    m_madeByTimedSave.clear(); // a file the timed save made is kept when the naming turns to the moment
    switchPair(Image13, Image12, true);
    Label1->setText(DateTimeStamp(m_ctx.clock().now()));
    SaveNameMode = DateTime;
    Timer1->start();
}

void DefaultStyleEditor::setCustomMode()
{
    switchPair(Image12, Image13, true);
    SaveNameMode = Custom;
    Timer1->stop();
    if (!Text1->text().isEmpty())
        Label1->setText(Text1->text());
}

void DefaultStyleEditor::saveCommand()
{
    Cunpan();
    Rich1->setFocus();
}

bool DefaultStyleEditor::Cunpan(bool timed)
{
    // The date-time naming takes the moment as the name and turns into the custom naming, so the
    // next save overwrites the same file.
    if (SaveNameMode == DateTime) {
        Text1->setText(DateTimeStamp(m_ctx.clock().now()));
        setCustomMode();
    }
    if (Text1->text().isEmpty())
        Text1->setText(Label1->text());
    bool saved = false;
    const QString name = Text1->text();
    if (!name.isEmpty()) {
        Timer1->stop();
        if (m_entry->folder().isEmpty()) {
            status(QStringLiteral("日记未能存盘：还没有选择日记类别。"));
        } else {
            m_entry->setNaming(DiaryEntry::Naming::Custom);
            m_entry->setCustomName(name);
            const bool fresh = !QFileInfo::exists(QDir(m_entry->folder()).filePath(name));
            const DiaryEntry::Outcome outcome = m_entry->save();
            if (outcome.ok) {
                Label1->setText(name);
                m_entry->markSaved();
                m_recovery->discard();
                settleName(name, timed && fresh);
                status(QStringLiteral("文件已存盘：%1").arg(name));
                saved = true;
            } else {
                status(QStringLiteral("日记未能存盘：%1").arg(outcome.error));
            }
        }
    }
    refreshList();
    return saved;
}

bool DefaultStyleEditor::autoSaveDue() const
{
    if (m_entry->folder().isEmpty())
        return false;
    if (m_entry->hasUnsavedText())
        return true;
    // An unchanged entry is written again only under a name it does not have on disk yet.
    return SaveNameMode == Custom && !Text1->text().isEmpty() && Text1->text() != m_entry->currentFileName();
}

bool DefaultStyleEditor::nameBeingTyped() const
{
    return m_nameTypedAt.isValid() &&
           (Text1->hasFocus() || m_nameTypedAt.secsTo(m_ctx.clock().now()) < NameSettleSeconds);
}

void DefaultStyleEditor::settleName(const QString& written, bool madeByTimedSave)
{
    if (!m_madeByTimedSave.isEmpty() && m_madeByTimedSave != written)
        m_entry->discard(m_madeByTimedSave);
    m_madeByTimedSave = madeByTimedSave ? written : QString();
    m_nameTypedAt = {};
}

void DefaultStyleEditor::forgetNameHistory()
{
    m_madeByTimedSave.clear();
    m_nameTypedAt = {};
}

void DefaultStyleEditor::Timer2Tick()
{
    // The timed save leaves the keyboard focus where the user is typing, and waits while a name is
    // being typed: it would leave an entry under every half of it.
    if (autoSaveDue() && !nameBeingTyped())
        Cunpan(true);
}

QString DefaultStyleEditor::selectedName() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void DefaultStyleEditor::refreshList()
{
    const QString selected = selectedName();
    m_rows.show(File1, m_entry->listing());
    if (selected.isEmpty() || selectedName() == selected)
        return;
    const QList<QListWidgetItem*> found = File1->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) {
        File1->setCurrentItem(found.first());
        found.first()->setSelected(true);
    }
}

void DefaultStyleEditor::listHover()
{
    const QString name = selectedName();
    if (name.isEmpty()) {
        File1->setToolTip(QStringLiteral("目前没有选中文件"));
        Picture10->hide();
    } else {
        File1->setToolTip(QStringLiteral("当前列表选中文件：") + name);
        Picture10->show();
    }
}

bool DefaultStyleEditor::mayLeaveEntry()
{
    // A body emptied again before it was ever saved holds nothing to lose.
    if (!m_entry->hasUnsavedText())
        return true;
    switch (dialogs().askSaveChanges(QStringLiteral("当前日记已经更改，还没有存盘。要先存盘吗？"),
                                     QStringLiteral("匿名日记"))) {
    case SaveAnswer::Save:
        return Cunpan(); // a save that fails keeps the entry open; the status line says why
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Stay:
        break;
    }
    return false;
}

void DefaultStyleEditor::openSelected()
{
    const QString name = selectedName();
    if (name.isEmpty() || !mayLeaveEntry())
        return;
    const DiaryEntry::Outcome read = m_entry->open(name);
    if (!read.ok) {
        // The body and the naming stay as they were.
        status(QStringLiteral("无法打开“%1”：%2").arg(name, read.error));
        return;
    }
    m_recovery->discard();
    m_searchScope = m_ctx.state().search.newScope();
    forgetNameHistory();
    Timer1->stop();
    fitTextToGround(); // the entry may bring its own background
    Label1->setText(name);
    Text1->setText(name);
    setCustomMode();
    status(read.repaired ? QStringLiteral("“%1”已损坏，已读出其中能读的内容；存盘后才会写回文件。").arg(name)
                         : QStringLiteral("已打开“%1”").arg(name));
}

void DefaultStyleEditor::deleteSelected()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const bool shown = name == m_entry->currentFileName();
    const Removal removal = m_entry->remove(name);
    status(removalMessage(name, removal));
    if (removal.done() && (shown || Text1->text() == name)) {
        // The editor keeps no name of a deleted file, so no save (the timed one least of all) brings
        // it back: the body stays as a new entry that waits for the next edit, and a save then names it
        // by its moment.
        if (shown) {
            m_entry->markSaved();
            m_recovery->discard();
        }
        Text1->clear();
        forgetNameHistory();
        setDateTimeMode();
    }
    refreshList();
    Picture10->hide();
}

void DefaultStyleEditor::search()
{
    const QString text = Text2->text();
    const int position = m_ctx.state().search.next(m_searchScope, Rich1->Text(), text);
    if (position > 0) {
        Rich1->setSelStart(position - 1);
        Rich1->setSelLength(int(text.size()));
    }
    Label3->setText(text.isEmpty() ? QStringLiteral("未输入")
                    : position > 0 ? QStringLiteral("已找到")
                                   : QStringLiteral("未找到"));
    Rich1->setFocus();
}

void DefaultStyleEditor::closeCommand()
{
    if (!mayLeaveEntry())
        return;
    m_recovery->discard(); // saved, or left unsaved on purpose
    m_closing = true;
    // The side windows go with the editor, the nine spare boxes with the store window.
    anonymous::closeSideWindows(m_ctx);
    hide();
    if (QWidget* chooser = m_ctx.windows().window(anonymous::ChooserName))
        chooser->show();
    unloadWhenIdle(m_ctx, this);
}

void DefaultStyleEditor::newEntry()
{
    if (!mayLeaveEntry())
        return;
    Rich1->setText(QString());
    Text1->clear();
    m_entry->setCurrentFileName(QString());
    m_entry->markSaved();
    m_recovery->discard();
    m_searchScope = m_ctx.state().search.newScope();
    forgetNameHistory();
    setDateTimeMode();
    status(QStringLiteral("新日记"));
    Rich1->setFocus();
}

void DefaultStyleEditor::closePanels()
{
    Picture21->hide();
    Picture24->hide();
    Rich1->setFocus();
}

} // namespace quillora
