#include "sayfametni.h"

#include <QStringList>

#include <cmath>

namespace b2b {

namespace {

// Excel's own limits: a reference beyond them comes from a damaged file.
constexpr int kEnFazlaSatir = 1048576;
constexpr int kEnFazlaSutun = 16384;

} // namespace

void SayfaMetni::hucre(int satir, int sutun, const QString &metin)
{
    if (satir >= 0 && satir < kEnFazlaSatir && sutun >= 0 && sutun < kEnFazlaSutun && !metin.isEmpty())
        mSatirlar[satir][sutun] = metin;
}

void SayfaMetni::sayi(int satir, int sutun, double deger)
{
    // Past 15 digits a double holds no exact whole number: the short form says so.
    const bool tam = std::isfinite(deger) && deger == std::trunc(deger) && std::fabs(deger) < 1e15;
    hucre(satir, sutun, tam ? QString::number(qint64(deger)) : QString::number(deger, 'g', 15));
}

QString SayfaMetni::metin() const
{
    QStringList satirlar;
    for (auto s = mSatirlar.cbegin(); s != mSatirlar.cend(); ++s) {
        while (satirlar.size() < s.key())
            satirlar << QString();
        QStringList hucreler;
        for (auto h = s->cbegin(); h != s->cend(); ++h) {
            while (hucreler.size() < h.key())
                hucreler << QString();
            hucreler << h.value();
        }
        satirlar << hucreler.join(QLatin1Char('\t'));
    }
    return satirlar.join(QLatin1Char('\n'));
}

namespace KitapHatasi {

QString kitapDegil()
{
    return QStringLiteral("Dosya bir Excel çalışma kitabı değil.");
}

QString sayfaYok()
{
    return QStringLiteral("Çalışma kitabında okunacak bir sayfa yok.");
}

QString bozuk(const QString &ayrinti)
{
    return QStringLiteral("Çalışma kitabı bozuk: %1").arg(ayrinti);
}

} // namespace KitapHatasi

} // namespace b2b
