/*
 * Turns the codes in product-grid cells into indicator icon indices, hint texts, row styles and
 * balance colours, mostly from fixed lookup tables, and adds the hints that need a database call.
 * Stock-state codes resolve through kStokDurumlari, and purchase/basket codes through
 * kAlimSepetKodlari, where a code's position is its icon index. UrunIpuclari holds the database,
 * user, settings and grid kind by reference. Its ipucu dispatches each IpucuTuru either to the
 * free functions or to its private helpers that query the server, and it reads the row's other
 * fields through the Satir callback.
 */
#include "gostergeler.h"

#include "core/tproperties.h"
#include "core/tprogramuser.h"
#include "db/procedurecall.h"
#include "db/query.h"

#include <QDate>
#include <QLocale>

#include <stdexcept>

namespace b2b {

namespace {

// One stock-state code with its icon index in the small list and its hint for the first location
// and for the others. A null hint pointer makes stokDurumuIpucu return an empty string, as "3TOP"
// does outside the first location.
struct StokDurumu
{
    QLatin1StringView kod;
    int ikon;
    const char *ilkDepo;  ///< nullptr: no hint
    const char *digerDepo;
};

// "3ARA" takes its text from the legend and is handled apart.
constexpr StokDurumu kStokDurumlari[] = {
    {QLatin1StringView("1VAR"), 11, "Stok Var", "Stok Var"},
    {QLatin1StringView("2KRT"), 13, "Stok Kritik Miktarda", "Stok Kritik Miktarda"},
    {QLatin1StringView("3YOL"), 25, "Stok Tedarik Sürecinde", "Stok Tedarik Sürecinde"},
    {QLatin1StringView("3ARA"), 19, nullptr, nullptr},
    {QLatin1StringView("3MAL"), 27, "Mal Kabul Aşamasında.", "Mal Kabul Aşamasında."},
    {QLatin1StringView("3TOP"), 29, "Fabrikada var.", nullptr},
    {QLatin1StringView("4SU"), 15, "Sipariş Üzerine Getirtilir.", "Sipariş Üzerine Getirtilir."},
    {QLatin1StringView("5YOK"), 12, "Stok Yok", "Stok Yok"},
};

// Linear search with exact, case-sensitive comparison. An unknown code gives nullptr, which
// stokDurumuIkonu turns into -1 and stokDurumuIpucu into an empty hint.
const StokDurumu *stokDurumu(const QString &kod)
{
    for (const auto &d : kStokDurumlari) {
        if (kod == d.kod)
            return &d;
    }
    return nullptr;
}

// Index in the list = icon index; "%1" stands for the quantity in other baskets.
constexpr const char *kAlimSepetKodlari[][2] = {
    {"1", "Bu sene almış"},
    {"2", "Geçen sene almış"},
    {"3", "Sepette var"},
    {"4", "Farklı sepetlerde %1 adet  var"},
    {"12", "Bu Sene ve geçen sene almış"},
    {"13", "Bu Sene almış ve sepette var"},
    {"14", "Bu Sene almış ve farklı sepetlerde %1 adet  var"},
    {"23", "Geçen Sene almış ve sepette var"},
    {"24", "Geçen Sene almış ve farklı sepetlerde %1 adet  var"},
    {"34", "Sepette var ve farklı sepetlerde %1 adet  var"},
    {"123", "Bu Sene, geçen sene almış ve sepette var"},
    {"124", "Bu Sene, geçen sene almış ve farklı sepetlerde %1 adet  var"},
    {"134", "Bu Sene almış, Sepette var ve farklı sepetlerde %1 adet  var"},
    {"234", ""},
    {"1234", "Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde %1 adet  var"},
};

/** A rate or quantity as Delphi's FloatToStr writes it: shortest form, locale decimal sign, no grouping. */
QString sadeSayi(double deger)
{
    // A default QLocale follows the application's default locale, so the decimal sign changes with
    // it. Grouping is switched off, so 1234.5 reads "1234,5" under a Turkish locale rather than
    // "1.234,5".
    QLocale yerel;
    yerel.setNumberOptions(yerel.numberOptions() | QLocale::OmitGroupSeparator);
    // FloatingPointShortest gives the fewest digits that round-trip, with no trailing zeros: 12.5
    // becomes "12,5" and 10 becomes "10".
    return yerel.toString(deger, 'g', QLocale::FloatingPointShortest);
}

/** "###,##0.00" */
QString tutar(double deger)
{
    // Unlike sadeSayi, this keeps the locale's group separator and always shows two decimals, e.g.
    // 1234.5 becomes "1.234,50" under a Turkish locale.
    return QLocale().toString(deger, 'f', 2);
}

double sayi(const QVariant &deger)
{
    bool ok = false;
    const double d = deger.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("not a number: " + deger.toString().toStdString());
    return d;
}

/** The open quantity of one direction ('G' supplier orders, 'C' customer orders) of branch 0. */
QString bekleyenSiparisSql(const char *secim, char gcKod)
{
    // Shared body of both pending-order queries. secim supplies the SELECT list, gcKod fills
    // STHAR_GCKOD, and the stock code stays as the :STOKKODU placeholder for the caller to bind. A
    // row counts as open when its quantity or free goods differ from FIRMA_DOVTUT/FIRMA_DOVMAL;
    // the second quantity column KKMALF is compared instead when L_YEDEK9 is -1. Rows whose
    // C_YEDEK6 is 'P' are left out.
    return QString::fromLatin1(secim) + QStringLiteral(" FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n")
           + QStringLiteral("AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='%1') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))\n")
                 .arg(QLatin1Char(gcKod))
           + QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
                            "AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
                            "GROUP BY STOK_KODU");
}

/** The hint of a purchase/basket code with "%1" for the quantity in other baskets; empty for none. */
QString alimSepetSablonu(const QString &kod)
{
    // The template is found through the icon index, so each code stays paired with its hint by
    // position. "234" has an empty template and therefore no hint.
    const int i = alimSepetIkonu(kod);
    return i < 0 ? QString() : QString::fromUtf8(kAlimSepetKodlari[i][1]);
}

QString stokKodu(const UrunIpuclari::Satir &satir)
{
    return satir(QStringLiteral("stok_kodu")).toString();
}

} // namespace

// -1 is the index that gostergeIkonu turns into a null icon.
int stokDurumuIkonu(const QString &kod)
{
    const StokDurumu *d = stokDurumu(kod);
    return d ? d->ikon : -1;
}

QString stokDurumuIpucu(const QString &kod, bool ilkDepo, const QString &arayinizMetni)
{
    // Checked before the table, because the "3ARA" entry carries no text: its hint is the passed
    // legend caption, for every location.
    if (kod == QLatin1String("3ARA"))
        return arayinizMetni;
    const StokDurumu *d = stokDurumu(kod);
    if (!d)
        return {};
    // The only null column reached here is "3TOP" outside the first location, which gives an empty
    // string.
    return QString::fromUtf8(ilkDepo ? d->ilkDepo : d->digerDepo);
}

int alimSepetIkonu(const QString &kod)
{
    // Table position is the icon index, so "13" gives 5. Comparison is exact, so "31" or " 13" is
    // unknown and gives -1.
    for (int i = 0; i < int(std::size(kAlimSepetKodlari)); ++i) {
        if (kod == QLatin1String(kAlimSepetKodlari[i][0]))
            return i;
    }
    return -1;
}

QString alimSepetKodu(int ikon)
{
    // Inverse of alimSepetIkonu with a bounds check: 5 gives "13", while 15 or -1 give an empty
    // string.
    return ikon >= 0 && ikon < int(std::size(kAlimSepetKodlari)) ? QString::fromLatin1(kAlimSepetKodlari[ikon][0])
                                                                   : QString();
}

QString alimSepetIpucu(const QString &kod, const QString &digerSepetMiktari)
{
    const QString metin = alimSepetSablonu(kod);
    // Only templates holding "%1" are filled in, so codes without the other-basket part ignore
    // digerSepetMiktari. An unknown code stays empty.
    return metin.contains(QLatin1String("%1")) ? metin.arg(digerSepetMiktari) : metin;
}

QString listeFiyatiIpucu(const std::array<double, 7> &oranlar, double netMaliyet, double kdvNetMaliyet)
{
    // Discount chain: each of the first three positive rates is followed by '+', the fourth is
    // appended bare, and each of the last three is preceded by '+'. Zero or negative rates are
    // skipped. E.g. rates 10, 5, 0, 2, 0, 0, 0 give "İskonto : %10+5+2".
    QString metin = QStringLiteral("İskonto : %");
    for (int i = 0; i < 3; ++i) {
        if (oranlar[i] > 0)
            metin += sadeSayi(oranlar[i]) + QLatin1Char('+');
    }
    if (oranlar[3] > 0)
        metin += sadeSayi(oranlar[3]);
    for (int i = 4; i < 7; ++i) {
        if (oranlar[i] > 0)
            metin += QLatin1Char('+') + sadeSayi(oranlar[i]);
    }
    // The lines are separated by bare carriage returns, with a blank line between the chain and
    // the prices. Both prices use tutar's grouped two-decimal form.
    return metin + QStringLiteral("\r\rNet Fiyat : ") + tutar(netMaliyet) + QStringLiteral(" TL\rKDV'li Net Fiyat : ")
           + tutar(kdvNetMaliyet) + QStringLiteral(" TL");
}

QString sizinFiyatIpucu(double oncekiKolonDegeri)
{
    return tutar(oncekiKolonDegeri);
}

QString muadilIpucu(const QString &muadil, Izgara izgara, bool muadilVarYok)
{
    // The long wording, which says whether the equivalent is in stock, is always used on the
    // basket grid and elsewhere only when MuadilVarYok is set. Any value other than "1" or "2" has
    // no hint.
    const bool ayrintili = izgara == Izgara::Sepet || muadilVarYok;
    if (muadil == QLatin1String("1"))
        return ayrintili ? QStringLiteral("Muadili var, stokta mevcut") : QStringLiteral("Muadili var");
    if (muadil == QLatin1String("2"))
        return ayrintili ? QStringLiteral("Muadili var, stokta mevcut değil") : QStringLiteral("Muadili var");
    return {};
}

int muadilIkonu(const QString &muadil, bool muadilVarYok)
{
    // Without MuadilVarYok both codes share icon 2, matching muadilIpucu's short wording. With it,
    // "1" gives 0 and "2" gives 1.
    if (muadil != QLatin1String("1") && muadil != QLatin1String("2"))
        return -1;
    if (!muadilVarYok)
        return 2;
    return muadil == QLatin1String("1") ? 0 : 1;
}

QString kampanyaIpucu(int kampanya)
{
    // Only campaign types 1 and 2 have a hint; 0 and any other value give an empty string.
    switch (kampanya) {
    case 1:
        return QStringLiteral("Net Fiyat Kampanyası");
    case 2:
        return QStringLiteral("Yüzde Kampanyası");
    default:
        return {};
    }
}

QString dovizKuruMetni(double kur)
{
    QLocale yerel;
    yerel.setNumberOptions(yerel.numberOptions() | QLocale::OmitGroupSeparator);
    // Four fixed decimals without grouping, then a zero digit directly before the decimal sign is
    // cut off: 0.5 becomes "0,5000" and then ",5000", while 1.25 stays "1,2500". Negative values
    // keep their zero, because the text starts with the minus sign.
    const QString metin = yerel.toString(kur, 'f', 4);
    return metin.startsWith(yerel.zeroDigit() + yerel.decimalPoint()) ? metin.mid(yerel.zeroDigit().size()) : metin;
}

SatirStili satirStili(const QVariant &kampanya, const QVariant &renk1)
{
    // Both values are converted first, so a non-numeric campaign throws even when the colour class
    // would decide the style. Colour classes 1-3 win over a positive campaign. Any other colour
    // value, e.g. 0 or 4, falls through to campaign or plain.
    const double kmp = sayi(kampanya);
    const double renk = sayi(renk1);
    if (renk == 1)
        return SatirStili::Renk1;
    if (renk == 2)
        return SatirStili::Renk2;
    if (renk == 3)
        return SatirStili::Renk3;
    return kmp > 0 ? SatirStili::Kampanya : SatirStili::Duz;
}

BakiyeRengi bakiyeRengi(double bakiye, bool ilkDepo, bool fabrikaStok)
{
    // Positive stock is green everywhere. Zero or negative stock is blue only for the first
    // location with factory stock, and red otherwise.
    if (bakiye > 0)
        return BakiyeRengi::Yesil;
    return ilkDepo && fabrikaStok ? BakiyeRengi::Mavi : BakiyeRengi::Kirmizi;
}

quint32 bakiyeZemini(BakiyeRengi renk)
{
    // A value outside the enum also falls through to the red background.
    switch (renk) {
    case BakiyeRengi::Yesil:
        return 0x79FF79;
    case BakiyeRengi::Mavi:
        return 0x099AE9;
    case BakiyeRengi::Kirmizi:
        break;
    }
    return 0xFF5B5B;
}

quint32 bakiyeYazisi(BakiyeRengi renk)
{
    // White text only on the red background; green and blue use black.
    return renk == BakiyeRengi::Kirmizi ? 0xFFFFFF : 0x000000;
}

QString bekleyenSiparisMetni(Database &db, const QString &stokKodu, bool plasiyer)
{
    // The supplier-order line is built only when the grouped query returns a row. With GROUP BY
    // STOK_KODU, nothing open means no row, so that line stays empty.
    QString gelen;
    Query tedarik(db, bekleyenSiparisSql("SELECT MAX(STHAR_TARIH) AS TARIH,SUM(STHAR_GCMIK-FIRMA_DOVTUT) AS MIKTAR", 'G'));
    tedarik.bind(QStringLiteral("STOKKODU"), stokKodu).exec();
    if (tedarik.next()) {
        // The line carries the latest order date as dd.MM.yyyy and the total open quantity in
        // sadeSayi form, followed by " Adet".
        gelen = QStringLiteral("Siparis Tarihi:") + tedarik.value(QStringLiteral("TARIH")).toDate().toString(QStringLiteral("dd.MM.yyyy"))
                + QLatin1Char(' ') + sadeSayi(tedarik.real(QStringLiteral("MIKTAR"))) + QStringLiteral(" Adet");
    }
    QString musteri;
    // The customer-order query runs only for representatives; for others the second line stays
    // empty.
    if (plasiyer) {
        Query siparis(db, bekleyenSiparisSql("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) AS MIKTAR", 'C'));
        siparis.bind(QStringLiteral("STOKKODU"), stokKodu).exec();
        if (siparis.next())
            musteri = QStringLiteral("Müşteri Siparişi :") + sadeSayi(siparis.real(QStringLiteral("MIKTAR"))) + QStringLiteral(" Adet");
    }
    // The '\r' is always added, so when neither line is filled the result is a lone carriage
    // return rather than an empty string.
    return gelen + QLatin1Char('\r') + musteri;
}

QString digerSepetMiktari(Database &db, const QString &stokKodu, const QString &cariKodu)
{
    // Runs with the RunTime command timeout. The first column of the first returned row is taken
    // as text.
    ProcedureCall cagri(db, QStringLiteral("ap_StokDigerSepetMiktar"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("STOKKODU"), stokKodu).input(QStringLiteral("CARIKODU"), cariKodu).exec();
    Query &q = cagri.rows();
    return q.next() ? q.sqlQuery().value(0).toString() : QStringLiteral("0");
}

std::optional<IpucuTuru> aramaIpucuTuru(const QString &kolonAdi)
{
    // Built once, on the first call. Keys are exact component names, so lookups are
    // case-sensitive. Locations 2-4 share StokDurumuDiger, because only the first location goes
    // through ilkDepoIpucu's role-dependent text.
    static const QHash<QString, IpucuTuru> turler = {
        {QStringLiteral("grdAramaViewStokDurumu"), IpucuTuru::StokDurumuIlk},
        {QStringLiteral("grdAramaViewStokDurumu1"), IpucuTuru::StokDurumuDiger},
        {QStringLiteral("grdAramaViewStokDurumu2"), IpucuTuru::StokDurumuDiger},
        {QStringLiteral("grdAramaViewStokDurumu3"), IpucuTuru::StokDurumuDiger},
        {QStringLiteral("grdAramaViewStokIcon"), IpucuTuru::AlimSepet},
        {QStringLiteral("grdAramaViewListeFiyati"), IpucuTuru::ListeFiyati},
        {QStringLiteral("grdAramaViewSizinFiat"), IpucuTuru::SizinFiyat},
        {QStringLiteral("grdAramaViewKampanya"), IpucuTuru::Kampanya},
        {QStringLiteral("grdAramaViewmuadil"), IpucuTuru::Muadil},
        {QStringLiteral("grdAramaViewtamamlayici"), IpucuTuru::Tamamlayici},
        {QStringLiteral("grdAramaViewStokNot"), IpucuTuru::Not},
        {QStringLiteral("grdAramaViewFabrikaStok"), IpucuTuru::FabrikaStok},
    };
    const auto it = turler.constFind(kolonAdi);
    if (it == turler.cend())
        return std::nullopt;
    return *it;
}

// Only references are stored, so db, user and props must outlive this object.
UrunIpuclari::UrunIpuclari(Database &db, const TProgramUser &user, const TProperties &props, Izgara izgara,
                           QString arayinizMetni)
    : mDb(db)
    , mUser(user)
    , mProps(props)
    , mIzgara(izgara)
    , mArayinizMetni(std::move(arayinizMetni))
{
}

QString UrunIpuclari::ipucu(IpucuTuru tur, const QVariant &hucre, const Satir &satir) const
{
    // The cell is read as text once for the code-based hints; the numeric hints convert hucre
    // themselves.
    const QString kod = hucre.toString();
    switch (tur) {
    case IpucuTuru::StokDurumuIlk:
        return ilkDepoIpucu(kod, stokKodu(satir));
    case IpucuTuru::StokDurumuDiger:
        return stokDurumuIpucu(kod, false, mArayinizMetni);
    // The server is asked for the other-basket quantity only when the code's template holds "%1".
    // Other codes, including unknown ones, need no round trip.
    case IpucuTuru::AlimSepet:
        if (!alimSepetSablonu(kod).contains(QLatin1String("%1")))
            return alimSepetIpucu(kod, QString());
        return alimSepetIpucu(kod, digerSepetMiktari(mDb, stokKodu(satir), mUser.CariKodu));
    case IpucuTuru::ListeFiyati:
        return listeFiyatiIpucu(
            {satir(QStringLiteral("oran1")).toDouble(), satir(QStringLiteral("oran2")).toDouble(),
             satir(QStringLiteral("oran3")).toDouble(), satir(QStringLiteral("oran4")).toDouble(),
             satir(QStringLiteral("ORAN5")).toDouble(), satir(QStringLiteral("ORAN6")).toDouble(),
             satir(QStringLiteral("ORAN7")).toDouble()},
            satir(QStringLiteral("netmaliyet")).toDouble(), satir(QStringLiteral("KDVNETMALIYET")).toDouble());
    case IpucuTuru::SizinFiyat:
        return sizinFiyatIpucu(hucre.toDouble());
    case IpucuTuru::Kampanya:
        return kampanyaIpucu(hucre.toInt());
    case IpucuTuru::Muadil:
        return muadilIpucu(kod, mIzgara, mProps.MuadilVarYok);
    case IpucuTuru::Tamamlayici:
        // Any positive complementary count gives the same text; the count itself is not shown.
        return hucre.toInt() > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
    case IpucuTuru::Not:
        // The note is fetched only when the row's STOKNOT flag is exactly 1, so rows without a
        // note never query the server.
        return satir(QStringLiteral("STOKNOT")).toInt() == 1 ? notIpucu(stokKodu(satir)) : QString();
    case IpucuTuru::FabrikaStok:
        // On the basket grid the factory-stock hint is always fetched, on the search grid only
        // when the cell is 1, and on the balance grid never.
        if (mIzgara == Izgara::Sepet || (mIzgara == Izgara::Arama && hucre.toInt() == 1))
            return fabrikaStokIpucu(stokKodu(satir));
        return {};
    }
    return {};
}

QString UrunIpuclari::ilkDepoIpucu(const QString &kod, const QString &stokKodu) const
{
    // Customers get the table hint, with the other-location wording on the balance grid.
    // Representatives get the pending-order text on the balance grid, when YoldaSiparisMiktari is
    // set, or for "3YOL".
    if (!mUser.plasiyerMi())
        return stokDurumuIpucu(kod, mIzgara != Izgara::SiparisBakiye, mArayinizMetni);
    // The balance grid is where representatives chase orders: always the pending orders there.
    if (mIzgara == Izgara::SiparisBakiye || mProps.YoldaSiparisMiktari || kod == QLatin1String("3YOL"))
        return bekleyenSiparisMetni(mDb, stokKodu, true);
    // Representatives reach here only off the balance grid, with YoldaSiparisMiktari off and a
    // code other than "3YOL".
    return stokDurumuIpucu(kod, true, mArayinizMetni);
}

QString UrunIpuclari::notIpucu(const QString &stokKodu) const
{
    // A note is a nicety: a failure must not interrupt the user's hovering.
    try {
        // Any std::exception from building, running or reading the call yields an empty note;
        // exceptions of other types still propagate.
        ProcedureCall cagri(mDb, QStringLiteral("ap_GetStokBilgi"));
        Query &q = cagri.input(QStringLiteral("STOKKODU"), stokKodu).exec().rows();
        return q.next() ? q.sqlQuery().value(0).toString() : QString();
    } catch (const std::exception &) {
        return {};
    }
}

QString UrunIpuclari::fabrikaStokIpucu(const QString &stokKodu) const
{
    // Unlike the note, failures here propagate to ipucu's caller. The procedure also receives the
    // user's representative flag.
    ProcedureCall cagri(mDb, QStringLiteral("ap_TedarikciStokAciklama"));
    Query &q = cagri.input(QStringLiteral("STOKKODU"), stokKodu)
                   .input(QStringLiteral("PLASIYERMI"), mUser.plasiyerMi())
                   .exec()
                   .rows();
    return q.next() ? q.sqlQuery().value(0).toString() : QString();
}

} // namespace b2b
