#include "TestContext.h"
#include "app/PasswordHash.h"
#include "app/SettingsStore.h"

#include <QTest>

using namespace quillora;
using namespace quillora::test;

// Counts the writes that reach the backend, so "writes nothing" can be checked.
class CountingBackend final : public SettingsBackend
{
public:
    explicit CountingBackend(SettingsBackend& inner) : m_inner(inner) {}
    QString read(const QString& a, const QString& s, const QString& k) const override
    {
        return m_inner.read(a, s, k);
    }
    void write(const QString& a, const QString& s, const QString& k, const QString& v) override
    {
        writes << k;
        m_inner.write(a, s, k, v);
    }
    QStringList writes;

private:
    SettingsBackend& m_inner;
};

class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void firstRunStoresMarkerNameAndHash()
    {
        TestContext tc(false);
        CountingBackend backend(tc.ctx().settings());
        SettingsStore store(backend);
        ProgramState state;
        store.loadCredentials(state);

        QCOMPARE(backend.writes, (QStringList{"xxx", "yshumy", "yshumima"}));
        QCOMPARE(store.read("xxx"), QString("1"));
        QCOMPARE(store.read("yshumy"), QString("mbtkzo"));
        QCOMPARE(state.userName, QString("mbtkzo"));
        QVERIFY(isPasswordHash(state.userPassword));
        QCOMPARE(store.read("yshumima"), state.userPassword);
        QVERIFY(verifyPassword(state.userPassword, "mbtkzo"));
        QVERIFY(!verifyPassword(state.userPassword, "MBTKZO"));
        // The settings file itself never holds the password.
        const QByteArray file = fileBytes(tc.path("qlora.ini"));
        QVERIFY(file.contains("yshumima"));
        QCOMPARE(file.count("mbtkzo"), 1); // the name only

        // A second start writes nothing and loads the same values.
        backend.writes.clear();
        ProgramState again;
        store.loadCredentials(again);
        QVERIFY(backend.writes.isEmpty());
        QCOMPARE(again.userName, state.userName);
        QCOMPARE(again.userPassword, state.userPassword);
    }

    void emptyCredentialsAreInitialisedAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("both empty") << ""
                                    << "";
        QTest::newRow("name empty") << "" << hashPassword("secret");
        QTest::newRow("password empty") << "someone"
                                        << "";
    }
    void emptyCredentialsAreInitialisedAgain()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        TestContext tc(false);
        SettingsStore store(tc.ctx().settings());
        store.write("xxx", "1");
        store.write("yshumy", name);
        store.write("yshumima", password);
        ProgramState state;
        store.loadCredentials(state);
        QCOMPARE(state.userName, QString("mbtkzo"));
        QVERIFY(verifyPassword(state.userPassword, "mbtkzo"));
        QVERIFY(!verifyPassword(state.userPassword, ""));
    }

    void plainPasswordOfAnOlderStoreIsReplacedByItsHash()
    {
        TestContext tc(false);
        SettingsStore store(tc.ctx().settings());
        store.write("xxx", "1");
        store.write("yshumy", "lin");
        store.write("yshumima", "oldpass");
        ProgramState state;
        store.loadCredentials(state);
        QCOMPARE(state.userName, QString("lin"));
        QVERIFY(isPasswordHash(store.read("yshumima")));
        QVERIFY(verifyPassword(state.userPassword, "oldpass"));
        QVERIFY(!fileBytes(tc.path("qlora.ini")).contains("oldpass"));
    }

    void builtInCredentialsAreSettingsWithDefaults()
    {
        TestContext tc(false);
        SettingsStore store(tc.ctx().settings());
        QCOMPARE(store.initialCredentials().name, QString("mbtkzo"));
        QCOMPARE(store.initialCredentials().password, QString("mbtkzo"));
        QCOMPARE(store.anonymousCredentials().name, QString("wren"));
        QCOMPARE(store.anonymousCredentials().password, QString("moonkite"));
        tc.ctx().settings().write("qlora", "defaults", "initialName", "start");
        tc.ctx().settings().write("qlora", "defaults", "anonymousPassword", "guest");
        QCOMPARE(store.initialCredentials().name, QString("start"));
        QCOMPARE(store.anonymousCredentials().password, QString("guest"));
        ProgramState state;
        store.loadCredentials(state);
        QCOMPARE(state.userName, QString("start"));
    }

    void storedChangeReplacesNameAndHash()
    {
        TestContext tc(false);
        CountingBackend backend(tc.ctx().settings());
        SettingsStore store(backend);
        ProgramState state;
        store.loadCredentials(state);
        backend.writes.clear();
        store.storeChangedCredentials(state, "Mei", "new pass");
        QCOMPARE(backend.writes, (QStringList{"yshumima", "yshumy"}));
        QCOMPARE(state.userName, QString("Mei"));
        QVERIFY(verifyPassword(state.userPassword, "new pass"));
        ProgramState nextRun;
        store.loadCredentials(nextRun);
        QCOMPARE(nextRun.userName, QString("Mei"));
        QVERIFY(verifyPassword(nextRun.userPassword, "new pass"));
        QVERIFY(!verifyPassword(nextRun.userPassword, "mbtkzo"));
    }
};

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
