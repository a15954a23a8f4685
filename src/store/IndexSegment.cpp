#include "store/IndexSegment.h"
#include "store/DiarySearch.h"

#include <QtEndian>

#include <zdict.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace quillora {

namespace {

// The layout of a segment file, all numbers little-endian:
//   header (72 bytes): magic, version, scramble key, entry count, pair count, text block count,
//                      offsets of the entries, the texts, the postings and the pair table,
//                      the file's size, a checksum of everything after the header
//   entries: unpacked size (u32), packed size (u32), then one zstd frame of the records: category (u8),
//            flags (u8), name length (u16, UTF-16 units), size, modified, changed (i64 each), the name
//   texts: the character table: count (u32), then per character its unit (u16) and how often it stands
//          in the texts (u32), the most frequent first; the block table: per block its first entry (u32)
//          and offset (u64), one more at the end (entry count, end of the blocks); then the blocks, each
//          a zstd frame of, per entry, varint(bytes) and the text coded by the character table:
//          rank < 0x80 one byte; rank - 0x80 < 0x3f00 two bytes (0x80 + high, low); else 0xbf and the unit
//   postings: per pair, in the smallest of three forms (a list, a bitmap, Rice code: encodePostings)
//   pair table: per group of 64 pairs its first key (u32), the offset of its records from the first group's
//               records (u32) and of its postings (u64); then the records: per pair varint(key - previous
//               key of the group), varint(postings bytes << 2 | form)
constexpr quint32 SegmentMagic = 0x53584451; // "QDXS"
constexpr quint32 SegmentVersion = 3;        // 2 kept the texts as UTF-16 and 12 bytes per pair
constexpr qint64 HeaderSize = 72;
constexpr int EntryFixed = 1 + 1 + 2 + 8 * 3;
constexpr quint8 Readable = 1;
constexpr quint8 Scrambled = 2;
constexpr quint32 PairsPerGroup = 64;
constexpr int GroupRecord = 4 + 4 + 8;
constexpr int BlockRecord = 4 + 8;
constexpr int UnitRecord = 2 + 4;
constexpr qint64 TextBlockBytes = 64 * 1024;   // coded text per block before packing
constexpr qint64 DictionaryBytes = 110 * 1024; // the packing dictionary trained on a segment's texts
constexpr qint64 DictionarySamples = 4 << 20;  // coded text it is trained on at most
constexpr qint64 DictionaryFrom = 1 << 20;     // the least coded text worth a dictionary
constexpr int PackLevel = 6;
constexpr qint64 MaxUnpacked = qint64(1) << 30; // what a damaged size may not make us allocate
constexpr quint32 OneByteRanks = 0x80;
constexpr quint32 TwoByteRanks = 0x3f00;
constexpr uchar RawUnit = 0xbf;

template <typename T> void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T> void putAt(QByteArray& out, qint64 at, T value)
{
    qToLittleEndian<T>(value, out.data() + at);
}

template <typename T> T get(const uchar* p)
{
    return qFromLittleEndian<T>(p);
}

void putVarint(QByteArray& out, quint64 v)
{
    while (v >= 0x80) {
        out.append(char(v | 0x80));
        v >>= 7;
    }
    out.append(char(v));
}

// False when the number runs past end or is longer than a 32-bit one.
bool getVarint(const uchar*& p, const uchar* end, quint32* v)
{
    quint32 value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (p >= end)
            return false;
        const uchar b = *p++;
        value |= quint32(b & 0x7f) << shift;
        if (!(b & 0x80)) {
            *v = value;
            return true;
        }
    }
    return false;
}

quint64 checksum(const uchar* p, qint64 n, quint64 h = 0xcbf29ce484222325ULL)
{
    constexpr quint64 Prime = 0x100000001b3ULL;
    qint64 i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * Prime;
        h ^= h >> 29;
    }
    for (; i < n; ++i)
        h = (h ^ p[i]) * Prime;
    return h;
}

// Unpacks one zstd frame that says it holds exactly `size` bytes (packed with the dictionary when one is
// given); empty when it does not.
QByteArray unpack(const uchar* packed, qint64 packedSize, qint64 size, const ZSTD_DDict* dictionary = nullptr)
{
    QByteArray out;
    if (size <= 0 || size > MaxUnpacked ||
        ZSTD_getFrameContentSize(packed, size_t(packedSize)) != quint64(size))
        return out;
    thread_local const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                                  ZSTD_freeDCtx);
    out.resize(size);
    const size_t got =
        dictionary ? ZSTD_decompress_usingDDict(context.get(), out.data(), size_t(size), packed,
                                                size_t(packedSize), dictionary)
                   : ZSTD_decompressDCtx(context.get(), out.data(), size_t(size), packed, size_t(packedSize));
    if (ZSTD_isError(got) || got != size_t(size))
        return {};
    return out;
}

// Packs bytes as one zstd frame, the packing state kept between calls; with a dictionary once one is set.
class Packer
{
public:
    Packer() : m_context(ZSTD_createCCtx()) {}
    ~Packer()
    {
        ZSTD_freeCDict(m_dictionary);
        ZSTD_freeCCtx(m_context);
    }
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    void setDictionary(const QByteArray& dictionary)
    {
        if (!dictionary.isEmpty())
            m_dictionary = ZSTD_createCDict(dictionary.constData(), size_t(dictionary.size()), PackLevel);
    }

    void append(QByteArray& out, const char* data, qint64 size)
    {
        const qint64 at = out.size();
        const size_t bound = ZSTD_compressBound(size_t(size));
        out.resize(at + qint64(bound));
        const size_t n = m_dictionary ? ZSTD_compress_usingCDict(m_context, out.data() + at, bound, data,
                                                                 size_t(size), m_dictionary)
                                      : ZSTD_compressCCtx(m_context, out.data() + at, bound, data,
                                                          size_t(size), PackLevel);
        out.resize(ZSTD_isError(n) ? at : at + qint64(n)); // cannot fail with a bound-sized buffer
    }

private:
    ZSTD_CCtx* m_context;
    ZSTD_CDict* m_dictionary = nullptr;
};

struct Posting
{
    quint32 key;
    quint32 entry;
    quint32 count;
};

// How a pair's postings are written (the low two bits of its record's length).
enum PostingForm : quint32 { ListForm = 0, BitmapForm = 1, RiceForm = 2 };

// Bits written from the lowest of each byte up.
class BitWriter
{
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}
    ~BitWriter()
    {
        if (m_bits > 0)
            m_out.append(char(m_word));
    }
    BitWriter(const BitWriter&) = delete;
    BitWriter& operator=(const BitWriter&) = delete;

    void put(quint64 value, int bits) // bits <= 32
    {
        m_word |= (value & ((quint64(1) << bits) - 1)) << m_bits;
        m_bits += bits;
        while (m_bits >= 8) {
            m_out.append(char(m_word));
            m_word >>= 8;
            m_bits -= 8;
        }
    }
    void ones(quint64 n)
    {
        for (; n >= 32; n -= 32)
            put(0xffffffffu, 32);
        put((quint64(1) << n) - 1, int(n));
    }

private:
    QByteArray& m_out;
    quint64 m_word = 0;
    int m_bits = 0;
};

class BitReader
{
public:
    BitReader(const uchar* p, const uchar* end) : m_p(p), m_end(end) {}
    bool get(int bits, quint32* value) // bits <= 32; false past the end
    {
        if (!fill(bits))
            return false;
        *value = quint32(m_word & ((quint64(1) << bits) - 1));
        m_word >>= bits;
        m_bits -= bits;
        return true;
    }
    // A run of ones ended by a zero, no longer than limit.
    bool ones(quint64 limit, quint64* n)
    {
        quint64 count = 0;
        for (;;) {
            if (!fill(1))
                return false;
            const quint64 zeros = ~m_word & ((quint64(1) << m_bits) - 1);
            if (zeros) {
                const int run = std::countr_zero(zeros);
                count += quint64(run);
                m_word >>= run + 1;
                m_bits -= run + 1;
                break;
            }
            count += quint64(m_bits);
            m_word = 0;
            m_bits = 0;
            if (count > limit)
                return false;
        }
        *n = count;
        return count <= limit;
    }

private:
    bool fill(int bits)
    {
        while (m_bits < bits) {
            if (m_p >= m_end)
                return false;
            m_word |= quint64(*m_p++) << m_bits;
            m_bits += 8;
        }
        return true;
    }

    const uchar* m_p;
    const uchar* m_end;
    quint64 m_word = 0;
    int m_bits = 0;
};

// The bits of a count in Elias gamma code, ones for the prefix: n = floor(log2 count) ones, a zero,
// then the n low bits of the count.
int gammaBits(quint32 count)
{
    return 2 * (31 - std::countl_zero(count)) + 1;
}
void putGamma(BitWriter& writer, quint32 count)
{
    const int n = 31 - std::countl_zero(count);
    writer.ones(quint64(n));
    writer.put(0, 1);
    writer.put(count, n);
}
bool getGamma(BitReader& reader, quint32* count)
{
    quint64 n = 0;
    quint32 low = 0;
    if (!reader.ones(31, &n) || !reader.get(int(n), &low))
        return false;
    *count = (quint32(1) << n) | low;
    return true;
}

// The bits of the entries' gaps in Rice code with parameter k and their counts.
quint64 riceBits(const TermHits* begin, const TermHits* end, int k)
{
    quint64 bits = 0;
    qint64 previous = -1;
    for (const TermHits* h = begin; h != end; ++h) {
        bits +=
            (quint64(qint64(h->entry) - previous - 1) >> k) + 1 + quint64(k) + quint64(gammaBits(h->hits));
        previous = h->entry;
    }
    return bits;
}

// A pair's postings in the smallest of three forms:
//   a list: per entry holding the pair, varint((number - previous number) << 1 | more than once), then
//           varint(count - 2) when more than once;
//   a bitmap: one bit per entry of the segment, then per entry holding the pair its count (gamma code);
//   Rice code: k (u8), varint(entries holding the pair), then per entry (number - previous number - 1)
//           as (value >> k) ones, a zero and the k low bits, and its count (gamma code).
PostingForm encodePostings(QByteArray& out, const TermHits* begin, const TermHits* end, quint32 entries)
{
    const qint64 at = out.size();
    qint64 previous = -1;
    quint64 countBits = 0;
    for (const TermHits* h = begin; h != end; ++h) {
        const quint32 delta = quint32(qint64(h->entry) - previous);
        putVarint(out, quint64(delta) << 1 | (h->hits > 1 ? 1 : 0));
        if (h->hits > 1)
            putVarint(out, h->hits - 2);
        countBits += quint64(gammaBits(h->hits));
        previous = h->entry;
    }
    const qint64 listBytes = out.size() - at;
    const qint64 held = end - begin;
    const qint64 bitmapBytes = (qint64(entries) + 7) / 8 + qint64((countBits + 7) / 8);
    // The Rice parameter near the logarithm of the mean gap, the best of three.
    const double mean = held ? double(entries) / double(held) : 1.0;
    const int guess = std::clamp(int(std::log2(std::max(1.0, mean * 0.69))), 0, 30);
    int k = guess;
    quint64 bits = riceBits(begin, end, k);
    for (const int other : {guess - 1, guess + 1}) {
        if (other < 0 || other > 30)
            continue;
        if (const quint64 b = riceBits(begin, end, other); b < bits) {
            bits = b;
            k = other;
        }
    }
    QByteArray heldBytes;
    putVarint(heldBytes, quint64(held));
    const qint64 riceBytes = 1 + heldBytes.size() + qint64((bits + 7) / 8);
    if (listBytes <= bitmapBytes && listBytes <= riceBytes)
        return ListForm;
    out.resize(at);
    if (bitmapBytes <= riceBytes) {
        QByteArray presence((qint64(entries) + 7) / 8, '\0');
        for (const TermHits* h = begin; h != end; ++h)
            presence[h->entry / 8] = char(presence[h->entry / 8] | (1 << (h->entry % 8)));
        out.append(presence);
        BitWriter writer(out);
        for (const TermHits* h = begin; h != end; ++h)
            putGamma(writer, h->hits);
        return BitmapForm;
    }
    out.append(char(k));
    out.append(heldBytes);
    BitWriter writer(out);
    previous = -1;
    for (const TermHits* h = begin; h != end; ++h) {
        const quint64 value = quint64(qint64(h->entry) - previous - 1);
        writer.ones(value >> k);
        writer.put(0, 1);
        writer.put(value, k);
        putGamma(writer, h->hits);
        previous = h->entry;
    }
    return RiceForm;
}

// The character table of a segment: which characters its texts use, most frequent first, and the rank of
// each.
class CharacterTable
{
public:
    void count(const QString& text)
    {
        for (const QChar c : text)
            ++m_use[c.unicode()];
    }
    void add(char16_t unit, quint32 use) { m_use[unit] += use; }

    void finish()
    {
        for (quint32 u = 0; u < m_use.size(); ++u)
            if (m_use[u])
                m_order.push_back(char16_t(u));
        std::stable_sort(m_order.begin(), m_order.end(),
                         [this](char16_t a, char16_t b) { return m_use[a] > m_use[b]; });
        m_rank.assign(m_use.size(), 0xffffffffu);
        for (quint32 r = 0; r < m_order.size(); ++r)
            m_rank[m_order[r]] = r;
    }

    void write(QByteArray& out) const
    {
        put<quint32>(out, quint32(m_order.size()));
        for (const char16_t u : m_order) {
            put<quint16>(out, u);
            put<quint32>(out, m_use[u]);
        }
    }

    void encode(QByteArray& out, const QString& text) const
    {
        for (const QChar c : text) {
            const quint32 r = m_rank[c.unicode()];
            if (r < OneByteRanks) {
                out.append(char(r));
            } else if (r - OneByteRanks < TwoByteRanks) {
                out.append(char(0x80 + ((r - OneByteRanks) >> 8)));
                out.append(char((r - OneByteRanks) & 0xff));
            } else {
                out.append(char(RawUnit));
                put<quint16>(out, c.unicode());
            }
        }
    }

private:
    std::vector<quint32> m_use = std::vector<quint32>(0x10000, 0);
    std::vector<char16_t> m_order;
    std::vector<quint32> m_rank;
};

// A packing dictionary trained on some of the texts (every so many, coded as they will be stored), so
// that small blocks pack about as well as large ones; empty when the texts are too few to need one.
template <typename TextAt>
QByteArray trainDictionary(const CharacterTable& table, size_t count, TextAt textAt)
{
    QByteArray samples;
    std::vector<size_t> sizes;
    QByteArray coded;
    qint64 total = 0;
    // Every step-th text, so that the samples spread over the whole segment; the total coded size is
    // estimated from them.
    const size_t step = std::max<size_t>(1, count / 4096);
    for (size_t i = 0; i < count && samples.size() < DictionarySamples; i += step) {
        coded.clear();
        table.encode(coded, textAt(i));
        if (coded.isEmpty())
            continue;
        samples.append(coded);
        sizes.push_back(size_t(coded.size()));
        total += coded.size() * qint64(step);
    }
    if (total < DictionaryFrom || sizes.size() < 16)
        return {};
    QByteArray dictionary(DictionaryBytes, '\0');
    const size_t made = ZDICT_trainFromBuffer(dictionary.data(), size_t(dictionary.size()),
                                              samples.constData(), sizes.data(), unsigned(sizes.size()));
    if (ZDICT_isError(made))
        return {};
    dictionary.resize(qint64(made));
    return dictionary;
}

// What a segment's file holds, written front to back into one buffer.
class SegmentWriter
{
public:
    SegmentWriter(quint32 entries, quint8 scrambleKey, qint64 expectedSize = 0) : m_entryCount(entries)
    {
        m_out.reserve(std::max<qint64>(expectedSize, HeaderSize));
        m_out.resize(HeaderSize);
        m_out.fill(0);
        putAt<quint32>(m_out, 0, SegmentMagic);
        putAt<quint32>(m_out, 4, SegmentVersion);
        putAt<quint32>(m_out, 8, scrambleKey);
        putAt<quint32>(m_out, 12, entries);
    }

    void addEntry(const SegmentEntry& e)
    {
        put<quint8>(m_records, quint8(e.category));
        put<quint8>(m_records, quint8((e.readable ? Readable : 0) | (e.scrambled ? Scrambled : 0)));
        const QString name = e.name.left(0xffff);
        put<quint16>(m_records, quint16(name.size()));
        put<qint64>(m_records, e.size);
        put<qint64>(m_records, e.modified);
        put<qint64>(m_records, e.changed);
        m_records.append(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    }

    // After every entry: the character table and the packing dictionary (may be empty), then each
    // entry's text in entry order.
    void startTexts(const CharacterTable& table, const QByteArray& dictionary)
    {
        putAt<quint64>(m_out, 24, quint64(m_out.size()));
        put<quint32>(m_out, quint32(m_records.size()));
        const qint64 sizeAt = m_out.size();
        put<quint32>(m_out, 0);
        m_packer.append(m_out, m_records.constData(), m_records.size());
        putAt<quint32>(m_out, sizeAt, quint32(m_out.size() - sizeAt - 4));
        m_records = QByteArray();
        putAt<quint64>(m_out, 32, quint64(m_out.size()));
        table.write(m_out);
        put<quint32>(m_out, quint32(dictionary.size()));
        m_out.append(dictionary);
        m_packer.setDictionary(dictionary);
        m_table = &table;
    }
    void addText(const QString& text)
    {
        if (m_block.isEmpty())
            m_blockFirst = m_textCount;
        m_coded.clear();
        m_table->encode(m_coded, text);
        putVarint(m_block, quint64(m_coded.size()));
        m_block.append(m_coded);
        ++m_textCount;
        if (m_block.size() >= TextBlockBytes)
            endBlock();
    }

    // Then the pairs in key order, each with its postings encoded.
    void addGram(quint32 key, const TermHits* begin, const TermHits* end)
    {
        if (!m_postingsStarted)
            startPostings();
        const qint64 at = m_out.size();
        const PostingForm form = encodePostings(m_out, begin, end, m_entryCount);
        const qint64 bytes = m_out.size() - at;
        if (m_gramCount % PairsPerGroup == 0) {
            put<quint32>(m_groups, key);
            put<quint32>(m_groups, quint32(m_pairRecords.size()));
            put<quint64>(m_groups, quint64(at));
            m_previousKey = key;
        }
        putVarint(m_pairRecords, key - m_previousKey);
        putVarint(m_pairRecords, quint64(bytes) << 2 | form);
        m_previousKey = key;
        ++m_gramCount;
    }

    QByteArray finish()
    {
        if (!m_postingsStarted)
            startPostings();
        putAt<quint32>(m_out, 16, m_gramCount);
        putAt<quint64>(m_out, 48, quint64(m_out.size()));
        m_out.append(m_groups);
        m_out.append(m_pairRecords);
        putAt<quint64>(m_out, 56, quint64(m_out.size()));
        putAt<quint64>(m_out, 64,
                       checksum(reinterpret_cast<const uchar*>(m_out.constData()) + HeaderSize,
                                m_out.size() - HeaderSize));
        return std::move(m_out);
    }

private:
    void endBlock()
    {
        if (m_block.isEmpty())
            return;
        m_blockTable.push_back({m_blockFirst, quint64(m_packed.size())});
        m_packer.append(m_packed, m_block.constData(), m_block.size());
        m_block.clear();
    }

    void startPostings()
    {
        endBlock();
        // The block table, then the blocks, their offsets made absolute.
        putAt<quint32>(m_out, 20, quint32(m_blockTable.size()));
        const quint64 blocksAt = quint64(m_out.size()) + (m_blockTable.size() + 1) * BlockRecord;
        for (const auto& [first, offset] : m_blockTable) {
            put<quint32>(m_out, first);
            put<quint64>(m_out, blocksAt + offset);
        }
        put<quint32>(m_out, m_textCount);
        put<quint64>(m_out, blocksAt + quint64(m_packed.size()));
        m_out.append(m_packed);
        m_packed = QByteArray();
        putAt<quint64>(m_out, 40, quint64(m_out.size()));
        m_postingsStarted = true;
    }

    QByteArray m_out;
    quint32 m_entryCount;
    Packer m_packer;
    QByteArray m_records;
    const CharacterTable* m_table = nullptr;
    QByteArray m_coded;
    QByteArray m_block;
    quint32 m_blockFirst = 0; // the first entry of the block being filled
    std::vector<std::pair<quint32, quint64>> m_blockTable;
    QByteArray m_packed;
    quint32 m_textCount = 0;
    bool m_postingsStarted = false;
    QByteArray m_groups;
    QByteArray m_pairRecords;
    quint32 m_previousKey = 0;
    quint32 m_gramCount = 0;
};

constexpr int CachedBlocks = 4;

std::atomic<quint64>& segmentSerials()
{
    static std::atomic<quint64> serial{0};
    return serial;
}

} // namespace

// The unpacked text blocks a thread used last, so that reading the texts of neighbouring entries one by
// one unpacks each block once.
struct UnpackedTextBlock
{
    quint64 segment = 0;
    quint32 block = 0;
    QByteArray bytes;
    std::vector<std::pair<quint32, quint32>> texts; // where each entry's coded text is in bytes
};
QByteArray IndexSegment::build(const std::vector<SegmentInput>& entries, quint8 scrambleKey)
{
    SegmentWriter writer(quint32(entries.size()), scrambleKey);
    CharacterTable table;
    std::vector<Posting> postings;
    std::vector<quint32> keys;
    for (size_t i = 0; i < entries.size(); ++i) {
        writer.addEntry(entries[i].entry);
        table.count(entries[i].text);
        const QString folded = foldForSearch(entries[i].text);
        const char16_t* f = reinterpret_cast<const char16_t*>(folded.utf16());
        const qsizetype n = folded.size();
        keys.clear();
        for (qsizetype k = 0; k < n; ++k)
            keys.push_back(gramKey(f[k], k + 1 < n ? f[k + 1] : char16_t(0)));
        std::sort(keys.begin(), keys.end());
        for (size_t k = 0; k < keys.size();) {
            size_t run = k + 1;
            while (run < keys.size() && keys[run] == keys[k])
                ++run;
            postings.push_back({keys[k], quint32(i), quint32(run - k)});
            k = run;
        }
    }
    table.finish();
    // No dictionary here: a built segment is either small (the latest changes) or a part of a first build,
    // which is merged into one segment, with its dictionary, when the build ends.
    writer.startTexts(table, QByteArray());
    for (const SegmentInput& e : entries)
        writer.addText(e.text);
    std::stable_sort(postings.begin(), postings.end(),
                     [](const Posting& a, const Posting& b) { return a.key < b.key; });
    std::vector<TermHits> list;
    for (size_t k = 0; k < postings.size();) {
        list.clear();
        size_t run = k;
        for (; run < postings.size() && postings[run].key == postings[k].key; ++run)
            list.push_back({postings[run].entry, postings[run].count});
        writer.addGram(postings[k].key, list.data(), list.data() + list.size());
        k = run;
    }
    return writer.finish();
}

QByteArray IndexSegment::merge(const std::vector<Part>& parts, quint8 scrambleKey)
{
    // The new numbers: the live entries of all parts in category and name order.
    struct Ref
    {
        size_t part;
        int entry;
    };
    std::vector<Ref> order;
    std::vector<std::vector<qint64>> renumber(parts.size());
    for (size_t p = 0; p < parts.size(); ++p) {
        renumber[p].assign(size_t(parts[p].segment->size()), -1);
        for (int i = 0; i < parts[p].segment->size(); ++i)
            if ((*parts[p].keep)[size_t(i)])
                order.push_back({p, i});
    }
    std::stable_sort(order.begin(), order.end(), [&](const Ref& a, const Ref& b) {
        const SegmentEntry& x = parts[a.part].segment->entry(a.entry);
        const SegmentEntry& y = parts[b.part].segment->entry(b.entry);
        if (x.category != y.category)
            return x.category < y.category;
        return x.name.compare(y.name, Qt::CaseInsensitive) < 0;
    });
    // No more than the parts hold: the buffer is made once, at about its final size.
    qint64 expected = 0;
    CharacterTable table;
    for (const Part& part : parts) {
        expected += part.segment->m_size;
        for (size_t u = 0; u < part.segment->m_units.size(); ++u)
            table.add(part.segment->m_units[u], part.segment->m_unitUse[u]);
    }
    table.finish();
    SegmentWriter writer(quint32(order.size()), scrambleKey, expected);
    for (size_t n = 0; n < order.size(); ++n) {
        renumber[order[n].part][size_t(order[n].entry)] = qint64(n);
        SegmentEntry e = parts[order[n].part].segment->entry(order[n].entry);
        e.scrambled = (*parts[order[n].part].scrambled)[size_t(order[n].entry)];
        writer.addEntry(e);
    }
    writer.startTexts(table, trainDictionary(table, order.size(), [&](size_t n) {
                          return parts[order[n].part].segment->text(order[n].entry);
                      }));
    for (const Ref& ref : order) {
        bool ok = false;
        const QString text = parts[ref.part].segment->text(ref.entry, &ok);
        if (!ok)
            return {}; // the parts stay as they are
        writer.addText(text);
    }

    // Every pair of any part, in key order, with the postings of all parts renumbered.
    struct Cursor
    {
        quint32 group = 0;
        std::vector<Pair> pairs;
        size_t at = 0;
    };
    std::vector<Cursor> cursors(parts.size());
    const auto current = [&](size_t p) -> const Pair* {
        Cursor& c = cursors[p];
        const IndexSegment* s = parts[p].segment;
        while (c.at >= c.pairs.size()) {
            if (c.group >= s->m_groupCount)
                return nullptr;
            c.pairs.clear();
            c.at = 0;
            if (!s->pairGroup(c.group++, &c.pairs))
                return nullptr;
        }
        return &c.pairs[c.at];
    };
    std::vector<TermHits> merged;
    std::vector<TermHits> one;
    for (;;) {
        bool any = false;
        quint32 next = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            if (const Pair* pair = current(p)) {
                if (!any || pair->key < next)
                    next = pair->key;
                any = true;
            }
        }
        if (!any)
            break;
        merged.clear();
        for (size_t p = 0; p < parts.size(); ++p) {
            const Pair* pair = current(p);
            if (!pair || pair->key != next)
                continue;
            one.clear();
            parts[p].segment->postings(*pair, &one);
            ++cursors[p].at;
            for (const TermHits& h : one)
                if (const qint64 to = renumber[p][h.entry]; to >= 0)
                    merged.push_back({quint32(to), h.hits});
        }
        if (merged.empty())
            continue;
        std::sort(merged.begin(), merged.end(),
                  [](const TermHits& a, const TermHits& b) { return a.entry < b.entry; });
        writer.addGram(next, merged.data(), merged.data() + merged.size());
    }
    return writer.finish();
}

std::shared_ptr<const IndexSegment> IndexSegment::open(const QString& path, const AtRestCodec* codec,
                                                       QString* error, bool* plainOnDisk)
{
    if (plainOnDisk)
        *plainOnDisk = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return nullptr;
    }
    const auto opened = [&]() -> std::shared_ptr<const IndexSegment> {
        QByteArray plain;
        file.seek(0);
        const QByteArray stored = file.readAll();
        if (!codec->open(stored, &plain, error))
            return nullptr;
        if (plainOnDisk)
            *plainOnDisk = plain == stored;
        return fromBytes(std::move(plain), error);
    };
    if (codec && codec->seals())
        return opened();
    // Plain: mapped, the checksum taken by reading, so that only what searches touch stays in memory.
    auto segment = std::make_shared<IndexSegment>();
    if (segment->mapChecked(file, error))
        return segment;
    // Written sealed before the diary was made plain again: the codec still opens it.
    return codec ? opened() : nullptr;
}

bool IndexSegment::mapChecked(QFile& file, QString* error)
{
    const qint64 size = file.size();
    const QByteArray head = file.read(HeaderSize);
    if (head.size() < HeaderSize) {
        *error = QStringLiteral("cut short");
        return false;
    }
    quint64 sum = 0xcbf29ce484222325ULL;
    for (;;) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        // Chunks are multiples of eight bytes except the last, so the sum is the one of the whole.
        sum = checksum(reinterpret_cast<const uchar*>(chunk.constData()), chunk.size(), sum);
    }
    if (sum != get<quint64>(reinterpret_cast<const uchar*>(head.constData()) + 64)) {
        *error = QStringLiteral("checksum");
        return false;
    }
    m_file.setFileName(file.fileName());
    if (!m_file.open(QIODevice::ReadOnly) || m_file.size() != size || !(m_data = m_file.map(0, size))) {
        *error = m_file.errorString();
        return false;
    }
    m_size = size;
    return parse(error);
}

std::shared_ptr<const IndexSegment> IndexSegment::fromBytes(QByteArray bytes, QString* error)
{
    auto segment = std::make_shared<IndexSegment>();
    segment->m_owned = std::move(bytes);
    segment->m_data = reinterpret_cast<const uchar*>(segment->m_owned.constData());
    segment->m_size = segment->m_owned.size();
    if (segment->m_size < HeaderSize) {
        *error = QStringLiteral("cut short");
        return nullptr;
    }
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION // the fuzz target changes bytes behind the checksum
    if (checksum(segment->m_data + HeaderSize, segment->m_size - HeaderSize) !=
        get<quint64>(segment->m_data + 64)) {
        *error = QStringLiteral("checksum");
        return nullptr;
    }
#endif
    if (!segment->parse(error))
        return nullptr;
    return segment;
}

bool IndexSegment::parse(QString* error)
{
    const auto fail = [error](const char* why) {
        *error = QString::fromLatin1(why);
        return false;
    };
    const uchar* d = m_data;
    if (m_size < HeaderSize || get<quint32>(d) != SegmentMagic || get<quint32>(d + 4) != SegmentVersion)
        return fail("not a segment of this version");
    m_scrambleKey = quint8(get<quint32>(d + 8));
    const quint32 count = get<quint32>(d + 12);
    m_gramCount = get<quint32>(d + 16);
    m_blockCount = get<quint32>(d + 20);
    m_groupCount = (m_gramCount + PairsPerGroup - 1) / PairsPerGroup;
    const quint64 entriesAt = get<quint64>(d + 24), textsAt = get<quint64>(d + 32),
                  postingsAt = get<quint64>(d + 40), pairsAt = get<quint64>(d + 48),
                  total = get<quint64>(d + 56);
    if (total != quint64(m_size) || entriesAt != quint64(HeaderSize) || textsAt < entriesAt + 8 ||
        postingsAt < textsAt || pairsAt < postingsAt || pairsAt > total ||
        quint64(m_groupCount) * GroupRecord > total - pairsAt || m_blockCount > count)
        return fail("damaged header");

    // The entries.
    const quint32 unpackedSize = get<quint32>(d + entriesAt);
    const quint32 packedSize = get<quint32>(d + entriesAt + 4);
    if (entriesAt + 8 + packedSize != textsAt)
        return fail("damaged entries");
    const QByteArray records = count ? unpack(d + entriesAt + 8, packedSize, unpackedSize) : QByteArray();
    if (quint64(records.size()) != (count ? unpackedSize : 0) ||
        quint64(count) * EntryFixed > quint64(records.size()))
        return fail("damaged entries");
    m_entries.resize(count);
    const uchar* p = reinterpret_cast<const uchar*>(records.constData());
    const uchar* end = p + records.size();
    for (SegmentEntry& e : m_entries) {
        if (end - p < EntryFixed)
            return fail("damaged entries");
        e.category = p[0];
        e.readable = p[1] & Readable;
        e.scrambled = p[1] & Scrambled;
        const quint16 nameLength = get<quint16>(p + 2);
        e.size = get<qint64>(p + 4);
        e.modified = get<qint64>(p + 12);
        e.changed = get<qint64>(p + 20);
        p += EntryFixed;
        if (end - p < nameLength * 2)
            return fail("damaged entries");
        e.name.resize(nameLength);
        std::memcpy(e.name.data(), p, size_t(nameLength) * 2);
        p += nameLength * 2;
    }
    if (p != end)
        return fail("damaged entries");

    // The character table and the block table.
    if (postingsAt - textsAt < 4)
        return fail("damaged texts");
    const quint32 units = get<quint32>(d + textsAt);
    const quint64 dictionaryAt = textsAt + 4 + quint64(units) * UnitRecord;
    if (units > 0x10000 || dictionaryAt + 4 > postingsAt)
        return fail("damaged texts");
    const quint32 dictionaryBytes = get<quint32>(d + dictionaryAt);
    const quint64 blocksAt = dictionaryAt + 4 + dictionaryBytes;
    if (blocksAt + (quint64(m_blockCount) + 1) * BlockRecord > postingsAt)
        return fail("damaged texts");
    if (dictionaryBytes > 0) {
        m_dictionary.reset(ZSTD_createDDict(d + dictionaryAt + 4, dictionaryBytes), ZSTD_freeDDict);
        if (!m_dictionary)
            return fail("damaged texts");
    }
    m_units.resize(units);
    m_unitUse.resize(units);
    for (quint32 u = 0; u < units; ++u) {
        m_units[u] = get<quint16>(d + textsAt + 4 + u * UnitRecord);
        m_unitUse[u] = get<quint32>(d + textsAt + 4 + u * UnitRecord + 2);
    }
    m_blocks = d + blocksAt;
    quint64 previous = blocksAt + (quint64(m_blockCount) + 1) * BlockRecord;
    for (quint32 b = 0; b <= m_blockCount; ++b) {
        const quint32 first = get<quint32>(m_blocks + b * BlockRecord);
        const quint64 at = get<quint64>(m_blocks + b * BlockRecord + 4);
        const bool firstRight = b == 0 ? first == 0
                                : b == m_blockCount
                                    ? first == count && first > get<quint32>(m_blocks + (b - 1) * BlockRecord)
                                    : first > get<quint32>(m_blocks + (b - 1) * BlockRecord);
        if (!firstRight || at < previous || at > postingsAt || (b > 0 && at == previous))
            return fail("damaged texts");
        previous = at;
    }
    if (previous != postingsAt || (count > 0) != (m_blockCount > 0))
        return fail("damaged texts");

    // The pair table is looked at where a search reads it (pairGroup()), not here: walking it would bring
    // all of it into memory at every opening.
    m_groups = d + pairsAt;
    m_recordsStart = qint64(pairsAt) + qint64(m_groupCount) * GroupRecord;
    m_postingsStart = qint64(postingsAt);
    m_postingsEnd = qint64(pairsAt);
    m_serial = ++segmentSerials();
    return true;
}

const UnpackedTextBlock* IndexSegment::textBlock(quint32 block) const
{
    thread_local std::array<UnpackedTextBlock, CachedBlocks> cache;
    thread_local int nextSlot = 0;
    for (const UnpackedTextBlock& b : cache)
        if (b.segment == m_serial && b.block == block)
            return &b;
    const qint64 from = qint64(get<quint64>(m_blocks + block * BlockRecord + 4));
    const qint64 to = qint64(get<quint64>(m_blocks + (block + 1) * BlockRecord + 4));
    QByteArray packed;
    const uchar* bytes = m_data + from;
    if (m_owned.isEmpty()) {
        // Mapped: the blocks are read rather than touched in the map, so that a search that looks
        // through many of them leaves none in the program's memory.
        packed.resize(to - from);
        if (::pread(m_file.handle(), packed.data(), size_t(to - from), off_t(from)) != to - from)
            return nullptr;
        bytes = reinterpret_cast<const uchar*>(packed.constData());
    }
    const auto size = ZSTD_getFrameContentSize(bytes, size_t(to - from));
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        return nullptr;
    UnpackedTextBlock& slot = cache[size_t(nextSlot)];
    slot.segment = 0;
    slot.bytes = unpack(bytes, to - from, qint64(size), m_dictionary.get());
    // Where each of the block's texts starts, so that reading one does not walk those before it.
    const quint32 entries =
        get<quint32>(m_blocks + (block + 1) * BlockRecord) - get<quint32>(m_blocks + block * BlockRecord);
    const uchar* start = reinterpret_cast<const uchar*>(slot.bytes.constData());
    const uchar* p = start;
    const uchar* end = p + slot.bytes.size();
    slot.texts.clear();
    for (quint32 e = 0; e < entries; ++e) {
        quint32 length = 0;
        if (!getVarint(p, end, &length) || length > quint64(end - p))
            return nullptr;
        slot.texts.push_back({quint32(p - start), quint32(p - start) + length});
        p += length;
    }
    if (p != end)
        return nullptr;
    slot.segment = m_serial;
    slot.block = block;
    nextSlot = (nextSlot + 1) % CachedBlocks;
    return &slot;
}

QString IndexSegment::text(int i, bool* ok) const
{
    if (ok)
        *ok = false;
    if (i < 0 || i >= size())
        return {};
    // The block holding the entry: the last whose first entry is not after it.
    quint32 lo = 0, hi = m_blockCount;
    while (hi - lo > 1) {
        const quint32 mid = (lo + hi) / 2;
        if (get<quint32>(m_blocks + mid * BlockRecord) <= quint32(i))
            lo = mid;
        else
            hi = mid;
    }
    const UnpackedTextBlock* block = textBlock(lo);
    if (!block)
        return {};
    const quint32 k = quint32(i) - get<quint32>(m_blocks + lo * BlockRecord);
    const uchar* start = reinterpret_cast<const uchar*>(block->bytes.constData());
    const uchar* p = start + block->texts[k].first;
    const uchar* stop = start + block->texts[k].second;
    QString text(qsizetype(stop - p), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const char16_t* units = m_units.data();
    const quint32 unitCount = quint32(m_units.size());
    while (p < stop) {
        const uchar b = *p++;
        quint32 r;
        if (b < OneByteRanks) {
            r = b;
        } else if (b == RawUnit) {
            if (stop - p < 2)
                return {};
            *out++ = get<quint16>(p);
            p += 2;
            continue;
        } else {
            if (p == stop)
                return {};
            r = OneByteRanks + ((quint32(b) - 0x80) << 8 | *p++);
        }
        if (r >= unitCount)
            return {};
        *out++ = units[r];
    }
    text.resize(out - reinterpret_cast<char16_t*>(text.data()));
    if (ok)
        *ok = true;
    return text;
}

bool IndexSegment::pairGroup(quint32 group, std::vector<Pair>* out) const
{
    if (group >= m_groupCount)
        return false;
    const uchar* g = m_groups + group * GroupRecord;
    quint32 key = get<quint32>(g);
    const quint64 recordsFrom = quint64(m_recordsStart) + get<quint32>(g + 4);
    const quint64 recordsTo = group + 1 < m_groupCount
                                  ? quint64(m_recordsStart) + get<quint32>(g + GroupRecord + 4)
                                  : quint64(m_size);
    quint64 postingsAt = get<quint64>(g + 8);
    if (recordsFrom > recordsTo || recordsTo > quint64(m_size) || postingsAt < quint64(m_postingsStart))
        return false;
    const uchar* p = m_data + recordsFrom;
    const uchar* end = m_data + recordsTo;
    const quint32 pairsHere = std::min(PairsPerGroup, m_gramCount - group * PairsPerGroup);
    for (quint32 k = 0; k < pairsHere; ++k) {
        quint32 delta = 0, length = 0;
        if (!getVarint(p, end, &delta) || !getVarint(p, end, &length) || (k > 0 && delta == 0) ||
            (k == 0 && delta != 0))
            return false;
        key += delta;
        const quint64 to = postingsAt + (length >> 2);
        if (to > quint64(m_postingsEnd))
            return false;
        if ((length & 3) > RiceForm)
            return false;
        out->push_back({key, postingsAt, to, quint8(length & 3)});
        postingsAt = to;
    }
    return true;
}

std::vector<IndexSegment::Pair> IndexSegment::pairs(quint32 from, quint32 to) const
{
    std::vector<Pair> out;
    // The last group whose first key is not after from.
    quint32 lo = 0, hi = m_groupCount;
    while (lo < hi) {
        const quint32 mid = (lo + hi) / 2;
        if (get<quint32>(m_groups + mid * GroupRecord) <= from)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::vector<Pair> group;
    for (quint32 g = lo > 0 ? lo - 1 : 0; g < m_groupCount; ++g) {
        if (get<quint32>(m_groups + g * GroupRecord) > to)
            break;
        group.clear();
        if (!pairGroup(g, &group))
            break; // damaged: what was read stands
        for (const Pair& pair : group)
            if (pair.key >= from && pair.key <= to)
                out.push_back(pair);
    }
    return out;
}

void IndexSegment::postings(const Pair& pair, std::vector<TermHits>* out) const
{
    const uchar* p = m_data + pair.from;
    const uchar* end = m_data + pair.to;
    const quint32 entries = quint32(size());
    const size_t first = out->size();
    const auto damaged = [&] { out->resize(first); }; // nothing of this pair
    if (pair.form == BitmapForm) {
        const qint64 presence = (qint64(entries) + 7) / 8;
        if (end - p < presence)
            return;
        BitReader counts(p + presence, end);
        for (qint64 byte = 0; byte < presence; ++byte)
            for (uint bits = p[byte]; bits; bits &= bits - 1) {
                const quint32 entry = quint32(byte * 8 + std::countr_zero(bits));
                quint32 hits = 0;
                if (entry >= entries || !getGamma(counts, &hits))
                    return damaged();
                out->push_back({entry, hits});
            }
        return;
    }
    if (pair.form == RiceForm) {
        quint32 held = 0;
        if (p >= end)
            return;
        const int k = *p++;
        if (k > 30 || !getVarint(p, end, &held) || held > entries)
            return;
        BitReader bits(p, end);
        qint64 entry = -1;
        for (quint32 n = 0; n < held; ++n) {
            quint64 high = 0;
            quint32 low = 0, hits = 0;
            if (!bits.ones(entries, &high) || !bits.get(k, &low) || !getGamma(bits, &hits))
                return damaged();
            entry += qint64((high << k) | low) + 1;
            if (entry >= entries)
                return damaged();
            out->push_back({quint32(entry), hits});
        }
        return;
    }
    qint64 entry = -1;
    while (p < end) {
        quint32 v = 0, more = 0;
        if (!getVarint(p, end, &v) || (v >> 1) == 0 || ((v & 1) && !getVarint(p, end, &more)))
            return; // damaged: what was read stands
        entry += v >> 1;
        if (entry >= entries)
            return;
        out->push_back({quint32(entry), (v & 1) ? more + 2 : 1});
    }
}

void IndexSegment::postings(quint32 gram, std::vector<TermHits>* out) const
{
    const std::vector<Pair> found = pairs(gram, gram);
    if (!found.empty())
        postings(found.front(), out);
}

std::vector<TermHits> IndexSegment::find(const QString& word, const std::vector<bool>* candidates) const
{
    std::vector<TermHits> out;
    const qsizetype n = word.size();
    if (n == 0 || m_entries.empty())
        return out;
    const auto wanted = [candidates](quint32 e) { return !candidates || (*candidates)[e]; };
    const char16_t* w = reinterpret_cast<const char16_t*>(word.utf16());
    if (n == 1) {
        // Every place of the character starts one pair: the counts of all its pairs add up.
        std::vector<quint32> counts(m_entries.size(), 0);
        std::vector<TermHits> one;
        for (const Pair& pair : pairs(gramKey(w[0], 0), gramKey(w[0], 0xffff))) {
            one.clear();
            postings(pair, &one);
            for (const TermHits& h : one)
                counts[h.entry] += h.hits;
        }
        for (quint32 e = 0; e < counts.size(); ++e)
            if (counts[e] && wanted(e))
                out.push_back({e, counts[e]});
        return out;
    }
    // The entries that hold every pair of the word, starting from the rarest pair.
    std::vector<quint32> grams;
    for (qsizetype k = 0; k + 1 < n; ++k)
        grams.push_back(gramKey(w[k], w[k + 1]));
    std::sort(grams.begin(), grams.end());
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    std::vector<std::vector<TermHits>> lists(grams.size());
    for (size_t g = 0; g < grams.size(); ++g) {
        postings(grams[g], &lists[g]);
        if (lists[g].empty())
            return out;
    }
    std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (const TermHits& h : lists[0])
        if (wanted(h.entry))
            out.push_back(h);
    for (size_t g = 1; g < lists.size() && !out.empty(); ++g) {
        std::vector<TermHits> kept;
        auto it = lists[g].begin();
        for (const TermHits& h : out) {
            it = std::lower_bound(it, lists[g].end(), h.entry,
                                  [](const TermHits& x, quint32 e) { return x.entry < e; });
            if (it == lists[g].end())
                break;
            if (it->entry == h.entry)
                kept.push_back(h);
        }
        out = std::move(kept);
    }
    // Two different characters: the pair's count is the word's (unless the second is the end mark's
    // value, whose pair every text ending in the first character has). Otherwise the texts say where the
    // word stands as a whole, and how often without overlaps.
    if (n == 2 && w[0] != w[1] && w[1] != 0)
        return out;
    std::vector<TermHits> verified;
    const QStringList terms{word};
    for (const TermHits& h : out) {
        const QString folded = foldForSearch(text(int(h.entry)));
        if (const qsizetype hits = findTerms(folded, terms).size(); hits > 0)
            verified.push_back({h.entry, quint32(hits)});
    }
    return verified;
}

} // namespace quillora
