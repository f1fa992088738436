#include "kabuk.h"

#include "../basket/sepetfiksturu.h"

#include "basket/sepetmodeli.h"
#include "basket/sepetsayfasi.h"
#include "db/database.h"
#include "db/query.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace b2b;

/**
 * The basket page inside the whole program, logged in as the demo dealer on the baskets of
 * sepetfiksturu.h: the toolbar opens it with the server's totals, and closing asks about a
 * full basket.
 */
class TestSepetKabugu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mDb = test::pencereTestiVeritabani();
        mYonetici.open(mDb->yonetici());
        Query(mYonetici, test::kSepetUrunleri).exec();
    }

    void init() { Query(mYonetici, test::kSepetSatirlari).exec(); }

    void cleanupTestCase()
    {
        mYonetici.close();
        mDb.reset();
    }

    void theToolbarOpensTheBasket()
    {
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.eylem(QStringLiteral("ackSepet"))->trigger();
        QCOMPARE(k.sayfa(), QStringLiteral("tabSepet"));
        auto *sepet = k.pencere.findChild<SepetSayfasi *>();
        QVERIFY(sepet);
        QCOMPARE(sepet->model().rowCount(), 4);
        QCOMPARE(sepet->findChild<QLineEdit *>(QStringLiteral("numGenelToplam"))->text(), QLocale().toString(555.30, 'f', 2));
    }

    void closingAsksAboutTheBasket_data()
    {
        QTest::addColumn<bool>("dolu");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("sonSayfa");

        // "No" to the question in both cases.
        QTest::newRow("full basket: the basket question, then the basket")
            << true << QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")
            << QStringLiteral("tabSepet");
        QTest::newRow("empty basket: the plain question")
            << false << QStringLiteral("Programdan çıkılacak eminmisiniz?.") << QStringLiteral("tabArama");
    }

    void closingAsksAboutTheBasket()
    {
        QFETCH(bool, dolu);
        QFETCH(QString, soru);
        QFETCH(QString, sonSayfa);

        if (!dolu)
            Query(mYonetici, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '120.01.0001'")).exec();
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.props.IsSepetSorgu = true;
        k.mesajlar.answer(false);
        k.pencere.close();
        QCOMPARE(k.mesajlar.questions(), QStringList{soru});
        QVERIFY(k.pencere.isVisible());
        QCOMPARE(k.sayfa(), sonSayfa);
    }

private:
    std::unique_ptr<test::TestDatabase> mDb;
    Database mYonetici;
};

QTEST_MAIN(TestSepetKabugu)
#include "tst_sepetkabugu.moc"
