// A diary of a lifetime: 100,000 generated entries of about 600 Chinese characters (quillora-make-diary
// makes the same diary; QUILLORA_LIFETIME_DIARY names its program folder, /tmp/quillora-lifetime unless
// set, and QUILLORA_LIFETIME_ENTRIES the count). What is measured:
//
// - the search index: built from the entries, opened again, its size on disk against the text's, and
//   queries (a common two-character word, a rare word, two words, one character);
// - the GUI thread while a user works, each step with an event-loop watchdog (a timer's lateness, the
//   worst is reported as "stall ms"): the main window shown, a category click, opening an entry, a save,
//   Ctrl+F with no index and the build it starts, typing a query, Ctrl+F at a later start, the calendar,
//   and every tool panel (the interface panel hfPIC among them);
// - the resident memory of the process with the index loaded ("rss MB").
#include "DiaryGenerator.h"
#include "SignedInDiary.h"
#include "StallWatchdog.h"
#include "app/SignInWindow.h"
#include "app/Startup.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryIndex.h"
#include "store/DiaryTree.h"
#include "store/DiaryVault.h"
#include "ui/diary/DiaryCalendarWindow.h"
#include "ui/diary/DiarySearchWindow.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/InterfacePanel.h"
#include "ui/main/ListPanel.h"
#include "ui/window/PictureButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

using namespace quillora;

namespace {

QString diaryFolder()
{
    const QString set = qEnvironmentVariable("QUILLORA_LIFETIME_DIARY");
    return set.isEmpty() ? QStringLiteral("/tmp/quillora-lifetime") : set;
}

int entryCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUILLORA_LIFETIME_ENTRIES", &ok);
    return ok && n > 0 ? n : 100'000;
}

// VmRSS: resident now; VmHWM: the most resident so far.
double statusMB(const char* field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double residentMB()
{
    return statusMB();
}

qint64 indexBytes(const QString& listFile)
{
    qint64 total = 0;
    const QFileInfo list(listFile);
    for (const QFileInfo& f : list.dir().entryInfoList({list.fileName() + QStringLiteral("*")}, QDir::Files))
        total += f.size();
    return total;
}

void removeIndex(const QString& listFile)
{
    const QFileInfo list(listFile);
    for (const QString& f : list.dir().entryList({list.fileName() + QStringLiteral("*")}, QDir::Files))
        QFile::remove(list.dir().filePath(f));
}

struct Lifetime
{
    QString folder = diaryFolder();
    bench::GeneratedDiaryInfo info;
    QString tree;
    QString listFile;

    Lifetime()
    {
        QElapsedTimer t;
        t.start();
        info = bench::generateDiary(folder, entryCount(), [](int done) {
            if (done % 10'000 == 0)
                std::fprintf(stderr, "diary: %d entries\n", done);
        });
        std::fprintf(stderr, "diary ready in %.1f s: %d entries, %.0f MB of RTF\n", t.elapsed() / 1000.0,
                     info.entries, info.rtfBytes / 1e6);
        const DataLayout layout(folder);
        tree = diaryTreeFolder(layout, UserTree);
        listFile = diaryIndexFile(layout, UserTree);
    }
};

Lifetime& lifetime()
{
    static Lifetime l;
    return l;
}

// ---- the index alone -------------------------------------------------------------------------------

void BM_IndexBuild(benchmark::State& state)
{
    Lifetime& l = lifetime();
    for (auto _ : state) {
        removeIndex(l.listFile);
        DiaryIndex index(l.tree, l.listFile);
        benchmark::DoNotOptimize(index.refresh().read);
    }
    const qint64 bytes = indexBytes(l.listFile);
    state.counters["index MB"] = double(bytes) / 1e6;
    state.counters["text MB (UTF-16)"] = double(l.info.textChars) * 2 / 1e6;
    state.counters["index / text"] = double(bytes) / double(l.info.textChars * 2);
    state.counters["RTF MB"] = double(l.info.rtfBytes) / 1e6;
    state.counters["peak rss MB"] = statusMB("VmHWM:");
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// What the search window's worker does at a later start: the list and segments read, every entry's
// file looked at.
void BM_IndexOpen(benchmark::State& state)
{
    Lifetime& l = lifetime();
    int read = -1;
    for (auto _ : state) {
        DiaryIndex index(l.tree, l.listFile);
        read = index.refresh().read;
    }
    state.counters["entries read"] = read;
}
BENCHMARK(BM_IndexOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The encrypted diary: the index sealed by the diary's key (segments opened whole into memory). The
// build once, then what Ctrl+F after a sign-in does: the index opened and every entry's file looked at,
// and the first search. (The entries themselves stay plain here: the vault opens both.)
void BM_SealedIndexOpenAndSearch(benchmark::State& state)
{
    Lifetime& l = lifetime();
    const QString keyFile = l.folder + QStringLiteral("/bench-sealed.key");
    QFile::remove(keyFile);
    DiaryVault vault(keyFile);
    QString error;
    if (!vault.beginTurningOn(QStringLiteral("bench-password"), &error) ||
        !vault.setState(DiaryVault::State::On, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QString listFile = l.folder + QStringLiteral("/user/search-sealed.idx");
    {
        DiaryIndex build(l.tree, listFile);
        build.setCodec(&vault);
        build.refresh();
    }
    int entries = 0;
    for (auto _ : state) {
        DiaryIndex index(l.tree, listFile);
        index.setCodec(&vault);
        index.refresh();
        entries = index.search(bench::commonWord(), DiarySearchWindow::MaxLines, 160, 10).entries;
    }
    state.counters["entries"] = entries;
    state.counters["index MB"] = double(indexBytes(listFile)) / 1e6;
    state.counters["rss MB"] = residentMB();
}
BENCHMARK(BM_SealedIndexOpenAndSearch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

DiaryIndex& openIndex()
{
    static DiaryIndex index(lifetime().tree, lifetime().listFile);
    static const bool opened = (index.refresh(), true);
    Q_UNUSED(opened);
    return index;
}

void query(benchmark::State& state, const QString& words)
{
    DiaryIndex& index = openIndex();
    SearchOutcome found;
    for (auto _ : state)
        found = index.search(words, DiarySearchWindow::MaxLines, 160, 10);
    state.counters["entries"] = found.entries;
    state.counters["hits"] = found.hits;
}
void BM_QueryCommonWord(benchmark::State& state)
{
    query(state, bench::commonWord());
}
void BM_QueryRareWord(benchmark::State& state)
{
    query(state, bench::rareWord());
}
void BM_QueryTwoWords(benchmark::State& state)
{
    query(state, bench::commonWord() + QStringLiteral(" 图书馆"));
}
void BM_QueryOneCharacter(benchmark::State& state)
{
    query(state, QStringLiteral("的"));
}
void BM_QueryThreeCharacters(benchmark::State& state)
{
    query(state, QStringLiteral("图书馆"));
}
BENCHMARK(BM_QueryCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryTwoWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryOneCharacter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryThreeCharacters)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the GUI thread ----------------------------------------------------------------------------------

struct Program
{
    std::unique_ptr<AppContext> ctx;
    Form1* window = nullptr;
    bench::StallWatchdog watchdog;

    Program()
    {
        Lifetime& l = lifetime();
        ctx = std::make_unique<AppContext>(l.folder, Services::fakes(l.folder));
        prepareProgram(*ctx);
        ctx->state().signInMode = SignInMode::User;
    }

    // Runs the event loop for ms milliseconds (or until done says so), the watchdog on; the worst stall.
    double settle(int ms, const std::function<bool()>& done = {})
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && !(done && done()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return watchdog.worstMs();
    }

    template <typename Step>
    double measure(Step step, int settleMs = 300, const std::function<bool()>& done = {})
    {
        watchdog.start();
        QCoreApplication::processEvents(); // the watchdog's first turn
        step();
        const double worst = settle(settleMs, done);
        watchdog.stop();
        return std::max(worst, watchdog.worstMs());
    }

    void openWindow(const char* name)
    {
        QWidget* w = ctx->windows().window(QString::fromLatin1(name));
        w->show();
        w->raise();
        w->activateWindow();
    }
};

Program& program()
{
    static Program p;
    return p;
}

// The GUI thread's own CPU time: what a step costs whatever else the machine runs.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// From the click on 登录 (the initial name and password filled in and checked) to the main window shown
// and painted: the sign-in window goes, the main window is made with the first category listed.
void BM_MainWindowShown(benchmark::State& state)
{
    Program& p = program();
    auto* signIn = p.ctx->windows().get<SignInWindow>();
    signIn->show();
    const auto control = [signIn](const char* name) {
        return signIn->findChild<PictureButton*>(QString::fromLatin1(name));
    };
    emit control("Label1")->clicked();
    emit control("Label2")->clicked();
    PictureButton* signInButton = control("Picture2");
    p.settle(30'000, [signInButton] { return signInButton->isEnabled(); });
    if (!signInButton->isEnabled()) {
        state.SkipWithError("the initial name and password were not taken");
        return;
    }
    double worst = 0, signedIn = 0, painted = 0, cpu = 0;
    for (auto _ : state)
        worst = p.measure([&] {
            QElapsedTimer t;
            t.start();
            const double cpuBefore = threadCpuMs();
            emit signInButton->clicked();
            signedIn = double(t.nsecsElapsed()) / 1e6;
            QCoreApplication::processEvents(); // the first paint
            painted = double(t.nsecsElapsed()) / 1e6;
            cpu = threadCpuMs() - cpuBefore;
        });
    p.window = p.ctx->windows().get<Form1>();
    state.counters["stall ms"] = worst;
    state.counters["signed in ms"] = signedIn;
    state.counters["painted ms"] = painted;
    state.counters["cpu ms"] = cpu;
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_CategoryClick(benchmark::State& state)
{
    Program& p = program();
    double worst = 0;
    int category = 2;
    for (auto _ : state)
        worst = std::max(worst, p.measure([&] {
            emit p.window->findChild<CategoryPanel*>(QStringLiteral("rjlbPIC"))->categoryClicked(category++);
        }));
    state.counters["stall ms"] = worst;
    state.counters["rows"] = p.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))->count();
}
BENCHMARK(BM_CategoryClick)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_OpenEntryAndSave(benchmark::State& state)
{
    Program& p = program();
    double open = 0, save = 0;
    for (auto _ : state) {
        const QString name =
            p.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))
                ->File1->item(p.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))->count() / 2)
                ->text();
        open = p.measure([&] { p.window->openEntry(4, name); });
        save = p.measure([&] {
            p.window->findChild<RichTextControl*>(QStringLiteral("Rich1"))
                ->append(QStringLiteral("又写了一句。"));
            emit p.window->findChild<PictureButton*>(QStringLiteral("Picture3"))->clicked();
        });
    }
    state.counters["open stall ms"] = open;
    state.counters["save stall ms"] = save;
}
BENCHMARK(BM_OpenEntryAndSave)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Ctrl+F with no index: the window on screen, then the whole first build beside it.
void BM_CtrlFWithoutIndex(benchmark::State& state)
{
    Program& p = program();
    removeIndex(lifetime().listFile);
    DiarySearchWindow* search = nullptr;
    double shownMs = 0, worst = 0, buildS = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        worst = p.measure(
            [&] {
                p.openWindow("SSfrm");
                search = p.ctx->windows().get<DiarySearchWindow>();
                QCoreApplication::processEvents();
                shownMs = t.nsecsElapsed() / 1e6;
            },
            600'000, [&] { return !search->refreshing(); });
        buildS = t.elapsed() / 1000.0;
    }
    state.counters["shown ms"] = shownMs;
    state.counters["stall ms"] = worst;
    state.counters["build s"] = buildS;
    state.counters["rss MB"] = residentMB();
}
BENCHMARK(BM_CtrlFWithoutIndex)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_TypeQuery(benchmark::State& state)
{
    Program& p = program();
    auto* search = p.ctx->windows().get<DiarySearchWindow>();
    double worst = 0;
    for (auto _ : state) {
        // a two-character word, then a three-character one (looked for in the texts)
        worst = p.measure(
            [&] {
                for (const QString& word : {bench::commonWord(), QStringLiteral("图书馆")}) {
                    search->Text1->clear();
                    for (const QChar c : word) {
                        search->Text1->insert(QString(c));
                        QCoreApplication::processEvents();
                    }
                }
            },
            10'000, [&] { return !search->searching(); });
    }
    state.counters["stall ms"] = worst;
    state.counters["rows"] = search->List1->count();
    state.counters["rss MB"] = residentMB();
}
BENCHMARK(BM_TypeQuery)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Ctrl+F at a later start: the window made anew over the index on disk; until the first answer.
void BM_CtrlFLaterStart(benchmark::State& state)
{
    Program& p = program();
    double worst = 0, answerMs = 0;
    for (auto _ : state) {
        p.ctx->windows().unload<DiarySearchWindow>();
        QElapsedTimer t;
        t.start();
        worst = p.measure(
            [&] {
                p.openWindow("SSfrm");
                p.ctx->windows().get<DiarySearchWindow>()->Text1->setText(bench::commonWord());
            },
            60'000, [&] { return p.ctx->windows().get<DiarySearchWindow>()->List1->count() > 0; });
        answerMs = t.nsecsElapsed() / 1e6;
        p.settle(60'000, [&] { return !p.ctx->windows().get<DiarySearchWindow>()->refreshing(); });
    }
    state.counters["first answer ms"] = answerMs;
    state.counters["stall ms"] = worst;
    state.counters["rss MB"] = residentMB();
}
BENCHMARK(BM_CtrlFLaterStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Calendar(benchmark::State& state)
{
    Program& p = program();
    double worst = 0;
    for (auto _ : state)
        worst = p.measure([&] { p.openWindow("RLfrm"); }, 1000);
    state.counters["stall ms"] = worst;
}
BENCHMARK(BM_Calendar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every tool panel opened in turn, the interface panel first; the worst stall of them.
void BM_ToolPanels(benchmark::State& state)
{
    Program& p = program();
    double interface = 0, worst = 0;
    for (auto _ : state) {
        p.window->activateWindow();
        interface = p.measure(
            [&] { emit p.window->findChild<PictureButton*>(QStringLiteral("Image28"))->clicked(); });
        for (const char* name :
             {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image36"}) {
            auto* b = p.window->findChild<PictureButton*>(QString::fromLatin1(name));
            worst = std::max(worst, p.measure([&] { emit b->clicked(); }));
        }
    }
    state.counters["hfPIC stall ms"] = interface;
    state.counters["stall ms"] = std::max(worst, interface);
}
BENCHMARK(BM_ToolPanels)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
