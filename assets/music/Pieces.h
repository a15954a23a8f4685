#pragma once
#include "Score.h"

#include <vector>

namespace quillora::music {

// The sixteen background pieces, numbered 1 to 16 as the music panel lists them.
std::vector<Piece> backgroundPieces();

} // namespace quillora::music
