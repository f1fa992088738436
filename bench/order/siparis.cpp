// Order benchmark: placing the order of a 200-line basket as the client does (one call of
// ap_SiparisKaydetDepo) beside a naive client that writes the order line by line in one
// transaction; and the office's approval list of about 2,000 waiting orders as the page reads
// it (ap_BekleyenSiparis) beside a naive list that counts each order's lines with a query of
// its own. Prints medians, p95 and ratios naive / client.
//   b2b_bench_order CUSTOMER   (PGHOST, PGPORT, PGDATABASE; the client role from B2B_ISTEMCI_USER and
//                               B2B_ISTEMCI_PASSWORD; the administrator, who lays out baskets, from PGUSER)

#include "../ortak/olcum.h"

#include "db/query.h"
#include "db/transaction.h"
#include "order/siparisgonderimi.h"
#include "order/siparisonayi.h"

#include <QCoreApplication>

#include <cstdio>

using namespace b2b;
using namespace b2b::bench;

namespace {

/** The same 200 active products each time, all marked, entered by the office user. */
void sepetiDoldur(Database &yonetici, const QString &cari)
{
    Query(yonetici, QStringLiteral("DELETE FROM dbo.tb_sepet WHERE cari_kodu = :CARI")).bind(QStringLiteral("CARI"), cari).exec();
    Query(yonetici, QStringLiteral("INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                   "terminal_no, kayit_id, sp_onay) "
                                   "SELECT :CARI, u.STOK_KODU, 1 + u.n % 5, 'E', 'OFIS', 1, 'OFIS', 1 FROM bench_urunler u"))
        .bind(QStringLiteral("CARI"), cari)
        .exec();
}

/** The order written by a naive client: the header, then one statement per line and per delete. */
void satirSatirSiparis(Database &yonetici, const QString &cari)
{
    Transaction islem(yonetici);
    Query baslik(yonetici, QStringLiteral("INSERT INTO dbo.tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, "
                                          "terminal_no, SEVKFIRMA) VALUES (:CARI, :CARI, 'E', 'OFIS', 1, 'HIZIR KARGO') "
                                          "RETURNING siparis_no"));
    baslik.bind(QStringLiteral("CARI"), cari).exec();
    baslik.next();
    const int no = baslik.integer(QStringLiteral("siparis_no"));
    Query satirlar(yonetici, QStringLiteral("SELECT inckeyno FROM dbo.tb_sepet WHERE cari_kodu = :CARI AND sp_onay = 1 "
                                            "ORDER BY inckeyno FOR UPDATE"));
    satirlar.bind(QStringLiteral("CARI"), cari).exec();
    QList<int> anahtarlar;
    while (satirlar.next())
        anahtarlar << satirlar.integer(QStringLiteral("inckeyno"));
    Query kalem(yonetici, QStringLiteral("INSERT INTO dbo.tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, "
                                         "brutfiyat, kdv_orani, netfiyat, KAYIT_ID, GONDEREN_ID) "
                                         "SELECT :NO, :SIRA, b.cari_kodu, b.stok_kodu, b.miktar, s.LISTE_FIAT, s.KDV_ORANI, "
                                         "dbo.af_CariNetFiyat(b.stok_kodu, b.cari_kodu, b.cep_isk, b.OZELFIYAT), 'OFIS', 'OFIS' "
                                         "FROM dbo.tb_sepet b JOIN dbo.tb_stoksabit s ON s.STOK_KODU = b.stok_kodu "
                                         "WHERE b.inckeyno = :KEY"));
    Query sil(yonetici, QStringLiteral("DELETE FROM dbo.tb_sepet WHERE inckeyno = :KEY"));
    int sira = 0;
    for (const int anahtar : anahtarlar) {
        kalem.bind(QStringLiteral("NO"), no).bind(QStringLiteral("SIRA"), ++sira).bind(QStringLiteral("KEY"), anahtar).exec();
        sil.bind(QStringLiteral("KEY"), anahtar).exec();
    }
    Query(yonetici, QStringLiteral("SELECT dbo.af_SiparisToplamla(:NO)")).bind(QStringLiteral("NO"), no).exec();
}

/** The approval list of a naive client: the waiting orders, then each one's line count. */
int satirSatirListe(Database &yonetici)
{
    Query siparisler(yonetici, QStringLiteral("SELECT s.siparis_no, c.cari_isim FROM dbo.tb_siparis s "
                                              "LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu "
                                              "WHERE s.onaylanmis IN ('H', 'X') AND s.kilitli = 'H' ORDER BY s.siparis_no"));
    siparisler.exec();
    Query adet(yonetici, QStringLiteral("SELECT count(*) AS n FROM dbo.tb_siparisdetay WHERE siparis_no = :NO"));
    int toplam = 0;
    while (siparisler.next()) {
        adet.bind(QStringLiteral("NO"), siparisler.integer(QStringLiteral("siparis_no"))).exec();
        adet.next();
        toplam += adet.integer(QStringLiteral("n"));
    }
    return toplam;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: b2b_bench_order CUSTOMER\n");
        return 2;
    }
    const QString cari = QString::fromLocal8Bit(argv[1]);
    Database db;
    db.open(baglanti(false));
    if (!ofisGirisi(db)) {
        std::fprintf(stderr, "the demo office login was refused\n");
        return 1;
    }
    Database yonetici;
    yonetici.open(baglanti(true));
    Query(yonetici, QStringLiteral("CREATE TEMP TABLE bench_urunler AS SELECT s.STOK_KODU, row_number() OVER () AS n "
                                   "FROM (SELECT STOK_KODU FROM dbo.tb_stoksabit WHERE AKTIF = 'E' "
                                   "ORDER BY md5(STOK_KODU) LIMIT 200) s"))
        .exec();

    SiparisTalebi talep;
    talep.kapsam = SepetKapsami{.cariKodu = cari, .plasiyermi = QStringLiteral("E"), .plasiyerKodu = QStringLiteral("OFIS"),
                                .terminalNo = 1, .tumu = true};
    talep.sevkFirma = QStringLiteral("HIZIR KARGO");
    const auto doldur = [&] { sepetiDoldur(yonetici, cari); };
    const Olcum ver = olc([&] { SiparisGonderimi::kaydet(db, talep); }, doldur);
    const Olcum verSaf = olc([&] { satirSatirSiparis(yonetici, cari); }, doldur);

    const RowSet liste = SiparisOnayi::bekleyenler(db, true);
    QTextStream out(stdout);
    out << "customer " << cari << ", 200 lines per order; approval list of " << liste.size() << " orders" << Qt::endl;
    const Olcum onay = olc([&] { SiparisOnayi::bekleyenler(db, true); });
    const Olcum onaySaf = olc([&] { satirSatirListe(yonetici); });

    tabloBasligi(out);
    satir(out, "place a 200-line order", ver, &verSaf);
    satir(out, "open the approval list", onay, &onaySaf);
    return 0;
}
