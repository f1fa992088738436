/*
 * Collects, from many client threads at once, each step's successful durations and failure counts,
 * and counts each message text shown. Every method takes mKilit, so writers and readers may run
 * concurrently and readers receive copies; tabloYaz copies the step order under the lock, then
 * releases it before calling adim, which locks again.
 */
#include "olcumler.h"

#include "../ortak/olcum.h"

#include <QTextStream>


namespace b2b::yuk {

namespace {
// Caps mHatalar at 20 distinct texts; later failures are still counted but their texts are not
// kept.
constexpr int kHataOrnegi = 20;
} // namespace

void Olcumler::kaydet(const QString &adim, Sonuc sonuc, double ms, const QString &hata)
{
    const std::lock_guard kilit(mKilit);
    // QHash order is unspecified, so mSira remembers the order steps were first seen, which
    // tabloYaz prints.
    if (!mAdimlar.contains(adim))
        mSira << adim;
    Kayit &k = mAdimlar[adim];
    switch (sonuc) {
    // Only successful steps keep their duration, so median and p95 describe successes alone.
    case Sonuc::Tamam: k.sureler.push_back(ms); break;
    case Sonuc::Hata: ++k.hata; break;
    case Sonuc::BaglantiKoptu: ++k.kopma; break;
    case Sonuc::ZamanAsimi: ++k.zamanAsimi; break;
    }
    const QString ornek = adim + QStringLiteral(": ") + hata;
    if (sonuc == Sonuc::Hata && mHatalar.size() < kHataOrnegi && !mHatalar.contains(ornek))
        mHatalar << ornek;
}

void Olcumler::mesaj(const QString &metin)
{
    const std::lock_guard kilit(mKilit);
    ++mMesajlar[metin];
}

Olcumler::Adim Olcumler::adim(const QString &ad) const
{
    const std::lock_guard kilit(mKilit);
    const auto it = mAdimlar.constFind(ad);
    if (it == mAdimlar.cend())
        return {};
    const bench::Olcum o = bench::ozet(it->sureler);
    return {.adet = int(it->sureler.size()), .hata = it->hata, .kopma = it->kopma, .zamanAsimi = it->zamanAsimi,
            .medyan = o.medyan, .p95 = o.p95};
}

void Olcumler::tabloYaz(QTextStream &out, const QString &baslik) const
{
    QStringList sira;
    {
        const std::lock_guard kilit(mKilit);
        // Released before the loop because std::mutex is not recursive and adim locks it again.
        sira = mSira;
    }
    out << Qt::endl << baslik << Qt::endl << Qt::endl
        << "| step            |  count | errors | lost connections | time-outs | median ms |  p95 ms |" << Qt::endl
        << "|-----------------|-------:|-------:|-----------------:|----------:|----------:|--------:|" << Qt::endl;
    for (const QString &ad : sira) {
        const Adim a = adim(ad);
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |")
                   .arg(ad, -15)
                   .arg(a.adet, 6)
                   .arg(a.hata, 6)
                   .arg(a.kopma, 16)
                   .arg(a.zamanAsimi, 9)
                   .arg(a.medyan, 9, 'f', 1)
                   .arg(a.p95, 7, 'f', 1)
            << Qt::endl;
    }
}

// For example, &Kayit::kopma adds up every step's kopma field.
int Olcumler::say(int Kayit::*alan) const
{
    const std::lock_guard kilit(mKilit);
    int n = 0;
    for (const Kayit &k : mAdimlar)
        n += k.*alan;
    return n;
}

QStringList Olcumler::hatalar() const
{
    const std::lock_guard kilit(mKilit);
    return mHatalar;
}

QHash<QString, int> Olcumler::mesajlar() const
{
    const std::lock_guard kilit(mKilit);
    return mMesajlar;
}

} // namespace b2b::yuk
