// The main window's diary documents: save, read, the list's open and delete, new document, the naming
// rules, change tracking and the exit.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"
#include "store/DiaryEntry.h"
#include "store/DiaryFiles.h"
#include "store/DiaryTree.h"
#include "store/SettingsKeys.h"
#include "store/TextScramble.h"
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

namespace {
const QString NotSavedPrefix = QStringLiteral("日记未能存盘：");
} // namespace

const QString RepairedOpenMessage =
    QStringLiteral("列表内文件已打开。此文件已损坏，已读出其中能读的内容；存盘后才会写回文件。");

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

void Form1::takeBodyAsSaved()
{
    m_entry->markSaved();
    if (m_recovery)
        m_recovery->discard();
    ChangeMark = m_entry->savedLength();
    Label31->setText(QString::number(ChangeMark));
}

int Form1::SavedLength() const
{
    return m_entry->savedLength();
}

bool Form1::Cunpan(const QString& folder)
{
    const bool standard = Option1->isChecked();
    m_entry->setFolder(m_ctx.layout().absolute(folder));
    m_entry->setNaming(standard ? DiaryEntry::Naming::Stamp : DiaryEntry::Naming::Custom);
    m_entry->setCustomName(Text6->text());
    const DiaryEntry::Outcome saved = m_entry->save();
    if (!saved.ok) {
        status(NotSavedPrefix + saved.error);
        return false;
    }
    setCurrentFileName(saved.name);
    if (standard)
        Text6->setText(saved.name);
    lbPIC->refresh();
    if (m_scrambledSinceSave)
        updateSearchIndex();
    return true;
}

void Form1::updateSearchIndex()
{
    m_scrambledSinceSave = false;
    if (!QFileInfo::exists(diaryIndexFile(m_ctx.layout(), UserTree)))
        return; // no copy of the diary's words was made yet
    // The search window's index takes the scrambled text in (and the plain words out of its files) on
    // its own thread: a diary of many entries does not hold up the save.
    if (QWidget* search = m_ctx.windows().window(QStringLiteral("SSfrm")))
        QMetaObject::invokeMethod(search, "refresh");
}

bool Form1::Duqu(const QString& folder)
{
    const QString name = lbPIC->selectedName();
    if (name.isEmpty())
        return false;
    // The body stays as it was when the file cannot be read.
    m_entry->setFolder(m_ctx.layout().absolute(folder));
    const DiaryEntry::Outcome read = m_entry->open(name);
    if (!read.ok) {
        status(QStringLiteral("无法打开“%1”：%2").arg(name, read.error));
        return false;
    }
    m_lastReadRepaired = read.repaired;
    lbPIC->hide();
    Rich1->show();
    return true;
}

void Form1::statusAfterOpen()
{
    status(m_lastReadRepaired ? RepairedOpenMessage : QStringLiteral("列表内文件已打开。"));
}

void Form1::appendBodyToSpareBox3()
{
    if (!Option2->isChecked() || Text6->text() + StandardExtension == CurrentFileName())
        return;
    if (auto* spare = m_ctx.windows().get<BYpicform>())
        spare->appendToBox3(QStringLiteral("\r\n") + Rich1->Text());
}

bool Form1::save()
{
    if (!Cunpan(CategoryPath))
        return false; // the status line says why; the entry stays marked as changed
    status(QStringLiteral("文件已存盘"));
    takeBodyAsSaved();
    appendBodyToSpareBox3();
    Option2->setChecked(true);
    return true;
}

bool Form1::saveIfChanged()
{
    if (!hasUnsavedText())
        return true;
    if (!Cunpan(CategoryPath))
        return false;
    takeBodyAsSaved();
    return true;
}

void Form1::openByDoubleClick()
{
    const QString name = lbPIC->selectedName();
    if (name.isEmpty())
        return;
    if (!saveIfChanged()) {
        status(Label2->text() + QStringLiteral("（所选日记没有打开）"));
        return;
    }
    lbPIC->select(name); // the save re-read the list
    if (!Duqu(CategoryPath))
        return;
    setCurrentFileName(name);
    Text6->setText(name);
    takeBodyAsSaved();
    statusAfterOpen();
    closeList();
    Option2->setChecked(true);
}

void Form1::openByButton()
{
    const QString name = lbPIC->selectedName();
    if (hasUnsavedText()) {
        if (!saveIfChanged()) {
            status(Label2->text() + QStringLiteral("（所选日记没有打开）"));
            return;
        }
        appendBodyToSpareBox3();
        lbPIC->select(name);
    }
    m_lastReadRepaired = false;
    if (!name.isEmpty() && !Duqu(CategoryPath))
        return; // unreadable: body, current name and name box stay as they were
    m_entry->setCurrentFileName(name);
    setCurrentFileName(name);
    Text6->setText(name);
    takeBodyAsSaved();
    statusAfterOpen();
    lbPIC->hide();
    Rich1->setFocus();
}

void Form1::deleteSelected()
{
    const QString name = lbPIC->selectedName();
    if (!name.isEmpty()) {
        m_entry->setFolder(lbPIC->folder());
        // To the desktop's trash, so a slip can be undone from the file manager.
        status(removalMessage(name, m_entry->remove(name)));
        // The body and the name box stay, so a later save writes the entry again.
        setCurrentFileName(m_entry->currentFileName());
    }
    lbPIC->refresh();
    lbPIC->clearSelectionLabels();
    Label35->setText(QString::number(lbPIC->count()));
}

void Form1::newDocument(bool keepCurrentFileName)
{
    Rich1->setText(QString());
    Rich1->setFocus();
    Rich1->setSelStart(0);
    Text6->clear();
    if (!keepCurrentFileName)
        setCurrentFileName(QString());
    takeBodyAsSaved();
}

void Form1::nameFromCurrentFile()
{
    if (Option2->isChecked())
        Text6->setText(nameWithoutLastFour(CurrentFileName()));
    if (!Text6->text().isEmpty()) {
        Rich1->setFocus();
        Rich1->setSelStart(int(Rich1->Text().size()));
    } else {
        Text6->setText(QStringLiteral("没打开任何日记文件。"));
    }
}

void Form1::changeNotice()
{
    if (Rich1->isVisible()) {
        Label31->setText(QString::number(Rich1->Text().size()));
        Label32->setText(QString::number(Rich1->SelLength()));
    }
    if (isChanged())
        status(QStringLiteral("内容已更改，注意存盘！"));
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
    // The scramble keeps the length and is no edit of its own: the silent saves must not store garbled
    // text over the entry. The user saves it with the save button, or takes it back with Ctrl+Z.
    m_entry->runUncountedStep([&] { Rich1->replaceText(scrambleText(Rich1->Text(), key)); });
    m_scrambledSinceSave = true;
    status(scrambleDoneMessage());
}

void Form1::exitDiary()
{
    if (!saveIfChanged()) {
        dialogs().message(QStringLiteral("当前日记未能存盘，为免丢失内容，软件没有退出。") +
                          QStringLiteral("\r\n") + Label2->text());
        return;
    }
    close();
    m_ctx.endProgram();
}

} // namespace quillora
