#include "listefiksturu.h"
#include "prosedurcagrisi.h"

#include "basket/listedensiparis.h"
#include "basket/sepetkaydi.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QtTest>

using namespace b2b;

/** A pasted list previewed and written into the basket of 120.01.0001, on a real server. */
class TestListedenSiparis : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kListeFiksturu);
        mUser.CariKodu = QStringLiteral("120.01.0001");
        mUser.Plasiyermi = QStringLiteral("H");
        mUser.TerninalNo = 3;
        // LE-201 is in the basket already, 5 of it.
        QVERIFY(SepetKaydi::ekle(bayi(), SepetSatiri::kullanicidan(mUser, QStringLiteral("LE-201"), 5)));
        mKalemler = *ListedenSiparis::hazirla(bayi(), mUser.CariKodu,
                                              listeAyristir(QStringLiteral("Kod;Miktar\nLE-100.20;3\nLX77;1\nYOK-1;2\nLE-300;1\n"
                                                                           "LE-200;x\nLE-201;2\nle 10020;2")));
    }

    void cleanup() { mSunucu.reset(); }

    void thePreviewShowsEachCase()
    {
        QStringList satirlar;
        for (const ListeKalemi &k : mKalemler)
            satirlar << QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(k.satirNo)
                            .arg(int(k.durum))
                            .arg(k.adaylar.join(QLatin1Char(',')), k.stokKodu)
                            .arg(k.miktar)
                            .arg(k.sepette ? QString::number(*k.sepette) : QStringLiteral("-"));
        // Found (rounded up to the multiple of 2), several, none, off sale, bad quantity,
        // in the basket already, found without separators.
        QCOMPARE(satirlar, (QStringList{"2|0|LE-100.20|LE-100.20|4|-", "3|1|LE-200,LE-201||1|-", "4|2|||0|-",
                                        "5|3|LE-300|LE-300|1|-", "6|4|LE-200|LE-200|0|-", "7|0|LE-201|LE-201|2|5",
                                        "8|0|LE-100.20|LE-100.20|2|-"}));
        QCOMPARE(mKalemler.first().aciklama, QStringLiteral("3 yerine 4: en az 2 ve katları"));
        QVERIFY(mKalemler.first().netFiyat > 0);
    }

    void allAcceptedLinesGoInAtOnce()
    {
        mKalemler[1].stokKodu = QStringLiteral("LE-200");
        const ListedenSiparis::Rapor rapor =
            ListedenSiparis::sepeteYaz(bayi(), mUser, mKalemler, ListedenSiparis::SepettekiIcin::Ekle);
        QCOMPARE(rapor.atlanan, (QStringList{"4. satır YOK-1: ürün bulunamadı", "5. satır LE-300: ürün satışta değil",
                                             "6. satır LE-200: Miktar 1 ile 99999 arasında bir tam sayı olmalı: x"}));
        QCOMPARE(rapor.eklenen.size(), 4);
        // Two lines of LE-100.20 add up; LE-201 adds to the basket's 5, written by this user now.
        QCOMPARE(sepet(), QStringLiteral("LE-100.20:6,LE-200:1,LE-201:7"));
        Query yazan(mSunucu->yonetici, QStringLiteral("SELECT concat_ws('|', terminal_no, plasiyermi, kayit_id) AS d FROM tb_sepet "
                                                      "WHERE cari_kodu = '120.01.0001' AND stok_kodu = 'LE-201'"));
        yazan.exec();
        QVERIFY(yazan.next());
        QCOMPARE(yazan.text(QStringLiteral("d")), QStringLiteral("3|H|120.01.0001"));
    }

    void aFailureWritesNothing()
    {
        // A candidate taken off sale between the preview and the write.
        mKalemler[1].stokKodu = QStringLiteral("LE-200");
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = 'LE-200'")).exec();
        QVERIFY_THROWS_EXCEPTION(DbError, ListedenSiparis::sepeteYaz(bayi(), mUser, mKalemler, ListedenSiparis::SepettekiIcin::Ekle));
        QCOMPARE(sepet(), QStringLiteral("LE-201:5"));
        // Without it, and replacing what the basket had.
        mKalemler[1].kabul = false;
        ListedenSiparis::sepeteYaz(bayi(), mUser, mKalemler, ListedenSiparis::SepettekiIcin::Degistir);
        QCOMPARE(sepet(), QStringLiteral("LE-100.20:6,LE-201:2"));
    }

    void longListsMatchInParts()
    {
        // Found, not found, off sale in turn, across the batches' borders.
        QString metin;
        const int n = 2 * ListedenSiparis::kEslestirmeParcasi + 7;
        for (int i = 0; i < n; ++i)
            metin += QStringList{QStringLiteral("LE-200;1"), QStringLiteral("YOK-%1;1").arg(i), QStringLiteral("LE-300;1")}.at(i % 3)
                     + QLatin1Char('\n');
        const AyrilmisListe liste = listeAyristir(metin);
        QList<int> bildirilen;
        const auto kalemler = ListedenSiparis::hazirla(bayi(), mUser.CariKodu, liste, [&bildirilen](int biten, int) {
            bildirilen << biten;
            return true;
        });
        QVERIFY(kalemler);
        QCOMPARE(kalemler->size(), n);
        for (int i = 0; i < n; ++i) {
            const ListeKalemi &k = kalemler->at(i);
            QCOMPARE(k.satirNo, i + 1);
            QCOMPARE(k.durum, (QList<ListeKalemi::Durum>{ListeKalemi::Durum::Bulundu, ListeKalemi::Durum::Yok,
                                                         ListeKalemi::Durum::Pasif}.at(i % 3)));
        }
        // Before each batch and at the end.
        QCOMPARE(bildirilen, (QList<int>{0, ListedenSiparis::kEslestirmeParcasi, 2 * ListedenSiparis::kEslestirmeParcasi, n}));

        // Stopped once the first batch is in: nothing comes back and no further batch is matched.
        int cagri = 0;
        QVERIFY(!ListedenSiparis::hazirla(bayi(), mUser.CariKodu, liste, [&cagri](int biten, int) {
            ++cagri;
            return biten == 0;
        }));
        QCOMPARE(cagri, 2);
    }

private:
    Database &bayi() { return mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")); }

    QString sepet() { return listeSepeti(mSunucu->yonetici); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    TProgramUser mUser;
    QList<ListeKalemi> mKalemler;
};

QTEST_GUILESS_MAIN(TestListedenSiparis)
#include "tst_listedensiparis.moc"
