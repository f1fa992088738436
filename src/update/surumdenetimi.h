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
 */
class SurumDenetimi : public QObject, public KabukSayfasi
{
    Q_OBJECT
public:
    /** programiBitir ends the program after an update started the new copy, or after the periodic update. */
    SurumDenetimi(Database &db, const TProperties &props, std::function<void()> programiBitir, QWidget *pencere);

    /** At login: true when a newer version was offered and the update wizard ran. */
    bool giristeGuncelle();
    /** Start-up: false when the server names another version and the update failed. */
    bool baslangictaGuncelle();

    void baslangicTamamlandi() override;
    void kapaniyor() override;

private:
    /** True when the update was installed and the new copy started. */
    bool sihirbaz(GuncellemeDenetimi &denetim, const std::optional<GuncellemeBilgisi> &bulunan = std::nullopt);
    void periyodikKontrol();

    Database &mDb;
    const TProperties &mProps;
    std::function<void()> mProgramiBitir;
    QWidget *mPencere;
    QTimer *mTimer;
};

} // namespace b2b
