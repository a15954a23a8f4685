#pragma once
#include "ui/window/SkinnedWindow.h"

namespace quillora {

class AppContext;
class PictureButton;

// The time-up window: one picture that says the reminder's time has come, in the middle of the screen
// and on top of everything. A click on it closes (unloads) the window.
class timeFHOW : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "timeFHOW";

    explicit timeFHOW(AppContext& ctx);

    PictureButton* Picture1;
};

} // namespace quillora
