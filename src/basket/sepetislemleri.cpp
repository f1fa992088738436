/*
 * Runs the basket page's stored procedures and statements against tb_sepet. Most calls bind the
 * same five scope parameters through kapsamiBagla, so the server can tell the whole basket apart
 * from the user's own lines. Marking or deleting a single line goes by its key inckeyno alone.
 * Text scope fields pass through metin, so a null QString reaches the server as '' and matches its
 * filters. Nothing here catches, so a database failure goes to the caller, and ac is the only
 * function that returns rows.
 */
#include "sepetislemleri.h"

#include "core/tprogramuser.h"
#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b {

namespace {

/** The basket filters compare with '', never NULL (see the basket record). */
QString metin(const QString &deger)
{
    // Only a null string is replaced. An empty but non-null string already goes in as it is, so
    // both cases reach the server as ''.
    return deger.isNull() ? QStringLiteral("") : deger;
}

} // namespace

SepetKapsami SepetKapsami::kullanicidan(const TProgramUser &user, bool tumu)
{
    // Copies the logged-in user's customer code, representative flag, representative code and
    // terminal. tumu is the only part the caller chooses: true for "Tüm Sepet".
    return SepetKapsami{.cariKodu = user.CariKodu,
                        .plasiyermi = user.Plasiyermi,
                        .plasiyerKodu = user.PlasiyerKodu,
                        .terminalNo = user.TerninalNo,
                        .tumu = tumu};
}

namespace SepetIslemleri {

ProcedureCall &kapsamiBagla(ProcedureCall &cagri, const SepetKapsami &kapsam)
{
    // The customer code and terminal number go in unchanged, and the two representative fields go
    // through metin. It returns the same call, so callers can chain their own parameters before
    // exec.
    return cagri.input(QStringLiteral("CARIKOD"), kapsam.cariKodu)
        .input(QStringLiteral("PLASIYERMI"), metin(kapsam.plasiyermi))
        .input(QStringLiteral("PLASIYERKODU"), metin(kapsam.plasiyerKodu))
        .input(QStringLiteral("TERMINALNO"), kapsam.terminalNo)
        .input(QStringLiteral("TUMU"), kapsam.tumu);
}

SepetDurumu ac(Database &db, const SepetKapsami &kapsam)
{
    // The basket reading gets the long report timeout, unlike the available-total call below.
    ProcedureCall cagri(db, QStringLiteral("ap_Sepet"), CommandTimeout::LongReport);
    // KAYIT_ID is sent as a null QVariant. The four totals come back as output parameters
    // alongside the result set.
    kapsamiBagla(cagri, kapsam)
        .input(QStringLiteral("KAYIT_ID"), QVariant())
        .output(QStringLiteral("BRUTTUTAR"))
        .output(QStringLiteral("SATIRISK"))
        .output(QStringLiteral("TOPLAMISK"))
        .output(QStringLiteral("KDV"))
        .exec();
    SepetDurumu durum;
    durum.satirlar = RowSet(cagri.rows());
    durum.toplamlar = SepetToplamlari{.brutTutar = cagri.outputValue(QStringLiteral("BRUTTUTAR")).toDouble(),
                                      .satirIsk = cagri.outputValue(QStringLiteral("SATIRISK")).toDouble(),
                                      .toplamIsk = cagri.outputValue(QStringLiteral("TOPLAMISK")).toDouble(),
                                      .kdv = cagri.outputValue(QStringLiteral("KDV")).toDouble()};
    return durum;
}

KarsilanabilirToplam karsilanabilir(Database &db, const SepetKapsami &kapsam)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SepetKarsilanabilirTutar"), CommandTimeout::RunTime);
    kapsamiBagla(cagri, kapsam).exec();
    KarsilanabilirToplam toplam;
    // Only the first row counts. With no row, both totals stay 0.
    if (cagri.rows().next()) {
        toplam.toplam = cagri.rows().real(QStringLiteral("TOPLAMTUTAR"));
        toplam.kdv = cagri.rows().real(QStringLiteral("KDVTUTAR"));
    }
    return toplam;
}

void tumunuIsaretle(Database &db, const SepetKapsami &kapsam, bool onay)
{
    QString sql = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    // With tumu the update covers every line of the customer. Otherwise it is narrowed to lines
    // with the user's flag, code and terminal. coalesce lets a stored NULL plasiyer_kodu match the
    // '' bound for a user without a code.
    if (!kapsam.tumu)
        sql += QStringLiteral("\nand plasiyermi=:plasiyermi and coalesce(plasiyer_kodu,'')=:plasiyer_kodu and terminal_no=:terminal_no");
    Query q(db, sql);
    // onay is stored as 1 or 0.
    q.bind(QStringLiteral("onay"), onay ? 1 : 0).bind(QStringLiteral("cari_kodu"), kapsam.cariKodu);
    // The extra parameters are bound only when the SQL above contains them, so the two tumu tests
    // must stay in step.
    if (!kapsam.tumu)
        q.bind(QStringLiteral("plasiyermi"), metin(kapsam.plasiyermi))
            .bind(QStringLiteral("plasiyer_kodu"), metin(kapsam.plasiyerKodu))
            .bind(QStringLiteral("terminal_no"), kapsam.terminalNo);
    q.exec();
}

void isaretle(Database &db, int inckeyno, bool onay)
{
    Query(db, QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"))
        .bind(QStringLiteral("onay"), onay ? 1 : 0)
        .bind(QStringLiteral("inckeyno"), inckeyno)
        .exec();
}

void satirSil(Database &db, int inckeyno)
{
    // Deletes by key through ap_SepetDeleteID, so the scope plays no part.
    ProcedureCall(db, QStringLiteral("ap_SepetDeleteID")).input(QStringLiteral("KEY"), inckeyno).exec();
}

void sepetiSil(Database &db, const SepetKapsami &kapsam)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SepetDelete"));
    kapsamiBagla(cagri, kapsam).exec();
}

void cariDegistir(Database &db, const SepetKapsami &kapsam, const QString &yeniCariKod, const QString &kullaniciKodu)
{
    // Here the representative code is the kullaniciKodu argument, not the scope's. The scope
    // supplies only the old customer and whether the whole basket moves.
    ProcedureCall(db, QStringLiteral("ap_SepetCariDegisim"))
        .input(QStringLiteral("EskiCariKod"), kapsam.cariKodu)
        .input(QStringLiteral("YeniCariKod"), yeniCariKod)
        .input(QStringLiteral("PLASIYERKODU"), metin(kullaniciKodu))
        .input(QStringLiteral("TumSepet"), kapsam.tumu)
        .exec();
}

std::optional<QString> cariAdi(Database &db, const QString &cariKodu, const QString &cariPlasiyerKodu)
{
    QString sql = QStringLiteral("SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD");
    // An empty cariPlasiyerKodu leaves the customer search unrestricted. A non-empty one adds the
    // representative condition here and its binding below.
    if (!cariPlasiyerKodu.isEmpty())
        sql += QStringLiteral("\nAND PLASIYER_KODU =:PLASIYERKODU");
    Query q(db, sql);
    q.bind(QStringLiteral("CARIKOD"), cariKodu);
    if (!cariPlasiyerKodu.isEmpty())
        q.bind(QStringLiteral("PLASIYERKODU"), cariPlasiyerKodu);
    q.exec();
    // No row, for example an unknown code or another representative's customer, gives nullopt.
    // Otherwise the result is the first row's name.
    if (!q.next())
        return std::nullopt;
    return q.text(QStringLiteral("CARI_ISIM"));
}

} // namespace SepetIslemleri

} // namespace b2b
