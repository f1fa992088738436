#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "search/aramakriterleri.h"
#include "search/aramaparametreleri.h"
#include "search/aramasonucu.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

const QString cari = QStringLiteral("120.01.0001");

QList<AramaParametresi> parametreler(const QString &metin, const QString &stokDurumu = QString())
{
    AramaKriterleri k;
    k.hizliArama = metin;
    if (!stokDurumu.isEmpty())
        k.stokDurumu = {1, stokDurumu, QString()};
    TProgramUser user;
    user.CariKodu = cari;
    return aramaParametreleri(k, user, {});
}

} // namespace

/**
 * The search rows as the grid reads them: 200 rows a page, the same rows in the same order as
 * the list procedure itself, nothing held open on the connection between pages, and what
 * was read kept when the connection is lost.
 */
class TestAramaSonucu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sayfalar_data();
    void sayfalar();
    void yeniAramaOncekininYerineGecer();
    void kopanBaglanti();
    void hataliProsedur_data();
    void hataliProsedur();

private:
    /** Every row of the procedure called directly, each as its columns by upper-case name. */
    QList<QVariantMap> dogrudan(const QString &prosedur, const QList<AramaParametresi> &p);
    /** What the search's connection is doing: "idle", "idle in transaction" ... */
    QString aramaBaglantisiDurumu();
    int aramaBaglantisiniKes();

    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mAna;
    /** The connection the results read from, told apart on the server by its name. */
    Database mArama;
};

void TestAramaSonucu::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    // The administrator's connection sets rows up and reads the procedures directly; the
    // results read through the program's, as office staff (any customer's prices).
    mAna.open(mTestDb->yonetici());
    test::oturumAc(mAna, QStringLiteral("OFIS"), true);
    mArama.open(mTestDb->info(QStringLiteral("arama")));
    test::oturumAc(mArama, QStringLiteral("OFIS"), true);
}

QList<QVariantMap> TestAramaSonucu::dogrudan(const QString &prosedur, const QList<AramaParametresi> &p)
{
    const auto q = test::cagir(mAna, prosedur, p, CommandTimeout::RunTime);
    QList<QVariantMap> satirlar;
    while (q->next()) {
        QVariantMap satir;
        for (const QString &sutun : q->columnNames())
            satir.insert(sutun.toUpper(), q->value(sutun));
        satirlar.append(satir);
    }
    return satirlar;
}

QString TestAramaSonucu::aramaBaglantisiDurumu()
{
    Query q(mAna, QStringLiteral("SELECT state FROM pg_stat_activity WHERE application_name = 'arama'"
                                 " AND datname = current_database()"));
    q.exec();
    return q.next() ? q.text(QStringLiteral("state")) : QString();
}

int TestAramaSonucu::aramaBaglantisiniKes()
{
    Query q(mAna, QStringLiteral("SELECT count(pg_terminate_backend(pid)) AS kesilen FROM pg_stat_activity"
                                 " WHERE application_name = 'arama' AND datname = current_database()"));
    q.exec();
    q.next();
    return q.integer(QStringLiteral("kesilen"));
}

void TestAramaSonucu::sayfalar_data()
{
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("stokDurumu");

    // The demo's 401 products all carry an "A"; two pages and a short third.
    QTest::newRow("genis") << "ap_Liste" << "A" << "";
    QTest::newRow("genis, resimli") << "ap_ListeNew" << "A" << "";
    QTest::newRow("stok durumu, iki sayfa") << "ap_Liste" << "" << "S1";
    QTest::newRow("tek sayfa") << "ap_Liste" << "FREN" << "";
    QTest::newRow("bos") << "ap_Liste" << "ZZQXJ YOKBOYLE" << "";
}

void TestAramaSonucu::sayfalar()
{
    QFETCH(QString, prosedur);
    QFETCH(QString, metin);
    QFETCH(QString, stokDurumu);

    const QList<AramaParametresi> p = parametreler(metin, stokDurumu);
    const QList<QVariantMap> beklenen = dogrudan(prosedur, p);

    AramaSonucu sonuc(mArama);
    sonuc.ac(prosedur, p);
    // Between pages the connection holds no transaction, hence no snapshot and no locks.
    QCOMPARE(aramaBaglantisiDurumu(), QStringLiteral("idle"));
    QVERIFY(sonuc.acik());
    QCOMPARE(sonuc.toplam(), beklenen.size());
    QCOMPARE(sonuc.yuklenen(), qMin(int(beklenen.size()), AramaSonucu::IlkSayfaBoyu));
    QCOMPARE(sonuc.dahaVar(), beklenen.size() > AramaSonucu::IlkSayfaBoyu);
    QVERIFY(sonuc.alanVar(QStringLiteral("arama_toplam")));
    QVERIFY(!sonuc.alanVar(QStringLiteral("YOK_BOYLE_ALAN")));

    int sayfa = 1;
    while (sonuc.dahaVar()) {
        const int once = sonuc.yuklenen();
        QCOMPARE(sonuc.sonrakiSayfa(), qMin(int(beklenen.size()) - once, AramaSonucu::SayfaBoyu));
        ++sayfa;
    }
    const int sonrakiler = qMax(0, int(beklenen.size()) - AramaSonucu::IlkSayfaBoyu);
    QCOMPARE(sayfa, 1 + (sonrakiler + AramaSonucu::SayfaBoyu - 1) / AramaSonucu::SayfaBoyu);
    QCOMPARE(sonuc.sonrakiSayfa(), 0);
    QCOMPARE(sonuc.yuklenen(), beklenen.size());
    QCOMPARE(aramaBaglantisiDurumu(), QStringLiteral("idle"));

    for (int satir = 0; satir < beklenen.size(); ++satir) {
        for (auto alan = beklenen[satir].cbegin(); alan != beklenen[satir].cend(); ++alan) {
            if (sonuc.deger(satir, alan.key()) != alan.value())
                QFAIL(qPrintable(QStringLiteral("satır %1, %2: %3 yerine %4").arg(satir).arg(alan.key(),
                      sonuc.deger(satir, alan.key()).toString(), alan.value().toString())));
        }
    }
    QCOMPARE(sonuc.deger(0, QStringLiteral("Stok_Kodu")), sonuc.deger(0, QStringLiteral("STOK_KODU")));
    QVERIFY(!sonuc.deger(int(beklenen.size()), QStringLiteral("stok_kodu")).isValid());
    QVERIFY(!sonuc.deger(0, QStringLiteral("YOK_BOYLE_ALAN")).isValid());

    sonuc.kapat();
    QVERIFY(!sonuc.acik());
    QCOMPARE(sonuc.yuklenen(), 0);
    QCOMPARE(sonuc.toplam(), 0);
}

void TestAramaSonucu::yeniAramaOncekininYerineGecer()
{
    AramaSonucu sonuc(mArama);
    sonuc.ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    QVERIFY(sonuc.dahaVar());

    // The next search starts over: its first page, not a further page of the previous one.
    const QList<QVariantMap> fren = dogrudan(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("FREN")));
    sonuc.ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("FREN")));
    QCOMPARE(sonuc.yuklenen(), qMin(int(fren.size()), AramaSonucu::IlkSayfaBoyu));
    QCOMPARE(sonuc.toplam(), fren.size());
    QCOMPARE(sonuc.dahaVar(), fren.size() > AramaSonucu::IlkSayfaBoyu);
    QCOMPARE(sonuc.deger(0, QStringLiteral("stok_kodu")), fren.first().value(QStringLiteral("STOK_KODU")));

    const QList<QVariantMap> hepsi = dogrudan(QStringLiteral("ap_ListeNew"), parametreler(QStringLiteral("A")));
    sonuc.ac(QStringLiteral("ap_ListeNew"), parametreler(QStringLiteral("A")));
    QCOMPARE(sonuc.sonrakiSayfa(), AramaSonucu::SayfaBoyu);
    // The first row of the second page follows the last of the first.
    QCOMPARE(sonuc.deger(AramaSonucu::IlkSayfaBoyu, QStringLiteral("STOK_KODU")),
             hepsi[AramaSonucu::IlkSayfaBoyu].value(QStringLiteral("STOK_KODU")));
}

void TestAramaSonucu::kopanBaglanti()
{
    AramaSonucu sonuc(mArama);
    sonuc.ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    QCOMPARE(aramaBaglantisiniKes(), 1);

    try {
        sonuc.sonrakiSayfa();
        QFAIL("the page of a lost connection was read");
    } catch (const DbError &hata) {
        QVERIFY2(hata.connectionLost(), qPrintable(hata.text()));
    }
    // What was read stays on screen; no further page is offered.
    QVERIFY(sonuc.acik());
    QCOMPARE(sonuc.yuklenen(), AramaSonucu::IlkSayfaBoyu);
    QVERIFY(!sonuc.dahaVar());
    QCOMPARE(sonuc.sonrakiSayfa(), 0);

    // Once the connection is back, a new search reads its pages again.
    mArama.close();
    mArama.open(mTestDb->info(QStringLiteral("arama")));
    test::oturumAc(mArama, QStringLiteral("OFIS"), true);
    sonuc.ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    QCOMPARE(sonuc.yuklenen(), AramaSonucu::IlkSayfaBoyu);
    QCOMPARE(sonuc.sonrakiSayfa(), AramaSonucu::SayfaBoyu);
}

void TestAramaSonucu::hataliProsedur_data()
{
    QTest::addColumn<QString>("prosedur");
    QTest::newRow("bilinmeyen") << "ap_Yok";
    QTest::newRow("ek komut") << "ap_Liste(); DROP TABLE dbo.tb_stoksabit; --";
    QTest::newRow("bos") << "";
}

void TestAramaSonucu::hataliProsedur()
{
    QFETCH(QString, prosedur);

    AramaSonucu sonuc(mArama);
    sonuc.ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    QVERIFY_THROWS_EXCEPTION(DbError, sonuc.ac(prosedur, parametreler(QStringLiteral("A"))));
    QVERIFY(!sonuc.acik());
    QCOMPARE(sonuc.yuklenen(), 0);
    QVERIFY(!sonuc.dahaVar());
    QCOMPARE(aramaBaglantisiDurumu(), QStringLiteral("idle"));

    sonuc.ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("FREN")));
    QVERIFY(sonuc.acik());
    QVERIFY(sonuc.yuklenen() > 0);
    Query kalan(mAna, QStringLiteral("SELECT count(*) AS adet FROM dbo.tb_stoksabit"));
    kalan.exec();
    QVERIFY(kalan.next());
    QVERIFY(kalan.integer(QStringLiteral("adet")) > 0);
}

QTEST_GUILESS_MAIN(TestAramaSonucu)
#include "tst_aramasonucu.moc"
