#pragma once

#include "aramaparametreleri.h"
#include "db/connectioninfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace b2b {

class Database;

/**
 * The rows of one search, read page by page from a server cursor. The cursor lives in a
 * read-only transaction on a connection of its own, so that the main connection stays free
 * while the user scrolls; the connection is opened on first use and again after it was lost.
 */
class AramaSonucu
{
public:
    static constexpr int SayfaBoyu = 200;

    explicit AramaSonucu(std::function<ConnectionInfo()> baglanti);
    ~AramaSonucu();
    AramaSonucu(const AramaSonucu &) = delete;
    AramaSonucu &operator=(const AramaSonucu &) = delete;

    /**
     * Ends the previous result, opens the cursor over the list procedure and reads the first
     * page. Throws DbError; the result is closed then.
     */
    void ac(const QString &prosedur, const QList<AramaParametresi> &parametreler);
    /** Ends the cursor and its transaction and forgets the rows. */
    void kapat();

    bool acik() const { return mAcik; }
    /** Rows of the whole result (ARAMA_TOPLAM), 0 when empty. */
    int toplam() const { return mToplam; }
    int yuklenen() const { return int(mSatirlar.size()); }
    bool dahaVar() const { return mImlecAcik; }
    /**
     * Reads the next page; returns how many rows came. On a failure the rows read so far
     * stay, the cursor ends and DbError is thrown.
     */
    int sonrakiSayfa();

    /** The field of a loaded row, by name in any case; invalid for an unknown field or row. */
    QVariant deger(int satir, const QString &alan) const;
    bool alanVar(const QString &alan) const { return mAlanlar.contains(alan.toUpper()); }

private:
    Database &baglanti();
    void islemBaslat();
    int getir();
    /** Ends the cursor's transaction; after a lost connection the next use connects again. */
    void imleciBitir(bool baglantiKoptu = false) noexcept;

    std::function<ConnectionInfo()> mBaglanti;
    std::unique_ptr<Database> mDb;
    QHash<QString, int> mAlanlar;
    QList<QList<QVariant>> mSatirlar;
    int mToplam = 0;
    bool mAcik = false;
    bool mImlecAcik = false;
};

} // namespace b2b
