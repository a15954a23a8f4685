#pragma once
#include <QString>

namespace quillora::test {

// From the first call on, every critical message fails the running test, after Qt Test has logged it.
// The program reports its own faults that way without stopping a user's program: a window or a picture
// asked for by a name that does not exist. TestContext calls it; a test program without a TestContext,
// or with one made before the tests start (a member of the test class), calls it from initTestCase.
// Calling it again does nothing.
void failOnCriticalMessages();

// While it lives, critical messages that contain the fragment are expected: they are counted instead of
// failing the test.
class ExpectedCritical
{
public:
    explicit ExpectedCritical(QString fragment);
    ~ExpectedCritical();
    ExpectedCritical(const ExpectedCritical&) = delete;
    ExpectedCritical& operator=(const ExpectedCritical&) = delete;

    const QString& fragment() const { return m_fragment; }
    int count() const { return m_count; }
    void seen() { ++m_count; }

private:
    QString m_fragment;
    int m_count = 0;
};

} // namespace quillora::test
