/*
 * Reads the current banners or footer pictures of one place from the database and decides how they
 * rotate. BannerYukleyici::baslat runs BannerSeti::oku on a new thread with a connection of its
 * own. It shares a YuklemeIptali with the returned BannerYuklemesi so the owner can cancel, and it
 * sends the set back through a queued signal. BannerDonusu holds the last good set and tells its
 * owner on each tick whether to show the next banner or load again; yuklemeBasladi must be called
 * when a load starts and yuklendi when it ends.
 */
#include "bannerseti.h"

#include "db/database.h"
#include "db/procedurecall.h"

#include <QThread>

#include <exception>

namespace b2b {

namespace {

// The count and the procedures share one rule: current from the start time until the end of
// the day of the end date.
const QString kBannerSayisi = QStringLiteral(
    "SELECT COUNT(*) AS ADET FROM TB_BANNER WHERE BASLAMA_ZAMANI <= CURRENT_TIMESTAMP "
    "AND BITIS_ZAMANI >= CURRENT_DATE AND KONUM = :KONUM");
const QString kFooterSayisi = QStringLiteral(
    "SELECT COUNT(*) AS ADET FROM TB_FOOTER WHERE BASLAMA_ZAMANI <= CURRENT_TIMESTAMP "
    "AND BITIS_ZAMANI >= CURRENT_DATE");

void sayfaOku(Database &db, const QString &konum, int ipos, QList<BannerKaydi> &kayitlar)
{
    // An empty place reads the footer procedure, which takes no KONUM; both take IPOS, passed as
    // the page number times ten: 0, 10, 20.
    ProcedureCall cagri(db, konum.isEmpty() ? QStringLiteral("ap_GetFooterTr") : QStringLiteral("ap_GetBannerTr"));
    if (!konum.isEmpty())
        cagri.input(QStringLiteral("KONUM"), konum);
    cagri.input(QStringLiteral("IPOS"), ipos).exec();
    Query &query = cagri.rows();
    while (query.next()) {
        // Rows are appended, so the pages build one list in the order they are read.
        kayitlar.append({query.integer(QStringLiteral("INCKEYNO")), query.value(QStringLiteral("RESIM")).toByteArray(),
                         query.text(QStringLiteral("ARAMATEXT")), query.text(QStringLiteral("MARKA")),
                         query.text(QStringLiteral("LINK")), query.text(QStringLiteral("ISLINK"))});
    }
}

} // namespace

int BannerSeti::sayfaSayisi(int adet)
{
    // Example: 25 banners give 25 / 10 + 1 = 3 pages; 7 give 1.
    return adet <= SayfaBoyu ? 1 : adet / SayfaBoyu + 1;
}

void YuklemeIptali::iptalEt()
{
    // The cancel callback runs under the same lock, so it cannot race with baglandi storing it.
    const std::lock_guard kilit(mKilit);
    mIptal = true;
    if (mIptalEdici)
        mIptalEdici();
}

bool YuklemeIptali::iptalEdildi() const
{
    const std::lock_guard kilit(mKilit);
    return mIptal;
}

void YuklemeIptali::baglandi(std::function<void()> iptalEdici)
{
    const std::lock_guard kilit(mKilit);
    mIptalEdici = std::move(iptalEdici);
}

BannerSeti BannerSeti::oku(const ConnectionInfo &baglanti, const QString &konum, YuklemeIptali *iptal)
{
    BannerSeti set;
    set.konum = konum;
    Database db;
    try {
        // A failed open returns an empty set with baglandi false, which the rotation ignores.
        db.open(baglanti);
        if (iptal)
            iptal->baglandi(db.iptalEdici());
    } catch (const std::exception &) {
        return set;
    }
    // Stopped while connecting: nothing was read.
    if (iptal && iptal->iptalEdildi())
        return set;
    // From here an empty list still counts as a good load: a count of zero gives an open place
    // with nothing to show.
    set.baglandi = true;
    try {
        Query sayi(db, konum.isEmpty() ? kFooterSayisi : kBannerSayisi);
        if (!konum.isEmpty())
            sayi.bind(QStringLiteral("KONUM"), konum);
        sayi.exec();
        const int adet = sayi.next() ? sayi.integer(QStringLiteral("ADET")) : 0;
        if (adet > 0) {
            // The cancel flag is checked before each page, so a cancel also ends the read between
            // pages.
            for (int sayfa = 0; sayfa < sayfaSayisi(adet) && !(iptal && iptal->iptalEdildi()); ++sayfa)
                sayfaOku(db, konum, sayfa * SayfaBoyu, set.kayitlar);
        }
    } catch (const std::exception &) {
        // A load that fails half-way leaves the place as it was; the next reload tries again.
        set.baglandi = false;
    }
    // A cancel during the last page marks the set as failed too, so the rotation never takes a
    // cancelled set.
    if (iptal && iptal->iptalEdildi())
        set.baglandi = false;
    return set;
}

bool BannerYuklemesi::durdur(QDeadlineTimer sinir)
{
    // Cancelling first lets the wait end sooner when a statement is running.
    if (mIptal)
        mIptal->iptalEt();
    // The thread object goes at the next turn of the event loop once it has finished.
    return !mThread || mThread->wait(sinir);
}

BannerYukleyici::BannerYukleyici(const ConnectionInfo &baglanti, const QString &konum,
                                 std::shared_ptr<YuklemeIptali> iptal)
    : mBaglanti(baglanti)
    , mKonum(konum)
    , mIptal(std::move(iptal))
{}

BannerYuklemesi BannerYukleyici::baslat(const ConnectionInfo &baglanti, const QString &konum, QObject *alici,
                                        std::function<void(const BannerSeti &)> bitince)
{
    BannerYuklemesi yukleme;
    yukleme.mIptal = std::make_shared<YuklemeIptali>();
    // The loader and the owner's handle share the cancel state, which lives until both have let go
    // of it.
    auto *yukleyici = new BannerYukleyici(baglanti, konum, yukleme.mIptal);
    auto *thread = new QThread;
    // Moved before start, so calistir, run by the started signal, runs on the new thread.
    yukleyici->moveToThread(thread);
    connect(thread, &QThread::started, yukleyici, &BannerYukleyici::calistir);
    // Queued: the set reaches the receiver on its own thread, and never once it is gone.
    connect(yukleyici, &BannerYukleyici::yuklendi, alici, std::move(bitince), Qt::QueuedConnection);
    // Once the set is sent, the thread quits and its finished signal deletes both loader and
    // thread; the owner's QPointer then reads null.
    connect(yukleyici, &BannerYukleyici::yuklendi, thread, &QThread::quit);
    connect(thread, &QThread::finished, yukleyici, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    yukleme.mThread = thread;
    thread->start();
    return yukleme;
}

void BannerYukleyici::calistir()
{
    // Runs on the load thread; the queued connection copies the set into the receiver's call.
    emit yuklendi(BannerSeti::oku(mBaglanti, mKonum, mIptal.get()));
}

BannerDonusu::BannerDonusu(int tekrarLimiti)
    : mLimit(tekrarLimiti)
{}

BannerDonusu::Adim BannerDonusu::tick()
{
    // While loading, a turn only shows; before the first good set, every turn asks for a load.
    if (mYukleniyor)
        return Adim::Goster;
    if (!mAcik)
        return Adim::Yukle;
    sonraki();
    // Example: with limit 3, yuklemeBasladi sets the counter to 1, the next tick makes it 2 and
    // shows, and the one after makes it 3 and loads.
    ++mSayac;
    // At or past the limit: a load that could not start is tried again on the next turn.
    return mSayac >= mLimit ? Adim::Yukle : Adim::Goster;
}

void BannerDonusu::yuklemeBasladi()
{
    mYukleniyor = true;
    mSayac = 1;
}

void BannerDonusu::yuklendi(const BannerSeti &set)
{
    mYukleniyor = false;
    // A failed load changes only the loading flag; the old set, row and limit stay.
    if (!set.baglandi)
        return;
    mSet = set;
    mAcik = true;
    mSatir = 0;
    // Example: a set of 3 banners is reloaded only after 1000 turns.
    if (mSet.kayitlar.size() <= KucukSetBoyu)
        mLimit = KucukSetLimiti;
}

void BannerDonusu::sonraki()
{
    if (!mSet.kayitlar.isEmpty())
        mSatir = (mSatir + 1) % int(mSet.kayitlar.size());
}

void BannerDonusu::onceki()
{
    if (mSatir > 0)
        --mSatir;
}

const BannerKaydi *BannerDonusu::gecerli() const
{
    // Null while a load runs, so the label empties and double clicks do nothing until the set
    // arrives.
    if (!acik() || mSet.kayitlar.isEmpty())
        return nullptr;
    return &mSet.kayitlar.at(mSatir);
}

} // namespace b2b
