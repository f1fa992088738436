#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace b2b {

struct AramaKriterleri;
class TProgramUser;
class TProperties;

/**
 * How designated tenants reuse the category parameters for their own editors. Which
 * tenants get each rule is tenant configuration; several rules apply in the order below.
 */
struct KiraciKurallari
{
    /** chkLDYedek checked: ALTGRUP2 := "E". */
    bool bayrakAltGrup2 = false;
    /** chkLDYedek checked: ALTGRUP1 := "E"; edtGrupKodu not empty: ALTGRUP2 := "E". */
    bool bayrakAltGrup1GrupKoduAltGrup2 = false;
    /** ANAGRUP := edtOrjinalKodu, ALTGRUP1 := edtGrupKodu, both as typed. */
    bool kodEditorleri = false;

    /** Tenant-configuration feature names, keyed like every designated behaviour. */
    static inline const QString kBayrakAltGrup2 = QStringLiteral("AramaBayrakAltGrup2");
    static inline const QString kBayrakAltGrup1GrupKoduAltGrup2 = QStringLiteral("AramaBayrakAltGrup1GrupKoduAltGrup2");
    static inline const QString kKodEditorleri = QStringLiteral("AramaKodEditorleri");

    static KiraciKurallari firmaIcin(const TProperties &props);
};

using AramaParametresi = std::pair<QString, QVariant>;

/**
 * The fourteen parameters of the search procedures, named and ordered as ap_Liste's, tenant
 * rules applied, ready to be bound by name.
 */
QList<AramaParametresi> aramaParametreleri(const AramaKriterleri &kriterler, const TProgramUser &user,
                                          const KiraciKurallari &kurallar);

} // namespace b2b
