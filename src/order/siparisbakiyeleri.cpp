/*
 * Reads a customer's open ERP order lines, moves one line back into the basket together with a
 * cancel record, and gives the page's default date range. The basket move writes both records
 * inside one Transaction.
 */
#include "siparisbakiyeleri.h"

#include "basket/sepetkaydi.h"
#include "core/tprogramuser.h"
#include "db/procedurecall.h"
#include "db/transaction.h"
#include "dispatch/bakiyeislemleri.h"

namespace b2b::SiparisBakiyeleri {

RowSet oku(Database &db, const QString &cariKodu, const QDate &ilk, const QDate &son)
{
    // Uses the run-time timeout. An invalid day goes in as a null parameter, which leaves that end
    // of the range open.
    ProcedureCall cagri(db, QStringLiteral("ap_MSiparisBak"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARKODS"), cariKodu)
        .input(QStringLiteral("ILKTARIH"), ilk.isValid() ? QVariant(ilk) : QVariant())
        .input(QStringLiteral("SONTARIH"), son.isValid() ? QVariant(son) : QVariant())
        .exec();
    return RowSet(cagri.rows());
}

bool sepeteAl(Database &db, const TProgramUser &user, const QString &stokKodu, const QString &siparisNo, double kalanMiktar)
{
    // Keeps the basket line and the cancel record in one transaction. A false return happens
    // before the cancel record is written.
    Transaction islem(db);
    SepetSatiri satir = SepetSatiri::kullanicidan(user, stokKodu, kalanMiktar);
    satir.sp_not = QStringLiteral("Sipariş Bakiyeden");
    // The basket line first: when it is there already, nothing at all is written.
    if (!SepetKaydi::ekle(db, satir))
        return false;
    // The cancel record carries the line's order number and open quantity under the user's
    // customer and terminal.
    BakiyeIslemleri::kaydet(db, user.CariKodu,
                            {{.stokKodu = stokKodu,
                              .siparisNo = siparisNo,
                              .kalanMiktar = kalanMiktar,
                              .islem = QStringLiteral("IPTAL"),
                              .aciklama = QStringLiteral("Sepete eklendi.")}},
                            user.TerninalNo);
    return true;
}

QDate varsayilanBaslangic(const QDate &bugun)
{
    // For any day in year Y, the range starts on 1 January of year Y-1.
    return QDate(bugun.year() - 1, 1, 1);
}

QDate varsayilanBitis(const QDate &bugun)
{
    // For any day in year Y, the range ends on 31 December of year Y.
    return QDate(bugun.year(), 12, 31);
}

} // namespace b2b::SiparisBakiyeleri
