#include "core/cipher.h"
#include "core/hatamailayarlari.h"
#include "core/hataraporu.h"
#include "core/tmailsend.h"
#include "core/tproperties.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/**
 * Enough ESMTP on 127.0.0.1 to take one mail: EHLO (STARTTLS offered on request, refused
 * when asked for, since it speaks no TLS), AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, QUIT.
 */
class SmtpStandIn : public QObject
{
public:
    // When this is set, EHLO advertises STARTTLS. The STARTTLS command itself is always refused
    // with 454.
    bool startTlsSun = false;
    // Reply to the credentials. A test sets a 5xx code here to make authentication fail.
    QByteArray authCevabi = "235 2.7.0 Authentication successful";

    /** The verbs of the commands received, QUIT left out. */
    QList<QByteArray> komutlar;
    // What follows the verb and one space, for example FROM:<address>, with one entry per MAIL or
    // RCPT command.
    QList<QByteArray> mailFrom;
    QList<QByteArray> rcptTo;
    /** What AUTH carried: "\0user\0password" for PLAIN, "user\0password" for LOGIN. */
    QByteArray kimlik;
    /** The message after DATA, dot-stuffing removed. */
    QByteArray veri;

    SmtpStandIn()
    {
        // Each connection gets its own readyRead handler and is deleted once it disconnects. It is
        // greeted with 220 at once, because an SMTP client waits for that greeting before it sends
        // EHLO.
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = mServer.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { oku(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->write("220 standin ESMTP\r\n");
            }
        });
        // Listens on a free loopback port chosen by the system. Failing to listen ends the run,
        // since every send test needs this server.
        if (!mServer.listen(QHostAddress::LocalHost))
            qFatal("SmtpStandIn: cannot listen on 127.0.0.1");
    }

    quint16 port() const { return mServer.serverPort(); }

private:
    // The reply that is awaited: ordinary commands, the base64 lines of a two-step AUTH, or
    // message lines until the lone dot.
    enum class Durum { Komut, AuthPlain, AuthKullanici, AuthSifre, Veri };

    // Only complete lines are handled; a partial line stays in the socket buffer until the rest
    // arrives. The chop removes either CR LF or a bare LF.
    void oku(QTcpSocket *socket)
    {
        while (socket->canReadLine()) {
            QByteArray line = socket->readLine();
            line.chop(line.endsWith("\r\n") ? 2 : 1);
            // An empty reply, as for every message line, writes nothing.
            socket->write(cevap(line, socket));
        }
    }

    QByteArray cevap(const QByteArray &line, QTcpSocket *socket)
    {
        switch (mDurum) {
        case Durum::Veri:
            // A lone dot ends the message. A line that starts with two dots lost one dot to
            // dot-stuffing, so "..x" is stored as ".x".
            if (line == ".") {
                mDurum = Durum::Komut;
                return "250 2.0.0 queued\r\n";
            }
            veri += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
            return {};
        case Durum::AuthPlain:
            // AUTH PLAIN without an initial response: the next line is the base64 form of the
            // whole credential.
            kimlik = QByteArray::fromBase64(line);
            mDurum = Durum::Komut;
            return authCevabi + "\r\n";
        case Durum::AuthKullanici:
            // LOGIN sends the user and the password on two lines. A NUL is put between them, so
            // kimlik takes PLAIN's shape without the leading NUL.
            kimlik = QByteArray::fromBase64(line) + '\0';
            mDurum = Durum::AuthSifre;
            return "334 UGFzc3dvcmQ6\r\n";
        case Durum::AuthSifre:
            kimlik += QByteArray::fromBase64(line);
            mDurum = Durum::Komut;
            return authCevabi + "\r\n";
        case Durum::Komut:
            break;
        }

        // The verb is upper-cased, so "ehlo" matches as well; arg is the rest of the line after
        // the verb and one space.
        const QByteArray verb = line.split(' ').value(0).toUpper();
        const QByteArray arg = line.mid(verb.size() + 1);
        // QUIT is kept out of komutlar, so the expected lists do not depend on whether the client
        // says goodbye.
        if (verb != "QUIT")
            komutlar.append(verb);
        if (verb == "EHLO")
            return "250-standin\r\n" + QByteArray(startTlsSun ? "250-STARTTLS\r\n" : "")
                   + "250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n";
        if (verb == "STARTTLS")
            return "454 4.7.0 TLS not available\r\n";
        if (verb == "AUTH") {
            const QList<QByteArray> parts = arg.split(' ');
            if (parts.value(0).toUpper() == "LOGIN") {
                mDurum = Durum::AuthKullanici;
                return "334 VXNlcm5hbWU6\r\n";
            }
            // AUTH PLAIN with the initial response on the same line answers at once, without a 334
            // prompt.
            if (parts.size() > 1) {
                kimlik = QByteArray::fromBase64(parts.at(1));
                return authCevabi + "\r\n";
            }
            mDurum = Durum::AuthPlain;
            return "334 \r\n";
        }
        if (verb == "MAIL") {
            mailFrom.append(arg);
            return "250 2.1.0 Ok\r\n";
        }
        if (verb == "RCPT") {
            rcptTo.append(arg);
            return "250 2.1.5 Ok\r\n";
        }
        if (verb == "DATA") {
            mDurum = Durum::Veri;
            return "354 End data with <CR><LF>.<CR><LF>\r\n";
        }
        // The reply is written here, before the socket starts closing, instead of being returned
        // and written afterwards.
        if (verb == "QUIT") {
            socket->write("221 2.0.0 Bye\r\n");
            socket->disconnectFromHost();
            return {};
        }
        if (verb == "RSET" || verb == "NOOP")
            return "250 2.0.0 Ok\r\n";
        // Every other command gets 502.
        return "502 5.5.2 Error: command not recognized\r\n";
    }

    QTcpServer mServer;
    Durum mDurum = Durum::Komut;
};

/** ISO-8859-9 is Latin-1 with six Turkish letters in place of Icelandic ones. */
QString iso88599Coz(const QByteArray &bytes)
{
    // Latin-1 gives the right character for every byte except six, and those six are then swapped
    // for the Turkish letters.
    QString text = QString::fromLatin1(bytes);
    const std::pair<char16_t, char16_t> farklar[] = {
        {u'\u00D0', u'Ğ'}, {u'\u00DD', u'İ'}, {u'\u00DE', u'Ş'}, {u'\u00F0', u'ğ'}, {u'\u00FD', u'ı'}, {u'\u00FE', u'ş'},
    };
    for (const auto &[latin1, turkce] : farklar)
        text.replace(QChar(latin1), QChar(turkce));
    return text;
}

/** The header's value with folded lines joined and RFC 2047 words in ISO-8859-9 decoded. */
QString baslik(const QByteArray &head, const QByteArray &name)
{
    // Folded header lines, where CR LF is followed by a space or a tab, are joined first, so a
    // long encoded subject reads as one line.
    const QByteArray unfolded = QByteArray(head).replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray &line : unfolded.split('\n')) {
        // The name is matched case-insensitively and must be followed directly by a colon, so
        // "From" does not match a longer header name that starts with it.
        if (!line.toLower().startsWith(name.toLower() + ':'))
            continue;
        QString value = QString::fromLatin1(line.mid(name.size() + 1).trimmed());
        // Whitespace after an encoded word is consumed with it, so adjacent encoded words join
        // without a gap, as RFC 2047 requires.
        static const QRegularExpression kelime(QStringLiteral("=\\?iso-8859-9\\?B\\?([^?]*)\\?=\\s*"),
                                               QRegularExpression::CaseInsensitiveOption);
        QString decoded;
        qsizetype last = 0;
        for (auto it = kelime.globalMatch(value); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            decoded += value.mid(last, m.capturedStart() - last)
                       + iso88599Coz(QByteArray::fromBase64(m.captured(1).toLatin1()));
            last = m.capturedEnd();
        }
        // Text after the last encoded word is kept as it is; a header with no encoded words comes
        // back unchanged.
        return decoded + value.mid(last);
    }
    // A missing header gives an empty string.
    return QString();
}

/** SendMesaj blocks: it runs on a thread of its own while the stand-in answers here. */
bool gonder(TMailSend &mail, const QString &recipients, const QStringList &lines)
{
    // sonuc is written by the worker thread and read only after its finished signal has stopped
    // the loop.
    bool sonuc = false;
    const std::unique_ptr<QThread> is(QThread::create([&] {
        sonuc = mail.SendMesaj(recipients, QStringLiteral("Hata Kaydı"), lines);
    }));
    QEventLoop dongu;
    // Connected before start, so the finished signal cannot be missed.
    QObject::connect(is.get(), &QThread::finished, &dongu, &QEventLoop::quit);
    is->start();
    dongu.exec();
    return sonuc;
}

quint16 closedPort()
{
    // Returns a port that was free a moment ago: the server stops listening when it goes out of
    // scope, so a connection to that port is refused.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    return server.serverPort();
}

using Komutlar = QList<QByteArray>;

} // namespace

/** The error report's mail: what reaches an SMTP server, when it refuses, and the account settings. */
class TestMailSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sends_data();
    void sends();
    void refuses_data();
    void refuses();

    void account_data();
    void account();
    void accountPasswordNotEnciphered();
};

void TestMailSend::initTestCase()
{
    // Test mode points the QStandardPaths locations at test directories, so the run leaves the
    // user's real settings alone.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMailSend::sends_data()
{
    QTest::addColumn<bool>("startTlsSun");
    QTest::addColumn<Komutlar>("komutlar");
    QTest::newRow("relay without STARTTLS")
        << false << Komutlar{"EHLO", "AUTH", "MAIL", "RCPT", "RCPT", "DATA"};
    // Plain text is allowed, yet STARTTLS is asked for first; this stand-in refuses it.
    QTest::newRow("STARTTLS offered is tried first")
        << true << Komutlar{"EHLO", "STARTTLS", "AUTH", "MAIL", "RCPT", "RCPT", "DATA"};
}

void TestMailSend::sends()
{
    QFETCH(bool, startTlsSun);
    QFETCH(Komutlar, komutlar);
    SmtpStandIn server;
    server.startTlsSun = startTlsSun;

    HataBilgisi bilgi;
    bilgi.company = QStringLiteral("MORSA");
    bilgi.cariKodu = QStringLiteral("120.01.005");
    // A customer name with upper- and lower-case Turkish letters checks that the body survives the
    // ISO-8859-9 encoding.
    bilgi.cariAdi = QStringLiteral("Işık Oto Şişli Çağdaş Güven Öz");
    bilgi.hataAciklamasi = hataAciklamasi(QStringLiteral(".başta nokta"));
    const QStringList lines = HataRaporu(bilgi);

    // The fourth argument is both the sender and the login, and the third is the password, as the
    // AUTH and From checks below show.
    TMailSend mail(QStringLiteral("127.0.0.1"), QStringLiteral("MORSA - Dravelo"), QStringLiteral("gizli-şifre"),
                   QStringLiteral("hata@morsa.example"));
    mail.setPort(server.port());
    mail.setDuzMetin(true);
    // Set one second back because the Date header carries whole seconds only.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
    // Recipients are separated by ";" and may carry a display name. Each one becomes its own RCPT
    // that carries only the address.
    QVERIFY(gonder(mail, QStringLiteral("destek@tarvo.example; Kayıt <kayit@tarvo.example>"), lines));

    QCOMPARE(server.komutlar, komutlar);
    // The length is passed because the expected bytes contain NULs, which would end a plain C
    // string early.
    QCOMPARE(server.kimlik, QByteArray("\0hata@morsa.example\0gizli-\xC5\x9F" "ifre", 32));
    QCOMPARE(server.mailFrom, (QList<QByteArray>{"FROM:<hata@morsa.example>"}));
    QCOMPARE(server.rcptTo, (QList<QByteArray>{"TO:<destek@tarvo.example>", "TO:<kayit@tarvo.example>"}));

    // The header ends at the first empty line. head keeps the last CR LF, so the final header line
    // is complete for baslik.
    const qsizetype bodyStart = server.veri.indexOf("\r\n\r\n");
    QVERIFY(bodyStart > 0);
    const QByteArray head = server.veri.left(bodyStart + 2);
    QCOMPARE(baslik(head, "Subject"), QStringLiteral("Hata Kaydı"));
    QCOMPARE(baslik(head, "From"), QStringLiteral("\"MORSA - Dravelo\" <hata@morsa.example>"));
    QCOMPARE(baslik(head, "Content-Type"), QStringLiteral("text/html; charset=iso-8859-9"));
    // The encoding name is compared in lower case.
    QCOMPARE(baslik(head, "Content-Transfer-Encoding").toLower(), QStringLiteral("base64"));
    const QDateTime date = QDateTime::fromString(baslik(head, "Date"), Qt::RFC2822Date);
    QVERIFY2(date >= once && date <= QDateTime::currentDateTime(), qPrintable(baslik(head, "Date")));

    // The body is base64 over the report lines joined by CR LF in ISO-8859-9, so undoing both
    // steps must give the joined lines back.
    const QByteArray body = QByteArray::fromBase64(server.veri.mid(bodyStart + 4));
    QCOMPARE(iso88599Coz(body), lines.join(QStringLiteral("\r\n")));
}

void TestMailSend::refuses_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("duzMetin");
    QTest::addColumn<bool>("startTlsSun");
    QTest::addColumn<QByteArray>("authCevabi");
    QTest::addColumn<Komutlar>("komutlar");
    const QByteArray kabul = "235 2.7.0 Authentication successful";
    // Without TLS nothing is sent, credentials least of all.
    QTest::newRow("no STARTTLS offered, plain not allowed") << true << false << false << kabul << Komutlar{"EHLO"};
    // STARTTLS is offered but refused, and plain text is not allowed, so the client stops after
    // the refusal without sending AUTH.
    QTest::newRow("STARTTLS refused, plain not allowed") << true << false << true << kabul << Komutlar{"EHLO", "STARTTLS"};
    // A 535 reply ends the send after AUTH, so no MAIL command follows.
    QTest::newRow("authentication refused")
        << true << true << false << QByteArray("535 5.7.8 Authentication credentials invalid") << Komutlar{"EHLO", "AUTH"};
    QTest::newRow("nothing listening") << false << true << false << kabul << Komutlar{};
}

void TestMailSend::refuses()
{
    QFETCH(bool, listening);
    QFETCH(bool, duzMetin);
    QFETCH(bool, startTlsSun);
    QFETCH(QByteArray, authCevabi);
    QFETCH(Komutlar, komutlar);
    SmtpStandIn server;
    server.startTlsSun = startTlsSun;
    server.authCevabi = authCevabi;

    TMailSend mail(QStringLiteral("127.0.0.1"), QStringLiteral("MORSA - Dravelo"), QStringLiteral("gizli"),
                   QStringLiteral("hata@morsa.example"));
    mail.setPort(listening ? server.port() : closedPort());
    mail.setDuzMetin(duzMetin);
    // Every row must make SendMesaj return false and leave no message data at the server.
    QVERIFY(!gonder(mail, QStringLiteral("destek@tarvo.example"), {QStringLiteral("<html>")}));
    QCOMPARE(server.komutlar, komutlar);
    QVERIFY(server.veri.isEmpty());
}

void TestMailSend::account_data()
{
    QTest::addColumn<QString>("section"); // {pass} stands for the enciphered password
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QString>("alici");
    QTest::addColumn<bool>("duzMetin");
    QTest::newRow("whole section")
        << QStringLiteral("Host=smtp.tarvo.example\nPort=2525\nUser=hata@tarvo.example\nPass={pass}\n"
                          "Alici=destek@tarvo.example\nDuzMetin=-1")
        << QStringLiteral("smtp.tarvo.example") << 2525 << QStringLiteral("hata@tarvo.example")
        << QStringLiteral("Gizli Şifre") << QStringLiteral("destek@tarvo.example") << true;
    // Without a section the defaults apply: port 587, plain text off, no host, and the password
    // supplied by the build, which the test asserts is empty.
    QTest::newRow("nothing configured: the build's password, no host")
        << QString() << QString() << 587 << QString() << QString() << QString() << false;
    // A port that does not parse falls back to 587, while the other keys are still read.
    QTest::newRow("port not a number")
        << QStringLiteral("Host=smtp.tarvo.example\nPort=abc\nDuzMetin=1")
        << QStringLiteral("smtp.tarvo.example") << 587 << QString() << QString() << QString() << true;
    // DuzMetin becomes true only for -1 or 1; any other value, such as "E", leaves it false.
    QTest::newRow("plain text only on -1 or 1")
        << QStringLiteral("DuzMetin=E") << QString() << 587 << QString() << QString() << QString() << false;
}

void TestMailSend::account()
{
    QFETCH(QString, section);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // TProperties over the temporary directory supplies the settings file path and the key used to
    // encipher the password.
    TProperties props(dir.path());
    QVERIFY2(props.EmailPass().isEmpty(), "the build's password is empty by default");
    QFile ini(props.ayarlarDosyasi());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The password is written enciphered with the properties' key, as oku expects, by replacing
    // {pass} before the section is written.
    section.replace(QStringLiteral("{pass}"), IniSifreKodla(QStringLiteral("Gizli Şifre"), props.anahtar()));
    ini.write((QStringLiteral("[HataMail]\n") + section + u'\n').toUtf8());
    ini.close();

    const HataMailAyarlari hesap = HataMailAyarlari::oku(props);
    QTEST(hesap.host, "host");
    QTEST(hesap.port, "port");
    QTEST(hesap.kullanici, "kullanici");
    QTEST(hesap.sifre, "sifre");
    QTEST(hesap.alici, "alici");
    QTEST(hesap.duzMetin, "duzMetin");
}

void TestMailSend::accountPasswordNotEnciphered()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TProperties props(dir.path());
    QFile ini(props.ayarlarDosyasi());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[HataMail]\nHost=smtp.tarvo.example\nPass=duz-sifre\n");
    ini.close();
    // A Pass value that was not made by IniSifreKodla must make oku throw SifreHatasi.
    QVERIFY_THROWS_EXCEPTION(SifreHatasi, HataMailAyarlari::oku(props));
}

QTEST_GUILESS_MAIN(TestMailSend)
#include "tst_mailsend.moc"
