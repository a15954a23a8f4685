// The diary-wide search over 10,000 generated entries of about 2 KB of text each, spread over the
// eighteen categories: a search on the index in memory, the first search after the search window opens
// (index file read, every entry's file looked at), and building the index from the entries alone.
#include "platform/AtomicFile.h"
#include "platform/richtext/RtfWriter.h"
#include "store/Categories.h"
#include "store/DiaryIndex.h"
#include "store/DiaryTree.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace quillora;

namespace {

constexpr int EntryCount = 10'000;
constexpr int EntryBytes = 2 * 1024; // of UTF-8 text

// Sentences a diary is made of, mixed with a few Latin words; every entry also names its own number,
// so a word that stands in one entry only can be searched.
const char* const Sentences[] = {
    "今天的天气很好，我们去公园散步，看见湖边的柳树已经发芽了。",
    "下午在图书馆读了两个小时的书，窗外一直在下小雨。",
    "晚饭后和妈妈打了电话，她说家里的猫又胖了一圈。",
    "Meeting with the design team at 10am, then lunch at the noodle place.",
    "周末打算去爬山，不知道天气预报准不准。",
    "工作上遇到一个难题，想了一整天也没有头绪，明天再试试别的办法。",
    "读完了那本小说，结尾有点出乎意料，但想想又在情理之中。",
    "早上跑步五公里，感觉比上周轻松了不少。",
    "朋友从南方寄来一箱橘子，又甜又多汁。",
    "Practised the piano for an hour; the left hand is still too slow.",
    "傍晚的云彩特别好看，红的、紫的、金的，一层一层铺在天边。",
    "今天学会了做红烧肉，火候还差一点，下次少放些糖。",
};

QString entryText(int number, QRandomGenerator& random)
{
    QString text =
        QStringLiteral("第%1篇 编号%2\r\n").arg(number).arg(number * 7919 % 100'000, 5, 10, QLatin1Char('0'));
    while (text.toUtf8().size() < EntryBytes) {
        text += QString::fromUtf8(Sentences[random.bounded(int(std::size(Sentences)))]);
        if (random.bounded(4) == 0)
            text += QStringLiteral("\r\n");
    }
    return text;
}

struct GeneratedDiary
{
    QTemporaryDir root;
    QString tree;
    QString indexFile;
    DiaryIndex index;

    GeneratedDiary()
        : tree(root.path() + QStringLiteral("/userb/")),
          indexFile(DiaryIndex::indexFileBeside(root.path(), UserTree)), index(tree, indexFile)
    {
        QRandomGenerator random(20261213);
        for (int category = 0; category < CategoryCount; ++category)
            QDir().mkpath(categoryFolderIn(tree, category));
        for (int i = 0; i < EntryCount; ++i) {
            QTextDocument doc;
            doc.setPlainText(entryText(i, random));
            const QDateTime moment = QDateTime(QDate(2000, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 9 * 3600);
            const QString name =
                moment.toString(QStringLiteral("yyyy年MM月dd日hh时mm分ss秒")) + QStringLiteral(".mmi");
            writeFileAtomically(categoryFolderIn(tree, i % CategoryCount) + name, writeRtf(&doc));
        }
        index.refresh();
    }
};

GeneratedDiary& diary()
{
    static GeneratedDiary d;
    return d;
}

void searchInMemory(benchmark::State& state, const QString& query)
{
    const DiaryIndex& index = diary().index;
    int entries = 0;
    for (auto _ : state) {
        const SearchOutcome found = index.search(query, 500);
        entries = found.entries;
        benchmark::DoNotOptimize(found.lines.data());
    }
    state.counters["entries"] = entries;
}

void BM_SearchTwoWords(benchmark::State& state)
{
    searchInMemory(state, QStringLiteral("柳树 图书馆"));
}
BENCHMARK(BM_SearchTwoWords)->Unit(benchmark::kMillisecond);

void BM_SearchOneEntry(benchmark::State& state)
{
    searchInMemory(state, QStringLiteral("编号07919"));
}
BENCHMARK(BM_SearchOneEntry)->Unit(benchmark::kMillisecond);

void BM_SearchCommonCharacter(benchmark::State& state)
{
    searchInMemory(state, QStringLiteral("的"));
}
BENCHMARK(BM_SearchCommonCharacter)->Unit(benchmark::kMillisecond);

void BM_SearchLatinAnyCase(benchmark::State& state)
{
    searchInMemory(state, QStringLiteral("PIANO"));
}
BENCHMARK(BM_SearchLatinAnyCase)->Unit(benchmark::kMillisecond);

// What the search window does when it opens: read the index file, look at every entry's file, search.
void BM_OpenAndSearch(benchmark::State& state)
{
    GeneratedDiary& d = diary();
    int read = -1;
    for (auto _ : state) {
        DiaryIndex index(d.tree, d.indexFile);
        read = index.refresh().read;
        benchmark::DoNotOptimize(index.search(QStringLiteral("柳树 图书馆"), 500).entries);
    }
    state.counters["entries read"] = read; // 0: everything came from the index file
}
BENCHMARK(BM_OpenAndSearch)->Unit(benchmark::kMillisecond);

// The first search ever, or after the index file was lost: every entry is read through the RTF reader.
void BM_BuildIndexFromEntries(benchmark::State& state)
{
    GeneratedDiary& d = diary();
    for (auto _ : state) {
        QFile::remove(d.indexFile);
        DiaryIndex index(d.tree, d.indexFile);
        benchmark::DoNotOptimize(index.refresh().read);
    }
}
BENCHMARK(BM_BuildIndexFromEntries)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
