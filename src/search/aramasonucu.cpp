#include "aramasonucu.h"

#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QSqlRecord>

#include <optional>

namespace b2b {

namespace {

const QString kImlec = QStringLiteral("arama_imleci");

} // namespace

AramaSonucu::AramaSonucu(std::function<ConnectionInfo()> baglanti)
    : mBaglanti(std::move(baglanti))
{}

AramaSonucu::~AramaSonucu() = default;

Database &AramaSonucu::baglanti()
{
    if (!mDb)
        mDb = std::make_unique<Database>();
    if (!mDb->isOpen())
        mDb->open(mBaglanti());
    return *mDb;
}

void AramaSonucu::islemBaslat()
{
    try {
        baglanti().begin();
    } catch (const DbError &hata) {
        // The connection waits idle between searches and may have been dropped meanwhile;
        // nothing ran on it, so one fresh connection is tried before giving up.
        if (!hata.connectionLost())
            throw;
        mDb->close();
        baglanti().begin();
    }
}

void AramaSonucu::ac(const QString &prosedur, const QList<AramaParametresi> &parametreler)
{
    kapat();
    islemBaslat();
    // Outlives the handler below: its prepared statement can only be freed after the rollback.
    std::optional<Query> imlec;
    try {
        imlec.emplace(*mDb, aramaImleciCumlesi(), CommandTimeout::RunTime);
        imlec->bind(QStringLiteral("IMLEC"), kImlec).bind(QStringLiteral("PROSEDUR"), prosedur);
        for (const auto &[ad, deger] : parametreler)
            imlec->bind(ad, deger);
        imlec->exec();
        mImlecAcik = true;
        getir();
        mToplam = mSatirlar.isEmpty() ? 0 : deger(0, QStringLiteral("ARAMA_TOPLAM")).toInt();
        if (yuklenen() >= mToplam)
            imleciBitir();
        mAcik = true;
    } catch (const DbError &hata) {
        imleciBitir(hata.connectionLost());
        kapat();
        throw;
    }
}

void AramaSonucu::kapat()
{
    imleciBitir();
    mAlanlar.clear();
    mSatirlar.clear();
    mToplam = 0;
    mAcik = false;
}

int AramaSonucu::sonrakiSayfa()
{
    if (!mImlecAcik)
        return 0;
    try {
        const int gelen = getir();
        if (yuklenen() >= mToplam)
            imleciBitir();
        return gelen;
    } catch (const DbError &hata) {
        imleciBitir(hata.connectionLost());
        throw;
    }
}

int AramaSonucu::getir()
{
    Query sayfa(*mDb, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(SayfaBoyu).arg(kImlec), CommandTimeout::RunTime);
    QSqlQuery &sorgu = sayfa.sqlQuery();
    sorgu.setForwardOnly(true);
    sayfa.exec();
    const QSqlRecord kayit = sorgu.record();
    if (mAlanlar.isEmpty()) {
        for (int i = 0; i < kayit.count(); ++i)
            mAlanlar.insert(kayit.fieldName(i).toUpper(), i);
    }
    int gelen = 0;
    while (sorgu.next()) {
        QList<QVariant> satir(kayit.count());
        for (int i = 0; i < kayit.count(); ++i)
            satir[i] = sorgu.value(i);
        mSatirlar.append(std::move(satir));
        ++gelen;
    }
    // A short page is the end, whatever the total said.
    if (gelen < SayfaBoyu)
        imleciBitir();
    return gelen;
}

void AramaSonucu::imleciBitir(bool baglantiKoptu) noexcept
{
    mImlecAcik = false;
    if (!mDb)
        return;
    if (baglantiKoptu) {
        mDb->close();
        return;
    }
    // The transaction only reads: a rollback ends it and closes the cursor.
    try {
        mDb->rollback();
    } catch (const DbError &) {
        mDb->close();
    }
}

QVariant AramaSonucu::deger(int satir, const QString &alan) const
{
    const auto sutun = mAlanlar.constFind(alan.toUpper());
    if (sutun == mAlanlar.cend() || satir < 0 || satir >= mSatirlar.size())
        return {};
    return mSatirlar[satir][*sutun];
}

} // namespace b2b
