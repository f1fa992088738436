/*
 * Owns the content around the main window's pages: the top banner panel, the scrolling text band,
 * the footer band, the periodic message timers and the F11 action that shows or hides the footer.
 * The bands are built hidden; ayarlariUygula shows and starts those the settings enable,
 * baslangicTamamlandi starts the message timers, and kapaniyor stops every timer and banner load.
 * Searches from banners are passed on as aramaIstendi, and messages open in a modal notice whose
 * display is recorded through GosterimKaydet.
 */
#include "icerikalani.h"

#include "bannerpaneli.h"
#include "footerbandi.h"
#include "mesajlar.h"
#include "tfrmbildirim.h"
#include "yuruyenyazibandi.h"

#include "core/baglantibilgisi.h"
#include "core/messageservice.h"
#include "core/sunucuayarlari.h"
#include "core/timeutil.h"
#include "core/tproperties.h"
#include "db/dberror.h"

#include <QAction>
#include <QTimer>

namespace b2b {

IcerikAlani::IcerikAlani(Database &db, TProperties &props, const TProgramUser &user, QWidget *pencere)
    : QObject(pencere)
    , mDb(db)
    , mProps(props)
    , mUser(user)
    , mPencere(pencere)
{
    // The connection is built from mProps at each load, so changed settings reach the next load.
    const auto baglanti = [this] { return bannerBaglantisi(mProps); };
    mBannerPaneli = new BannerPaneli(baglanti);
    mBannerPaneli->setObjectName(QStringLiteral("pnlBanner"));
    mBannerPaneli->hide();
    connect(mBannerPaneli, &BannerPaneli::aramaIstendi, this, &IcerikAlani::aramaIstendi);
    connect(mBannerPaneli, &BannerPaneli::aramaKutulariTemizlensin, this, &IcerikAlani::aramaKutulariTemizlensin);

    mYuruyenYaziBandi = new YuruyenYaziBandi;
    mYuruyenYaziBandi->setObjectName(QStringLiteral("pnlYuruyenYazi"));
    mYuruyenYaziBandi->hide();

    mFooter = new FooterBandi(baglanti);
    mFooter->setObjectName(QStringLiteral("pnlFooter"));
    mFooter->hide();
    // A footer banner's search also clears the other boxes.
    connect(mFooter, &FooterBandi::aramaIstendi, this, [this](const QString &aramaText, const QString &marka) {
        emit aramaIstendi(aramaText, marka);
        emit aramaKutulariTemizlensin();
    });

    mTmrReklam = adliZamanlayici(this, QStringLiteral("tmrReklam"), 405);
    mTmrReklam2 = adliZamanlayici(this, QStringLiteral("tmrReklam2"), 360);
    mTmrYuruyenYazi = adliZamanlayici(this, QStringLiteral("tmrYuruyenYazi"), 30);
    connect(mTmrReklam, &QTimer::timeout, this, [this] { periyodikMesaj(mTmrReklam, &PeriyodikMesaj); });
    connect(mTmrReklam2, &QTimer::timeout, this, [this] { periyodikMesaj(mTmrReklam2, &PeriyodikMesaj2); });
    connect(mTmrYuruyenYazi, &QTimer::timeout, this, &IcerikAlani::yuruyenYaziTik);

    mFooterEylemi = new QAction(QStringLiteral("Alt banner aç/kapat"), this);
    mFooterEylemi->setObjectName(QStringLiteral("ackFooter"));
    mFooterEylemi->setShortcut(Qt::Key_F11);
    connect(mFooterEylemi, &QAction::triggered, this, &IcerikAlani::footerAcKapa);
}

IcerikAlani::~IcerikAlani() = default;

void IcerikAlani::girisMesajiGoster()
{
    try {
        // Only a message that was found is shown; a read error is reported with its text.
        if (const std::optional<Mesaj> mesaj = GirisMesaji(mDb, MesajAlicisi::kullanici(mUser)))
            bildirimGoster(*mesaj);
    } catch (const std::exception &e) {
        MesajGoster(QStringLiteral("Hata : ") + hataMetni(e), MesajTuru::Dikkat);
    }
}

void IcerikAlani::ayarlariUygula(const AyarEtkileri &etkiler)
{
    // Calling this again restarts the enabled bands, because each baslat begins a fresh rotation
    // and load.
    mFooter->setVisible(etkiler.ALTBANNER);
    if (etkiler.ALTBANNER)
        mFooter->baslat(mProps.BannerSure, mProps.FootherTekrar);
    mBannerPaneli->setVisible(etkiler.USTBANNER);
    if (etkiler.USTBANNER)
        mBannerPaneli->baslat(mProps.BannerSure, mProps.BannerLeftTekrar, mProps.BannerRightTekrar);
    mYuruyenYaziBandi->setVisible(etkiler.YURUYENYAZI);
    if (etkiler.YURUYENYAZI) {
        const MesajAlicisi alici = MesajAlicisi::kullanici(mUser);
        // Rebuilt on each call with the current repeat count and speed; the timer then starts at
        // the band's first interval.
        mYuruyenYazi = std::make_unique<YuruyenYazi>([this, alici] { return YuruyenYazilar(mDb, alici); },
                                                     mProps.YYaziTekrar, mProps.YaziHizi);
        mTmrYuruyenYazi->setInterval(YuruyenYazi::IlkAralik);
        mTmrYuruyenYazi->start();
    }
}

void IcerikAlani::baslangicTamamlandi()
{
    mTmrReklam->start();
    mTmrReklam2->start();
}

void IcerikAlani::kapaniyor()
{
    // Stopped before the bands, so no message or text turn starts while the program closes.
    for (QTimer *timer : {mTmrReklam, mTmrReklam2, mTmrYuruyenYazi})
        timer->stop();
    mBannerPaneli->durdur();
    mFooter->durdur();
}

QList<QAction *> IcerikAlani::kisayollar()
{
    return {mFooterEylemi};
}

void IcerikAlani::bildirimGoster(const Mesaj &mesaj)
{
    const MesajAlicisi alici = MesajAlicisi::kullanici(mUser);
    // exec runs a nested event loop until the notice closes; the callback records that the message
    // was shown.
    TfrmBildirim pencere(mesaj, mProps.MesajBaslik, mProps.Company,
                         [this, alici](const Mesaj &gosterilen) { GosterimKaydet(mDb, alici, gosterilen); }, mPencere);
    pencere.exec();
}

void IcerikAlani::periyodikMesaj(QTimer *zamanlayici, PeriyodikMesajOkuyucu oku)
{
    // Stopped during the modal notice so the same timer cannot fire again inside its nested event
    // loop; it is restarted whatever happened.
    zamanlayici->stop();
    try {
        if (const std::optional<Mesaj> mesaj = oku(mDb, MesajAlicisi::kullanici(mUser)))
            bildirimGoster(*mesaj);
    } catch (const std::exception &) {
        // Periodic messages stay silent; the next tick asks again.
    }
    zamanlayici->start();
}

void IcerikAlani::yuruyenYaziTik()
{
    // The timer stays stopped when there is no text runner or the step returns an interval of 0 or
    // less; otherwise the step sets the next wait.
    mTmrYuruyenYazi->stop();
    if (!mYuruyenYazi)
        return;
    const YuruyenYazi::Adim adim = mYuruyenYazi->tik();
    if (adim.gecikme)
        mYuruyenYaziBandi->setGecikme(*adim.gecikme);
    if (adim.yazi)
        mYuruyenYaziBandi->setYazi(*adim.yazi);
    if (adim.aralik > 0) {
        mTmrYuruyenYazi->setInterval(adim.aralik);
        mTmrYuruyenYazi->start();
    }
}

void IcerikAlani::footerAcKapa()
{
    // Only visibility changes: the footer keeps rotating while hidden, and the key does nothing
    // when the settings disable the footer.
    if (mProps.FooterIsActive)
        mFooter->setVisible(!mFooter->isVisible());
}

} // namespace b2b
