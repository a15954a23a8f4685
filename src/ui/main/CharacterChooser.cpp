/*
 * Builds the character chooser panel: one picture button per character, a back button and a label
 * with the chosen character's name, each emitting a signal that the owner handles.
 * showNormalButtons puts every character button back on its normal picture, using the picture
 * store kept from construction.
 */
#include "ui/main/CharacterChooser.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

namespace quillora {

CharacterChooser::CharacterChooser(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("Picture73"), pictures.picture(QStringLiteral("Picture73/Face")),
                 sizeTw(6180, 3435)),
      m_pictures(pictures)
{
    const ControlKit kit(this, pictures);
    // two rows of five
    for (int i = 0; i < art::CharacterCount; ++i) {
        // Button i sits at column i % 5 and row i / 5, 1170 twips apart: button 7 lands at (2550,
        // 1590).
        jspic[size_t(i)] = kit.pictureButton({QStringLiteral("jspic[%1]").arg(i),
                                              QStringLiteral("Picture73/jspic%1").arg(i),
                                              {210 + (i % 5) * 1170, 420 + (i / 5) * 1170},
                                              art::characterToolTip(i),
                                              [this, i] { emit characterClicked(i); }});
    }
    Picture74 = kit.pictureButton({QStringLiteral("Picture74"),
                                   QStringLiteral("Picture73/Picture74"),
                                   {4440, 2970},
                                   QStringLiteral("回到正常窗口"),
                                   [this] { emit backClicked(); }});
    Label66 = kit.clickLabel(
        {QStringLiteral("Label66"), {}, {1260, 2760, 2250, 300}, {}, [this] { emit nameClicked(); }},
        {QColor(110, 240, 110), Qt::AlignCenter, 9.0, true}, art::characterName(0));
}

void CharacterChooser::showNormalButtons()
{
    // The same picture names as at construction, so each button returns to its starting look.
    for (int i = 0; i < art::CharacterCount; ++i)
        PressLook(jspic[size_t(i)], m_pictures, QStringLiteral("Picture73/jspic%1").arg(i));
}

} // namespace quillora
