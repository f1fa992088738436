#include "surumdenetimi.h"

#include "surumkontrol.h"
#include "tfrmguncelleme.h"

#include "core/messageservice.h"
#include "core/timeutil.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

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
    connect(mTimer, &QTimer::timeout, this, &SurumDenetimi::periyodikKontrol);
}

bool SurumDenetimi::giristeGuncelle()
{
    GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps));
    const std::optional<GuncellemeBilgisi> yeni = denetim.yeniSurumVar(programVersiyonu());
    if (!yeni)
        return false;
    sihirbaz(denetim, yeni);
    return true;
}

bool SurumDenetimi::baslangictaGuncelle()
{
    if (!surumFarkli(mDb, programVersiyonu()))
        return true;
    GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps));
    if (sihirbaz(denetim))
        return true; // updated: the new copy takes over
    MesajGoster(QStringLiteral("Güncelleme başarısız.."), MesajTuru::Dikkat);
    return false;
}

void SurumDenetimi::baslangicTamamlandi()
{
    mTimer->start();
}

void SurumDenetimi::kapaniyor()
{
    mTimer->stop();
}

bool SurumDenetimi::sihirbaz(GuncellemeDenetimi &denetim, const std::optional<GuncellemeBilgisi> &bulunan)
{
    const QString program = QCoreApplication::applicationFilePath();
    TfrmGuncelleme pencere(denetim, programVersiyonu(), program, [this, program] {
        if (ProgramiYenidenBaslat(program))
            mProgramiBitir();
    }, bulunan, mPencere);
    return pencere.exec() == QDialog::Accepted;
}

void SurumDenetimi::periyodikKontrol()
{
    mTimer->stop();
    // A failing check (the error handler takes it) does not end the checking.
    auto devam = qScopeGuard([this] { mTimer->start(); });
    if (!surumFarkli(mDb, programVersiyonu()))
        return;
    devam.dismiss();
    MesajGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), MesajTuru::Dikkat);
    GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps));
    sihirbaz(denetim);
    mProgramiBitir();
}

} // namespace b2b
