#include "sorgulistesimodeli.h"

#include <QDateTime>
#include <QLocale>

namespace b2b {

QString listeMetni(ListeBicimi bicim, const QVariant &deger)
{
    if (deger.isNull())
        return {};
    const QLocale yerel;
    switch (bicim) {
    case ListeBicimi::Tarih:
        return deger.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case ListeBicimi::TarihSaat:
        return deger.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case ListeBicimi::Adet:
        return yerel.toString(deger.toDouble(), 'f', 0);
    case ListeBicimi::Tutar:
        return yerel.toString(deger.toDouble(), 'f', 2);
    case ListeBicimi::Fiyat:
        return yerel.toString(deger.toDouble(), 'f', 4);
    case ListeBicimi::Metin:
        break;
    }
    return deger.toString();
}

SorguListesiModeli::SorguListesiModeli(QList<ListeKolonu> kolonlar, QObject *parent)
    : QAbstractTableModel(parent)
    , mKolonlar(std::move(kolonlar))
{}

void SorguListesiModeli::doldur(RowSet satirlar)
{
    beginResetModel();
    mSatirlar = std::move(satirlar);
    endResetModel();
}

int SorguListesiModeli::sutun(const QString &alan) const
{
    for (qsizetype i = 0; i < mKolonlar.size(); ++i) {
        if (mKolonlar[i].alan.compare(alan, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant SorguListesiModeli::deger(int satir, const QString &alan) const
{
    return mSatirlar.value(satir, alan);
}

double SorguListesiModeli::toplam(int sutun) const
{
    double sonuc = 0;
    for (int satir = 0; satir < mSatirlar.size(); ++satir)
        sonuc += deger(satir, mKolonlar[sutun].alan).toDouble();
    return sonuc;
}

int SorguListesiModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mSatirlar.size());
}

int SorguListesiModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mKolonlar.size());
}

QVariant SorguListesiModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListeKolonu &kolon = mKolonlar[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return listeMetni(kolon.bicim, deger(index.row(), kolon.alan));
    case Qt::TextAlignmentRole: {
        const bool sayi = kolon.bicim == ListeBicimi::Adet || kolon.bicim == ListeBicimi::Tutar
                          || kolon.bicim == ListeBicimi::Fiyat;
        return int((sayi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
        const QColor renk = mSatirRengi ? mSatirRengi(*this, index.row()) : QColor();
        return renk.isValid() ? QVariant(renk) : QVariant();
    }
    default:
        return {};
    }
}

QVariant SorguListesiModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() || role != Qt::DisplayRole)
        return {};
    return mKolonlar[section].baslik;
}

} // namespace b2b
