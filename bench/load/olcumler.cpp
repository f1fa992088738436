#include "olcumler.h"

#include <QTextStream>

#include <algorithm>

namespace b2b::yuk {

namespace {
constexpr int kHataOrnegi = 20;
} // namespace

void Olcumler::kaydet(const QString &adim, Sonuc sonuc, double ms, const QString &hata)
{
    const std::lock_guard kilit(mKilit);
    if (!mAdimlar.contains(adim))
        mSira << adim;
    Kayit &k = mAdimlar[adim];
    switch (sonuc) {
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
    std::vector<double> s = it->sureler;
    std::sort(s.begin(), s.end());
    Adim a{.adet = int(s.size()), .hata = it->hata, .kopma = it->kopma, .zamanAsimi = it->zamanAsimi};
    if (!s.empty()) {
        a.medyan = s[s.size() / 2];
        a.p95 = s[std::min(s.size() - 1, s.size() * 95 / 100)];
    }
    return a;
}

void Olcumler::tabloYaz(QTextStream &out, const QString &baslik) const
{
    QStringList sira;
    {
        const std::lock_guard kilit(mKilit);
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
