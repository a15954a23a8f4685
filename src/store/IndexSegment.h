#pragma once
#include "store/AtRest.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

namespace quillora {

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

// A part of the search index: a set of entries in category and name order, their texts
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
    bool parse(QString* error);
    bool mapChecked(QFile& file, QString* error);
    // The postings of one pair: entry numbers and counts.
    void postings(quint32 gram, std::vector<TermHits>* out) const;
    std::pair<quint32, quint32> gramRange(quint32 from, quint32 to) const; // [first, last) in the table

    QFile m_file;       // kept open while mapped
    QByteArray m_owned; // the opened bytes of a sealed segment
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
    std::vector<SegmentEntry> m_entries;
    const uchar* m_textTable = nullptr; // per entry: offset (u64) of its text; one more at the end
    const uchar* m_grams = nullptr;     // per pair: key (u32), offset of its postings (u64)
    quint32 m_gramCount = 0;
    qint64 m_postingsStart = 0;
    quint8 m_scrambleKey = 0;
};

// The pairs of a folded text: every pair of neighbouring units and the last one with the end mark.
inline quint32 gramKey(char16_t a, char16_t b)
{
    return (quint32(a) << 16) | b;
}

} // namespace quillora
