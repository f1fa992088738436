#pragma once

#include <QDialog>
#include <QVariant>

#include <functional>

class QAbstractItemView;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace b2b {

class Database;

/** A product list the picture dialog pages through; paging moves the list's focused row. */
class ResimSayfalayici
{
public:
    virtual ~ResimSayfalayici() = default;
    /** One row back; at the first row it stays and returns false. */
    virtual bool geri() = 0;
    /** One row on; at the last row it stays and returns false. */
    virtual bool ileri() = 0;
    /** The focused row's product. */
    virtual QString stokKodu() const = 0;
    virtual QString stokAdi() const = 0;
};

/**
 * Pages through a grid by moving its current row, so whatever the grid's owner does on a row
 * change (the information panel of the search) follows. A model that loads rows in pages
 * fetches the next page at its last loaded row.
 */
class IzgaraSayfalayici : public ResimSayfalayici
{
public:
    /** A field of a model row by name, e.g. the search result's deger(satir, alan). */
    using Alan = std::function<QVariant(int satir, const QString &alan)>;

    IzgaraSayfalayici(QAbstractItemView &izgara, Alan alan);

    bool geri() override;
    bool ileri() override;
    QString stokKodu() const override;
    QString stokAdi() const override;

private:
    bool git(int satir);

    QAbstractItemView &mIzgara;
    Alan mAlan;
};

/**
 * "Stok Resim": the pictures of one product, a page each ("Resim 1", "Resim 2" ...), with
 * arrows that page through the list it was opened from. The window drags by its background.
 */
class TfrmStokResim : public QDialog
{
    Q_OBJECT
public:
    /**
     * Loads the product's pictures; a failing load throws DbError. Without a sayfalayici the
     * arrows do nothing; the sayfalayici must outlive the dialog.
     */
    TfrmStokResim(Database &db, const QString &stokKodu, const QString &stokAdi,
                  ResimSayfalayici *sayfalayici = nullptr, QWidget *parent = nullptr);

    /** "Geri" and "İleri": the list moves (or stays at its end) and the row's product loads. */
    void Geri();
    void Ileri();

private:
    void yukle(const QString &stokKodu, const QString &stokAdi);
    void sayfalariSil();
    void sayfala(bool ileri);

    Database &mDb;
    ResimSayfalayici *mSayfalayici;
    QLineEdit *mEdtStokKodu;
    QLineEdit *mEdtStokAdi;
    QTabWidget *mPgResimler;
};

} // namespace b2b
