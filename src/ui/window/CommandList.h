#pragma once
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace quillora {

// A list of one-click commands: each click on an item runs it once, also the second of two quick
// clicks (which the window system hands over as a double-click), and Enter runs the current item.
// The arrow keys only move the choice, so passing over a command never runs it.
void runCommandsOnChoice(QListWidget* list, std::function<void(QListWidgetItem*)> run);

} // namespace quillora
