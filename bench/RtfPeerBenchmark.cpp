// RTF to plain text: our reader against the unrtf program, on a document in the style a word
// processor writes when it saves pictures (LibreOffice's layout: a font table, a style sheet, text in
// many small groups, each picture twice, as PNG in \*\shppict and as a metafile in \nonshppict, the
// picture data as hexadecimal lines of 128 digits).
//
// The document is generated here, so the benchmark needs no office program. Another file can be
// given instead: bench_rtf_peer --rtf-file=path.rtf (other arguments go to Google Benchmark).
#include "platform/richtext/RtfReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace quillora;

namespace {

constexpr int PictureCount = 12;
constexpr int Paragraphs = 400;

// Bytes of a picture: a PNG-like header, then bytes that do not compress (as a real photo's do not).
QByteArray pictureBytes(int size, quint32 seed)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QRandomGenerator random(seed);
    while (bytes.size() < size)
        bytes.append(char(random.bounded(256)));
    return bytes;
}

// Hexadecimal digits in lines of 128, as LibreOffice writes them.
QByteArray hexLines(const QByteArray& bytes)
{
    const QByteArray hex = bytes.toHex();
    QByteArray out;
    out.reserve(hex.size() + hex.size() / 128 + 2);
    for (qsizetype at = 0; at < hex.size(); at += 128) {
        out.append(hex.mid(at, 128));
        out.append('\n');
    }
    return out;
}

QByteArray paragraph(int index)
{
    static const char16_t chinese[] = u"今天天气很好我们一起去公园散步看见湖面上的小船";
    QByteArray out = "\\pard\\plain \\s16\\loch\\sl276\\slmult1\\sb0\\sa140\\ql\\ltrpar{\\dbch\n";
    for (int i = 0; i < 12; ++i)
        out.append("\\u" + QByteArray::number(int(chinese[(index + i) % 23])) + "\\'3f");
    out.append("}{\\loch\n The quick brown fox jumps over the lazy dog, ");
    out.append(QByteArray::number(index));
    out.append(".}{\\loch\\b\\loch\nbold words}{\\loch\n and }{\\loch\\i\\loch\nsome italics}\n\\par ");
    return out;
}

QByteArray pictureGroups(int index)
{
    const int width = 320 + index * 8;
    const int height = 240;
    const QByteArray size = "\\picw" + QByteArray::number(width) + "\\pich" + QByteArray::number(height) +
                            "\\picwgoal" + QByteArray::number(width * 15) + "\\pichgoal" +
                            QByteArray::number(height * 15);
    QByteArray out = "\\pard\\plain \\s16\\loch\\sl276\\slmult1\\sb0\\sa140\\ql\\ltrpar{\n";
    out.append("{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv }}{\\sp{\\sn wzName}{\\sv }}}"
               "\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0");
    out.append(size + "\\pngblip\n");
    out.append(hexLines(pictureBytes(80'000, quint32(index) + 1)));
    out.append(
        "}}{\\nonshppict{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0");
    // The metafile stand-in carries the picture again, uncompressed: four bytes a pixel.
    out.append(size + "\\wmetafile8\n");
    out.append(hexLines(pictureBytes(width * height * 4, quint32(index) + 1000)));
    out.append("}}}\n\\par ");
    return out;
}

QByteArray libreOfficeStyleDocument()
{
    QByteArray rtf =
        "{\\rtf1\\ansi\\deff3\\adeflang1025\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 "
        "Symbol;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}{\\f3\\froman\\fprq2\\fcharset0 Serif;}"
        "{\\f4\\fswiss\\fprq2\\fcharset0 Sans;}{\\f5\\fnil\\fprq2\\fcharset0 Micro Hei;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\n"
        "{\\stylesheet{\\s0\\snext0\\rtlch\\af7\\afs24\\alang1081 \\ltrch\\lang1033\\langfe2052\\hich"
        "\\af3\\loch\\nowidctlpar\\hyphpar0\\ltrpar\\cf0\\f3\\fs24\\lang1033\\dbch\\af5\\langfe2052 "
        "Normal;}\n{\\s16\\sbasedon0\\snext16\\loch\\sl276\\slmult1\\sb0\\sa140 Text Body;}\n}"
        "{\\*\\generator Office writer;}{\\info{\\creatim\\yr0\\mo0\\dy0\\hr0\\min0}}"
        "{\\*\\userprops}\\deftab709\n\\hyphauto1\\viewscale100\n"
        "{\\*\\pgdsctbl\n{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838\\pgdscnxt0 Default Page "
        "Style;}}\n\\formshade\\paperh16838\\paperw11906\\margl1134\\margr1134\\sectd\\sbknone\n";
    for (int i = 0; i < Paragraphs; ++i) {
        rtf.append(paragraph(i));
        if (i % (Paragraphs / PictureCount) == Paragraphs / PictureCount / 2)
            rtf.append(pictureGroups(i / (Paragraphs / PictureCount)));
    }
    rtf.append("}\n");
    return rtf;
}

struct Document
{
    QTemporaryDir folder;
    QString path;
    QString unrtf;
};

Document& document()
{
    static Document d;
    return d;
}

// Our way: the file's bytes, read into a document, to plain text.
void ourReader(benchmark::State& state)
{
    const Document& d = document();
    qint64 characters = 0;
    for (auto _ : state) {
        QFile file(d.path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the document cannot be opened");
            break;
        }
        QTextDocument doc;
        if (!readRtf(file.readAll(), &doc).ok) {
            state.SkipWithError("the document did not read");
            break;
        }
        const QString text = doc.toPlainText();
        characters = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["characters"] = double(characters);
    state.counters["bytes"] = double(QFile(d.path).size());
}

// unrtf's text output of the same file, pictures not written out.
void unrtfText(benchmark::State& state)
{
    const Document& d = document();
    if (d.unrtf.isEmpty()) {
        state.SkipWithError("unrtf is not installed (scripts/deps.sh bench)");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess unrtf;
        unrtf.setStandardOutputFile(QProcess::nullDevice());
        unrtf.setStandardErrorFile(QProcess::nullDevice());
        unrtf.start(d.unrtf, {QStringLiteral("--nopict"), QStringLiteral("--text"), d.path});
        if (!unrtf.waitForFinished(-1) || unrtf.exitCode() != 0) {
            state.SkipWithError("unrtf failed");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(ourReader)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(unrtfText)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Document& d = document();
    QString given;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--rtf-file=")) {
            given = QString::fromLocal8Bit(arg.mid(11));
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    if (given.isEmpty()) {
        d.path = d.folder.filePath(QStringLiteral("pictures.rtf"));
        QFile out(d.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(libreOfficeStyleDocument()) < 0) {
            fprintf(stderr, "cannot write the test document\n");
            return 1;
        }
    } else {
        d.path = given;
    }
    d.unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
