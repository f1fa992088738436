#include "sifredegisimi.h"

#include "core/textcodec.h"
#include "core/tprogramuser.h"

#include "db/query.h"

namespace b2b {

namespace {

bool ayniOzet(const QString &saklanan, const QString &ozet)
{
    return saklanan.trimmed().compare(ozet, Qt::CaseInsensitive) == 0;
}

} // namespace

SifreDegisimi::SifreDegisimi(Database &db, const TProgramUser &user)
    : mDb(db)
    , mUser(user)
{}

SifreDegisimi::Sonuc SifreDegisimi::degistir(const QString &eski, const QString &yeni, const QString &tekrar)
{
    if (eski.isEmpty() || yeni.isEmpty() || tekrar.isEmpty()) {
        const Alan bos = eski.isEmpty() ? Alan::Eski : yeni.isEmpty() ? Alan::Yeni : Alan::Tekrar;
        return {false, QStringLiteral("Şifre Boş Bırakılamaz"), bos};
    }
    if (tekrar != yeni)
        return {false, QStringLiteral("Şifreler Uyuşmuyor...."), Alan::Tekrar};
    if (yeni == eski)
        return {false, QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), Alan::Yeni};
    if (!eskiSifreDogru(Md5Hex(eski)))
        return {false, QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), Alan::Eski};
    yaz(Md5Hex(yeni));
    return {true, QStringLiteral("Şifreniz başarıyla değiştirildi...."), Alan::Yok};
}

bool SifreDegisimi::plasiyerSifresi() const
{
    const int tip = mUser.KullaniciTipi;
    return tip == 1 || tip == 2 || tip > 4;
}

bool SifreDegisimi::eskiSifreDogru(const QString &eskiOzet)
{
    if (plasiyerSifresi()) {
        Query q(mDb, QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"), CommandTimeout::RunTime);
        q.bind(QStringLiteral("kodu"), mUser.KullaniciKodu).exec();
        return q.next() && ayniOzet(q.text(QStringLiteral("sifre")), eskiOzet);
    }
    Query q(mDb,
            QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 "
                           "from tb_carisabit where cari_kod=:cari_kod"),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("cari_kod"), mUser.CariKodu).exec();
    const QString sutun = QStringLiteral("sifre%1").arg(mUser.TerninalNo);
    return q.next() && q.hasColumn(sutun) && ayniOzet(q.text(sutun), eskiOzet);
}

void SifreDegisimi::yaz(const QString &yeniOzet)
{
    if (plasiyerSifresi()) {
        Query(mDb, QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"), CommandTimeout::RunTime)
            .bind(QStringLiteral("sifre"), yeniOzet)
            .bind(QStringLiteral("kodu"), mUser.KullaniciKodu)
            .exec();
        return;
    }
    // The column is named by the terminal number, which eskiSifreDogru found among the twelve.
    Query(mDb, QStringLiteral("update tb_carisabit set sifre%1=:sifre where cari_kod=:cari_kod").arg(mUser.TerninalNo),
          CommandTimeout::RunTime)
        .bind(QStringLiteral("sifre"), yeniOzet)
        .bind(QStringLiteral("cari_kod"), mUser.CariKodu)
        .exec();
}

} // namespace b2b
