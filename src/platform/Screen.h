#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillora {

// The screen as the windows need it: its size and the pointer's position, both in pixels.
class Screen
{
public:
    virtual ~Screen() = default;
    virtual QSize size() const = 0;
    virtual QPoint cursorPos() const = 0;
    // The usable area's height without the task bar, for windows that park below it.
    virtual int availableHeight() const { return size().height(); }
    // The usable area without the task bar and the desktop's panels, in screen pixels.
    virtual QRect availableGeometry() const { return QRect(QPoint(0, 0), size()); }
    // Whether a compositor draws the desktop, so a window's transparent pixels show what lies behind it
    // (without one they show black, and only a window's outline can let the desktop through).
    virtual bool composites() const { return false; }
};

class SystemScreen final : public Screen
{
public:
    QSize size() const override;
    QPoint cursorPos() const override;
    int availableHeight() const override;
    QRect availableGeometry() const override;
    bool composites() const override;
};

class FakeScreen final : public Screen
{
public:
    explicit FakeScreen(QSize size = QSize(1280, 800)) : m_size(size) {}
    QSize size() const override { return m_size; }
    QPoint cursorPos() const override { return {}; }
    QRect availableGeometry() const override
    {
        return m_available.isValid() ? m_available : QRect(QPoint(0, 0), m_size);
    }
    bool composites() const override { return m_composites; }
    void setComposites(bool on) { m_composites = on; }
    void setSize(QSize s) { m_size = s; }
    // A task bar or panel takes the rest of the screen; an invalid rectangle gives the whole screen back.
    void setAvailableGeometry(QRect r) { m_available = r; }

private:
    QSize m_size;
    QRect m_available;
    bool m_composites = false;
};

} // namespace quillora
