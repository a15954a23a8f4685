#pragma once
#include "art/Characters.h"
#include "ui/window/FacedPanel.h"

#include <array>

namespace quillora {

class PictureButton;
class PictureStore;

// Picture73, the character chooser laid over the main window's body: ten buttons, one for each
// animated character, the name of the chosen one, and the button back to the normal window.
class CharacterChooser : public FacedPanel
{
    Q_OBJECT
public:
    CharacterChooser(QWidget* parent, PictureStore& pictures);

    // Every character button shows its normal picture again.
    void showNormalButtons();

    std::array<PictureButton*, art::CharacterCount> jspic;
    PictureButton* Picture74; // back to the normal window
    PictureButton* Label66;   // the chosen character's name

signals:
    void characterClicked(int index);
    void backClicked();
    void nameClicked();

private:
    PictureStore& m_pictures;
};

} // namespace quillora
