#pragma once

#include "ui/common/sorgulistesimodeli.h"

namespace b2b {

/** A list column as the basket's lists declare them. */
inline ListeKolonu listeKolonu(const QString &baslik, const QString &alan, ListeBicimi bicim = ListeBicimi::Metin,
                               int genislik = 100, bool gizli = false)
{
    return ListeKolonu{.baslik = baslik, .alan = alan, .bicim = bicim, .genislik = genislik, .gizli = gizli};
}

/**
 * A read-only list whose one mark column is a check box (1 ticked). Ticking changes nothing
 * here but asks for the change (onayIstendi with the row's key); the owner writes it to the
 * server and reopens the list.
 */
class OnayliListeModeli : public SorguListesiModeli
{
    Q_OBJECT

public:
    OnayliListeModeli(QList<ListeKolonu> kolonlar, QString onayAlani, QString anahtarAlani, QObject *parent = nullptr);

    /** The row's key, 0 outside the rows. */
    int anahtar(int satir) const;
    /** The row that holds a key, -1 when it is gone. */
    int satirBul(int anahtar) const;
    bool onayli(int satir) const;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    void onayIstendi(int anahtar, bool onay);

protected:
    bool onayKolonu(const QModelIndex &index) const;

private:
    QString mOnayAlani;
    QString mAnahtarAlani;
};

} // namespace b2b
