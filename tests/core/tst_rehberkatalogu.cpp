/*
 * Tests the lookup catalogue. For each TRehberListType, rehberTanimi gives a definition with
 * fields, source, sort field and return field, and rehberSorgusu builds a select from it. sorgu
 * lists the definition's field names and passes them on together with the typed box texts and the
 * extra restrictions. Each box with text adds one LIKE condition on the field at the same
 * position, bound as P plus the box index, with the text wrapped in percent signs. The checks also
 * require the named markers and the bound values to match one to one, keep typed text out of the
 * SQL, and make each definition name only fields it lists.
 */
#include "core/rehberkatalogu.h"
#include "db/dberror.h"
#include "db/namedsql.h"

#include <QtTest>

using namespace b2b;

// Registered so TRehberListType can serve as a test data column.
Q_DECLARE_METATYPE(TRehberListType)

namespace {

// Field list of the customer balance lookup, in definition order.
const QString kCariAlanlari = QStringLiteral("cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu,GRUBU");
// Condition added for each filled box: %1 is the field and %2 the parameter name. The same server
// function is applied to both sides of the LIKE.
const QString kEngChange = QStringLiteral("\n and dbo.af_EngChange(%1,'') LIKE dbo.af_EngChange(:%2,'')");

SqlMetni sorgu(TRehberListType kind, const QStringList &metinler, const QList<SqlKosulu> &kisit)
{
    const RehberTanimi &tanim = rehberTanimi(kind);
    QStringList alanlar;
    for (const RehberAlani &alan : tanim.alanlar)
        alanlar.append(alan.ad);
    return rehberSorgusu(alanlar, metinler, tanim.tableName, kisit, tanim.sortField);
}

// The comparison ignores case, so a definition's return or sort setting may spell a field in a
// different case.
bool alanVar(const RehberTanimi &tanim, const QString &ad)
{
    return std::any_of(tanim.alanlar.cbegin(), tanim.alanlar.cend(),
                       [&](const RehberAlani &alan) { return alan.ad.compare(ad, Qt::CaseInsensitive) == 0; });
}

} // namespace

/** The lookup's select text and the values bound to it. */
class TestRehberKatalogu : public QObject
{
    Q_OBJECT

private slots:
    void select_data();
    void select();
    void restrictionReusingABoxParameter();
    void catalogueFieldsExist_data();
    void catalogueFieldsExist();
};

void TestRehberKatalogu::select_data()
{
    QTest::addColumn<TRehberListType>("kind");
    QTest::addColumn<QStringList>("metinler");
    QTest::addColumn<QList<SqlKosulu>>("kisit");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QVariantHash>("degerler");

    // plasiyer adds fixed text with no values; ayniCari also brings a named value that must end up
    // among the bound values.
    const SqlKosulu plasiyer{QStringLiteral("AND PLASIYER_KODU='P01'"), {}};
    const SqlKosulu ayniCari{QStringLiteral("AND AYNICARI <> '' AND AYNICARI =:AYNICARI"),
                             {{QStringLiteral("AYNICARI"), QStringLiteral("AC0001")}}};

    QTest::newRow("no sort, nothing typed: the whole source")
        << TRehberListType::rbMarka << QStringList() << QList<SqlKosulu>()
        << QStringLiteral("select MARKA from VW_MARKA where 1=1") << QVariantHash();
    // Nine empty boxes add no condition, so only the restriction and ORDER BY follow "where 1=1".
    QTest::newRow("boxes empty: restricted and sorted")
        << TRehberListType::rbCari << QStringList(9, QString()) << QList<SqlKosulu>{plasiyer}
        << QStringLiteral("select %1 from VW_CARIBAKIYE where 1=1\nAND PLASIYER_KODU='P01'\n ORDER BY cari_kod").arg(kCariAlanlari)
        << QVariantHash();
    // The form hands the texts over as its connection compares them (Database::karsilastirmaMetni).
    QTest::newRow("filled boxes in order, texts as handed over")
        << TRehberListType::rbCari
        << QStringList{QString(), QStringLiteral("şİ"), QString(), QStringLiteral("ist")}
        << QList<SqlKosulu>()
        << QStringLiteral("select %1 from VW_CARIBAKIYE where 1=1").arg(kCariAlanlari)
               + kEngChange.arg(QStringLiteral("cari_isim"), QStringLiteral("P1"))
               + kEngChange.arg(QStringLiteral("il"), QStringLiteral("P3"))
               + QStringLiteral("\n ORDER BY cari_kod")
        << QVariantHash{{QStringLiteral("P1"), QStringLiteral("%şİ%")}, {QStringLiteral("P3"), QStringLiteral("%ist%")}};
    // Quotes and wildcard characters stay inside the bound value and are only wrapped in %.
    QTest::newRow("quotes and wildcards are bound, never in the text")
        << TRehberListType::rbMusteri
        << QStringList{QStringLiteral("x' or '1'='1"), QStringLiteral("50%_")}
        << QList<SqlKosulu>()
        << QStringLiteral("select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1")
               + kEngChange.arg(QStringLiteral("cari_kod"), QStringLiteral("P0"))
               + kEngChange.arg(QStringLiteral("cari_isim"), QStringLiteral("P1"))
               + QStringLiteral("\n ORDER BY cari_kod")
        << QVariantHash{{QStringLiteral("P0"), QStringLiteral("%x' or '1'='1%")}, {QStringLiteral("P1"), QStringLiteral("%50%_%")}};
    // Restrictions follow one newline and are concatenated with no space between them, so each
    // restriction text must bring its own leading AND and spacing.
    QTest::newRow("restrictions joined without separator, their values bound")
        << TRehberListType::rbMusteri << QStringList{QString(), QStringLiteral("oto")}
        << QList<SqlKosulu>{plasiyer, ayniCari}
        << QStringLiteral("select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1")
               + kEngChange.arg(QStringLiteral("cari_isim"), QStringLiteral("P1"))
               + QStringLiteral("\nAND PLASIYER_KODU='P01'AND AYNICARI <> '' AND AYNICARI =:AYNICARI\n ORDER BY cari_kod")
        << QVariantHash{{QStringLiteral("P1"), QStringLiteral("%oto%")}, {QStringLiteral("AYNICARI"), QStringLiteral("AC0001")}};
    // A sort field may carry a direction, which is kept as written in ORDER BY.
    QTest::newRow("descending sort text kept")
        << TRehberListType::rbMusteriSiparis << QStringList() << QList<SqlKosulu>()
        << QStringLiteral("select FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH from VW_MUSTERI_SIPARIS where 1=1\n ORDER BY TARIH DESC")
        << QVariantHash();
}

void TestRehberKatalogu::select()
{
    QFETCH(TRehberListType, kind);
    QFETCH(QStringList, metinler);
    QFETCH(QList<SqlKosulu>, kisit);
    QFETCH(QString, metin);
    QFETCH(QVariantHash, degerler);

    const SqlMetni sonuc = sorgu(kind, metinler, kisit);
    QCOMPARE(sonuc.metin, metin);
    QCOMPARE(sonuc.degerler, degerler);

    // Every parameter of the text has a value and every value a parameter.
    QStringList isaretler = NamedSql(sonuc.metin).markers();
    // A marker may appear more than once, so duplicates are removed before the sets are compared.
    isaretler.removeDuplicates();
    QStringList adlar = sonuc.degerler.keys();
    isaretler.sort();
    adlar.sort();
    QCOMPARE(isaretler, adlar);
    for (const QString &yazilan : std::as_const(metinler))
        QVERIFY2(yazilan.isEmpty() || !sonuc.metin.contains(yazilan), qPrintable(yazilan));
}

void TestRehberKatalogu::restrictionReusingABoxParameter()
{
    // The restriction binds p0, which clashes with P0 of the first box once that box holds text,
    // so sorgu must throw DbError. The value is later found under P0, so parameter names are
    // compared and stored in upper case.
    const SqlKosulu kosul{QStringLiteral("AND GRUBU = :p0"), {{QStringLiteral("p0"), QStringLiteral("BAYİ")}}};
    QVERIFY_THROWS_EXCEPTION(DbError, sorgu(TRehberListType::rbCari, {QStringLiteral("120")}, {kosul}));
    // With the first box empty the name is free.
    QCOMPARE(sorgu(TRehberListType::rbCari, {}, {kosul}).degerler.value(QStringLiteral("P0")), QVariant(QStringLiteral("BAYİ")));
}

void TestRehberKatalogu::catalogueFieldsExist_data()
{
    QTest::addColumn<TRehberListType>("kind");
    // One row for each enum value from 0 up to rbMarka. The index is added to the row name so that
    // kinds sharing a title still get distinct rows.
    for (int i = 0; i <= static_cast<int>(TRehberListType::rbMarka); ++i) {
        const auto kind = static_cast<TRehberListType>(i);
        QTest::newRow(qPrintable(rehberTanimi(kind).baslik + QString::number(i))) << kind;
    }
}

void TestRehberKatalogu::catalogueFieldsExist()
{
    QFETCH(TRehberListType, kind);
    const RehberTanimi &tanim = rehberTanimi(kind);
    QVERIFY(alanVar(tanim, tanim.returnField));
    QVERIFY(tanim.focusControlName.isEmpty() || alanVar(tanim, tanim.focusControlName));
    // A sort field may end with a direction, so only its first word must be a listed field.
    QVERIFY(tanim.sortField.isEmpty() || alanVar(tanim, tanim.sortField.section(QLatin1Char(' '), 0, 0)));
    // The source text ends in "where 1=1", so each further condition can be appended starting with
    // a newline and AND.
    QVERIFY(tanim.tableName.endsWith(QStringLiteral("1=1")));
}

QTEST_APPLESS_MAIN(TestRehberKatalogu)
#include "tst_rehberkatalogu.moc"
