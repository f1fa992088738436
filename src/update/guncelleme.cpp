/*
 * Checks an update server for a signed statement of a newer version, downloads the package it
 * names into "<program>.new" while hashing and counting it, and puts it in place of the running
 * program, keeping the previous one as "<program>.old". The expected order is yeniSurumVar, then
 * guncelle with its result, then yeniSurumuBaslat, which starts the new program and waits for it
 * to call GuncellemeSonrasiBildir; if it never does, the .old file is put back. GuncellemeDenetimi
 * shares mIndirme and mIptal between indir and iptal, keeps the last error in mSonHata, and sets
 * mKurulumBasarisiz when a step after the package was accepted failed.
 */
#include "guncelleme.h"

#include "guncellemeanahtari.h"

#include "core/inifile.h"
#include "core/tproperties.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <limits>
#include <cstdio>
#include <memory>

namespace b2b {

namespace {

/** Each hop of a redirect chain is checked; a longer chain is not an update server's. */
constexpr int kAzamiYonlendirme = 5;
// Size of each read from the network reply and from the file being copied: 64 KiB.
constexpr qint64 kOkumaParcasi = 64 * 1024;

using Surum = std::array<quint32, 4>;

std::optional<Surum> surumParcalari(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    Surum surum;
    for (int i = 0; i < 4; ++i)
        surum[i] = match.captured(i + 1).toUInt();
    return surum;
}

/** The rule for every address an update is fetched from, each redirect included. */
bool guvenliKanal(const QUrl &adres)
{
    // https is accepted for any host; plain http only for "localhost" or a loopback IP such as
    // 127.0.0.1. A host name does not parse as a QHostAddress, so it is never taken as loopback.
    // Relative or invalid addresses are refused.
    const QString host = adres.host();
    return adres.isValid() && !adres.isRelative()
           && (adres.scheme() == QLatin1String("https")
               || (adres.scheme() == QLatin1String("http")
                   && (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())));
}

bool imzaDogru(const QByteArray &veri, const QByteArray &imza, const QByteArray &pem)
{
    // Any step that fails (PEM not parsed, no context, init or verify not returning 1) gives
    // false; the unique_ptrs free what was made on every path.
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> anahtar(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const bool dogru = anahtar && ctx
                       && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, anahtar.get()) == 1
                       && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(imza.constData()),
                                           size_t(imza.size()),
                                           reinterpret_cast<const unsigned char *>(veri.constData()),
                                           size_t(veri.size()))
                              == 1;
    // A failed check leaves its reasons queued; they are not ours to report later.
    ERR_clear_error();
    return dogru;
}

/** Replaces hedef by kaynak in one step, so some program is always at hedef. */
bool tekAdimdaDegistir(const QString &kaynak, const QString &hedef)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(kaynak).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(hedef).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    // Both paths sit in the same folder, so rename replaces the target in one step.
    return std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0;
#endif
}

/** A rename is durable only once the folder that holds it is on disk. */
void klasoruDiskeYaz(const QString &dosya)
{
#ifndef Q_OS_WIN
    // fsync on the opened folder writes its entries out; if the folder cannot be opened the step
    // is skipped without error.
    const int fd = ::open(QFile::encodeName(QFileInfo(dosya).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dosya); // MOVEFILE_WRITE_THROUGH already waits for the disk
#endif
}

#ifndef Q_OS_WIN
// Returns an empty string on success. Writing through QSaveFile means hedef appears only once
// complete; every early return leaves it uncommitted, so nothing is written. The source's
// permissions are copied so a restored .old can run.
QString kopyala(const QString &kaynak, const QString &hedef)
{
    QFile girdi(kaynak);
    QSaveFile cikti(hedef);
    if (!girdi.open(QIODevice::ReadOnly) || !cikti.open(QIODevice::WriteOnly))
        return QStringLiteral("Çalışan program saklanamadı: %1").arg(hedef);
    while (!girdi.atEnd()) {
        const QByteArray parca = girdi.read(kOkumaParcasi);
        if (parca.isEmpty() || cikti.write(parca) != parca.size())
            return QStringLiteral("Çalışan program saklanamadı: %1").arg(hedef);
    }
    if (!cikti.commit() || !QFile::setPermissions(hedef, QFile::permissions(kaynak)))
        return QStringLiteral("Çalışan program saklanamadı: %1").arg(hedef);
    return QString();
}
#endif

/** Puts "<name>.new", already on disk, in place of programYolu. */
QString yeniyiYerineKoy(const QString &versiyon, const QString &programYolu)
{
    // Both names sit next to the program: "/opt/b2b/b2b" gives "/opt/b2b/b2b.new" and
    // "/opt/b2b/b2b.old".
    const QString yeni = programYolu + QStringLiteral(".new");
    const QString eski = programYolu + QStringLiteral(".old");
    // Until the last rename only the .new file is touched; every way out removes it.
    auto yeniyiSil = qScopeGuard([&yeni] { QFile::remove(yeni); });

    // The new file gets the running program's permissions plus execute for owner and user.
    if (!QFile::setPermissions(yeni, QFile::permissions(programYolu) | QFile::ExeOwner | QFile::ExeUser))
        return QStringLiteral("Yeni programa çalıştırma izni verilemedi: %1").arg(yeni);
    // A package of another version would be offered again at every start.
    const QString paketSurumu = VersiyonAl(yeni);
    if (!surumParcalari(paketSurumu) || surumParcalari(paketSurumu) != surumParcalari(versiyon))
        return QStringLiteral("Paketteki program %1 sürümü değil (%2).")
            .arg(versiyon, paketSurumu.isEmpty() ? QStringLiteral("sürümsüz") : paketSurumu);

    // The .old of an earlier update may still be there; on Windows it is free once that run has ended.
    if (QFile::exists(eski) && !QFile::remove(eski))
        return QStringLiteral("Önceki sürüm silinemedi: %1").arg(eski);
#ifdef Q_OS_WIN
    // A running program cannot be overwritten, only renamed: the replace call moves it to the backup name.
    if (!ReplaceFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(programYolu).utf16()),
                      reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(yeni).utf16()),
                      reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(eski).utf16()), REPLACEFILE_WRITE_THROUGH,
                      nullptr, nullptr))
        return QStringLiteral("Yeni program yerine konamadı: %1").arg(programYolu);
#else
    // The running program is copied, not moved, so programYolu is never without a file; a partial
    // .old is removed.
    if (const QString hata = kopyala(programYolu, eski); !hata.isEmpty()) {
        QFile::remove(eski);
        return hata;
    }
    // The copy step has already succeeded, so the program at programYolu is still the old one and
    // only the extra .old copy is dropped.
    if (!tekAdimdaDegistir(yeni, programYolu)) {
        QFile::remove(eski);
        return QStringLiteral("Yeni program yerine konamadı: %1").arg(programYolu);
    }
#endif
    klasoruDiskeYaz(programYolu);
    // From here .new has been renamed away, so the guard must not run.
    yeniyiSil.dismiss();
    return QString();
}

// The marker the restarted program writes to show that it started: "/opt/b2b/b2b" gives
// "/opt/b2b/b2b.basladi".
QString baslamaIsareti(const QString &programYolu)
{
    return programYolu + QStringLiteral(".basladi");
}

} // namespace

// AcikAnahtar holds a semicolon-separated list of key files; items are trimmed, empty ones
// dropped, and relative paths resolved against the program folder, so "keys/a.pem; /etc/b.pem"
// gives "<programFolder>/keys/a.pem" and "/etc/b.pem".
GuncellemeAyarlari GuncellemeAyarlari::oku(const TProperties &props)
{
    const QString dosya = props.ayarlarDosyasi();
    QStringList anahtarlar;
    const QStringList yazilan = IniOku(dosya, QStringLiteral("Guncelleme"), QStringLiteral("AcikAnahtar"))
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &anahtar : yazilan)
        if (!anahtar.trimmed().isEmpty())
            anahtarlar.append(QDir(props.programFolder()).absoluteFilePath(anahtar.trimmed()));
    return {IniOku(dosya, QStringLiteral("Guncelleme"), QStringLiteral("Adres")).trimmed(), anahtarlar,
            props.CompanyBr()};
}

QUrl GuncellemeAyarlari::manifestAdresi() const
{
    // An empty address gives an empty URL, which yeniSurumVar treats as "no check".
    if (adres.isEmpty())
        return QUrl();
    const QUrl taban(adres.endsWith(QLatin1Char('/')) ? adres : adres + QLatin1Char('/'));
    return taban.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(firma)) + QStringLiteral("/guncelleme.json")));
}

GuncellemeDenetimi::GuncellemeDenetimi(GuncellemeAyarlari ayarlar, GuncellemeSinirlari sinirlar)
    : mAyarlar(std::move(ayarlar))
    , mSinirlar(sinirlar)
{
}

// Returns nullopt both when there is no newer version and on failure; only a failure leaves
// mSonHata non-empty.
std::optional<GuncellemeBilgisi> GuncellemeDenetimi::yeniSurumVar(const QString &calisanVersiyon,
                                                                  bool kullaniciGirdisi)
{
    mSonHata.clear();
    const QUrl adres = mAyarlar.manifestAdresi();
    if (adres.isEmpty())
        return std::nullopt;
    QByteArray govde;
    QUrl sonAdres;
    mSonHata = indir(
        adres, mSinirlar.manifestSuresiMs, mSinirlar.manifestBoyutu,
        [&govde](const QByteArray &parca) {
            govde += parca;
            return true;
        },
        kullaniciGirdisi, {}, &sonAdres);
    if (!mSonHata.isEmpty())
        return std::nullopt;
    return manifestiDogrula(govde, sonAdres, calisanVersiyon);
}

std::optional<GuncellemeBilgisi> GuncellemeDenetimi::manifestiDogrula(const QByteArray &govde, const QUrl &sonAdres,
                                                                      const QString &calisanVersiyon)
{
    const QJsonObject zarf = QJsonDocument::fromJson(govde).object();
    const auto bildirim = QByteArray::fromBase64Encoding(zarf.value(QLatin1String("bildirim")).toString().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    const auto imza = QByteArray::fromBase64Encoding(zarf.value(QLatin1String("imza")).toString().toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    // Strict decoding: a malformed or missing field, or one that decodes to nothing, counts as
    // unsigned.
    if (!bildirim || !imza || bildirim.decoded.isEmpty() || imza.decoded.isEmpty()) {
        mSonHata = QStringLiteral("Güncelleme bildirimi okunamadı ya da imzasız.");
        return std::nullopt;
    }
    // The built-in key is always tried; unreadable key files are skipped, and one key that
    // verifies is enough.
    QList<QByteArray> anahtarlar{QByteArray(kGuncellemeAnahtari)};
    for (const QString &yol : mAyarlar.acikAnahtarlar) {
        QFile dosya(yol);
        if (dosya.open(QIODevice::ReadOnly))
            anahtarlar.append(dosya.readAll());
    }
    if (std::none_of(anahtarlar.cbegin(), anahtarlar.cend(),
                     [&](const QByteArray &pem) { return imzaDogru(bildirim.decoded, imza.decoded, pem); })) {
        mSonHata = QStringLiteral("Güncelleme bildiriminin imzası doğrulanamadı.");
        return std::nullopt;
    }

    // Only a statement whose signature holds is read at all.
    const QJsonObject nesne = QJsonDocument::fromJson(bildirim.decoded).object();
    static const QRegularExpression ozet(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString firma = nesne.value(QLatin1String("firma")).toString();
    const QString versiyon = nesne.value(QLatin1String("versiyon")).toString();
    const QUrl paket(nesne.value(QLatin1String("paket")).toString(), QUrl::StrictMode);
    const QString sha256 = nesne.value(QLatin1String("sha256")).toString();
    // A missing or non-integer size reads as -1 and is refused below.
    const qint64 boyut = nesne.value(QLatin1String("boyut")).toInteger(-1);
    const QDateTime gecerlilik =
        QDateTime::fromString(nesne.value(QLatin1String("gecerlilik")).toString(), Qt::ISODate);
    if (firma.isEmpty() || !surumParcalari(versiyon) || paket.isEmpty() || !paket.isValid()
        || !ozet.match(sha256).hasMatch() || boyut <= 0 || !gecerlilik.isValid()) {
        mSonHata = QStringLiteral("Güncelleme bildirimi eksik ya da bozuk.");
        return std::nullopt;
    }
    if (firma != mAyarlar.firma) {
        mSonHata = QStringLiteral("Güncelleme bildirimi bu firmanın değil (%1).").arg(firma);
        return std::nullopt;
    }
    if (gecerlilik < QDateTime::currentDateTimeUtc()) {
        mSonHata = QStringLiteral("Güncelleme bildiriminin süresi dolmuş (%1).")
                       .arg(gecerlilik.toUTC().toString(Qt::ISODate));
        return std::nullopt;
    }
    const auto calisan = surumParcalari(calisanVersiyon);
    // An equal or older version, or a running version that does not parse, means no update and no
    // error.
    if (!calisan || *surumParcalari(versiyon) <= *calisan)
        return std::nullopt;
    // A relative package address is resolved against the final manifest URL, "paket.bin" under
    // ".../X/guncelleme.json" giving ".../X/paket.bin"; the hex digest becomes 32 raw bytes.
    return GuncellemeBilgisi{versiyon, sonAdres.resolved(paket), QByteArray::fromHex(sha256.toLatin1()), boyut};
}

QString GuncellemeDenetimi::guncelle(const GuncellemeBilgisi &bilgi, const QString &programYolu,
                                     const Ilerleme &ilerleme)
{
    // Reset first: true on return means the failure came after the package was accepted.
    mKurulumBasarisiz = false;
    if (!guvenliKanal(bilgi.paket))
        return QStringLiteral("Güncelleme adresi https değil: %1; güncelleme yapılmadı.").arg(bilgi.paket.toDisplayString());
    if (bilgi.boyut <= 0)
        return QStringLiteral("Paketin boyutu bildirilmemiş; güncelleme yapılmadı.");

    // Streamed to disk: nothing of the download is kept in memory or run before it matches.
    QSaveFile dosya(programYolu + QStringLiteral(".new"));
    if (!dosya.open(QIODevice::WriteOnly))
        return QStringLiteral("Yeni program yazılamadı: %1 (%2)").arg(dosya.fileName(), dosya.errorString());
    QCryptographicHash ozet(QCryptographicHash::Sha256);
    qint64 alinan = 0;
    // Base time plus the time at the lowest speed, read as bytes per second: base 30000 ms,
    // 50,000,000 bytes at 100,000 B/s gives 530000 ms. max(1, …) avoids dividing by zero, and the
    // result is capped to int.
    const qint64 sure = mSinirlar.paketTabanSuresiMs + bilgi.boyut * 1000 / std::max<qint64>(1, mSinirlar.enAzHiz);
    // The declared size is also the download limit, so a longer body is stopped inside indir.
    QString hata = indir(
        bilgi.paket, int(std::min<qint64>(sure, std::numeric_limits<int>::max())), bilgi.boyut,
        [&](const QByteArray &parca) {
            ozet.addData(parca);
            alinan += parca.size();
            // A short write returns false, which makes indir stop the download.
            return dosya.write(parca) == parca.size();
        },
        true, ilerleme);
    if (hata.isEmpty() && ozet.result() != bilgi.sha256)
        hata = QStringLiteral("İndirilen paketin SHA-256 özeti bildirilenle aynı değil.");
    if (hata.isEmpty() && alinan != bilgi.boyut)
        hata = QStringLiteral("İndirilemedi: paket bildirilen boyutta değil (%1 / %2 bayt).").arg(alinan).arg(bilgi.boyut);
    // On any error here the QSaveFile is never committed, so no .new file is left.
    if (!hata.isEmpty())
        return hata;

    // The package is the signed one: from here on a failure is this machine's.
    if (!dosya.commit()) {
        mKurulumBasarisiz = true;
        return QStringLiteral("Yeni program yazılamadı: %1 (%2)").arg(dosya.fileName(), dosya.errorString());
    }
    hata = yeniyiYerineKoy(bilgi.versiyon, programYolu);
    mKurulumBasarisiz = !hata.isEmpty();
    return hata;
}

QString GuncellemeDenetimi::yeniSurumuBaslat(const QString &programYolu)
{
    // ProgramiYenidenBaslat waits at most baslamaSuresiMs for the new program's marker.
    if (ProgramiYenidenBaslat(programYolu, mSinirlar.baslamaSuresiMs))
        return QString();
    mKurulumBasarisiz = true;
    // On a failed start the .old file is renamed back over programYolu.
    if (!OncekiSurumeDon(programYolu))
        return QStringLiteral("Yeni sürüm başlatılamadı ve önceki sürüm geri konamadı: %1").arg(programYolu);
    return QStringLiteral("Yeni sürüm başlatılamadı; önceki sürüm geri kondu.");
}

void GuncellemeDenetimi::iptal()
{
    // indir clears mIptal when it starts, so this stops only a download already under way.
    mIptal = true;
    if (mIndirme)
        mIndirme->abort();
}

// Returns an empty string on success and a message otherwise; yaz receives each accepted chunk and
// may refuse it.
QString GuncellemeDenetimi::indir(const QUrl &adres, int sureMs, qint64 azamiBoyut, const Yazici &yaz,
                                  bool kullaniciGirdisi, const Ilerleme &ilerleme, QUrl *sonAdres)
{
    mIptal = false;
    if (!guvenliKanal(adres))
        return QStringLiteral("Güncelleme adresi https değil: %1").arg(adres.toDisplayString());
    QNetworkRequest request(adres);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Each redirect waits for the redirected handler below to allow it, at most kAzamiYonlendirme
    // hops.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kAzamiYonlendirme);

    QNetworkAccessManager manager;
    // Declared after manager, so the reply is destroyed first; the guard clears mIndirme on every
    // return.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    mIndirme = reply.get();
    const auto bitti = qScopeGuard([this] { mIndirme = nullptr; });
    QString hata;
    qint64 alinan = 0;
    // The first reason is kept; abort() makes the reply emit finished, which quits the loop.
    const auto durdur = [&](const QString &neden) {
        if (hata.isEmpty())
            hata = neden;
        reply->abort();
    };
    const auto durum = [&] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    const auto oku = [&] {
        while (hata.isEmpty() && !mIptal && reply->bytesAvailable() > 0) {
            const QByteArray parca = reply->read(kOkumaParcasi);
            if (durum() != 200)
                continue; // an error page is not the file
            alinan += parca.size();
            if (alinan > azamiBoyut)
                durdur(QStringLiteral("İndirilemedi: %1 bayttan büyük; indirme durduruldu (%2)")
                           .arg(azamiBoyut)
                           .arg(adres.toDisplayString()));
            else if (!yaz(parca))
                durdur(QStringLiteral("İndirilen dosya diske yazılamadı."));
            else if (ilerleme)
                ilerleme(alinan, azamiBoyut);
        }
    };

    QEventLoop loop;
    QTimer sinir;
    sinir.setSingleShot(true);
    QObject::connect(&sinir, &QTimer::timeout, &loop, [&] {
        durdur(QStringLiteral("İndirilemedi: %1 sn içinde bitmedi (%2)").arg(sureMs / 1000.0).arg(adres.toDisplayString()));
    });
    QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl &hedef) {
        const QUrl mutlak = reply->url().resolved(hedef);
        if (guvenliKanal(mutlak))
            emit reply->redirectAllowed();
        else
            durdur(QStringLiteral("İndirilemedi: güvenli olmayan bir adrese yönlendirildi (%1)").arg(mutlak.toDisplayString()));
    });
    // A declared length over the limit stops the download before any body is read.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant uzunluk = reply->header(QNetworkRequest::ContentLengthHeader);
        if (durum() == 200 && uzunluk.isValid() && uzunluk.toLongLong() > azamiBoyut)
            durdur(QStringLiteral("İndirilemedi: %1 bayttan büyük; indirme durduruldu (%2)")
                       .arg(azamiBoyut)
                       .arg(adres.toDisplayString()));
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, oku);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    sinir.start(sureMs);
    // A reply already finished would never emit finished again, so waiting on the loop is skipped;
    // kullaniciGirdisi decides whether user input is handled while waiting.
    if (!reply->isFinished())
        loop.exec(kullaniciGirdisi ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Drains data that arrived together with finished.
    oku();

    // Reasons are checked in order: cancel, own stop, network error, HTTP status, then length.
    if (mIptal)
        return QStringLiteral("İndirme iptal edildi.");
    if (!hata.isEmpty())
        return hata;
    if (reply->error() != QNetworkReply::NoError)
        return QStringLiteral("İndirilemedi: %1 (%2)").arg(reply->errorString(), adres.toDisplayString());
    if (durum() != 200)
        return QStringLiteral("İndirilemedi: sunucu %1 yanıtını verdi (%2)").arg(durum()).arg(adres.toDisplayString());
    // A connection closed early is not always reported as an error.
    const QVariant uzunluk = reply->header(QNetworkRequest::ContentLengthHeader);
    if (uzunluk.isValid() && uzunluk.toLongLong() != alinan)
        return QStringLiteral("İndirilemedi: bağlantı yarıda kesildi (%1)").arg(adres.toDisplayString());
    // Set only on success.
    if (sonAdres)
        *sonAdres = reply->url();
    return QString();
}

QString GuncellemeyiKur(const QByteArray &paket, const QString &versiyon, const QString &programYolu)
{
    QSaveFile dosya(programYolu + QStringLiteral(".new"));
    // The whole package is written at once, then the same replacement as guncelle follows.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(paket) != paket.size() || !dosya.commit())
        return QStringLiteral("Yeni program yazılamadı: %1 (%2)").arg(dosya.fileName(), dosya.errorString());
    return yeniyiYerineKoy(versiyon, programYolu);
}

bool OncekiSurumeDon(const QString &programYolu)
{
    const QString eski = programYolu + QStringLiteral(".old");
    // False when there is no .old file or the rename fails; after success the .old file no longer
    // exists.
    if (!QFile::exists(eski) || !tekAdimdaDegistir(eski, programYolu))
        return false;
    klasoruDiskeYaz(programYolu);
    return true;
}

bool ProgramiYenidenBaslat(const QString &programYolu, int bildirimSuresiMs)
{
    const QString isaret = baslamaIsareti(programYolu);
    // A marker left from an earlier start would be taken for this one.
    QFile::remove(isaret);
    QStringList argumanlar = QCoreApplication::arguments().mid(1);
    // The restart argument is added once, after the current arguments without the program name.
    if (!argumanlar.contains(YenidenBaslatmaArgumani))
        argumanlar.append(YenidenBaslatmaArgumani);
    if (!QProcess::startDetached(programYolu, argumanlar))
        return false;
    const QDeadlineTimer sinir(bildirimSuresiMs);
    while (!QFile::exists(isaret)) {
        if (sinir.hasExpired())
            return false;
        // Polls every 50 ms, keeping windows painted while user input is held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(50);
    }
    QFile::remove(isaret);
    return true;
}

void GuncellemeSonrasiBildir(const QString &programYolu)
{
    QFile isaret(baslamaIsareti(programYolu));
    // An empty file is enough; if it cannot be created the waiting program times out and restores
    // the previous version.
    if (isaret.open(QIODevice::WriteOnly))
        isaret.close();
}

} // namespace b2b
