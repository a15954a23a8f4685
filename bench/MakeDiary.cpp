// quillora-make-diary FOLDER [COUNT]: a generated diary of COUNT entries (100,000 unless given) in the
// program folder FOLDER, for the benchmarks and for trying the program with a diary of a lifetime.
#include "DiaryGenerator.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: quillora-make-diary FOLDER [COUNT]\n";
        return 2;
    }
    bool ok = true;
    const int count = args.size() > 2 ? args[2].toInt(&ok) : 100'000;
    if (!ok || count < 0) {
        err << "quillora-make-diary: COUNT must be a number\n";
        return 2;
    }
    const auto info = quillora::bench::generateDiary(args[1], count, [&](int done) {
        if (done % 10'000 == 0)
            err << done << " entries\n" << Qt::flush;
    });
    QTextStream(stdout) << info.entries << " entries, " << info.rtfBytes << " bytes of RTF, "
                        << info.textChars << " characters of text\n";
    return 0;
}
