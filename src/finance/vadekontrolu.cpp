/*
 * Reads a customer's overdue debt through the ap_VadeKontrolSistemi procedure. When the warning is
 * switched on and the debt is above the lower limit, it shows the amount as a caution message
 * followed by the configured text.
 */
#include "vadekontrolu.h"

#include "core/messageservice.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "db/procedurecall.h"

#include <QLocale>

namespace b2b {

double VadesiGecmisBorc(Database &db, const QString &cariKodu, int gun)
{
    ProcedureCall cagri(db, QStringLiteral("ap_VadeKontrolSistemi"), CommandTimeout::RunTime);
    Query &sonuc = cagri.input(QStringLiteral("CARIKOD"), cariKodu).input(QStringLiteral("VADE"), gun).exec().rows();
    // No row counts as no overdue debt; otherwise S1 of the first row is the figure.
    return sonuc.next() ? sonuc.real(QStringLiteral("S1")) : 0;
}

void VadeKontrol(Database &db, const TProperties &props, const QString &cariKodu)
{
    if (!props.Vade_UyariSistemi)
        return;
    double borc = 0;
    try {
        borc = VadesiGecmisBorc(db, cariKodu, props.Vade_GecmisGun);
    } catch (const DbError &e) {
        // The warning only informs: without its figure the caller goes on.
        if (e.connectionLost())
            throw;
        return;
    }
    // Strictly above: a debt equal to the limit shows nothing. The amount has two decimals in the
    // user's locale.
    if (borc > props.Vade_AltLimit)
        MesajGoster(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + QLocale().toString(borc, 'f', 2)
                        + QStringLiteral(" TL Dir.") + props.Vade_Mesaj,
                    MesajTuru::Dikkat);
}

} // namespace b2b
