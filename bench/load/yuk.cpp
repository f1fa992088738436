/*
 * Runs the load benchmark in one or two phases against the server. For each phase, evre first uses
 * an administrator connection to sample search criteria, choose the client logins, set their
 * password and record a baseline. It then closes that connection, starts one thread per dealer and
 * office client plus an optional fault thread, and waits out the duration. It checks the
 * invariants while client connections stay open, releases and joins the threads, and prints the
 * tables. Ortam is the state every thread shares with evre, and SayanMesajlar counts received
 * messages in its measurements.
 */
#include "yuk.h"

#include "istemci.h"

#include "core/baglantibilgisi.h"
#include "core/messageservice.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>
#include <thread>

namespace b2b::yuk {

namespace {

using namespace std::chrono_literals;

/** Every simulated login uses the demo accounts' password; the set-up gives it to the logins it takes. */
const QString kSifre = QStringLiteral("demo123");
// The office login: it is put first in the representatives' password update and in the baseline's
// login codes, and every office client logs in with it.
const QString kOfis = QStringLiteral("OFIS");
/** Every fifth client is a representative ordering for a customer of his. */
constexpr int kPlasiyerAraligi = 5;
// After bitti is set, evre waits at most this long for clients to log out before reporting the
// missing ones as a finding.
constexpr auto kBitisBekleme = 180s;

/** The program's messages of a run, counted instead of shown. */
class SayanMesajlar : public MessageService
{
public:
    explicit SayanMesajlar(Olcumler &olcumler)
        : mOlcumler(olcumler)
    {}
    // Messages are counted by their text alone; the type is ignored.
    void mesajGoster(const QString &text, MesajTuru) override { mOlcumler.mesaj(text); }
    // Every confirmation is answered yes so no client waits on a question; the question still
    // counts as a message.
    bool onayAl(const QString &text) override
    {
        mOlcumler.mesaj(text);
        return true;
    }

private:
    Olcumler &mOlcumler;
};

// Drains the query, collecting one named column from every row; no rows give an empty list.
QStringList sutun(Query &q, const QString &ad)
{
    QStringList degerler;
    while (q.next())
        degerler << q.text(ad);
    return degerler;
}

/** Typical criteria taken from the data, in an order the seed decides. */
AramaOrnekleri ornekler(Database &db, quint32 tohum)
{
    AramaOrnekleri o;
    // Ordering by md5 of the code joined with the seed gives a repeatable sample: the same seed
    // picks the same 50 codes, another seed usually others.
    Query kod(db, QStringLiteral("SELECT STOK_KODU AS k FROM dbo.tb_stoksabit WHERE AKTIF = 'E' "
                                 "ORDER BY md5(STOK_KODU || :TOHUM) LIMIT 50"),
              CommandTimeout::RunTime);
    o.kodlar = sutun(kod.bind(QStringLiteral("TOHUM"), tohum).exec(), QStringLiteral("k"));
    // Words are the first word of 300 seeded products, kept only when at least 4 characters long;
    // DISTINCT leaves their order to the server.
    Query kelime(db, QStringLiteral("SELECT DISTINCT split_part(STOK_ADI, ' ', 1) AS k FROM "
                                    "(SELECT STOK_ADI FROM dbo.tb_stoksabit WHERE AKTIF = 'E' ORDER BY md5(STOK_KODU || :TOHUM) LIMIT 300) s "
                                    "WHERE length(split_part(STOK_ADI, ' ', 1)) >= 4"),
                 CommandTimeout::RunTime);
    o.kelimeler = sutun(kelime.bind(QStringLiteral("TOHUM"), tohum).exec(), QStringLiteral("k"));
    // Categories are the distinct two-character prefixes of group codes; this query does not use
    // the seed.
    Query kategori(db, QStringLiteral("SELECT DISTINCT left(GRUP_KODU, 2) AS k FROM dbo.tb_stoksabit "
                                      "WHERE AKTIF = 'E' AND length(GRUP_KODU) >= 2"),
                   CommandTimeout::RunTime);
    o.kategoriler = sutun(kategori.exec(), QStringLiteral("k"));
    // An empty list stops the phase before any client thread starts.
    if (o.kodlar.isEmpty() || o.kelimeler.isEmpty() || o.kategoriler.isEmpty())
        throw std::runtime_error("the database has no products to search for");
    return o;
}

/**
 * The logins of the clients: dealers that may search and order, each on its own customer;
 * every fifth a representative for a customer of his. They get the password the run uses.
 */
QList<Hesap> hesaplar(Database &db, int adet)
{
    // A customer qualifies when active, in state A, without payment redirection or a linked
    // customer, and with no permission row lacking ordering or searching; the left join adds its
    // active representative of user type 1, or null.
    Query q(db, QStringLiteral(
                    "SELECT c.cari_kod, p.plasiyer_giris_kodu AS plasiyer FROM dbo.tb_carisabit c "
                    "  JOIN dbo.TBLCASABIT e ON e.CARI_KOD = c.cari_kod "
                    "  LEFT JOIN dbo.tb_plasiyer p ON p.plasiyer_giris_kodu = c.plasiyer_kodu AND p.aktif = 'E' AND p.KULLANICITIPI = 1 "
                    " WHERE c.aktif = 'E' AND c.cari_durumu = 'A' AND NOT c.odeme_yonlendir AND c.aynicari = '' "
                    "   AND NOT EXISTS (SELECT 1 FROM dbo.tb_cariyetki y WHERE y.cari_kod = c.cari_kod "
                    "                    AND NOT (y.SIPARIS_GECME AND y.ARAMA_YAPSIN)) "
                    " ORDER BY c.cari_kod LIMIT :ADET"));
    q.bind(QStringLiteral("ADET"), adet).exec();
    QList<Hesap> liste;
    while (q.next()) {
        const QString cari = q.text(QStringLiteral("cari_kod"));
        const QString plasiyer = q.text(QStringLiteral("plasiyer"));
        // Positions 4, 9, 14… (size % 5 == 4) become representative logins when the customer has
        // one; a fifth row without a representative still becomes a dealer logging in as itself.
        if (liste.size() % kPlasiyerAraligi == kPlasiyerAraligi - 1 && !plasiyer.isEmpty())
            liste << Hesap{.girisKodu = plasiyer, .cariKodu = cari, .plasiyer = true};
        else
            liste << Hesap{.girisKodu = cari, .cariKodu = cari, .plasiyer = false};
    }
    // LIMIT caps the rows at adet, so a shorter list only means too few qualifying customers.
    if (liste.size() < adet)
        throw std::runtime_error("the database has " + std::to_string(liste.size()) + " customers who may order, "
                                 + std::to_string(adet) + " are needed");
    // The office login heads the representatives' list, so its password is set even when no
    // representative was chosen.
    QStringList cariler, plasiyerler{kOfis};
    for (const Hesap &h : liste)
        (h.plasiyer ? plasiyerler : cariler) << h.girisKodu;
    // All codes travel as one newline-joined parameter, split by string_to_array on the server, so
    // a single statement updates every login.
    Query(db, QStringLiteral("UPDATE dbo.tb_carisabit SET sifre1 = dbo.af_SifreOzeti(:SIFRE) "
                             "WHERE cari_kod = ANY (string_to_array(:KODLAR, E'\\n'))"))
        .bind(QStringLiteral("SIFRE"), kSifre)
        .bind(QStringLiteral("KODLAR"), cariler.join(QLatin1Char('\n')))
        .exec();
    Query(db, QStringLiteral("UPDATE dbo.tb_plasiyer SET sifre = dbo.af_SifreOzeti(:SIFRE) "
                             "WHERE plasiyer_giris_kodu = ANY (string_to_array(:KODLAR, E'\\n'))"))
        .bind(QStringLiteral("SIFRE"), kSifre)
        .bind(QStringLiteral("KODLAR"), plasiyerler.join(QLatin1Char('\n')))
        .exec();
    return liste;
}

Baslangic baslangic(Database &db, const QList<Hesap> &hesaplar)
{
    // The highest connection id before the phase (0 for an empty table) and the phase's login
    // codes form the baseline degismezleriDenetle checks against.
    Query q(db, QStringLiteral("SELECT coalesce(max(BAGLANTIID), 0) AS id FROM dbo.tb_baglanti"));
    q.exec().next();
    Baslangic b{.sonBaglantiId = q.integer(QStringLiteral("id")), .girisKodlari = {kOfis}};
    for (const Hesap &h : hesaplar)
        b.girisKodlari << h.girisKodu;
    return b;
}

/** Runs a client in a thread of its own: made, used and destroyed there, as a connection must be. */
template<typename T>
std::thread istemciBaslat(Ortam &ortam, Hesap hesap, int no, quint32 tohum)
{
    // Copies hesap, no and tohum but holds ortam by reference; that is sound only because evre
    // joins every thread before its Ortam goes out of scope.
    return std::thread([&ortam, hesap, no, tohum] {
        T istemci(ortam, hesap, no, tohum);
        istemci.calis();
        // Counting only after calis returns separates finished clients from stuck ones; the loop
        // keeps the client, and so its connection, alive until evre sets kapat after the invariant
        // check.
        ++ortam.biten;
        while (!ortam.kapat)
            std::this_thread::sleep_for(50ms);
    });
}

/** One phase: its clients and office users, the faults, then the invariants while the connections are still open. */
Evre evre(const YukAyarlari &ayarlar, const QString &ayarKlasoru, int istemciSayisi, int ofisSayisi,
          std::chrono::milliseconds sure, std::chrono::milliseconds dusunme, const ArizaAyarlari &arizalar, QTextStream &out,
          const QString &baslik)
{
    Ortam ortam;
    ortam.sunucu = ayarlar.istemci;
    ortam.ayarKlasoru = ayarKlasoru;
    ortam.sifre = kSifre;
    ortam.dusunme = dusunme;
    // The run's mark on its orders and basket lines.
    ortam.etiket = QStringLiteral("yuk %1").arg(QDateTime::currentMSecsSinceEpoch());
    // Lives for the whole phase so messages from every client thread land in this phase's counts.
    SayanMesajlar mesajlar(ortam.olcumler);

    // Set-up finishes before any thread starts and the connection closes before the load, so it
    // adds no session during it; it reopens afterwards for the checks.
    Database yonetici;
    yonetici.open(ayarlar.yonetici);
    ortam.ornekler = ornekler(yonetici, ayarlar.tohum);
    const QList<Hesap> bayiler = hesaplar(yonetici, istemciSayisi);
    const Baslangic bas = baslangic(yonetici, bayiler);
    yonetici.close();

    std::vector<std::thread> isler;
    for (int i = 0; i < bayiler.size(); ++i)
        isler.push_back(istemciBaslat<BayiIstemcisi>(ortam, bayiler.at(i), i + 1, ayarlar.tohum + quint32(i)));
    for (int i = 0; i < ofisSayisi; ++i)
        isler.push_back(istemciBaslat<OfisIstemcisi>(ortam, Hesap{.girisKodu = kOfis, .cariKodu = {}, .plasiyer = true},
                                                     1000 + i, ayarlar.tohum + 1000u + quint32(i)));
    // Built even without faults so sayilar can be read after the phase; only its thread depends on
    // arizalar.var.
    ArizaEnjektoru enjektor(ortam, ayarlar.yonetici, arizalar, sure, ayarlar.tohum);
    std::thread ariza;
    if (arizalar.var())
        ariza = std::thread([&enjektor] { enjektor.calis(); });

    // The load lasts sure of wall time; bitti then tells the clients and the injector to stop.
    std::this_thread::sleep_for(sure);
    ortam.bitti = true;
    if (ariza.joinable())
        ariza.join();
    // Polls every 100 ms until biten reaches the thread count or the deadline passes; with 5
    // dealers and 2 office users it waits for 7.
    const auto sinir = std::chrono::steady_clock::now() + kBitisBekleme;
    while (ortam.biten < int(isler.size()) && std::chrono::steady_clock::now() < sinir)
        std::this_thread::sleep_for(100ms);

    Evre e;
    e.istemci = istemciSayisi;
    yonetici.open(ayarlar.yonetici);
    // Runs before kapat is set, so finished clients still hold their connections during the check.
    e.bulgular = degismezleriDenetle(yonetici, ortam, bas);
    // Missing clients become one more finding; 7 threads with 6 finished give 1 violation and "1
    // of 7 did not finish".
    if (ortam.biten < int(isler.size()))
        e.bulgular << Bulgu{QStringLiteral("clients: every one finished and logged out"), int(isler.size()) - ortam.biten,
                            QStringLiteral("%1 of %2 did not finish").arg(int(isler.size()) - ortam.biten).arg(isler.size())};
    // Only now may the threads end; join also waits for any client still inside calis after the
    // deadline.
    ortam.kapat = true;
    for (std::thread &t : isler)
        t.join();

    // These names must match the ones clients pass to kaydet; an unknown name yields an all-zero
    // Adim.
    e.arama = ortam.olcumler.adim(QStringLiteral("search"));
    e.siparis = ortam.olcumler.adim(QStringLiteral("place order"));
    e.aktarim = ortam.olcumler.adim(QStringLiteral("transfer"));
    e.hata = ortam.olcumler.hataSayisi();
    e.kopma = ortam.olcumler.kopmaSayisi();
    e.zamanAsimi = ortam.olcumler.zamanAsimiSayisi();
    e.arizalar = enjektor.sayilar();
    e.mesajlar = ortam.olcumler.mesajlar();

    ortam.olcumler.tabloYaz(out, baslik);
    out << Qt::endl;
    for (const QString &hata : ortam.olcumler.hatalar())
        out << "error: " << hata << Qt::endl;
    for (auto it = e.mesajlar.cbegin(); it != e.mesajlar.cend(); ++it)
        out << "message shown " << it.value() << " times: " << it.key() << Qt::endl;
    if (arizalar.var())
        out << "faults injected: " << e.arizalar.toplam() << " (" << e.arizalar.sonlandirma << " backends terminated, "
            << e.arizalar.kilit << " locks held past the time-out, " << e.arizalar.yenidenBaslatma << " server restarts); "
            << e.arizalar.denetim << " checks of the order totals and ERP documents after faults, " << e.arizalar.ihlal
            << " violations" << Qt::endl;
    out << Qt::endl << "| invariant | violations | counted |" << Qt::endl << "|---|--:|---|" << Qt::endl;
    for (const Bulgu &b : e.bulgular)
        out << "| " << b.ad << " | " << b.ihlal << " | " << b.ayrinti << " |" << Qt::endl;
    // Flushed per phase so this phase's report is out before the next phase starts.
    out.flush();
    return e;
}

} // namespace

// Adds the injector's violations to every finding's, including the unfinished-clients finding.
int Evre::ihlal() const
{
    int n = arizalar.ihlal;
    for (const Bulgu &b : bulgular)
        n += b.ihlal;
    return n;
}

YukSonucu yukCalistir(const YukAyarlari &ayarlar, QTextStream &out)
{
    // Every client's login reads the server from Ayarlar.ini, as an installation does.
    QTemporaryDir klasor;
    if (!klasor.isValid())
        throw std::runtime_error("no temporary folder for Ayarlar.ini");
    // One settings file serves both phases; the folder is removed when yukCalistir returns, after
    // both phases have joined their threads.
    baglantiAyarlariniYaz(TProperties(klasor.path()), ayarlar.istemci);

    YukSonucu sonuc;
    // The lone phase has one dealer, no office users, no pauses and no faults; its heading's
    // seconds truncate, so 1500 ms prints as 1 s.
    if (ayarlar.tekIstemciSuresi.count() > 0)
        sonuc.tek = evre(ayarlar, klasor.path(), 1, 0, ayarlar.tekIstemciSuresi, {}, {}, out,
                         QStringLiteral("One dealer alone, without pauses, %1 s:").arg(ayarlar.tekIstemciSuresi.count() / 1000));
    // The crowd phase always runs, with the configured counts, pauses, faults and seed.
    sonuc.kalabalik = evre(ayarlar, klasor.path(), ayarlar.istemciSayisi, ayarlar.ofisSayisi, ayarlar.sure, ayarlar.dusunme,
                           ayarlar.arizalar, out,
                           QStringLiteral("%1 clients and %2 office users, %3 s, pauses of %4 ms on average, seed %5:")
                               .arg(ayarlar.istemciSayisi)
                               .arg(ayarlar.ofisSayisi)
                               .arg(ayarlar.sure.count() / 1000)
                               .arg(ayarlar.dusunme.count())
                               .arg(ayarlar.tohum));
    // Printed only when the lone phase ran; otherwise sonuc.tek keeps its zero defaults.
    if (ayarlar.tekIstemciSuresi.count() > 0) {
        out << Qt::endl
            << "| p95 ms      | one dealer alone | " << ayarlar.istemciSayisi << " clients |" << Qt::endl
            << "|-------------|-----------------:|-----------:|" << Qt::endl
            << QStringLiteral("| search      | %1 | %2 |").arg(sonuc.tek.arama.p95, 16, 'f', 1).arg(sonuc.kalabalik.arama.p95, 10, 'f', 1)
            << Qt::endl
            << QStringLiteral("| place order | %1 | %2 |").arg(sonuc.tek.siparis.p95, 16, 'f', 1).arg(sonuc.kalabalik.siparis.p95, 10, 'f', 1)
            << Qt::endl;
    }
    return sonuc;
}

} // namespace b2b::yuk
