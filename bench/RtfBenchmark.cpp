// Saving and loading a long diary entry with our RTF codec, side by side with Qt's own HTML
// round trip of the same document (toHtml / setHtml), and reading it to plain text beside
// unrtf --text (when installed; scripts/deps.sh bench installs it) on the same file.
//
// The entry: about 1 MB of text (UTF-8), mixed Chinese and Latin, a formatting change every few
// dozen characters, paragraphs of varied alignment, and 20 pictures of 240 x 180 pixels.
// In the RTF document the pictures are our own picture objects (their PNG bytes are written and
// read); in the HTML document they are Qt image resources, of which toHtml writes only the name.
#include "platform/richtext/DocumentHtml.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quillora;

namespace {

constexpr int PictureCount = 20;
constexpr qsizetype TextBytes = 1'000'000;

QImage picture(int seed)
{
    QImage image(240, 180, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x + seed * 40) % 256, (y * 2) % 256, random.bounded(64) + 96));
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds the same entry twice: with our picture objects, and with Qt image resources.
void buildEntry(QTextDocument& ours, QTextDocument& qt, bool withPictures)
{
    static const QString chinese =
        QStringLiteral("今天天气很好我们一起去公园散步看见湖面上的小船和远处的青山心情格外愉快");
    static const QString latin = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    static const char* const fonts[] = {"宋体", "Arial", "Serif", "楷体"};
    static const QColor colors[] = {Qt::black, QColor(200, 30, 30), QColor(20, 90, 160), QColor(30, 120, 60)};
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                               Qt::AlignLeft};

    QTextCursor a(&ours);
    QTextCursor b(&qt);
    QRandomGenerator random(42);
    qsizetype utf8 = 0;
    int run = 0;
    int paragraph = 0;
    int picturesPlaced = 0;
    const qsizetype pictureEvery = TextBytes / PictureCount;
    while (utf8 < TextBytes) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList{QString::fromUtf8(fonts[run % 4])});
        f.setFontPointSize(9 + (run % 5) * 1.5);
        f.setFontWeight(run % 3 == 0 ? QFont::Bold : QFont::Normal);
        f.setFontItalic(run % 4 == 1);
        f.setFontUnderline(run % 7 == 2);
        f.setFontStrikeOut(run % 11 == 3);
        f.setForeground(colors[run % 4]);
        const bool han = random.bounded(2) == 0;
        const QString& source = han ? chinese : latin;
        const int length = 10 + random.bounded(40);
        const int start = random.bounded(int(source.size()) - 10);
        QString text;
        for (int i = 0; i < length; ++i)
            text += source.at((start + i) % source.size());
        a.insertText(text, f);
        b.insertText(text, f);
        utf8 += text.toUtf8().size();
        ++run;
        if (withPictures && picturesPlaced < PictureCount &&
            utf8 >= pictureEvery * (picturesPlaced + 1) - pictureEvery / 2) {
            const QImage image = picture(picturesPlaced);
            a.insertText(
                QString(QChar::ObjectReplacementCharacter),
                pictureFormat(QTextCharFormat(), png(image), QStringLiteral("png"), QSizeF(image.size())));
            const QUrl name(QStringLiteral("picture%1.png").arg(picturesPlaced));
            qt.addResource(QTextDocument::ImageResource, name, image);
            QTextImageFormat imageFormat;
            imageFormat.setName(name.toString());
            imageFormat.setWidth(image.width());
            imageFormat.setHeight(image.height());
            b.insertImage(imageFormat);
            ++picturesPlaced;
        }
        if (run % 8 == 0) {
            QTextBlockFormat block;
            block.setAlignment(alignments[++paragraph % 4]);
            a.insertBlock(block);
            b.insertBlock(block);
        }
    }
}

struct Entry
{
    QTextDocument ours;
    QTextDocument qt;
    QByteArray rtf;
    QString html;
    explicit Entry(bool withPictures)
    {
        buildEntry(ours, qt, withPictures);
        rtf = writeRtf(&ours);
        html = qt.toHtml();
    }
};

Entry& entry()
{
    static Entry e(true);
    return e;
}

// The same entry's text and formatting without the pictures.
Entry& textEntry()
{
    static Entry e(false);
    return e;
}

Entry& entryFor(const benchmark::State& state)
{
    return state.range(0) ? entry() : textEntry();
}

void rtfSave(benchmark::State& state)
{
    Entry& e = entry();
    for (auto _ : state) {
        QByteArray rtf = writeRtf(&e.ours);
        benchmark::DoNotOptimize(rtf);
    }
    state.counters["bytes"] = double(e.rtf.size());
}

void rtfLoad(benchmark::State& state)
{
    Entry& e = entry();
    for (auto _ : state) {
        QTextDocument doc;
        const RtfReadResult result = readRtf(e.rtf, &doc);
        if (!result.ok)
            state.SkipWithError("the entry did not read back");
        benchmark::DoNotOptimize(doc.characterCount());
    }
}

void htmlSave(benchmark::State& state)
{
    Entry& e = entry();
    for (auto _ : state) {
        QString html = e.qt.toHtml();
        benchmark::DoNotOptimize(html);
    }
    state.counters["bytes"] = double(e.html.toUtf8().size());
}

void htmlLoad(benchmark::State& state)
{
    Entry& e = entry();
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(e.html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
}

// RTF to plain text: our reader and text view, against unrtf reading the same file in a process
// of its own (its start costs a millisecond or two of the figure, measured in wall time for both).
void rtfToText(benchmark::State& state)
{
    Entry& e = entryFor(state);
    for (auto _ : state) {
        QTextDocument doc;
        if (!readRtf(e.rtf, &doc).ok)
            state.SkipWithError("the entry did not read back");
        QString text = documentToPlainText(&doc);
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(e.rtf.size());
}

void unrtfToText(benchmark::State& state)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        state.SkipWithError("unrtf is not installed (scripts/deps.sh bench installs it)");
        return;
    }
    Entry& e = entryFor(state);
    QTemporaryFile file;
    if (!file.open() || file.write(e.rtf) != e.rtf.size() || !file.flush()) {
        state.SkipWithError("cannot write the entry to a temporary file");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(unrtf, {QStringLiteral("--text"), QStringLiteral("--nopict"), file.fileName()});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            state.SkipWithError("unrtf failed");
    }
    state.counters["bytes"] = double(e.rtf.size());
}

// Argument 1: the entry with its 20 pictures; 0: the same entry without them.
BENCHMARK(rtfToText)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(unrtfToText)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(rtfSave)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(htmlSave)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(rtfLoad)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(htmlLoad)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    entry();
    textEntry();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
