#pragma once

#include "ortam.h"

#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "login/girisdenetimi.h"

#include <functional>
#include <memory>
#include <random>

namespace b2b {
class SiparisAktarimi;
namespace erp {
class NetsisIslemleri;
}
} // namespace b2b

namespace b2b::yuk {

/**
 * One simulated client on a connection of its own, driving the program's logic classes:
 * logs in, works in rounds until the run ends, logs out. A lost connection is handled as the
 * program does: reopened with the session's key, its message counted while the server is away.
 */
class Istemci
{
public:
    Istemci(Ortam &ortam, Hesap hesap, int no, quint32 tohum);
    virtual ~Istemci();
    Istemci(const Istemci &) = delete;
    Istemci &operator=(const Istemci &) = delete;

    /** The thread's whole life: rounds until the run ends, then the logout. */
    void calis();

protected:
    virtual void tur() = 0;

    /** Runs f as the step ad, timed; a failure is counted by its kind and a lost connection reopened. */
    Sonuc adim(const QString &ad, const std::function<void()> &f);
    /** The same, while the connection's server process counts as placing or transferring an order. */
    Sonuc kritikAdim(const QString &ad, const std::function<void()> &f);
    int rastgele(int en, int enCok) { return std::uniform_int_distribution<int>(en, enCok)(mRastgele); }

    Ortam &mOrtam;
    const Hesap mHesap;
    const int mNo;
    std::mt19937 mRastgele;
    Database mDb;
    TProperties mProps;
    TProgramUser mUser;

private:
    void girisYap();
    void baglantiyiKur();
    /** The connection's server process, which the fault injector may terminate in an order's placement or transfer. */
    void surecNoAl();

    GirisDenetimi mGiris;
    bool mGirisli = false;
    int mSurec = 0;
};

/** A dealer or a representative: searches, fills the basket, opens and marks it, orders. */
class BayiIstemcisi : public Istemci
{
public:
    using Istemci::Istemci;

protected:
    void tur() override;

private:
    QStringList ara();
    void satirEkle(const QString &stokKodu);

    int mSatirNo = 0;
};

/** Office staff: poll the approval list and transfer the run's waiting orders into the ERP. */
class OfisIstemcisi : public Istemci
{
public:
    OfisIstemcisi(Ortam &ortam, Hesap hesap, int no, quint32 tohum);
    ~OfisIstemcisi() override;

protected:
    void tur() override;

private:
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
    std::unique_ptr<SiparisAktarimi> mAktarim;
};

} // namespace b2b::yuk
