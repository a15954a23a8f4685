// The main window's ways out of sight, driven as a person does: the transfer tool in each mode, the
// transfer settings panel, the character chooser, the floating character window with its shape, its
// animation and its double-click, and the switches to the stand-alone editors.
#include "MainWindowFixture.h"
#include "TestContext.h"
#include "art/Characters.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/CharacterChooser.h"
#include "ui/main/CharacterWindow.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/main/TransferPanel.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace quillora;

namespace {

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QByteArray bytesOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
}

// Where the mask and the figure disagree: the first pixel that is inside one and outside the other.
QString outlineMismatch(const QRegion& mask, const QImage& frame)
{
    const QRgb key = art::CharacterKey.rgb() | 0xff000000u;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool figure = (frame.pixel(x, y) | 0xff000000u) != key;
            if (mask.contains(QPoint(x, y)) != figure)
                return QStringLiteral("pixel %1,%2: figure %3, in the mask %4")
                    .arg(x)
                    .arg(y)
                    .arg(figure)
                    .arg(!figure);
        }
    }
    return {};
}

// A point of the figure (not the key colour) in the frame.
QPoint pointOfFigure(const QImage& frame)
{
    const QRgb key = art::CharacterKey.rgb() | 0xff000000u;
    const QPoint centre(frame.width() / 2, frame.height() / 2);
    QPoint best(-1, -1);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.pixel(x, y) | 0xff000000u) != key &&
                (best.x() < 0 ||
                 (QPoint(x, y) - centre).manhattanLength() < (best - centre).manhattanLength()))
                best = QPoint(x, y);
    return best;
}

} // namespace

class HideModesTest : public QObject, public test::MainWindowFixture
{
    Q_OBJECT

private:
    // The main window (8920 x 7230 twips) in the middle of the screen, reckoned in twips.
    QPoint centred() const
    {
        const QSize screen = env->screen().size();
        return {px((twips(screen.width()) - 8920) / 2), px((twips(screen.height()) - 7230) / 2)};
    }
    CharacterWindow* characterWindow()
    {
        if (!env->ctx().windows().isLoaded(QStringLiteral("btm")))
            return nullptr;
        return env->ctx().windows().get<CharacterWindow>();
    }
    // The transfer in mode 2 with the character chosen in the chooser.
    CharacterWindow* transferAs(int character)
    {
        click(w->findChild<PictureButton*>(QStringLiteral("Picture9")));
        click(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->jspic[size_t(character)]);
        click(w->findChild<PictureButton*>(QStringLiteral("Image25")));
        return characterWindow();
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { endProgram(); }

    // Right after the load the mode is 1: the window goes down so that only a strip of its top stays on
    // the screen, and a double-click on that strip brings it back to the middle of the screen. A task bar
    // over the bottom of the screen does not swallow the whole strip.
    void taskBarModeAndBack_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("usable"); // invalid: the whole screen
        QTest::addColumn<QPoint>("parked");
        // 11500 twips from the left; the top 500 twips (33 px) above the bottom edge
        QTest::newRow("no task bar") << QSize(1280, 800) << QRect() << QPoint(767, 767);
        QTest::newRow("a panel at the top")
            << QSize(1280, 800) << QRect(0, 32, 1280, 768) << QPoint(767, 767);
        // a 48 px task bar at the bottom would cover it all: 12 px stay clear of it
        QTest::newRow("task bar at the bottom")
            << QSize(1280, 800) << QRect(0, 0, 1280, 752) << QPoint(767, 740);
        // a narrow screen keeps 100 px of the strip on it
        QTest::newRow("narrow screen") << QSize(800, 600) << QRect() << QPoint(700, 567);
    }
    void taskBarModeAndBack()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, usable);
        QFETCH(QPoint, parked);
        env->screen().setSize(screen);
        env->screen().setAvailableGeometry(usable);
        load();
        QCOMPARE(env->ctx().state().hideMode, HideMode::BelowTaskBar);
        QCOMPARE(w->pos(), centred());
        click(w->findChild<PictureButton*>(QStringLiteral("Image25")));
        QCOMPARE(w->pos(), parked);
        QVERIFY(w->isVisible());
        QVERIFY(w->isParked());

        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(60, 8)); // on the title area, the visible strip
        QCOMPARE(w->pos(), centred());
        QVERIFY(w->isVisible());
        QVERIFY(!w->isParked());

        // A double-click on a window in plain view leaves it where it is.
        w->move(40, 30);
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(60, 8));
        QCOMPARE(w->pos(), QPoint(40, 30));
        QVERIFY(w->isVisible());
    }

    void settingsPanelChoosesTheMode()
    {
        load();
        click(w->findChild<PictureButton*>(
            QStringLiteral("Picture9"))); // first the character, so the mode-1 button has something to change
        click(w->findChild<PictureButton*>(QStringLiteral("Picture12")));
        QVERIFY(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->isVisible());
        QVERIFY(!w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->isVisible());
        QVERIFY(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->isVisible());
        QCOMPARE(w->findChild<Lamp*>(QStringLiteral("Shape6"))->fillColor(), Green);
        QCOMPARE(w->findChild<Lamp*>(QStringLiteral("Shape9"))->fillColor(), Red);
        QCOMPARE(env->ctx().state().hideMode, HideMode::BelowTaskBar);
        QCOMPARE(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->shownOption(),
                 HideMode::BelowTaskBar);

        const auto shows = [this](int element, const char* picture) {
            return w->findChild<TransferPanel*>(QStringLiteral("CQpic"))
                       ->Image37[size_t(element)]
                       ->pixmap()
                       .toImage() ==
                   w->pictures().picture(QStringLiteral("CQpic/") + QLatin1String(picture)).toImage();
        };
        QVERIFY(shows(1, "FirstMark") && shows(2, "SecondMark") && shows(3, "Mode1Note"));

        // Each button's tooltip says what it does.
        QCOMPARE(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[0]->toolTip(),
                 QStringLiteral("回到正常窗口"));
        QCOMPARE(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[1]->toolTip(),
                 QStringLiteral("转移时自动隐藏在任务栏的下方"));
        QCOMPARE(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[2]->toolTip(),
                 QStringLiteral("转移时将进入超级编辑预览模式"));

        click(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[2]);
        QCOMPARE(env->ctx().state().hideMode, HideMode::Browse);
        QVERIFY(shows(1, "SecondMark") && shows(2, "FirstMark") && shows(3, "Mode3Note"));
        QCOMPARE(w->findChild<PictureButton*>(QStringLiteral("Picture12"))->toolTip(),
                 QStringLiteral("转移时将进入超级编辑预览模式"));

        // The mode-1 button sets mode 1 again; the marks and its tooltip still show the browse option.
        click(w->findChild<PictureButton*>(QStringLiteral("Picture12")));
        QCOMPARE(env->ctx().state().hideMode, HideMode::BelowTaskBar);
        QVERIFY(shows(1, "SecondMark") && shows(3, "Mode3Note"));
        QCOMPARE(w->findChild<PictureButton*>(QStringLiteral("Picture12"))->toolTip(),
                 QStringLiteral("转移时将进入超级编辑预览模式"));

        click(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[1]);
        QCOMPARE(env->ctx().state().hideMode, HideMode::BelowTaskBar);
        QVERIFY(shows(1, "FirstMark") && shows(2, "SecondMark") && shows(3, "Mode1Note"));
        QCOMPARE(w->findChild<PictureButton*>(QStringLiteral("Picture12"))->toolTip(),
                 QStringLiteral("转移时自动隐藏在任务栏的下方"));

        click(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[0]);
        QVERIFY(!w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->isVisible());
        QVERIFY(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->isVisible());
        QCOMPARE(env->ctx().state().hideMode, HideMode::BelowTaskBar);
    }

    // At load the character button, the chooser's name and the figure the transfer shows agree.
    void firstCharacterAgreesEverywhereAtLoad()
    {
        load();
        QCOMPARE(env->ctx().state().characterIndex, 0);
        QCOMPARE(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->Label66->text(),
                 QStringLiteral("人物一"));
        QCOMPARE(w->findChild<PictureButton*>(QStringLiteral("Picture9"))->pixmap().toImage(),
                 w->pictures().picture(QStringLiteral("button1frm/Picture9Character0")).toImage());
        click(w->findChild<PictureButton*>(QStringLiteral("Picture9")));
        click(w->findChild<PictureButton*>(QStringLiteral("Image25")));
        CharacterWindow* btm = characterWindow();
        QVERIFY(btm);
        QCOMPARE(bytesOf(btm->shownPicture()), bytesOf(art::characterStill(0)));
    }

    void chooserPicksACharacter()
    {
        load();
        w->findChild<PictureButton*>(QStringLiteral("Picture4"))->clicked(); // the diary list over the body
        QVERIFY(w->findChild<ListPanel*>(QStringLiteral("lbPIC"))->isVisible());
        click(w->findChild<PictureButton*>(QStringLiteral("Picture9")));
        QCOMPARE(env->ctx().state().hideMode, HideMode::Character);
        QCOMPARE(w->findChild<Lamp*>(QStringLiteral("Shape9"))->fillColor(), Green);
        QCOMPARE(w->findChild<Lamp*>(QStringLiteral("Shape6"))->fillColor(), Red);
        QVERIFY(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->isVisible());
        QCOMPARE(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->pos(),
                 w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->pos());
        QVERIFY(!w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->isVisible());
        QVERIFY(!w->findChild<ListPanel*>(QStringLiteral("lbPIC"))->isVisible());

        // The button shows its pressed picture while the mouse button is down on it.
        PictureButton* cat = w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->jspic[5];
        QCOMPARE(cat->toolTip(), QStringLiteral("猫"));
        QTest::mousePress(cat, Qt::LeftButton, {}, cat->rect().center());
        QVERIFY(cat->isShowingPressed());
        QTest::mouseRelease(cat, Qt::LeftButton, {}, cat->rect().center());
        QVERIFY(!cat->isShowingPressed());
        QCOMPARE(env->ctx().state().characterIndex, 5);
        QCOMPARE(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->Label66->text(),
                 QStringLiteral("猫"));
        QCOMPARE(w->findChild<PictureButton*>(QStringLiteral("Picture9"))->pixmap().toImage(),
                 w->pictures().picture(QStringLiteral("button1frm/Picture9Character5")).toImage());

        click(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->jspic[9]);
        QCOMPARE(env->ctx().state().characterIndex, 9);
        QCOMPARE(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->Label66->text(),
                 QStringLiteral("人物二"));

        click(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->Picture74);
        QVERIFY(!w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->isVisible());
        QVERIFY(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->isVisible());
    }

    // The name label appends the name at the very end; what the body held keeps its look and its picture.
    void nameLabelAppendsTheName()
    {
        load();
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setText(QStringLiteral("ab"));
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(1);
        QImage dot(6, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->insertPicture(dot));
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(0);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelLength(3);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelBold(true);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(1);
        click(w->findChild<PictureButton*>(QStringLiteral("Picture9")));
        click(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->jspic[3]);
        click(w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->Label66);
        const QString picture(QChar::ObjectReplacementCharacter);
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QString(QStringLiteral("a") + picture + QStringLiteral("b小恐龙")));
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelStart(), 6);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(0);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelLength(3);
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelBold(),
                 std::optional<bool>(true));
        QVERIFY(w->isChanged());
    }

    // The cat, chosen in the chooser, floats near the bottom-right corner in place of the main window,
    // shaped like its figure; the spare-text and glossary windows go with the main window, and the clock,
    // never opened, stays unloaded.
    void characterTakesTheWindowsPlace()
    {
        load();
        auto* spare = env->ctx().windows().window(QStringLiteral("BYpicform"));
        spare->show();
        auto* glossary = env->ctx().windows().window(QStringLiteral("ZYWpicFORM"));
        glossary->show();
        CharacterWindow* btm = transferAs(5);
        QVERIFY(btm);
        QVERIFY(btm->isVisible());
        QVERIFY(!w->isVisible());
        QVERIFY(!spare->isVisible());
        QVERIFY(!glossary->isVisible());
        QVERIFY(!env->ctx().windows().isLoaded(QStringLiteral("ClockFrm")));
        QVERIFY(isKeptOnTop(btm));
        QCOMPARE(btm->size(), QSize(64, 64));
        QCOMPARE(btm->pos(), QPoint(1280 - 5 * 64, 800 - 5 * 64));
        QCOMPARE(btm->Picture1->toolTip(), QStringLiteral("双击恢复窗口"));
        // before the first tick: the cat's still picture, and the window in its shape
        QCOMPARE(btm->frameCounter(), 0);
        const QImage still = art::characterStill(5);
        QCOMPARE(bytesOf(btm->shownPicture()), bytesOf(still));
        QCOMPARE(outlineMismatch(btm->mask(), still), QString());
        QVERIFY(btm->mask() != QRegion(btm->rect()));
    }

    // Every tick of the 50 ms timer shows the next frame, all ten in turn, and cuts the window's outline
    // from that frame's pixels; the outline changes with the figure.
    void timerWalksThroughEveryFrame()
    {
        load();
        CharacterWindow* btm = transferAs(0);
        QVERIFY(btm);
        QVERIFY(btm->Timer1->isActive());
        QCOMPARE(btm->Timer1->interval(), 50);
        QRegion previous = btm->mask();
        for (int tick = 1; tick <= 12; ++tick) {
            btm->Timer1Tick();
            const int frame = (tick - 1) % 10 + 1; // 1 .. 10, then 1 again
            QCOMPARE(btm->frameCounter(), frame);
            const QImage expected = art::characterFrame(0, frame);
            QCOMPARE(bytesOf(btm->shownPicture()), bytesOf(expected));
            QCOMPARE(btm->size(), expected.size());
            QCOMPARE(outlineMismatch(btm->mask(), expected), QString());
            QVERIFY2(btm->mask() != previous, qPrintable(QStringLiteral("tick %1").arg(tick)));
            previous = btm->mask();
        }
        // The real timer runs the same ticks.
        const int before = btm->frameCounter();
        QTRY_VERIFY(btm->frameCounter() != before);
    }

    // A character chosen while the window floats takes over at the next frame.
    void animationFollowsTheCharacterIndex()
    {
        load();
        CharacterWindow* btm = transferAs(6);
        QVERIFY(btm);
        btm->Timer1Tick();
        QCOMPARE(bytesOf(btm->shownPicture()), bytesOf(art::characterFrame(6, 1)));
        env->ctx().state().characterIndex = 7;
        btm->Timer1Tick();
        QCOMPARE(bytesOf(btm->shownPicture()), bytesOf(art::characterFrame(7, 2)));
    }

    // A double-click on the figure closes the character window and brings the main window back, centred;
    // the next transfer starts the animation afresh.
    void doubleClickOnTheCharacterBringsTheWindowBack()
    {
        load();
        w->move(10, 10);
        CharacterWindow* btm = transferAs(8);
        QVERIFY(btm);
        btm->Timer1Tick();
        btm->Timer1Tick();
        btm->move(200, 150);
        QTest::mouseDClick(btm->Picture1, Qt::LeftButton, {}, pointOfFigure(btm->shownPicture()));
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), centred());
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("btm")));

        click(w->findChild<PictureButton*>(QStringLiteral("Image25"))); // still mode 2
        CharacterWindow* again = characterWindow();
        QVERIFY(again);
        QCOMPARE(again->frameCounter(), 0);
        QCOMPARE(again->pos(), QPoint(1280 - 5 * 64, 800 - 5 * 64));
        QCOMPARE(bytesOf(again->shownPicture()), bytesOf(art::characterStill(8)));
    }

    // A thin figure moves on between the two clicks of a double-click. Without a compositor the window
    // has the figure's outline, and the outline holds still from a press until a double-click could have
    // followed; with one, the window is the figure's whole square, the key colour see-through, and a
    // double-click anywhere in it brings the main window back.
    void doubleClickFindsAMovingFigure()
    {
        load();
        CharacterWindow* btm = transferAs(6); // the dolphin
        QVERIFY(btm && !btm->isSeeThrough());
        btm->Timer1->stop(); // the ticks come from the test
        btm->Timer1Tick();
        const QRegion outline = btm->mask();
        QTest::mouseClick(btm->Picture1, Qt::LeftButton, {}, pointOfFigure(btm->shownPicture()));
        QVERIFY(btm->isHoldingStill());
        btm->Timer1Tick();
        QCOMPARE(btm->frameCounter(), 1);
        QCOMPARE(btm->mask(), outline);
        QTRY_VERIFY(!btm->isHoldingStill());
        btm->Timer1Tick();
        QCOMPARE(btm->frameCounter(), 2);
        QVERIFY(btm->mask() != outline);
        QTest::mouseDClick(btm->Picture1, Qt::LeftButton, {}, pointOfFigure(btm->shownPicture()));
        QVERIFY(w->isVisible());
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("btm")));

        env->screen().setComposites(true);
        click(w->findChild<PictureButton*>(QStringLiteral("Image25")));
        btm = characterWindow();
        QVERIFY(btm && btm->isSeeThrough());
        QVERIFY(btm->testAttribute(Qt::WA_TranslucentBackground));
        for (int tick = 0; tick < 3; ++tick) {
            btm->Timer1Tick();
            QVERIFY(btm->mask().isEmpty());
            QCOMPARE(btm->size(), QSize(64, 64));
        }
        // The key colour shows nothing; the figure is drawn as it is.
        const QImage shown = btm->Picture1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        const QPoint figure = pointOfFigure(btm->shownPicture());
        QCOMPARE(shown.pixel(figure), btm->shownPicture().pixel(figure) | 0xff000000u);
        // A corner of the square, off the figure: the double-click still counts.
        QVERIFY((btm->shownPicture().pixel(1, 1) | 0xff000000u) == (art::CharacterKey.rgb() | 0xff000000u));
        QTest::mouseDClick(btm->Picture1, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(w->isVisible());
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("btm")));
    }

    // The character window follows the pointer while the left button is held on the figure.
    void characterIsDraggedByItsFigure()
    {
        load();
        CharacterWindow* btm = transferAs(1);
        QVERIFY(btm);
        const QPoint grab = pointOfFigure(btm->shownPicture());
        const QPoint start = btm->pos();
        QTest::mousePress(btm->Picture1, Qt::LeftButton, {}, grab);
        QMouseEvent move(QEvent::MouseMove, QPointF(grab), QPointF(start + grab + QPoint(-90, -40)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(btm->Picture1, &move);
        QTest::mouseRelease(btm->Picture1, Qt::LeftButton, {}, grab);
        QCOMPARE(btm->pos(), start + QPoint(-90, -40));
        QVERIFY(btm->isVisible());
    }

    void doubleClickOnTheCharacterPictureShowsEveryFrame()
    {
        load();
        // a double-click as the window system delivers it: a click, then the second press
        click(w->findChild<PictureButton*>(QStringLiteral("Picture9")));
        QTest::mouseDClick(w->findChild<PictureButton*>(QStringLiteral("Picture9")), Qt::LeftButton, {},
                           w->findChild<PictureButton*>(QStringLiteral("Picture9"))->rect().center());
        QVERIFY(
            w->findChild<CharacterChooser*>(QStringLiteral("Picture73"))->isVisible()); // the click ran first
        auto* frames = env->ctx().windows().get<FrameStoreWindow>();
        QVERIFY(frames && frames->isVisible());
        // 2000, 2000 twips, moved up as far as it takes to show its last row on the 800 pixels
        QCOMPARE(frames->pos(), QPoint(133, 800 - frames->height()));
        QCOMPARE(frames->windowTitle(), QStringLiteral("动态转移窗口"));
        auto* cell = frames->findChild<QLabel*>(QStringLiteral("Frame10[4]"));
        QVERIFY(cell);
        QCOMPARE(cell->pixmap().size(), QSize(64, 64));
        click(frames->Close);
        QVERIFY(!frames->isVisible());
    }

    void browseModeOpensTheBrowseWindow()
    {
        load();
        auto* spare = env->ctx().windows().window(QStringLiteral("BYpicform"));
        spare->show();
        click(w->findChild<PictureButton*>(QStringLiteral("Picture12")));
        click(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[2]);
        click(w->findChild<PictureButton*>(QStringLiteral("Image25")));
        QWidget* browse = env->ctx().windows().window(QStringLiteral("VIEWb"));
        QVERIFY(browse->isVisible());
        QVERIFY(!w->isVisible());
        QVERIFY(!spare->isVisible());
    }

    // The floating panels a hide mode took away come back with the diary, whichever way it returns;
    // a panel that was not open stays closed.
    void hiddenPanelsComeBackWithTheDiary_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("character") << 2;
        QTest::newRow("browse window") << 3;
    }
    void hiddenPanelsComeBackWithTheDiary()
    {
        QFETCH(int, mode);
        load();
        click(w->findChild<QWidget*>(QStringLiteral("Label7"))); // the date-time line opens the clock
        QWidget* clock = env->ctx().windows().window(QStringLiteral("ClockFrm"));
        QWidget* spare = env->ctx().windows().window(QStringLiteral("BYpicform"));
        QWidget* glossary = env->ctx().windows().window(QStringLiteral("ZYWpicFORM"));
        spare->show();
        glossary->hide();
        QVERIFY(clock->isVisible());
        if (mode == 2) {
            CharacterWindow* btm = transferAs(3);
            QVERIFY(btm);
            QVERIFY(!w->isVisible() && !clock->isVisible() && !spare->isVisible());
            QTest::mouseDClick(btm->Picture1, Qt::LeftButton, {}, pointOfFigure(btm->shownPicture()));
        } else {
            click(w->findChild<PictureButton*>(QStringLiteral("Picture12")));
            click(w->findChild<TransferPanel*>(QStringLiteral("CQpic"))->Picture82[2]);
            click(w->findChild<PictureButton*>(QStringLiteral("Image25")));
            QWidget* browse = env->ctx().windows().window(QStringLiteral("VIEWb"));
            QVERIFY(browse->isVisible());
            QVERIFY(!w->isVisible() && !clock->isVisible() && !spare->isVisible());
            click(browse->findChild<QWidget*>(QStringLiteral("Picture13"))); // back to the diary
        }
        QVERIFY(w->isVisible());
        QVERIFY(clock->isVisible());
        QVERIFY(spare->isVisible());
        QVERIFY(!glossary->isVisible());

        // Once back, a later hide and show of the diary alone brings nothing out again.
        clock->hide();
        w->hide();
        w->show();
        QVERIFY(!clock->isVisible());
    }

    // The two small icons hand the body's plain text to a stand-alone editor; the main window keeps its
    // own body as it was.
    void interfaceSwitchesHandOverThePlainText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("editor");
        QTest::newRow("进入精简界面") << "Picture75"
                                      << "teAfrm1";
        QTest::newRow("进入透明界面") << "Picture78"
                                      << "FormNEW1";
    }
    void interfaceSwitchesHandOverThePlainText()
    {
        QFETCH(QString, button);
        QFETCH(QString, editor);
        load();
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))
            ->setText(QStringLiteral("first line\r\nsecond"));
        QImage dot(6, 4, QImage::Format_RGB32);
        dot.fill(Qt::blue);
        QVERIFY(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->insertPicture(dot));
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(0);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelLength(5);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelBold(true);
        const QString before = w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text();
        click(w->findChild<PictureButton*>(button));
        QWidget* window = env->ctx().windows().window(editor);
        QVERIFY(window->isVisible());
        QVERIFY(!w->isVisible());
        auto* body = window->findChild<RichTextControl*>(QStringLiteral("Rich1"));
        QVERIFY(body);
        // The editor takes the words; the picture stays in the main window's body.
        QString words = before;
        words.remove(QChar::ObjectReplacementCharacter);
        QCOMPARE(body->Text(), words);
        body->setSelStart(0);
        body->setSelLength(5);
        QCOMPARE(body->SelBold(), std::optional<bool>(false));
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), before);
    }
};

QTEST_MAIN(HideModesTest)
#include "tst_hidemodes.moc"
