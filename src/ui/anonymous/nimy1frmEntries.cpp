// The antique-style editor's entries on top of the shared entry logic: a category opened from the
// chooser, failures said in a message box, the search status with its prompt, and the window closed by
// the window system.
#include "context/AppContext.h"
#include "store/DiaryEntry.h"
#include "ui/anonymous/AnonymousEntries.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/PictureButton.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace quillora {

namespace {

const QString WindowTitle = QStringLiteral("匿名日记");

} // namespace

void AntiqueStyleEditor::buildEntries()
{
    AnonymousEntryControls controls{this, Rich1, Label2, Text2, File1, Picture2, Timer1, &SaveNameMode};
    // The delete button sits over the list's frame; the list never chooses an entry for the user.
    controls.raiseDeleteButton = true;
    controls.clearLostSelection = true;
    m_entries = std::make_unique<AnonymousEntries>(
        m_ctx, dialogs(), *m_entry, controls,
        AnonymousEntryLooks{
            .showNaming =
                [this](bool dateTime) {
                    showMarker(Image1, pictures(), dateTime);
                    showMarker(Image2, pictures(), !dateTime);
                },
            .status = [this](const QString& text) { status(text); },
            // What went well shows in the body and the title; every failure of this window is a message.
            .said =
                [this](const QString& text, bool failed) {
                    if (failed)
                        refused(text);
                },
            .searched =
                [this](const QString&, int position) {
                    Label4->setText(position > 0 ? QStringLiteral("已搜索到．") : QStringLiteral("未找到"));
                },
            // The status of a search in the entry before says nothing about this one.
            .searchRestarted = [this] { Label4->setText(SearchPrompt); },
            .entryShown = {},
        });
}

void AntiqueStyleEditor::openCategory(const QString& caption, const QString& folder)
{
    Label1->setText(caption);
    m_entries->startNewSearch();
    // The category folders belong to the installed data; one that has gone missing is made again, so
    // the list and the saves have a place.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    m_entry->setFolder(folder);
    m_entries->refreshList();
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
    m_entries->clockTick();
}

void AntiqueStyleEditor::setDateTimeMode()
{
    m_entries->setDateTimeMode();
}

void AntiqueStyleEditor::setCustomMode()
{
    m_entries->setCustomMode();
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
    return m_entries->save(false);
}

QString AntiqueStyleEditor::selectedName() const
{
    return m_entries->selectedName();
}

void AntiqueStyleEditor::openSelected()
{
    m_entries->openSelected();
}

void AntiqueStyleEditor::deleteSelected()
{
    m_entries->deleteSelected();
}

void AntiqueStyleEditor::search()
{
    m_entries->search(Text1->text());
}

void AntiqueStyleEditor::exitEditor()
{
    m_entries->leave();
}

void AntiqueStyleEditor::closeEvent(QCloseEvent* event)
{
    // Closed by the window system: the same way out as "退出", with the same question.
    if (m_entries->mayClose(event))
        SkinnedWindow::closeEvent(event);
}

void AntiqueStyleEditor::newEntry()
{
    m_entries->newEntry();
}

} // namespace quillora
