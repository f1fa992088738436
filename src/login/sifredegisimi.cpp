/*
 * Checks a password change in a fixed order, then sends the MD5 hex digests of the old and new
 * passwords to ap_SifreDegistir, and returns a message with the field to focus. The user's type
 * decides whether the login code or the customer code names the account on the server.
 */
#include "sifredegisimi.h"

#include "core/textcodec.h"
#include "core/tprogramuser.h"

#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b {

SifreDegisimi::SifreDegisimi(Database &db, const TProgramUser &user)
    : mDb(db)
    , mUser(user)
{}

SifreDegisimi::Sonuc SifreDegisimi::degistir(const QString &eski, const QString &yeni, const QString &tekrar)
{
    if (eski.isEmpty() || yeni.isEmpty() || tekrar.isEmpty()) {
        // When several texts are empty, the first in order wins: an empty eski gives Eski even if
        // the other two are empty as well.
        const Alan bos = eski.isEmpty() ? Alan::Eski : yeni.isEmpty() ? Alan::Yeni : Alan::Tekrar;
        return {false, QStringLiteral("Şifre Boş Bırakılamaz"), bos};
    }
    if (tekrar != yeni)
        return {false, QStringLiteral("Şifreler Uyuşmuyor...."), Alan::Tekrar};
    if (yeni == eski)
        return {false, QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), Alan::Yeni};
    if (!sunucudaDegistir(Md5Hex(eski), Md5Hex(yeni)))
        return {false, QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), Alan::Eski};
    return {true, QStringLiteral("Şifreniz başarıyla değiştirildi...."), Alan::Yok};
}

bool SifreDegisimi::plasiyerSifresi() const
{
    const int tip = mUser.KullaniciTipi;
    // Types 1, 2 and every type above 4 count as representative; 0, 3, 4 and negative types do
    // not.
    return tip == 1 || tip == 2 || tip > 4;
}

bool SifreDegisimi::sunucudaDegistir(const QString &eskiOzet, const QString &yeniOzet)
{
    // The server checks the old password against its stored hash and writes the new one.
    const bool plasiyer = plasiyerSifresi();
    ProcedureCall cagri(mDb, QStringLiteral("ap_SifreDegistir"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("GIRISKODU"), plasiyer ? mUser.KullaniciKodu : mUser.CariKodu)
        .input(QStringLiteral("ISPLASIYER"), plasiyer)
        .input(QStringLiteral("TERMINALNO"), mUser.TerninalNo)
        .input(QStringLiteral("ESKISIFRE"), eskiOzet)
        .input(QStringLiteral("YENISIFRE"), yeniOzet)
        .exec();
    // Success needs a result row whose SONUC is 0. No row, or any other value, is reported as a
    // refused old password.
    return cagri.rows().next() && cagri.rows().integer(QStringLiteral("SONUC")) == 0;
}

} // namespace b2b
