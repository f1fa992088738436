#pragma once

#include "bannerseti.h"

#include <QLabel>
#include <QWidget>

#include <functional>

class QTimer;
class QToolButton;

namespace b2b {

/** Builds the connection of one load afresh; the program passes bannerBaglantisi. */
using BannerBaglantisi = std::function<ConnectionInfo()>;
/** Opens a banner's web address; the program uses the desktop's default handler. */
using BaglantiAcici = std::function<void(const QString &link)>;

/**
 * One place of banners: its picture, its timer and its rotation. A tick loads the set when
 * it is due (the timer stays stopped and the picture empty meanwhile) or shows the next
 * banner; a double click searches or opens the banner's link.
 */
class BannerYeri : public QLabel
{
    Q_OBJECT

public:
    static constexpr int LinkUzunlugu = 299;

    /** konum: "L", "R" or empty for the footer; hataOneki heads the message of a failed tick. */
    BannerYeri(const QString &konum, const QString &hataOneki, const QString &timerAdi, BannerBaglantisi baglanti,
               QWidget *parent = nullptr);

    /** bannerSure seconds per turn; 0 loads the set once and never rotates it. */
    void baslat(int bannerSure, int tekrarLimiti);
    /** Stops the rotation and a running load, waiting a short while for it to end. */
    void durdur();
    ~BannerYeri() override;
    void tick();

    /** Arrows: only a loaded place moves. */
    bool acik() const { return mDonusu.acik(); }
    void sonraki();
    void onceki();

    void setBaglantiAcici(BaglantiAcici acici) { mAcici = std::move(acici); }

signals:
    void aramaIstendi(const QString &aramaText, const QString &marka);
    /** After every double click, whatever it did. */
    void ciftTiklandi();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void yukle();
    void yuklendi(const BannerSeti &set);
    void goster();
    void timeriBaslat();

    QString mKonum;
    QString mHataOneki;
    BannerBaglantisi mBaglanti;
    BaglantiAcici mAcici;
    QTimer *mTimer;
    BannerDonusu mDonusu{0};
    BannerYuklemesi mYukleme;
    int mSure = 0;
    bool mCalisiyor = false;
};

/** A "Geri" or "İleri" arrow over a band of banners. */
QToolButton *bannerOku(QWidget *parent, const QString &ad, bool ileri);
/** Keeps a band's arrows at its right edge: "Geri" 64 and "İleri" 40 pixels from it. */
void oklariYerlestir(QToolButton *geri, QToolButton *ileri, const QSize &bant, int enAzGenislik);

/**
 * The banner panel at the top of the search page: the left and right banners, a filler and
 * the arrows that move both banners once both are loaded.
 */
class BannerPaneli : public QWidget
{
    Q_OBJECT

public:
    explicit BannerPaneli(BannerBaglantisi baglanti, QWidget *parent = nullptr);

    void baslat(int bannerSure, int solTekrar, int sagTekrar);
    void durdur();
    void setBaglantiAcici(const BaglantiAcici &acici);

signals:
    void aramaIstendi(const QString &aramaText, const QString &marka);
    /** A banner was double-clicked: the search boxes are cleared whatever it did. */
    void aramaKutulariTemizlensin();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void oklar(bool ileri);

    BannerYeri *mLeft;
    BannerYeri *mRight;
    QToolButton *mGeri;
    QToolButton *mIleri;
};

} // namespace b2b
