#pragma once

#include "core/tprogramuser.h"
#include "product/tfrmhareketlistesi.h"

#include <QDialog>

class QAction;
class QTableWidget;

namespace b2b {

class Database;
class KolonDuzeni;

/**
 * "Muadil": the products of one equivalence group priced for the current customer. The
 * user types a quantity on one row and adds it straight into the basket, which closes the
 * dialog: one product per opening.
 */
class TfrmMuadil : public QDialog
{
    Q_OBJECT

public:
    /** Grid columns of grdMuadil, in order. */
    enum Sutun {
        Resim, StokKodu, StokAdi, Marka, UreticiKodu, MinSip, KoliAdet, AlimSepet, StokDurum, Durum1, Durum2,
        Bakiye, Bakiye1, Bakiye2, NetMaliyet, KdvNetMaliyet, Miktar, Ekle, SutunSayisi
    };

    /**
     * Reads the group; a server error throws. duzen is the search grid's layout (which
     * stock-state, balance and package columns show, and the balance captions);
     * stokHareketGorunur mirrors the search pop-up's "Stok Hareket".
     */
    TfrmMuadil(Database &db, const TProgramUser &user, const KolonDuzeni &duzen, const HareketAyarlari &hareket,
               bool stokHareketGorunur, const QString &muadilKod, QWidget *parent = nullptr);

    /** The add button of the focused row: checks the quantity, writes the basket line and closes. */
    void sepeteEkle();

signals:
    /** Double click on a row's picture: the caller opens the picture dialog, without paging. */
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);

private:
    struct Urun
    {
        QString stokKodu;
        QString stokAdi;
        bool resim = false;
        double minimum = 0;
    };

    void yukle(const QString &muadilKod);
    void kolonlariAyarla(const KolonDuzeni &duzen);
    void miktarOdakla(int satir);
    void ciftTiklandi(int satir, int sutun);
    /** The movement dialog of the focused row. */
    template <class Hareket>
    void hareketGoster();

    Database &mDb;
    const TProgramUser mUser; // a copy: the dialog is modal, the user cannot change meanwhile
    HareketAyarlari mHareket;
    QList<Urun> mUrunler;
    QTableWidget *mGrid;
    QAction *mMnCariStokHareket;
    QAction *mMnStokHareket;
};

} // namespace b2b
