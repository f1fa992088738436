/*
 * Shows rotating banner pictures: each BannerYeri pairs a QLabel with a timer, asks its
 * BannerDonusu on every tick whether to show the next picture or load the set again, and runs
 * loads through BannerYukleyici so the result comes back as a queued call to yuklendi.
 * BannerPaneli puts a left and a right place side by side with arrows that move both, and the free
 * functions build and place arrows that the footer band also uses. baslat must run before rotation
 * begins, and durdur, which the destructor also runs, stops the timer and cancels a running load.
 */
#include "bannerpaneli.h"

#include "core/messageservice.h"
#include "db/dberror.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPixmap>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace b2b {

namespace {

/** How long closing waits for a running load after cancelling it. */
constexpr std::chrono::milliseconds kYuklemeBeklemesi{2000};

} // namespace

BannerYeri::BannerYeri(const QString &konum, const QString &hataOneki, const QString &timerAdi,
                       BannerBaglantisi baglanti, QWidget *parent)
    : QLabel(parent)
    , mKonum(konum)
    , mHataOneki(hataOneki)
    , mBaglanti(std::move(baglanti))
    , mAcici([](const QString &link) {
        // Only web pages: a link from the server must not start local programs or files.
        const QUrl adres = QUrl::fromUserInput(link);
        if (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(adres);
    })
    , mTimer(new QTimer(this))
{
    mTimer->setObjectName(timerAdi);
    // 18 s until the server's BannerSure replaces it.
    mTimer->setInterval(18 * 1000);
    connect(mTimer, &QTimer::timeout, this, &BannerYeri::tick);
    setScaledContents(true);
    setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
}

void BannerYeri::baslat(int bannerSure, int tekrarLimiti)
{
    mSure = bannerSure;
    mCalisiyor = true;
    // A fresh rotation on each call: counter, set and load flag start over, so the tick that
    // follows always asks for a load.
    mDonusu = BannerDonusu(tekrarLimiti);
    timeriBaslat();
    // The first tick runs at once instead of after one interval; its load stops the timer again
    // until the set arrives.
    tick();
}

BannerYeri::~BannerYeri()
{
    durdur();
}

void BannerYeri::durdur()
{
    // Cleared first, so a set that still arrives cannot restart the timer through timeriBaslat.
    mCalisiyor = false;
    mTimer->stop();
    // The program may be closing: a load must not outlive what it reports to. A load that does
    // not end in time (a connection still being made) is left to finish on its own.
    mYukleme.durdur(QDeadlineTimer(kYuklemeBeklemesi));
}

// Example: bannerSure 5 restarts the timer at 5000 ms; it stays stopped after durdur and while a
// load runs, until yuklendi calls this again.
void BannerYeri::timeriBaslat()
{
    // A zero interval would fire continuously; BannerSure 0 means the set never rotates.
    if (mCalisiyor && mSure > 0 && !mDonusu.yukleniyor())
        mTimer->start(mSure * 1000);
}

void BannerYeri::tick()
{
    try {
        // A throw from yukle, for instance from the connection builder, is shown with this place's
        // prefix; the timer is still running, so a later tick tries the load again.
        if (mDonusu.tick() == BannerDonusu::Adim::Yukle)
            yukle();
        else
            goster();
    } catch (const std::exception &error) {
        MesajGoster(mHataOneki + hataMetni(error), MesajTuru::Dikkat);
    }
}

void BannerYeri::yukle()
{
    // Built first: when the settings cannot give a connection, the place stays as it was.
    const ConnectionInfo baglanti = mBaglanti();
    // Stopped and cleared before the load, so nothing rotates or shows while the thread reads.
    mTimer->stop();
    clear();
    mDonusu.yuklemeBasladi();
    mYukleme = BannerYukleyici::baslat(baglanti, mKonum, this, [this](const BannerSeti &set) { yuklendi(set); });
}

void BannerYeri::yuklendi(const BannerSeti &set)
{
    // A failed load keeps the old set; either way the picture is redrawn and the timer restarted
    // if rotation still runs.
    mDonusu.yuklendi(set);
    goster();
    timeriBaslat();
}

void BannerYeri::goster()
{
    // An empty pixmap clears the label when there is no banner to show.
    QPixmap resim;
    if (const BannerKaydi *kayit = mDonusu.gecerli())
        resim.loadFromData(kayit->resim);
    setPixmap(resim);
}

void BannerYeri::sonraki()
{
    // Ignored while a load runs or before the first good set, when there is nothing to move
    // through.
    if (!acik())
        return;
    mDonusu.sonraki();
    goster();
}

void BannerYeri::onceki()
{
    if (!acik())
        return;
    mDonusu.onceki();
    goster();
}

void BannerYeri::mouseDoubleClickEvent(QMouseEvent *)
{
    // Stopped so the turn does not advance while the search or browser opens; the guard restarts
    // it and emits ciftTiklandi on every exit path.
    mTimer->stop();
    // Rotation goes on whatever the search does.
    const auto devam = qScopeGuard([this] {
        timeriBaslat();
        emit ciftTiklandi();
    });
    if (const BannerKaydi *gecerli = mDonusu.gecerli()) {
        // A copy, so the values stay intact whatever slots connected to aramaIstendi do to the
        // rotation.
        const BannerKaydi kayit = *gecerli;
        // isLink "A" with a search text or brand emits a search; "W" with a link opens at most 299
        // characters of it through mAcici; any other value, or empty fields, only restarts the
        // timer.
        if (kayit.isLink == QLatin1String("A") && (!kayit.aramaText.isEmpty() || !kayit.marka.isEmpty()))
            emit aramaIstendi(kayit.aramaText, kayit.marka);
        else if (kayit.isLink == QLatin1String("W") && !kayit.link.isEmpty())
            mAcici(kayit.link.left(LinkUzunlugu));
    }
}

QToolButton *bannerOku(QWidget *parent, const QString &ad, bool ileri)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(ad);
    button->setArrowType(ileri ? Qt::RightArrow : Qt::LeftArrow);
    button->setText(ileri ? QStringLiteral("İleri") : QStringLiteral("Geri"));
    button->setToolTip(button->text());
    button->setAutoRaise(true);
    button->resize(22, 22);
    return button;
}

void oklariYerlestir(QToolButton *geri, QToolButton *ileri, const QSize &bant, int enAzGenislik)
{
    // Below the minimum width the arrows keep their last position.
    if (bant.width() < enAzGenislik)
        return;
    // Example: a band 700 pixels wide puts Geri at x 636 and İleri at x 660, both flush with its
    // bottom edge; raise keeps them above the pictures.
    geri->move(bant.width() - 64, bant.height() - geri->height());
    ileri->move(bant.width() - 40, bant.height() - ileri->height());
    geri->raise();
    ileri->raise();
}

BannerPaneli::BannerPaneli(BannerBaglantisi baglanti, QWidget *parent)
    : QWidget(parent)
    , mLeft(new BannerYeri(QStringLiteral("L"), QStringLiteral("Hata L: "), QStringLiteral("tmrBannerLeft"), baglanti, this))
    , mRight(new BannerYeri(QStringLiteral("R"), QStringLiteral("Hata R: "), QStringLiteral("tmrBannerRight"), baglanti, this))
    , mGeri(bannerOku(this, QStringLiteral("btnBannerGeri"), false))
    , mIleri(bannerOku(this, QStringLiteral("btnBannerIleri"), true))
{
    mLeft->setObjectName(QStringLiteral("imgBannerLeft"));
    mRight->setObjectName(QStringLiteral("imgBannerRight"));
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    // Each place is 345 by 152; its searches pass straight through, and its double clicks ask for
    // the search boxes to be cleared.
    for (BannerYeri *yer : {mLeft, mRight}) {
        yer->setFixedSize(345, 152);
        duzen->addWidget(yer);
        connect(yer, &BannerYeri::aramaIstendi, this, &BannerPaneli::aramaIstendi);
        connect(yer, &BannerYeri::ciftTiklandi, this, &BannerPaneli::aramaKutulariTemizlensin);
    }
    // The stretch keeps both places at the left when the panel is wider than their 690 pixels.
    duzen->addStretch();
    setFixedHeight(152);
    connect(mGeri, &QToolButton::clicked, this, [this] { oklar(false); });
    connect(mIleri, &QToolButton::clicked, this, [this] { oklar(true); });
}

void BannerPaneli::baslat(int bannerSure, int solTekrar, int sagTekrar)
{
    // Both places share one turn length but each has its own reload limit.
    mLeft->baslat(bannerSure, solTekrar);
    mRight->baslat(bannerSure, sagTekrar);
}

void BannerPaneli::durdur()
{
    mLeft->durdur();
    mRight->durdur();
}

void BannerPaneli::setBaglantiAcici(const BaglantiAcici &acici)
{
    mLeft->setBaglantiAcici(acici);
    mRight->setBaglantiAcici(acici);
}

void BannerPaneli::oklar(bool ileri)
{
    // The two banners move together, so both must be loaded.
    if (!mLeft->acik() || !mRight->acik())
        return;
    for (BannerYeri *yer : {mLeft, mRight})
        ileri ? yer->sonraki() : yer->onceki();
}

void BannerPaneli::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 250 pixels is the least width at which the arrows are moved.
    oklariYerlestir(mGeri, mIleri, event->size(), 250);
}

} // namespace b2b
