#pragma once

namespace quillora {

class WindowRegistry;

// Tells the registry how to make every window of the program.
void registerAllWindows(WindowRegistry& registry);

} // namespace quillora
