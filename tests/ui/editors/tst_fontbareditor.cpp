// The font-bar editor driven as a person does: its top-bar buttons, the layout of its bar as the window
// changes size, the grip, maximise and restore, the font and size boxes, picture insertion and the
// transparency menu.
#include "EditorFixture.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/window/ResizeGrip.h"
#include "ui/window/Stacking.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>

using namespace quillora;
using test::click;
using test::type;

namespace {

int twipsOf(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace

class FontBarEditorTest : public QObject, test::EditorFixture
{
    Q_OBJECT

    FontBarEditor* e = nullptr;

    // The layout rule for the window's present size, checked on the controls.
    void checkLayout(int bodyHeightCut = 900, bool roomForTheBar = true)
    {
        const int w = twipsOf(e->width());
        const int h = twipsOf(e->height());
        QCOMPARE(e->Shape1->geometry(), rectTw(80, 80, w - 160, 375));
        QCOMPARE(e->Shape2->geometry(), e->rect());
        QCOMPARE(e->Rich1->geometry(), rectTw(120, 600, w - 180, h - bodyHeightCut));
        QCOMPARE(e->RmcSkinnerIMG->geometry(), rectTw(w - 270, h - 270, 270, 270));
        checkChain(80 + (w - 160) - 50, roomForTheBar);
    }
    // The right chain: Picture1 ends where the title bar's end less 50 twips is, each next one ends
    // where the one before begins, and all of it lies inside the window when the window is wide enough.
    void checkChain(int rightTwips, bool inside = true)
    {
        const QWidget* chain[] = {e->Picture1, e->Picture12, e->Picture13, e->Picture2, e->Picture3,
                                  e->Picture4, e->Picture5,  e->cmbFont,   e->cmbSize};
        int right = px(rightTwips);
        for (const QWidget* element : chain) {
            QCOMPARE(element->x() + element->width(), right);
            QVERIFY2(!inside || e->rect().contains(element->geometry()), qPrintable(element->objectName()));
            right = element->x();
        }
    }
    void select(int start, int length)
    {
        e->Rich1->setSelStart(start);
        e->Rich1->setSelLength(length);
    }
    // Shift+Home from the end of the text: the whole line selected in one step.
    void selectToStart()
    {
        e->Rich1->setFocus();
        e->Rich1->setSelStart(int(e->Rich1->Text().size()));
        QTest::keyClick(e->Rich1, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(e->Rich1->SelLength(), int(e->Rich1->Text().size()));
    }
    // Replaces a box's text by typing, as a person does after selecting what is there.
    static void retype(QComboBox* box, const QString& text)
    {
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }

private slots:
    void init()
    {
        start();
        main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->setText(QStringLiteral("abcdef"));
        e = open<FontBarEditor>("Picture75");
        QVERIFY(e);
        QVERIFY(QTest::qWaitForWindowExposed(e));
    }
    void cleanup()
    {
        e = nullptr;
        stop();
    }

    void loadsCentredWithItsBarAndBoxes()
    {
        QCOMPARE(e->transparency().level(), 10);
        QCOMPARE(e->size(), sizeTw(7875, 9480));
        QVERIFY(qAbs(e->x() - (1280 - e->width()) / 2) <= 1);
        QVERIFY(qAbs(e->y() - (800 - e->height()) / 2) <= 1);
        checkLayout();

        const QList<QPair<QString, QString>> buttons{
            {"Picture8", "横向缩小"},      {"Picture7", "横向增大"},   {"Picture9", "纵向缩小"},
            {"Picture10", "纵向增大"},     {"Picture1", "返回主界面"}, {"Picture12", "最大化窗口"},
            {"Picture13", "还原窗口大小"}, {"Picture2", "前置本窗口"}, {"Picture3", "将窗口置后"},
            {"Picture4", "设置文字数据"},  {"Picture5", "插入图形"}};
        for (const auto& [name, tip] : buttons) {
            auto* b = e->findChild<PictureButton*>(name);
            QVERIFY2(b && b->isVisible(), qPrintable(name));
            QCOMPARE(b->toolTip(), tip);
            QCOMPARE(b->cursor().shape(), Qt::BitmapCursor); // the hand
            QCOMPARE(b->size(), sizeTw(240, 240));
        }
        QCOMPARE(e->RmcSkinnerIMG->cursor().shape(), Qt::SizeFDiagCursor);

        QCOMPARE(e->cmbSize->count(), 65);
        QCOMPARE(e->cmbSize->itemText(0), QStringLiteral("08"));
        QCOMPARE(e->cmbSize->itemText(64), QStringLiteral("72"));
        QCOMPARE(e->cmbSize->currentText(), QStringLiteral("10"));
        QCOMPARE(e->cmbFont->currentText(), QStringLiteral("Times New Roman"));
        QStringList fonts;
        for (int i = 0; i < e->cmbFont->count(); ++i)
            fonts << e->cmbFont->itemText(i);
        QVERIFY(!fonts.isEmpty());
        QCOMPARE(QSet<QString>(fonts.begin(), fonts.end()).size(), fonts.size());
        QStringList sorted = fonts;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(fonts, sorted);
        // Showing a name in the box changed nothing in the body.
        QCOMPARE(e->Rich1->document()->isUndoAvailable(), false);

        const QColor frame = e->frameColour();
        QCOMPARE(e->Shape1->borderColour(), frame);
        for (int channel : {frame.red(), frame.green(), frame.blue()})
            QVERIFY(channel >= 1 && channel <= 255);

        QStringList menu;
        for (QAction* a : e->editCommands->menu()->actions())
            menu << a->text();
        QCOMPARE(menu.mid(menu.size() - 3),
                 (QStringList{QStringLiteral("添加"), QStringLiteral("透明度"), QStringLiteral("退出")}));
    }

    void frameColourRoundsHalvesToEven_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("channel");
        QTest::newRow("0 gives 1") << 0.0 << 1;
        QTest::newRow("half of 255 plus 1 is 128.5: even 128") << 0.5 << 128;
        QTest::newRow("126.5 + 1: even 128") << 126.5 / 255 << 128;
        QTest::newRow("254.5: even 254") << 253.5 / 255 << 254;
        QTest::newRow("255.5 rounds to 256: at most 255") << 254.5 / 255 << 255;
        QTest::newRow("just below 1") << 0.999999 << 255;
    }
    void frameColourRoundsHalvesToEven()
    {
        QFETCH(double, r);
        QFETCH(int, channel);
        QCOMPARE(FontBarEditor::frameColourFrom(r, 0, 0.999999), QColor(channel, 1, 255));
    }

    void sizeStepsKeepTheBarInside()
    {
        const QSize before = e->size();
        click(e->Picture7); // 横向增大
        QCOMPARE(e->size(), before + QSize(px(300), 0));
        checkLayout();
        QVERIFY(e->Rich1->hasFocus());
        click(e->Picture8); // 横向缩小
        QCOMPARE(e->size(), before);
        checkLayout();
        click(e->Picture10); // 纵向增大
        QCOMPARE(e->size(), before + QSize(0, px(300)));
        checkLayout();
        click(e->Picture9);
        QCOMPARE(e->size(), before);
        checkLayout();
    }

    void shrinkingStopsAtTheMinimum()
    {
        const QSize minimum = sizeTw(FontBarEditor::MinimumWidth, FontBarEditor::MinimumHeight);
        for (int i = 0; i < 30; ++i)
            click(e->Picture8);
        for (int i = 0; i < 40; ++i)
            click(e->Picture9);
        QCOMPARE(e->size(), minimum);
        QCOMPARE(e->Rich1->geometry(),
                 rectTw(120, 600, twipsOf(minimum.width()) - 180, twipsOf(minimum.height()) - 900));

        // The grip: a resize by the pointer grows the window and lays it out as it goes...
        click(e->Picture13); // 还原窗口大小
        ResizeGrip* grip = e->RmcSkinnerIMG;
        const QPoint at = grip->rect().center();
        QTest::mousePress(grip, Qt::LeftButton, {}, at);
        QVERIFY(grip->isResizing()); // the offscreen platform has no resize of its own
        QTest::mouseMove(grip, at + QPoint(40, 30));
        QCOMPARE(e->size(), sizeTw(7875, 9480) + QSize(40, 30));
        checkLayout();
        // ...and stops at the minimum: the window stays there however far the pointer goes on.
        QTest::mouseMove(grip, at - QPoint(2000, 2000));
        QCOMPARE(e->size(), minimum);
        QVERIFY(!grip->isResizing());
        QTest::mouseMove(grip, at + QPoint(100, 100));
        QCOMPARE(e->size(), minimum);
        QTest::mouseRelease(grip, Qt::LeftButton, {}, at);
        // So narrow, the chain runs on past the left edge; its first buttons stay at the right.
        checkLayout(900, false);
        QVERIFY(e->rect().contains(e->Picture1->geometry()));
    }

    void maximiseAndRestore()
    {
        click(e->Picture12); // 最大化窗口
        QCOMPARE(e->pos(), QPoint(0, 0));
        QCOMPARE(e->size(), QSize(1280, 800 - px(500)));
        checkLayout(800);
        QVERIFY(e->Rich1->hasFocus());

        e->move(40, 30);
        click(e->Picture13); // 还原窗口大小
        QCOMPARE(e->size(), sizeTw(7875, 9480));
        QVERIFY(qAbs(e->x() - (1280 - e->width()) / 2) <= 1);
        QCOMPARE(e->Shape1->geometry(), rectTw(80, 80, 7695, 375));
        QCOMPARE(e->Rich1->geometry(), rectTw(120, 600, 7695, 9480 - 900));
        checkChain(80 + 7695 - 50);

        // A later size step is an ordinary change of size again.
        click(e->Picture7);
        checkLayout();
    }

    void doubleClickOnTheSurfaceCentresKeepingTheSize()
    {
        click(e->Picture7);
        const QSize size = e->size();
        e->move(10, 10);
        // Between the title bar and the body: the bare surface.
        QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(3, px(530)));
        QCOMPARE(e->size(), size);
        QVERIFY(qAbs(e->x() - (1280 - e->width()) / 2) <= 1);
        QVERIFY(qAbs(e->y() - (800 - e->height()) / 2) <= 1);
    }

    void sizeBoxFollowsAndSetsTheSelection()
    {
        select(0, 3);
        retype(e->cmbSize, QStringLiteral("14"));
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(14));
        // Not a number: nothing changes; leaving the box shows the real size again.
        retype(e->cmbSize, QStringLiteral("abc"));
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(14));
        e->Rich1->setFocus();
        QCOMPARE(e->cmbSize->currentText(), QStringLiteral("14"));

        // Moving the selection shows its size; a selection of mixed sizes leaves the box as it was.
        select(3, 3);
        const std::optional<double> rest = e->Rich1->SelFontSize();
        QVERIFY(rest && *rest != 14);
        QCOMPARE(e->cmbSize->currentText(), QString::number(*rest));
        selectToStart();
        QCOMPARE(e->Rich1->SelFontSize(), std::nullopt);
        QCOMPARE(e->cmbSize->currentText(), QString::number(*rest));
    }

    // A half-point size shows whole in the narrow size box, not its last characters.
    void sizeBoxShowsAHalfPointSizeWhole()
    {
        select(0, 3);
        retype(e->cmbSize, QStringLiteral("10.5"));
        select(3, 3);
        select(0, 3);
        QLineEdit* box = e->cmbSize->lineEdit();
        QCOMPARE(box->text(), QStringLiteral("10.5"));
        // QLineEdit keeps 2 pixels clear on either side of its text.
        const int room =
            box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
        QVERIFY2(
            box->fontMetrics().horizontalAdvance(box->text()) <= room,
            qPrintable(
                QStringLiteral("%1 > %2").arg(box->fontMetrics().horizontalAdvance(box->text())).arg(room)));
    }

    void fontBoxFollowsAndSetsTheSelection()
    {
        const QString family = e->cmbFont->itemText(e->cmbFont->count() - 1);
        select(0, 3);
        // A name half typed changes nothing; the whole name of an installed font sets it.
        const std::optional<QString> before = e->Rich1->SelFontName();
        retype(e->cmbFont, family.left(1));
        QCOMPARE(e->Rich1->SelFontName(), before);
        retype(e->cmbFont, family);
        QCOMPARE(e->Rich1->SelFontName(), std::optional<QString>(family));

        select(3, 3);
        QCOMPARE(e->cmbFont->currentText(), *before);
        selectToStart();
        QCOMPARE(e->Rich1->SelFontName(), std::nullopt);
        QCOMPARE(e->cmbFont->currentText(), *before); // mixed: the box keeps its text
        select(1, 1);
        QCOMPARE(e->cmbFont->currentText(), family);
    }

    void pictureFromAFile()
    {
        const QString path = env->path(QStringLiteral("flower.png"));
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QVERIFY(picture.save(path));
        KeepOnTop(e);
        e->Rich1->setSelStart(3);
        env->dialogs().fileAnswers.push_back(FileChoice{path, 1});
        click(e->Picture5);       // 插入图形
        QVERIFY(!isKeptOnTop(e)); // sent back, so the dialog shows in front
        const FakeDialogs::FileRequest request = env->dialogs().fileRequests.last();
        QCOMPARE(request.filter, QStringLiteral("JPEG Filter (*.JPG)|*.jpg|Windows bitmap (*.BMP)|*.bmp|"
                                                "Compuserve GIF(*.gif)|*.gif|All files|*.*"));
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(e->Rich1->Text(), QStringLiteral("abc") + QChar::ObjectReplacementCharacter + "def");

        // Cancelled: nothing goes in and the clipboard ends empty.
        QGuiApplication::clipboard()->setText(QStringLiteral("old clipboard"));
        env->dialogs().fileAnswers.push_back(std::nullopt);
        click(e->Picture5);
        QCOMPARE(e->Rich1->Text().count(QChar::ObjectReplacementCharacter), 1);
        const QMimeData* left = QGuiApplication::clipboard()->mimeData();
        QVERIFY(!left || left->formats().isEmpty());
    }

    void stackingFontDialogAndTransparency()
    {
        click(e->Picture2); // 前置本窗口
        QVERIFY(isKeptOnTop(e));
        click(e->Picture3); // 将窗口置后
        QVERIFY(!isKeptOnTop(e));

        select(0, 2);
        FontChoice bold;
        bold.name = e->Rich1->SelFontName().value_or(QString());
        bold.pointSize = 16;
        bold.bold = true;
        env->dialogs().fontAnswers.push_back(bold);
        click(e->Picture4); // 设置文字数据
        QCOMPARE(env->dialogs().fontRequests.size(), 1);
        QCOMPARE(e->Rich1->SelBold(), std::optional<bool>(true));
        QCOMPARE(e->Rich1->SelFontSize(), std::optional<double>(16));

        // The menu's transparency: 10 down to 0 and no further, then up to 100 and no further.
        const auto choose = [this](const char* caption) {
            chooseFromMenu(e->Rich1, e->editCommands->menu(),
                           {QStringLiteral("透明度"), QString::fromUtf8(caption)});
        };
        choose("减小透明度");
        QCOMPARE(e->transparency().level(), 0);
        const int applied = e->transparency().timesApplied();
        choose("减小透明度");
        QCOMPARE(e->transparency().timesApplied(), applied);
        for (int i = 0; i < 10; ++i)
            choose("增加透明度");
        QCOMPARE(e->transparency().level(), 100);
        QCOMPARE(e->transparency().alpha(), 155);
        choose("增加透明度");
        QCOMPARE(e->transparency().timesApplied(), applied + 10);
    }
};

QTEST_MAIN(FontBarEditorTest)
#include "tst_fontbareditor.moc"
