#include "guncelleme.h"

#include "core/inifile.h"
#include "core/tproperties.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <array>
#include <memory>

namespace b2b {

namespace {

/** A transfer that stays silent this long has failed. */
constexpr int kSessizlikSiniriMs = 10'000;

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

std::optional<GuncellemeBilgisi> manifestOku(const QByteArray &govde, const QUrl &manifestAdresi)
{
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(govde, &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        return std::nullopt;
    const QJsonObject nesne = belge.object();

    static const QRegularExpression ozet(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString versiyon = nesne.value(QLatin1String("versiyon")).toString();
    const QUrl paket(nesne.value(QLatin1String("paket")).toString(), QUrl::StrictMode);
    const QString sha256 = nesne.value(QLatin1String("sha256")).toString();
    const auto imza = QByteArray::fromBase64Encoding(nesne.value(QLatin1String("imza")).toString().toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!surumParcalari(versiyon) || paket.isEmpty() || !paket.isValid() || !ozet.match(sha256).hasMatch() || !imza)
        return std::nullopt;
    return GuncellemeBilgisi{versiyon, manifestAdresi.resolved(paket), QByteArray::fromHex(sha256.toLatin1()),
                             imza.decoded};
}

bool guvenliKanal(const QUrl &adres)
{
    const QString host = adres.host();
    return adres.scheme() == QLatin1String("https") || host == QLatin1String("localhost")
           || QHostAddress(host).isLoopback();
}

bool imzaDogru(const QByteArray &paket, const QByteArray &imza, const QByteArray &pem)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> anahtar(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const bool dogru = anahtar && ctx
                       && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, anahtar.get()) == 1
                       && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(imza.constData()),
                                           size_t(imza.size()),
                                           reinterpret_cast<const unsigned char *>(paket.constData()),
                                           size_t(paket.size()))
                              == 1;
    // A failed check leaves its reasons queued; they are not ours to report later.
    ERR_clear_error();
    return dogru;
}

} // namespace

GuncellemeAyarlari GuncellemeAyarlari::oku(const TProperties &props)
{
    const QString dosya = props.ayarlarDosyasi();
    const QString anahtar = IniOku(dosya, QStringLiteral("Guncelleme"), QStringLiteral("AcikAnahtar")).trimmed();
    return {IniOku(dosya, QStringLiteral("Guncelleme"), QStringLiteral("Adres")).trimmed(),
            anahtar.isEmpty() ? QString() : QDir(props.programFolder()).absoluteFilePath(anahtar), props.CompanyBr()};
}

QUrl GuncellemeAyarlari::manifestAdresi() const
{
    if (adres.isEmpty())
        return QUrl();
    const QUrl taban(adres.endsWith(QLatin1Char('/')) ? adres : adres + QLatin1Char('/'));
    return taban.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(firma)) + QStringLiteral("/guncelleme.json")));
}

GuncellemeDenetimi::GuncellemeDenetimi(GuncellemeAyarlari ayarlar)
    : mAyarlar(std::move(ayarlar))
{
}

std::optional<GuncellemeBilgisi> GuncellemeDenetimi::yeniSurumVar(const QString &calisanVersiyon)
{
    const QUrl adres = mAyarlar.manifestAdresi();
    QByteArray govde;
    if (adres.isEmpty() || !indir(adres, govde, false).isEmpty())
        return std::nullopt;
    auto bilgi = manifestOku(govde, adres);
    const auto yeni = bilgi ? surumParcalari(bilgi->versiyon) : std::nullopt;
    const auto calisan = surumParcalari(calisanVersiyon);
    if (!yeni || !calisan || *yeni <= *calisan)
        return std::nullopt;
    return bilgi;
}

QString GuncellemeDenetimi::guncelle(const GuncellemeBilgisi &bilgi, const QString &programYolu,
                                     const Ilerleme &ilerleme)
{
    // Without a signature key the checksum comes through the same channel as the package:
    // only an encrypted one (or this machine) keeps both from being replaced on the way.
    if (mAyarlar.acikAnahtar.isEmpty() && !(guvenliKanal(mAyarlar.manifestAdresi()) && guvenliKanal(bilgi.paket)))
        return QStringLiteral("Güncelleme sunucusu https değil ve imza anahtarı tanımlı değil; güncelleme yapılmadı.");
    QByteArray paket;
    QString hata = indir(bilgi.paket, paket, true, ilerleme);
    if (hata.isEmpty())
        hata = dogrula(bilgi, paket);
    if (hata.isEmpty())
        hata = GuncellemeyiKur(paket, bilgi.versiyon, programYolu);
    return hata;
}

void GuncellemeDenetimi::iptal()
{
    mIptal = true;
    if (mIndirme)
        mIndirme->abort();
}

QString GuncellemeDenetimi::indir(const QUrl &adres, QByteArray &govde, bool kullaniciGirdisi,
                                  const Ilerleme &ilerleme)
{
    mIptal = false;
    QNetworkRequest request(adres);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(kSessizlikSiniriMs);

    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    mIndirme = reply.get();
    const auto bitti = qScopeGuard([this] { mIndirme = nullptr; });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (ilerleme)
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, ilerleme);
    if (!reply->isFinished())
        loop.exec(kullaniciGirdisi ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);

    if (mIptal)
        return QStringLiteral("İndirme iptal edildi.");
    if (reply->error() != QNetworkReply::NoError)
        return QStringLiteral("İndirilemedi: %1 (%2)").arg(reply->errorString(), adres.toDisplayString());
    const int durum = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (durum != 200)
        return QStringLiteral("İndirilemedi: sunucu %1 yanıtını verdi (%2)").arg(durum).arg(adres.toDisplayString());
    govde = reply->readAll();
    // A connection closed early is not always reported as an error.
    const QVariant uzunluk = reply->header(QNetworkRequest::ContentLengthHeader);
    if (uzunluk.isValid() && uzunluk.toLongLong() != govde.size())
        return QStringLiteral("İndirilemedi: bağlantı yarıda kesildi (%1)").arg(adres.toDisplayString());
    return QString();
}

QString GuncellemeDenetimi::dogrula(const GuncellemeBilgisi &bilgi, const QByteArray &paket) const
{
    if (QCryptographicHash::hash(paket, QCryptographicHash::Sha256) != bilgi.sha256)
        return QStringLiteral("İndirilen paketin SHA-256 özeti bildirilenle aynı değil.");
    if (mAyarlar.acikAnahtar.isEmpty())
        return QString();
    if (bilgi.imza.isEmpty())
        return QStringLiteral("Paket imzasız; imzasız paket kurulmaz.");
    QFile anahtar(mAyarlar.acikAnahtar);
    if (!anahtar.open(QIODevice::ReadOnly))
        return QStringLiteral("Açık anahtar okunamadı: %1").arg(mAyarlar.acikAnahtar);
    if (!imzaDogru(paket, bilgi.imza, anahtar.readAll()))
        return QStringLiteral("Paketin imzası doğrulanamadı.");
    return QString();
}

QString GuncellemeyiKur(const QByteArray &paket, const QString &versiyon, const QString &programYolu)
{
    const QString yeni = programYolu + QStringLiteral(".new");
    const QString eski = programYolu + QStringLiteral(".old");
    // Until the last rename only the .new file is touched; every way out removes it.
    auto yeniyiSil = qScopeGuard([&yeni] { QFile::remove(yeni); });

    QFile::remove(yeni);
    QFile dosya(yeni);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(paket) != paket.size() || !dosya.flush())
        return QStringLiteral("Yeni program yazılamadı: %1 (%2)").arg(yeni, dosya.errorString());
    dosya.close();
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
    if (!QFile::rename(programYolu, eski))
        return QStringLiteral("Çalışan program yeniden adlandırılamadı: %1").arg(programYolu);
    if (!QFile::rename(yeni, programYolu)) {
        QFile::rename(eski, programYolu);
        return QStringLiteral("Yeni program yerine konamadı: %1").arg(programYolu);
    }
    yeniyiSil.dismiss();
    return QString();
}

bool ProgramiYenidenBaslat(const QString &programYolu)
{
    QStringList argumanlar = QCoreApplication::arguments().mid(1);
    if (!argumanlar.contains(YenidenBaslatmaArgumani))
        argumanlar.append(YenidenBaslatmaArgumani);
    return QProcess::startDetached(programYolu, argumanlar);
}

} // namespace b2b
