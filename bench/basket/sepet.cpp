// Basket benchmark: the basket page's calls on a 200-line basket of the benchmark database,
// as the client makes them (SepetIslemleri over the local socket), beside a naive client that
// computes the same per line, one round trip each. Prints medians, p95 and ratios naive / page.
//   b2b_bench_basket CUSTOMER   (connection from PGHOST, PGPORT, B2B_ISTEMCI_USER, B2B_ISTEMCI_PASSWORD, PGDATABASE)

#include "../ortak/olcum.h"

#include "basket/sepetislemleri.h"
#include "db/query.h"

#include <QCoreApplication>

#include <cstdio>

using namespace b2b;
using namespace b2b::bench;

namespace {

/** The listing and totals worked out by a naive client: the lines, then one pricing query per line. */
SepetToplamlari satirSatir(Database &db, const SepetKapsami &kapsam)
{
    Query satirlar(db, QStringLiteral("SELECT stok_kodu, miktar, cep_isk, OZELFIYAT, sp_onay FROM tb_sepet "
                                      "WHERE cari_kodu = :CARI ORDER BY inckeyno"));
    satirlar.bind(QStringLiteral("CARI"), kapsam.cariKodu).exec();
    Query fiyat(db, QStringLiteral("SELECT l.LISTE_FIAT, l.KDV_ORANI, l.STOK_ADI, l.STOK_DURUM, l.STOK_BAKIYE, "
                                   "dbo.af_CariNetFiyat(l.STOK_KODU, :CARI, :CEP, :OZEL) AS NET, "
                                   "dbo.af_CariNetFiyat(l.STOK_KODU, :CARI, 0, 0) AS SATIRNET "
                                   "FROM vw_liste l WHERE l.STOK_KODU = :KOD"));
    SepetToplamlari t;
    while (satirlar.next()) {
        fiyat.bind(QStringLiteral("CARI"), kapsam.cariKodu)
            .bind(QStringLiteral("CEP"), satirlar.real(QStringLiteral("cep_isk")))
            .bind(QStringLiteral("OZEL"), satirlar.real(QStringLiteral("OZELFIYAT")))
            .bind(QStringLiteral("KOD"), satirlar.text(QStringLiteral("stok_kodu")))
            .exec();
        if (!fiyat.next() || satirlar.integer(QStringLiteral("sp_onay")) != 1)
            continue;
        const double miktar = satirlar.real(QStringLiteral("miktar"));
        const double brut = miktar * fiyat.real(QStringLiteral("LISTE_FIAT"));
        const double net = miktar * fiyat.real(QStringLiteral("NET"));
        t.brutTutar += brut;
        t.satirIsk += brut - miktar * fiyat.real(QStringLiteral("SATIRNET"));
        t.toplamIsk += brut - net;
        t.kdv += net * fiyat.real(QStringLiteral("KDV_ORANI")) / 100;
    }
    return t;
}

/** Marks or unmarks the lines one statement each, as a naive client would. */
void satirSatirIsaretle(Database &db, const QList<int> &anahtarlar, bool onay)
{
    for (const int anahtar : anahtarlar)
        SepetIslemleri::isaretle(db, anahtar, onay);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: b2b_bench_basket CUSTOMER\n");
        return 2;
    }
    Database db;
    db.open(baglanti(false));
    if (!ofisGirisi(db)) {
        std::fprintf(stderr, "the demo office login was refused\n");
        return 1;
    }

    SepetKapsami kapsam;
    kapsam.cariKodu = QString::fromLocal8Bit(argv[1]);
    kapsam.plasiyermi = QStringLiteral("E");
    kapsam.plasiyerKodu = QStringLiteral("OFIS");
    kapsam.terminalNo = 1;
    kapsam.tumu = true;

    const SepetDurumu durum = SepetIslemleri::ac(db, kapsam);
    QList<int> anahtarlar;
    for (int i = 0; i < durum.satirlar.size(); ++i)
        anahtarlar << durum.satirlar.value(i, QStringLiteral("INCKEYNO")).toInt();
    // The two ways must agree before their times mean anything (per-line rounding aside).
    const SepetToplamlari saf = satirSatir(db, kapsam);
    QTextStream out(stdout);
    out << "customer " << kapsam.cariKodu << ", " << anahtarlar.size() << " lines; gross " << durum.toplamlar.brutTutar
        << " (naive " << saf.brutTutar << "), VAT " << durum.toplamlar.kdv << " (naive " << saf.kdv << ")" << Qt::endl;

    const Olcum ac = olc([&] { SepetIslemleri::ac(db, kapsam); });
    const Olcum acSaf = olc([&] { satirSatir(db, kapsam); });
    bool onay = false;
    const Olcum isaretle = olc([&] { SepetIslemleri::tumunuIsaretle(db, kapsam, onay); }, [&] { onay = !onay; });
    const Olcum isaretleSaf = olc([&] { satirSatirIsaretle(db, anahtarlar, onay); }, [&] { onay = !onay; });
    SepetIslemleri::tumunuIsaretle(db, kapsam, true);

    // One line goes and comes back between runs, so every run deletes from 200 lines.
    const int silinen = anahtarlar.at(anahtarlar.size() / 2);
    Query satirOku(db, QStringLiteral("SELECT stok_kodu, miktar FROM tb_sepet WHERE inckeyno = :KEY"));
    satirOku.bind(QStringLiteral("KEY"), silinen).exec();
    satirOku.next();
    const QString stokKodu = satirOku.text(QStringLiteral("stok_kodu"));
    const double miktar = satirOku.real(QStringLiteral("miktar"));
    const auto geriKoy = [&] {
        Query(db, QStringLiteral("INSERT INTO tb_sepet (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                 "terminal_no, kayit_id, sp_onay) SELECT :KEY, :CARI, :KOD, :MIKTAR, 'E', 'OFIS', 1, 'OFIS', 1 "
                                 "WHERE NOT EXISTS (SELECT 1 FROM tb_sepet WHERE inckeyno = :KEY)"))
            .bind(QStringLiteral("KEY"), silinen)
            .bind(QStringLiteral("CARI"), kapsam.cariKodu)
            .bind(QStringLiteral("KOD"), stokKodu)
            .bind(QStringLiteral("MIKTAR"), miktar)
            .exec();
    };
    const Olcum sil = olc([&] { SepetIslemleri::satirSil(db, silinen); }, geriKoy);
    const Olcum yeniden = olc([&] { SepetIslemleri::ac(db, kapsam); }, [&] {
        geriKoy();
        SepetIslemleri::satirSil(db, silinen);
    });
    const Olcum yenidenSaf = olc([&] { satirSatir(db, kapsam); }, [&] {
        geriKoy();
        SepetIslemleri::satirSil(db, silinen);
    });
    geriKoy();

    tabloBasligi(out);
    satir(out, "open (ap_Sepet with totals)", ac, &acSaf);
    satir(out, "mark all / unmark all", isaretle, &isaretleSaf);
    satir(out, "delete one line", sil, nullptr);
    satir(out, "reopen after the delete", yeniden, &yenidenSaf);
    return 0;
}
