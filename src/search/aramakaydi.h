#pragma once

#include "aramaparametreleri.h"

#include <QTime>

namespace b2b {

class Database;
struct AramaKriterleri;
class TProgramUser;

/** The TB_ARAMA row written once for every search that reached the server, rows or not. */
struct AramaKaydi
{
    static const QString kSql;

    QString kullId;
    int terminalNo = 0;
    QString kisit1;
    int sonuc = 0;
    /** The active-time clock in whole minutes. */
    double aktifSure = 0;
    int loginId = 0;

    /**
     * kullId is the representative's own code for a representative, else the customer code;
     * loginId is the connection id the login returned.
     */
    static AramaKaydi olustur(const AramaKriterleri &kriterler, const TProgramUser &user, int satirSayisi,
                              const QTime &aktifSure, int loginId);

    /** The values of kSql in its order, named as it names them. */
    QList<AramaParametresi> parametreler() const;
    /** Writes the row. Throws DbError. */
    void yaz(Database &db) const;
};

} // namespace b2b
