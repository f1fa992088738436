/*
 * Exercises the server procedures behind messages, marquee texts and representative notices, on a
 * test database whose message tables are emptied and refilled with fixture rows. Two connections
 * share that database: mYonetici, opened with the administrator info, writes the fixture and reads
 * or rewinds display records, while mDb is logged in as each addressee in turn before a procedure
 * runs. Message keys, marquee texts and notice titles name the case they stand for, and expected
 * lists are compared in the server's order. Display records in tb_reklamdetay persist across
 * slots, so periodicMessageRepeats and secondChannelIsQueuedAndUpdated use terminals 3 and 4,
 * which no other slot uses.
 */
#include "content/mesajlar.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

// Registers MesajAlicisi with the meta-type system so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(MesajAlicisi)

/**
 * The server side of messages, marquee texts and notices: who gets what, when a periodic
 * message comes again, and what closing a message records.
 */
class TestMesajProsedurleri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addressing_data();
    void addressing();
    void representativeLoginBeforeCustomer();
    void periodicMessageRepeats();
    void loginMessageRecordsNothing();
    void secondChannelIsQueuedAndUpdated();
    void marqueeTexts_data();
    void marqueeTexts();
    void notices_data();
    void notices();

private:
    // Returns the INCKEYNO of each row the named procedure gives for the addressee, in the order
    // the server returns them.
    QList<int> anahtarlar(const QString &prosedur, const MesajAlicisi &alici, const QString &yeri = {});
    /** Logs the program's connection in as the addressee (a representative named by his code as TPLS). */
    void giris(const MesajAlicisi &alici);
    // Counts every display record through the administrator connection, whatever session mDb is
    // in.
    int detaySayisi();
    /** Moves the last display of a message to minutes ago. */
    void gosterimiGeriAl(int reklamId, const QString &kod, int dakika);

    std::unique_ptr<test::TestDatabase> mTestDb;
    // Administrator connection that writes the fixture and reads or rewrites display records,
    // independent of the session on mDb.
    Database mYonetici;
    // The program's connection; giris logs it in as the addressee before each procedure call.
    Database mDb;
};

namespace {

// A customer addressee: no representative code, the given account, and terminal 1 unless another
// is given.
MesajAlicisi musteri(const QString &kod, int terminal = 1)
{
    return {QString(), kod, terminal};
}

// A representative addressee on terminal 1; the code may be a login code such as TPLS or an own
// code such as T01.
MesajAlicisi plasiyer(const QString &kod)
{
    return {kod, QString(), 1};
}

} // namespace

void TestMesajProsedurleri::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    // Fixture rows go in through mYonetici before mDb runs any procedure.
    mYonetici.open(mTestDb->yonetici());
    mDb.open(mTestDb->info());
    // The demo's messages go; the fixture's own make every case visible. Two representatives
    // (TPLS logs in for T01), a customer of each. Dates are relative to now; keys name the case.
    mYonetici.betik(QStringLiteral(R"(
        DELETE FROM tb_reklamdetay; DELETE FROM tb_reklam; DELETE FROM tb_yuruyenyazi; DELETE FROM tb_plasiyerbildirim;
        INSERT INTO tb_plskayit (KOD, ACIKLAMA) VALUES ('T01', 'Deneme Temsilci'), ('T02', 'Öteki Temsilci');
        INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu) VALUES ('TPLS', 'T01'), ('TPL2', 'T02');
        INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu)
        VALUES ('T.0001', 'Deneme Bayi', 'T01'), ('T.0002', 'Öteki Bayi', 'T02');
        INSERT INTO tb_reklam (INCKEYNO, TIP, ACIKLAMA, KANAL, YERI, HEDEF, CARI_KOD, PLASIYER_KODU, TERMINAL_NO,
                               TEKRAR_DAKIKA, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES
         (101, 'M', 'herkese, girişte', 1, 'A', 'H', NULL, NULL, NULL, 0, now() - interval '5 days', now() + interval '5 days'),
         (102, 'M', 'müşterilere', 1, 'P', 'C', NULL, NULL, NULL, 0, now() - interval '5 days', now() + interval '5 days'),
         (103, 'M', 'temsilcilere, her yerde', 1, 'H', 'P', NULL, NULL, NULL, 0, now() - interval '1 day', now() + interval '5 days'),
         (104, 'M', 'T.0001''e', 1, 'P', 'C', 'T.0001', NULL, NULL, 0, now() - interval '3 days', now() + interval '5 days'),
         (105, 'M', 'T01 ve müşterilerine', 1, 'P', 'H', NULL, 'T01', NULL, 0, now() - interval '2 days', now() + interval '5 days'),
         (106, 'M', 'terminal 2', 1, 'P', 'H', NULL, NULL, 2, 0, now() - interval '5 days', now() + interval '5 days'),
         (107, 'M', 'süresi geçmiş', 1, 'H', 'H', NULL, NULL, NULL, 0, now() - interval '9 days', now() - interval '1 day'),
         (108, 'M', 'henüz başlamamış', 1, 'H', 'H', NULL, NULL, NULL, 0, now() + interval '1 day', now() + interval '5 days'),
         (109, 'R', 'saatte bir', 1, 'P', 'C', NULL, NULL, NULL, 60, now() - interval '4 days', now() + interval '5 days'),
         (201, 'M', 'ikinci kanal, bir kez', 2, 'P', 'C', NULL, NULL, NULL, 0, now() - interval '5 days', now() + interval '5 days'),
         (202, 'M', 'ikinci kanal, yarım saatte', 2, 'P', 'H', NULL, NULL, NULL, 30, now() - interval '5 days', now() + interval '5 days'),
         (203, 'M', 'ikinci kanal, süresi geçmiş', 2, 'P', 'H', NULL, NULL, NULL, 0, now() - interval '9 days', now() - interval '1 day');
        INSERT INTO tb_yuruyenyazi (YAZI, SURE, HEDEF, CARI_KOD, PLASIYER_KODU, SIRA, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES
         ('herkese', 10, 'H', NULL, NULL, 2, now() - interval '1 day', now() + interval '1 day'),
         ('müşterilere', 15, 'C', NULL, NULL, 1, now() - interval '1 day', now() + interval '1 day'),
         ('T.0001''e', 20, 'C', 'T.0001', NULL, 3, now() - interval '1 day', now() + interval '1 day'),
         ('temsilcilere', 25, 'P', NULL, NULL, 4, now() - interval '1 day', now() + interval '1 day'),
         ('süresi geçmiş', 5, 'H', NULL, NULL, 0, now() - interval '3 days', now() - interval '1 day');
        INSERT INTO tb_plasiyerbildirim (BASLIK, ACIKLAMA, PLASIYER_KODU, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES
         ('Genel', 'herkese', NULL, now() - interval '3 days', now() + interval '1 day'),
         ('T01', 'yalnız T01', 'T01', now() - interval '1 day', now() + interval '1 day'),
         ('T02', 'yalnız T02', 'T02', now() - interval '2 days', now() + interval '1 day'),
         ('Eski', 'süresi geçmiş', NULL, now() - interval '3 days', now() - interval '1 day');
    )"));
}

void TestMesajProsedurleri::cleanupTestCase()
{
    // Both connections close before the database is released.
    mDb.close();
    mYonetici.close();
    mTestDb.reset();
}

// Representatives log in with the flag set, T01 through its login code TPLS and any other code as
// given; customers log in with their account, falling back to T.0001 for an empty addressee, so
// even the nobody case runs in a customer session.
void TestMesajProsedurleri::giris(const MesajAlicisi &alici)
{
    if (!alici.plaKodu.isEmpty())
        test::oturumAc(mDb, alici.plaKodu == QLatin1String("T01") ? QStringLiteral("TPLS") : alici.plaKodu, true);
    else
        test::oturumAc(mDb, alici.cariKod.isEmpty() ? QStringLiteral("T.0001") : alici.cariKod);
}

QList<int> TestMesajProsedurleri::anahtarlar(const QString &prosedur, const MesajAlicisi &alici, const QString &yeri)
{
    // Logs in first, so the session belongs to the same addressee as the bound fields.
    giris(alici);
    ProcedureCall call(mDb, prosedur);
    call.input(QStringLiteral("PLAKODU"), alici.plaKodu)
        .input(QStringLiteral("CARIKOD"), alici.cariKod)
        .input(QStringLiteral("TERMINALNO"), alici.terminalNo);
    // YERI is bound only when given; secondChannelIsQueuedAndUpdated calls ap_GetMessage2 without
    // it.
    if (!yeri.isEmpty())
        call.input(QStringLiteral("YERI"), yeri);
    // The rows are read from the Query that call owns, so the reference is used only while call is
    // alive.
    Query &q = call.exec().rows();
    QList<int> sonuc;
    while (q.next())
        sonuc.append(q.integer(QStringLiteral("INCKEYNO")));
    return sonuc;
}

int TestMesajProsedurleri::detaySayisi()
{
    Query q(mYonetici, QStringLiteral("SELECT count(*) AS n FROM tb_reklamdetay"));
    q.exec();
    q.next();
    // count(*) returns exactly one row, so the result of next is not checked.
    return q.integer(QStringLiteral("n"));
}

void TestMesajProsedurleri::gosterimiGeriAl(int reklamId, const QString &kod, int dakika)
{
    // Sets GOSTERIM_ZAMANI to LOCALTIMESTAMP minus the given minutes for that message and
    // addressee on every terminal; 61 puts the last display just over an hour back.
    Query(mYonetici, QStringLiteral("UPDATE tb_reklamdetay SET GOSTERIM_ZAMANI = LOCALTIMESTAMP - :DAKIKA * interval '1 minute' "
                              "WHERE REKLAM_ID = :ID AND MUSTERI_ID = :KOD"))
        .bind(QStringLiteral("DAKIKA"), dakika)
        .bind(QStringLiteral("ID"), reklamId)
        .bind(QStringLiteral("KOD"), kod)
        .exec();
}

void TestMesajProsedurleri::addressing_data()
{
    QTest::addColumn<MesajAlicisi>("alici");
    QTest::addColumn<QString>("yeri");
    QTest::addColumn<QList<int>>("beklenen"); // in the order the server gives them

    // Messages narrowed to the caller come first, then the newest.
    QTest::newRow("customer at login") << musteri("T.0001") << "A" << QList<int>{101};
    // Worked order: 105 (for T01's customers) and 104 (for T.0001) are narrowed to the caller and
    // come first, newest start first; then 109, started 4 days ago, and 102, started 5 days ago.
    QTest::newRow("customer, periodic") << musteri("T.0001") << "P" << QList<int>{105, 104, 109, 102};
    QTest::newRow("customer of another representative") << musteri("T.0002") << "P" << QList<int>{109, 102};
    // On terminal 2 the terminal-bound 106 joins the narrowed group, ahead of 109 even though 109
    // started later.
    QTest::newRow("customer on terminal 2") << musteri("T.0001", 2) << "P" << QList<int>{105, 104, 106, 109, 102};
    // 107 has expired and 108 has not started, so neither appears for any addressee.
    QTest::newRow("representative at login") << plasiyer("TPLS") << "A" << QList<int>{103, 101};
    QTest::newRow("representative by login code, periodic") << plasiyer("TPLS") << "P" << QList<int>{105, 103};
    QTest::newRow("representative by own code") << plasiyer("T01") << "P" << QList<int>{105, 103};
    QTest::newRow("other representative") << plasiyer("TPL2") << "P" << QList<int>{103};
    // The empty addressee is still logged in as T.0001 through giris, yet gets nothing, so the
    // result follows the bound fields rather than the session.
    QTest::newRow("nobody") << MesajAlicisi{} << "A" << QList<int>{};
}

void TestMesajProsedurleri::addressing()
{
    QFETCH(MesajAlicisi, alici);
    QFETCH(QString, yeri);
    QFETCH(QList<int>, beklenen);

    QCOMPARE(anahtarlar(QStringLiteral("ap_GetMessage"), alici, yeri), beklenen);
}

// The user record becomes an addressee through MesajAlicisi::kullanici; the login message must be
// 103, for representatives, ahead of 101 for everyone, and yeri comes back as A although 103 is
// stored with H.
void TestMesajProsedurleri::representativeLoginBeforeCustomer()
{
    TProgramUser user;
    user.Plasiyermi = QStringLiteral("E");
    user.PlasiyerKodu = QStringLiteral("TPLS");
    giris(plasiyer(QStringLiteral("TPLS")));
    const std::optional<Mesaj> mesaj = GirisMesaji(mDb, MesajAlicisi::kullanici(user));
    QVERIFY(mesaj);
    QCOMPARE(mesaj->inckeyno, 103);
    QCOMPARE(mesaj->tip, QStringLiteral("M"));
    QCOMPARE(mesaj->metin, QStringLiteral("temsilcilere, her yerde"));
    QCOMPARE(mesaj->yeri, QStringLiteral("A"));
}

void TestMesajProsedurleri::periodicMessageRepeats()
{
    // Each closed message is recorded and not offered again; the hourly one comes back
    // after an hour, the others never.
    const MesajAlicisi alici = musteri("T.0002", 3);
    // Logs in once; PeriyodikMesaj and GosterimKaydet then run in this session.
    giris(alici);
    QList<int> gosterilen;
    // Repeats until no message is left, recording each one; the size guard stops the loop if a
    // recorded message were offered again.
    while (const std::optional<Mesaj> mesaj = PeriyodikMesaj(mDb, alici)) {
        QVERIFY2(gosterilen.size() < 5, "a recorded message came again");
        // Every first-channel message comes as INSERT, and closing it leaves a record, as the
        // query below shows.
        QCOMPARE(mesaj->islem, QStringLiteral("INSERT"));
        gosterilen.append(mesaj->inckeyno);
        GosterimKaydet(mDb, alici, *mesaj);
    }
    QCOMPARE(gosterilen, (QList<int>{109, 102}));

    // Runs on mDb, so it sees what this session may see: one record per closed message, each with
    // a display time.
    Query kayit(mDb, QStringLiteral("SELECT REKLAM_ID, GOSTERIM_ZAMANI FROM tb_reklamdetay "
                                    "WHERE MUSTERI_ID = 'T.0002' AND TERMINAL_NO = 3 ORDER BY REKLAM_ID"));
    kayit.exec();
    QVERIFY(kayit.next());
    QCOMPARE(kayit.integer(QStringLiteral("REKLAM_ID")), 102);
    QVERIFY(!kayit.value(QStringLiteral("GOSTERIM_ZAMANI")).isNull());
    QVERIFY(kayit.next());
    QCOMPARE(kayit.integer(QStringLiteral("REKLAM_ID")), 109);
    QVERIFY(!kayit.next());

    // Records are the session's own: another customer reads none of them.
    giris(musteri(QStringLiteral("T.0001")));
    // With mDb logged in as T.0001, the count over the records of T.0002 must be zero.
    Query baskasi(mDb, QStringLiteral("SELECT count(*) AS n FROM tb_reklamdetay WHERE MUSTERI_ID = 'T.0002'"));
    baskasi.exec();
    QVERIFY(baskasi.next());
    QCOMPARE(baskasi.integer(QStringLiteral("n")), 0);
    // Logs back in as T.0002 for the rest of the slot.
    giris(alici);

    // 59 minutes is under the 60-minute repeat of 109, so nothing is offered yet.
    gosterimiGeriAl(109, QStringLiteral("T.0002"), 59);
    QVERIFY(!PeriyodikMesaj(mDb, alici));
    // 102 is moved 43200 minutes (30 days) back and must stay closed, having no repeat interval;
    // 109 at 61 minutes is due and offered again.
    gosterimiGeriAl(102, QStringLiteral("T.0002"), 60 * 24 * 30);
    gosterimiGeriAl(109, QStringLiteral("T.0002"), 61);
    const std::optional<Mesaj> tekrar = PeriyodikMesaj(mDb, alici);
    QVERIFY(tekrar);
    QCOMPARE(tekrar->inckeyno, 109);
    // Records are per terminal: the same customer elsewhere still gets everything.
    QCOMPARE(anahtarlar(QStringLiteral("ap_GetMessage"), musteri("T.0002"), QStringLiteral("P")),
             (QList<int>{109, 102}));
}

void TestMesajProsedurleri::loginMessageRecordsNothing()
{
    // Terminal 5 is used by no other slot; recording a login message must leave the count
    // unchanged, and the same message is returned again.
    const MesajAlicisi alici = musteri("T.0001", 5);
    giris(alici);
    const int once = detaySayisi();
    const std::optional<Mesaj> mesaj = GirisMesaji(mDb, alici);
    QVERIFY(mesaj);
    GosterimKaydet(mDb, alici, *mesaj);
    QCOMPARE(detaySayisi(), once);
    // Shown at every login.
    QCOMPARE(GirisMesaji(mDb, alici)->inckeyno, mesaj->inckeyno);
}

// For the second channel, ap_GetMessage2 queues a record with no display time and keeps one per
// message however often it is asked; PeriyodikMesaj2 then returns each as UPDATE until it is
// recorded.
void TestMesajProsedurleri::secondChannelIsQueuedAndUpdated()
{
    const MesajAlicisi alici = musteri("T.0001", 4);
    const QString prosedur = QStringLiteral("ap_GetMessage2");
    // Asking twice queues each message once, without a display time.
    QCOMPARE(anahtarlar(prosedur, alici), (QList<int>{201, 202}));
    QCOMPARE(anahtarlar(prosedur, alici), (QList<int>{201, 202}));
    Query sira(mDb, QStringLiteral("SELECT REKLAM_ID, GOSTERIM_ZAMANI FROM tb_reklamdetay "
                                   "WHERE MUSTERI_ID = 'T.0001' AND TERMINAL_NO = 4 ORDER BY REKLAM_ID"));
    sira.exec();
    for (int beklenen : {201, 202}) {
        QVERIFY(sira.next());
        QCOMPARE(sira.integer(QStringLiteral("REKLAM_ID")), beklenen);
        QVERIFY(sira.value(QStringLiteral("GOSTERIM_ZAMANI")).isNull());
    }
    QVERIFY(!sira.next());

    QList<int> gosterilen;
    while (const std::optional<Mesaj> mesaj = PeriyodikMesaj2(mDb, alici)) {
        // The guard stops the loop if an updated message were offered again.
        QVERIFY2(gosterilen.size() < 3, "an updated message came again");
        QCOMPARE(mesaj->islem, QStringLiteral("UPDATE"));
        gosterilen.append(mesaj->inckeyno);
        GosterimKaydet(mDb, alici, *mesaj);
    }
    QCOMPARE(gosterilen, (QList<int>{201, 202}));

    // 201 has no repeat and stays closed a day later; 202 repeats every 30 minutes and at 31
    // minutes is due, so only 202 returns.
    gosterimiGeriAl(201, QStringLiteral("T.0001"), 60 * 24);
    gosterimiGeriAl(202, QStringLiteral("T.0001"), 31);
    QCOMPARE(anahtarlar(prosedur, alici), QList<int>{202});

    // A representative is queued under his own code and gets only what is for him.
    QCOMPARE(anahtarlar(prosedur, plasiyer("TPLS")), QList<int>{202});
    Query pls(mDb, QStringLiteral("SELECT count(*) AS n FROM tb_reklamdetay WHERE MUSTERI_ID = 'TPLS'"));
    pls.exec();
    QVERIFY(pls.next());
    QCOMPARE(pls.integer(QStringLiteral("n")), 1);
    // An empty addressee gets nothing from the second channel either.
    QCOMPARE(anahtarlar(prosedur, MesajAlicisi{}), QList<int>{});
}

void TestMesajProsedurleri::marqueeTexts_data()
{
    QTest::addColumn<MesajAlicisi>("alici");
    QTest::addColumn<QStringList>("beklenen");

    // Each text is joined with its duration; the order follows SIRA: the customers' text (1),
    // everyone's (2), T.0001's (3), while the expired text never shows.
    QTest::newRow("customer") << musteri("T.0001") << QStringList{"müşterilere@15", "herkese@10", "T.0001'e@20"};
    QTest::newRow("other customer") << musteri("T.0002") << QStringList{"müşterilere@15", "herkese@10"};
    // A representative gets everyone's text (SIRA 2) and the representatives' text (SIRA 4), but
    // none of the customer texts.
    QTest::newRow("representative") << plasiyer("TPLS") << QStringList{"herkese@10", "temsilcilere@25"};
}

void TestMesajProsedurleri::marqueeTexts()
{
    QFETCH(MesajAlicisi, alici);
    QFETCH(QStringList, beklenen);

    giris(alici);
    QStringList yazilar;
    for (const YuruyenYaziSatiri &s : YuruyenYazilar(mDb, alici))
        yazilar.append(s.yazi + QLatin1Char('@') + QString::number(s.sure));
    QCOMPARE(yazilar, beklenen);
}

void TestMesajProsedurleri::notices_data()
{
    QTest::addColumn<QString>("giris");
    QTest::addColumn<QStringList>("beklenen"); // empty: refused

    QTest::newRow("representative's session") << "TPLS" << QStringList{"T01: yalnız T01", "Genel: herkese"};
    QTest::newRow("other representative") << "TPL2" << QStringList{"T02: yalnız T02", "Genel: herkese"};
    // Whatever the connection is named: a customer's session gets no notices.
    QTest::newRow("customer's session") << "T.0001" << QStringList{};
}

void TestMesajProsedurleri::notices()
{
    QFETCH(QString, giris);
    QFETCH(QStringList, beklenen);

    Database istemci;
    // Every row connects with the same connection name, so only the login below differs between
    // rows.
    istemci.open(mTestDb->info(QStringLiteral("TPLS.t1.v1.0.0.0")));
    // The flag is set for codes that start with T and contain no dot, which are the two
    // representative logins; T.0001 logs in as a customer.
    test::oturumAc(istemci, giris, giris.startsWith(u'T') && !giris.contains(u'.'));
    QStringList bildirimler;
    try {
        ProcedureCall call(istemci, QStringLiteral("ap_PlasiyerBildirim"));
        Query &q = call.exec().rows();
        while (q.next())
            bildirimler.append(q.text(QStringLiteral("BASLIK")) + QStringLiteral(": ") + q.text(QStringLiteral("ACIKLAMA")));
    } catch (const DbError &e) {
        // A refused call throws DbError; only rows expecting an empty list may get one, and its
        // SQLSTATE must be 42501, PostgreSQL's insufficient privilege.
        QVERIFY2(beklenen.isEmpty(), qPrintable(e.text()));
        QCOMPARE(e.sqlState(), QStringLiteral("42501"));
        return;
    }
    // Reached only when the call succeeds; the notices must match in the order the server returns
    // them.
    QCOMPARE(bildirimler, beklenen);
}

QTEST_GUILESS_MAIN(TestMesajProsedurleri)
#include "tst_mesajprosedurleri.moc"
