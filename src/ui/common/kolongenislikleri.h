#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace b2b {

/**
 * A grid's column widths by column name: the layout's width until the user drags the column,
 * remembered on this workstation under the company short name (one key per grid and column).
 * Visibility is not kept; it comes from the user's column switches.
 */
class KolonGenislikleri
{
public:
    /** izgara names the grid in the remembered keys, e.g. "grdArama". */
    explicit KolonGenislikleri(QString izgara);

    /**
     * The layout's width of a column; it becomes the column's width when it differs from the
     * layout width last given, so a width the user chose outlives a layout applied again.
     */
    void tasarim(const QString &kolon, int genislik);
    /** The user resized a column; a hidden column reports 0, and its width stays for when it shows again. */
    void degisti(const QString &kolon, int genislik);
    /** The width to show; 0 for a column nothing is known of. */
    int genislik(const QString &kolon) const { return mGenislikler.value(kolon); }

    /** Takes the remembered widths of the named columns, where there are some. */
    void yukle(const QString &companyBr, const QStringList &kolonlar);
    void kaydet(const QString &companyBr, const QStringList &kolonlar) const;

private:
    QString anahtar(const QString &kolon) const;

    QString mIzgara;
    QHash<QString, int> mGenislikler;
    /** The layout width last given, by column. */
    QHash<QString, int> mTasarim;
};

} // namespace b2b
