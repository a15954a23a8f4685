#pragma once
// A generated diary for the benchmarks: entries of about 600 Chinese characters each, spread over the
// eighteen categories, written as the program writes them (RTF, standard moment names), in the user
// tree of a program folder. Deterministic: the same count gives the same diary.
#include <QString>

#include <functional>

namespace quillora::bench {

struct GeneratedDiaryInfo
{
    int entries = 0;
    qint64 rtfBytes = 0;  // of every entry file
    qint64 textChars = 0; // of the entries' plain text (UTF-16 units)
};

// Words the benchmarks look for: one that many entries hold, one that stands in about one entry of
// 30,000.
QString commonWord(); // 公园
QString rareWord();   // 琥珀

// The plain text of entry number `number` (about `chars` Chinese characters, line breaks as CR LF).
QString generatedEntryText(int number, int chars = 600);

// Writes `count` entries below programFolder/user/userb/ (folders made as needed); an entry whose file is
// there already is kept. progress, when given, hears the number written so far now and then.
GeneratedDiaryInfo generateDiary(const QString& programFolder, int count,
                                 const std::function<void(int)>& progress = {});

} // namespace quillora::bench
