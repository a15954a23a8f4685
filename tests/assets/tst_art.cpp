// The pictures of the writing tools: the gallery, the weather icons and the panels.
// Also lays them all out on one sheet (art-sheet.png in the working folder) for a look by eye.
#include "art/Catalog.h"
#include "art/NumberedSets.h"
#include "art/Prepainted.h"
#include "art/Style.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

using namespace quillora;

class ArtTest : public QObject
{
    Q_OBJECT
private slots:
    void galleryPicturesAreDistinctAndFilled();
    void weatherIconsAreDistinctAndFilled();
    void panelPictures_data();
    void panelPictures();
    void unknownNamesGiveNothing();
    void picturesPaintedAtBuildAreThePaintersOwn();
    void uiFontFollowsTheConfiguredHinting();
    void sheet();
};

static double coverage(const QImage& image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    return double(opaque) / (image.width() * image.height());
}

void ArtTest::galleryPicturesAreDistinctAndFilled()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < art::GalleryCount; ++i) {
        const QImage picture = art::paintPicture(art::galleryPictureName(i));
        QVERIFY2(!picture.isNull(), qPrintable(art::galleryPictureName(i)));
        QCOMPARE(picture.size(), QSize(40, 40));
        // A drawn thing, neither a speck nor a filled square.
        const double c = coverage(picture);
        QVERIFY2(c > 0.15 && c < 0.999, qPrintable(QStringLiteral("%1 covers %2").arg(i).arg(c)));
        const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("gallery %1 repeats another").arg(i)));
        seen.insert(bytes);
    }
    QCOMPARE(art::galleryPictureName(0), QStringLiteral("tuPM/Gallery000"));
    QCOMPARE(art::galleryPictureName(102), QStringLiteral("tuPM/Gallery102"));
}

void ArtTest::weatherIconsAreDistinctAndFilled()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < art::WeatherCount; ++i) {
        const QImage icon = art::paintPicture(art::weatherIconName(i));
        QVERIFY2(!icon.isNull(), qPrintable(art::weatherIconName(i)));
        QCOMPARE(icon.size(), QSize(25, 27)); // 375 x 405 twips
        const double c = coverage(icon);
        QVERIFY2(c > 0.1 && c < 0.95, qPrintable(QStringLiteral("weather %1 covers %2").arg(i).arg(c)));
        const QByteArray bytes(reinterpret_cast<const char*>(icon.constBits()), icon.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("weather %1 repeats another").arg(i)));
        seen.insert(bytes);
    }
}

void ArtTest::panelPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("pressed"); // has a pressed picture that differs
    const QSize panel(329, 98);        // 4935 x 1470 twips
    QTest::newRow("picture window") << "tuPM/Background" << panel << false;
    QTest::newRow("weather panel") << "qxpic/Background" << panel << false;
    QTest::newRow("date panel") << "riqiPIC/Background" << panel << false;
    QTest::newRow("vocabulary panel") << "zychPIC/Background" << panel << false;
    for (const char* b : {"tuPM/Picture76", "tuPM/Picture77", "tuPM/Picture79", "tuPM/Picture80"})
        QTest::newRow(b) << b << QSize(22, 22) << true;
    QTest::newRow("words mode") << "qxpic/Picture27" << QSize(20, 38) << true;
    QTest::newRow("icons mode") << "qxpic/Picture28" << QSize(20, 38) << true;
    for (const char* b : {"zychPIC/Label90", "zychPIC/Label67", "zychPIC/Label91"})
        QTest::newRow(b) << b << QSize(145, 20) << true;
    QTest::newRow("browse window") << "VIEWb/Face" << QSize(781, 541) << false; // 11715 x 8115 twips
    QTest::newRow("comment buttons' bed") << "VIEWb/Picture15" << QSize(195, 80) << false;
    QTest::newRow("sentence buttons' bed") << "VIEWb/Picture17" << QSize(195, 80) << false;
    QTest::newRow("教师专用评语输入") << "VIEWa/Picture14" << QSize(195, 24) << true;
    QTest::newRow("幼儿评语") << "VIEWa/Picture12" << QSize(91, 22) << true;
    QTest::newRow("中英文900句输入") << "VIEWa/Picture20" << QSize(187, 22) << true;
    QTest::newRow("开始自动浏览") << "VIEWa/Picture5" << QSize(95, 24) << true;
    QTest::newRow("退出") << "VIEWa/Picture13" << QSize(195, 28) << true;
    QTest::newRow("glossary panel") << "ZYWpicFORM/Face" << QSize(330, 119) << false;
    for (const char* b : {"ZYWpicFORM/Picture1", "ZYWpicFORM/Picture5"})
        QTest::newRow(b) << b << QSize(57, 20) << true;
}

void ArtTest::panelPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, pressed);
    const QImage normal = art::paintPicture(name);
    QCOMPARE(normal.size(), size);
    QVERIFY(coverage(normal) > 0.9); // buttons and backgrounds are whole faces
    const QImage down = art::paintPicture(name + QStringLiteral("@down"));
    QCOMPARE(!down.isNull(), pressed);
    if (pressed)
        QVERIFY(down != normal);
}

void ArtTest::unknownNamesGiveNothing()
{
    for (const char* name : {"tuPM/Gallery103", "tuPM/Gallery-01", "tuPM/Gallery7", "tuPM/Gallery000@down",
                             "qxpic/Weather22", "qxpic/Weather5", "qxpic/Picture29@hover", "riqiPIC/Picture1",
                             "zychPIC/Label90@hover", "VIEWa/Picture1", "VIEWa/Picture6", "VIEWb/Face@down",
                             "ZYWpicFORM/Picture7", "ZYWpicFORM/Face@down"})
        QVERIFY2(art::paintPicture(QString::fromLatin1(name)).isNull(), name);
}

void ArtTest::sheet()
{
    // Gallery at twice its size, 13 to a row, then the weather icons at three times theirs.
    const int cell = 88;
    QImage sheet(13 * cell, 8 * cell + 3 * 81 + 150 + 4 * 106, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(250, 248, 244));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < art::GalleryCount; ++i) {
        const QRect r((i % 13) * cell + 4, (i / 13) * cell + 4, 80, 80);
        p.drawImage(r, art::galleryPicture(i));
        p.drawText(r.adjusted(0, 0, 0, 8), Qt::AlignBottom | Qt::AlignRight, QString::number(i));
    }
    const int top = 8 * cell + 10;
    for (int i = 0; i < art::WeatherCount; ++i)
        p.drawImage(QRect((i % 11) * 90 + 10, top + (i / 11) * 84, 75, 81), art::weatherIcon(i));
    for (int i = 0; i < art::WeatherCount; ++i)
        p.drawImage(QPoint((i % 11) * 30 + 10, top + 2 * 84 + 4 + (i / 11) * 30), art::weatherIcon(i));
    // the four panels, each with its buttons (normal and pressed) beside it
    const int panels = top + 2 * 84 + 80;
    const QStringList backgrounds{"tuPM", "qxpic", "riqiPIC", "zychPIC"};
    const QStringList buttons{"tuPM/Picture76 tuPM/Picture77 tuPM/Picture80 tuPM/Picture79",
                              "qxpic/Picture27 qxpic/Picture28", "",
                              "zychPIC/Label90 zychPIC/Label67 zychPIC/Label91"};
    for (int i = 0; i < backgrounds.size(); ++i) {
        const int y = panels + i * 106;
        p.drawImage(QPoint(10, y), art::paintPicture(backgrounds[i] + QStringLiteral("/Background")));
        int x = 350;
        for (const QString& b : buttons[i].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QImage normal = art::paintPicture(b), down = art::paintPicture(b + QStringLiteral("@down"));
            p.drawImage(QPoint(x, y), normal);
            p.drawImage(QPoint(x, y + normal.height() + 4), down);
            x += normal.width() + 8;
        }
    }
    p.end();
    QVERIFY(sheet.save(QStringLiteral("art-sheet.png")));
}

// The pictures kept in the program are what the painters paint now, pixel for pixel; the raw form
// refuses what is not whole.
void ArtTest::picturesPaintedAtBuildAreThePaintersOwn()
{
    // As the program paints them: with its application font (the font button's letter takes its
    // hinting from it).
    const QFont before = QGuiApplication::font();
    const auto restore = qScopeGuard([&before] { QGuiApplication::setFont(before); });
    art::useUiFontForApplication();
    for (const char* name : {"QDJM/Start01", "HFAN/Image15", "Form2/HandCursor", "hfPIC/Picture66@down",
                             "Form3/Skin06", "zipic/Picture72"}) {
        const QImage kept = art::prepainted(QString::fromLatin1(name));
        QVERIFY2(!kept.isNull(), name);
        QCOMPARE(kept.convertToFormat(QImage::Format_ARGB32),
                 art::paintPicture(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32));
    }
    // Kept as a raster pixmap holds its pixels (opaque RGB32, else premultiplied), so a pixmap made of a
    // kept picture uses the program's own pixels (or a packed one's unpacked pixels) where they lie
    // instead of a converted copy.
    for (const char* name : {"QDJM/Start01", "Form2/HandCursor", "Form3/Skin06"}) {
        const QImage kept = art::prepainted(QString::fromLatin1(name));
        QCOMPARE(QPixmap::fromImage(kept).toImage().constBits(), kept.constBits());
    }
    // Only the skins are kept packed: the others' pixels are the program's own data, used in place.
    for (const char* name : {"QDJM/Start01", "lbPIC/Face", "button2FRM/Image1Scheme7"}) {
        const QResource kept(QStringLiteral(":/prepainted/") + QLatin1String(name));
        QCOMPARE(kept.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(art::prepainted(QString::fromLatin1(name)).constBits(), kept.data() + 16);
    }
    QVERIFY(QResource(QStringLiteral(":/prepainted/Form3/Skin06")).compressionAlgorithm() !=
            QResource::NoCompression);
    QVERIFY(art::prepainted(QStringLiteral("QDJM/Start02")).isNull()); // painted when asked for
    const QByteArray raw = art::rawPicture(art::paintPicture(QStringLiteral("HFAN/Picture5")));
    const auto* bytes = reinterpret_cast<const uchar*>(raw.constData());
    QCOMPARE(art::fromRawPicture(bytes, raw.size()).convertToFormat(QImage::Format_ARGB32),
             art::paintPicture(QStringLiteral("HFAN/Picture5")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(art::fromRawPicture(bytes, raw.size() - 1).isNull());
    QByteArray wrongKind = raw;
    wrongKind[0] = 'X';
    QVERIFY(art::fromRawPicture(reinterpret_cast<const uchar*>(wrongKind.constData()), raw.size()).isNull());
    QVERIFY(art::fromRawPicture(bytes, 8).isNull());
    // Given its bytes, a picture keeps them as long as it lives, and refuses them as the pointer form does.
    QImage owning = art::fromRawPicture(QByteArray(raw));
    QCOMPARE(owning.convertToFormat(QImage::Format_ARGB32),
             art::paintPicture(QStringLiteral("HFAN/Picture5")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(art::fromRawPicture(raw.left(raw.size() - 1)).isNull());
    QVERIFY(art::fromRawPicture(wrongKind).isNull());
}

// WenQuanYi Micro Hei's own fontconfig rule says not to hint it (fonts-wqy-microhei, which the
// project installs); Qt 6.4 would hint it anyway, so the program's font says so itself.
void ArtTest::uiFontFollowsTheConfiguredHinting()
{
    if (art::uiFontFamily() != QLatin1String("WenQuanYi Micro Hei"))
        QSKIP("WenQuanYi Micro Hei is not installed");
    QCOMPARE(art::uiFont(9).hintingPreference(), QFont::PreferNoHinting);
    QCOMPARE(art::uiFont(12, true).hintingPreference(), QFont::PreferNoHinting);
}

QTEST_MAIN(ArtTest)
#include "tst_art.moc"
