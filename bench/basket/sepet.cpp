// Basket benchmark: the basket page's calls on a 200-line basket of the benchmark database,
// as the client makes them (SepetIslemleri over the local socket), beside a naive client that
// computes the same per line, one round trip each. Prints medians, p95 and ratios naive / page.
//   b2b_bench_basket CUSTOMER   (connection from PGHOST, PGPORT, B2B_ISTEMCI_USER, B2B_ISTEMCI_PASSWORD, PGDATABASE)

#include "basket/sepetislemleri.h"
#include "core/textcodec.h"
#include "db/connectioninfo.h"
#include "db/database.h"
#include "db/procedurecall.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace b2b;

namespace {

constexpr int kTekrar = 21;

struct Olcum
{
    double medyan = 0;
    double p95 = 0;
};

/** Runs f once untimed (cache), then kTekrar times; hazirla runs untimed before each. */
Olcum olc(const std::function<void()> &f, const std::function<void()> &hazirla = {})
{
    std::vector<double> sureler;
    for (int i = 0; i <= kTekrar; ++i) {
        if (hazirla)
            hazirla();
        QElapsedTimer saat;
        saat.start();
        f();
        if (i > 0)
            sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
    }
    std::sort(sureler.begin(), sureler.end());
    return {sureler[sureler.size() / 2], sureler[std::min(sureler.size() - 1, sureler.size() * 95 / 100)]};
}

QString env(const char *ad, const char *varsayilan = "")
{
    const QByteArray deger = qgetenv(ad);
    return QString::fromLocal8Bit(deger.isEmpty() ? QByteArray(varsayilan) : deger);
}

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

void satir(QTextStream &out, const char *islem, const Olcum &o, const Olcum *saf)
{
    out << QStringLiteral("| %1 | %2 | %3 | ").arg(QString::fromLatin1(islem), -28).arg(o.medyan, 7, 'f', 1).arg(o.p95, 7, 'f', 1);
    if (saf)
        out << QStringLiteral("%1 | %2 | %3 / %4 |")
                   .arg(saf->medyan, 7, 'f', 1)
                   .arg(saf->p95, 7, 'f', 1)
                   .arg(saf->medyan / o.medyan, 5, 'f', 1)
                   .arg(saf->p95 / o.p95, 5, 'f', 1);
    else
        out << QStringLiteral("      – |       – |           – |");
    out << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: b2b_bench_basket CUSTOMER\n");
        return 2;
    }
    ConnectionInfo info;
    info.host = env("PGHOST", "localhost");
    info.port = env("PGPORT", "5432").toInt();
    info.userName = env("B2B_ISTEMCI_USER", "b2b_istemci");
    info.password = env("B2B_ISTEMCI_PASSWORD", "b2b");
    info.database = env("PGDATABASE", "b2b_bench_search");
    info.applicationName = QStringLiteral("bench.t1.v0");
    Database db;
    db.open(info);

    // The demo's office user may act for every customer.
    ProcedureCall giris(db, QStringLiteral("ap_LoginKontrolNew"));
    Query &sonuc = giris.input(QStringLiteral("GIRISKODU"), QStringLiteral("OFIS"))
                       .input(QStringLiteral("PASS"), Md5Hex(QStringLiteral("demo123")))
                       .input(QStringLiteral("TERMINALNO"), 1)
                       .input(QStringLiteral("ISPLASIYER"), true)
                       .input(QStringLiteral("ISKONTROL"), true)
                       .input(QStringLiteral("HDDID"), QString())
                       .input(QStringLiteral("CPUID"), QString())
                       .input(QStringLiteral("PRODUCTID"), QString())
                       .input(QStringLiteral("WANIP"), QString())
                       .input(QStringLiteral("LANIP"), QString())
                       .exec()
                       .rows();
    if (!sonuc.next() || sonuc.integer(QStringLiteral("SONUC")) != 0) {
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

    out << Qt::endl
        << "| operation                    |  median |     p95 | naive median | naive p95 | ratio median / p95 |" << Qt::endl
        << "|------------------------------|--------:|--------:|-------------:|----------:|-------------------:|" << Qt::endl;
    satir(out, "open (ap_Sepet with totals)", ac, &acSaf);
    satir(out, "mark all / unmark all", isaretle, &isaretleSaf);
    satir(out, "delete one line", sil, nullptr);
    satir(out, "reopen after the delete", yeniden, &yenidenSaf);
    return 0;
}
