#pragma once
#include <QPoint>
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
};

class SystemScreen final : public Screen
{
public:
    QSize size() const override;
    QPoint cursorPos() const override;
    int availableHeight() const override;
};

class FakeScreen final : public Screen
{
public:
    explicit FakeScreen(QSize size = QSize(1280, 800)) : m_size(size) {}
    QSize size() const override { return m_size; }
    QPoint cursorPos() const override { return m_cursor; }
    void setCursorPos(QPoint p) { m_cursor = p; }
    void setSize(QSize s) { m_size = s; }

private:
    QSize m_size;
    QPoint m_cursor;
};

} // namespace quillora
