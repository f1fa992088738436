/*
 * Carries out each ERP step of a posting through the IKernel interface, on a kernel made by
 * tabloKernel. A step either shows its failure with MesajGoster and returns null or false, or
 * raises it again as ErpHatasi with a prefix of its own. ErpOturumu::ac calls KernelCreate and
 * then SirketCreate, and the session's destructor closes the company before it releases the
 * kernel.
 */
#include "netsis.h"

#include "tabloerp.h"

#include "core/messageservice.h"
#include "core/tproperties.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"

namespace b2b::erp {

// The company is AktarimSirketi trimmed, or the central database's name when that is blank.
// Database, user and password are cleared so only the server address is kept; sirketBaglantisi
// fills them in again later.
ErpHesabi erpHesabi(const Database &merkez, const TProperties &props, const TProgramUser &user)
{
    ConnectionInfo sunucu = merkez.info();
    const QString sirket = props.AktarimSirketi.trimmed().isEmpty() ? sunucu.database : props.AktarimSirketi.trimmed();
    sunucu.database.clear();
    sunucu.userName.clear();
    sunucu.password.clear();
    return {.sunucu = sunucu,
            .sirket = sirket,
            .kullanici = user.TicarisetUser,
            .sifre = user.TicarisetPassword,
            .programKullanicisi = user.KullaniciKodu};
}

void netsisUyarisiFirlat()
{
    const QString kalip = QStringLiteral("Netsis Uyari Mesajı: %1");
    // A bare throw raises the exception being handled, so this must be called inside a catch
    // block. An exception of any other type matches no handler and passes through unchanged.
    try {
        throw;
    } catch (const ErpHatasi &e) {
        throw ErpHatasi(kalip.arg(e.mesaj()));
    } catch (const DbError &e) {
        // A lost connection stays what it is: the program's handler reopens it.
        if (e.connectionLost())
            throw;
        throw ErpHatasi(kalip.arg(e.cumle()));
    }
}

bool sirketVeritabaniniAc(Database &db, const ErpHesabi &hesap)
{
    try {
        db.open(sirketBaglantisi(hesap.sunucu, hesap.sirket, hesap.kullanici, hesap.sifre));
        return true;
    } catch (const DbError &e) {
        MesajGoster(QStringLiteral("Netsis Server'e bağlanamadı !...") + e.cumle(), MesajTuru::Dikkat);
        return false;
    }
}

NetsisIslemleri::NetsisIslemleri(ErpHesabi hesap, BelgeYazici *yazici)
    : mHesap(std::move(hesap))
    , mYazici(yazici)
{}

// ARun is written only on failure, so the caller must start it at false. Only ErpHatasi is caught
// here, for example the one tabloKernel throws for a blank server address.
std::unique_ptr<IKernel> NetsisIslemleri::KernelCreate(bool &ARun) const
{
    try {
        return tabloKernel(mHesap.sunucu, mYazici);
    } catch (const ErpHatasi &e) {
        MesajGoster(QStringLiteral("NetopenX ayarları bulunamadı...") + e.mesaj(), MesajTuru::Dikkat);
        ARun = true;
        return nullptr;
    }
}

bool ErpOturumu::ac(const NetsisIslemleri &netsis, int subeKodu)
{
    bool arun = false;
    kernel = netsis.KernelCreate(arun);
    // The company is tried only when the kernel started. A kernel kept after the company fails is
    // still released by the destructor.
    if (kernel)
        sirket = netsis.SirketCreate(*kernel, subeKodu);
    return sirket != nullptr;
}

std::unique_ptr<ISirket> NetsisIslemleri::SirketCreate(IKernel &AKernel, int ASubeKodu) const
{
    try {
        // The table kernel accepts only database kind 0 and the base set "TEMELSET", and it
        // ignores the empty fourth argument.
        return AKernel.sirketAc(0, mHesap.sirket, QStringLiteral("TEMELSET"), QString(), mHesap.kullanici, mHesap.sifre,
                                ASubeKodu);
    } catch (const ErpHatasi &e) {
        MesajGoster(QStringLiteral("Netsis Hata : ") + e.mesaj(), MesajTuru::Dikkat);
        return nullptr;
    }
}

QString NetsisIslemleri::GetFaturaNo(IKernel &AKernel, ISirket &ASirket, const QString &sSeri)
{
    try {
        // A sales-order document is made just to draw from the order counter (kind code 6), and it
        // is destroyed right after.
        return AKernel.yeniBelge(ASirket, BelgeTipi::SatisSiparisi)->siradakiNo(sSeri);
    } catch (const ErpHatasi &e) {
        throw ErpHatasi(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(e.mesaj()));
    }
}

QString NetsisIslemleri::GetIrsaliyeNo(IKernel &AKernel, ISirket &ASirket, const QString &sSeri)
{
    try {
        // Draws from the dispatch-note counter (kind code 3), which is kept apart from the order
        // counter of the same series.
        return AKernel.yeniBelge(ASirket, BelgeTipi::SatisIrsaliyesi)->siradakiNo(sSeri);
    } catch (const ErpHatasi &e) {
        throw ErpHatasi(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(e.mesaj()));
    }
}

bool NetsisIslemleri::KosulKontrol(IKernel &AKernel, ISirket &ASirket, int ASubeKodu)
{
    const auto sorgu = AKernel.yeniSorgu(ASirket);
    // coalesce turns a null flag into 'H'. A branch with no parameter row gives an empty alan, so
    // it also reads as false.
    sorgu->ac(QStringLiteral("SELECT coalesce(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE_KODU"),
              {{QStringLiteral("SUBE_KODU"), ASubeKodu}});
    return sorgu->alan(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

QString NetsisIslemleri::ReelCode(const QString &sKodu)
{
    // For example, "ABC_K2" gives "ABC", "X_K_K" gives "X", and "ABC" stays "ABC".
    const qsizetype k = sKodu.indexOf(QLatin1String("_K"));
    return k < 0 ? sKodu : sKodu.left(k);
}

void NetsisIslemleri::SiparisBas(IKernel &AKernel, ISirket &ASirket, const QString &sSiparisNo, const QString &sCariKodu)
{
    // Unlike IrsaliyeBas, a failed order print is only shown to the user, so the caller goes on.
    try {
        AKernel.yeniBaski(ASirket)->yazdir(BelgeTipi::SatisSiparisi, sSiparisNo, sCariKodu);
    } catch (const ErpHatasi &e) {
        MesajGoster(QStringLiteral("Hata: ") + e.mesaj(), MesajTuru::Dikkat);
    }
}

void NetsisIslemleri::IrsaliyeBas(IKernel &AKernel, ISirket &ASirket, const QString &sIrsaliyeNo, const QString &sCariKodu)
{
    try {
        AKernel.yeniBaski(ASirket)->yazdir(BelgeTipi::SatisIrsaliyesi, sIrsaliyeNo, sCariKodu);
    } catch (const ErpHatasi &e) {
        throw ErpHatasi(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(e.mesaj()));
    }
}

void NetsisIslemleri::SirketClose(std::unique_ptr<ISirket> &ASirket)
{
    // kapat closes the company's database before the pointer is released. A null company is only
    // reset.
    if (ASirket)
        ASirket->kapat();
    ASirket.reset();
}

void NetsisIslemleri::KernelClose(std::unique_ptr<IKernel> &AKernel)
{
    AKernel.reset();
}

} // namespace b2b::erp
