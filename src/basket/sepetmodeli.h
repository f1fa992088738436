#pragma once

#include "onaylilistemodeli.h"

#include <QColor>
#include <array>

namespace b2b {

class TProperties;

/** The colours of the basket's row styles: campaign, then RENK1 = 1, 2, 3 (invalid: the default). */
struct SepetRenkleri
{
    QColor kampanya;
    std::array<QColor, 3> renk;
};

/**
 * The basket grid: the lines of ap_Sepet with the columns of the basket page, the state
 * icons and row styles. The mark box sp_onay is the only editable cell.
 */
class SepetModeli : public OnayliListeModeli
{
    Q_OBJECT

public:
    explicit SepetModeli(const TProperties &props, QObject *parent = nullptr);

    void setRenkler(const SepetRenkleri &renkler) { mRenkler = renkler; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /** Captions of the stock and discount columns come from the server's settings. */
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant satirStiliRengi(int satir) const;
    QString ayarBasligi(const QString &alan) const;

    const TProperties &mProps;
    SepetRenkleri mRenkler;
};

} // namespace b2b
