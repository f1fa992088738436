#include "vadekontrolu.h"

#include "core/messageservice.h"
#include "core/tproperties.h"
#include "db/procedurecall.h"

#include <QLocale>

namespace b2b {

void VadeKontrol(Database &db, const TProperties &props, const QString &cariKodu)
{
    if (!props.Vade_UyariSistemi)
        return;
    ProcedureCall cagri(db, QStringLiteral("ap_VadeKontrolSistemi"), CommandTimeout::RunTime);
    Query &sonuc = cagri.input(QStringLiteral("CARIKOD"), cariKodu).input(QStringLiteral("VADE"), props.Vade_GecmisGun).exec().rows();
    const double borc = sonuc.next() ? sonuc.real(QStringLiteral("S1")) : 0;
    if (borc > props.Vade_AltLimit)
        MesajGoster(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + QLocale().toString(borc, 'f', 2)
                        + QStringLiteral(" TL Dir.") + props.Vade_Mesaj,
                    MesajTuru::Dikkat);
}

} // namespace b2b
