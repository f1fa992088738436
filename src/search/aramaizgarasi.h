#pragma once

#include "product/aramakolonlari.h"
#include "ui/common/kolongenislikleri.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace b2b {

class AramaSonucModeli;
class TProperties;

/**
 * The search result grid grdArama over its model, with the row-count footer, header hints,
 * the picture column of the list and catalogue views and the remembered column widths.
 */
class AramaIzgarasi : public QWidget
{
    Q_OBJECT

public:
    AramaIzgarasi(AramaSonucModeli &model, const TProperties &props, QWidget *parent = nullptr);

    QTableView &tablo() const { return *mTablo; }
    AramaSonucModeli &model() const { return mModel; }

    /**
     * Shows the layout: visibility, captions, fields, order, and widths where the layout's
     * width changed since it was last applied (so a width the user chose stays).
     */
    void uygula(const KolonDuzeni &duzen);
    /** Catalogue view: the picture column shows STOK_IMG 200 wide; list view: the IMG icon, 42 wide. */
    void setKatalogGorunumu(bool katalog);
    bool katalogGorunumu() const { return mKatalog; }

    /** Remembered widths of the listed columns, under the company short name; visibility is not kept. */
    void genislikleriYukle(const QString &companyBr);
    void genislikleriKaydet(const QString &companyBr) const;
    /** Component names of the columns whose width is remembered. */
    static const QStringList &hatirlananKolonlar();

    /** The focused result row, -1 for none. */
    int gecerliSatir() const;

signals:
    void gecerliSatirDegisti(int satir);
    /** Enter in the grid; the key goes no further. */
    void enterBasildi();
    void ciftTiklandi(int satir, const QString &kolonAdi);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kolonlariGoster();
    void ilkSatiraGit();
    void satirlariSigdir(int ilk, int son);
    void altBilgiyiYaz();

    AramaSonucModeli &mModel;
    QTableView *mTablo;
    QLabel *mAltBilgi;
    KolonDuzeni mDuzen;
    bool mKatalog = false;
    KolonGenislikleri mGenislikler{QStringLiteral("grdArama")};
};

} // namespace b2b
