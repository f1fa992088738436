#pragma once

#include "guncelleme.h"

#include "ui/common/kabuksayfasi.h"

#include <QObject>

#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace b2b {

class Database;
class TProperties;

/**
 * The program's own updates while it runs: at login, at start-up when the settings row
 * names another version, and every 600 s (TimerVersiyonKontrol) once start-up is done.
 * Only a verified update that failed to install on this machine stops the user; an
 * unreachable server or a manifest that does not hold is said once per run and work goes on.
 */
class SurumDenetimi : public QObject, public KabukSayfasi
{
    Q_OBJECT
public:
    /** programiBitir ends the program after the new copy started, or after a failed install. */
    SurumDenetimi(Database &db, const TProperties &props, std::function<void()> programiBitir, QWidget *pencere);

    /** At login: true when the login window is to close (updated, or the verified update failed to install). */
    bool giristeGuncelle();
    /** Start-up: false only when the server names another version and a verified update failed to install. */
    bool baslangictaGuncelle();

    void baslangicTamamlandi() override;
    void kapaniyor() override;

    /** Tests shorten the bounds and install somewhere else than over the running program. */
    void setSinirlar(const GuncellemeSinirlari &sinirlar) { mSinirlar = sinirlar; }
    void setProgramYolu(const QString &programYolu) { mProgramYolu = programYolu; }

private:
    enum class Sonuc { Surdur, Kuruldu, Basarisiz };
    /** sunucuIstiyor: the settings row names another version, so a missing update is worth a word. */
    Sonuc dene(bool sunucuIstiyor, const QString &duyuru = QString());
    void birKezBildir(const QString &metin);
    void periyodikKontrol();

    Database &mDb;
    const TProperties &mProps;
    std::function<void()> mProgramiBitir;
    QWidget *mPencere;
    QTimer *mTimer;
    GuncellemeSinirlari mSinirlar;
    QString mProgramYolu;
    bool mBildirildi = false;
};

} // namespace b2b
