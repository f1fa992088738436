/*
 * Tests surumFarkli against a settings table rebuilt for each data row: an admin connection
 * empties tb_ayarlar and optionally inserts row 1 with the given VERSIYON, then a second
 * connection runs the check against programVersiyonu(). Only a stored version equal to the
 * program's, surrounding spaces allowed, counts as the same; NULL, another version or no row count
 * as different.
 */
#include "testdatabase.h"

#include "update/surumkontrol.h"
#include "core/version.h"
#include "db/database.h"
#include "db/query.h"

#include <QtTest>

#include <memory>

using namespace b2b;

/** The required version of the settings row against the running program's own. */
class TestSurumKontrol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void surumFarkli_data();
    void surumFarkli();

private:
    std::unique_ptr<test::TestDatabase> mDb;
    Database mYonetici;
    Database mBaglanti;
};

void TestSurumKontrol::initTestCase()
{
    mDb = std::make_unique<test::TestDatabase>();
    mYonetici.open(mDb->yonetici());
    // The check runs before login, as the program's role without a session.
    mBaglanti.open(mDb->info());
}

void TestSurumKontrol::surumFarkli_data()
{
    QTest::addColumn<bool>("satirVar");
    QTest::addColumn<QVariant>("versiyon");
    QTest::addColumn<bool>("farkli");

    const QString bu = programVersiyonu();
    QTest::newRow("aynı sürüm") << true << QVariant(bu) << false;
    QTest::newRow("boşluklu yazılmış") << true << QVariant(QStringLiteral(" %1 ").arg(bu)) << false;
    QTest::newRow("başka sürüm") << true << QVariant(QStringLiteral("0.0.0.1")) << true;
    // A null QVariant of QString type, so VERSIYON is stored as NULL.
    QTest::newRow("NULL") << true << QVariant(QMetaType::fromType<QString>()) << true;
    QTest::newRow("ayar satırı yok") << false << QVariant(bu) << true;
}

void TestSurumKontrol::surumFarkli()
{
    QFETCH(bool, satirVar);
    QFETCH(QVariant, versiyon);
    QFETCH(bool, farkli);

    // Clearing the table first keeps data rows independent, since they share one table; the no-row
    // case depends on it.
    Query(mYonetici, QStringLiteral("DELETE FROM tb_ayarlar")).exec();
    if (satirVar)
        Query(mYonetici, QStringLiteral("INSERT INTO tb_ayarlar (id, VERSIYON) VALUES (1, :VERSIYON)"))
            .bind(QStringLiteral("VERSIYON"), versiyon)
            .exec();
    QCOMPARE(b2b::surumFarkli(mBaglanti, programVersiyonu()), farkli);
}

QTEST_GUILESS_MAIN(TestSurumKontrol)
#include "tst_surumkontrol.moc"
