/*
 * Tests the order-tracking page against a test database. The waiting and transferred tabs each
 * list the orders in that state with the lines of the current one. The "add the order to the
 * basket again" action is reached through the grids' own actions. Before each test, init reseeds
 * basket lines and orders 990001–990003 through the administrator connection. sayfa builds a shown
 * page for a state, login account and customer code. Grids are compared as rows of cell texts
 * joined by "|", and baskets are read through sepetSatirlari.
 */
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "../basket/sepetfiksturu.h"

#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/query.h"
#include "order/siparistakipsayfasi.h"

#include <QAction>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// The demo customer's code is also the name of its own login account.
const QString kMusteri = QStringLiteral("120.01.0001");

/**
 * Orders of the demo customer, dated after every demo order: 990001 waiting with TS-A x2 (net 85.50, VAT 20 %)
 * and TS-B x4 (net 42.75, VAT 10 %); 990002 waiting with TS-D x1 (net 68.40); 990003
 * transferred as S00000000990003 with TS-C x1 (net 135).
 */
const QString kSiparisler = QStringLiteral(R"(
    DELETE FROM tb_siparis WHERE siparis_no BETWEEN 990001 AND 990003;
    INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, siparis_not, genel_toplam, onaylanmis,
                            entegre_no, onaylayan, aktaran, ONAY_TARIH, siparis_yanit) VALUES
     (990001, '120.01.0001', '120.01.0001', '2099-12-01 10:00', 'İlk sipariş', 393.30, 'H', NULL, NULL, NULL, NULL, NULL),
     (990002, '120.01.0001', '120.01.0001', '2099-12-02 11:00', '', 82.08, 'H', NULL, NULL, NULL, NULL, NULL),
     (990003, '120.01.0001', '120.01.0001', '2099-12-03 12:00', '', 162.00, 'E', 'S00000000990003', 'MUHASEBE',
      'OFIS', '2099-12-03 15:00', 'Siparişiniz işleme alındı.');
    INSERT INTO tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat, isk1, isk2, kdv_orani,
                                 netfiyat, KAYIT_ID, GONDEREN_ID) VALUES
     (990001, 1, '120.01.0001', 'TS-A', 2, 100, 10, 5, 20, 85.5, '120.01.0001', '120.01.0001'),
     (990001, 2, '120.01.0001', 'TS-B', 4, 50, 10, 5, 10, 42.75, '120.01.0001', '120.01.0001'),
     (990002, 1, '120.01.0001', 'TS-D', 1, 80, 10, 5, 20, 68.4, '120.01.0001', '120.01.0001'),
     (990003, 1, '120.01.0001', 'TS-C', 1, 200, 0, 0, 20, 135, 'P01', 'P01');
)");

/** A grid's rows as their cells' texts joined by "|". */
QStringList satirlar(const QTableView &izgara)
{
    QStringList sonuc;
    const QAbstractItemModel *model = izgara.model();
    // Every column is joined, empty ones included, so an empty note shows as a trailing "|".
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList hucreler;
        for (int c = 0; c < model->columnCount(); ++c)
            hucreler << model->index(r, c).data().toString();
        sonuc << hucreler.join(QLatin1Char('|'));
    }
    return sonuc;
}

/** The row of an order in the orders grid, -1 when it is not there. */
int siparisSatiri(const QTableView &izgara, int no)
{
    for (int r = 0; r < izgara.model()->rowCount(); ++r) {
        // Column 0 holds the order number as text. The -1 result lets the caller fail through
        // QVERIFY.
        if (izgara.model()->index(r, 0).data().toString() == QString::number(no))
            return r;
    }
    return -1;
}

} // namespace

/**
 * The order page's tracking tabs against a real server: the orders of each state with the
 * lines of the current one, and "Sipariş içeriğini sepete ekle" through the grids' own menu.
 */
class TestSiparisTakipSayfasi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void ordersAndTheirLines();
    void transferredOrders();
    void reorder_data();
    void reorder();
    void reorderWithoutAnOrder();

private:
    std::unique_ptr<SiparisTakipSayfasi> sayfa(SiparisDurumu durum, const QString &hesap, const QString &cari);
    void sec(SiparisTakipSayfasi &sayfa, int no);

    std::unique_ptr<test::TestDatabase> mTestDb;
    std::unique_ptr<test::Oturumlar> mOturumlar;
    Database mYonetici;
    TProgramUser mUser;
};

void TestSiparisTakipSayfasi::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    mTestDb = std::make_unique<test::TestDatabase>();
    // The administrator connection runs every fixture; products are loaded once for the whole
    // case.
    mYonetici.open(mTestDb->yonetici());
    mYonetici.betik(test::kSepetUrunleri);
    // Sessions are built on the test database, so they are created after it and reset before it.
    mOturumlar = std::make_unique<test::Oturumlar>(*mTestDb);
}

void TestSiparisTakipSayfasi::init()
{
    // Basket lines are reset before each test, so reorder rows start from the same basket.
    mYonetici.betik(test::kSepetSatirlari);
    mYonetici.betik(kSiparisler);
    // Reactivates every TS- product with one more character, undoing the product a reorder row
    // took off sale.
    Query(mYonetici, QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'E' WHERE STOK_KODU LIKE 'TS-_'")).exec();
}

void TestSiparisTakipSayfasi::cleanupTestCase()
{
    mOturumlar.reset();
    mYonetici.close();
    mTestDb.reset();
}

std::unique_ptr<SiparisTakipSayfasi> TestSiparisTakipSayfasi::sayfa(SiparisDurumu durum, const QString &hesap,
                                                                   const QString &cari)
{
    // A fresh user per page, so only CariKodu is set.
    mUser = TProgramUser();
    mUser.CariKodu = cari;
    // The second argument is true for every account other than the customer's own, such as the
    // representative P01.
    auto s = std::make_unique<SiparisTakipSayfasi>(durum, mOturumlar->baglanti(hesap, hesap != kMusteri), mUser);
    s->resize(1000, 600);
    s->show();
    return s;
}

void TestSiparisTakipSayfasi::sec(SiparisTakipSayfasi &s, int no)
{
    QTableView &izgara = s.siparisIzgarasi();
    const int satir = siparisSatiri(izgara, no);
    QVERIFY(satir >= 0);
    izgara.scrollTo(izgara.model()->index(satir, 1));
    // The row is scrolled into view first, because a cell off screen has an empty visualRect and
    // the click would miss. Clicking column 1 makes that order current, and the lines grid follows
    // it.
    QTest::mouseClick(izgara.viewport(), Qt::LeftButton, {}, izgara.visualRect(izgara.model()->index(satir, 1)).center());
}

void TestSiparisTakipSayfasi::ordersAndTheirLines()
{
    const auto s = sayfa(SiparisDurumu::Onaylanmamis, kMusteri, kMusteri);
    QTableView &siparisler = s->siparisIzgarasi();
    // Newest first: the fixture's orders lead the demo customer's own.
    QCOMPARE(satirlar(siparisler).mid(0, 2),
             (QStringList{"990002|02.12.2099 11:00|82,08|", "990001|01.12.2099 10:00|393,30|İlk sipariş"}));
    // Transferred 990003 is not on the waiting tab.
    QVERIFY(siparisSatiri(siparisler, 990003) < 0);
    // Before any click, the first row's lines are shown: TS-D, 1 × 68,40 = 68,40, which is 82,08
    // with 20 % VAT.
    QCOMPARE(satirlar(s->kalemIzgarasi()), QStringList{"TS-D|TSTEST KAYIŞ||1|68,40|68,40|82,08"});

    sec(*s, 990001);
    // TS-B is 4 × 42,75 = 171,00, plus 10 % gives 188,10. TS-A is 2 × 85,50 = 171,00, plus 20 %
    // gives 205,20. Together they make the header's 393,30.
    QCOMPARE(satirlar(s->kalemIzgarasi()), (QStringList{"TS-B|TSTEST BALATA||4|42,75|171,00|188,10",
                                                        "TS-A|TSTEST FİLTRE||2|85,50|171,00|205,20"}));
}

void TestSiparisTakipSayfasi::transferredOrders()
{
    const auto s = sayfa(SiparisDurumu::Onaylanmis, kMusteri, kMusteri);
    const int satir = siparisSatiri(s->siparisIzgarasi(), 990003);
    QVERIFY(satir >= 0);
    // The transferred tab adds ERP number, approver, transferrer, approval date and reply after
    // the note.
    QCOMPARE(satirlar(s->siparisIzgarasi()).at(satir),
             QStringLiteral("990003|03.12.2099 12:00|162,00||S00000000990003|MUHASEBE|OFIS|03.12.2099 15:00|"
                            "Siparişiniz işleme alındı."));
    QVERIFY(siparisSatiri(s->siparisIzgarasi(), 990001) < 0);
    sec(*s, 990003);
    // Lines here show two more columns, from KAYIT_ID and GONDEREN_ID.
    QCOMPARE(satirlar(s->kalemIzgarasi()), QStringList{"TS-C|TSTEST DİSK||1|135,00|135,00|162,00|P01|P01"});
}

void TestSiparisTakipSayfasi::reorder_data()
{
    QTest::addColumn<QString>("hesap");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<QString>("satistanKalkan");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<QStringList>("sepet");

    // The basket before any reorder, as kSepetSatirlari leaves it.
    const QStringList once = {"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"};
    QTest::newRow("yes: every line added to the lines there")
        << kMusteri << true << "" << QStringList{"Siparişin tüm kalemleri sepete eklendi"}
        << QStringList{"TS-A:4:1", "TS-B:8:1", "TS-C:1:1", "TS-D:1:0"};
    QTest::newRow("a representative for the customer")
        << QStringLiteral("P01") << true << "" << QStringList{"Siparişin tüm kalemleri sepete eklendi"}
        << QStringList{"TS-A:4:1", "TS-B:8:1", "TS-C:1:1", "TS-D:1:0"};
    QTest::newRow("no: nothing changes") << kMusteri << false << "" << QStringList{} << once;
    // With TS-B off sale, only TS-A is added (4) and TS-B stays at 4. The message counts 1 added
    // and 1 left out.
    QTest::newRow("a product off sale is not claimed as added")
        << kMusteri << true << "TS-B"
        << QStringList{"Siparişin 1 kalemi sepete eklendi; satıştan kalkan 1 ürün eklenmedi."}
        << QStringList{"TS-A:4:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"};
}

void TestSiparisTakipSayfasi::reorder()
{
    QFETCH(QString, hesap);
    QFETCH(bool, evet);
    QFETCH(QString, satistanKalkan);
    QFETCH(QStringList, mesajlar);
    QFETCH(QStringList, sepet);

    // The product named by the row is taken off sale; init puts it back on sale for the next row.
    Query(mYonetici, QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = :KOD"))
        .bind(QStringLiteral("KOD"), satistanKalkan)
        .exec();
    test::ScriptedMessages cevaplar;
    // The answer is set before the action, so the page's question gets it.
    cevaplar.answer(evet);
    const auto s = sayfa(SiparisDurumu::Onaylanmamis, hesap, kMusteri);
    sec(*s, 990001);
    auto *eylem = s->findChild<QAction *>(QStringLiteral("mmOncekiSiparis"));
    QVERIFY(eylem);
    // The action must be attached to both grids, not just one.
    QVERIFY(s->kalemIzgarasi().actions().contains(eylem) && s->siparisIzgarasi().actions().contains(eylem));
    eylem->trigger();

    QCOMPARE(cevaplar.questions(), QStringList{"Siparişin içeriğini sepete tekrar eklensin mi?"});
    QCOMPARE(cevaplar.messageTexts(), mesajlar);
    QCOMPARE(test::sepetSatirlari(mYonetici, kMusteri), sepet);
}

void TestSiparisTakipSayfasi::reorderWithoutAnOrder()
{
    // P01's other customer has no orders: the item asks nothing and calls nothing.
    test::ScriptedMessages cevaplar;
    cevaplar.answer(true);
    // Representative P01 for TS.0002, a customer with no orders. Both grids are empty, and the
    // basket's TS-A:3:1 must stay as it was.
    const auto s = sayfa(SiparisDurumu::Onaylanmamis, QStringLiteral("P01"), QStringLiteral("TS.0002"));
    QCOMPARE(s->siparisIzgarasi().model()->rowCount(), 0);
    QCOMPARE(s->kalemIzgarasi().model()->rowCount(), 0);
    s->findChild<QAction *>(QStringLiteral("mmOncekiSiparis"))->trigger();
    QVERIFY(cevaplar.questions().isEmpty());
    QVERIFY(cevaplar.messageTexts().isEmpty());
    QCOMPARE(test::sepetSatirlari(mYonetici, QStringLiteral("TS.0002")), QStringList{"TS-A:3:1"});
}

QTEST_MAIN(TestSiparisTakipSayfasi)
#include "tst_siparistakipsayfasi.moc"
