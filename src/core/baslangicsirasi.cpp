#include "baslangicsirasi.h"

#include "messageservice.h"
#include "programstate.h"
#include "tproperties.h"

#include <exception>

namespace b2b {

void BaslangicSirasi::calistir(AnaPencereAdimlari &pencere, const ProgramState &durum)
{
    using Adim = void (AnaPencereAdimlari::*)();
    static constexpr Adim adimlar[] = {
        &AnaPencereAdimlari::sunucuMesajlariniYukle, &AnaPencereAdimlari::sunucuAyarlariniYukle,
        &AnaPencereAdimlari::cariSecimi,             &AnaPencereAdimlari::programPasifKontrol,
        &AnaPencereAdimlari::sayfalariHazirla,       &AnaPencereAdimlari::izgaraAyarlariniYukle,
        &AnaPencereAdimlari::firmaAyarlari,          &AnaPencereAdimlari::kullaniciIzinleriVeKilitler,
        &AnaPencereAdimlari::ozelYaslandirmaGoster,  &AnaPencereAdimlari::varlikDenetiminiBaslat,
        &AnaPencereAdimlari::surumKontrol,           &AnaPencereAdimlari::periyodikIsleriBaslat,
    };
    pencere.girisYap();
    if (!durum.GirisBasarili) {
        pencere.baslangictanCik();
        return;
    }
    if (durum.SifreDegistirmeZorunlu)
        pencere.zorunluSifreDegisimi();
    // Whatever ends the program on the way (a refused customer choice, a passive program, a
    // failed update, a lost connection) ends the start-up there too.
    for (const Adim adim : adimlar) {
        if (!durum.GirisBasarili) {
            pencere.baslangictanCik();
            return;
        }
        (pencere.*adim)();
    }
    if (!durum.GirisBasarili)
        pencere.baslangictanCik();
}

bool KapanisSirasi::kapatilabilir(AnaPencereAdimlari &pencere, const ProgramState &durum, const TProperties &props)
{
    if (!durum.GirisBasarili) {
        // A forced exit (an update, a passive program, a refused customer) asks nothing but
        // still ends its session; it cannot be abandoned, so a failing logout does not stop it.
        try {
            pencere.cikisBildir();
        } catch (const std::exception &) {
        }
        return true;
    }
    if (props.IsSepetSorgu && pencere.sepetUrunSayisi() > 0) {
        if (!OnayAl(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."))) {
            pencere.sepetiGoster();
            return false;
        }
    } else if (!OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?."))) {
        return false;
    }
    pencere.cikisBildir();
    return true;
}

void KapanisSirasi::kapat(AnaPencereAdimlari &pencere)
{
    // Background work stops before the connection it may use goes.
    pencere.isleriDurdur();
    pencere.baglantiyiKapat();
}

} // namespace b2b
