#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;

namespace b2b {

class TProperties;

/** Where updates come from: [Guncelleme] of Ayarlar.ini, plain text. */
struct GuncellemeAyarlari
{
    /** Base address of the update server; empty means no updates are offered. */
    QString adres;
    /**
     * PEM public key files (AcikAnahtar, separated by ';') trusted besides the key built into
     * the program; they can add or rotate keys, a manifest is always checked.
     */
    QStringList acikAnahtarlar;
    /** CompanyBr: each tenant has its own folder on the server and signs its own manifests. */
    QString firma;

    /** A relative key path lies in the program folder. */
    static GuncellemeAyarlari oku(const TProperties &props);

    /** <adres>/<firma>/guncelleme.json */
    QUrl manifestAdresi() const;
};

/** Bounds of one update; tests shorten them. */
struct GuncellemeSinirlari
{
    /** The whole manifest transfer, redirects included. */
    int manifestSuresiMs = 15'000;
    qint64 manifestBoyutu = 64 * 1024;
    /** The package may take this long plus its signed size at enAzHiz bytes per second. */
    int paketTabanSuresiMs = 30'000;
    qint64 enAzHiz = 16 * 1024;
    /** How long a newly installed program has to report that it started. */
    int baslamaSuresiMs = 30'000;
};

/** What the signed manifest offers. */
struct GuncellemeBilgisi
{
    QString versiyon;
    /** Resolved against the manifest's final address (after redirects). */
    QUrl paket;
    QByteArray sha256;
    /** Signed size of the package in bytes. */
    qint64 boyut = 0;
};

/**
 * Checks the update server for a newer program and installs it. The manifest is one signed
 * statement (tenant, version, package address, checksum, size, expiry); the package is the new
 * executable itself, streamed to disk and installed only when it matches that statement and
 * carries the offered version.
 */
class GuncellemeDenetimi
{
public:
    /** Bytes received and expected. */
    using Ilerleme = std::function<void(qint64 alinan, qint64 toplam)>;

    explicit GuncellemeDenetimi(GuncellemeAyarlari ayarlar, GuncellemeSinirlari sinirlar = {});

    /**
     * The manifest's offer when it is signed by a trusted key, meant for this tenant, not
     * expired and newer than calisanVersiyon; otherwise empty, and sonHata() tells why (empty
     * when there is simply nothing newer or no server). kullaniciGirdisi: user input is handled
     * meanwhile, so a cancel button works.
     */
    std::optional<GuncellemeBilgisi> yeniSurumVar(const QString &calisanVersiyon, bool kullaniciGirdisi = false);
    QString sonHata() const { return mSonHata; }

    /**
     * Downloads, checks and installs the package over programYolu. Returns the reason of a
     * failure, empty on success; then the caller starts the new program with
     * yeniSurumuBaslat.
     */
    QString guncelle(const GuncellemeBilgisi &bilgi, const QString &programYolu, const Ilerleme &ilerleme = {});

    /**
     * Starts the installed program and waits for it to report; when it does not, the previous
     * program is put back and the reason returned.
     */
    QString yeniSurumuBaslat(const QString &programYolu);

    /** True when the last failure came after the package was verified: this machine could not install it. */
    bool kurulumBasarisiz() const { return mKurulumBasarisiz; }

    /** Stops a running download; guncelle then fails. Safe to call from the progress callback. */
    void iptal();

private:
    using Yazici = std::function<bool(const QByteArray &parca)>;
    QString indir(const QUrl &adres, int sureMs, qint64 azamiBoyut, const Yazici &yaz, bool kullaniciGirdisi,
                  const Ilerleme &ilerleme, QUrl *sonAdres = nullptr);
    std::optional<GuncellemeBilgisi> manifestiDogrula(const QByteArray &govde, const QUrl &sonAdres,
                                                      const QString &calisanVersiyon);

    GuncellemeAyarlari mAyarlar;
    GuncellemeSinirlari mSinirlar;
    QNetworkReply *mIndirme = nullptr;
    bool mIptal = false;
    bool mKurulumBasarisiz = false;
    QString mSonHata;
};

/**
 * Writes paket beside programYolu as "<name>.new" (flushed to disk), checks that it is the
 * program of versiyon, keeps a copy of the running program as "<name>.old" and replaces the
 * program in one rename. On failure the reason is returned and the program at programYolu is
 * the one that was there before.
 */
QString GuncellemeyiKur(const QByteArray &paket, const QString &versiyon, const QString &programYolu);

/** Puts "<name>.old" back at programYolu in one rename; false when there is none or it fails. */
bool OncekiSurumeDon(const QString &programYolu);

/** Tells the new copy that the old one is still closing: it waits for its single-instance place. */
inline constexpr QLatin1StringView YenidenBaslatmaArgumani{"--guncelleme-sonrasi"};

/**
 * Starts programYolu again with this run's arguments and YenidenBaslatmaArgumani and waits up
 * to bildirimSuresiMs for it to report with GuncellemeSonrasiBildir; false when it could not
 * be started or did not report.
 */
bool ProgramiYenidenBaslat(const QString &programYolu, int bildirimSuresiMs = GuncellemeSinirlari{}.baslamaSuresiMs);

/** Called by the copy started with YenidenBaslatmaArgumani as soon as it runs. */
void GuncellemeSonrasiBildir(const QString &programYolu);

} // namespace b2b
