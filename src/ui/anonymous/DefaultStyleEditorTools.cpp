// The default-style editor's tools: spare boxes, colour schemes, topmost, timed save and auto-browse
// switches, the restore token, the help window, the graphics panel and the numbered-lines tool.
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/NumberedLinesPanel.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"

#include <QApplication>
#include <QTimer>

namespace quillora {

QColor DefaultStyleEditor::schemeColour(int scheme)
{
    // The first four are the desktop's own colours, here those of the running style: the desktop's
    // darker shade, the text of menus (twice), the menus' ground.
    const QPalette system = QApplication::palette();
    switch (scheme) {
    case 1:
        return system.color(QPalette::Dark);
    case 2:
    case 3:
        return system.color(QPalette::WindowText);
    case 4:
        return system.color(QPalette::Window);
    case 5:
        return QColor(255, 255, 128);
    case 6:
        return QColor(255, 0, 0);
    case 7:
        return QColor(255, 192, 192);
    case 8:
        return QColor(224, 224, 224);
    case 9:
        return QColor(128, 0, 128);
    case 10:
        return QColor(0, 64, 0);
    default:
        return {};
    }
}

void DefaultStyleEditor::chooseColourScheme(int scheme)
{
    // YJSEHRYR: every scheme marker off first.
    for (PictureButton* marker : Image14)
        setMarker(marker, false);
    setMarker(Image14[size_t(scheme - 1)], true);
    Rich1->setBackColor(schemeColour(scheme));
    fitTextToGround();
}

void DefaultStyleEditor::fitTextToGround()
{
    // Text without a colour of its own is shown light on a dark ground, so that it stays readable; the
    // colours the user gave stay as they are, and nothing of this reaches the file.
    const QColor ground = Rich1->BackColor();
    const QColor ink = art::relativeLuminance(ground) < 0.179 ? QColor(Qt::white)
                                                              : QApplication::palette().color(QPalette::Text);
    QPalette pal = Rich1->palette();
    pal.setColor(QPalette::Text, ink);
    Rich1->setPalette(pal);
}

void DefaultStyleEditor::chooseSpareBox(int number)
{
    for (PictureButton* marker : Image1) {
        setMarker(marker, false);
        marker->setToolTip(QStringLiteral("当前使用%1号备用文本箱").arg(number));
    }
    setMarker(Image1[size_t(number - 1)], true);
    anonymous::openSpareBox(m_ctx, number, Rich1);
}

void DefaultStyleEditor::setTopmost(bool on)
{
    switchPair(Image6, Image7, on);
    if (on)
        KeepOnTop(this);
    else
        SendToBack(this);
}

void DefaultStyleEditor::setAutoSave(bool on)
{
    switchPair(Image8, Image9, on);
    if (on)
        Timer2->start();
    else
        Timer2->stop();
}

void DefaultStyleEditor::setAutoBrowse(bool on)
{
    if (!on) {
        switchPair(Image10, Image11, false);
        // A reader still running closes with the switch.
        anonymous::closeAutoBrowse(m_ctx);
        return;
    }
    if (!anonymous::openAutoBrowse(m_ctx, Rich1))
        return;
    switchPair(Image10, Image11, true);
    QWidget* reader = m_ctx.windows().window(anonymous::ReaderName);
    if (reader && m_reader != reader) {
        // However the reader goes (its own close button, or unloaded), the switch goes back to "off".
        m_reader = reader;
        reader->installEventFilter(this);
        connect(reader, &QObject::destroyed, this, [this] { switchPair(Image10, Image11, false); });
    }
}

void DefaultStyleEditor::minimise()
{
    // Without a token to come back by, the editor stays.
    anonymous::minimiseToToken(m_ctx, this, token::DefaultEditor);
}

void DefaultStyleEditor::showHelp()
{
    anonymous::openHelp(m_ctx);
}

void DefaultStyleEditor::clearBody()
{
    // One step the user can undo.
    Rich1->replaceText(QString());
    Rich1->setFocus();
}

void DefaultStyleEditor::showGraphicsPanel()
{
    Picture21->show();
    Picture21->raise();
}

void DefaultStyleEditor::showNumberedLines()
{
    Picture24->show();
    Picture24->raise();
}

} // namespace quillora
