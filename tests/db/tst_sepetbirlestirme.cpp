/*
 * Builds the schema on an empty test database in two runs of psql, split at the file
 * 180_sepet.sql. Between the runs it inserts duplicate basket lines into the older tb_sepet. After
 * the second run one line per customer and product must remain. That line is the one with the
 * latest time, and on equal times the one inserted later. A further line for a product already in
 * the basket must then fail with a unique violation. uygula selects the files for each run by
 * comparing names with the boundary.
 */
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace b2b;

/**
 * The basket's one-line-per-product index applied over a basket table from before it,
 * which holds duplicate lines: they are merged first, the newest line kept.
 */
class TestSepetBirlestirme : public QObject
{
    Q_OBJECT

private slots:
    void eskiSepetBirlestirilir();

private:
    /** Applies the schema files whose names sort before or from `sinir`; empty on success, else psql's output. */
    static QByteArray uygula(const QString &veritabani, const QString &sinir, bool oncekiler);
};

QByteArray TestSepetBirlestirme::uygula(const QString &veritabani, const QString &sinir, bool oncekiler)
{
    // `-X` skips the user's psqlrc, and ON_ERROR_STOP=1 makes the first failing statement end psql
    // with a non-zero exit code.
    QStringList arguments{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                          QStringLiteral("-d"), veritabani};
    const QDir sql(QStringLiteral(B2B_SOURCE_DIR "/server/sql"));
    // Only names starting with a digit are taken, and QDir::Name lists them in name order, which
    // is the order psql runs its `-f` arguments.
    for (const QString &dosya : sql.entryList({QStringLiteral("[0-9]*.sql")}, QDir::Files, QDir::Name)) {
        // Plain string comparison splits the files. With oncekiler true, names below sinir are
        // taken, for example 170_x.sql. With oncekiler false, sinir itself and every later name
        // are taken. Each file therefore goes into exactly one of the two runs.
        if ((dosya < sinir) == oncekiler)
            arguments << QStringLiteral("-f") << sql.filePath(dosya);
    }
    QProcess psql;
    psql.setProcessEnvironment(test::TestDatabase::pgOrtami());
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start(QStringLiteral("psql"), arguments);
    // Two minutes; a timeout returns a fixed message, so the test fails with that message.
    if (!psql.waitForFinished(120000))
        return "psql did not finish";
    return psql.exitCode() == 0 ? QByteArray() : psql.readAll();
}

void TestSepetBirlestirme::eskiSepetBirlestirilir()
{
    test::TestDatabase bos(true);
    const QString basket = QStringLiteral("180_sepet.sql");
    // First run: every file before the basket file, so tb_sepet has its older form without the
    // one-line index.
    QByteArray hata = uygula(bos.name(), basket, true);
    QVERIFY2(hata.isEmpty(), hata.constData());

    Database db;
    db.open(bos.yonetici());
    // Lines of the old table: three of one product for C1, a tie in time for C2.
    Query(db, QStringLiteral("INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id, sp_not, kayit_zamani) VALUES "
                             "('C1', 'S1', 2, 'P01', 'ilk', '2025-03-01 10:00'),"
                             "('C1', 'S1', 5, 'C1', 'son', '2025-03-02 09:00'),"
                             "('C1', 'S1', 3, 'P02', 'orta', '2025-03-01 12:00'),"
                             "('C1', 'S2', 1, 'C1', 'tek', '2025-03-01 08:00'),"
                             "('C2', 'S1', 4, 'C2', 'tek', '2025-03-01 08:00'),"
                             "('C2', 'S2', 6, 'C2', 'once yazilan', '2025-03-03 11:00'),"
                             "('C2', 'S2', 8, 'P01', 'sonra yazilan', '2025-03-03 11:00')"))
        .exec();
    db.close();

    hata = uygula(bos.name(), basket, false);
    QVERIFY2(hata.isEmpty(), hata.constData());

    db.open(bos.yonetici());
    Query q(db, QStringLiteral("SELECT cari_kodu, stok_kodu, miktar, kayit_id, sp_not FROM dbo.tb_sepet ORDER BY 1, 2"));
    q.exec();
    QStringList satirlar;
    while (q.next()) {
        satirlar.append(QStringList{q.text(QStringLiteral("cari_kodu")), q.text(QStringLiteral("stok_kodu")),
                                    QString::number(q.real(QStringLiteral("miktar"))), q.text(QStringLiteral("kayit_id")),
                                    q.text(QStringLiteral("sp_not"))}
                            .join(QLatin1Char('|')));
    }
    // C1/S1 keeps the 2 March 09:00 line, the newest of its three. C2/S2 ties at 11:00 and keeps
    // the line inserted second (8, P01, "sonra yazilan"). Lines with no duplicate are unchanged.
    QCOMPARE(satirlar, (QStringList{QStringLiteral("C1|S1|5|C1|son"), QStringLiteral("C1|S2|1|C1|tek"),
                                    QStringLiteral("C2|S1|4|C2|tek"), QStringLiteral("C2|S2|8|P01|sonra yazilan")}));

    // The index stands: a second line of a product is refused.
    try {
        Query(db, QStringLiteral("INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('C1', 'S2', 1)")).exec();
        QFAIL("a second line was stored");
    } catch (const DbError &e) {
        // 23505 is PostgreSQL's unique_violation state, so the refusal comes from the index and
        // not from some other error.
        QCOMPARE(e.sqlState(), QStringLiteral("23505"));
    }
}

QTEST_GUILESS_MAIN(TestSepetBirlestirme)
#include "tst_sepetbirlestirme.moc"
