// Starts as the program starts, up to its first window on screen, and says so on standard output.
//   quillora-start-probe <folder>   the program's sign-in window, with <folder> as the program folder
//                                   (settings go where HOME / XDG_CONFIG_HOME point)
//   quillora-empty-probe            an empty Qt window of the sign-in window's size, in a program that
//                                   links Qt's widgets only (the same file built with QUILLORA_EMPTY_PROBE)
//   quillora-empty-probe chinese    the same window showing one line of Chinese in a CJK font: what any
//                                   window with Chinese text pays for the fonts at its start
// The window counts as on screen once its first paint is done. bench_startup times the runs.
#ifndef QUILLORA_EMPTY_PROBE
#include "app/SignInWindow.h"
#include "app/Startup.h"
#include "art/Style.h"
#include "context/AppContext.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Reports the end of the first paint of a window (it watches the whole application) and ends the run.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                std::fputs("on screen\n", stdout);
                std::fflush(stdout);
                finishWhenReady();
            });
        }
        return QObject::eventFilter(watched, event);
    }

    // Something the run must finish before it ends (the first start's password hash and the folders
    // made after the first paint, so a later start finds them).
    std::function<bool()> busy = [] { return false; };

private:
    void finishWhenReady()
    {
        if (!busy())
            QCoreApplication::quit();
        else
            QTimer::singleShot(10, this, [this] { finishWhenReady(); });
    }
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setOrganizationName(QStringLiteral("qlora"));
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint paint;
    app.installEventFilter(&paint);
#ifdef QUILLORA_EMPTY_PROBE
    QWidget window;
    window.resize(500, 356);
    if (argc > 1 && QByteArray(argv[1]) == "chinese") {
        auto* line = new QLabel(QStringLiteral("用户登录"), &window);
        QFont font(QStringLiteral("Sans Serif"), 9);
        font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
        line->setFont(font);
        line->move(20, 20);
    }
    window.show();
    return app.exec();
#else
    using namespace quillora;
    if (argc < 2)
        return 2;
    // The steps of the program's own start (main.cpp).
    QApplication::setFont(art::uiFont(9));
    AppContext ctx(QString::fromLocal8Bit(argv[1]), Services::real());
    bool prepared = false;
    SignInWindow* signIn = startProgram(ctx, [&prepared] { prepared = true; });
    if (!signIn)
        return 1;
    paint.busy = [signIn, &prepared] { return signIn->isCheckingPassword() || !prepared; };
    return app.exec();
#endif
}
