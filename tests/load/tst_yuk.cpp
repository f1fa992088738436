#include "testdatabase.h"

#include "yuk.h"

#include <QtTest>

using namespace b2b;
using namespace std::chrono_literals;

/**
 * Five dealers and two office users for half a minute on a copy of the demo database, while
 * backends in an order's placement or transfer are terminated and a lock outlasts the
 * statement time-out: the clients reopen their connections and carry on, and the server's
 * invariants hold afterwards.
 */
class TestYuk : public QObject
{
    Q_OBJECT

private slots:
    void theInvariantsHoldUnderFaults()
    {
        test::TestDatabase veritabani;
        yuk::YukAyarlari ayarlar;
        ayarlar.istemci = veritabani.info();
        ayarlar.yonetici = veritabani.yonetici();
        ayarlar.istemciSayisi = 5;
        ayarlar.ofisSayisi = 2;
        ayarlar.sure = 30s;
        ayarlar.tohum = 7;
        ayarlar.arizalar.sonlandirmaAraligi = 1500ms;
        ayarlar.arizalar.kilitAraligi = 12s;
        ayarlar.arizalar.kilitSuresi = 6500ms;
        QString cikti;
        QTextStream out(&cikti);
        const yuk::Evre e = yuk::yukCalistir(ayarlar, out).kalabalik;
        qInfo().noquote() << cikti;

        for (const yuk::Bulgu &b : e.bulgular)
            QVERIFY2(b.ihlal == 0, qPrintable(b.ad + QStringLiteral(": ") + b.ayrinti));
        // Checked after faults as well, while the clients worked.
        QVERIFY(e.arizalar.denetim >= 1);
        QCOMPARE(e.arizalar.ihlal, 0);
        QCOMPARE(e.hata, 0);
        // The faults struck, and the clients noticed them as the program does ...
        QVERIFY(e.arizalar.sonlandirma >= 5);
        QVERIFY(e.arizalar.kilit >= 1);
        QVERIFY(e.kopma > 0);
        QVERIFY(e.zamanAsimi > 0);
        // ... and carried on: orders were placed and transferred.
        QVERIFY(e.siparis.adet >= 5);
        QVERIFY(e.aktarim.adet >= 1);
    }
};

QTEST_GUILESS_MAIN(TestYuk)
#include "tst_yuk.moc"
