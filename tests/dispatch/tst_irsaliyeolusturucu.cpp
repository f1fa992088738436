/*
 * Builds dispatch notes from the shared fixture's open order lines and checks what each step
 * leaves behind. init gives each test a fresh demo server, ERP operations over its demo account
 * and a direct company-database connection, mSirket, that SevkListeleri reads. istegi turns a
 * listing into an IrsaliyeIstegi with every row selected and a TZ number to draw.
 * IrsaliyeOlusturucu::olustur then writes the note through the OFIS session and the ERP object.
 * Checks read tables through the administrator connection, and durum snapshots the central state
 * so a refused save can be shown to change nothing.
 */
#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "sevkfiksturu.h"

#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "dispatch/irsaliyeolusturucu.h"
#include "erp/netsis.h"

#include <QtTest>

using namespace b2b;

namespace {

// A fixed note date, so the header's TARIH can be compared exactly.
const QDate kTarih(2026, 12, 2);

} // namespace

/** Dispatch notes from open ERP order lines on a real server, as office user OFIS. */
class TestIrsaliyeOlusturucu : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kSevkFiksturu);
        mHesap = test::demoErpHesabi(mSunucu->veritabani);
        mNetsis = std::make_unique<erp::NetsisIslemleri>(mHesap, nullptr);
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        // The company database is opened with the same demo account; if that fails, init fails and
        // the test does not run.
        QVERIFY(erp::sirketVeritabaniniAc(mSirket, mHesap));
    }

    void cleanup()
    {
        // The company connection is closed before the server it points to is torn down.
        mSirket.close();
        mSunucu.reset();
    }

    void listsWhatCanBeDeliveredNow()
    {
        const RowSet cari = SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001"));
        QCOMPARE(satirlar(cari), (QStringList{"TIS000000000002|1|TI-B|1|100|1", "TIS000000000001|3|TI-C|2|0|0",
                                              "TIS000000000001|2|TI-B|3|100|3", "TIS000000000001|1|TI-A|10|4|4"}));
        QCOMPARE(SevkListeleri::siparisSatirlari(mSirket, 0, QStringLiteral("TIS000000000002")).size(), 1);
        // Branch 1 has no orders, so the listing is empty.
        QCOMPARE(SevkListeleri::cariSatirlari(mSirket, 1, QStringLiteral("TI.0001")).size(), 0);
        // teslimEdilecek sums the deliverable column over the chosen rows: 1 + 0 + 3 + 4 = 8. Row
        // 1, TI-C, alone gives 0.
        QCOMPARE(IrsaliyeOlusturucu::teslimEdilecek(cari, {0, 1, 2, 3}), 8.0);
        QCOMPARE(IrsaliyeOlusturucu::teslimEdilecek(cari, {1}), 0.0);

        // The customer's open shipment decisions, with their keys.
        const RowSet islemler = SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK"));
        QCOMPARE(satirlar(islemler), QStringList{"TIS000000000001|1|TI-A|10|4|4"});
        // Besides the order-line columns, each decision row carries the decision's key.
        QVERIFY(islemler.value(0, QStringLiteral("INC_KEY_NO")).toInt() > 0);
        QCOMPARE(SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("IPTAL")).size(), 0);

        QCOMPARE(SevkListeleri::siparisCarisi(ofis(), QStringLiteral("TIS000000000001")), QStringLiteral("TI.0001"));
        // The number is matched as given, not as a pattern: 'TIS%' matches no order and yields an
        // empty string.
        QCOMPARE(SevkListeleri::siparisCarisi(ofis(), QStringLiteral("TIS%")), QString());
        QCOMPARE(SevkListeleri::ekAciklamalar(mSirket, QStringLiteral("TIS000000000001"), QStringLiteral("TI.0001")).value()[2],
                 QStringLiteral("KARGO1"));
    }

    void aNoteOfTwoOrders()
    {
        IrsaliyeIstegi istek = istegi(SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001")));
        // The first listed row is the second order's: its texts go onto the note.
        istek.ekAciklamalar = SevkListeleri::ekAciklamalar(mSirket, istek.liste.text(0, QStringLiteral("FATIRS_NO")),
                                                           istek.cariKodu);
        QVERIFY(olusturucu().olustur(istek));
        // With numaraCek set, the creator drew a number in series TZ and wrote it back into the
        // request.
        QCOMPARE(istek.belgeNo, QStringLiteral("TZ0000000000001"));
        // TI-C has nothing to deliver and is passed over.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', STOK_KODU, STHAR_GCMIK::float8, STHAR_NF::float8, STHAR_SIPNUM, STRA_SIPKONT, "
                     "coalesce(EKALAN, '-'), STHAR_ODEGUN), ';' ORDER BY INCKEYNO) FROM TBLSTHAR WHERE FISNO = 'TZ0000000000001'"),
                 QStringLiteral("TI-B|1|45|TIS000000000002|1|-|30;TI-B|3|50|TIS000000000001|2|-|30;"
                                "TI-A|4|90|TIS000000000001|1|acele|30"));
        // The header carries P01, the customer's representative, and counts three lines because
        // TI-C was left out. Each line's STHAR_ODEGUN of 30 is the ERP card's term.
        QCOMPARE(oku("SELECT concat_ws('|', CARI_KODU, TARIH, PLA_KODU, FATKALEM_ADEDI) FROM TBLFATUIRS WHERE FATIRS_NO = 'TZ0000000000001'"),
                 QStringLiteral("TI.0001|2026-12-02|P01|3"));
        // The note's extra texts carry KARGO2 from the second order, whose texts the request took.
        QCOMPARE(oku("SELECT ACIK3 FROM TBLFATUEK WHERE FKOD = '3' AND FATIRSNO = 'TZ0000000000001'"), QStringLiteral("KARGO2"));
        // The ERP's order lines show what was delivered; the full ones are closed.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', FISNO, STRA_SIPKONT, FIRMA_DOVTUT::float8, STHAR_HTUR), ';' "
                     "ORDER BY FISNO, STRA_SIPKONT) FROM TBLSIPATRA WHERE FISNO LIKE 'TIS%'"),
                 QStringLiteral("TIS000000000001|1|4|H;TIS000000000001|2|5|K;TIS000000000001|3|0|H;TIS000000000002|1|1|K"));
        // Afterwards TI-A is still listed with 10 − 4 = 6 open and TI-C is unchanged. Both TI-B
        // lines, now delivered in full, are gone.
        QCOMPARE(satirlar(SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001"))),
                 (QStringList{"TIS000000000001|3|TI-C|2|0|0", "TIS000000000001|1|TI-A|6|4|4"}));
        // A pending central line goes for each order line that received goods, TI-A's included
        // even though 6 of it stay open. Only TI-C's, which received nothing, remains.
        QCOMPARE(oku("SELECT string_agg(siparis_no || ':' || stok_kodu, ',' ORDER BY siparis_no, stok_kodu) FROM tb_siparis_temp "
                     "WHERE siparis_no IN (990201, 990202)"),
                 QStringLiteral("990201:TI-C"));

        // Its control sheet: lines by shelf, the stock with what went out, both orders.
        Query(mSunucu->yonetici, QStringLiteral("INSERT INTO TBLSTSABITEK (STOK_KODU, KULL1S) VALUES ('TI-A', 'R-2'), ('TI-B', 'R-1')")).exec();
        const auto fis = SevkListeleri::kontrolFisi(mSirket, istek.belgeNo, QStringLiteral("TI.0001"), QStringLiteral("OFIS"));
        QVERIFY(fis);
        QStringList satirlar;
        for (const auto &s : fis->satirlar)
            satirlar << QStringLiteral("%1|%2|%3|%4").arg(s.stokKodu, s.rafKodu).arg(s.miktar).arg(s.bakiye);
        // Sorting first makes the comparison independent of the order of the sheet's lines.
        satirlar.sort();
        // BAKIYE on the sheet is the stock plus the line's quantity: TI-A 4 + 4 = 8, TI-B 100 + 1
        // = 101 and 100 + 3 = 103.
        QCOMPARE(satirlar, (QStringList{"TI-A|R-2|4|8", "TI-B|R-1|1|101", "TI-B|R-1|3|103"}));
        QCOMPARE(fis->satirlar.last().stokKodu, QStringLiteral("TI-A"));
        QCOMPARE(fis->siparisNumaralari, QStringLiteral(" TIS000000000001 TIS000000000002"));
        // The later of the two orders' dates, which is the second order's.
        QCOMPARE(fis->siparisTarihi, QDate(2026, 11, 25));
        QCOMPARE(fis->cariIsim, QStringLiteral("İrsaliye Bayi"));
        // An unknown note number yields no sheet.
        QVERIFY(!SevkListeleri::kontrolFisi(mSirket, QStringLiteral("TZ0000000000099"), QStringLiteral("TI.0001"), QString()));
    }

    void theDecisionsItDeliversAreClosed()
    {
        IrsaliyeIstegi istek =
            istegi(SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK")));
        // bakiyeIslemleri marks the listed rows as decisions, so creating the note also closes
        // each one it delivers.
        istek.bakiyeIslemleri = true;
        QVERIFY(olusturucu().olustur(istek));
        QCOMPARE(oku("SELECT concat_ws('|', durum, kapatan_kullanici, (kapatma_tarihi IS NOT NULL)::int) FROM tb_siparisbakiyeislem "
                     "WHERE cari_kod = 'TI.0001'"),
                 QStringLiteral("K|OFIS|1"));
    }

    void aFailedSaveLeavesNothing()
    {
        // The number is taken: the ERP refuses the note after the central steps ran.
        Query(mSunucu->yonetici, QStringLiteral("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) "
                                                "VALUES ('3', 'TZ0000000000009', 'TI.0001', CURRENT_DATE)"))
            .exec();
        const QString once = durum();
        IrsaliyeIstegi istek =
            istegi(SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK")));
        istek.bakiyeIslemleri = true;
        istek.belgeNo = QStringLiteral("TZ0000000000009");
        try {
            olusturucu().olustur(istek);
            QFAIL("the note was saved under a taken number");
        } catch (const erp::ErpHatasi &e) {
            QCOMPARE(e.mesaj(), QStringLiteral("Netsis Uyari Mesajı: TZ0000000000009 numaralı belge zaten kayıtlı."));
        }
        // Same snapshot as before: the decision is still open, every pending line is there and no
        // delivered quantity moved, so the central steps were undone with the failure.
        QCOMPARE(durum(), once);
        QCOMPARE(oku("SELECT count(*) FROM TBLSTHAR WHERE FISNO = 'TZ0000000000009'"), QStringLiteral("0"));
    }

    void onlyOfficeStaffCarryOut()
    {
        Database &bayi = mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001"));
        Database &plasiyer = mSunucu->oturumlar.baglanti(QStringLiteral("P01"), true);
        // Both the customer session and the representative P01 session are refused each of the
        // three office calls.
        for (Database *db : {&bayi, &plasiyer}) {
            QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(*db, QStringLiteral("ap_BakiyeIslemKapat"), {{QStringLiteral("INCKEYNO"), 1}}));
            QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(*db, QStringLiteral("ap_SiparisTempSil"),
                                                          {{QStringLiteral("SIPARISNO"), 990201}, {QStringLiteral("STOKKODU"), QStringLiteral("TI-A")}}));
            QVERIFY_THROWS_EXCEPTION(DbError, SevkListeleri::bakiyeIslemSatirlari(*db, 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK")));
        }
        // The first '#' section of durum is the decision states, still the single open A.
        QCOMPARE(durum().section(QLatin1Char('#'), 0, 0), QStringLiteral("A"));
    }

private:
    Database &ofis() { return mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true); }

    // A new creator per call, over the OFIS session, default properties and the shared ERP object.
    IrsaliyeOlusturucu olusturucu() { return IrsaliyeOlusturucu(ofis(), mProps, *mNetsis); }

    /** Every listed row selected, a number of series "TZ" drawn. */
    IrsaliyeIstegi istegi(const RowSet &liste) const
    {
        IrsaliyeIstegi istek;
        istek.cariKodu = QStringLiteral("TI.0001");
        istek.numaraCek = true;
        istek.seri = QStringLiteral("TZ");
        istek.tarih = kTarih;
        istek.liste = liste;
        for (int i = 0; i < liste.size(); ++i)
            istek.secilenler << i;
        return istek;
    }

    /** Rows as "order|line|stock|remaining|stock balance|deliverable". */
    static QStringList satirlar(const RowSet &liste)
    {
        QStringList sonuc;
        for (int i = 0; i < liste.size(); ++i) {
            QStringList alanlar;
            for (const char *ad : {"FISNO", "STRA_SIPKONT", "STOK_KODU", "KALANMIK", "BAKIYE", "KESILECEKMIK"}) {
                const QVariant v = liste.value(i, QString::fromLatin1(ad));
                alanlar << (v.typeId() == QMetaType::QString ? v.toString() : QString::number(v.toDouble()));
            }
            sonuc << alanlar.join(QLatin1Char('|'));
        }
        return sonuc;
    }

    /** The decision's state, the pending lines and the order lines' deliveries. */
    QString durum()
    {
        // Three parts joined by '#': the decision states, the count of pending central lines, and
        // the delivered quantities in line order.
        return oku("SELECT (SELECT string_agg(durum, ',') FROM tb_siparisbakiyeislem WHERE cari_kod = 'TI.0001') || '#' || "
                   "(SELECT count(*) FROM tb_siparis_temp WHERE siparis_no IN (990201, 990202)) || '#' || "
                   "(SELECT string_agg(FIRMA_DOVTUT::float8::text, ',' ORDER BY FISNO, STRA_SIPKONT) FROM TBLSIPATRA WHERE FISNO LIKE 'TIS%')");
    }

    QString oku(const char *sql) { return test::ilkDeger(mSunucu->yonetici, QString::fromUtf8(sql)); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    erp::ErpHesabi mHesap;
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    // Direct connection to the company database that the listing queries read; opened in init and
    // closed before the server goes.
    Database mSirket;
    TProperties mProps;
};

QTEST_GUILESS_MAIN(TestIrsaliyeOlusturucu)
#include "tst_irsaliyeolusturucu.moc"
