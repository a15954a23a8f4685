/*
 * Builds the weather panel: two mode buttons switch between a set of weather icons and a set of
 * word buttons. Both emit what was clicked, the icon's index through iconDropped or the word's
 * text through wordDropped. The icons sit on a fixed grid. The words are measured in the UI font
 * and spread in whole pixels so each row fills the area from AreaLeft to AreaRight. An event
 * filter on each icon copies its tooltip into the hint line Label55 as the pointer moves over it.
 * iconPicture gives an icon's image at its natural pixel size for putting into the diary.
 */
#include "ui/main/WeatherPanel.h"
#include "art/Catalog.h"
#include "art/NumberedSets.h"
#include "art/Style.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QEvent>

namespace quillora {

namespace {

const char* const IconNames[WeatherPanel::IconCount] = {
    "天气晴",     "晴转多云", "多云",   "多云转晴", "雾",   "热", "有雾", "炎热",   "小雪",   "乌云", "细雨",
    "多云有小雪", "大风",     "雨加雪", "暴风雪",   "大雪", "雨", "雪",   "雷阵雨", "大晴天", "阵雨", "冰雹"};

// Positions here are the word indexes used by WordRows, by Label70 and by word().
const char* const Words[WeatherPanel::WordCount] = {
    "晴", "阴", "雪", "雹",   "风",   "扬沙", "沙尘", "冰",   "雨", "雾",   "云",
    "零", "上", "下", "摄氏", "华氏", "温度", "度",   "气温", "冷", "热",   "寒",
    "温", "大", "中", "小",   "加",   "多",   "少",   "转",   "暴", "天气", "有"};

// The rows as they are shown, left to right, by word index.
const std::vector<int> WordRows[3] = {
    {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
    {23, 24, 25, 26, 27, 28, 32, 29, 30, 31},
};
// One text colour per row of words, by row index.
const QColor RowColours[3] = {QColor(0, 0, 64), QColor(0, 0, 255), QColor(0, 128, 0)};

// The icons and the words share the area right of the mode buttons.
constexpr int AreaLeft = 420;
// The area is 4875 - 420 = 4455 wide, and both the hint line and each row of words span all of it.
constexpr int AreaRight = 4875;

} // namespace

QString WeatherPanel::iconName(int index)
{
    // Out-of-range indexes give "".
    return index >= 0 && index < IconCount ? QString::fromUtf8(IconNames[index]) : QString();
}

QString WeatherPanel::word(int index)
{
    // Out-of-range indexes give "".
    return index >= 0 && index < WordCount ? QString::fromUtf8(Words[index]) : QString();
}

WeatherPanel::WeatherPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("qxpic"), pictures.picture(QStringLiteral("qxpic/Background")),
                 sizeTw(4935, 1470))
{
    const ControlKit kit(this, pictures);
    Picture27 = kit.pictureButton({QStringLiteral("Picture27"),
                                   QStringLiteral("qxpic/Picture27"),
                                   {60, 120},
                                   QStringLiteral("文字"),
                                   [this] { showWords(true); }});
    Picture28 = kit.pictureButton({QStringLiteral("Picture28"),
                                   QStringLiteral("qxpic/Picture28"),
                                   {60, 750},
                                   QStringLiteral("图标"),
                                   [this] { showWords(false); }});

    // The hint line under the icons, in a white well of its own.
    Label55 = kit.label(QStringLiteral("Label55"), {AreaLeft, 1065, AreaRight - AreaLeft, 285},
                        {QColor(0, 128, 0), Qt::AlignCenter}, QStringLiteral("点击上面的图标完成自动输入"));
    // With an auto-filled white palette the label paints its own white ground under the well look.
    Label55->setAutoFillBackground(true);
    QPalette pal = Label55->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Label55->setPalette(pal);
    setWellLook(
        Label55,
        {.ground = Qt::white, .text = QColor(0, 128, 0), .border = QColor(150, 190, 225), .radius = 3});

    buildIcons(pictures);
    buildWords(pictures);
    // Both sets are built first, then the words are hidden, so the panel opens on the icons and
    // the hint line.
    showWords(false);
}

void WeatherPanel::buildIcons(PictureStore& pictures)
{
    const ControlKit kit(this, pictures);
    for (int i = 0; i < IconCount; ++i) {
        // Icon i goes in column i % 11 with a pitch of 405 (375 wide plus 30). For i = 13 this is
        // column 2 at x 420 + 810 = 1230, in the second row at y 555.
        PressDropButton* icon = kit.pressDropButton({QStringLiteral("Picture%1").arg(29 + i),
                                                     art::weatherIconName(i),
                                                     {AreaLeft + (i % 11) * 405, i < 11 ? 90 : 555, 375, 405},
                                                     iconName(i),
                                                     [this, i] { emit iconDropped(i); }});
        // Tracking lets MouseMove reach the filter while no button is held, so the hint follows
        // the pointer.
        icon->setMouseTracking(true);
        icon->installEventFilter(this);
        icons[size_t(i)] = icon;
    }
}

void WeatherPanel::buildWords(PictureStore& pictures)
{
    const ControlKit kit(this, pictures);
    // The words' ground colour is the application palette's highlighted-text colour.
    const QColor background = QApplication::palette().color(QPalette::HighlightedText);
    const QFont font = art::uiFont(9, true);
    const QFontMetrics metrics(font);
    for (int row = 0; row < 3; ++row) {
        const std::vector<int>& order = WordRows[row];
        // Each word as wide as its text and a little air; the rest of the row spaced out evenly.
        std::vector<int> widths;
        int used = 0;
        for (int index : order) {
            // Each word is as wide as its text plus 5 px, in pixels of the UI font.
            widths.push_back(metrics.horizontalAdvance(word(index)) + 5);
            used += widths.back();
        }
        const int rowWidth = px(AreaRight - AreaLeft);
        // The space left over is shared among the n - 1 gaps, so the first word starts at AreaLeft
        // and the last ends at AreaRight. For example, 11 words using 300 px of a 400 px row leave
        // gaps of 10 px.
        const double gap = double(rowWidth - used) / double(order.size() - 1);
        double x = px(AreaLeft);
        for (size_t k = 0; k < order.size(); ++k) {
            const int index = order[k];
            PressDropButton* label =
                kit.pressDropButton({QStringLiteral("Label70[%1]").arg(index), {}, {}, {}, [this, index] {
                                         emit wordDropped(word(index));
                                     }});
            label->setText(word(index));
            label->setFont(font);
            setWellLook(label, {.ground = background,
                                .text = RowColours[row],
                                .border = QColor(60, 110, 170, 110),
                                .radius = 4});
            // The words sit on whole pixels of their own spacing, not on a twips grid.
            label->setGeometry(int(std::lround(x)), px(150 + row * 420), widths[k], px(300));
            // x stays a double and is rounded only when a word is placed, so rounding does not
            // build up along the row.
            x += widths[k] + gap;
            // Stored by word index, not by place in the row, so Label70[i] always shows word(i).
            Label70[size_t(index)] = label;
        }
    }
}

QImage WeatherPanel::iconPicture(int index) const
{
    // A picture put into the diary keeps its pixel size whatever the screen's scale.
    const QImage shown = icons[size_t(index)]->normalPicture().toImage();
    // At ratio 1 the shown picture already has its natural pixel size. At any other ratio the icon
    // is painted again from the art catalogue instead.
    return shown.devicePixelRatio() == 1.0 ? shown : art::paintPicture(art::weatherIconName(index));
}

void WeatherPanel::showWords(bool words)
{
    // The words and the icons are never shown together; the hint line goes with the icons.
    for (PressDropButton* label : Label70)
        label->setVisible(words);
    for (PressDropButton* icon : icons)
        icon->setVisible(!words);
    Label55->setVisible(!words);
}

bool WeatherPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The hint line names the icon under the pointer and keeps it after the pointer leaves.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Only the icons install this filter, and only a PressDropButton passes the cast.
        if (auto* icon = qobject_cast<PressDropButton*>(watched))
            Label55->setText(icon->toolTip());
    }
    // The base returns false, so the icons still get every event; the filter only watches.
    return QWidget::eventFilter(watched, event);
}

} // namespace quillora
