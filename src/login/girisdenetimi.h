#pragma once

#include <QString>

namespace b2b {

class Database;
class TProgramUser;
class TProperties;

/** The workstation as the login reports it; each text is empty when it cannot be determined. */
struct IstemciKimligi
{
    QString hddId;
    QString cpuId;
    QString productId;
    QString wanIp;
    QString lanIp;

    /** This machine; the public address only when an address-echo service is configured. */
    static IstemciKimligi topla(const TProperties &props);
};

/**
 * The login test: opens the main connection as the login code, runs the server's login
 * procedure and fills the current user from its row, whatever the result.
 */
class GirisDenetimi
{
public:
    /** Result codes; the server may return others. */
    enum Sonuc : int {
        Kabul = 0,
        BaglantiAcilamadi = 1,
        TanimSorunu = 2,
        SunucuYanitVermiyor = 3,
        SifreYanlis = 7,
        SatirYok = 8,
        /** Too many wrong passwords for the code: refused until the lock runs out. */
        Kilitli = 9
    };

    GirisDenetimi(TProperties &props, Database &db, TProgramUser &user);

    /**
     * KullaniciGirisTest. girisSekli is 1 for a customer installation and 0 for a sales
     * representative's; yenidenDenetim is false for the login window. Errors of the login
     * procedure itself (after the connection opened) are thrown as DbError.
     */
    int KullaniciGirisTest(const QString &girisKodu, const QString &sifre, int girisSekli, int terminalNo,
                           bool yenidenDenetim);

    /** ap_Logout of the last login's session, for a login refused after the server accepted it. */
    void oturumuKapat();
    /** BAGLANTIID of the last login row; the logout statement sends it. */
    int baglantiId() const { return mBaglantiId; }
    /** Whether the accepted login used the initial password the server gives new accounts. */
    bool ilkSifreyleGirdi() const { return mIlkSifreyleGirdi; }

    void setIstemciKimligi(const IstemciKimligi &kimlik) { mKimlik = kimlik; mKimlikHazir = true; }

private:
    TProperties &mProps;
    Database &mDb;
    TProgramUser &mUser;
    IstemciKimligi mKimlik;
    bool mKimlikHazir = false;
    int mBaglantiId = 0;
    bool mIlkSifreyleGirdi = false;
};

/** A customer login the server accepted whose customer row cannot be read. */
inline const QString kCariYokMesaji = QStringLiteral("Müşteri kaydınız bulunamadı. Satıcınızı arayın.");

/** Joins a reopened connection to the session of key anahtar; throws DbError when it has ended. */
void oturumuSurdur(Database &db, const QString &anahtar);

/** What the program tells the user when a lost connection cannot be opened again. */
inline const QString kBaglantiKoptuMesaji = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

/**
 * The program's answer to a lost connection: closes it and opens it again with its settings,
 * so its opening step rejoins the login's session. False when it cannot be opened (the
 * server is away or the session has ended); the connection is closed then.
 */
bool baglantiyiYenile(Database &db);

/** ap_Logout: closes the connection record that login made, and with it the session. */
void cikisBildir(Database &db, int baglantiId);

} // namespace b2b
