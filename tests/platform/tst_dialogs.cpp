// The real font dialog, answered as a person does: OK without touching anything gives back the font it
// was given, whatever the family calls its faces and whatever the size.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTest>
#include <QTimer>

#include <functional>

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
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
