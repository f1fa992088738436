#pragma once

#include "ui/common/kabuksayfasi.h"

#include <QObject>

class QTimer;
class QWidget;

namespace b2b {

class Database;
class TProgramUser;

/**
 * The hourly arrivals check of the follow list: when followed products came into stock it
 * shows the arrivals window. The timer is off while the check runs, so at most one window
 * exists; a failing check leaves it off until a check succeeds.
 */
class TakipDenetimi : public QObject, public KabukSayfasi
{
    Q_OBJECT

public:
    TakipDenetimi(Database &db, const TProgramUser &user, QTimer &zamanlayici, QWidget *pencere);

    void denetle();

signals:
    /** The arrivals window closed: lines may have gone into the basket. */
    void sepetDegisebilir();

private:
    Database &mDb;
    const TProgramUser &mUser;
    QTimer &mZamanlayici;
    QWidget *mPencere;
};

} // namespace b2b
