// The colour and font panel and the interface panel, driven as a person does: the mix buttons pressed,
// clicked and swept over, presets and numbered sizes pressed and released through the window, the font
// dialog answered, skins and schemes chosen and saved. Checked on the screen, the body and uib.txt,
// and in a main window loaded afresh.
#include "MainWindowFixture.h"
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/TextFile.h"
#include "store/TextUtil.h"
#include "ui/main/ColourPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/InterfacePanel.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace quillora;

namespace {

// Path under the environment's root. Its lines begin with the skin code and the two-digit button
// scheme; the saves checked below hold 22 lines.
const QString NamesFile = QStringLiteral("user/uib.txt");

// Reads from a fresh grab of the widget, so checks see what is painted rather than any stored
// property.
QColor pixel(QWidget* w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

QColor centrePixel(QWidget* w)
{
    return pixel(w, w->rect().center());
}

QImage image(const QPixmap& p)
{
    // Both sides go to the same premultiplied format, so pictures compare pixel by pixel whatever
    // format they were stored in.
    return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// init starts the program and each test calls load, which places the main window at the corner and
// finds the colour panel by its object name, zipic.
class AppearanceTest : public QObject, public test::MainWindowFixture
{
    Q_OBJECT

private:
    ColourPanel* zipic = nullptr;

    void load()
    {
        loadAtCorner();
        zipic = w->findChild<ColourPanel*>(QStringLiteral("zipic"));
    }
    // The main window of the next sign-in: the old one goes, a new one loads.
    void loadAgain()
    {
        // Unloading Form1 before loading makes the next load build a new window that reads uib.txt
        // again.
        env->ctx().windows().unload(QStringLiteral("Form1"));
        load();
    }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
    // Press on one control and release over another, through the window as the platform delivers it.
    void pressAndDrop(QWidget* from, QWidget* to)
    {
        // Sent to the window rather than to a widget, so the press and release land on whatever
        // control lies under each point; the move in between carries the pointer over the drop
        // target first.
        QWindow* win = w->windowHandle();
        QTest::mousePress(win, Qt::LeftButton, {}, from->mapTo(w, from->rect().center()));
        const QPoint over = to->mapTo(w, to->rect().center());
        QTest::mouseMove(win, over);
        QTest::mouseRelease(win, Qt::LeftButton, {}, over);
    }
    void openColourPanel()
    {
        click(w->findChild<PictureButton*>(QStringLiteral("Image1")));
        QVERIFY(zipic->isVisible());
    }
    void select(const QString& text)
    {
        // Replaces the body's whole text and selects all of it, so colour and size changes apply
        // to that text.
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setText(text);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelStart(0);
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelLength(int(text.size()));
    }
    // The mixed colour as the preview shows it, beside the label inside it.
    QColor preview() { return pixel(zipic->Picture13, QPoint(2, 2)); }
    // The body's background where no text is.
    QColor bodyGround()
    {
        QWidget* v = w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->viewport();
        // Sampled four pixels in from the viewport's bottom-right corner, away from the text at
        // the top.
        return pixel(v, QPoint(v->width() - 4, v->height() - 4));
    }
    QStringList namesLines() const
    {
        const TextFileResult r = readTextFile(env->path(NamesFile));
        // Lines split on CRLF; a file ending in CRLF leaves an empty last entry.
        return r.text.split(QStringLiteral("\r\n"));
    }

private slots:
    void init() { startProgram(); }
    void cleanup()
    {
        // zipic was found as a child of the main window, so it is cleared before endProgram ends
        // that window.
        zipic = nullptr;
        endProgram();
    }

    void toolIconsOpenTheirPanels()
    {
        load();
        click(w->findChild<PictureButton*>(QStringLiteral("Image1")));
        QVERIFY(zipic->isVisible());
        // Both panels open at the same twip position, and opening the interface panel hides the
        // colour panel.
        QCOMPARE(zipic->pos(), pointTw(3860, 5640));
        click(w->findChild<PictureButton*>(QStringLiteral("Image28")));
        QVERIFY(w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->isVisible());
        QVERIFY(!zipic->isVisible());
        QCOMPARE(w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->pos(), pointTw(3860, 5640));
    }

    void onePressOnRMinusAfterLoad()
    {
        load();
        openColourPanel();
        // The mix starts white on load; Label21 takes red down by one, 255 to 254.
        QCOMPARE(preview(), QColor(255, 255, 255));
        // The step is taken as the button goes down; the release takes none.
        QTest::mousePress(zipic->Label21, Qt::LeftButton, {}, zipic->Label21->rect().center());
        QCOMPARE(preview(), QColor(254, 255, 255));
        QTest::mouseRelease(zipic->Label21, Qt::LeftButton, {}, zipic->Label21->rect().center());
        QCOMPARE(preview(), QColor(254, 255, 255));
        QCOMPARE(zipic->mix(), QColor(254, 255, 255));
        // Label26 inside the preview shows the mix too.
        QCOMPARE(pixel(zipic->Label26, QPoint(1, 1)), QColor(254, 255, 255));
    }

    void sweepingOverBMinusStepsOncePerMovement()
    {
        load();
        openColourPanel();
        QWindow* win = w->windowHandle();
        // Label25 lowers blue. Each of the ten moves over it is one step, so 255 - 10 = 245.
        QWidget* b = zipic->Label25;
        for (int i = 0; i < 10; ++i)
            QTest::mouseMove(win, b->mapTo(w, QPoint(2 + i, 3 + i % 5)));
        QCOMPARE(preview(), QColor(255, 255, 245));
        // Movements elsewhere on the panel take no step.
        QTest::mouseMove(win, zipic->Label1[4]->mapTo(w, QPoint(3, 3)));
        QTest::mouseMove(win, zipic->Label1[4]->mapTo(w, QPoint(5, 4)));
        QCOMPARE(preview(), QColor(255, 255, 245));
        // A click on b- is a step as well.
        click(b);
        // One click takes one more step: 245 to 244.
        QCOMPARE(zipic->mix(), QColor(255, 255, 244));
    }

    void mixStaysWithinItsRange()
    {
        load();
        openColourPanel();
        // r+ at 255 stays at 255 instead of wrapping.
        click(zipic->Label20); // r+ at 255
        QCOMPARE(zipic->mix(), QColor(255, 255, 255));
        // 260 presses of g- stop at 0 rather than going below it, and a single g+ then gives 1.
        for (int i = 0; i < 260; ++i)
            click(zipic->Label23); // g-
        QCOMPARE(zipic->mix(), QColor(255, 0, 255));
        click(zipic->Label22); // g+
        QCOMPARE(preview(), QColor(255, 1, 255));
    }

    void presetsColourTheBodyAndTheSelection_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("text");
        // Where a preset leaves the text colour to the system, the expected value is read from the
        // application palette, so those rows follow the platform's palette.
        const QPalette pal = QApplication::palette();
        QTest::newRow("预设一") << 0 << QColor(255, 255, 204) << pal.color(QPalette::ButtonText);
        QTest::newRow("预设二") << 1 << QColor(221, 238, 255) << QColor(102, 102, 0);
        QTest::newRow("预设八 purple") << 7 << QColor(168, 24, 173) << pal.color(QPalette::HighlightedText);
        QTest::newRow("预设九") << 8 << QColor(204, 255, 204) << QColor(51, 102, 153);
    }
    void presetsColourTheBodyAndTheSelection()
    {
        QFETCH(int, preset);
        QFETCH(QColor, ground);
        QFETCH(QColor, text);
        load();
        openColourPanel();
        select(QStringLiteral("今天天气很好"));
        // presetLabels and presets() share one index, and each caption is stored as UTF-8.
        PressDropButton* label = zipic->presetLabels[size_t(preset)];
        QCOMPARE(label->text(), QString::fromUtf8(ColourPanel::presets()[size_t(preset)].caption));
        // Pressing and releasing on the same label applies the preset to the body's background and
        // to the selection's text colour.
        pressAndDrop(label, label);
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->BackColor(), ground);
        QCOMPARE(bodyGround(), ground);
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelColor(),
                 std::optional<QColor>(text));
        // Label26 takes the preset; the preview keeps the mix.
        QCOMPARE(pixel(zipic->Label26, QPoint(1, 1)), ground);
        QCOMPARE(preview(), QColor(255, 255, 255));
    }

    void backgroundLabelAppliesTheMixNotThePreset()
    {
        load();
        openColourPanel();
        // Without a position, QTest presses at the widget's centre; this one step leaves the mix
        // at 254, 255, 255.
        QTest::mousePress(zipic->Label21, Qt::LeftButton); // r- : 254, 255, 255
        QTest::mouseRelease(zipic->Label21, Qt::LeftButton);
        // Label14 is the second preset, which sets the background to 221, 238, 255 without
        // touching the mix.
        pressAndDrop(zipic->Label14, zipic->Label14); // 预设二
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->BackColor(), QColor(221, 238, 255));
        // A click on Label26 applies the mix, not the preset just shown in it.
        click(zipic->Label26);
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->BackColor(), QColor(254, 255, 255));
        QCOMPARE(bodyGround(), QColor(254, 255, 255));
    }

    // A press that ends over another press-and-drop button runs that one's action.
    void aPresetReleasedOverASizeSetsTheSize()
    {
        load();
        openColourPanel();
        select(QStringLiteral("abc"));
        const QColor before = w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->BackColor();
        // The release over the "20" size button sets the selection to 20 points, and the preset's
        // background is never applied.
        pressAndDrop(zipic->Label15, zipic->Label1[3]); // 预设一 released over "20"
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelFontSize(),
                 std::optional<double>(20));
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->BackColor(), before);
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("greenDot"); // 3, 4 or 5; 4 (the load's) for the numbered sizes
        QTest::newRow("小字体") << "Label27" << 9.0 << 3;
        QTest::newRow("中号字") << "Label28" << 12.0 << 4;
        QTest::newRow("大号字") << "Label29" << 24.0 << 5;
        QTest::newRow("09") << "Label1[0]" << 9.0 << 4;
        QTest::newRow("34") << "Label1[8]" << 34.0 << 4;
    }
    void sizes()
    {
        QFETCH(QString, control);
        QFETCH(double, points);
        QFETCH(int, greenDot);
        load();
        openColourPanel();
        select(QStringLiteral("一段文字"));
        // Found by object name, which for the numbered sizes includes the index, as in Label1[0].
        QWidget* c = zipic->findChild<QWidget*>(control);
        QVERIFY(c);
        // Press-and-drop buttons are driven with a press and release through the window; any other
        // control takes a plain click.
        if (qobject_cast<PressDropButton*>(c))
            pressAndDrop(c, c);
        else
            click(c);
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelFontSize(),
                 std::optional<double>(points));
        // Of the lamps Shape3 to Shape5, only the one the size picks glows green (green above 200,
        // red below 60); the others show red.
        for (int dot : {3, 4, 5}) {
            auto* lamp = zipic->findChild<Lamp*>(QStringLiteral("Shape%1").arg(dot));
            const QColor seen = centrePixel(lamp);
            QVERIFY2(dot == greenDot ? seen.green() > 200 && seen.red() < 60
                                     : seen.red() > 200 && seen.green() < 60,
                     qPrintable(QStringLiteral("Shape%1 %2").arg(dot).arg(seen.name())));
        }
    }

    // The panel's font button sends the window back and takes everything of the dialog but its size;
    // the menu's 字体综合设置 takes the size too.
    void fontDialogSize_data()
    {
        QTest::addColumn<bool>("fromPanel");
        QTest::addColumn<double>("size");
        QTest::newRow("font button") << true << 12.0;
        QTest::newRow("menu") << false << 36.0;
    }
    void fontDialogSize()
    {
        QFETCH(bool, fromPanel);
        QFETCH(double, size);
        load();
        select(QStringLiteral("Quillora 日记"));
        // The selection is at 12 points before the dialog, and that is the size the request
        // carries both ways.
        w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setSelFontSize(12);
        // Set on top first, so the panel's button can be seen taking that away before the dialog
        // opens.
        KeepOnTop(w);
        FontChoice answer;
        answer.name = QApplication::font().family();
        answer.pointSize = 36;
        answer.bold = true;
        answer.color = QColor(0, 0, 160);
        // The dialog stub hands back this queued answer: 36 points, bold, dark blue.
        env->dialogs().fontAnswers.push_back(answer);
        if (fromPanel) {
            openColourPanel();
            click(zipic->Picture72);
            QVERIFY(!isKeptOnTop(w));
            // After the panel's font button, Shape7 is lit green and Shape8 red.
            QVERIFY(centrePixel(w->findChild<Lamp*>(QStringLiteral("Shape7"))).green() > 200);
            QVERIFY(centrePixel(w->findChild<Lamp*>(QStringLiteral("Shape8"))).red() > 200);
        } else {
            w->findChild<EditCommandSet*>()->action(QStringLiteral("字体综合设置"))->trigger();
        }
        QCOMPARE(env->dialogs().fontRequests.size(), 1);
        QCOMPARE(env->dialogs().fontRequests[0].pointSize, 12.0);
        QCOMPARE(env->dialogs().fontRequests[0].flags, 0x40103);
        // From the panel the dialog's 36 is dropped and 12 stays; from the menu the 36 is taken.
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelFontSize(),
                 std::optional<double>(size));
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelBold(),
                 std::optional<bool>(true));
        QCOMPARE(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->SelColor(),
                 std::optional<QColor>(QColor(0, 0, 160)));
        QVERIFY(w->findChild<RichTextControl*>(QStringLiteral("Rich1"))->isVisible());
    }

    void skinAndSchemeChosenAndSavedComeBack()
    {
        load();
        click(w->findChild<PictureButton*>(QStringLiteral("Image28")));
        InterfacePanel* hf = w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"));
        // Snapshot of the file, to prove that choosing a skin or scheme writes nothing.
        const QByteArray before = test::fileBytes(env->path(NamesFile));
        // Skin buttons count from 0 while skin codes count from 01, so skins[10] wears Skin11;
        // schemes[5] wears Scheme5.
        click(hf->skins[10]); // 欣赏瀑布去吧
        click(hf->schemes[5]);
        PictureStore& store = env->ctx().pictures();
        QCOMPARE(image(w->face()), image(store.picture(QStringLiteral("Form3/Skin11"))));
        QCOMPARE(image(w->findChild<PictureButton*>(QStringLiteral("Image1"))->normalPicture()),
                 image(store.picture(QStringLiteral("button2FRM/Image1Scheme5"))));
        // Choosing writes nothing; the save button does.
        QCOMPARE(test::fileBytes(env->path(NamesFile)), before);
        click(hf->Image39);
        QStringList lines = namesLines();
        // After the save the file holds the skin code, the scheme as two digits, then the lines
        // that were already there.
        QCOMPARE(lines.mid(0, 3), (QStringList{"11", "05", "正常日记"}));
        QCOMPARE(lines.size(), 22);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("界面方案已保存"));

        // A new window must read back skin 11 and scheme 5 and apply them to its face and to every
        // tool icon.
        loadAgain();
        QCOMPARE(w->skinCode(), QStringLiteral("11"));
        QCOMPARE(w->buttonScheme(), 5);
        QCOMPARE(image(w->face()), image(store.picture(QStringLiteral("Form3/Skin11"))));
        for (PictureButton* icon : {w->findChild<PictureButton*>(QStringLiteral("Image1")),
                                    w->findChild<PictureButton*>(QStringLiteral("Image36")),
                                    w->findChild<PictureButton*>(QStringLiteral("Image25")),
                                    w->findChild<PictureButton*>(QStringLiteral("Image28"))})
            QCOMPARE(image(icon->normalPicture()),
                     image(store.picture(QStringLiteral("button2FRM/%1Scheme5").arg(icon->objectName()))));
    }

    void schemeButtonsAndTheirTips()
    {
        load();
        click(w->findChild<PictureButton*>(QStringLiteral("Image28")));
        // The last two tips are the same text; Image40 is the eighth scheme, index 7. Clicking
        // each button sets the window's scheme to that button's index.
        const QStringList tips{"原按钮方案", "第二方案", "第三方案", "第四方案",
                               "第五方案",   "第六方案", "第七方案", "第七方案"};
        const QStringList names{"Image30", "Image29", "Image31", "Image32",
                                "Image33", "Image34", "Image35", "Image40"};
        for (int i = 0; i < 8; ++i) {
            PictureButton* b = w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->schemes[size_t(i)];
            QCOMPARE(b->objectName(), names[i]);
            QCOMPARE(b->toolTip(), tips[i]);
            click(b);
            QCOMPARE(w->buttonScheme(), i);
        }
        QCOMPARE(w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->skins[8]->toolTip(),
                 QStringLiteral("木质纹理可稳定您的心神"));
        // The sixteenth skin button, skins[15], is Picture66.
        QCOMPARE(w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->skins[15]->objectName(),
                 QStringLiteral("Picture66"));
    }

    void everySkinButtonShowsItsOwnSkin()
    {
        load();
        click(w->findChild<PictureButton*>(QStringLiteral("Image28")));
        QList<QImage> seen;
        for (PictureButton* b : w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->skins) {
            const QImage picture = image(b->normalPicture());
            QVERIFY2(!picture.isNull(), qPrintable(b->objectName()));
            // Each skin button must hold a picture that is not null and is not the same as any
            // earlier one.
            QVERIFY2(!seen.contains(picture), qPrintable(b->objectName()));
            seen << picture;
        }
    }

    void storedSkinOrSchemeOutOfRangeFallsBack_data()
    {
        QTest::addColumn<QByteArray>("head"); // the first two lines of uib.txt
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("scheme");
        // Skin codes 01 to 16 in two digits are kept; anything else loads skin 01. Schemes 8 and
        // 12 load scheme 0.
        QTest::newRow("both in range") << QByteArray("16\r\n07\r\n") << "16" << 7;
        QTest::newRow("skin 17") << QByteArray("17\r\n03\r\n") << "01" << 3;
        QTest::newRow("skin 00") << QByteArray("00\r\n03\r\n") << "01" << 3;
        QTest::newRow("skin of one digit") << QByteArray("5\r\n03\r\n") << "01" << 3;
        QTest::newRow("skin of letters") << QByteArray("ab\r\n03\r\n") << "01" << 3;
        QTest::newRow("scheme 8") << QByteArray("04\r\n8\r\n") << "04" << 0;
        QTest::newRow("scheme 12") << QByteArray("04\r\n12\r\n") << "04" << 0;
    }
    void storedSkinOrSchemeOutOfRangeFallsBack()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, skin);
        QFETCH(int, scheme);
        QByteArray file = head;
        // Eighteen filler lines c0 to c17 follow the head, so anything after the first two lines
        // can be traced through a save.
        for (int i = 0; i < 18; ++i)
            file += "c" + QByteArray::number(i) + "\r\n";
        test::writeBytes(env->path(NamesFile), file);
        load();
        QCOMPARE(w->skinCode(), skin);
        QCOMPARE(w->buttonScheme(), scheme);
        PictureStore& store = env->ctx().pictures();
        QCOMPARE(image(w->face()), image(store.picture(QStringLiteral("Form3/Skin") + skin)));
        for (const char* name :
             {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image36"}) {
            auto* icon = w->findChild<PictureButton*>(QString::fromLatin1(name));
            QVERIFY2(!icon->normalPicture().isNull(), qPrintable(icon->objectName()));
            // Every tool icon listed wears the picture of the scheme actually loaded, fallback
            // included.
            QCOMPARE(image(icon->normalPicture()),
                     image(store.picture(
                         QStringLiteral("button2FRM/%1Scheme%2").arg(icon->objectName()).arg(scheme))));
        }
        // What is saved is what the window wears.
        click(w->findChild<PictureButton*>(QStringLiteral("Image28")));
        click(w->findChild<InterfacePanel*>(QStringLiteral("hfPIC"))->Image39);
        // The save writes the skin and the scheme that were loaded, zero-padded to two digits, and
        // leaves the third line, c0, as it was.
        QCOMPARE(namesLines().mid(0, 3), (QStringList{skin, QStringLiteral("0%1").arg(scheme), "c0"}));
    }
};

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
