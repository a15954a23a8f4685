// The main window's diary documents: the entry's flow is the EntryController's; here the window binds
// its naming area, status line and counts to it, and arranges the list and the body around a save,
// a read, a delete and a new document.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"
#include "store/DiaryFiles.h"
#include "store/DiaryTree.h"
#include "store/SettingsKeys.h"
#include "store/TextScramble.h"
#include "ui/diary/DiarySearchWindow.h"
#include "ui/main/EntryController.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/window/CrashRecovery.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocument>

namespace quillora {

bool Form1::isChanged() const
{
    return m_entry->isChanged();
}

bool Form1::hasUnsavedText() const
{
    return m_entry->hasUnsavedText();
}

void Form1::takeTextBack(const QString& plainText)
{
    Rich1->setText(plainText);
    Rich1->document()->setModified(true);
}

int Form1::SavedLength() const
{
    return m_entry->savedLength();
}

QString Form1::CurrentFileName() const
{
    return m_entry->currentFileName();
}

QString Form1::folderOf(const QString& folder) const
{
    return m_ctx.layout().absolute(folder);
}

bool Form1::Cunpan(const QString& folder)
{
    return m_entry->saveTo(folderOf(folder));
}

void Form1::updateSearchIndex()
{
    if (!QFileInfo::exists(diaryIndexFile(m_ctx.layout(), UserTree)))
        return; // no copy of the diary's words was made yet
    // The search window's index takes the scrambled text in (and the plain words out of its files) on
    // its own thread: a diary of many entries does not hold up the save.
    if (auto* search = m_ctx.windows().get<DiarySearchWindow>())
        search->refresh();
}

bool Form1::Duqu(const QString& folder)
{
    const QString name = lbPIC->selectedName();
    if (name.isEmpty())
        return false;
    // The body stays as it was when the file cannot be read.
    if (!m_entry->read(folderOf(folder), name))
        return false;
    lbPIC->hide();
    Rich1->show();
    return true;
}

bool Form1::save()
{
    return m_entry->save(folderOf(CategoryPath));
}

void Form1::openByDoubleClick()
{
    const QString name = lbPIC->selectedName();
    if (name.isEmpty())
        return;
    if (!m_entry->saveBeforeLeaving(folderOf(CategoryPath), QStringLiteral("（所选日记没有打开）")))
        return;
    lbPIC->select(name); // the save re-read the list
    if (!Duqu(CategoryPath))
        return;
    m_entry->takeOpened(name);
    closeList();
    Option2->setChecked(true);
}

void Form1::openByButton()
{
    const QString name = lbPIC->selectedName();
    const bool saving = hasUnsavedText();
    if (!m_entry->saveBeforeOpenButton(folderOf(CategoryPath)))
        return;
    if (saving)
        lbPIC->select(name); // the save re-read the list
    if (!name.isEmpty() && !Duqu(CategoryPath))
        return; // unreadable: body, current name and name box stay as they were
    m_entry->takeOpened(name);
    lbPIC->hide();
    Rich1->setFocus();
}

void Form1::deleteSelected()
{
    const QString name = lbPIC->selectedName();
    if (!name.isEmpty())
        m_entry->remove(lbPIC->folder(), name);
    lbPIC->refresh();
    lbPIC->clearSelectionLabels();
    Label35->setText(QString::number(lbPIC->count()));
}

void Form1::newDocument(bool keepCurrentFileName)
{
    Rich1->setText(QString());
    Rich1->setFocus();
    Rich1->setSelStart(0);
    m_entry->startNew(keepCurrentFileName);
}

void Form1::nameFromCurrentFile()
{
    if (m_entry->nameFromCurrentFile()) {
        Rich1->setFocus();
        Rich1->setSelStart(int(Rich1->Text().size()));
    }
}

void Form1::changeNotice()
{
    if (Rich1->isVisible()) {
        Label31->setText(QString::number(Rich1->Text().size()));
        Label32->setText(QString::number(Rich1->SelLength()));
    }
    m_entry->noticeChange();
}

void Form1::appendPlainToBody(const QString& text)
{
    Rich1->setText(Rich1->Text() + text);
    Rich1->setSelStart(int(Rich1->Text().size()));
    Rich1->document()->setModified(true);
}

void Form1::scramble()
{
    const quint8 key = scrambleKeyFromSetting(
        m_ctx.settings().read(settings::Application, settings::Section, settings::ScrambleKey));
    m_entry->scramble([&] { Rich1->replaceText(scrambleText(Rich1->Text(), key)); });
}

void Form1::exitDiary()
{
    if (!m_entry->saveIfChanged(folderOf(CategoryPath))) {
        dialogs().message(QStringLiteral("当前日记未能存盘，为免丢失内容，软件没有退出。") +
                          QStringLiteral("\r\n") + Label2->text());
        return;
    }
    close();
    m_ctx.endProgram();
}

} // namespace quillora
