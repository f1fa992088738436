/*
 * Runs SiparisAktarimi::aktar against a real database server that is started once per run. The
 * kFikstur script seeds one customer, two stock cards, condition due days and six central orders.
 * Tests build an AktarimIstegi through istegi, usually run the transfer on a new SiparisAktarimi
 * over the OFIS session, and read the ERP tables and the central order row back through the
 * administrator connection with oku. The server and the ERP handle persist for the whole run, so
 * test functions use distinct order numbers and document series, keeping counters and rows apart.
 * The cases cover field mapping, a failed write-back, refused users, lost connections and two
 * terminals posting one order.
 */
#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"

#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "erp/netsis.h"
#include "order/siparisaktarimi.h"

#include <QtTest>

#include <atomic>
#include <thread>

using namespace b2b;

namespace {

/**
 * Customer TA.0001 (multiplier 1.1, card representative P01; in the ERP condition TAK: 60
 * days, 90 for group TAGRUP, and a card term of 30 days), stock TA-1 (100 TL, VAT 20 %,
 * group TAGRUP) and TA-2 (50 TL, VAT 10 %). Orders:
 *   990101 branch 0 (prices by conditions), entered by representative P02, freight 35, a note
 *          of 250 characters; TA-1_K2 3 x 100 less 10 % and 5 %, "kırmızı"; TA-2 2 x 50.
 *   990102 branch 1 (no conditions), warehouse 3, entered by the customer; TA-1 1 x 100.
 *   990103 locked; 990104 with a stock the ERP does not know; 990105 like 990102;
 *   990106 already transferred.
 */
const QString kFikstur = QStringLiteral(R"(
    INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari, kosul_kodu, caricarpan)
    VALUES ('TA.0001', 'Aktarım Bayi', 'P01', '', 'K1', 1.1);
    INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSULKODU, VADE_GUNU)
    VALUES ('TA.0001', 'Aktarım Bayi', 'P01', 'TAK', 30);
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES
     ('TA-1', 'AKTARIM FİLTRE', 'TAGRUP', 'ADET', 20, 100), ('TA-2', 'AKTARIM KAYIŞ', NULL, 'KUTU', 10, 50);
    INSERT INTO TBLKOSULVADE (KOSULKODU, GRUP_KODU, VADE_GUNU) VALUES ('TAK', '', 60), ('TAK', 'TAGRUP', 90);
    INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, siparis_not, SEVKTIPI,
                           SEVKFIRMA, SUBE_KODU, DEPO_KODU, ISNAKLIYE, NAKLIYE_TUTAR, kilitli, onaylanmis) VALUES
     (990101, 'TA.0001', 'TA.0001', '2026-11-30 10:00', 'E', 'P02', repeat('a', 100) || repeat('b', 100) || repeat('c', 50),
      'N', 'HIZIR KARGO', 0, 1, true, 35, 'H', 'H'),
     (990102, 'TA.0001', 'TA.0001', '2026-11-30 11:00', 'H', '', 'Kısa not', 'A', 'KANAT KARGO', 1, 3, false, 0, 'H', 'H'),
     (990103, 'TA.0001', 'TA.0001', '2026-11-30 12:00', 'H', '', NULL, 'N', '', 1, 3, false, 0, 'E', 'H'),
     (990104, 'TA.0001', 'TA.0001', '2026-11-30 13:00', 'H', '', NULL, 'N', '', 1, 3, false, 0, 'H', 'H'),
     (990105, 'TA.0001', 'TA.0001', '2026-11-30 14:00', 'H', '', NULL, 'N', '', 1, 3, false, 0, 'H', 'H'),
     (990106, 'TA.0001', 'TA.0001', '2026-11-30 15:00', 'H', '', NULL, 'N', '', 1, 3, false, 0, 'H', 'E');
    INSERT INTO tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat, isk1, isk2, kdv_orani, sp_not) VALUES
     (990101, 1, 'TA.0001', 'TA-1_K2', 3, 100, 10, 5, 20, 'kırmızı'), (990101, 2, 'TA.0001', 'TA-2', 2, 50, 0, 0, 10, NULL),
     (990102, 1, 'TA.0001', 'TA-1', 1, 100, 0, 0, 20, NULL), (990103, 1, 'TA.0001', 'TA-2', 1, 50, 0, 0, 10, NULL),
     (990104, 1, 'TA.0001', 'TA-2', 1, 50, 0, 0, 10, NULL), (990104, 2, 'TA.0001', 'YOK-1', 1, 10, 0, 0, 20, NULL),
     (990105, 1, 'TA.0001', 'TA-2', 1, 50, 0, 0, 10, NULL), (990106, 1, 'TA.0001', 'TA-2', 1, 50, 0, 0, 10, NULL);
)");

/** A trigger that breaks its own connection, as a server process terminated in the middle of a statement. */
const QString kKendiniSonlandir = QStringLiteral(R"(
    CREATE FUNCTION test_kendini_sonlandir() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
    BEGIN
      PERFORM pg_terminate_backend(pg_backend_pid());
      RETURN NEW;
    END $$;
)");

// Transfer date put into every request by istegi; the header dates and the line due dates in the
// expected strings are derived from it.
const QDate kTarih(2026, 12, 1);

} // namespace

/** Orders into the ERP tables of a real server, as office user OFIS. */
class TestSiparisAktarimi : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all test functions. The fixture and the self-terminating trigger function
    // are installed through the administrator connection before the ERP handle is built on the
    // demo database account.
    void initTestCase()
    {
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kFikstur);
        mSunucu->yonetici.betik(kKendiniSonlandir);
        mNetsis = std::make_unique<erp::NetsisIslemleri>(test::demoErpHesabi(mSunucu->veritabani), nullptr);
        // Project mode is switched on, so the expected header and line strings carry PRJ in
        // PROJE_KODU.
        mProps.ProjeAktif = true;
        mProps.ProjeKodu = QStringLiteral("PRJ");
    }

    // QtTest calls init before every test function, so each one starts with a new ScriptedMessages
    // instance.
    void init() { mMesajlar = std::make_unique<test::ScriptedMessages>(); }

    void postsAsTheFieldTablesSay_data()
    {
        // The expected strings mirror the concat_ws queries below: fields are joined by '|', and
        // '-' marks a NULL kept by coalesce. concat_ws drops NULL arguments, so without coalesce
        // the later fields would shift left.
        QTest::addColumn<int>("siparis");
        QTest::addColumn<QString>("seri");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("ekler");
        QTest::addColumn<QString>("kalemler");
        // The branch prices by conditions: the condition's due days (90 for the group, 60
        // otherwise, the latter also the header's payment date), the note in three pieces, the
        // representative who entered it in ACIK11, freight.
        QTest::newRow("condition")
            << 990101 << "TA" << "TA.0001|2026-12-01|2027-01-30|2026-12-01|2026-12-01|2026-12-01|2026-12-01|H|P01|990101|TAK|35|PRJ|0"
            << QStringLiteral("N|HIZIR KARGO|%1|%2|%3|P02|NAKLİYE YAZILACAK")
                   .arg(QString(100, QLatin1Char('a')), QString(100, QLatin1Char('b')), QString(50, QLatin1Char('c')))
            << "TA-1|3|1|1|1|110|20|10|5|100|90|2027-03-01|kırmızı|PRJ;TA-2|2|1|1|1|55|10|0|0|50|60|2027-01-30|-|PRJ";
        // The customer has a condition, its branch does not apply them: the card's term, the
        // customer in ACIK11, no freight.
        QTest::newRow("no condition on the branch")
            << 990102 << "TB" << "TA.0001|2026-12-01|-|2026-12-01|2026-12-01|2026-12-01|2026-12-01|H|P01|990102|-|0|PRJ|1"
            << "A|KANAT KARGO|Kısa not|-|-|TA.0001|-" << "TA-1|1|3|1|1|110|20|0|0|100|30|2026-12-31|-|PRJ";
    }

    // The transfer takes its results from the order row and the fixture's ERP cards. For example,
    // the line price 110 comes from brutfiyat 100 times caricarpan 1.1 (TA-2 gives 50 x 1.1 = 55),
    // while STHAR_BF keeps the gross 100. Ordered stock TA-1_K2 is expected to land as TA-1.
    void postsAsTheFieldTablesSay()
    {
        QFETCH(int, siparis);
        QFETCH(QString, seri);
        QFETCH(QString, baslik);
        QFETCH(QString, ekler);
        QFETCH(QString, kalemler);
        AktarimIstegi istek = istegi(siparis, seri);
        // Expected back in siparis_yanit on the central order.
        istek.yanit = QStringLiteral("Tamam");
        // The card's representative stands, whoever was chosen.
        istek.secilenPlasiyer = QStringLiteral("P03");
        // aktar fills istek.belgeNo with the number it drew, and the checks below use that number.
        QCOMPARE(aktarim().aktar(istek), AktarimSonucu::Aktarildi);
        // The series and the first number of its counter, 15 characters.
        const QString no = seri + QStringLiteral("0000000000001");
        QCOMPARE(istek.belgeNo, no);
        // The header row is found by the drawn document number and the FTIRSIP value '6'.
        // KOSULKODU is '-' for the branch that does not price by conditions.
        QCOMPARE(oku(QStringLiteral("SELECT concat_ws('|', CARI_KODU, TARIH, coalesce(ODEMETARIHI::text, '-'), SIPARIS_TEST, "
                                    "FIYATTARIHI, KOSULTARIHI, TESLIM_TARIHI, KDV_DAHILMI, PLA_KODU, ACIKLAMA, "
                                    "coalesce(KOSULKODU, '-'), FAT_ALTM1::float8, coalesce(PROJE_KODU, '-'), SUBE_KODU) "
                                    "FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = '%1'")
                         .arg(no)),
                 baslik);
        // ACIK8 to ACIK10 hold the note in pieces: the 250-character note splits into 100, 100 and
        // 50. ACIK11 holds the representative who entered the order, or the customer code.
        QCOMPARE(oku(QStringLiteral("SELECT concat_ws('|', ACIK3, ACIK4, coalesce(ACIK8, '-'), coalesce(ACIK9, '-'), "
                                    "coalesce(ACIK10, '-'), ACIK11, coalesce(ACIK14, '-')) FROM TBLFATUEK "
                                    "WHERE FKOD = '6' AND FATIRSNO = '%1'")
                         .arg(no)),
                 ekler);
        // Lines are aggregated in STRA_SIPKONT order and separated by ';'. STHAR_ODEGUN and
        // VADE_TARIHI give the due days and the transfer date plus those days: 90 for the TAGRUP
        // stock and 60 otherwise under TAK, 30 from the card when the branch skips conditions.
        QCOMPARE(oku(QStringLiteral("SELECT string_agg(concat_ws('|', STOK_KODU, STHAR_GCMIK::float8, DEPO_KODU, OLCUBR, "
                                    "FIYAT_OLCUBR, STRA_FIYAT::float8, STHAR_KDV::float8, (STHAR_SATISK * 100000)::float8, "
                                    "STHAR_SATISK2::float8, STHAR_BF::float8, coalesce(STHAR_ODEGUN::text, '-'), "
                                    "coalesce(VADE_TARIHI::text, '-'), coalesce(EKALAN1, '-'), coalesce(PROJE_KODU, '-')), ';' "
                                    "ORDER BY STRA_SIPKONT) FROM TBLSIPATRA WHERE FISNO = '%1'")
                         .arg(no)),
                 kalemler);
        // The write-back marks the central order approved and integrated, stores the ERP number,
        // the transferring user OFIS and the reply. It also leaves one tb_siparis_temp row per
        // order line: two for 990101 and one for 990102.
        QCOMPARE(oku(QStringLiteral("SELECT concat_ws('|', onaylanmis, entegre, entegre_no, aktaran, siparis_yanit, "
                                    "(SELECT count(*) FROM tb_siparis_temp t WHERE t.siparis_no = s.siparis_no)) "
                                    "FROM tb_siparis s WHERE siparis_no = %1")
                         .arg(siparis)),
                 QStringLiteral("E|E|%1|OFIS|Tamam|%2").arg(no).arg(siparis == 990101 ? 2 : 1));
        // Posted once, it is not posted again.
        AktarimIstegi tekrar = istegi(siparis, seri);
        // A second request for an already transferred order is answered with Beklemiyor instead of
        // posting again.
        QCOMPARE(aktarim().aktar(tekrar), AktarimSonucu::Beklemiyor);
    }

    // The trigger raises only on the sequence's first value, so only the first approval update of
    // 990105 fails and the retry's update passes.
    void aRetryAfterAFailedWriteBackPostsNothingTwice()
    {
        // The central write-back fails once, after the ERP saved the order.
        mSunucu->yonetici.betik(QStringLiteral(R"(
            CREATE SEQUENCE test_geri_yazma;
            CREATE FUNCTION test_geri_yazma() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
            BEGIN
              IF nextval('test_geri_yazma') = 1 THEN RAISE EXCEPTION 'geri yazma kesildi'; END IF;
              RETURN NEW;
            END $$;
            CREATE TRIGGER test_geri_yazma BEFORE UPDATE OF onaylanmis ON tb_siparis
              FOR EACH ROW WHEN (NEW.siparis_no = 990105) EXECUTE FUNCTION test_geri_yazma();
        )"));
        AktarimIstegi istek = istegi(990105, QStringLiteral("TC"));
        try {
            aktarim().aktar(istek);
            QFAIL("the failing write-back went unnoticed");
        } catch (const erp::ErpHatasi &e) {
            // The trigger's exception text is expected behind the ERP warning prefix.
            QCOMPARE(e.mesaj(), QStringLiteral("Netsis Uyari Mesajı: geri yazma kesildi"));
        }
        // The central row is still unapproved with no ERP number, yet the ERP already holds the
        // saved order.
        QCOMPARE(durum(990105), QStringLiteral("H|-"));
        QCOMPARE(erpSiparisleri(990105), QStringLiteral("TC0000000000001"));

        AktarimIstegi tekrar = istegi(990105, QStringLiteral("TC"));
        // The retry must find the ERP order already saved for 990105 and only write back, so the
        // same number comes back and no second ERP order appears.
        QCOMPARE(aktarim().aktar(tekrar), AktarimSonucu::Aktarildi);
        QCOMPARE(tekrar.belgeNo, QStringLiteral("TC0000000000001"));
        QCOMPARE(erpSiparisleri(990105), QStringLiteral("TC0000000000001"));
        QCOMPARE(durum(990105), QStringLiteral("E|TC0000000000001"));
        // No second number was drawn either.
        QCOMPARE(oku(QStringLiteral("SELECT SONNO FROM TBLFATUNO WHERE SERI = 'TC'")), QStringLiteral("1"));
    }

    // sonuc is -1 for the row that must throw. There the QCOMPARE inside the try is never reached,
    // and the message is checked instead.
    void ordersThatMayNotGoPostNothing_data()
    {
        QTest::addColumn<int>("siparis");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("durumSonra");
        QTest::newRow("locked") << 990103 << int(AktarimSonucu::Kilitli) << "" << "H|-";
        QTest::newRow("already transferred") << 990106 << int(AktarimSonucu::Beklemiyor) << "" << "E|-";
        // No central row exists for 999999, so the state read afterwards is expected to be empty.
        QTest::newRow("unknown order") << 999999 << int(AktarimSonucu::Beklemiyor) << "" << "";
        QTest::newRow("a stock the ERP does not know")
            << 990104 << -1 << "Netsis Uyari Mesajı: YOK-1 kodlu stok kartı bulunamadı." << "H|-";
    }

    // In every row, no ERP order may carry the order number, and the central state must stay as it
    // was before the call.
    void ordersThatMayNotGoPostNothing()
    {
        QFETCH(int, siparis);
        QFETCH(int, sonuc);
        QFETCH(QString, hata);
        QFETCH(QString, durumSonra);
        AktarimIstegi istek = istegi(siparis, QStringLiteral("TD"));
        try {
            QCOMPARE(int(aktarim().aktar(istek)), sonuc);
            QVERIFY(hata.isEmpty());
        } catch (const erp::ErpHatasi &e) {
            QCOMPARE(e.mesaj(), hata);
        }
        QCOMPARE(erpSiparisleri(siparis), QString());
        QCOMPARE(durum(siparis), durumSonra);
    }

    // A transfer attempted over representative P01's session throws ErpHatasi before any number is
    // drawn. That is checked at the end: no counter row exists for series TE.
    void onlyOfficeStaffTransfer()
    {
        Database &plasiyer = mSunucu->oturumlar.baglanti(QStringLiteral("P01"), true);
        AktarimIstegi istek = istegi(990102, QStringLiteral("TE"));
        QVERIFY_THROWS_EXCEPTION(erp::ErpHatasi, SiparisAktarimi(plasiyer, mProps, *mNetsis).aktar(istek));
        // The write-back itself, called by anyone else, is refused as well.
        for (Database *db : {&plasiyer, &mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001"))}) {
            // ap_SiparisAktarildi is called directly from the representative's and a customer's
            // session with a made-up ERP number. Each call must raise DbError and leave 990104
            // untouched.
            QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(*db, QStringLiteral("ap_SiparisAktarildi"),
                                                          {{QStringLiteral("SIPARISNO"), 990104},
                                                           {QStringLiteral("SIPARIS_YANIT"), QString()},
                                                           {QStringLiteral("ENTEGRE_NO"), QStringLiteral("X00000000000001")}}));
        }
        QCOMPARE(durum(990104), QStringLiteral("H|-"));
        QCOMPARE(oku(QStringLiteral("SELECT count(*) FROM TBLFATUNO WHERE SERI = 'TE'")), QStringLiteral("0"));
    }

    void aLostConnectionStaysALostConnection_data()
    {
        // The two rows use separate new order numbers, because bekleyenSiparis inserts a fresh
        // order for each.
        QTest::addColumn<int>("siparis");
        QTest::addColumn<bool>("erp");
        QTest::newRow("the central connection") << 990107 << false;
        QTest::newRow("the ERP's connection") << 990108 << true;
    }

    // A private OFIS connection is opened here, so that killing its server process does not break
    // the shared sessions other tests reuse.
    void aLostConnectionStaysALostConnection()
    {
        QFETCH(int, siparis);
        QFETCH(bool, erp);
        bekleyenSiparis(siparis);
        Database ofis;
        ofis.open(mSunucu->veritabani.info());
        test::oturumAc(ofis, QStringLiteral("OFIS"), true);
        // The ERP case fires only on a header whose ACIKLAMA equals this order number, so other
        // tests' ERP inserts are unaffected even though the trigger stays in place.
        if (erp) {
            // The ERP's connection breaks while it saves the order.
            Query(mSunucu->yonetici, QStringLiteral("CREATE TRIGGER test_erp_kopar BEFORE INSERT ON TBLSIPAMAS FOR EACH ROW "
                                                    "WHEN (NEW.ACIKLAMA = '%1') EXECUTE FUNCTION test_kendini_sonlandir()")
                                         .arg(siparis))
                .exec();
        } else {
            // The office's connection breaks before the transfer's first statement.
            Query(mSunucu->yonetici, QStringLiteral("SELECT pg_terminate_backend(:PID, 5000)"))
                .bind(QStringLiteral("PID"), test::ilkDeger(ofis, QStringLiteral("SELECT pg_backend_pid()")).toInt())
                .exec();
        }
        AktarimIstegi istek = istegi(siparis, QStringLiteral("TF"));
        try {
            SiparisAktarimi(ofis, mProps, *mNetsis).aktar(istek);
            QFAIL("the broken connection went unnoticed");
        } catch (const DbError &e) {
            // The DbError must report a lost connection rather than some other failure. Afterwards
            // nothing may be posted to the ERP and the central order must stay unapproved.
            QVERIFY2(e.connectionLost(), qPrintable(e.text()));
        }
        QCOMPARE(erpSiparisleri(siparis), QString());
        QCOMPARE(durum(siparis), QStringLiteral("H|-"));
    }

    void aSecondTerminalWaitsForTheFirstOnesPosting()
    {
        // Terminal A's central connection broke while it still posts order 990109 into the ERP.
        bekleyenSiparis(990109);
        // Terminal A is simulated with its own kernel and company session, which holds the lock
        // named after order 990109 throughout.
        erp::ErpOturumu a;
        bool arun = false;
        a.kernel = mNetsis->KernelCreate(arun);
        a.sirket = mNetsis->SirketCreate(*a.kernel, 1);
        a.sirket->kilitle(QStringLiteral("siparis 990109"));

        // Terminal B transfers the same order meanwhile.
        AktarimIstegi b = istegi(990109, QStringLiteral("TG"));
        // bitti is atomic because the waiting lambda reads it while terminal B writes it. hata is
        // read only after join, so it needs no atomic.
        std::atomic_bool bitti = false;
        QString hata;
        std::thread terminalB([&] {
            try {
                Database ofis;
                ofis.open(mSunucu->veritabani.info());
                test::oturumAc(ofis, QStringLiteral("OFIS"), true);
                SiparisAktarimi(ofis, mProps, *mNetsis).aktar(b);
            } catch (const std::exception &e) {
                hata = QString::fromUtf8(e.what());
            }
            bitti = true;
        });
        // Waits until B has either finished or shows up in pg_locks as a waiting advisory lock.
        // QVERIFY fails if neither happens within qWaitFor's default timeout.
        QVERIFY(QTest::qWaitFor([&] {
            return bitti || test::ilkDeger(mSunucu->yonetici, QStringLiteral("SELECT count(*) FROM pg_locks "
                                                                             "WHERE locktype = 'advisory' AND NOT granted")) != u"0";
        }));

        // A's document lands and A closes.
        const auto belge = a.kernel->yeniBelge(*a.sirket, erp::BelgeTipi::SatisSiparisi);
        // A draws the first TG number itself and tags the header with the order number in
        // aciklama, the same field erpSiparisleri matches on.
        belge->ust().belgeNo = erp::NetsisIslemleri::GetFaturaNo(*a.kernel, *a.sirket, QStringLiteral("TG"));
        belge->ust().cariKod = QStringLiteral("TA.0001");
        belge->ust().aciklama = QStringLiteral("990109");
        belge->kalemEkle(QStringLiteral("TA-2")).miktar = 1;
        belge->kaydet();
        erp::NetsisIslemleri::SirketClose(a.sirket);
        // B can finish only after A has saved and closed its company session. The checks then
        // require no error, a single ERP order and B's write-back of A's number.
        terminalB.join();

        QCOMPARE(hata, QString());
        QCOMPARE(erpSiparisleri(990109), QStringLiteral("TG0000000000001"));
        QCOMPARE(durum(990109), QStringLiteral("E|TG0000000000001"));
    }

private:
    /** A waiting order of TA.0001 with one line of TA-2. */
    void bekleyenSiparis(int siparis)
    {
        // Columns that are not listed take the table defaults. The tests expect such an order to
        // read as H|- through durum before any transfer.
        Query(mSunucu->yonetici, QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, SUBE_KODU, DEPO_KODU) "
                                                "VALUES (:NO, 'TA.0001', 'TA.0001', 1, 3)"))
            .bind(QStringLiteral("NO"), siparis)
            .exec();
        Query(mSunucu->yonetici, QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat) "
                                                "VALUES (:NO, 1, 'TA.0001', 'TA-2', 1, 50)"))
            .bind(QStringLiteral("NO"), siparis)
            .exec();
    }

    // Every request asks for a new number from the given series and uses the fixed transfer date.
    AktarimIstegi istegi(int siparis, const QString &seri) const
    {
        AktarimIstegi istek;
        istek.siparisNo = siparis;
        istek.numaraCek = true;
        istek.seri = seri;
        istek.tarih = kTarih;
        return istek;
    }

    // A new SiparisAktarimi is built for every call, over the shared OFIS session.
    SiparisAktarimi aktarim() { return SiparisAktarimi(mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true), mProps, *mNetsis); }

    /** The ERP's sales orders that carry the central order's number. */
    QString erpSiparisleri(int siparis)
    {
        // Yields an empty value when no ERP order matches, which the tests compare against
        // QString(). Several matches are listed in number order, separated by commas.
        return oku(QStringLiteral("SELECT string_agg(FATIRS_NO, ',' ORDER BY FATIRS_NO) FROM TBLSIPAMAS "
                                  "WHERE FTIRSIP = '6' AND ACIKLAMA = '%1'")
                       .arg(siparis));
    }

    /** The central order's state and ERP number. */
    QString durum(int siparis)
    {
        // Reads onaylanmis and entegre_no joined by '|', with '-' when no ERP number is stored.
        return oku(QStringLiteral("SELECT concat_ws('|', onaylanmis, coalesce(entegre_no, '-')) FROM tb_siparis WHERE siparis_no = %1")
                       .arg(siparis));
    }

    // All checks read through the administrator connection, independent of the session the
    // transfer ran on.
    QString oku(const QString &sql) { return test::ilkDeger(mSunucu->yonetici, sql); }

    // Declared first, so it is destroyed after mNetsis, which was built from this server's
    // database account.
    std::unique_ptr<test::DemoSunucusu> mSunucu;
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    TProperties mProps;
};

// Provides main with a non-GUI application object. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSiparisAktarimi)
#include "tst_siparisaktarimi.moc"
