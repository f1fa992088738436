#include "sepetmodeli.h"

#include "core/tproperties.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"

#include <QFont>
#include <QLocale>

namespace b2b {

namespace {

const QString kOnay = QStringLiteral("sp_onay");
const QStringList kDurumAlanlari = {QStringLiteral("stok_durum"), QStringLiteral("stok_durum1"), QStringLiteral("stok_durum2"),
                                    QStringLiteral("stok_durum3")};
const QStringList kBakiyeAlanlari = {QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE1"),
                                     QStringLiteral("STOK_BAKIYE2"), QStringLiteral("STOK_BAKIYE3")};
constexpr int kFabrikaIkonu = 3;
/** Shown with three decimals. */
const QStringList kNetFiyatlar = {QStringLiteral("NETMALIYET"), QStringLiteral("KDVNETMALIYET")};

/** The grid's columns in display order; captions from the settings are filled in when shown. */
QList<ListeKolonu> sepetKolonlari()
{
    QList<ListeKolonu> k = {
        listeKolonu(QStringLiteral("Onay"), kOnay, ListeBicimi::Metin, 44),
        listeKolonu(QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), ListeBicimi::Metin, 130),
        listeKolonu(QStringLiteral("Ürün Adı"), QStringLiteral("STOK_ADI"), ListeBicimi::Metin, 240),
        listeKolonu(QStringLiteral("Resim"), QStringLiteral("IMG"), ListeBicimi::Metin, 44),
        listeKolonu(QStringLiteral("Not"), QStringLiteral("sp_not"), ListeBicimi::Metin, 110),
        listeKolonu(QStringLiteral("Sepete atan"), QStringLiteral("sepet_kayit"), ListeBicimi::Metin, 90),
        listeKolonu(QStringLiteral("ORJİNAL KODU"), QStringLiteral("uretici_kodu"), ListeBicimi::Metin, 110),
        listeKolonu(QStringLiteral("Tarih Saat"), QStringLiteral("kayit_zamani"), ListeBicimi::Tarih, 80),
        listeKolonu(QStringLiteral("Tedarikçi"), QStringLiteral("marka"), ListeBicimi::Metin, 90),
        listeKolonu(QStringLiteral("M"), QStringLiteral("muadil"), ListeBicimi::Metin, 30),
        listeKolonu(QStringLiteral("Miktar"), QStringLiteral("miktar"), ListeBicimi::Adet, 60),
    };
    for (int i = 0; i < 4; ++i)
        k << listeKolonu(QStringLiteral("Stok Durumu"), kDurumAlanlari[i], ListeBicimi::Metin, 70, i > 0);
    k << listeKolonu(QStringLiteral("Fabrika Stok"), QStringLiteral("TSTOKDURUM"), ListeBicimi::Metin, 90);
    for (int i = 0; i < 4; ++i)
        k << listeKolonu(QStringLiteral("Bakiye"), kBakiyeAlanlari[i], ListeBicimi::Adet, 70, true);
    k << listeKolonu(QStringLiteral("Birim"), QStringLiteral("olcu_br1"), ListeBicimi::Metin, 50)
      << listeKolonu(QStringLiteral("Liste Fiyatı"), QStringLiteral("Liste_fiat"), ListeBicimi::Tutar, 85);
    for (int i = 1; i <= 7; ++i)
        k << listeKolonu(QStringLiteral("İsk %1").arg(i), QStringLiteral("ORAN%1").arg(i), ListeBicimi::Tutar, 55,
                   i <= 3 || i == 6);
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

} // namespace

SepetModeli::SepetModeli(const TProperties &props, QObject *parent)
    : OnayliListeModeli(sepetKolonlari(), kOnay, QStringLiteral("INCKEYNO"), parent)
    , mProps(props)
{}

QVariant SepetModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString alan = kolonlar().at(index.column()).alan;
    const QVariant deger = this->deger(index.row(), alan);
    const bool durum = kDurumAlanlari.contains(alan, Qt::CaseInsensitive);
    const bool ikonlu = durum || alan == QLatin1String("IMG") || alan == QLatin1String("muadil")
                        || alan == QLatin1String("TSTOKDURUM");
    switch (role) {
    case Qt::DisplayRole:
        if (ikonlu)
            return {};
        if (kNetFiyatlar.contains(alan, Qt::CaseInsensitive))
            return deger.isNull() ? QString() : QLocale().toString(deger.toDouble(), 'f', 3);
        break;
    case Qt::DecorationRole:
        if (durum)
            return gostergeIkonu(ResimListesi::Kucuk, stokDurumuIkonu(deger.toString()));
        if (alan == QLatin1String("IMG") && deger.toInt() == 1)
            return gostergeIkonu(ResimListesi::Sayfa, 18);
        if (alan == QLatin1String("TSTOKDURUM") && deger.toInt() == 1)
            return gostergeIkonu(ResimListesi::Kucuk, kFabrikaIkonu);
        if (alan == QLatin1String("muadil") && deger.toInt() > 0)
            return gostergeIkonu(ResimListesi::Muadil, muadilIkonu(deger.toString(), true));
        return {};
    case Qt::ToolTipRole:
        if (durum)
            return stokDurumuIpucu(deger.toString(), alan.compare(kDurumAlanlari.first(), Qt::CaseInsensitive) == 0, QString());
        break;
    case Qt::TextAlignmentRole:
        if (kNetFiyatlar.contains(alan, Qt::CaseInsensitive))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::BackgroundRole:
        return satirStiliRengi(index.row());
    case Qt::FontRole:
        if (satirStili(this->deger(index.row(), QStringLiteral("KAMPANYA")), this->deger(index.row(), QStringLiteral("RENK1")))
            == SatirStili::Kampanya) {
            QFont kalin;
            kalin.setBold(true);
            return kalin;
        }
        return {};
    default:
        break;
    }
    return OnayliListeModeli::data(index, role);
}

QVariant SepetModeli::satirStiliRengi(int satir) const
{
    QColor renk;
    switch (satirStili(deger(satir, QStringLiteral("KAMPANYA")), deger(satir, QStringLiteral("RENK1")))) {
    case SatirStili::Kampanya:
        renk = mRenkler.kampanya;
        break;
    case SatirStili::Renk1:
        renk = mRenkler.renk[0];
        break;
    case SatirStili::Renk2:
        renk = mRenkler.renk[1];
        break;
    case SatirStili::Renk3:
        renk = mRenkler.renk[2];
        break;
    case SatirStili::Duz:
        break;
    }
    return renk.isValid() ? QVariant(renk) : QVariant();
}

QVariant SepetModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount()) {
        const QString alan = kolonlar().at(section).alan;
        const QString ayar = ayarBasligi(alan);
        if (!ayar.isEmpty())
            return ayar;
    }
    return OnayliListeModeli::headerData(section, orientation, role);
}

QString SepetModeli::ayarBasligi(const QString &alan) const
{
    const QStringList durumlar = {mProps.StokDurumCaption, mProps.StokDurumCaption1, mProps.StokDurumCaption2,
                                  mProps.StokDurumCaption3};
    const QStringList iskontolar = {mProps.IskKolon1, mProps.IskKolon2, mProps.IskKolon3, mProps.IskKolon4,
                                    mProps.IskKolon5, mProps.IskKolon6, mProps.IskKolon7};
    for (int i = 0; i < 4; ++i) {
        if (alan.compare(kDurumAlanlari[i], Qt::CaseInsensitive) == 0 || alan.compare(kBakiyeAlanlari[i], Qt::CaseInsensitive) == 0)
            return durumlar[i];
    }
    for (int i = 0; i < 7; ++i) {
        if (alan == QStringLiteral("ORAN%1").arg(i + 1))
            return iskontolar[i];
    }
    return {};
}

} // namespace b2b
