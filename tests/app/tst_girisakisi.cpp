/*
 * Drives start-up through the login window against a real test database, answering each modal
 * window with ModalSenaryo as it appears, matched by class name. Each test builds an installation
 * with kurulum, logs in or fails to, and checks the resulting user, the messages the program
 * showed and the sessions left open in tb_baglanti. initTestCase opens an admin connection that
 * changes server settings and counts or kills sessions; init resets the settings row before each
 * test. A static pointer lets the static kurulum and the preparation lambdas, which run before the
 * window reads Ayarlar.ini, reach the test database.
 */
#include "kabuk.h"
#include "testdatabase.h"
#include "varlikservisi.h"

#include "login/tfrmgirisekrani.h"
#include "login/tfrmuserpasswordchange.h"
#include "login/hatirlanangiris.h"
#include "core/inifile.h"
#include "core/kurulumkimligi.h"
#include "core/reachability.h"
#include "core/version.h"
#include "db/query.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/tbaserehberform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace b2b;
using test::Kabuk;
using test::ModalSenaryo;
using test::bul;
using test::girisYap;
using test::kGiris;

namespace {

// The button name is captured as a pointer, so it must outlive the scenario; the string literals
// passed here do.
ModalSenaryo::Is tikla(const char *dugme)
{
    return [=](QWidget *w) { bul<QPushButton>(w, dugme)->click(); };
}

// Runs the guide's search and accepts whichever row it leaves current.
ModalSenaryo::Is ilkCariyiSec()
{
    return [](QWidget *w) {
        auto *rehber = qobject_cast<TBaseRehberForm *>(w);
        rehber->bul();
        rehber->tamam();
    };
}

// Class names as the meta-object reports them, namespace included.
constexpr const char *kRehber = "b2b::TBaseRehberForm";
constexpr const char *kSifre = "b2b::TfrmUserPasswordChange";

} // namespace

/** Start-up through the login window with the demo accounts, against a real server. */
class TestGirisAkisi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Standard locations are redirected to test ones, so remembered logins do not touch the
        // user's real files.
        QStandardPaths::setTestModeEnabled(true);
        // Windows close and open in turn during login; without this the application would quit
        // when the login window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        mDb = std::make_unique<test::TestDatabase>();
        // The static copy serves the static kurulum and the lambdas, which cannot capture the test
        // object's members.
        mDbStatik = mDb.get();
        // The admin connection stays open through all tests and is spared by oturumlariKes.
        mAdmin.open(mDb->yonetici());
    }

    void init()
    {
        // The overdue-debt warning has a test of its own; here it would stand among the login's messages.
        Query(mAdmin, QStringLiteral("UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = false, VADE_UYARI = false")).exec();
    }

    void musteriGirer()
    {
        Kabuk k(kurulum(1, 1));
        ModalSenaryo senaryo;
        // By keyboard: Enter moves from the code to the password, then logs in.
        senaryo.sonra(kGiris, [](QWidget *w) {
            auto *kod = bul<QLineEdit>(w, "edtKullaniciKodu");
            auto *sifre = bul<QLineEdit>(w, "edtSifre");
            QTest::keyClicks(kod, QStringLiteral("120.01.0001"));
            // Enter in the code field only moves focus to the password; the window stays open,
            // which the next two checks confirm.
            QTest::keyClick(kod, Qt::Key_Return);
            QCOMPARE(w->focusWidget(), sifre);
            QVERIFY(w->isVisible());
            QTest::keyClicks(sifre, QStringLiteral("demo123"));
            QTest::keyClick(sifre, Qt::Key_Return);
        });
        QVERIFY(k.ac());
        QCOMPARE(k.pencere.user().CariKodu, QStringLiteral("120.01.0001"));
        QCOMPARE(k.pencere.findChild<QLabel *>(QStringLiteral("stKodu"))->text(), QStringLiteral("Kodu : 120.01.0001"));
        QVERIFY(k.pencere.findChild<QLabel *>(QStringLiteral("lblMusteriAdi"))->text().startsWith(QStringLiteral("Güneşli")));
        // The demo customer shares its AYNICARI with its branch: with linked accounts switched
        // on by the server, it may switch between them.
        QVERIFY(k.props.CokluCari);
        QVERIFY(k.eylem(QStringLiteral("ackCariSecim"))->isVisible());
        QVERIFY(!k.pencere.durum().SifreDegistirmeZorunlu);
        // The remembered login keeps the dealer code for the next start.
        QCOMPARE(HatirlananGiris::oku(k.props).bayiKodu, QStringLiteral("120.01.0001"));
        QVERIFY(k.mesajlar.messageTexts().isEmpty());
        // The demo holds a login message for every customer.
        QCOMPARE(senaryo.bildirimler(), 1);

        // The close logs the session out.
        k.mesajlar.answer(true);
        k.pencere.close();
        QTRY_VERIFY(!k.pencere.isVisible());
        // No session of this code from the last hour is left without an exit time.
        QCOMPARE(acikOturumlar(QStringLiteral("120.01.0001")), 0);
    }

    void yanlisSifreyleTekrarDener()
    {
        Kabuk k(kurulum(1, 1));
        ModalSenaryo senaryo;
        // The first attempt fails, so the login window is shown a second time and the next step
        // answers it.
        senaryo.sonra(kGiris, girisYap(QStringLiteral("120.01.0001"), QStringLiteral("yanlis"), true))
            .sonra(kGiris, [](QWidget *w) {
                // The code stays for the next try.
                QCOMPARE(bul<QLineEdit>(w, "edtKullaniciKodu")->text(), QStringLiteral("120.01.0001"));
                bul<QLineEdit>(w, "edtSifre")->setText(QStringLiteral("demo123"));
                bul<QPushButton>(w, "btnGiris")->click();
            });
        QVERIFY(k.ac());
        // The wrong password produces exactly one message.
        QCOMPARE(k.mesajlar.messageTexts(), QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});
        // The remembered password is the one that succeeded, not the wrong one.
        QCOMPARE(HatirlananGiris::oku(k.props).sifre, QStringLiteral("demo123"));
    }

    void girisEkraniKapanirsaProgramBiter_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QStringList>("mesajlar");
        // An empty code makes the test press Vazgeç instead of logging in, and no message is
        // expected.
        QTest::newRow("Vazgeç") << QString() << QString() << QStringList();
        QTest::newRow("inactive account") << QStringLiteral("120.09.0001") << QStringLiteral("abc")
                                          << QStringList{QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın")};
        QTest::newRow("terminal without a password") << QStringLiteral("120.01.0003") << QStringLiteral("abc")
                                                     << QStringList{QStringLiteral("Terminal Ayarları bulunamadı...")};
    }

    void girisEkraniKapanirsaProgramBiter()
    {
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(QStringList, mesajlar);
        // 120.01.0003 has no password on terminal 4.
        Kabuk k(kurulum(1, kod == QLatin1String("120.01.0003") ? 4 : 1));
        ModalSenaryo senaryo;
        if (kod.isEmpty())
            senaryo.sonra(kGiris, tikla("btnVazgec"));
        else
            senaryo.sonra(kGiris, girisYap(kod, sifre));
        k.pencere.show();
        // The scenario finishing and the window closing are waited for separately, since the
        // window closes after the last modal returns.
        QTRY_VERIFY(senaryo.bitti());
        QTRY_VERIFY(!k.pencere.isVisible());
        QVERIFY(!k.pencere.durum().GirisBasarili);
        // The program ends without asking the user anything.
        QVERIFY(k.mesajlar.questions().isEmpty());
        QCOMPARE(k.mesajlar.messageTexts(), mesajlar);
    }

    void zorlaCikisOturumuKapatir_data()
    {
        QTest::addColumn<QStringList>("hazirlik");
        QTest::addColumn<QStringList>("geriAl");
        QTest::addColumn<QString>("mesaj");
        // A customer view that does not show the dealer, as a row removed after the login check.
        QTest::newRow("customer row missing")
            << QStringList{QStringLiteral("ALTER VIEW vw_cari RENAME TO vw_cari_tum"),
                           QStringLiteral("CREATE VIEW vw_cari WITH (security_invoker = true) AS "
                                          "SELECT * FROM vw_cari_tum WHERE cari_kod <> '120.01.0001'"),
                           QStringLiteral("GRANT SELECT ON vw_cari TO b2b_istemci")}
            << QStringList{QStringLiteral("DROP VIEW vw_cari"), QStringLiteral("ALTER VIEW vw_cari_tum RENAME TO vw_cari")}
            << QStringLiteral("Müşteri kaydınız bulunamadı. Satıcınızı arayın.");
        QTest::newRow("program passive")
            << QStringList{QStringLiteral("UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = true, "
                                          "PROGRAMPASSIVE_MESSAGE = 'Sistem bakımda.'")}
            << QStringList{} << QStringLiteral("Sistem bakımda.");
    }

    void zorlaCikisOturumuKapatir()
    {
        QFETCH(QStringList, hazirlik);
        QFETCH(QStringList, geriAl);
        QFETCH(QString, mesaj);
        for (const QString &sql : hazirlik)
            Query(mAdmin, sql).exec();
        // The guard runs geriAl even when a failed QCOMPARE returns early, so later tests find the
        // database restored.
        const auto geri = qScopeGuard([this, geriAl] {
            for (const QString &sql : geriAl)
                Query(mAdmin, sql).exec();
        });
        // Counted before, since sessions from other tests within the hour may still be open; the
        // test compares against this number.
        const int acikOnce = acikOturumlar(QStringLiteral("120.01.0001"));
        Kabuk k(kurulum(1, 1));
        ModalSenaryo senaryo;
        senaryo.sonra(kGiris, girisYap(QStringLiteral("120.01.0001"), QStringLiteral("demo123")));
        k.pencere.show();
        QTRY_VERIFY(senaryo.bitti());
        QTRY_VERIFY(!k.pencere.isVisible());
        QVERIFY(!k.pencere.durum().GirisBasarili);
        QCOMPARE(k.mesajlar.messageTexts(), QStringList{mesaj});
        QVERIFY(k.mesajlar.questions().isEmpty());
        // The session the server opened for the login is closed again.
        QCOMPARE(acikOturumlar(QStringLiteral("120.01.0001")), acikOnce);
    }

    void veritabaniYoksaPencereAcikKalir()
    {
        Kabuk k([](TProperties &props) {
            // A database name that does not exist, so the connection fails after the login window
            // is answered.
            mDbStatik->ayarlaraYaz(props, QStringLiteral("boyle_bir_veritabani_yok"));
        });
        ModalSenaryo senaryo;
        // After the failed connection the login window comes back and is cancelled.
        senaryo.sonra(kGiris, girisYap(QStringLiteral("120.01.0001"), QStringLiteral("demo123")))
            .sonra(kGiris, tikla("btnVazgec"));
        k.pencere.show();
        QTRY_VERIFY(senaryo.bitti());
        QTRY_VERIFY(!k.pencere.isVisible());
        QCOMPARE(k.mesajlar.messageTexts(),
                 QStringList{QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...")});
    }

    void varlikRaporu_data()
    {
        QTest::addColumn<bool>("tarvoHost");
        // TarvoHost chooses the row: 1 means no presence connection at all, 0 means registration
        // then pings.
        QTest::newRow("hosted by the maker: no presence connection") << true;
        QTest::newRow("own server: registers, then PNG per tick") << false;
    }

    void varlikRaporu()
    {
        QFETCH(bool, tarvoHost);
        const int port = test::TestDatabase::server().port;
        // The presence test needs the database on TCP loopback; otherwise it is skipped.
        if (!PortKontrol(QStringLiteral("127.0.0.1"), port))
            QSKIP("the test server does not listen on 127.0.0.1 (./scripts/test starts it with --tcp)");
        test::VarlikServisi servis;
        Kabuk k([&](TProperties &props) {
            mDbStatik->ayarlaraYaz(props, QString(), QStringLiteral("127.0.0.1"));
            KurulumKimligi{1, 1}.yaz(props.ayarlarDosyasi());
            // The presence port points at the local VarlikServisi, which records what the program
            // sends.
            IniYaz(props.ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("VarlikPortu"),
                   QString::number(servis.port()));
            IniYaz(props.ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("TarvoHost"),
                   tarvoHost ? QStringLiteral("1") : QStringLiteral("0"));
        });
        // A 50 ms interval makes the ticks come quickly enough for the test to wait on them.
        k.data.tmrKontrol().setInterval(50);
        ModalSenaryo senaryo;
        senaryo.sonra(kGiris, girisYap(QStringLiteral("120.01.0001"), QStringLiteral("demo123")));
        QVERIFY(k.ac());
        if (tarvoHost) {
            // With TarvoHost 1 the timer never starts and nothing connects to the service, even
            // after 300 ms.
            QTest::qWait(300);
            QVERIFY(!k.data.tmrKontrol().isActive());
            QCOMPARE(servis.baglantiSayisi(), 0);
        } else {
            // At least the registration line and two ticks have arrived.
            QTRY_VERIFY(servis.satirlar().size() >= 3);
            // The registration line is the dealer code, then ".t1.v", then the running program's
            // version.
            QCOMPARE(servis.satirlar().first(), QStringLiteral("120.01.0001.t1.v") + programVersiyonu());
            QCOMPARE(servis.satirlar().mid(1, 2), (QStringList{QStringLiteral("PNG"), QStringLiteral("PNG")}));
            // Registration and pings share one connection.
            QCOMPARE(servis.baglantiSayisi(), 1);
        }
        k.mesajlar.answer(true);
        k.pencere.close();
        // Closing the program disconnects the presence client.
        QTRY_VERIFY(!k.data.TCPClient().bagli());
    }

    void plasiyerCariSecer_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("tip");
        // Both a sales representative and office staff get the guide window to choose a customer
        // after login.
        QTest::newRow("sales representative") << QStringLiteral("P01") << 1;
        QTest::newRow("office staff") << QStringLiteral("OFIS") << 2;
    }

    void plasiyerCariSecer()
    {
        QFETCH(QString, kod);
        QFETCH(int, tip);
        Kabuk k(kurulum(0, 3));
        ModalSenaryo senaryo;
        senaryo.sonra(kGiris, girisYap(kod, QStringLiteral("demo123"))).sonra(kRehber, ilkCariyiSec());
        QVERIFY(k.ac());
        QTRY_VERIFY(senaryo.bitti());
        const TProgramUser &user = k.pencere.user();
        QCOMPARE(user.KullaniciTipi, tip);
        QCOMPARE(user.PlasiyerKodu, kod);
        QCOMPARE(user.CariKodu, QStringLiteral("120.01.0001"));
        QCOMPARE(k.pencere.findChild<QLabel *>(QStringLiteral("stTerminalNo"))->text(), QStringLiteral("Terminal No: 1"));
        QAction *cariSecim = k.eylem(QStringLiteral("ackCariSecim"));
        QVERIFY(cariSecim->isVisible() && cariSecim->isEnabled());
        // The sales representative list holds the representative's own code.
        QVERIFY(k.pencere.plasiyerListesi().contains(QStringLiteral("P01")));

        // Choosing again: cancelling keeps the customer.
        ModalSenaryo iptal;
        iptal.sonra(kRehber, tikla("btnIptal"));
        cariSecim->trigger();
        // trigger runs the guide modally and returns after it closes, so the scenario is finished
        // without waiting.
        QVERIFY(iptal.bitti());
        // Cancelling a second choice keeps the customer chosen earlier.
        QCOMPARE(k.pencere.user().CariKodu, QStringLiteral("120.01.0001"));
        k.mesajlar.answer(true);
        k.pencere.close();
    }

    void plasiyerCariSecmezseProgramBiter()
    {
        const int acikOnce = acikOturumlar(QStringLiteral("P01"));
        Kabuk k(kurulum(0, 1));
        ModalSenaryo senaryo;
        // Cancelling the guide right after login leaves no customer, and the program ends.
        senaryo.sonra(kGiris, girisYap(QStringLiteral("P01"), QStringLiteral("demo123"))).sonra(kRehber, tikla("btnIptal"));
        k.pencere.show();
        QTRY_VERIFY(senaryo.bitti());
        QTRY_VERIFY(!k.pencere.isVisible());
        QVERIFY(k.mesajlar.questions().isEmpty());
        // No question, but the session is logged out.
        QCOMPARE(acikOturumlar(QStringLiteral("P01")), acikOnce);
    }

    void ilkSifreDegismeden()
    {
        Kabuk k(kurulum(1, 2));
        ModalSenaryo senaryo;
        senaryo.sonra(kGiris, girisYap(QStringLiteral("120.01.0001"), QStringLiteral("abc")))
            .sonra(kSifre, [](QWidget *w) {
                // reject is refused while the change is mandatory; the window stays open for the
                // real change.
                qobject_cast<QDialog *>(w)->reject(); // refused in mandatory mode
                QVERIFY(w->isVisible());
                bul<QLineEdit>(w, "edtEskiSifre")->setText(QStringLiteral("abc"));
                bul<QLineEdit>(w, "edtYeniSifre")->setText(QStringLiteral("Yeni-123"));
                bul<QLineEdit>(w, "edtSifreTekrar")->setText(QStringLiteral("Yeni-123"));
                bul<QPushButton>(w, "btnTamam")->click();
            });
        QVERIFY(k.ac());
        QTRY_VERIFY(senaryo.bitti());
        // The refusal and the successful change each add one message, in that order.
        QCOMPARE(k.mesajlar.messageTexts(), (QStringList{QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."),
                                                         QStringLiteral("Şifreniz başarıyla değiştirildi....")}));
        k.mesajlar.answer(true);
        k.pencere.close();
    }

    void baglantiKopar()
    {
        Kabuk k(kurulum(0, 1));
        ModalSenaryo senaryo;
        // P02 logs in with a password that must be changed, then chooses a customer in the guide.
        senaryo.sonra(kGiris, girisYap(QStringLiteral("P02"), QStringLiteral("abc"))).sonra(kSifre, [](QWidget *w) {
            bul<QLineEdit>(w, "edtEskiSifre")->setText(QStringLiteral("abc"));
            bul<QLineEdit>(w, "edtYeniSifre")->setText(QStringLiteral("p2"));
            bul<QLineEdit>(w, "edtSifreTekrar")->setText(QStringLiteral("p2"));
            bul<QPushButton>(w, "btnTamam")->click();
        }).sonra(kRehber, ilkCariyiSec());
        QVERIFY(k.ac());
        QTRY_VERIFY(senaryo.bitti());
        QPushButton *yenile = nullptr;
        // The refresh button is found by its caption, so the last button with the text "Yenile" is
        // used.
        for (QPushButton *d : k.pencere.findChildren<QPushButton *>())
            if (d->text() == QLatin1String("Yenile"))
                yenile = d;
        QVERIFY(yenile);

        // Clicks go through the event loop, where the program's handler catches what escapes.
        const auto tikla = [yenile] {
            QMetaObject::invokeMethod(yenile, &QPushButton::click, Qt::QueuedConnection);
            QCoreApplication::processEvents();
        };

        // The server drops the session: the next statement fails, the connection test
        // reopens it, nothing is logged and the program goes on.
        const QString gunluk = QCoreApplication::applicationDirPath() + QStringLiteral("/tst_girisakisi.log");
        // Removed first, so the file existing afterwards would mean something was logged.
        QFile::remove(gunluk);
        const QStringList oncekiMesajlar = k.mesajlar.messageTexts();
        // The program's connection is killed, but its database stays open to new connections.
        oturumlariKes();
        tikla();
        QVERIFY(k.pencere.isVisible());
        // The failed statement left the window open and the connection reopened.
        QVERIFY(k.data.dbSirket().isOpen());
        tikla();
        // The second click works normally and adds no message.
        QCOMPARE(k.mesajlar.messageTexts(), oncekiMesajlar);
        QVERIFY(!QFile::exists(gunluk));

        // It drops again and the server takes no new connection: the program ends.
        Database sunucu; // the switch cannot be thrown from inside the database
        sunucu.open(test::TestDatabase::server());
        // New connections are refused first, then the sessions are killed, so the program's
        // reconnect fails.
        Query(sunucu, QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(mDb->name())).exec();
        oturumlariKes();
        tikla();
        // Connections are allowed again at once, so the admin and later tests can connect.
        Query(sunucu, QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(mDb->name())).exec();
        QTRY_VERIFY(!k.pencere.isVisible());
        // The lost connection is reported once and the program ends without asking.
        QCOMPARE(k.mesajlar.messageTexts(),
                 oncekiMesajlar + QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
        QVERIFY(k.mesajlar.questions().isEmpty());
    }

    void aramadaBaglantiKoparsaTekMesaj()
    {
        const int port = test::TestDatabase::server().port;
        if (!PortKontrol(QStringLiteral("127.0.0.1"), port))
            QSKIP("the test server does not listen on 127.0.0.1 (./scripts/test starts it with --tcp)");
        // An installation on its own server: the search tests the connection first.
        Kabuk k([&](TProperties &props) {
            mDbStatik->ayarlaraYaz(props, QString(), QStringLiteral("127.0.0.1"));
            KurulumKimligi{1, 1}.yaz(props.ayarlarDosyasi());
            IniYaz(props.ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("TarvoHost"), QStringLiteral("0"));
        });
        QVERIFY(k.musteriOlarakAc());
        const QStringList oncekiMesajlar = k.mesajlar.messageTexts();

        // The server drops the session and takes no new one: the search's test ends the program.
        Database sunucu;
        sunucu.open(test::TestDatabase::server());
        // As in baglantiKopar: refuse new connections, then kill the sessions.
        Query(sunucu, QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(mDb->name())).exec();
        oturumlariKes();
        k.pencere.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(QStringLiteral("FREN"));
        QPushButton *bul = k.pencere.findChild<QPushButton *>(QStringLiteral("btnBul"));
        // Queued like the refresh click, so the failure passes through the event loop and the
        // application's handler.
        QMetaObject::invokeMethod(bul, &QPushButton::click, Qt::QueuedConnection);
        QTRY_VERIFY(!k.pencere.isVisible());
        // Re-allowed only after the window has closed, so the search's connection test cannot
        // reconnect first.
        Query(sunucu, QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(mDb->name())).exec();
        QCOMPARE(k.mesajlar.messageTexts(),
                 oncekiMesajlar + QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
        QVERIFY(k.mesajlar.questions().isEmpty());
    }

private:
    static Kabuk::Hazirla kurulum(int girisSekli, int terminal)
    {
        return Kabuk::kurulum(*mDbStatik, girisSekli, terminal);
    }

    int acikOturumlar(const QString &kod)
    {
        // Counts this code's sessions with SONUC 0, no exit time and a login within the last hour;
        // older rows are ignored.
        Query q(mAdmin, QStringLiteral("SELECT count(*) AS adet FROM tb_baglanti WHERE GIRISKODU = :K AND SONUC = 0 "
                                       "AND CIKIS_ZAMANI IS NULL AND GIRIS_ZAMANI > CURRENT_TIMESTAMP - interval '1 hour'"));
        q.bind(QStringLiteral("K"), kod).exec();
        // count(*) always yields one row, so next needs no check.
        q.next();
        return q.integer(QStringLiteral("adet"));
    }

    void oturumlariKes()
    {
        // Ends every other backend on the current database, leaving only this admin connection.
        Query(mAdmin, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                     "WHERE datname = current_database() AND pid <> pg_backend_pid()"))
            .exec();
    }

    std::unique_ptr<test::TestDatabase> mDb;
    Database mAdmin;

public:
    static test::TestDatabase *mDbStatik;
};

test::TestDatabase *TestGirisAkisi::mDbStatik = nullptr;

int main(int argc, char *argv[])
{
    // The program's application object, so that errors escaping a click reach the handler.
    B2bApplication app(argc, argv);
    TestGirisAkisi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_girisakisi.moc"
