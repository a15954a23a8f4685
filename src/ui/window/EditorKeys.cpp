/*
 * Installs the keys shared by writing windows as window-wide shortcuts. The window's own actions
 * run as given. Body commands go through a wrapper that checks three things at each press: the
 * body still exists, it is not read-only, and no line edit holds the focus. Ctrl+A skips only the
 * read-only check.
 */
#include "ui/window/EditorKeys.h"
#include "platform/richtext/RichTextControl.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>

namespace quillora {

namespace {

void addKey(QWidget* window, const QKeySequence& keys, std::function<void()> action)
{
    // An empty action adds no shortcut, so the key stays free for other uses.
    if (!action)
        return;
    auto* shortcut = new QShortcut(keys, window);
    // With WindowShortcut the key fires wherever the focus is inside the window, and auto-repeat
    // off means a held key runs its action once.
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

// Ctrl+A and Ctrl+Z belong to a text box while it has the focus.
bool textBoxHasFocus(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    // Only a line edit counts here, and it must hold the focus right now, not merely be the
    // window's last focused widget.
    return focus && qobject_cast<QLineEdit*>(focus) && focus->hasFocus();
}

} // namespace

void installEditorKeys(QWidget* window, RichTextControl* body, EditorKeyActions actions)
{
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_S), std::move(actions.save));
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_N), std::move(actions.newEntry));
    addKey(window, QKeySequence(Qt::Key_Escape), std::move(actions.closePanel));
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_P), std::move(actions.print));
    addKey(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), std::move(actions.exportPdf));

    // The QPointer goes null if the body is deleted before the window, so the shortcuts then do
    // nothing instead of touching a dead control.
    const QPointer<RichTextControl> target(body);
    const auto onBody = [window, target](std::function<void(RichTextControl*)> step) {
        return [window, target, step = std::move(step)] {
            if (!target || target->isReadOnly() || textBoxHasFocus(window))
                return;
            step(target);
        };
    };
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_Z), onBody([](RichTextControl* b) { b->undo(); }));
    // One wrapper serves both redo keys.
    const auto redo = onBody([](RichTextControl* b) { b->redo(); });
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_Y), redo);
    addKey(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo);
    // A selection that is all bold turns plain; a mixed or plain one turns bold. The same for the others.
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_B),
           onBody([](RichTextControl* b) { b->setSelBold(b->SelBold() != std::optional<bool>(true)); }));
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_I),
           onBody([](RichTextControl* b) { b->setSelItalic(b->SelItalic() != std::optional<bool>(true)); }));
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_U), onBody([](RichTextControl* b) {
               b->setSelUnderline(b->SelUnderline() != std::optional<bool>(true));
           }));
    // Select all is allowed on a read-only body. The focus moves to the body first, so the
    // selection shows there.
    addKey(window, QKeySequence(Qt::CTRL | Qt::Key_A), [window, target] {
        if (!target || textBoxHasFocus(window))
            return;
        target->setFocus();
        target->selectAll();
    });
}

} // namespace quillora
