#pragma once
#include "TestContext.h"

#include <memory>

namespace quillora {
class Form1;
}

namespace quillora::test {

// What the tests of the main window share: a fresh program per test, signed in as the user whose diary
// is below user/userb/, and the main window it shows.
class MainWindowFixture
{
protected:
    void startProgram(); // from the test's init()
    void endProgram();   // from the test's cleanup()
    // The main window, shown where it places itself.
    Form1* load();
    // The main window at the screen's top left corner, once it is on the screen.
    void loadAtCorner();

    std::unique_ptr<TestContext> env;
    Form1* w = nullptr;
};

} // namespace quillora::test
