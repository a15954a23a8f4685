#include "ui/window/CommandList.h"

#include <QKeyEvent>
#include <QListWidget>

namespace quillora {

namespace {

// Enter on the list runs its current item.
class EnterRuns : public QObject
{
public:
    EnterRuns(QListWidget* list, std::function<void(QListWidgetItem*)> run)
        : QObject(list), m_list(list), m_run(std::move(run))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
                m_run(m_list->currentItem());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* m_list;
    std::function<void(QListWidgetItem*)> m_run;
};

} // namespace

void runCommandsOnChoice(QListWidget* list, std::function<void(QListWidgetItem*)> run)
{
    // A click's release runs the item; the second click of a quick pair ends in a double-click
    // instead of a click, and runs it the same.
    QObject::connect(list, &QListWidget::itemClicked, list, run);
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, run);
    list->installEventFilter(new EnterRuns(list, std::move(run)));
}

} // namespace quillora
