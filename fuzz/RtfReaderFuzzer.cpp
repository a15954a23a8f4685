// Feeds arbitrary bytes to the RTF reader. Whatever it accepts must write back as RTF that
// reads again to the same text: a crash, a sanitizer report or an abort here is a finding.
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TextPositionMap.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument doc;
    const quillora::RtfReadResult first =
        quillora::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &doc);
    if (!first.ok)
        return 0;
    const QByteArray written = quillora::writeRtf(&doc, {0, -1, first.background});
    QTextDocument again;
    const quillora::RtfReadResult second = quillora::readRtf(written, &again);
    if (!second.ok)
        abort();
    if (quillora::TextPositionMap(doc.toRawText()).text() !=
        quillora::TextPositionMap(again.toRawText()).text())
        abort();
    if (first.background != second.background)
        abort();
    return 0;
}
