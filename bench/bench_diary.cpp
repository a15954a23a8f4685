// Saving and opening a large entry in the main window: 1 MB of text and 20 pictures.
#include "SignedInDiary.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace quillora;

namespace {

// Gives the signed-in diary a main window whose body holds about 512K UTF-16 units of one repeated
// paragraph with 20 pictures spread through it.
struct LargeEntry : bench::SignedInDiary
{
    Form1* window = nullptr;

    LargeEntry()
    {
        window = ctx->windows().get<Form1>();
        RichTextControl* body = window->findChild<RichTextControl*>(QStringLiteral("Rich1"));
        const QString paragraph =
            QStringLiteral("今天的天气很好，我们去公园散步，看见湖边的柳树已经发芽了。") +
            QStringLiteral("\r\n");
        QString text;
        while (text.size() < 512 * 1024) // 1 MB of UTF-16
            text += paragraph;
        body->setText(text);
        for (int i = 0; i < 20; ++i) {
            QImage picture(200, 150, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 18, 120, 220));
            QPainter(&picture).drawEllipse(20, 20, 160, 110);
            // Positions come from the text length before any picture is added, so for i = 10 the
            // picture goes in at half that length.
            body->setSelStart(int(i * text.size() / 20));
            body->insertPicture(picture);
        }
    }
};

LargeEntry& entry()
{
    // Built on first use and shared by both benchmarks, so building the entry is never timed.
    static LargeEntry e;
    return e;
}

void BM_SaveLargeEntry(benchmark::State& state)
{
    Form1* w = entry().window;
    for (auto _ : state)
        benchmark::DoNotOptimize(w->Cunpan(w->categoryPath()));
}
BENCHMARK(BM_SaveLargeEntry)->Unit(benchmark::kMillisecond);

void BM_OpenLargeEntry(benchmark::State& state)
{
    Form1* w = entry().window;
    // Cunpan runs once untimed, and its current file name is selected in lbPIC, so each timed Duqu
    // call works on that entry.
    w->Cunpan(w->categoryPath());
    w->findChild<ListPanel*>(QStringLiteral("lbPIC"))->select(w->CurrentFileName());
    for (auto _ : state)
        benchmark::DoNotOptimize(w->Duqu(w->categoryPath()));
}
BENCHMARK(BM_OpenLargeEntry)->Unit(benchmark::kMillisecond);

} // namespace
