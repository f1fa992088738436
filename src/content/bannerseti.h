#pragma once

#include "db/connectioninfo.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace b2b {

/** One banner or footer picture and what a double click on it does. */
struct BannerKaydi
{
    int incKeyNo = 0;
    QByteArray resim;
    QString aramaText;
    QString marka;
    QString link;
    /** "A": a double click searches; "W": it opens the link; anything else: nothing. */
    QString isLink;
};

/**
 * Lets the owner of a load stop it from its own thread: the load checks before each statement,
 * and the statement running at that moment is cancelled on the server.
 */
class YuklemeIptali
{
public:
    void iptalEt();
    bool iptalEdildi() const;
    /** The load's connection is open; iptalEt cancels its running statement with this. */
    void baglandi(std::function<void()> iptalEdici);

private:
    mutable std::mutex mKilit;
    bool mIptal = false;
    std::function<void()> mIptalEdici;
};

/** The current banners of one place: "L", "R", or the footer (empty place). */
struct BannerSeti
{
    static constexpr int SayfaBoyu = 10;

    QString konum;
    QList<BannerKaydi> kayitlar;
    /** False when the load failed (no connection, or a statement failed): the place keeps the set it had. */
    bool baglandi = false;

    /** Pages of ten for a count: one up to ten banners, else count / 10 + 1. */
    static int sayfaSayisi(int adet);

    /**
     * Reads the set on the calling thread with a connection of its own, page by page. Any
     * error ends the read silently with the rows read so far; so does iptal.
     */
    static BannerSeti oku(const ConnectionInfo &baglanti, const QString &konum, YuklemeIptali *iptal = nullptr);
};

/** A load running on its thread, as the place that started it holds it. */
class BannerYuklemesi
{
public:
    /** Stops the load and waits for its thread until sinir; false when it had not ended by then. */
    bool durdur(QDeadlineTimer sinir);

private:
    friend class BannerYukleyici;
    QPointer<QThread> mThread;
    std::shared_ptr<YuklemeIptali> mIptal;
};

/**
 * Loads one place's set on a thread of its own. The loader opens its own connection on that
 * thread and hands the finished set to the receiver through a queued call, so the receiver
 * sees the set only on its own thread and never shares a connection with the loader.
 */
class BannerYukleyici : public QObject
{
    Q_OBJECT

public:
    /** Starts a load; the loader and its thread delete themselves when it ends. */
    static BannerYuklemesi baslat(const ConnectionInfo &baglanti, const QString &konum, QObject *alici,
                                  std::function<void(const b2b::BannerSeti &)> bitince);

signals:
    void yuklendi(const b2b::BannerSeti &set);

private:
    BannerYukleyici(const ConnectionInfo &baglanti, const QString &konum, std::shared_ptr<YuklemeIptali> iptal);
    void calistir();

    ConnectionInfo mBaglanti;
    QString mKonum;
    std::shared_ptr<YuklemeIptali> mIptal;
};

/**
 * Rotation of one place: which banner shows, how many turns were made since the last load,
 * and when to load again. The owner runs a timer, calls tick() on each turn and does what it
 * returns.
 */
class BannerDonusu
{
public:
    /** A small set is reloaded only after this many turns. */
    static constexpr int KucukSetLimiti = 1000;
    static constexpr int KucukSetBoyu = 4;

    enum class Adim {
        Yukle,  // stop the timer, unbind the picture, start a load and report yuklemeBasladi()
        Goster  // show the current banner
    };

    explicit BannerDonusu(int tekrarLimiti);

    Adim tick();
    void yuklemeBasladi();
    /** A finished load: its set shows from the first banner; a failed connection keeps the old one. */
    void yuklendi(const BannerSeti &set);

    /** Arrows: the next banner, the first after the last; the previous one, staying at the first. */
    void sonraki();
    void onceki();

    /** A set is there to rotate (loaded, possibly empty) and no load is running. */
    bool acik() const { return mAcik && !mYukleniyor; }
    bool yukleniyor() const { return mYukleniyor; }
    /** The banner to show, or nullptr when there is none. */
    const BannerKaydi *gecerli() const;
    int satir() const { return mSatir; }
    int sayac() const { return mSayac; }
    int limit() const { return mLimit; }

private:
    BannerSeti mSet;
    bool mAcik = false;
    bool mYukleniyor = false;
    int mSatir = 0;
    int mSayac = 0;
    int mLimit;
};

} // namespace b2b
