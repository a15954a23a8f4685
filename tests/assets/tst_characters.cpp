// The ten animated characters: every frame a figure on the key colour with a clean outline, each cycle
// a real movement, and the chooser's and transfer panel's pictures. Also lays every frame out on one
// sheet (characters-sheet.png in the working folder) for a look by eye.
#include "art/Catalog.h"
#include "art/Characters.h"

#include <QPainter>
#include <QSet>
#include <QTest>

using namespace quillora;
using namespace quillora::art;

namespace {

// Pixels of the figure: everything that is not exactly the key colour.
int figurePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) != (CharacterKey.rgb() & 0xffffff);
    return n;
}

// The outline: one byte per pixel, 1 inside the figure.
QByteArray outline(const QImage& image)
{
    QByteArray bits;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            bits += char((image.pixel(x, y) & 0xffffff) != (CharacterKey.rgb() & 0xffffff));
    return bits;
}

QByteArray bytesOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
}

} // namespace

class CharactersTest : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureIsAFigureOnTheKey_data();
    void everyPictureIsAFigureOnTheKey();
    void eachCycleMoves();
    void storeNamesGiveTheSamePictures();
    void outOfRangeGivesNothing();
    void chooserAndPanelPictures_data();
    void chooserAndPanelPictures();
    void namesAndToolTips();
    void sheet();
};

void CharactersTest::everyPictureIsAFigureOnTheKey_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("frame"); // 0 for the still picture
    for (int c = 0; c < CharacterCount; ++c)
        for (int f = 0; f <= CharacterFrameCount; ++f)
            QTest::addRow("%d-%d", c, f) << c << f;
}

void CharactersTest::everyPictureIsAFigureOnTheKey()
{
    QFETCH(int, character);
    QFETCH(int, frame);
    const QImage image = frame ? characterFrame(character, frame) : characterStill(character);
    QCOMPARE(image.size(), QSize(CharacterSize, CharacterSize));
    // The outline is cut with the top-left pixel's colour: it must be the key.
    QCOMPARE(image.pixel(0, 0) & 0xffffff, CharacterKey.rgb() & 0xffffff);
    // No pixel is a blend of the figure and the key: every colour is the key itself or far from it.
    const QColor key = CharacterKey;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.rgb() == key.rgb())
                continue;
            const int distance = std::max({std::abs(c.red() - key.red()), std::abs(c.green() - key.green()),
                                           std::abs(c.blue() - key.blue())});
            QVERIFY2(
                distance >= 60,
                qPrintable(QStringLiteral("pixel %1,%2 is %3, near the key").arg(x).arg(y).arg(c.name())));
        }
    }
    // A figure: neither a speck nor a filled square.
    const double cover = double(figurePixels(image)) / (CharacterSize * CharacterSize);
    QVERIFY2(cover > 0.12 && cover < 0.7, qPrintable(QString::number(cover)));
}

void CharactersTest::eachCycleMoves()
{
    QSet<QByteArray> all;
    for (int c = 0; c < CharacterCount; ++c) {
        QSet<QByteArray> frames;
        for (int f = 1; f <= CharacterFrameCount; ++f) {
            const QByteArray bytes = bytesOf(characterFrame(c, f));
            frames.insert(bytes);
            all.insert(bytes);
        }
        // Ten different frames: something moves from each frame to the next, and no frame stands still.
        QVERIFY2(frames.size() == CharacterFrameCount, qPrintable(QStringLiteral("character %1").arg(c)));
        // The outline itself changes from each frame to the next (the last back to the first), not just
        // the colours inside it: the character window's shape follows the movement.
        for (int f = 1; f <= CharacterFrameCount; ++f) {
            QVERIFY2(outline(characterFrame(c, f)) != outline(characterFrame(c, f % CharacterFrameCount + 1)),
                     qPrintable(QStringLiteral("character %1 frame %2").arg(c).arg(f)));
        }
    }
    QCOMPARE(all.size(), CharacterCount * CharacterFrameCount);
}

void CharactersTest::storeNamesGiveTheSamePictures()
{
    QCOMPARE(characterFrameName(3, 7), QStringLiteral("vryifua/Character3Frame07"));
    QCOMPARE(characterStillName(9), QStringLiteral("vryifua/Still9"));
    for (int c : {0, 5, 9}) {
        QCOMPARE(paintPicture(characterStillName(c)), characterStill(c));
        for (int f : {1, 10})
            QCOMPARE(paintPicture(characterFrameName(c, f)), characterFrame(c, f));
    }
}

void CharactersTest::outOfRangeGivesNothing()
{
    QVERIFY(characterFrame(0, 0).isNull());
    QVERIFY(characterFrame(0, 11).isNull());
    QVERIFY(characterFrame(-1, 1).isNull());
    QVERIFY(characterFrame(10, 1).isNull());
    QVERIFY(characterStill(10).isNull());
    for (const char* name : {"vryifua/Still10", "vryifua/Still-1", "vryifua/Character3Frame7",
                             "vryifua/Character3Frame11", "vryifua/Still3@down", "Picture73/jspic10",
                             "CQpic/Picture82[3]", "CQpic/FirstMark@down", "button1frm/Picture9Character"})
        QVERIFY2(paintPicture(QString::fromLatin1(name)).isNull(), name);
}

void CharactersTest::chooserAndPanelPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("chooser") << "Picture73/Face" << QSize(412, 229) << false;
    QTest::newRow("transfer panel") << "CQpic/Face" << QSize(332, 105) << false;
    QTest::newRow("frame window") << "vryifua/Face" << QSize(758, 720) << false;
    for (int c = 0; c < CharacterCount; ++c) {
        QTest::addRow("jspic%d", c) << QStringLiteral("Picture73/jspic%1").arg(c) << QSize(72, 72) << true;
        QTest::addRow("Picture9 %d", c)
            << QStringLiteral("button1frm/Picture9Character%1").arg(c) << QSize(24, 16) << true;
    }
    QTest::newRow("back") << "Picture73/Picture74" << QSize(102, 22) << true;
    QTest::newRow("back 2") << "CQpic/Picture82[0]" << QSize(100, 22) << true;
    QTest::newRow("mode 1") << "CQpic/Picture82[1]" << QSize(120, 24) << true;
    QTest::newRow("mode 3") << "CQpic/Picture82[2]" << QSize(120, 24) << true;
    QTest::newRow("first mark") << "CQpic/FirstMark" << QSize(16, 16) << false;
    QTest::newRow("second mark") << "CQpic/SecondMark" << QSize(16, 16) << false;
    QTest::newRow("mode 1 note") << "CQpic/Mode1Note" << QSize(156, 46) << false;
    QTest::newRow("mode 3 note") << "CQpic/Mode3Note" << QSize(156, 46) << false;
}

void CharactersTest::chooserAndPanelPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, pressed);
    const QImage normal = paintPicture(name);
    QCOMPARE(normal.size(), size);
    const QImage down = paintPicture(name + QStringLiteral("@down"));
    QCOMPARE(!down.isNull(), pressed);
    if (pressed)
        QVERIFY(down != normal);
}

void CharactersTest::namesAndToolTips()
{
    QCOMPARE(characterToolTip(0), QStringLiteral("行走的人"));
    QCOMPARE(characterName(0), QStringLiteral("人物一"));
    QCOMPARE(characterToolTip(5), QStringLiteral("猫"));
    QCOMPARE(characterName(5), QStringLiteral("猫"));
    QCOMPARE(characterToolTip(9), QStringLiteral("新增人物"));
    QCOMPARE(characterName(9), QStringLiteral("人物二"));
    QSet<QString> names;
    for (int c = 0; c < CharacterCount; ++c)
        names.insert(characterName(c));
    QCOMPARE(names.size(), CharacterCount);
    QVERIFY(characterName(10).isEmpty());
}

void CharactersTest::sheet()
{
    // Still picture and the ten frames of each character at twice their size, and the chooser's tiles.
    const int cell = 2 * CharacterSize + 8;
    QImage sheet(11 * cell + 8, 10 * cell + 90, QImage::Format_RGB32);
    sheet.fill(QColor(250, 248, 244));
    QPainter p(&sheet);
    for (int c = 0; c < CharacterCount; ++c) {
        p.drawImage(QRect(4, 4 + c * cell, 2 * CharacterSize, 2 * CharacterSize), characterStill(c));
        for (int f = 1; f <= CharacterFrameCount; ++f)
            p.drawImage(QRect(4 + f * cell, 4 + c * cell, 2 * CharacterSize, 2 * CharacterSize),
                        characterFrame(c, f));
    }
    for (int c = 0; c < CharacterCount; ++c)
        p.drawImage(QPoint(4 + c * 76, 10 * cell + 8),
                    paintPicture(QStringLiteral("Picture73/jspic%1").arg(c)));
    p.end();
    QVERIFY(sheet.save(QStringLiteral("characters-sheet.png")));
}

QTEST_MAIN(CharactersTest)
#include "tst_characters.moc"
