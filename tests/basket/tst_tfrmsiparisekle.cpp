/*
 * Tests the single-product order dialog against a test database. The cases cover which controls
 * show for given grid columns, settings and user rights, and how a new or an existing basket line
 * is loaded. They also cover how closing checks quantity, discount and package size, how discount
 * and price recompute each other, and that cancelling or a server error writes nothing. init
 * inserts the test's own product, stock, factory-stock and picture rows inside a transaction that
 * cleanup rolls back, so no case sees another's writes. ac() turns bit masks into settings and
 * user rights, opens a session, loads TStokBilgi and builds the dialog over the error catcher's
 * main window. An application-wide event filter counts and dismisses TfrmHata windows so a server
 * error cannot block the run.
 */
#include "hatayakalayicikurulumu.h"
#include "scriptedmessages.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include "basket/tfrmsiparisekle.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "basket/tstokbilgi.h"
#include "db/database.h"
#include "db/query.h"
#include "product/aramakolonlari.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/tfrmhata.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// Product and customer codes that calistir binds to every :KOD and :CARI placeholder, and that
// sepetMiktari reads back.
const QString urun = QStringLiteral("SE-4410/Ş.1");
const QString musteri = QStringLiteral("120.01.0001");

/** The controls whose visibility depends on the grid, the settings and the user. */
const QStringList kDegiskenler = {
    QStringLiteral("numListeFiat"), QStringLiteral("numNetFiat"),     QStringLiteral("numKDVliNetFiyat"),
    QStringLiteral("pnlDepo1"),     QStringLiteral("cmbDurum1"),      QStringLiteral("pnlDepo2"),
    QStringLiteral("cmbDurum2"),    QStringLiteral("PnlFabrika"),     QStringLiteral("cmbDurumFabrika"),
    QStringLiteral("numPuan"),      QStringLiteral("numPuanDegeri"),  QStringLiteral("edtNot"),
    QStringLiteral("numOzelFıyat"), QStringLiteral("numCepIsk"),      QStringLiteral("numFiyat"),
    QStringLiteral("pnlKoli"),      QStringLiteral("pnlResim")};

// Bit masks combined with | in the data rows and split into separate flags by ac().
enum Ayar { KalemNot = 1, PuanUygulamasi = 2, PuanDeger = 4, MinSiparisGelsin = 8 };
enum Yetki { Plasiyer = 1, CepIsk = 2, CepIskKisit = 4, OzelFiyat = 8 };

} // namespace

/**
 * "Sipariş Ekle" on a product of the test's own (list price 85.5 for a customer without a
 * condition, minimum 5, package 10 ADET, discount limit 5, in stock at the first location,
 * factory stock, a picture), inside a transaction that cleanup() rolls back.
 */
class TestTfrmSiparisEkle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void gorunurluk_data();
    void gorunurluk();
    void yeniSatir_data();
    void yeniSatir();
    void mevcutSatir_data();
    void mevcutSatir();
    void kapanis_data();
    void kapanis();
    void iskontoVeFiyat();
    void iptalYazmaz_data();
    void iptalYazmaz();
    void yazmaHatasiPencereyiAcikTutar();

protected:
    // Installed on qApp, so it sees Show events of every object, including error windows created
    // deep inside the dialog.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void calistir(const QString &sql);
    std::unique_ptr<TfrmSiparisEkle> ac(int ayarlar = 0, int yetkiler = 0, const QString &gonderimYeri = QStringLiteral("liste"));
    /** Quantity of the product's basket line; -1 without one. */
    double sepetMiktari();
    // qFatal ends the whole run when a name is missing, so a renamed control fails loudly instead
    // of through a null dereference.
    template<class T>
    T *bul(const QString &ad) const
    {
        T *w = mDialog->findChild<T *>(ad);
        if (!w)
            qFatal("no control %s", qPrintable(ad));
        return w;
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<test::TestDatabase> mTestDb;
    // A single connection serves setup, the dialog and the checks, so they all share init's
    // transaction.
    Database mDb;
    std::unique_ptr<test::HataYakalayiciKurulumu> mHata;
    std::unique_ptr<TProperties> mProps;
    TProgramUser mUser;
    std::unique_ptr<TStokBilgi> mBilgi;
    // Column layout that the dialog is built with. It is reset in init so visibility set by one
    // gorunurluk row does not leak into the next.
    KolonDuzeni mDuzen;
    std::unique_ptr<TfrmSiparisEkle> mDialog;
    // Count of TfrmHata windows shown in the current test function, reset in init.
    int mHataPencereleri = 0;
};

void TestTfrmSiparisEkle::initTestCase()
{
    // Qt's test mode sends standard paths to test locations, so settings and logs do not touch the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    mDir = std::make_unique<QTemporaryDir>();
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb.open(mTestDb->yonetici());
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);
    mProps = std::make_unique<TProperties>(mDir->path());

    // The error catcher gets the settings, a log file in the temporary directory and a size. Its
    // anaPencere is the parent the dialog is centred over.
    mHata = std::make_unique<test::HataYakalayiciKurulumu>(*mProps, mDir->filePath(QStringLiteral("b2b.log")),
                                                          QSize(760, 560));
    // Installed after mHata exists, so error windows it creates are caught from the first test on.
    qApp->installEventFilter(this);
}

void TestTfrmSiparisEkle::cleanupTestCase()
{
    // Teardown runs in reverse of setup: the error catcher first, then the connection, then the
    // test database.
    mHata.reset();
    mDb.close();
    mTestDb.reset();
}

void TestTfrmSiparisEkle::init()
{
    // The transaction opens before the inserts, so cleanup's rollback removes every row below.
    mDb.begin();
    // List price 85.5 with 20% tax gives the 102.6 with tax that yeniSatir checks. This row also
    // supplies the minimum 5, package 10 and discount limit 5 named in the class comment.
    calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, "
                            "LISTE_FIAT, KISIT, TEDARIK_DURUMU) "
                            "VALUES (:KOD, 'AMORTİSÖR ARKA SAĞ', 'ADET', 5, 10, 20, 85.5, 5, '3MAL')"));
    // One stock row with balance 12, only for the location whose SIRA is 1.
    calistir(QStringLiteral("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, KRITIK_MIKTAR) "
                            "SELECT :KOD, DEPO_KODU, 12, 2 FROM tb_depolar WHERE SIRA = 1"));
    calistir(QStringLiteral("INSERT INTO tb_tedarikcistok (STOK_KODU, MIKTAR, TERMIN_GUN, ACIKLAMA) "
                            "VALUES (:KOD, 250, 4, 'Fabrikada var.')"));
    calistir(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI) VALUES (:KOD, 'arka.jpg')"));
    // A NULL condition code keeps the customer's price at the plain list price of 85.5.
    calistir(QStringLiteral("UPDATE tb_carisabit SET kosul_kodu = NULL WHERE cari_kod = :CARI"));
    // The server lets the representative serve every customer and give any discount and price;
    // the cases set what the dialog allows.
    calistir(QStringLiteral("UPDATE tb_plasiyer SET ISK_ISACTIVE = true, ISKKISIT_ISACTIVE = false, ISOZELFIYAT = true, "
                            "PLSKISIT = '' WHERE plasiyer_giris_kodu = 'P02'"));

    mDuzen = KolonDuzeni();
    // These headings become the labels of the three location panels that gorunurluk checks.
    mDuzen.setBaslik(QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("Merkez"));
    mDuzen.setBaslik(QStringLiteral("grdAramaViewStokDurumu1"), QStringLiteral("Ankara"));
    mDuzen.setBaslik(QStringLiteral("grdAramaViewStokDurumu2"), QStringLiteral("İzmir"));
    mHataPencereleri = 0;
}

void TestTfrmSiparisEkle::cleanup()
{
    // The dialog goes first, since it was built over mBilgi, and both go before the rollback.
    mDialog.reset();
    mBilgi.reset();
    mDb.rollback();
}

bool TestTfrmSiparisEkle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *pencere = qobject_cast<TfrmHata *>(watched)) {
            ++mHataPencereleri;
            // The click is queued so it runs once the error window has finished showing. btnDevam
            // then closes it and the write can return.
            QTimer::singleShot(0, pencere, [pencere] { pencere->findChild<QPushButton *>(QStringLiteral("btnDevam"))->click(); });
        }
    }
    // The base filter is returned, so no event is swallowed.
    return QObject::eventFilter(watched, event);
}

void TestTfrmSiparisEkle::calistir(const QString &sql)
{
    // The test's own rows, as the office writes them.
    test::YoneticiOlarak yonetici(mDb);
    Query q(mDb, sql);
    // Only placeholders present in the text are bound.
    if (sql.contains(QLatin1String(":KOD")))
        q.bind(QStringLiteral("KOD"), urun);
    if (sql.contains(QLatin1String(":CARI")))
        q.bind(QStringLiteral("CARI"), musteri);
    q.exec();
}

// Each call starts from a fresh TProgramUser, so rights from an earlier case do not carry over.
// Any nonzero masked bit sets the matching flag.
std::unique_ptr<TfrmSiparisEkle> TestTfrmSiparisEkle::ac(int ayarlar, int yetkiler, const QString &gonderimYeri)
{
    mProps->KalemNot = ayarlar & KalemNot;
    mProps->PuanUygulamasi = ayarlar & PuanUygulamasi;
    mProps->PuanDeger = ayarlar & PuanDeger;
    mProps->MinSiparisGelsin = ayarlar & MinSiparisGelsin;
    mUser = TProgramUser();
    mUser.CariKodu = musteri;
    mUser.TerninalNo = 2;
    if (yetkiler & Plasiyer) {
        mUser.Plasiyermi = QStringLiteral("E");
        mUser.PlasiyerKodu = QStringLiteral("P02");
    }
    mUser.CepIsk = yetkiler & CepIsk;
    mUser.CepIskKisit = yetkiler & CepIskKisit;
    mUser.IsOzelFiyat = yetkiler & OzelFiyat;
    // A representative opens the session under P02, a customer under its own account code.
    test::oturumAc(mDb, mUser.plasiyerMi() ? mUser.PlasiyerKodu : musteri, mUser.plasiyerMi());
    mBilgi = std::make_unique<TStokBilgi>(mDb, mUser);
    mBilgi->StokKodu = urun;
    mBilgi->GonderimYeri = gonderimYeri;
    // BilgiGetir fails when the product cannot be offered, and the run stops because no case makes
    // sense without it.
    if (!mBilgi->BilgiGetir())
        qFatal("the test product is not on sale");
    // The main window is the parent, which the centring check in yeniSatir measures against.
    return std::make_unique<TfrmSiparisEkle>(mDb, *mBilgi, mUser, *mProps, mDuzen, &mHata->anaPencere());
}

double TestTfrmSiparisEkle::sepetMiktari()
{
    Query q(mDb, QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = :CARI AND stok_kodu = :KOD"));
    q.bind(QStringLiteral("CARI"), musteri).bind(QStringLiteral("KOD"), urun).exec();
    // -1 marks "no basket line", which the cases that must write nothing compare against.
    return q.next() ? q.real(QStringLiteral("miktar")) : -1;
}

void TestTfrmSiparisEkle::gorunurluk_data()
{
    QTest::addColumn<QStringList>("kolonlar");
    QTest::addColumn<int>("ayarlar");
    QTest::addColumn<int>("yetkiler");
    QTest::addColumn<bool>("stokYok");
    QTest::addColumn<QStringList>("gorunenler");
    QTest::addColumn<QString>("stokKoduEtiketi");

    // All six optional grid columns. The location columns here are the StokDurumu ones, and a
    // later row uses the Bakiye ones.
    const QStringList hepsi = {QStringLiteral("grdAramaViewListeFiyati"),  QStringLiteral("grdAramaViewNetMaliyet"),
                               QStringLiteral("grdAramaViewKDVDahilMaliyet"), QStringLiteral("grdAramaViewStokDurumu1"),
                               QStringLiteral("grdAramaViewStokDurumu2"), QStringLiteral("grdAramaViewFabrikaStok")};
    const QString etiket = QStringLiteral("Stok Kodu  :");
    const QStringList urunPanelleri = {QStringLiteral("pnlKoli"), QStringLiteral("pnlResim")};

    QTest::newRow("customer, bare grid") << QStringList() << 0 << 0 << false << urunPanelleri << etiket;
    QTest::newRow("customer with line notes, points and special price")
        << QStringList() << (KalemNot | PuanUygulamasi | PuanDeger) << int(OzelFiyat | CepIsk) << false
        << (urunPanelleri + QStringList{"numPuan", "numPuanDegeri", "edtNot", "numOzelFıyat"}) << etiket;
    // Only this row expects the stock-code label to carry "(5)".
    QTest::newRow("representative with discount permission, full grid")
        << hepsi << 0 << int(Plasiyer | CepIsk) << false
        << (urunPanelleri + QStringList{"numListeFiat", "numNetFiat", "numKDVliNetFiyat", "pnlDepo1", "cmbDurum1",
                                        "pnlDepo2", "cmbDurum2", "PnlFabrika", "cmbDurumFabrika", "edtNot",
                                        "numCepIsk", "numFiyat"})
        << QStringLiteral("Stok Kodu  : (5)");
    QTest::newRow("representative without discount permission")
        << QStringList{"grdAramaViewNetMaliyet"} << 0 << int(Plasiyer) << false
        << (urunPanelleri + QStringList{"numNetFiat", "edtNot"}) << etiket;
    // The balance columns reveal the location panels just as the status columns do.
    QTest::newRow("further locations by their balance columns")
        << QStringList{"grdAramaViewBakiye1", "grdAramaViewBakiye2"} << 0 << 0 << false
        << (urunPanelleri + QStringList{"pnlDepo1", "cmbDurum1", "pnlDepo2", "cmbDurum2"}) << etiket;
    // Deleting the product's factory-stock row hides the factory box even though its column is
    // visible.
    QTest::newRow("no factory stock: factory box hidden though its column shows")
        << hepsi << 0 << 0 << true
        << (urunPanelleri + QStringList{"numListeFiat", "numNetFiat", "numKDVliNetFiyat", "pnlDepo1", "cmbDurum1",
                                        "pnlDepo2", "cmbDurum2"})
        << etiket;
}

void TestTfrmSiparisEkle::gorunurluk()
{
    QFETCH(QStringList, kolonlar);
    QFETCH(int, ayarlar);
    QFETCH(int, yetkiler);
    QFETCH(bool, stokYok);
    QFETCH(QStringList, gorunenler);
    QFETCH(QString, stokKoduEtiketi);
    // Columns are made visible before ac(), because the dialog is built from mDuzen.
    for (const QString &k : kolonlar)
        mDuzen.setGorunur(k, true);
    // The factory heading checked below, and only when factory stock exists.
    mDuzen.setBaslik(QStringLiteral("grdAramaViewFabrikaStok"), QStringLiteral("Üretici"));
    if (stokYok)
        calistir(QStringLiteral("DELETE FROM tb_tedarikcistok WHERE STOK_KODU = :KOD"));

    mDialog = ac(ayarlar, yetkiler);
    mDialog->show();
    // isVisible is only true once the dialog is shown, hence the wait.
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
    QStringList gorunen;
    for (const QString &ad : kDegiskenler) {
        if (bul<QWidget>(ad)->isVisible())
            gorunen.append(ad);
    }
    // Both lists are sorted because kDegiskenler and the data rows list names in different orders.
    gorunenler.sort();
    gorunen.sort();
    QCOMPARE(gorunen, gorunenler);
    QCOMPARE(bul<QLabel>(QStringLiteral("lblStokKodu"))->text(), stokKoduEtiketi);
    QCOMPARE(bul<QLabel>(QStringLiteral("pnlDepo"))->text(), QStringLiteral("Merkez"));
    QCOMPARE(bul<QLabel>(QStringLiteral("pnlDepo1"))->text(), QStringLiteral("Ankara"));
    QCOMPARE(bul<QLabel>(QStringLiteral("pnlDepo2"))->text(), QStringLiteral("İzmir"));
    if (!stokYok)
        QCOMPARE(bul<QLabel>(QStringLiteral("PnlFabrika"))->text(), QStringLiteral("Üretici"));
}

void TestTfrmSiparisEkle::yeniSatir_data()
{
    QTest::addColumn<bool>("minSiparisGelsin");
    QTest::addColumn<bool>("stokYok");
    QTest::addColumn<int>("miktar");
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("durum1");
    QTest::addColumn<QString>("fabrika");
    QTest::newRow("in stock, quantity starts at 0") << false << false << 0 << "Var" << "Toplama Aşamasında" << "Var";
    // This row combines the MinSiparisGelsin setting with no stock, so the starting quantity is
    // the minimum 5.
    QTest::newRow("out of stock, quantity starts at the minimum") << true << true << 5 << "Yok" << "Yok" << "Yok";
}

void TestTfrmSiparisEkle::yeniSatir()
{
    QFETCH(bool, minSiparisGelsin);
    QFETCH(bool, stokYok);
    QFETCH(int, miktar);
    QFETCH(QString, durum);
    QFETCH(QString, durum1);
    QFETCH(QString, fabrika);
    // Zero balance, status '5YOK' and no factory-stock row make all three status combos read
    // "Yok".
    if (stokYok) {
        calistir(QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 0 WHERE STOK_KODU = :KOD"));
        calistir(QStringLiteral("UPDATE tb_stoksabit SET TEDARIK_DURUMU = '5YOK' WHERE STOK_KODU = :KOD"));
        calistir(QStringLiteral("DELETE FROM tb_tedarikcistok WHERE STOK_KODU = :KOD"));
    }
    test::ScriptedMessages mesajlar;
    mDialog = ac(minSiparisGelsin ? MinSiparisGelsin : 0);
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));

    QVERIFY(mDialog->windowFlags() & Qt::FramelessWindowHint);
    // Centred over the main window within 2 pixels of Manhattan distance, allowing for rounding.
    QVERIFY((mDialog->geometry().center() - mHata->anaPencere().geometry().center()).manhattanLength() <= 2);
    QCOMPARE(bul<QLabel>(QStringLiteral("lblBaslik"))->text(), QStringLiteral("Sipariş Ekle"));
    auto *ekle = bul<QPushButton>(QStringLiteral("btnSepeteEkle"));
    QCOMPARE(ekle->text(), QStringLiteral("Sepete Ekle"));
    QVERIFY(ekle->isDefault());
    QCOMPARE(bul<QLineEdit>(QStringLiteral("edtStokKodu"))->text(), urun);
    QCOMPARE(bul<QLineEdit>(QStringLiteral("edtStokAdi"))->text(), QStringLiteral("AMORTİSÖR ARKA SAĞ"));
    QCOMPARE(bul<QDoubleSpinBox>(QStringLiteral("numListeFiat"))->value(), 85.5);
    // 85.5 × 1.20 = 102.6.
    QCOMPARE(bul<QDoubleSpinBox>(QStringLiteral("numKDVliNetFiyat"))->value(), 102.6);
    QCOMPARE(bul<QSpinBox>(QStringLiteral("numMinSiparis"))->value(), 5);
    QCOMPARE(bul<QSpinBox>(QStringLiteral("numKoli"))->value(), 10);
    auto *numMiktar = bul<QDoubleSpinBox>(QStringLiteral("numMiktar"));
    QCOMPARE(numMiktar->value(), double(miktar));
    QCOMPARE(numMiktar->maximum(), 1000000.0);
    QCOMPARE(mDialog->focusWidget(), numMiktar);
    // A new line gets no style sheet on the quantity box, unlike an existing line in mevcutSatir.
    QVERIFY(numMiktar->styleSheet().isEmpty());
    QCOMPARE(bul<QLineEdit>(QStringLiteral("edtNot"))->maxLength(), 35);
    QCOMPARE(bul<QComboBox>(QStringLiteral("cmbDurum"))->currentText(), durum);
    QCOMPARE(bul<QComboBox>(QStringLiteral("cmbDurum1"))->currentText(), durum1);
    QCOMPARE(bul<QComboBox>(QStringLiteral("cmbDurumFabrika"))->currentText(), fabrika);
    // The first status combo is coloured only when the product is out of stock.
    QCOMPARE(bul<QComboBox>(QStringLiteral("cmbDurum"))->styleSheet().contains(QLatin1String("background-color")), stokYok);
    QVERIFY(mesajlar.messages().isEmpty());

    // No caption bar: the background moves the dialog.
    const QPoint once = mDialog->pos();
    auto *kenar = bul<QWidget>(QStringLiteral("pnlKenar"));
    // Press at (4,4), move to (44,24), release: the dialog moves by (40,20).
    QTest::mousePress(kenar, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(kenar, QPoint(44, 24));
    QTest::mouseRelease(kenar, Qt::LeftButton, {}, QPoint(44, 24));
    QCOMPARE(mDialog->pos(), once + QPoint(40, 20));
}

void TestTfrmSiparisEkle::mevcutSatir_data()
{
    QTest::addColumn<QString>("gonderimYeri");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::newRow("from a product list: the information box")
        << "liste" << QStringList{"Bu ürün P01 kullanıcı tarafından 30 adet eklenmiş değiştirmek üzeresiniz.."};
    QTest::newRow("from the basket: no box") << "sepet" << QStringList();
}

void TestTfrmSiparisEkle::mevcutSatir()
{
    QFETCH(QString, gonderimYeri);
    QFETCH(QStringList, mesajlar);
    // An existing line written by representative P01 with discount 4, a note and special price 70.
    calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, cep_isk, "
                            "kayit_id, sp_not, OZELFIYAT) VALUES (:CARI, :KOD, 30, 'E', 'P01', 4, 'P01', 'Servis aracı', 70)"));
    test::ScriptedMessages kutular;
    // A customer without line notes: the stored note is kept though not shown.
    mDialog = ac(MinSiparisGelsin, 0, gonderimYeri);
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));

    QCOMPARE(kutular.messageTexts(), mesajlar);
    QCOMPARE(bul<QLabel>(QStringLiteral("lblBaslik"))->text(), QStringLiteral("Siparişi Güncelle"));
    QCOMPARE(bul<QPushButton>(QStringLiteral("btnSepeteEkle"))->text(), QStringLiteral("Sepeti Güncelle"));
    auto *numMiktar = bul<QDoubleSpinBox>(QStringLiteral("numMiktar"));
    QCOMPARE(numMiktar->value(), 30.0);
    QVERIFY(numMiktar->styleSheet().contains(QLatin1String(":focus")));
    QCOMPARE(bul<QDoubleSpinBox>(QStringLiteral("numCepIsk"))->value(), 4.0);
    // 85.5 × (1 − 0.04) = 82.08.
    QCOMPARE(bul<QDoubleSpinBox>(QStringLiteral("numFiyat"))->value(), 82.08);
    QCOMPARE(bul<QDoubleSpinBox>(QStringLiteral("numOzelFıyat"))->value(), 70.0);
    QVERIFY(!bul<QLineEdit>(QStringLiteral("edtNot"))->isVisible());

    numMiktar->setValue(40);
    QTest::mouseClick(bul<QPushButton>(QStringLiteral("btnSepeteEkle")), Qt::LeftButton);
    QCOMPARE(mDialog->result(), int(QDialog::Accepted));
    // Aggregates over every matching row, so n shows whether an update or an insert happened.
    Query q(mDb, QStringLiteral("SELECT count(*) AS n, max(miktar) AS miktar, max(sp_not) AS sp_not, max(cep_isk) AS cep_isk, "
                                "max(OZELFIYAT) AS ozel, max(kayit_id) AS kayit_id FROM tb_sepet "
                                "WHERE cari_kodu = :CARI AND stok_kodu = :KOD"));
    q.bind(QStringLiteral("CARI"), musteri).bind(QStringLiteral("KOD"), urun).exec();
    QVERIFY(q.next());
    // One row: the line was updated, not duplicated.
    QCOMPARE(q.integer(QStringLiteral("n")), 1);
    QCOMPARE(q.real(QStringLiteral("miktar")), 40.0);
    // Note, discount and special price survive though this customer can see or edit none of them.
    QCOMPARE(q.text(QStringLiteral("sp_not")), QStringLiteral("Servis aracı"));
    QCOMPARE(q.real(QStringLiteral("cep_isk")), 4.0);
    QCOMPARE(q.real(QStringLiteral("ozel")), 70.0);
    // kayit_id becomes the customer code, the account that saved last.
    QCOMPARE(q.text(QStringLiteral("kayit_id")), musteri);
}

void TestTfrmSiparisEkle::kapanis_data()
{
    QTest::addColumn<int>("miktar");
    QTest::addColumn<double>("cepIsk");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QList<bool>>("cevaplar");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<QStringList>("sorular");
    QTest::addColumn<double>("yazilan");

    const QStringList yok;
    const QString koli = QStringLiteral("Ürünün Kolisi 10 ADET Koliye tamamlamak istermisiniz..");
    // 7 is not a multiple of the minimum 5, so a message appears and nothing is written.
    QTest::newRow("not a multiple of the minimum")
        << 7 << 0.0 << false << QList<bool>{} << QStringList{"Sipariş miktarı minimum adedin katları olmak zorunda"}
        << yok << -1.0;
    QTest::newRow("nothing ordered: silent") << 0 << 0.0 << false << QList<bool>{} << yok << yok << -1.0;
    // 5.01 exceeds the limit of 5, while the Enter row below shows that exactly 5 passes.
    QTest::newRow("discount over the limit")
        << 10 << 5.01 << false << QList<bool>{} << QStringList{"En Fazla Yapabileceğiniz iskonto 5 dır."} << yok << -1.0;
    // 20 is a whole number of packages of 10, so no package question is asked.
    QTest::newRow("whole packages, by Enter") << 20 << 5.0 << true << QList<bool>{} << yok << yok << 20.0;
    // 15 is a multiple of 5 but not of 10, so the package question is asked. Yes rounds up to 20,
    // and no keeps 15.
    QTest::newRow("filled up to the package")
        << 15 << 0.0 << false << QList<bool>{true} << yok << QStringList{koli} << 20.0;
    QTest::newRow("package declined") << 15 << 0.0 << false << QList<bool>{false} << yok << QStringList{koli} << 15.0;
}

void TestTfrmSiparisEkle::kapanis()
{
    QFETCH(int, miktar);
    QFETCH(double, cepIsk);
    QFETCH(bool, enter);
    QFETCH(QList<bool>, cevaplar);
    QFETCH(QStringList, mesajlar);
    QFETCH(QStringList, sorular);
    QFETCH(double, yazilan);
    test::ScriptedMessages kutular;
    // Answers are queued before the dialog opens, in the order its questions will be asked.
    for (bool c : cevaplar)
        kutular.answer(c);
    // A representative with discount rights and the CepIskKisit right, so the discount limit is
    // enforced.
    mDialog = ac(0, Plasiyer | CepIsk | CepIskKisit);
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
    auto *numMiktar = bul<QDoubleSpinBox>(QStringLiteral("numMiktar"));
    bul<QDoubleSpinBox>(QStringLiteral("numCepIsk"))->setValue(cepIsk);
    numMiktar->setValue(miktar);
    auto *ekle = bul<QPushButton>(QStringLiteral("btnSepeteEkle"));
    if (enter) {
        numMiktar->setFocus();
        // Enter on the quantity box triggers btnSepeteEkle, the default button checked in
        // yeniSatir.
        QTest::keyClick(numMiktar, Qt::Key_Return);
    } else {
        QTest::mouseClick(ekle, Qt::LeftButton);
    }

    QCOMPARE(kutular.messageTexts(), mesajlar);
    QCOMPARE(kutular.questions(), sorular);
    QCOMPARE(sepetMiktari(), yazilan);
    // A rejected close leaves the dialog open with its button still usable for another try.
    if (yazilan < 0) {
        QVERIFY(mDialog->isVisible());
        QVERIFY(ekle->isEnabled());
    } else {
        QVERIFY(!mDialog->isVisible());
        QCOMPARE(mDialog->result(), int(QDialog::Accepted));
    }
}

void TestTfrmSiparisEkle::iskontoVeFiyat()
{
    mDialog = ac(0, Plasiyer | CepIsk);
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
    auto *numCepIsk = bul<QDoubleSpinBox>(QStringLiteral("numCepIsk"));
    auto *numFiyat = bul<QDoubleSpinBox>(QStringLiteral("numFiyat"));
    QCOMPARE(numFiyat->value(), 85.5);

    // Leaving a field recomputes the other: 85.5 × 0.95 = 81.225, a tie to even.
    numCepIsk->setValue(5);
    // setValue does not emit editingFinished, so it is emitted here as leaving the field would.
    emit numCepIsk->editingFinished();
    QCOMPARE(numFiyat->value(), 81.22);
    numFiyat->setValue(80);
    emit numFiyat->editingFinished();
    // 1 − 80 / 85.5 = 0.064327…, shown as 6.43.
    QCOMPARE(numCepIsk->value(), 6.43);
}

void TestTfrmSiparisEkle::iptalYazmaz_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("İptal") << false;
    QTest::newRow("Esc") << true;
}

void TestTfrmSiparisEkle::iptalYazmaz()
{
    QFETCH(bool, escape);
    mDialog = ac();
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
    bul<QDoubleSpinBox>(QStringLiteral("numMiktar"))->setValue(10);
    // Esc and İptal both reject, and neither writes a line.
    if (escape)
        QTest::keyClick(mDialog.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(bul<QPushButton>(QStringLiteral("btnIptal")), Qt::LeftButton);
    QCOMPARE(mDialog->result(), int(QDialog::Rejected));
    QCOMPARE(sepetMiktari(), -1.0);
}

void TestTfrmSiparisEkle::yazmaHatasiPencereyiAcikTutar()
{
    // The server refuses the line: a real statement error.
    calistir(QStringLiteral("ALTER TABLE tb_sepet ADD CONSTRAINT tst_miktar_siniri CHECK (miktar < 1000)"));
    mDb.begin();
    mDialog = ac();
    mDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
    // 1000 breaks the constraint, so the server refuses the insert.
    bul<QDoubleSpinBox>(QStringLiteral("numMiktar"))->setValue(1000);
    auto *ekle = bul<QPushButton>(QStringLiteral("btnSepeteEkle"));
    QTest::mouseClick(ekle, Qt::LeftButton);

    // Exactly one error window was shown, and the event filter dismissed it.
    QCOMPARE(mHataPencereleri, 1);
    QVERIFY(mDialog->isVisible());
    // After the failure the dialog stays open with btnSepeteEkle disabled.
    QVERIFY(!ekle->isEnabled());
    mDb.rollback();
    // Once this function's own transaction is rolled back, no basket line remains.
    QCOMPARE(sepetMiktari(), -1.0);
}

// A custom main runs the tests under B2bApplication rather than the plain application QTEST_MAIN
// creates.
int main(int argc, char *argv[])
{
    B2bApplication app(argc, argv);
    TestTfrmSiparisEkle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tfrmsiparisekle.moc"
