#pragma once

#include "olcumler.h"

#include "db/connectioninfo.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>

namespace b2b::yuk {

/** Typical criteria from the data: codes, name words and main categories. */
struct AramaOrnekleri
{
    QStringList kodlar;
    QStringList kelimeler;
    QStringList kategoriler;
};

/** One simulated client's login: a dealer (its own customer) or a representative for a customer of his. */
struct Hesap
{
    QString girisKodu;
    QString cariKodu;
    bool plasiyer = false;
};

/**
 * What the clients of a run share: where the server is, the settings folder, the criteria,
 * the measurements, the stop flag, the basket lines written (by their note) and the server
 * processes that are placing or transferring an order at the moment.
 */
class Ortam
{
public:
    ConnectionInfo sunucu;
    /** Holds Ayarlar.ini, which every client's login reads. */
    QString ayarKlasoru;
    AramaOrnekleri ornekler;
    /** The order note and the prefix of the line notes of this run. */
    QString etiket;
    QString sifre;
    /** A user's pause before each step, on average; 0 for none. */
    std::chrono::milliseconds dusunme{0};
    Olcumler olcumler;
    std::atomic_bool bitti{false};
    /** Clients that have logged out at the end; they keep their connections until kapat. */
    std::atomic_int biten{0};
    std::atomic_bool kapat{false};

    /** A line about to be written: it may or may not reach the server. */
    void satirYaziliyor(const QString &not_);
    /** The server took it (true) or certainly did not (false). */
    void satirSonucu(const QString &not_, bool yazildi);
    QStringList yazilanlar() const;
    QStringList belirsizler() const;

    /** A server process enters or leaves an order's placement or transfer. */
    void kritikBasladi(int pid);
    void kritikBitti(int pid);
    QList<int> kritikler() const;

private:
    mutable std::mutex mKilit;
    QSet<QString> mYazilanlar;
    QSet<QString> mBelirsizler;
    QHash<int, int> mKritikler;
};

} // namespace b2b::yuk
