#include "CompoundFile.h"

#include <algorithm>

namespace quillora::templates {

namespace {

constexpr std::uint32_t SectorSize = 512;
constexpr std::uint32_t FreeSect = 0xFFFFFFFF;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FatSect = 0xFFFFFFFD;
constexpr std::uint32_t NoStream = 0xFFFFFFFF;

std::uint32_t sectorsFor(std::size_t bytes)
{
    return std::uint32_t((bytes + SectorSize - 1) / SectorSize);
}

// The directory keeps the children of a storage as a binary search tree ordered by name length first,
// then by the upper-cased names.
bool directoryLess(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char16_t ua = (a[i] >= u'a' && a[i] <= u'z') ? char16_t(a[i] - 32) : a[i];
        const char16_t ub = (b[i] >= u'a' && b[i] <= u'z') ? char16_t(b[i] - 32) : b[i];
        if (ua != ub)
            return ua < ub;
    }
    return false;
}

struct Entry
{
    std::u16string name;
    std::uint8_t type = 0; // 2 stream, 5 root
    std::uint32_t left = NoStream, right = NoStream, child = NoStream;
    std::uint32_t start = EndOfChain;
    std::uint32_t size = 0;
};

// Builds a balanced tree over ids[lo, hi) (sorted) and returns its root id. All nodes are black:
// a balanced tree of black nodes is a valid red-black tree only when full, but readers look the
// tree up as a search tree and do not check the colours.
std::uint32_t buildTree(std::vector<Entry>& entries, const std::vector<std::uint32_t>& ids, std::size_t lo,
                        std::size_t hi)
{
    if (lo >= hi)
        return NoStream;
    const std::size_t mid = lo + (hi - lo) / 2;
    Entry& node = entries[ids[mid]];
    node.left = buildTree(entries, ids, lo, mid);
    node.right = buildTree(entries, ids, mid + 1, hi);
    return ids[mid];
}

void writeEntry(ByteWriter& w, const Entry& e)
{
    w.utf16(e.name);
    w.zeros(64 - e.name.size() * 2);
    w.u16(e.type == 0 ? 0 : std::uint32_t(e.name.size() + 1) * 2);
    w.u8(e.type);
    w.u8(1); // black
    w.u32(e.left);
    w.u32(e.right);
    w.u32(e.child);
    w.zeros(16); // class id
    w.u32(0);    // state bits
    w.zeros(16); // creation and modification times
    w.u32(e.type == 0 ? 0 : e.start);
    w.u32(e.size);
    w.u32(0); // high half of the size
}

} // namespace

Bytes makeCompoundFile(std::vector<CompoundStream> streams)
{
    for (const CompoundStream& s : streams) {
        if (s.data.size() < MiniStreamCutoff || s.name.size() > 31 || s.name.empty())
            return {};
    }

    // Directory: the root, then one entry per stream, padded with empty entries to whole sectors.
    std::vector<Entry> entries(1);
    entries[0].name = u"Root Entry";
    entries[0].type = 5;
    for (const CompoundStream& s : streams)
        entries.push_back(
            {s.name, 2, NoStream, NoStream, NoStream, EndOfChain, std::uint32_t(s.data.size())});
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 1; i < entries.size(); ++i)
        ids.push_back(i);
    std::sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
        return directoryLess(entries[a].name, entries[b].name);
    });
    entries[0].child = buildTree(entries, ids, 0, ids.size());
    const std::uint32_t directorySectors =
        std::uint32_t((entries.size() * 128 + SectorSize - 1) / SectorSize);

    // Sector layout after the header: the FAT sectors, the directory, then each stream.
    std::uint32_t dataSectors = directorySectors;
    for (const CompoundStream& s : streams)
        dataSectors += sectorsFor(s.data.size());
    // Each FAT sector maps 128 sectors, itself included.
    std::uint32_t fatSectors = 1;
    while (fatSectors * 128 < fatSectors + dataSectors)
        ++fatSectors;
    if (fatSectors > 109) // more would need DIFAT sectors; the templates are tiny
        return {};

    std::vector<std::uint32_t> fat(fatSectors * 128, FreeSect);
    std::uint32_t next = 0;
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        fat[next++] = FatSect;
    auto chain = [&](std::uint32_t count) {
        const std::uint32_t first = next;
        for (std::uint32_t i = 0; i < count; ++i, ++next)
            fat[next] = i + 1 == count ? EndOfChain : next + 1;
        return first;
    };
    const std::uint32_t directoryStart = chain(directorySectors);
    for (std::size_t i = 0; i < streams.size(); ++i)
        entries[i + 1].start = chain(sectorsFor(streams[i].data.size()));

    ByteWriter w;
    // Header
    w.bytes = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    w.zeros(16);   // class id
    w.u16(0x003E); // minor version
    w.u16(0x0003); // major version 3: 512-byte sectors
    w.u16(0xFFFE); // little-endian
    w.u16(9);      // sector shift
    w.u16(6);      // mini sector shift
    w.zeros(6);
    w.u32(0); // directory sectors (always 0 in version 3)
    w.u32(fatSectors);
    w.u32(directoryStart);
    w.u32(0); // transaction signature
    w.u32(MiniStreamCutoff);
    w.u32(EndOfChain); // no mini FAT
    w.u32(0);
    w.u32(EndOfChain); // no DIFAT sectors
    w.u32(0);
    for (std::uint32_t i = 0; i < 109; ++i)
        w.u32(i < fatSectors ? i : FreeSect);

    for (std::uint32_t v : fat)
        w.u32(v);
    for (std::size_t i = 0; i < entries.size(); ++i)
        writeEntry(w, entries[i]);
    for (std::size_t i = entries.size(); i < directorySectors * 4; ++i)
        writeEntry(w, Entry{});
    for (const CompoundStream& s : streams) {
        w.append(s.data);
        w.zeros(sectorsFor(s.data.size()) * SectorSize - s.data.size());
    }
    return w.bytes;
}

} // namespace quillora::templates
