#include "store/IndexSegment.h"
#include "store/DiarySearch.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace quillora {

namespace {

// The layout of a segment file, all numbers little-endian:
//   header (72 bytes): magic, version, scramble key, entry count, pair count, (unused),
//                      offsets of the entries, the text table, the pair table and the postings,
//                      the file's size, a checksum of everything after the header
//   entries: category (u8), flags (u8), name length (u16, UTF-16 units), size, modified, changed
//            (i64 each), the name (UTF-16)
//   text table: (entries + 1) offsets (u64); each text is UTF-16
//   pair table: per pair its key (u32) and the offset of its postings (u64); then the end offset
//   postings: per entry holding the pair, varint((number - previous number) << 1 | more than once),
//             then varint(count - 2) when more than once
constexpr quint32 SegmentMagic = 0x53584451; // "QDXS"
constexpr quint32 SegmentVersion = 1;
constexpr qint64 HeaderSize = 72;
constexpr int EntryFixed = 1 + 1 + 2 + 8 * 3;
constexpr int GramRecord = 4 + 8;
constexpr quint8 Readable = 1;
constexpr quint8 Scrambled = 2;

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

void putVarint(QByteArray& out, quint32 v)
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

struct Posting
{
    quint32 key;
    quint32 entry;
    quint32 count;
};

void encodePostings(QByteArray& out, const TermHits* begin, const TermHits* end)
{
    qint64 previous = -1;
    for (const TermHits* h = begin; h != end; ++h) {
        const quint32 delta = quint32(qint64(h->entry) - previous);
        putVarint(out, (delta << 1) | (h->hits > 1 ? 1 : 0));
        if (h->hits > 1)
            putVarint(out, h->hits - 2);
        previous = h->entry;
    }
}

QByteArray textBytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// What a segment's file holds, laid out by the writers below.
class SegmentWriter
{
public:
    SegmentWriter(quint32 entries, quint8 scrambleKey)
    {
        m_out.resize(HeaderSize);
        m_out.fill(0);
        putAt<quint32>(m_out, 0, SegmentMagic);
        putAt<quint32>(m_out, 4, SegmentVersion);
        putAt<quint32>(m_out, 8, scrambleKey);
        putAt<quint32>(m_out, 12, entries);
        putAt<quint64>(m_out, 24, quint64(m_out.size()));
    }

    void addEntry(const SegmentEntry& e)
    {
        put<quint8>(m_out, quint8(e.category));
        put<quint8>(m_out, quint8((e.readable ? Readable : 0) | (e.scrambled ? Scrambled : 0)));
        const QString name = e.name.left(0xffff);
        put<quint16>(m_out, quint16(name.size()));
        put<qint64>(m_out, e.size);
        put<qint64>(m_out, e.modified);
        put<qint64>(m_out, e.changed);
        m_out.append(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    }

    // After every entry: the texts, already compressed, in entry order.
    void addTexts(const std::vector<QByteArray>& texts)
    {
        putAt<quint64>(m_out, 32, quint64(m_out.size()));
        qint64 at = m_out.size() + qint64(texts.size() + 1) * 8;
        for (const QByteArray& t : texts) {
            put<quint64>(m_out, quint64(at));
            at += t.size();
        }
        put<quint64>(m_out, quint64(at));
        for (const QByteArray& t : texts)
            m_out.append(t);
    }

    // Then the pairs, each with its postings encoded, in key order.
    void addGram(quint32 key, const QByteArray& encoded)
    {
        m_keys.push_back(key);
        m_postingOffsets.push_back(quint64(m_postings.size()));
        m_postings.append(encoded);
    }

    QByteArray finish()
    {
        putAt<quint32>(m_out, 16, quint32(m_keys.size()));
        putAt<quint64>(m_out, 40, quint64(m_out.size()));
        const qint64 postingsAt = m_out.size() + qint64(m_keys.size()) * GramRecord + 8;
        for (size_t i = 0; i < m_keys.size(); ++i) {
            put<quint32>(m_out, m_keys[i]);
            put<quint64>(m_out, quint64(postingsAt) + m_postingOffsets[i]);
        }
        put<quint64>(m_out, quint64(postingsAt + m_postings.size()));
        putAt<quint64>(m_out, 48, quint64(m_out.size()));
        m_out.append(m_postings);
        putAt<quint64>(m_out, 56, quint64(m_out.size()));
        putAt<quint64>(m_out, 64,
                       checksum(reinterpret_cast<const uchar*>(m_out.constData()) + HeaderSize,
                                m_out.size() - HeaderSize));
        return std::move(m_out);
    }

private:
    QByteArray m_out;
    QByteArray m_postings;
    std::vector<quint32> m_keys;
    std::vector<quint64> m_postingOffsets;
};

} // namespace

QByteArray IndexSegment::build(const std::vector<SegmentInput>& entries, quint8 scrambleKey)
{
    SegmentWriter writer(quint32(entries.size()), scrambleKey);
    std::vector<QByteArray> texts;
    texts.reserve(entries.size());
    std::vector<Posting> postings;
    std::vector<quint32> keys;
    for (size_t i = 0; i < entries.size(); ++i) {
        writer.addEntry(entries[i].entry);
        texts.push_back(textBytes(entries[i].text));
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
    writer.addTexts(texts);
    std::stable_sort(postings.begin(), postings.end(),
                     [](const Posting& a, const Posting& b) { return a.key < b.key; });
    std::vector<TermHits> list;
    QByteArray encoded;
    for (size_t k = 0; k < postings.size();) {
        list.clear();
        size_t run = k;
        for (; run < postings.size() && postings[run].key == postings[k].key; ++run)
            list.push_back({postings[run].entry, postings[run].count});
        encoded.clear();
        encodePostings(encoded, list.data(), list.data() + list.size());
        writer.addGram(postings[k].key, encoded);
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
    SegmentWriter writer(quint32(order.size()), scrambleKey);
    std::vector<QByteArray> texts;
    texts.reserve(order.size());
    for (size_t n = 0; n < order.size(); ++n) {
        const IndexSegment* s = parts[order[n].part].segment;
        renumber[order[n].part][size_t(order[n].entry)] = qint64(n);
        SegmentEntry e = s->entry(order[n].entry);
        e.scrambled = (*parts[order[n].part].scrambled)[size_t(order[n].entry)];
        writer.addEntry(e);
        const qint64 from = qint64(get<quint64>(s->m_textTable + order[n].entry * 8));
        const qint64 to = qint64(get<quint64>(s->m_textTable + (order[n].entry + 1) * 8));
        texts.push_back(QByteArray(reinterpret_cast<const char*>(s->m_data + from), to - from));
    }
    writer.addTexts(texts);

    // Every pair of any part, in key order, with the postings of all parts renumbered.
    std::vector<quint32> cursor(parts.size(), 0);
    std::vector<TermHits> merged;
    std::vector<TermHits> one;
    QByteArray encoded;
    for (;;) {
        bool any = false;
        quint32 next = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            const IndexSegment* s = parts[p].segment;
            if (cursor[p] < s->m_gramCount) {
                const quint32 k = get<quint32>(s->m_grams + cursor[p] * GramRecord);
                if (!any || k < next)
                    next = k;
                any = true;
            }
        }
        if (!any)
            break;
        merged.clear();
        for (size_t p = 0; p < parts.size(); ++p) {
            const IndexSegment* s = parts[p].segment;
            if (cursor[p] >= s->m_gramCount || get<quint32>(s->m_grams + cursor[p] * GramRecord) != next)
                continue;
            one.clear();
            s->postings(next, &one);
            ++cursor[p];
            for (const TermHits& h : one)
                if (const qint64 to = renumber[p][h.entry]; to >= 0)
                    merged.push_back({quint32(to), h.hits});
        }
        if (merged.empty())
            continue;
        std::sort(merged.begin(), merged.end(),
                  [](const TermHits& a, const TermHits& b) { return a.entry < b.entry; });
        encoded.clear();
        encodePostings(encoded, merged.data(), merged.data() + merged.size());
        writer.addGram(next, encoded);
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
    if (segment->m_size < HeaderSize ||
        checksum(segment->m_data + HeaderSize, segment->m_size - HeaderSize) !=
            get<quint64>(segment->m_data + 64)) {
        *error = QStringLiteral("checksum");
        return nullptr;
    }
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
    const quint64 entriesAt = get<quint64>(d + 24), textsAt = get<quint64>(d + 32),
                  gramsAt = get<quint64>(d + 40), postingsAt = get<quint64>(d + 48),
                  total = get<quint64>(d + 56);
    if (total != quint64(m_size) || entriesAt != quint64(HeaderSize) || textsAt < entriesAt ||
        gramsAt < textsAt || postingsAt < gramsAt || postingsAt > total ||
        quint64(count) * EntryFixed > textsAt - entriesAt || (quint64(count) + 1) * 8 > gramsAt - textsAt ||
        quint64(m_gramCount) * GramRecord + 8 != postingsAt - gramsAt)
        return fail("damaged header");
    m_entries.resize(count);
    const uchar* p = d + entriesAt;
    const uchar* end = d + textsAt;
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
    m_textTable = d + textsAt;
    quint64 previous = textsAt + (quint64(count) + 1) * 8;
    for (quint32 i = 0; i <= count; ++i) {
        const quint64 at = get<quint64>(m_textTable + i * 8);
        if (at < previous || at > gramsAt)
            return fail("damaged texts");
        previous = at;
    }
    if (previous != gramsAt)
        return fail("damaged texts");
    // The pair table is looked at where a search reads it (postings()), not here: walking it would bring
    // all of it into memory at every opening.
    m_grams = d + gramsAt;
    m_postingsStart = qint64(postingsAt);
    return true;
}

QString IndexSegment::text(int i, bool* ok) const
{
    const qint64 from = qint64(get<quint64>(m_textTable + i * 8));
    const qint64 to = qint64(get<quint64>(m_textTable + (i + 1) * 8));
    bool good = (to - from) % 2 == 0;
    QString text;
    if (good && to > from) {
        text.resize((to - from) / 2);
        if (m_owned.isEmpty()) {
            // Mapped: the texts are read rather than touched in the map, so that a search that looks
            // through many of them leaves none in the program's memory.
            good = ::pread(m_file.handle(), text.data(), size_t(to - from), off_t(from)) == to - from;
        } else {
            std::memcpy(text.data(), m_data + from, size_t(to - from));
        }
    }
    if (ok)
        *ok = good;
    return good ? text : QString();
}

std::pair<quint32, quint32> IndexSegment::gramRange(quint32 from, quint32 to) const
{
    const auto lower = [this](quint32 key) {
        quint32 lo = 0, hi = m_gramCount;
        while (lo < hi) {
            const quint32 mid = (lo + hi) / 2;
            if (get<quint32>(m_grams + mid * GramRecord) < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    const quint32 first = lower(from);
    const quint32 last = to == 0xffffffffu ? m_gramCount : lower(to + 1);
    return {first, std::max(first, last)};
}

void IndexSegment::postings(quint32 gram, std::vector<TermHits>* out) const
{
    const auto [first, last] = gramRange(gram, gram);
    if (first == last)
        return;
    const quint64 from = get<quint64>(m_grams + first * GramRecord + 4);
    const quint64 to = get<quint64>(m_grams + (first + 1) * GramRecord + (first + 1 < m_gramCount ? 4 : 0));
    if (from < quint64(m_postingsStart) || to > quint64(m_size) || from > to)
        return; // damaged: nothing is read outside the postings
    const uchar* p = m_data + from;
    const uchar* end = m_data + to;
    qint64 entry = -1;
    while (p < end) {
        quint32 v = 0, more = 0;
        if (!getVarint(p, end, &v) || ((v & 1) && !getVarint(p, end, &more)))
            return; // damaged: what was read stands
        entry += v >> 1;
        if (entry >= size())
            return;
        out->push_back({quint32(entry), (v & 1) ? more + 2 : 1});
    }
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
        const auto [first, last] = gramRange(gramKey(w[0], 0), gramKey(w[0], 0xffff));
        std::vector<TermHits> one;
        for (quint32 g = first; g < last; ++g) {
            one.clear();
            postings(get<quint32>(m_grams + g * GramRecord), &one);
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
    // Two different characters: the pair's count is the word's. Otherwise the texts say where the word
    // stands as a whole, and how often without overlaps.
    if (n == 2 && w[0] != w[1])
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
