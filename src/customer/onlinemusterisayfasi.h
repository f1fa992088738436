#pragma once

#include <QWidget>

class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;
class TProperties;

/** The "Online Müşteri" page: the customers connected now, of the representative's customers. */
class OnlineMusteriSayfasi : public QWidget
{
    Q_OBJECT
public:
    OnlineMusteriSayfasi(Database &db, const TProperties &props, const TProgramUser &user, QWidget *parent = nullptr);

    /** What "Yenile" does. Throws DbError. */
    void yenile();

private:
    Database &mDb;
    const TProperties &mProps;
    const TProgramUser &mUser;
    SorguListesiModeli *mModel = nullptr;
    QTableView *mTablo = nullptr;
};

} // namespace b2b
