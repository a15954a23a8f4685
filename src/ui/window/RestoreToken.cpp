/*
 * Builds the token from its look and wires its one button to restore(). standInFor() and restore()
 * swap which of the token and the editor is visible, and the token remembers the editor in
 * between.
 */
#include "ui/window/RestoreToken.h"
#include "platform/Screen.h"
#include "ui/window/ControlKit.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"

namespace quillora {

RestoreToken::RestoreToken(const QString& designerName, const QString& spokenName, PictureStore& pictures,
                           Dialogs& dialogs, const Screen& screen, const Look& look)
    : SkinnedWindow(designerName, spokenName, pictures, dialogs, Options{true, false, true}),
      m_screen(screen), m_look(look)
{
    setSizeTw(look.widthTw, look.heightTw);
    setFace(look.face);
    const ControlKit kit(this, this->pictures());
    Picture1 = kit.pictureButton(
        {QStringLiteral("Picture1"), look.button, {0, look.buttonTopTw, 360, 360}, look.toolTip, [this] {
             restore();
         }});
}

void RestoreToken::standInFor(QWidget* editor)
{
    m_editor = editor;
    // Right edge flush with the screen's right edge, top at zero.
    placeOnScreen(this, {m_screen.size().width() - width(), 0}, m_screen);
    show();
    raise();
    if (editor)
        editor->hide();
}

void RestoreToken::restore()
{
    if (m_editor) {
        m_editor->show();
        m_editor->raise();
        m_editor->activateWindow();
    }
    emit restored(m_editor);
    hide();
    // The deletion waits for the event loop, after the signal has been emitted and its direct
    // handlers have run.
    if (m_look.after == AfterRestore::Unload)
        deleteLater();
}

} // namespace quillora
