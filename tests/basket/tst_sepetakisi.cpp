/*
 * Drives the whole main window through Kabuk against a pencereTestiVeritabani database: a search
 * fills grdArama, Enter on its row opens the TfrmSiparisEkle dialog, and the basket row that
 * results is read back through the administrator's connection. The dialog is modal, so a 20 ms
 * timer set up in initTestCase finds it, records its product code and runs mDialogta. Each case
 * may replace mDialogta to type a quantity, press btnSepeteEkle or change rows behind the dialog's
 * back; init resets it to cancelling. init also makes both test products active again and deletes
 * their basket lines, so each case starts from the same state.
 */
#include "kabuk.h"
#include "testdatabase.h"

#include "basket/siparisekleme.h"
#include "db/database.h"
#include "db/query.h"
#include "search/aramasonucmodeli.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using namespace b2b;
using test::Kabuk;

namespace {

/** Two products of the test's own for the demo dealer: list price 50, minimum 1, no warning. */
const QString urunA = QStringLiteral("TSA-100/Ş");
const QString urunB = QStringLiteral("TSA-200/Ç");

} // namespace

/**
 * Adding to the basket in the whole window, as a dealer does it: search, Enter on a row,
 * the "Sipariş Ekle" dialog. Products and changes made behind the program's back are
 * written by the administrator's connection.
 */
class TestSepetAkisi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void satistanKalkanUrunAcilmaz_data();
    void satistanKalkanUrunAcilmaz();
    void dokunulmayanSatirAynenYazilir_data();
    void dokunulmayanSatirAynenYazilir();
    void aradakiDegisiklikSorulur_data();
    void aradakiDegisiklikSorulur();

private:
    // Runs a statement on the administrator's connection, binding kod as :KOD only when kod is not
    // null.
    void calistir(const QString &sql, const QString &kod = QString());
    /** Searches the code in the window; its one row is current. */
    static QTableView *ara(Kabuk &k, const QString &kod);
    /** Enter on the grid's current row: the dialog, if one opens, is modal until the watcher cancels it. */
    static void enterBas(Kabuk &k, QTableView *tablo);

    // Owns the database; it is reset in cleanupTestCase only after mYonetici is closed.
    std::unique_ptr<test::TestDatabase> mDb;
    Database mYonetici;
    /** The codes of every "Sipariş Ekle" dialog that opened. */
    QStringList mAcilanDialoglar;
    /** What the user does in the dialog; cancelling unless a case says otherwise. */
    std::function<void(QDialog *)> mDialogta;
    // A modal exec blocks the test, but it runs its own event loop, so this timer still fires
    // while the dialog is open and can act on it.
    QTimer mDialogGozcusu;
};

void TestSepetAkisi::initTestCase()
{
    // The program's own locale: quantities show a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The window database serves the whole run. The two products are inserted once here, and init
    // restores their state before each case.
    mDb = test::pencereTestiVeritabani();
    mYonetici.open(mDb->yonetici());
    // Both products get list price 50, minimum divisor 1 and KISIT 0 from the same statement, with
    // the code bound as :KOD.
    for (const QString &kod : {urunA, urunB}) {
        calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, "
                                "LISTE_FIAT, KISIT) VALUES (:KOD, 'TEST AMORTİSÖRÜ', 'ADET', 1, 1, 20, 50, 0)"),
                 kod);
    }
    connect(&mDialogGozcusu, &QTimer::timeout, this, [this] {
        // Any other modal widget, or no modal widget at all, is skipped on this tick.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("b2b::TfrmSiparisEkle"))
            return;
        // The code is read before mDialogta runs, because mDialogta may close the dialog.
        mAcilanDialoglar.append(dialog->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"))->text());
        mDialogta(dialog);
    });
    mDialogGozcusu.start(20);
}

void TestSepetAkisi::cleanupTestCase()
{
    // The administrator's connection is closed before the database it points to is destroyed.
    mYonetici.close();
    mDb.reset();
}

void TestSepetAkisi::init()
{
    // Undoes what cases change: the inactive flag set by satistanKalkanUrunAcilmaz, and basket
    // lines for these codes under any customer.
    calistir(QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'E' WHERE STOK_KODU IN ('TSA-100/Ş', 'TSA-200/Ç')"));
    calistir(QStringLiteral("DELETE FROM tb_sepet WHERE stok_kodu IN ('TSA-100/Ş', 'TSA-200/Ç')"));
    mAcilanDialoglar.clear();
    // Default answer: cancel, so an unexpected dialog closes without writing anything.
    mDialogta = [](QDialog *dialog) { dialog->reject(); };
}

void TestSepetAkisi::calistir(const QString &sql, const QString &kod)
{
    Query q(mYonetici, sql);
    // A null kod leaves :KOD unbound. An empty but non-null string would still be bound.
    if (!kod.isNull())
        q.bind(QStringLiteral("KOD"), kod);
    q.exec();
}

QTableView *TestSepetAkisi::ara(Kabuk &k, const QString &kod)
{
    // The quick search is started by typing into edtHizliArama and clicking btnBul. Its results
    // arrive later, so the model is polled.
    k.pencere.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(kod);
    k.pencere.findChild<QPushButton *>(QStringLiteral("btnBul"))->click();
    auto *tablo = k.pencere.findChild<QTableView *>(QStringLiteral("grdArama"));
    auto *model = qobject_cast<AramaSonucModeli *>(tablo->model());
    // qWaitFor gives up after its default timeout. A search that never settles on exactly one row
    // ends the whole run through qFatal, because every later step needs that row.
    if (!QTest::qWaitFor([model] { return model->rowCount() == 1; }))
        qFatal("the search found no single row");
    // Makes column 1 of the single row current; Enter acts on the current row.
    tablo->setCurrentIndex(model->index(0, 1));
    return tablo;
}

void TestSepetAkisi::enterBas(Kabuk &k, QTableView *tablo)
{
    // The key reaches the grid only when the window is active and the grid has focus, so both are
    // awaited first.
    k.pencere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
    tablo->setFocus();
    QTRY_VERIFY(tablo->hasFocus());
    // If a dialog opens, keyClick returns only after the watcher has closed it, so callers can
    // check mAcilanDialoglar right after.
    QTest::keyClick(tablo, Qt::Key_Return);
}

void TestSepetAkisi::satistanKalkanUrunAcilmaz_data()
{
    // Runs twice: once with urunA as the window's first product, and once after urunA's dialog has
    // opened and closed, with urunB taken off sale.
    QTest::addColumn<bool>("oncekiUrunAcildi");
    QTest::newRow("first product of the run") << false;
    QTest::newRow("after another product's dialog") << true;
}

void TestSepetAkisi::satistanKalkanUrunAcilmaz()
{
    QFETCH(bool, oncekiUrunAcildi);
    // Each case gets a fresh window, opened as the customer.
    Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
    QVERIFY(k.musteriOlarakAc());
    if (oncekiUrunAcildi) {
        enterBas(k, ara(k, urunA));
        QCOMPARE(mAcilanDialoglar, QStringList{urunA});
    }
    // Listed while on sale, made inactive before the user adds it.
    const QString urun = oncekiUrunAcildi ? urunB : urunA;
    QTableView *tablo = ara(k, urun);
    // The flag changes after the search has listed the product, so the grid still shows it. The
    // refusal must come at Enter.
    calistir(QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = :KOD"), urun);
    enterBas(k, tablo);

    // Instead of the dialog, the window shows kUrunYokMesaji for the product, and no dialog is
    // recorded for it.
    QCOMPARE(k.mesajlar.messageTexts(), QStringList{kUrunYokMesaji.arg(urun)});
    QCOMPARE(mAcilanDialoglar, oncekiUrunAcildi ? QStringList{urunA} : QStringList());
}

void TestSepetAkisi::dokunulmayanSatirAynenYazilir_data()
{
    QTest::addColumn<double>("miktar");
    QTest::addColumn<QString>("satirNotu");
    QTest::addColumn<double>("cepIsk");
    QTest::addColumn<double>("ozelFiyat");
    QTest::addColumn<QString>("gorunenMiktar");
    // Each row writes values the dialog could not enter itself: a long note, a fractional or very
    // large quantity, and a four-place discount and special price. The line must survive
    // confirmation unchanged.
    QTest::newRow("note longer than the dialog takes")
        << 3.0 << QStringLiteral("Servis aracı 34 ABC 12, sağ ön teker, acil teslim istendi") << 0.0 << 0.0 << "3";
    // gorunenMiktar is the spin box text under the Turkish locale set in initTestCase, so 2.5
    // shows as 2,5.
    QTest::newRow("fractional quantity of a balance line") << 2.5 << QString() << 0.0 << 0.0 << "2,5";
    QTest::newRow("quantity above the dialog's limit") << 1500000.0 << QString() << 0.0 << 0.0 << "1500000";
    QTest::newRow("four places of discount and special price") << 4.0 << QString() << 2.125 << 70.3333 << "4";
}

void TestSepetAkisi::dokunulmayanSatirAynenYazilir()
{
    QFETCH(double, miktar);
    QFETCH(QString, satirNotu);
    QFETCH(double, cepIsk);
    QFETCH(double, ozelFiyat);
    QFETCH(QString, gorunenMiktar);
    // Written by another writer (the follow list, a balance line, a representative).
    Query satir(mYonetici, QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                          "cep_isk, kayit_id, sp_not, OZELFIYAT) "
                                          "VALUES ('120.01.0001', :KOD, :MIKTAR, 'E', 'P01', :ISK, 'P01', :NOT, :OZEL)"));
    // The line is written as P01 with plasiyermi E before the window opens, so the dialog opens on
    // an existing line.
    satir.bind(QStringLiteral("KOD"), urunA)
        .bind(QStringLiteral("MIKTAR"), miktar)
        .bind(QStringLiteral("ISK"), cepIsk)
        .bind(QStringLiteral("NOT"), satirNotu)
        .bind(QStringLiteral("OZEL"), ozelFiyat)
        .exec();
    Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
    QVERIFY(k.musteriOlarakAc());
    // Line notes shown to the dealer, so the note passes through its field.
    k.props.KalemNot = true;
    QString gorulen;
    // The dialog is confirmed untouched: only the shown quantity is read, and then btnSepeteEkle
    // is clicked.
    mDialogta = [&gorulen](QDialog *dialog) {
        gorulen = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("numMiktar"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"))->click();
    };
    enterBas(k, ara(k, urunA));
    QCOMPARE(mAcilanDialoglar, QStringList{urunA});
    QCOMPARE(gorulen, gorunenMiktar);

    Query q(mYonetici, QStringLiteral("SELECT miktar, sp_not, cep_isk, OZELFIYAT, kayit_id FROM tb_sepet "
                                      "WHERE cari_kodu = '120.01.0001' AND stok_kodu = :KOD"));
    q.bind(QStringLiteral("KOD"), urunA).exec();
    QVERIFY(q.next());
    // Comparing the stored values with the inputs shows that nothing was lost on the way through
    // the dialog's fields.
    QCOMPARE(q.real(QStringLiteral("miktar")), miktar);
    QCOMPARE(q.text(QStringLiteral("sp_not")), satirNotu);
    QCOMPARE(q.real(QStringLiteral("cep_isk")), cepIsk);
    QCOMPARE(q.real(QStringLiteral("OZELFIYAT")), ozelFiyat);
    // The confirmed line is the dealer's now.
    QCOMPARE(q.text(QStringLiteral("kayit_id")), QStringLiteral("120.01.0001"));
}

void TestSepetAkisi::aradakiDegisiklikSorulur_data()
{
    // With satirVardi, a line exists when the dialog opens and is deleted while it is open;
    // without it, one is added meanwhile. evet answers the window's question, and a negative
    // kalanMiktar means no line may remain.
    QTest::addColumn<bool>("satirVardi");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<QString>("soru");
    QTest::addColumn<double>("kalanMiktar");
    QTest::addColumn<QString>("kaydeden");

    const QString eklendi = QStringLiteral("Bu ürün P01 kullanıcı tarafından 7 adet eklenmiş değiştirmek üzeresiniz..\n"
                                           "Satır sizin girdiğiniz değerlerle değiştirilsin mi?");
    const QString gitti = QStringLiteral("Bu ürünün sepet satırı siz düzenlerken siparişe dönüştürülmüş ya da silinmiş. "
                                         "Ürün sepete yeniden eklensin mi?");
    const QString bayi = QStringLiteral("120.01.0001");
    // Declining keeps the other writer's line as it is, 7 by P01. Accepting writes the dealer's 3
    // with the dealer as kayit_id.
    QTest::newRow("added by another user meanwhile, kept") << false << false << eklendi << 7.0 << "P01";
    QTest::newRow("added by another user meanwhile, replaced") << false << true << eklendi << 3.0 << bayi;
    // If the line vanished meanwhile, declining leaves no line and accepting adds it again with
    // quantity 3.
    QTest::newRow("ordered meanwhile, not brought back") << true << false << gitti << -1.0 << QString();
    QTest::newRow("removed meanwhile, added again") << true << true << gitti << 3.0 << bayi;
}

void TestSepetAkisi::aradakiDegisiklikSorulur()
{
    QFETCH(bool, satirVardi);
    QFETCH(bool, evet);
    QFETCH(QString, soru);
    QFETCH(double, kalanMiktar);
    QFETCH(QString, kaydeden);
    const QString satirEkle = QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                             "kayit_id) VALUES ('120.01.0001', :KOD, 7, 'E', 'P01', 'P01')");
    if (satirVardi)
        calistir(satirEkle, urunA);
    Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
    QVERIFY(k.musteriOlarakAc());
    // The answer to the question is set before the dialog opens, because the question is asked
    // during the click.
    k.mesajlar.answer(evet);
    // While the dealer types 3, another terminal adds the product or orders the line.
    mDialogta = [&](QDialog *dialog) {
        // The other writer's change comes after the quantity is typed and before btnSepeteEkle, so
        // the basket no longer matches what the dialog loaded.
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("numMiktar"))->setValue(3);
        if (satirVardi)
            calistir(QStringLiteral("DELETE FROM tb_sepet WHERE stok_kodu = :KOD"), urunA);
        else
            calistir(satirEkle, urunA);
        dialog->findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"))->click();
    };
    enterBas(k, ara(k, urunA));
    QCOMPARE(mAcilanDialoglar, QStringList{urunA});
    // Exactly one question is asked, and its text shows which way the line changed.
    QCOMPARE(k.mesajlar.questions(), QStringList{soru});

    Query q(mYonetici, QStringLiteral("SELECT miktar, kayit_id FROM tb_sepet WHERE cari_kodu = '120.01.0001' AND stok_kodu = :KOD"));
    q.bind(QStringLiteral("KOD"), urunA).exec();
    // When kalanMiktar is negative, the query must return no row at all.
    if (kalanMiktar < 0) {
        QVERIFY(!q.next());
        return;
    }
    QVERIFY(q.next());
    QCOMPARE(q.real(QStringLiteral("miktar")), kalanMiktar);
    QCOMPARE(q.text(QStringLiteral("kayit_id")), kaydeden);
    // Only one line may exist per customer and product: accepting replaces the line rather than
    // adding a second one.
    QVERIFY(!q.next());
}

QTEST_MAIN(TestSepetAkisi)
#include "tst_sepetakisi.moc"
