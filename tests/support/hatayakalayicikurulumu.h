#pragma once

#include "ui/common/b2bapplication.h"
#include "ui/common/hatayakalayici.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace b2b::test {

/**
 * The program-wide error handler installed as the program installs it, over a stand-in main
 * window: an error escaping a slot is logged to gunlukDosyasi and shown in the error window.
 * The test's application object must be a B2bApplication.
 */
class HataYakalayiciKurulumu
{
public:
    HataYakalayiciKurulumu(const TProperties &props, const QString &gunlukDosyasi, const QSize &boyut)
    {
        mAnaPencere.setObjectName(QStringLiteral("frmListeMain"));
        mAnaPencere.resize(boyut);
        mAnaPencere.show();
        HataYakalayici::Baglam baglam;
        baglam.anaPencere = &mAnaPencere;
        baglam.gunlukDosyasi = gunlukDosyasi;
        baglam.baglantiKontrol = [] {};
        baglam.programiBitir = [] {};
        mYakalayici = std::make_unique<HataYakalayici>(props, std::move(baglam));
        static_cast<B2bApplication *>(qApp)->setHataYakalayici(mYakalayici.get());
    }
    ~HataYakalayiciKurulumu() { static_cast<B2bApplication *>(qApp)->setHataYakalayici(nullptr); }
    HataYakalayiciKurulumu(const HataYakalayiciKurulumu &) = delete;
    HataYakalayiciKurulumu &operator=(const HataYakalayiciKurulumu &) = delete;

    QWidget &anaPencere() { return mAnaPencere; }

private:
    QWidget mAnaPencere;
    std::unique_ptr<HataYakalayici> mYakalayici;
};

} // namespace b2b::test
