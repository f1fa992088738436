/*
 * Tests PencereDuzeni, which uses kaydet to save a window's named child widgets to a per-company
 * user settings store and yukle to restore them. The saved state covers check-box states, table
 * and tree column widths and hidden columns. Each test builds a Pencere, saves it, then builds a
 * new one and loads into it, so the two calls share state only through the QSettings store keyed
 * by the company name. init clears that store before every test. Only widgets whose object names
 * are in the list passed in are saved or restored.
 */
#include "ui/common/pencereduzeni.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// Company name that keys the settings store, which init clears before each test.
const QString kFirma = QStringLiteral("DenemeFirma");

/** A window like the main one: two option boxes, a table grid and a two-column list. */
struct Pencere
{
    // The three boxes are created without a parent, so they are parented to kok here. Every column
    // of the four-column grid starts 100 wide, which is the baseline the tests compare against.
    Pencere()
    {
        for (QCheckBox *kutu : {kilitliler, mesaj, ses})
            kutu->setParent(&kok);
        kilitliler->setObjectName(QStringLiteral("chkKilitliGelmesin"));
        mesaj->setObjectName(QStringLiteral("chkMesaj"));
        ses->setObjectName(QStringLiteral("chkSes"));
        grid->setObjectName(QStringLiteral("grdArama"));
        grid->setModel(&gridModel);
        katalog->setObjectName(QStringLiteral("lstKatalog"));
        katalog->setModel(&katalogModel);
        for (int sutun = 0; sutun < gridModel.columnCount(); ++sutun)
            grid->horizontalHeader()->resizeSection(sutun, 100);
    }

    // Reads the current width of each grid column in order, and a hidden column reads 0.
    QList<int> genislikler() const
    {
        QList<int> liste;
        for (int sutun = 0; sutun < gridModel.columnCount(); ++sutun)
            liste.append(grid->horizontalHeader()->sectionSize(sutun));
        return liste;
    }

    // The models are declared before kok, so kok and its child views are destroyed first and no
    // view outlives its model.
    QStandardItemModel gridModel{0, 4};
    QStandardItemModel katalogModel{0, 2};
    QWidget kok;
    QCheckBox *kilitliler = new QCheckBox;
    QCheckBox *mesaj = new QCheckBox;
    QCheckBox *ses = new QCheckBox;
    QTableView *grid = new QTableView(&kok);
    QTreeView *katalog = new QTreeView(&kok);
};

// The names passed to kaydet and yukle. chkSes is absent, so calls given this list do not save or
// restore it.
const QStringList kAdlar = {QStringLiteral("chkKilitliGelmesin"), QStringLiteral("chkMesaj"), QStringLiteral("grdArama"),
                            QStringLiteral("lstKatalog")};

} // namespace

class TestPencereDuzeni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void geriYukleme_data();
    void geriYukleme();
    void gizliSutunGenisliginiKorur();
    void kaydedilmeyenDegismez();
    void sutunSayisiDegisse();
};

void TestPencereDuzeni::initTestCase()
{
    // Test mode moves QStandardPaths to test folders, and the check below makes sure QSettings
    // follows before anything is written.
    QStandardPaths::setTestModeEnabled(true);
    // The store belongs to the user, so it must land in the test's own folder.
    const QString dosya = QSettings(QSettings::NativeFormat, QSettings::UserScope, kFirma).fileName();
    QVERIFY2(dosya.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)), qPrintable(dosya));
}

void TestPencereDuzeni::init()
{
    // Empties the company's store, so each test starts as though nothing had been saved.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, kFirma).clear();
}

void TestPencereDuzeni::geriYukleme_data()
{
    QTest::addColumn<bool>("kilitliler");
    QTest::addColumn<bool>("mesaj");
    QTest::addColumn<QList<int>>("genislikler");
    QTest::addColumn<int>("gizli");
    // gizli is the index of a column to hide before saving, or -1 for none.
    QTest::newRow("boxes on, all columns") << true << true << QList<int>{120, 45, 300, 80} << -1;
    QTest::newRow("boxes mixed, a column hidden") << false << true << QList<int>{60, 200, 100, 33} << 2;
    QTest::newRow("boxes off") << false << false << QList<int>{100, 100, 100, 250} << 0;
}

void TestPencereDuzeni::geriYukleme()
{
    QFETCH(bool, kilitliler);
    QFETCH(bool, mesaj);
    QFETCH(QList<int>, genislikler);
    QFETCH(int, gizli);
    {
        Pencere kapanan;
        kapanan.kilitliler->setChecked(kilitliler);
        kapanan.mesaj->setChecked(mesaj);
        for (int sutun = 0; sutun < genislikler.size(); ++sutun)
            kapanan.grid->horizontalHeader()->resizeSection(sutun, genislikler[sutun]);
        // Also resizes the tree's second column, so the restore covers a QTreeView header as well
        // as the table's.
        kapanan.katalog->header()->resizeSection(1, 77);
        if (gizli >= 0)
            kapanan.grid->setColumnHidden(gizli, true);
        PencereDuzeni(kFirma).kaydet(kapanan.kok, kAdlar);
    }

    // The restored window starts with the opposite, so a skipped box shows.
    Pencere acilan;
    acilan.kilitliler->setChecked(!kilitliler);
    acilan.mesaj->setChecked(!mesaj);
    PencereDuzeni(kFirma).yukle(acilan.kok, kAdlar);

    QCOMPARE(acilan.kilitliler->isChecked(), kilitliler);
    QCOMPARE(acilan.mesaj->isChecked(), mesaj);
    for (int sutun = 0; sutun < genislikler.size(); ++sutun)
        QCOMPARE(acilan.grid->isColumnHidden(sutun), sutun == gizli);
    QList<int> beklenen = genislikler;
    if (gizli >= 0)
        beklenen[gizli] = 0; // a hidden column shows no width
    // In the second row, widths {60,200,100,33} with column 2 hidden are expected back as
    // {60,200,0,33}.
    QCOMPARE(acilan.genislikler(), beklenen);
    QCOMPARE(acilan.katalog->header()->sectionSize(1), 77);
}

void TestPencereDuzeni::gizliSutunGenisliginiKorur()
{
    Pencere pencere;
    pencere.grid->horizontalHeader()->resizeSection(1, 90);
    PencereDuzeni(kFirma).kaydet(pencere.kok, kAdlar);
    // Hidden at the next close: the width it had while shown must survive.
    pencere.grid->setColumnHidden(1, true);
    // At this second save, column 1 is hidden and reads width 0. The test expects kaydet to keep
    // the 90 it stored while the column was shown, not to store 0.
    PencereDuzeni(kFirma).kaydet(pencere.kok, kAdlar);

    Pencere acilan;
    PencereDuzeni(kFirma).yukle(acilan.kok, kAdlar);
    QVERIFY(acilan.grid->isColumnHidden(1));
    // The column must be unhidden before the width is checked, because a hidden section reports
    // size 0.
    acilan.grid->setColumnHidden(1, false);
    QCOMPARE(acilan.grid->horizontalHeader()->sectionSize(1), 90);
}

void TestPencereDuzeni::kaydedilmeyenDegismez()
{
    Pencere kapanan;
    kapanan.kilitliler->setChecked(true);
    kapanan.ses->setChecked(true);
    kapanan.grid->horizontalHeader()->resizeSection(0, 250);
    PencereDuzeni(kFirma).kaydet(kapanan.kok, kAdlar);

    // Another company's store, a box the caller did not name, a grid not in the list.
    Pencere baskaFirma;
    // A different company name reads a different store, so nothing saved under kFirma appears
    // here.
    PencereDuzeni(QStringLiteral("BaskaFirma")).yukle(baskaFirma.kok, kAdlar);
    QVERIFY(!baskaFirma.kilitliler->isChecked());
    QCOMPARE(baskaFirma.grid->horizontalHeader()->sectionSize(0), 100);

    Pencere acilan;
    // chkSes was checked when saved, but kAdlar did not name it, so loading must leave it
    // unchecked. grdArama is left out of this list, so its width stays at 100.
    PencereDuzeni(kFirma).yukle(acilan.kok, {QStringLiteral("chkKilitliGelmesin"), QStringLiteral("chkSes")});
    QVERIFY(acilan.kilitliler->isChecked());
    QVERIFY2(!acilan.ses->isChecked(), "a box saved under no name came back");
    QCOMPARE(acilan.grid->horizontalHeader()->sectionSize(0), 100);
}

void TestPencereDuzeni::sutunSayisiDegisse()
{
    Pencere kapanan;
    for (int sutun = 0; sutun < 4; ++sutun)
        kapanan.grid->horizontalHeader()->resizeSection(sutun, 50 + sutun);
    PencereDuzeni(kFirma).kaydet(kapanan.kok, kAdlar);

    // A newer version's grid with more columns: the saved ones come back, the new one keeps its own.
    Pencere genis;
    genis.gridModel.setColumnCount(5);
    genis.grid->horizontalHeader()->resizeSection(4, 140);
    PencereDuzeni(kFirma).yukle(genis.kok, kAdlar);
    // Saved widths 50 to 53 go to the first four columns, and the fifth keeps the 140 it was given
    // before loading.
    QCOMPARE(genis.genislikler(), (QList<int>{50, 51, 52, 53, 140}));

    Pencere dar;
    dar.gridModel.setColumnCount(2);
    PencereDuzeni(kFirma).yukle(dar.kok, kAdlar);
    // With two columns, only the first two saved widths apply and the other saved entries are
    // ignored.
    QCOMPARE(dar.genislikler(), (QList<int>{50, 51}));
}

QTEST_MAIN(TestPencereDuzeni)
#include "tst_pencereduzeni.moc"
