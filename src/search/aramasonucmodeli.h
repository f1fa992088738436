#pragma once

#include "product/aramakolonlari.h"
#include "aramasonucu.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QColor>
#include <QFont>
#include <QPixmap>

#include <optional>

namespace b2b {

struct AyarEtkileri;
class Database;
class TProperties;
class UrunIpuclari;

/**
 * The rows of a search as the grid shows them: one model column per column of the layout,
 * in layout order (the view hides the invisible ones). Rows arrive a page at a time as the view
 * asks for more. Values are formatted, drawn as indicators and coloured by row style here.
 */
class AramaSonucModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    /** The field's value as the server sent it. */
    static constexpr int HamDegerRolu = Qt::UserRole + 1;
    /** Pictures of the catalogue view are scaled to this width. */
    static constexpr int ResimGenisligi = 200;
    /** Decoded catalogue pictures kept at most, in kilobytes. */
    static constexpr int ResimBellegiKb = 64 * 1024;

    /** The colour classes RENK1..3 come from the server's settings row. */
    AramaSonucModeli(Database &db, const UrunIpuclari &ipuclari, const TProperties &props,
                     const AyarEtkileri &etkiler, QObject *parent = nullptr);

    /** A new result; throws DbError and leaves the grid empty. */
    void ac(const QString &prosedur, const QList<AramaParametresi> &parametreler);
    /** The grid empties. */
    void kapat();
    /** Replaces an estimated total by the exact one (toplamDegisti); throws DbError. */
    void toplamiKesinlestir();
    const AramaSonucu &sonuc() const { return mSonuc; }

    const KolonDuzeni &kolonDuzeni() const { return mDuzen; }
    void setKolonDuzeni(const KolonDuzeni &duzen);
    /** Model column of a grid column by component name; -1 for none. */
    int sutun(const QString &kolonAdi) const;
    QString kolonAdi(int sutun) const;

    /** A field of a loaded row by name, in any case. */
    QVariant deger(int satir, const QString &alan) const { return mSonuc.deger(satir, alan); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    /**
     * Reads the next page as a view asks for it. A failure ends the paging, leaves the rows
     * shown so far and reaches the program-wide error handler from the event loop.
     */
    void fetchMore(const QModelIndex &parent) override;
    /** Reads every remaining page; throws DbError, keeping the rows read so far. */
    void hepsiniYukle();

signals:
    /** The total of the open result changed from an estimate to the exact figure. */
    void toplamDegisti();

private:
    struct HucreStili
    {
        QColor zemin;
        QColor yazi;
        std::optional<QFont> yaziTipi;
    };

    void sayfaEkle();
    QString metin(KolonTuru tur, const QVariant &ham) const;
    QVariant ikon(int satir, const AramaKolonu &kolon, const QVariant &ham) const;
    QVariant resim(int satir, const QVariant &ham) const;
    QVariant ipucu(int satir, const KolonDurumu &durum, const QVariant &ham) const;
    HucreStili stil(int satir, const AramaKolonu &kolon, const QVariant &ham) const;
    HucreStili satirinStili(int satir) const;

    AramaSonucu mSonuc;
    const UrunIpuclari &mIpuclari;
    const TProperties &mProps;
    const AyarEtkileri &mEtkiler;
    KolonDuzeni mDuzen;
    int mSatirSayisi = 0;
    /** Decoded catalogue pictures by row; a null pixmap marks one that would not decode. */
    mutable QCache<int, QPixmap> mResimler{ResimBellegiKb};
};

} // namespace b2b
