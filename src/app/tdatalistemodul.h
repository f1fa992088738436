#pragma once

#include "db/database.h"

#include <QTimer>

namespace b2b {

/** The data module: the main connection and the timer that watches it. */
class TDataListeModul
{
public:
    TDataListeModul() { mTmrKontrol.setInterval(60 * 1000); }

    /** The main connection to the central database. */
    Database &dbSirket() { return mDbSirket; }
    /** Connection check, every 60 s; started at start-up when the database is not hosted. */
    QTimer &tmrKontrol() { return mTmrKontrol; }

private:
    Database mDbSirket;
    QTimer mTmrKontrol;
};

} // namespace b2b
