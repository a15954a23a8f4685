// The writing tools of the main window: the menu "编辑" over the body, and the picture, weather, date and
// vocabulary panels in the panel slot.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateEntries.h"
#include "ui/main/DatePanel.h"
#include "ui/main/Form1.h"
#include "ui/main/PicturePanel.h"
#include "ui/main/VocabularyPanel.h"
#include "ui/main/WeatherPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/window/ClipboardPicture.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/PictureButton.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillora {

void Form1::buildWritingTools()
{
    editCommands = new EditCommandSet(this, Rich1,
                                      {.layout = EditCommandSet::Layout::Main,
                                       .holdingBoxName = QStringLiteral("Picture81"),
                                       .programFolder = m_ctx.programFolder(),
                                       // out of the way of the dialog, as before every dialog
                                       .beforeFontDialog = [this] { sendBack(); }});
    Rich3 = new RichTextControl(this);
    Rich3->setObjectName(QStringLiteral("Rich3"));
    Rich3->hide();
    Picture70 = new QLabel(this);
    Picture70->setObjectName(QStringLiteral("Picture70"));
    Picture70->hide();

    tuPM = new PicturePanel(this, pictures());
    setToolPanel(ToolPanel::Picture, tuPM);
    qxpic = new WeatherPanel(this, pictures());
    setToolPanel(ToolPanel::Weather, qxpic);
    riqiPIC = new DatePanel(this, pictures());
    setToolPanel(ToolPanel::Date, riqiPIC);
    zychPIC = new VocabularyPanel(this, pictures(), m_ctx.layout().vocabularyFile());
    setToolPanel(ToolPanel::Vocabulary, zychPIC);
}

void Form1::connectWritingTools()
{
    connect(tuPM, &PicturePanel::addPictureFileClicked, this, &Form1::addPictureFile);
    connect(tuPM, &PicturePanel::moreTransparentClicked, this, [this] { transparency().more(); });
    connect(tuPM, &PicturePanel::lessTransparentClicked, this, [this] { transparency().less(); });

    connect(riqiPIC, &DatePanel::entryClicked, this, &Form1::insertDateEntry);
    connect(qxpic, &WeatherPanel::wordDropped, this,
            [this](const QString& word) { AppendToSelection(Rich1, word); });
    connect(qxpic, &WeatherPanel::iconDropped, this, &Form1::insertWeatherIcon);

    connect(zychPIC, &VocabularyPanel::entryChosen, this, &Form1::insertVocabularyEntry);
    connect(zychPIC, &VocabularyPanel::status, this, &Form1::status);
}

void Form1::insertDateEntry(const QString& entry)
{
    // From the labels: the date and time of the last tick, the weekday of the load.
    const QString text = dateEntryText(entry, Label7->text(), Label61->text());
    if (!text.isNull())
        AppendToSelection(Rich1, text);
}

void Form1::insertWeatherIcon(int index)
{
    // Carried over the clipboard like every picture; the clipboard keeps the picture's RTF afterwards.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(qxpic->iconPicture(index));
    InsertClipboardPicture(Rich1, Rich3, {.textAsRtf = true, .ordinaryPaste = true, .emptyClipboard = false});
    Rich1->setFocus();
}

void Form1::addPictureFile()
{
    // Out of the way of the file dialog first.
    sendBack();
    editCommands->insertPictureFile(Picture70, false);
}

void Form1::insertVocabularyEntry(const QString& text)
{
    // Also into a hidden body (the diary list covering it), at its caret.
    AppendToSelection(Rich1, text);
    if (Rich1->isVisible())
        Rich1->setFocus();
}

} // namespace quillora
