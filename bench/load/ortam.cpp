/*
 * Keeps, under one mutex shared by every client thread, the basket-line notes that are in flight
 * or confirmed written, and a per-process count of order placements or transfers in progress;
 * readers get copies.
 */
#include "ortam.h"

namespace b2b::yuk {

void Ortam::satirYaziliyor(const QString &not_)
{
    const std::lock_guard kilit(mKilit);
    mBelirsizler.insert(not_);
}

void Ortam::satirSonucu(const QString &not_, bool yazildi)
{
    const std::lock_guard kilit(mKilit);
    mBelirsizler.remove(not_);
    if (yazildi)
        mYazilanlar.insert(not_);
}

QStringList Ortam::yazilanlar() const
{
    const std::lock_guard kilit(mKilit);
    return QStringList(mYazilanlar.cbegin(), mYazilanlar.cend());
}

QStringList Ortam::belirsizler() const
{
    const std::lock_guard kilit(mKilit);
    return QStringList(mBelirsizler.cbegin(), mBelirsizler.cend());
}

void Ortam::kritikBasladi(int pid)
{
    const std::lock_guard kilit(mKilit);
    ++mKritikler[pid];
}

void Ortam::kritikBitti(int pid)
{
    const std::lock_guard kilit(mKilit);
    // Starts nest per pid, and the pid leaves kritikler once its ends match its starts.
    if (--mKritikler[pid] <= 0)
        mKritikler.remove(pid);
}

QList<int> Ortam::kritikler() const
{
    const std::lock_guard kilit(mKilit);
    return mKritikler.keys();
}

} // namespace b2b::yuk
