// The control kit every window is built from: a row makes a working control, placed in twips, with
// its pictures, hand cursor, tooltip and action; the looks reach the controls they are given to.
#include "Drive.h"
#include "Messages.h"
#include "TestContext.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/SkinnedWindow.h"
#include "ui/window/StatusLine.h"
#include "ui/window/Twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

// Each slot makes a bare window of 6000 by 4000 twips at the screen's corner; controls come from
// the kit and are checked for place, looks and actions.
class ControlKitTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestContext> env;
    // Reset before the context in cleanup, since the window was made with the context's picture
    // store and dialogs.
    std::unique_ptr<SkinnedWindow> window;

    // A new kit each call over the same window and picture store, so every control made becomes a
    // child of that window.
    ControlKit kit() const { return ControlKit(window.get(), env->ctx().pictures()); }
    // Shows the window once its controls are made, as a window shows at its load.
    void show()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestContext>(false);
        // The second string is the window's Chinese name, which later becomes its accessible name.
        window = std::make_unique<SkinnedWindow>(QStringLiteral("KitWindow"), QStringLiteral("控件窗口"),
                                                 env->ctx().pictures(), env->ctx().dialogs());
        window->setSizeTw(6000, 4000);
        window->move(0, 0);
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    // To the keyboard and a screen reader a control that acts is a push button named by its tooltip
    // (or caption), with a press action and a place in the Tab order; one that does nothing stays a
    // picture. The window has its name in Chinese and the application's icon.
    void controlsThatActAreButtonsToAScreenReader()
    {
        int clicks = 0;
        int drops = 0;
        PictureButton* save = kit().pictureButton({QStringLiteral("Picture3"),
                                                   QStringLiteral("button1frm/Picture3"),
                                                   {690, 1320},
                                                   QStringLiteral("保存"),
                                                   [&clicks] { ++clicks; }});
        // clickLabel takes the row, the text colour and the caption; with no tooltip the caption
        // gives the accessible name.
        PictureButton* caption = kit().clickLabel(
            {QStringLiteral("Label1"), {}, {690, 2000, 1000, 240}, {}, [&clicks] { ++clicks; }}, {Qt::white},
            QStringLiteral("请输入"));
        PressDropButton* carried = kit().pressDropButton(
            {QStringLiteral("Label9"), {}, {690, 2400, 1000, 240}, QStringLiteral("放下"), [&drops] {
                 ++drops;
             }});
        // No action is given, so this button must stay a plain graphic with no Tab stop.
        PictureButton* still = kit().pictureButton(
            {QStringLiteral("Picture4"), QStringLiteral("button1frm/Picture4"), {2690, 1320}});
        show();
        struct Expected
        {
            QWidget* control;
            QAccessible::Role role;
            QString name;
        };
        for (const Expected& e : {Expected{save, QAccessible::Button, QStringLiteral("保存")},
                                  Expected{caption, QAccessible::Button, QStringLiteral("请输入")},
                                  Expected{carried, QAccessible::Button, QStringLiteral("放下")},
                                  Expected{still, QAccessible::Graphic, QString()}}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.control);
            QVERIFY(a);
            QCOMPARE(a->role(), e.role);
            QCOMPARE(a->text(QAccessible::Name), e.name);
            const bool acts = e.role == QAccessible::Button;
            // The press action must be offered exactly when the control acts.
            QCOMPARE(a->actionInterface() && a->actionInterface()->actionNames().contains(
                                                 QAccessibleActionInterface::pressAction()),
                     acts);
            QCOMPARE(e.control->focusPolicy(), acts ? Qt::TabFocus : Qt::NoFocus);
        }
        QAccessible::queryAccessibleInterface(save)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
        QAccessible::queryAccessibleInterface(carried)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(drops, 1);
        // The keyboard: Space or Enter on the focused button; a disabled one does nothing.
        QTest::keyClick(caption, Qt::Key_Space);
        QTest::keyClick(caption, Qt::Key_Return);
        // Three clicks: one from the accessible press action earlier, then Space and Return.
        QCOMPARE(clicks, 3);
        save->setEnabled(false);
        QTest::keyClick(save, Qt::Key_Return);
        QAccessible::queryAccessibleInterface(save)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The disabled button ignores both the key and the accessible press action, so the count
        // stays at three.
        QCOMPARE(clicks, 3);
        // A click leaves the focus where it was (where the user writes).
        QLineEdit* box = kit().inputBox(QStringLiteral("Text1"), {3000, 2400, 1000, 270});
        box->show();
        // The window is made active so that the focus check below means real keyboard focus.
        QApplication::setActiveWindow(window.get());
        box->setFocus();
        click(caption);
        QCOMPARE(clicks, 4);
        QVERIFY(box->hasFocus());

        QCOMPARE(window->accessibleName(), QStringLiteral("控件窗口"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }

    void pictureButtonRowMakesAWorkingButton()
    {
        PictureStore& pictures = env->ctx().pictures();
        int clicks = 0;
        PictureButton* sized = kit().pictureButton({QStringLiteral("Picture3"),
                                                    QStringLiteral("button1frm/Picture3"),
                                                    {690, 1320},
                                                    QStringLiteral("保存"),
                                                    [&clicks] { ++clicks; }});
        QCOMPARE(window->findChild<PictureButton*>(QStringLiteral("Picture3")), sized);
        // Without a size the button takes its picture's; with one it takes that.
        QCOMPARE(sized->geometry(),
                 QRect(pointTw(690, 1320), pictures.picture(QStringLiteral("button1frm/Picture3")).size()));
        QCOMPARE(sized->toolTip(), QStringLiteral("保存"));
        // The hand cursor is a bitmap cursor built from the picture store; its hot spot is
        // compared to a fresh one from handCursorShape.
        QCOMPARE(sized->cursor().hotSpot(), handCursorShape(pictures).hotSpot());
        QCOMPARE(sized->cursor().shape(), Qt::BitmapCursor);
        PictureButton* placed = kit().pictureButton(
            {QStringLiteral("Picture1"), QStringLiteral("HFAN/Picture1"), {150, 150, 1080, 270}});
        show();
        QCOMPARE(placed->geometry(), rectTw(150, 150, 1080, 270));

        // Pressing only shows the pressed picture; the action runs on the release over the button.
        press(sized);
        QVERIFY(sized->isShowingPressed());
        QCOMPARE(clicks, 0);
        release(sized);
        QVERIFY(!sized->isShowingPressed());
        QCOMPARE(clicks, 1);
        click(placed); // no action: nothing to run, nothing breaks
        QCOMPARE(clicks, 1);
    }

    // Pressing on rain and dropping over snow runs only snow's action; a press and drop on rain
    // itself runs rain's.
    void pressDropButtonActsOnADropOverIt()
    {
        QStringList ran;
        PressDropButton* rain =
            kit().pressDropButton({QStringLiteral("Label70[8]"), {}, {150, 150, 600, 300}, {}, [&ran] {
                                       ran << QStringLiteral("rain");
                                   }});
        PressDropButton* snow =
            kit().pressDropButton({QStringLiteral("Label70[2]"), {}, {900, 150, 600, 300}, {}, [&ran] {
                                       ran << QStringLiteral("snow");
                                   }});
        show();
        pressAndDrop(rain, snow);
        QCOMPARE(ran, QStringList{QStringLiteral("snow")});
        pressAndDrop(rain, rain);
        QCOMPARE(ran, (QStringList{QStringLiteral("snow"), QStringLiteral("rain")}));
    }

    void labelsBoxesAndWellsTakeTheirLooks()
    {
        int clicks = 0;
        PictureButton* link = kit().clickLabel({QStringLiteral("Label1"),
                                                {},
                                                {6440, 2920, 1000, 240},
                                                QStringLiteral("填入"),
                                                [&clicks] { ++clicks; }},
                                               {QColor(224, 224, 224)}, QStringLiteral("请输入"));
        show();
        QCOMPARE(link->text(), QStringLiteral("请输入"));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(224, 224, 224));
        // The caption sits at the left, centred in height.
        QCOMPARE(link->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        click(link);
        QCOMPARE(clicks, 1);

        // A flat box has no frame; colours not given, such as the inactive text, keep their own
        // defaults (white here).
        QLineEdit* box = kit().flatBox(QStringLiteral("Text1"), {1740, 300, 1935, 255},
                                       {.ground = QColor(128, 128, 255),
                                        .disabledText = QColor(226, 232, 248),
                                        .alignment = Qt::AlignCenter});
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(128, 128, 255));
        QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::white));
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(226, 232, 248));

        QListWidget* list = kit().listWell(QStringLiteral("List2"), {120, 480, 2400, 870},
                                           {.ground = QColor(197, 221, 248),
                                            .text = QColor(0, 64, 0),
                                            .border = QColor(90, 140, 125),
                                            .radius = 2,
                                            .selectedGround = QColor(70, 138, 120)});
        QCOMPARE(list->geometry(), rectTw(120, 480, 2400, 870));
        // The well's look becomes a style sheet with rgba colours; the selected item's text comes
        // out white although no text colour was given for it.
        QCOMPARE(
            list->styleSheet(),
            QStringLiteral("QListWidget { background: rgba(197, 221, 248, 255); color: rgba(0, 64, 0, 255);"
                           " border: 1px solid rgba(90, 140, 125, 255); border-radius: 2px; }"
                           "QListWidget::item:selected { background: rgba(70, 138, 120, 255);"
                           " color: rgba(255, 255, 255, 255); }"));
        // A well given to one of the program's own controls is written for the Qt class it is made of.
        setWellLook(link, {.ground = Qt::white, .text = Qt::black});
        // A PictureButton is written up as a QLabel, the Qt class it is made from.
        QVERIFY(link->styleSheet().startsWith(QStringLiteral("QLabel {")));

        Lamp* lamp = kit().lamp(QStringLiteral("Shape1"), {4440, 3660, 135, 135}, QColor(128, 255, 128));
        QCOMPARE(lamp->geometry(), rectTw(4440, 3660, 135, 135));
        // The lamp lets mouse events through to whatever lies under it.
        QVERIFY(lamp->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void aStatusLineShowsALongMessageFromItsStart()
    {
        StatusLine* line = kit().statusLine(QStringLiteral("Label2"), {240, 760, 3000, 255},
                                            {QColor(0, 255, 0), Qt::AlignCenter});
        show();
        line->setText(QStringLiteral("文件已存盘"));
        // A short message fits, so it is shown whole.
        QCOMPARE(line->shownText(), line->text());
        // Centred, a long message would lose its start, which says what happened.
        const QString message = QStringLiteral("日记未能存盘：") + QString(60, QChar(u'长'));
        line->setText(message);
        QCOMPARE(line->text(), message);
        const QString shown = line->shownText();
        QVERIFY(shown.startsWith(QStringLiteral("日记未能存盘：")));
        // The cut end is marked with an ellipsis, and the shown text fits the line's contents
        // width.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width());
    }
};

QTEST_MAIN(ControlKitTest)
#include "tst_controlkit.moc"
