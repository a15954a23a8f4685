// The default-style editor's entries on top of the shared entry logic: the save from the keys and the
// button, the timed save, the delete button, the search status, and the way out.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryEntry.h"
#include "ui/anonymous/AnonymousEntries.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/NumberedLinesPanel.h"
#include "ui/window/PictureButton.h"

#include <QLabel>
#include <QLineEdit>

namespace quillora {

void DefaultStyleEditor::buildEntries()
{
    AnonymousEntryControls controls{this, Rich1, Label1, Text1, File1, Picture10, Timer1, &SaveNameMode};
    m_entries = std::make_unique<AnonymousEntries>(
        m_ctx, dialogs(), *m_entry, controls,
        AnonymousEntryLooks{
            .showNaming = [this](bool dateTime) { switchPair(Image12, Image13, !dateTime); },
            .status = [this](const QString& text) { status(text); },
            .said = [this](const QString& text, bool) { status(text); },
            .searched =
                [this](const QString& text, int position) {
                    Label3->setText(text.isEmpty() ? QStringLiteral("未输入")
                                    : position > 0 ? QStringLiteral("已找到")
                                                   : QStringLiteral("未找到"));
                },
            .searchRestarted = {},
            .entryShown = [this] { fitTextToGround(); }, // the entry may bring its own background
        });
}

void DefaultStyleEditor::setDateTimeMode()
{
    m_entries->setDateTimeMode();
}

void DefaultStyleEditor::setCustomMode()
{
    m_entries->setCustomMode();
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
    return m_entries->save(timed);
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

void DefaultStyleEditor::Timer2Tick()
{
    // The timed save leaves the keyboard focus where the user is typing, and waits while a name is
    // being typed: it would leave an entry under every half of it.
    if (autoSaveDue() && !m_entries->nameBeingTyped(NameSettleSeconds))
        Cunpan(true);
}

void DefaultStyleEditor::deleteSelected()
{
    m_entries->deleteSelected();
    Picture10->hide();
}

void DefaultStyleEditor::closeCommand()
{
    // The side windows go with the editor, the nine spare boxes with the store window.
    m_entries->leave();
}

void DefaultStyleEditor::newEntry()
{
    m_entries->newEntry();
}

void DefaultStyleEditor::closePanels()
{
    Picture21->hide();
    Picture24->hide();
    Rich1->setFocus();
}

} // namespace quillora
