/*
 * Read-only lookups for the dispatch-note and closing windows. They cover branch codes, an order's
 * customer, a customer card, open order lines from one view filtered by order, customer or brand,
 * decision rows through a stored procedure, an order's fourteen extra texts, and a saved note's
 * control sheet. Filters and sort orders come from fixed strings. Every value is passed as a bound
 * parameter. Missing records come back as an empty string or as std::nullopt rather than as an
 * error.
 */
#include "sevklisteleri.h"

#include "db/database.h"
#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b::SevkListeleri {

namespace {

// %1 takes the caller's filter and %2 the sort order. SUBE_KODU is bound by every caller.
const QString kAcikSatirlar = QStringLiteral("SELECT * FROM dbo.vw_acik_siparis_satirlari WHERE SUBE_KODU = :SUBE_KODU AND %1 ORDER BY %2");

QString sira(Siralama siralama)
{
    // Newest first sorts by movement date and then by key, both descending. Document order sorts
    // by order number and then by line number.
    return siralama == Siralama::YenidenEskiye ? QStringLiteral("STHAR_TARIH DESC, INCKEYNO DESC") : QStringLiteral("FISNO, STRA_SIPKONT");
}

} // namespace

QStringList subeler(Database &merkez, bool cokluSube)
{
    // For several branches the query returns the distinct branch codes, sorted. Otherwise it
    // returns whatever the settings table holds. No rows give an empty list.
    Query q(merkez, cokluSube ? QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU ORDER BY SUBE_KODU")
                              : QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR"));
    q.exec();
    QStringList kodlar;
    while (q.next())
        kodlar << q.text(QStringLiteral("SUBE_KODU"));
    return kodlar;
}

QString siparisCarisi(Database &merkez, const QString &belgeNo)
{
    Query q(merkez, QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO = :BELGENO AND FTIRSIP='6'"));
    q.bind(QStringLiteral("BELGENO"), belgeNo).exec();
    // Only the first matching order is used.
    return q.next() ? q.text(QStringLiteral("CARI_KODU")) : QString();
}

std::optional<CariKarti> cariKarti(Database &merkez, const QString &cariKod)
{
    // ISKOSUL is computed on the server and is true when KOSUL_KODU is neither null nor empty.
    // CARI_KOD is selected but never read.
    Query q(merkez, QStringLiteral("SELECT coalesce(KOSUL_KODU, '') <> '' AS ISKOSUL, CARI_KOD, PLASIYER_KODU FROM TB_CARISABIT "
                                   "WHERE CARI_KOD = :CARI_KOD"));
    q.bind(QStringLiteral("CARI_KOD"), cariKod).exec();
    if (!q.next())
        return std::nullopt;
    return CariKarti{.kosullu = q.bit(QStringLiteral("ISKOSUL")), .plasiyerKodu = q.text(QStringLiteral("PLASIYER_KODU"))};
}

RowSet siparisSatirlari(Database &sirket, int subeKodu, const QString &fisNo, Siralama siralama)
{
    Query q(sirket, kAcikSatirlar.arg(QStringLiteral("FISNO = :FISNO"), sira(siralama)), CommandTimeout::RunTime);
    q.bind(QStringLiteral("SUBE_KODU"), subeKodu).bind(QStringLiteral("FISNO"), fisNo).exec();
    return RowSet(q);
}

RowSet cariSatirlari(Database &sirket, int subeKodu, const QString &cariKod, Siralama siralama)
{
    // The same customer code is bound under two names, one per placeholder, so a line must match
    // on both columns.
    Query q(sirket, kAcikSatirlar.arg(QStringLiteral("CARI_KODU = :CKOD1 AND STHAR_CARIKOD = :CKOD2"), sira(siralama)),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("SUBE_KODU"), subeKodu)
        .bind(QStringLiteral("CKOD1"), cariKod)
        .bind(QStringLiteral("CKOD2"), cariKod)
        .exec();
    return RowSet(q);
}

RowSet markaSatirlari(Database &sirket, int subeKodu, const QString &marka)
{
    // Brand lines always come in document order, whatever the other lists use.
    Query q(sirket, kAcikSatirlar.arg(QStringLiteral("MARKA = :MKOD"), sira(Siralama::BelgeSirasi)), CommandTimeout::RunTime);
    q.bind(QStringLiteral("SUBE_KODU"), subeKodu).bind(QStringLiteral("MKOD"), marka).exec();
    return RowSet(q);
}

bool markaVar(Database &merkez, const QString &marka)
{
    Query q(merkez, QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA = :MARKA"));
    // The brand is compared in the server's text form, and any returned row makes the result true.
    return q.bind(QStringLiteral("MARKA"), merkez.karsilastirmaMetni(marka)).exec().next();
}

RowSet bakiyeIslemSatirlari(Database &merkez, int subeKodu, const QString &cariKod, const QString &islem)
{
    ProcedureCall cagri(merkez, QStringLiteral("ap_BakiyeIslemSatirlari"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("SUBE_KODU"), subeKodu).input(QStringLiteral("CARI_KOD"), cariKod).input(QStringLiteral("ISLEM"), islem);
    cagri.exec();
    return RowSet(cagri.rows());
}

std::optional<EkAciklamalar> ekAciklamalar(Database &db, const QString &fatirsNo, const QString &cariKod)
{
    // The fourteen columns match the size of EkAciklamalar. The loop reads them by name as ACIK1
    // through ACIK14, using i + 1.
    Query q(db, QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 "
                               "FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"));
    q.bind(QStringLiteral("FATIRSNO"), fatirsNo).bind(QStringLiteral("CKOD"), cariKod).exec();
    if (!q.next())
        return std::nullopt;
    EkAciklamalar metinler;
    for (std::size_t i = 0; i < metinler.size(); ++i)
        metinler[i] = q.text(QStringLiteral("ACIK%1").arg(i + 1));
    return metinler;
}

std::optional<erp::KontrolFisi> kontrolFisi(Database &sirket, const QString &belgeNo, const QString &cariKodu,
                                            const QString &yazdiran)
{
    // The left joins let a note without extra texts or a customer record still return a row, with
    // those fields empty. With CARI_ILCE null and CARI_IL "X", CARI_ILILCE is " / X".
    Query ust(sirket, QStringLiteral("SELECT f.FATIRS_NO, f.TARIH, c.CARI_ISIM, coalesce(c.CARI_ILCE, '') || ' / ' || "
                                     "coalesce(c.CARI_IL, '') AS CARI_ILILCE, c.CARI_ADRES, c.CARI_TEL, c.PLASIYER_KODU, "
                                     "e.ACIK4, e.ACIK8, e.ACIK9, e.ACIK10 FROM TBLFATUIRS f "
                                     "LEFT JOIN TBLFATUEK e ON f.FTIRSIP = e.FKOD AND f.CARI_KODU = e.CKOD AND f.FATIRS_NO = e.FATIRSNO "
                                     "LEFT JOIN TBLCASABIT c ON f.CARI_KODU = c.CARI_KOD "
                                     "WHERE f.FTIRSIP = '3' AND f.FATIRS_NO = :FATIRS_NO AND f.CARI_KODU = :CARI_KODU"),
              CommandTimeout::RunTime);
    ust.bind(QStringLiteral("FATIRS_NO"), belgeNo).bind(QStringLiteral("CARI_KODU"), cariKodu).exec();
    if (!ust.next())
        return std::nullopt;
    erp::KontrolFisi fis{.belgeNo = belgeNo,
                         .tarih = ust.value(QStringLiteral("TARIH")).toDate(),
                         .cariKod = cariKodu,
                         .cariIsim = ust.text(QStringLiteral("CARI_ISIM")),
                         .adres = ust.text(QStringLiteral("CARI_ADRES")),
                         .ilIlce = ust.text(QStringLiteral("CARI_ILILCE")),
                         .telefon = ust.text(QStringLiteral("CARI_TEL")),
                         .plasiyerKodu = ust.text(QStringLiteral("PLASIYER_KODU")),
                         .yazdiran = yazdiran,
                         .nakliye = ust.text(QStringLiteral("ACIK4"))};
    // The three texts are added in this order, even when they are empty.
    for (const char *ad : {"ACIK8", "ACIK9", "ACIK10"})
        fis.notlar << ust.text(QString::fromLatin1(ad));

    // BAKIYE adds the line's quantity to the depot balance, with a missing balance counting as 0.
    // A balance of 12 and a quantity of 3 give 15. Lines are sorted by shelf code and then by
    // stock code.
    Query satirlar(sirket, QStringLiteral("SELECT s.STOK_KODU, s.STOK_ADI, coalesce(s.GRUP_KODU, '') AS MARKA, h.STHAR_GCMIK, "
                                          "coalesce(e.KULL1S, '') AS RAF_KODU, coalesce(h.EKALAN, '') AS SATIRNOT, "
                                          "coalesce(b.DEPO1, 0) + h.STHAR_GCMIK AS BAKIYE FROM TBLSTHAR h "
                                          "JOIN TBLSTSABIT s ON s.STOK_KODU = h.STOK_KODU "
                                          "LEFT JOIN TBLSTSABITEK e ON e.STOK_KODU = s.STOK_KODU "
                                          "LEFT JOIN TARVO_VW_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU "
                                          "WHERE h.STHAR_HTUR = 'H' AND h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP = '3' "
                                          "AND h.FISNO = :FISNO AND h.STHAR_CARIKOD = :STHAR_CARIKOD ORDER BY e.KULL1S, s.STOK_KODU"),
                   CommandTimeout::RunTime);
    satirlar.bind(QStringLiteral("FISNO"), belgeNo).bind(QStringLiteral("STHAR_CARIKOD"), cariKodu).exec();
    while (satirlar.next())
        fis.satirlar << erp::KontrolFisi::Satir{.stokKodu = satirlar.text(QStringLiteral("STOK_KODU")),
                                                .stokAdi = satirlar.text(QStringLiteral("STOK_ADI")),
                                                .marka = satirlar.text(QStringLiteral("MARKA")),
                                                .satirNotu = satirlar.text(QStringLiteral("SATIRNOT")),
                                                .rafKodu = satirlar.text(QStringLiteral("RAF_KODU")),
                                                .miktar = satirlar.real(QStringLiteral("STHAR_GCMIK")),
                                                .bakiye = satirlar.real(QStringLiteral("BAKIYE"))};

    // Each order number is listed once, in ascending order, with nulls left out.
    Query siparisler(sirket, QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3' AND FISNO = :FISNO "
                                            "AND STHAR_CARIKOD = :STHAR_CARIKOD AND STHAR_SIPNUM IS NOT NULL "
                                            "GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM"));
    siparisler.bind(QStringLiteral("FISNO"), belgeNo).bind(QStringLiteral("STHAR_CARIKOD"), cariKodu).exec();
    QString sonSiparis;
    while (siparisler.next()) {
        sonSiparis = siparisler.text(QStringLiteral("STHAR_SIPNUM"));
        // Each number gets a leading space, so A1 and A2 give " A1 A2".
        fis.siparisNumaralari += QLatin1Char(' ') + sonSiparis;
    }
    // The order date comes from the last number, which is the greatest one. With no orders, or no
    // such order found, siparisTarihi keeps its default.
    if (!sonSiparis.isEmpty()) {
        Query tarih(sirket, QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO = :ENTEGRENO AND FTIRSIP = '6'"));
        if (tarih.bind(QStringLiteral("ENTEGRENO"), sonSiparis).exec().next())
            fis.siparisTarihi = tarih.value(QStringLiteral("TARIH")).toDate();
    }
    return fis;
}

} // namespace b2b::SevkListeleri
