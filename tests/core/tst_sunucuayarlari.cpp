/*
 * Tests how SunucuAyarlari loads the server's settings row into TProperties and AyarEtkileri, and
 * also tests DovizKuru and SevkSubeleri, against a test database. initTestCase opens the
 * administrator connection once and makes it a client. Before each case, init creates fresh
 * properties and begins a transaction that cleanup rolls back, so updates, dropped NOT NULL
 * constraints and dropped columns stay within that case. A case changes the row with guncelle,
 * which goes through kurulum as administrator, and then calls yukle. yukle resets mEtkiler and
 * returns it only when the load reports success. alan turns a field or effect name from a data row
 * into the loaded value it names.
 */
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include "core/sunucuayarlari.h"
#include "core/textcodec.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace b2b;

namespace {

using Alan = std::function<QVariant(const TProperties &, const AyarEtkileri &)>;

// Wraps an optional colour so QCOMPARE can print it. An empty optional becomes an invalid
// QVariant, and a set one keeps its number, 0 included.
QVariant renk(const std::optional<quint32> &deger)
{
    return deger ? QVariant(*deger) : QVariant();
}

/** What the load made of a column, by the name of the field or effect it fills. */
QVariant alan(const QString &ad, const TProperties &p, const AyarEtkileri &e)
{
    // Built on the first call. value(ad) on a name not listed returns an empty std::function, and
    // calling an empty std::function throws std::bad_function_call, so every alanAdi and
    // oncekiAlan used by the data rows must appear here.
    static const QHash<QString, Alan> alanlar = {
        {QStringLiteral("vtHostName"), [](auto &p, auto &) { return QVariant(p.vtHostName); }},
        {QStringLiteral("vtPassword"), [](auto &p, auto &) { return QVariant(p.vtPassword); }},
        {QStringLiteral("AktarimSirketi"), [](auto &p, auto &) { return QVariant(p.AktarimSirketi); }},
        {QStringLiteral("Company"), [](auto &p, auto &) { return QVariant(p.Company); }},
        {QStringLiteral("FaturaMesaj"), [](auto &p, auto &) { return QVariant(p.FaturaMesaj); }},
        {QStringLiteral("Vade_Mesaj"), [](auto &p, auto &) { return QVariant(p.Vade_Mesaj); }},
        {QStringLiteral("SanalPosUrl"), [](auto &p, auto &) { return QVariant(p.SanalPosUrl); }},
        {QStringLiteral("SiparisLimitTutar"), [](auto &p, auto &) { return QVariant(p.SiparisLimitTutar); }},
        {QStringLiteral("DovizVisible"), [](auto &p, auto &) { return QVariant(p.DovizVisible); }},
        {QStringLiteral("SeriOtomatik"), [](auto &p, auto &) { return QVariant(p.SeriOtomatik); }},
        {QStringLiteral("FooterIsActive"), [](auto &p, auto &) { return QVariant(p.FooterIsActive); }},
        {QStringLiteral("ISKATALOG"), [](auto &, auto &e) { return QVariant(e.ISKATALOG); }},
        {QStringLiteral("PRG_BILGI"), [](auto &, auto &e) { return QVariant(e.PRG_BILGI); }},
        {QStringLiteral("IadeUrl"), [](auto &p, auto &) { return QVariant(p.IadeUrl); }},
        {QStringLiteral("MUSTERIISIM"), [](auto &, auto &e) { return QVariant(e.MUSTERIISIM); }},
        {QStringLiteral("USTBANNER"), [](auto &, auto &e) { return QVariant(e.USTBANNER); }},
    };
    return alanlar.value(ad)(p, e);
}

} // namespace

/**
 * The settings row against a copy of the demo data. Every case changes the row inside a
 * transaction that cleanup() rolls back, column drops included.
 */
class TestSunucuAyarlari : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void demoSatiriOkunur();
    void sutunOkuma_data();
    void sutunOkuma();
    void bannerTekrari_data();
    void bannerTekrari();
    void yaslandirmaCiksinUstunde_data();
    void yaslandirmaCiksinUstunde();
    void renkler();
    void satirYoksa();
    void eksikSutundaDurur_data();
    void eksikSutundaDurur();
    void dovizKuru();
    void sevkSubeleri_data();
    void sevkSubeleri();

private:
    void guncelle(const QString &sutun, const QVariant &deger);
    std::optional<AyarEtkileri> yukle();
    /** What the last load read, also when it stopped at a column. */
    AyarEtkileri mEtkiler;

    // Owns the test database for the whole run and is created once in initTestCase.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // The one connection every case uses, opened as administrator and then made a client.
    Database mDb;
    // Gives each fresh TProperties a folder, so nothing is read from or written to the user's own
    // locations.
    QTemporaryDir mKlasor;
    // Replaced in init, so values a previous case loaded cannot satisfy a later comparison.
    std::unique_ptr<TProperties> mProps;
};

namespace {

/** A statement of the test's own set-up (the settings row as the office keeps it), run as the administrator. */
void kurulum(Database &db, const QString &sql, const QVariant &deger = QVariant())
{
    // The guard lives until the function returns, so both the bind and the exec run under it.
    test::YoneticiOlarak yonetici(db);
    Query q(db, sql);
    // The value is bound only when the statement names :DEGER, so ALTER and DELETE statements run
    // without a binding.
    if (sql.contains(QLatin1String(":DEGER")))
        q.bind(QStringLiteral("DEGER"), deger);
    q.exec();
}

} // namespace

void TestSunucuAyarlari::initTestCase()
{
    // Keeps QStandardPaths away from the user's real directories while the tests run.
    QStandardPaths::setTestModeEnabled(true);
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb.open(mTestDb->yonetici());
    // Done once, because every case only begins and rolls back a transaction on this same
    // connection.
    test::istemciOl(mDb, QStringLiteral("120.01.0001"));
}

void TestSunucuAyarlari::init()
{
    mProps = std::make_unique<TProperties>(mKlasor.path());
    // Everything a case changes, including ALTER TABLE, is undone by the rollback in cleanup.
    mDb.begin();
}

void TestSunucuAyarlari::cleanup()
{
    mDb.rollback();
}

// The column name goes into the SQL text and the value is bound. Both the constraint drop and the
// update happen inside the case's transaction, so the rollback restores the schema too.
void TestSunucuAyarlari::guncelle(const QString &sutun, const QVariant &deger)
{
    // A NULL in a column the schema keeps NOT NULL: how an older server's row may look.
    if (deger.isNull())
        kurulum(mDb, QStringLiteral("ALTER TABLE tb_ayarlar ALTER COLUMN %1 DROP NOT NULL").arg(sutun));
    kurulum(mDb, QStringLiteral("UPDATE tb_ayarlar SET %1 = :DEGER").arg(sutun), deger);
}

std::optional<AyarEtkileri> TestSunucuAyarlari::yukle()
{
    // Cleared before each load, because a load that fails still leaves in mEtkiler what it read so
    // far, and eksikSutundaDurur inspects that.
    mEtkiler = AyarEtkileri();
    if (!SunucuAyarlari(mDb, *mProps, mEtkiler))
        return std::nullopt;
    return mEtkiler;
}

void TestSunucuAyarlari::demoSatiriOkunur()
{
    // Every column the load names exists in the server's table.
    const auto etkiler = yukle();
    // Any column the load names but the table lacks makes the load throw (see eksikSutundaDurur),
    // so reaching this check means every such column exists.
    QVERIFY(etkiler);
    QCOMPARE(mProps->Company, QStringLiteral("Altınçark Otomotiv Yedek Parça Dağıtım A.Ş. - B2B Sipariş Sistemi"));
    QCOMPARE(mProps->StokDurumCaption3, QStringLiteral("İZMİR"));
    QCOMPARE(mProps->KargoLimitTutar, 1500.0);
    QVERIFY(!etkiler->POS_IMAGE.isEmpty());
    QVERIFY(etkiler->POS_IMAGE.startsWith("\x89PNG"));
}

void TestSunucuAyarlari::sutunOkuma_data()
{
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QString>("alanAdi");
    QTest::addColumn<QVariant>("beklenen");
    const QVariant yok;
    const QVariant acik(true), kapali(false);
    // Only a capital "E" switches a flag on. Lower-case "e", "H" and NULL all read as false.
    QTest::newRow("E-flag E") << "MUSTERIISIM" << QVariant("E") << "MUSTERIISIM" << acik;
    QTest::newRow("E-flag lower-case e") << "MUSTERIISIM" << QVariant("e") << "MUSTERIISIM" << kapali;
    QTest::newRow("E-flag H") << "USTBANNER" << QVariant("H") << "USTBANNER" << kapali;
    // NULL reaches a NOT NULL column only because guncelle drops the constraint first.
    QTest::newRow("E-flag NULL") << "SERIOTOGELSIN" << yok << "SeriOtomatik" << kapali;
    QTest::newRow("E-flag into a setting") << "SERIOTOGELSIN" << QVariant("E") << "SeriOtomatik" << acik;
    QTest::newRow("footer flag") << "ALTBANNER" << QVariant("E") << "FooterIsActive" << acik;
    QTest::newRow("bit true") << "DOVIZ_ISVISIBLE" << acik << "DovizVisible" << acik;
    QTest::newRow("bit false") << "DOVIZ_ISVISIBLE" << kapali << "DovizVisible" << kapali;
    // A NULL bit reads as false rather than failing the load.
    QTest::newRow("bit NULL") << "DOVIZ_ISVISIBLE" << yok << "DovizVisible" << kapali;
    QTest::newRow("bit into an effect") << "ISKATALOG" << kapali << "ISKATALOG" << kapali;
    // Written into the settings row, the ERP password moves where only the server's owner reads it.
    QTest::newRow("ERP password stays on the server") << "VTSUNUCU_PASSWORD" << QVariant(Kodla(QStringLiteral("Gizli Şifre 7")))
                                                      << "vtPassword" << QVariant(QString());
    // A NULL text column gives an empty string in the property.
    QTest::newRow("text NULL") << "PRG_BASLIK" << yok << "Company" << QVariant(QString());
    QTest::newRow("real") << "SIPARIS_LIMITTUTAR" << QVariant(1234.56) << "SiparisLimitTutar" << QVariant(1234.56);
}

void TestSunucuAyarlari::sutunOkuma()
{
    QFETCH(QString, sutun);
    QFETCH(QVariant, deger);
    QFETCH(QString, alanAdi);
    QFETCH(QVariant, beklenen);
    guncelle(sutun, deger);
    // The row is loaded after the update, inside the same transaction, so the load sees the new
    // value.
    const auto etkiler = yukle();
    QVERIFY(etkiler);
    QCOMPARE(alan(alanAdi, *mProps, *etkiler), beklenen);
}

void TestSunucuAyarlari::bannerTekrari_data()
{
    QTest::addColumn<int>("tekrar");
    QTest::addColumn<int>("beklenen");
    // Banner repeat counts below 100 are raised to 100, and 100 or more are kept. For example, 30
    // gives 100, 99 gives 100 and 150 gives 150, for all three banner properties.
    QTest::newRow("30 raised") << 30 << 100;
    QTest::newRow("99 raised") << 99 << 100;
    QTest::newRow("100 kept") << 100 << 100;
    QTest::newRow("150 kept") << 150 << 150;
}

void TestSunucuAyarlari::bannerTekrari()
{
    QFETCH(int, tekrar);
    QFETCH(int, beklenen);
    guncelle(QStringLiteral("BANNER_TEKRAR"), tekrar);
    // A text repeat of 7 stays 7, which shows that the floor of 100 applies only to the banner
    // count.
    guncelle(QStringLiteral("YAZI_TEKRAR"), 7);
    QVERIFY(yukle());
    QCOMPARE(mProps->BannerLeftTekrar, beklenen);
    QCOMPARE(mProps->BannerRightTekrar, beklenen);
    QCOMPARE(mProps->FootherTekrar, beklenen);
    QCOMPARE(mProps->YYaziTekrar, 7);
}

void TestSunucuAyarlari::yaslandirmaCiksinUstunde_data()
{
    QTest::addColumn<bool>("yaslandirma");
    QTest::addColumn<QString>("ciksin");
    QTest::addColumn<bool>("beklenen");
    // YASLANDIRMACIKSIN decides over the YASLANDIRMA bit. The bit on with flag "H" gives false,
    // and the bit off with "E" gives true.
    QTest::newRow("bit on, flag H") << true << "H" << false;
    QTest::newRow("bit off, flag E") << false << "E" << true;
}

void TestSunucuAyarlari::yaslandirmaCiksinUstunde()
{
    QFETCH(bool, yaslandirma);
    QFETCH(QString, ciksin);
    QFETCH(bool, beklenen);
    guncelle(QStringLiteral("YASLANDIRMA"), yaslandirma);
    guncelle(QStringLiteral("YASLANDIRMACIKSIN"), ciksin);
    QVERIFY(yukle());
    QCOMPARE(mProps->Yaslandirma, beklenen);
}

void TestSunucuAyarlari::renkler()
{
    // 0x00FFFF comes back as is, and a NULL leaves RENK2 unset.
    guncelle(QStringLiteral("RENK1"), 0x00FFFF);
    guncelle(QStringLiteral("RENK2"), QVariant());
    guncelle(QStringLiteral("RENK3"), 0);
    const auto etkiler = yukle();
    QVERIFY(etkiler);
    QCOMPARE(renk(etkiler->RENK1), QVariant(quint32(0x00FFFF)));
    QVERIFY(!etkiler->RENK2);
    // Black is a colour, not a missing one.
    QCOMPARE(renk(etkiler->RENK3), QVariant(quint32(0)));
}

void TestSunucuAyarlari::satirYoksa()
{
    // With no row, the load returns false and the checked properties stay equal to a fresh
    // TProperties, so nothing was written into them.
    kurulum(mDb, QStringLiteral("DELETE FROM tb_ayarlar"));
    QVERIFY(!yukle());
    const TProperties varsayilan(mKlasor.path());
    QCOMPARE(mProps->Company, varsayilan.Company);
    QCOMPARE(mProps->BannerLeftTekrar, varsayilan.BannerLeftTekrar);
    QCOMPARE(mProps->YaziHizi, varsayilan.YaziHizi);
    QCOMPARE(mProps->Yaslandirma, varsayilan.Yaslandirma);
    QCOMPARE(mProps->EuroID, varsayilan.EuroID);
    QCOMPARE(mProps->MusteriID, varsayilan.MusteriID);
}

void TestSunucuAyarlari::eksikSutundaDurur_data()
{
    QTest::addColumn<QString>("dusen");
    QTest::addColumn<QString>("onceki");
    QTest::addColumn<QString>("oncekiAlan");
    QTest::addColumn<QString>("sonraki");
    QTest::addColumn<QString>("sonrakiAlan");
    // Each row drops one column. onceki is a column read before it, whose new value must already
    // have arrived. sonraki is a column read after it, which must still be empty. The first and
    // last rows have no neighbour on one side.
    QTest::newRow("first column") << "teccat_adres" << QString() << QString() << "PRG_BASLIK" << "Company";
    QTest::newRow("a middle column") << "VTSUNUCU_USER" << "VTSUNUCU_ADRES" << "vtHostName" << "vtsunucu_dbase"
                                     << "AktarimSirketi";
    QTest::newRow("the banner count") << "BANNER_TEKRAR" << "FATURA_MESAJ" << "FaturaMesaj" << "VADE_MESAJ"
                                      << "Vade_Mesaj";
    QTest::newRow("a window effect before it stays") << "IS_COKLUSUBE" << "PRG_BILGI" << "PRG_BILGI" << "IADEURL"
                                                    << "IadeUrl";
    QTest::newRow("last column") << "USTBANNER" << "SANALPOS_WEB_ADRESYENI" << "SanalPosUrl" << QString()
                                 << QString();
}

void TestSunucuAyarlari::eksikSutundaDurur()
{
    QFETCH(QString, dusen);
    QFETCH(QString, onceki);
    QFETCH(QString, oncekiAlan);
    QFETCH(QString, sonraki);
    QFETCH(QString, sonrakiAlan);
    // The same value goes into both neighbours, so only the order in which the load reads them
    // decides which one shows up.
    const QString yeni = QStringLiteral("yeni değer");
    if (!onceki.isEmpty())
        guncelle(onceki, yeni);
    if (!sonraki.isEmpty())
        guncelle(sonraki, yeni);
    kurulum(mDb, QStringLiteral("ALTER TABLE tb_ayarlar DROP COLUMN %1").arg(dusen));

    // The load must throw a DbError of kind Usage whose text names the dropped column. If it
    // returns instead, the case fails.
    try {
        yukle();
        QFAIL("the load went past a missing column");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Usage);
        QVERIFY2(e.text().contains(dusen, Qt::CaseInsensitive), qPrintable(e.text()));
    }
    // mProps and mEtkiler keep what was read before the throw. The later field is still empty
    // because mProps was created fresh in init.
    if (!onceki.isEmpty())
        QCOMPARE(alan(oncekiAlan, *mProps, mEtkiler), QVariant(yeni));
    if (!sonraki.isEmpty())
        QCOMPARE(alan(sonrakiAlan, *mProps, mEtkiler), QVariant(QString()));
}

void TestSunucuAyarlari::dovizKuru()
{
    kurulum(mDb, QStringLiteral("UPDATE tb_doviz SET DOVIZ_DEGER = 41.2037 WHERE DOVIZ_ID = 2"));
    // An unknown currency ID gives 0.0, not an error.
    QCOMPARE(DovizKuru(mDb, 2), 41.2037);
    QCOMPARE(DovizKuru(mDb, 9999), 0.0);
}

void TestSunucuAyarlari::sevkSubeleri_data()
{
    QTest::addColumn<bool>("cokluSube");
    QTest::addColumn<bool>("ayarSatiriVar");
    QTest::addColumn<QStringList>("beklenen");
    // The demo's branches; the server gives them in no particular order.
    const QStringList subeler = {QStringLiteral("Ankara Şube|13|3"), QStringLiteral("Merkez Depo|01|1"),
                                 QStringLiteral("İzmir Şube|24|4")};
    // With several branches the list comes from the branches themselves, whether or not the
    // settings row exists.
    QTest::newRow("several branches") << true << true << subeler;
    QTest::newRow("several branches, no settings row") << true << false << subeler;
    // With a single branch the list holds only the settings row's branch. The value "312" is
    // SUBE_KODU 3 followed by DEPO_KODU 12, the tag is 12 and the caption is SUBE_ADI.
    QTest::newRow("the settings row's branch") << false << true << QStringList{QStringLiteral("Kuzey Depo|312|12")};
    QTest::newRow("no settings row") << false << false << QStringList();
}

void TestSunucuAyarlari::sevkSubeleri()
{
    QFETCH(bool, cokluSube);
    QFETCH(bool, ayarSatiriVar);
    QFETCH(QStringList, beklenen);
    // A two-digit warehouse shows that the value is the two codes side by side.
    guncelle(QStringLiteral("SUBE_KODU"), 3);
    guncelle(QStringLiteral("DEPO_KODU"), 12);
    guncelle(QStringLiteral("SUBE_ADI"), QStringLiteral("Kuzey Depo"));
    // The row is deleted after the updates, so in the single-branch case no entry comes back.
    if (!ayarSatiriVar)
        kurulum(mDb, QStringLiteral("DELETE FROM tb_ayarlar"));

    QStringList okunan;
    for (const SevkSubesi &sube : SevkSubeleri(mDb, cokluSube))
        okunan.append(QStringLiteral("%1|%2|%3").arg(sube.caption, sube.value).arg(sube.tag));
    // Sorted because the server returns branches in no set order. The expected list is written
    // already sorted.
    okunan.sort();
    QCOMPARE(okunan, beklenen);
}

QTEST_GUILESS_MAIN(TestSunucuAyarlari)
#include "tst_sunucuayarlari.moc"
