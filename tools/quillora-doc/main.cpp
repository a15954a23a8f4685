// quillora-doc: converts diary documents between RTF, HTML and plain text with the program's
// own codec, and exports a category or the whole diary into one document.
//   quillora-doc convert IN OUT
//   quillora-doc export FOLDER OUT
// Exit 0 when OUT was written (a damaged input is taken as far as it goes, with a warning on stderr),
// 1 when nothing was written, 2 for wrong arguments.
#include "DiaryExport.h"
#include "DocConverter.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The tool's only output on failure is its one error line; Qt's own notices stay out of it.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quillora-doc: %s\n", qUtf8Printable(message));
        std::abort();
    }
}

const char* const Usage =
    "usage: quillora-doc convert IN OUT\n"
    "         converts one document; .rtf, .html or .txt, by extension\n"
    "       quillora-doc export FOLDER OUT\n"
    "         writes every entry of FOLDER into one document OUT (.html, .odt, .pdf or .txt, by\n"
    "         extension), oldest first, each under its name as a heading, pictures along.\n"
    "         FOLDER is a category folder (user/userb/c0301a ...), a tree (user/userb), the data\n"
    "         folder user/ or the program folder: the last two export the whole diary.\n"
    "         Entries named by date and time are placed by that name; entries with a name of\n"
    "         their own by the time their file was last written.\n";

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    // Fonts and pictures need a GUI application, but the tool never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    if (args.size() != 4 || (command != QLatin1String("convert") && command != QLatin1String("export"))) {
        std::fputs(Usage, stderr);
        return 2;
    }
    QStringList warnings;
    QString error;
    if (command == QLatin1String("convert")) {
        QString warning;
        error = quillora::convertDocument(args.at(2), args.at(3), &warning);
        if (!warning.isEmpty())
            warnings.append(warning);
    } else {
        error = quillora::exportDiary(args.at(2), args.at(3), &warnings);
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "quillora-doc: %s\n", qUtf8Printable(error));
        return 1;
    }
    for (const QString& warning : warnings)
        std::fprintf(stderr, "quillora-doc: warning: %s\n", qUtf8Printable(warning));
    return 0;
}
