#include "sevklisteleri.h"

#include "db/database.h"
#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b::SevkListeleri {

namespace {

const QString kAcikSatirlar = QStringLiteral("SELECT * FROM dbo.vw_acik_siparis_satirlari WHERE SUBE_KODU = :SUBE_KODU AND %1 ORDER BY %2");

QString sira(Siralama siralama)
{
    return siralama == Siralama::YenidenEskiye ? QStringLiteral("STHAR_TARIH DESC, INCKEYNO DESC") : QStringLiteral("FISNO, STRA_SIPKONT");
}

} // namespace

QStringList subeler(Database &merkez, bool cokluSube)
{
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
    return q.next() ? q.text(QStringLiteral("CARI_KODU")) : QString();
}

std::optional<CariKarti> cariKarti(Database &merkez, const QString &cariKod)
{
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
    Query q(sirket, kAcikSatirlar.arg(QStringLiteral("MARKA = :MKOD"), sira(Siralama::BelgeSirasi)), CommandTimeout::RunTime);
    q.bind(QStringLiteral("SUBE_KODU"), subeKodu).bind(QStringLiteral("MKOD"), marka).exec();
    return RowSet(q);
}

bool markaVar(Database &merkez, const QString &marka)
{
    Query q(merkez, QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA = :MARKA"));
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

} // namespace b2b::SevkListeleri
