// On a screen at scale 2 every picture of every window is painted at the scale by its painter, never
// an enlarged copy of its scale-1 picture, and a shaped window's outline follows its figure.
#include "Messages.h"
#include "TestContext.h"
#include "art/Catalog.h"
#include "art/Characters.h"
#include "context/AppContext.h"
#include "library/PictureStore.h"
#include "ui/main/CharacterWindow.h"

#include <QTest>

#include <cmath>

using namespace quillora;
using namespace quillora::test;

namespace {

// Whether a picture is one flat colour (an enlarged copy of it is all there is to it).
bool isFlat(const QImage& picture)
{
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = p.pixel(0, 0);
    for (int y = 0; y < p.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        for (int x = 0; x < p.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// The share of pixels in which two pictures of one size differ by more than two levels in a channel (an
// enlarged copy differs from the enlargement by rounding at most).
double differing(const QImage& a, const QImage& b)
{
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 count = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                          std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))});
            count += d > 2;
        }
    }
    return double(count) / (double(pa.width()) * pa.height());
}

} // namespace

class ScaleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { failOnCriticalMessages(); }

    // Every window opened at scale 2: each picture it took from the store has twice the pixels in each
    // direction, the logical size of its scale-1 picture, and differs from that picture enlarged.
    void everyPictureIsPaintedAtTheScale()
    {
        TestContext tc;
        PictureStore& store = tc.ctx().pictures();
        store.setScale(2);
        for (const QString& name : tc.ctx().windows().registeredNames()) {
            QWidget* w = tc.ctx().windows().window(name);
            QVERIFY2(w, qPrintable(name));
            w->show();
            w->hide();
        }
        const QStringList names = store.names();
        QVERIFY2(names.size() > 60, qPrintable(QString::number(names.size())));
        QStringList faults;
        for (const QString& name : names) {
            const QImage two = store.find(name).toImage();
            const QImage one = art::paintPicture(name, 1);
            if (two.devicePixelRatio() != 2.0) {
                faults << name + QStringLiteral(": painted at %1").arg(two.devicePixelRatio());
                continue;
            }
            if (two.deviceIndependentSize().toSize() != one.size() || two.size() != one.size() * 2) {
                faults << name + QStringLiteral(": %1x%2 pixels for a %3x%4 picture")
                                     .arg(two.width())
                                     .arg(two.height())
                                     .arg(one.width())
                                     .arg(one.height());
                continue;
            }
            if (isFlat(one))
                continue;
            const QImage enlarged = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (differing(two, enlarged) < 0.002)
                faults << name + QStringLiteral(": an enlarged copy of its scale-1 picture");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The walking character's window at scale 2: its outline is the figure painted at the scale, to the
    // logical pixel, and the same figure as at scale 1.
    void theShapedWindowFollowsTheFigure()
    {
        TestContext tc;
        tc.ctx().pictures().setScale(2);
        auto* btm = tc.ctx().windows().get<CharacterWindow>();
        QVERIFY(btm);
        const QImage figure = tc.ctx()
                                  .pictures()
                                  .picture(art::characterStillName(tc.ctx().state().characterIndex))
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(figure.devicePixelRatio(), 2.0);
        QCOMPARE(btm->size(), figure.size() / 2);
        const QRegion outline = btm->mask();
        QVERIFY(!outline.isEmpty());
        // Each logical pixel is inside exactly when the device pixel at its middle is the figure's.
        const QRgb key = figure.pixel(0, 0);
        int inside = 0;
        int wrong = 0;
        for (int y = 0; y < btm->height(); ++y) {
            for (int x = 0; x < btm->width(); ++x) {
                const bool figurePixel = figure.pixel(2 * x + 1, 2 * y + 1) != key;
                inside += figurePixel;
                wrong += figurePixel != outline.contains(QPoint(x, y));
            }
        }
        QVERIFY(inside > 100);
        QCOMPARE(wrong, 0);
        // The same figure as at scale 1: the two outlines agree but for the odd pixel along the edge.
        const QImage small = art::paintPicture(art::characterStillName(tc.ctx().state().characterIndex), 1);
        int disagree = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x)
                disagree += (small.pixel(x, y) != small.pixel(0, 0)) != outline.contains(QPoint(x, y));
        }
        QVERIFY2(disagree < inside / 10, qPrintable(QStringLiteral("%1 of %2").arg(disagree).arg(inside)));
    }
};

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
