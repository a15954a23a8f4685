#pragma once
#include "store/AtRest.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

struct ZSTD_DDict_s;

namespace quillora {

struct UnpackedTextBlock;

// One entry as a segment keeps it: where its file is, the state of the file when its text was taken,
// and whether its text could be read and looks scrambled.
struct SegmentEntry
{
    int category = 0;
    QString name;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool readable = true;
    bool scrambled = false;
};

// An entry with its plain text, as a segment is built from.
struct SegmentInput
{
    SegmentEntry entry;
    QString text;
};

// How often one search word stands in one entry of a segment.
struct TermHits
{
    quint32 entry = 0; // the entry's number in its segment
    quint32 hits = 0;
};

// A part of the search index: a set of entries in category and name order, their texts (packed)
// and, for every pair of neighbouring characters of the folded texts, the entries it stands in and how
// often. A word of two characters is answered from the pairs alone; a longer word by the entries that
// hold all its pairs, looked at in their texts; one character by every pair it starts (each text ends
// with a pair of its last character and an end mark, so every character starts one).
//
// A segment is written once and never changed. On disk it is one file: plain, it is mapped and only
// the pages a search touches are read; sealed by the diary's codec, it is opened into memory whole.
class IndexSegment
{
public:
    // The bytes of a segment of these entries (already in category and name order).
    static QByteArray build(const std::vector<SegmentInput>& entries, quint8 scrambleKey);
    // The bytes of one segment holding the entries of several, those whose keep flag is set, in
    // category and name order (each part's entries are in that order already), with the scrambled
    // flags given (told by scrambleKey).
    struct Part
    {
        const IndexSegment* segment;
        const std::vector<bool>* keep;
        const std::vector<bool>* scrambled;
    };
    static QByteArray merge(const std::vector<Part>& parts, quint8 scrambleKey);

    // Opens a segment file (through the codec when it is sealed); null with the reason when the file
    // cannot be read, is damaged or of another version.
    // *plainOnDisk (when given) tells whether the file was kept plain.
    static std::shared_ptr<const IndexSegment> open(const QString& path, const AtRestCodec* codec,
                                                    QString* error, bool* plainOnDisk = nullptr);
    // The same from bytes already in memory (plain).
    static std::shared_ptr<const IndexSegment> fromBytes(QByteArray bytes, QString* error);

    int size() const { return int(m_entries.size()); }
    const SegmentEntry& entry(int i) const { return m_entries[size_t(i)]; }
    quint8 scrambleKey() const { return m_scrambleKey; }
    qint64 bytes() const { return m_size; }

    // The entry's plain text; empty (and false in *ok) when its stored text is damaged.
    QString text(int i, bool* ok = nullptr) const;

    // The entries holding the folded word, with how often it stands in each (as findTerms counts),
    // by entry number; only entries whose candidate flag is set are looked at when candidates is given.
    std::vector<TermHits> find(const QString& foldedWord,
                               const std::vector<bool>* candidates = nullptr) const;

private:
    // One pair of a segment: its key and where its postings are.
    struct Pair
    {
        quint32 key = 0;
        quint64 from = 0;
        quint64 to = 0;
        quint8 form = 0; // how the postings are written: a list, a bitmap of the entries, Rice code
    };
    bool parse(QString* error);
    bool mapChecked(QFile& file, QString* error);
    // The pairs of one group of the pair table; false when the table is damaged there.
    bool pairGroup(quint32 group, std::vector<Pair>* out) const;
    // Every pair whose key is in [from, to], in key order.
    std::vector<Pair> pairs(quint32 from, quint32 to) const;
    // The postings of one pair: entry numbers and counts.
    void postings(const Pair& pair, std::vector<TermHits>* out) const;
    void postings(quint32 gram, std::vector<TermHits>* out) const;
    // A block of texts unpacked (kept by the thread until it unpacks a few others); null when damaged.
    const UnpackedTextBlock* textBlock(quint32 block) const;

    QFile m_file;       // kept open while mapped
    QByteArray m_owned; // the opened bytes of a sealed segment
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
    quint64 m_serial = 0; // tells this segment's unpacked text blocks from another's in the cache
    std::vector<SegmentEntry> m_entries;
    std::vector<char16_t> m_units;              // the characters of the texts, the most frequent first
    std::vector<quint32> m_unitUse;             // how often each stands in the texts
    std::shared_ptr<ZSTD_DDict_s> m_dictionary; // the texts' packing dictionary, if they have one
    const uchar* m_blocks = nullptr; // per text block: first entry (u32), offset (u64); one more at the end
    quint32 m_blockCount = 0;
    const uchar* m_groups =
        nullptr; // per group of pairs: first key (u32), records at (u32), postings at (u64)
    quint32 m_groupCount = 0;
    quint32 m_gramCount = 0;
    qint64 m_recordsStart = 0;
    qint64 m_postingsStart = 0;
    qint64 m_postingsEnd = 0;
    quint8 m_scrambleKey = 0;
};

// The pairs of a folded text: every pair of neighbouring units and the last one with the end mark.
inline quint32 gramKey(char16_t a, char16_t b)
{
    return (quint32(a) << 16) | b;
}

} // namespace quillora
