#pragma once

#include "hizlicarisorgusu.h"

#include <QWidget>

class QLineEdit;
class QListView;

namespace b2b {

class Database;
class HizliCariModeli;
class TProgramUser;
class TProperties;

/**
 * The quick customer panel beside the basket: the representative's customers as cards,
 * all of them, those with a basket, those online or those matching a search; a double
 * click asks for the card's customer to become current.
 */
class HizliCariPaneli : public QWidget
{
    Q_OBJECT
public:
    HizliCariPaneli(Database &db, const TProperties &props, const TProgramUser &user, QWidget *parent = nullptr);

    /** Reloads the list in the current mode; only when the panel is switched on. Throws DbError. */
    void yenile();

signals:
    void cariSecildi(const QString &cariKodu);

private:
    void modSec(HizliCariSorgusu::Mod mod);

    Database &mDb;
    const TProperties &mProps;
    const TProgramUser &mUser;
    HizliCariSorgusu::Mod mMod = HizliCariSorgusu::Mod::Tumu;
    QLineEdit *mAra = nullptr;
    HizliCariModeli *mModel = nullptr;
    QListView *mListe = nullptr;
};

} // namespace b2b
