// The main window with a growing diary: a category click (its folder read and listed) and the save of
// a one-line entry, in folders of 0, 10, 10,000 and 100,000 entries; and the window's construction.
//
// The folders are made once per run in a temporary program folder (100,000 small files take a few
// seconds). Each size has a category of its own; category 0 stays empty.
#include "SignedInDiary.h"
#include "platform/Clock.h"
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"
#include "store/DateTimeStamp.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/PictureButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTextDocument>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

using namespace quillora;

namespace {

// The category that holds a folder of that many entries.
int categoryFor(int entries)
{
    switch (entries) {
    case 0:
        return 0;
    case 10:
        return 1;
    case 10'000:
        return 2;
    default:
        return 3;
    }
}

struct Diary : bench::SignedInDiary
{
    Form1* window = nullptr;

    Diary()
    {
        window = ctx->windows().get<Form1>();
        window->show();
        for (int entries : {10, 10'000, 100'000})
            fill(ctx->layout().absolute(
                     QStringLiteral("/user/userb/%1/").arg(userFolderCode(categoryFor(entries)))),
                 entries);
        // The new files on disk before anything is timed: their write-back would land in
        // whichever benchmark runs next.
        ::sync();
    }

    // As a click on the category's button in the category panel.
    void clickCategory(int index)
    {
        emit window->findChild<CategoryPanel*>(QStringLiteral("rjlbPIC"))->categoryClicked(index);
    }

    // Entries named by the moments of a diary kept for years, a few bytes each.
    static void fill(const QString& folder, int entries)
    {
        QDir().mkpath(folder);
        QDateTime moment(QDate(2001, 1, 1), QTime(21, 0, 0));
        for (int i = 0; i < entries; ++i) {
            moment = moment.addSecs(3600 * 7 + i % 13);
            const QByteArray path =
                QFile::encodeName(folder + QLatin1Char('/') + DateTimeStamp(moment) + QStringLiteral(".mmi"));
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                (void)!::write(fd, "{\\rtf1 x}", 9);
                ::close(fd);
            }
        }
    }
};

Diary& diary()
{
    static Diary d;
    return d;
}

// A click on the category: its folder read from disk and shown whole (the click before went to
// another category, whose listing nobody keeps).
void categoryClick(benchmark::State& state)
{
    Diary& d = diary();
    const int category = categoryFor(int(state.range(0)));
    const int other = category == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.clickCategory(other);
        state.ResumeTiming();
        d.clickCategory(category);
        d.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))
            ->File1->repaint(); // laid out and painted, as the user sees it
    }
    state.counters["rows"] = double(d.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))->count());
}

// Saving a one-line entry with the category's list showing: each save a new entry (the clock moves
// on), as at the end of a day.
void saveOneLine(benchmark::State& state)
{
    Diary& d = diary();
    d.clickCategory(categoryFor(int(state.range(0))));
    auto& clock = static_cast<FakeClock&>(d.ctx->clock());
    clock.set(QDateTime(QDate(2030, 1, 1), QTime(8, 0, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        clock.advance(1);
        d.window->findChild<RichTextControl*>(QStringLiteral("Rich1"))
            ->setText(QStringLiteral("今天去公园散步，天气很好。"));
        d.window->findChild<RichTextControl*>(QStringLiteral("Rich1"))->document()->setModified(true);
        d.window->findChild<QRadioButton*>(QStringLiteral("Option1"))
            ->setChecked(true); // named by the moment: a new entry each time
        state.ResumeTiming();
        emit d.window->findChild<PictureButton*>(QStringLiteral("Picture3"))->clicked(); // 保存日记
        // What the save left for the event loop (the list's layout of the new row) and the
        // list painted: the whole cost as the user sees it.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        d.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))->File1->repaint();
    }
    state.counters["rows"] = double(d.window->findChild<ListPanel*>(QStringLiteral("lbPIC"))->count());
}

// The main window made (as a user sign-in makes it) and taken down again, in an empty diary.
void mainWindowConstruction(benchmark::State& state)
{
    bench::SignedInDiary diary;
    AppContext& ctx = *diary.ctx;
    for (auto _ : state) {
        Form1* window = ctx.windows().get<Form1>();
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        ctx.windows().unload<Form1>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

BENCHMARK(categoryClick)->Arg(10)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveOneLine)
    ->Arg(0)
    ->Arg(10)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(mainWindowConstruction)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
