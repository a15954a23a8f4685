#pragma once

class QWidget;

namespace quillora {

class AppContext;
class WindowRegistry;

// Tells the registry how to make every window of the program.
void registerAllWindows(WindowRegistry& registry);

// The main window's web search panel with the addresses of the settings.
QWidget* makeWebSearchPanel(AppContext& ctx, QWidget* form);

} // namespace quillora
