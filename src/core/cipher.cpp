/*
 * Enciphers and deciphers text values with AES-128 through OpenSSL's EVP interface, in two
 * formats: ECB without an IV for built-in values, and CBC with a random 16-byte IV written before
 * the cipher text for Ayarlar.ini values. Both formats go through sifrele or coz, which share aes
 * for the cipher run itself, and aes turns the key text into a 16-byte key on each call.
 * Deciphering checks Base64, then length, then padding, then UTF-8, and throws SifreHatasi naming
 * the value's kind at the first check that fails. AnahtarUret stands apart and derives key text
 * from a key source with HMAC-SHA256.
 */
#include "cipher.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <optional>

namespace b2b {

namespace {

// AES block size in bytes; it is also the IV length of the ini format and the extra room aes
// reserves for padding.
constexpr int kBlok = 16;

/** Fixed label of the key derivation; changing it changes every key. */
constexpr char kAnahtarEtiketi[] = "b2b-siparis/ayar-anahtari/1";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The MD5 digest is always 16 bytes, exactly an AES-128 key, whatever the length of the key text,
// so even an empty key text yields a key.
QByteArray blokAnahtari(const QString &keyText)
{
    return QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Md5);
}

/**
 * Runs AES-128 over data in one direction with PKCS#7 padding. Returns nothing when the
 * padding of a deciphered text is wrong, which is how a wrong key or a damaged value shows.
 */
std::optional<QByteArray> aes(const EVP_CIPHER *mode, bool encrypt, const QString &keyText,
                              const QByteArray &iv, const QByteArray &data)
{
    const QByteArray key = blokAnahtari(keyText);
    // The unique_ptr frees the context on every return and throw path below.
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw SifreHatasi(QStringLiteral("Şifreleme başlatılamadı"));
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    // An empty IV is passed as null, which is what ECB gets, since that mode takes no IV.
    const auto *ivBytes = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), mode, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        throw SifreHatasi(QStringLiteral("Şifreleme başlatılamadı"));

    // Padding adds at most one block when enciphering, and deciphering never yields more than its
    // input, so data.size() + 16 is always enough; for example 5 bytes of text give 16 bytes of
    // cipher, and exactly 16 bytes give 32.
    QByteArray out(data.size() + kBlok, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last) != 1)
        return std::nullopt;
    // Shrinks the buffer to the bytes the update and final steps actually produced.
    out.truncate(written + last);
    return out;
}

QString sifrele(const EVP_CIPHER *mode, const QString &plainText, const QString &keyText,
                const QByteArray &iv)
{
    const auto cipher = aes(mode, true, keyText, iv, plainText.toUtf8());
    if (!cipher)
        throw SifreHatasi(QStringLiteral("Değer şifrelenemedi"));
    // The IV, empty for ECB, is put before the cipher text so one Base64 string carries both;
    // Base64 is ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1((iv + *cipher).toBase64());
}

/** Deciphers Base64 text whose first ivLength bytes are the IV; what fails is named after the value's kind. */
QString coz(const EVP_CIPHER *mode, qsizetype ivLength, const QString &cipherText,
            const QString &keyText, const QString &neyin)
{
    const auto fail = [&neyin](const QString &sebep) {
        return SifreHatasi(QStringLiteral("%1 çözülemedi: %2").arg(neyin, sebep));
    };

    // Trimming drops surrounding whitespace such as a trailing line break in an ini value; the
    // abort flag makes any character outside Base64 a failure instead of skipping it.
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw fail(QStringLiteral("geçerli bir Base64 metni değil"));
    const QByteArray &bytes = *decoded;
    // The cipher part must be whole blocks with at least one block. For CBC with ivLength 16, 32
    // bytes is the minimum and 48 passes while 40 is rejected; for ECB, 0 bytes is rejected and 16
    // or 32 pass.
    if (bytes.size() < ivLength + kBlok || (bytes.size() - ivLength) % kBlok != 0)
        throw fail(QStringLiteral("uzunluğu şifreli bir değere uymuyor"));

    // The first ivLength bytes become the IV and the rest is deciphered; for ECB the IV is empty.
    const auto plain = aes(mode, false, keyText, bytes.left(ivLength), bytes.mid(ivLength));
    if (!plain)
        throw fail(QStringLiteral("anahtar yanlış ya da değer bozuk"));
    // A wrong key that happens to give valid padding still almost never gives valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // A stateless decoder keeps no partial sequence between calls, so a multi-byte character cut
    // off at the end is reported as an error.
    QString text = utf8.decode(*plain);
    if (utf8.hasError())
        throw fail(QStringLiteral("anahtar yanlış ya da değer bozuk"));
    return text;
}

} // namespace

SifreHatasi::SifreHatasi(const QString &message)
    : std::runtime_error(message.toStdString())
{}

QString AnahtarUret(const QString &keySource)
{
    const QByteArray mac = QMessageAuthenticationCode::hash(keySource.toUtf8(), QByteArray(kAnahtarEtiketi),
                                                            QCryptographicHash::Sha256);
    // Keeps 8 of the 32 bytes of the MAC, giving 16 upper-case hexadecimal digits; for example a
    // first byte of 0x0a becomes "0A".
    return QString::fromLatin1(mac.left(8).toHex().toUpper());
}

QString SifreKodla(const QString &plainText, const QString &keyText)
{
    // With an empty IV the result is the Base64 of the cipher text alone, and the same text and
    // key always give the same result.
    return sifrele(EVP_aes_128_ecb(), plainText, keyText, {});
}

QString SifreCoz(const QString &cipherText, const QString &keyText)
{
    return coz(EVP_aes_128_ecb(), 0, cipherText, keyText, QStringLiteral("Şifreli değer"));
}

QString IniSifreKodla(const QString &plainText, const QString &keyText)
{
    QByteArray iv(kBlok, Qt::Uninitialized);
    // A fresh random IV on each call makes the same text encipher differently every time; when
    // RAND_bytes fails, the call throws instead of using the uninitialised buffer.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), kBlok) != 1)
        throw SifreHatasi(QStringLiteral("Rastgele başlangıç vektörü üretilemedi"));
    return sifrele(EVP_aes_128_cbc(), plainText, keyText, iv);
}

QString IniSifreCoz(const QString &cipherText, const QString &keyText)
{
    // ivLength of one block tells coz to split the first 16 decoded bytes off as the IV.
    return coz(EVP_aes_128_cbc(), kBlok, cipherText, keyText, QStringLiteral("Ayarlar.ini değeri"));
}

} // namespace b2b
