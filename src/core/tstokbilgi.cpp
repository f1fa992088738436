/*
 * Reads a product's prices, stock state and units for the current customer, and that product's
 * line in the customer's basket, from stored procedures and tb_sepet. BilgiGetir and SepetKotrol
 * both key on StokKodu and the user's CariKodu, so StokKodu must be set before either is called.
 * SepetKotrol also reads GonderimYeri to decide whether to warn. The user is held by reference and
 * read at each call, so a customer change through MusteriYukle shows up in later queries.
 */
#include "tstokbilgi.h"

#include "messageservice.h"
#include "tprogramuser.h"

#include "db/query.h"

namespace b2b {

namespace {

/** A quantity as the messages show it: no trailing zeros, decimal comma. */
QString miktarMetni(double miktar)
{
    // Fifteen significant digits in 'g' form drop trailing zeros: 2.50 gives "2,5" and 3.0 gives
    // "3".
    return QString::number(miktar, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

TStokBilgi::TStokBilgi(Database &db, const TProgramUser &user)
    : mDb(db)
    , mUser(user)
{
}

void TStokBilgi::BilgiGetir()
{
    Query q(mDb, QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"), CommandTimeout::RunTime);
    q.bind(QStringLiteral("STOK_KODU"), StokKodu).bind(QStringLiteral("CARIKOD"), mUser.CariKodu).exec();
    // With no row, every field keeps its earlier value.
    if (!q.next())
        return;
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
}

void TStokBilgi::SepetKotrol()
{
    Query q(mDb,
            QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
                           "and cari_kodu=:cari_kodu"),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("cari_kodu"), mUser.CariKodu).bind(QStringLiteral("stok_kodu"), StokKodu).exec();
    // With no basket line, the product is new for this customer, and the quantity, special price,
    // discount and note are reset.
    if (!q.next()) {
        Yeni = true;
        SiparisMiktar = 0;
        OzelFiyat = 0;
        CepIsk = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    const double miktar = q.real(QStringLiteral("miktar"));
    // Whoever adds a product already in the customer's basket edits that one line.
    if (GonderimYeri == QLatin1String("liste"))
        MesajGoster(QStringLiteral("Bu ürün ") + q.text(QStringLiteral("kayit_id")) + QStringLiteral(" kullanıcı tarafından ")
                        + miktarMetni(miktar) + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                    MesajTuru::Uyari);
    SiparisMiktar = miktar;
    CepIsk = q.real(QStringLiteral("cep_isk"));
    KayitNumarasi = q.integer(QStringLiteral("inckeyno"));
    SatirNot = q.text(QStringLiteral("sp_not"));
    OzelFiyat = q.real(QStringLiteral("OZELFIYAT"));
}

double TStokBilgi::SiparisKontrol(const QString &sCariKod) const
{
    Query q(mDb, QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"), CommandTimeout::RunTime);
    q.bind(QStringLiteral("STOKKODU"), StokKodu).bind(QStringLiteral("CARIKODU"), sCariKod).exec();
    // Only the first column of the first row is read. No row means 0 pending.
    return q.next() ? q.sqlQuery().value(0).toDouble() : 0;
}

QString TStokBilgi::DigerSepetMiktar(const QString &stokKodu, const QString &cariKodu) const
{
    Query q(mDb, QStringLiteral("EXEC ap_StokDigerSepetMiktar :STOKKODU,:CARIKODU"), CommandTimeout::RunTime);
    q.bind(QStringLiteral("STOKKODU"), stokKodu).bind(QStringLiteral("CARIKODU"), cariKodu).exec();
    // The value is returned as the text the procedure gives, and as "0" when the procedure returns
    // no row.
    return q.next() ? q.sqlQuery().value(0).toString() : QStringLiteral("0");
}

} // namespace b2b
