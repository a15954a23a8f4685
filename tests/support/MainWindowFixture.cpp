/*
 * Each test gets a new TestContext signed in as a user before the main window is fetched from the
 * window registry.
 */
#include "MainWindowFixture.h"

#include "ui/main/Form1.h"

#include <QTest>

namespace quillora::test {

void MainWindowFixture::startProgram()
{
    env = std::make_unique<TestContext>();
    env->ctx().state().signInMode = SignInMode::User;
}

void MainWindowFixture::endProgram()
{
    // The pointer is cleared before the context goes, so w never outlives the program it came
    // from.
    w = nullptr;
    env.reset();
}

Form1* MainWindowFixture::load()
{
    w = env->ctx().windows().get<Form1>();
    w->show();
    return w;
}

void MainWindowFixture::loadAtCorner()
{
    w = env->ctx().windows().get<Form1>();
    w->move(0, 0);
    w->show();
    // Waiting for exposure makes the window's placement at the corner hold before the test goes
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

} // namespace quillora::test
