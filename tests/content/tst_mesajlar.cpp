/*
 * Tests the scrolling text band YuruyenYazi and the message addressee MesajAlicisi. A Sunucu
 * serves the texts and counts its calls, and adimMetni turns each tik's result into text@seconds
 * so that a whole run compares as one list. failedLoadIsRetried uses a loader that throws once,
 * and addressee checks which user codes MesajAlicisi::kullanici keeps.
 */
#include "content/mesajlar.h"
#include "core/tprogramuser.h"

#include <QtTest>

#include <stdexcept>

using namespace b2b;

/** The marquee's ticks and the addressee of message calls. */
class TestMesajlar : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void failedLoadIsRetried();
    void addressee_data();
    void addressee();
};

namespace {

/** Hands out the texts with the number of the load appended, so every reload is visible. */
struct Sunucu
{
    // Texts with their durations in seconds, as the data rows give them.
    QList<YuruyenYaziSatiri> yazilar;
    int yukleme = 0;

    QList<YuruyenYaziSatiri> operator()()
    {
        ++yukleme;
        QList<YuruyenYaziSatiri> sonuc = yazilar;
        for (YuruyenYaziSatiri &s : sonuc)
            s.yazi += QString::number(yukleme);
        return sonuc;
    }
};

/** "text@seconds" per tick, "-@seconds" when the band keeps its text. */
QString adimMetni(const YuruyenYazi::Adim &adim)
{
    // The interval is in milliseconds, so dividing by 1000 gives the seconds written in the data.
    return adim.yazi.value_or(QStringLiteral("-")) + QLatin1Char('@') + QString::number(adim.aralik / 1000);
}

} // namespace

void TestMesajlar::ticks_data()
{
    QTest::addColumn<QList<YuruyenYaziSatiri>>("yazilar");
    QTest::addColumn<int>("tekrar");
    QTest::addColumn<QStringList>("beklenen");

    // Two texts, shown for 5 and 7 seconds.
    const QList<YuruyenYaziSatiri> ikiYazi{{QStringLiteral("A"), 5}, {QStringLiteral("B"), 7}};
    QTest::newRow("YYaziTekrar 1: reloaded at the end of every cycle")
        << ikiYazi << 1 << QStringList{"A1@5", "B1@7", "A2@5", "B2@7", "A3@5"};
    QTest::newRow("YYaziTekrar 2: last text twice, then reloaded")
        << ikiYazi << 2 << QStringList{"A1@5", "B1@7", "B1@7", "A1@5", "B1@7", "A2@5", "B2@7", "B2@7"};
    // With 0, the first load's texts cycle as A, B, B for good.
    QTest::newRow("YYaziTekrar 0: never reloaded after the first load")
        << ikiYazi << 0 << QStringList{"A1@5", "B1@7", "B1@7", "A1@5", "B1@7", "B1@7", "A1@5", "B1@7", "B1@7"};
    QTest::newRow("one text stays")
        << QList<YuruyenYaziSatiri>{{QStringLiteral("A"), 4}} << 0 << QStringList{"A1@4", "A1@4", "A1@4", "A1@4"};
    // A duration of 0 gives an interval of 0; the row reads only two ticks.
    QTest::newRow("sure 0 stops the timer")
        << QList<YuruyenYaziSatiri>{{QStringLiteral("A"), 10}, {QStringLiteral("B"), 0}} << 0
        << QStringList{"A1@10", "B1@0"};
    // With nothing loaded, the band keeps no text and waits 30 seconds on each tick.
    QTest::newRow("no texts: the first interval stays")
        << QList<YuruyenYaziSatiri>() << 1 << QStringList{"-@30", "-@30", "-@30"};
}

void TestMesajlar::ticks()
{
    QFETCH(QList<YuruyenYaziSatiri>, yazilar);
    QFETCH(int, tekrar);
    QFETCH(QStringList, beklenen);

    Sunucu sunucu{yazilar};
    // std::ref makes the band call this very Sunucu, so the load count read below is the one that
    // advances.
    YuruyenYazi yazi(std::ref(sunucu), tekrar, 80);
    // tag is 0 before any texts have loaded; failedLoadIsRetried shows it becomes 1 after the
    // first good load.
    QCOMPARE(yazi.tag(), 0);
    QStringList gorulen;
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
        const int oncekiYukleme = sunucu.yukleme;
        const YuruyenYazi::Adim adim = yazi.tik();
        gorulen.append(adimMetni(adim));
        // The scroll delay is set exactly when the texts are loaded.
        QCOMPARE(adim.gecikme.has_value(), sunucu.yukleme != oncekiYukleme);
        if (adim.gecikme)
            QCOMPARE(*adim.gecikme, 80);
    }
    QCOMPARE(gorulen, beklenen);
}

void TestMesajlar::failedLoadIsRetried()
{
    int deneme = 0;
    YuruyenYazi yazi(
        [&]() -> QList<YuruyenYaziSatiri> {
            if (++deneme == 1)
                throw std::runtime_error("bağlantı yok");
            return {{QStringLiteral("A"), 3}};
        },
        1, 50);

    // The throwing load gives no text and the initial interval, so the timer comes back for
    // another try.
    const YuruyenYazi::Adim hatali = yazi.tik();
    QVERIFY(!hatali.yazi);
    QCOMPARE(hatali.aralik, YuruyenYazi::IlkAralik);
    QCOMPARE(yazi.tag(), 0);

    // The second try loads, shows A for 3 seconds and marks the band as loaded.
    const YuruyenYazi::Adim sonraki = yazi.tik();
    QCOMPARE(sonraki.yazi, std::optional<QString>(QStringLiteral("A")));
    QCOMPARE(sonraki.aralik, 3000);
    QCOMPARE(yazi.tag(), 1);
    QCOMPARE(deneme, 2);
}

void TestMesajlar::addressee_data()
{
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("cariKodu");
    QTest::addColumn<QString>("plaKodu");
    QTest::addColumn<QString>("cariKod");
    QTest::addColumn<QString>("kayitKodu");

    // A customer login (H) is addressed by its customer code; a representative login (E) only by
    // its representative code, with the customer code left empty even when a customer is chosen.
    QTest::newRow("customer") << "H" << "120.01.0001" << "" << "120.01.0001" << "120.01.0001";
    QTest::newRow("representative before a customer is chosen") << "E" << "" << "P01" << "" << "P01";
    QTest::newRow("representative with a customer chosen") << "E" << "120.01.0001" << "P01" << "" << "P01";
}

void TestMesajlar::addressee()
{
    QFETCH(QString, plasiyermi);
    QFETCH(QString, cariKodu);
    QFETCH(QString, plaKodu);
    QFETCH(QString, cariKod);
    QFETCH(QString, kayitKodu);

    TProgramUser user;
    user.Plasiyermi = plasiyermi;
    user.CariKodu = cariKodu;
    // Only the login kind decides; the representative of a customer is never sent.
    user.PlasiyerKodu = QStringLiteral("P01");
    user.CariPlasiyerKodu = QStringLiteral("P99");
    user.TerninalNo = 4;

    const MesajAlicisi alici = MesajAlicisi::kullanici(user);
    QCOMPARE(alici.plaKodu, plaKodu);
    QCOMPARE(alici.cariKod, cariKod);
    QCOMPARE(alici.terminalNo, 4);
    // kayitKodu gives whichever of the two codes the addressee carries.
    QCOMPARE(alici.kayitKodu(), kayitKodu);
}

QTEST_GUILESS_MAIN(TestMesajlar)
#include "tst_mesajlar.moc"
