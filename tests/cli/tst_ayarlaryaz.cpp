/*
 * Runs the installation tool as a child process against an Ayarlar.ini in a temporary folder, then
 * reads the file back through TProperties, KurulumKimligi, HataMailAyarlari and anaBaglanti, so
 * the tool and the program must agree on each [Connect] value. Passwords are given as "-" on the
 * command line and sent through standard input, one line per password in the order their flags
 * appear. The same TProperties object, made before a run, is read again after it to see the new
 * values. Bad input must make the tool exit with code 2 without creating the file.
 */
#include "core/baglantibilgisi.h"
#include "core/hatamailayarlari.h"
#include "core/inifile.h"
#include "core/kurulumkimligi.h"
#include "core/tproperties.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace b2b;

/** The installation tool and the program must agree on every [Connect] value. */
class TestAyarlarYaz : public QObject
{
    Q_OBJECT

private slots:
    // QStandardPaths test mode keeps any standard-location lookups by the code under test out of
    // the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void writtenValuesReadBackThroughSettings();
    void encryptionSettings();
    void refusesBadInput_data();
    void refusesBadInput();

private:
    static int runTool(const QStringList &arguments, const QByteArray &input = QByteArray());
};

// Returns the tool's exit code, or -1 if it has not finished within 10 seconds; -1 differs from
// the 0 and 2 the tests expect.
int TestAyarlarYaz::runTool(const QStringList &arguments, const QByteArray &input)
{
    QProcess tool;
    tool.start(QStringLiteral(AYARLAR_TOOL), arguments);
    tool.write(input);
    // Closing stdin lets a tool that reads password lines reach end of input instead of waiting
    // for more.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(10000))
        return -1;
    return tool.exitCode();
}

void TestAyarlarYaz::writtenValuesReadBackThroughSettings()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
    // Both "-" values read from stdin in flag order: the first line becomes the database password,
    // the second the error-mail password. The checks below confirm that order.
    QCOMPARE(runTool({QStringLiteral("--ini"), ini, QStringLiteral("--host"), QStringLiteral("veri.örnek.local"),
                      QStringLiteral("--host-local"), QStringLiteral("10.0.0.5"), QStringLiteral("--port"),
                      QStringLiteral("6543"), QStringLiteral("--user"), QStringLiteral("b2b_kullanıcı"),
                      QStringLiteral("--database"), QStringLiteral("sirket"), QStringLiteral("--password"),
                      QStringLiteral("-"), QStringLiteral("--kurulum"), QStringLiteral("plasiyer"),
                      QStringLiteral("--terminal"), QStringLiteral("4"), QStringLiteral("--hata-mail-sifre"),
                      QStringLiteral("-")},
                     "Gizli;Şifre'1\nPosta şifresi\n"),
             0);

    // Nothing readable stays in the file.
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    // The database password, database name and mail password must not appear as plain text
    // anywhere in the file.
    QVERIFY(!content.contains(QLatin1String("Gizli")));
    QVERIFY(!content.contains(QLatin1String("sirket")));
    QVERIFY(!content.contains(QLatin1String("Posta")));

    TProperties props(dir.path());
    QCOMPARE(props.HostName(), QStringLiteral("veri.örnek.local"));
    QCOMPARE(props.Port(), 6543);
    QCOMPARE(props.UserName(), QStringLiteral("b2b_kullanıcı"));
    QCOMPARE(props.Password(), QStringLiteral("Gizli;Şifre'1"));
    QCOMPARE(props.DataBase(), QStringLiteral("sirket"));
    // ServisHost is read after switching to the local connection, where it must give the
    // --host-local value 10.0.0.5.
    props.setLocalConnection(true);
    QCOMPARE(props.ServisHost(), QStringLiteral("10.0.0.5"));
    const KurulumKimligi kimlik = KurulumKimligi::oku(props);
    QVERIFY(kimlik.plasiyerKurulumu());
    QCOMPARE(kimlik.terminalNo, 4);
    QCOMPARE(HataMailAyarlari::oku(props).sifre, QStringLiteral("Posta şifresi"));

    // Each half of the identity changes alone.
    QCOMPARE(runTool({QStringLiteral("--ini"), ini, QStringLiteral("--terminal"), QStringLiteral("7")}), 0);
    QVERIFY(KurulumKimligi::oku(props).plasiyerKurulumu());
    QCOMPARE(KurulumKimligi::oku(props).terminalNo, 7);
    QCOMPARE(runTool({QStringLiteral("--ini"), ini, QStringLiteral("--kurulum"), QStringLiteral("musteri")}), 0);
    QVERIFY(!KurulumKimligi::oku(props).plasiyerKurulumu());
    QCOMPARE(KurulumKimligi::oku(props).terminalNo, 7);
    QCOMPARE(props.ServisHost(), QStringLiteral("10.0.0.5"));
}

void TestAyarlarYaz::encryptionSettings()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
    // Made before the tool has written anything, so the defaults below come from a missing file.
    TProperties props(dir.path());
    // Without the key the connection prefers encryption and verifies nothing.
    QCOMPARE(props.SslMode(), QStringLiteral("prefer"));
    QCOMPARE(props.SslRootCert(), QString());

    QCOMPARE(runTool({QStringLiteral("--ini"), ini, QStringLiteral("--sslmode"), QStringLiteral("verify-full"),
                      QStringLiteral("--sslrootcert"), QStringLiteral("sertifika/kok.crt")}),
             0);
    QCOMPARE(props.SslMode(), QStringLiteral("verify-full"));
    // The relative root certificate path is returned resolved against the folder of the ini file.
    QCOMPARE(props.SslRootCert(), dir.filePath(QStringLiteral("sertifika/kok.crt")));
    // The connection info built from these settings must carry the same mode and resolved
    // certificate path.
    const ConnectionInfo info = anaBaglanti(props, QStringLiteral("120.01.0001"), 1, QStringLiteral("1.0"));
    QCOMPARE(info.sslMode, QStringLiteral("verify-full"));
    QCOMPARE(info.sslRootCert, dir.filePath(QStringLiteral("sertifika/kok.crt")));

    // A mode libpq does not know is refused when read, so a typing mistake cannot weaken it silently.
    QVERIFY(IniYaz(ini, QStringLiteral("Connect"), QStringLiteral("SslMode"), QStringLiteral("zorunlu")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, props.SslMode());
}

void TestAyarlarYaz::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row breaks a single rule. Passwords given openly on the command line are refused just
    // like malformed values.
    QTest::newRow("no host") << QStringList{QStringLiteral("--port"), QStringLiteral("1")};
    QTest::newRow("port not a number") << QStringList{QStringLiteral("--host"), QStringLiteral("h"),
                                                      QStringLiteral("--port"), QStringLiteral("15x")};
    QTest::newRow("password on the command line")
        << QStringList{QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--password"), QStringLiteral("açık")};
    QTest::newRow("unknown installation kind")
        << QStringList{QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--kurulum"), QStringLiteral("bayi")};
    QTest::newRow("terminal out of range")
        << QStringList{QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--terminal"), QStringLiteral("13")};
    QTest::newRow("unknown sslmode")
        << QStringList{QStringLiteral("--sslmode"), QStringLiteral("zorunlu")};
    QTest::newRow("mail password on the command line")
        << QStringList{QStringLiteral("--hata-mail-sifre"), QStringLiteral("açık")};
}

void TestAyarlarYaz::refusesBadInput()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
    // Exit code 2 marks refused input. The missing file shows that nothing is written before the
    // input is checked.
    QCOMPARE(runTool(QStringList{QStringLiteral("--ini"), ini} + arguments), 2);
    QVERIFY(!QFile::exists(ini));
}

QTEST_GUILESS_MAIN(TestAyarlarYaz)
#include "tst_ayarlaryaz.moc"
