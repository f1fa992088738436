/*
 * Presents the paged rows of an AramaSonucu as a Qt table model with one column per column of the
 * current KolonDuzeni. ac and kapat wrap opening or forgetting the result in a model reset, while
 * fetchMore and hepsiniYukle grow the model through sayfaEkle by exactly the rows each page
 * brought. data reads the raw field through mSonuc.deger and turns it, by column type, into text,
 * an indicator icon, a cached thumbnail, a hint or colours. The picture cache is keyed by row
 * number and is emptied whenever the result or the layout changes.
 */
#include "aramasonucmodeli.h"

#include "core/sunucuayarlari.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"
#include "ui/common/shelltheme.h"

#include <QImage>
#include <QMetaObject>
#include <QLocale>
#include <exception>

namespace b2b {

namespace {

// A Resim column bound to this field (in any case) shows the decoded picture. Any other Resim
// column shows only a flag icon.
const QString kResimAlani = QStringLiteral("STOK_IMG");
const QString kIlkBakiye = QStringLiteral("grdAramaViewBakiye");
const QString kKdvliMaliyet = QStringLiteral("grdAramaViewKDVDahilMaliyet");

// Types drawn as an icon. metin gives them no text, and data centres them unless a rule checked
// earlier applies.
bool ikonTuru(KolonTuru tur)
{
    switch (tur) {
    case KolonTuru::StokDurumu:
    case KolonTuru::AlimSepet:
    case KolonTuru::Kampanya:
    case KolonTuru::Muadil:
    case KolonTuru::Tamamlayici:
    case KolonTuru::StokNot:
    case KolonTuru::FabrikaStok:
    case KolonTuru::Resim:
        return true;
    default:
        return false;
    }
}

// Types that data aligns to the right.
bool sayiTuru(KolonTuru tur)
{
    switch (tur) {
    case KolonTuru::Adet:
    case KolonTuru::Tutar:
    case KolonTuru::ParaBirimli:
    case KolonTuru::Yuzde:
    case KolonTuru::Sayi:
    case KolonTuru::Bakiye:
        return true;
    default:
        return false;
    }
}

} // namespace

AramaSonucModeli::AramaSonucModeli(Database &db, const UrunIpuclari &ipuclari, const TProperties &props,
                                   const AyarEtkileri &etkiler, QObject *parent)
    : QAbstractTableModel(parent)
    , mSonuc(db)
    , mIpuclari(ipuclari)
    , mProps(props)
    , mEtkiler(etkiler)
{}

// The row count and picture cache are reset inside the reset bracket, so no view sees old rows. On
// failure endResetModel still runs to balance beginResetModel, leaving zero rows, and the
// exception goes on to the caller.
void AramaSonucModeli::ac(const QString &prosedur, const QList<AramaParametresi> &parametreler)
{
    beginResetModel();
    mSatirSayisi = 0;
    mResimler.clear();
    try {
        mSonuc.ac(prosedur, parametreler);
    } catch (...) {
        endResetModel();
        throw;
    }
    // Only the rows of the first page count, not the server's total; later rows arrive through
    // fetchMore.
    mSatirSayisi = mSonuc.yuklenen();
    endResetModel();
}

void AramaSonucModeli::kapat()
{
    beginResetModel();
    mSonuc.kapat();
    mSatirSayisi = 0;
    mResimler.clear();
    endResetModel();
}

// Emits toplamDegisti only for a result that was estimated. If the server call throws, no signal
// is sent.
void AramaSonucModeli::toplamiKesinlestir()
{
    if (!mSonuc.tahmini())
        return;
    mSonuc.toplamiKesinlestir();
    emit toplamDegisti();
}

// Columns are compared by name and order. Example: [A,B] to [B,A] or [A,B,C] changes the column
// set and needs a full reset. [A,B] with new captions or switches keeps the columns, so header and
// data change signals are enough and views keep their current index.
void AramaSonucModeli::setKolonDuzeni(const KolonDuzeni &duzen)
{
    const auto adlar = [](const KolonDuzeni &d) {
        QStringList sonuc;
        for (const KolonDurumu &durum : d.kolonlar())
            sonuc.append(durum.kolon.ad);
        return sonuc;
    };
    if (adlar(duzen) != adlar(mDuzen)) {
        beginResetModel();
        mDuzen = duzen;
        mResimler.clear();
        endResetModel();
        return;
    }
    mDuzen = duzen;
    mResimler.clear();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // With no rows, index(-1, …) would be invalid, so the signal is skipped.
    if (mSatirSayisi > 0)
        emit dataChanged(index(0, 0), index(mSatirSayisi - 1, columnCount() - 1));
}

// Linear search; with duplicate names the first match wins.
int AramaSonucModeli::sutun(const QString &kolonAdi) const
{
    const QList<KolonDurumu> &kolonlar = mDuzen.kolonlar();
    for (qsizetype i = 0; i < kolonlar.size(); ++i) {
        if (kolonlar[i].kolon.ad == kolonAdi)
            return int(i);
    }
    return -1;
}

QString AramaSonucModeli::kolonAdi(int sutun) const
{
    return sutun >= 0 && sutun < columnCount() ? mDuzen.kolonlar()[sutun].kolon.ad : QString();
}

int AramaSonucModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mSatirSayisi;
}

int AramaSonucModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mDuzen.kolonlar().size());
}

Qt::ItemFlags AramaSonucModeli::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool AramaSonucModeli::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && mSonuc.dahaVar();
}

// canFetchMore is checked again because callers other than views may call this directly. After a
// failed page AramaSonucu offers no further page, so views stop asking.
void AramaSonucModeli::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        sayfaEkle();
    } catch (const DbError &) {
        // Views ask for more from inside their layout and scrolling, which an exception must
        // not cross; thrown again from the event loop, it reaches the program's handler.
        QMetaObject::invokeMethod(
            this, [hata = std::current_exception()] { std::rethrow_exception(hata); }, Qt::QueuedConnection);
    }
}

// The loop ends once the result reports no further page. A DbError leaves the loop with every
// earlier page already inserted.
void AramaSonucModeli::hepsiniYukle()
{
    while (canFetchMore({}))
        sayfaEkle();
}

void AramaSonucModeli::sayfaEkle()
{
    const int gelen = mSonuc.sonrakiSayfa();
    if (gelen == 0)
        return;
    beginInsertRows({}, mSatirSayisi, mSatirSayisi + gelen - 1);
    mSatirSayisi += gelen;
    endInsertRows();
}

// Only horizontal headers have content. Rows have no captions.
QVariant AramaSonucModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const KolonDurumu &durum = mDuzen.kolonlar()[section];
    switch (role) {
    case Qt::DisplayRole:
        return durum.kolon.baslik;
    case Qt::ToolTipRole:
        return durum.ipucu.isEmpty() ? QVariant() : QVariant(durum.ipucu);
    case Qt::TextAlignmentRole:
        // Narrow columns wrap their caption onto the second line of the 35-pixel header.
        return int(Qt::AlignCenter | Qt::TextWordWrap);
    default:
        return {};
    }
}

// The raw value is read once per call. A column with no field gets a null value and shows nothing.
// The style is recomputed for each colour or font role.
QVariant AramaSonucModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mSatirSayisi || index.column() >= columnCount())
        return {};
    const KolonDurumu &durum = mDuzen.kolonlar()[index.column()];
    const AramaKolonu &kolon = durum.kolon;
    const QVariant ham = kolon.alan.isEmpty() ? QVariant() : mSonuc.deger(index.row(), kolon.alan);
    switch (role) {
    case Qt::DisplayRole:
        return metin(kolon.tur, ham);
    case HamDegerRolu:
        return ham;
    case Qt::DecorationRole:
        return ikon(index.row(), kolon, ham);
    case Qt::ToolTipRole:
        return ipucu(index.row(), durum, ham);
    case Qt::TextAlignmentRole:
        // FabrikaStok is also an icon type, but this test comes first, so it is right-aligned
        // rather than centred.
        if (kolon.tur == KolonTuru::FabrikaStok || sayiTuru(kolon.tur))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(ikonTuru(kolon.tur) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor zemin = stil(index.row(), kolon, ham).zemin;
        return zemin.isValid() ? QVariant(zemin) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor yazi = stil(index.row(), kolon, ham).yazi;
        return yazi.isValid() ? QVariant(yazi) : QVariant();
    }
    case Qt::FontRole: {
        const std::optional<QFont> yaziTipi = stil(index.row(), kolon, ham).yaziTipi;
        return yaziTipi ? QVariant(*yaziTipi) : QVariant();
    }
    default:
        return {};
    }
}

// Adet, Yuzde and Bakiye round to whole numbers (12.6 gives "13"). Tutar keeps two decimals with
// the default locale's separators. ParaBirimli adds the layout's currency. Sayi uses the shortest
// exact form.
QString AramaSonucModeli::metin(KolonTuru tur, const QVariant &ham) const
{
    if (ham.isNull() || ikonTuru(tur))
        return {};
    const QLocale yerel;
    switch (tur) {
    case KolonTuru::Adet:
    case KolonTuru::Yuzde:
    case KolonTuru::Bakiye:
        return yerel.toString(ham.toDouble(), 'f', 0);
    case KolonTuru::Tutar:
        return yerel.toString(ham.toDouble(), 'f', 2);
    case KolonTuru::ParaBirimli:
        return yerel.toString(ham.toDouble(), 'f', 2) + QLatin1Char(' ') + mDuzen.paraBirimi;
    case KolonTuru::Sayi:
        return yerel.toString(ham.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return ham.toString();
    }
}

// The code value is trimmed before the lookups. FabrikaStok compares the text "1", while the other
// flags compare the integer value. Values that choose no image pass -1, and a null icon leaves the
// cell without decoration.
QVariant AramaSonucModeli::ikon(int satir, const AramaKolonu &kolon, const QVariant &ham) const
{
    if (kolon.tur == KolonTuru::Resim && kolon.alan.compare(kResimAlani, Qt::CaseInsensitive) == 0)
        return resim(satir, ham);
    const QString kod = ham.toString().trimmed();
    const int sayi = ham.toInt();
    QIcon ikon;
    switch (kolon.tur) {
    case KolonTuru::StokDurumu:
        ikon = gostergeIkonu(ResimListesi::Kucuk, stokDurumuIkonu(kod));
        break;
    case KolonTuru::AlimSepet:
        ikon = gostergeIkonu(ResimListesi::StokIcon, alimSepetIkonu(kod));
        break;
    case KolonTuru::Muadil:
        ikon = gostergeIkonu(ResimListesi::Muadil, muadilIkonu(kod, mProps.MuadilVarYok));
        break;
    case KolonTuru::Kampanya:
        ikon = gostergeIkonu(ResimListesi::Kucuk, sayi == 1 ? 7 : sayi == 2 ? 9 : -1);
        break;
    case KolonTuru::Tamamlayici:
        ikon = gostergeIkonu(ResimListesi::Kucuk, sayi == 1 ? 23 : -1);
        break;
    case KolonTuru::StokNot:
        ikon = gostergeIkonu(ResimListesi::Sayfa, sayi == 1 ? 48 : -1);
        break;
    case KolonTuru::FabrikaStok:
        ikon = gostergeIkonu(ResimListesi::Kucuk, kod == QLatin1String("1") ? 3 : -1);
        break;
    case KolonTuru::Resim:
        ikon = gostergeIkonu(ResimListesi::Sayfa, sayi == 1 ? 18 : -1);
        break;
    default:
        break;
    }
    return ikon.isNull() ? QVariant() : QVariant(ikon);
}

// A cached null pixmap stands for a picture that did not decode, so it is not decoded again on
// every paint.
QVariant AramaSonucModeli::resim(int satir, const QVariant &ham) const
{
    if (const QPixmap *bulunan = mResimler.object(satir))
        return bulunan->isNull() ? QVariant() : QVariant(*bulunan);
    QImage resim;
    QPixmap kucuk;
    if (!ham.isNull() && resim.loadFromData(ham.toByteArray()))
        kucuk = QPixmap::fromImage(resim.scaledToWidth(ResimGenisligi, Qt::SmoothTransformation));
    const QVariant sonuc = kucuk.isNull() ? QVariant() : QVariant(kucuk);
    // Costed in kilobytes: a long catalogue result keeps only the pictures seen last.
    mResimler.insert(satir, new QPixmap(kucuk), 1 + int(kucuk.width() * kucuk.height() * 4 / 1024));
    return sonuc;
}

// A column without a hint type has no hint. The list-price hint also needs the layout's switch.
// The lambda lets UrunIpuclari read other fields of the same row.
QVariant AramaSonucModeli::ipucu(int satir, const KolonDurumu &durum, const QVariant &ham) const
{
    const std::optional<IpucuTuru> tur = aramaIpucuTuru(durum.kolon.ad);
    if (!tur || (*tur == IpucuTuru::ListeFiyati && !mDuzen.listeFiyatiIpucu))
        return {};
    QVariant hucre = ham;
    if (*tur == IpucuTuru::SizinFiyat) {
        // The hint shows whatever column the layout puts right before the your-price column.
        const KolonDurumu *onceki = mDuzen.oncekiKolon(durum.kolon.ad);
        hucre = onceki && !onceki->kolon.alan.isEmpty() ? mSonuc.deger(satir, onceki->kolon.alan) : QVariant();
    }
    const QString metin = mIpuclari.ipucu(*tur, hucre, [this, satir](const QString &alan) {
        return mSonuc.deger(satir, alan);
    });
    return metin.isEmpty() ? QVariant() : QVariant(metin);
}

// Precedence is numeric balance colours, then the VAT-inclusive cost column (bold, cost colour),
// then the picture column (white), then the row style. A null or non-numeric balance falls through
// to the later rules.
AramaSonucModeli::HucreStili AramaSonucModeli::stil(int satir, const AramaKolonu &kolon, const QVariant &ham) const
{
    if (kolon.tur == KolonTuru::Bakiye) {
        bool sayi = false;
        const double bakiye = ham.toDouble(&sayi);
        if (!ham.isNull() && sayi) {
            const bool ilkDepo = kolon.ad == kIlkBakiye;
            // Only the first balance column looks at TSTOKDURUM. Any nonzero value there marks the
            // row for bakiyeRengi.
            const bool fabrika = ilkDepo && mSonuc.deger(satir, QStringLiteral("TSTOKDURUM")).toInt() != 0;
            const BakiyeRengi renk = bakiyeRengi(bakiye, ilkDepo, fabrika);
            return {QColor(QRgb(bakiyeZemini(renk))), QColor(QRgb(bakiyeYazisi(renk))), std::nullopt};
        }
    }
    // Column styles rank above the row's style.
    if (kolon.ad == kKdvliMaliyet) {
        QFont kalin;
        kalin.setBold(true);
        return {ShellTheme::fromBgr(mProps.P_GridCostCoulmn), {}, kalin};
    }
    if (kolon.tur == KolonTuru::Resim)
        return {QColor(Qt::white), {}, std::nullopt};
    return satirinStili(satir);
}

// Plain rows alternate by parity: rows 0 and 2 take the first grid colour, rows 1 and 3 the next.
AramaSonucModeli::HucreStili AramaSonucModeli::satirinStili(int satir) const
{
    HucreStili duz{ShellTheme::fromBgr(satir % 2 == 0 ? mProps.P_GridFirstColor : mProps.P_GridNextColor), {},
                   std::nullopt};
    SatirStili satirStil = SatirStili::Duz;
    try {
        satirStil = satirStili(mSonuc.deger(satir, QStringLiteral("KAMPANYA")), mSonuc.deger(satir, QStringLiteral("RENK1")));
    } catch (const std::exception &) {
        // A result without these columns is painted plainly.
        return duz;
    }
    switch (satirStil) {
    // Campaign rows get a bold 13-pixel font on the campaign colour, with the text colour left to
    // the view.
    case SatirStili::Kampanya: {
        QFont kampanya;
        kampanya.setBold(true);
        kampanya.setPixelSize(13);
        return {ShellTheme::fromBgr(mProps.P_GridKmpColor), {}, kampanya};
    }
    case SatirStili::Renk1:
    case SatirStili::Renk2:
    case SatirStili::Renk3: {
        // An unset class keeps the default colour, that of the plain row.
        // Read when painting: the settings row arrives after the grid is built.
        const std::optional<quint32> renkler[] = {mEtkiler.RENK1, mEtkiler.RENK2, mEtkiler.RENK3};
        // The class's offset from Renk1 picks the setting, so Renk2 reads RENK2. This relies on
        // the three enum values being consecutive.
        const std::optional<quint32> renk = renkler[int(satirStil) - int(SatirStili::Renk1)];
        if (renk)
            duz.zemin = ShellTheme::fromBgr(*renk);
        return duz;
    }
    case SatirStili::Duz:
        break;
    }
    return duz;
}

} // namespace b2b
