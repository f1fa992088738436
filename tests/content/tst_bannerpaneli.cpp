/*
 * Tests BannerPaneli, with its left and right banner places, and FooterBandi against a real test
 * database. Rows with solid-colour pictures go into dbo.tb_banner or dbo.tb_footer, and the colour
 * a QLabel shows tells which row is on display. The widgets receive baglanti as their connection
 * factory; it counts every call, and call numbers listed in mBaglanamayanlar are pointed at a
 * missing database to make loads fail. Labels, timers and buttons are found by object name. init
 * empties both tables and resets the counters before each test.
 */
#include "db/database.h"
#include "db/query.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "content/bannerpaneli.h"
#include "content/footerbandi.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace b2b;

namespace {

/** A picture of one plain colour, so the test can tell which banner shows. */
QByteArray resim(const QColor &renk)
{
    // BMP keeps the colour exact, so the pixel read back can be compared with QColor::rgb().
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(renk);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QColor renkSirasi(int i)
{
    // Hues step by 40 degrees, so i from 0 to 8 gives distinct colours. Left rows use 0–2 (hues 0,
    // 40, 80) and right rows use 5–7 (hues 200, 240, 280), so the two places never share a colour.
    return QColor::fromHsv(i * 40 % 360, 200, 200);
}

/** The colour of the picture on show, 0 for none. */
QRgb gosterilen(const QWidget &parent, const QString &ad)
{
    const auto *label = parent.findChild<QLabel *>(ad);
    // Samples pixel (0,0). An opaque colour always has alpha 0xff, so its value is never 0 and 0
    // can mean no picture.
    return label->pixmap().isNull() ? 0 : label->pixmap().toImage().pixel(0, 0);
}

QTimer &timer(const QWidget &parent, const QString &ad)
{
    // Dereferences the findChild result, so a wrong name crashes instead of failing the test.
    return *parent.findChild<QTimer *>(ad);
}

} // namespace

class TestBannerPaneli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // mDb is an administrator connection used only for setup and monitoring. The widgets open
        // their own sessions through baglanti.
        mTestDb = std::make_unique<test::TestDatabase>();
        mDb.open(mTestDb->yonetici());
    }

    void init()
    {
        mDb.betik(QStringLiteral("DELETE FROM dbo.tb_banner; DELETE FROM dbo.tb_footer"));
        mBaglantilar = 0;
        mBaglanamayanlar.clear();
    }

    void ciftTiklama_data()
    {
        QTest::addColumn<QString>("isLink");
        QTest::addColumn<QString>("aramaText");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("arama");
        QTest::addColumn<QString>("acilan");

        // The prefix is 39 characters long, so uzun has 350. ekle stores only the first 300, and
        // the W row expects the panel to open 299 of them.
        const QString uzun = QStringLiteral("https://www.ornek.example.com/kampanya?") + QString(311, QLatin1Char('x'));
        // A rows emit aramaIstendi with text and brand whenever either one is set, and ignore any
        // link. W rows open the link and never search. Any other kind does nothing.
        QTest::newRow("A searches text and brand") << QStringLiteral("A") << QStringLiteral("FREN BALATASI")
                                                   << QStringLiteral("ZQX") << uzun
                                                   << QStringList{QStringLiteral("FREN BALATASI"), QStringLiteral("ZQX")} << QString();
        QTest::newRow("A with a brand only") << QStringLiteral("A") << QString() << QStringLiteral("ZQX") << QString()
                                             << QStringList{QString(), QStringLiteral("ZQX")} << QString();
        QTest::newRow("A with nothing to search") << QStringLiteral("A") << QString() << QString() << uzun
                                                  << QStringList() << QString();
        QTest::newRow("W opens 299 characters") << QStringLiteral("W") << QStringLiteral("FREN") << QString() << uzun
                                                << QStringList() << uzun.left(299);
        QTest::newRow("W without a link") << QStringLiteral("W") << QStringLiteral("FREN") << QStringLiteral("ZQX")
                                          << QString() << QStringList() << QString();
        QTest::newRow("other kinds do nothing") << QStringLiteral("X") << QStringLiteral("FREN") << QString() << uzun
                                                << QStringList() << QString();
    }

    void ciftTiklama()
    {
        QFETCH(QString, isLink);
        QFETCH(QString, aramaText);
        QFETCH(QString, marka);
        QFETCH(QString, link);
        QFETCH(QStringList, arama);
        QFETCH(QString, acilan);

        ekle(QStringLiteral("L"), 1, Qt::red, isLink, aramaText, marka, link);
        BannerPaneli panel([this] { return baglanti(); });
        QStringList acilanlar;
        panel.setBaglantiAcici([&acilanlar](const QString &adres) { acilanlar.append(adres); });
        QSignalSpy aramalar(&panel, &BannerPaneli::aramaIstendi);
        QSignalSpy temizlemeler(&panel, &BannerPaneli::aramaKutulariTemizlensin);
        panel.show();
        // A non-zero first value keeps the turning timer running. oklar passes 0 and expects the
        // timer to stay off.
        panel.baslat(60, 100, 100);
        QTRY_COMPARE(gosterilen(panel, QStringLiteral("imgBannerLeft")), QColor(Qt::red).rgb());
        // Waiting for the timer ensures loading has finished before the double-click.
        QTRY_VERIFY(timer(panel, QStringLiteral("tmrBannerLeft")).isActive());

        QTest::mouseDClick(panel.findChild<QLabel *>(QStringLiteral("imgBannerLeft")), Qt::LeftButton);

        QCOMPARE(aramalar.size(), arama.isEmpty() ? 0 : 1);
        if (!arama.isEmpty())
            QCOMPARE((QStringList{aramalar.at(0).at(0).toString(), aramalar.at(0).at(1).toString()}), arama);
        QCOMPARE(acilanlar, acilan.isEmpty() ? QStringList() : QStringList{acilan});
        // The search boxes are cleared exactly once in every row, even when nothing else happens.
        QCOMPARE(temizlemeler.size(), 1);
        // A double-click does not stop the turning.
        QVERIFY(timer(panel, QStringLiteral("tmrBannerLeft")).isActive());
    }

    void oklar_data()
    {
        QTest::addColumn<bool>("sagBaglanir");
        QTest::addColumn<QList<int>>("soldakiler");

        // After each click of the test's plan: "Geri" stays at the first, "İleri" goes to the first after the last.
        QTest::newRow("both loaded") << true << QList<int>{1, 2, 1, 0, 0, 1, 2, 0};
        // The second connection is refused, and then the arrows must leave the left place on its
        // first row as well.
        QTest::newRow("right not loaded: nothing moves") << false << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }

    void oklar()
    {
        QFETCH(bool, sagBaglanir);
        QFETCH(QList<int>, soldakiler);

        for (int i = 0; i < 3; ++i) {
            ekle(QStringLiteral("L"), i, renkSirasi(i));
            ekle(QStringLiteral("R"), i, renkSirasi(i + 5));
        }
        if (!sagBaglanir)
            mBaglanamayanlar = {2};
        BannerPaneli panel([this] { return baglanti(); });
        panel.resize(1000, 152);
        panel.show();
        panel.baslat(0, 100, 100);
        QTRY_COMPARE(gosterilen(panel, QStringLiteral("imgBannerLeft")), renkSirasi(0).rgb());
        if (sagBaglanir)
            QTRY_COMPARE(gosterilen(panel, QStringLiteral("imgBannerRight")), renkSirasi(5).rgb());
        else
            QTRY_COMPARE(mBaglantilar, 2);
        // BannerSure 0: loaded once, never turning.
        QVERIFY(!timer(panel, QStringLiteral("tmrBannerLeft")).isActive());

        auto *ileri = panel.findChild<QToolButton *>(QStringLiteral("btnBannerIleri"));
        auto *geri = panel.findChild<QToolButton *>(QStringLiteral("btnBannerGeri"));
        // right() is x + width − 1, so the forward arrow's left edge is at x = 960, 40 px from the
        // right of the 1000 px panel.
        QCOMPARE(ileri->geometry().right(), 1000 - 40 + ileri->width() - 1);
        QList<int> gorulen;
        for (const bool ileriMi : {true, true, false, false, false, true, true, true}) {
            QTest::mouseClick(ileriMi ? ileri : geri, Qt::LeftButton);
            const QRgb sol = gosterilen(panel, QStringLiteral("imgBannerLeft"));
            // Maps the shown colour back to a row index; 3 means no known colour matched.
            int sira = 0;
            while (sira < 3 && renkSirasi(sira).rgb() != sol)
                ++sira;
            gorulen.append(sira);
            if (sagBaglanir)
                QCOMPARE(gosterilen(panel, QStringLiteral("imgBannerRight")), renkSirasi(sira + 5).rgb());
        }
        QCOMPARE(gorulen, soldakiler);
    }

    /** A reload that cannot connect leaves the footer as it was, silently, and it keeps turning. */
    void yuklemeBasarisiz()
    {
        // Collects the messages the widget would show; an empty list at the end proves the failure
        // stayed silent.
        test::ScriptedMessages mesajlar;
        for (int i = 0; i < 5; ++i)
            ekle(QString(), i, renkSirasi(i));
        // Connection 1 loads the footer; connections 2 and 3 are pointed at the missing database,
        // so any reload during the test fails.
        mBaglanamayanlar = {2, 3};
        FooterBandi bant([this] { return baglanti(); });
        bant.resize(1280, FooterBandi::Yukseklik);
        bant.show();
        bant.baslat(1, 2);
        QTRY_COMPARE(gosterilen(bant, QStringLiteral("imgFooter")), renkSirasi(0).rgb());

        // The first turn reaches the limit of two and reloads, which fails.
        QTRY_COMPARE_WITH_TIMEOUT(mBaglantilar, 2, 3000);
        QTRY_VERIFY(timer(bant, QStringLiteral("tmrFooter")).isActive());
        // After the failed reload the footer has still turned to the second row, and the arrow can
        // move on to the third.
        QCOMPARE(gosterilen(bant, QStringLiteral("imgFooter")), renkSirasi(1).rgb());
        QTest::mouseClick(bant.findChild<QToolButton *>(QStringLiteral("btnFooterIleri")), Qt::LeftButton);
        QCOMPARE(gosterilen(bant, QStringLiteral("imgFooter")), renkSirasi(2).rgb());
        QCOMPARE(mesajlar.messageTexts(), QStringList());
    }

    void tickHatasi_data()
    {
        QTest::addColumn<bool>("footer");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("banners") << false << QStringList{QStringLiteral("Hata L: Ayarlar.ini okunamadı"),
                                                         QStringLiteral("Hata R: Ayarlar.ini okunamadı")};
        QTest::newRow("footer") << true << QStringList{QStringLiteral("Hata : Ayarlar.ini okunamadı")};
    }

    /** Settings that give no connection: the tick says so and the timer keeps trying. */
    void tickHatasi()
    {
        QFETCH(bool, footer);
        QFETCH(QStringList, beklenen);

        test::ScriptedMessages mesajlar;
        // The factory throws instead of returning connection info, as settings that cannot be read
        // would.
        const BannerBaglantisi bozuk = []() -> ConnectionInfo { throw std::runtime_error("Ayarlar.ini okunamadı"); };
        std::unique_ptr<QWidget> widget;
        if (footer) {
            auto bant = std::make_unique<FooterBandi>(bozuk);
            bant->baslat(30, 100);
            widget = std::move(bant);
        } else {
            auto panel = std::make_unique<BannerPaneli>(bozuk);
            panel->baslat(30, 100, 100);
            widget = std::move(panel);
        }
        // One warning per place, prefixed with its position: L and R for the banners, empty for
        // the footer.
        QCOMPARE(mesajlar.messageTexts(), beklenen);
        for (const auto &mesaj : mesajlar.messages())
            QCOMPARE(mesaj.kind, MesajTuru::Dikkat);
        // Exactly one timer per place, each still active so it tries again later.
        const QList<QTimer *> timerlar = widget->findChildren<QTimer *>(QRegularExpression(QStringLiteral("^tmr")));
        QCOMPARE(timerlar.size(), beklenen.size());
        for (const QTimer *t : timerlar)
            QVERIFY(t->isActive());
    }

    void kapanirkenYuklemeDurur_data()
    {
        QTest::addColumn<bool>("pencereGider");
        QTest::newRow("the program closes") << false;
        QTest::newRow("the window is destroyed") << true;
    }

    /**
     * Closing while both loads wait on the server: they are cancelled there and waited for, so
     * no loader is left running into the program's teardown.
     */
    void kapanirkenYuklemeDurur()
    {
        QFETCH(bool, pencereGider);
        ekle(QStringLiteral("L"), 0, renkSirasi(0));
        ekle(QStringLiteral("R"), 0, renkSirasi(1));
        // A second session holds the banners, so each load waits inside its count.
        Database kilit;
        kilit.open(mTestDb->yonetici());
        kilit.begin();
        Query(kilit, QStringLiteral("LOCK TABLE dbo.tb_banner IN ACCESS EXCLUSIVE MODE")).exec();

        auto panel = std::make_unique<BannerPaneli>([this] { return baglanti(); });
        panel->show();
        panel->baslat(30, 100, 100);
        // Waits until both loader sessions, found by the application name 'banner', are blocked on
        // the lock.
        QTRY_COMPARE(yuklemeler(QStringLiteral("wait_event_type = 'Lock'")), 2);

        if (pencereGider)
            panel.reset();
        else
            panel->durdur();
        // Checked right after durdur or destruction, so both must cancel the server-side queries
        // and wait for them before returning.
        QCOMPARE(yuklemeler(QStringLiteral("state = 'active'")), 0);
        kilit.rollback();
        if (!pencereGider) {
            // The cancelled loads report nothing to show, and the stopped places stay still.
            QTest::qWait(100);
            // After the lock is released, the cancelled loads must not put a picture up or restart
            // the timer.
            QCOMPARE(gosterilen(*panel, QStringLiteral("imgBannerLeft")), QRgb(0));
            QVERIFY(!timer(*panel, QStringLiteral("tmrBannerLeft")).isActive());
        }
    }

private:
    /** Sessions of the banner loaders on the server in the given state. */
    int yuklemeler(const QString &durum)
    {
        // The condition is appended to the SQL as given; only constant conditions from the tests
        // are passed in.
        Query q(mDb, QStringLiteral("SELECT count(*) AS n FROM pg_stat_activity WHERE application_name = 'banner' AND ")
                         + durum);
        q.exec();
        // -1 when the query returns no row, which no expected count equals.
        return q.next() ? q.integer(QStringLiteral("n")) : -1;
    }

    ConnectionInfo baglanti()
    {
        ConnectionInfo info = mTestDb->info(QStringLiteral("banner"));
        // The counter is increased before the check, so the first call is number 1.
        if (mBaglanamayanlar.contains(++mBaglantilar))
            info.database = QStringLiteral("olmayan_veritabani");
        return info;
    }

    void ekle(const QString &konum, int sira, const QColor &renk, const QString &isLink = QStringLiteral("A"),
              const QString &aramaText = QString(), const QString &marka = QString(), const QString &link = QString())
    {
        // An empty position selects the footer table, which has no KONUM column.
        const bool footer = konum.isEmpty();
        // The validity window runs from yesterday to tomorrow around today's date.
        Query q(mDb, footer ? QStringLiteral("INSERT INTO dbo.tb_footer (RESIM, ARAMATEXT, MARKA, LINK, ISLINK, SIRA, "
                                             "BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES (:RESIM, :ARAMATEXT, :MARKA, :LINK, "
                                             ":ISLINK, :SIRA, CURRENT_DATE - 1, CURRENT_DATE + 1)")
                            : QStringLiteral("INSERT INTO dbo.tb_banner (RESIM, ARAMATEXT, MARKA, LINK, ISLINK, SIRA, "
                                             "BASLAMA_ZAMANI, BITIS_ZAMANI, KONUM) VALUES (:RESIM, :ARAMATEXT, :MARKA, "
                                             ":LINK, :ISLINK, :SIRA, CURRENT_DATE - 1, CURRENT_DATE + 1, :KONUM)"));
        if (!footer)
            q.bind(QStringLiteral("KONUM"), konum);
        q.bind(QStringLiteral("RESIM"), resim(renk))
            .bind(QStringLiteral("ARAMATEXT"), aramaText)
            .bind(QStringLiteral("MARKA"), marka)
            .bind(QStringLiteral("LINK"), link.left(300))
            .bind(QStringLiteral("ISLINK"), isLink)
            .bind(QStringLiteral("SIRA"), sira)
            .exec();
    }

    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
    // Calls to baglanti since the last init, counting the ones that were redirected to the missing
    // database.
    int mBaglantilar = 0;
    /** Which connections (counted from 1) point at a database that is not there. */
    QList<int> mBaglanamayanlar;
};

QTEST_MAIN(TestBannerPaneli)
#include "tst_bannerpaneli.moc"
