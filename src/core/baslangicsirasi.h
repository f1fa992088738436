#pragma once

namespace b2b {

class TProperties;
struct ProgramState;

/**
 * The steps of start-up and close as the main window carries them out. The window does the
 * work of each step; BaslangicSirasi and KapanisSirasi decide the order and where the
 * program stops.
 */
class AnaPencereAdimlari
{
public:
    virtual ~AnaPencereAdimlari() = default;

    // Start-up, in order. A step that must end the program clears GirisBasarili.
    virtual void girisYap() = 0;
    virtual void zorunluSifreDegisimi() = 0;
    virtual void sunucuMesajlariniYukle() = 0;
    virtual void sunucuAyarlariniYukle() = 0;
    virtual void cariSecimi() = 0;
    virtual void programPasifKontrol() = 0;
    /** Representative list, presence registration, the follow list's timer. */
    virtual void sayfalariHazirla() = 0;
    /** The user's grid settings and the window title. */
    virtual void izgaraAyarlariniYukle() = 0;
    /** The tenant's layout profile over the whole window, then the overdue-debt warning. */
    virtual void firmaAyarlari() = 0;
    virtual void kullaniciIzinleriVeKilitler() = 0;
    virtual void ozelYaslandirmaGoster() = 0;
    /** The presence check's timer, unless the database is hosted. */
    virtual void varlikDenetiminiBaslat() = 0;
    virtual void surumKontrol() = 0;
    /** Dimming under modal windows and the periodic work of the pages. */
    virtual void periyodikIsleriBaslat() = 0;
    /** Start-up stopped: the window closes, and with it the program. */
    virtual void baslangictanCik() = 0;

    // Close.
    /** Products in the current basket, for the close question. */
    virtual int sepetUrunSayisi() = 0;
    /** The answer "no" to the basket question: the basket page instead of closing. */
    virtual void sepetiGoster() = 0;
    /** ap_Logout of the connection record that login made; nothing without an open connection and a login. */
    virtual void cikisBildir() = 0;
    /** Timers, presence line and the pages' background work stop; the pages keep what they keep. */
    virtual void isleriDurdur() = 0;
    virtual void baglantiyiKapat() = 0;
};

/** FormShow: the start-up after the window is on screen, ending where a step ended the program. */
class BaslangicSirasi
{
public:
    static void calistir(AnaPencereAdimlari &pencere, const ProgramState &durum);
};

/** FormCloseQuery and ProgramClose. */
class KapanisSirasi
{
public:
    /**
     * Whether the program may close: asked only while logged in ("Sepetinizde ürün
     * bulunmaktadır..." when IsSepetSorgu and the basket holds products, otherwise
     * "Programdan çıkılacak eminmisiniz?."), then logged out. A failing logout throws and
     * the close is abandoned. A forced exit (GirisBasarili clear) logs out without asking
     * and closes whatever the logout does.
     */
    static bool kapatilabilir(AnaPencereAdimlari &pencere, const ProgramState &durum, const TProperties &props);
    /** What closing does once it is agreed. */
    static void kapat(AnaPencereAdimlari &pencere);
};

} // namespace b2b
