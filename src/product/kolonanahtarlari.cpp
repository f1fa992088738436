/*
 * Loads, saves and applies a user's column switches for the product search grid. The switches live
 * in the user's own row, in tb_plasiyer for a representative and in tb_carisabit for a customer,
 * and are read and written by explicit column names. uygula shows or hides grid columns by their
 * switch keys. The stock-state and balance location columns are governed separately, by their
 * group switch and by how many locations the settings open. KolonBasliklari and
 * CariYetkileriUygula set captions and permission-driven visibility on the same KolonDuzeni.
 */
#include "kolonanahtarlari.h"

#include "aramakolonlari.h"
#include "core/cariyetkileri.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/query.h"

#include <algorithm>

namespace b2b {

namespace {

// Switch keys that govern a whole group of location columns rather than a single column.
const QString kStokDurumu = QStringLiteral("kl_stok_durumu");
const QString kBakiye = QStringLiteral("kl_bakiye");

// Locations 1-4 of the stock-state and balance columns; the fourth only a tenant profile opens.
const std::array<QString, 4> kStokDurumKolonlari = {
    QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("grdAramaViewStokDurumu1"),
    QStringLiteral("grdAramaViewStokDurumu2"), QStringLiteral("grdAramaViewStokDurumu3")};
const std::array<QString, 4> kBakiyeKolonlari = {
    QStringLiteral("grdAramaViewBakiye"), QStringLiteral("grdAramaViewBakiye1"),
    QStringLiteral("grdAramaViewBakiye2"), QStringLiteral("grdAramaViewBakiye3")};

// Component name of discount column no, e.g. 3 gives "grdAramaViewIsk3".
QString iskontoKolonu(int no)
{
    return QStringLiteral("grdAramaViewIsk%1").arg(no);
}

// True for the eight location columns. uygula skips these in its per-key pass, so the location
// count, not only their key, decides whether they show.
bool lokasyonKolonu(const QString &ad)
{
    return std::find(kStokDurumKolonlari.begin(), kStokDurumKolonlari.end(), ad) != kStokDurumKolonlari.end()
        || std::find(kBakiyeKolonlari.begin(), kBakiyeKolonlari.end(), ad) != kBakiyeKolonlari.end();
}

/** The user's own row: the customer's switches, or the representative's. */
struct KullaniciSatiri
{
    QString tablo;
    QString anahtar;
    QString kod;
};

// Representatives are matched on their login code and customers on their customer code. The
// returned triple names the table and key column the SQL uses.
KullaniciSatiri kullaniciSatiri(const TProgramUser &user)
{
    if (user.plasiyerMi())
        return {QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu"), user.KullaniciKodu};
    return {QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), user.CariKodu};
}

// Every name in adlar() is read as an integer switch and stored through setDeger. The caption and
// both multipliers are read separately, the multipliers as reals.
void satirdanOku(KolonAnahtarlari &a, const Query &q)
{
    a.kl_baslik = q.text(QStringLiteral("kl_baslik"));
    a.kl_carpan = q.real(QStringLiteral("kl_carpan"));
    a.kl_iskcarpan = q.real(QStringLiteral("kl_iskcarpan"));
    for (const QString &ad : KolonAnahtarlari::adlar())
        a.setDeger(ad, q.integer(ad));
}

} // namespace

// no is 1-based: 1 to 7 select IskKolon1 to IskKolon7.
QString iskontoBasligi(const TProperties &props, int no)
{
    const std::array<const QString *, 7> basliklar = {&props.IskKolon1, &props.IskKolon2, &props.IskKolon3,
                                                      &props.IskKolon4, &props.IskKolon5, &props.IskKolon6,
                                                      &props.IskKolon7};
    return *basliklar[no - 1];
}

int acikLokasyonSayisi(int stokDurum)
{
    // StokDurum 3 opens three locations, 2 or any value above 3 opens two, and 1, 0 or a negative
    // value opens one.
    return stokDurum == 3 ? 3 : stokDurum > 1 ? 2 : 1;
}

const QStringList &KolonAnahtarlari::adlar()
{
    // Names of every integer switch column, in the order the SELECT lists them.
    static const QStringList adlar = {
        QStringLiteral("kl_resim"), QStringLiteral("kl_stok_kodu"), QStringLiteral("kl_stok_adi"),
        QStringLiteral("kl_marka"), QStringLiteral("kl_arac"), QStringLiteral("kl_TedarikciDurum"),
        QStringLiteral("kl_birim"), QStringLiteral("kl_min_siparisadet"), QStringLiteral("kl_stok_durumu"),
        QStringLiteral("kl_bakiye"), QStringLiteral("kl_liste_fiyati"), QStringLiteral("kl_ureticikodu"),
        QStringLiteral("kl_stoknot"), QStringLiteral("kl_isk1"), QStringLiteral("kl_isk2"),
        QStringLiteral("kl_isk3"), QStringLiteral("kl_isk4"), QStringLiteral("kl_isk5"),
        QStringLiteral("kl_isk6"), QStringLiteral("kl_isk7"), QStringLiteral("kl_net_maliyet"),
        QStringLiteral("kl_kdv_dahil_net_maliyet"), QStringLiteral("kl_sizin_fiyatiniz"),
        QStringLiteral("kl_isk_fiat"), QStringLiteral("kl_muadil"), QStringLiteral("kl_tamamlayici"),
        QStringLiteral("kl_kampanya_fiyati"), QStringLiteral("kl_rafkodu"), QStringLiteral("kl_kampanya"),
        QStringLiteral("kl_dovizfiat"), QStringLiteral("kl_doviztipi"), QStringLiteral("KL_KOLIADEDI")};
    return adlar;
}

const QList<KolonAyarSatiri> &KolonAnahtarlari::ayarSatirlari()
{
    // Built once: the fixed rows, then kl_isk1 to kl_isk7 with empty text and their number as a
    // third value, then the cost and price rows.
    static const QList<KolonAyarSatiri> satirlar = [] {
        QList<KolonAyarSatiri> s = {
            {QStringLiteral("kl_resim"), QStringLiteral("Resim")},
            {QStringLiteral("kl_stok_kodu"), QStringLiteral("Stok Kodu")},
            {QStringLiteral("kl_stok_adi"), QStringLiteral("Ürün Adı")},
            {QStringLiteral("kl_marka"), QStringLiteral("Marka")},
            {QStringLiteral("kl_arac"), QStringLiteral("Araç")},
            {QStringLiteral("kl_ureticikodu"), QStringLiteral("Üretici Kodu")},
            {QStringLiteral("kl_muadil"), QStringLiteral("Muadil")},
            {QStringLiteral("kl_stoknot"), QStringLiteral("Stok Not")},
            {QStringLiteral("kl_tamamlayici"), QStringLiteral("Tamamlayıcı ")},
            {QStringLiteral("kl_birim"), QStringLiteral("Birim")},
            {QStringLiteral("kl_min_siparisadet"), QStringLiteral("Min Sip. Adet")},
            {QStringLiteral("KL_KOLIADEDI"), QStringLiteral("Koli Adet")},
            {QStringLiteral("kl_stok_durumu"), QStringLiteral("Stok Durumu")},
            {QStringLiteral("kl_bakiye"), QStringLiteral("Bakiye")},
            {QStringLiteral("kl_kampanya"), QStringLiteral("Kampanya")},
            {QStringLiteral("kl_liste_fiyati"), QStringLiteral("Liste Fiyatı")},
            {QStringLiteral("kl_kampanya_fiyati"), QStringLiteral("Kampanya Fiyatı")},
            {QStringLiteral("kl_dovizfiat"), QStringLiteral("Döviz Fiyatı")},
            {QStringLiteral("kl_doviztipi"), QStringLiteral("Döviz Tipi")}};
        for (int no = 1; no <= 7; ++no)
            s.append({QStringLiteral("kl_isk%1").arg(no), QString(), no});
        s.append({{QStringLiteral("kl_net_maliyet"), QStringLiteral("Net Maliyet")},
                  {QStringLiteral("kl_kdv_dahil_net_maliyet"), QStringLiteral("KDV Dahil Net Maliyet")},
                  {QStringLiteral("kl_sizin_fiyatiniz"), QStringLiteral("Sizin Fiyatınız")},
                  {QStringLiteral("kl_isk_fiat"), QStringLiteral("İsk. Fiyat")},
                  {QStringLiteral("kl_rafkodu"), QStringLiteral("Raf Kodu")}});
        return s;
    }();
    return satirlar;
}

KolonAnahtarlari KolonAnahtarlari::oku(Database &db, const TProgramUser &user)
{
    // A user without a row keeps the default-constructed switches, because the false returned by
    // ayarOku is dropped here.
    KolonAnahtarlari a;
    a.ayarOku(db, user);
    return a;
}

bool KolonAnahtarlari::ayarOku(Database &db, const TProgramUser &user)
{
    // The columns by name: the user's row also holds passwords, which the program may not read.
    const KullaniciSatiri satir = kullaniciSatiri(user);
    // Table and key column come from kullaniciSatiri as fixed strings, so only the code is bound
    // as a parameter.
    Query q(db, QStringLiteral("SELECT kl_baslik,kl_carpan,kl_iskcarpan,") + adlar().join(u',')
                    + QStringLiteral(" from %1 where %2=:KOD").arg(satir.tablo, satir.anahtar));
    q.bind(QStringLiteral("KOD"), satir.kod).exec();
    // No matching row leaves every member unchanged and reports false.
    if (!q.next())
        return false;
    satirdanOku(*this, q);
    return true;
}

void KolonAnahtarlari::kaydet(Database &db, const TProgramUser &user) const
{
    // The assignments list the caption and the multipliers, then every settings row except
    // KL_KOLIADEDI, then KL_KOLIADEDI last. Each becomes name=:name, e.g. "kl_isk3=:kl_isk3". Only
    // keys in ayarSatirlari are written, so kl_TedarikciDurum, which ayarOku reads, is left as
    // stored.
    QStringList atamalar = {QStringLiteral("kl_baslik"), QStringLiteral("kl_carpan"), QStringLiteral("kl_iskcarpan")};
    const QString koli = QStringLiteral("KL_KOLIADEDI");
    for (const KolonAyarSatiri &s : ayarSatirlari()) {
        if (s.anahtar != koli)
            atamalar.append(s.anahtar);
    }
    atamalar.append(koli);
    for (QString &a : atamalar)
        a = a + u'=' + u':' + a;

    const KullaniciSatiri satir = kullaniciSatiri(user);
    // The key placeholder is :kod, distinct from every switch placeholder.
    Query q(db, QStringLiteral("UPDATE %1 SET ").arg(satir.tablo) + atamalar.join(u',')
                    + QStringLiteral(" WHERE %1=:kod").arg(satir.anahtar));
    q.bind(QStringLiteral("kl_baslik"), kl_baslik)
        .bind(QStringLiteral("kl_carpan"), kl_carpan)
        .bind(QStringLiteral("kl_iskcarpan"), kl_iskcarpan)
        .bind(QStringLiteral("kod"), satir.kod);
    // Each settings row is bound by its own key with its value from deger, so the bound names
    // match the SET list built above.
    for (const KolonAyarSatiri &s : ayarSatirlari())
        q.bind(s.anahtar, deger(s.anahtar));
    q.exec();
}

void KolonAnahtarlari::uygula(KolonDuzeni &duzen, const TProperties &props) const
{
    // The your-price column's caption is the user's own kl_baslik.
    duzen.setBaslik(QStringLiteral("grdAramaViewSizinFiat"), kl_baslik);
    const QList<KolonDurumu> kolonlar = duzen.kolonlar();
    for (const KolonDurumu &k : kolonlar) {
        // Columns without a switch key keep their current visibility; location columns are set
        // below instead.
        if (!k.kolon.anahtar.isEmpty() && !lokasyonKolonu(k.kolon.ad))
            duzen.setGorunur(k.kolon.ad, acik(k.kolon.anahtar));
    }

    const int lokasyon = acikLokasyonSayisi(props.StokDurum);
    // Only locations 1-3 are toggled here. E.g. StokDurum 2 with kl_stok_durumu on shows the first
    // two stock-state columns and hides the third.
    for (int i = 0; i < 3; ++i) {
        duzen.setGorunur(kStokDurumKolonlari[i], acik(kStokDurumu) && i < lokasyon);
        duzen.setGorunur(kBakiyeKolonlari[i], acik(kBakiye) && i < lokasyon);
    }
    // The point columns follow the settings, not the user's switches.
    duzen.setGorunur(QStringLiteral("grdAramaViewPuan"), props.PuanUygulamasi);
    duzen.setGorunur(QStringLiteral("grdAramaViewPuanDeger"), props.PuanDeger);
}

BilgiPaneliGorunumu KolonAnahtarlari::bilgiPaneli() const
{
    BilgiPaneliGorunumu g;
    // Seven discount switches. grup1 is on if any of discounts 1-3 is on and grup2 for discounts
    // 4-6; discount 7 belongs to neither group.
    for (int no = 1; no <= 7; ++no)
        g.iskonto[no - 1] = acik(QStringLiteral("kl_isk%1").arg(no));
    g.grup1 = g.iskonto[0] || g.iskonto[1] || g.iskonto[2];
    g.grup2 = g.iskonto[3] || g.iskonto[4] || g.iskonto[5];
    return g;
}

void KolonBasliklari(KolonDuzeni &duzen, const TProperties &props)
{
    // All four locations get captions, the fourth included, and each location's balance column
    // takes the same caption as its stock-state column.
    const std::array<QString, 4> lokasyonlar = {props.StokDurumCaption, props.StokDurumCaption1,
                                                props.StokDurumCaption2, props.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        duzen.setBaslik(kStokDurumKolonlari[i], lokasyonlar[i]);
        duzen.setBaslik(kBakiyeKolonlari[i], lokasyonlar[i]);
    }
    for (int no = 1; no <= 7; ++no)
        duzen.setBaslik(iskontoKolonu(no), iskontoBasligi(props, no));
}

void CariYetkileriUygula(KolonDuzeni &duzen, const CariYetkileri &yetkiler)
{
    // MIKTAR_GOSTERME hides only the first-location balance column; the other locations are not
    // touched here.
    duzen.setGorunur(QStringLiteral("grdAramaViewResim"), yetkiler.RESIM_GOSTER);
    duzen.setGorunur(QStringLiteral("grdAramaViewmuadil"), yetkiler.MUADIL_GOSTER);
    duzen.setGorunur(kBakiyeKolonlari[0], !yetkiler.MIKTAR_GOSTERME);
}

} // namespace b2b
