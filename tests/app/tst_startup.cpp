// What main() decides before the first window: the platform to start on, for the desktops of today,
// what to say when there is none, and Qt's own dialogs in Chinese.
#include "app/Startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

using namespace quillora;

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void platform_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("Wayland session with XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QByteArray("xcb");
        QTest::newRow("session type only")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << QByteArray("xcb");
        QTest::newRow("Wayland without an X server")
            << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QByteArray();
        QTest::newRow("the user's own choice")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}
            << QByteArray();
        QTest::newRow("an X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray();
        QTest::newRow("no display at all") << QStringList{} << QByteArray();
        QTest::newRow("empty values count as unset")
            << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0", "QT_QPA_PLATFORM="} << QByteArray();
    }
    void platform()
    {
        QFETCH(QStringList, variables);
        QFETCH(QByteArray, platform);
        QProcessEnvironment environment;
        for (const QString& v : variables)
            environment.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        QCOMPARE(preferredPlatform(environment), platform);
    }

    // Without a display the program says what is missing and which Debian package brings it, instead
    // of Qt's "no Qt platform plugin could be initialized".
    void missingDisplay_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("package"); // the package named; empty: nothing is missing
        QTest::newRow("Wayland without XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "xwayland";
        QTest::newRow("Wayland session type only") << QStringList{"XDG_SESSION_TYPE=wayland"} << "xwayland";
        QTest::newRow("no display at all") << QStringList{"DISPLAY="} << "xvfb";
        QTest::newRow("Wayland with XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QString();
        QTest::newRow("an X11 session") << QStringList{"DISPLAY=:0"} << QString();
        QTest::newRow("the user's own platform")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"} << QString();
    }
    void missingDisplay()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, package);
        QProcessEnvironment environment;
        for (const QString& v : variables)
            environment.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        const QString said = quillora::missingDisplay(environment);
        if (package.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
            return;
        }
        QVERIFY2(said.contains(QStringLiteral("Debian 软件包 ") + package), qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("无法启动")));
    }

    // Qt's own dialogs speak Chinese once its translations are in: the font dialog's labels and the
    // buttons of every dialog box.
    void qtDialogsSpeakChinese()
    {
        QVERIFY2(installQtTranslations(*QCoreApplication::instance()),
                 "qtbase_zh_CN.qm is missing: install qt6-translations-l10n");
        QFontDialog dialog;
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.join(QLatin1Char(' ')).contains(QStringLiteral("字体")),
                 qPrintable(labels.join(' ')));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
