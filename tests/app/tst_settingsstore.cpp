/*
 * Tests how SettingsStore keeps the user's name and password hash: on a first run loadCredentials
 * writes the marker, the name and a hash, and later runs only read them back. A plain password
 * from an older store is replaced by its hash, while a damaged store is left byte for byte as it
 * was. In both kinds of trouble settingsNotice names the reason and the file's path.
 * CountingBackend sits between the store and the context's backend and records every key written,
 * so a test can demand an exact order of writes or none at all.
 */
#include "TestContext.h"
#include "app/PasswordHash.h"
#include "app/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

// Counts the writes that reach the backend, so "writes nothing" can be checked.
class CountingBackend final : public SettingsBackend
{
public:
    // Holds the inner backend by reference, so that backend must outlive this wrapper; reads and
    // inspections pass straight through.
    explicit CountingBackend(SettingsBackend& inner) : m_inner(inner) {}
    SettingsPlace inspect(const QString& a) const override { return m_inner.inspect(a); }
    QString read(const QString& a, const QString& s, const QString& k) const override
    {
        return m_inner.read(a, s, k);
    }
    void write(const QString& a, const QString& s, const QString& k, const QString& v) override
    {
        // Only the key is recorded, before the write is passed on, so the list keeps the order in
        // which the store wrote.
        writes << k;
        m_inner.write(a, s, k, v);
    }
    // Public so a test can clear it between phases and count only the writes that come after.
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

        // Exactly three writes, marker first, then name, then password hash; a second write of any
        // key would fail this.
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
        // The initial name and password are the same word, so one occurrence means the name is
        // stored and the password is not kept as plain text.
        QCOMPARE(file.count("mbtkzo"), 1); // the name only
        QVERIFY(store.settingsNotice().isEmpty());

        // A second start writes nothing and loads the same values.
        backend.writes.clear();
        // A fresh ProgramState loaded by the same store stands for the next start of the program.
        ProgramState again;
        store.loadCredentials(again);
        QVERIFY(backend.writes.isEmpty());
        QCOMPARE(again.userName, state.userName);
        QCOMPARE(again.userPassword, state.userPassword);
    }

    // A store that holds no credential at all gets the initial pair again; unlike a first run, the
    // user is told, with the file's place.
    void storeWithoutCredentialsIsInitialisedAndSaysSo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty file") << QByteArray("\n");
        // The marker is present here but name and password are empty, which counts as holding no
        // credential, the same as an empty file.
        QTest::newRow("marker only") << QByteArray("[sjsj]\nxxx=1\nyshumy=\nyshumima=\n");
    }
    void storeWithoutCredentialsIsInitialisedAndSaysSo()
    {
        QFETCH(QByteArray, file);
        TestContext tc(false);
        writeBytes(tc.path("qlora.ini"), file);
        SettingsStore store(tc.ctx().settings());
        const QString notice = store.settingsNotice();
        QVERIFY2(notice.contains("恢复为初始用户名和密码"), qPrintable(notice));
        QVERIFY(notice.contains(tc.path("qlora.ini")));
        ProgramState state;
        store.loadCredentials(state);
        QCOMPARE(state.userName, QString("mbtkzo"));
        QVERIFY(verifyPassword(state.userPassword, "mbtkzo"));
        QVERIFY(!verifyPassword(state.userPassword, ""));
        // loadCredentials wrote the initial pair, so the store has nothing left to report.
        QVERIFY(store.settingsNotice().isEmpty()); // whole again
    }

    // Credentials that cannot be used as they are, or a file that cannot be read as a store, are left
    // exactly as they are: nothing is written, no credentials are loaded (so the initial pair does not
    // sign in), and the notice says what is wrong and where the file is.
    void damagedStoreIsLeftAloneAndNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("file"); // the whole file instead, when not empty
        QTest::addColumn<QString>("reason");
        // A hash this program makes itself, usable as a valid password for the missing-name row
        // and as the source of the cut-short row.
        const QString hash = hashPassword("secret");
        const QString unknown = "无法识别";
        QTest::newRow("bcrypt") << "lin"
                                << "$2b$12$R9h/cIPz0gi.URNNX3kh2OPST9/PgBkqquzi.Ss7KIUgO2t0jWMUW"
                                << QByteArray() << unknown;
        QTest::newRow("Argon2i")
            << "lin"
            << "$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$RdescudvJCsgt3ub+b+dWRWJ"
               "TmaaJObG"
            << QByteArray() << unknown;
        // Dropping the last five characters keeps the hash's beginning but makes it unreadable as
        // a whole.
        QTest::newRow("our hash cut short") << "lin" << hash.left(hash.size() - 5) << QByteArray() << unknown;
        QTest::newRow("hex digest") << "lin"
                                    << "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8"
                                    << QByteArray() << unknown;
        QTest::newRow("password missing") << "lin"
                                          << "" << QByteArray() << "缺少";
        QTest::newRow("name missing") << "" << hash << QByteArray() << "缺少";
        // The explicit length 16 keeps the embedded zero bytes, which a plain C string would cut
        // off.
        QTest::newRow("binary") << ""
                                << "" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "损坏";
        QTest::newRow("another format")
            << ""
            << "" << QByteArray("<settings><user>lin</user></settings>\n") << "损坏";
    }
    void damagedStoreIsLeftAloneAndNamed()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        TestContext tc(false);
        const QString path = tc.path("qlora.ini");
        CountingBackend backend(tc.ctx().settings());
        SettingsStore store(backend);
        // An empty file column means the three keys are written through the store itself, and the
        // counted writes are cleared so only those made by loadCredentials remain.
        if (file.isEmpty()) {
            store.write("xxx", "1");
            store.write("yshumy", name);
            store.write("yshumima", password);
            backend.writes.clear();
        } else {
            writeBytes(path, file);
        }
        // Taken before settingsNotice and loadCredentials, so the later comparison proves neither
        // of them touched the file.
        const QByteArray before = fileBytes(path);
        const QString notice = store.settingsNotice();
        QVERIFY2(notice.contains(reason) && notice.contains(path), qPrintable(notice));
        ProgramState state;
        // Filled in beforehand so the check shows that loadCredentials empties both fields rather
        // than leaving whatever was there.
        state.userName = "left over";
        state.userPassword = "left over";
        store.loadCredentials(state);
        QVERIFY(backend.writes.isEmpty());
        QCOMPARE(fileBytes(path), before);
        QVERIFY(state.userName.isEmpty() && state.userPassword.isEmpty());
    }

    void folderInPlaceOfTheFileIsNamed()
    {
        TestContext tc(false);
        // Makes a directory at the exact path where the settings file belongs.
        QVERIFY(QDir().mkpath(tc.path("qlora.ini")));
        SettingsStore store(tc.ctx().settings());
        const QString notice = store.settingsNotice();
        QVERIFY2(notice.contains("文件夹") && notice.contains(tc.path("qlora.ini")), qPrintable(notice));
        ProgramState state;
        store.loadCredentials(state);
        QVERIFY(state.userPassword.isEmpty());
        // The folder is still there: the store neither removed it nor put a file in its place.
        QVERIFY(QFileInfo(tc.path("qlora.ini")).isDir());
    }

    void plainPasswordOfAnOlderStoreIsReplacedByItsHash()
    {
        TestContext tc(false);
        SettingsStore store(tc.ctx().settings());
        store.write("xxx", "1");
        store.write("yshumy", "lin");
        // A value that is not a hash under the password key is taken as the plain password of an
        // older store.
        store.write("yshumima", "oldpass");
        ProgramState state;
        store.loadCredentials(state);
        QCOMPARE(state.userName, QString("lin"));
        QVERIFY(isPasswordHash(store.read("yshumima")));
        QVERIFY(verifyPassword(state.userPassword, "oldpass"));
        // After loading, the plain password no longer appears anywhere in the file.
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
        // The built-in pairs are read through the backend under the defaults section each time
        // they are asked for, so a change shows at once, including in the next loadCredentials.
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
        store.storeChangedCredentials(state, "林 Mei", "new pass");
        // A change writes the password hash first and the name second, and does not write the
        // marker again.
        QCOMPARE(backend.writes, (QStringList{"yshumima", "yshumy"}));
        QCOMPARE(state.userName, QString("林 Mei"));
        QVERIFY(verifyPassword(state.userPassword, "new pass"));
        ProgramState nextRun;
        store.loadCredentials(nextRun);
        QCOMPARE(nextRun.userName, QString("林 Mei"));
        QVERIFY(verifyPassword(nextRun.userPassword, "new pass"));
        // The old initial password no longer matches after the change has been stored.
        QVERIFY(!verifyPassword(nextRun.userPassword, "mbtkzo"));
    }
};

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
