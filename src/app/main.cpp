#include "app/Startup.h"
#include "art/Style.h"
#include "context/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>

using namespace quillora;

int main(int argc, char* argv[])
{
    // Before QApplication: the platform is chosen when it starts.
    if (const QByteArray platform = preferredPlatform(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setOrganizationName(QStringLiteral("qlora"));
    // The windows end the program themselves (the exit buttons); hiding the last one must not.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(art::uiFont(9));

    AppContext ctx(QCoreApplication::applicationDirPath(), Services::real());
    if (!startProgram(ctx))
        return 1;
    return app.exec();
}
