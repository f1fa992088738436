/*
 * Tests the representative's customer pickers: the modes, search and representative restrictions
 * of HizliCariSorgusu, its separate figures query, and the buttons, refresh, on-demand figures and
 * double click of HizliCariPaneli. It also covers the online customers page, the representative
 * box and the customer details dialog. initTestCase adds its own basket rows, customer, account
 * movements and representative as administrator. It then makes the main connection office staff
 * and logs the online customer in on a second connection from 127.0.0.1. These rows and sessions
 * last for the whole run, and all cases share mProps. Expected code lists come from kodlar, which
 * reads the same tables, so they follow whatever the demo data holds.
 */
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include "customer/hizlicaripaneli.h"
#include "customer/onlinemusterisayfasi.h"
#include "customer/temsilcikutusu.h"
#include "customer/tfrmmusteribilgi.h"
#include "customer/hizlicarisorgusu.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace b2b;
using Mod = HizliCariSorgusu::Mod;

namespace {

// A customer of the test's own: a Turkish letter in its name, one overdue debt of 1000
// (due 90 days ago) and one of 500 due in a month.
const QString kuskonmaz = QStringLiteral("120.99.0001");
// Basket rows of the test's own, for one P01 and one P02 customer.
const QStringList sepetliler = {QStringLiteral("120.01.0004"), QStringLiteral("120.01.0017")};
// The customer that has a live session besides the test's own connection.
const QString online = QStringLiteral("120.01.0003");

// Searches every descendant for a button with exactly this caption and returns null when none
// matches. Callers that click the result directly rely on the button existing.
QPushButton *dugme(QWidget *widget, const QString &text)
{
    const QList<QPushButton *> dugmeler = widget->findChildren<QPushButton *>();
    for (QPushButton *d : dugmeler) {
        if (d->text() == text)
            return d;
    }
    return nullptr;
}

} // namespace

/** The representative's customer pickers against a copy of the demo data. */
class TestCariPaneli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mKlasor.isValid());
        mDb = std::make_unique<test::TestDatabase>();
        mBaglanti.open(mDb->yonetici());
        // The basket is emptied first, so it then holds exactly the customers in sepetliler. The
        // two movements give a balance of 1500, of which 1000 is 90 days past due.
        mBaglanti.betik(QStringLiteral(R"(
            DELETE FROM dbo.tb_sepet;
            INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar) VALUES
              ('120.01.0004', 'A-1', 1), ('120.01.0004', 'A-2', 2), ('120.01.0017', 'B-1', 1);
            INSERT INTO dbo.tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, kosul_kodu)
              VALUES ('120.99.0001', 'Kuşkonmaz Oto Test Ltd.', 'P03', 'K9');
            INSERT INTO dbo.tblcahar (cari_kod, tarih, vade_tarihi, borc, hareket_turu) VALUES
              ('120.99.0001', CURRENT_DATE - 100, CURRENT_DATE - 90, 1000, 'F'),
              ('120.99.0001', CURRENT_DATE, CURRENT_DATE + 30, 500, 'F');
            INSERT INTO dbo.tb_plskayit (KOD, ACIKLAMA, CEPTEL, EMAIL)
              VALUES ('PT1', 'Deniz Şahin', '0555 111 22 33', 'deniz.sahin@ornek.example');
        )"));
        // The pickers are office staff's; the online customer is logged in on a connection of its own,
        // by address as an installation connects, so that the server knows where it comes from.
        test::istemciOl(mBaglanti, QStringLiteral("OFIS"), true);
        ConnectionInfo uzak = mDb->info(online + QStringLiteral(".t1.v1.0.0.1"));
        uzak.host = QStringLiteral("127.0.0.1");
        mOturum.open(uzak);
        test::oturumAc(mOturum, online);
        mProps = std::make_unique<TProperties>(mKlasor.path());
        // The panel is switched on, the overdue threshold is 30 days, and the database filter
        // names this test database, so online sessions here count.
        mProps->SepetRehber_HizliCari = true;
        mProps->Vade_GecmisGun = 30;
        mProps->KDatabase = mDb->name();
    }

    void sorgu_data()
    {
        QTest::addColumn<Mod>("mod");
        QTest::addColumn<QString>("ara");
        QTest::addColumn<QStringList>("kisit");
        QTest::addColumn<QString>("dbFilter");
        QTest::addColumn<QStringList>("beklenen");

        // Read in code order, which is the order the all mode must return.
        const QStringList hepsi = kodlar(QStringLiteral("SELECT cari_kod FROM dbo.tb_carisabit ORDER BY cari_kod"));
        const QStringList p01 = kodlar(
            QStringLiteral("SELECT cari_kod FROM dbo.tb_carisabit WHERE plasiyer_kodu = 'P01' ORDER BY cari_kod"));
        const QStringList yok;
        const QString bu = mDb->name();
        const QStringList p01Kisit = {QStringLiteral("P01")};
        const QStringList p01p02 = kodlar(QStringLiteral(
            "SELECT cari_kod FROM dbo.tb_carisabit WHERE plasiyer_kodu IN ('P01', 'P02') ORDER BY cari_kod"));

        QTest::newRow("all, in code order") << Mod::Tumu << QString() << yok << bu << hepsi;
        QTest::newRow("basket") << Mod::Sepet << QString() << yok << bu << sepetliler;
        // The search matches ş, Ş and plain s alike, so all three spellings find the same
        // customer.
        QTest::newRow("search, small ş") << Mod::Ara << QStringLiteral("kuşkon") << yok << bu << QStringList{kuskonmaz};
        QTest::newRow("search, capital Ş") << Mod::Ara << QStringLiteral("KUŞKON") << yok << bu << QStringList{kuskonmaz};
        QTest::newRow("search, plain s") << Mod::Ara << QStringLiteral("Kuskon") << yok << bu << QStringList{kuskonmaz};
        QTest::newRow("search by code") << Mod::Ara << QStringLiteral("99.00") << yok << bu << QStringList{kuskonmaz};
        // Quotes, a statement and LIKE wildcards are used as plain search text and match nobody.
        // sorgu also checks after every row that the basket is unchanged.
        QTest::newRow("search, quotes and percent signs")
            << Mod::Ara << QStringLiteral("x' OR '1'='1'; DELETE FROM tb_sepet; --%'%") << yok << bu << yok;
        QTest::newRow("online in this database") << Mod::Online << QString() << yok << bu << QStringList{online};
        // Online mode counts only sessions in the database that dbFilter names.
        QTest::newRow("online in another database") << Mod::Online << QString() << yok << QStringLiteral("baska") << yok;
        QTest::newRow("representative restriction") << Mod::Tumu << QString() << p01Kisit << bu << p01;
        QTest::newRow("restriction within the basket")
            << Mod::Sepet << QString() << p01Kisit << bu << QStringList{sepetliler.constFirst()};
        // onlinePage shows that the online customer belongs to P03, so a P01 restriction leaves it
        // out.
        QTest::newRow("restriction leaves the online customer out") << Mod::Online << QString() << p01Kisit << bu << yok;
        QTest::newRow("two representatives")
            << Mod::Tumu << QString() << QStringList{QStringLiteral("P01"), QStringLiteral("P02")} << bu << p01p02;
        // The codes are values: a condition written into them finds nobody instead of everybody.
        QTest::newRow("a condition as a code")
            << Mod::Tumu << QString() << QStringList{QStringLiteral("P01' OR '1'='1")} << bu << yok;
        QTest::newRow("old-style condition as a code")
            << Mod::Tumu << QString() << QStringList{QStringLiteral("AND 1=1")} << bu << yok;
    }

    void sorgu()
    {
        QFETCH(Mod, mod);
        QFETCH(QString, ara);
        QFETCH(QStringList, kisit);
        QFETCH(QString, dbFilter);
        QFETCH(QStringList, beklenen);

        QStringList bulunan;
        const QList<HizliCari> cariler = HizliCariSorgusu(mod, ara, kisit).oku(mBaglanti, dbFilter);
        for (const HizliCari &cari : cariler)
            bulunan.append(cari.kod);
        QCOMPARE(bulunan, beklenen);
        // Holds for every row: no search or restriction text changes the basket.
        QCOMPARE(kodlar(QStringLiteral("SELECT DISTINCT cari_kodu FROM dbo.tb_sepet ORDER BY 1")), sepetliler);
    }

    void gecikme_data()
    {
        QTest::addColumn<int>("vade");
        QTest::addColumn<double>("gecikme");
        // With a 30-day threshold, the 1000 due 90 days ago counts as overdue. With 120 days it
        // does not yet, while the balance stays 1500 either way.
        QTest::newRow("30 days: the debt due 90 days ago") << 30 << 1000.0;
        QTest::newRow("120 days: nothing overdue yet") << 120 << 0.0;
    }

    void gecikme()
    {
        QFETCH(int, vade);
        QFETCH(double, gecikme);
        const QList<HizliCari> cariler =
            HizliCariSorgusu(Mod::Ara, QStringLiteral("kuşkonmaz"), {}).oku(mBaglanti, QString());
        QCOMPARE(cariler.size(), 1);
        QCOMPARE(cariler[0].isim, QStringLiteral("Kuşkonmaz Oto Test Ltd."));
        QCOMPARE(cariler[0].kosulKodu, QStringLiteral("K9"));
        // The list query leaves the figures empty; they come only from rakamlar.
        QVERIFY(!cariler[0].rakamlar);
        // The figures of the customers asked for, and of no others.
        const QHash<QString, CariRakamlari> rakamlar =
            HizliCariSorgusu::rakamlar(mBaglanti, {kuskonmaz, QStringLiteral("120.99.YOK")}, vade);
        // An unknown code gets no entry, so the keys are exactly the known customers asked for.
        QCOMPARE(rakamlar.keys(), QList<QString>{kuskonmaz});
        QCOMPARE(rakamlar[kuskonmaz].bakiye, 1500.0);
        QCOMPARE(rakamlar[kuskonmaz].gecikme, gecikme);
    }

    void rakamlarGorunenKartlaraOkunur()
    {
        TProgramUser user;
        HizliCariPaneli panel(mBaglanti, *mProps, user);
        // Small enough that fewer than five cards fit, which leaves later cards out of view.
        panel.resize(210, 320);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        dugme(&panel, QStringLiteral("Tümü"))->click();
        auto *liste = panel.findChild<QListView *>();
        const QAbstractItemModel *m = liste->model();
        const int son = m->rowCount() - 1;
        // The test customer's code sorts after the demo codes, so it is the last card.
        QCOMPARE(m->index(son, 0).data().toString(), kuskonmaz);

        // The cards in sight carry their figures; the others have read none.
        const auto rakamlilar = [m] {
            QList<int> satirlar;
            for (int satir = 0; satir < m->rowCount(); ++satir) {
                if (!rakam(m->index(satir, 0), QStringLiteral("Bakiye")).isEmpty())
                    satirlar.append(satir);
            }
            return satirlar;
        };
        const QList<int> ilkGorunenler = gorunenler(*liste);
        QVERIFY(!ilkGorunenler.isEmpty());
        QVERIFY(ilkGorunenler.size() < 5);
        QCOMPARE(rakamlilar(), ilkGorunenler);

        liste->scrollToBottom();
        // Polled, because scrolling triggers the figures read after this point. Amounts use
        // Turkish separators, so 1000 shows as "1.000,00".
        QTRY_COMPARE(rakam(m->index(son, 0), QStringLiteral("Vadesi Geçmiş")), QStringLiteral("1.000,00"));
        QCOMPARE(rakam(m->index(son, 0), QStringLiteral("Bakiye")), QStringLiteral("1.500,00"));
        // Figures already read stay. The cards with figures are those first in view plus those in
        // view now.
        QCOMPARE(rakamlilar(), ilkGorunenler + gorunenler(*liste));

        // A taller panel shows more cards: they get their figures as it grows.
        liste->scrollToTop();
        panel.resize(210, 900);
        // Growing the panel brings more cards into view, and each of them must then get its
        // figures.
        QTRY_VERIFY(gorunenler(*liste).size() > ilkGorunenler.size());
        for (int satir : gorunenler(*liste))
            QTRY_VERIFY(rakamlilar().contains(satir));
    }

    void panel_data()
    {
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QStringList>("beklenen");

        // A step is a button caption, or "=" and the text typed into the search box.
        const QStringList hepsi = kodlar(QStringLiteral("SELECT cari_kod FROM dbo.tb_carisabit ORDER BY cari_kod"));
        QTest::newRow("basket") << true << QStringList{QStringLiteral("Sepet")} << sepetliler;
        QTest::newRow("online") << true << QStringList{QStringLiteral("Online")} << QStringList{online};
        QTest::newRow("all after basket")
            << true << QStringList{QStringLiteral("Sepet"), QStringLiteral("Tümü")} << hepsi;
        QTest::newRow("search")
            << true << QStringList{QStringLiteral("=kuş"), QStringLiteral("Ara")} << QStringList{kuskonmaz};
        // Ara with an empty box keeps the basket mode instead of searching for everything.
        QTest::newRow("search with an empty box keeps the mode")
            << true << QStringList{QStringLiteral("Sepet"), QStringLiteral("Ara")} << sepetliler;
        // With the panel switched off, clicking a mode queries nothing and no cards appear.
        QTest::newRow("switched off: no query") << false << QStringList{QStringLiteral("Tümü")} << QStringList();
    }

    void panel()
    {
        QFETCH(bool, acik);
        QFETCH(QStringList, adimlar);
        QFETCH(QStringList, beklenen);

        TProperties props(mKlasor.path());
        props.SepetRehber_HizliCari = acik;
        props.KDatabase = mDb->name();
        TProgramUser user;
        HizliCariPaneli panel(mBaglanti, props, user);
        panel.show();
        QCOMPARE(panel.objectName(), QStringLiteral("pnlCari"));
        QCOMPARE(panel.width(), 210);

        for (const QString &adim : adimlar) {
            if (adim.startsWith(QLatin1Char('='))) {
                // A step starting with "=" only types into the search box; the next button step
                // acts on it.
                panel.findChild<QLineEdit *>()->setText(adim.mid(1));
                continue;
            }
            QPushButton *d = dugme(&panel, adim);
            QVERIFY2(d, qPrintable(adim));
            d->click();
        }
        QCOMPARE(kartlar(panel), beklenen);
    }

    void panelRefreshesInItsMode()
    {
        TProgramUser user;
        HizliCariPaneli panel(mBaglanti, *mProps, user);
        dugme(&panel, QStringLiteral("Sepet"))->click();
        // Another terminal fills a basket meanwhile.
        const auto yonet = [this](const QString &sql) {
            test::YoneticiOlarak yonetici(mBaglanti);
            Query(mBaglanti, sql).exec();
        };
        yonet(QStringLiteral("INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('120.01.0030', 'C-1', 1)"));
        // The refresh re-runs the basket mode, and the row deleted afterwards stays in the list.
        // This shows the list is what yenile read, not a live view.
        panel.yenile();
        yonet(QStringLiteral("DELETE FROM dbo.tb_sepet WHERE cari_kodu = '120.01.0030'"));
        QCOMPARE(kartlar(panel), sepetliler + QStringList{QStringLiteral("120.01.0030")});
    }

    void doubleClickChoosesTheCard()
    {
        TProgramUser user;
        HizliCariPaneli panel(mBaglanti, *mProps, user);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        dugme(&panel, QStringLiteral("Sepet"))->click();
        QSignalSpy secilen(&panel, &HizliCariPaneli::cariSecildi);

        auto *liste = panel.findChild<QListView *>();
        // The second card, whose centre must be in view for the clicks to land on it.
        const QRect kart = liste->visualRect(liste->model()->index(1, 0));
        QVERIFY(liste->viewport()->rect().contains(kart.center()));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, kart.center());
        // A click followed by a double click emits cariSecildi once, carrying that card's code.
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, kart.center());

        QCOMPARE(secilen.size(), 1);
        QCOMPARE(secilen[0][0].toString(), sepetliler[1]);
    }

    void onlinePage_data()
    {
        QTest::addColumn<QString>("plasiyerKodu");
        QTest::addColumn<int>("satir");
        // With no representative code the page shows every online customer.
        QTest::newRow("no representative: everybody") << QString() << 1;
        QTest::newRow("the customer's representative") << QStringLiteral("P03") << 1;
        QTest::newRow("another representative") << QStringLiteral("P01") << 0;
    }

    void onlinePage()
    {
        QFETCH(QString, plasiyerKodu);
        QFETCH(int, satir);

        TProgramUser user;
        user.CariPlasiyerKodu = plasiyerKodu;
        OnlineMusteriSayfasi sayfa(mBaglanti, *mProps, user);
        dugme(&sayfa, QStringLiteral("Yenile"))->click();

        const QAbstractItemModel *m = sayfa.findChild<QTableView *>()->model();
        // The page always has nine columns, even when it has no rows.
        QCOMPARE(m->columnCount(), 9);
        QCOMPARE(m->rowCount(), satir);
        if (satir == 0)
            return;
        const auto hucre = [m](int column) { return m->index(0, column).data().toString(); };
        QCOMPARE(hucre(0), online);
        QCOMPARE(hucre(1), QStringLiteral("Toros Yedek Parça Tic. Ltd. Şti."));
        QCOMPARE(hucre(2), QStringLiteral("127.0.0.1"));
        QCOMPARE(hucre(3), QStringLiteral("1"));
        QCOMPARE(hucre(4), QStringLiteral("1.0.0.1"));
        // Column 7 holds a timestamp in day.month.year hours:minutes:seconds form.
        QVERIFY2(QDateTime::fromString(hucre(7), QStringLiteral("dd.MM.yyyy HH:mm:ss")).isValid(), qPrintable(hucre(7)));
    }

    void representativeBox_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("yazilar");
        QTest::newRow("known") << QStringLiteral("PT1")
                               << QStringList{QStringLiteral("Deniz Şahin"), QStringLiteral("0555 111 22 33"),
                                              QStringLiteral("deniz.sahin@ornek.example")};
        QTest::newRow("unknown") << QStringLiteral("P99") << QStringList();
        QTest::newRow("no code") << QString() << QStringList();
    }

    void representativeBox()
    {
        QFETCH(QString, kod);
        QFETCH(QStringList, yazilar);

        QWidget pencere;
        auto *kutu = new TemsilciKutusu(&pencere);
        pencere.show();
        // yukle returns true, and the box shows, only when the code is found. An unknown or empty
        // code hides it.
        QCOMPARE(kutu->yukle(mBaglanti, kod), !yazilar.isEmpty());
        QCOMPARE(kutu->isVisible(), !yazilar.isEmpty());
        QStringList gosterilen;
        const QList<QLabel *> labels = kutu->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (!label->text().isEmpty())
                gosterilen.append(label->text());
        }
        QCOMPARE(gosterilen, yazilar);

        QSignalSpy mesaj(kutu, &TemsilciKutusu::mesajIstendi);
        // The message button emits mesajIstendi even when no representative was loaded.
        kutu->findChild<QToolButton *>()->click();
        QCOMPARE(mesaj.size(), 1);
    }

    void customerDetails()
    {
        TProgramUser user;
        user.Cariisim = QStringLiteral("Kuşkonmaz Oto Test Ltd.");
        user.CariAdres = QStringLiteral("Sanayi Sitesi 4. Blok No: 12");
        user.CariIl = QStringLiteral("İzmir");
        user.CariIlce = QStringLiteral("Bornova");
        user.CariTel = QStringLiteral("0232 444 55 66");
        TfrmMusteriBilgi pencere(user);
        QCOMPARE(pencere.windowTitle(), QStringLiteral("Müşteri Bilgileri"));
        QVERIFY(pencere.isModal());

        QMap<QString, QString> kutular;
        const auto *form = pencere.findChild<QFormLayout *>();
        for (int row = 0; row < form->rowCount(); ++row) {
            // Each form row pairs a label with a read-only line edit. The province and district
            // are joined with " / ".
            const auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            const auto *edit = qobject_cast<QLineEdit *>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            QVERIFY(edit->isReadOnly());
            kutular.insert(label->text(), edit->text());
        }
        const QMap<QString, QString> beklenen = {
            {QStringLiteral("Müşteri Ünvanı"), user.Cariisim},
            {QStringLiteral("Müşteri Adresi"), user.CariAdres},
            {QStringLiteral("İl / İlçe"), QStringLiteral("İzmir / Bornova")},
            {QStringLiteral("Telefon"), user.CariTel},
        };
        QCOMPARE(kutular, beklenen);

        QSignalSpy kapandi(&pencere, &QDialog::accepted);
        // The Tamam button accepts the dialog.
        dugme(&pencere, QStringLiteral("Tamam"))->click();
        QCOMPARE(kapandi.size(), 1);
    }

    void cleanupTestCase()
    {
        // Both connections are closed before the test database that they use is released.
        mOturum.close();
        mBaglanti.close();
        mDb.reset();
    }

private:
    QStringList kodlar(const QString &sql)
    {
        Query q(mBaglanti, sql);
        q.exec();
        QStringList result;
        // Takes the first column of each row by its name.
        while (q.next())
            result.append(q.value(q.columnNames().constFirst()).toString());
        return result;
    }

    /** The value under a caption of a card, as the card reads to a screen reader. */
    static QString rakam(const QModelIndex &kart, const QString &baslik)
    {
        // The card's accessible text has a caption on one line and its value on the next. "<yok>"
        // is returned when the caption is missing or is the last line.
        const QStringList satirlar = kart.data(Qt::AccessibleTextRole).toString().split(QLatin1Char('\n'));
        const qsizetype yer = satirlar.indexOf(baslik);
        return yer >= 0 && yer + 1 < satirlar.size() ? satirlar[yer + 1] : QStringLiteral("<yok>");
    }

    /** The rows of the cards the list shows, wholly or in part. */
    static QList<int> gorunenler(const QListView &liste)
    {
        QList<int> satirlar;
        for (int satir = 0; satir < liste.model()->rowCount(); ++satir) {
            // A card counts as shown when its rectangle overlaps the viewport at all.
            if (liste.visualRect(liste.model()->index(satir, 0)).intersects(liste.viewport()->rect()))
                satirlar.append(satir);
        }
        return satirlar;
    }

    // The display text of each row, which is the card's customer code.
    static QStringList kartlar(const HizliCariPaneli &panel)
    {
        const QAbstractItemModel *m = panel.findChild<QListView *>()->model();
        QStringList result;
        for (int row = 0; row < m->rowCount(); ++row)
            result.append(m->index(row, 0).data().toString());
        return result;
    }

    QTemporaryDir mKlasor;
    std::unique_ptr<test::TestDatabase> mDb;
    Database mBaglanti;
    // The online customer's own session, kept open so that Online mode and the online page find
    // it.
    Database mOturum;
    std::unique_ptr<TProperties> mProps;
};

QTEST_MAIN(TestCariPaneli)
#include "tst_caripaneli.moc"
