/*
 * Supplies the basket grid's cells on top of OnayliListeModeli, which holds the rows and the
 * sp_onay mark keyed by INCKEYNO. data turns raw values into several forms: icons for the state,
 * picture, equivalents and factory columns, net prices with three decimals, and hints from
 * UrunIpuclari. It also gives colours: balance cells by their own value, all other cells by the
 * row's KAMPANYA and RENK1 style through stil. headerData swaps in captions from the server
 * settings. A value that cannot choose a row style is reported once per reading through
 * stilHatasi, and the flag behind this is cleared on every model reset.
 */
#include "sepetmodeli.h"

#include "core/tproperties.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"
#include "product/kolonanahtarlari.h"

#include <QFont>
#include <QLocale>

#include <stdexcept>

namespace b2b {

namespace {

const QString kOnay = QStringLiteral("sp_onay");
const QString kResim = QStringLiteral("IMG");
const QString kMuadil = QStringLiteral("muadil");
const QString kFabrikaStok = QStringLiteral("TSTOKDURUM");
// Index i of this list and of kBakiyeAlanlari belong to the same stock location, and both share
// that location's caption in ayarBasligi.
const QStringList kDurumAlanlari = {QStringLiteral("stok_durum"), QStringLiteral("stok_durum1"), QStringLiteral("stok_durum2"),
                                    QStringLiteral("stok_durum3")};
const QStringList kBakiyeAlanlari = {QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE1"),
                                     QStringLiteral("STOK_BAKIYE2"), QStringLiteral("STOK_BAKIYE3")};
constexpr int kFabrikaIkonu = 3;
constexpr int kResimIkonu = 18;
/** Shown with three decimals. */
const QStringList kNetFiyatlar = {QStringLiteral("NETMALIYET"), QStringLiteral("KDVNETMALIYET")};

/** The grid's columns in display order; captions from the settings are filled in when shown. */
QList<ListeKolonu> sepetKolonlari()
{
    // The list order is the column index used throughout the model and the page.
    QList<ListeKolonu> k = {
        listeKolonu(QStringLiteral("Onay"), kOnay, ListeBicimi::Metin, 44),
        listeKolonu(QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), ListeBicimi::Metin, 130),
        listeKolonu(QStringLiteral("Ürün Adı"), QStringLiteral("STOK_ADI"), ListeBicimi::Metin, 240),
        listeKolonu(QStringLiteral("Resim"), kResim, ListeBicimi::Metin, 44),
        listeKolonu(QStringLiteral("Not"), QStringLiteral("sp_not"), ListeBicimi::Metin, 110),
        listeKolonu(QStringLiteral("Sepete atan"), QStringLiteral("sepet_kayit"), ListeBicimi::Metin, 90),
        listeKolonu(QStringLiteral("ORJİNAL KODU"), QStringLiteral("uretici_kodu"), ListeBicimi::Metin, 110),
        listeKolonu(QStringLiteral("Tarih Saat"), QStringLiteral("kayit_zamani"), ListeBicimi::Tarih, 80),
        listeKolonu(QStringLiteral("Tedarikçi"), QStringLiteral("marka"), ListeBicimi::Metin, 90),
        listeKolonu(QStringLiteral("M"), kMuadil, ListeBicimi::Metin, 30),
        listeKolonu(QStringLiteral("Miktar"), QStringLiteral("miktar"), ListeBicimi::Adet, 60),
    };
    // The state and balance columns are added in location order, so their positions follow
    // kDurumAlanlari and kBakiyeAlanlari.
    for (int i = 0; i < 4; ++i)
        k << listeKolonu(QStringLiteral("Stok Durumu"), kDurumAlanlari[i], ListeBicimi::Metin, 70, i > 0);
    k << listeKolonu(QStringLiteral("Fabrika Stok"), kFabrikaStok, ListeBicimi::Metin, 90);
    for (int i = 0; i < 4; ++i)
        k << listeKolonu(QStringLiteral("Bakiye"), kBakiyeAlanlari[i], ListeBicimi::Adet, 70, true);
    k << listeKolonu(QStringLiteral("Birim"), QStringLiteral("olcu_br1"), ListeBicimi::Metin, 50)
      << listeKolonu(QStringLiteral("Liste Fiyatı"), QStringLiteral("Liste_fiat"), ListeBicimi::Tutar, 85);
    for (int i = 1; i <= 7; ++i)
        k << listeKolonu(QStringLiteral("İsk %1").arg(i), QStringLiteral("ORAN%1").arg(i), ListeBicimi::Tutar, 55,
                   i <= 3 || i == 6);
    // KAMPANYA and RENK1, at the end with zero width and no caption, are read by stil to choose
    // each row's style.
    k << listeKolonu(QStringLiteral("CEP %"), QStringLiteral("cep_isk"), ListeBicimi::Tutar, 55)
      << listeKolonu(QStringLiteral("Özel Fiyat"), QStringLiteral("OZELFIYAT"), ListeBicimi::Tutar, 80, true)
      << listeKolonu(QStringLiteral("Net Fiyat"), QStringLiteral("NETMALIYET"), ListeBicimi::Ham, 85)
      << listeKolonu(QStringLiteral("KDV'li Net Fiyat"), QStringLiteral("KDVNETMALIYET"), ListeBicimi::Ham, 105)
      << listeKolonu(QStringLiteral("Net Toplam"), QStringLiteral("NETTOPLAM"), ListeBicimi::Tutar, 90)
      << listeKolonu(QStringLiteral("KDV'li Net Toplam"), QStringLiteral("KDVLINETTOPLAM"), ListeBicimi::Tutar, 110)
      << listeKolonu(QStringLiteral("Raf Kodu"), QStringLiteral("raf_kodu"), ListeBicimi::Metin, 70)
      << listeKolonu(QString(), QStringLiteral("KAMPANYA"), ListeBicimi::Metin, 0, true)
      << listeKolonu(QString(), QStringLiteral("RENK1"), ListeBicimi::Metin, 0, true);
    return k;
}

// Field names can arrive in mixed case, so captions and hints compare them without case.
bool ayni(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The base model gets the column list, sp_onay as the mark field and INCKEYNO as the row key.
SepetModeli::SepetModeli(const TProperties &props, const UrunIpuclari &ipuclari, QObject *parent)
    : OnayliListeModeli(sepetKolonlari(), kOnay, QStringLiteral("INCKEYNO"), parent)
    , mProps(props)
    , mIpuclari(ipuclari)
{
    // Each new reading lets the next style error be reported again.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { mStilHatasiBildirildi = false; });
}

QVariant SepetModeli::data(const QModelIndex &index, int role) const
{
    // Rows past rowCount answer nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int satir = index.row();
    const QString alan = kolonlar().at(index.column()).alan;
    const QVariant deger = this->deger(satir, alan);
    // True for any of the four state fields, in any case.
    const bool durum = kDurumAlanlari.contains(alan, Qt::CaseInsensitive);
    const bool ikonlu = durum || alan == kResim || alan == kMuadil || alan == kFabrikaStok;
    switch (role) {
    case Qt::DisplayRole:
        // Icon columns show only their decoration, never the raw code.
        if (ikonlu)
            return {};
        if (kNetFiyatlar.contains(alan, Qt::CaseInsensitive))
            return deger.isNull() ? QString() : QLocale().toString(deger.toDouble(), 'f', 3);
        break;
    case Qt::DecorationRole: {
        QIcon ikon;
        // The state icon comes from the trimmed text. The picture and factory icons appear only
        // for the value 1. The equivalents icon depends on the value and the MuadilVarYok setting.
        if (durum)
            ikon = gostergeIkonu(ResimListesi::Kucuk, stokDurumuIkonu(deger.toString().trimmed()));
        else if (alan == kResim && deger.toInt() == 1)
            ikon = gostergeIkonu(ResimListesi::Sayfa, kResimIkonu);
        else if (alan == kFabrikaStok && deger.toInt() == 1)
            ikon = gostergeIkonu(ResimListesi::Kucuk, kFabrikaIkonu);
        else if (alan == kMuadil)
            ikon = gostergeIkonu(ResimListesi::Muadil, muadilIkonu(deger.toString().trimmed(), mProps.MuadilVarYok));
        // An empty icon returns an invalid QVariant, so the view draws none.
        return ikon.isNull() ? QVariant() : QVariant(ikon);
    }
    case Qt::ToolTipRole:
        return ipucu(satir, alan, deger);
    case Qt::TextAlignmentRole:
        // Factory stock is tested before the general icon case, so it aligns right rather than
        // centred.
        if (alan == kFabrikaStok)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (ikonlu)
            return int(Qt::AlignCenter);
        if (kNetFiyatlar.contains(alan, Qt::CaseInsensitive))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::BackgroundRole: {
        // stil runs separately for background, foreground and font. An invalid colour returns
        // nothing, so the view's default applies.
        const QColor zemin = stil(satir, alan).zemin;
        return zemin.isValid() ? QVariant(zemin) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor yazi = stil(satir, alan).yazi;
        return yazi.isValid() ? QVariant(yazi) : QVariant();
    }
    case Qt::FontRole:
        // Campaign rows are bold at 13 pixels in every cell except balance cells with a numeric
        // value, whose style never sets kampanya.
        if (stil(satir, alan).kampanya) {
            QFont kampanya;
            kampanya.setBold(true);
            kampanya.setPixelSize(13);
            return kampanya;
        }
        return {};
    default:
        break;
    }
    // The display text of ordinary columns and every other role fall through to the base model.
    return OnayliListeModeli::data(index, role);
}

QVariant SepetModeli::ipucu(int satir, const QString &alan, const QVariant &deger) const
{
    // The basket explains the first location's state, the equivalents and the factory stock.
    IpucuTuru tur;
    // Only the first location's state field gets a hint; stok_durum1 to stok_durum3 and all other
    // fields return nothing.
    if (ayni(alan, kDurumAlanlari.first()))
        tur = IpucuTuru::StokDurumuIlk;
    else if (alan == kMuadil)
        tur = IpucuTuru::Muadil;
    else if (alan == kFabrikaStok)
        tur = IpucuTuru::FabrikaStok;
    else
        return {};
    // The hint provider gets the trimmed value and a lookup for other fields of the same row.
    const QString metin = mIpuclari.ipucu(tur, deger.toString().trimmed(),
                                          [this, satir](const QString &ad) { return this->deger(satir, ad); });
    return metin.isEmpty() ? QVariant() : QVariant(metin);
}

SepetModeli::HucreStili SepetModeli::stil(int satir, const QString &alan) const
{
    // depo is the balance field's location, 0 to 3, or -1 for any other field.
    const int depo = kBakiyeAlanlari.indexOf(alan);
    if (depo >= 0) {
        bool sayi = false;
        const QVariant deger = this->deger(satir, alan);
        const double bakiye = deger.toDouble(&sayi);
        // A null or non-numeric balance falls through to the row style instead of a balance
        // colour.
        if (!deger.isNull() && sayi) {
            // Only the first location's colour depends on the factory stock flag.
            const bool fabrika = depo == 0 && this->deger(satir, kFabrikaStok).toInt() != 0;
            const BakiyeRengi renk = bakiyeRengi(bakiye, depo == 0, fabrika);
            // The colour chosen for the balance becomes a background and a text colour; such cells
            // never get the campaign font.
            return {QColor(QRgb(bakiyeZemini(renk))), QColor(QRgb(bakiyeYazisi(renk)))};
        }
    }
    SatirStili satirStil = SatirStili::Duz;
    // satirStili throws std::invalid_argument for values it cannot use. The cell then gets no
    // style at all.
    try {
        satirStil = satirStili(deger(satir, QStringLiteral("KAMPANYA")), deger(satir, QStringLiteral("RENK1")));
    } catch (const std::invalid_argument &e) {
        // stil is const, hence the mutable flag and the const_cast to emit. The page queues the
        // signal, so the message appears after painting.
        if (!mStilHatasiBildirildi) {
            mStilHatasiBildirildi = true;
            emit const_cast<SepetModeli *>(this)->stilHatasi(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()));
        }
        return {};
    }
    switch (satirStil) {
    case SatirStili::Kampanya:
        return {mRenkler.kampanya, {}, true};
    case SatirStili::Renk1:
    case SatirStili::Renk2:
    case SatirStili::Renk3:
        // This relies on Renk1, Renk2 and Renk3 being consecutive in SatirStili, so Renk2 maps to
        // renk[1]. A colour not given in the settings stays invalid, and the row stays uncoloured.
        return {mRenkler.renk[int(satirStil) - int(SatirStili::Renk1)], {}, false};
    case SatirStili::Duz:
        break;
    }
    return {};
}

QVariant SepetModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections keep the base behaviour.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return OnayliListeModeli::headerData(section, orientation, role);
    const QString alan = kolonlar().at(section).alan;
    // The picture column shows its icon; it and the equivalents name themselves in the hint.
    switch (role) {
    case Qt::DisplayRole: {
        if (alan == kResim)
            return QString();
        // An empty settings caption falls through to the base caption.
        const QString ayar = ayarBasligi(alan);
        if (!ayar.isEmpty())
            return ayar;
        break;
    }
    case Qt::DecorationRole:
        if (alan == kResim)
            return gostergeIkonu(ResimListesi::Sayfa, kResimIkonu);
        break;
    case Qt::ToolTipRole:
        if (alan == kResim)
            return QStringLiteral("Resim");
        if (alan == kMuadil)
            return QStringLiteral("Muadil");
        break;
    default:
        break;
    }
    return OnayliListeModeli::headerData(section, orientation, role);
}

QString SepetModeli::ayarBasligi(const QString &alan) const
{
    // Caption i heads both the state field and the balance field of location i, so STOK_BAKIYE2 is
    // headed by StokDurumCaption2.
    const QStringList durumlar = {mProps.StokDurumCaption, mProps.StokDurumCaption1, mProps.StokDurumCaption2,
                                  mProps.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        if (ayni(alan, kDurumAlanlari[i]) || ayni(alan, kBakiyeAlanlari[i]))
            return durumlar[i];
    }
    for (int i = 0; i < 7; ++i) {
        // ORAN1 to ORAN7 take their captions from iskontoBasligi with discount numbers 1 to 7.
        // This comparison is case-sensitive, unlike the one for location fields.
        if (alan == QStringLiteral("ORAN%1").arg(i + 1))
            return iskontoBasligi(mProps, i + 1);
    }
    return {};
}

} // namespace b2b
