/*
 * Names the start and zodiac pictures, picks the zodiac picture for a date, and keeps the sign-in
 * window's start-screen number. applySaved reads the number from the file, choose shows and holds
 * a new one, save writes the held text back and discard lets it go. Every path to a picture runs
 * through show, which also decides whether the moving dots run. m_holder is the only text that
 * save writes.
 */
#include "app/StartScreens.h"
#include "app/MovingDots.h"
#include "library/PictureStore.h"
#include "platform/Clock.h"
#include "store/TextFile.h"
#include "store/TextUtil.h"
#include "ui/window/SkinnedWindow.h"

#include <QTimer>
#include <algorithm>

namespace quillora {

const char* const StartPictureStore = "QDJM";

QString startPictureName(int number)
{
    // Two digits with a leading zero: 7 gives "QDJM/Start07" and 14 gives "QDJM/Start14".
    return QStringLiteral("QDJM/Start%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString zodiacPictureName(int number)
{
    return QStringLiteral("QDJM/Zodiac%1").arg(number, 2, 10, QLatin1Char('0'));
}

std::optional<ZodiacPick> XZHF(QDate today)
{
    struct Row
    {
        int firstMonth;
        int after; // first test: month = firstMonth and day > after
        int secondMonth;
        int before; // second test: month = secondMonth and day < before
        const char16_t* sign;
    };
    // The months and their boundary days; a later matching row wins.
    static const Row rows[ZodiacCount] = {
        {1, 19, 2, 19, u"水瓶座"},   {2, 18, 3, 21, u"双鱼座"},   {3, 20, 4, 20, u"白羊座"},
        {4, 20, 5, 21, u"金牛座"},   {5, 20, 6, 22, u"双子座"},   {6, 21, 7, 23, u"巨蟹座"},
        {7, 22, 8, 23, u"狮子座"},   {8, 22, 9, 23, u"处女座"},   {9, 22, 10, 23, u"天秤座"},
        {10, 23, 11, 23, u"天蝎座"}, {11, 21, 12, 22, u"射手座"}, {12, 21, 1, 20, u"摩羯座"},
    };
    const QString mmdd = today.toString(QStringLiteral("MMdd"));
    const long long m = readNumber(mmdd.left(2));
    const long long d = readNumber(mmdd.right(2));
    std::optional<ZodiacPick> pick;
    // Worked: 25 January meets row 1's first test (month 1, 25 > 19) and no later row, giving
    // picture 1. 10 January meets only row 12's second test (month 1, 10 < 20), giving picture 12.
    for (int i = 0; i < ZodiacCount; ++i) {
        const Row& r = rows[i];
        const bool first = m == r.firstMonth && d > r.after;
        const bool second = m == r.secondMonth && d < r.before;
        if (first || second) {
            pick = ZodiacPick{
                i + 1, QStringLiteral("星座启动界面，本月为%1，单击还原").arg(QString::fromUtf16(r.sign))};
        }
    }
    return pick;
}

StartScreens::StartScreens(SkinnedWindow& window, QWidget& restoreImage, MovingDots& dots, Clock& clock,
                           QString startScreenFile)
    : m_window(window), m_restoreImage(restoreImage), m_dots(dots), m_clock(clock),
      m_file(std::move(startScreenFile))
{
}

void StartScreens::applySaved()
{
    // The dots' timer is set back to its standard interval and the dots stopped before the saved
    // number decides whether they run again.
    m_dots.timer()->setInterval(MovingDots::IntervalMs);
    m_dots.stop();
    const TextFileResult read = readTextFile(m_file);
    m_holder = read.ok ? read.text : QString();
    // A file that cannot be read gives an empty holder. A number outside 1..14 stops the dots and
    // changes neither the picture nor shownPicture.
    show(int(std::clamp<long long>(readNumber(TB_GetLine(m_holder, 0)), -1, 1000)));
}

void StartScreens::choose(int number)
{
    show(number);
    m_holder = QString::number(number);
    if (number == 1)
        m_restoreImage.setToolTip(QStringLiteral("这是目前版本标准启动界面"));
}

void StartScreens::save()
{
    // Failures are not reported; the old file stays whole when the write fails.
    writeTextFile(m_file, m_holder);
}

void StartScreens::discard()
{
    m_holder.clear();
    m_window.pictures().unload(QString::fromLatin1(StartPictureStore));
}

void StartScreens::show(int number)
{
    // Number 2 is both the moving-dots screen and a plain start picture: the dots start here and
    // Start02 is also set as the face below.
    if (number == 2)
        m_dots.start();
    else
        m_dots.stop();
    if (number == 3) {
        if (const std::optional<ZodiacPick> pick = XZHF(m_clock.now().date())) {
            m_window.setFace(zodiacPictureName(pick->picture));
            m_restoreImage.setToolTip(pick->tooltip);
        }
        // The shown number is 3 even on a day no zodiac row matches, when the face is left as it
        // was.
        m_shown = 3;
    } else if (number >= 1 && number <= StartScreenCount) {
        m_window.setFace(startPictureName(number));
        m_shown = number;
    }
}

} // namespace quillora
