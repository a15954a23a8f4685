#include "ui/main/WeatherPanel.h"
#include "art/NumberedSets.h"
#include "art/Style.h"
#include "ui/main/Controls.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureStore.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QEvent>

namespace quillora {

namespace {

const char* const IconNames[WeatherPanel::IconCount] = {
    "天气晴",     "晴转多云", "多云",   "多云转晴", "雾",   "热", "有雾", "炎热",   "小雪",   "乌云", "细雨",
    "多云有小雪", "大风",     "雨加雪", "暴风雪",   "大雪", "雨", "雪",   "雷阵雨", "大晴天", "阵雨", "冰雹"};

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
const QColor RowColours[3] = {QColor(0, 0, 64), QColor(0, 0, 255), QColor(0, 128, 0)};

// The icons and the words share the area right of the mode buttons.
constexpr int AreaLeft = 420;
constexpr int AreaRight = 4875;

} // namespace

QString WeatherPanel::iconName(int index)
{
    return index >= 0 && index < IconCount ? QString::fromUtf8(IconNames[index]) : QString();
}

QString WeatherPanel::word(int index)
{
    return index >= 0 && index < WordCount ? QString::fromUtf8(Words[index]) : QString();
}

WeatherPanel::WeatherPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("qxpic"), pictures.picture(QStringLiteral("qxpic/Background")),
                 sizeTw(4935, 1470))
{

    Picture27 = makePictureButton(this, pictures, QStringLiteral("Picture27"),
                                  QStringLiteral("qxpic/Picture27"), 60, 120, QStringLiteral("文字"));
    Picture28 = makePictureButton(this, pictures, QStringLiteral("Picture28"),
                                  QStringLiteral("qxpic/Picture28"), 60, 750, QStringLiteral("图标"));
    connect(Picture27, &PictureButton::clicked, this, [this] { showWords(true); });
    connect(Picture28, &PictureButton::clicked, this, [this] { showWords(false); });

    Label55 = makeLabel(this, QStringLiteral("Label55"), AreaLeft, 1065, AreaRight - AreaLeft, 285,
                        QColor(0, 128, 0), Qt::AlignCenter);
    Label55->setText(QStringLiteral("点击上面的图标完成自动输入"));
    Label55->setAutoFillBackground(true);
    QPalette pal = Label55->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Label55->setPalette(pal);
    Label55->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid rgb(150, 190, 225);"
                                          " border-radius: 3px; color: rgb(0, 128, 0); }"));

    buildIcons(pictures);
    buildWords(pictures);
    showWords(false);
}

void WeatherPanel::buildIcons(PictureStore& pictures)
{
    const QCursor hand = handCursorShape(pictures);
    for (int i = 0; i < IconCount; ++i) {
        auto* icon = new PressDropButton(this, QStringLiteral("Picture%1").arg(29 + i));
        icon->setPictures(pictures.picture(art::weatherIconName(i)), QPixmap());
        icon->setToolTip(iconName(i));
        icon->setCursor(hand);
        icon->setMouseTracking(true);
        icon->installEventFilter(this);
        placeTw(icon, AreaLeft + (i % 11) * 405, i < 11 ? 90 : 555, 375, 405);
        connect(icon, &PressDropButton::dropped, this, [this, i] { emit iconDropped(i); });
        icons[size_t(i)] = icon;
    }
}

void WeatherPanel::buildWords(PictureStore& pictures)
{
    const QCursor hand = handCursorShape(pictures);
    const QColor background = QApplication::palette().color(QPalette::HighlightedText);
    QFont font = art::uiFont(9, true);
    const QFontMetrics metrics(font);
    for (int row = 0; row < 3; ++row) {
        const std::vector<int>& order = WordRows[row];
        // Each word as wide as its text and a little air; the rest of the row spaced out evenly.
        std::vector<int> widths;
        int used = 0;
        for (int index : order) {
            widths.push_back(metrics.horizontalAdvance(word(index)) + 5);
            used += widths.back();
        }
        const int rowWidth = px(AreaRight - AreaLeft);
        const double gap = double(rowWidth - used) / double(order.size() - 1);
        double x = px(AreaLeft);
        for (size_t k = 0; k < order.size(); ++k) {
            const int index = order[k];
            auto* label = new PressDropButton(this, QStringLiteral("Label70[%1]").arg(index));
            label->setText(word(index));
            label->setFont(font);
            label->setAlignment(Qt::AlignCenter);
            label->setCursor(hand);
            label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px;"
                                                " border: 1px solid rgba(60, 110, 170, 110); }")
                                     .arg(background.name(), RowColours[row].name()));
            label->setGeometry(int(std::lround(x)), px(150 + row * 420), widths[k], px(300));
            x += widths[k] + gap;
            connect(label, &PressDropButton::dropped, this, [this, index] { emit wordDropped(word(index)); });
            Label70[size_t(index)] = label;
        }
    }
}

QImage WeatherPanel::iconPicture(int index) const
{
    return icons[size_t(index)]->normalPicture().toImage();
}

bool WeatherPanel::isShowingWords() const
{
    return Label70[0]->isVisibleTo(const_cast<WeatherPanel*>(this));
}

void WeatherPanel::showWords(bool words)
{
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
        if (auto* icon = qobject_cast<PressDropButton*>(watched))
            Label55->setText(icon->toolTip());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillora
