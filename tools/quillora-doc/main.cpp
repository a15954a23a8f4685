// quillora-doc: converts diary documents between RTF, HTML and plain text with the program's
// own codec.   quillora-doc convert IN OUT
// Exit 0 when OUT was written (a damaged RTF input is converted as far as it goes, with a warning on
// stderr), 1 when nothing was written, 2 for wrong arguments.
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

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    // Fonts and pictures need a GUI application, but the tool never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || args.at(1) != QLatin1String("convert")) {
        std::fprintf(stderr, "usage: quillora-doc convert IN OUT   (.rtf, .html or .txt, by extension)\n");
        return 2;
    }
    QString warning;
    const QString error = quillora::convertDocument(args.at(2), args.at(3), &warning);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "quillora-doc: %s\n", qUtf8Printable(error));
        return 1;
    }
    if (!warning.isEmpty())
        std::fprintf(stderr, "quillora-doc: warning: %s\n", qUtf8Printable(warning));
    return 0;
}
