// The main window's sixteen skins and the eight button schemes of its thirteen tool icons: every skin
// its own picture on which the window's labels and the skin's captions read, every scheme a whole set,
// and codes out of range falling back to skin 01 and scheme 0.
#include "TestContext.h"
#include "art/Catalog.h"
#include "art/Skins.h"
#include "art/Style.h"
#include "store/NamesFile.h"
#include "ui/main/Form1.h"
#include "ui/main/InterfacePanel.h"
#include "ui/window/PictureButton.h"

#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace quillora;

namespace {

// Zero-pads to two digits: 1 gives "01", 16 gives "16".
QString skinCode(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The lowest contrast of an ink against the pixels of an area, and where it is lowest.
struct Worst
{
    // Starts at 21 so any lower ratio found replaces it; if the area misses the picture entirely,
    // 21 and a default point come back.
    double ratio = 21;
    QPoint at;
};
Worst worstContrast(const QImage& ground, const QRect& area, const QColor& ink)
{
    Worst worst;
    // Clipping to the picture keeps pixelColor inside the image; an empty intersection skips both
    // loops.
    const QRect r = area & ground.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const double ratio = art::contrastRatio(ink, ground.pixelColor(x, y));
            // Strict comparison keeps the first pixel in row order among equal minima.
            if (ratio < worst.ratio)
                worst = {ratio, QPoint(x, y)};
        }
    }
    return worst;
}

// Luminance of a picture as z-scores: two tints of one picture give (nearly) the same values.
std::vector<double> normalisedLuminance(const QImage& image)
{
    std::vector<double> values;
    values.reserve(size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(art::relativeLuminance(image.pixelColor(x, y)));
    // Population statistics: 0.2 and 0.4 give mean 0.3 and deviation 0.1, so the scores become -1
    // and 1; adding a constant or scaling every value leaves the scores unchanged.
    double mean = 0, variance = 0;
    for (double v : values)
        mean += v;
    mean /= double(values.size());
    for (double v : values)
        variance += (v - mean) * (v - mean);
    const double deviation = std::sqrt(variance / double(values.size()));
    for (double& v : values)
        v = (v - mean) / deviation;
    return values;
}

// Thirteen names; everySchemeIsAWholeSet uses each name's index into this array to keep that
// icon's pictures across schemes.
const char* const ToolIcons[] = {"Image1", "Image2",  "Image3",  "Image4",  "Image5",  "Image6", "Image7",
                                 "Image8", "Image36", "Image25", "Image26", "Image27", "Image28"};

QImage schemeIcon(const QString& icon, const QString& scheme, bool pressed = false)
{
    // Icon "Image1", scheme "3" and pressed give the picture name "button2FRM/Image1Scheme3@down".
    return art::paintPicture(QStringLiteral("button2FRM/%1Scheme%2%3")
                                 .arg(icon, scheme, pressed ? QStringLiteral("@down") : QString()));
}

} // namespace

class SkinsTest : public QObject
{
    Q_OBJECT
private slots:
    void labelsAndCaptionsReadOnEverySkin();
    void skinsAreSixteenDifferentPictures();
    void unknownSkinCodesGiveSkin01_data();
    void unknownSkinCodesGiveSkin01();
    void everySchemeIsAWholeSet();
    void unknownSchemesGiveScheme0();
    void mainWindowFallsBackToSkin01AndScheme0();
    void theColumnFollowsTheButtonScheme();
};

void SkinsTest::labelsAndCaptionsReadOnEverySkin()
{
    // Where the main window's own labels sit and the ink each writes with, taken from the window.
    test::TestContext env;
    Form1* w = env.ctx().windows().get<Form1>();
    QVERIFY(w);
    struct Text
    {
        QString name;
        QRect rect;
        QColor ink;
    };
    std::vector<Text> texts;
    // Only direct children count: labels named Label… that show no pixmap, plus the radio buttons,
    // each with its WindowText colour and its geometry in window coordinates.
    for (QLabel* label : w->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->objectName().startsWith(QLatin1String("Label")) && label->pixmap().isNull())
            texts.push_back(
                {label->objectName(), label->geometry(), label->palette().color(QPalette::WindowText)});
    }
    for (QRadioButton* option : w->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        texts.push_back(
            {option->objectName(), option->geometry(), option->palette().color(QPalette::WindowText)});
    QSet<QString> names;
    for (const Text& t : texts)
        names << t.name;
    // Guards the collection itself, so a renamed or missing label cannot quietly drop out of the
    // contrast check.
    for (const char* expected : {"Label7", "Label61", "Label2", "Label31", "Label33", "Label34", "Label35",
                                 "Label80", "Label81", "Option1", "Option2"})
        QVERIFY2(names.contains(QString::fromLatin1(expected)), expected);

    for (int n = 1; n <= 16; ++n) {
        const QString code = skinCode(n);
        const QImage ground = art::mainWindowGround(code);
        // The ground must match the window's size so that label rectangles in window coordinates
        // index the same pixels.
        QCOMPARE(ground.size(), w->size());
        std::vector<Text> all = texts;
        // Each skin adds its own captions to the window's labels; toAlignedRect rounds each
        // caption's box outward to whole pixels.
        for (const art::SkinCaption& caption : art::mainWindowCaptions(code))
            all.push_back({caption.text, caption.rect.toAlignedRect(), caption.colour});
        for (const Text& t : all) {
            // The label's box less the two pixels at its edge, where no glyph reaches.
            const Worst worst = worstContrast(ground, t.rect.adjusted(2, 2, -2, -2), t.ink);
            // Every pixel under a text must reach 4.5:1; the message gives the skin, the text, the
            // worst ratio and its pixel.
            QVERIFY2(worst.ratio >= 4.5, qPrintable(QStringLiteral("skin %1, %2: %3:1 at %4,%5")
                                                        .arg(code, t.name)
                                                        .arg(worst.ratio, 0, 'f', 2)
                                                        .arg(worst.at.x())
                                                        .arg(worst.at.y())));
        }
    }
}

void SkinsTest::skinsAreSixteenDifferentPictures()
{
    // Not tints of one picture: with brightness and contrast taken out, every pair still differs. (Sixteen
    // tints of one face differ here by less than 0.08; the plainest real pair, 01 and 07, by about 0.26.)
    std::vector<std::vector<double>> skins;
    for (int n = 1; n <= 16; ++n)
        skins.push_back(normalisedLuminance(art::paintPicture(QStringLiteral("Form3/Skin") + skinCode(n))));
    // All 120 pairs of the sixteen skins are compared; both lists are indexed up to the size of
    // the first, so every skin picture needs the same pixel count.
    for (size_t a = 0; a < skins.size(); ++a) {
        for (size_t b = a + 1; b < skins.size(); ++b) {
            double difference = 0;
            for (size_t i = 0; i < skins[a].size(); ++i)
                difference += std::abs(skins[a][i] - skins[b][i]);
            // The mean absolute difference of the per-pixel scores.
            difference /= double(skins[a].size());
            // a and b are indexes from zero, so a + 1 and b + 1 are the skin numbers.
            QVERIFY2(difference > 0.2, qPrintable(QStringLiteral("skins %1 and %2 differ by only %3")
                                                      .arg(a + 1)
                                                      .arg(b + 1)
                                                      .arg(difference)));
        }
    }
}

void SkinsTest::unknownSkinCodesGiveSkin01_data()
{
    QTest::addColumn<QString>("code");
    // Out of range, unpadded, overpadded, empty, letters, a negative number and a trailing space.
    for (const char* code : {"00", "17", "99", "1", "3", "001", "", "ab", "-1", "01 "})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void SkinsTest::unknownSkinCodesGiveSkin01()
{
    QFETCH(QString, code);
    // Static, so skin 01 is painted once and shared by every data row.
    static const QImage skin01 = art::paintPicture(QStringLiteral("Form3/Skin01"));
    // Both the number and the painted picture must fall back to skin 01.
    QCOMPARE(art::skinNumber(code), 1);
    QVERIFY(art::paintPicture(QStringLiteral("Form3/Skin") + code) == skin01);
}

void SkinsTest::everySchemeIsAWholeSet()
{
    // byIcon[i] gathers icon i's normal picture from every scheme, while inScheme gathers all
    // icons within one scheme.
    std::vector<QSet<QByteArray>> byIcon(std::size(ToolIcons));
    for (int scheme = 0; scheme < 8; ++scheme) {
        QSet<QByteArray> inScheme;
        for (size_t i = 0; i < std::size(ToolIcons); ++i) {
            const QString icon = QString::fromLatin1(ToolIcons[i]);
            const QString where = QStringLiteral("%1 in scheme %2").arg(icon).arg(scheme);
            const QImage normal = schemeIcon(icon, QString::number(scheme));
            const QImage pressed = schemeIcon(icon, QString::number(scheme), true);
            // Image7, Image8 and Image36 are 77×30; the other ten are 37×37.
            const bool wide = icon == QLatin1String("Image7") || icon == QLatin1String("Image8") ||
                              icon == QLatin1String("Image36");
            QVERIFY2(normal.size() == (wide ? QSize(77, 30) : QSize(37, 37)), qPrintable(where));
            QVERIFY2(pressed.size() == normal.size(), qPrintable(where));
            QVERIFY2(pressed != normal, qPrintable(where));
            // The raw pixel bytes serve as the set key, so two icons clash only when their bytes
            // match exactly.
            const QByteArray bytes(reinterpret_cast<const char*>(normal.constBits()), normal.sizeInBytes());
            QVERIFY2(!inScheme.contains(bytes), qPrintable(where + QStringLiteral(" repeats another icon")));
            QVERIFY2(!byIcon[i].contains(bytes),
                     qPrintable(where + QStringLiteral(" repeats another scheme")));
            inScheme << bytes;
            byIcon[i] << bytes;
        }
    }
}

void SkinsTest::unknownSchemesGiveScheme0()
{
    for (const char* icon : ToolIcons) {
        const QString name = QString::fromLatin1(icon);
        // Schemes run 0 to 7, so "8" is the first code out of range.
        for (const char* scheme : {"8", "12", "99", "-1"}) {
            const QString where = name + QStringLiteral(" in scheme ") + QString::fromLatin1(scheme);
            QVERIFY2(schemeIcon(name, QString::fromLatin1(scheme)) == schemeIcon(name, QStringLiteral("0")),
                     qPrintable(where));
            QVERIFY2(schemeIcon(name, QString::fromLatin1(scheme), true) ==
                         schemeIcon(name, QStringLiteral("0"), true),
                     qPrintable(where));
        }
    }
    // a tool icon the window does not have gets nothing
    QVERIFY(schemeIcon(QStringLiteral("Image9"), QStringLiteral("0")).isNull());
}

void SkinsTest::mainWindowFallsBackToSkin01AndScheme0()
{
    // A names file edited by hand: skin "99" and scheme 12 give the window skin 01 and icons of scheme 0.
    test::TestContext env;
    // The edited names file is written before the window is first asked for; the checks then
    // expect skin 01 and scheme 0.
    CategoryNames choice = CategoryNames::defaults();
    choice.skinCode = QStringLiteral("99");
    choice.buttonScheme = 12;
    QVERIFY(writeNamesFile(env.ctx().layout().namesFile(), namesFileText(choice, SchemeStyle::LeadingZero)));
    Form1* w = env.ctx().windows().get<Form1>();
    QVERIFY(w);
    // Both sides are converted to ARGB32, so only pixel values, not image formats, decide the
    // match.
    const auto same = [](const QPixmap& shown, const QImage& expected) {
        return shown.toImage().convertToFormat(QImage::Format_ARGB32) ==
               expected.convertToFormat(QImage::Format_ARGB32);
    };
    QVERIFY(same(w->face(), art::paintPicture(QStringLiteral("Form3/Skin01"))));
    // Four of the thirteen icons are sampled, among them the wide Image36.
    for (PictureButton* icon : {w->findChild<PictureButton*>(QStringLiteral("Image1")),
                                w->findChild<PictureButton*>(QStringLiteral("Image36")),
                                w->findChild<PictureButton*>(QStringLiteral("Image25")),
                                w->findChild<PictureButton*>(QStringLiteral("Image28"))}) {
        QVERIFY2(same(icon->normalPicture(), schemeIcon(icon->objectName(), QStringLiteral("0"))),
                 qPrintable(icon->objectName()));
    }
}

void SkinsTest::theColumnFollowsTheButtonScheme()
{
    // The eight wide buttons of the column wear the scheme of the tool icons, a set of its own in each
    // scheme; choosing a scheme in the interface panel dresses them at once.
    test::TestContext env;
    env.ctx().state().signInMode = SignInMode::User;
    Form1* w = env.ctx().windows().get<Form1>();
    QVERIFY(w);
    const PictureButton* column[] = {w->findChild<PictureButton*>(QStringLiteral("Picture2")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture10")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture3")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture4")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture5")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture6")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture7")),
                                     w->findChild<PictureButton*>(QStringLiteral("Picture8"))};
    QSet<QByteArray> seen;
    for (int scheme = 0; scheme < 8; ++scheme) {
        // The panel is opened again each round before one of its scheme buttons is clicked.
        w->openToolPanel(Form1::ToolPanel::Interface);
        emit w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->schemes[size_t(scheme)]->clicked();
        for (const PictureButton* button : column) {
            const QString where = QStringLiteral("%1 in scheme %2").arg(button->objectName()).arg(scheme);
            const QImage shown = button->normalPicture().toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage expected = schemeIcon(button->objectName(), QString::number(scheme))
                                        .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!expected.isNull() && shown == expected, qPrintable(where));
            // 1965/15 by 480/15 comes to 131×32 pixels.
            QCOMPARE(shown.size(), QSize(1965 / 15, 480 / 15));
            const QByteArray bytes(reinterpret_cast<const char*>(shown.constBits()), shown.sizeInBytes());
            // The set spans every scheme and button, so all 64 pictures of the eight buttons in
            // eight schemes must differ.
            QVERIFY2(!seen.contains(bytes), qPrintable(where + QStringLiteral(" repeats another picture")));
            seen << bytes;
        }
    }
}

QTEST_MAIN(SkinsTest)
#include "tst_skins.moc"
