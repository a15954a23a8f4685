#pragma once

class QWidget;

namespace quillora {

class Dialogs;

// Shows the window with alpha 255 - level. An alpha outside 0..255, or a window that cannot be made
// see-through, ends in the error box "Select a suitable window first!" and false.
bool SetWindowTransparency(int level, QWidget* window, Dialogs& dialogs);

// A window's see-through level: 0..100 in steps of 10, applied at load and by the window's two controls.
class TransparencyLevel
{
public:
    TransparencyLevel(QWidget* window, Dialogs& dialogs) : m_window(window), m_dialogs(dialogs) {}

    void setAtLoad(int level);
    // The more-transparent control: nothing at 100 or more, else +10 and apply. True when it applied.
    bool more();
    // The less-transparent control: nothing at 0 or less, else -10 and apply.
    bool less();

    int level() const { return m_level; }
    int alpha() const { return 255 - m_level; }
    int timesApplied() const { return m_applied; }

private:
    void apply();
    QWidget* m_window;
    Dialogs& m_dialogs;
    int m_level = 0;
    int m_applied = 0;
};

} // namespace quillora
