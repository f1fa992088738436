/*
 * Simulates program users, each on its own connection. Istemci::calis repeats the subclass's round
 * until the run is over, logging out every fifth round and once more at the end. Every program
 * action goes through adim, which times it, sorts a failure into lost connection, time-out or
 * error, and records it in the Ortam's measurements. On a lost connection it reopens the
 * connection or drops the login, so the next loop logs in again. Placing and transferring orders
 * run through kritikAdim, which registers the backend pid with the Ortam for the fault injector.
 */
#include "istemci.h"

#include "basket/sepetislemleri.h"
#include "basket/sepetkaydi.h"
#include "core/hatakontrol.h"
#include "db/dberror.h"
#include "db/query.h"
#include "erp/netsis.h"
#include "order/siparisaktarimi.h"
#include "order/siparisgonderimi.h"
#include "order/siparisonayi.h"
#include "search/aramakriterleri.h"
#include "search/aramaparametreleri.h"
#include "search/aramasonucu.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace b2b::yuk {

namespace {

using namespace std::chrono_literals;

/** How long a client keeps reopening a lost connection before it logs in afresh. */
constexpr int kYenidenDeneme = 120;
// With 120 tries 500 ms apart, a client keeps trying for about a minute, plus the time each try
// takes.
constexpr auto kDenemeArasi = 500ms;
/** Orders a client places before it logs out and in again. */
constexpr int kOturumBasinaTur = 5;
const QString kSeri = QStringLiteral("YK");

/** The customer's basket scope as the basket page reads it: the whole basket. */
SepetKapsami kapsam(const TProgramUser &user)
{
    return SepetKapsami::kullanicidan(user, true);
}

} // namespace

// mGiris is declared after mDb, mProps and mUser, so they are built before it receives them.
Istemci::Istemci(Ortam &ortam, Hesap hesap, int no, quint32 tohum)
    : mOrtam(ortam)
    , mHesap(std::move(hesap))
    , mNo(no)
    , mRastgele(tohum)
    , mProps(ortam.ayarKlasoru)
    , mGiris(mProps, mDb, mUser)
{
    // The workstation details are left empty: every client runs on this machine.
    mGiris.setIstemciKimligi({});
}

Istemci::~Istemci() = default;

void Istemci::calis()
{
    int tur = 0;
    while (!mOrtam.bitti) {
        if (!mGirisli && adim(QStringLiteral("login"), [this] { girisYap(); }) != Sonuc::Tamam) {
            std::this_thread::sleep_for(kDenemeArasi);
            continue;
        }
        // The this-> is needed because the local counter tur hides the member function.
        this->tur();
        // Rounds 5, 10 and 15 end with a logout. A logout that fails leaves the login in place,
        // and the rounds go on.
        if (++tur % kOturumBasinaTur == 0 && adim(QStringLiteral("logout"), [this] { mGiris.oturumuKapat(); }) == Sonuc::Tamam)
            mGirisli = false;
    }
    // The run is over: the client logs out, reopening its connection first if it must.
    for (int deneme = 0; mGirisli && deneme < kYenidenDeneme; ++deneme) {
        // An attempt that loses its connection reconnects inside adim. If that reconnection gives
        // up, mGirisli turns false and the loop stops without a logout.
        if (adim(QStringLiteral("logout"), [this] { mGiris.oturumuKapat(); }) == Sonuc::Tamam)
            mGirisli = false;
    }
}

void Istemci::girisYap()
{
    const int sonuc = mGiris.KullaniciGirisTest(mHesap.girisKodu, mOrtam.sifre, mHesap.plasiyer ? 0 : 1, 1, false);
    if (sonuc == GirisDenetimi::BaglantiAcilamadi)
        throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("the connection could not be opened"));
    if (sonuc != GirisDenetimi::Kabul)
        throw std::runtime_error("the login was refused with " + std::to_string(sonuc));
    // With no customer code in the account, the user's own CariKodu is loaded and a failure is
    // ignored. Only a named customer that fails to load throws.
    if (!mUser.MusteriYukle(mDb, mHesap.cariKodu.isEmpty() ? mUser.CariKodu : mHesap.cariKodu) && !mHesap.cariKodu.isEmpty())
        throw std::runtime_error("customer " + mHesap.cariKodu.toStdString() + " could not be loaded");
    // This is set before the pid query, so if that query loses the connection, adim treats the
    // client as logged in and reconnects.
    mGirisli = true;
    surecNoAl();
}

void Istemci::surecNoAl()
{
    Query pid(mDb, QStringLiteral("SELECT pg_backend_pid() AS pid"));
    pid.exec().next();
    mSurec = pid.integer(QStringLiteral("pid"));
}

void Istemci::baglantiyiKur()
{
    for (int deneme = 0; deneme < kYenidenDeneme; ++deneme) {
        if (baglantiyiYenile(mDb)) {
            surecNoAl();
            return;
        }
        mOrtam.olcumler.mesaj(kBaglantiKoptuMesaji);
        std::this_thread::sleep_for(kDenemeArasi);
    }
    // The session is gone or the server stayed away: the client logs in again.
    mGirisli = false;
}

// The think pause comes before the timer starts, and the reconnection after the result is
// recorded, so a step's time covers only f.
Sonuc Istemci::adim(const QString &ad, const std::function<void()> &f)
{
    // Without a login (its connection could not be reopened) only the login itself runs.
    if (!mGirisli && ad != QLatin1String("login"))
        return Sonuc::BaglantiKoptu;
    if (mOrtam.dusunme.count() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(rastgele(0, 2 * int(mOrtam.dusunme.count()))));
    QElapsedTimer saat;
    saat.start();
    Sonuc sonuc = Sonuc::Tamam;
    QString hata;
    try {
        f();
    } catch (const std::exception &e) {
        const auto *db = dynamic_cast<const DbError *>(&e);
        hata = hataMetni(e);
        // The lost-connection test comes first, so an error that also has the Timeout kind counts
        // as a lost connection.
        if (BaglantiHatasi(e))
            sonuc = Sonuc::BaglantiKoptu;
        else if (db && db->kind() == DbError::Kind::Timeout)
            sonuc = Sonuc::ZamanAsimi;
        else
            sonuc = Sonuc::Hata;
    }
    mOrtam.olcumler.kaydet(ad, sonuc, double(saat.nsecsElapsed()) / 1e6, hata);
    if (sonuc == Sonuc::BaglantiKoptu && mGirisli) {
        try {
            baglantiyiKur();
        } catch (const std::exception &e) {
            mOrtam.olcumler.kaydet(QStringLiteral("reconnect"), Sonuc::Hata, 0, hataMetni(e));
            mGirisli = false;
        }
    }
    return sonuc;
}

Sonuc Istemci::kritikAdim(const QString &ad, const std::function<void()> &f)
{
    // The pid is copied because a reconnection inside adim replaces mSurec. The end must be
    // reported for the same pid that began.
    const int surec = mSurec;
    mOrtam.kritikBasladi(surec);
    const Sonuc sonuc = adim(ad, f);
    mOrtam.kritikBitti(surec);
    return sonuc;
}

QStringList BayiIstemcisi::ara()
{
    const AramaOrnekleri &o = mOrtam.ornekler;
    const auto sec = [this](const QStringList &liste) { return liste.at(rastgele(0, int(liste.size()) - 1)); };
    AramaKriterleri kod, kelime, kategori;
    kod.hizliArama = sec(o.kodlar);
    kelime.hizliArama = sec(o.kelimeler);
    const QString grup = sec(o.kategoriler);
    kategori.anaKategori = {.index = 1, .deger = grup, .aciklama = grup};
    QStringList bulunan;
    // A failing search is recorded and adds nothing; the other two still run.
    for (const AramaKriterleri *k : {&kod, &kelime, &kategori}) {
        adim(QStringLiteral("search"), [&] {
            AramaSonucu sonuc(mDb);
            sonuc.ac(QStringLiteral("ap_Liste"), aramaParametreleri(*k, mUser, KiraciKurallari{}));
            for (int i = 0; i < sonuc.yuklenen(); ++i)
                bulunan << sonuc.deger(i, QStringLiteral("STOK_KODU")).toString();
        });
    }
    // Codes found by more than one search appear once, in an order drawn from the client's seeded
    // generator.
    bulunan.removeDuplicates();
    std::shuffle(bulunan.begin(), bulunan.end(), mRastgele);
    return bulunan;
}

void BayiIstemcisi::satirEkle(const QString &stokKodu)
{
    SepetSatiri satir = SepetSatiri::kullanicidan(mUser, stokKodu, rastgele(1, 5));
    // The note names the line, so the server's rows can be traced back to this write.
    satir.sp_not = QStringLiteral("%1 %2-%3").arg(mOrtam.etiket).arg(mNo).arg(++mSatirNo);
    // Notes look like "L 3-7" for client 3's seventh line. They stay unique per client because the
    // number rises even when a write fails. The note is recorded before the write, and its result
    // is recorded only when the connection held.
    mOrtam.satirYaziliyor(satir.sp_not);
    bool yazildi = false;
    const Sonuc sonuc = adim(QStringLiteral("add line"), [&] { yazildi = SepetKaydi::ekle(mDb, satir); });
    // A line whose connection broke may have reached the server or not.
    if (sonuc != Sonuc::BaglantiKoptu)
        mOrtam.satirSonucu(satir.sp_not, sonuc == Sonuc::Tamam && yazildi);
}

void BayiIstemcisi::tur()
{
    const QStringList adaylar = ara();
    // Between 10 and 30 lines, but never more than were found: 12 found and a draw of 25 gives 12.
    const int adet = std::min(int(adaylar.size()), rastgele(10, 30));
    for (int i = 0; i < adet && !mOrtam.bitti; ++i)
        satirEkle(adaylar.at(i));
    // The run ended while the basket filled: the user leaves it for next time.
    if (mOrtam.bitti)
        return;
    // The results of these two steps are not checked; the order is placed either way.
    adim(QStringLiteral("open basket"), [this] { SepetIslemleri::ac(mDb, kapsam(mUser)); });
    adim(QStringLiteral("mark"), [this] { SepetIslemleri::tumunuIsaretle(mDb, kapsam(mUser), true); });
    SiparisTalebi talep{.kapsam = kapsam(mUser),
                        .siparisNot = mOrtam.etiket,
                        .nakliye = false,
                        .subeKodu = QStringLiteral("0"),
                        .depoKodu = 1,
                        .sevkFirma = QStringLiteral("HIZIR KARGO"),
                        .sevkTipi = {}};
    kritikAdim(QStringLiteral("place order"), [&] { SiparisGonderimi::kaydet(mDb, talep); });
}

OfisIstemcisi::OfisIstemcisi(Ortam &ortam, Hesap hesap, int no, quint32 tohum)
    : Istemci(ortam, std::move(hesap), no, tohum)
{}

OfisIstemcisi::~OfisIstemcisi() = default;

void OfisIstemcisi::tur()
{
    // The ERP objects are built once, on the first round after login, and then reused. mNetsis is
    // declared before mAktarim, which is given it, so mAktarim is destroyed first.
    if (!mAktarim) {
        mNetsis = std::make_unique<erp::NetsisIslemleri>(erp::erpHesabi(mDb, mProps, mUser), nullptr);
        mAktarim = std::make_unique<SiparisAktarimi>(mDb, mProps, *mNetsis);
    }
    QList<int> siparisler;
    adim(QStringLiteral("approval list"), [&] {
        const RowSet liste = SiparisOnayi::bekleyenler(mDb, true);
        for (int i = 0; i < liste.size(); ++i) {
            if (liste.text(i, QStringLiteral("siparis_not")) == mOrtam.etiket && liste.text(i, QStringLiteral("ONAYLANMIS")) == QLatin1String("H"))
                siparisler << liste.value(i, QStringLiteral("SIPARIS_NO")).toInt();
        }
    });
    // Two office users take different orders first, as people share a list.
    std::shuffle(siparisler.begin(), siparisler.end(), mRastgele);
    for (int i = 0; i < std::min<int>(5, siparisler.size()) && !mOrtam.bitti; ++i) {
        AktarimIstegi istek;
        istek.siparisNo = siparisler.at(i);
        istek.numaraCek = true;
        istek.seri = kSeri;
        istek.tarih = QDate::currentDate();
        kritikAdim(QStringLiteral("transfer"), [&] {
            // Only ErpAcilamadi becomes an error; any other transfer result counts as a completed
            // step.
            if (mAktarim->aktar(istek) == AktarimSonucu::ErpAcilamadi)
                throw std::runtime_error("the ERP could not be opened");
        });
    }
    // With nothing to transfer, the client waits 500 ms rather than polling the list again at
    // once.
    if (siparisler.isEmpty())
        std::this_thread::sleep_for(kDenemeArasi);
}

} // namespace b2b::yuk
