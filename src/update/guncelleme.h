#pragma once

#include <QByteArray>
#include <QString>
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
    /** PEM public key file; when set, only packages signed with its private key are installed. */
    QString acikAnahtar;
    /** CompanyBr: each tenant has its own folder on the server. */
    QString firma;

    /** A relative key path lies in the program folder. */
    static GuncellemeAyarlari oku(const TProperties &props);

    /** <adres>/<firma>/guncelleme.json */
    QUrl manifestAdresi() const;
};

/** What the manifest offers. */
struct GuncellemeBilgisi
{
    QString versiyon;
    /** Resolved against the manifest's address. */
    QUrl paket;
    QByteArray sha256;
    /** Empty when the manifest carries no signature. */
    QByteArray imza;
};

/**
 * Checks the update server for a newer program and installs it. The package is the new
 * executable itself; it replaces the running one only after its checksum, its signature
 * (when a public key is configured) and its own version marker have been checked.
 */
class GuncellemeDenetimi
{
public:
    /** Bytes received and expected (-1 when the server does not say). */
    using Ilerleme = std::function<void(qint64 alinan, qint64 toplam)>;

    explicit GuncellemeDenetimi(GuncellemeAyarlari ayarlar);

    /**
     * The manifest's offer when it names a newer four-part version than calisanVersiyon;
     * empty when there is no server, it cannot be reached or the manifest is malformed.
     */
    std::optional<GuncellemeBilgisi> yeniSurumVar(const QString &calisanVersiyon);

    /**
     * Downloads, checks and installs the package over programYolu. Returns the reason of a
     * failure, empty on success; then the caller starts the new program and quits.
     */
    QString guncelle(const GuncellemeBilgisi &bilgi, const QString &programYolu, const Ilerleme &ilerleme = {});

    /** Stops a running download; guncelle then fails. Safe to call from the progress callback. */
    void iptal();

private:
    /** kullaniciGirdisi: user input is handled meanwhile, so a cancel button works. */
    QString indir(const QUrl &adres, QByteArray &govde, bool kullaniciGirdisi, const Ilerleme &ilerleme = {});
    QString dogrula(const GuncellemeBilgisi &bilgi, const QByteArray &paket) const;

    GuncellemeAyarlari mAyarlar;
    QNetworkReply *mIndirme = nullptr;
    bool mIptal = false;
};

/**
 * Writes paket beside programYolu as "<name>.new", checks that it is the program of
 * versiyon, keeps the running program as "<name>.old" and renames the new one into place.
 * On failure the reason is returned and the program at programYolu is the one that was
 * there before.
 */
QString GuncellemeyiKur(const QByteArray &paket, const QString &versiyon, const QString &programYolu);

/** Tells the new copy that the old one is still closing: it waits for its single-instance place. */
inline constexpr QLatin1StringView YenidenBaslatmaArgumani{"--guncelleme-sonrasi"};

/**
 * Starts programYolu again with this run's arguments and YenidenBaslatmaArgumani; false when
 * it could not be started.
 */
bool ProgramiYenidenBaslat(const QString &programYolu);

} // namespace b2b
