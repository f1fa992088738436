#pragma once

#include <QString>

namespace b2b {

class TProperties;

/** The maker's error-report mail account, from the [HataMail] section of Ayarlar.ini. */
struct HataMailAyarlari
{
    static constexpr int kVarsayilanPort = 587;

    QString host;
    int port = kVarsayilanPort;
    QString kullanici;
    QString sifre;
    QString alici;
    /** Plain SMTP without STARTTLS, for a relay on the local network. */
    bool duzMetin = false;

    /**
     * Reads the section. The password is Pass deciphered with the ini cipher, or the build's
     * EmailPass when Pass is missing; a Pass that does not decipher throws SifreHatasi.
     */
    static HataMailAyarlari oku(const TProperties &props);
};

} // namespace b2b
