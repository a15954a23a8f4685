#pragma once
#include "context/HideMode.h"
#include "ui/window/FacedPanel.h"

#include <array>

class QLabel;

namespace quillora {

class PictureButton;
class PictureStore;

// CQpic, the transfer settings panel: the choice between hiding below the task bar and the browse
// window, a mark beside each option, a note that says what the chosen mode does, and
// the button back to the normal window.
class TransferPanel : public FacedPanel
{
    Q_OBJECT
public:
    TransferPanel(QWidget* parent, PictureStore& pictures);

    // The marks and the note show the option: below the task bar or the browse window.
    void showOption(HideMode mode);
    HideMode shownOption() const { return m_shown; }

    // Picture82[0] back to the normal window, [1] below the task bar, [2] the browse window.
    std::array<PictureButton*, 3> Picture82;
    // Image37[1] and [2] mark the two options, Image37[3] is the note; there is no element 0.
    std::array<QLabel*, 4> Image37{};

signals:
    void backClicked();
    void optionClicked(HideMode mode);

private:
    PictureStore& m_pictures;
    HideMode m_shown = HideMode::BelowTaskBar;
};

} // namespace quillora
