#pragma once

#include <QWidget>

class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;

/** The content of "Plasiyer Bildirim Ekranı": the notices for representatives, read on showing. */
class PlasiyerBildirimSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit PlasiyerBildirimSayfasi(Database &db, QWidget *parent = nullptr);

    /** Reads the notices again. Throws DbError. */
    void yenile();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Database &mDb;
    SorguListesiModeli *mModel = nullptr;
    QTableView *mTablo = nullptr;
};

} // namespace b2b
