/*
 * Holds the rules for putting a product into the basket: money rounding to two places, conversion
 * between a discount and a discounted price, and the quantity and discount checks a line must
 * pass. `SiparisKurallari::kapat` runs those checks in a fixed order and may round the quantity up
 * to whole boxes. `sepetSatiriniYaz` writes a line through `SepetKaydi`, switching between update
 * and insert and asking the user when another line gets in the way. `SiparisEkleme::SiparisEkle`
 * vets a product before the dialog is shown.
 */
#include "siparisekleme.h"

#include "sepetkaydi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "tstokbilgi.h"

#include <cmath>

namespace b2b {

namespace {

/** A quantity in a question, as the general float format writes it: shortest form, decimal comma. */
QString genelSayi(double deger)
{
    // Up to 15 significant digits with no trailing zeros, so 2.5 gives "2,5" and 10 gives "10".
    return QString::number(deger, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

const QString kDegistirmeSorusu = QStringLiteral("Satır sizin girdiğiniz değerlerle değiştirilsin mi?");

} // namespace

double ikiHaneYuvarla(double deger)
{
    // Rounds on the decimal text rather than on the double, with an exact half going to the even
    // cent. For example, 2.345 reads as "2.3450000000": kurus is 234 and kalan is exactly half, so
    // the result stays 2.34. For 2.355, kurus 235 is odd, so it becomes 2.36.
    const QString metin = QString::number(std::fabs(deger), 'f', 10);
    const qsizetype nokta = metin.indexOf(QLatin1Char('.'));
    qint64 kurus = metin.left(nokta).toLongLong() * 100 + metin.mid(nokta + 1, 2).toLongLong();
    const qint64 kalan = metin.mid(nokta + 3).toLongLong(); // the last eight places
    constexpr qint64 yarim = 50'000'000;
    if (kalan > yarim || (kalan == yarim && kurus % 2 != 0))
        ++kurus;
    // A negative value that rounds to nothing comes back as 0, not -0.
    if (kurus == 0)
        return 0;
    return deger < 0 ? -kurus / 100.0 : kurus / 100.0;
}

double iskontoluFiyat(double netFiyat, double cepIsk)
{
    // For example, net 100 with cepIsk 12.5 gives 100 * 87.5 / 100 = 87.5.
    return ikiHaneYuvarla(netFiyat * (100 - cepIsk) / 100);
}

double fiyattanIskonto(double netFiyat, double fiyat)
{
    // Without a net price no discount leads to the price: the field shows none.
    if (netFiyat == 0)
        return 0;
    // The inverse of iskontoluFiyat: net 100 and price 87.5 give 100 - 87.5 = 12.5.
    return ikiHaneYuvarla(100 - fiyat * 100 / netFiyat);
}

SiparisKurallari SiparisKurallari::urunden(const TStokBilgi &bilgi, const TProgramUser &user)
{
    return {bilgi.MinSiparis, bilgi.KoliAdedi, bilgi.Birim, bilgi.IskontoKisit, user.CepIskKisit};
}

bool SiparisKurallari::koliOnerisi(double miktar) const
{
    // A box suggestion needs boxes of two or more and at least half a box. With koliAdedi 12, a
    // quantity of 10 qualifies (10 mod 12 ≠ 0, 10/12 ≥ 0.5), while 5 and 24 do not.
    return koliAdedi >= 2 && miktar != koliAdedi && std::fmod(std::ceil(miktar), koliAdedi) != 0
           && miktar / koliAdedi >= 0.5;
}

bool minimumKati(double miktar, double minimum)
{
    // A minimum below 1 after ceil (0 or negative) accepts any quantity. With a minimum of 3, a
    // quantity of 7 fails because 7 mod 3 = 1.
    const double kat = std::ceil(minimum);
    return kat < 1 || std::fmod(std::ceil(miktar), kat) == 0;
}

bool SiparisKurallari::minimumKati(double miktar) const
{
    return b2b::minimumKati(miktar, minSiparis);
}

bool SiparisKurallari::iskontoAsimi(double cepIsk) const
{
    // The limit applies only when the user's cepIskKisit switch is on.
    return cepIskKisit && cepIsk > iskontoKisit;
}

SiparisKurallari::Kapanis SiparisKurallari::kapat(double miktar, double cepIsk) const
{
    // Decided on the quantity as typed, before any rule looks at it.
    const bool koliSor = koliOnerisi(miktar);
    // Checks stop at the first failure; only the quantity failure shows no message.
    if (miktar <= 0)
        return {Ret::Miktar};
    if (!minimumKati(miktar)) {
        MesajGoster(kMinimumKatiMesaji, MesajTuru::Uyari);
        return {Ret::MinimumKati};
    }
    if (iskontoAsimi(cepIsk)) {
        MesajGoster(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(iskontoKisit)
                        + QStringLiteral(" dır."),
                    MesajTuru::Uyari);
        return {Ret::Iskonto};
    }
    // Without a limit for the user the discount is still never more than the price itself.
    if (cepIsk > 100) {
        MesajGoster(kNegatifFiyatMesaji, MesajTuru::Uyari);
        return {Ret::Iskonto};
    }
    if (koliSor
        && OnayAl(QStringLiteral("Ürünün Kolisi ") + QString::number(koliAdedi) + QLatin1Char(' ') + birim
                  + QStringLiteral(" Koliye tamamlamak istermisiniz.."))) {
        // Rounds up to whole boxes: with boxes of 12, a quantity of 10 becomes 12 and 30 becomes
        // 36.
        return {Ret::Yok, std::ceil(miktar / koliAdedi) * koliAdedi};
    }
    return {Ret::Yok, miktar};
}

QString sepetteVarMesaji(const SepetSatiri &satir)
{
    return QStringLiteral("Bu ürün ") + satir.kayit_id + QStringLiteral(" kullanıcı tarafından ") + genelSayi(satir.miktar)
           + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz..");
}

bool sepetSatiriniYaz(Database &db, SepetSatiri satir)
{
    // A nonzero inckeyno means an existing line, so it is updated. If the update fails, the user
    // may choose to insert the line anew.
    if (satir.inckeyno != 0) {
        if (SepetKaydi::guncelle(db, satir))
            return true;
        if (!OnayAl(kSatirGittiSorusu))
            return false;
        satir.inckeyno = 0;
    }
    // If the insert fails, the line already held for this customer and stock code is looked up.
    // With the user's consent its key is taken, and the line is written again as an update.
    if (SepetKaydi::ekle(db, satir))
        return true;
    const std::optional<SepetSatiri> mevcut = SepetKaydi::bul(db, satir.cari_kodu, satir.stok_kodu);
    // Gone again between the two statements: the insert is tried anew.
    if (!mevcut)
        return sepetSatiriniYaz(db, satir);
    if (!OnayAl(sepetteVarMesaji(*mevcut) + QLatin1Char('\n') + kDegistirmeSorusu))
        return false;
    satir.inckeyno = mevcut->inckeyno;
    return sepetSatiriniYaz(db, satir);
}

bool sepeteYaz(Database &db, const TProgramUser &user, const TStokBilgi &bilgi, const SepetGirdisi &girdi)
{
    SepetSatiri satir = SepetSatiri::kullanicidan(user, bilgi.StokKodu, girdi.miktar);
    satir.cep_isk = girdi.cepIsk;
    satir.sp_not = girdi.satirNot;
    satir.OZELFIYAT = girdi.ozelFiyat;
    // An already recorded product carries its record number, so its line is updated instead of
    // inserted.
    if (!bilgi.Yeni)
        satir.inckeyno = bilgi.KayitNumarasi;
    return sepetSatiriniYaz(db, satir);
}

SiparisEkleme::SiparisEkleme(TStokBilgi &bilgi, const TProgramUser &user, const TProperties &props,
                             DialogGoster dialogGoster)
    : mBilgi(bilgi)
    , mUser(user)
    , mProps(props)
    , mDialogGoster(std::move(dialogGoster))
{
}

void SiparisEkleme::SiparisEkle(const QString &sStokkodu, const QString &sGonderimYeri)
{
    // Both fields are set before BilgiGetir is called. Each refusal below returns without showing
    // the dialog.
    mBilgi.StokKodu = sStokkodu;
    mBilgi.GonderimYeri = sGonderimYeri;
    // A product made inactive or removed since the list was read is not ordered.
    if (!mBilgi.BilgiGetir()) {
        MesajGoster(kUrunYokMesaji.arg(sStokkodu), MesajTuru::Uyari);
        return;
    }
    if (!mBilgi.Uyari.isEmpty() && !OnayAl(mBilgi.Uyari))
        return;
    if (mProps.SiparisUyarisi) {
        const double bekleyen = mBilgi.SiparisKontrol(mUser.CariKodu);
        if (bekleyen > 0
            && !OnayAl(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + genelSayi(bekleyen)
                       + QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz..."))) {
            return;
        }
    }
    if (mBilgi.ListeFiat == 0) {
        MesajGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."),
                    MesajTuru::Uyari);
        return;
    }
    mDialogGoster(mBilgi);
}

} // namespace b2b
