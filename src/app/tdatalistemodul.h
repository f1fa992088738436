#pragma once

#include "core/varlikistemcisi.h"
#include "db/database.h"

#include <QTimer>

namespace b2b {

/**
 * The data module: the long-lived connections. dbSirket is the main connection every
 * window uses; dbNetsis is the ERP transfer connection, opened when a transfer first needs
 * it; TCPClient reports the logged-in user to the presence service, watched by tmrKontrol.
 */
class TDataListeModul
{
public:
    TDataListeModul() { mTmrKontrol.setInterval(60 * 1000); }

    Database &dbSirket() { return mDbSirket; }
    Database &dbNetsis() { return mDbNetsis; }
    VarlikIstemcisi &TCPClient() { return mTcpClient; }
    /** Presence check, every 60 s; started at start-up when the database is not hosted. */
    QTimer &tmrKontrol() { return mTmrKontrol; }

private:
    Database mDbSirket;
    Database mDbNetsis;
    VarlikIstemcisi mTcpClient;
    QTimer mTmrKontrol;
};

} // namespace b2b
