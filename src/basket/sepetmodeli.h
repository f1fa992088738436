#pragma once

#include "onaylilistemodeli.h"

#include <QColor>
#include <array>

namespace b2b {

class TProperties;
class UrunIpuclari;

/** The colours of the basket's row styles: campaign, then RENK1 = 1, 2, 3 (invalid: the default). */
struct SepetRenkleri
{
    QColor kampanya;
    std::array<QColor, 3> renk;
};

/**
 * The basket grid: the lines of ap_Sepet with the columns of the basket page, the state
 * icons, the basket's cell hints, balance colours and row styles. The mark box sp_onay is
 * the only editable cell.
 */
class SepetModeli : public OnayliListeModeli
{
    Q_OBJECT

public:
    SepetModeli(const TProperties &props, const UrunIpuclari &ipuclari, QObject *parent = nullptr);

    void setRenkler(const SepetRenkleri &renkler) { mRenkler = renkler; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /** Captions of the stock and discount columns come from the server's settings. */
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    /** Choosing a row's style failed (a value that is not a number); once per reading. */
    void stilHatasi(const QString &metin);

private:
    struct HucreStili
    {
        QColor zemin;
        QColor yazi;
        bool kampanya = false;
    };

    HucreStili stil(int satir, const QString &alan) const;
    QVariant ipucu(int satir, const QString &alan, const QVariant &deger) const;
    QString ayarBasligi(const QString &alan) const;

    const TProperties &mProps;
    const UrunIpuclari &mIpuclari;
    SepetRenkleri mRenkler;
    /** Painting asks for every cell: the failure is told once until the next reading. */
    mutable bool mStilHatasiBildirildi = false;
};

} // namespace b2b
