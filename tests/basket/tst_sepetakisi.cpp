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

private:
    void calistir(const QString &sql, const QString &kod = QString());
    /** Searches the code in the window; its one row is current. */
    static QTableView *ara(Kabuk &k, const QString &kod);
    /** Enter on the grid's current row: the dialog, if one opens, is modal until the watcher cancels it. */
    static void enterBas(Kabuk &k, QTableView *tablo);

    std::unique_ptr<test::TestDatabase> mDb;
    Database mYonetici;
    /** The codes of every "Sipariş Ekle" dialog that opened, each cancelled at once. */
    QStringList mAcilanDialoglar;
    QTimer mDialogGozcusu;
};

void TestSepetAkisi::initTestCase()
{
    mDb = test::pencereTestiVeritabani();
    mYonetici.open(mDb->yonetici());
    for (const QString &kod : {urunA, urunB}) {
        calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, "
                                "LISTE_FIAT, KISIT) VALUES (:KOD, 'TEST AMORTİSÖRÜ', 'ADET', 1, 1, 20, 50, 0)"),
                 kod);
    }
    connect(&mDialogGozcusu, &QTimer::timeout, this, [this] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("b2b::TfrmSiparisEkle"))
            return;
        mAcilanDialoglar.append(dialog->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"))->text());
        dialog->reject();
    });
    mDialogGozcusu.start(20);
}

void TestSepetAkisi::cleanupTestCase()
{
    mYonetici.close();
    mDb.reset();
}

void TestSepetAkisi::init()
{
    calistir(QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'E' WHERE STOK_KODU IN ('TSA-100/Ş', 'TSA-200/Ç')"));
    mAcilanDialoglar.clear();
}

void TestSepetAkisi::calistir(const QString &sql, const QString &kod)
{
    Query q(mYonetici, sql);
    if (!kod.isNull())
        q.bind(QStringLiteral("KOD"), kod);
    q.exec();
}

QTableView *TestSepetAkisi::ara(Kabuk &k, const QString &kod)
{
    k.pencere.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(kod);
    k.pencere.findChild<QPushButton *>(QStringLiteral("btnBul"))->click();
    auto *tablo = k.pencere.findChild<QTableView *>(QStringLiteral("grdArama"));
    auto *model = qobject_cast<AramaSonucModeli *>(tablo->model());
    if (!QTest::qWaitFor([model] { return model->rowCount() == 1; }))
        qFatal("the search found no single row");
    tablo->setCurrentIndex(model->index(0, 1));
    return tablo;
}

void TestSepetAkisi::enterBas(Kabuk &k, QTableView *tablo)
{
    k.pencere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
    tablo->setFocus();
    QTRY_VERIFY(tablo->hasFocus());
    QTest::keyClick(tablo, Qt::Key_Return);
}

void TestSepetAkisi::satistanKalkanUrunAcilmaz_data()
{
    QTest::addColumn<bool>("oncekiUrunAcildi");
    QTest::newRow("first product of the run") << false;
    QTest::newRow("after another product's dialog") << true;
}

void TestSepetAkisi::satistanKalkanUrunAcilmaz()
{
    QFETCH(bool, oncekiUrunAcildi);
    Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
    QVERIFY(k.musteriOlarakAc());
    if (oncekiUrunAcildi) {
        enterBas(k, ara(k, urunA));
        QCOMPARE(mAcilanDialoglar, QStringList{urunA});
    }
    // Listed while on sale, made inactive before the user adds it.
    const QString urun = oncekiUrunAcildi ? urunB : urunA;
    QTableView *tablo = ara(k, urun);
    calistir(QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = :KOD"), urun);
    enterBas(k, tablo);

    QCOMPARE(k.mesajlar.messageTexts(), QStringList{kUrunYokMesaji.arg(urun)});
    QCOMPARE(mAcilanDialoglar, oncekiUrunAcildi ? QStringList{urunA} : QStringList());
}

QTEST_MAIN(TestSepetAkisi)
#include "tst_sepetakisi.moc"
