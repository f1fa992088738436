#pragma once

#include "bannerpaneli.h"

namespace b2b {

/** The footer band at the bottom of the main window: one picture filling it and its own arrows. */
class FooterBandi : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Yukseklik = 54;

    explicit FooterBandi(BannerBaglantisi baglanti, QWidget *parent = nullptr);

    void baslat(int bannerSure, int tekrarLimiti);
    void durdur();
    void setBaglantiAcici(const BaglantiAcici &acici);

signals:
    void aramaIstendi(const QString &aramaText, const QString &marka);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BannerYeri *mFooter;
    QToolButton *mGeri;
    QToolButton *mIleri;
};

} // namespace b2b
