#pragma once

#include "erpbaglantisi.h"

#include "db/connectioninfo.h"

namespace b2b {

class Database;
class TProperties;
class TProgramUser;

namespace erp {

/** Where the ERP is and as whom the program posts into it. */
struct ErpHesabi
{
    /** The server's address; the company names the database. */
    ConnectionInfo sunucu;
    QString sirket;
    QString kullanici;
    QString sifre;
    /** The program's own user (KullaniciKodu), named on what is printed. */
    QString programKullanicisi = {};
};

/**
 * The ERP company of the installation: on the central server, the database AktarimSirketi
 * names (the central one when empty), with the user's ERP credentials.
 */
ErpHesabi erpHesabi(const Database &merkez, const TProperties &props, const TProgramUser &user);

/**
 * Inside a catch block of a posting: the ERP's or the server's failure raised again as
 * ErpHatasi "Netsis Uyari Mesajı: %s" with its text; a lost connection and anything else
 * unchanged.
 */
[[noreturn]] void netsisUyarisiFirlat();

/**
 * Opens the company's database for the lists read from it; a failure is told ("Netsis
 * Server'e bağlanamadı !...") and leaves it closed.
 */
bool sirketVeritabaniniAc(Database &db, const ErpHesabi &hesap);

/**
 * The steps every posting takes with the ERP, with their messages: open and close the
 * kernel and the company, draw a number, ask whether a branch prices by conditions, the
 * ERP's stock code, print an order.
 */
class NetsisIslemleri
{
public:
    /** yazici receives printed documents; may be null when nothing is printed. */
    NetsisIslemleri(ErpHesabi hesap, BelgeYazici *yazici);

    const ErpHesabi &hesap() const { return mHesap; }
    /** Where this posting prints; null when nothing is printed. */
    BelgeYazici *yazici() const { return mYazici; }

    /** Null, with ARun set and "NetopenX ayarları bulunamadı..." told, when the ERP cannot be started. */
    std::unique_ptr<IKernel> KernelCreate(bool &ARun) const;
    /** Null, with "Netsis Hata : " told, when the company cannot be opened. */
    std::unique_ptr<ISirket> SirketCreate(IKernel &AKernel, int ASubeKodu) const;
    /** Throws ErpHatasi "Numara Alınamadı. Hata mesaji: %s". */
    static QString GetFaturaNo(IKernel &AKernel, ISirket &ASirket, const QString &sSeri);
    /** The same for dispatch notes; throws ErpHatasi "Fatura Kaydedilemedi. Hata mesaji: %s". */
    static QString GetIrsaliyeNo(IKernel &AKernel, ISirket &ASirket, const QString &sSeri);
    /** True when the branch prices its documents by conditions. */
    static bool KosulKontrol(IKernel &AKernel, ISirket &ASirket, int ASubeKodu);
    /** The code before the first "_K"; a code without it unchanged. */
    static QString ReelCode(const QString &sKodu);
    /** Prints a sales order; a failure is told ("Hata: ") and leaves the posting as it is. */
    static void SiparisBas(IKernel &AKernel, ISirket &ASirket, const QString &sSiparisNo, const QString &sCariKodu);
    /** Prints a dispatch note; throws ErpHatasi "Irsaliye Basılamadı. Hata mesaji: %s". */
    static void IrsaliyeBas(IKernel &AKernel, ISirket &ASirket, const QString &sIrsaliyeNo, const QString &sCariKodu);
    static void SirketClose(std::unique_ptr<ISirket> &ASirket);
    static void KernelClose(std::unique_ptr<IKernel> &AKernel);

private:
    ErpHesabi mHesap;
    BelgeYazici *mYazici;
};

/** A kernel and its open company, closed and released in that order whatever happens. */
struct ErpOturumu
{
    std::unique_ptr<IKernel> kernel;
    std::unique_ptr<ISirket> sirket;
    ErpOturumu() = default;
    ErpOturumu(const ErpOturumu &) = delete;
    ErpOturumu &operator=(const ErpOturumu &) = delete;
    /** Opens the kernel and the branch's company; false, the user told, when either fails. */
    bool ac(const NetsisIslemleri &netsis, int subeKodu);
    ~ErpOturumu()
    {
        NetsisIslemleri::SirketClose(sirket);
        NetsisIslemleri::KernelClose(kernel);
    }
};

} // namespace erp
} // namespace b2b
