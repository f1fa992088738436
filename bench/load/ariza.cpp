/*
 * Drives the three configured faults from one administrator connection, in a loop that ticks every
 * 20 ms until the Ortam's bitti flag is set. Each tick checks three independent schedules: a
 * backend termination, a share-row-exclusive lock on tb_sepet held for kilitSuresi, and one
 * restart after half of mSure. Victims are the pids that clients register as critical, plus the
 * ERP's connections. Checks of the mid-run invariants follow the faults and add to mSayilar.
 */
#include "ariza.h"

#include "degismezler.h"

#include "db/database.h"
#include "db/query.h"

#include <thread>

namespace b2b::yuk {

namespace {

using Saat = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kAdim{20};
constexpr int kDenetimAraligi = 10;

} // namespace

ArizaEnjektoru::ArizaEnjektoru(Ortam &ortam, const ConnectionInfo &yonetici, ArizaAyarlari ayarlar,
                               std::chrono::milliseconds sure, quint32 tohum)
    : mOrtam(ortam)
    , mYonetici(yonetici)
    , mAyarlar(std::move(ayarlar))
    , mSure(sure)
    , mRastgele(tohum)
{}

// Returns false when no process is in a critical step. The caller then leaves its schedule due and
// tries again on the next tick.
bool ArizaEnjektoru::sonlandir(Database &db)
{
    QList<int> adaylar = mOrtam.kritikler();
    // The ERP's own connections live only while a transfer runs.
    Query erp(db, QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                                 "AND backend_type = 'client backend' AND usename NOT IN (:ISTEMCI, current_user)"));
    erp.bind(QStringLiteral("ISTEMCI"), mOrtam.sunucu.userName).exec();
    while (erp.next())
        adaylar << erp.integer(QStringLiteral("pid"));
    if (adaylar.isEmpty())
        return false;
    const int pid = adaylar.at(std::uniform_int_distribution<int>(0, int(adaylar.size()) - 1)(mRastgele));
    // A client's process may have ended since it was noted; only a live one is terminated.
    Query son(db, QStringLiteral("SELECT pg_terminate_backend(a.pid) AS sonlandi FROM pg_stat_activity a WHERE a.pid = :PID"));
    son.bind(QStringLiteral("PID"), pid).exec();
    return son.next() && son.bit(QStringLiteral("sonlandi"));
}

void ArizaEnjektoru::denetle(Database &db)
{
    ++mSayilar.denetim;
    for (const Bulgu &b : araDegismezleriDenetle(db, mOrtam))
        mSayilar.ihlal += b.ihlal;
}

void ArizaEnjektoru::calis()
{
    Database db;
    const Saat::time_point basla = Saat::now();
    Saat::time_point sonrakiSonlandirma = basla + mAyarlar.sonlandirmaAraligi;
    Saat::time_point sonrakiKilit = basla + mAyarlar.kilitAraligi;
    Saat::time_point kilitBitisi;
    bool kilit = false;
    // Without a restart function, the restart counts as already done and its branch never runs.
    bool yenidenBaslatildi = !mAyarlar.yenidenBaslat;
    while (!mOrtam.bitti) {
        const Saat::time_point simdi = Saat::now();
        try {
            if (!db.isOpen())
                db.open(mYonetici);
            // The next termination is scheduled from the last successful one, so a tick that finds
            // no victim is retried on the following tick.
            if (mAyarlar.sonlandirmaAraligi.count() > 0 && simdi >= sonrakiSonlandirma && sonlandir(db)) {
                ++mSayilar.sonlandirma;
                sonrakiSonlandirma = simdi + mAyarlar.sonlandirmaAraligi;
                if (mSayilar.sonlandirma % kDenetimAraligi == 0)
                    denetle(db);
            }
            if (mAyarlar.kilitAraligi.count() > 0 && !kilit && simdi >= sonrakiKilit) {
                db.begin();
                kilit = true;
                // SHARE ROW EXCLUSIVE conflicts with the ROW EXCLUSIVE lock that INSERT, UPDATE
                // and DELETE take. Writes to the basket lines therefore wait until the commit
                // below, while plain reads go on.
                Query(db, QStringLiteral("LOCK TABLE dbo.tb_sepet IN SHARE ROW EXCLUSIVE MODE")).exec();
                ++mSayilar.kilit;
                kilitBitisi = simdi + mAyarlar.kilitSuresi;
            }
            if (kilit && simdi >= kilitBitisi) {
                db.commit();
                kilit = false;
                // The gap is counted from the release. With lock-ms 10000 and the default 7000 ms
                // hold, a lock starts about every 17 s.
                sonrakiKilit = simdi + mAyarlar.kilitAraligi;
                denetle(db);
            }
            // With mSure of 30 s, the restart comes at the first tick at or after 15 s. Closing
            // first drops any held lock together with its transaction.
            if (!yenidenBaslatildi && simdi >= basla + mSure / 2) {
                db.close();
                kilit = false;
                mAyarlar.yenidenBaslat();
                ++mSayilar.yenidenBaslatma;
                // This is marked done before reopening. If the server is still down, the open
                // throws and the restart is not repeated.
                yenidenBaslatildi = true;
                db.open(mYonetici);
                denetle(db);
            }
        } catch (const std::exception &) {
            // The injector's own connection went with a restart or a lock it could not get: again later.
            db.close();
            kilit = false;
            sonrakiKilit = simdi + mAyarlar.kilitAraligi;
        }
        std::this_thread::sleep_for(kAdim);
    }
}

} // namespace b2b::yuk
