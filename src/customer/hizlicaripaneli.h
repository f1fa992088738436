#pragma once

#include "hizlicarisorgusu.h"

#include "ui/common/kabuksayfasi.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QTimer;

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
class HizliCariPaneli : public QWidget, public KabukSayfasi
{
    Q_OBJECT
public:
    HizliCariPaneli(Database &db, const TProperties &props, const TProgramUser &user, QWidget *parent = nullptr);

    /** Reloads the list in the current mode; only when the panel is switched on. Throws DbError. */
    void yenile();

    /** A representative's cards are read afresh each time the basket page is shown. */
    void gosterildi() override;
    /** On the basket page a customer change is the basket's own work: the search stays behind it. */
    bool cariDegisti(bool gorunur) override { return gorunur; }
    /** Shown for representatives when the settings switch it on. */
    void izinleriUygula(const CariYetkileri *yetkiler) override;

signals:
    void cariSecildi(const QString &cariKodu);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void modSec(HizliCariSorgusu::Mod mod);
    /** Reads the figures of the cards in sight that have none yet. Throws DbError. */
    void gorunenRakamlar();

    Database &mDb;
    const TProperties &mProps;
    const TProgramUser &mUser;
    HizliCariSorgusu::Mod mMod = HizliCariSorgusu::Mod::Tumu;
    QLineEdit *mAra = nullptr;
    HizliCariModeli *mModel = nullptr;
    QListView *mListe = nullptr;
    QTimer *mRakamZamanlayici = nullptr;
};

} // namespace b2b
