#pragma once

#include "erp/belgebaskisi.h"
#include "ui/common/kabuksayfasi.h"

#include <QWidget>

class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;
class TProperties;

/**
 * "Sipariş Bakiye İşlemleri": the open decisions about order balances. A shipment decision
 * opens the dispatch-note window, a cancel decision the closing window, each with the
 * customer's decisions listed; "İşlemleri Kapat" closes every listed one.
 */
class BakiyeIslemSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    BakiyeIslemSayfasi(Database &db, const TProperties &props, const TProgramUser &user, QWidget *parent = nullptr);

    /** "Yenile"; a failure is told and leaves the list as it was. */
    void yenile();
    /** "İşlemleri Kapat". */
    void islemleriKapat();
    /** The current row's decision carried out in its window. */
    void islemiAc();

    QTableView &izgara() const { return *mIzgara; }
    SorguListesiModeli &model() const { return *mModel; }

    void gosterildi() override;

private:
    Database &mDb;
    const TProperties &mProps;
    const TProgramUser &mUser;
    BelgeBaskisi mBaski;
    SorguListesiModeli *mModel;
    QTableView *mIzgara;
};

} // namespace b2b
