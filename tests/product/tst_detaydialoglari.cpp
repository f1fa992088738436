/*
 * Tests the product detail dialogs by building each one on demo data, driving its widgets and
 * comparing what it shows or writes with the database read directly. initTestCase picks a product
 * group and a product with a previous code from the demo, seeds known movements, then switches the
 * connection to an office client session. An application-wide event filter records and rejects
 * every parented dialog that a dialog under test opens, so menu actions and double clicks return
 * and the tests check mAcilanlar instead. init gives each test row a fresh message recorder and an
 * empty list of opened dialogs.
 */
#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/query.h"
#include "scriptedmessages.h"
#include "product/aramakolonlari.h"
#include "ui/common/sorgulistesimodeli.h"
#include "product/tfrmcaristokhareket.h"
#include "basket/tfrmmuadil.h"
#include "product/tfrmmusterisiparisbakiye.h"
#include "product/tfrmstokhareket.h"
#include "product/tfrmstoksepetlistesi.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>
#include <optional>

using namespace b2b;

namespace {

// Customer the tests act for by default; the seeded movements and basket lines use it, and
// musteri() gives it the linked-account code AC0001.
const QString kMusteri = QStringLiteral("120.01.0001");
/** Linked to kMusteri by AYNICARI. */
const QString kBagliMusteri = QStringLiteral("120.01.0002");
/** No linked accounts, another price condition. */
const QString kTekMusteri = QStringLiteral("120.01.0003");
// Representative code; hareketEkle writes the same value as the literal 'P01', so the two must
// change together.
const QString kPlasiyer = QStringLiteral("P01");

// Chooses between TfrmCariStokHareket and TfrmStokHareket in hareketDialogu and serves as a data
// column in the row-driven tests.
enum class HareketTuru { Cari, Stok };

/** A modal dialog another dialog opened, as it showed itself before the test closed it. */
struct AcilanPencere
{
    QString baslik;
    // Text of the dialog's edtStokKodu field, or empty when it has none; fisNo likewise comes from
    // edtFISNO.
    QString stokKodu;
    QString fisNo;
};

// Display texts of one column, top to bottom; satir and fisler search this list, and indexOf gives
// -1 when a value is absent.
QStringList sutunMetinleri(const QAbstractItemModel &model, int sutun)
{
    QStringList metinler;
    for (int r = 0; r < model.rowCount(); ++r)
        metinler.append(model.index(r, sutun).data().toString());
    return metinler;
}

/** A real double click: the first press makes the cell current, the second opens. */
void ciftTikla(QAbstractItemView &tablo, const QModelIndex &hucre)
{
    // Positions are in viewport coordinates, so the cell has to be laid out on screen; the callers
    // show the dialog and wait for it to be exposed first.
    const QPoint yer = tablo.visualRect(hucre).center();
    QTest::mouseClick(tablo.viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(tablo.viewport(), Qt::LeftButton, {}, yer);
}

// Header texts of the columns that are not hidden, in model order; empty headers stay in the list
// as empty strings, which muadilKolonlari's expected lists spell out as QString().
QStringList gorunenBasliklar(const QTableView &tablo)
{
    QStringList basliklar;
    for (int s = 0; s < tablo.model()->columnCount(); ++s) {
        if (!tablo.isColumnHidden(s))
            basliklar.append(tablo.model()->headerData(s, Qt::Horizontal).toString());
    }
    return basliklar;
}

} // namespace

// Registering the enum lets QTest::addColumn and QFETCH carry it as row data.
Q_DECLARE_METATYPE(HareketTuru)

/**
 * The product detail dialogs against the demo data: the equivalents with the customer's
 * prices and their basket writes, the movement lists by year, customer and previous code,
 * the movement detail for representatives only, the open orders with their sums and the
 * baskets holding a product.
 */
class TestDetayDialoglari : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void muadilSatirlari_data();
    void muadilSatirlari();
    void muadilKolonlari_data();
    void muadilKolonlari();
    void muadilEkleme_data();
    void muadilEkleme();
    void muadilResmi();
    void muadilHareketMenusu_data();
    void muadilHareketMenusu();

    void hareketYillari_data();
    void hareketYillari();
    void oncekiKod_data();
    void oncekiKod();
    void cariSecici_data();
    void cariSecici();
    void dovizKolonlari_data();
    void dovizKolonlari();
    void girisCikisRenkleri();
    void hareketDetayi_data();
    void hareketDetayi();

    void musteriSiparisleri();
    void sepetListesi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TProgramUser musteri(const QString &cariKodu = kMusteri) const;
    TProgramUser plasiyer() const;
    std::unique_ptr<TfrmHareketListesi> hareketDialogu(HareketTuru tur, const TProgramUser &user,
                                                       const HareketAyarlari &ayarlar = {});
    std::unique_ptr<TfrmMuadil> muadil(const TProgramUser &user, bool stokHareketGorunur = true,
                                       const KolonDuzeni &duzen = KolonDuzeni());
    QTableWidget *grid(TfrmMuadil &dialog) const;
    int satir(TfrmMuadil &dialog, const QString &stokKodu) const;
    QStringList fisler(const TfrmHareketListesi &dialog) const;
    QList<QVariantMap> sepet(const QString &cariKodu, const QString &stokKodu);
    void hareketEkle(const QString &stokKodu, const QString &fisNo, const QString &tarih, const QString &yon,
                     const QString &cariKodu);

    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
    // Recreated in init so each row starts with no recorded messages.
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    // MUADILID of the chosen group, kept as text and cast to integer in the SQL that reads it.
    QString mGrup;
    /** First product of the group, its minimum set to 5. */
    QString mUrun;
    // First member, by code, that has a TBLEVRAK record, together with its name; mResimsiz is the
    // first member without one.
    QString mResimli;
    QString mResimliAdi;
    QString mResimsiz;
    /** A product with a previous code, and that code. */
    QString mHareketli;
    QString mHareketliAdi;
    QString mOncekiKod;
    // Filled by eventFilter and emptied in init.
    QList<AcilanPencere> mAcilanlar;
};

void TestDetayDialoglari::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    // Admin connection; its session becomes an office client only after the seeding below.
    mDb.open(mTestDb->yonetici());

    // A group with pictured and unpictured members.
    Query grup(mDb, QStringLiteral(
                        "SELECT s.MUADILID FROM dbo.tb_stoksabit s WHERE s.MUADILID <> 0 GROUP BY s.MUADILID "
                        "HAVING count(*) >= 3 AND bool_or(EXISTS (SELECT 1 FROM dbo.TBLEVRAK e WHERE e.KOD = s.STOK_KODU)) "
                        "AND NOT bool_and(EXISTS (SELECT 1 FROM dbo.TBLEVRAK e WHERE e.KOD = s.STOK_KODU)) "
                        "ORDER BY s.MUADILID LIMIT 1"));
    grup.exec();
    // A failure in initTestCase stops the whole test case, so no test runs without a qualifying
    // group.
    QVERIFY(grup.next());
    mGrup = grup.text(QStringLiteral("MUADILID"));
    Query uyeler(mDb, QStringLiteral("SELECT s.STOK_KODU, s.STOK_ADI, EXISTS (SELECT 1 FROM dbo.TBLEVRAK e "
                                     "WHERE e.KOD = s.STOK_KODU) AS resimli FROM dbo.tb_stoksabit s "
                                     "WHERE s.MUADILID = :G::integer ORDER BY s.STOK_KODU"));
    uyeler.bind(QStringLiteral("G"), mGrup).exec();
    // Members arrive in code order, so mUrun is the lowest code and mResimli and mResimsiz are
    // each the first of their kind.
    while (uyeler.next()) {
        const QString kod = uyeler.text(QStringLiteral("STOK_KODU"));
        if (mUrun.isEmpty())
            mUrun = kod;
        if (uyeler.bit(QStringLiteral("resimli")) && mResimli.isEmpty()) {
            mResimli = kod;
            mResimliAdi = uyeler.text(QStringLiteral("STOK_ADI"));
        } else if (!uyeler.bit(QStringLiteral("resimli")) && mResimsiz.isEmpty()) {
            mResimsiz = kod;
        }
    }
    // BR1_PAYDA 5 is the minimum muadilEkleme works with: 10, 15 and 20 are multiples and get
    // written, while 12 is not and warns.
    Query(mDb, QStringLiteral("UPDATE dbo.tb_stoksabit SET BR1_PAYDA = 5 WHERE STOK_KODU = :K"))
        .bind(QStringLiteral("K"), mUrun)
        .exec();

    // The lowest product code with a non-empty previous code, so oncekiKod has two codes to switch
    // between.
    Query onceki(mDb, QStringLiteral("SELECT STOK_KODU, STOK_ADI, ONCEKI_KOD FROM dbo.tb_stoksabit "
                                     "WHERE COALESCE(ONCEKI_KOD, '') <> '' ORDER BY STOK_KODU LIMIT 1"));
    onceki.exec();
    QVERIFY(onceki.next());
    mHareketli = onceki.text(QStringLiteral("STOK_KODU"));
    mHareketliAdi = onceki.text(QStringLiteral("STOK_ADI"));
    mOncekiKod = onceki.text(QStringLiteral("ONCEKI_KOD"));
    // Movements the tests recognise by document number, beside whatever the demo holds.
    hareketEkle(mHareketli, QStringLiteral("TST-2025-C"), QStringLiteral("2025-03-10"), QStringLiteral("C"), kMusteri);
    hareketEkle(mHareketli, QStringLiteral("TST-2026-C"), QStringLiteral("2026-02-01"), QStringLiteral("C"), kMusteri);
    // Same year as TST-2026-C but for the linked customer, so cariSecici can tell the two accounts
    // apart.
    hareketEkle(mHareketli, QStringLiteral("TST-2026-B"), QStringLiteral("2026-04-01"), QStringLiteral("C"), kBagliMusteri);
    // An entry movement ('G') with no customer, stored as NULL through NULLIF, so it shows in the
    // all-movements list but never in a customer's.
    hareketEkle(mHareketli, QStringLiteral("TST-2026-G"), QStringLiteral("2026-01-05"), QStringLiteral("G"), QString());
    // Booked under the previous code, so it shows only once the dialog queries by that code.
    hareketEkle(mOncekiKod, QStringLiteral("TST-ONCEKI"), QStringLiteral("2026-05-05"), QStringLiteral("C"), kMusteri);
    // The dialogs run as the program, for office staff.
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);

    // A filter on qApp sees the events of every object, which is how dialogs opened inside other
    // dialogs are caught.
    qApp->installEventFilter(this);
}

void TestDetayDialoglari::init()
{
    // init runs before each data row, so messages from one row never reach the next.
    mMesajlar = std::make_unique<test::ScriptedMessages>();
    mAcilanlar.clear();
}

void TestDetayDialoglari::cleanupTestCase()
{
    // The filter is removed before the members it writes to are torn down.
    qApp->removeEventFilter(this);
    mMesajlar.reset();
    mDb.close();
    mTestDb.reset();
}

bool TestDetayDialoglari::eventFilter(QObject *watched, QEvent *event)
{
    // Dialogs opened from a dialog under test run modally: note what they show and close them.
    auto *dialog = qobject_cast<QDialog *>(watched);
    // Only parented dialogs are caught; the dialogs the tests build and show themselves must stay
    // open, as muadilEkleme checks with isVisible.
    if (event->type() == QEvent::Show && dialog && dialog->parentWidget()) {
        const auto metin = [dialog](const char *ad) {
            auto *kutu = dialog->findChild<QLineEdit *>(QLatin1String(ad));
            return kutu ? kutu->text() : QString();
        };
        mAcilanlar.append({dialog->windowTitle(), metin("edtStokKodu"), metin("edtFISNO")});
        // The rejection is queued with the dialog as context, so it runs inside the modal loop the
        // dialog enters after showing, ends it and lets the triggering call return; it is dropped
        // if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, &QDialog::reject);
    }
    // The Show event is passed on, not consumed.
    return QObject::eventFilter(watched, event);
}

TProgramUser TestDetayDialoglari::musteri(const QString &cariKodu) const
{
    TProgramUser u;
    u.CariKodu = cariKodu;
    u.KullaniciKodu = cariKodu;
    // muadilEkleme compares the basket line's terminal_no with this value.
    u.TerninalNo = 4;
    // The same name for every code; cariSecici expects the label to show it whichever account is
    // chosen.
    u.Cariisim = QStringLiteral("Güneşli Oto Yedek Parça Tic. Ltd. Şti.");
    // Only kTekMusteri goes without the linked-account code, which is why cariSecici offers it
    // alone.
    u.AyniCari = cariKodu == kTekMusteri ? QString() : QStringLiteral("AC0001");
    return u;
}

TProgramUser TestDetayDialoglari::plasiyer() const
{
    // Built from musteri(), so a representative keeps kMusteri as the customer along with its
    // linked-account code.
    TProgramUser u = musteri();
    u.Plasiyermi = QStringLiteral("E");
    u.KullaniciTipi = 1;
    u.KullaniciKodu = kPlasiyer;
    u.PlasiyerKodu = kPlasiyer;
    u.TerninalNo = 7;
    return u;
}

std::unique_ptr<TfrmHareketListesi> TestDetayDialoglari::hareketDialogu(HareketTuru tur, const TProgramUser &user,
                                                                        const HareketAyarlari &ayarlar)
{
    if (tur == HareketTuru::Cari)
        return std::make_unique<TfrmCariStokHareket>(mDb, user, mHareketli, mHareketliAdi, ayarlar);
    return std::make_unique<TfrmStokHareket>(mDb, user, mHareketli, mHareketliAdi, ayarlar);
}

std::unique_ptr<TfrmMuadil> TestDetayDialoglari::muadil(const TProgramUser &user, bool stokHareketGorunur,
                                                        const KolonDuzeni &duzen)
{
    // Uses the default HareketAyarlari; the movement dialogs opened from it are caught by
    // eventFilter.
    return std::make_unique<TfrmMuadil>(mDb, user, duzen, HareketAyarlari{}, stokHareketGorunur, mGrup);
}

QTableWidget *TestDetayDialoglari::grid(TfrmMuadil &dialog) const
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("grdMuadil"));
}

int TestDetayDialoglari::satir(TfrmMuadil &dialog, const QString &stokKodu) const
{
    // Gives -1 when the code is not in the grid.
    return int(sutunMetinleri(*grid(dialog)->model(), TfrmMuadil::StokKodu).indexOf(stokKodu));
}

QStringList TestDetayDialoglari::fisler(const TfrmHareketListesi &dialog) const
{
    // The FISNO column is found by name through the model, so the same helper serves both movement
    // dialogs.
    return sutunMetinleri(dialog.model(), dialog.model().sutun(QStringLiteral("FISNO")));
}

QList<QVariantMap> TestDetayDialoglari::sepet(const QString &cariKodu, const QString &stokKodu)
{
    Query q(mDb, QStringLiteral("SELECT miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not, "
                                "OZELFIYAT FROM dbo.tb_sepet WHERE cari_kodu = :C AND stok_kodu = :S"));
    q.bind(QStringLiteral("C"), cariKodu).bind(QStringLiteral("S"), stokKodu).exec();
    QList<QVariantMap> satirlar;
    while (q.next()) {
        QVariantMap satir;
        // Column names are lowered, so callers read OZELFIYAT as ozelfiyat.
        for (const QString &alan : q.columnNames())
            satir.insert(alan.toLower(), q.value(alan));
        satirlar.append(satir);
    }
    return satirlar;
}

void TestDetayDialoglari::hareketEkle(const QString &stokKodu, const QString &fisNo, const QString &tarih,
                                      const QString &yon, const QString &cariKodu)
{
    // The YoneticiOlarak guard lives until the function ends, so it covers only this insert.
    test::YoneticiOlarak yonetici(mDb);
    // Every seeded movement has quantity 3, price 125.5 and representative P01, and an empty
    // cariKodu becomes NULL.
    Query(mDb, QStringLiteral("INSERT INTO dbo.TBLSTHAR (STOK_KODU, FISNO, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, "
                              "STHAR_CARIKOD, STHAR_NF, PLASIYER_KODU) "
                              "VALUES (:S, :F, CAST(:T AS date), 3, :Y, NULLIF(:C, ''), 125.5, 'P01')"))
        .bind(QStringLiteral("S"), stokKodu)
        .bind(QStringLiteral("F"), fisNo)
        .bind(QStringLiteral("T"), tarih)
        .bind(QStringLiteral("Y"), yon)
        .bind(QStringLiteral("C"), cariKodu)
        .exec();
}

void TestDetayDialoglari::muadilSatirlari_data()
{
    QTest::addColumn<QString>("cariKodu");
    QTest::addColumn<bool>("temsilci");
    QTest::newRow("customer") << kMusteri << false;
    QTest::newRow("another customer, another price condition") << kTekMusteri << false;
    // A representative whose CariKodu is set to the customer, so prices are expected for that
    // customer with the representative flag.
    QTest::newRow("representative for the customer") << kMusteri << true;
}

void TestDetayDialoglari::muadilSatirlari()
{
    QFETCH(QString, cariKodu);
    QFETCH(bool, temsilci);
    TProgramUser user = temsilci ? plasiyer() : musteri(cariKodu);
    // Overrides the code plasiyer() brings in, so the representative acts for the row's customer.
    user.CariKodu = cariKodu;
    auto dialog = muadil(user);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Muadil"));

    // Every product of the group, with the customer's own prices.
    Query beklenen(mDb, QStringLiteral("SELECT STOK_KODU, NETMALIYET, KDVNETMALIYET, STOK_BAKIYE "
                                       "FROM dbo.ap_MuadilStok(:C, :G, :P)"));
    beklenen.bind(QStringLiteral("C"), cariKodu).bind(QStringLiteral("G"), mGrup).bind(QStringLiteral("P"), temsilci).exec();
    QHash<QString, QStringList> fiyatlar;
    QHash<QString, double> bakiyeler;
    while (beklenen.next()) {
        bakiyeler.insert(beklenen.text(QStringLiteral("STOK_KODU")), beklenen.real(QStringLiteral("STOK_BAKIYE")));
        fiyatlar.insert(beklenen.text(QStringLiteral("STOK_KODU")),
                        {listeMetni(ListeBicimi::Tutar, beklenen.value(QStringLiteral("NETMALIYET"))),
                         listeMetni(ListeBicimi::Tutar, beklenen.value(QStringLiteral("KDVNETMALIYET"))),
                         listeMetni(ListeBicimi::Adet, beklenen.value(QStringLiteral("STOK_BAKIYE")))});
    }
    Query grup(mDb, QStringLiteral("SELECT count(*) AS n FROM dbo.tb_stoksabit WHERE MUADILID = :G::integer"));
    grup.bind(QStringLiteral("G"), mGrup).exec();
    QVERIFY(grup.next());
    QTableWidget *g = grid(*dialog);
    // The row count must match both the group size and the distinct codes the function returned,
    // so neither a missing member nor a duplicate passes.
    QCOMPARE(g->rowCount(), grup.integer(QStringLiteral("n")));
    QCOMPARE(g->rowCount(), fiyatlar.size());
    for (int r = 0; r < g->rowCount(); ++r) {
        const QString kod = g->item(r, TfrmMuadil::StokKodu)->text();
        QVERIFY2(fiyatlar.contains(kod), qPrintable(kod));
        QCOMPARE(g->item(r, TfrmMuadil::NetMaliyet)->text(), fiyatlar[kod][0]);
        QCOMPARE(g->item(r, TfrmMuadil::KdvNetMaliyet)->text(), fiyatlar[kod][1]);
        QCOMPARE(g->item(r, TfrmMuadil::Bakiye)->text(), fiyatlar[kod][2]);
        // Balance colours: green with black text above 0, red with white text otherwise.
        const bool var = bakiyeler[kod] > 0;
        QCOMPARE(g->item(r, TfrmMuadil::Bakiye)->background().color(), var ? QColor(121, 255, 121) : QColor(255, 91, 91));
        QCOMPARE(g->item(r, TfrmMuadil::Bakiye)->foreground().color(), var ? QColor(Qt::black) : QColor(Qt::white));
        // Only the quantity can be edited, and it starts at 0.
        for (int s = 0; s < TfrmMuadil::Ekle; ++s) {
            QCOMPARE(bool(g->item(r, s)->flags() & Qt::ItemIsEditable), s == TfrmMuadil::Miktar);
        }
        QCOMPARE(g->item(r, TfrmMuadil::Miktar)->data(Qt::EditRole).toInt(), 0);
        QVERIFY(g->cellWidget(r, TfrmMuadil::Ekle));
    }
}

void TestDetayDialoglari::muadilKolonlari_data()
{
    QTest::addColumn<bool>("aramadaGorunur");
    QTest::addColumn<QStringList>("basliklar");
    // Leading and trailing empty strings are columns with no header text.
    const QStringList sabit = {QString(), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
                               QStringLiteral("Marka"), QStringLiteral("ORJİNAL KODU"), QStringLiteral("Min Sip")};
    const QStringList son = {QStringLiteral("Net Maliyet"), QStringLiteral("KDV'li Net Maliyet"),
                             QStringLiteral("Miktar"), QString()};
    QTest::newRow("search shows locations and package")
        << true
        << sabit + QStringList{QStringLiteral("Koli Adet"), QStringLiteral("Alım /Sepet"), QStringLiteral("Stok Durum"),
                               QStringLiteral("Durum 1"), QStringLiteral("Durum 2"), QStringLiteral("MERKEZ"),
                               QStringLiteral("ŞUBE"), QStringLiteral("DEPO 3")}
                 + son;
    // With all seven hidden, only Alım /Sepet remains between the fixed and trailing columns, as
    // it is not among the names set.
    QTest::newRow("search hides them") << false << sabit + QStringList{QStringLiteral("Alım /Sepet")} + son;
}

void TestDetayDialoglari::muadilKolonlari()
{
    QFETCH(bool, aramadaGorunur);
    QFETCH(QStringList, basliklar);
    KolonDuzeni duzen;
    // The grdAramaView names are the search grid's layout keys, which the equivalents grid
    // follows.
    for (const char *ad : {"grdAramaViewKoliAdet", "grdAramaViewStokDurumu", "grdAramaViewStokDurumu1",
                           "grdAramaViewStokDurumu2", "grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2"})
        duzen.setGorunur(QLatin1String(ad), aramadaGorunur);
    duzen.setBaslik(QStringLiteral("grdAramaViewBakiye"), QStringLiteral("MERKEZ"));
    duzen.setBaslik(QStringLiteral("grdAramaViewBakiye1"), QStringLiteral("ŞUBE"));
    auto dialog = muadil(musteri(), true, duzen);
    QCOMPARE(gorunenBasliklar(*grid(*dialog)), basliklar);
}

void TestDetayDialoglari::muadilEkleme_data()
{
    // -1 in mevcut and beklenen stands for no basket line.
    QTest::addColumn<double>("mevcut"); // -1: no line yet
    QTest::addColumn<int>("girilen");
    QTest::addColumn<bool>("temsilci");
    QTest::addColumn<bool>("editorle");
    QTest::addColumn<double>("beklenen"); // -1: no line
    QTest::addColumn<bool>("uyari");

    QTest::newRow("10 of minimum 5 is added") << -1.0 << 10 << false << false << 10.0 << false;
    QTest::newRow("10 replaces the 3 in the basket") << 3.0 << 10 << false << false << 10.0 << false;
    QTest::newRow("12 warns, nothing written") << -1.0 << 12 << false << false << -1.0 << true;
    // An invalid quantity leaves an existing line as it was.
    QTest::newRow("12 warns, the line keeps 3") << 3.0 << 12 << false << false << 3.0 << true;
    QTest::newRow("0 does nothing") << -1.0 << 0 << false << false << -1.0 << false;
    QTest::newRow("representative adds for the customer") << -1.0 << 15 << true << false << 15.0 << false;
    // 20 is still in the open spin box, never committed, when the button is pressed, and the write
    // must still use it.
    QTest::newRow("quantity still in the editor") << 3.0 << 20 << false << true << 20.0 << false;
}

void TestDetayDialoglari::muadilEkleme()
{
    QFETCH(double, mevcut);
    QFETCH(int, girilen);
    QFETCH(bool, temsilci);
    QFETCH(bool, editorle);
    QFETCH(double, beklenen);
    QFETCH(bool, uyari);

    {
        // The guard is scoped to this block so that it ends before the session switch below.
        test::YoneticiOlarak yonetici(mDb);
        Query(mDb, QStringLiteral("DELETE FROM dbo.tb_sepet WHERE cari_kodu = :C")).bind(QStringLiteral("C"), kMusteri).exec();
        if (mevcut >= 0) {
            // The seeded line carries a pocket discount, a note, a special price, terminal 9 and
            // kayit_id ESKI; the checks at the end show which of these survive the update.
            Query(mDb, QStringLiteral("INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                      "terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT) "
                                      "VALUES (:C, :S, :M, 'H', '', 9, 4.5, 'ESKI', 'acil lazım', 12.5)"))
                .bind(QStringLiteral("C"), kMusteri)
                .bind(QStringLiteral("S"), mUrun)
                .bind(QStringLiteral("M"), mevcut)
                .exec();
        }
    }
    const TProgramUser user = temsilci ? plasiyer() : musteri();
    // The basket line is written on the user's own session.
    test::oturumAc(mDb, temsilci ? kPlasiyer : kMusteri, temsilci);
    // Restores the office session even when a check fails and returns early.
    const auto ofiseDon = qScopeGuard([this] { test::oturumAc(mDb, QStringLiteral("OFIS"), true); });
    auto dialog = muadil(user);
    dialog->show();
    // The window must be exposed so that the button click and the editor reach real widgets.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTableWidget *g = grid(*dialog);
    const int r = satir(*dialog, mUrun);
    QVERIFY(r >= 0);

    if (editorle) {
        // Typed into the open editor and the row's button pressed right away.
        g->setCurrentCell(r, TfrmMuadil::Miktar);
        g->editItem(g->item(r, TfrmMuadil::Miktar));
        auto *kutu = g->viewport()->findChild<QSpinBox *>();
        QVERIFY(kutu);
        kutu->setValue(girilen);
    } else {
        // Without an editor, the quantity is set directly on the item.
        g->item(r, TfrmMuadil::Miktar)->setData(Qt::EditRole, girilen);
    }
    auto *btnEkle = qobject_cast<QPushButton *>(g->cellWidget(r, TfrmMuadil::Ekle));
    QVERIFY(btnEkle);
    QTest::mouseClick(btnEkle, Qt::LeftButton);

    // A line counts as written only when the expected line differs from the seeded one: 12 on top
    // of 3 expects 3, equal to mevcut, so the dialog must stay open; 0 with no line expects -1.
    const bool eklendi = beklenen >= 0 && beklenen != mevcut;
    QCOMPARE(dialog->result(), int(eklendi ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(dialog->isVisible(), !eklendi);
    QCOMPARE(mMesajlar->messageTexts(),
             uyari ? QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")} : QStringList());
    if (!eklendi) {
        // A refused quantity leaves the cursor on that row's quantity cell.
        QCOMPARE(g->currentRow(), r);
        QCOMPARE(g->currentColumn(), int(TfrmMuadil::Miktar));
    }

    const QList<QVariantMap> satirlar = sepet(kMusteri, mUrun);
    if (beklenen < 0) {
        QVERIFY(satirlar.isEmpty());
        return;
    }
    QCOMPARE(satirlar.size(), 1);
    const QVariantMap &s = satirlar.first();
    QCOMPARE(s[QStringLiteral("miktar")].toDouble(), beklenen);
    // For cases where nothing was written, only the unchanged quantity matters.
    if (!eklendi)
        return;
    QCOMPARE(s[QStringLiteral("plasiyermi")].toString(), temsilci ? QStringLiteral("E") : QStringLiteral("H"));
    QCOMPARE(s[QStringLiteral("plasiyer_kodu")].toString(), temsilci ? kPlasiyer : QString());
    // kayit_id takes the user's code, replacing ESKI on an updated line, and terminal_no takes the
    // user's terminal in place of 9.
    QCOMPARE(s[QStringLiteral("kayit_id")].toString(), temsilci ? kPlasiyer : kMusteri);
    QCOMPARE(s[QStringLiteral("terminal_no")].toInt(), user.TerninalNo);
    // An updated line keeps its pocket discount, note and special price.
    QCOMPARE(s[QStringLiteral("cep_isk")].toDouble(), mevcut >= 0 ? 4.5 : 0.0);
    QCOMPARE(s[QStringLiteral("sp_not")].toString(), mevcut >= 0 ? QStringLiteral("acil lazım") : QString());
    QCOMPARE(s[QStringLiteral("ozelfiyat")].toDouble(), mevcut >= 0 ? 12.5 : 0.0);
}

void TestDetayDialoglari::muadilResmi()
{
    auto dialog = muadil(musteri());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy istenen(dialog.get(), &TfrmMuadil::resimIstendi);
    QTableWidget *g = grid(*dialog);
    // The picture column of an unpictured product and another column of a pictured one must both
    // stay silent.
    ciftTikla(*g, g->model()->index(satir(*dialog, mResimsiz), TfrmMuadil::Resim));
    ciftTikla(*g, g->model()->index(satir(*dialog, mResimli), TfrmMuadil::StokAdi));
    QCOMPARE(istenen.count(), 0);
    ciftTikla(*g, g->model()->index(satir(*dialog, mResimli), TfrmMuadil::Resim));
    QCOMPARE(istenen.count(), 1);
    // The signal carries the product's code and name.
    QCOMPARE(istenen.first(), (QVariantList{mResimli, mResimliAdi}));
}

void TestDetayDialoglari::muadilHareketMenusu_data()
{
    QTest::addColumn<bool>("stokHareketGorunur");
    QTest::newRow("main pop-up shows Stok Hareket") << true;
    QTest::newRow("main pop-up hides it") << false;
}

void TestDetayDialoglari::muadilHareketMenusu()
{
    QFETCH(bool, stokHareketGorunur);
    auto dialog = muadil(musteri(), stokHareketGorunur);
    auto *cari = dialog->findChild<QAction *>(QStringLiteral("mnCariStokHareket"));
    auto *stok = dialog->findChild<QAction *>(QStringLiteral("mnStokHareket"));
    QVERIFY(cari && stok);
    // The customer movement action is always visible; only mnStokHareket follows the flag.
    QVERIFY(cari->isVisible());
    QCOMPARE(stok->isVisible(), stokHareketGorunur);

    const int r = satir(*dialog, mResimli);
    // The current row picks the product the movement dialogs open for.
    grid(*dialog)->setCurrentCell(r, TfrmMuadil::StokAdi);
    // Both actions are triggered even when mnStokHareket is hidden, and both rows expect two
    // dialogs, so the flag only governs visibility.
    cari->trigger();
    stok->trigger();
    QCOMPARE(mAcilanlar.size(), 2);
    QCOMPARE(mAcilanlar[0].baslik, QStringLiteral("Cari Bazda Stok Hareket"));
    QCOMPARE(mAcilanlar[0].stokKodu, mResimli);
    QCOMPARE(mAcilanlar[1].baslik, QStringLiteral("Stok Hareket"));
    QCOMPARE(mAcilanlar[1].stokKodu, mResimli);
}

void TestDetayDialoglari::hareketYillari_data()
{
    QTest::addColumn<HareketTuru>("tur");
    QTest::newRow("Cari Bazda Stok Hareket") << HareketTuru::Cari;
    QTest::newRow("Stok Hareket") << HareketTuru::Stok;
}

void TestDetayDialoglari::hareketYillari()
{
    QFETCH(HareketTuru, tur);
    auto dialog = hareketDialogu(tur, musteri());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *cmbYil = dialog->findChild<QComboBox *>(QStringLiteral("cmbYil"));
    QVERIFY(cmbYil);
    QStringList yillar;
    for (int i = 0; i < cmbYil->count(); ++i)
        yillar.append(cmbYil->itemText(i));
    // Newest year first, and the newest is selected on opening, so the older year's movement is
    // absent at first.
    QCOMPARE(yillar, (QStringList{QStringLiteral("2026"), QStringLiteral("2025"), QStringLiteral("2024")}));
    QCOMPARE(cmbYil->currentIndex(), 0);
    QVERIFY(fisler(*dialog).contains(QStringLiteral("TST-2026-C")));
    QVERIFY(!fisler(*dialog).contains(QStringLiteral("TST-2025-C")));

    // Picking a year reads that year's company.
    QTest::keyClick(cmbYil, Qt::Key_Down);
    QCOMPARE(cmbYil->currentText(), QStringLiteral("2025"));
    QVERIFY(fisler(*dialog).contains(QStringLiteral("TST-2025-C")));
    QVERIFY(!fisler(*dialog).contains(QStringLiteral("TST-2026-C")));
    const int tarih = dialog->model().sutun(QStringLiteral("STHAR_TARIH"));
    // Dates display day first and year last, so every date in the older year's list must end with
    // that year.
    for (const QString &gun : sutunMetinleri(dialog->model(), tarih))
        QVERIFY2(gun.endsWith(QLatin1String(".2025")), qPrintable(gun));
}

void TestDetayDialoglari::oncekiKod_data()
{
    // Uses the same two dialog kinds as hareketYillari.
    hareketYillari_data();
}

void TestDetayDialoglari::oncekiKod()
{
    QFETCH(HareketTuru, tur);
    auto dialog = hareketDialogu(tur, musteri());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *btn = dialog->findChild<QPushButton *>(QStringLiteral("btnOncekiKod"));
    auto *edtKod = dialog->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"));
    auto *edtOnceki = dialog->findChild<QLineEdit *>(QStringLiteral("edtOncekiKod"));
    QVERIFY(btn && edtKod && edtOnceki);
    QCOMPARE(btn->text(), QStringLiteral("Önceki kodu ile sorgula"));
    QCOMPARE(edtOnceki->text(), mOncekiKod);
    QVERIFY(btn->isEnabled());

    // The code in use is drawn with a shadow.
    const auto kullanilan = [&] {
        // Exactly one of the two fields has a graphics effect at a time, and which one matches
        // oncekiKodla().
        QCOMPARE(bool(edtKod->graphicsEffect()), !dialog->oncekiKodla());
        QCOMPARE(bool(edtOnceki->graphicsEffect()), dialog->oncekiKodla());
    };
    kullanilan();
    // Each click toggles between the codes and reloads: TST-ONCEKI is booked only under the
    // previous code, and TST-2026-C only under the current one.
    QTest::mouseClick(btn, Qt::LeftButton);
    QVERIFY(dialog->oncekiKodla());
    kullanilan();
    QVERIFY(fisler(*dialog).contains(QStringLiteral("TST-ONCEKI")));
    QVERIFY(!fisler(*dialog).contains(QStringLiteral("TST-2026-C")));
    QTest::mouseClick(btn, Qt::LeftButton);
    QVERIFY(!dialog->oncekiKodla());
    kullanilan();
    QVERIFY(fisler(*dialog).contains(QStringLiteral("TST-2026-C")));
    QVERIFY(!fisler(*dialog).contains(QStringLiteral("TST-ONCEKI")));

    // Without a previous code there is nothing to switch to.
    std::unique_ptr<TfrmHareketListesi> yeni;
    // A dialog for the previous code itself expects no previous code to switch to.
    if (tur == HareketTuru::Cari)
        yeni = std::make_unique<TfrmCariStokHareket>(mDb, musteri(), mOncekiKod, QString(), HareketAyarlari{});
    else
        yeni = std::make_unique<TfrmStokHareket>(mDb, musteri(), mOncekiKod, QString(), HareketAyarlari{});
    QVERIFY(!yeni->findChild<QPushButton *>(QStringLiteral("btnOncekiKod"))->isEnabled());
    QVERIFY(yeni->findChild<QLineEdit *>(QStringLiteral("edtOncekiKod"))->text().isEmpty());
}

void TestDetayDialoglari::cariSecici_data()
{
    QTest::addColumn<QString>("cariKodu");
    QTest::addColumn<QStringList>("secenekler");
    // kMusteri and kBagliMusteri share AC0001 through musteri().
    QTest::newRow("linked accounts") << kMusteri << QStringList{kMusteri, kBagliMusteri};
    QTest::newRow("no linked account: the customer alone") << kTekMusteri << QStringList{kTekMusteri};
}

void TestDetayDialoglari::cariSecici()
{
    QFETCH(QString, cariKodu);
    QFETCH(QStringList, secenekler);
    TfrmCariStokHareket dialog(mDb, musteri(cariKodu), mHareketli, mHareketliAdi, HareketAyarlari{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Cari Bazda Stok Hareket"));
    auto *cmb = dialog.findChild<QComboBox *>(QStringLiteral("cmbCariKod"));
    QVERIFY(cmb);
    QStringList kodlar;
    for (int i = 0; i < cmb->count(); ++i)
        kodlar.append(cmb->itemText(i));
    // Sorted because only the set of choices is pinned, not their order.
    kodlar.sort();
    QCOMPARE(kodlar, secenekler);
    // The user's own account is selected on opening.
    QCOMPARE(cmb->currentText(), cariKodu);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblCariIsim"))->text(), musteri().Cariisim);
    if (cariKodu != kMusteri)
        return;

    // Only the chosen customer's movements; picking the linked one reads its own.
    QVERIFY(fisler(dialog).contains(QStringLiteral("TST-2026-C")));
    QVERIFY(!fisler(dialog).contains(QStringLiteral("TST-2026-B")));
    // TST-2026-G has no customer, so it never appears in a customer's list.
    QVERIFY(!fisler(dialog).contains(QStringLiteral("TST-2026-G")));
    cmb->setFocus();
    // Moves one step from the current account toward the linked one.
    QTest::keyClick(cmb, kodlar.indexOf(kBagliMusteri) > cmb->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(cmb->currentText(), kBagliMusteri);
    QVERIFY(fisler(dialog).contains(QStringLiteral("TST-2026-B")));
    QVERIFY(!fisler(dialog).contains(QStringLiteral("TST-2026-C")));
}

void TestDetayDialoglari::dovizKolonlari_data()
{
    QTest::addColumn<HareketTuru>("tur");
    QTest::addColumn<bool>("gizli");
    QTest::addColumn<QStringList>("basliklar");
    const QStringList cari = {QStringLiteral("Tarih"), QStringLiteral("Belge No"), QStringLiteral("Tip"),
                              QStringLiteral("Fiyat"), QStringLiteral("Kdv'li Fiyat"), QStringLiteral("Döviz Tipi"),
                              QStringLiteral("Döviz Fiyat"), QStringLiteral("Şube Kodu"), QStringLiteral("Depo Kodu"),
                              QStringLiteral("Giriş Miktarı"), QStringLiteral("Çıkış Miktarı")};
    const QStringList stok = {QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Tipi"),
                              QStringLiteral("Fiyat"), QStringLiteral("Kdv'li Fiyat"), QStringLiteral("Doviz Tipi"),
                              QStringLiteral("Döviz Fiyat"), QStringLiteral("Şube Kodu"), QStringLiteral("Depo Kodu"),
                              QStringLiteral("Giriş Miktarı"), QStringLiteral("Çıkış Miktarı"),
                              QStringLiteral("Y. Bakiye"), QStringLiteral("Açıklama")};
    // Drops three headers starting at index 4: Kdv'li Fiyat and the two currency columns.
    const auto dovizsiz = [](QStringList b) {
        b.remove(4, 3);
        return b;
    };
    QTest::newRow("customer's movements") << HareketTuru::Cari << false << cari;
    QTest::newRow("customer's movements, designated tenant") << HareketTuru::Cari << true << dovizsiz(cari);
    QTest::newRow("all movements") << HareketTuru::Stok << false << stok;
    QTest::newRow("all movements, designated tenant") << HareketTuru::Stok << true << dovizsiz(stok);
}

void TestDetayDialoglari::dovizKolonlari()
{
    QFETCH(HareketTuru, tur);
    QFETCH(bool, gizli);
    QFETCH(QStringList, basliklar);
    // The first HareketAyarlari member must become the window colour and the second hides those
    // three columns; the dialog is checked without being shown.
    auto dialog = hareketDialogu(tur, musteri(), HareketAyarlari{QColor(200, 210, 220), gizli});
    QCOMPARE(gorunenBasliklar(dialog->tablo()), basliklar);
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(200, 210, 220));
}

void TestDetayDialoglari::girisCikisRenkleri()
{
    auto dialog = hareketDialogu(HareketTuru::Stok, musteri());
    const SorguListesiModeli &model = dialog->model();
    const QStringList fisNolari = fisler(*dialog);
    // More than two rows means the list holds demo movements beside the seeded ones.
    QVERIFY(model.rowCount() > 2);
    for (int r = 0; r < model.rowCount(); ++r) {
        // Entry rows (G) expect light red and every other row light green; column 0 is checked for
        // all rows and column 3 for the two seeded ones, so the colour spans the row.
        const bool giris = model.deger(r, QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G");
        QCOMPARE(model.index(r, 0).data(Qt::BackgroundRole).value<QColor>(),
                 giris ? QColor(255, 191, 191) : QColor(193, 255, 193));
    }
    const int giris = int(fisNolari.indexOf(QStringLiteral("TST-2026-G")));
    const int cikis = int(fisNolari.indexOf(QStringLiteral("TST-2026-C")));
    QVERIFY(giris >= 0 && cikis >= 0);
    QCOMPARE(model.index(giris, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 191, 191));
    QCOMPARE(model.index(cikis, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(193, 255, 193));
}

void TestDetayDialoglari::hareketDetayi_data()
{
    QTest::addColumn<HareketTuru>("tur");
    QTest::addColumn<bool>("temsilci");
    QTest::newRow("customer, customer's movements: nothing opens") << HareketTuru::Cari << false;
    QTest::newRow("customer, all movements: nothing opens") << HareketTuru::Stok << false;
    QTest::newRow("representative, customer's movements: detail") << HareketTuru::Cari << true;
    QTest::newRow("representative, all movements: detail") << HareketTuru::Stok << true;
}

void TestDetayDialoglari::hareketDetayi()
{
    QFETCH(HareketTuru, tur);
    QFETCH(bool, temsilci);
    auto dialog = hareketDialogu(tur, temsilci ? plasiyer() : musteri());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const int r = int(fisler(*dialog).indexOf(QStringLiteral("TST-2026-C")));
    QVERIFY(r >= 0);
    // Column 1 of the seeded sale row; only a representative's double click opens the detail, for
    // that document number.
    ciftTikla(dialog->tablo(), dialog->model().index(r, 1));
    if (!temsilci) {
        QVERIFY(mAcilanlar.isEmpty());
        return;
    }
    QCOMPARE(mAcilanlar.size(), 1);
    QCOMPARE(mAcilanlar[0].baslik, QStringLiteral("Stok Hareket Detay"));
    QCOMPARE(mAcilanlar[0].fisNo, QStringLiteral("TST-2026-C"));
}

void TestDetayDialoglari::musteriSiparisleri()
{
    // Takes the product with the most open customer orders, lowest code on ties; at least two rows
    // make the totals a real sum.
    Query urun(mDb, QStringLiteral("SELECT s.STOK_KODU, (SELECT count(*) FROM dbo.ap_StokMusteriSiparis(s.STOK_KODU, 0)) AS n "
                                   "FROM dbo.tb_stoksabit s ORDER BY n DESC, s.STOK_KODU LIMIT 1"));
    urun.exec();
    QVERIFY(urun.next());
    const QString kod = urun.text(QStringLiteral("STOK_KODU"));
    QVERIFY(urun.integer(QStringLiteral("n")) >= 2);
    // Totals from the server for the same function, to check the dialog's row count and totals
    // row.
    Query toplam(mDb, QStringLiteral("SELECT count(*) AS n, sum(STHAR_GCMIK) AS siparis, sum(TESLIMMIK) AS teslim, "
                                     "sum(KALANMIK) AS kalan FROM dbo.ap_StokMusteriSiparis(:S, 0)"));
    toplam.bind(QStringLiteral("S"), kod).exec();
    QVERIFY(toplam.next());

    TfrmMusteriSiparisBakiye dialog(mDb, kod);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    QCOMPARE(gorunenBasliklar(dialog.tablo()),
             (QStringList{QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Stok Kodu"),
                          QStringLiteral("Cari Kodu"), QStringLiteral("Cari İsim"), QStringLiteral("Sipariş Miktarı"),
                          QStringLiteral("Teslim Miktarı"), QStringLiteral("Kalan Miktar")}));
    QCOMPARE(dialog.model().rowCount(), toplam.integer(QStringLiteral("n")));
    auto *alt = dialog.findChild<QTableWidget *>(QStringLiteral("grdToplam"));
    QVERIFY(alt);
    // Totals row cells 5 to 7 line up with the Sipariş, Teslim and Kalan columns, and cell 4,
    // under Cari İsim, stays empty.
    QCOMPARE(alt->item(0, 5)->text(), listeMetni(ListeBicimi::Adet, toplam.value(QStringLiteral("siparis"))));
    QCOMPARE(alt->item(0, 6)->text(), listeMetni(ListeBicimi::Adet, toplam.value(QStringLiteral("teslim"))));
    QCOMPARE(alt->item(0, 7)->text(), listeMetni(ListeBicimi::Adet, toplam.value(QStringLiteral("kalan"))));
    QVERIFY(alt->item(0, 4)->text().isEmpty());

    auto *tamam = dialog.findChild<QPushButton *>(QStringLiteral("btnTamam"));
    QVERIFY(tamam);
    QCOMPARE(tamam->text(), QStringLiteral("Tamam"));
    QTest::mouseClick(tamam, Qt::LeftButton);
    // Tamam closes the dialog.
    QVERIFY(!dialog.isVisible());
}

void TestDetayDialoglari::sepetListesi()
{
    // The guard sits in an optional so that reset() can end it before the dialog reads as the
    // office client.
    std::optional<test::YoneticiOlarak> yonetici(std::in_place, mDb);
    // Removes every customer's line for the product, so only the two inserted below count.
    Query(mDb, QStringLiteral("DELETE FROM dbo.tb_sepet WHERE stok_kodu = :S")).bind(QStringLiteral("S"), mResimli).exec();
    Query ekle(mDb, QStringLiteral("INSERT INTO dbo.tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                   "terminal_no, kayit_id, sp_not) VALUES (:C, :S, :M, :P, '', :T, :K, :N)"));
    ekle.bind(QStringLiteral("C"), kMusteri).bind(QStringLiteral("S"), mResimli).bind(QStringLiteral("M"), 6)
        .bind(QStringLiteral("P"), QStringLiteral("H")).bind(QStringLiteral("T"), 3)
        .bind(QStringLiteral("K"), kMusteri).bind(QStringLiteral("N"), QStringLiteral("hafta sonu"))
        .exec();
    // Reuses the prepared insert: the product stays bound from the first call and the other values
    // are replaced.
    ekle.bind(QStringLiteral("C"), kTekMusteri).bind(QStringLiteral("M"), 2).bind(QStringLiteral("P"), QStringLiteral("E"))
        .bind(QStringLiteral("T"), 8).bind(QStringLiteral("K"), kPlasiyer).bind(QStringLiteral("N"), QString(""))
        .exec();
    yonetici.reset();

    TfrmStokSepetListesi dialog(mDb, mResimli);
    // The list is checked without showing the dialog.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Stok SepetListesi"));
    QCOMPARE(gorunenBasliklar(dialog.tablo()),
             (QStringList{QStringLiteral("Tarih"), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
                          QStringLiteral("Cari İsim"), QStringLiteral("Miktarı"), QStringLiteral("Terminal No"),
                          QStringLiteral("Kaydeden"), QStringLiteral("Plasiyermi"), QStringLiteral("Not")}));
    const SorguListesiModeli &m = dialog.model();
    QCOMPARE(m.rowCount(), 2);
    QSet<QString> satirlar;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList hucreler;
        // Column 0 is the date, which the insert never gives, so rows are compared from column 1
        // on and the date is only checked for presence.
        for (int s = 1; s < m.columnCount(); ++s)
            hucreler.append(m.index(r, s).data().toString());
        // Rows become joined strings in a set because their order is not pinned.
        satirlar.insert(hucreler.join(QLatin1Char('|')));
    }
    Query isimler(mDb, QStringLiteral("SELECT cari_kod, cari_isim FROM dbo.tb_carisabit WHERE cari_kod IN (:A, :B)"));
    isimler.bind(QStringLiteral("A"), kMusteri).bind(QStringLiteral("B"), kTekMusteri).exec();
    QHash<QString, QString> isim;
    while (isimler.next())
        isim.insert(isimler.text(QStringLiteral("cari_kod")), isimler.text(QStringLiteral("cari_isim")));
    // The second line's empty note shows as an empty string; customer names come from
    // tb_carisabit.
    QCOMPARE(satirlar, (QSet<QString>{
                           QStringList{mResimli, mResimliAdi, isim[kMusteri], QStringLiteral("6"), QStringLiteral("3"),
                                       kMusteri, QStringLiteral("H"), QStringLiteral("hafta sonu")}
                               .join(QLatin1Char('|')),
                           QStringList{mResimli, mResimliAdi, isim[kTekMusteri], QStringLiteral("2"), QStringLiteral("8"),
                                       kPlasiyer, QStringLiteral("E"), QString()}
                               .join(QLatin1Char('|'))}));
    QVERIFY(!m.index(0, 0).data().toString().isEmpty());
}

int main(int argc, char *argv[])
{
    // Widgets need a QApplication to exist before the test object and its dialogs are created.
    QApplication app(argc, argv);
    TestDetayDialoglari test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_detaydialoglari.moc"
