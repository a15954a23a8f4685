#include "app/Startup.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "store/SettingsKeys.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <cstdio>

using namespace quillora;

int main(int argc, char* argv[])
{
    // Before QApplication: the platform is chosen when it starts, and without one Qt would end the
    // program with a message that names neither what is missing nor how to get it.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString missing = missingDisplay(environment); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return 1;
    }
    if (const QByteArray platform = preferredPlatform(environment); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    installQtTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setOrganizationName(settings::Application);
    // The desktop entry this program is started from (its window class is the application's name).
    QGuiApplication::setDesktopFileName(QStringLiteral("quillora"));
    // The windows end the program themselves (the exit buttons); hiding the last one must not.
    QApplication::setQuitOnLastWindowClosed(false);
    art::useUiFontForApplication();

    AppContext ctx(QCoreApplication::applicationDirPath(), Services::real());
    if (!startProgram(ctx))
        return 1;
    return app.exec();
}
