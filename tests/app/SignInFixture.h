#pragma once
#include "TestContext.h"
#include "app/SignInWindow.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"

#include <QLineEdit>
#include <QTest>

namespace quillora::test {

// The sign-in window as the program starts it, on a fresh program folder.
struct SignInFixture
{
    TestContext tc;
    SignInWindow* dglu = nullptr;

    SignInFixture()
    {
        dglu = tc.ctx().windows().get<SignInWindow>();
        dglu->show();
    }
    template <typename T = QWidget> T* control(const char* name) const
    {
        T* c = dglu->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QLineEdit* nameBox() const { return control<QLineEdit>("Text1"); }
    QLineEdit* passwordBox() const { return control<QLineEdit>("Text2"); }
    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    QColor lamp(const char* name) const { return control<Lamp>(name)->fillColor(); }
    QString caption(const char* name) const { return control<PictureButton>(name)->text(); }
    // Waits until the password check has answered everything asked of it.
    bool settle() const
    {
        return QTest::qWaitFor([this] { return !dglu->isCheckingPassword(); }, 10000);
    }
};

} // namespace quillora::test
