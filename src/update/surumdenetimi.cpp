/*
 * Decides when the running program looks for an update of itself and what the result means for the
 * caller. Each check builds a fresh GuncellemeDenetimi from the settings, asks it for a verified
 * newer version and, when one is offered, hands it to the TfrmGuncelleme wizard. dene folds the
 * outcome into Surdur, Kuruldu or Basarisiz, and the login, start-up and periodic timer paths each
 * turn that into their own answer. Failures of the check itself go through birKezBildir, which
 * shows only the first such message in the object's life.
 */
#include "surumdenetimi.h"

#include "surumkontrol.h"
#include "tfrmguncelleme.h"

#include "core/messageservice.h"
#include "core/timeutil.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace b2b {

SurumDenetimi::SurumDenetimi(Database &db, const TProperties &props, std::function<void()> programiBitir,
                             QWidget *pencere)
    : QObject(pencere)
    , mDb(db)
    , mProps(props)
    , mProgramiBitir(std::move(programiBitir))
    , mPencere(pencere)
    , mTimer(adliZamanlayici(this, QStringLiteral("TimerVersiyonKontrol"), 600))
{
    // The timer only drives periyodikKontrol; it is started by baslangicTamamlandi and stopped by
    // kapaniyor.
    connect(mTimer, &QTimer::timeout, this, &SurumDenetimi::periyodikKontrol);
}

bool SurumDenetimi::giristeGuncelle()
{
    // Both Kuruldu and Basarisiz close the login window; only Surdur keeps it open.
    return dene(false) != Sonuc::Surdur;
}

bool SurumDenetimi::baslangictaGuncelle()
{
    // When the settings row already names this version, start-up makes no check at all.
    if (!surumFarkli(mDb, programVersiyonu()))
        return true;
    // Surdur and Kuruldu both count as a successful start-up.
    return dene(true) != Sonuc::Basarisiz;
}

void SurumDenetimi::baslangicTamamlandi()
{
    // Periodic checking begins only once start-up reports that it is done.
    mTimer->start();
}

void SurumDenetimi::kapaniyor()
{
    mTimer->stop();
}

SurumDenetimi::Sonuc SurumDenetimi::dene(bool sunucuIstiyor, const QString &duyuru)
{
    // A new object per check, so no cancel flag, last error or install failure carries over from
    // an earlier attempt.
    GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps), mSinirlar);
    const std::optional<GuncellemeBilgisi> yeni = denetim.yeniSurumVar(programVersiyonu());
    if (!yeni) {
        // No offer and no error means nothing newer or no server, which is only worth a word when
        // the server asked for another version.
        if (!denetim.sonHata().isEmpty())
            birKezBildir(QStringLiteral("Program güncellemesi denetlenemedi: %1\nBu sürümle çalışmaya devam edebilirsiniz.")
                             .arg(denetim.sonHata()));
        else if (sunucuIstiyor)
            birKezBildir(QStringLiteral("Sunucu başka bir program sürümü istiyor, ancak doğrulanmış bir güncelleme "
                                        "sunulmadı.\nBu sürümle çalışmaya devam edebilirsiniz."));
        return Sonuc::Surdur;
    }
    if (!duyuru.isEmpty())
        MesajGoster(duyuru, MesajTuru::Dikkat);
    // An empty mProgramYolu installs over the running executable.
    const QString program = mProgramYolu.isEmpty() ? QCoreApplication::applicationFilePath() : mProgramYolu;
    // Passing the offer spares the wizard a second manifest request; mProgramiBitir is what it
    // calls once the new copy has reported.
    TfrmGuncelleme pencere(denetim, programVersiyonu(), program, mProgramiBitir, yeni, mPencere);
    if (pencere.exec() == QDialog::Accepted)
        return Sonuc::Kuruldu;
    // A download that failed or was cancelled has been explained by the wizard; work goes on.
    if (!denetim.kurulumBasarisiz())
        return Sonuc::Surdur;
    // Reached only when the package was verified but could not be installed here.
    MesajGoster(QStringLiteral("Güncelleme başarısız.."), MesajTuru::Dikkat);
    return Sonuc::Basarisiz;
}

void SurumDenetimi::birKezBildir(const QString &metin)
{
    // std::exchange returns the old value, so only the first call sees false and shows its text.
    if (std::exchange(mBildirildi, true))
        return;
    MesajGoster(metin, MesajTuru::Dikkat);
}

void SurumDenetimi::periyodikKontrol()
{
    // Stopped while a check runs, so the timer cannot fire again during the wizard's modal loop;
    // the guard restarts it on every early return.
    mTimer->stop();
    // A failing check (the error handler takes it) does not end the checking.
    auto devam = qScopeGuard([this] { mTimer->start(); });
    if (!surumFarkli(mDb, programVersiyonu()))
        return;
    const Sonuc sonuc = dene(true, QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."));
    if (sonuc == Sonuc::Surdur)
        return;
    // After an install or a failed install the timer stays stopped.
    devam.dismiss();
    // After an install the new copy has taken over already.
    if (sonuc == Sonuc::Basarisiz)
        mProgramiBitir();
}

} // namespace b2b
