/*
 * Builds one ERP dispatch note from selected open-order rows. olustur opens an ERP session for the
 * branch, fills the header from the request and the customer card, and adds one line per row with
 * a positive KESILECEKMIK. For each of those lines it also deletes the central pending row and, if
 * asked, closes the decision. All central changes share one Transaction, which commits only after
 * the ERP has saved the note. teslimEdilecek applies the same positive-quantity rule, so its total
 * matches the quantities olustur writes.
 */
#include "irsaliyeolusturucu.h"

#include "core/tproperties.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/transaction.h"
#include "erp/netsis.h"

#include <QDateTime>

namespace b2b {

using erp::NetsisIslemleri;

namespace {

// The column for the quantity to deliver. olustur reads the same name as a literal.
const QString kKesilecek = QStringLiteral("KESILECEKMIK");

/**
 * The order line no longer waits for shipment. The order's description is the central order
 * number; an order made elsewhere has no pending lines. A line that cannot go stays: the
 * note does not wait for it.
 */
void bekleyenSatiriSil(Database &merkez, const QString &aciklama, const QString &stokKodu)
{
    bool merkezSiparisi = false;
    // For example, "1234" deletes the pending row of order 1234, while "ABC" or an empty text
    // returns without touching the database.
    const int siparisNo = aciklama.toInt(&merkezSiparisi);
    if (!merkezSiparisi)
        return;
    // A DbError from the deletion is swallowed, so the loop in olustur still adds the line.
    try {
        Transaction silme(merkez);
        ProcedureCall(merkez, QStringLiteral("ap_SiparisTempSil"))
            .input(QStringLiteral("SIPARISNO"), siparisNo)
            .input(QStringLiteral("STOKKODU"), stokKodu)
            .exec();
    } catch (const DbError &) {
    }
}

} // namespace

IrsaliyeOlusturucu::IrsaliyeOlusturucu(Database &merkez, const TProperties &props, const NetsisIslemleri &netsis)
    : mMerkez(merkez)
    , mProps(props)
    , mNetsis(netsis)
{}

double IrsaliyeOlusturucu::teslimEdilecek(const RowSet &liste, const QList<int> &secilenler)
{
    double toplam = 0;
    // A negative quantity counts as zero. Rows holding 5, -2 and 3 give 8.
    for (int satir : secilenler)
        toplam += std::max(0.0, liste.value(satir, kKesilecek).toDouble());
    return toplam;
}

bool IrsaliyeOlusturucu::olustur(IrsaliyeIstegi &istek)
{
    // The session is declared before the try block, so it outlives both the Transaction and the
    // catch handler.
    erp::ErpOturumu erp;
    try {
        // The transaction begins before the ERP opens. Returning false at the next step commits it
        // with nothing done.
        Transaction islem(mMerkez);
        if (!erp.ac(mNetsis, istek.subeKodu))
            return false;
        const auto belge = erp.kernel->yeniBelge(*erp.sirket, erp::BelgeTipi::SatisIrsaliyesi);
        // A number is drawn only when none was typed and drawing was asked for. Otherwise belgeNo
        // keeps what was typed, empty included.
        if (istek.belgeNo.isEmpty() && istek.numaraCek)
            istek.belgeNo = NetsisIslemleri::GetIrsaliyeNo(*erp.kernel, *erp.sirket, istek.seri);
        const std::optional<CariKarti> kart = SevkListeleri::cariKarti(mMerkez, istek.cariKodu);
        // The note is conditional only when the ERP's check for the branch passes and the customer
        // card exists with kosullu set. A missing card means not conditional and an empty
        // salesperson code.
        const bool kosullu =
            NetsisIslemleri::KosulKontrol(*erp.kernel, *erp.sirket, istek.subeKodu) && kart && kart->kosullu;

        belge->setNumaraGuncelle(false);
        erp::BelgeUstu &ust = belge->ust();
        ust.belgeNo = istek.belgeNo;
        ust.cariKod = istek.cariKodu;
        for (int i : {0, 5, 2})
            ust.tarihler[std::size_t(i)] = istek.tarih;
        for (int i : {4, 3, 1})
            ust.tarihler[std::size_t(i)] = QDate::currentDate();
        ust.kdvDahil = false;
        if (istek.ekAciklamalar)
            ust.ekAciklamalar = *istek.ekAciklamalar;
        // A conditional note runs the two condition steps and sets no salesperson. Otherwise it
        // takes the customer's term and the card's salesperson.
        if (kosullu) {
            belge->kosulAdimA();
            belge->kosulAdimB();
        } else {
            belge->setCariVadesi(true);
            ust.plasiyerKodu = kart ? kart->plasiyerKodu : QString();
        }
        if (mProps.ProjeAktif)
            ust.projeKodu = mProps.ProjeKodu;

        for (int satir : istek.secilenler) {
            const auto d = [&istek, satir](const char *ad) { return istek.liste.value(satir, QString::fromLatin1(ad)); };
            // Rows with a zero or negative quantity add no line and touch neither the pending row
            // nor the decision.
            if (d("KESILECEKMIK").toDouble() <= 0)
                continue;
            erp::FatKalem &kalem = belge->kalemEkle(d("STOK_KODU").toString());
            kalem.miktar = d("KESILECEKMIK").toDouble();
            kalem.brutFiyat = d("STHAR_BF").toDouble();
            kalem.siparisNo = d("FISNO").toString();
            kalem.siparisSira = d("STRA_SIPKONT").toInt();
            // The pending central row is removed inside the outer transaction, so a later failure
            // takes this change back too.
            bekleyenSatiriSil(mMerkez, d("ACIKLAMA").toString(), kalem.stokKodu);
            kalem.iskontolar = {d("STHAR_SATISK1").toDouble(), d("STHAR_SATISK2").toDouble(), d("STRA_SATISK3").toDouble(),
                                d("STRA_SATISK4").toDouble(), d("STRA_SATISK5").toDouble(), d("STRA_SATISK6").toDouble()};
            kalem.netFiyat = d("STHAR_NF").toDouble();
            kalem.depoKodu = d("DEPO_KODU").toInt();
            kalem.aciklama = d("EKALAN1").toString();
            // The order line's term, when it has one; otherwise the one the ERP gave the line.
            if (const QDate vade = d("VADE_TARIHI").toDate(); vade.isValid()) {
                kalem.vadeTarihi = vade;
                kalem.vadeGunu = d("STHAR_ODEGUN").toInt();
            }
            if (mProps.ProjeAktif)
                kalem.projeKodu = mProps.ProjeKodu;
            // The decision is closed in the same central transaction as the pending-row deletions.
            if (istek.bakiyeIslemleri)
                ProcedureCall(mMerkez, QStringLiteral("ap_BakiyeIslemKapat"))
                    .input(QStringLiteral("INCKEYNO"), d("INC_KEY_NO").toInt())
                    .exec();
        }
        // If saving throws, unwinding rolls back every central change. If it succeeds, leaving the
        // try block commits them.
        belge->kaydet();
    } catch (...) {
        // Every exception, DbError included, is handed to netsisUyarisiFirlat.
        erp::netsisUyarisiFirlat();
    }
    return true;
}

void IrsaliyeOlusturucu::yazdir(const IrsaliyeIstegi &istek)
{
    erp::ErpOturumu erp;
    // When the session cannot be opened, nothing is printed and the method just returns.
    if (erp.ac(mNetsis, istek.subeKodu))
        NetsisIslemleri::IrsaliyeBas(*erp.kernel, *erp.sirket, istek.belgeNo, istek.cariKodu);
}

} // namespace b2b
