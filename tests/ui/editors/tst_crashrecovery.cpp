// Unsaved text survives a crash: a program killed with SIGKILL in the middle of typing offers the text
// back at the next start; a save, an answer of no or a way out of a window removes the copy; the copy
// goes back to its entry and its category, and belongs to its window, its category and its run.
#include "EditorFixture.h"
#include "EntryFiles.h"
#include "app/Startup.h"
#include "platform/richtext/RtfReader.h"
#include "store/RecoveryFiles.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/CrashRecovery.h"

#include <QDir>
#include <QDirIterator>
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

// Every recovery copy below the program folder, of every run (the runs' lock files aside), the single
// copies of earlier versions included.
QStringList copiesIn(const QString& programFolder)
{
    QStringList found;
    QDirIterator it(programFolder + QStringLiteral("/user"), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String(".~quillora-recovery")) && !path.endsWith(QLatin1String(".lock")))
            found << path;
    }
    return found;
}

// The child: the program on the given folder after a user sign-in, its main window typing the text
// over and over, a key every 30 ms, until it is killed.
int typeUntilKilled(const QString& folder)
{
    AppContext ctx(folder, Services::fakes(folder));
    prepareProgram(ctx);
    ctx.state().signInMode = SignInMode::User;
    Form1* main = ctx.windows().get<Form1>();
    main->show();
    int next = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        type(main->findChild<RichTextControl*>(QStringLiteral("Rich1")),
             QString(Typing.at(next++ % Typing.size())));
    });
    keys.start(30);
    return QCoreApplication::exec();
}

} // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private:
    EditorFixture f;
    QStringList copies() const { return copiesIn(f.env->programFolder()); }
    // The main window as the next start makes it after a user sign-in, the recovery questions answered
    // in turn.
    Form1* startAgain(std::initializer_list<bool> answers = {})
    {
        f.env->restart();
        f.env->dialogs().yesNoAnswers.assign(answers.begin(), answers.end());
        f.ctx().state().signInMode = SignInMode::User;
        f.main = f.ctx().windows().get<Form1>();
        f.main->show();
        return f.main;
    }
    // The anonymous editor of a style on a category, opened from the chooser as a person does.
    template <typename Editor> static Editor* openAnonymous(AppContext& ctx, int category)
    {
        auto* chooser = ctx.windows().get<AnonymousChooser>();
        chooser->show();
        click(std::is_same_v<Editor, AntiqueStyleEditor> ? chooser->Image2 : chooser->Image1);
        click(chooser->Label1[size_t(category)]);
        return ctx.windows().get<Editor>();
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
        const auto copyText = [&] {
            const QStringList found = copiesIn(folder.path());
            return found.size() == 1 ? recoveredText(found.first()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(copyText().size() >= 8, 30000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString saved = copyText();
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
        next.state().signInMode = SignInMode::User;
        auto& dialogs = static_cast<FakeDialogs&>(next.dialogs());
        dialogs.yesNoAnswers.push_back(true);
        Form1* main = next.windows().get<Form1>();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions[0].contains(QStringLiteral("没来得及存盘")));
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), saved);
        QVERIFY(main->isChanged());
        // The copy is no entry; the save writes the text and removes every copy.
        QCOMPARE(main->findChild<ListPanel*>(QStringLiteral("lbPIC"))->count(), 0);
        click(main->findChild<PictureButton*>(QStringLiteral("Picture3")));
        QCOMPARE(QDir(folder.path() + QStringLiteral("/user/userb/c0301a")).entryList(QDir::Files).size(), 1);
        QCOMPARE(copiesIn(folder.path()), QStringList());
    }

    void copyFollowsTheBodyAndGoesWithTheSave()
    {
        QVERIFY(f.main->recovery()->update());
        QCOMPARE(copies(), QStringList()); // nothing unsaved, nothing kept
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("一"));
        QVERIFY(f.main->recovery()->update());
        const QString file = f.main->recovery()->file();
        QCOMPARE(copies(), QStringList{file});
        QCOMPARE(recoveredText(file), QStringLiteral("一"));
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("二"));
        QVERIFY(f.main->recovery()->update());
        QCOMPARE(recoveredText(file), QStringLiteral("一二"));
        // The periodic step does the same on its own.
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("三"));
        QTRY_COMPARE_WITH_TIMEOUT(recoveredText(file), QStringLiteral("一二三"),
                                  CrashRecovery::IntervalMs * 3);
        click(f.main->findChild<PictureButton*>(QStringLiteral("Picture3")));
        QCOMPARE(copies(), QStringList());
        // A letter typed and erased again leaves the entry as saved: no copy.
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("四"));
        QVERIFY(f.main->recovery()->update());
        QCOMPARE(copies().size(), 1);
        QTest::keyClick(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), Qt::Key_Backspace);
        QVERIFY(f.main->recovery()->update());
        QCOMPARE(copies(), QStringList());
        // Nor does an orderly end with everything saved leave one.
        startAgain();
        QCOMPARE(copies(), QStringList());
        QCOMPARE(f.env->dialogs().questions.size(), 0);
    }

    void restoredTextGoesBackToItsEntryAndCategory()
    {
        click(f.main->findChild<PictureButton*>(QStringLiteral("Image7"))); // 进行18种类型日记的选择与输入。
        click(f.main->findChild<CategoryPanel*>(QStringLiteral("rjlbPIC"))->LZBXa[3]);
        click(f.main->findChild<PictureButton*>(QStringLiteral("Picture2"))); // 输入日记
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("早上"));
        click(f.main->findChild<PictureButton*>(QStringLiteral("Picture3")));
        QCOMPARE(f.main->CurrentFileName(), StampName);
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("，下午"));
        QVERIFY(f.main->recovery()->update());

        f.env->clock().set(QDateTime(QDate(2010, 9, 3), QTime(8, 0)));
        Form1* main = startAgain({true});
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QStringLiteral("早上，下午"));
        QCOMPARE(main->CurrentFileName(), StampName);
        QVERIFY(main->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
        // The window is in the entry's category, and says so.
        QCOMPARE(main->categoryPath(), QStringLiteral("/user/userb/c0302a/"));
        QCOMPARE(main->findChild<PictureButton*>(QStringLiteral("Label34"))->text(),
                 QStringLiteral("感情心理"));
        QCOMPARE(main->findChild<CategoryPanel*>(QStringLiteral("rjlbPIC"))->Label43->text(),
                 QStringLiteral("感情心理"));
        // Saved into the same entry, not a new one of the new day or of category 0.
        click(main->findChild<PictureButton*>(QStringLiteral("Picture3")));
        const QString folder = QStringLiteral("user/userb/c0302a/");
        QCOMPARE(QDir(f.env->path(folder)).entryList(QDir::Files), QStringList{StampName});
        QCOMPARE(entryText(f.env->path(folder + StampName)), QStringLiteral("早上，下午"));
        QVERIFY(QDir(f.env->path(Folder0)).isEmpty());
    }

    void answerNoRemovesTheCopy()
    {
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("不要了"));
        QVERIFY(f.main->recovery()->update());
        Form1* main = startAgain({false});
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(), QString());
        QCOMPARE(copies(), QStringList());
        startAgain();
        QCOMPARE(f.env->dialogs().questions.size(), 0);
    }

    // The single copies that earlier versions kept beside the diary are offered too; a damaged one is
    // removed without a question.
    void copiesOfEarlierVersions()
    {
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("旧版本留下的"));
        QVERIFY(f.main->recovery()->update());
        const QByteArray whole = fileBytes(f.main->recovery()->file());
        f.env->restart();
        for (const QString& file : copies())
            QVERIFY(QFile::remove(file));
        const QString oldCopy = f.env->path(QStringLiteral("user/.~quillora-recovery-Form1"));
        const QString damaged = f.env->path(QStringLiteral("user/.~quillora-recovery-teAfrm1"));
        writeBytes(oldCopy, whole);
        writeBytes(damaged, "{\"rtf\": \"not rtf\"");
        QFile older(oldCopy);
        QVERIFY(older.open(QIODevice::ReadWrite));
        QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        older.close();

        Form1* main = startAgain({true});
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QStringLiteral("旧版本留下的"));
        QVERIFY(!QFile::exists(damaged));
        QVERIFY(!QFile::exists(oldCopy));
        QCOMPARE(copies(), QStringList{main->recovery()->file()});
    }

    void editorCopyIsOfferedToTheMainWindow()
    {
        auto* editor = f.open<FontBarEditor>("Picture75");
        QVERIFY(editor);
        type(editor->Rich1, QStringLiteral("精简界面里写的"));
        QVERIFY(editor->recovery()->update());
        // The session ends under the editor: its copy stays.
        f.env->restart();
        QCOMPARE(copies().size(), 1);
        QVERIFY(copies().first().contains(QLatin1String("/teAfrm1@")));

        f.env->dialogs().yesNoAnswers.push_back(true);
        f.ctx().state().signInMode = SignInMode::User;
        Form1* main = f.ctx().windows().get<Form1>();
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(main->findChild<RichTextControl*>(QStringLiteral("Rich1"))->Text(),
                 QStringLiteral("精简界面里写的"));
        // From now on it is the main window's unsaved text, and the only copy.
        QCOMPARE(copies(), QStringList{main->recovery()->file()});
        QCOMPARE(recoveredText(main->recovery()->file()), QStringLiteral("精简界面里写的"));
    }

    // Through a stand-alone editor and back, saved and left: nothing is left to offer, one entry.
    void handBackSaveAndExitLeaveNoCopy_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("进入精简界面") << "teAfrm1";
        QTest::newRow("进入透明界面") << "FormNEW1";
    }
    void handBackSaveAndExitLeaveNoCopy()
    {
        QFETCH(QString, editor);
        type(f.main->findChild<RichTextControl*>(QStringLiteral("Rich1")), QStringLiteral("first line"));
        QVERIFY(f.main->recovery()->update());
        StandaloneEditor* e = editor == QLatin1String("teAfrm1")
                                  ? static_cast<StandaloneEditor*>(f.open<FontBarEditor>("Picture75"))
                                  : f.open<TransparentEditor>("Picture78");
        QVERIFY(e);
        // The unsaved text went over with its copy: one copy, the editor's.
        QCOMPARE(copies(), QStringList{e->recovery()->file()});
        e->Rich1->setSelStart(int(e->Rich1->Text().size()));
        type(e->Rich1, QStringLiteral(" edited"));
        QVERIFY(e->recovery()->update());
        QCOMPARE(recoveredText(e->recovery()->file()), QStringLiteral("first line edited"));
        click(e->findChild<PictureButton*>(QStringLiteral("Picture1"))); // 返回主界面
        QTRY_VERIFY(!f.ctx().windows().isLoaded(editor));
        QCOMPARE(copies(), QStringList{f.main->recovery()->file()});
        click(f.main->findChild<PictureButton*>(QStringLiteral("Picture3"))); // 保存日记
        QCOMPARE(copies(), QStringList());
        click(f.main->findChild<PictureButton*>(QStringLiteral("Picture8"))); // 退出日记
        QCOMPARE(copies(), QStringList());

        startAgain();
        QCOMPARE(f.env->dialogs().questions.size(), 0);
        const QStringList entries = QDir(f.env->path(Folder0)).entryList(QDir::Files);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entryText(f.env->path(Folder0 + entries.first())), QStringLiteral("first line edited"));
    }

    // Left unsaved on purpose, an anonymous editor keeps no copy either.
    void anonymousEditorLeftUnsavedKeepsNoCopy_data()
    {
        QTest::addColumn<bool>("antique");
        QTest::newRow("nimyFRM1") << false;
        QTest::newRow("nimy1frm") << true;
    }
    void anonymousEditorLeftUnsavedKeepsNoCopy()
    {
        QFETCH(bool, antique);
        f.main->hide();
        QWidget* editor = nullptr;
        RichTextControl* body = nullptr;
        CrashRecovery* recovery = nullptr;
        if (antique) {
            auto* e = openAnonymous<AntiqueStyleEditor>(f.ctx(), 2);
            editor = e, body = e->Rich1, recovery = e->recovery();
        } else {
            auto* e = openAnonymous<DefaultStyleEditor>(f.ctx(), 2);
            editor = e, body = e->Rich1, recovery = e->recovery();
        }
        type(body, QStringLiteral("不存了"));
        QVERIFY(recovery->update());
        QCOMPARE(copies().size(), 1);
        f.env->dialogs().saveAnswers.push_back(SaveAnswer::Discard);
        const QString name = editor->objectName();
        editor->close();
        QTRY_VERIFY(!f.ctx().windows().isLoaded(name));
        QCOMPARE(copies(), QStringList());
    }

    void anonymousCopyWaitsForItsCategory()
    {
        f.main->hide();
        auto* editor = openAnonymous<DefaultStyleEditor>(f.ctx(), 2);
        type(editor->Rich1, QStringLiteral("匿名的话"));
        QVERIFY(editor->recovery()->update());

        // The next start, another category: not asked, the copy waits.
        f.env->restart();
        editor = openAnonymous<DefaultStyleEditor>(f.ctx(), 5);
        QCOMPARE(f.env->dialogs().questions.size(), 0);
        f.ctx().windows().unload<DefaultStyleEditor>();
        QCOMPARE(copies().size(), 1);

        f.env->dialogs().yesNoAnswers.push_back(true);
        // The question comes over the editor it belongs to, the chooser gone, not over an empty screen.
        bool overTheEditor = false;
        f.env->dialogs().whenOpening = [this, &overTheEditor] {
            WindowRegistry& windows = f.ctx().windows();
            overTheEditor = windows.isLoaded<DefaultStyleEditor>() &&
                            windows.get<DefaultStyleEditor>()->isVisible() &&
                            !windows.get<AnonymousChooser>()->isVisible();
        };
        editor = openAnonymous<DefaultStyleEditor>(f.ctx(), 2);
        f.env->dialogs().whenOpening = nullptr;
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QVERIFY(overTheEditor);
        QCOMPARE(editor->Rich1->Text(), QStringLiteral("匿名的话"));
        QVERIFY(editor->isChanged());
    }

    // A copy belongs to its window, its category and its run: another category's text, another window
    // and a second copy of the program running at the same time each write their own.
    void eachCopyIsItsWindowsCategorysAndRunsOwn()
    {
        f.main->hide();
        auto* first = openAnonymous<AntiqueStyleEditor>(f.ctx(), 0); // 正常日记
        type(first->Rich1, QStringLiteral("正常日记里没存的"));
        QVERIFY(first->recovery()->update());
        const QString firstCopy = first->recovery()->file();

        f.env->restart();                                             // the run ends under the editor
        auto* second = openAnonymous<AntiqueStyleEditor>(f.ctx(), 1); // 家庭相关
        QCOMPARE(f.env->dialogs().questions.size(), 0);
        type(second->Rich1, QStringLiteral("家庭的"));
        QVERIFY(second->recovery()->update());
        auto* other = openAnonymous<DefaultStyleEditor>(f.ctx(), 0);
        QCOMPARE(f.env->dialogs().questions.size(), 0); // the copy is another window's
        type(other->Rich1, QStringLiteral("默认界面的"));
        QVERIFY(other->recovery()->update());

        // A second copy of the program, in the same window and category as this run.
        AppContext copy(f.env->programFolder(), Services::fakes(f.env->programFolder()));
        prepareProgram(copy);
        auto* beside = openAnonymous<AntiqueStyleEditor>(copy, 1);
        QCOMPARE(static_cast<FakeDialogs&>(copy.dialogs()).questions.size(), 0); // a running copy's
        type(beside->Rich1, QStringLiteral("另一个程序的"));
        QVERIFY(beside->recovery()->update());

        QCOMPARE(copies().size(), 4);
        QCOMPARE(recoveredText(firstCopy), QStringLiteral("正常日记里没存的"));
        QCOMPARE(recoveredText(second->recovery()->file()), QStringLiteral("家庭的"));
        QCOMPARE(recoveredText(other->recovery()->file()), QStringLiteral("默认界面的"));
        QCOMPARE(recoveredText(beside->recovery()->file()), QStringLiteral("另一个程序的"));

        // The next start offers 正常日记's text in its window and category.
        f.env->restart();
        f.env->dialogs().yesNoAnswers.push_back(true);
        auto* again = openAnonymous<AntiqueStyleEditor>(f.ctx(), 0);
        QCOMPARE(f.env->dialogs().questions.size(), 1);
        QCOMPARE(again->Rich1->Text(), QStringLiteral("正常日记里没存的"));
    }

    // Only runs that have ended leave copies to offer, and one that offers them holds them meanwhile.
    void onlyEndedRunsLeaveCopies()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        auto first = std::make_unique<RecoveryFiles>(root);
        RecoveryFiles second(root);
        RecoveryFiles third(root);
        const QString window = QStringLiteral("nimy1frm");
        const QString copy = first->ownFile(window, root + QStringLiteral("user/usera/c0301a/"));
        QCOMPARE(first->ownFile(window, QStringLiteral("/user/usera/c0301a")), copy);
        for (const QString& another :
             {first->ownFile(window, QStringLiteral("/user/usera/c0302a/")),
              first->ownFile(QStringLiteral("nimyFRM1"), QStringLiteral("/user/usera/c0301a/")),
              second.ownFile(window, QStringLiteral("/user/usera/c0301a/"))})
            QVERIFY(another != copy);
        writeBytes(copy, "text");
        QCOMPARE(second.leftBehind({window}), QStringList()); // the first still runs

        first.reset(); // ends with its copy still there
        QCOMPARE(second.leftBehind({QStringLiteral("nimyFRM1")}), QStringList());
        QCOMPARE(second.leftBehind({window}), QStringList{copy});
        QCOMPARE(third.leftBehind({window}), QStringList()); // held while the second offers it
        QVERIFY(QFile::remove(copy));
        second.release();
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path())); // gone with its last copy
        QCOMPARE(third.leftBehind({window}), QStringList());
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
