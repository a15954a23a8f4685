/*
 * Installs a process-wide message handler that turns unexpected critical messages into test
 * failures. Other messages, and criticals before they fail, go to the previously installed
 * handler, or are printed to stderr when there was none. Each ExpectedCritical adds itself to a
 * mutex-guarded list when built and removes itself when destroyed. A critical containing the
 * fragment of any live one counts toward that one instead of failing.
 */
#include "Messages.h"

#include <QMutex>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace quillora::test {

namespace {

QtMessageHandler previousHandler = nullptr;
QMutex expectedMutex;
// The list holds raw pointers. Copying is deleted and each destructor removes its own entry, so
// every pointer in the list is to a live object.
std::vector<ExpectedCritical*> expectedCriticals;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool isExpected(const QString& message)
{
    const QMutexLocker lock(&expectedMutex);
    for (ExpectedCritical* expected : expectedCriticals) {
        // Matching is by substring, and only the first matching expectation counts the message.
        if (message.contains(expected->fragment())) {
            expected->seen();
            return true;
        }
    }
    return false;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtCriticalMsg) {
        passOn(type, context, message);
        return;
    }
    if (isExpected(message))
        return;
    passOn(type, context, message);
    // The message is passed on first so it shows in the log before the failure. When the context
    // has no file name, an empty one is given.
    QTest::qFail(qPrintable(QStringLiteral("critical message: ") + message), context.file ? context.file : "",
                 context.line);
}

} // namespace

void failOnCriticalMessages()
{
    // Qt Test installs its own handler when the tests start; ours goes on top of whatever is there.
    const QtMessageHandler current = qInstallMessageHandler(handler);
    // A repeated call gets back our own handler. Storing it as the previous one would make passOn
    // call handler forever.
    if (current != handler)
        previousHandler = current;
}

ExpectedCritical::ExpectedCritical(QString fragment) : m_fragment(std::move(fragment))
{
    // Installing the handler here makes an expectation take effect even in a test program that
    // never called failOnCriticalMessages itself.
    failOnCriticalMessages();
    const QMutexLocker lock(&expectedMutex);
    expectedCriticals.push_back(this);
}

ExpectedCritical::~ExpectedCritical()
{
    const QMutexLocker lock(&expectedMutex);
    expectedCriticals.erase(std::remove(expectedCriticals.begin(), expectedCriticals.end(), this),
                            expectedCriticals.end());
}

} // namespace quillora::test
