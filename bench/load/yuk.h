#pragma once

#include "ariza.h"
#include "degismezler.h"
#include "olcumler.h"

#include "db/connectioninfo.h"

#include <QHash>

#include <chrono>

class QTextStream;

namespace b2b::yuk {

struct YukAyarlari
{
    /** The benchmark database as the client role reaches it, and as its administrator. */
    ConnectionInfo istemci;
    ConnectionInfo yonetici;
    int istemciSayisi = 5;
    int ofisSayisi = 2;
    std::chrono::milliseconds sure{30000};
    /** A run of one dealer alone first, for the figures beside the crowd's; 0 leaves it out. */
    std::chrono::milliseconds tekIstemciSuresi{0};
    quint32 tohum = 1;
    /** A user's pause before each step of the crowd, on average; the dealer alone never pauses. */
    std::chrono::milliseconds dusunme{0};
    ArizaAyarlari arizalar;
};

/** What one phase of the run measured and found. */
struct Evre
{
    int istemci = 0;
    Olcumler::Adim arama;
    Olcumler::Adim siparis;
    Olcumler::Adim aktarim;
    int hata = 0;
    int kopma = 0;
    int zamanAsimi = 0;
    QList<Bulgu> bulgular;
    ArizaSayilari arizalar;
    QHash<QString, int> mesajlar;

    int ihlal() const;
};

struct YukSonucu
{
    Evre tek;
    Evre kalabalik;
};

/**
 * Simulates the clients against the server: optionally one dealer alone, then the crowd with
 * the faults asked for; prints each phase's table, its messages, faults and invariants.
 * Throws when the set-up fails (too few customers for the clients, no server).
 */
YukSonucu yukCalistir(const YukAyarlari &ayarlar, QTextStream &out);

} // namespace b2b::yuk
