/*
 * Runs an action once after a window's first paint. A helper object, owned by the window, watches
 * the window's events. Either the first paint event or a fallback timer triggers the run,
 * whichever comes first. The later trigger finds nothing left to do.
 */
#include "ui/window/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillora {

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* window, std::function<void()> action, int fallbackMs)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { run(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_posted) {
            m_posted = true;
            // Posted rather than run here, so the action comes after the paint has finished, not
            // inside its handling.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        if (!m_action)
            return;
        const std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        parent()->removeEventFilter(this);
        deleteLater();
        action();
    }

    std::function<void()> m_action;
    bool m_posted = false;
};

} // namespace

void runAfterFirstPaint(QWidget* window, std::function<void()> action, int fallbackMs)
{
    new FirstPaintWatch(window, std::move(action), fallbackMs);
}

} // namespace quillora
