#pragma once
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace quillora {

class Clock;
class MovingDots;
class SkinnedWindow;

// The start pictures of the sign-in window live in the store "QDJM": "QDJM/Start01".."Start14" and the
// zodiac pictures "QDJM/Zodiac01".."Zodiac12".
inline constexpr int StartScreenCount = 14;
inline constexpr int ZodiacCount = 12;
QString startPictureName(int number);
QString zodiacPictureName(int number);
extern const char* const StartPictureStore;

// The zodiac picture and the restore image's tooltip for a day. Days that no test matches (20 April,
// 23 October) give nothing: the window keeps the picture it has.
struct ZodiacPick
{
    int picture = 0; // 1..12
    QString tooltip;
};
std::optional<ZodiacPick> XZHF(QDate today);

// The start-screen chooser of the sign-in window: the holder of the current number (as text), the
// choice of a start screen, the saved choice in uia.txt and the moving dots of number 2.
class StartScreens
{
public:
    StartScreens(SkinnedWindow& window, QWidget& restoreImage, MovingDots& dots, Clock& clock,
                 QString startScreenFile);

    // At load: the saved number from the file's first line, its picture shown.
    void applySaved();
    // A choice button or the restore image: show n and hold it.
    void choose(int number);
    // 保存界面: the file is rewritten with the holder's text and one line break.
    void save();
    // At a sign-in: the holder starts afresh and the start pictures are let go; the window keeps the
    // picture it shows.
    void discard();

    const QString& holder() const { return m_holder; }
    int shownPicture() const { return m_shown; } // 1..14, 0 before any

private:
    void show(int number);
    SkinnedWindow& m_window;
    QWidget& m_restoreImage;
    MovingDots& m_dots;
    Clock& m_clock;
    QString m_file;
    QString m_holder;
    int m_shown = 0;
};

} // namespace quillora
