/*
 * Tests the core routines that touch disk, the settings tree kept in an ini file under the
 * standard config location, and the network. Each test gets a fresh temporary folder in init; that
 * folder serves as the program folder for TProperties and holds Ayarlar.ini. The registry file is
 * deleted before every test so nothing carries over. Ayarlar.ini values are enciphered with the
 * key TProperties itself reports, so reads go back through the same cipher. Network checks run
 * against a local HTTP server whose port is patched into each address, and ScriptedMessages
 * captures the messages shown during a test.
 */
#include "core/cipher.h"
#include "core/firmaozellikleri.h"
#include "core/inifile.h"
#include "core/reachability.h"
#include "core/registry.h"
#include "core/textcodec.h"
#include "core/tproperties.h"
#include "httpstandin.h"
#include "scriptedmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace b2b;

/** What touches files, the machine's settings tree or the network: ini, registry, settings object, probes. */
class TestCoreIo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before all tests and init before each one; each slot ending
    // in _data supplies the rows for the slot with the same base name.
    void initTestCase();
    void init();

    void iniRoundTrip_data();
    void iniRoundTrip();
    void iniFileIsPlainText();
    void iniReadsFileWrittenByHand_data();
    void iniReadsFileWrittenByHand();
    void iniMissingFileGivesDefault();
    void iniUnreadableFile();
    void iniRelativeNameIsInProgramFolder();

    void regYaz();
    void regYazFailure();

    void settingsFileLocation();
    void settingsRegistersClientAlias();
    void programKeyIsAValidEncoding();
    void hostName_data();
    void hostName();
    void hostIsReadAgainOnEveryCall();
    void credentials();
    void port_data();
    void port();
    void portNotADecimalInteger_data();
    void portNotADecimalInteger();
    void portNotEnciphered();
    void designatedTenants();

    void urlKontrol_data();
    void urlKontrol();
    void urlKontrolRequest();
    void portKontrol();
    void disIpAdresi_data();
    void disIpAdresi();

private:
    QString registryFile() const;
    /** Writes Ayarlar.ini into mDir: [Connect] with each "Key=plain" line's value enciphered. */
    void writeAyarlar(const QStringList &connectLines, const QString &key) const;

    // Replaced in every init, which destroys the previous temporary folder with its files, so each
    // test starts with no Ayarlar.ini.
    std::unique_ptr<QTemporaryDir> mDir;
};

namespace {

/** A port nobody listens on: listen once, then let it go. */
quint16 closedPort()
{
    // The server lives only until this function returns and its destructor closes the socket, so
    // the returned port was free a moment ago and has no listener afterwards.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    return server.serverPort();
}

/** {port} becomes the stand-in's port, {closed} a port nobody listens on. */
QString withPorts(QString address, const test::HttpStandIn &server)
{
    // Both placeholders are replaced wherever they occur, and an address with neither, such as an
    // empty one, comes back unchanged; closedPort runs on every call even when no {closed}
    // appears.
    return address.replace(QStringLiteral("{port}"), QString::number(server.port()))
        .replace(QStringLiteral("{closed}"), QString::number(closedPort()));
}

void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    // Truncate makes a later write replace the whole content instead of leaving an old tail, which
    // hostIsReadAgainOnEveryCall and designatedTenants rely on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

void TestCoreIo::initTestCase()
{
    // Test mode points the standard locations at a test-only folder, so the registry file used
    // below never touches the user's real configuration.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCoreIo::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    // regYazFailure leaves a folder at the registry file's path, so both the folder and a plain
    // file are removed; each call does nothing when its kind of entry is absent.
    QDir(registryFile()).removeRecursively();
    QFile::remove(registryFile());
}

QString TestCoreIo::registryFile() const
{
    // The tests read this ini file as the machine-level registry tree, with '/' between groups
    // where a registry key has a backslash.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/b2b/HKEY_LOCAL_MACHINE.ini");
}

void TestCoreIo::writeAyarlar(const QStringList &connectLines, const QString &key) const
{
    QByteArray content = "[Connect]\r\n";
    for (const QString &line : connectLines) {
        // The first section call takes the text before the first '=' and the second takes
        // everything after it, so "Password=Gizli,Şifre=1" gives the name "Password" and the plain
        // value "Gizli,Şifre=1".
        const QString name = line.section(u'=', 0, 0);
        const QString plain = line.section(u'=', 1);
        // An empty value is written as is, not enciphered, so "Port=" produces an empty stored
        // value; the empty-Host and empty-Port rows are built this way.
        const QString stored = plain.isEmpty() ? QString() : IniSifreKodla(plain, key);
        content += (name + u'=' + stored).toUtf8() + "\r\n";
    }
    writeFile(mDir->filePath(QStringLiteral("Ayarlar.ini")), content);
}

void TestCoreIo::iniRoundTrip_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("login code") << QStringLiteral("Giris") << QStringLiteral("bayi_kodu") << QStringLiteral("120.01.005");
    QTest::newRow("Turkish letters") << QStringLiteral("Giris") << QStringLiteral("Pass") << QStringLiteral("Şifre çözüm İĞ");
    QTest::newRow("list and assignment signs") << QStringLiteral("Giris") << QStringLiteral("Not") << QStringLiteral("a,b;c=d");
    QTest::newRow("spaces at both ends") << QStringLiteral("Giris") << QStringLiteral("Not") << QStringLiteral("  x  ");
    QTest::newRow("backslashes and quotes") << QStringLiteral("Yol") << QStringLiteral("Klasor")
                                            << QStringLiteral("C:\\Program Files\\\"B2B\"");
    QTest::newRow("at sign first") << QStringLiteral("Giris") << QStringLiteral("Pass") << QStringLiteral("@Variant(x)");
    // This row checks that an empty stored value is returned as empty rather than being replaced
    // by the default.
    QTest::newRow("empty") << QStringLiteral("Giris") << QStringLiteral("Pass") << QString();
}

void TestCoreIo::iniRoundTrip()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString fileName = mDir->filePath(QStringLiteral("Ayarlar.ini"));
    // Writing another key first shows that later writes to the same file leave existing keys
    // intact; the last check reads that key back.
    QVERIFY(IniYaz(fileName, QStringLiteral("Giris"), QStringLiteral("Terminal"), QStringLiteral("3")));
    QVERIFY(IniYaz(fileName, section, key, value));
    // The default "varsayılan" differs from every row's value, so getting it back would reveal a
    // failed read.
    QCOMPARE(IniOku(fileName, section, key, QStringLiteral("varsayılan")), value);
    QCOMPARE(IniOku(fileName, QStringLiteral("Giris"), QStringLiteral("Terminal")), QStringLiteral("3"));
}

void TestCoreIo::iniFileIsPlainText()
{
    const QString fileName = mDir->filePath(QStringLiteral("Ayarlar.ini"));
    QVERIFY(IniYaz(fileName, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("12345")));
    QVERIFY(IniYaz(fileName, QStringLiteral("Giris"), QStringLiteral("local"), QStringLiteral("-1")));
    QVERIFY(IniYaz(fileName, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("Şifre")));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Checks the raw file rather than IniOku: the values must appear literally, with Turkish
    // letters in UTF-8 and no quoting or escaping.
    for (const auto *line : {"[Giris]", "bayi_kodu=12345", "local=-1", "Pass=Şifre"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
}

void TestCoreIo::iniReadsFileWrittenByHand_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("Base64 with fill characters") << QStringLiteral("Connect") << QStringLiteral("Host")
                                                 << QStringLiteral("q83vEjRWeJA=");
    QTest::newRow("unquoted commas") << QStringLiteral("Giris") << QStringLiteral("Liste") << QStringLiteral("a,b,c");
    QTest::newRow("Turkish letters in UTF-8") << QStringLiteral("Giris") << QStringLiteral("Ad")
                                              << QStringLiteral("Gökçe Işıl");
    // This key is absent from the file, so the expected value is the "False" default that the test
    // passes to every read.
    QTest::newRow("missing key gives the default") << QStringLiteral("Giris") << QStringLiteral("PassChk")
                                                   << QStringLiteral("False");
}

void TestCoreIo::iniReadsFileWrittenByHand()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString fileName = mDir->filePath(QStringLiteral("Ayarlar.ini"));
    // The file is written by hand with CR LF line endings and a blank line between sections; a
    // value ending in '=' and unquoted commas must come back exactly, not split into a list.
    writeFile(fileName, QStringLiteral("[Connect]\r\nHost=q83vEjRWeJA=\r\n\r\n[Giris]\r\nListe=a,b,c\r\n"
                                       "Ad=Gökçe Işıl\r\n").toUtf8());
    QCOMPARE(IniOku(fileName, section, key, QStringLiteral("False")), value);
}

void TestCoreIo::iniMissingFileGivesDefault()
{
    test::ScriptedMessages messages;
    // A missing file is not an error: the default comes back and no message is shown.
    QCOMPARE(IniOku(mDir->filePath(QStringLiteral("Ayarlar.ini")), QStringLiteral("Giris"),
                    QStringLiteral("Pass"), QStringLiteral("80")),
             QStringLiteral("80"));
    QCOMPARE(messages.messageTexts(), QStringList());
}

void TestCoreIo::iniUnreadableFile()
{
    // A folder in place of the file: it exists but cannot be read or written, even by root.
    const QString fileName = mDir->filePath(QStringLiteral("Ayarlar.ini"));
    QVERIFY(QDir().mkpath(fileName));
    test::ScriptedMessages messages;

    // Unlike a missing file, an unreadable one gives an empty string instead of the default,
    // together with one error message.
    QCOMPARE(IniOku(fileName, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("80")), QString());
    QCOMPARE(messages.messageTexts(), QStringList{QStringLiteral("Ini dosyadan okunamadı")});
    QCOMPARE(messages.messages().constFirst().kind, MesajTuru::Hata);

    // The failed write must return false without adding a second message, so the count stays at
    // one.
    QVERIFY(!IniYaz(fileName, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("x")));
    QCOMPARE(messages.messages().size(), 1);
}

void TestCoreIo::iniRelativeNameIsInProgramFolder()
{
    // The process id in the name keeps parallel runs from sharing a file, and the scope guard
    // removes it even when a check fails.
    const QString name = QStringLiteral("tst_coreio_%1.ini").arg(QCoreApplication::applicationPid());
    const QString inProgramFolder = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    const auto cleanup = qScopeGuard([&] { QFile::remove(inProgramFolder); });

    // A bare file name is resolved against the program folder rather than the working folder, as
    // the existence check on the full path shows.
    QVERIFY(IniYaz(name, QStringLiteral("Giris"), QStringLiteral("Terminal"), QStringLiteral("7")));
    QVERIFY(QFile::exists(inProgramFolder));
    QCOMPARE(IniOku(inProgramFolder, QStringLiteral("Giris"), QStringLiteral("Terminal")), QStringLiteral("7"));
}

void TestCoreIo::regYaz()
{
    const QString key = QStringLiteral("Morsa\\B2B Test");
    QVERIFY(RegYaz(key, QStringLiteral("Sunucu,2500"), QStringLiteral("DBMSSOCN,Sunucu,2500")));
    QVERIFY(RegYaz(key, QStringLiteral("İkinci"), QStringLiteral("değer")));

    // The backslash in the key becomes a group separator under SOFTWARE, while the comma inside
    // the value name stays part of the key name.
    const QSettings tree(registryFile(), QSettings::IniFormat);
    QCOMPARE(tree.value(QStringLiteral("SOFTWARE/Morsa/B2B Test/Sunucu,2500")).toString(),
             QStringLiteral("DBMSSOCN,Sunucu,2500"));
    QCOMPARE(tree.value(QStringLiteral("SOFTWARE/Morsa/B2B Test/İkinci")).toString(), QStringLiteral("değer"));
}

void TestCoreIo::regYazFailure()
{
    // A folder at the registry file's path makes every write to it fail.
    QVERIFY(QDir().mkpath(registryFile()));
    QVERIFY(!RegYaz(QStringLiteral("Morsa"), QStringLiteral("Ad"), QStringLiteral("x")));
    // The settings object ignores the failure.
    TProperties props(mDir->path());
    // HostName is empty because the temporary folder has no Ayarlar.ini.
    QCOMPARE(props.HostName(), QString());
}

void TestCoreIo::settingsFileLocation()
{
    // The default constructor uses the program folder, and a folder passed to the constructor
    // replaces it.
    QCOMPARE(TProperties().ayarlarDosyasi(),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ayarlar.ini")));
    QCOMPARE(TProperties(mDir->path()).ayarlarDosyasi(), mDir->filePath(QStringLiteral("Ayarlar.ini")));
}

void TestCoreIo::settingsRegistersClientAlias()
{
    // Constructing the settings object is all it takes for the entry to appear, since init removed
    // the registry file beforehand.
    TProperties props(mDir->path());
    QSettings tree(registryFile(), QSettings::IniFormat);
    tree.beginGroup(QStringLiteral("SOFTWARE/Microsoft/MSSQLServer/Client/ConnectTo"));
    const QStringList names = tree.childKeys();
    // The host part of the name is not fixed here, so only the ",2500" suffix is checked, along
    // with the value being the name after a fixed prefix.
    QCOMPARE(names.size(), 1);
    QVERIFY2(names.constFirst().endsWith(QStringLiteral(",2500")), qPrintable(names.constFirst()));
    QCOMPARE(tree.value(names.constFirst()).toString(), QStringLiteral("DBMSSOCN,") + names.constFirst());
}

void TestCoreIo::programKeyIsAValidEncoding()
{
    const TProperties props(mDir->path());
    // ProgramKey must decode to 16 characters and encode back to the same text, so it is exactly
    // what Kodla produces for that source.
    const QString source = KodCoz(props.ProgramKey());
    QCOMPARE(source.size(), 16);
    QCOMPARE(Kodla(source), props.ProgramKey());
    QCOMPARE(props.anahtar().size(), 16);
}

void TestCoreIo::hostName_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("connect");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("host");
    // The rows that have a file share these lines, so only the local flag decides which key is
    // used.
    const QStringList both{QStringLiteral("Host=b2b.morsa.example"), QStringLiteral("Host_Local=10.0.0.5")};
    QTest::newRow("no Ayarlar.ini") << false << QStringList() << false << QString();
    QTest::newRow("no Ayarlar.ini, local") << false << QStringList() << true << QString();
    QTest::newRow("Host") << true << both << false << QStringLiteral("b2b.morsa.example");
    QTest::newRow("Host_Local when local") << true << both << true << QStringLiteral("10.0.0.5");
    // A local connection never falls back to Host: without Host_Local the result is empty.
    QTest::newRow("local without Host_Local")
        << true << QStringList{QStringLiteral("Host=b2b.morsa.example")} << true << QString();
    QTest::newRow("empty Host") << true << QStringList{QStringLiteral("Host=")} << false << QString();
}

void TestCoreIo::hostName()
{
    QFETCH(bool, fileExists);
    QFETCH(QStringList, connect);
    QFETCH(bool, local);
    QFETCH(QString, host);
    TProperties props(mDir->path());
    // The file is written after the object is built, which also shows that values are not read at
    // construction.
    if (fileExists)
        writeAyarlar(connect, props.anahtar());
    props.setLocalConnection(local);
    QCOMPARE(props.HostName(), host);
    // Both getters must agree in every row.
    QCOMPARE(props.ServisHost(), host);
}

void TestCoreIo::hostIsReadAgainOnEveryCall()
{
    TProperties props(mDir->path());
    writeAyarlar({QStringLiteral("Host=ilk.example")}, props.anahtar());
    QCOMPARE(props.HostName(), QStringLiteral("ilk.example"));
    // The second write truncates the file, so the same object must see both the new host and a
    // Port key that was absent before.
    writeAyarlar({QStringLiteral("Host=ikinci-sunucu.example"), QStringLiteral("Port=6543")}, props.anahtar());
    QCOMPARE(props.HostName(), QStringLiteral("ikinci-sunucu.example"));
    QCOMPARE(props.Port(), 6543);
}

void TestCoreIo::credentials()
{
    TProperties props(mDir->path());
    // Before any Ayarlar.ini exists, the user name is empty rather than an error.
    QCOMPARE(props.UserName(), QString());
    // The password holds a comma and an '=' to check that the cipher and the ini format both keep
    // them.
    writeAyarlar({QStringLiteral("User=b2b_istemci"), QStringLiteral("Password=Gizli,Şifre=1"),
                  QStringLiteral("Database=morsa_b2b")},
                 props.anahtar());
    QCOMPARE(props.UserName(), QStringLiteral("b2b_istemci"));
    QCOMPARE(props.Password(), QStringLiteral("Gizli,Şifre=1"));
    QCOMPARE(props.DataBase(), QStringLiteral("morsa_b2b"));
}

void TestCoreIo::port_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("connect");
    QTest::addColumn<int>("port");
    // 5432 is used both when the file is missing and when it has no Port key.
    QTest::newRow("no Ayarlar.ini: built-in default") << false << QStringList() << 5432;
    QTest::newRow("no Port key: built-in default")
        << true << QStringList{QStringLiteral("Host=b2b.morsa.example")} << 5432;
    QTest::newRow("Port key") << true << QStringList{QStringLiteral("Port=1433")} << 1433;
}

void TestCoreIo::port()
{
    QFETCH(bool, fileExists);
    QFETCH(QStringList, connect);
    QFETCH(int, port);
    const TProperties props(mDir->path());
    if (fileExists)
        writeAyarlar(connect, props.anahtar());
    QCOMPARE(props.Port(), port);
}

void TestCoreIo::portNotADecimalInteger_data()
{
    QTest::addColumn<QString>("portLine");
    QTest::newRow("word") << QStringLiteral("Port=beş bin");
    QTest::newRow("fraction") << QStringLiteral("Port=5432.5");
    QTest::newRow("hexadecimal") << QStringLiteral("Port=0x1538");
    // Unlike a missing key, an empty Port value counts as malformed and throws instead of giving
    // 5432.
    QTest::newRow("empty value") << QStringLiteral("Port=");
}

void TestCoreIo::portNotADecimalInteger()
{
    QFETCH(QString, portLine);
    const TProperties props(mDir->path());
    writeAyarlar({portLine}, props.anahtar());
    // Every row throws std::invalid_argument, so hexadecimal and fractional forms are not accepted
    // either.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, props.Port());
}

void TestCoreIo::portNotEnciphered()
{
    const TProperties props(mDir->path());
    // The port is stored as plain text, and reading it must throw SifreHatasi rather than return
    // the plain number.
    writeFile(props.ayarlarDosyasi(), "[Connect]\r\nPort=5432\r\n");
    QVERIFY_THROWS_EXCEPTION(SifreHatasi, props.Port());
}

void TestCoreIo::designatedTenants()
{
    // The shipped configuration is readable, and the build's own tenant is not designated.
    const TProperties props(mDir->path());
    QVERIFY(!props.ozelFirma(QStringLiteral("SanalPosIslem")));

    const QString file = mDir->filePath(QStringLiteral("firmalar.json"));
    // The "_" entry holds a string, not a list, and construction still succeeds; only the list
    // under "Ozellik" is searched.
    writeFile(file, R"({"_": "not a list", "Ozellik": ["Demo", "İkinci"]})");
    const FirmaOzellikleri firmalar(file);
    QVERIFY(firmalar.var(QStringLiteral("Ozellik"), QStringLiteral("Demo")));
    // Matching is case-sensitive, so "demo" does not match "Demo".
    QVERIFY(!firmalar.var(QStringLiteral("Ozellik"), QStringLiteral("demo")));
    QVERIFY(firmalar.var(QStringLiteral("Ozellik"), QStringLiteral("İkinci")));
    QVERIFY(!firmalar.var(QStringLiteral("Ozellik"), QStringLiteral("Üçüncü")));
    // An unknown feature name gives false, not an exception.
    QVERIFY(!firmalar.var(QStringLiteral("Yok"), QStringLiteral("Demo")));

    writeFile(file, "{ bozuk");
    // Both malformed JSON and a missing file make the constructor throw std::runtime_error.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FirmaOzellikleri{file});
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FirmaOzellikleri{mDir->filePath(QStringLiteral("yok.json"))});
}

void TestCoreIo::urlKontrol_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("200") << QStringLiteral("http://127.0.0.1:{port}/ok") << true;
    // A 302 counts as reachable on its own status, and its redirect target is not requested.
    QTest::newRow("302 counts, without following it") << QStringLiteral("http://127.0.0.1:{port}/tasindi") << true;
    // A 301 is not counted, even though following it would lead to /ok.
    QTest::newRow("301 does not count") << QStringLiteral("http://127.0.0.1:{port}/kalici") << false;
    QTest::newRow("404") << QStringLiteral("http://127.0.0.1:{port}/yok") << false;
    QTest::newRow("500") << QStringLiteral("http://127.0.0.1:{port}/hata") << false;
    QTest::newRow("no scheme: http is put in front") << QStringLiteral("127.0.0.1:{port}/ok") << true;
    QTest::newRow("upper-case scheme is a scheme") << QStringLiteral("HTTP://127.0.0.1:{port}/ok") << true;
    QTest::newRow("nobody listening") << QStringLiteral("http://127.0.0.1:{closed}/ok") << false;
    // An address that does not parse gives false instead of an error.
    QTest::newRow("not an address") << QStringLiteral("http://[bozuk") << false;
}

void TestCoreIo::urlKontrol()
{
    QFETCH(QString, address);
    QFETCH(bool, reachable);
    // Each row starts its own server, so the request count below belongs to that row alone.
    test::HttpStandIn server;
    server.answer("/ok", {200, "ok", {}});
    server.answer("/tasindi", {302, {}, "/kalici"});
    server.answer("/kalici", {301, {}, "/ok"});
    server.answer("/hata", {500, "hata", {}});
    QCOMPARE(UrlKontrol(withPorts(address, server)), reachable);
    // Redirects are never followed.
    QVERIFY(server.requests().size() <= 1);
}

void TestCoreIo::urlKontrolRequest()
{
    test::HttpStandIn server;
    server.answer("/ok", {200, "ok", {}});
    QVERIFY(UrlKontrol(withPorts(QStringLiteral("127.0.0.1:{port}/ok"), server)));
    QCOMPARE(server.requests().size(), 1);
    const QByteArray request = server.requests().constFirst();
    // Checks the exact request line and the two headers that UrlKontrol sends.
    QVERIFY2(request.startsWith("GET /ok HTTP/1.1\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nUser-Agent: InetURL:/1.0\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nCache-Control: no-cache\r\n"), request.constData());
}

void TestCoreIo::portKontrol()
{
    QTcpServer listening;
    QVERIFY(listening.listen(QHostAddress::LocalHost));
    QVERIFY(PortKontrol(QStringLiteral("127.0.0.1"), listening.serverPort()));
    QVERIFY(!PortKontrol(QStringLiteral("127.0.0.1"), closedPort()));
    // Port 0 cannot be connected to, so the check must give false.
    QVERIFY(!PortKontrol(QStringLiteral("127.0.0.1"), 0));
}

void TestCoreIo::disIpAdresi_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("ip");
    QTest::newRow("address with line break") << QStringLiteral("http://127.0.0.1:{port}/ip") << QStringLiteral("203.0.113.45");
    // Only the first 20 characters of the answer are kept, which cuts the address in the middle.
    QTest::newRow("long answer: first 20 characters")
        << QStringLiteral("http://127.0.0.1:{port}/uzun") << QStringLiteral("2001:db8:85a3:0:0:8a");
    // The 500 answer carries an address in its body, yet the error status still gives an empty
    // result.
    QTest::newRow("server error") << QStringLiteral("http://127.0.0.1:{port}/hata") << QString();
    QTest::newRow("redirect") << QStringLiteral("http://127.0.0.1:{port}/tasindi") << QString();
    QTest::newRow("nobody listening") << QStringLiteral("http://127.0.0.1:{closed}/ip") << QString();
    QTest::newRow("no address configured") << QString() << QString();
}

void TestCoreIo::disIpAdresi()
{
    QFETCH(QString, address);
    QFETCH(QString, ip);
    test::HttpStandIn server;
    // The line break at the end of the body must not appear in the result.
    server.answer("/ip", {200, "203.0.113.45\n", {}});
    server.answer("/uzun", {200, "2001:db8:85a3:0:0:8a2e:370:7334\n", {}});
    server.answer("/hata", {500, "203.0.113.45", {}});
    server.answer("/tasindi", {302, {}, "/ip"});
    QCOMPARE(DisIpAdresi(withPorts(address, server)), ip);
}

// Builds a main with a QCoreApplication and no GUI; the moc output is included because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCoreIo)
#include "tst_coreio.moc"
