// A window's outline from a picture: our run scan against Qt's own ways from a picture to a region, on
// the same pictures.
#include "ui/window/RegionFromBitmap.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quillora;

namespace {

const QRgb Key = qRgb(255, 0, 255);

// A figure on the key colour, as the character frames are drawn: a body with a hole between arm and
// side, a head, legs, and antialiased edges, scaled to the size asked for.
QImage figure(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Key);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(40, 30, 20), 1.5));
    p.setBrush(QColor(230, 160, 60));
    p.drawEllipse(QRectF(22, 4, 20, 18));            // head
    p.drawRoundedRect(QRectF(18, 22, 28, 24), 8, 8); // body
    p.drawRect(QRectF(20, 46, 8, 14));               // legs
    p.drawRect(QRectF(36, 46, 8, 14));
    QPainterPath arm;
    arm.moveTo(46, 26);
    arm.cubicTo(62, 28, 62, 44, 48, 44);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 160, 60), 4));
    p.drawPath(arm); // the arm and the side enclose a hole of key colour
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Key));
    p.drawEllipse(QRectF(28, 30, 6, 6)); // a hole in the body
    return img;
}

QRegion unionPerRun(const QImage& img, QRgb key)
{
    QRegion region;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= img.width(); ++x) {
            const bool inside = x < img.width() && line[x] != key;
            if (inside && start < 0)
                start = x;
            if (!inside && start >= 0) {
                region = region.united(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
    }
    return region;
}

void BM_RunScan(benchmark::State& state)
{
    const QImage img = figure(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionFromBitmap(img));
    state.SetItemsProcessed(state.iterations() * img.width() * img.height());
}

void BM_QtMaskFromColour(benchmark::State& state)
{
    const QImage img = figure(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QRegion(QBitmap::fromImage(img.createMaskFromColor(Key, Qt::MaskInColor))));
    state.SetItemsProcessed(state.iterations() * img.width() * img.height());
}

void BM_QtHeuristicMask(benchmark::State& state)
{
    const QImage img = figure(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QRegion(QBitmap::fromImage(img.createHeuristicMask())));
    state.SetItemsProcessed(state.iterations() * img.width() * img.height());
}

void BM_UnionPerRun(benchmark::State& state)
{
    const QImage img = figure(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(unionPerRun(img, Key));
    state.SetItemsProcessed(state.iterations() * img.width() * img.height());
}

BENCHMARK(BM_RunScan)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtMaskFromColour)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtHeuristicMask)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnionPerRun)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

// The ways agree before they are timed: the colour mask covers the same pixels as the run scan; the
// heuristic mask keeps the enclosed holes.
bool sameResults()
{
    bool same = true;
    for (int size : {64, 256, 1024}) {
        const QImage img = figure(size);
        const QRegion ours = RegionFromBitmap(img);
        const QRegion colour(QBitmap::fromImage(img.createMaskFromColor(Key, Qt::MaskInColor)));
        const QRegion heuristic(QBitmap::fromImage(img.createHeuristicMask()));
        const bool agree = ours.xored(colour).isEmpty() && ours.xored(unionPerRun(img, Key)).isEmpty();
        std::printf("%4d px: %d rectangles (colour mask %d, union per run %d); heuristic mask %s the holes\n",
                    size, int(ours.rectCount()), int(colour.rectCount()),
                    int(unionPerRun(img, Key).rectCount()),
                    heuristic.subtracted(ours).isEmpty() ? "leaves out" : "keeps");
        same = same && agree;
    }
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!sameResults()) {
        std::fprintf(stderr, "bench_outline: the ways give different outlines\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
