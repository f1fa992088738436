/*
 * Exercises the search result model and its grid view on real results from the demo database. Two
 * connections are used: mAna, as administrator, changes rows and calls procedures directly, while
 * mArama, named "arama" on the server, is the one the model reads its pages from. Most cases pick
 * a product with urunBul, rewrite one of its fields through calistir, reopen the search on its
 * code with urunuAc, and read the cell's roles. The model is rebuilt in init, while the hint
 * source, the properties and the user are shared by all cases.
 */
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "search/aramaizgarasi.h"
#include "search/aramakriterleri.h"
#include "search/aramasonucmodeli.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"
#include "ui/common/shelltheme.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/tfrmhata.h"
#include "hatayakalayicikurulumu.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// The customer code in the search parameters and in the hint source's user.
const QString cari = QStringLiteral("120.01.0001");
// The list price field; cases bind display columns to it so that any value can be written through
// LISTE_FIAT.
const QString kListeFiat = QStringLiteral("LISTE_FIAT");

// Builds the parameters from quick-search text alone, for the fixed customer, with an empty third
// argument.
QList<AramaParametresi> parametreler(const QString &metin)
{
    AramaKriterleri k;
    k.hizliArama = metin;
    TProgramUser user;
    user.CariKodu = cari;
    return aramaParametreleri(k, user, {});
}

QIcon ikon(const QVariant &deger)
{
    // Returns a null icon when the role holds anything other than an icon, so the callers' isNull
    // covers both no icon and another type.
    return deger.canConvert<QIcon>() ? qvariant_cast<QIcon>(deger) : QIcon();
}

/** Counts the error windows that open and closes each with its continue button. */
class PencereKapatici : public QObject
{
public:
    // Installed on the application, so it sees the Show event of every widget, including error
    // windows opened from inside a view.
    explicit PencereKapatici(int &sayac)
        : mSayac(sayac)
    {
        qApp->installEventFilter(this);
    }
    ~PencereKapatici() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // On each error window shown, it counts one and clicks continue on the next event-loop
        // turn, once the window's own modal loop is running; the window as context drops the call
        // if the window is gone.
        if (event->type() == QEvent::Show) {
            if (auto *pencere = qobject_cast<TfrmHata *>(watched)) {
                ++mSayac;
                QTimer::singleShot(0, pencere,
                                   [pencere] { pencere->findChild<QPushButton *>(QStringLiteral("btnDevam"))->click(); });
            }
        }
        // Never filters anything; events always go on.
        return QObject::eventFilter(watched, event);
    }

private:
    // The caller's counter, which must outlive this filter.
    int &mSayac;
};

} // namespace

/**
 * The search grid's model and view over real results: formats per column kind, indicator
 * icons, lazy pages, row and balance colours, catalogue pictures, hints, and the grid's
 * widths, footer and keys.
 */
class TestAramaSonucModeli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void bicimler_data();
    void bicimler();
    void ikonlar_data();
    void ikonlar();
    void sayfaSayfaYukler();
    void sayfaHatasiYakalayiciyaGider();
    void satirZemini_data();
    void satirZemini();
    void bakiyeRenkleri_data();
    void bakiyeRenkleri();
    void katalogResmi_data();
    void katalogResmi();
    void ipuclari();
    void izgaraGenislikleriVeGorunum();
    void izgaraTuslariVeAltBilgi();

private:
    /** The first product of the search whose field has the value; empty for none. */
    QString urunBul(const QString &alan, const QString &deger);
    // Runs on the administrator connection, binding each map entry by its key name.
    void calistir(const QString &sql, const QVariantMap &degerler = {});
    /** Opens the search for the product's own code and returns its row. */
    int urunuAc(const QString &stokKodu, const QString &prosedur = QStringLiteral("ap_Liste"));
    // Loads every remaining page of the open result through the model's fetch interface, as a view
    // would.
    void hepsiniYukle();

    std::unique_ptr<test::TestDatabase> mTestDb;
    // The administrator connection, used for setup and for terminating the search connection.
    Database mAna;
    /** The connection the model reads its pages from, told apart on the server by its name. */
    Database mArama;
    // The theme colours set in initTestCase decide the expected backgrounds; MuadilVarYok is set
    // per case.
    TProperties mProps;
    TProgramUser mUser;
    AyarEtkileri mEtkiler;
    // Created once and given to every model that init builds.
    std::unique_ptr<UrunIpuclari> mIpuclari;
    // Replaced in init, so each case starts with a closed model and the default column layout.
    std::unique_ptr<AramaSonucModeli> mModel;
};

void TestAramaSonucModeli::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    mTestDb = std::make_unique<test::TestDatabase>();
    // The administrator's connection sets rows up and reads the procedures directly; the
    // results read through the program's, as office staff (any customer's prices).
    mAna.open(mTestDb->yonetici());
    // Office staff see any customer's prices, so the hint source and direct procedure calls work
    // for the fixed customer.
    test::oturumAc(mAna, QStringLiteral("OFIS"), true);
    // The connection name lets sayfaSayfaYukler find and terminate this session by its
    // application_name.
    mArama.open(mTestDb->info(QStringLiteral("arama")));
    test::oturumAc(mArama, QStringLiteral("OFIS"), true);
    mUser.CariKodu = cari;
    // Distinct theme colours, so each style is told apart by its colour.
    mProps.P_GridFirstColor = 0x111111;
    mProps.P_GridNextColor = 0x222222;
    mProps.P_GridKmpColor = 0x333333;
    mProps.P_GridCostCoulmn = 0x444444;
    mEtkiler.RENK2 = 0x00FF00;
    // Hint texts are read over the administrator connection, separately from the model's pages.
    mIpuclari = std::make_unique<UrunIpuclari>(mAna, mUser, mProps, Izgara::Arama, QStringLiteral("Arayınız.."));
}

void TestAramaSonucModeli::init()
{
    // Reset because ikonlar changes it per data row.
    mProps.MuadilVarYok = false;
    mModel = std::make_unique<AramaSonucModeli>(mArama, *mIpuclari, mProps, mEtkiler);
}

void TestAramaSonucModeli::calistir(const QString &sql, const QVariantMap &degerler)
{
    Query q(mAna, sql);
    for (auto d = degerler.cbegin(); d != degerler.cend(); ++d)
        q.bind(d.key(), d.value());
    q.exec();
}

QString TestAramaSonucModeli::urunBul(const QString &alan, const QString &deger)
{
    // Searches "A" and loads every page, so the product is searched across the whole result; the
    // model stays open on it, which ikonlar relies on.
    mModel->ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    hepsiniYukle();
    for (int satir = 0; satir < mModel->rowCount(); ++satir) {
        if (mModel->deger(satir, alan).toString() == deger)
            return mModel->deger(satir, QStringLiteral("stok_kodu")).toString();
    }
    return {};
}

int TestAramaSonucModeli::urunuAc(const QString &stokKodu, const QString &prosedur)
{
    // Searches the product's own code and scans only the rows loaded at open; -1 when the code is
    // not among them.
    mModel->ac(prosedur, parametreler(stokKodu));
    for (int satir = 0; satir < mModel->rowCount(); ++satir) {
        if (mModel->deger(satir, QStringLiteral("STOK_KODU")).toString() == stokKodu)
            return satir;
    }
    return -1;
}

void TestAramaSonucModeli::hepsiniYukle()
{
    // Uses the invalid index as the parent, as for any table model.
    while (mModel->canFetchMore({}))
        mModel->fetchMore({});
}

// Money columns round to two places (1234567.891 gives "1.234.567,89", 0.005 gives "0,01").
// Quantity, entry, discount and balance columns round to whole numbers, half up, so 2.5 gives "3".
// Only the cost and price columns append the currency, as in "1.234,50 TL". Points keep a fraction
// only when there is one, and icon columns show no text.
void TestAramaSonucModeli::bicimler_data()
{
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("paraBirimi");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("tutar") << "grdAramaViewListeFiyati" << 1234567.891 << "TL" << "1.234.567,89";
    QTest::newRow("tutar, eksi") << "grdAramaViewListeFiyati" << -1234.5 << "TL" << "-1.234,50";
    QTest::newRow("döviz fiyatı") << "grdAramaViewDovizFiat" << 0.005 << "TL" << "0,01";
    QTest::newRow("adet") << "grdAramaViewMinSipAdet" << 12500.0 << "TL" << "12.500";
    QTest::newRow("adet, yarım yukarı") << "grdAramaViewKoliAdet" << 2.5 << "TL" << "3";
    QTest::newRow("giriş, eksi") << "grdAramaViewGiris" << -1234.4 << "TL" << "-1.234";
    QTest::newRow("iskonto") << "grdAramaViewIsk1" << 7.4 << "TL" << "7";
    QTest::newRow("bakiye, eksi") << "grdAramaViewBakiye" << -3.0 << "TL" << "-3";
    QTest::newRow("maliyet TL") << "grdAramaViewNetMaliyet" << 1234.5 << "TL" << "1.234,50 TL";
    QTest::newRow("sizin fiyat, eksi, avro") << "grdAramaViewSizinFiat" << -1234.5 << "€" << "-1.234,50 €";
    QTest::newRow("isk. fiyat, avro") << "grdAramaViewIskFiat" << 0.0 << "€" << "0,00 €";
    QTest::newRow("puan, kesirli") << "grdAramaViewPuan" << 12.5 << "TL" << "12,5";
    QTest::newRow("puan, tam") << "grdAramaViewPuanDeger" << 3.0 << "TL" << "3";
    QTest::newRow("kampanya ikonu, yazısız") << "grdAramaViewKampanya" << 1.0 << "TL" << "";
    QTest::newRow("stok durumu ikonu, yazısız") << "grdAramaViewStokDurumu" << 1.0 << "TL" << "";
}

void TestAramaSonucModeli::bicimler()
{
    QFETCH(QString, kolon);
    QFETCH(double, deger);
    QFETCH(QString, paraBirimi);
    QFETCH(QString, beklenen);

    const QString urun = urunBul(QStringLiteral("KAMPANYA"), QStringLiteral("0"));
    // The case's value becomes the product's list price, which the column under test is then bound
    // to.
    calistir(QStringLiteral("UPDATE dbo.tb_stoksabit SET LISTE_FIAT = :D WHERE STOK_KODU = :K"),
             {{QStringLiteral("D"), deger}, {QStringLiteral("K"), urun}});
    // Reopened after the update so that the model reads the changed row.
    const int satir = urunuAc(urun);
    QVERIFY(satir >= 0);

    // Every kind is shown the same whatever field feeds it: bind the column to the list price.
    KolonDuzeni duzen;
    duzen.setAlan(kolon, kListeFiat);
    // In the rows it shows up only on the cost and price columns; the plain amount column with
    // "TL" has no suffix.
    duzen.paraBirimi = paraBirimi;
    mModel->setKolonDuzeni(duzen);
    const QModelIndex hucre = mModel->index(satir, mModel->sutun(kolon));
    QCOMPARE(hucre.data().toString(), beklenen);
    // The raw role holds the value rounded to four places, e.g. 0.005 stays 0.005 while its text
    // shows "0,01".
    QCOMPARE(hucre.data(AramaSonucModeli::HamDegerRolu).toDouble(), std::round(deger * 10000) / 10000);
}

// Each row names the column, the field and value to search for, the equivalents setting, and the
// image list and index of the expected icon; -1 means no icon. With MuadilVarYok on, equivalents
// in stock and not in stock get different icons; with it off, one icon stands for both.
void TestAramaSonucModeli::ikonlar_data()
{
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<bool>("muadilVarYok");
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("index");

    const int kucuk = int(ResimListesi::Kucuk), stokIcon = int(ResimListesi::StokIcon),
              muadil = int(ResimListesi::Muadil), sayfa = int(ResimListesi::Sayfa);
    QTest::newRow("stok var") << "grdAramaViewStokDurumu" << "stok_durum" << "1VAR" << false << kucuk << 11;
    QTest::newRow("ikinci depo yok") << "grdAramaViewStokDurumu1" << "stok_durum1" << "5YOK" << false << kucuk << 12;
    QTest::newRow("alım sepet 4") << "grdAramaViewStokIcon" << "STOKICON" << "4" << false << stokIcon << 3;
    QTest::newRow("alım sepet 12") << "grdAramaViewStokIcon" << "STOKICON" << "12" << false << stokIcon << 4;
    QTest::newRow("muadil stokta, ayrımlı") << "grdAramaViewmuadil" << "muadil" << "1" << true << muadil << 0;
    QTest::newRow("muadil stokta yok, ayrımlı") << "grdAramaViewmuadil" << "muadil" << "2" << true << muadil << 1;
    QTest::newRow("muadil, ayrımsız") << "grdAramaViewmuadil" << "muadil" << "1" << false << muadil << 2;
    QTest::newRow("muadil yok") << "grdAramaViewmuadil" << "muadil" << "0" << true << muadil << -1;
    QTest::newRow("net fiyat kampanyası") << "grdAramaViewKampanya" << "KAMPANYA" << "1" << false << kucuk << 7;
    QTest::newRow("yüzde kampanyası") << "grdAramaViewKampanya" << "KAMPANYA" << "2" << false << kucuk << 9;
    QTest::newRow("kampanyasız") << "grdAramaViewKampanya" << "KAMPANYA" << "0" << false << kucuk << -1;
    QTest::newRow("tamamlayıcı") << "grdAramaViewtamamlayici" << "tamamlayici" << "1" << false << kucuk << 23;
    QTest::newRow("not") << "grdAramaViewStokNot" << "STOKNOT" << "1" << false << sayfa << 48;
    QTest::newRow("notsuz") << "grdAramaViewStokNot" << "STOKNOT" << "0" << false << sayfa << -1;
    QTest::newRow("fabrika stok") << "grdAramaViewFabrikaStok" << "TSTOKDURUM" << "1" << false << kucuk << 3;
    QTest::newRow("fabrika stok yok") << "grdAramaViewFabrikaStok" << "TSTOKDURUM" << "0" << false << kucuk << -1;
    QTest::newRow("resimli") << "grdAramaViewResim" << "IMG" << "1" << false << sayfa << 18;
    QTest::newRow("resimsiz") << "grdAramaViewResim" << "IMG" << "0" << false << sayfa << -1;
}

void TestAramaSonucModeli::ikonlar()
{
    QFETCH(QString, kolon);
    QFETCH(QString, alan);
    QFETCH(QString, deger);
    QFETCH(bool, muadilVarYok);
    QFETCH(int, liste);
    QFETCH(int, index);

    mProps.MuadilVarYok = muadilVarYok;
    const QString urun = urunBul(alan, deger);
    QVERIFY2(!urun.isEmpty(), "the demo data has such a product");
    int satir = 0;
    // urunBul left the model on the fully loaded "A" search, so the product's row is found in the
    // same model without reopening.
    while (mModel->deger(satir, QStringLiteral("stok_kodu")).toString() != urun)
        ++satir;
    const QModelIndex hucre = mModel->index(satir, mModel->sutun(kolon));
    const QIcon gelen = ikon(hucre.data(Qt::DecorationRole));
    if (index < 0) {
        QVERIFY(gelen.isNull());
    } else {
        QVERIFY(!gelen.isNull());
        // Equal cache keys show that the cell hands out the very icon gostergeIkonu returns, not
        // merely one that looks the same.
        QCOMPARE(gelen.cacheKey(), gostergeIkonu(ResimListesi(liste), index).cacheKey());
    }
    // Indicator columns carry only the decoration, never a display text.
    QCOMPARE(hucre.data().toString(), QString());
}

void TestAramaSonucModeli::sayfaSayfaYukler()
{
    mModel->ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    const int toplam = mModel->sonuc().toplam();
    // Needs more than one page beyond the first, so that a single fetch cannot reach the end.
    QVERIFY(toplam > AramaSonucu::IlkSayfaBoyu + AramaSonucu::SayfaBoyu);
    QCOMPARE(mModel->rowCount(), AramaSonucu::IlkSayfaBoyu);
    QVERIFY(mModel->canFetchMore({}));

    QSignalSpy eklenen(mModel.get(), &QAbstractItemModel::rowsInserted);
    mModel->fetchMore({});
    QCOMPARE(mModel->rowCount(), AramaSonucu::IlkSayfaBoyu + AramaSonucu::SayfaBoyu);
    QCOMPARE(eklenen.size(), 1);
    // The single insertion covers exactly the new page: its first row is the old count and its
    // last row is old count plus page size minus 1.
    QCOMPARE(eklenen[0][1].toInt(), AramaSonucu::IlkSayfaBoyu);
    QCOMPARE(eklenen[0][2].toInt(), AramaSonucu::IlkSayfaBoyu + AramaSonucu::SayfaBoyu - 1);

    // A lost connection ends the paging with an error when the rest is asked for directly;
    // the rows on screen stay.
    Query kes(mAna, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                   " WHERE application_name = 'arama' AND datname = current_database()"));
    kes.exec();
    QVERIFY_THROWS_EXCEPTION(DbError, mModel->hepsiniYukle());
    QCOMPARE(mModel->rowCount(), AramaSonucu::IlkSayfaBoyu + AramaSonucu::SayfaBoyu);
    // After the failure the model stops offering more rows, so views do not retry endlessly.
    QVERIFY(!mModel->canFetchMore({}));

    // A view asks for the rest itself as it scrolls to the end.
    mArama.close();
    mArama.open(mTestDb->info(QStringLiteral("arama")));
    test::oturumAc(mArama, QStringLiteral("OFIS"), true);
    mModel->ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    QTableView gorunum;
    gorunum.setModel(mModel.get());
    gorunum.resize(400, 300);
    gorunum.show();
    // Each round scrolls to the end and lets the view ask for more; up to 10 rounds are allowed
    // before the full count is required.
    for (int adim = 0; adim < 10 && mModel->canFetchMore({}); ++adim) {
        gorunum.scrollToBottom();
        QCoreApplication::processEvents();
    }
    QCOMPARE(mModel->rowCount(), toplam);

    // Closing drops every row and ends paging.
    mModel->kapat();
    QCOMPARE(mModel->rowCount(), 0);
    QVERIFY(!mModel->canFetchMore({}));
}

void TestAramaSonucModeli::sayfaHatasiYakalayiciyaGider()
{
    QTemporaryDir dizin;
    const QString gunluk = dizin.filePath(QStringLiteral("b2b.log"));
    // Installs the program's error handler with a log file in the temporary folder; errors raised
    // inside the event loop go to it.
    test::HataYakalayiciKurulumu yakalayici(mProps, gunluk, QSize(600, 400));
    int hataPencereleri = 0;
    PencereKapatici kapatici(hataPencereleri);

    mModel->ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    QTableView gorunum(&yakalayici.anaPencere());
    gorunum.setModel(mModel.get());
    gorunum.resize(400, 300);
    gorunum.show();
    QCOMPARE(mModel->rowCount(), AramaSonucu::IlkSayfaBoyu);
    QVERIFY(mModel->canFetchMore({}));
    // Kept to show that the failed page leaves the rows on screen unchanged.
    const QString sonGosterilen = mModel->deger(AramaSonucu::IlkSayfaBoyu - 1, QStringLiteral("STOK_KODU")).toString();

    // The page procedure is gone when the grid scrolls to the second page.
    Database yonetici;
    yonetici.open(mTestDb->yonetici());
    // The full argument list picks out the page function by its signature for ALTER FUNCTION.
    const QString imza = QStringLiteral("dbo.%1(text, text, text, text, text, text, text, text, text, text, text,"
                                        " text, boolean, boolean, boolean, integer, integer)");
    Query(yonetici, QStringLiteral("ALTER FUNCTION %1 RENAME TO ap_aramasayfasi_yok")
                        .arg(imza.arg(QStringLiteral("ap_AramaSayfasi")))).exec();
    // The view fetches the second page during event processing, where the error cannot reach the
    // test, so the handler's window is awaited instead.
    gorunum.scrollToBottom();
    QTRY_COMPARE(hataPencereleri, 1);
    Query(yonetici, QStringLiteral("ALTER FUNCTION %1 RENAME TO ap_AramaSayfasi")
                        .arg(imza.arg(QStringLiteral("ap_aramasayfasi_yok")))).exec();

    QCOMPARE(mModel->rowCount(), AramaSonucu::IlkSayfaBoyu);
    QVERIFY(!mModel->canFetchMore({}));
    QCOMPARE(mModel->deger(AramaSonucu::IlkSayfaBoyu - 1, QStringLiteral("STOK_KODU")).toString(), sonGosterilen);
    QFile dosya(gunluk);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    // The log names the missing function in lower case, as PostgreSQL folds unquoted names.
    QVERIFY(QString::fromUtf8(dosya.readAll()).contains(QStringLiteral("ap_aramasayfasi")));
}

// Plain rows alternate the two theme colours. A campaign gives its colour in bold, and RENK1 = 2
// gives the RENK2 colour even on a campaign row. RENK1 values 1 and 3, which have no setting here,
// fall back to plain. The cost column keeps its own bold colour, and the picture column is always
// white.
void TestAramaSonucModeli::satirZemini_data()
{
    QTest::addColumn<bool>("kampanyali");
    QTest::addColumn<int>("renk1");
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<QString>("stil");

    const QString kod = QStringLiteral("grdAramaViewstokkodu");
    QTest::newRow("düz satır") << false << 0 << kod << "duz";
    QTest::newRow("kampanya") << true << 0 << kod << "kampanya";
    QTest::newRow("renk 2 kampanyayı geçer") << true << 2 << kod << "renk2";
    QTest::newRow("renk 2") << false << 2 << kod << "renk2";
    QTest::newRow("ayarsız renk 3 düz") << false << 3 << kod << "duz";
    QTest::newRow("ayarsız renk 1 kampanyada da düz") << true << 1 << kod << "duz";
    QTest::newRow("maliyet kolonu kampanyada") << true << 0 << "grdAramaViewKDVDahilMaliyet" << "maliyet";
    QTest::newRow("maliyet kolonu renk 2'de") << false << 2 << "grdAramaViewKDVDahilMaliyet" << "maliyet";
    QTest::newRow("resim kolonu") << true << 2 << "grdAramaViewResim" << "resim";
}

void TestAramaSonucModeli::satirZemini()
{
    QFETCH(bool, kampanyali);
    QFETCH(int, renk1);
    QFETCH(QString, kolon);
    QFETCH(QString, stil);

    const QString urun = urunBul(QStringLiteral("KAMPANYA"), kampanyali ? QStringLiteral("1") : QStringLiteral("0"));
    // A zero case writes a typed NULL instead of 0, so the product has no RENK1 at all.
    calistir(QStringLiteral("UPDATE dbo.tb_stoksabit SET RENK1 = :R WHERE STOK_KODU = :K"),
             {{QStringLiteral("R"), renk1 ? QVariant(renk1) : QVariant(QMetaType(QMetaType::Int))},
              {QStringLiteral("K"), urun}});
    const int satir = urunuAc(urun);
    QVERIFY(satir >= 0);

    const QModelIndex hucre = mModel->index(satir, mModel->sutun(kolon));
    const QFont yaziTipi = hucre.data(Qt::FontRole).value<QFont>();
    const QColor zemin = hucre.data(Qt::BackgroundRole).value<QColor>();
    if (stil == QLatin1String("duz")) {
        // Row 0 and every even row take the first colour; odd rows take the next one.
        QCOMPARE(zemin, ShellTheme::fromBgr(satir % 2 == 0 ? mProps.P_GridFirstColor : mProps.P_GridNextColor));
        // Plain and RENK2 rows have no font role at all, not merely a non-bold font.
        QVERIFY(!hucre.data(Qt::FontRole).isValid());
    } else if (stil == QLatin1String("kampanya")) {
        QCOMPARE(zemin, ShellTheme::fromBgr(mProps.P_GridKmpColor));
        QVERIFY(yaziTipi.bold());
        QCOMPARE(yaziTipi.pixelSize(), 13);
    } else if (stil == QLatin1String("renk2")) {
        QCOMPARE(zemin, ShellTheme::fromBgr(*mEtkiler.RENK2));
        QVERIFY(!hucre.data(Qt::FontRole).isValid());
    } else if (stil == QLatin1String("maliyet")) {
        QCOMPARE(zemin, ShellTheme::fromBgr(mProps.P_GridCostCoulmn));
        QVERIFY(yaziTipi.bold());
    } else {
        QCOMPARE(zemin, QColor(Qt::white));
    }
}

// A positive balance is green, e.g. 0.5. With factory stock, zero or below on the first balance
// column is blue. Any other zero or negative balance is red with white text, and factory stock
// does not change the second balance column.
void TestAramaSonucModeli::bakiyeRenkleri_data()
{
    QTest::addColumn<bool>("fabrikaStok");
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<double>("bakiye");
    QTest::addColumn<QColor>("zemin");
    QTest::addColumn<QColor>("yazi");

    const QColor yesil(121, 255, 121), mavi(9, 154, 233), kirmizi(255, 91, 91);
    QTest::newRow("var") << false << "grdAramaViewBakiye" << 5.0 << yesil << QColor(Qt::black);
    QTest::newRow("fabrikada var, sıfır") << true << "grdAramaViewBakiye" << 0.0 << mavi << QColor(Qt::black);
    QTest::newRow("fabrikada var, eksi") << true << "grdAramaViewBakiye" << -3.0 << mavi << QColor(Qt::black);
    QTest::newRow("fabrika ikinci depoya sayılmaz") << true << "grdAramaViewBakiye1" << 0.0 << kirmizi << QColor(Qt::white);
    QTest::newRow("yok") << false << "grdAramaViewBakiye" << 0.0 << kirmizi << QColor(Qt::white);
    QTest::newRow("eksi") << false << "grdAramaViewBakiye3" << -3.0 << kirmizi << QColor(Qt::white);
    QTest::newRow("üçüncü depoda var") << true << "grdAramaViewBakiye2" << 0.5 << yesil << QColor(Qt::black);
}

void TestAramaSonucModeli::bakiyeRenkleri()
{
    QFETCH(bool, fabrikaStok);
    QFETCH(QString, kolon);
    QFETCH(double, bakiye);
    QFETCH(QColor, zemin);
    QFETCH(QColor, yazi);

    // The products are chosen by their factory-stock flag, and the balance is written through the
    // list price field that the column is bound to.
    const QString urun = urunBul(QStringLiteral("TSTOKDURUM"), fabrikaStok ? QStringLiteral("1") : QStringLiteral("0"));
    calistir(QStringLiteral("UPDATE dbo.tb_stoksabit SET LISTE_FIAT = :D WHERE STOK_KODU = :K"),
             {{QStringLiteral("D"), bakiye}, {QStringLiteral("K"), urun}});
    const int satir = urunuAc(urun);
    QVERIFY(satir >= 0);
    KolonDuzeni duzen;
    duzen.setAlan(kolon, kListeFiat);
    mModel->setKolonDuzeni(duzen);

    const QModelIndex hucre = mModel->index(satir, mModel->sutun(kolon));
    QCOMPARE(hucre.data(Qt::BackgroundRole).value<QColor>(), zemin);
    QCOMPARE(hucre.data(Qt::ForegroundRole).value<QColor>(), yazi);
}

void TestAramaSonucModeli::katalogResmi_data()
{
    QTest::addColumn<QByteArray>("bicim");
    QTest::addColumn<bool>("resimVar");

    // The format names are passed to QImage::save; an empty one leaves the bytes as text that no
    // image reader accepts.
    QTest::newRow("jpeg") << QByteArray("JPG") << true;
    QTest::newRow("bmp") << QByteArray("BMP") << true;
    QTest::newRow("png") << QByteArray("PNG") << true;
    QTest::newRow("bozuk") << QByteArray() << false;
}

void TestAramaSonucModeli::katalogResmi()
{
    QFETCH(QByteArray, bicim);
    QFETCH(bool, resimVar);

    QByteArray veri("bozuk veri, resim değil");
    if (!bicim.isEmpty()) {
        QImage resim(40, 30, QImage::Format_RGB32);
        resim.fill(Qt::darkCyan);
        QBuffer tampon(&veri);
        // Emptied before the buffer opens, so only the encoded image remains in the field.
        veri.clear();
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(resim.save(&tampon, bicim.constData()));
    }
    const QString urun = urunBul(QStringLiteral("IMG"), QStringLiteral("1"));
    // The catalogue picture is read from the product's document row.
    calistir(QStringLiteral("UPDATE dbo.TBLEVRAK SET BILGI = :B WHERE KOD = :K"),
             {{QStringLiteral("B"), veri}, {QStringLiteral("K"), urun}});

    // Opened through the other list procedure, the one used for the picture field below.
    const int satir = urunuAc(urun, QStringLiteral("ap_ListeNew"));
    QVERIFY(satir >= 0);
    KolonDuzeni duzen;
    // Binds the picture column to the full picture field instead of the icon flag.
    duzen.setAlan(QStringLiteral("grdAramaViewResim"), QStringLiteral("STOK_IMG"));
    mModel->setKolonDuzeni(duzen);
    const QModelIndex hucre = mModel->index(satir, mModel->sutun(QStringLiteral("grdAramaViewResim")));
    const QVariant gelen = hucre.data(Qt::DecorationRole);
    QCOMPARE(gelen.isValid(), resimVar);
    if (resimVar) {
        const QPixmap resim = gelen.value<QPixmap>();
        // The 40 by 30 source is scaled to the picture width by 150.
        QCOMPARE(resim.size(), QSize(AramaSonucModeli::ResimGenisligi, 150));
        // Decoded once per row, not at every paint.
        QCOMPARE(hucre.data(Qt::DecorationRole).value<QPixmap>().cacheKey(), resim.cacheKey());
    }
    // The picture column's background is white whether or not the bytes decoded.
    QCOMPARE(hucre.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
}

void TestAramaSonucModeli::ipuclari()
{
    const QString urun = urunBul(QStringLiteral("KAMPANYA"), QStringLiteral("0"));
    const int satir = urunuAc(urun);
    QVERIFY(satir >= 0);
    const auto ipucu = [this, satir](const QString &kolon) {
        return mModel->index(satir, mModel->sutun(kolon)).data(Qt::ToolTipRole);
    };
    const QString liste = QStringLiteral("grdAramaViewListeFiyati");
    const QString sizin = QStringLiteral("grdAramaViewSizinFiat");

    // Only some header sections carry a tooltip; the list price header has none.
    QCOMPARE(mModel->headerData(mModel->sutun(QStringLiteral("grdAramaViewmuadil")), Qt::Horizontal, Qt::ToolTipRole)
                 .toString(),
             QStringLiteral("Muadillerin gelmesi için çif tıklayınız.."));
    QCOMPARE(mModel->headerData(mModel->sutun(QStringLiteral("grdAramaViewtamamlayici")), Qt::Horizontal, Qt::ToolTipRole)
                 .toString(),
             QStringLiteral("Tamamlayıcı Ürün"));
    QVERIFY(!mModel->headerData(mModel->sutun(liste), Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!ipucu(QStringLiteral("grdAramaViewstokkodu")).isValid());

    // The list price hint starts with the discount label and percent sign.
    QVERIFY(ipucu(liste).toString().startsWith(QStringLiteral("İskonto : %")));
    // By default the your-price hint is built from the cost including VAT.
    QCOMPARE(ipucu(sizin).toString(), sizinFiyatIpucu(mModel->deger(satir, QStringLiteral("KDVNETMALIYET")).toDouble()));

    // A layout that puts the list price before the your-price column, without the list-price hint.
    KolonDuzeni duzen;
    // Moving the list price directly before the your-price column makes that hint use the list
    // price value instead.
    duzen.tasi(liste, mModel->sutun(sizin) - 1);
    duzen.listeFiyatiIpucu = false;
    mModel->setKolonDuzeni(duzen);
    QCOMPARE(mModel->kolonAdi(mModel->sutun(sizin) - 1), liste);
    QCOMPARE(ipucu(sizin).toString(), sizinFiyatIpucu(mModel->deger(satir, kListeFiat).toDouble()));
    // With listeFiyatiIpucu off, the list price cell has no tooltip.
    QVERIFY(!ipucu(liste).isValid());
}

void TestAramaSonucModeli::izgaraGenislikleriVeGorunum()
{
    const QString kod = QStringLiteral("grdAramaViewstokkodu");
    const QString ad = QStringLiteral("grdAramaViewStokAdi");
    const QString resim = QStringLiteral("grdAramaViewResim");
    const QString firma = QStringLiteral("TestFirmaGenislik");

    // The grid applies layouts to the shared model's columns and keeps its widths in the header.
    AramaIzgarasi izgara(*mModel, mProps);
    QHeaderView &baslik = *izgara.tablo().horizontalHeader();
    const auto genislik = [&](const QString &kolon) { return baslik.sectionSize(mModel->sutun(kolon)); };
    KolonDuzeni duzen;
    duzen.setGorunur(kod, true);
    duzen.setGorunur(ad, true);
    duzen.setGorunur(resim, true);
    izgara.uygula(duzen);
    // Default widths: 110 for the code, 42 for the picture, and 350 for the name below; the header
    // is 35 high.
    QCOMPARE(genislik(kod), 110);
    QCOMPARE(genislik(resim), 42);
    QVERIFY(baslik.isSectionHidden(mModel->sutun(QStringLiteral("grdAramaViewMarka"))));
    // The stock icon column shows without being set visible, while unlisted columns such as brand
    // stay hidden.
    QVERIFY(!baslik.isSectionHidden(mModel->sutun(QStringLiteral("grdAramaViewStokIcon"))));
    QCOMPARE(baslik.height(), 35);

    // The user's width survives a new layout in another order, and a new search.
    baslik.resizeSection(mModel->sutun(kod), 222);
    duzen.tasi(ad, 0);
    duzen.setBaslik(kod, QStringLiteral("KOD"));
    izgara.uygula(duzen);
    QCOMPARE(mModel->kolonAdi(0), ad);
    QCOMPARE(genislik(kod), 222);
    QCOMPARE(genislik(ad), 350);
    QCOMPARE(mModel->headerData(mModel->sutun(kod), Qt::Horizontal).toString(), QStringLiteral("KOD"));
    mModel->ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("FREN")));
    QCOMPARE(genislik(kod), 222);

    // Catalogue view widens the picture column to the picture width and binds it to the full
    // picture field, and applying the layout again keeps that binding.
    izgara.setKatalogGorunumu(true);
    QCOMPARE(genislik(resim), AramaSonucModeli::ResimGenisligi);
    QCOMPARE(mModel->kolonDuzeni().kolon(resim).kolon.alan, QStringLiteral("STOK_IMG"));
    izgara.uygula(duzen);
    QCOMPARE(mModel->kolonDuzeni().kolon(resim).kolon.alan, QStringLiteral("STOK_IMG"));
    // Leaving catalogue view restores the width of 42 and the IMG field.
    izgara.setKatalogGorunumu(false);
    QCOMPARE(genislik(resim), 42);
    QCOMPARE(mModel->kolonDuzeni().kolon(resim).kolon.alan, QStringLiteral("IMG"));

    // Widths come back in a new grid; visibility always comes from the layout.
    izgara.genislikleriKaydet(firma);
    AramaIzgarasi yeni(*mModel, mProps);
    KolonDuzeni gizli;
    gizli.setGorunur(ad, true);
    yeni.uygula(gizli);
    // The code column is hidden by a layout that does not list it, and has width 0.
    QCOMPARE(yeni.tablo().horizontalHeader()->sectionSize(mModel->sutun(kod)), 0);
    yeni.genislikleriYukle(firma);
    // Loading widths does not unhide it; visibility is decided by the layout alone.
    QVERIFY(yeni.tablo().horizontalHeader()->isSectionHidden(mModel->sutun(kod)));
    yeni.uygula(duzen);
    // Once a layout shows the column, it takes the saved width of 222.
    QCOMPARE(yeni.tablo().horizontalHeader()->sectionSize(mModel->sutun(kod)), 222);
}

void TestAramaSonucModeli::izgaraTuslariVeAltBilgi()
{
    // As on the search page: Enter anywhere on the page is "Bul", except in the grid.
    QWidget pencere;
    auto *bul = new QAction(QStringLiteral("Bul"), &pencere);
    // With this context, Return pressed in any child of the window triggers the action unless that
    // child handles the key.
    bul->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    bul->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    pencere.addAction(bul);
    auto *kutu = new QLineEdit(&pencere);
    auto *izgara = new AramaIzgarasi(*mModel, mProps, &pencere);
    auto *yerlesim = new QVBoxLayout(&pencere);
    yerlesim->addWidget(kutu);
    yerlesim->addWidget(izgara);
    KolonDuzeni duzen;
    duzen.setGorunur(QStringLiteral("grdAramaViewstokkodu"), true);
    duzen.setGorunur(QStringLiteral("grdAramaViewmuadil"), true);
    izgara->uygula(duzen);
    pencere.resize(600, 400);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));

    auto *altBilgi = izgara->findChild<QLabel *>(QStringLiteral("lblAramaKayitSayisi"));
    QVERIFY(altBilgi);
    QCOMPARE(altBilgi->text(), QString());
    mModel->ac(QStringLiteral("ap_Liste"), parametreler(QStringLiteral("A")));
    // The footer shows the total as soon as the search opens, while fewer rows are loaded.
    QCOMPARE(altBilgi->text(), QString::number(mModel->sonuc().toplam()));
    QVERIFY(mModel->rowCount() < mModel->sonuc().toplam());

    QSignalSpy satir(izgara, &AramaIzgarasi::gecerliSatirDegisti);
    QSignalSpy enter(izgara, &AramaIzgarasi::enterBasildi);
    QSignalSpy tiklandi(bul, &QAction::triggered);
    QSignalSpy cift(izgara, &AramaIzgarasi::ciftTiklandi);
    kutu->setFocus();
    QTRY_VERIFY(kutu->hasFocus());
    QTest::keyClick(kutu, Qt::Key_Return);
    // Return in the line edit reaches the window's action once.
    QCOMPARE(tiklandi.size(), 1);
    izgara->tablo().setFocus();
    QTRY_VERIFY(izgara->tablo().hasFocus());
    izgara->tablo().setCurrentIndex(mModel->index(3, mModel->sutun(QStringLiteral("grdAramaViewstokkodu"))));
    // The signal carries the new current row.
    QCOMPARE(satir.last().at(0).toInt(), 3);
    QTest::keyClick(&izgara->tablo(), Qt::Key_Return);
    QCOMPARE(enter.size(), 1);
    // Return in the grid emits enterBasildi and is used up there, so the action count stays at 1.
    QCOMPARE(tiklandi.size(), 1);

    const QModelIndex muadil = mModel->index(1, mModel->sutun(QStringLiteral("grdAramaViewmuadil")));
    const QRect yer = izgara->tablo().visualRect(muadil);
    // The single click first makes the cell current; the double click then reports row 1 and the
    // column's name.
    QTest::mouseClick(izgara->tablo().viewport(), Qt::LeftButton, {}, yer.center());
    QTest::mouseDClick(izgara->tablo().viewport(), Qt::LeftButton, {}, yer.center());
    QCOMPARE(cift.size(), 1);
    QCOMPARE(cift[0][0].toInt(), 1);
    QCOMPARE(cift[0][1].toString(), QStringLiteral("grdAramaViewmuadil"));

    mModel->kapat();
    // Closing the model empties the footer.
    QCOMPARE(altBilgi->text(), QString());
}

int main(int argc, char *argv[])
{
    // The application object is built before the test object and before qExec runs the slots.
    B2bApplication app(argc, argv);
    TestAramaSonucModeli test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_aramasonucmodeli.moc"
