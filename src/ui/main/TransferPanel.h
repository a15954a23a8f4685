#pragma once
#include "ui/window/FacedPanel.h"

#include <array>

class QLabel;

namespace quillora {

class PictureButton;
class PictureStore;

// CQpic, the transfer settings panel: the choice between hiding below the task bar (mode 1) and the
// browse window (mode 3), a mark beside each option, a note that says what the chosen mode does, and
// the button back to the normal window.
class TransferPanel : public FacedPanel
{
    Q_OBJECT
public:
    TransferPanel(QWidget* parent, PictureStore& pictures);

    // The marks and the note show the option: 1 below the task bar, 3 the browse window.
    void showOption(int mode);
    int shownOption() const { return m_shown; }

    // Picture82[0] back to the normal window, [1] below the task bar, [2] the browse window.
    std::array<PictureButton*, 3> Picture82;
    // Image37[1] and [2] mark the two options, Image37[3] is the note; there is no element 0.
    std::array<QLabel*, 4> Image37{};

signals:
    void backClicked();
    void optionClicked(int mode);

private:
    PictureStore& m_pictures;
    int m_shown = 1;
};

} // namespace quillora
