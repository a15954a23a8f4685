#pragma once
#include <QString>

namespace quillora {

// Windows the program already opens but whose classes are still to be written. The code that opens one
// names it through here; the window registry knows these names, so asking for one gives no window (its
// control does nothing yet) without a complaint, or the placeholder that stands in for it. When a
// window's class is written, the class's DesignerName takes over and its line here goes.
namespace planned {
inline constexpr char nimyFRM[] = "nimyFRM"; // the anonymous chooser, opened by the anonymous sign-in

inline constexpr const char* Windows[] = {nimyFRM};
} // namespace planned

// True for a name of the list above.
bool isPlannedWindow(const QString& designerName);

} // namespace quillora
