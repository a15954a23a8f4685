// Feeds arbitrary bytes to the search index's segments. The input is split into entry texts (at 0xff
// bytes, each byte pair read as one UTF-16 unit, so that rare characters and surrogates come up) and a
// tail of changes. A segment built from the texts must give them back and find each probe word in the
// entries and as often as a search through the texts does, also after a merge of the segment with
// itself; the same segment with the tail's bytes changed (the build's checksum is not checked in this
// build) must be read or refused without a crash. Anything else aborts.
#include "store/DiarySearch.h"
#include "store/IndexSegment.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace quillora;

namespace {

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "fuzz_index_segment: %s\n", what);
    std::abort();
}

// Every text back, every probe found as in the texts.
void checkAgainstTexts(const IndexSegment& segment, const std::vector<SegmentInput>& inputs,
                       const QStringList& probes)
{
    if (segment.size() != int(inputs.size()))
        finding("entry count");
    for (int i = 0; i < segment.size(); ++i) {
        bool ok = false;
        if (segment.text(i, &ok) != inputs[size_t(i)].text || !ok)
            finding("text not given back");
    }
    for (const QString& probe : probes) {
        const QString folded = foldForSearch(probe);
        std::vector<TermHits> expected;
        for (size_t i = 0; i < inputs.size(); ++i)
            if (const auto n = findTerms(foldForSearch(inputs[i].text), {folded}).size())
                expected.push_back({quint32(i), quint32(n)});
        const std::vector<TermHits> found = segment.find(folded);
        if (found.size() != expected.size())
            finding("entries found differ from the texts");
        for (size_t k = 0; k < found.size(); ++k)
            if (found[k].entry != expected[k].entry || found[k].hits != expected[k].hits)
                finding("entry or count differs from the texts");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The texts, up to the first 0xfe byte; the changes after it.
    size_t textEnd = 0;
    while (textEnd < size && data[textEnd] != 0xfe)
        ++textEnd;
    std::vector<SegmentInput> inputs;
    QString text;
    const auto endEntry = [&] {
        SegmentInput in;
        in.entry.category = int(inputs.size() % 18);
        in.entry.name = QStringLiteral("e%1").arg(inputs.size(), 5, 10, QLatin1Char('0'));
        in.text = text;
        inputs.push_back(in);
        text.clear();
    };
    for (size_t i = 0; i < textEnd; ++i) {
        if (data[i] == 0xff) {
            endEntry();
        } else if (data[i] >= 0xf0 && i + 2 < textEnd) {
            text += QChar(char16_t(data[i + 1] << 8 | data[i + 2])); // any unit, surrogates included
            i += 2;
        } else {
            text += QChar(char16_t(data[i] < 0x60 ? data[i] : 0x4e00 + data[i])); // Latin or Chinese
        }
    }
    endEntry();
    std::stable_sort(inputs.begin(), inputs.end(), [](const SegmentInput& a, const SegmentInput& b) {
        return a.entry.category != b.entry.category ? a.entry.category < b.entry.category
                                                    : a.entry.name < b.entry.name;
    });
    // Probe words: pieces of the first text, and one of two characters that may stand nowhere.
    QStringList probes{QStringLiteral("\u4e01\u4e02")};
    const QString& first = inputs.front().text;
    for (qsizetype from = 0; from + 1 < first.size() && probes.size() < 6; from += 2)
        probes << first.mid(from, 1 + from % 3);

    QString error;
    const QByteArray built = IndexSegment::build(inputs, 0);
    const auto segment = IndexSegment::fromBytes(built, &error);
    if (!segment)
        finding("a built segment does not open");
    checkAgainstTexts(*segment, inputs, probes);
    const std::vector<bool> all(inputs.size(), true), none(inputs.size(), false);
    const auto merged =
        IndexSegment::fromBytes(IndexSegment::merge({{segment.get(), &all, &none}}, 0), &error);
    if (!merged)
        finding("a merged segment does not open");
    checkAgainstTexts(*merged, inputs, probes);

    // The changes: (offset, xor) pairs of three bytes.
    if (textEnd + 1 >= size)
        return 0;
    QByteArray damaged = built;
    for (size_t i = textEnd + 1; i + 2 < size; i += 3) {
        const qsizetype at = qsizetype((data[i] << 8 | data[i + 1]) % damaged.size());
        damaged[at] = char(damaged[at] ^ data[i + 2]);
    }
    if (const auto read = IndexSegment::fromBytes(damaged, &error)) {
        for (int i = 0; i < read->size(); ++i)
            read->text(i);
        for (const QString& probe : probes)
            read->find(foldForSearch(probe));
        const std::vector<bool> keep(size_t(read->size()), true), flags(size_t(read->size()), false);
        IndexSegment::merge({{read.get(), &keep, &flags}}, 0);
    }
    return 0;
}
