/*
 * Runs the login test: it probes the service port, opens the main connection, gathers the
 * workstation identity, calls ap_LoginKontrolNew and copies its row into the current user. An
 * accepted login installs an opening step on the connection so that a reopened connection rejoins
 * the session by its key, which baglantiyiYenile relies on. The row's connection id is kept for
 * ap_Logout.
 */
#include "girisdenetimi.h"

#include "core/baglantibilgisi.h"
#include "core/reachability.h"
#include "core/textcodec.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "core/version.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace b2b {

namespace {

// Returns the first IPv4 address of the first interface that is up and not loopback, in
// enumeration order, or empty when there is none.
QString lanAdresi()
{
    for (const QNetworkInterface &arayuz : QNetworkInterface::allInterfaces()) {
        if (!arayuz.flags().testFlag(QNetworkInterface::IsUp) || arayuz.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &adres : arayuz.addressEntries()) {
            if (adres.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return adres.ip().toString();
        }
    }
    return QString();
}

} // namespace

IstemciKimligi IstemciKimligi::topla(const TProperties &props)
{
    IstemciKimligi kimlik;
    kimlik.hddId = QString::fromLatin1(QSysInfo::machineUniqueId());
    kimlik.cpuId = QSysInfo::currentCpuArchitecture() + QLatin1Char('/') + QSysInfo::machineHostName();
    kimlik.productId = QSysInfo::prettyProductName();
    // The public address is looked up only when a service is configured; otherwise wanIp stays
    // empty.
    const QString ipServisi = props.DisIpServisi();
    if (!ipServisi.isEmpty())
        kimlik.wanIp = DisIpAdresi(ipServisi);
    kimlik.lanIp = lanAdresi();
    return kimlik;
}

GirisDenetimi::GirisDenetimi(TProperties &props, Database &db, TProgramUser &user)
    : mProps(props)
    , mDb(db)
    , mUser(user)
{}

int GirisDenetimi::KullaniciGirisTest(const QString &girisKodu, const QString &sifre, int girisSekli, int terminalNo,
                                      bool yenidenDenetim)
{
    // Any girisSekli other than 0 is handled as a customer installation.
    const bool plasiyerKurulumu = girisSekli == 0;
    // These are reset before anything can fail, so an early return leaves no id or flag from an
    // earlier login.
    mBaglantiId = 0;
    mIlkSifreyleGirdi = false;

    try {
        // With TarvoHost the port probe is skipped; otherwise an unreachable port returns before
        // any open is tried.
        if (!mProps.TarvoHost() && !PortKontrol(mProps.ServisHost(), mProps.Port()))
            return SunucuYanitVermiyor;
        mProps.KDatabase = mProps.DataBase();
        const ConnectionInfo info = anaBaglanti(mProps, girisKodu, terminalNo, programVersiyonu());
        // The old connection and its opening step are cleared first, so the new open does not try
        // to resume a previous session's key.
        mDb.close();
        mDb.setAcilisAdimi({});
        // The wait window paints before the connection blocks for up to the time-out.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        mDb.open(info);
    } catch (const std::exception &) {
        // Unreadable connection settings count as a connection that cannot be opened.
        return BaglantiAcilamadi;
    }

    // The identity is gathered once, or never when setIstemciKimligi supplied it; later tests
    // reuse it.
    if (!mKimlikHazir)
        setIstemciKimligi(IstemciKimligi::topla(mProps));

    // This is outside the try, so errors from here on escape as DbError.
    ProcedureCall cagri(mDb, QStringLiteral("ap_LoginKontrolNew"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("GIRISKODU"), girisKodu)
        .input(QStringLiteral("PASS"), Md5Hex(sifre))
        .input(QStringLiteral("TERMINALNO"), terminalNo)
        .input(QStringLiteral("ISPLASIYER"), plasiyerKurulumu)
        .input(QStringLiteral("ISKONTROL"), yenidenDenetim)
        .input(QStringLiteral("HDDID"), mKimlik.hddId)
        .input(QStringLiteral("CPUID"), mKimlik.cpuId)
        .input(QStringLiteral("PRODUCTID"), mKimlik.productId)
        .input(QStringLiteral("WANIP"), mKimlik.wanIp)
        .input(QStringLiteral("LANIP"), mKimlik.lanIp)
        .exec();
    Query &giris = cagri.rows();
    if (!giris.next())
        return SatirYok;

    const int sonuc = giris.integer(QStringLiteral("SONUC"));
    // BAGLANTIID is kept even for a refused result, so oturumuKapat can still log that connection
    // out.
    mBaglantiId = giris.integer(QStringLiteral("BAGLANTIID"));
    if (sonuc == Kabul) {
        mIlkSifreyleGirdi = giris.text(QStringLiteral("ILKSIFRE")) == QLatin1String("E");
        // The server knows this connection by the login; a reopened one presents the key.
        const QString anahtar = giris.text(QStringLiteral("OTURUM"));
        mDb.setAcilisAdimi([anahtar](Database &db) { oturumuSurdur(db, anahtar); });
    }

    // The user is filled whatever SONUC says, so callers check the result before relying on these
    // fields.
    TProgramUser &u = mUser;
    u.CariPlasiyerKodu = giris.text(QStringLiteral("PLSKODU"));
    u.bYedek = giris.bit(QStringLiteral("BYEDEK"));
    u.FYedek = giris.real(QStringLiteral("FYEDEK"));
    u.SYedek = giris.text(QStringLiteral("SYEDEK"));
    u.IadeYetki = giris.text(QStringLiteral("IADEYETKI"));
    if (plasiyerKurulumu) {
        u.TicarisetUser = giris.text(QStringLiteral("NETSISADI"));
        u.TicarisetPassword = KodCoz(giris.text(QStringLiteral("NETSISFIFRE")));
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = girisKodu;
        // A representative always gets terminal 1, whatever terminalNo was.
        u.TerninalNo = 1;
        u.KullaniciTipi = giris.integer(QStringLiteral("KULLANICITIPI"));
        // A list of representative codes, separated by commas.
        for (const QString &kod : giris.text(QStringLiteral("PLSKISIT")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!kod.trimmed().isEmpty())
                u.PlasiyerCariKisit.append(kod.trimmed());
        }
        u.CepIsk = giris.bit(QStringLiteral("ISK_ISACTIVE"));
        u.CepIskKisit = giris.bit(QStringLiteral("ISKKISIT_ISACTIVE"));
        u.SiparisMessage = giris.bit(QStringLiteral("SIPARIS_MESSAGE"));
        u.PosMessage = giris.bit(QStringLiteral("POS_MESSAGE"));
        u.IsOzelFiyat = giris.bit(QStringLiteral("ISOZELFIYAT"));
        u.SiparisGecebilme = true;
    } else {
        // A customer login clears the representative fields and keeps the terminal number it was
        // given.
        u.KullaniciTipi = 0;
        u.Durumu = giris.text(QStringLiteral("CARIDURUM"));
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.CepIsk = false;
        u.KargoLimitAktif = giris.bit(QStringLiteral("IS_KARGOLIMIT"));
        u.TerninalNo = terminalNo;
    }
    u.KullaniciKodu = girisKodu;
    return sonuc;
}

void oturumuSurdur(Database &db, const QString &anahtar)
{
    ProcedureCall cagri(db, QStringLiteral("ap_OturumSurdur"));
    cagri.input(QStringLiteral("ANAHTAR"), anahtar).exec();
    // A missing row or any SONUC other than 0 ends the session, thrown as a connection error.
    if (!cagri.rows().next() || cagri.rows().integer(QStringLiteral("SONUC")) != 0)
        throw DbError(DbError::Kind::Connect, QStringLiteral("Oturumunuz sona ermiş. Programa yeniden giriş yapın."));
}

bool baglantiyiYenile(Database &db)
{
    db.close();
    try {
        // Reopens with the same settings; an ended session or an absent server both end here as
        // false.
        db.open(db.info());
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

void GirisDenetimi::oturumuKapat()
{
    // This sends the id of the last test, which is 0 when that test stopped before reading a row.
    cikisBildir(mDb, mBaglantiId);
}

void cikisBildir(Database &db, int baglantiId)
{
    ProcedureCall(db, QStringLiteral("ap_Logout")).input(QStringLiteral("ID"), baglantiId).exec();
}

} // namespace b2b
