#include "Bitmap.h"

namespace quillora::templates {

Bytes makeBlankBitmap(int width, int height)
{
    const std::uint32_t stride = (std::uint32_t(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * std::uint32_t(height);
    const std::uint32_t headers = 14 + 40;
    ByteWriter w;
    // BITMAPFILEHEADER
    w.ascii("BM");
    w.u32(headers + pixelBytes);
    w.u32(0);
    w.u32(headers);
    // BITMAPINFOHEADER
    w.u32(40);
    w.u32(std::uint32_t(width));
    w.u32(std::uint32_t(height)); // positive: rows bottom-up
    w.u16(1);                     // planes
    w.u16(24);                    // bits per pixel
    w.u32(0);                     // BI_RGB
    w.u32(pixelBytes);
    w.u32(3780); // 96 dots per inch, in dots per metre
    w.u32(3780);
    w.u32(0);
    w.u32(0);
    for (int y = 0; y < height; ++y) {
        w.bytes.insert(w.bytes.end(), std::size_t(width) * 3, 0xFF);
        w.zeros(stride - std::uint32_t(width) * 3);
    }
    return w.bytes;
}

} // namespace quillora::templates
