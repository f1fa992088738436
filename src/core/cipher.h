#pragma once

#include <QString>

#include <stdexcept>

namespace b2b {

/** An enciphered value could not be deciphered: not Base64, wrong key or damaged. */
class SifreHatasi : public std::runtime_error
{
public:
    explicit SifreHatasi(const QString &message);
};

/**
 * Turns a key source into the key text of the block cipher: the first 8 bytes of an
 * HMAC-SHA256 of the source under a fixed label, as 16 upper-case hexadecimal digits.
 */
QString AnahtarUret(const QString &keySource);

// The block cipher is AES-128 keyed by the MD5 digest of the key text; the plain text is UTF-8.

/** Built-in values: ECB mode, PKCS#7 padding, standard Base64. */
QString SifreKodla(const QString &plainText, const QString &keyText);
/** Reverses SifreKodla; throws SifreHatasi when the value cannot be deciphered. */
QString SifreCoz(const QString &cipherText, const QString &keyText);

/** Ayarlar.ini values: CBC mode with a random 16-byte IV written before the cipher text, Base64. */
QString IniSifreKodla(const QString &plainText, const QString &keyText);
/** Reverses IniSifreKodla; throws SifreHatasi when the value cannot be deciphered. */
QString IniSifreCoz(const QString &cipherText, const QString &keyText);

} // namespace b2b
