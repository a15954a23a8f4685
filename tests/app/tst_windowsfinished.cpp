// Every window finished as a user meets it: each window the program places lies whole on a small laptop
// screen, and the texts that stand on given colours read at 4.5:1 or better, measured on the windows as
// they are drawn.
#include "Drive.h"
#include "TestContext.h"
#include "art/Style.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/VIEWb.h"
#include "ui/main/ColourPanel.h"
#include "ui/main/Form1.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/PictureButton.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <algorithm>

using namespace quillora;
using namespace quillora::test;

namespace {

// How well text of one ink reads in an area of a drawn window. The letters are the pixels that show the
// ink; for each at a letter's edge, the clearest pixel up to three away that is not a letter's is the
// ground it stands on (the face, a plate behind it, or its outline). The reading is the ratio four fifths of
// the letters' pixels reach or pass; no letters at all is a reading of 0.
struct Reading
{
    int letters = 0;
    double ratio = 0;
};

Reading readingOf(const QImage& shot, const QRect& area, const QColor& ink)
{
    const QRect r = area & shot.rect();
    const auto isInk = [&](int x, int y) {
        return shot.rect().contains(x, y) && art::contrastRatio(shot.pixelColor(x, y), ink) < 1.2;
    };
    std::vector<double> grounds;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // The letters' edge pixels: ink with something else beside it.
            if (!isInk(x, y) || (isInk(x - 1, y) && isInk(x + 1, y) && isInk(x, y - 1) && isInk(x, y + 1)))
                continue;
            double clearest = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    if (shot.rect().contains(at) && !isInk(at.x(), at.y()))
                        clearest = std::max(clearest, art::contrastRatio(shot.pixelColor(at), ink));
                }
            }
            if (clearest > 0)
                grounds.push_back(clearest);
        }
    }
    if (grounds.empty())
        return {};
    std::sort(grounds.begin(), grounds.end());
    return {int(grounds.size()), grounds[grounds.size() / 5]};
}

// A control as its window draws it.
QImage drawn(QWidget* control)
{
    control->window()->show();
    QCoreApplication::processEvents();
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString describe(const QString& what, const Reading& r)
{
    return QStringLiteral("%1: %2:1 over %3 letter pixels").arg(what).arg(r.ratio, 0, 'f', 2).arg(r.letters);
}

#define QVERIFY_READS(what, reading)                                                                         \
    do {                                                                                                     \
        const Reading r_ = (reading);                                                                        \
        QVERIFY2(r_.letters >= 8 && r_.ratio >= art::MinimumTextContrast, qPrintable(describe(what, r_)));   \
    } while (false)

// The main window of a signed-in user, shown.
Form1* mainWindow(TestContext& tc)
{
    tc.ctx().state().signInMode = SignInMode::User;
    Form1* w = tc.ctx().windows().get<Form1>();
    w->show();
    return w;
}

} // namespace

class WindowsFinishedTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPlacedWindowLiesOnTheScreen_data();
    void everyPlacedWindowLiesOnTheScreen();
    void clockDigitsReadInEveryColour();
    void whiteCaptionsReadOnAmberAndRed();
    void listTextReads();
    void embeddedFileNameReadsOnDarkSchemes();
};

void WindowsFinishedTest::everyPlacedWindowLiesOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("available");
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(0, 0, 1024, 768);
    QTest::newRow("1280x800") << QSize(1280, 800) << QRect(0, 0, 1280, 800);
    QTest::newRow("1024x768, a task bar below") << QSize(1024, 768) << QRect(0, 0, 1024, 736);
    QTest::newRow("1280x800, a panel above") << QSize(1280, 800) << QRect(0, 27, 1280, 773);
}

void WindowsFinishedTest::everyPlacedWindowLiesOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, available);
    TestContext tc;
    tc.screen().setSize(screen);
    tc.screen().setAvailableGeometry(available);
    WindowRegistry& windows = tc.ctx().windows();

    // Each window where its load puts it, then where the controls that open the placed ones put them:
    // the frame store (a double-click on the character button), the side windows of the default-style
    // editor, a restore token, the help window across the screen and a maximised font-bar editor.
    Form1* main = mainWindow(tc);
    for (const QString& name : windows.registeredNames())
        windows.window(name);
    doubleClick(child<PictureButton>(main, "Picture9"));
    auto* chooser = windows.get<AnonymousChooser>();
    chooser->openCategory(0);
    auto* editor = windows.get<DefaultStyleEditor>();
    QVERIFY(editor && editor->isVisible());
    anonymous::openSpareBox(tc.ctx(), 4, editor->Rich1);
    anonymous::openAutoBrowse(tc.ctx(), editor->Rich1);
    anonymous::minimiseToToken(tc.ctx(), editor, token::DefaultEditor);
    windows.get<HelpWindow>()->showSignInTopic(screen.width());
    emit windows.get<FontBarEditor>()->Picture12->clicked(); // 最大化窗口

    int checked = 0;
    for (const QString& name : windows.registeredNames()) {
        if (!windows.isLoaded(name))
            continue;
        QWidget* w = windows.window(name);
        if (w->testAttribute(Qt::WA_DontShowOnScreen) || !w->testAttribute(Qt::WA_Moved))
            continue; // a picture store, never shown, or a window not placed yet (a restore token)
        const QRect place(w->pos(), w->size());
        QVERIFY2(available.contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                           .arg(name)
                                                           .arg(place.x())
                                                           .arg(place.y())
                                                           .arg(place.width())
                                                           .arg(place.height())));
        ++checked;
    }
    QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
}

void WindowsFinishedTest::clockDigitsReadInEveryColour()
{
    TestContext tc;
    auto* clock = tc.ctx().windows().get<ClockFrm>();
    for (int i = 0; i < ClockFrm::SwatchCount; ++i) {
        click(clock->Picture4[size_t(i)]);
        const QImage shot = drawn(clock);
        QVERIFY_READS(QStringLiteral("colour %1").arg(i),
                      readingOf(shot, clock->Label1->geometry(), ClockFrm::swatchColour(i)));
    }
}

void WindowsFinishedTest::whiteCaptionsReadOnAmberAndRed()
{
    TestContext tc;
    Form1* main = mainWindow(tc);
    // The shared amber buttons: the browse window's two input buttons, the glossary's five choosers, the
    // help window's 精品软件, the transparent editor's 搜索 and 插入, the spare-text window's 导出 and the
    // sign-in window's 保存界面; and the mix buttons on pure red, green and blue.
    std::vector<std::pair<QString, QWidget*>> captions;
    main->openToolPanel(Form1::ToolPanel::Colour);
    for (QWidget* mix :
         {child<ColourPanel>(main, "zipic")->Label20, child<ColourPanel>(main, "zipic")->Label21,
          child<ColourPanel>(main, "zipic")->Label22, child<ColourPanel>(main, "zipic")->Label23,
          child<ColourPanel>(main, "zipic")->Label24, child<ColourPanel>(main, "zipic")->Label25})
        captions.emplace_back(QStringLiteral("zipic ") + mix->objectName(), mix);
    const struct
    {
        const char* window;
        std::initializer_list<const char*> buttons;
    } amber[] = {
        {"VIEWb", {"Picture14", "Picture16"}},
        {"ZYWpicFORM", {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}},
        {"HELP", {"Picture16"}},
        {"FormNEW1", {"Picture4", "Picture5"}},
        {"BYpicform", {"Picture76", "Picture78", "Picture80"}},
        {"DGLU", {"Image15"}},
    };
    for (const auto& group : amber) {
        QWidget* w = tc.ctx().windows().window(QString::fromLatin1(group.window));
        QVERIFY2(w, group.window);
        for (const char* button : group.buttons)
            captions.emplace_back(
                QStringLiteral("%1 %2").arg(QLatin1String(group.window), QLatin1String(button)),
                child(w, QString::fromLatin1(button)));
    }
    for (const auto& [what, control] : captions)
        QVERIFY_READS(what, readingOf(drawn(control), control->rect(), Qt::white));
}

void WindowsFinishedTest::listTextReads()
{
    TestContext tc;
    mainWindow(tc);
    auto* glossary = tc.ctx().windows().get<ZYWpicFORM>();
    glossary->show();
    for (int i = 0; i < 5; ++i) {
        emit glossary->choosers[size_t(i)]->clicked();
        QComboBox* box = glossary->shownBox();
        // The glossary's title in the box until an entry is chosen, then the entry.
        const QImage title = drawn(box);
        QVERIFY_READS(QStringLiteral("glossary %1, title").arg(i + 1),
                      readingOf(title, title.rect(), box->palette().color(QPalette::PlaceholderText)));
        box->setCurrentIndex(2);
        const QImage shot = drawn(box);
        QVERIFY_READS(QStringLiteral("glossary %1").arg(i + 1),
                      readingOf(shot, shot.rect(), box->palette().color(QPalette::Text)));
        box->showPopup();
        QCoreApplication::processEvents();
        QWidget* list = box->view()->viewport();
        const QImage popup = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY_READS(QStringLiteral("glossary %1, open").arg(i + 1),
                      readingOf(popup, popup.rect(), box->view()->palette().color(QPalette::Text)));
        box->hidePopup();
    }

    auto* view = tc.ctx().windows().get<VIEWb>();
    click(view->Picture14); // 教师专用评语输入
    const QImage shot = drawn(view->List1->viewport());
    QVERIFY_READS(QStringLiteral("browse list"),
                  readingOf(shot, shot.rect(), view->List1->palette().color(QPalette::Text)));
}

void WindowsFinishedTest::embeddedFileNameReadsOnDarkSchemes()
{
    TestContext tc;
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QVERIFY(bitmap.save(tc.path(QStringLiteral("1.bmp")), "BMP"));
    auto* chooser = tc.ctx().windows().get<AnonymousChooser>();
    chooser->openCategory(0);
    auto* editor = tc.ctx().windows().get<DefaultStyleEditor>();
    editor->editCommands->insertTemplate(QStringLiteral("1.bmp"));
    QCOMPARE(editor->Rich1->Text().count(QChar::ObjectReplacementCharacter), 1);
    for (int scheme = 1; scheme <= DefaultStyleEditor::ColourSchemeCount; ++scheme) {
        click(editor->Image14[size_t(scheme - 1)]);
        const QImage shot = drawn(editor->Rich1->viewport());
        QVERIFY_READS(QStringLiteral("scheme %1").arg(scheme),
                      readingOf(shot, shot.rect(), QColor(30, 30, 30)));
    }
}

QTEST_MAIN(WindowsFinishedTest)
#include "tst_windowsfinished.moc"
