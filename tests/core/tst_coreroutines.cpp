/*
 * Tests routines that need neither program files nor a network: the six-bit text encoding, the
 * mapping of Turkish letters to 8-bit ones, MD5 over Windows-1254 bytes, key derivation with both
 * cipher forms, minute counting, resource reading, version markers inside binaries, and the
 * nesting of message services. Fixed expected values pin outputs that stored settings and built-in
 * values depend on, so any change that alters them breaks data already written. Cipher tests
 * derive their keys with AnahtarUret and run each case through both the built-in and the ini form.
 */
#include "core/cipher.h"
#include "core/textcodec.h"
#include "core/timeutil.h"
#include "core/version.h"
#include "db/turkceharfler.h"
#include "scriptedmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace b2b;

/** Text, cipher, time, resource and version routines that need neither files of the program nor a network. */
class TestCoreRoutines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots in the order they are declared, and each _data slot feeds rows to
    // the slot with the same base name.
    void messageServicesNest();
    void kodlaRoundTrip_data();
    void kodlaRoundTrip();
    void kodlaCharactersAboveLatin1_data();
    void kodlaCharactersAboveLatin1();
    void kodlaIsStable();
    void kodCozStopsAtForeignCharacter();

    void turkceKarakterCevir_data();
    void turkceKarakterCevir();
    void md5Hex_data();
    void md5Hex();
    void karakterDegistir();

    void anahtarUret_data();
    void anahtarUret();
    void cipherIsStable();
    void cipherRoundTrip_data();
    void cipherRoundTrip();
    void iniCipherUsesFreshIv();
    void cipherRejectsBadInput_data();
    void cipherRejectsBadInput();

    void timeToMinute_data();
    void timeToMinute();
    void resourceData();
    void resourceErrors_data();
    void resourceErrors();

    void versiyonAl_data();
    void versiyonAl();
    void versiyonAlOfMissingFile();
    void versiyonAlOfThisProgram();
};

void TestCoreRoutines::kodlaRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one character, 4 bits left over") << QStringLiteral("8");
    QTest::newRow("two characters, 2 bits left over") << QStringLiteral("80");
    QTest::newRow("three characters, no bits left over") << QStringLiteral("abc");
    QTest::newRow("password with signs") << QStringLiteral("P@ss w0rd!#=,;");
    QTest::newRow("Turkish letters") << QStringLiteral("Şifre İğne ılık ĞÜÇÖ şüçö");
    QTest::newRow("Latin-1 letters") << QStringLiteral("é à ß ñ ø ÿ ©");

    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls.append(QChar(c));
    QTest::newRow("control characters and zero") << controls;
}

void TestCoreRoutines::kodlaRoundTrip()
{
    QFETCH(QString, text);
    const QString encoded = Kodla(text);
    QCOMPARE(KodCoz(encoded), text);
    // Six bits per character, no fill character.
    QCOMPARE(encoded.size(), (text.size() * 8 + 5) / 6);
    // Only letters, digits, '_' and '-' are allowed, so no '+', '/' or '=' ever appears in encoded
    // text.
    static const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9_-]*$"));
    QVERIFY2(alphabet.match(encoded).hasMatch(), qPrintable(encoded));
}

void TestCoreRoutines::kodlaCharactersAboveLatin1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    // Characters above Latin-1 do not survive the round trip; each one becomes '?'.
    QTest::newRow("euro sign and CJK become '?'") << QStringLiteral("5€ 日本") << QStringLiteral("5? ??");
    // The emoji takes two UTF-16 units yet yields a single '?'.
    QTest::newRow("a character outside the BMP is one '?'") << QStringLiteral("a\U0001F600b") << QStringLiteral("a?b");
    // These six Latin-1 letters share byte values with Turkish letters and come back as the
    // Turkish ones, so they cannot round-trip.
    QTest::newRow("Latin-1 letters sharing a Turkish byte") << QStringLiteral("ÐðÝýÞþ") << QStringLiteral("ĞğİıŞş");
}

void TestCoreRoutines::kodlaCharactersAboveLatin1()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(KodCoz(Kodla(text)), decoded);
}

void TestCoreRoutines::kodlaIsStable()
{
    // Encoded values are stored in Ayarlar.ini and in the build; the alphabet must not drift.
    QCOMPARE(Kodla(QStringLiteral("Morsa")), QStringLiteral("qoz_fVE"));
    QCOMPARE(Kodla(QStringLiteral("Şifre")), QStringLiteral("71M1f1n"));
}

void TestCoreRoutines::kodCozStopsAtForeignCharacter()
{
    // '=' is outside the alphabet, so decoding stops there and ignores the rest; "abc" encodes to
    // 4 characters with no bits left over, so the cut falls on a whole character.
    QCOMPARE(KodCoz(Kodla(QStringLiteral("abc")) + u'=' + Kodla(QStringLiteral("xyz"))),
             QStringLiteral("abc"));
}

void TestCoreRoutines::turkceKarakterCevir_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The six Turkish letters missing from Latin-1 map onto the Latin-1 letters that hold their
    // byte values; ç, ö and ü exist in Latin-1 and stay unchanged.
    QTest::newRow("the six letters") << QStringLiteral("ŞşİıĞğ") << QStringLiteral("ÞþÝýÐð");
    QTest::newRow("ç ö ü and capitals unchanged") << QStringLiteral("çöüÇÖÜ") << QStringLiteral("çöüÇÖÜ");
    QTest::newRow("search words") << QStringLiteral("IŞIK ağırlık 12-34.5")
                                  << QStringLiteral("IÞIK aðýrlýk 12-34.5");
    QTest::newRow("empty") << QString() << QString();
}

void TestCoreRoutines::turkceKarakterCevir()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(sekizBitTurkceHarfler(text), expected);
}

void TestCoreRoutines::md5Hex_data()
{
    // Expected digests were computed outside the program from the Windows-1254 bytes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("cp1254");
    QTest::addColumn<QString>("md5");
    // This row is the well-known MD5 of no bytes, and the output is upper-case hex.
    QTest::newRow("empty") << QString() << QByteArray() << QStringLiteral("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("abc") << QStringLiteral("abc") << QByteArrayLiteral("abc")
                         << QStringLiteral("900150983CD24FB0D6963F7D28E17F72");
    QTest::newRow("Turkish password") << QStringLiteral("Şifre123")
                                      << QByteArray::fromHex("de69667265313233")
                                      << QStringLiteral("FE8ADEE2DC076775C7E595AC3D22E447");
    QTest::newRow("all Turkish letters") << QStringLiteral("Ağaç İşçi ığdır")
                                         << QByteArray::fromHex("41f061e720ddfee76920fdf064fd72")
                                         << QStringLiteral("2C7352FBFFEC870634187CF89B2B38C9");
    QTest::newRow("euro sign at 0x80") << QStringLiteral("€ fiyatı") << QByteArray::fromHex("80206669796174fd")
                                       << QStringLiteral("1D96C5610953D976AB8B4911EF80BB15");
    // Þ has no Windows-1254 byte, so it becomes '?' and its digest equals that of a single '?'.
    QTest::newRow("Latin-1 letter missing from Windows-1254") << QStringLiteral("Þ") << QByteArrayLiteral("?")
                                                              << QStringLiteral("D1457B72C3FB323A2671125AEF3EAB5D");
}

void TestCoreRoutines::md5Hex()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, cp1254);
    QFETCH(QString, md5);
    // The byte conversion is checked first, so a wrong digest can be told apart from a wrong
    // conversion.
    QCOMPARE(Windows1254(text), cp1254);
    QCOMPARE(Md5Hex(text), md5);
}

void TestCoreRoutines::karakterDegistir()
{
    QString amount = QStringLiteral("1.234.567,89");
    // Every occurrence is replaced in place, and the comma is left untouched.
    KarakterDegistir(amount, u'.', u' ');
    QCOMPARE(amount, QStringLiteral("1 234 567,89"));
}

void TestCoreRoutines::anahtarUret_data()
{
    QTest::addColumn<QString>("source");
    // An empty source still yields a full 16-digit key.
    QTest::newRow("empty") << QString();
    QTest::newRow("build key source") << QStringLiteral("Yd7#mR2q!B2b-Ayr");
    QTest::newRow("Turkish letters") << QStringLiteral("Gizli Anahtar Şğı");
}

void TestCoreRoutines::anahtarUret()
{
    QFETCH(QString, source);
    const QString key = AnahtarUret(source);
    static const QRegularExpression shape(QStringLiteral("^[0-9A-F]{16}$"));
    // The key must be 16 upper-case hex digits, must be the same for the same source, and must
    // change when one character is appended.
    QVERIFY2(shape.match(key).hasMatch(), qPrintable(key));
    QCOMPARE(AnahtarUret(source), key);
    QVERIFY(AnahtarUret(source + u'x') != key);
}

void TestCoreRoutines::cipherIsStable()
{
    // Computed outside the program (Python hmac, openssl enc): the tool that writes
    // Ayarlar.ini and the built-in values depend on this exact cipher.
    const QString key = AnahtarUret(QStringLiteral("Yd7#mR2q!B2b-Ayr"));
    // The derived key is pinned as well, since the other two values depend on it.
    QCOMPARE(key, QStringLiteral("21D8ACC6FB3B0F37"));
    QCOMPARE(SifreKodla(QStringLiteral("morsa_b2b"), key), QStringLiteral("j5BWE9sEggYja7xWg5t/vQ=="));
    QCOMPARE(IniSifreCoz(QStringLiteral("3Ojgk85RBhrnneEgBSLGgXsFuE/X+3//NytK+rFqkZE="), key),
             QStringLiteral("5432"));
}

void TestCoreRoutines::cipherRoundTrip_data()
{
    QTest::addColumn<bool>("iniForm");
    QTest::addColumn<QString>("text");
    for (const bool ini : {false, true}) {
        const char *form = ini ? "ini" : "built-in";
        QTest::addRow("%s: empty", form) << ini << QString();
        QTest::addRow("%s: port", form) << ini << QStringLiteral("5432");
        QTest::addRow("%s: exactly one block", form) << ini << QStringLiteral("0123456789abcdef");
        QTest::addRow("%s: Turkish text", form) << ini << QStringLiteral("Şifre çözüm: ĞÜİŞÇÖ ğüışçö");
        // With over 200 characters, the value spans many cipher blocks.
        QTest::addRow("%s: long host name", form)
            << ini << QStringLiteral("db-%1.morsa-otomotiv.example").arg(QString(200, u'x'));
    }
}

void TestCoreRoutines::cipherRoundTrip()
{
    QFETCH(bool, iniForm);
    QFETCH(QString, text);
    const QString key = AnahtarUret(QStringLiteral("test key"));
    const QString cipher = iniForm ? IniSifreKodla(text, key) : SifreKodla(text, key);
    // Strict decoding fails on any character outside Base64, so both forms must emit well-formed
    // Base64, even for empty text.
    QCOMPARE(QByteArray::fromBase64Encoding(cipher.toLatin1(), QByteArray::AbortOnBase64DecodingErrors)
                 .decodingStatus,
             QByteArray::Base64DecodingStatus::Ok);
    QCOMPARE(iniForm ? IniSifreCoz(cipher, key) : SifreCoz(cipher, key), text);
}

void TestCoreRoutines::iniCipherUsesFreshIv()
{
    const QString key = AnahtarUret(QStringLiteral("test key"));
    const QString first = IniSifreKodla(QStringLiteral("10.0.0.5"), key);
    const QString second = IniSifreKodla(QStringLiteral("10.0.0.5"), key);
    // The ini form gives different values for equal texts, and each of them still deciphers.
    QVERIFY(first != second);
    QCOMPARE(IniSifreCoz(second, key), QStringLiteral("10.0.0.5"));
    // The built-in form is deterministic, so equal texts give equal values.
    QCOMPARE(SifreKodla(QStringLiteral("sa"), key), SifreKodla(QStringLiteral("sa"), key));
}

namespace {

QString flipLastByte(const QString &base64)
{
    // Needs a non-empty value. XOR with 0x5A changes four bits of the last decoded byte, and
    // re-encoding keeps the Base64 well-formed, so only the content check can catch the change.
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    bytes[bytes.size() - 1] = char(bytes.back() ^ 0x5A);
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

void TestCoreRoutines::cipherRejectsBadInput_data()
{
    QTest::addColumn<bool>("iniForm");
    QTest::addColumn<QString>("cipher");
    QTest::addColumn<QString>("key");

    const QString key = AnahtarUret(QStringLiteral("test key"));
    const QString otherKey = AnahtarUret(QStringLiteral("other key"));
    const QString text = QStringLiteral("veritabani.example");
    for (const bool ini : {false, true}) {
        const char *form = ini ? "ini" : "built-in";
        const QString good = ini ? IniSifreKodla(text, key) : SifreKodla(text, key);
        QTest::addRow("%s: empty", form) << ini << QString() << key;
        QTest::addRow("%s: not Base64", form) << ini << QStringLiteral("%%%not base64%%%") << key;
        // "5432" is valid Base64 but not a cipher value, which is what a hand-edited file would
        // hold.
        QTest::addRow("%s: plain text written by hand", form) << ini << QStringLiteral("5432") << key;
        QTest::addRow("%s: wrong key", form) << ini << good << otherKey;
        QTest::addRow("%s: tampered last byte", form) << ini << flipLastByte(good) << key;
        // Removing 8 characters from the end truncates the value.
        QTest::addRow("%s: cut short", form) << ini << good.left(good.size() - 8) << key;
    }
    // A built-in value must not pass as an ini value, so the two forms cannot be confused.
    QTest::newRow("built-in value read as ini value")
        << true << SifreKodla(QStringLiteral("kisa"), key) << key;
    // Made with openssl enc from the bytes FF FE 'abc': valid padding, but no UTF-8 text.
    QTest::newRow("built-in: deciphers to bytes that are not UTF-8")
        << false << QStringLiteral("pSB18k1omB2cYuGPVwt9Lw==") << QStringLiteral("21D8ACC6FB3B0F37");
}

void TestCoreRoutines::cipherRejectsBadInput()
{
    QFETCH(bool, iniForm);
    QFETCH(QString, cipher);
    QFETCH(QString, key);
    try {
        const QString text = iniForm ? IniSifreCoz(cipher, key) : SifreCoz(cipher, key);
        // A successful decipher fails the test and shows the text; exceptions other than
        // SifreHatasi are not caught here.
        QFAIL(qPrintable(QStringLiteral("deciphered to \"%1\"").arg(text)));
    } catch (const SifreHatasi &e) {
        const QString message = QString::fromUtf8(e.what());
        // The message prefix tells which form failed, ini or built-in.
        QVERIFY2(message.startsWith(iniForm ? QStringLiteral("Ayarlar.ini değeri çözülemedi")
                                            : QStringLiteral("Şifreli değer çözülemedi")),
                 qPrintable(message));
    }
}

void TestCoreRoutines::timeToMinute_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("minutes");
    // 14 × 60 + 35 = 875; the 59 seconds are dropped, not rounded.
    QTest::newRow("seconds are dropped") << QTime(14, 35, 59) << 875.0;
    QTest::newRow("midnight") << QTime(0, 0) << 0.0;
    // 23 × 60 + 59 = 1439, the highest value a day can give.
    QTest::newRow("last minute of the day") << QTime(23, 59, 59, 999) << 1439.0;
}

void TestCoreRoutines::timeToMinute()
{
    QFETCH(QTime, time);
    QFETCH(double, minutes);
    QCOMPARE(TimeToMinute(time), minutes);
}

void TestCoreRoutines::resourceData()
{
    // The build sets B2B_SOURCE_DIR, so the expected bytes come from the source tree and not from
    // the resource itself.
    QFile source(QStringLiteral(B2B_SOURCE_DIR "/tests/core/data/metin/tekrar.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // rcc compresses this repetitive text; the caller gets it back uncompressed.
    QCOMPARE(GetResourceAsPointer(QStringLiteral("tekrar.txt"), QStringLiteral("metin")), source.readAll());
}

void TestCoreRoutines::resourceErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("missing name") << QStringLiteral("yok.txt") << QStringLiteral("metin");
    QTest::newRow("missing type") << QStringLiteral("tekrar.txt") << QStringLiteral("PNG");
    // An empty resource is an error, not empty data.
    QTest::newRow("empty resource") << QStringLiteral("bos.txt") << QStringLiteral("metin");
    // An empty name refers to the resource folder, which also throws.
    QTest::newRow("folder") << QString() << QStringLiteral("metin");
}

void TestCoreRoutines::resourceErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, GetResourceAsPointer(name, type));
}

void TestCoreRoutines::versiyonAl_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");

    // Built at run time so this program does not carry these markers itself.
    const auto marker = [](const char *version) {
        // Each marker is kVersiyonIsareti, then the version text, then a closing zero byte.
        return QByteArray(kVersiyonIsareti) + version + '\0';
    };
    // A header and 300 filler bytes surround the marker, so the search must skip non-text data.
    const QByteArray binary = QByteArray::fromHex("7f454c46020101000000") + QByteArray(300, '\xAA');
    QTest::newRow("marker among binary bytes") << binary + marker("2.10.3.44") + binary << QStringLiteral("2.10.3.44");
    QTest::newRow("leading zeros are dropped") << marker("01.002.0.9") << QStringLiteral("1.2.0.9");
    QTest::newRow("largest parts") << marker("65535.65535.65535.65535") << QStringLiteral("65535.65535.65535.65535");
    QTest::newRow("first well-formed marker counts")
        << QByteArray(kVersiyonIsareti) + '\0' + QByteArray(kVersiyonIsareti) + QByteArray(40, 'x')
               + marker("3.x.0.1") + marker("3.65536.0.1") + marker("3.1.0.7") + marker("9.9.9.9")
        << QStringLiteral("3.1.0.7");
    QTest::newRow("no marker") << binary << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
    // Fewer than four parts, a part above 65535, or no zero byte after the digits each give an
    // empty result.
    QTest::newRow("three parts") << marker("1.2.3") << QString();
    QTest::newRow("part above 16 bits") << marker("1.65536.0.0") << QString();
    QTest::newRow("not ended by a zero byte") << QByteArray(kVersiyonIsareti) + "1.0.0.1" << QString();
}

void TestCoreRoutines::versiyonAl()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("program.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing flushes the bytes to disk before VersiyonAl opens the file by name.
    file.close();
    QCOMPARE(VersiyonAl(file.fileName()), version);
}

void TestCoreRoutines::versiyonAlOfMissingFile()
{
    QTemporaryDir dir;
    // A missing file gives an empty string rather than an error.
    QCOMPARE(VersiyonAl(dir.filePath(QStringLiteral("yok.exe"))), QString());
}

void TestCoreRoutines::versiyonAlOfThisProgram()
{
    // The test binary carries its own marker; the version read from it must match programVersiyonu
    // and have four numeric parts.
    const QString version = VersiyonAl(QCoreApplication::applicationFilePath());
    QCOMPARE(version, programVersiyonu());
    static const QRegularExpression shape(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    QVERIFY2(shape.match(version).hasMatch(), qPrintable(version));
}

void TestCoreRoutines::messageServicesNest()
{
    auto outer = std::make_unique<test::ScriptedMessages>();
    auto inner = std::make_unique<test::ScriptedMessages>();
    // Only inner is scripted to say yes, and the newest service installed receives both the
    // question and the message.
    inner->answer(true);
    QVERIFY(OnayAl(QStringLiteral("Devam?")));
    MesajGoster(QStringLiteral("iç"), 2);
    QCOMPARE(inner->messages().size(), 1);
    // Level 2 becomes a warning, as this check shows.
    QCOMPARE(inner->messages().constFirst().kind, MesajTuru::Uyari);

    // Leaving out of order must not uninstall the newest service.
    outer.reset();
    // With outer gone, messages still reach inner.
    MesajGoster(QStringLiteral("yine iç"));
    QCOMPARE(inner->messageTexts(), (QStringList{QStringLiteral("iç"), QStringLiteral("yine iç")}));
    inner.reset();
    // With none installed nobody says yes.
    QVERIFY(!OnayAl(QStringLiteral("Devam?")));
}

// Builds a main with a QCoreApplication and no GUI; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(TestCoreRoutines)
#include "tst_coreroutines.moc"
