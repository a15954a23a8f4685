// The encrypted diary: saving and opening an entry sealed against the same plain, side by side, and
// turning the encryption on and off for a diary of 10,000 entries.
//
// The entry: about 60 KB of text (a long day's entry, mixed Chinese and Latin) and two pictures, saved
// and opened through the diary body the main window uses, on disk with every sync, as the program does.
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryConversion.h"
#include "store/DiaryTree.h"
#include "store/DiaryVault.h"
#include "ui/window/RichTextBody.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace quillora;

namespace {

struct Entry
{
    QTemporaryDir dir;
    RichTextControl control;
    DiaryVault vault{dir.filePath(QStringLiteral("userb.key"))};

    Entry()
    {
        QString text;
        while (text.size() < 30 * 1024)
            text += QStringLiteral(
                "今天的天气很好，我们去公园散步，看见湖边的柳树已经发芽了。Spring at last.\r\n");
        control.setText(text);
        for (int i = 0; i < 2; ++i) {
            QImage picture(200, 150, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 90, 120, 220));
            QPainter(&picture).drawEllipse(20, 20, 160, 110);
            control.setSelStart(int(i * text.size() / 2));
            control.insertPicture(picture);
        }
        vault.beginTurningOn(QStringLiteral("password"), nullptr);
    }
    const AtRestCodec* codec(bool sealed) const { return sealed ? &vault : nullptr; }
};

Entry& entry()
{
    static Entry e;
    return e;
}

// Argument 0: plain, 1: sealed.
void BM_SaveEntry(benchmark::State& state)
{
    const RichTextBody body(entry().control, entry().codec(state.range(0) == 1));
    const QString path = entry().dir.filePath(QStringLiteral("save.mmi"));
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(body.saveTo(path, &error));
}
BENCHMARK(BM_SaveEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenEntry(benchmark::State& state)
{
    const bool sealed = state.range(0) == 1;
    const QString path =
        entry().dir.filePath(sealed ? QStringLiteral("sealed.mmi") : QStringLiteral("plain.mmi"));
    RichTextBody(entry().control, entry().codec(sealed)).saveTo(path, nullptr);
    RichTextControl reader;
    RichTextBody body(reader, entry().codec(sealed));
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(body.loadFrom(path, &error, nullptr));
}
BENCHMARK(BM_OpenEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Turning on (with the real Argon2id cost of the password and the recovery code) and off again, for a
// diary of 10,000 entries of about 2 KB in its eighteen categories, every file replaced with its syncs.
void BM_TurnOnAndOff10000(benchmark::State& state)
{
    QTemporaryDir dir;
    const DataLayout layout(dir.path());
    layout.ensure();
    RichTextControl writer;
    writer.setText(QString(300, QChar(0x65E5)) + QStringLiteral(" a diary entry of a quiet day"));
    const QByteArray rtf = writer.rtfBytes();
    const QString tree = layout.dataRoot() + UserTree + QLatin1Char('/');
    for (int n = 0; n < 10'000; ++n) {
        QFile file(categoryFolderIn(tree, n % CategoryCount) + QStringLiteral("e%1.mmi").arg(n));
        file.open(QIODevice::WriteOnly);
        file.write(rtf);
    }
    for (auto _ : state) {
        DiaryVault vault(DiaryVault::keyFileOf(layout, UserTree));
        QElapsedTimer on;
        on.start();
        vault.beginTurningOn(QStringLiteral("password"), nullptr);
        const ConversionEnd sealed = completeConversion(vault, layout, UserTree);
        state.counters["on_s"] = double(on.nsecsElapsed()) / 1e9;
        QElapsedTimer off;
        off.start();
        vault.setState(DiaryVault::State::TurningOff, nullptr);
        const ConversionEnd opened = completeConversion(vault, layout, UserTree);
        state.counters["off_s"] = double(off.nsecsElapsed()) / 1e9;
        state.counters["files"] = sealed.rewrite.rewritten;
        if (!sealed.finished || !opened.finished)
            state.SkipWithError("the rewrite did not finish");
    }
}
BENCHMARK(BM_TurnOnAndOff10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
