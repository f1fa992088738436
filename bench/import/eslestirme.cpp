// List import benchmark: a dealer's list of codes matched and priced in one call
// (ListeEslestirme::eslestir) beside the same codes typed into the search one by one (the first
// page of ap_Liste, as AramaSonucu reads it and bench/search times it). Each way is timed as
// the client sees it and as server time alone (a count of the same call's rows in one
// statement: no transfer, no round trip per line). Prints medians, p95 and ratios.
//   b2b_bench_import CUSTOMER LIST-FILE   (connection from PGHOST, PGPORT, B2B_ISTEMCI_USER,
//                                          B2B_ISTEMCI_PASSWORD, PGDATABASE)

#include "../ortak/olcum.h"

#include "basket/listeeslestirme.h"
#include "db/query.h"
#include "search/aramasonucu.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <cstdio>

using namespace b2b;
using namespace b2b::bench;

namespace {

// A pass of 1,000 searches takes a thousand times one: fewer passes than olc's.
constexpr int kSeriTekrar = 5;

/** ap_Liste's parameters for a code typed into the quick search, as bench/search calls it. */
QList<AramaParametresi> kodAramasi(const QString &kod, const QString &cari)
{
    const QString bos = QStringLiteral("");
    return {{QStringLiteral("METIN"), kod},         {QStringLiteral("MARKA"), bos},     {QStringLiteral("CARIKOD"), cari},
            {QStringLiteral("ANAGRUP"), bos},       {QStringLiteral("ALTGRUP1"), bos},  {QStringLiteral("ALTGRUP2"), bos},
            {QStringLiteral("ARACMARKA"), bos},     {QStringLiteral("ARACMODEL"), bos}, {QStringLiteral("MUADIL"), bos},
            {QStringLiteral("TAMAMLAYICI"), bos},   {QStringLiteral("STOKDURUM"), bos}, {QStringLiteral("KMP"), false},
            {QStringLiteral("YENI"), false},        {QStringLiteral("ISPLASIYER"), false}};
}

void oran(QTextStream &out, const char *ad, const Olcum &liste, const Olcum &tek)
{
    out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
               .arg(QString::fromLatin1(ad), -28)
               .arg(liste.medyan / tek.medyan, 11, 'f', 3)
               .arg(liste.p95 / tek.p95, 8, 'f', 3)
               .arg(tek.medyan / liste.medyan, 11, 'f', 1)
               .arg(tek.p95 / liste.p95, 8, 'f', 1)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: b2b_bench_import CUSTOMER LIST-FILE\n");
        return 2;
    }
    const QString cari = QString::fromLocal8Bit(argv[1]);
    QFile dosya(QString::fromLocal8Bit(argv[2]));
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    QStringList kodlar = QString::fromUtf8(dosya.readAll()).split(QLatin1Char('\n'));
    while (!kodlar.isEmpty() && kodlar.last().isEmpty())
        kodlar.removeLast();

    Database db;
    db.open(baglanti(false));
    if (!ofisGirisi(db)) {
        std::fprintf(stderr, "the demo office login was refused\n");
        return 1;
    }
    QTextStream out(stdout);

    // What the list found, per way of matching, and what the first page of a search finds:
    // the times mean something only when both ways find the products.
    const RowSet sonuc = ListeEslestirme::eslestir(db, cari, kodlar);
    QMap<QString, int> yollar;
    QMap<int, QString> satirYolu;
    int fiyatli = 0;
    for (int i = 0; i < sonuc.size(); ++i) {
        satirYolu.insert(sonuc.value(i, QStringLiteral("SATIRNO")).toInt(), sonuc.text(i, QStringLiteral("ESLESME")));
        if (!sonuc.value(i, QStringLiteral("NETFIYAT")).isNull())
            ++fiyatli;
    }
    for (const QString &yol : std::as_const(satirYolu))
        ++yollar[yol.isEmpty() ? QStringLiteral("none") : yol];
    out << "customer " << cari << ", " << kodlar.size() << " lines, " << sonuc.size() << " rows (" << fiyatli
        << " priced); lines by match:";
    for (auto y = yollar.cbegin(); y != yollar.cend(); ++y)
        out << " " << y.key() << " " << y.value();
    out << Qt::endl;

    AramaSonucu arama(db);
    int bulunan = 0;
    qint64 aramaSatiri = 0;
    for (const QString &kod : std::as_const(kodlar)) {
        arama.ac(QStringLiteral("ap_Liste"), kodAramasi(kod, cari));
        bulunan += arama.yuklenen() > 0 ? 1 : 0;
        aramaSatiri += arama.yuklenen();
    }
    out << "single searches: " << bulunan << " of " << kodlar.size() << " codes found something, " << aramaSatiri
        << " rows on their first pages" << Qt::endl;

    const QString metin = kodlar.join(QLatin1Char('\n'));
    Query listeSunucu(db, QStringLiteral("SELECT count(*) AS n FROM dbo.ap_ListeEslestir(:CARI, :KODLAR)"),
                      CommandTimeout::LongReport);
    listeSunucu.bind(QStringLiteral("CARI"), cari).bind(QStringLiteral("KODLAR"), metin);
    // The first page of every code's search, server side in one statement.
    Query tekSunucu(db,
                    QStringLiteral("SELECT sum((SELECT count(*) FROM dbo.ap_AramaSayfasi('ap_Liste', k.kod, '', :CARI, '', '', '', "
                                   "'', '', '', '', '', false, false, false, 0, :ADET))) AS n "
                                   "FROM unnest(string_to_array(:KODLAR, E'\\n')) AS k(kod)"),
                    CommandTimeout::LongReport);
    tekSunucu.bind(QStringLiteral("CARI"), cari).bind(QStringLiteral("KODLAR"), metin).bind(QStringLiteral("ADET"), AramaSonucu::SayfaBoyu);

    const Olcum liste = olc([&] { ListeEslestirme::eslestir(db, cari, kodlar); });
    const Olcum listeS = olc([&] { listeSunucu.exec().next(); });
    const Olcum tek = olc([&] {
        for (const QString &kod : std::as_const(kodlar))
            arama.ac(QStringLiteral("ap_Liste"), kodAramasi(kod, cari));
    }, {}, kSeriTekrar);
    const Olcum tekS = olc([&] { tekSunucu.exec().next(); }, {}, kSeriTekrar);

    out << Qt::endl
        << "Times in ms for all " << kodlar.size() << " lines; list: " << kTekrar << " runs, single searches: " << kSeriTekrar
        << " runs (p95 = slowest)." << Qt::endl;
    tabloBasligi(out);
    satir(out, "list, client (eslestir)", liste, &tek);
    satir(out, "list, server time", listeS, &tekS);
    out << Qt::endl
        << "| ratio                        | list / single median | p95 | single / list median | p95 |" << Qt::endl
        << "|------------------------------|-------------:|---------:|-------------:|---------:|" << Qt::endl;
    oran(out, "client", liste, tek);
    oran(out, "server time", listeS, tekS);
    return 0;
}
