#include "takipdenetimi.h"

#include "tfrmtakiplistesi.h"

#include <QTimer>

namespace b2b {

TakipDenetimi::TakipDenetimi(Database &db, const TProgramUser &user, QTimer &zamanlayici, QWidget *pencere)
    : QObject(pencere)
    , mDb(db)
    , mUser(user)
    , mZamanlayici(zamanlayici)
    , mPencere(pencere)
{
    connect(&mZamanlayici, &QTimer::timeout, this, &TakipDenetimi::denetle);
}

void TakipDenetimi::denetle()
{
    mZamanlayici.stop();
    try {
        TfrmTakipListesi pencere(mDb, mUser, mPencere);
        if (pencere.ac()) {
            pencere.exec();
            emit sepetDegisebilir();
        }
    } catch (const std::exception &) {
        // A check that fails says nothing; the next one from the toolbar starts the timer again.
        return;
    }
    mZamanlayici.start();
}

} // namespace b2b
