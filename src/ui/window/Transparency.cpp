/*
 * Maps a level to window opacity as alpha / 255, where alpha is 255 - level. The stepping class
 * keeps the level, reapplies it on each change and counts every application.
 */
#include "ui/window/Transparency.h"
#include "platform/Dialogs.h"

#include <QWidget>

namespace quillora {

bool SetWindowTransparency(int level, QWidget* window, Dialogs& dialogs)
{
    const int alpha = 255 - level;
    // Example: level 10 gives alpha 245 and an opacity of about 0.96; a level above 255 gives a
    // negative alpha and the error box.
    if (!window || !window->isWindow() || alpha < 0 || alpha > 255) {
        dialogs.message(QStringLiteral("Select a suitable window first!"), QStringLiteral("Select a window"),
                        MessageIcon::Critical);
        return false;
    }
    window->setWindowOpacity(alpha / 255.0);
    return true;
}

void TransparencyLevel::setAtLoad(int level)
{
    m_level = level;
    apply();
}

bool TransparencyLevel::more()
{
    if (m_level >= 100)
        return false;
    m_level += 10;
    apply();
    return true;
}

bool TransparencyLevel::less()
{
    if (m_level <= 0)
        return false;
    m_level -= 10;
    apply();
    return true;
}

void TransparencyLevel::apply()
{
    ++m_applied;
    SetWindowTransparency(m_level, m_window, m_dialogs);
}

} // namespace quillora
