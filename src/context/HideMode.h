#pragma once

namespace quillora {

// How the main window leaves the screen when the transfer button sends it away.
enum class HideMode {
    None = 0,         // before the main window has loaded
    BelowTaskBar = 1, // parked with a strip of its top above the bottom edge of the screen
    Character = 2,    // hidden behind the animated character, which brings it back
    Browse = 3,       // hidden while the browse window shows the entry
};

} // namespace quillora
