// The anonymous mode's side windows driven as a person does: the spare box window with its store, the
// restore tokens, the auto-browse reader and the short help.
#include "TestContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/nimyBKfrm.h"
#include "ui/anonymous/nimyVIWEfrm.h"
#include "ui/anonymous/nimyfrmHElP.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RestoreToken.h"
#include "ui/window/Stacking.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace quillora;

namespace {

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Typing, Chinese included (QTest::keyClicks only knows Latin-1 keys).
void type(QWidget* w, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// A left-button drag on a window's own surface: pressed at a point of the window, released with the
// pointer at a point of the screen.
void dragSurface(QWidget* window, QPoint pressAt, QPoint releaseOnScreen)
{
    const QPointF global = window->mapToGlobal(QPointF(pressAt));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pressAt), global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(window, &press);
    const QPointF to(releaseOnScreen);
    QMouseEvent move(QEvent::MouseMove, window->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(window, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(to), to, Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(window, &release);
}

// Lets the windows that unload themselves go.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class AnonymousSideTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TestContext> env;
    // Stands in for an editor: a window with a diary body, as both anonymous editors have.
    std::unique_ptr<QWidget> editor;
    RichTextControl* body = nullptr;

    AppContext& ctx() { return env->ctx(); }
    bool loaded(const char* name) { return ctx().windows().isLoaded(QString::fromLatin1(name)); }
    SpareBoxWindow* openBox(int n) { return anonymous::openSpareBox(ctx(), n, body); }
    // The box window's own way of storing what it shows: type into its areas, then store-and-close.
    void fillBox(int n, const QString& plain, const QString& rich)
    {
        SpareBoxWindow* box = openBox(n);
        box->Text1->clear();
        type(box->Text1, plain);
        box->Rich1->setText(QString());
        box->Rich1->setFocus();
        type(box->Rich1, rich);
        click(box->Picture3);
    }

private slots:
    void init()
    {
        env = std::make_unique<test::TestContext>();
        editor = std::make_unique<QWidget>();
        editor->resize(300, 200);
        editor->move(200, 150);
        body = new RichTextControl(editor.get());
        body->resize(300, 200);
        editor->show();
    }
    void cleanup()
    {
        body = nullptr;
        editor.reset();
        env.reset();
    }

    void eachSpareBoxKeepsItsOwnText()
    {
        fillBox(4, QStringLiteral("四号"), QStringLiteral("rich four"));
        SpareBoxWindow* box = openBox(7);
        QCOMPARE(box->Label1->text(), QStringLiteral("7"));
        QVERIFY(box->Text1->toPlainText().isEmpty());
        QVERIFY(box->Rich1->Text().isEmpty());
        fillBox(7, QStringLiteral("七号"), QStringLiteral("seven"));

        // The rich slot carries its text only: bold typed into box 4 comes back plain.
        box = openBox(4);
        box->Rich1->selectAll();
        box->Rich1->setSelBold(true);
        click(box->Picture3);
        QVERIFY(!box->isVisible());
        box = openBox(4);
        QCOMPARE(box->Label1->text(), QStringLiteral("4"));
        QCOMPARE(box->Text1->toPlainText(), QStringLiteral("四号"));
        QCOMPARE(box->Rich1->Text(), QStringLiteral("rich four"));
        box->Rich1->selectAll();
        QCOMPARE(box->Rich1->SelBold(), std::optional<bool>(false));
        QCOMPARE(anonymous::store(ctx())->plainText(6), QStringLiteral("七号"));
    }

    void switchingBoxesDropsUnstoredEdits()
    {
        fillBox(1, QStringLiteral("stored"), QString());
        SpareBoxWindow* box = openBox(1);
        type(box->Text1, QStringLiteral(" but not this"));
        openBox(2);
        box = openBox(1);
        QCOMPARE(box->Text1->toPlainText(), QStringLiteral("stored"));
        QVERIFY(!anonymous::openSpareBox(ctx(), 0, body));
        QVERIFY(!anonymous::openSpareBox(ctx(), 10, body));
    }

    void takeAndPutExchangePlainTextWithTheBody()
    {
        body->setText(QStringLiteral("line one\r\nline two"));
        body->setSelStart(0);
        body->setSelLength(4);
        body->setSelBold(true);
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        body->setSelStart(int(body->Text().size()));
        QVERIFY(body->insertPicture(dot));

        SpareBoxWindow* box = openBox(3);
        click(box->Picture1);
        QCOMPARE(box->Text1->toPlainText(), QStringLiteral("line one\nline two"));

        // With an empty plain area the words stay, the formatting and the picture go, in one undo step.
        box->Text1->clear();
        click(box->Picture2);
        QCOMPARE(body->Text(), QStringLiteral("line one\r\nline two"));
        body->setSelStart(0);
        body->setSelLength(4);
        QCOMPARE(body->SelBold(), std::optional<bool>(false));
        body->undo();
        QCOMPARE(body->Text(), QStringLiteral("line one\r\nline two") + QChar::ObjectReplacementCharacter);

        box->Text1->setPlainText(QStringLiteral("加上\n两行"));
        click(box->Picture2);
        QCOMPARE(body->Text(), QStringLiteral("line one\r\nline two加上\r\n两行"));
        QVERIFY(body->document()->isModified());
    }

    void spareBoxesSurviveTheTokenAndGoWithTheEditor()
    {
        fillBox(9, QStringLiteral("keep me"), QStringLiteral("and me"));
        const QPoint editorPlace = editor->pos();
        RestoreToken* token = anonymous::minimiseToToken(ctx(), editor.get(), token::DefaultEditor);
        QVERIFY(token);
        QVERIFY(!editor->isVisible());
        QVERIFY(token->isVisible());
        QVERIFY(isKeptOnTop(token));
        // At the screen's top right corner: 1280 pixels wide, a token of 360 twips.
        QCOMPARE(token->geometry(), QRect(1280 - 24, 0, 24, 38));

        // Dragged away by its handle, then clicked: the editor comes back where it was.
        dragSurface(token, QPoint(10, 4), QPoint(400, 300));
        QCOMPARE(token->pos(), QPoint(400 - 10, 300 - 4));
        click(token->Picture1);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->pos(), editorPlace);
        QVERIFY(!token->isVisible());
        QVERIFY(loaded(token::DefaultEditor)); // hidden, kept for the next minimise

        SpareBoxWindow* box = openBox(9);
        QCOMPARE(box->Text1->toPlainText(), QStringLiteral("keep me"));
        QCOMPARE(box->Rich1->Text(), QStringLiteral("and me"));

        // The editor's close unloads the side windows; the boxes start empty again.
        anonymous::openHelp(ctx());
        anonymous::openAutoBrowse(ctx(), body);
        anonymous::closeSideWindows(ctx());
        for (const char* name : {"nimyBKfrm", "nimyPIC", "nimyfrmHElP", "nimyVIWEfrm"})
            QVERIFY2(!loaded(name), name);
        QVERIFY(anonymous::store(ctx())->isEmpty());
        box = openBox(9);
        QVERIFY(box->Text1->toPlainText().isEmpty());
        QVERIFY(box->Rich1->Text().isEmpty());
    }

    // The side windows come up beside the default-style editor, clear of its controls, wherever the
    // screen leaves room for that; with no room they cover as little of the controls as they can.
    void sideWindowsLeaveTheEditorsControlsReachable_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("roomBeside");
        QTest::newRow("1280x800") << QSize(1280, 800) << false;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << true;
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
    }
    void sideWindowsLeaveTheEditorsControlsReachable()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, roomBeside);
        env->screen().setSize(screen);
        auto* chooser = ctx().windows().get<AnonymousChooser>();
        chooser->openCategory(0);
        auto* editorWindow = ctx().windows().get<DefaultStyleEditor>();
        QVERIFY(editorWindow && editorWindow->isVisible());
        const QRect editorPlace(editorWindow->pos(), editorWindow->size());
        // What a user clicks on the editor's tool side: the tool row, the markers, the switches, the
        // schemes, the save pane and the list, in screen pixels.
        std::vector<QWidget*> controls{editorWindow->Text2};
        for (PictureButton* button :
             {editorWindow->Picture1, editorWindow->Picture2, editorWindow->Picture8, editorWindow->Image10,
              editorWindow->Image11, editorWindow->Image8, editorWindow->Image9, editorWindow->Picture9})
            controls.push_back(button);
        for (PictureButton* marker : editorWindow->Image1)
            controls.push_back(marker);
        for (PictureButton* scheme : editorWindow->Image14)
            controls.push_back(scheme);
        const auto onScreen = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        const auto covered = [&](QWidget* side) {
            QStringList names;
            for (QWidget* c : controls) {
                if (QRect(side->pos(), side->size()).intersects(onScreen(c)))
                    names << c->objectName();
            }
            return names;
        };

        click(editorWindow->Image1[3]);
        auto* box = qobject_cast<SpareBoxWindow*>(ctx().windows().window(QStringLiteral("nimyBKfrm")));
        QVERIFY(box && box->isVisible());
        QVERIFY(QRect(QPoint(0, 0), screen).contains(QRect(box->pos(), box->size())));
        QCOMPARE(covered(box), QStringList());
        if (roomBeside)
            QVERIFY(!QRect(box->pos(), box->size()).intersects(editorPlace));
        click(box->Picture3);

        click(editorWindow->Image11); // 打开自动浏览
        auto* reader = qobject_cast<AutoBrowseReader*>(ctx().windows().window(QStringLiteral("nimyVIWEfrm")));
        QVERIFY(reader && reader->isVisible());
        QVERIFY(QRect(QPoint(0, 0), screen).contains(QRect(reader->pos(), reader->size())));
        if (roomBeside) {
            QVERIFY(!QRect(reader->pos(), reader->size()).intersects(editorPlace));
        } else if (screen.width() < 1280) {
            // 1024x768 leaves no place free of the tool side: the tool row, the markers and the switches
            // that close the reader stay free.
            for (const char* name : {"Picture1", "Picture2", "Picture8", "Image10", "Image11"})
                QVERIFY2(!covered(reader).contains(QString::fromLatin1(name)), name);
            return;
        }
        QCOMPARE(covered(reader), QStringList());
    }

    void theTransparentEditorsTokenUnloadsItself()
    {
        RestoreToken* token = anonymous::minimiseToToken(ctx(), editor.get(), token::TransparentEditor);
        QCOMPARE(token->geometry(), QRect(1280 - 23, 0, 23, 40));
        QCOMPARE(token->Picture1->y(), 240 / 15);
        QSignalSpy restored(token, &RestoreToken::restored);
        click(token->Picture1);
        QCOMPARE(restored.count(), 1);
        QVERIFY(editor->isVisible());
        settle();
        QVERIFY(!loaded(token::TransparentEditor));

        // The next minimise loads a fresh token.
        token = anonymous::minimiseToToken(ctx(), editor.get(), token::TransparentEditor);
        QVERIFY(token && token->isVisible());
        QVERIFY(!editor->isVisible());
    }

    void theReaderScrollsTheTextOfItsMoment()
    {
        body->setText(QStringLiteral("第一行\r\n第二行"));
        AutoBrowseReader* reader = anonymous::openAutoBrowse(ctx(), body);
        QVERIFY(reader->isVisible());
        QVERIFY(isKeptOnTop(reader));
        // Dragged by its text like the other side windows by their surfaces, off the editor's controls.
        QVERIFY(reader->dragger());
        const QPoint from = reader->pos();
        dragSurface(reader->Text1->viewport(), QPoint(40, 30),
                    reader->Text1->viewport()->mapToGlobal(QPoint(40, 30)) + QPoint(-25, 60));
        QCOMPARE(reader->pos(), from + QPoint(-25, 60));
        QCOMPARE(reader->Text1->toPlainText(), QStringLiteral("第一行\n第二行"));
        QVERIFY(reader->isScrolling());
        QCOMPARE(reader->Timer1->interval(), 100);
        QVERIFY(reader->sizeMarkers[0]->property("on").toBool());
        QVERIFY(reader->speedMarkers[0]->property("on").toBool());
        QCOMPARE(reader->Text1->height(), 245745 / 15);

        // One twip a tick: fifteen ticks raise the text by one pixel.
        for (int i = 0; i < 14; ++i)
            reader->Timer1Tick();
        QCOMPARE(reader->Text1->y(), 0);
        reader->Timer1Tick();
        QCOMPARE(reader->fieldTopTw(), -15);
        QCOMPARE(reader->Text1->y(), -1);

        // Later edits show only after a restart, which also goes back to the top.
        body->setText(QStringLiteral("新的内容"));
        QCOMPARE(reader->Text1->toPlainText(), QStringLiteral("第一行\n第二行"));
        click(reader->Picture2);
        QCOMPARE(reader->Text1->toPlainText(), QStringLiteral("新的内容"));
        QCOMPARE(reader->Text1->y(), 0);

        click(reader->speedMarkers[2]);
        QCOMPARE(reader->Timer1->interval(), 10);
        QVERIFY(reader->speedMarkers[2]->property("on").toBool());
        QVERIFY(!reader->speedMarkers[0]->property("on").toBool());
        click(reader->sizeMarkers[1]);
        QCOMPARE(reader->Text1->font().pointSize(), 18);
        QVERIFY(reader->sizeMarkers[1]->property("on").toBool());
        QVERIFY(!reader->sizeMarkers[0]->property("on").toBool());
    }

    void theReaderStopsOnceTheTextHasLeftTheFrame()
    {
        body->setText(QStringLiteral("短"));
        AutoBrowseReader* reader = anonymous::openAutoBrowse(ctx(), body);
        int ticks = 0;
        while (reader->isScrolling() && ticks < 100000) {
            reader->Timer1Tick();
            ++ticks;
        }
        QVERIFY(!reader->isScrolling());
        QVERIFY(reader->hasTextLeftFrame());
        // It stopped soon after the one line was gone, not at the bottom of the tall field.
        QVERIFY2(reader->Text1->y() > -200, qPrintable(QString::number(reader->Text1->y())));
        const int top = reader->fieldTopTw();
        reader->Timer1Tick();
        QCOMPARE(reader->fieldTopTw(), top);
        click(reader->Picture2);
        QVERIFY(reader->isScrolling());
        QCOMPARE(reader->fieldTopTw(), 0);
    }

    void theReaderClosesByItsButtonOrTheEditorsSwitch()
    {
        AutoBrowseReader* reader = anonymous::openAutoBrowse(ctx(), body);
        QSignalSpy closed(reader, &AutoBrowseReader::closed);
        click(reader->Picture3);
        QCOMPARE(closed.count(), 1);
        settle();
        QVERIFY(!loaded("nimyVIWEfrm"));

        anonymous::openAutoBrowse(ctx(), body);
        QVERIFY(loaded("nimyVIWEfrm"));
        anonymous::closeAutoBrowse(ctx());
        QVERIFY(!loaded("nimyVIWEfrm"));
        anonymous::closeAutoBrowse(ctx()); // none running: nothing happens
    }

    void theHelpShowsBothTopics()
    {
        anonymous::openHelp(ctx());
        auto* help = ctx().windows().get<AnonymousHelpWindow>();
        QVERIFY(help->isVisible());
        QVERIFY(isKeptOnTop(help));
        QCOMPARE(help->shownTopic(), 1);
        const QStringList intro = help->Text1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(intro.size(), 5);
        QCOMPARE(intro[0], QStringLiteral("        匿名用户使用帮助简介"));
        QVERIFY(intro[2].contains(QStringLiteral("“操作”按钮")));
        // Anonymous entries have no password to be sealed with: the help says so.
        QVERIFY(intro[3].contains(QStringLiteral("匿名日记不加密")));
        QVERIFY(AnonymousHelpWindow::topicText(1).startsWith(intro[0] + QStringLiteral("\r\n    软件自7.4")));

        click(help->Picture2);
        const QStringList usage = help->Text1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(usage.size(), 8);
        QCOMPARE(usage[0], QStringLiteral("        详细使用方法"));
        for (int i = 1; i <= 7; ++i)
            QVERIFY2(usage[i].startsWith(QStringLiteral("    %1、").arg(i)), qPrintable(usage[i]));
        click(help->Picture1);
        QCOMPARE(help->shownTopic(), 1);

        click(help->Picture3);
        settle();
        QVERIFY(!loaded("nimyfrmHElP"));
    }

    void theStoreIgnoresSlotsThatDoNotExist()
    {
        AnonymousStore* store = anonymous::store(ctx());
        store->setPlainText(-1, QStringLiteral("x"));
        store->setRichText(9, QStringLiteral("x"));
        QVERIFY(store->isEmpty());
        QVERIFY(store->plainText(9).isEmpty());
        QVERIFY(!store->picture(QStringLiteral("MarkerOn")).isNull());
        QVERIFY(!store->isVisible());
    }
};

QTEST_MAIN(AnonymousSideTest)
#include "tst_anonymousside.moc"
