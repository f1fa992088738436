/*
 * Posts one approved central order into the ERP as a sales order and writes the outcome back to
 * the central database. aktar runs the lock procedure inside a Transaction, checks the approval
 * and lock flags, and reads the header and lines through SiparisDetayi. It then opens the ERP
 * session for the order's branch and takes the ERP's own lock. If the ERP already holds a sales
 * order under this order's number, that number is reused; otherwise postala and basligiYaz build
 * and save a new one. ap_SiparisAktarildi then stores the number, and printing follows outside the
 * try block.
 */
#include "siparisaktarimi.h"

#include "siparisdetayi.h"

#include "core/tproperties.h"
#include "db/procedurecall.h"
#include "db/transaction.h"
#include "erp/netsis.h"

namespace b2b {

using erp::NetsisIslemleri;

namespace {

/** Designated tenants set the ERP header's one-letter flag. */
const QString kTekHarfFirmalari = QStringLiteral("ErpTekHarfBayragi");
// The order note is cut into three slices of this length in extra descriptions 7 to 9. A
// 150-character note fills slot 7 with 100 characters and slot 8 with 50, and leaves slot 9 empty.
// Characters past 300 are not written.
constexpr int kNotParcasi = 100;

/** The ERP's sales order of a central order, from a transfer that failed after the ERP saved it. */
QString oncekiBelge(erp::IKernel &kernel, erp::ISirket &sirket, int siparisNo, const QString &cariKod)
{
    // Matches on the header description that basligiYaz writes (the order number as text) and on
    // the registered customer code. When several rows match, the earliest registered one wins.
    // aktar treats an empty result as "not posted yet".
    const auto sorgu = kernel.yeniSorgu(sirket);
    sorgu->ac(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :ACIKLAMA "
                             "AND CARI_KODU = :CARI_KODU ORDER BY KAYITTARIHI LIMIT 1"),
              {{QStringLiteral("ACIKLAMA"), QString::number(siparisNo)}, {QStringLiteral("CARI_KODU"), cariKod}});
    return sorgu->alan(QStringLiteral("FATIRS_NO"));
}

} // namespace

// Holds references only, so the database, the properties and the ERP helper must outlive this
// object.
SiparisAktarimi::SiparisAktarimi(Database &merkez, const TProperties &props, const NetsisIslemleri &netsis)
    : mMerkez(merkez)
    , mProps(props)
    , mNetsis(netsis)
{}

// Builds the header first, then adds one ERP line per row in row order. Each line is fetched back
// by the same index, so row sira always edits the sira-th line.
QString SiparisAktarimi::postala(erp::ErpOturumu &erp, const AktarimIstegi &istek, const RowSet &baslik,
                                 const RowSet &kalemler) const
{
    const auto b = [&baslik](const char *ad) { return baslik.value(0, QString::fromLatin1(ad)); };
    const int subeKodu = b("SUBE_KODU").toInt();
    // The condition path needs both the branch's condition check and the order's own ISKOSUL flag.
    // Either one alone gives the plain path.
    const bool kosullu = NetsisIslemleri::KosulKontrol(*erp.kernel, *erp.sirket, subeKodu) && b("ISKOSUL").toBool();
    const auto belge = erp.kernel->yeniBelge(*erp.sirket, erp::BelgeTipi::SatisSiparisi);
    belge->setNumaraGuncelle(false);
    basligiYaz(*belge, istek, baslik, kosullu);
    const double cariCarpan = b("CARICARPAN").toDouble();
    for (int sira = 0; sira < kalemler.size(); ++sira) {
        const auto k = [&kalemler, sira](const QString &ad) { return kalemler.value(sira, ad); };
        // The line is created from the product's ERP code and its quantity. Fields the ERP fills
        // on creation, such as the unit and the price, are then adjusted below.
        belge->kalemEkle(NetsisIslemleri::ReelCode(k(QStringLiteral("stok_kodu")).toString())).miktar =
            k(QStringLiteral("miktar")).toDouble();
        // The condition path's lines carry the due days and date the ERP gave them.
        erp::FatKalem &kalem = kosullu ? belge->kosulluKalem(sira) : belge->kalem(sira);
        kalem.depoKodu = k(QStringLiteral("DEPO_KODU")).toInt();
        kalem.fiyatOlcuBr = kalem.olcuBr;
        // Scales the price the ERP filled in by the customer's multiplier. For example, an ERP
        // price of 10 with CARICARPAN 1.2 gives 12.
        kalem.fiyat *= cariCarpan;
        kalem.kdvOrani = k(QStringLiteral("KDV_ORANI")).toDouble();
        // Copies one discount for each slot in the line's discount array, from columns isk1, isk2
        // and so on, in order.
        for (std::size_t i = 0; i < kalem.iskontolar.size(); ++i)
            kalem.iskontolar[i] = k(QStringLiteral("isk%1").arg(i + 1)).toDouble();
        kalem.brutFiyat = k(QStringLiteral("brutfiyat")).toDouble();
        kalem.aciklama = k(QStringLiteral("sp_not")).toString();
        if (mProps.ProjeAktif)
            kalem.projeKodu = mProps.ProjeKodu;
    }
    // The number returned is the one the header holds after the save, so it is what the ERP
    // actually stored.
    belge->kaydet();
    return belge->ust().belgeNo;
}

// Fills the document header from the request and the central header row. The condition path and
// the plain path differ only in due-date handling and in the first representative set.
void SiparisAktarimi::basligiYaz(erp::IBelge &belge, const AktarimIstegi &istek, const RowSet &baslik, bool kosullu) const
{
    const auto b = [&baslik](const char *ad) { return baslik.value(0, QString::fromLatin1(ad)); };
    const QString kayitCari = b("kayit_carikodu").toString();
    const QString kartPlasiyeri = b("kart_plasiyer_kodu").toString();
    erp::BelgeUstu &ust = belge.ust();
    ust.belgeNo = istek.belgeNo;
    ust.cariKod = kayitCari;
    // Slots 0 and 2 to 5 take the request's date; slot 1 is left as the document set it.
    for (int i : {0, 2, 3, 4, 5})
        ust.tarihler[std::size_t(i)] = istek.tarih;
    ust.kdvDahil = mProps.KdvDahil;
    // On the condition path the two condition steps run in this order, and the customer's due
    // dates are not applied.
    if (kosullu) {
        belge.kosulAdimA();
        belge.kosulAdimB();
    } else {
        belge.setCariVadesi(true);
        ust.plasiyerKodu = kartPlasiyeri;
    }
    if (!istek.secilenPlasiyer.isEmpty())
        ust.plasiyerKodu = istek.secilenPlasiyer;
    // The customer card's representative is the one the ERP keeps.
    ust.plasiyerKodu = kartPlasiyeri;
    // oncekiBelge searches for this exact text. Changing its format would make a rerun after a
    // failed write-back post the order a second time.
    ust.aciklama = QString::number(istek.siparisNo);
    ust.ekAciklamalar[2] = b("SEVKTIPI").toString();
    ust.ekAciklamalar[3] = b("SEVKFIRMA").toString();
    const QString siparisNotu = b("siparis_not").toString();
    for (int i = 0; i < 3; ++i)
        ust.ekAciklamalar[std::size_t(7 + i)] = siparisNotu.mid(i * kNotParcasi, kNotParcasi);
    // Slot 10 holds the representative's code when the order was entered by a representative
    // ("E"). Otherwise it holds the registered customer.
    ust.ekAciklamalar[10] = b("plasiyermi").toString() == QLatin1String("E") ? b("plasiyer_kodu").toString() : kayitCari;
    // With freight, a fixed marker goes into slot 13 and the freight amount is carried into the
    // header.
    if (b("ISNAKLIYE").toBool()) {
        ust.ekAciklamalar[13] = QStringLiteral("NAKLİYE YAZILACAK");
        ust.nakliyeTutari = b("NAKLIYE_TUTAR").toDouble();
    }
    if (mProps.ozelFirma(kTekHarfFirmalari))
        ust.tekHarf = QStringLiteral("E");
    if (mProps.ProjeAktif)
        ust.projeKodu = mProps.ProjeKodu;
}

AktarimSonucu SiparisAktarimi::aktar(AktarimIstegi &istek)
{
    erp::ErpOturumu erp;
    QString cariKodu;
    try {
        // The transaction wraps the lock call, the reads and the write-back, so the lock holds the
        // order's row until the transaction ends.
        Transaction islem(mMerkez);
        ProcedureCall kilit(mMerkez, QStringLiteral("ap_SiparisAktarimKilidi"));
        Query &durum = kilit.input(QStringLiteral("SIPARISNO"), istek.siparisNo).exec().rows();
        // No status row, or ONAYLANMIS anything but "H", means the order is not waiting, so
        // nothing is posted.
        if (!durum.next() || durum.text(QStringLiteral("ONAYLANMIS")) != QLatin1String("H"))
            return AktarimSonucu::Beklemiyor;
        // Any KILITLI value other than "H" counts as locked.
        if (durum.text(QStringLiteral("KILITLI")) != QLatin1String("H"))
            return AktarimSonucu::Kilitli;
        const RowSet baslik = SiparisDetayi::baslik(mMerkez, istek.siparisNo);
        if (baslik.isEmpty())
            return AktarimSonucu::Beklemiyor;
        const RowSet kalemler = SiparisDetayi::kalemler(mMerkez, istek.siparisNo);
        const auto b = [&baslik](const char *ad) { return baslik.value(0, QString::fromLatin1(ad)); };
        // cariKodu lives outside the try block because printing uses it afterwards. kayitCari is
        // the code the ERP header and the duplicate check use.
        cariKodu = b("cari_kodu").toString();
        const QString kayitCari = b("kayit_carikodu").toString();
        const int subeKodu = b("SUBE_KODU").toInt();

        // Returns before anything is written to the ERP or marked centrally.
        if (!erp.ac(mNetsis, subeKodu))
            return AktarimSonucu::ErpAcilamadi;

        // The central row lock goes with a broken connection while that terminal may still be
        // saving the order into the ERP; the ERP's own lock makes the check below wait for it.
        erp.sirket->kilitle(QStringLiteral("siparis %1").arg(istek.siparisNo));
        // An existing ERP order means only the write-back is repeated, with that order's number.
        // The request's typed or drawn number is ignored.
        if (const QString onceki = oncekiBelge(*erp.kernel, *erp.sirket, istek.siparisNo, kayitCari); !onceki.isEmpty()) {
            istek.belgeNo = onceki;
        } else {
            // A number is drawn only when none was typed and drawing was asked for. postala puts
            // it in the header and returns what the ERP kept.
            if (istek.belgeNo.isEmpty() && istek.numaraCek)
                istek.belgeNo = NetsisIslemleri::GetFaturaNo(*erp.kernel, *erp.sirket, istek.seri);
            istek.belgeNo = postala(erp, istek, baslik, kalemler);
        }
        // Stores the reply text and the final ERP number against the order. This is the step that
        // marks it transferred.
        ProcedureCall(mMerkez, QStringLiteral("ap_SiparisAktarildi"))
            .input(QStringLiteral("SIPARISNO"), istek.siparisNo)
            .input(QStringLiteral("SIPARIS_YANIT"), istek.yanit)
            .input(QStringLiteral("ENTEGRE_NO"), istek.belgeNo)
            .exec();
    } catch (...) {
        // Every exception from the block, central or ERP, ends up here and is raised again as the
        // ERP warning.
        erp::netsisUyarisiFirlat();
    }
    // Printing runs after the try block, so its failures are not turned into the ERP warning. It
    // uses the number the write-back stored.
    if (istek.yazdir)
        NetsisIslemleri::SiparisBas(*erp.kernel, *erp.sirket, istek.belgeNo, cariKodu);
    return AktarimSonucu::Aktarildi;
}

} // namespace b2b
