// The main window's look and music: the colour and font panel, the interface panel with the skins and
// button schemes, and the music panel, all in the panel slot.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/NamesFile.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/ColourPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/InterfacePanel.h"
#include "ui/main/MusicPanel.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/Stacking.h"

namespace quillora {

void Form1::buildAppearanceAndMusic()
{
    zipic = new ColourPanel(this, pictures(), Rich1);
    setToolPanel(ToolPanel::Colour, zipic);
    connect(zipic, &ColourPanel::fontButtonClicked, this, &Form1::fontButton);

    hfPIC = new InterfacePanel(this, pictures());
    setToolPanel(ToolPanel::Interface, hfPIC);
    connect(hfPIC, &InterfacePanel::skinClicked, this, &Form1::chooseSkin);
    connect(hfPIC, &InterfacePanel::schemeClicked, this, &Form1::chooseButtonScheme);
    connect(hfPIC, &InterfacePanel::saveClicked, this, &Form1::saveInterface);

    yyPIC = new MusicPanel(this, pictures(), m_ctx.music());
    setToolPanel(ToolPanel::Music, yyPIC);
}

void Form1::fontButton()
{
    // Out of the way of the dialog first, and the stacking dots say so.
    SendToBack(this);
    setLampLit(Shape7, true);
    setLampLit(Shape8, false);
    // The same dialog as the menu's, except that the size chosen in it is not taken.
    editCommands->fontDialog(EditCommandSet::FontSize::LeftAlone);
    Rich1->show();
    Rich1->setFocus();
}

void Form1::chooseSkin(const QString& code)
{
    SkinCode = code;
    applySkin();
    hfPIC->showCurrent(SkinCode, ButtonScheme);
}

void Form1::chooseButtonScheme(int scheme)
{
    ButtonScheme = scheme;
    applyButtonScheme();
    hfPIC->showCurrent(SkinCode, ButtonScheme);
}

void Form1::saveInterface()
{
    // The whole names file is written anew: the skin, the scheme with its leading zero, the names.
    const CategoryNames names{SkinCode, ButtonScheme, rjlbPIC->names()};
    QString error;
    if (writeNamesFile(m_ctx.layout().namesFile(), namesFileText(names, SchemeStyle::LeadingZero), &error))
        status(QStringLiteral("界面方案已保存"));
    else
        status(QStringLiteral("界面方案未能保存：") + error);
}

} // namespace quillora
