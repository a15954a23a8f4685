#pragma once
#include <QImage>
#include <QString>

// The numbered picture sets: the gallery of the picture window and the weather icons.
namespace quillora::art {

inline constexpr int GalleryCount = 103;
// "tuPM/Gallery000" .. "tuPM/Gallery102", in the order the gallery shows them.
QString galleryPictureName(int index);
QImage galleryPicture(int index); // 40 x 40; null outside 0..102

inline constexpr int WeatherCount = 22;
// "qxpic/Weather00" .. "qxpic/Weather21": the icons of Picture29 .. Picture50, in that order.
QString weatherIconName(int index);
QImage weatherIcon(int index); // 25 x 27; null outside 0..21

} // namespace quillora::art
