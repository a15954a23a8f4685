/*
 * Accumulates little-endian numbers, raw bytes and UTF-16 text in a public byte vector, with
 * patch32 to fill in a 32-bit value once later data is known. u32 splits into two u16 calls and
 * u16 into two u8 calls, so 0x12345678 is stored as 78 56 34 12.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quillora::templates {

using Bytes = std::vector<std::uint8_t>;

// Little-endian writing into a byte buffer, as every format made here stores its numbers.
struct ByteWriter
{
    Bytes bytes;

    void u8(std::uint32_t v) { bytes.push_back(std::uint8_t(v)); }
    void u16(std::uint32_t v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void zeros(std::size_t n) { bytes.insert(bytes.end(), n, 0); }
    void append(const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void ascii(const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
    // Each code unit is written little-endian, with no terminator and no length.
    void utf16(const std::u16string& s)
    {
        for (char16_t c : s)
            u16(c);
    }
    std::size_t size() const { return bytes.size(); }
    // The offset must leave four bytes inside the buffer, since operator[] does no bounds check.
    void patch32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = std::uint8_t(v >> (8 * i));
    }
};

} // namespace quillora::templates
