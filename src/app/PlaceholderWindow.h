#pragma once
#include "ui/window/SkinnedWindow.h"

namespace quillora {

class AppContext;

// Stands in for a window whose own code is not written yet: a borderless window of the right size and
// designer name, with a face that says which window it is and a button that hides it.
class PlaceholderWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    PlaceholderWindow(AppContext& ctx, const QString& designerName, int widthTw, int heightTw);
};

} // namespace quillora
