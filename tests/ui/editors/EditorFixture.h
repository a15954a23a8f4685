#pragma once
// The main window of a signed-in user, shown, from which the stand-alone editors are opened by their
// switches, as a person opens them.
#include "Menus.h"
#include "TestContext.h"
#include "platform/Twips.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/Form1.h"
#include "ui/window/PictureButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace quillora::test {

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Types the text key by key into the control, Chinese characters included (as an input method hands
// them over: one key event with the character as its text).
inline void type(QWidget* control, const QString& text)
{
    control->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }
}

class EditorFixture
{
public:
    std::unique_ptr<TestContext> env;
    Form1* main = nullptr;

    void start()
    {
        env = std::make_unique<TestContext>();
        env->clock().set(QDateTime(QDate(2010, 9, 2), QTime(18, 42, 6)));
        env->ctx().state().signInMode = SignInMode::User;
        main = env->ctx().windows().get<Form1>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void stop()
    {
        main = nullptr;
        env.reset();
    }
    AppContext& ctx() { return env->ctx(); }

    // Clicks the main window's switch and gives the editor it opened.
    template <typename Editor> Editor* open(const char* switchButton)
    {
        click(main->findChild<PictureButton*>(QString::fromLatin1(switchButton)));
        auto* editor =
            qobject_cast<Editor*>(ctx().windows().window(QString::fromLatin1(Editor::DesignerName)));
        if (editor)
            editor->activateWindow();
        return editor;
    }

    // A right-button press on the body, then a click on each caption in turn (through the submenus).
    static void chooseFromMenu(RichTextControl* body, QMenu* menu, const QStringList& path)
    {
        test::chooseFromMenu(body->viewport(), menu, path);
    }
};

} // namespace quillora::test
