#pragma once
#include "ui/window/SkinnedWindow.h"

#include <QDateTime>
#include <array>

class QLabel;
class QLineEdit;
class QTimer;

namespace quillora {

class AppContext;
class PictureButton;

// The hanging clock: the time of day as hh:mm:ss in one of seventeen colours, always on top, and a
// reminder: when the display shows exactly the time typed into the reminder box, the time-up window
// comes up. Its timer runs from its load to the end of the program, also while it is hidden.
class ClockFrm : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "ClockFrm";
    static constexpr int SwatchCount = 17;

    explicit ClockFrm(AppContext& ctx);

    static QColor swatchColour(int index);

    QLabel* Label1;                                   // the time
    std::array<PictureButton*, SwatchCount> Picture4; // the colour swatches
    PictureButton* Picture1;                          // close (hide)
    PictureButton* Picture5;                          // 提醒设置: shows the reminder strip
    QWidget* Picture6;                                // the reminder strip
    QLineEdit* Text1;                                 // the reminder time
    PictureButton* Picture7;                          // 关闭设置: hides the strip
    QTimer* Timer1;

public slots:
    // The one-second tick: the display shows the time, and the reminder fires when its text is a
    // second the clock has reached since the last tick.
    void Timer1Tick();

private:
    void setDigitColour(const QColor& colour);
    void showTimeUp();

    AppContext& m_ctx;
    QDateTime m_lastTick; // the second of the last tick, to the second
};

} // namespace quillora
