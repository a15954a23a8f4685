// Starts as the program starts, up to its first window on screen, and says so on standard output:
//   quillora-start-probe empty  <folder>   an empty Qt window of the sign-in window's size
//   quillora-start-probe signin <folder>   the program's sign-in window, with <folder> as the program
//                                          folder (settings go where HOME / XDG_CONFIG_HOME point)
// The window counts as on screen once its first paint is done. bench_startup times the runs.
#include "app/SignInWindow.h"
#include "app/Startup.h"
#include "art/Style.h"
#include "context/AppContext.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace quillora;

namespace {

// Reports the end of the window's first paint and ends the run.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::fputs("on screen\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const QByteArray mode(argv[1]);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setOrganizationName(QStringLiteral("qlora"));
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint paint;
    if (mode == "empty") {
        QWidget window;
        window.resize(500, 356);
        window.installEventFilter(&paint);
        window.show();
        return app.exec();
    }
    // The steps of the program's own start (main.cpp).
    QApplication::setFont(art::uiFont(9));
    AppContext ctx(QString::fromLocal8Bit(argv[2]), Services::real());
    prepareProgram(ctx);
    QWidget* signIn = ctx.windows().get<SignInWindow>();
    if (!signIn)
        return 1;
    signIn->installEventFilter(&paint);
    signIn->show();
    return app.exec();
}
