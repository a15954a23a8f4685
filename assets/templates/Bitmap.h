#pragma once
#include "ByteWriter.h"

namespace quillora::templates {

// A Windows bitmap file (BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits, uncompressed, bottom-up rows
// padded to four bytes): the blank white canvas a new picture object starts from.
Bytes makeBlankBitmap(int width, int height);

} // namespace quillora::templates
