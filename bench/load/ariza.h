#pragma once

#include "ortam.h"

#include <QString>

#include <chrono>
#include <functional>
#include <random>

namespace b2b {
class Database;
}

namespace b2b::yuk {

/** The faults a run injects; each is a mode of its own. */
struct ArizaAyarlari
{
    /** Terminate a server process that is placing or transferring an order, at most this often (0: never). */
    std::chrono::milliseconds sonlandirmaAraligi{0};
    /** Hold a lock on the basket lines longer than the statement time-out, this often (0: never). */
    std::chrono::milliseconds kilitAraligi{0};
    std::chrono::milliseconds kilitSuresi{7000};
    /** Restarts the database server once, half way through the run (empty: never). */
    std::function<void()> yenidenBaslat;

    bool var() const { return sonlandirmaAraligi.count() > 0 || kilitAraligi.count() > 0 || yenidenBaslat; }
};

struct ArizaSayilari
{
    int sonlandirma = 0;
    int kilit = 0;
    int yenidenBaslatma = 0;
    /** Checks of the invariants that hold at any moment, after the faults, and their violations. */
    int denetim = 0;
    int ihlal = 0;
    int toplam() const { return sonlandirma + kilit + yenidenBaslatma; }
};

/**
 * Injects the faults from a connection of the server's administrator until the run ends:
 * pg_terminate_backend of a client (or of the ERP connection of a transfer) in the middle of
 * its work, a lock held on the basket lines (tb_sepet) so that statements time out, a restart
 * of the server. After each lock, the restart and every tenth termination it checks the
 * invariants that hold while clients work.
 */
class ArizaEnjektoru
{
public:
    ArizaEnjektoru(Ortam &ortam, const ConnectionInfo &yonetici, ArizaAyarlari ayarlar, std::chrono::milliseconds sure,
                   quint32 tohum);

    /** The thread's body; returns when the run is over. */
    void calis();
    ArizaSayilari sayilar() const { return mSayilar; }

private:
    bool sonlandir(Database &db);
    /** The invariants that hold at any moment, checked after a fault. */
    void denetle(Database &db);

    Ortam &mOrtam;
    ConnectionInfo mYonetici;
    ArizaAyarlari mAyarlar;
    std::chrono::milliseconds mSure;
    std::mt19937 mRastgele;
    ArizaSayilari mSayilar;
};

} // namespace b2b::yuk
