// The main window's entry flow without the window: a rich-text body, a fake clock and a view that
// records what the flow asks of the naming area, the status line and the spare box.
#include "platform/Clock.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryFiles.h"
#include "ui/main/EntryController.h"
#include "ui/window/RichTextBody.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;

namespace {

class RecordingView final : public EntryController::View
{
public:
    bool stamp = true;
    QString box;
    QString shownName;
    QString line;
    int spareCopies = 0;

    bool stampNaming() const override { return stamp; }
    bool customNaming() const override { return !stamp; }
    void chooseCustomNaming() override { stamp = false; }
    QString nameBox() const override { return box; }
    void setNameBox(const QString& text) override { box = text; }
    void showCurrentFileName(const QString& name) override { shownName = name; }
    void showSavedLength(int) override {}
    QString statusText() const override { return line; }
    void status(const QString& text) override { line = text; }
    void folderChanged() override {}
    void bodyTakenAsSaved() override {}
    void scrambledTextSaved() override {}
    void copyBodyToSpareBox() override { ++spareCopies; }
};

} // namespace

class EntryControllerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    FakeClock clock{QDateTime(QDate(2010, 9, 2), QTime(18, 42, 6))};
    std::unique_ptr<RichTextControl> control;
    std::unique_ptr<RichTextBody> body;
    RecordingView view;
    std::unique_ptr<EntryController> entry;
    QString folder() const { return dir.path() + QStringLiteral("/c0301a/"); }

private slots:
    void init()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("c0301a")));
        control = std::make_unique<RichTextControl>();
        body = std::make_unique<RichTextBody>(*control);
        view = RecordingView{};
        entry = std::make_unique<EntryController>(*body, clock, view);
        entry->takeAsSaved();
    }
    void cleanup()
    {
        entry.reset();
        body.reset();
        control.reset();
        QDir(folder()).removeRecursively();
    }

    // The save button: a stamp name first, then the name it got for every later save; a typed name
    // that is not the current file also goes to the spare box.
    void saveButtonNamesAndCopies()
    {
        control->setText(QStringLiteral("晴"));
        QVERIFY(entry->save(folder()));
        const QString stamp = QStringLiteral("2010年09月02日18时42分06秒.mmi");
        QVERIFY(QFile::exists(folder() + stamp));
        QCOMPARE(view.line, QStringLiteral("文件已存盘"));
        QCOMPARE(view.shownName, stamp);
        QCOMPARE(view.box, stamp);
        QVERIFY(view.customNaming());
        QCOMPARE(view.spareCopies, 0); // the box holds the current file's name

        view.box = QStringLiteral("游记");
        control->setText(QStringLiteral("晴，后来下雨"));
        QVERIFY(entry->save(folder()));
        QVERIFY(QFile::exists(folder() + QStringLiteral("游记")));
        QCOMPARE(entry->currentFileName(), QStringLiteral("游记"));
        QCOMPARE(view.spareCopies, 1);
        QVERIFY(!entry->isChanged());
    }

    // A silent save that fails keeps the text as a change and says what did not happen.
    void failedSilentSaveStopsWhatFollows()
    {
        control->setText(QStringLiteral("不能丢"));
        const QString gone = dir.path() + QStringLiteral("/no such folder/");
        QVERIFY(!entry->saveBeforeLeaving(gone, QStringLiteral("（没有新建日记）")));
        QVERIFY(view.line.startsWith(QStringLiteral("日记未能存盘：")));
        QVERIFY(view.line.endsWith(QStringLiteral("（没有新建日记）")));
        QVERIFY(entry->hasUnsavedText());
        // Nothing to keep: nothing is written, and the way on is free.
        control->setText(QString());
        QVERIFY(entry->saveBeforeLeaving(gone, QStringLiteral("（没有新建日记）")));
    }

    // A read names what could not be opened and leaves the body; a damaged file is said once.
    void readSaysWhatHappened()
    {
        control->setText(QStringLiteral("原文"));
        QVERIFY(!entry->read(folder(), QStringLiteral("missing")));
        QVERIFY(view.line.startsWith(QStringLiteral("无法打开“missing”：")));
        QCOMPARE(control->Text(), QStringLiteral("原文"));

        QFile damaged(folder() + QStringLiteral("damaged"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\\rtf1\\ansi 半篇");
        damaged.close();
        QVERIFY(entry->read(folder(), QStringLiteral("damaged")));
        entry->takeOpened(QStringLiteral("damaged"));
        QCOMPARE(view.line, RepairedOpenMessage);
        QCOMPARE(view.box, QStringLiteral("damaged"));
        QVERIFY(!entry->isChanged());
        entry->takeOpened(QString()); // the open button without a selection
        QCOMPARE(view.line, QStringLiteral("列表内文件已打开。"));
    }
};

QTEST_MAIN(EntryControllerTest)
#include "tst_entrycontroller.moc"
