// The real font dialog, answered as a person does: OK without touching anything gives back the font it
// was given, whatever the family calls its faces and whatever the size.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quillora;

namespace {

// Presses OK in the font dialog as soon as it is up; records what it showed.
struct AcceptFontDialog
{
    QFont shown;
    bool found = false;
    std::function<void(QFontDialog*)> change; // what the person changes before OK

    void arm()
    {
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFontDialog*>(w); dialog && dialog->isVisible()) {
                    found = true;
                    shown = dialog->currentFont();
                    if (change)
                        change(dialog);
                    dialog->accept();
                    return;
                }
            }
            arm(); // not up yet
        });
    }
};

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void fontDialogOkWithoutAChangeChangesNothing_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // DejaVu Serif calls its upright face "Book"; 10.5 points is a common Chinese size (五号).
        QTest::newRow("Book face, half point") << "DejaVu Serif" << 10.5 << false << false;
        QTest::newRow("bold italic") << "DejaVu Serif" << 12.0 << true << true;
        QTest::newRow("CJK font") << "WenQuanYi Micro Hei" << 9.0 << false << false;
        QTest::newRow("family not installed") << "宋体" << 10.5 << false << false;
    }
    void fontDialogOkWithoutAChangeChangesNothing()
    {
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        if (family != QStringLiteral("宋体") && !QFontDatabase::hasFamily(family))
            QSKIP("font not installed");
        FontChoice initial;
        initial.name = family;
        initial.pointSize = size;
        initial.bold = bold;
        initial.italic = italic;
        initial.underline = true;
        initial.color = QColor(200, 30, 30);
        initial.flags = FontChoice::ScreenFonts | FontChoice::Effects;
        QtDialogs dialogs;
        AcceptFontDialog ok;
        ok.arm();
        const std::optional<FontChoice> chosen = dialogs.chooseFont(initial);
        QVERIFY(ok.found);
        QVERIFY(chosen);
        QCOMPARE(chosen->italic, initial.italic);
        QCOMPARE(chosen->name, initial.name);
        QCOMPARE(chosen->pointSize, initial.pointSize);
        QCOMPARE(chosen->bold, initial.bold);
        QVERIFY(*chosen == initial);
        if (family == QStringLiteral("DejaVu Serif"))
            QCOMPARE(ok.shown.italic(), italic); // the dialog showed the face the text has
    }

    // What the person does change comes back; the rest keeps the text's own values.
    void fontDialogGivesBackWhatWasChanged()
    {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")))
            QSKIP("font not installed");
        FontChoice initial;
        initial.name = QStringLiteral("DejaVu Serif");
        initial.pointSize = 10.5;
        QtDialogs dialogs;
        AcceptFontDialog ok;
        ok.change = [](QFontDialog* dialog) {
            QFont f = dialog->currentFont();
            f.setPointSize(14);
            dialog->setCurrentFont(f);
        };
        ok.arm();
        const std::optional<FontChoice> chosen = dialogs.chooseFont(initial);
        QVERIFY(chosen);
        QCOMPARE(chosen->pointSize, 14.0);
        QCOMPARE(chosen->name, initial.name);
        QVERIFY(!chosen->italic && !chosen->bold);
    }

    // With the effects shown the font dialog offers the colour: its colour button opens the colour
    // dialog, and the colour chosen there comes back with the font. Without them there is no button
    // and the colour stays the text's own.
    void fontDialogOffersTheColourWithItsEffects_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("offered");
        QTest::newRow("effects (the diary's flags)") << 0x40103 << true;
        QTest::newRow("no effects") << 0x3 << false;
    }
    void fontDialogOffersTheColourWithItsEffects()
    {
        QFETCH(int, flags);
        QFETCH(bool, offered);
        FontChoice initial;
        initial.name = QStringLiteral("DejaVu Sans");
        initial.color = QColor(200, 30, 30);
        initial.flags = flags;
        const QColor picked(20, 90, 160);
        QtDialogs dialogs;
        AcceptFontDialog ok;
        bool buttonFound = false;
        ok.change = [&](QFontDialog* dialog) {
            auto* colour = dialog->findChild<QPushButton*>(QStringLiteral("fontColour"));
            buttonFound = colour && colour->isVisible();
            if (!buttonFound)
                return;
            // The colour dialog is modal over the font dialog: answered as soon as it is up.
            QTimer::singleShot(0, [picked] {
                auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(colours);
                colours->setCurrentColor(picked);
                colours->accept();
            });
            colour->click();
        };
        ok.arm();
        const std::optional<FontChoice> chosen = dialogs.chooseFont(initial);
        QVERIFY(chosen);
        QCOMPARE(buttonFound, offered);
        QCOMPARE(chosen->color, offered ? picked : initial.color);
        QCOMPARE(chosen->flags, flags);
    }

    // A message box stands over the window the user works in: the active one, else the parent window
    // while it is shown; a parent window that is hidden or gone leaves the box on its own.
    void messageBoxBelongsToItsWindow()
    {
        QtDialogs dialogs;
        QWidget* owner = nullptr;
        const auto answer = [&dialogs, &owner] {
            owner = reinterpret_cast<QWidget*>(1);
            QTimer::singleShot(0, [&owner] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                owner = box->parentWidget();
                box->close();
            });
            dialogs.message(QStringLiteral("一"), QString(), MessageIcon::None);
        };
        answer();
        QCOMPARE(owner, nullptr); // no window yet

        auto main = std::make_unique<QWidget>();
        main->resize(200, 100);
        dialogs.setParentWindow(main.get());
        answer();
        QCOMPARE(owner, nullptr); // hidden
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        answer();
        QCOMPARE(owner, main.get());

        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        answer();
        QCOMPARE(owner, &other);

        other.hide();
        main.reset();
        QTRY_COMPARE(QApplication::activeWindow(), nullptr);
        answer();
        QCOMPARE(owner, nullptr); // the parent window is gone
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
