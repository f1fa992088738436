/*
 * Builds update-test inputs with OpenSSL. It makes EC P-256 keys, signs data with SHA-256, exports
 * public keys as PEM, writes a stand-alone shell program that carries a version marker, and
 * assembles manifests. Bildirim::metin writes the notice as compact JSON, including the package's
 * SHA-256 and size. zarf wraps that text and an optional signature, each in base64, in a JSON
 * envelope, and manifest signs the text with imzala and passes both to zarf. yayinciAnahtari reads
 * its private key once, from a file path fixed at build time.
 */
#include "guncellemefikstur.h"

#include "core/version.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/pem.h>

namespace b2b::test {

Anahtar anahtarUret()
{
    // The key is owned by an Anahtar that frees it with EVP_PKEY_free.
    return Anahtar(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
}

QByteArray imzala(const QByteArray &veri, EVP_PKEY *anahtar)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const auto *bytes = reinterpret_cast<const unsigned char *>(veri.constData());
    size_t uzunluk = 0;
    // The first EVP_DigestSign call passes a null output buffer, so it only reports the largest
    // possible signature size.
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, anahtar) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &uzunluk, bytes, size_t(veri.size())) != 1)
        qFatal("cannot sign");
    QByteArray imza(qsizetype(uzunluk), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(imza.data()), &uzunluk, bytes,
                       size_t(veri.size()))
        != 1)
        qFatal("cannot sign");
    // The signature can be shorter than that maximum, so it is cut to the length the second call
    // reports.
    return imza.left(qsizetype(uzunluk));
}

QByteArray acikAnahtarPem(EVP_PKEY *anahtar)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), anahtar);
    char *data = nullptr;
    const long uzunluk = BIO_get_mem_data(bio.get(), &data);
    // The data pointer belongs to the BIO, so the bytes are copied into the QByteArray before the
    // BIO is freed.
    return QByteArray(data, uzunluk);
}

EVP_PKEY *yayinciAnahtari()
{
    // A static local, so the file is read only on the first call. If it cannot be opened, a null
    // key is kept and returned on every later call.
    static const Anahtar anahtar = [] {
        QFile dosya(QString::fromUtf8(B2B_TEST_GUNCELLEME_OZEL_ANAHTARI));
        if (!dosya.open(QIODevice::ReadOnly))
            return Anahtar(nullptr, &EVP_PKEY_free);
        const QByteArray pem = dosya.readAll();
        const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                            &BIO_free);
        return Anahtar(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    }();
    return anahtar.get();
}

QByteArray program(const QString &versiyon, qsizetype boyut, const QByteArray &komut)
{
    QByteArray bytes = "#!/bin/sh\n" + komut + "\nexit 0\n";
    // The version marker and version text follow the script and end with a NUL byte.
    bytes += QByteArray(kVersiyonIsareti) + versiyon.toLatin1() + '\0';
    // Pads with the current size written in base 36 until the size reaches boyut. For example, at
    // size 40 it appends "14", and the last append can go past boyut by a few bytes.
    while (bytes.size() < boyut)
        bytes += QByteArray::number(bytes.size(), 36);
    return bytes;
}

QByteArray dosyaIcerigi(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bildirim::metin() const
{
    const QJsonObject nesne{
        {QStringLiteral("firma"), firma},
        {QStringLiteral("versiyon"), versiyon},
        {QStringLiteral("paket"), paketAdresi},
        {QStringLiteral("sha256"), QString::fromLatin1(QCryptographicHash::hash(paket, QCryptographicHash::Sha256).toHex())},
        {QStringLiteral("boyut"), paket.size()},
        {QStringLiteral("gecerlilik"), gecerlilik.toUTC().toString(Qt::ISODate)}};
    return QJsonDocument(nesne).toJson(QJsonDocument::Compact);
}

QByteArray zarf(const QByteArray &bildirim, const QByteArray &imza)
{
    QJsonObject nesne{{QStringLiteral("bildirim"), QString::fromLatin1(bildirim.toBase64())}};
    // An empty signature leaves out the imza key altogether.
    if (!imza.isEmpty())
        nesne.insert(QStringLiteral("imza"), QString::fromLatin1(imza.toBase64()));
    return QJsonDocument(nesne).toJson();
}

QByteArray manifest(const Bildirim &bildirim, EVP_PKEY *anahtar)
{
    const QByteArray metin = bildirim.metin();
    return zarf(metin, imzala(metin, anahtar));
}

} // namespace b2b::test
