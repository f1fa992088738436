#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"

#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "dispatch/irsaliyeolusturucu.h"
#include "erp/netsis.h"

#include <QtTest>

using namespace b2b;

namespace {

/**
 * Customer TI.0001 (no condition; its ERP card's term 30 days) with two ERP sales orders of
 * branch 0, made from central orders 990201 and 990202:
 *   TIS000000000001  line 1: TI-A 10, none delivered, stock 4   -> 4 can go now
 *                    line 2: TI-B 5, 2 delivered, stock 100     -> 3
 *                    line 3: TI-C 2, none delivered, stock 0    -> nothing
 *   TIS000000000002  line 1: TI-B 1                             -> 1
 * Their pending central lines, the first order's extra texts (ACIK3 "KARGO1") and an open
 * shipment decision for TI-A of the first order.
 */
const QString kFikstur = QStringLiteral(R"(
    INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari) VALUES ('TI.0001', 'İrsaliye Bayi', 'P01', '');
    INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, VADE_GUNU) VALUES ('TI.0001', 'İrsaliye Bayi', 'P01', 30);
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, LISTE_FIAT, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF) VALUES
     ('TI-A', 'İRS FİLTRE', 100, 20, 1, 1, 'E'), ('TI-B', 'İRS KAYIŞ', 50, 20, 1, 1, 'E'), ('TI-C', 'İRS BUJİ', 10, 20, 1, 1, 'E');
    INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE) VALUES ('TI-A', 1, 4), ('TI-B', 1, 100), ('TI-C', 1, 0);
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES
     ('TI-A', 'İRS FİLTRE', 'ADET', 20, 100), ('TI-B', 'İRS KAYIŞ', 'ADET', 20, 50), ('TI-C', 'İRS BUJİ', 'ADET', 20, 10);
    INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA) VALUES
     (0, '6', 'TIS000000000001', 'TI.0001', '2026-11-20', '990201'), (0, '6', 'TIS000000000002', 'TI.0001', '2026-11-25', '990202');
    INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_GCKOD,
                            STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU, STHAR_BF, STHAR_NF, EKALAN1) VALUES
     ('TIS000000000001', '6', 1, 'TI-A', '2026-11-20', 10, 0, 'C', 'TI.0001', 'TI.0001', 0, 1, 100, 90, 'acele'),
     ('TIS000000000001', '6', 2, 'TI-B', '2026-11-20', 5, 2, 'C', 'TI.0001', 'TI.0001', 0, 1, 50, 50, NULL),
     ('TIS000000000001', '6', 3, 'TI-C', '2026-11-20', 2, 0, 'C', 'TI.0001', 'TI.0001', 0, 1, 10, 10, NULL),
     ('TIS000000000002', '6', 1, 'TI-B', '2026-11-25', 1, 0, 'C', 'TI.0001', 'TI.0001', 0, 1, 50, 45, NULL);
    INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK8) VALUES
     (0, '6', 'TIS000000000001', 'TI.0001', 'KARGO1', 'not bir'), (0, '6', 'TIS000000000002', 'TI.0001', 'KARGO2', NULL);
    INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar) VALUES
     (990201, 'TI-A', 10), (990201, 'TI-B', 3), (990201, 'TI-C', 2), (990202, 'TI-B', 1);
    INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, ACIKLAMA)
    VALUES ('TI.0001', 'TI-A', 'TIS000000000001', 10, 'SEVK', 'gönderilsin');
)");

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
        mSunucu->yonetici.betik(kFikstur);
        mHesap = test::demoErpHesabi(mSunucu->veritabani);
        mNetsis = std::make_unique<erp::NetsisIslemleri>(mHesap, nullptr);
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        QVERIFY(erp::sirketVeritabaniniAc(mSirket, mHesap));
    }

    void cleanup()
    {
        mSirket.close();
        mSunucu.reset();
    }

    void listsWhatCanBeDeliveredNow()
    {
        const RowSet cari = SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001"));
        QCOMPARE(satirlar(cari), (QStringList{"TIS000000000002|1|TI-B|1|100|1", "TIS000000000001|3|TI-C|2|0|0",
                                              "TIS000000000001|2|TI-B|3|100|3", "TIS000000000001|1|TI-A|10|4|4"}));
        QCOMPARE(SevkListeleri::siparisSatirlari(mSirket, 0, QStringLiteral("TIS000000000002")).size(), 1);
        QCOMPARE(SevkListeleri::cariSatirlari(mSirket, 1, QStringLiteral("TI.0001")).size(), 0);
        QCOMPARE(IrsaliyeOlusturucu::teslimEdilecek(cari, {0, 1, 2, 3}), 8.0);
        QCOMPARE(IrsaliyeOlusturucu::teslimEdilecek(cari, {1}), 0.0);

        // The customer's open shipment decisions, with their keys.
        const RowSet islemler = SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK"));
        QCOMPARE(satirlar(islemler), QStringList{"TIS000000000001|1|TI-A|10|4|4"});
        QVERIFY(islemler.value(0, QStringLiteral("INC_KEY_NO")).toInt() > 0);
        QCOMPARE(SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("IPTAL")).size(), 0);

        QCOMPARE(SevkListeleri::siparisCarisi(ofis(), QStringLiteral("TIS000000000001")), QStringLiteral("TI.0001"));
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
        QCOMPARE(istek.belgeNo, QStringLiteral("TZ0000000000001"));
        // TI-C has nothing to deliver and is passed over.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', STOK_KODU, STHAR_GCMIK::float8, STHAR_NF::float8, STHAR_SIPNUM, STRA_SIPKONT, "
                     "coalesce(EKALAN, '-'), STHAR_ODEGUN), ';' ORDER BY INCKEYNO) FROM TBLSTHAR WHERE FISNO = 'TZ0000000000001'"),
                 QStringLiteral("TI-B|1|45|TIS000000000002|1|-|30;TI-B|3|50|TIS000000000001|2|-|30;"
                                "TI-A|4|90|TIS000000000001|1|acele|30"));
        QCOMPARE(oku("SELECT concat_ws('|', CARI_KODU, TARIH, PLA_KODU, FATKALEM_ADEDI) FROM TBLFATUIRS WHERE FATIRS_NO = 'TZ0000000000001'"),
                 QStringLiteral("TI.0001|2026-12-02|P01|3"));
        QCOMPARE(oku("SELECT ACIK3 FROM TBLFATUEK WHERE FKOD = '3' AND FATIRSNO = 'TZ0000000000001'"), QStringLiteral("KARGO2"));
        // The ERP's order lines show what was delivered; the full ones are closed.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', FISNO, STRA_SIPKONT, FIRMA_DOVTUT::float8, STHAR_HTUR), ';' "
                     "ORDER BY FISNO, STRA_SIPKONT) FROM TBLSIPATRA WHERE FISNO LIKE 'TIS%'"),
                 QStringLiteral("TIS000000000001|1|4|H;TIS000000000001|2|5|K;TIS000000000001|3|0|H;TIS000000000002|1|1|K"));
        QCOMPARE(satirlar(SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001"))),
                 (QStringList{"TIS000000000001|3|TI-C|2|0|0", "TIS000000000001|1|TI-A|6|4|4"}));
        QCOMPARE(oku("SELECT string_agg(siparis_no || ':' || stok_kodu, ',' ORDER BY siparis_no, stok_kodu) FROM tb_siparis_temp "
                     "WHERE siparis_no IN (990201, 990202)"),
                 QStringLiteral("990201:TI-C"));
    }

    void theDecisionsItDeliversAreClosed()
    {
        IrsaliyeIstegi istek =
            istegi(SevkListeleri::bakiyeIslemSatirlari(ofis(), 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK")));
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
        QCOMPARE(durum(), once);
        QCOMPARE(oku("SELECT count(*) FROM TBLSTHAR WHERE FISNO = 'TZ0000000000009'"), QStringLiteral("0"));
    }

    void onlyOfficeStaffCarryOut()
    {
        Database &bayi = mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001"));
        Database &plasiyer = mSunucu->oturumlar.baglanti(QStringLiteral("P01"), true);
        for (Database *db : {&bayi, &plasiyer}) {
            QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(*db, QStringLiteral("ap_BakiyeIslemKapat"), {{QStringLiteral("INCKEYNO"), 1}}));
            QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(*db, QStringLiteral("ap_SiparisTempSil"),
                                                          {{QStringLiteral("SIPARISNO"), 990201}, {QStringLiteral("STOKKODU"), QStringLiteral("TI-A")}}));
            QVERIFY_THROWS_EXCEPTION(DbError, SevkListeleri::bakiyeIslemSatirlari(*db, 0, QStringLiteral("TI.0001"), QStringLiteral("SEVK")));
        }
        QCOMPARE(durum().section(QLatin1Char('#'), 0, 0), QStringLiteral("A"));
    }

private:
    Database &ofis() { return mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true); }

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
        return oku("SELECT (SELECT string_agg(durum, ',') FROM tb_siparisbakiyeislem WHERE cari_kod = 'TI.0001') || '#' || "
                   "(SELECT count(*) FROM tb_siparis_temp WHERE siparis_no IN (990201, 990202)) || '#' || "
                   "(SELECT string_agg(FIRMA_DOVTUT::float8::text, ',' ORDER BY FISNO, STRA_SIPKONT) FROM TBLSIPATRA WHERE FISNO LIKE 'TIS%')");
    }

    QString oku(const char *sql)
    {
        Query q(mSunucu->yonetici, QString::fromUtf8(sql));
        q.exec();
        return q.next() ? q.value(q.columnNames().first()).toString() : QString();
    }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    erp::ErpHesabi mHesap;
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    Database mSirket;
    TProperties mProps;
};

QTEST_GUILESS_MAIN(TestIrsaliyeOlusturucu)
#include "tst_irsaliyeolusturucu.moc"
