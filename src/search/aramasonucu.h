#pragma once

#include "aramaparametreleri.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace b2b {

class Database;

/**
 * The rows of one search, read page by page. Each page is a call of its own that the server
 * answers from the search criteria alone, so nothing stays open on the connection between
 * pages and the main connection can be used.
 */
class AramaSonucu
{
public:
    /** The first page: two screens of the grid, so that the first rows come back fast. */
    static constexpr int IlkSayfaBoyu = 50;
    /** Every further page, read as the grid scrolls. */
    static constexpr int SayfaBoyu = 200;

    explicit AramaSonucu(Database &db);
    AramaSonucu(const AramaSonucu &) = delete;
    AramaSonucu &operator=(const AramaSonucu &) = delete;

    /**
     * Forgets the previous result and reads the first page of the list procedure
     * ("ap_Liste" or "ap_ListeNew"). Throws DbError; the result is closed then.
     */
    void ac(const QString &prosedur, const QList<AramaParametresi> &parametreler);
    /** Forgets the rows. */
    void kapat();

    bool acik() const { return mAcik; }
    /** Rows of the whole result (ARAMA_TOPLAM), 0 when empty; an estimate while tahmini(). */
    int toplam() const { return mToplam; }
    /** The server estimated a large total instead of counting it (ARAMA_TAHMINI). */
    bool tahmini() const { return mTahmini; }
    /** Asks the server for the exact total of an estimated result. Throws DbError. */
    void toplamiKesinlestir();
    int yuklenen() const { return int(mSatirlar.size()); }
    bool dahaVar() const { return mDahaVar; }
    /**
     * Reads the next page; returns how many rows came. On a failure the rows read so far
     * stay, no further page is offered and DbError is thrown.
     */
    int sonrakiSayfa();

    /** The field of a loaded row, by name in any case; invalid for an unknown field or row. */
    QVariant deger(int satir, const QString &alan) const;
    bool alanVar(const QString &alan) const { return mAlanlar.contains(alan.toUpper()); }

private:
    int getir();
    bool toplamdanAz() const;

    Database &mDb;
    QString mProsedur;
    QList<AramaParametresi> mParametreler;
    QHash<QString, int> mAlanlar;
    QList<QList<QVariant>> mSatirlar;
    int mToplam = 0;
    bool mTahmini = false;
    bool mAcik = false;
    bool mDahaVar = false;
};

} // namespace b2b
