/*
 * Tests TfrmKolonAyar, the "Ayarlar" dialog in which a user edits their column switches, caption
 * and two multipliers. The dialog reads the user's own row over that user's session: tb_carisabit
 * for a customer, tb_plasiyer for a representative. "Kaydet" writes the row back, emits kaydedildi
 * and accepts; "İptal" or Esc rejects and writes nothing. init() resets both rows to one fixture
 * before every test, and satiriOku reads them back through the administrator connection. A save
 * the server refuses goes to the error window, which the event filter counts and dismisses, and
 * the dialog stays open.
 */
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "search/tfrmkolonayar.h"
#include "hatayakalayicikurulumu.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/tfrmhata.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/** The switches the fixture sets, with the dialog's row captions. */
struct Satir
{
    const char *anahtar;
    const char *baslik;
};
const QList<Satir> kSatirlar = {{"kl_resim", "Resim"},         {"kl_stok_kodu", "Stok Kodu"},
                                {"kl_stok_adi", "Ürün Adı"},   {"kl_marka", "Marka"},
                                {"kl_arac", "Araç"},           {"KL_KOLIADEDI", "Koli Adet"},
                                {"kl_isk2", "Peşin İsk."}};

/** A row of the dialog's grid by its caption. */
struct DialogSatiri
{
    // var is false when no row carries the caption; the other fields then keep their defaults and
    // kutu is null.
    bool var = false;
    bool gizli = false;
    Qt::CheckState isaret = Qt::Unchecked;
    // The check box item in column 0; tests change its state in place of the user.
    QTableWidgetItem *kutu = nullptr;
};

DialogSatiri satirBul(TfrmKolonAyar &dialog, const QString &baslik)
{
    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("grdAyarlar"));
    // Matches the vertical header text exactly and returns the first match. If the grid is not
    // found, the loop never runs and the result reports var false.
    for (int r = 0; grid && r < grid->rowCount(); ++r) {
        if (grid->verticalHeaderItem(r)->text() == baslik)
            return {true, grid->isRowHidden(r), grid->item(r, 0)->checkState(), grid->item(r, 0)};
    }
    return {};
}

QStringList basliklar(TfrmKolonAyar &dialog)
{
    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("grdAyarlar"));
    QStringList sonuc;
    // Every caption in row order, hidden rows included.
    for (int r = 0; r < grid->rowCount(); ++r)
        sonuc.append(grid->verticalHeaderItem(r)->text());
    return sonuc;
}

void tikla(TfrmKolonAyar &dialog, const char *dugme)
{
    // The click is made with the mouse, so it goes through the same press and release path as a
    // user's click.
    auto *b = dialog.findChild<QPushButton *>(QLatin1String(dugme));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

/**
 * "Ayarlar": what a user's switch row looks like in the dialog, and what "Kaydet",
 * "İptal" and a failing save leave in the user's own table.
 */
class TestKolonAyar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowOrder();
    void loadAndSave_data();
    void loadAndSave();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void failingSaveKeepsDialogOpen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** Fixture values: 0, 1, 2, 3, NULL, and the server-only factory switch. */
    void satiriHazirla(const QString &tablo, const QString &kosul, const QString &kod);
    QVariantMap satiriOku(const QString &tablo, const QString &kosul, const QString &kod);
    TProgramUser musteri() const;
    TProgramUser plasiyer() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<test::TestDatabase> mTestDb;
    std::unique_ptr<Database> mDb;
    std::unique_ptr<test::Oturumlar> mOturumlar;
    std::unique_ptr<TProperties> mProps;
    std::unique_ptr<test::HataYakalayiciKurulumu> mHata;
    QString mCari;
    // Error windows shown since init(); eventFilter counts them.
    int mHataPencereleri = 0;
};

void TestKolonAyar::initTestCase()
{
    // Keeps QStandardPaths away from the user's real locations during the run.
    QStandardPaths::setTestModeEnabled(true);
    mDir = std::make_unique<QTemporaryDir>();
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb = std::make_unique<Database>();
    // The rows are set up and read back by the administrator; the code under test runs as the user.
    mDb->open(mTestDb->yonetici());
    mOturumlar = std::make_unique<test::Oturumlar>(*mTestDb);
    mProps = std::make_unique<TProperties>(mDir->path());
    // A distinct caption for the second discount column, which becomes that row's caption in the
    // dialog.
    mProps->IskKolon2 = QStringLiteral("Peşin İsk.");
    Query q(*mDb, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod"));
    q.exec();
    QVERIFY(q.next());
    mCari = q.text(QStringLiteral("cari_kod"));

    // The error-handling setup writes its log under the temporary directory, where
    // failingSaveKeepsDialogOpen reads it.
    mHata = std::make_unique<test::HataYakalayiciKurulumu>(*mProps, mDir->filePath(QStringLiteral("b2b.log")),
                                                          QSize(900, 700));
    // An application-wide filter, so every TfrmHata shown anywhere is seen.
    qApp->installEventFilter(this);
}

void TestKolonAyar::cleanupTestCase()
{
    mHata.reset();
    mOturumlar.reset();
    mDb.reset();
    mTestDb.reset();
}

void TestKolonAyar::init()
{
    satiriHazirla(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari);
    satiriHazirla(QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("OFIS"));
    mHataPencereleri = 0;
}

void TestKolonAyar::cleanup()
{
    // Removes the log so each test reads only its own entries.
    QFile::remove(mDir->filePath(QStringLiteral("b2b.log")));
}

bool TestKolonAyar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *pencere = qobject_cast<TfrmHata *>(watched)) {
            ++mHataPencereleri;
            // The click is queued for the next event-loop pass rather than made inside the Show
            // event, so the window finishes showing before btnDevam dismisses it.
            QTimer::singleShot(0, pencere, [pencere] { pencere->findChild<QPushButton *>(QStringLiteral("btnDevam"))->click(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void TestKolonAyar::satiriHazirla(const QString &tablo, const QString &kosul, const QString &kod)
{
    // kl_iskcarpan has four decimals so loadAndSave can show an untouched multiplier is written
    // back unrounded. kl_TedarikciDurum has no row in the dialog, yet must still read 3 after a
    // save.
    Query(*mDb, QStringLiteral("UPDATE %1 SET kl_baslik='NET FİYAT', kl_carpan=1.15, kl_iskcarpan=0.9125, "
                               "kl_resim=0, kl_stok_kodu=1, kl_stok_adi=2, kl_marka=3, kl_arac=NULL, "
                               "KL_KOLIADEDI=1, kl_isk2=1, kl_rafkodu=1, kl_TedarikciDurum=3 WHERE %2=:KOD")
                    .arg(tablo, kosul))
        .bind(QStringLiteral("KOD"), kod)
        .exec();
}

QVariantMap TestKolonAyar::satiriOku(const QString &tablo, const QString &kosul, const QString &kod)
{
    Query q(*mDb, QStringLiteral("SELECT * FROM %1 WHERE %2=:KOD").arg(tablo, kosul));
    q.bind(QStringLiteral("KOD"), kod).exec();
    QVariantMap satir;
    if (!q.next())
        return satir;
    // Only kl_ columns are kept, keyed in lower case because the table mixes cases (KL_KOLIADEDI,
    // kl_TedarikciDurum). An absent row gives an empty map.
    for (const QString &ad : q.columnNames()) {
        if (ad.startsWith(QLatin1String("kl_"), Qt::CaseInsensitive))
            satir.insert(ad.toLower(), q.value(ad));
    }
    return satir;
}

TProgramUser TestKolonAyar::musteri() const
{
    TProgramUser u;
    u.CariKodu = mCari;
    u.KullaniciKodu = mCari;
    return u;
}

TProgramUser TestKolonAyar::plasiyer() const
{
    TProgramUser u = musteri();
    u.Plasiyermi = QStringLiteral("E");
    // Type 2 and login OFIS make the dialog work on OFIS's tb_plasiyer row, while CariKodu still
    // names the customer.
    u.KullaniciTipi = 2;
    u.KullaniciKodu = QStringLiteral("OFIS");
    return u;
}

void TestKolonAyar::rowOrder()
{
    TfrmKolonAyar dialog(mOturumlar->baglanti(mCari), musteri(), *mProps);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ayarlar"));
    // The full caption order, with the seven discount captions taken from settings and
    // "Tamamlayıcı " keeping its trailing space; kl_TedarikciDurum has no row.
    const QStringList beklenen = {
        QStringLiteral("Resim"), QStringLiteral("Stok Kodu"), QStringLiteral("Ürün Adı"), QStringLiteral("Marka"),
        QStringLiteral("Araç"), QStringLiteral("Üretici Kodu"), QStringLiteral("Muadil"), QStringLiteral("Stok Not"),
        QStringLiteral("Tamamlayıcı "), QStringLiteral("Birim"), QStringLiteral("Min Sip. Adet"),
        QStringLiteral("Koli Adet"), QStringLiteral("Stok Durumu"), QStringLiteral("Bakiye"),
        QStringLiteral("Kampanya"), QStringLiteral("Liste Fiyatı"), QStringLiteral("Kampanya Fiyatı"),
        QStringLiteral("Döviz Fiyatı"), QStringLiteral("Döviz Tipi"), mProps->IskKolon1, mProps->IskKolon2,
        mProps->IskKolon3, mProps->IskKolon4, mProps->IskKolon5, mProps->IskKolon6, mProps->IskKolon7,
        QStringLiteral("Net Maliyet"), QStringLiteral("KDV Dahil Net Maliyet"), QStringLiteral("Sizin Fiyatınız"),
        QStringLiteral("İsk. Fiyat"), QStringLiteral("Raf Kodu")};
    QCOMPARE(basliklar(dialog), beklenen);
}

void TestKolonAyar::loadAndSave_data()
{
    QTest::addColumn<bool>("temsilci");
    QTest::newRow("customer: tb_carisabit") << false;
    QTest::newRow("representative: tb_plasiyer") << true;
}

void TestKolonAyar::loadAndSave()
{
    QFETCH(bool, temsilci);
    const QString tablo = temsilci ? QStringLiteral("tb_plasiyer") : QStringLiteral("tb_carisabit");
    const QString kosul = temsilci ? QStringLiteral("plasiyer_giris_kodu") : QStringLiteral("cari_kod");
    const QString kod = temsilci ? QStringLiteral("OFIS") : mCari;
    const QString digerTablo = temsilci ? QStringLiteral("tb_carisabit") : QStringLiteral("tb_plasiyer");
    const QString digerKosul = temsilci ? QStringLiteral("cari_kod") : QStringLiteral("plasiyer_giris_kodu");
    const QString digerKod = temsilci ? mCari : QStringLiteral("OFIS");
    // The other user's row is kept so the test can show the save touched only the table that
    // matches the user.
    const QVariantMap digerOnce = satiriOku(digerTablo, digerKosul, digerKod);

    TfrmKolonAyar dialog(temsilci ? mOturumlar->baglanti(QStringLiteral("OFIS"), true) : mOturumlar->baglanti(mCari),
                         temsilci ? plasiyer() : musteri(), *mProps);
    QSignalSpy kaydedildi(&dialog, &TfrmKolonAyar::kaydedildi);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtBaslik"))->text(), QStringLiteral("NET FİYAT"));
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("numCarpan"))->value(), 1.15);
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("numIskCarpan"))->value(), 0.9125);
    // Loading maps 0 and NULL to unchecked, 1 to checked and 3 to partially checked. Value 2 hides
    // the row, as Ürün Adı shows.
    const QList<std::pair<QString, Qt::CheckState>> gorunen = {
        {QStringLiteral("Resim"), Qt::Unchecked},         {QStringLiteral("Stok Kodu"), Qt::Checked},
        {QStringLiteral("Marka"), Qt::PartiallyChecked},  {QStringLiteral("Araç"), Qt::Unchecked},
        {QStringLiteral("Koli Adet"), Qt::Checked},       {QStringLiteral("Peşin İsk."), Qt::Checked}};
    for (const auto &[baslik, isaret] : gorunen) {
        const DialogSatiri s = satirBul(dialog, baslik);
        QVERIFY2(s.var && !s.gizli, qPrintable(baslik));
        QCOMPARE(s.isaret, isaret);
    }
    QVERIFY(satirBul(dialog, QStringLiteral("Ürün Adı")).gizli);

    // The user ticks "Resim" and clears "Koli Adet"; the rest goes back as loaded.
    satirBul(dialog, QStringLiteral("Resim")).kutu->setCheckState(Qt::Checked);
    satirBul(dialog, QStringLiteral("Koli Adet")).kutu->setCheckState(Qt::Unchecked);
    // The caption and the first multiplier are changed; numIskCarpan is left alone.
    dialog.findChild<QLineEdit *>(QStringLiteral("edtBaslik"))->setText(QStringLiteral("BAYİ FİYATI"));
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("numCarpan"))->setValue(1.25);
    tikla(dialog, "btnKaydet");

    // One kaydedildi and an accepted, closed dialog mark a successful save.
    QCOMPARE(kaydedildi.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    const QVariantMap satir = satiriOku(tablo, kosul, kod);
    QCOMPARE(satir.value(QStringLiteral("kl_baslik")).toString(), QStringLiteral("BAYİ FİYATI"));
    QCOMPARE(satir.value(QStringLiteral("kl_carpan")).toDouble(), 1.25);
    // A multiplier the user did not touch goes back with all its decimals.
    QCOMPARE(satir.value(QStringLiteral("kl_iskcarpan")).toDouble(), 0.9125);
    // Changed boxes give 1 and 0, and hidden kl_stok_adi keeps 2. Partially checked Marka is
    // stored as 2, not its loaded 3, and NULL Araç becomes 0. kl_rafkodu, loaded as 1, stays 1.
    const QList<std::pair<QString, int>> yazilan = {
        {QStringLiteral("kl_resim"), 1},     {QStringLiteral("kl_stok_kodu"), 1}, {QStringLiteral("kl_stok_adi"), 2},
        {QStringLiteral("kl_marka"), 2},     {QStringLiteral("kl_arac"), 0},      {QStringLiteral("kl_koliadedi"), 0},
        {QStringLiteral("kl_isk2"), 1},      {QStringLiteral("kl_rafkodu"), 1}};
    for (const auto &[anahtar, deger] : yazilan) {
        // No switch may come back as NULL.
        QVERIFY2(!satir.value(anahtar).isNull(), qPrintable(anahtar));
        QCOMPARE(satir.value(anahtar).toInt(), deger);
    }
    QCOMPARE(satir.value(QStringLiteral("kl_tedarikcidurum")).toInt(), 3);
    QCOMPARE(satiriOku(digerTablo, digerKosul, digerKod), digerOnce);
}

void TestKolonAyar::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("İptal") << false;
    QTest::newRow("Esc") << true;
}

void TestKolonAyar::cancelWritesNothing()
{
    QFETCH(bool, escape);
    // Kept before the dialog opens; after rejection every kl_ column must be unchanged.
    const QVariantMap once = satiriOku(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari);
    TfrmKolonAyar dialog(mOturumlar->baglanti(mCari), musteri(), *mProps);
    QSignalSpy kaydedildi(&dialog, &TfrmKolonAyar::kaydedildi);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    satirBul(dialog, QStringLiteral("Resim")).kutu->setCheckState(Qt::Checked);
    dialog.findChild<QLineEdit *>(QStringLiteral("edtBaslik"))->setText(QStringLiteral("DEĞİŞTİ"));
    // Esc and "İptal" both reject the dialog.
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        tikla(dialog, "btnIptal");

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(kaydedildi.count(), 0);
    QCOMPARE(satiriOku(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari), once);
}

void TestKolonAyar::failingSaveKeepsDialogOpen()
{
    // The server refuses the multiplier: a real statement error, not a stand-in.
    Query(*mDb, QStringLiteral("ALTER TABLE tb_carisabit ADD CONSTRAINT tst_carpan_siniri CHECK (kl_carpan <= 5)"))
        .exec();
    // Kept after the constraint is added, so the failed save can be compared against the row as it
    // was.
    const QVariantMap once = satiriOku(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari);

    // Parented to the main window from the error-handling setup.
    TfrmKolonAyar dialog(mOturumlar->baglanti(mCari), musteri(), *mProps, &mHata->anaPencere());
    QSignalSpy kaydedildi(&dialog, &TfrmKolonAyar::kaydedildi);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 20 exceeds the CHECK limit of 5, so the server refuses the UPDATE.
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("numCarpan"))->setValue(20);
    tikla(dialog, "btnKaydet");

    // Exactly one error window, and the log carries the constraint's name, so the server's message
    // reached the log.
    QCOMPARE(mHataPencereleri, 1);
    QFile gunluk(mDir->filePath(QStringLiteral("b2b.log")));
    QVERIFY(gunluk.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(gunluk.readAll()).contains(QStringLiteral("tst_carpan_siniri")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(kaydedildi.count(), 0);
    // The failed save left the row exactly as it was.
    QCOMPARE(satiriOku(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari), once);

    // Still usable: a value the server takes goes through.
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("numCarpan"))->setValue(2);
    tikla(dialog, "btnKaydet");
    QCOMPARE(kaydedildi.count(), 1);
    QVERIFY(!dialog.isVisible());
    // The constraint is dropped because the database is shared with the other tests.
    Query(*mDb, QStringLiteral("ALTER TABLE tb_carisabit DROP CONSTRAINT tst_carpan_siniri")).exec();
}

int main(int argc, char *argv[])
{
    // The program's own B2bApplication replaces the application a QTEST_MAIN macro would create,
    // so the dialogs run under it.
    B2bApplication app(argc, argv);
    TestKolonAyar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kolonayar.moc"
