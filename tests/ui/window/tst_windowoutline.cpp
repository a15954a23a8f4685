// A window's outline cut from a picture, and the corner grip that resizes a borderless window.
#include "ui/window/RegionFromBitmap.h"
#include "ui/window/ResizeGrip.h"

#include <QBitmap>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace quillora;

namespace {

const QRgb Key = qRgb(255, 0, 255);
const QRgb Ink = qRgb(30, 60, 90);
const QRgb Other = qRgb(200, 180, 20);

// A picture drawn in characters: '.' the key colour, '#' the figure's colour, 'o' another colour.
QImage picture(const QStringList& rows, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(int(rows.first().size()), int(rows.size()), format);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QChar c = rows[y][x];
            img.setPixel(x, y, c == QLatin1Char('.') ? Key : c == QLatin1Char('#') ? Ink : Other);
        }
    }
    return img;
}

// What the outline must be: the union of the runs of non-key pixels, one rectangle at a time.
QRegion unionOfRuns(const QImage& img, QRgb key)
{
    QRegion region;
    for (int y = 0; y < img.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= img.width(); ++x) {
            const bool inside = x < img.width() && img.pixel(x, y) != key;
            if (inside && start < 0)
                start = x;
            if (!inside && start >= 0) {
                region = region.united(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
    }
    return region;
}

// Two regions cover the same pixels (a region's rectangles depend on how it was built).
bool sameArea(const QRegion& a, const QRegion& b)
{
    return a.xored(b).isEmpty();
}

QList<QRect> rectsOf(const QRegion& region)
{
    return QList<QRect>(region.begin(), region.end());
}

} // namespace

class WindowOutlineTest : public QObject
{
    Q_OBJECT
private slots:
    void runsOfARow_data();
    void runsOfARow();
    void pictureWithHolesIsTheUnionOfItsRuns_data();
    void pictureWithHolesIsTheUnionOfItsRuns();
    void givenKeyColour();
    void outlineClipsTheWindowAndAnEmptyOneGivesItBack();
    void gripResizesAndStopsAtTheMinimum();
    void gripIgnoresTheRightButton();
};

void WindowOutlineTest::runsOfARow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<QRect>>("rects");
    // First row all key, the second opaque from column 3 to the edge, the third a run of its own.
    QTest::newRow("run to the right edge")
        << QStringList{".......", "...####", ".##...."}
        << QList<QRect>{QRect(QPoint(3, 1), QPoint(6, 1)), QRect(QPoint(1, 2), QPoint(2, 2))};
    QTest::newRow("two runs in a row")
        << QStringList{"......", ".##.o#", "......"} << QList<QRect>{QRect(1, 1, 2, 1), QRect(4, 1, 2, 1)};
    QTest::newRow("all key") << QStringList{"....", "....", "...."} << QList<QRect>{};
    // The top-left pixel belongs to the figure: its colour is the key, so the figure's own pixels
    // fall outside and only the other colour remains.
    QTest::newRow("top-left pixel opaque")
        << QStringList{"####", "#oo#", "...."} << QList<QRect>{QRect(1, 1, 2, 1), QRect(0, 2, 4, 1)};
    // Touching rows with the same runs form one band, as a region keeps them.
    QTest::newRow("rows of the same runs")
        << QStringList{"......", ".##.#.", ".##.#.", ".####."}
        << QList<QRect>{QRect(1, 1, 2, 2), QRect(4, 1, 1, 2), QRect(1, 3, 4, 1)};
}

void WindowOutlineTest::runsOfARow()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<QRect>, rects);
    const QImage img = picture(rows);
    const QRegion outline = RegionFromBitmap(img);
    QCOMPARE(rectsOf(outline), rects);
    QVERIFY(sameArea(outline, unionOfRuns(img, img.pixel(0, 0))));
}

void WindowOutlineTest::pictureWithHolesIsTheUnionOfItsRuns_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("RGB888 (converted)") << int(QImage::Format_RGB888);
    QTest::newRow("indexed (converted)") << int(QImage::Format_Indexed8);
}

void WindowOutlineTest::pictureWithHolesIsTheUnionOfItsRuns()
{
    QFETCH(int, format);
    // A figure of the size of a character frame: a ring with a hole, a bar, loose specks that touch
    // the edges, drawn on the key colour.
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Key);
    {
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Ink));
        p.drawEllipse(QPoint(30, 30), 24, 20);
        p.setBrush(QColor(Key));
        p.drawEllipse(QPoint(30, 30), 9, 7); // the hole
        p.setBrush(QColor(Other));
        p.drawRect(10, 52, 50, 6);
    }
    QRandomGenerator random(14);
    for (int i = 0; i < 120; ++i)
        img.setPixel(int(random.bounded(64)), int(random.bounded(64)), i % 3 ? Ink : Key);
    img.setPixel(63, 0, Ink);
    img.setPixel(63, 63, Other);
    img = img.convertToFormat(QImage::Format(format));

    const QRegion outline = RegionFromBitmap(img, Key);
    QVERIFY(sameArea(outline, unionOfRuns(img, Key)));
    QVERIFY(!outline.isEmpty());
    // Pixel by pixel: inside exactly where the colour is not the key, the hole included.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            QVERIFY2(outline.contains(QPoint(x, y)) == (img.pixel(x, y) != Key),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    }
    QVERIFY(!outline.contains(QPoint(30, 30)));
    // Qt's own mask of the same colour gives the same region. (Its mask marks the pixels of the colour;
    // the bitmap made from it has its bits set on the others, and a region takes the set bits.)
    if (format == QImage::Format_RGB32) {
        const QBitmap mask = QBitmap::fromImage(img.createMaskFromColor(Key, Qt::MaskInColor));
        QVERIFY(sameArea(outline, QRegion(mask)));
    }
}

void WindowOutlineTest::givenKeyColour()
{
    // A key other than the top-left pixel: the top-left's colour is then inside.
    const QImage img = picture({"##..", "#o..", "...."});
    QCOMPARE(rectsOf(RegionFromBitmap(img, Key)), (QList<QRect>{QRect(0, 0, 2, 2)}));
    QCOMPARE(rectsOf(RegionFromBitmap(img, Other)),
             (QList<QRect>{QRect(0, 0, 4, 1), QRect(0, 1, 1, 1), QRect(2, 1, 2, 1), QRect(0, 2, 4, 1)}));
    // A picture with alpha: a fully transparent key is found as well.
    QImage clear(3, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(1, 1, qRgba(10, 20, 30, 255));
    QCOMPARE(rectsOf(RegionFromBitmap(clear)), (QList<QRect>{QRect(1, 1, 1, 1)}));
    QVERIFY(RegionFromBitmap(QImage()).isEmpty());
}

void WindowOutlineTest::outlineClipsTheWindowAndAnEmptyOneGivesItBack()
{
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setFixedSize(10, 10);
    const QImage figure = picture({"......", ".####.", ".#..#.", ".####.", "......"});
    shapeToPicture(&w, figure);
    QCOMPARE(w.size(), QSize(6, 5));
    QCOMPARE(w.mask(), RegionFromBitmap(figure));
    QVERIFY(!w.mask().contains(QPoint(2, 2))); // the hole is no part of the window
    QVERIFY(w.mask().contains(QPoint(1, 1)));

    shapeToPicture(&w, picture({"...", "..."}));
    QCOMPARE(w.size(), QSize(3, 2));
    QVERIFY(w.mask().isEmpty()); // the whole rectangle again
}

void WindowOutlineTest::gripResizesAndStopsAtTheMinimum()
{
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setMinimumSize(120, 90);
    w.setGeometry(50, 50, 300, 200);
    auto* grip = new ResizeGrip(&w, QStringLiteral("RmcSkinnerIMG"));
    grip->setGeometry(282, 182, 18, 18);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(grip->cursor().shape(), Qt::SizeFDiagCursor);
    QSignalSpy ended(grip, &ResizeGrip::ended);

    // The offscreen platform has no window system resize: the grip follows the pointer itself.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(9, 9));
    QVERIFY(!grip->lastStartBySystem());
    QVERIFY(grip->isResizing());
    QTest::mouseMove(grip, QPoint(9 + 40, 9 + 25));
    QCOMPARE(w.size(), QSize(340, 225));
    QTest::mouseMove(grip, QPoint(9 - 10, 9 - 20));
    QCOMPARE(w.size(), QSize(290, 180));

    // Asking for less than the minimum height: the window stops at it and the resize is over.
    QTest::mouseMove(grip, QPoint(9 - 100, 9 - 150));
    QCOMPARE(w.size(), QSize(200, 90));
    QVERIFY(!grip->isResizing());
    QCOMPARE(ended.count(), 1);
    QTest::mouseMove(grip, QPoint(9 + 100, 9 + 100));
    QCOMPARE(w.size(), QSize(200, 90)); // no longer following
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(9, 9));
    QCOMPARE(ended.count(), 1);

    // A fresh press resizes again; the release ends it.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(9, 9));
    QTest::mouseMove(grip, QPoint(9 + 30, 9 + 30));
    QCOMPARE(w.size(), QSize(230, 120));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(9 + 30, 9 + 30));
    QVERIFY(!grip->isResizing());
    QCOMPARE(ended.count(), 2);
}

void WindowOutlineTest::gripIgnoresTheRightButton()
{
    QWidget w;
    w.setGeometry(50, 50, 300, 200);
    auto* grip = new ResizeGrip(&w, QStringLiteral("RmcSkinnerIMG"));
    grip->setGeometry(282, 182, 18, 18);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mousePress(grip, Qt::RightButton, {}, QPoint(9, 9));
    QVERIFY(!grip->isResizing());
    QTest::mouseMove(grip, QPoint(60, 60));
    QCOMPARE(w.size(), QSize(300, 200));
    QTest::mouseRelease(grip, Qt::RightButton, {}, QPoint(9, 9));
}

QTEST_MAIN(WindowOutlineTest)
#include "tst_windowoutline.moc"
