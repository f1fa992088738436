/*
 * Loads one product's selling data and its basket line for the current customer. BilgiGetir runs
 * first: it resets every field except the code and the origin and fills them from
 * ap_StokBilgiGetir. SepetKotrol then looks up the basket line by StokKodu and takes its quantity,
 * discount, note and special price, or zeroes them for a new line. SiparisKontrol reads the
 * pending order quantity on its own.
 */
#include "tstokbilgi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"

#include "sepetkaydi.h"
#include "siparisekleme.h"
#include "db/procedurecall.h"

namespace b2b {

TStokBilgi::TStokBilgi(Database &db, const TProgramUser &user)
    : mDb(db)
    , mUser(user)
{
}

bool TStokBilgi::BilgiGetir()
{
    // The reset below would clear the code and origin too; keeping them lets SepetKotrol still
    // see, for example, GonderimYeri "liste" and warn.
    const QString kod = StokKodu;
    const QString yer = GonderimYeri;
    // Assigning through the base type resets only the product fields; mDb and mUser are left
    // untouched.
    static_cast<StokBilgiAlanlari &>(*this) = StokBilgiAlanlari{};
    StokKodu = kod;
    GonderimYeri = yer;
    ProcedureCall cagri(mDb, QStringLiteral("ap_StokBilgiGetir"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("STOK_KODU"), StokKodu).input(QStringLiteral("CARIKOD"), mUser.CariKodu).exec();
    Query &q = cagri.rows();
    // No row: false, and the object stays the empty product apart from the code and origin.
    if (!q.next())
        return false;
    ListeFiat = q.real(QStringLiteral("LISTE_FIAT"));
    NetFiat = q.real(QStringLiteral("NETMALIYET"));
    KdvliNetFiyat = q.real(QStringLiteral("KDVNETMALIYET"));
    StokDurum = q.text(QStringLiteral("STOK_DURUM"));
    StokDurum1 = q.text(QStringLiteral("STOK_DURUM1"));
    StokDurum2 = q.text(QStringLiteral("STOK_DURUM2"));
    FabrikaDurum = q.integer(QStringLiteral("TSTOKDURUM"));
    StokAdi = q.text(QStringLiteral("STOK_ADI"));
    MinSiparis = q.integer(QStringLiteral("BR1_PAYDA"));
    IskontoKisit = q.integer(QStringLiteral("KISIT"));
    Birim = q.text(QStringLiteral("OLCU_BR1"));
    KoliAdedi = q.integer(QStringLiteral("BR2_PAYDA"));
    Image = q.integer(QStringLiteral("IMG"));
    Uyari = q.text(QStringLiteral("UYARI"));
    return true;
}

void TStokBilgi::SepetKotrol()
{
    const std::optional<SepetSatiri> satir = SepetKaydi::bul(mDb, mUser.CariKodu, StokKodu);
    if (!satir) {
        Yeni = true;
        SiparisMiktar = 0;
        OzelFiyat = 0;
        CepIsk = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    // Whoever adds a product already in the customer's basket edits that one line.
    if (GonderimYeri == QLatin1String("liste"))
        MesajGoster(sepetteVarMesaji(*satir), MesajTuru::Uyari);
    SiparisMiktar = satir->miktar;
    CepIsk = satir->cep_isk;
    KayitNumarasi = satir->inckeyno;
    SatirNot = satir->sp_not;
    OzelFiyat = satir->OZELFIYAT;
}

double TStokBilgi::SiparisKontrol(const QString &sCariKod) const
{
    ProcedureCall cagri(mDb, QStringLiteral("ap_BekleyenSiparisMiktar"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("STOKKODU"), StokKodu).input(QStringLiteral("CARIKODU"), sCariKod).exec();
    Query &q = cagri.rows();
    // The first column of the first row, read by position; 0 when the procedure returns no row.
    return q.next() ? q.sqlQuery().value(0).toDouble() : 0;
}

} // namespace b2b
