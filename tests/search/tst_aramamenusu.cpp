/*
 * Tests the search page of the logged-in window against a copy of the demo database: the grid's
 * pop-up menu, its keys and double clicks, and the page's buttons. initTestCase picks one demo
 * product per case with SQL conditions, and each test logs in through bayiGirisi after ayarla has
 * written the settings row. AramaEkrani drives the grid, its model and its menu. AcilanPencereler
 * polls for modal dialogs, records what they show and closes them, so calls that open a dialog
 * return to the test. aramaKaydi reads the search log table, so a test can tell whether an action
 * ran a search.
 */
#include "kabuk.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include "db/database.h"
#include "db/query.h"
#include "search/aramasonucmodeli.h"
#include "ui/common/tbaserehberform.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using namespace b2b;
using test::Kabuk;

namespace {

// Account code used for the dealer login, for the column and permission updates, and by
// kullaniciyaGoreMenu to tell the customer row from the staff rows.
const QString kMusteri = QStringLiteral("120.01.0001");

/** A modal window that opened: its caption, every text it shows, and the rows of its grid. */
struct AcilanPencere
{
    QString baslik;
    QStringList metinler;
    // Stays -1 unless the dialog holds a grid named grdMuadil; muadillerGorundu compares it with
    // mGrupAdedi.
    int satir = -1;
};

/**
 * Notes each modal window as it opens and closes it, unless a step given for its caption
 * acts on it first (and closes it itself).
 */
class AcilanPencereler : public QObject
{
public:
    using Adim = std::function<void(QDialog *)>;

    // Polling every 20 ms also works while the test is blocked in a call that opened a modal
    // dialog, because Qt timers fire inside the dialog's nested event loop.
    AcilanPencereler()
    {
        connect(&mZamanlayici, &QTimer::timeout, this, [this] { yakala(); });
        mZamanlayici.start(20);
    }

    // One step per caption: a second call for the same caption replaces the first. yakala takes
    // the step out, so it runs for the first window with that caption only.
    void adim(const QString &baslik, const Adim &adim) { mAdimlar.insert(baslik, adim); }
    /** The windows that opened since the last call. */
    QList<AcilanPencere> al() { return std::exchange(mAcilanlar, {}); }
    // Drains the list the same way as al, keeping only the captions.
    QStringList basliklar()
    {
        QStringList liste;
        for (const AcilanPencere &p : al())
            liste << p.baslik;
        return liste;
    }

private:
    // Called on every tick. mSonKapanan stops a dialog that is still the active modal widget after
    // reject from being recorded again. Because it is a QPointer, it becomes null once that dialog
    // is deleted, so a later dialog at the same address is not taken for it.
    void yakala()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == mSonKapanan)
            return;
        // Labels and line edits are read before any step acts, so the texts are those the window
        // opened with.
        AcilanPencere p{dialog->windowTitle(), {}, -1};
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            p.metinler << l->text();
        for (const QLineEdit *e : dialog->findChildren<QLineEdit *>())
            p.metinler << e->text();
        if (auto *grid = dialog->findChild<QTableWidget *>(QStringLiteral("grdMuadil")))
            p.satir = grid->rowCount();
        mAcilanlar.append(p);
        // take returns an empty std::function when no step is registered, and that converts to
        // false.
        if (const Adim adim = mAdimlar.take(p.baslik))
            adim(dialog);
        // A step may already have closed the window, for example by clicking its cancel button or
        // double clicking a row. Otherwise it is rejected here so its exec call returns.
        if (dialog->isVisible())
            dialog->reject();
        mSonKapanan = dialog;
    }

    QTimer mZamanlayici;
    QHash<QString, Adim> mAdimlar;
    QList<AcilanPencere> mAcilanlar;
    QPointer<QDialog> mSonKapanan;
};

// scrollTo keeps visualRect inside the viewport. The single click focuses the cell first, and a
// double click follows only when cift is set.
void tikla(QAbstractItemView *gorunum, const QModelIndex &hucre, bool cift)
{
    gorunum->scrollTo(hucre);
    const QPoint yer = gorunum->visualRect(hucre).center();
    QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
    if (cift)
        QTest::mouseDClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
}

// Scenario step for the account picker shown to non-customer logins: it calls bul and then tamam
// on the TBaseRehberForm.
test::ModalSenaryo::Is ilkCariyiSec()
{
    return [](QWidget *w) {
        auto *rehber = qobject_cast<TBaseRehberForm *>(w);
        rehber->bul();
        rehber->tamam();
    };
}

/** Column names of the search grid the tests click on. */
constexpr auto kResim = "grdAramaViewResim";
// These are model column names, turned into column numbers by AramaSonucModeli::sutun, so the
// grid's column order does not matter.
constexpr auto kMuadil = "grdAramaViewmuadil";
constexpr auto kTamamlayici = "grdAramaViewtamamlayici";
constexpr auto kStokAdi = "grdAramaViewStokAdi";
constexpr auto kStokKodu = "grdAramaViewstokkodu";

/** The logged-in window's search page as the user reaches it. */
struct AramaEkrani
{
    // Needs a window that is already logged in, since widgets are found by object name. model is
    // read from tablo, which works because tablo is declared, and so initialised, before model.
    explicit AramaEkrani(Kabuk &kabuk)
        : k(kabuk)
        , tablo(test::bul<QTableView>(&k.pencere, "grdArama"))
        , model(qobject_cast<AramaSonucModeli *>(tablo->model()))
        , menu(test::bul<QMenu>(&k.pencere, "pmArama"))
    {}

    void aktif()
    {
        // The wait window of a search takes the activation with it.
        k.pencere.activateWindow();
        // QTest::qWaitForWindowActive waits until the window manager reports the window active, so
        // later keys and clicks reach it.
        QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
    }

    /** The product found by its code, its row focused. */
    void ara(const QString &stokKodu)
    {
        test::bul<QLineEdit>(&k.pencere, "edtHizliArama")->setText(stokKodu);
        test::bul<QPushButton>(&k.pencere, "btnBul")->click();
        // QTRY_VERIFY polls until rows arrive or its timeout passes. The first row must then be
        // the searched code, which many tests rely on as the focused product.
        QTRY_VERIFY(model->rowCount() > 0);
        QCOMPARE(model->deger(0, QStringLiteral("STOK_KODU")).toString(), stokKodu);
        aktif();
    }

    QModelIndex hucre(const char *kolon, int satir = 0) const
    {
        // Row defaults to 0, the row ara checks.
        return model->index(satir, model->sutun(QLatin1String(kolon)));
    }

    void ciftTikla(const char *kolon) { tikla(tablo, hucre(kolon), true); }

    void tus(QKeyCombination tus)
    {
        // Focus is set and waited for so that the key reaches the grid and the shortcuts bound to
        // it.
        tablo->setFocus();
        QTRY_VERIFY(tablo->hasFocus());
        QTest::keyClick(tablo, tus.key(), tus.keyboardModifiers());
    }

    // Compares the whole action text, shortcut suffix included, for example "Resim
    // Göster\tCtrl+R". Returns null when no action has that text.
    QAction *eylem(const QString &metin) const
    {
        for (QAction *a : menu->actions()) {
            if (a->text() == metin)
                return a;
        }
        return nullptr;
    }

    // Keeps the menu's order and drops hidden actions; kullaniciyaGoreMenu compares this list in
    // order.
    QStringList gorunenler() const
    {
        QStringList liste;
        for (const QAction *a : menu->actions()) {
            if (a->isVisible())
                liste << a->text();
        }
        return liste;
    }

    /** Opens the grid's pop-up menu on a cell with the right mouse button and clicks an item. */
    void menudenSec(const QModelIndex &uzerinde, const QString &metin)
    {
        // The left click first focuses the row the menu item will act on.
        tikla(tablo, uzerinde, false);
        const QPoint yer = tablo->visualRect(uzerinde).center();
        // The context menu event carries the cell centre both in viewport coordinates and in
        // global coordinates, which the menu needs for positioning.
        QContextMenuEvent sag(QContextMenuEvent::Mouse, yer, tablo->viewport()->mapToGlobal(yer));
        QApplication::sendEvent(tablo->viewport(), &sag);
        QTRY_VERIFY(menu->isVisible());
        QAction *a = eylem(metin);
        // The failure message names the item that was not found or not visible.
        QVERIFY2(a && a->isVisible(), qPrintable(metin));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        // Waiting for the menu to close makes sure the click was taken as a choice before the test
        // goes on.
        QTRY_VERIFY(!menu->isVisible());
    }

    QStringList kodlar() const
    {
        // hepsiniYukle is called before counting, so rowCount covers every row the model loads.
        model->hepsiniYukle();
        QStringList liste;
        for (int satir = 0; satir < model->rowCount(); ++satir)
            liste << model->deger(satir, QStringLiteral("STOK_KODU")).toString();
        // Sorted, so the comparison with mTamamlayiciGrubu, which is sorted too, ignores the
        // grid's order.
        liste.sort();
        return liste;
    }

    Kabuk &k;
    QTableView *tablo;
    AramaSonucModeli *model;
    QMenu *menu;
};

/** Settings rows: the three equivalents switches, as the schema leaves them or as set. */
struct MuadilAyarlari
{
    // When set, ayarla writes DEFAULT to all three columns and ignores the other two fields.
    bool varsayilan = false; ///< the schema's defaults
    bool ayriEkran = false;
    bool yoksaMuadil = false;
};

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry MuadilAyarlari in data rows.
Q_DECLARE_METATYPE(MuadilAyarlari)

/**
 * The search grid's pop-up menu, keys and double clicks, and the search page's buttons, in the
 * whole window as a dealer reaches them, against a copy of the demo data. The equivalents
 * switches are tried as the schema leaves them (the demo's settings row turns them on).
 */
class TestAramaMenusu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // QtTest runs each *_data slot first and then its test function once per row, with init before
    // every run.
    void ciftTiklama_data();
    void ciftTiklama();
    void muadiller_data();
    void muadiller();
    void muadilYetkisi();
    void kullaniciyaGoreMenu_data();
    void kullaniciyaGoreMenu();
    void bosSonuctaHicbirSey();
    void kopyala();
    void gorunumDegistir();
    void firsatUrunleri();
    void tedarikciListesi();
    void oemSayfasindaEnter();

private:
    /** The settings row's equivalents switches before the login reads them. */
    void ayarla(const MuadilAyarlari &a);
    /** The demo dealer logged in under these settings; null when the login failed. */
    std::unique_ptr<Kabuk> bayiGirisi(const MuadilAyarlari &a = {.varsayilan = true});
    /** The equivalents of mMuadilli as the setting shows them: their window, or the group in the grid. */
    void muadillerGorundu(AramaEkrani &e, AcilanPencereler &acilan, bool ayriEkran);
    // Returns the first matching active product code in code order; an empty match ends the whole
    // run.
    QString tekKod(const QString &kosul);
    // Total row count of tb_arama, with KISIT1 of the newest row written to sonKisit when a
    // pointer is given.
    int aramaKaydi(QString *sonKisit = nullptr);

    std::unique_ptr<test::TestDatabase> mDb;
    Database mAdmin;
    QString mResimli;      ///< a picture, no equivalents, no complementary group
    QString mDuz;          ///< in stock, nothing to show but itself
    QString mMuadilli;     ///< in stock, with equivalents
    // MUADILID of mMuadilli as text, compared with the grid's MUADIL_KOD string.
    QString mMuadilKod;
    // Active products sharing that MUADILID, mMuadilli included; for example 3 means the Muadil
    // window shows 3 rows and the grid search totals 3.
    int mGrupAdedi = 0;
    QString mYoksaMuadil;  ///< out of stock, with equivalents
    QString mTamamlayicili; ///< in exactly one complementary group
    // Sorted codes of the active products in the complementary group of mTamamlayicili.
    QStringList mTamamlayiciGrubu;
    QString mOemli;
    // First supplier by name that appears both in tb_stoksabit and in tb_marka.
    QString mMarka;
};

// Runs once before all tests. A failed QVERIFY here makes every test in the class fail, so each
// product the tests need is checked to exist.
void TestAramaMenusu::initTestCase()
{
    mDb = test::pencereTestiVeritabani();
    mAdmin.open(mDb->yonetici());
    // The dealer's grid shows the columns the tests click on; its basket starts empty.
    Query(mAdmin, QStringLiteral("UPDATE tb_carisabit SET kl_resim = 1, kl_stok_kodu = 1, kl_stok_adi = 1, kl_muadil = 1, "
                                 "kl_tamamlayici = 1 WHERE cari_kod = :KOD"))
        .bind(QStringLiteral("KOD"), kMusteri)
        .exec();
    Query(mAdmin, QStringLiteral("DELETE FROM tb_sepet")).exec();

    mResimli = tekKod(QStringLiteral("v.IMG = 1 AND v.MUADIL = 0 AND v.TAMAMLAYICI = 0 AND v.STOK_BAKIYE >= 1"));
    mDuz = tekKod(QStringLiteral("v.IMG = 0 AND v.MUADIL = 0 AND v.TAMAMLAYICI = 0 AND v.STOK_BAKIYE >= 1"));
    mYoksaMuadil = tekKod(QStringLiteral("v.IMG = 0 AND v.MUADIL > 0 AND v.TAMAMLAYICI = 0 AND v.STOK_BAKIYE < 1"));
    // A correlated subquery on alias s. It fits both the tekKod query, which joins tb_stoksabit as
    // s, and the grup query below.
    const QString grupAdedi = QStringLiteral("(SELECT count(*) FROM dbo.tb_stoksabit g WHERE g.AKTIF = 'E' AND g.MUADILID = s.MUADILID)");
    // Requiring a group count above 1 means at least one equivalent besides the product itself.
    mMuadilli = tekKod(QStringLiteral("v.MUADIL > 0 AND v.TAMAMLAYICI = 0 AND v.STOK_BAKIYE >= 1 AND %1 > 1").arg(grupAdedi));
    mTamamlayicili = tekKod(QStringLiteral("v.TAMAMLAYICI = 1 AND (SELECT count(*) FROM dbo.vw_tamamlayici_grupstok t "
                                           "WHERE t.stok_kodu = v.STOK_KODU) = 1"));
    mOemli = tekKod(QStringLiteral("EXISTS (SELECT 1 FROM dbo.tb_stokoem o WHERE o.STOK_KODU = v.STOK_KODU)"));

    // Reads the group key and its size for mMuadilli, for muadillerGorundu's checks.
    Query grup(mAdmin, QStringLiteral("SELECT s.MUADILID::text AS MUADIL_KOD, %1 AS adet FROM dbo.tb_stoksabit s "
                                      "WHERE s.STOK_KODU = :KOD").arg(grupAdedi));
    grup.bind(QStringLiteral("KOD"), mMuadilli).exec();
    QVERIFY(grup.next());
    mMuadilKod = grup.text(QStringLiteral("MUADIL_KOD"));
    mGrupAdedi = grup.integer(QStringLiteral("adet"));

    Query tamamlayan(mAdmin, QStringLiteral("SELECT d.stok_kodu FROM dbo.tb_tamamlayici_urundetay d "
                                            "JOIN dbo.vw_tamamlayici_grupstok g ON g.tamamlayici_id = d.tamamlayici_id "
                                            "JOIN dbo.tb_stoksabit s ON s.STOK_KODU = d.stok_kodu AND s.AKTIF = 'E' "
                                            "WHERE g.stok_kodu = :KOD ORDER BY d.stok_kodu"));
    tamamlayan.bind(QStringLiteral("KOD"), mTamamlayicili).exec();
    while (tamamlayan.next())
        mTamamlayiciGrubu << tamamlayan.text(QStringLiteral("stok_kodu"));
    mTamamlayiciGrubu.sort();
    // At least two products, so the search that picking the group starts has to show more than one
    // row.
    QVERIFY(mTamamlayiciGrubu.size() > 1);

    // A supplier of the product list that the supplier picker knows too.
    Query marka(mAdmin, QStringLiteral("SELECT MARKA FROM dbo.tb_stoksabit WHERE AKTIF = 'E' "
                                       "AND MARKA IN (SELECT MARKA FROM dbo.tb_marka) GROUP BY MARKA ORDER BY MARKA LIMIT 1"));
    marka.exec();
    QVERIFY(marka.next());
    mMarka = marka.text(QStringLiteral("MARKA"));
}

// The condition is pasted into the SQL as it stands and may use the aliases v and s. Ordering by
// code makes the choice repeatable on the same data.
QString TestAramaMenusu::tekKod(const QString &kosul)
{
    // Active, priced and without a warning, so that the basket dialog opens without a question.
    Query q(mAdmin, QStringLiteral("SELECT v.STOK_KODU FROM dbo.vw_liste v JOIN dbo.tb_stoksabit s ON s.STOK_KODU = v.STOK_KODU "
                                   "WHERE s.AKTIF = 'E' AND COALESCE(s.UYARI, '') = '' AND v.LISTE_FIAT > 0 AND %1 "
                                   "ORDER BY v.STOK_KODU LIMIT 1")
                        .arg(kosul));
    q.exec();
    // qFatal stops the whole test binary, not just the current test.
    if (!q.next())
        qFatal("no demo product where %s", qPrintable(kosul));
    return q.text(QStringLiteral("STOK_KODU"));
}

void TestAramaMenusu::cleanupTestCase()
{
    // The admin connection is closed before the test database object that provided it is released.
    mAdmin.close();
    mDb.reset();
}

// Runs before every test function and data row: settings go back to the schema defaults and the
// clipboard is emptied, so copy checks see only their own text.
void TestAramaMenusu::init()
{
    // A connection the window makes to nothing leaves one of its parts dead.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect.*invalid nullptr")));
    ayarla(MuadilAyarlari{.varsayilan = true});
    QApplication::clipboard()->clear();
}

// Has no WHERE clause, so it updates every row of tb_ayarlar.
void TestAramaMenusu::ayarla(const MuadilAyarlari &a)
{
    if (a.varsayilan) {
        Query(mAdmin, QStringLiteral("UPDATE tb_ayarlar SET MUADIL_AYRIEKRAN = DEFAULT, YOKSA_MUADILGOSTER = DEFAULT, "
                                     "MUADILVARYOK = DEFAULT"))
            .exec();
        return;
    }
    // Explicit settings also force MUADILVARYOK to true; only the two other columns come from the
    // fields.
    Query(mAdmin, QStringLiteral("UPDATE tb_ayarlar SET MUADIL_AYRIEKRAN = :A, YOKSA_MUADILGOSTER = :Y, MUADILVARYOK = true"))
        .bind(QStringLiteral("A"), a.ayriEkran)
        .bind(QStringLiteral("Y"), a.yoksaMuadil)
        .exec();
}

std::unique_ptr<Kabuk> TestAramaMenusu::bayiGirisi(const MuadilAyarlari &a)
{
    ayarla(a);
    // The settings are written before the window is built, so its login reads them. A null return
    // lets each test stop on QVERIFY(k).
    auto k = std::make_unique<Kabuk>(Kabuk::kurulum(*mDb, 1, 1));
    return k->musteriOlarakAc() ? std::move(k) : nullptr;
}

// Drains the recorded windows. With ayriEkran there must be exactly one Muadil window, with
// mGrupAdedi rows, and the grid must still show mMuadilli first. Without it no window may open,
// the grid's total becomes mGrupAdedi and every row shares mMuadilKod.
void TestAramaMenusu::muadillerGorundu(AramaEkrani &e, AcilanPencereler &acilan, bool ayriEkran)
{
    const QList<AcilanPencere> p = acilan.al();
    if (ayriEkran) {
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].baslik, QStringLiteral("Muadil"));
        QCOMPARE(p[0].satir, mGrupAdedi);
        QCOMPARE(e.model->deger(0, QStringLiteral("STOK_KODU")).toString(), mMuadilli);
        return;
    }
    QCOMPARE(p.size(), 0);
    // QTRY_COMPARE waits for the grid's new search to finish.
    QTRY_COMPARE(e.model->sonuc().toplam(), mGrupAdedi);
    for (int satir = 0; satir < e.model->rowCount(); ++satir)
        QCOMPARE(e.model->deger(satir, QStringLiteral("MUADIL_KOD")).toString(), mMuadilKod);
    // The equivalents search field is empty again afterwards.
    QCOMPARE(test::bul<QLineEdit>(&e.k.pencere, "edtMuadil")->text(), QString());
}

int TestAramaMenusu::aramaKaydi(QString *sonKisit)
{
    // count(*) OVER () is computed before LIMIT, so it holds the size of the whole table beside
    // the newest row. A search that logs one row raises the value by one.
    Query q(mAdmin, QStringLiteral("SELECT count(*) OVER () AS adet, KISIT1 FROM tb_arama ORDER BY ID DESC LIMIT 1"));
    q.exec();
    // On an empty table the result is 0 and sonKisit is left as it was.
    if (!q.next())
        return 0;
    if (sonKisit)
        *sonKisit = q.text(QStringLiteral("KISIT1"));
    return q.integer(QStringLiteral("adet"));
}

void TestAramaMenusu::ciftTiklama_data()
{
    QTest::addColumn<MuadilAyarlari>("ayarlar");
    QTest::newRow("schema defaults") << MuadilAyarlari{.varsayilan = true};
    QTest::newRow("demo settings: own window, out of stock shows equivalents")
        << MuadilAyarlari{.ayriEkran = true, .yoksaMuadil = true};
    QTest::newRow("equivalents in the grid, out of stock shows their window")
        << MuadilAyarlari{.ayriEkran = false, .yoksaMuadil = true};
}

// The defaults row has yoksaMuadil and ayriEkran false, so it expects the basket for the
// out-of-stock product and the grid view for equivalents.
void TestAramaMenusu::ciftTiklama()
{
    QFETCH(MuadilAyarlari, ayarlar);
    const std::unique_ptr<Kabuk> k = bayiGirisi(ayarlar);
    QVERIFY(k);
    AramaEkrani e(*k);
    AcilanPencereler acilan;
    const QString sepet = QStringLiteral("Sipariş Ekle");
    const QString muadilPenceresi = QStringLiteral("Muadil");

    // The picture column opens the pictures of a product that has some, and nothing otherwise.
    e.ara(mResimli);
    e.ciftTikla(kResim);
    QList<AcilanPencere> p = acilan.al();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].baslik, QStringLiteral("Stok Resim"));
    QVERIFY2(p[0].metinler.contains(mResimli), qPrintable(p[0].metinler.join(u'|')));
    // For a product without pictures, equivalents or complementary groups, those three columns
    // open nothing and the grid keeps the product.
    e.ara(mDuz);
    e.ciftTikla(kResim);
    e.ciftTikla(kMuadil);
    e.ciftTikla(kTamamlayici);
    QCOMPARE(acilan.basliklar(), QStringList());
    QCOMPARE(e.kodlar().first(), mDuz);

    // Any other column adds the product to the basket.
    e.ciftTikla(kStokAdi);
    p = acilan.al();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].baslik, sepet);
    QVERIFY2(p[0].metinler.contains(mDuz), qPrintable(p[0].metinler.join(u'|')));

    // Out of stock with equivalents: their window when the setting says so, otherwise the basket.
    e.ara(mYoksaMuadil);
    // The code column counts as another column, so without the setting it opens the basket window.
    e.ciftTikla(kStokKodu);
    p = acilan.al();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].baslik, ayarlar.yoksaMuadil ? muadilPenceresi : sepet);

    // The equivalents column.
    e.ara(mMuadilli);
    e.ciftTikla(kMuadil);
    muadillerGorundu(e, acilan, ayarlar.ayriEkran);

    // The complementary column: the groups of the product; choosing one searches for its products.
    e.ara(mTamamlayicili);
    // The step double clicks the first group, and choosing it closes the window; yakala rejects it
    // if it is still open.
    acilan.adim(QStringLiteral("Tamamlayıcı Ürün"), [](QDialog *dialog) {
        auto *gruplar = test::bul<QTableView>(dialog, "grdTamamlayici");
        if (gruplar->model()->rowCount() > 0)
            tikla(gruplar, gruplar->model()->index(0, 0), true);
    });
    e.ciftTikla(kTamamlayici);
    QCOMPARE(acilan.basliklar(), QStringList{QStringLiteral("Tamamlayıcı Ürün")});
    QCOMPARE(e.kodlar(), mTamamlayiciGrubu);
    QCOMPARE(test::bul<QLineEdit>(&k->pencere, "edtTamamlayici")->text(), QString());

    // No question or message box may have appeared during any of the steps.
    QCOMPARE(k->mesajlar.questions(), QStringList());
    QCOMPARE(k->mesajlar.messageTexts(), QStringList());
}

void TestAramaMenusu::muadiller_data()
{
    QTest::addColumn<MuadilAyarlari>("ayarlar");
    QTest::newRow("schema defaults: in the grid") << MuadilAyarlari{.varsayilan = true};
    QTest::newRow("own window") << MuadilAyarlari{.ayriEkran = true};
}

void TestAramaMenusu::muadiller()
{
    QFETCH(MuadilAyarlari, ayarlar);
    const std::unique_ptr<Kabuk> k = bayiGirisi(ayarlar);
    QVERIFY(k);
    AramaEkrani e(*k);
    AcilanPencereler acilan;

    // Ctrl+D and "Muadillerini Göster" on a product with equivalents.
    e.ara(mMuadilli);
    e.tus(Qt::CTRL | Qt::Key_D);
    muadillerGorundu(e, acilan, ayarlar.ayriEkran);
    // Searched again because, in the grid case, the previous step replaced the result with the
    // whole group.
    e.ara(mMuadilli);
    e.menudenSec(e.hucre(kStokAdi), QStringLiteral("Muadillerini Göster"));
    muadillerGorundu(e, acilan, ayarlar.ayriEkran);

    // On a product without equivalents neither does anything.
    e.ara(mDuz);
    // Both the key and the menu item are tried on a product without equivalents before checking
    // that nothing opened.
    e.tus(Qt::CTRL | Qt::Key_D);
    e.menudenSec(e.hucre(kStokAdi), QStringLiteral("Muadillerini Göster"));
    QCOMPARE(acilan.basliklar(), QStringList());
    QCOMPARE(e.kodlar().first(), mDuz);
    QCOMPARE(k->mesajlar.messageTexts(), QStringList());
}

void TestAramaMenusu::muadilYetkisi()
{
    // A customer whose permission withholds the equivalents: the item is gone and its key dead.
    Query(mAdmin, QStringLiteral("UPDATE tb_cariyetki SET MUADIL_GOSTER = false WHERE cari_kod = :KOD"))
        .bind(QStringLiteral("KOD"), kMusteri)
        .exec();
    // The scope guard restores the permission on any return, a failed QVERIFY included, so later
    // tests see the usual customer.
    const auto geriAl = qScopeGuard([this] {
        Query(mAdmin, QStringLiteral("UPDATE tb_cariyetki SET MUADIL_GOSTER = true WHERE cari_kod = :KOD"))
            .bind(QStringLiteral("KOD"), kMusteri)
            .exec();
    });
    // The own-window setting is used so that a Muadil window would be the visible sign if the key
    // still worked.
    const std::unique_ptr<Kabuk> k = bayiGirisi({.ayriEkran = true});
    QVERIFY(k);
    AramaEkrani e(*k);
    AcilanPencereler acilan;
    QVERIFY(!e.gorunenler().contains(QStringLiteral("Muadillerini Göster")));
    e.ara(mMuadilli);
    e.tus(Qt::CTRL | Qt::Key_D);
    // The wait covers several 20 ms polls, so a window that did open would have been recorded.
    QTest::qWait(100);
    QCOMPARE(acilan.basliklar(), QStringList());
    QCOMPARE(e.model->deger(0, QStringLiteral("STOK_KODU")).toString(), mMuadilli);
}

void TestAramaMenusu::kullaniciyaGoreMenu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("gorunen");
    const QStringList herkes = {QStringLiteral("Alan Ayarları"), QStringLiteral("Resim Göster\tCtrl+R"),
                                QStringLiteral("Muadillerini Göster")};
    const QStringList hareket = {QStringLiteral("Cari Bazda Stok Hareket"), QStringLiteral("Stok Kodu Kopyala"),
                                 QStringLiteral("Takip Listesine Ekle")};
    const QStringList plasiyer = {QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"),
                                  QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"),
                                  QStringLiteral("Ürün Sepet Müşteri Listesi")};
    // Office staff also see "Excel'e Aktar", placed between the common items and the item-movement
    // items.
    QTest::newRow("customer") << kMusteri << herkes + hareket;
    QTest::newRow("sales representative") << QStringLiteral("P01") << herkes + hareket + plasiyer;
    QTest::newRow("office staff") << QStringLiteral("OFIS")
                                  << herkes + QStringList{QStringLiteral("Excel'e Aktar")} + hareket + plasiyer;
}

void TestAramaMenusu::kullaniciyaGoreMenu()
{
    QFETCH(QString, kod);
    QFETCH(QStringList, gorunen);
    const bool musteri = kod == kMusteri;
    // The first kurulum argument is 1 for the customer and 0 for the staff rows, matching the
    // separate picker step added below.
    Kabuk k(Kabuk::kurulum(*mDb, musteri ? 1 : 0, 1));
    test::ModalSenaryo senaryo;
    senaryo.sonra(test::kGiris, test::girisYap(kod, test::demoSifresi(kod)));
    if (!musteri)
        senaryo.sonra("b2b::TBaseRehberForm", ilkCariyiSec());
    QVERIFY(k.ac());
    // The menu is checked once start-up is over and before any search.
    QTRY_VERIFY(k.pencere.baslangicBitti());
    AramaEkrani e(k);
    QCOMPARE(e.gorunenler(), gorunen);
    if (musteri)
        return;

    // The representatives' items act on the focused product.
    AcilanPencereler acilan;
    e.ara(mDuz);
    e.menudenSec(e.hucre(kStokAdi), QStringLiteral("Ürün Sepet Müşteri Listesi"));
    // Each representative item opens one window, which AcilanPencereler records and closes before
    // the next item.
    QCOMPARE(acilan.basliklar(), QStringList{QStringLiteral("Stok SepetListesi")});
    e.menudenSec(e.hucre(kStokAdi), QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"));
    QCOMPARE(acilan.basliklar(), QStringList{QStringLiteral("Müşteri Sipariş Bakiyeleri")});
    // The current customer's, whichever product is focused.
    e.menudenSec(e.hucre(kStokAdi), QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"));
    QCOMPARE(acilan.basliklar(), QStringList{QStringLiteral("Müşteri bazında sipariş bakiyeleri")});
}

// The own-window and out-of-stock switches are on, so any equivalents action that ran would open a
// window.
void TestAramaMenusu::bosSonuctaHicbirSey()
{
    const std::unique_ptr<Kabuk> k = bayiGirisi({.ayriEkran = true, .yoksaMuadil = true});
    QVERIFY(k);
    AramaEkrani e(*k);
    AcilanPencereler acilan;
    const QStringList satirIsteyenler = {QStringLiteral("Resim Göster\tCtrl+R"), QStringLiteral("Muadillerini Göster"),
                                         QStringLiteral("Cari Bazda Stok Hareket"), QStringLiteral("Stok Kodu Kopyala"),
                                         QStringLiteral("Takip Listesine Ekle")};
    // A known clipboard text shows whether any copy ran.
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    e.aktif();

    // Before any search, then after a search that found nothing.
    for (const QString &arama : {QString(), QStringLiteral("YOKBÖYLEBİRPARÇA")}) {
        if (!arama.isEmpty()) {
            test::bul<QLineEdit>(&k->pencere, "edtHizliArama")->setText(arama);
            test::bul<QPushButton>(&k->pencere, "btnBul")->click();
            QCOMPARE(e.model->sonuc().toplam(), 0);
            e.aktif();
        }
        for (const QString &metin : satirIsteyenler) {
            QAction *a = e.eylem(metin);
            QVERIFY2(a && a->isVisible(), qPrintable(metin));
            // Actions are triggered directly because with no row there is no cell to open the menu
            // on.
            a->trigger();
        }
        e.tus(Qt::Key_Return);
        e.tus(Qt::CTRL | Qt::Key_D);
        e.tus(Qt::CTRL | Qt::Key_R);
        QTest::qWait(100);
        QCOMPARE(acilan.basliklar(), QStringList());
        // None of the row actions or keys may open a window or change the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("önceki"));
    }
}

void TestAramaMenusu::kopyala()
{
    const std::unique_ptr<Kabuk> k = bayiGirisi();
    QVERIFY(k);
    AramaEkrani e(*k);
    e.ara(mDuz);
    const QString ad = e.model->deger(0, QStringLiteral("STOK_ADI")).toString();
    QVERIFY(!ad.isEmpty());

    // The focused cell, by the menu and by its key.
    e.menudenSec(e.hucre(kStokAdi), QStringLiteral("Stok Kodu Kopyala"));
    // The menu item used on the name cell copies the name, not the code.
    QCOMPARE(QApplication::clipboard()->text(), ad);
    // Focusing the code cell before Ctrl+C makes the key copy the code.
    tikla(e.tablo, e.hucre(kStokKodu), false);
    e.tus(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QApplication::clipboard()->text(), mDuz);
}

void TestAramaMenusu::gorunumDegistir()
{
    const std::unique_ptr<Kabuk> k = bayiGirisi();
    QVERIFY(k);
    AramaEkrani e(*k);
    // Located before the column index is read, so both refer to the same window.
    auto *gorunum = test::bul<QPushButton>(&k->pencere, "btnGorunum");
    // Tenant layouts show the button.
    gorunum->show();
    const int resim = e.model->sutun(QLatin1String(kResim));
    // Count of logged searches before the clicks, used as the baseline.
    const int kayit = aramaKaydi();

    // Without a criterion nothing changes.
    QTest::mouseClick(gorunum, Qt::LeftButton);
    QCOMPARE(k->mesajlar.messageTexts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    QCOMPARE(gorunum->text(), QStringLiteral("Katalog Görünüm"));
    // The rejected click must not log a search.
    QCOMPARE(aramaKaydi(), kayit);

    // The catalogue procedure brings the picture itself, in a wide column; and back.
    test::bul<QLineEdit>(&k->pencere, "edtHizliArama")->setText(mResimli);
    QTest::mouseClick(gorunum, Qt::LeftButton);
    QCOMPARE(gorunum->text(), QStringLiteral("Liste Görünüm"));
    QCOMPARE(e.model->deger(0, QStringLiteral("STOK_KODU")).toString(), mResimli);
    QVERIFY(!e.model->deger(0, QStringLiteral("STOK_IMG")).toByteArray().isEmpty());
    // The catalogue layout widens the picture column to 200; the list layout gives 42 back, and
    // each switch logs one search.
    QCOMPARE(e.tablo->columnWidth(resim), 200);
    QCOMPARE(aramaKaydi(), kayit + 1);

    QTest::mouseClick(gorunum, Qt::LeftButton);
    QCOMPARE(gorunum->text(), QStringLiteral("Katalog Görünüm"));
    QCOMPARE(e.model->deger(0, QStringLiteral("STOK_KODU")).toString(), mResimli);
    QVERIFY(e.model->deger(0, QStringLiteral("STOK_IMG")).toByteArray().isEmpty());
    QCOMPARE(e.tablo->columnWidth(resim), 42);
    QCOMPARE(aramaKaydi(), kayit + 2);
}

void TestAramaMenusu::firsatUrunleri()
{
    const std::unique_ptr<Kabuk> k = bayiGirisi();
    QVERIFY(k);
    auto *firsat = test::bul<QPushButton>(&k->pencere, "btnFirsat");
    firsat->show();
    auto *hizli = test::bul<QLineEdit>(&k->pencere, "edtHizliArama");
    auto *grupKodu = test::bul<QLineEdit>(&k->pencere, "edtGrupKodu");

    // Whatever was typed is cleared; the search runs by the group-code marker alone, which
    // stays only for that search.
    hizli->setText(QStringLiteral("FREN"));
    // The search must be logged with only the group-code marker as its criterion.
    QTest::mouseClick(firsat, Qt::LeftButton);
    QString kisit;
    QVERIFY(aramaKaydi(&kisit) > 0);
    QCOMPARE(kisit, QStringLiteral("[Grup Kodu]->{E} "));
    QCOMPARE(hizli->text(), QString());
    QCOMPARE(grupKodu->text(), QString());
    // btnOnceki brings the marker back as E in edtGrupKodu while edtHizliArama stays empty.
    QTest::mouseClick(test::bul<QPushButton>(&k->pencere, "btnOnceki"), Qt::LeftButton);
    QCOMPARE(grupKodu->text(), QStringLiteral("E"));
    QCOMPARE(hizli->text(), QString());
}

void TestAramaMenusu::tedarikciListesi()
{
    const std::unique_ptr<Kabuk> k = bayiGirisi();
    QVERIFY(k);
    AramaEkrani e(*k);
    AcilanPencereler acilan;
    auto *etiket = test::bul<QLabel>(&k->pencere, "lblTedarikci");
    auto *marka = test::bul<QComboBox>(&k->pencere, "cmbMarka");
    const QString liste = QStringLiteral("Tedarikçi Listesi");
    // Cancels the picker through its own button; yakala then finds the window hidden and does not
    // reject it again.
    const auto iptal = [](QDialog *dialog) { test::bul<QPushButton>(dialog, "btnIptal")->click(); };

    // Cancelled with no supplier chosen: no search.
    const int kayit = aramaKaydi();
    // Each round registers its step again, because yakala removes a step after running it once.
    acilan.adim(liste, iptal);
    QTest::mouseClick(etiket, Qt::LeftButton);
    QCOMPARE(acilan.basliklar(), QStringList{liste});
    QCOMPARE(aramaKaydi(), kayit);

    // A card clicked: that supplier's products.
    acilan.adim(liste, [this](QDialog *dialog) {
        auto *kartlar = test::bul<QListView>(dialog, "lstMarka");
        // Exact DisplayRole match on the supplier name; the single click on the card chooses it.
        const QModelIndexList kart = kartlar->model()->match(kartlar->model()->index(0, 0), Qt::DisplayRole, mMarka, 1,
                                                             Qt::MatchExactly);
        if (!kart.isEmpty())
            tikla(kartlar, kart.first(), false);
    });
    QTest::mouseClick(etiket, Qt::LeftButton);
    QCOMPARE(acilan.basliklar(), QStringList{liste});
    // The supplier combo box takes the chosen name, and the log row shows it as the criterion.
    QCOMPARE(marka->currentText(), mMarka);
    QString kisit;
    QCOMPARE(aramaKaydi(&kisit), kayit + 1);
    QCOMPARE(kisit, QStringLiteral("[Tedarikçi]->{%1} ").arg(mMarka));
    QVERIFY(e.model->rowCount() > 0);
    for (int satir = 0; satir < e.model->rowCount(); ++satir)
        QCOMPARE(e.model->deger(satir, QStringLiteral("MARKA")).toString(), mMarka);

    // Cancelled while the picker holds a supplier: the search still runs.
    acilan.adim(liste, iptal);
    QTest::mouseClick(etiket, Qt::LeftButton);
    QCOMPARE(acilan.basliklar(), QStringList{liste});
    QCOMPARE(aramaKaydi(), kayit + 2);
}

// The enclosing QTabWidget is found by walking up from the grid, since a tab page's direct parent
// is the tab widget's internal stack.
void TestAramaMenusu::oemSayfasindaEnter()
{
    const std::unique_ptr<Kabuk> k = bayiGirisi();
    QVERIFY(k);
    AramaEkrani e(*k);
    AcilanPencereler acilan;
    auto *oem = test::bul<QTableView>(&k->pencere, "grdOem");
    auto *kod = test::bul<QLabel>(&k->pencere, "pnlStokKodu");
    auto *icSayfalar = qobject_cast<QTabWidget *>(e.tablo->parentWidget());
    for (QWidget *w = e.tablo; w && !icSayfalar; w = w->parentWidget())
        icSayfalar = qobject_cast<QTabWidget *>(w);
    QVERIFY(icSayfalar);
    // Reactivates the window before clicking the tab, then waits until the OEM grid is shown and
    // focused so that Return goes to it.
    const auto oemSayfasiniAc = [&] {
        QTabBar *sekmeler = icSayfalar->tabBar();
        const int sira = icSayfalar->indexOf(test::bul<QWidget>(&k->pencere, "tabOemNumaralari"));
        e.aktif();
        QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(sira).center());
        QTRY_VERIFY(oem->isVisible());
        oem->setFocus();
        QTRY_VERIFY(oem->hasFocus());
    };

    // Nothing found: the panels stay empty and Enter adds nothing.
    oemSayfasiniAc();
    // Before any search the code panel is empty.
    QCOMPARE(kod->text(), QString());
    QTest::keyClick(oem, Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(acilan.basliklar(), QStringList());

    // The focused product's numbers; Enter adds that product to the basket.
    e.ara(mOemli);
    oemSayfasiniAc();
    // After searching, the panel and the OEM grid follow the focused product, and the grid has a
    // non-empty first number.
    QCOMPARE(kod->text(), mOemli);
    QVERIFY(!oem->model()->index(0, 0).data().toString().isEmpty());
    QTest::keyClick(oem, Qt::Key_Return);
    const QList<AcilanPencere> p = acilan.al();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].baslik, QStringLiteral("Sipariş Ekle"));
    QVERIFY2(p[0].metinler.contains(mOemli), qPrintable(p[0].metinler.join(u'|')));
}

// With QtWidgets linked, QTEST_MAIN builds a QApplication; the moc include is needed because the
// class uses Q_OBJECT inside a .cpp file.
QTEST_MAIN(TestAramaMenusu)
#include "tst_aramamenusu.moc"
