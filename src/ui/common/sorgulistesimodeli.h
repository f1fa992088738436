#pragma once

#include "db/rowset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace b2b {

/** How a list column shows its value. */
enum class ListeBicimi {
    Metin,
    Tarih,     ///< dd.MM.yyyy
    TarihSaat, ///< dd.MM.yyyy hh:mm
    Adet,      ///< ",0;-,0"
    Tutar,     ///< ",0.00;-,0.00"
    Fiyat      ///< ",0.0000;-,0.0000"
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
};

/** A value as a column of that format shows it; empty for NULL. */
QString listeMetni(ListeBicimi bicim, const QVariant &deger);

/**
 * The rows of one result, shown through a column list given as data. Rows may be painted by
 * a rule over the row; every other field of a row stays readable by name.
 */
class SorguListesiModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    /** Background of a row; an invalid colour leaves the row plain. */
    using SatirRengi = std::function<QColor(const SorguListesiModeli &model, int satir)>;

    explicit SorguListesiModeli(QList<ListeKolonu> kolonlar, QObject *parent = nullptr);

    /** Replaces the rows. */
    void doldur(RowSet satirlar);
    void setSatirRengi(SatirRengi renk) { mSatirRengi = std::move(renk); }

    const QList<ListeKolonu> &kolonlar() const { return mKolonlar; }
    /** Model column of a result field, -1 when no column shows it. */
    int sutun(const QString &alan) const;
    /** Whether the last result carried the field (any case). */
    bool alanVar(const QString &alan) const { return mSatirlar.hasColumn(alan); }
    /** A field of a row by name, any case; invalid for a field the result lacks. */
    QVariant deger(int satir, const QString &alan) const;
    /** Sum of a column over all rows. */
    double toplam(int sutun) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ListeKolonu> mKolonlar;
    RowSet mSatirlar;
    SatirRengi mSatirRengi;
};

} // namespace b2b
