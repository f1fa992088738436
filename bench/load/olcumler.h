#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>
#include <vector>

class QTextStream;

namespace b2b::yuk {

/** How a step ended. */
enum class Sonuc { Tamam, Hata, BaglantiKoptu, ZamanAsimi };

/**
 * What the simulated clients measured, step by step: count, failures by kind, durations;
 * and the messages they were shown. Shared by every client thread.
 */
class Olcumler
{
    struct Kayit
    {
        std::vector<double> sureler;
        int hata = 0, kopma = 0, zamanAsimi = 0;
    };

public:
    void kaydet(const QString &adim, Sonuc sonuc, double ms, const QString &hata = QString());
    void mesaj(const QString &metin);

    struct Adim
    {
        int adet = 0;
        int hata = 0;
        int kopma = 0;
        int zamanAsimi = 0;
        double medyan = 0;
        double p95 = 0;
    };
    Adim adim(const QString &ad) const;
    /** Every step's row, in the order the steps first ran. */
    void tabloYaz(QTextStream &out, const QString &baslik) const;
    int hataSayisi() const { return say(&Kayit::hata); }
    int kopmaSayisi() const { return say(&Kayit::kopma); }
    int zamanAsimiSayisi() const { return say(&Kayit::zamanAsimi); }
    /** The first failures' texts, each once. */
    QStringList hatalar() const;
    QHash<QString, int> mesajlar() const;

private:
    int say(int Kayit::*alan) const;

    mutable std::mutex mKilit;
    QStringList mSira;
    QHash<QString, Kayit> mAdimlar;
    QStringList mHatalar;
    QHash<QString, int> mMesajlar;
};

} // namespace b2b::yuk
