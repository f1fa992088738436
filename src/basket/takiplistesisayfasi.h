#pragma once

#include "ui/common/kabuksayfasi.h"

#include <QWidget>

#include <functional>

class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;

/**
 * The order page's tab "Takip Edilecek Stok Listesi" (the current customer's follow list,
 * with "Satır Sil" and a double click into the add-to-basket dialog), or, as kontrol, the
 * representatives' tab "Takip Listesi Kontrol" (their customers' follow lists on "Yenile").
 */
class TakipListesiSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    enum class Tur { Musteri, Kontrol };

    TakipListesiSayfasi(Tur tur, Database &db, const TProgramUser &user,
                        std::function<void(const QString &stokKodu)> sepeteEkle = {}, QWidget *parent = nullptr);

    void ac();
    void satirSil();
    QTableView &izgara() const { return *mIzgara; }
    SorguListesiModeli &model() const { return *mModel; }

    void gosterildi() override;

private:
    Tur mTur;
    Database &mDb;
    const TProgramUser &mUser;
    std::function<void(const QString &)> mSepeteEkle;
    SorguListesiModeli *mModel = nullptr;
    QTableView *mIzgara = nullptr;
};

} // namespace b2b
