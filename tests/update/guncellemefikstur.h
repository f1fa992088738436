#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <openssl/evp.h>

#include <memory>

namespace b2b::test {

using Anahtar = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Anahtar anahtarUret();
QByteArray imzala(const QByteArray &veri, EVP_PKEY *anahtar);
QByteArray acikAnahtarPem(EVP_PKEY *anahtar);
/** The private half of the key this build trusts; null when the build carries a real tenant key. */
EVP_PKEY *yayinciAnahtari();

/** An executable as the update server keeps it: a shell script, the version marker, filler. */
QByteArray program(const QString &versiyon, qsizetype boyut = 200'000, const QByteArray &komut = "echo b2b");

QByteArray dosyaIcerigi(const QString &fileName);

/** The statement a publisher signs. */
struct Bildirim
{
    QString versiyon;
    QByteArray paket;
    QString paketAdresi = QStringLiteral("paket/b2b");
    QString firma = QStringLiteral("Morsa");
    QDateTime gecerlilik = QDateTime::currentDateTimeUtc().addDays(7);

    QByteArray metin() const;
};

/** guncelleme.json: the statement and its signature (none when imza is empty). */
QByteArray zarf(const QByteArray &bildirim, const QByteArray &imza);

/** A manifest signed with the build's key. */
QByteArray manifest(const Bildirim &bildirim, EVP_PKEY *anahtar = yayinciAnahtari());

} // namespace b2b::test
