#pragma once

#include "ui/common/kabuksayfasi.h"

#include <QObject>

#include <memory>
#include <optional>

class QTimer;
class QWidget;

namespace b2b {

class BannerPaneli;
class Database;
class FooterBandi;
class TProgramUser;
class TProperties;
class YuruyenYazi;
class YuruyenYaziBandi;
struct Mesaj;
struct MesajAlicisi;

/**
 * The content area in the main window: the banners above the search and the footer band
 * with their loaders, the marquee, the login message and the two periodic messages. The
 * server settings switch each part on.
 */
class IcerikAlani : public QObject, public KabukSayfasi
{
    Q_OBJECT
public:
    IcerikAlani(Database &db, TProperties &props, const TProgramUser &user, QWidget *pencere);
    ~IcerikAlani() override;

    BannerPaneli &bannerPaneli() const { return *mBannerPaneli; }
    YuruyenYaziBandi &yuruyenYaziBandi() const { return *mYuruyenYaziBandi; }
    FooterBandi &footer() const { return *mFooter; }

    /** The message for the login, if the server has one; a failure is shown and start-up goes on. */
    void girisMesajiGoster();

    void ayarlariUygula(const AyarEtkileri &etkiler) override;
    void baslangicTamamlandi() override;
    void kapaniyor() override;
    QList<QAction *> kisayollar() override;

signals:
    /** A banner's search link: quick text and supplier. */
    void aramaIstendi(const QString &aramaText, const QString &marka);
    void aramaKutulariTemizlensin();

private:
    using PeriyodikMesajOkuyucu = std::optional<Mesaj> (*)(Database &, const MesajAlicisi &);
    void bildirimGoster(const Mesaj &mesaj);
    void periyodikMesaj(QTimer *zamanlayici, PeriyodikMesajOkuyucu oku);
    void yuruyenYaziTik();
    void footerAcKapa();

    Database &mDb;
    TProperties &mProps;
    const TProgramUser &mUser;
    QWidget *mPencere;
    BannerPaneli *mBannerPaneli;
    YuruyenYaziBandi *mYuruyenYaziBandi;
    FooterBandi *mFooter;
    std::unique_ptr<YuruyenYazi> mYuruyenYazi;
    QTimer *mTmrReklam;
    QTimer *mTmrReklam2;
    QTimer *mTmrYuruyenYazi;
    QAction *mFooterEylemi;
};

} // namespace b2b
