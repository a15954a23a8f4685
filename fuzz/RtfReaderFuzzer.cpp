// Feeds arbitrary bytes to the RTF reader, which mends what it can (blank space before the
// document, groups left open, a picture or object cut short) and refuses the rest. Whatever it
// accepts must save and load back as the same body: a crash, a sanitizer report or an abort here
// is a finding.
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TextPositionMap.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The picture of an embedded file is drawn with a font; fontconfig keeps its caches for the
// life of the process and never frees them, which the leak checker would report on any input
// that happens to draw text first.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "fuzz_rtf_reader: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    const quillora::RtfReadResult first = quillora::readRtf(input, &doc);
    if (!first.ok)
        return 0;
    if (!quillora::looksLikeRtf(input))
        finding("accepted what is not RTF");
    if (first.repaired && first.repairReason.isEmpty())
        finding("repaired without a reason");

    // Saved and loaded again: the same body, the same background, and nothing left to mend.
    const QByteArray saved = quillora::writeRtf(&doc, {0, -1, first.background});
    QTextDocument loaded;
    const quillora::RtfReadResult second = quillora::readRtf(saved, &loaded);
    if (!second.ok)
        finding("what was written cannot be read");
    if (second.repaired)
        finding("what was written needs repair");
    if (quillora::TextPositionMap(doc.toRawText()).text() !=
        quillora::TextPositionMap(loaded.toRawText()).text())
        finding("the text changed on the round trip");
    if (first.background != second.background)
        finding("the background changed on the round trip");
    // Saving the loaded body writes the same file: formatting, pictures and files came back too.
    const QByteArray savedAgain = quillora::writeRtf(&loaded, {0, -1, second.background});
    if (savedAgain != saved) {
        if (qEnvironmentVariableIsSet("QUILLORA_FUZZ_SHOW"))
            std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", saved.constData(),
                         savedAgain.constData());
        finding("a second save differs from the first");
    }
    return 0;
}
