#pragma once

#include "firmaozellikleri.h"

#include <QString>

namespace b2b {

/**
 * The program's configuration for the whole run: build values, Ayarlar.ini beside the
 * executable, and the switches the server's settings row loads after login.
 * Connection values are read from Ayarlar.ini on every access; nothing there is cached.
 */
class TProperties
{
public:
    /** programFolder holds Ayarlar.ini; by default the executable's folder. */
    explicit TProperties(const QString &programFolder = QString());
    /** As above for another distributor than the build's. */
    TProperties(const QString &programFolder, const QString &companyBr);

    QString programFolder() const { return mProgramFolder; }
    QString ayarlarDosyasi() const;

    // [Connect] of Ayarlar.ini, read and deciphered (IniSifreCoz) on every call; empty when
    // the file or the key is missing. A value that does not decipher throws SifreHatasi.

    /** Host_Local when LocalConnection is set, else Host. */
    QString HostName() const;
    QString ServisHost() const;
    /**
     * Port, or a built-in enciphered 5432 when the key is missing. Throws
     * std::invalid_argument when the value is not a decimal integer.
     */
    int Port() const;
    /** User, Password and Database: the database login, kept out of the program. */
    QString UserName() const;
    QString Password() const;
    QString DataBase() const;
    /**
     * SslMode of [Connect], plain text: how the connection is encrypted; "prefer" when missing.
     * Throws std::invalid_argument for a value libpq does not know.
     */
    QString SslMode() const;
    /** SslRootCert of [Connect], plain: the CA file for verify-ca/verify-full, relative to the program folder. */
    QString SslRootCert() const;

    // Addresses of outside services, [Servis] of Ayarlar.ini, plain; empty when not used.

    /** The service that echoes the caller's public address (sent with the login). */
    QString DisIpServisi() const;
    /** The presence service's port; 10255 unless the installation says otherwise. */
    int VarlikPortu() const;
    /**
     * TarvoHost of [Servis]: the database is hosted by the system's maker, so there is no
     * presence service and no reachability probe. "0" turns them on; missing means hosted.
     */
    bool TarvoHost() const;

    bool LocalConnection() const { return mLocalConnection; }
    void setLocalConnection(bool local) { mLocalConnection = local; }

    QString ProgramKey() const { return mProgramKey; }
    QString POSKEY() const { return mPosKey; }
    QString EmailPass() const { return mEmailPass; }
    QString CompanyWeb() const { return mCompanyWeb; }
    QString CompanyBr() const { return mCompanyBr; }
    bool AracMarka() const { return mAracMarka; }
    bool GirisResmi() const { return mGirisResmi; }
    QString P_Skin() const { return mSkin; }

    /** True when this tenant (CompanyBr) is one of those designated for the feature. */
    bool ozelFirma(const QString &ozellik) const { return mFirmaOzellikleri.var(ozellik, mCompanyBr); }

    /** Key text of the block cipher: AnahtarUret(KodCoz(ProgramKey)). */
    QString anahtar() const;

    // Colours: Windows values, blue in the high byte and red in the low byte.
    quint32 P_FormColor = 0xD4CAC7;
    quint32 P_FormTextColor = 0x000000;
    quint32 P_TopBarColorStart = 0x8B8B25;
    quint32 P_TopBarColorStop = 0xE0E089;
    quint32 P_NameBarColorStart = 0xB4A29C;
    quint32 P_NameBarColorStop = 0xD4CAC7;
    quint32 P_HeaderTextColor = 0x000000;
    quint32 P_GridFirstColor = 0xEBEBEB;
    quint32 P_GridNextColor = 0x9BFFFF;
    quint32 P_GridCostCoulmn = 0xAC9891;
    quint32 P_GridKmpColor = 0xC6FFC6;
    quint32 P_GridActiveColor = 0xB4A29C;
    quint32 P_GridActiveTextColor = 0xFFFFFF;
    quint32 P_ComponentsFocusColor = 0xFFFFFF;
    quint32 P_NameBarTextColor = 0xFFFFFF;
    quint32 P_GroupColor = 0xB0CED7;
    quint32 P_TopBarButtonColorStart = 0xBFEDFF;
    quint32 P_TopBarButtonColorStop = 0x52BAFF;
    quint32 P_TopBarTextColor = 0x000000;

    // Loaded from the server's settings row after login.
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu;
    int SubeKodu = 0;
    int DepoKodu = 0;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool DovizVisible = false;
    bool MuadilGelsin = false;
    QString CepIsk;
    int EuroID = 2;
    int DolarID = 1;
    QString YonetimReg = QStringLiteral("\\Tarvo\\Morsa_YonetimModulu");
    QString YonetimKey = QStringLiteral("MORSA");
    QString EkBilgi;
    QString MesajBaslik = QStringLiteral("MORSA");
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    int BannerHeight = 150;
    int BannerWidth = 345;
    int FooterHeight = 60;
    int FooterWidth = 1280;
    int StokDurum = 0;
    QString StokDurumCaption, StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
    bool FaturaKilit = false;
    bool TumKilit = false;
    QString FaturaMesaj, TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    QString FirmaUnvan = QStringLiteral("Morsa Otomotiv Yedek Parça Ticaret A.Ş.");
    bool MinSiparisGelsin = false;
    bool IsIrsaliye = false;
    bool IsSepetSorgu = false;
    bool IsPrintCheck = false;
    bool IsHesapPassword = false;
    QString Company;
    bool bWebMenu = false;
    bool KalemNot = false;
    bool BakiyeTakibi = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    QString AktarimTipi, DekSeriNo;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool MuadilUygulama = false;
    QString vtHostName, vtUserName, vtPassword;
    bool IrsaliyeOzelBasim = false;
    bool Yaslandirma = false;
    bool IsCokluSube = false;
    QString BankaMiCariMi;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool SanalPosYeni = false;
    QString SanalPosUrl2;
    QString MusteriID = QStringLiteral("7");
    bool MuadilCokluEkleme = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    bool OzelYaslandirma = false;
    bool IadeAktif = false;
    QString IadeUrl;
    int WebBannerHeight = 300;
    int WebBannerWidth = 1200;
    bool KdvDahil = false;
    QString websiteadresi;
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool SiparisUyarisi = false;
    int YaziHizi = 0;
    bool WebOem = false;
    bool WebB2B = false;
    int BannerSure = 0;
    int BannerLeftTekrar = 0;
    int BannerRightTekrar = 0;
    int FootherTekrar = 0;
    bool FooterIsActive = false;
    int YYaziTekrar = 0;
    bool SiparisBakiyeGorunsun = false;
    bool CekSenetBugunUyari = false;
    QString KDatabase;
    bool SepetRehber_HizliCari = false;
    bool AylikBorcGoster = false;
    bool EskiIconlar = true;
    bool KampanyaSekmesi = false;
    QString KampanyaWeAdres, DuyuruWebAdres;
    bool YoldaSiparisMiktari = false;
    bool YoksaMuadilGoster = false;

private:
    /** Deciphered [Connect] key of Ayarlar.ini; empty when the stored value is empty. */
    QString connectDegeri(const QString &key, const QString &defaultValue = QString()) const;
    void sqlIstemciTakmaAdiKaydet() const;

    QString mProgramFolder;
    QString mProgramKey;
    QString mPosKey;
    QString mEmailPass;
    QString mCompanyWeb = QStringLiteral("https://www.morsa-otomotiv.example");
    QString mCompanyBr;
    bool mAracMarka = false;
    bool mGirisResmi = false;
    bool mLocalConnection = false;
    QString mSkin = QStringLiteral("Foggy");
    FirmaOzellikleri mFirmaOzellikleri;
};

} // namespace b2b
