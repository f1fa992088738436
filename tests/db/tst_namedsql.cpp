/*
 * A table of SQL texts drives one test: each row gives a text, the positional text NamedSql must
 * turn it into, and the marker names it must list in order. The test builds a NamedSql from the
 * text and compares both results. The rows show that names are upper-cased and that a repeated
 * name is listed once per occurrence. They also show that a `::` cast stays as written. Colons
 * inside quoted strings, quoted identifiers, comments, escape strings and dollar-quoted bodies are
 * left alone.
 */
#include "db/namedsql.h"

#include <QtTest>

using namespace b2b;

/** ":NAME" parameters become positional markers; everything else in the text stays. */
class TestNamedSql : public QObject
{
    Q_OBJECT

private slots:
    void namedSqlMarkers_data();
    void namedSqlMarkers();
};

void TestNamedSql::namedSqlMarkers_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("markers");

    // Marker names come back upper-cased, so `:ad` is listed as AD.
    QTest::newRow("plain") << "select * from t where a = :KOD and b = :ad" << "select * from t where a = ? and b = ?"
                           << QStringList{"KOD", "AD"};
    // Each occurrence gets its own `?` and its own entry, so X appears twice even though the two
    // spellings differ in case.
    QTest::newRow("repeated") << "where :x is null or a = :X" << "where ? is null or a = ?" << QStringList{"X", "X"};
    // The marker ends where the name ends, so `:tarih::date` becomes `?::date`, and the cast in
    // `a::text` keeps both colons.
    QTest::newRow("cast") << "select :tarih::date, a::text" << "select ?::date, a::text" << QStringList{"TARIH"};
    // A doubled `''` inside a string does not close it, so the `:yok` after it is still text.
    QTest::newRow("quoted text") << "select ':yok', 'it''s :yok', :var" << "select ':yok', 'it''s :yok', ?"
                                 << QStringList{"VAR"};
    QTest::newRow("quoted identifier") << "select \"a:b\" from t where c=:C" << "select \"a:b\" from t where c=?"
                                       << QStringList{"C"};
    QTest::newRow("comments") << "select 1 -- :yok\n, :var /* :yok */" << "select 1 -- :yok\n, ? /* :yok */"
                              << QStringList{"VAR"};
    QTest::newRow("time literal") << "select '12:30'" << "select '12:30'" << QStringList{};
    // After the E prefix a backslash escapes the quote, so the string runs on past `\'` and its
    // `:yok` stays text.
    QTest::newRow("escape string") << "select E'it\\'s :yok', :var" << "select E'it\\'s :yok', ?" << QStringList{"VAR"};
    // A word ending in e directly before a quote still starts an ordinary string here, so `':x'`
    // stays as written and no marker is found.
    QTest::newRow("name ending in e") << "select kode':x'" << "select kode':x'" << QStringList{};
    // Both `$$` and tagged `$f$` bodies are skipped whole, even with a lone quote inside, and `$1`
    // is not a marker.
    QTest::newRow("dollar quoted") << "do $$ :yok $$; select $f$ ' :yok $f$, :var, $1"
                                   << "do $$ :yok $$; select $f$ ' :yok $f$, ?, $1" << QStringList{"VAR"};
    // Names may hold non-ASCII letters: Ü is kept, and the marker is listed as ÜNVAN.
    QTest::newRow("turkish name") << "where ad = :ÜNVAN" << "where ad = ?" << QStringList{"ÜNVAN"};
}

void TestNamedSql::namedSqlMarkers()
{
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, markers);
    const NamedSql named(sql);
    QCOMPARE(named.positional(), positional);
    QCOMPARE(named.markers(), markers);
}

QTEST_GUILESS_MAIN(TestNamedSql)
#include "tst_namedsql.moc"
