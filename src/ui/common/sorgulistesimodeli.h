#pragma once

#include "db/rowset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

namespace b2b {

/** How a list column shows its value. */
enum class ListeBicimi {
    Metin,
    Tarih,          ///< dd.MM.yyyy
    TarihSaat,      ///< dd.MM.yyyy hh:mm
    TarihSaniye,    ///< dd.MM.yyyy hh:mm:ss
    Adet,           ///< ",0;-,0"
    Tutar,          ///< ",0.00;-,0.00"
    Fiyat,          ///< ",0.0000;-,0.0000"
    /** The value as read, for the view to show; a fraction as an amount. Numbers align right. */
    Ham
};

/** One column of a read-only list: caption, result field, format. */
struct ListeKolonu
{
    QString baslik;
    QString alan;
    ListeBicimi bicim = ListeBicimi::Metin;
    int genislik = 80;
    /** Read with the rows but not shown. */
    bool gizli = false;
    /** Summed in the footer. */
    bool toplam = false;
    /** Horizontal and vertical place of the text; none: numbers right, the rest left, centred vertically. */
    Qt::Alignment hizalama = {};
    /** Field whose text is the cell's hint; empty for none. */
    QString ipucu = {};
};

/**
 * Rows painted by the value of one field (trimmed): the colour of that value, others in
 * digerleri. A result without the field, or an invalid colour, leaves rows plain.
 */
struct SatirRenkleri
{
    QString alan;
    QHash<QString, QColor> renkler;
    QColor digerleri;
};

/** A value as a column of that format shows it; empty for NULL. */
QString listeMetni(ListeBicimi bicim, const QVariant &deger);
/** An amount as "0.00": two decimals, no thousands separator (the selection sums). */
QString sadeTutar(double deger);

/**
 * The rows of one result, shown read-only through a column list given as data, as are the
 * row colours, hints and an item size for card views; every other field of a row stays
 * readable by name. The edit role gives the value as read.
 */
class SorguListesiModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SorguListesiModeli(QList<ListeKolonu> kolonlar, QObject *parent = nullptr);

    /** Replaces the rows. */
    void doldur(RowSet satirlar);
    /** Adds a column after the others; the rows shown stay. */
    void kolonEkle(const ListeKolonu &kolon);
    void setSatirRenkleri(SatirRenkleri renkler) { mSatirRenkleri = std::move(renkler); }
    /** The size every item asks of a view that lays out items by their size; invalid: the view's own. */
    void setOgeBoyutu(const QSize &boyut) { mOgeBoyutu = boyut; }

    const QList<ListeKolonu> &kolonlar() const { return mKolonlar; }
    /** Model column of a result field, -1 when no column shows it. */
    int sutun(const QString &alan) const;
    /** Whether the last result carried the field (any case). */
    bool alanVar(const QString &alan) const { return mSatirlar.hasColumn(alan); }
    /** A field of a row by name, any case; invalid for a field the result lacks. */
    QVariant deger(int satir, const QString &alan) const;
    /** Sum of a field over all rows, shown as a column or not. */
    double toplam(const QString &alan) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ListeKolonu> mKolonlar;
    RowSet mSatirlar;
    SatirRenkleri mSatirRenkleri;
    QSize mOgeBoyutu;
};

} // namespace b2b
