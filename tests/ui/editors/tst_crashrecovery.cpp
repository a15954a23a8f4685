// Unsaved text survives a crash: a program killed with SIGKILL in the middle of typing offers the text
// back at the next start; a save or an answer of no removes the copy; the copy goes back to its entry.
#include "EditorFixture.h"
#include "app/Startup.h"
#include "platform/richtext/RtfReader.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/CrashRecovery.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>

#include <csignal>

using namespace quillora;
using namespace quillora::test;

namespace {

const QString Folder0 = QStringLiteral("user/userb/c0301a/");
const QString StampName = QStringLiteral("2010年09月02日18时42分06秒.mmi");
const QString Typing = QStringLiteral("今天下午我们去了公园，风很大，");
const char* const ChildFolderVariable = "QUILLORA_TYPING_CHILD_FOLDER";

// The text a recovery file holds, or "" when there is none.
QString recoveredText(const QString& file)
{
    const std::optional<RecoveredText> text = CrashRecovery::read(file);
    if (!text)
        return {};
    QTextDocument doc;
    return readRtf(text->rtf, &doc).ok ? doc.toPlainText() : QString();
}

QString entryText(const QString& path)
{
    RichTextControl reader;
    return reader.LoadFile(path) ? reader.Text() : QStringLiteral("<unreadable>");
}

// The child: the program on the given folder after a user sign-in, its main window typing the text
// over and over, a key every 30 ms, until it is killed.
int typeUntilKilled(const QString& folder)
{
    AppContext ctx(folder, Services::fakes(folder));
    prepareProgram(ctx);
    ctx.state().signInMode = QStringLiteral("userb");
    Form1* main = ctx.windows().get<Form1>();
    main->show();
    int next = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout,
                     [&] { type(main->Rich1, QString(Typing.at(next++ % Typing.size()))); });
    keys.start(30);
    return QCoreApplication::exec();
}

} // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private:
    EditorFixture f;
    QString recoveryOf(const char* window) const
    {
        return f.env->ctx().layout().recoveryFile(QString::fromLatin1(window));
    }
    // The main window as the next sign-in makes it.
    Form1* signInAgain()
    {
        f.ctx().windows().unload<Form1>();
        f.main = f.ctx().windows().get<Form1>();
        f.main->show();
        return f.main;
    }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void killedWhileTypingOffersTheTextBack()
    {
        QTemporaryDir folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildFolderVariable), folder.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());

        // Killed once the copy holds a few words, with the keys still coming.
        const QString file = folder.path() + QStringLiteral("/user/.~quillora-recovery-Form1");
        QTRY_VERIFY_WITH_TIMEOUT(recoveredText(file).size() >= 8, 30000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString saved = recoveredText(file);
        QVERIFY(!saved.isEmpty());
        // What was typed up to a moment before the kill, key by key.
        QString typed;
        while (typed.size() < saved.size())
            typed += Typing;
        QCOMPARE(saved, typed.left(saved.size()));
        QVERIFY(QDir(folder.path() + QStringLiteral("/user/userb/c0301a")).isEmpty());

        // The next start on that folder asks, and yes puts the text into the body, as a change to save.
        AppContext next(folder.path(), Services::fakes(folder.path()));
        prepareProgram(next);
        next.state().signInMode = QStringLiteral("userb");
        auto& dialogs = static_cast<FakeDialogs&>(next.dialogs());
        dialogs.yesNoAnswers.push_back(true);
        Form1* main = next.windows().get<Form1>();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions[0].contains(QStringLiteral("没来得及存盘")));
        QCOMPARE(main->Rich1->Text(), saved);
        QVERIFY(main->isChanged());
        // The copy is no entry; the save writes the text and removes the copy.
        QCOMPARE(main->lbPIC->count(), 0);
        click(main->Picture3);
        QCOMPARE(QDir(folder.path() + QStringLiteral("/user/userb/c0301a")).entryList(QDir::Files).size(), 1);
        QVERIFY(!QFile::exists(file));
    }

    void copyFollowsTheBodyAndGoesWithTheSave()
    {
        const QString file = recoveryOf(Form1::DesignerName);
        QVERIFY(f.main->recovery()->update());
        QVERIFY(!QFile::exists(file)); // nothing unsaved, nothing kept
        type(f.main->Rich1, QStringLiteral("一"));
        QVERIFY(f.main->recovery()->update());
        QCOMPARE(recoveredText(file), QStringLiteral("一"));
        type(f.main->Rich1, QStringLiteral("二"));
        QVERIFY(f.main->recovery()->update());
        QCOMPARE(recoveredText(file), QStringLiteral("一二"));
        // The periodic step does the same on its own.
        type(f.main->Rich1, QStringLiteral("三"));
        QTRY_COMPARE_WITH_TIMEOUT(recoveredText(file), QStringLiteral("一二三"),
                                  CrashRecovery::IntervalMs * 3);
        click(f.main->Picture3);
        QVERIFY(!QFile::exists(file));
        // Nor does an orderly end with everything saved leave one.
        signInAgain();
        QVERIFY(!QFile::exists(file));
        QCOMPARE(f.env->dialogs().questions.size(), 0);
    }

    void restoredTextGoesBackToItsEntry()
    {
        type(f.main->Rich1, QStringLiteral("早上"));
        click(f.main->Picture3);
        QCOMPARE(f.main->CurrentFileName(), StampName);
        type(f.main->Rich1, QStringLiteral("，下午"));
        QVERIFY(f.main->recovery()->update());

        f.env->dialogs().yesNoAnswers.push_back(true);
        f.env->clock().set(QDateTime(QDate(2010, 9, 3), QTime(8, 0)));
        Form1* main = signInAgain();
        QCOMPARE(main->Rich1->Text(), QStringLiteral("早上，下午"));
        QCOMPARE(main->CurrentFileName(), StampName);
        QVERIFY(main->Option2->isChecked());
        // Saved into the same entry, not a new one of the new day.
        click(main->Picture3);
        QCOMPARE(QDir(f.env->path(Folder0)).entryList(QDir::Files), QStringList{StampName});
        QCOMPARE(entryText(f.env->path(Folder0 + StampName)), QStringLiteral("早上，下午"));
    }

    void answerNoRemovesTheCopy()
    {
        type(f.main->Rich1, QStringLiteral("不要了"));
        QVERIFY(f.main->recovery()->update());
        Form1* main = signInAgain(); // the queue is empty: no
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(main->Rich1->Text(), QString());
        QVERIFY(!QFile::exists(recoveryOf(Form1::DesignerName)));
        signInAgain();
        QCOMPARE(f.env->dialogs().questions.size(), 1);
    }

    void damagedCopyIsNotOffered()
    {
        writeBytes(recoveryOf(Form1::DesignerName), "{\"rtf\": \"not rtf\"");
        Form1* main = signInAgain();
        QCOMPARE(f.env->dialogs().questions.size(), 0);
        QCOMPARE(main->Rich1->Text(), QString());
    }

    void editorCopyIsOfferedToTheMainWindow()
    {
        auto* editor = f.open<FontBarEditor>(&Form1::Picture75);
        QVERIFY(editor);
        type(editor->Rich1, QStringLiteral("精简界面里写的"));
        QVERIFY(editor->recovery()->update());
        // The session ends under the editor: its copy stays.
        f.ctx().windows().unload<FontBarEditor>();
        QVERIFY(QFile::exists(recoveryOf(FontBarEditor::DesignerName)));

        f.env->dialogs().yesNoAnswers.push_back(true);
        Form1* main = signInAgain();
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(main->Rich1->Text(), QStringLiteral("精简界面里写的"));
        QVERIFY(!QFile::exists(recoveryOf(FontBarEditor::DesignerName)));
        // From now on it is the main window's unsaved text.
        QVERIFY(main->recovery()->update());
        QCOMPARE(recoveredText(recoveryOf(Form1::DesignerName)), QStringLiteral("精简界面里写的"));
    }

    void anonymousCopyWaitsForItsCategory()
    {
        f.main->hide();
        auto* chooser = f.ctx().windows().get<AnonymousChooser>();
        chooser->show();
        click(chooser->Label1[2]);
        auto* editor = f.ctx().windows().get<DefaultStyleEditor>();
        type(editor->Rich1, QStringLiteral("匿名的话"));
        QVERIFY(editor->recovery()->update());
        f.ctx().windows().unload<DefaultStyleEditor>();

        // Another category: not asked, the copy waits.
        chooser->show();
        click(chooser->Label1[5]);
        QCOMPARE(f.env->dialogs().questions.size(), 0);
        f.ctx().windows().unload<DefaultStyleEditor>();
        QVERIFY(QFile::exists(recoveryOf(DefaultStyleEditor::DesignerName)));

        f.env->dialogs().yesNoAnswers.push_back(true);
        chooser->show();
        click(chooser->Label1[2]);
        editor = f.ctx().windows().get<DefaultStyleEditor>();
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(editor->Rich1->Text(), QStringLiteral("匿名的话"));
        QVERIFY(editor->isChanged());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable(ChildFolderVariable);
    if (!childFolder.isEmpty())
        return typeUntilKilled(childFolder);
    CrashRecoveryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
