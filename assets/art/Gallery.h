#pragma once
#include "art/Sketch.h"

namespace quillora::art {

// The gallery of the picture window: 103 small pictures, 40 x 40, painted on a 40-unit grid.
// Each family paints the indexes it knows and returns false for the others.
bool paintGalleryNature(Sketch& s, int index);  // 0-24 plants, sky and weather; 97-102 small scenes
bool paintGalleryAnimals(Sketch& s, int index); // 25-44
bool paintGalleryFood(Sketch& s, int index);    // 45-62
bool paintGalleryThings(Sketch& s, int index);  // 63-86 things, 87-96 festive symbols

} // namespace quillora::art
