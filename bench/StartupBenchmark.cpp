// From the start of the process to its first window on screen: an empty Qt window against the
// program's sign-in window, at a first start (no settings, no program folder yet: the initial
// password is hashed) and at a later start. Each run is a new process (quillora-start-probe, and
// quillora-empty-probe for the empty window, and for one with a line of Chinese).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString probe(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// One run of the probe in \a home (settings) with \a folder as the program folder; the time until it
// reports its window on screen, or a negative time when it failed.
double startOnce(const char* mode, const QString& home, const QString& folder)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    if (QByteArray(mode) == "empty")
        run.start(probe("quillora-empty-probe"), {});
    else if (QByteArray(mode) == "chinese")
        run.start(probe("quillora-empty-probe"), {QStringLiteral("chinese")});
    else
        run.start(probe("quillora-start-probe"), {folder});
    while (run.state() != QProcess::NotRunning && !run.canReadLine())
        run.waitForReadyRead(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const bool shown = run.readLine().startsWith("on screen");
    run.waitForFinished(-1);
    return shown ? seconds : -1;
}

void run(benchmark::State& state, const char* mode, bool firstStart)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("program"));
    if (!firstStart && startOnce(mode, home.path(), folder) < 0) { // the first start, untimed
        state.SkipWithError("the probe did not start");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir fresh;
        const QString where = firstStart ? fresh.path() : home.path();
        const double seconds =
            startOnce(mode, where, firstStart ? fresh.filePath(QStringLiteral("program")) : folder);
        if (seconds < 0) {
            state.SkipWithError("the probe did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void emptyQtWindow(benchmark::State& state)
{
    run(state, "empty", true);
}
// The floor for any window that shows Chinese: Qt's font database filled and a CJK font loaded.
void qtWindowWithChineseLine(benchmark::State& state)
{
    run(state, "chinese", true);
}

void signInFirstStart(benchmark::State& state)
{
    run(state, "signin", true);
}
void signInLaterStart(benchmark::State& state)
{
    run(state, "signin", false);
}

BENCHMARK(emptyQtWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(qtWindowWithChineseLine)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(signInFirstStart)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(signInLaterStart)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
