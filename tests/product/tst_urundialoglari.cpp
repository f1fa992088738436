/*
 * Widget tests of the product dialogs against a real test database. initTestCase creates the
 * TestDatabase and opens Database as its yonetici, then finds a demo product and inserts pictures,
 * brands, products, complementary groups and OEM rows. Only after those inserts does it switch the
 * connection to an office client through istemciOl. Later writes made by the helpers resimEkle and
 * urunEkle, and by cleanup, each run inside a YoneticiOlarak local. Each slot reaches the dialog's
 * widgets by their object names through findChild, so those names must stay as written.
 */
#include "db/database.h"
#include "db/query.h"
#include "product/oemsayfasi.h"
#include "product/resimalani.h"
#include "product/tfrmstokresim.h"
#include "product/tfrmtamamlayici.h"
#include "product/tfrmtedarikcilistesi.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

const QString kKarisik = QStringLiteral("TST-RESİM 1");
const QString kTek = QStringLiteral("TST-RESİM 2");
const QString kResimsiz = QStringLiteral("TST-RESİMSİZ");

// Fills an image of the given size with one colour and encodes it into bytes in the named Qt image
// format through a QBuffer; the result is what TBLEVRAK.BILGI stores, e.g. an 8x6 red PNG for
// on.png.
QByteArray resimVerisi(const QSize &boyut, const QColor &renk, const char *bicim)
{
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray veri;
    QBuffer kap(&veri);
    kap.open(QIODevice::WriteOnly);
    resim.save(&kap, bicim);
    return veri;
}

/** A looping 1x1 GIF of two frames: red, then blue. */
QByteArray ikiKareliGif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("010001008000" "00" "ff0000" "0000ff");
    gif += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("030100" "0000");
    // Each frame: control block (0.1 s), descriptor, LZW data of one pixel of colour 0 or 1.
    const QByteArray kontrol = QByteArray::fromHex("21f904000a000000");
    const QByteArray tanim = QByteArray::fromHex("2c000000000100010000");
    gif += kontrol + tanim + QByteArray::fromHex("0202440100");
    gif += kontrol + tanim + QByteArray::fromHex("02024c0100");
    gif += QByteArray::fromHex("3b");
    return gif;
}

// Casts each tab page of pgResimler to ResimAlani in tab order; a page of another type comes back
// as null, which resimSayfalari checks. The tab widget must exist, as its pointer is used
// directly.
QList<ResimAlani *> resimler(TfrmStokResim &dialog)
{
    auto *sayfalar = dialog.findChild<QTabWidget *>(QStringLiteral("pgResimler"));
    QList<ResimAlani *> sonuc;
    for (int i = 0; i < sayfalar->count(); ++i)
        sonuc.append(qobject_cast<ResimAlani *>(sayfalar->widget(i)));
    return sonuc;
}

// Tab titles in tab order, compared against "Resim 1", "Resim 2" and so on.
QStringList sekmeler(TfrmStokResim &dialog)
{
    auto *sayfalar = dialog.findChild<QTabWidget *>(QStringLiteral("pgResimler"));
    QStringList sonuc;
    for (int i = 0; i < sayfalar->count(); ++i)
        sonuc.append(sayfalar->tabText(i));
    return sonuc;
}

// Text of the QLineEdit with that object name; a line edit with that name must exist in the
// dialog, as the result of findChild is used directly.
QString alan(QWidget &dialog, const char *ad)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(ad))->text();
}

// As the supplier picker lists them: the office's order, then the Turkish alphabet.
const QStringList kMarkalar = {QStringLiteral("ANKORA"), QStringLiteral("Oksan"), QStringLiteral("Orkide"),
                               QStringLiteral("ozon"), QStringLiteral("ŞAHİNPAR")};

// Searches from row 0 for the first card whose display text equals marka exactly, case included;
// returns an invalid index when none matches.
QModelIndex kart(QListView &liste, const QString &marka)
{
    const QModelIndexList bulunan =
        liste.model()->match(liste.model()->index(0, 0), Qt::DisplayRole, marka, 1, Qt::MatchExactly);
    return bulunan.isEmpty() ? QModelIndex() : bulunan.first();
}

} // namespace

/**
 * The product detail dialogs against a real server: pictures of every kind and paging through
 * a grid, the supplier cards, the complementary groups and the OEM page.
 */
class TestUrunDialoglari : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before all slots, cleanup after each test function and each
    // of its data rows, and cleanupTestCase once at the end.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void resimSayfalari_data();
    void resimSayfalari();
    void resimSayfalama_data();
    void resimSayfalama();
    void resimTiklamaVeSurukleme();

    void tedarikciHarfleri_data();
    void tedarikciHarfleri();
    void tedarikciSecimi();

    void tamamlayici_data();
    void tamamlayici();

    void oemSayfasi();

private:
    void resimEkle(const QString &kod, const QString &dosya, const QByteArray &veri);
    void urunEkle(const QString &kod, const QVariant &marka);

    // Declared before mDb; cleanupTestCase releases mDb first so the connection closes before the
    // test database goes away.
    std::unique_ptr<test::TestDatabase> mTestDb;
    std::unique_ptr<Database> mDb;
    /** A demo product with its two generated BMPs. */
    QString mDemoKod;
};

void TestUrunDialoglari::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb = std::make_unique<Database>();
    mDb->open(mTestDb->yonetici());

    // Picks the first code, in KOD order, that has exactly two TBLEVRAK rows, both named like
    // RESIM*.bmp.
    Query demo(*mDb, QStringLiteral("SELECT KOD FROM TBLEVRAK GROUP BY KOD "
                                    "HAVING count(*) = 2 AND bool_and(DOSYAADI LIKE 'RESIM%.bmp') ORDER BY KOD LIMIT 1"));
    demo.exec();
    // A failure here fails initTestCase, and QtTest then runs none of the other slots.
    QVERIFY(demo.next());
    mDemoKod = demo.text(QStringLiteral("KOD"));

    // Pictures for kKarisik in the order the dialog is expected to page them; the .jpeg and the
    // non-decoding .bmp are expected to leave empty pages.
    resimEkle(kKarisik, QStringLiteral("on.png"), resimVerisi({8, 6}, Qt::red, "PNG"));
    resimEkle(kKarisik, QStringLiteral("yan.JPG"), resimVerisi({10, 4}, Qt::blue, "JPG"));
    resimEkle(kKarisik, QStringLiteral("doner.gif"), ikiKareliGif());
    resimEkle(kKarisik, QStringLiteral("arka.jpeg"), resimVerisi({10, 4}, Qt::blue, "JPG"));
    resimEkle(kKarisik, QStringLiteral("bozuk.bmp"), QByteArray("not a bitmap"));
    resimEkle(kTek, QStringLiteral("tek.png"), resimVerisi({5, 5}, Qt::green, "PNG"));

    // The empty brand backs TST-T4, which is stored with an empty brand, while TST-T5 is given an
    // invalid QVariant instead.
    Query(*mDb, QStringLiteral("INSERT INTO tb_marka (MARKA) VALUES ('ozon'), ('Oksan'), ('Orkide'), ('')")).exec();
    urunEkle(QStringLiteral("TST-T1"), QStringLiteral("ozon"));
    // The quote in this code is what tamamlayici later checks is doubled inside the list.
    urunEkle(QStringLiteral("TST-T'2"), QStringLiteral("Orkide"));
    urunEkle(QStringLiteral("TST-Ş3"), QStringLiteral("Oksan"));
    urunEkle(QStringLiteral("TST-T4"), QStringLiteral(""));
    urunEkle(QStringLiteral("TST-T5"), QVariant());

    Query(*mDb, QStringLiteral("INSERT INTO tb_tamamlayici_urun (TAMAMLAYICI_ID, aciklama) VALUES "
                               "(9001, 'Fren Seti Deneme'), (9002, 'Tek Ürün Grubu'), (9003, 'Şanzıman Seti')"))
        .exec();
    // TST-T1 belongs to 9001 and 9002, TST-T'2 (quote doubled inside the SQL literal) only to
    // 9001, TST-Ş3 and TST-T5 to 9003; TST-T4 is in no group.
    Query(*mDb, QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES "
                               "(9001, 'TST-T1'), (9001, 'TST-T''2'), (9002, 'TST-T1'), (9003, 'TST-Ş3'), (9003, 'TST-T5')"))
        .exec();

    // One number with the brand VOLKAN and one with a NULL brand, so oemSayfasi can check both
    // forms of a line.
    Query(*mDb, QStringLiteral("INSERT INTO tb_stokoem (STOK_KODU, OEM_NO, OEM_MARKA) VALUES "
                               "('TST-T1', '1K0 615 301 AA', 'VOLKAN'), ('TST-T1', '5Q0-615-301', NULL)"))
        .exec();
    // The dialogs run as the program, for office staff.
    test::istemciOl(*mDb, QStringLiteral("OFIS"), true);
}

void TestUrunDialoglari::cleanupTestCase()
{
    // The connection goes before the database it was opened on.
    mDb.reset();
    mTestDb.reset();
}

void TestUrunDialoglari::cleanup()
{
    test::YoneticiOlarak yonetici(*mDb);
    // Removes the ek.png rows resimSayfalama adds, so each later row starts with the original
    // picture counts, e.g. zero for kResimsiz.
    Query(*mDb, QStringLiteral("DELETE FROM TBLEVRAK WHERE DOSYAADI = 'ek.png'")).exec();
}

void TestUrunDialoglari::resimEkle(const QString &kod, const QString &dosya, const QByteArray &veri)
{
    test::YoneticiOlarak yonetici(*mDb);
    // Named parameters are bound rather than written into the SQL text; BILGI receives the raw
    // encoded image bytes.
    Query(*mDb, QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:KOD, :DOSYA, :BILGI)"))
        .bind(QStringLiteral("KOD"), kod)
        .bind(QStringLiteral("DOSYA"), dosya)
        .bind(QStringLiteral("BILGI"), veri)
        .exec();
}

void TestUrunDialoglari::urunEkle(const QString &kod, const QVariant &marka)
{
    test::YoneticiOlarak yonetici(*mDb);
    // STOK_ADI is "Deneme ürünü " plus the code, the same name oemSayfasi passes to goster.
    Query(*mDb, QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA) VALUES (:KOD, :AD, :MARKA)"))
        .bind(QStringLiteral("KOD"), kod)
        .bind(QStringLiteral("AD"), QStringLiteral("Deneme ürünü ") + kod)
        .bind(QStringLiteral("MARKA"), marka)
        .exec();
}

// One expected size, frame count and centre colour per page; an empty kod stands for mDemoKod,
// which is only known once initTestCase has run.
void TestUrunDialoglari::resimSayfalari_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QList<QSize>>("boyutlar");
    QTest::addColumn<QList<int>>("kareler");
    /** The colour in the middle of each picture; invalid where lossy coding leaves it inexact. */
    QTest::addColumn<QList<QColor>>("renkler");

    // The two demo bitmaps are 64x48, one frame each, with the given centre colours.
    QTest::newRow("demo bitmaps, in stored order") << QString() << QList<QSize>{{64, 48}, {64, 48}} << QList<int>{1, 1}
                                                   << QList<QColor>{QColor(0xe8, 0xe8, 0xe8), QColor(0, 0xcc, 0xff)};
    // The extension decides, in any case; ".jpeg" reads as "PEG" and, like a bitmap that does
    // not decode, leaves its page empty.
    QTest::newRow("every kind") << kKarisik << QList<QSize>{{8, 6}, {10, 4}, {1, 1}, {0, 0}, {0, 0}}
                                << QList<int>{1, 1, 2, 0, 0}
                                << QList<QColor>{QColor(Qt::red), QColor(), QColor(Qt::red), QColor(), QColor()};
    QTest::newRow("no pictures, no pages") << kResimsiz << QList<QSize>{} << QList<int>{} << QList<QColor>{};
}

void TestUrunDialoglari::resimSayfalari()
{
    QFETCH(QString, kod);
    QFETCH(QList<QSize>, boyutlar);
    QFETCH(QList<int>, kareler);
    QFETCH(QList<QColor>, renkler);
    if (kod.isEmpty())
        kod = mDemoKod;

    TfrmStokResim dialog(*mDb, kod, QStringLiteral("Ürün adı"));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Stok Resim"));
    QCOMPARE(alan(dialog, "edtStokKodu"), kod);
    QCOMPARE(alan(dialog, "edtStokAdi"), QStringLiteral("Ürün adı"));

    QStringList beklenenSekmeler;
    // Titles are numbered from 1, one per expected page; "every kind" expects "Resim 1" to "Resim
    // 5".
    for (int n = 1; n <= boyutlar.size(); ++n)
        beklenenSekmeler.append(QStringLiteral("Resim %1").arg(n));
    QCOMPARE(sekmeler(dialog), beklenenSekmeler);

    const QList<ResimAlani *> sayfalar = resimler(dialog);
    // hareketli is expected true only when a page has more than one frame, here the GIF with 2.
    for (int i = 0; i < sayfalar.size(); ++i) {
        QVERIFY(sayfalar[i]);
        const QImage kare = sayfalar[i]->kare();
        QCOMPARE(kare.size(), boyutlar[i]);
        QCOMPARE(sayfalar[i]->kareSayisi(), kareler[i]);
        QCOMPARE(sayfalar[i]->hareketli(), kareler[i] > 1);
        // The centre pixel is (width/2, height/2): (4, 3) for the 8x6 PNG, (0, 0) for the 1x1 GIF.
        if (renkler[i].isValid())
            QCOMPARE(kare.pixelColor(kare.width() / 2, kare.height() / 2).rgb(), renkler[i].rgb());
    }
    // The first tab must be current; a dialog without pages has nothing to check.
    if (!sayfalar.isEmpty())
        QCOMPARE(dialog.findChild<QTabWidget *>(QStringLiteral("pgResimler"))->currentIndex(), 0);

    // Esc closes.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

// Grid rows are 0 demo (2 pictures), 1 kResimsiz (0), 2 kTek (1). Moving to row 1 shows 0 pages;
// staying at row 0 shows 2 + ek.png = 3, and staying at row 2 shows 1 + 1 = 2.
void TestUrunDialoglari::resimSayfalama_data()
{
    QTest::addColumn<int>("baslangic");
    QTest::addColumn<bool>("ileri");
    QTest::addColumn<int>("satir");
    QTest::addColumn<int>("sayfa");

    // A picture added to the starting product while the dialog is open shows whether its
    // product was read again.
    QTest::newRow("İleri from the first row") << 0 << true << 1 << 0;
    QTest::newRow("Geri from the last row") << 2 << false << 1 << 0;
    QTest::newRow("Geri at the first row reloads it") << 0 << false << 0 << 3;
    QTest::newRow("İleri at the last row reloads it") << 2 << true << 2 << 2;
}

// Pages through a three-row grid with the Ileri or Geri button and checks where the grid's current
// row and the dialog end up.
void TestUrunDialoglari::resimSayfalama()
{
    QFETCH(int, baslangic);
    QFETCH(bool, ileri);
    QFETCH(int, satir);
    QFETCH(int, sayfa);

    const QStringList kodlar = {mDemoKod, kResimsiz, kTek};
    // The header labels are what the lookup lambda matches; the IMG column only fills a third
    // column.
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("IMG"), QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI")});
    for (const QString &kod : kodlar)
        model.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(kod),
                         new QStandardItem(kod + QStringLiteral(" adı"))});
    QTableView izgara;
    izgara.setModel(&model);
    // Column 2 is set here and checked again after paging, so paging must keep the current column.
    izgara.setCurrentIndex(model.index(baslangic, 2));
    // The lambda returns the value at row r in the column whose header equals ad
    // case-insensitively, e.g. (1, "stok_kodu") gives kResimsiz; with no matching header it
    // returns an invalid QVariant.
    IzgaraSayfalayici sayfalayici(izgara, [&model](int r, const QString &ad) {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (model.headerData(c, Qt::Horizontal).toString().compare(ad, Qt::CaseInsensitive) == 0)
                return model.index(r, c).data();
        }
        return QVariant();
    });
    // Counts row changes: expected 0 when the row stays at the start and 1 when it moves.
    QSignalSpy satirDegisti(izgara.selectionModel(), &QItemSelectionModel::currentRowChanged);

    TfrmStokResim dialog(*mDb, kodlar[baslangic], kodlar[baslangic] + QStringLiteral(" adı"), &sayfalayici);
    dialog.show();
    // Added after the dialog has loaded, so only a fresh read of this product shows the extra
    // page; cleanup deletes it.
    resimEkle(kodlar[baslangic], QStringLiteral("ek.png"), resimVerisi({3, 3}, Qt::black, "PNG"));
    QTest::mouseClick(dialog.findChild<QToolButton *>(ileri ? QStringLiteral("btnIleri") : QStringLiteral("btnGeri")),
                      Qt::LeftButton);

    QCOMPARE(izgara.currentIndex().row(), satir);
    QCOMPARE(izgara.currentIndex().column(), 2);
    QCOMPARE(satirDegisti.count(), satir == baslangic ? 0 : 1);
    QCOMPARE(alan(dialog, "edtStokKodu"), kodlar[satir]);
    QCOMPARE(alan(dialog, "edtStokAdi"), kodlar[satir] + QStringLiteral(" adı"));
    QCOMPARE(sekmeler(dialog).size(), sayfa);
    QCOMPARE(resimler(dialog).size(), sayfa);
}

void TestUrunDialoglari::resimTiklamaVeSurukleme()
{
    TfrmStokResim dialog(*mDb, kTek, QStringLiteral("Tek resim"));
    dialog.show();
    // Waits until the window is on screen so grab renders the picture at its laid-out size.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Without a list to page through, the arrows do nothing.
    dialog.Ileri();
    QCOMPARE(alan(dialog, "edtStokKodu"), kTek);
    QCOMPARE(resimler(dialog).size(), 1);

    // A click switches between fitting the page and the actual 5x5 pixels, and back.
    ResimAlani *resim = resimler(dialog).first();
    // Twenty pixels left of the centre: green while the picture is fitted to the page, outside the
    // 5x5 picture once it is shown at actual size, while the centre stays green.
    const QPoint kenar(resim->width() / 2 - 20, resim->height() / 2);
    const QColor yesil(Qt::green);
    QCOMPARE(resim->grab().toImage().pixelColor(kenar), yesil);
    QTest::mouseClick(resim, Qt::LeftButton);
    QVERIFY(resim->gercekBoyut());
    QVERIFY(resim->grab().toImage().pixelColor(kenar) != yesil);
    QCOMPARE(resim->grab().toImage().pixelColor(resim->rect().center()), yesil);
    QTest::mouseClick(resim, Qt::LeftButton);
    QVERIFY(!resim->gercekBoyut());
    QCOMPARE(resim->grab().toImage().pixelColor(kenar), yesil);

    // The background drags the window; the picture does not.
    const QPoint once = dialog.pos();
    // Four pixels in from the left and bottom edges; childAt returning null proves the point is
    // bare dialog background.
    const QPoint zemin(4, dialog.height() - 4);
    QCOMPARE(dialog.childAt(zemin), nullptr);
    // Press, move by (30, -20), release: the dialog must move by that same offset.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, zemin);
    QTest::mouseMove(&dialog, zemin + QPoint(30, -20));
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, zemin + QPoint(30, -20));
    QCOMPARE(dialog.pos(), once + QPoint(30, -20));

    // The same drag on the picture must leave the dialog where the first drag put it.
    QTest::mousePress(resim, Qt::LeftButton, {}, resim->rect().center());
    QTest::mouseMove(resim, resim->rect().center() + QPoint(30, 20));
    QTest::mouseRelease(resim, Qt::LeftButton, {}, resim->rect().center() + QPoint(30, 20));
    QCOMPARE(dialog.pos(), once + QPoint(30, -20));

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// Each character of tuslar is one key; marka is the card expected to be current afterwards.
void TestUrunDialoglari::tedarikciHarfleri_data()
{
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("marka");

    // Oksan is the first card starting with "O" in kMarkalar order, before Orkide.
    QTest::newRow("upper case") << QStringLiteral("O") << QStringLiteral("Oksan");
    QTest::newRow("lower case is another letter") << QStringLiteral("o") << QStringLiteral("ozon");
    // Typing the same letter again does not move on to Orkide.
    QTest::newRow("the first, also when typed again") << QStringLiteral("OO") << QStringLiteral("Oksan");
    QTest::newRow("Turkish letter") << QStringLiteral("Ş") << QStringLiteral("ŞAHİNPAR");
    // The "r" matches no card's first letter, so Oksan from the "O" stays current.
    QTest::newRow("one character, not a prefix") << QStringLiteral("Or") << QStringLiteral("Oksan");
    QTest::newRow("no supplier with it keeps the card") << QStringLiteral("Ax") << QStringLiteral("ANKORA");
}

void TestUrunDialoglari::tedarikciHarfleri()
{
    QFETCH(QString, tuslar);
    QFETCH(QString, marka);

    // The cards are shown in the given order, not sorted again.
    TfrmTedarikciListesi dialog(kMarkalar);
    dialog.show();
    auto *liste = dialog.findChild<QListView *>(QStringLiteral("lstMarka"));
    // QTest's key helpers take ASCII only; a Turkish letter arrives as the text of a key.
    for (const QChar harf : tuslar)
        QTest::sendKeyEvent(QTest::Click, liste, Qt::Key_unknown, QString(harf), Qt::NoModifier);
    QVERIFY(liste->currentIndex().isValid());
    QCOMPARE(liste->currentIndex().data().toString(), marka);
    // Typing only moves the current card: the dialog stays open and nothing is chosen.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.secilenMarka().isEmpty());
}

void TestUrunDialoglari::tedarikciSecimi()
{
    TfrmTedarikciListesi dialog(kMarkalar);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tedarikçi Listesi"));
    auto *liste = dialog.findChild<QListView *>(QStringLiteral("lstMarka"));
    QStringList kartlar;
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        kartlar.append(liste->model()->index(i, 0).data().toString());
    // The cards match kMarkalar exactly, in order.
    QCOMPARE(kartlar, kMarkalar);

    // "İptal" chooses nothing.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnIptal")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.secilenMarka().isEmpty());

    // A click on a card chooses it and closes.
    dialog.show();
    const QModelIndex orkide = kart(*liste, QStringLiteral("Orkide"));
    QVERIFY(orkide.isValid());
    // Every card has the same size and shows its whole name as a hint.
    QCOMPARE(liste->visualRect(orkide).size(), QSize(150, 44));
    QCOMPARE(orkide.data(Qt::ToolTipRole).toString(), QStringLiteral("Orkide"));
    // Scrolls first so the card's rectangle lies in the viewport before its centre is clicked.
    liste->scrollTo(orkide);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(orkide).center());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.secilenMarka(), QStringLiteral("Orkide"));
}

// gruplar lists the group names shown, sorted; kodlar holds the codes of the double-clicked group
// as the server reads them back, in byte order. A quote (0x27) sorts before "1", so TST-T'2 comes
// before TST-T1. In UTF-8 "Ş" sorts after "T", so TST-T5 comes before TST-Ş3.
void TestUrunDialoglari::tamamlayici_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("gruplar");
    QTest::addColumn<QString>("secilen");
    /** The codes the search's server function reads back from the list. */
    QTest::addColumn<QStringList>("kodlar");

    QTest::newRow("a code with a quote") << QStringLiteral("TST-T1")
                                         << QStringList{QStringLiteral("Fren Seti Deneme"), QStringLiteral("Tek Ürün Grubu")}
                                         << QStringLiteral("Fren Seti Deneme")
                                         << QStringList{QStringLiteral("TST-T'2"), QStringLiteral("TST-T1")};
    QTest::newRow("one code") << QStringLiteral("TST-T1")
                              << QStringList{QStringLiteral("Fren Seti Deneme"), QStringLiteral("Tek Ürün Grubu")}
                              << QStringLiteral("Tek Ürün Grubu") << QStringList{QStringLiteral("TST-T1")};
    // The reference server stores Unicode: codes with Turkish letters go as they are written.
    QTest::newRow("Turkish letters") << QStringLiteral("TST-T5") << QStringList{QStringLiteral("Şanzıman Seti")}
                                     << QStringLiteral("Şanzıman Seti")
                                     << QStringList{QStringLiteral("TST-T5"), QStringLiteral("TST-Ş3")};
    // TST-T4 is in no group, so the grid has no row and the click lands on empty space.
    QTest::newRow("no group: a double click does nothing") << QStringLiteral("TST-T4") << QStringList{} << QString()
                                                           << QStringList{};
}

void TestUrunDialoglari::tamamlayici()
{
    QFETCH(QString, kod);
    QFETCH(QStringList, gruplar);
    QFETCH(QString, secilen);
    QFETCH(QStringList, kodlar);

    TfrmTamamlayici dialog(*mDb, kod);
    dialog.show();
    auto *grid = dialog.findChild<QTableView *>(QStringLiteral("grdTamamlayici"));
    const QAbstractItemModel &model = *grid->model();
    // One column, titled "Tamamlayıcı Ürün".
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tamamlayıcı Ürün"));
    QStringList gosterilen;
    // The default point serves when secilen names no row, as in the row without groups.
    QPoint hucre(10, 10);
    for (int r = 0; r < model.rowCount(); ++r) {
        gosterilen.append(model.index(r, 0).data().toString());
        if (model.index(r, 0).data().toString() == secilen)
            hucre = grid->visualRect(model.index(r, 0)).center();
    }
    // Row order is not part of the check, so the shown names are sorted before comparing.
    gosterilen.sort();
    QCOMPARE(gosterilen, gruplar);

    // An item view takes a double click only on the cell the press before it hit.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, hucre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, hucre);
    // No codes expected means nothing was chosen: the dialog stays open and its list is empty.
    if (kodlar.isEmpty()) {
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.liste().isEmpty());
        return;
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The list keeps the shape tamamlayiciListesi produces: a leading space and parentheses.
    QVERIFY(dialog.liste().startsWith(QLatin1String(" (")));
    QVERIFY(dialog.liste().endsWith(QLatin1Char(')')));
    // Sends the list to dbo.af_KodListesi, spreads the result into rows with unnest and orders
    // them by "C" collation, so the order is byte order whatever the server's locale.
    Query okunan(*mDb, QStringLiteral("SELECT k FROM unnest(dbo.af_KodListesi(:LISTE)) k ORDER BY k COLLATE \"C\""));
    okunan.bind(QStringLiteral("LISTE"), dialog.liste()).exec();
    QStringList sonuc;
    while (okunan.next())
        sonuc.append(okunan.text(QStringLiteral("k")));
    QCOMPARE(sonuc, kodlar);
}

void TestUrunDialoglari::oemSayfasi()
{
    OemSayfasi sayfa(*mDb);
    sayfa.resize(900, 300);
    sayfa.show();
    auto *grid = sayfa.findChild<QTableView *>(QStringLiteral("grdOem"));
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Oem Numaraları"));
    // In a 900-pixel-wide page, column 0 is expected to be 800 pixels wide.
    QCOMPARE(grid->columnWidth(0), 800);
    auto panel = [&sayfa](const char *ad) { return sayfa.findChild<QLabel *>(QLatin1String(ad))->text(); };

    sayfa.goster(QStringLiteral("TST-T1"), QStringLiteral("Deneme ürünü TST-T1"));
    QCOMPARE(panel("pnlStokKodu"), QStringLiteral("TST-T1"));
    QCOMPARE(panel("pnlStokAdi"), QStringLiteral("Deneme ürünü TST-T1"));
    // One line per OEM row: "brand: number" when a brand is set, the bare number when it is NULL,
    // joined by a newline.
    const QString oem = QStringLiteral("VOLKAN: 1K0 615 301 AA\n5Q0-615-301");
    QCOMPARE(sayfa.oemNumaralari(), oem);
    // A memo: the numbers read from the top left.
    QCOMPARE(grid->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));

    // No product: the panels empty, the numbers stay.
    sayfa.temizle();
    QCOMPARE(panel("pnlStokKodu"), QString());
    QCOMPARE(panel("pnlStokAdi"), QString());
    QCOMPARE(sayfa.oemNumaralari(), oem);

    // A product without OEM numbers shows none.
    sayfa.goster(QStringLiteral("TST-T4"), QStringLiteral("Deneme ürünü TST-T4"));
    QCOMPARE(panel("pnlStokKodu"), QStringLiteral("TST-T4"));
    QCOMPARE(sayfa.oemNumaralari(), QString());
}

// Creates the application object the widgets need before running the slots.
QTEST_MAIN(TestUrunDialoglari)

#include "tst_urundialoglari.moc"
