// ERP transfer benchmark: SiparisAktarimi::aktar, the post into the ERP's tables and the
// write-back on the central order, for waiting orders of 100 lines (one call each) and of 5
// lines (one call each), then 50 orders of 5 lines one after another as the approval list
// transfers a selection. Prints medians, p95, the 50-order total beside 50 times the single
// median, and the round trips of a 100-line transfer per statement.
//   b2b_bench_erp NOTE   (the waiting orders whose note is NOTE, made by bench/erp/run;
//                         PGHOST, PGPORT, PGDATABASE; the client role from B2B_ISTEMCI_USER and
//                         B2B_ISTEMCI_PASSWORD; the ERP user from B2B_ERP_USER and B2B_ERP_PASSWORD,
//                         netsis by default; the administrator, who reads the orders and checks
//                         what the ERP holds afterwards, from PGUSER)

#include "../ortak/olcum.h"
#include "roundtrips.h"

#include "core/tproperties.h"
#include "db/query.h"
#include "erp/netsis.h"
#include "order/siparisaktarimi.h"

#include <QCoreApplication>
#include <QMap>

#include <cstdio>
#include <stdexcept>

using namespace b2b;
using namespace b2b::bench;

namespace {

/** The goal for the median transfer of a 100-line order, ms. */
constexpr double kHedefMs = 150;
constexpr int kTopluAdet = 50;
/** 100-line orders transferred once more with the round trips recorded. */
constexpr int kDokumAdet = 3;
const QString kSeri = QStringLiteral("BE");

/** The ERP company of the benchmark database, on the same server, as the ERP user. */
erp::ErpHesabi erpHesabi()
{
    ConnectionInfo sunucu = baglanti(false);
    const QString sirket = sunucu.database;
    sunucu.userName.clear();
    sunucu.password.clear();
    sunucu.database.clear();
    return {.sunucu = sunucu,
            .sirket = sirket,
            .kullanici = env("B2B_ERP_USER", "netsis"),
            .sifre = env("B2B_ERP_PASSWORD", "netsis")};
}

/** The waiting orders of the run with that many lines, oldest first. */
QList<int> bekleyenler(Database &yonetici, const QString &siparisNotu, int satirSayisi)
{
    Query q(yonetici, QStringLiteral("SELECT s.siparis_no FROM dbo.tb_siparis s "
                                     "WHERE s.siparis_not = :NOT AND s.onaylanmis = 'H' AND s.kilitli = 'H' "
                                     "AND (SELECT count(*) FROM dbo.tb_siparisdetay d WHERE d.siparis_no = s.siparis_no) = :SATIR "
                                     "ORDER BY s.siparis_no"));
    q.bind(QStringLiteral("NOT"), siparisNotu).bind(QStringLiteral("SATIR"), satirSayisi).exec();
    QList<int> nolar;
    while (q.next())
        nolar << q.integer(QStringLiteral("siparis_no"));
    return nolar;
}

/** The request of the approval list's transfer: a number drawn from the series, today's date. */
AktarimIstegi istegi(int siparisNo)
{
    AktarimIstegi istek;
    istek.siparisNo = siparisNo;
    istek.numaraCek = true;
    istek.seri = kSeri;
    istek.tarih = QDate::currentDate();
    return istek;
}

/** Transfers one order; anything but a transfer ends the run, so nothing untransferred is timed. */
void aktar(SiparisAktarimi &aktarim, int siparisNo)
{
    AktarimIstegi istek = istegi(siparisNo);
    if (aktarim.aktar(istek) != AktarimSonucu::Aktarildi || istek.belgeNo.isEmpty())
        throw std::runtime_error("order " + std::to_string(siparisNo) + " was not transferred");
}

/** Times one transfer per order of the list, as olc does: the first untimed. */
Olcum tekTek(SiparisAktarimi &aktarim, const QList<int> &nolar)
{
    int sira = -1;
    return olc([&] { aktar(aktarim, nolar.at(sira)); }, [&] { ++sira; });
}

/**
 * What the ERP holds for the run's orders (numbered from ilk on): one document per transferred
 * order with as many lines as the order. Throws when it does not.
 */
QString erpDenetimi(Database &yonetici, const QString &siparisNotu, int ilk, int aktarilan)
{
    Query q(yonetici, QStringLiteral("WITH r AS (SELECT s.siparis_no, s.entegre_no FROM dbo.tb_siparis s "
                                     "           WHERE s.siparis_not = :NOT AND s.siparis_no >= :ILK AND s.onaylanmis = 'E') "
                                     "SELECT (SELECT count(*) FROM r) AS siparis, "
                                     "       (SELECT count(*) FROM r JOIN dbo.TBLSIPAMAS m ON m.FTIRSIP = '6' "
                                     "          AND m.FATIRS_NO = r.entegre_no AND m.ACIKLAMA = r.siparis_no::text) AS belge, "
                                     "       (SELECT count(*) FROM r JOIN dbo.tb_siparisdetay d ON d.siparis_no = r.siparis_no) AS kalem, "
                                     "       (SELECT count(*) FROM r JOIN dbo.TBLSIPATRA t ON t.STHAR_FTIRSIP = '6' "
                                     "          AND t.FISNO = r.entegre_no) AS erp_kalem"));
    q.bind(QStringLiteral("NOT"), siparisNotu).bind(QStringLiteral("ILK"), ilk).exec();
    q.next();
    const int siparis = q.integer(QStringLiteral("siparis"));
    const int belge = q.integer(QStringLiteral("belge"));
    const int kalem = q.integer(QStringLiteral("kalem"));
    const int erpKalem = q.integer(QStringLiteral("erp_kalem"));
    const QString durum = QStringLiteral("%1 orders transferred, %2 ERP documents, %3 lines in the ERP for %4 ordered")
                              .arg(siparis)
                              .arg(belge)
                              .arg(erpKalem)
                              .arg(kalem);
    if (siparis != aktarilan || belge != aktarilan || erpKalem != kalem)
        throw std::runtime_error("the ERP does not hold what was transferred: " + durum.toStdString());
    return durum;
}

QString kisalt(QString metin, int uzunluk)
{
    metin = metin.simplified();
    return metin.size() <= uzunluk ? metin : metin.left(uzunluk - 1) + QChar(0x2026);
}

/** The round trips of the recorded transfers per transfer and statement, the costliest first. */
void dokumYaz(QTextStream &out, double aktarimMs, int aktarimSayisi)
{
    struct Cumle
    {
        QString baglanti, metin;
        long long gidis = 0, sure = 0, calisma = 0;
    };
    QMap<std::pair<QString, QString>, Cumle> cumleler;
    long long gidis = 0, sure = 0;
    for (const RoundTrips &r : recordedRoundTrips()) {
        Cumle &c = cumleler[{r.user, r.statement}];
        c.baglanti = r.user;
        c.metin = r.kind == QLatin1String("connect") ? QStringLiteral("(connecting)") : r.statement;
        c.gidis += r.count;
        c.sure += r.nanos;
        if (r.kind != QLatin1String("prepare") && r.kind != QLatin1String("deallocate"))
            c.calisma += r.nanos;
        gidis += r.count;
        sure += r.nanos;
    }
    std::vector<Cumle> sirali(cumleler.cbegin(), cumleler.cend());
    std::sort(sirali.begin(), sirali.end(), [](const Cumle &a, const Cumle &b) { return a.sure > b.sure; });
    const double n = aktarimSayisi;
    const auto ms = [n](long long nanos) { return double(nanos) / n / 1e6; };
    out << Qt::endl
        << "One 100-line transfer (mean of " << aktarimSayisi << ", recorded): " << QString::number(aktarimMs, 'f', 1)
        << " ms, of which " << QString::number(ms(sure), 'f', 1) << " ms waiting in libpq for " << gidis / n
        << " round trips; by statement (round trips: prepare, execute and deallocate of each statement the program runs):"
        << Qt::endl
        << Qt::endl
        << "| connection  | statement                                                              | round trips |    ms | execute ms |" << Qt::endl
        << "|-------------|------------------------------------------------------------------------|------------:|------:|-----------:|" << Qt::endl;
    const auto satir = [&](const QString &baglanti, const QString &metin, long long g, long long s, long long c) {
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                   .arg(baglanti, -11)
                   .arg(kisalt(metin, 70), -70)
                   .arg(g / n, 11, 'f', 1)
                   .arg(ms(s), 5, 'f', 1)
                   .arg(ms(c), 10, 'f', 1)
            << Qt::endl;
    };
    Cumle diger;
    int digerAdet = 0;
    for (const Cumle &c : sirali) {
        if (ms(c.sure) >= 0.5) {
            satir(c.baglanti, c.metin, c.gidis, c.sure, c.calisma);
        } else {
            diger.gidis += c.gidis;
            diger.sure += c.sure;
            diger.calisma += c.calisma;
            ++digerAdet;
        }
    }
    if (digerAdet > 0)
        satir(QStringLiteral("both"), QStringLiteral("%1 other statements, under 0.5 ms each").arg(digerAdet), diger.gidis,
              diger.sure, diger.calisma);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: b2b_bench_erp NOTE\n");
        return 2;
    }
    const QString siparisNotu = QString::fromLocal8Bit(argv[1]);
    try {
        Database yonetici;
        yonetici.open(baglanti(true));
        const QList<int> yuzlukler = bekleyenler(yonetici, siparisNotu, 100);
        const QList<int> beslikler = bekleyenler(yonetici, siparisNotu, 5);
        if (yuzlukler.size() < kTekrar + 1 + kDokumAdet || beslikler.size() < kTekrar + 1 + kTopluAdet) {
            std::fprintf(stderr, "too few waiting orders: %lld of 100 lines, %lld of 5 lines\n", (long long)yuzlukler.size(),
                         (long long)beslikler.size());
            return 2;
        }

        Database db;
        db.open(baglanti(false));
        if (!ofisGirisi(db)) {
            std::fprintf(stderr, "the demo office login was refused\n");
            return 1;
        }
        const TProperties props;
        const erp::NetsisIslemleri netsis(erpHesabi(), nullptr);
        SiparisAktarimi aktarim(db, props, netsis);

        const Olcum yuz = tekTek(aktarim, yuzlukler.mid(0, kTekrar + 1));
        const Olcum bes = tekTek(aktarim, beslikler.mid(0, kTekrar + 1));

        // The approval list's run over a selection: one ERP account and transfer object for
        // all, the orders one after another.
        const QList<int> secilenler = beslikler.mid(kTekrar + 1, kTopluAdet);
        QElapsedTimer saat;
        saat.start();
        {
            const erp::NetsisIslemleri sayfaNetsis(erpHesabi(), nullptr);
            SiparisAktarimi sayfaAktarimi(db, props, sayfaNetsis);
            for (const int no : secilenler)
                aktar(sayfaAktarimi, no);
        }
        const double topluMs = double(saat.nsecsElapsed()) / 1e6;

        // Apart from the figures above: where a 100-line transfer's time goes, statement by statement.
        clearRecording();
        saat.restart();
        startRecording();
        for (const int no : yuzlukler.mid(kTekrar + 1, kDokumAdet))
            aktar(aktarim, no);
        stopRecording();
        const double dokumMs = double(saat.nsecsElapsed()) / 1e6 / kDokumAdet;

        QTextStream out(stdout);
        const int aktarilan = 2 * (kTekrar + 1) + kTopluAdet + kDokumAdet;
        out << "ERP company " << erpHesabi().sirket << ", series " << kSeri << "; "
            << erpDenetimi(yonetici, siparisNotu, std::min(yuzlukler.first(), beslikler.first()), aktarilan) << Qt::endl;
        dokumYaz(out, dokumMs, kDokumAdet);
        const auto satir = [&out](const char *aktarim, int adet, const QString &medyan, const QString &p95, const QString &toplam,
                                  double oran, const char *neyin) {
            out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                       .arg(QString::fromLatin1(aktarim), -37)
                       .arg(adet, 6)
                       .arg(medyan, 9)
                       .arg(p95, 6)
                       .arg(toplam, 8)
                       .arg(QStringLiteral("%1 = %2").arg(oran, 0, 'f', 2).arg(QString::fromLatin1(neyin)), -42)
                << Qt::endl;
        };
        const auto sayi = [](double ms) { return QString::number(ms, 'f', 1); };
        const QString yok = QStringLiteral("–");
        out << Qt::endl
            << "| transfer                              | orders | median ms | p95 ms | total ms | ratio                                      |" << Qt::endl
            << "|---------------------------------------|-------:|----------:|-------:|---------:|--------------------------------------------|" << Qt::endl;
        satir("100-line order, one call each", kTekrar, sayi(yuz.medyan), sayi(yuz.p95), yok, yuz.medyan / kHedefMs,
              "median / goal of 150 ms");
        satir("5-line order, one call each", kTekrar, sayi(bes.medyan), sayi(bes.p95), yok, yuz.medyan / bes.medyan,
              "100-line median / 5-line median");
        satir("50 orders of 5 lines as the list does", kTopluAdet, yok, yok, sayi(topluMs), topluMs / (kTopluAdet * bes.medyan),
              "total / (50 x 5-line median)");
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "b2b_bench_erp: %s\n", e.what());
        return 1;
    }
}
