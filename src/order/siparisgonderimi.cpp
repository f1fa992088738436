/*
 * Wraps the stored procedures behind placing an order from the basket. odenecekTutar asks whether
 * a payment must come first. If it must, odemeIstegiKaydet registers a payment request and
 * odemeAdresi builds the virtual-POS page for its number. If not, sevkTipleri lists the shipping
 * methods and kaydet turns the scope's marked lines into an order. Both writing calls bind the
 * same basket scope, note, sender, branch and depot through ortakGirdiler.
 */
#include "siparisgonderimi.h"

#include "db/dberror.h"
#include "db/procedurecall.h"

namespace b2b::SiparisGonderimi {

namespace {

/** The sender: the representative for a representative, else the customer. */
QString gonderen(const SepetKapsami &kapsam)
{
    // Only the exact value "E" counts as a representative; any other value, empty included, sends
    // the customer code.
    return kapsam.plasiyermi == QLatin1String("E") ? kapsam.plasiyerKodu : kapsam.cariKodu;
}

// Returns the same call, so callers keep chaining their own inputs after the shared ones.
ProcedureCall &ortakGirdiler(ProcedureCall &cagri, const SiparisTalebi &t)
{
    // The scope's inputs come from SepetIslemleri::kapsamiBagla, and the depot number travels as
    // text, e.g. depot 3 as "3".
    return SepetIslemleri::kapsamiBagla(cagri, t.kapsam)
        .input(QStringLiteral("SIPARISNOT"), t.siparisNot)
        .input(QStringLiteral("GONDERENID"), gonderen(t.kapsam))
        .input(QStringLiteral("SUBEKODU"), t.subeKodu)
        .input(QStringLiteral("DEPOKODU"), QString::number(t.depoKodu));
}

} // namespace

std::optional<double> odenecekTutar(Database &db, const QString &cariKodu, double tutar, bool nakliye, bool plasiyer)
{
    ProcedureCall cagri(db, QStringLiteral("ap_OdemeyeYonlendir"));
    Query &sonuc = cagri.input(QStringLiteral("CARIKOD"), cariKodu)
                       .input(QStringLiteral("TUTAR"), tutar)
                       .input(QStringLiteral("NAKLIYE"), nakliye)
                       .input(QStringLiteral("PLASIYERMI"), plasiyer)
                       .exec()
                       .rows();
    // No row, or a row with YONLENDIR unset, means no payment is needed; ODENECEK is read only
    // when redirection is asked for.
    if (!sonuc.next() || !sonuc.bit(QStringLiteral("YONLENDIR")))
        return std::nullopt;
    return sonuc.real(QStringLiteral("ODENECEK"));
}

int odemeIstegiKaydet(Database &db, const SiparisTalebi &talep, double tutar)
{
    ProcedureCall cagri(db, QStringLiteral("ap_OdemeIstekKaydet"));
    // No shipping method is chosen on the payment path, so both shipping fields go empty.
    ortakGirdiler(cagri, talep)
        .input(QStringLiteral("SEVKTIPI"), QStringLiteral(""))
        .input(QStringLiteral("SEVKFIRMA"), QStringLiteral(""))
        .input(QStringLiteral("NAKLIYE"), talep.nakliye ? 1.0 : 0.0)
        .input(QStringLiteral("TUTAR"), tutar)
        .output(QStringLiteral("ODEMENO"))
        .exec();
    const QVariant odemeNo = cagri.outputValue(QStringLiteral("ODEMENO"));
    // Without a request number there is no payment page to go to.
    if (odemeNo.isNull() || odemeNo.toInt() <= 0)
        throw DbError(DbError::Kind::Statement, QStringLiteral("Ödeme isteği kaydedilemedi."));
    return odemeNo.toInt();
}

QString kaydet(Database &db, const SiparisTalebi &talep)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisKaydetDepo"));
    ortakGirdiler(cagri, talep)
        .input(QStringLiteral("SEVKTIPI"), talep.sevkTipi)
        .input(QStringLiteral("SEVKFIRMA"), talep.sevkFirma)
        .input(QStringLiteral("NAKLIYE"), talep.nakliye)
        .output(QStringLiteral("MESAJ"))
        .exec();
    // The server's message is handed on as text; a null output becomes an empty string through
    // QVariant::toString.
    return cagri.outputValue(QStringLiteral("MESAJ")).toString();
}

RowSet sevkTipleri(Database &db, const QString &cariKodu, bool plasiyer)
{
    ProcedureCall cagri(db, QStringLiteral("ap_CariSepetSevkTipiGetir"));
    cagri.input(QStringLiteral("CARIKOD"), cariKodu).input(QStringLiteral("TIP"), plasiyer).exec();
    return RowSet(cagri.rows());
}

std::optional<QUrl> odemeAdresi(const QString &sanalPosUrl, int odemeNo)
{
    // The address is opened by the system: only a web page, never a local file or program.
    const QUrl adres(sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo));
    // The path is appended as it is, so the base must carry its own trailing separator; e.g. a
    // base ending in "/" and request 57 give "...Home/IndexNewLite?SiparisOnNo=57".
    if (!adres.isValid() || (adres.scheme() != QLatin1String("https") && adres.scheme() != QLatin1String("http")))
        return std::nullopt;
    return adres;
}

} // namespace b2b::SiparisGonderimi
