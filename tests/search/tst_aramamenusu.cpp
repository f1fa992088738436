#include "kabuk.h"
#include "testdatabase.h"

#include "db/database.h"
#include "db/query.h"
#include "search/aramasonucmodeli.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using namespace b2b;
using test::Kabuk;

/**
 * The search grid's equivalents actions in the whole window, as a dealer reaches them: the
 * double click on the equivalents column and Ctrl+D, with the server setting that opens the
 * equivalents in a window of their own both off (the schema's default) and on.
 */
class TestAramaMenusu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mDb = test::pencereTestiVeritabani();
        mAdmin.open(mDb->yonetici());
        // A brake product of the demo with equivalents, and its group.
        Query q(mAdmin, QStringLiteral("SELECT s.STOK_KODU, s.MUADILID::text AS MUADIL_KOD, (SELECT count(*) FROM tb_stoksabit g "
                                       " WHERE g.MUADILID = s.MUADILID AND g.AKTIF = 'E') AS adet "
                                       "FROM tb_stoksabit s WHERE s.AKTIF = 'E' AND s.MUADILID <> 0 "
                                       "AND s.STOK_ADI LIKE 'FREN%' ORDER BY s.STOK_KODU LIMIT 1"));
        q.exec();
        QVERIFY(q.next());
        mStokKodu = q.text(QStringLiteral("STOK_KODU"));
        mMuadilKod = q.text(QStringLiteral("MUADIL_KOD"));
        mGrupAdedi = q.integer(QStringLiteral("adet"));
        QVERIFY2(mGrupAdedi > 1, qPrintable(mMuadilKod));
    }

    void cleanupTestCase()
    {
        mAdmin.close();
        mDb.reset();
    }

    void muadiller_data()
    {
        QTest::addColumn<bool>("ayriEkran");
        QTest::addColumn<bool>("ctrlD");
        QTest::newRow("in the grid, double click") << false << false;
        QTest::newRow("in the grid, Ctrl+D") << false << true;
        QTest::newRow("own window, double click") << true << false;
        QTest::newRow("own window, Ctrl+D") << true << true;
    }

    void muadiller()
    {
        QFETCH(bool, ayriEkran);
        QFETCH(bool, ctrlD);
        Query(mAdmin, QStringLiteral("UPDATE tb_ayarlar SET MUADIL_AYRIEKRAN = :A")).bind(QStringLiteral("A"), ayriEkran).exec();
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k.pencere));

        // The product found by its code, then its equivalents from its row.
        k.pencere.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(mStokKodu);
        k.pencere.findChild<QPushButton *>(QStringLiteral("btnBul"))->click();
        auto *tablo = k.pencere.findChild<QTableView *>(QStringLiteral("grdArama"));
        auto *model = qobject_cast<AramaSonucModeli *>(tablo->model());
        QTRY_VERIFY(model->rowCount() > 0);
        const QModelIndex hucre = model->index(0, model->sutun(QStringLiteral("grdAramaViewmuadil")));
        QCOMPARE(model->deger(0, QStringLiteral("STOK_KODU")).toString(), mStokKodu);
        tablo->setCurrentIndex(hucre);

        // The window of equivalents is modal: count its rows and close it.
        int penceredekiSatir = -1;
        QTimer modal;
        connect(&modal, &QTimer::timeout, &modal, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *grid = dialog->findChild<QTableView *>(QStringLiteral("grdMuadil")))
                penceredekiSatir = grid->model()->rowCount();
            else if (auto *grid = dialog->findChild<QTableWidget *>(QStringLiteral("grdMuadil")))
                penceredekiSatir = grid->rowCount();
            dialog->reject();
        });
        modal.start(20);
        // The wait window of the search took the activation with it.
        k.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
        if (ctrlD) {
            tablo->setFocus();
            QTRY_VERIFY(tablo->hasFocus());
            QTest::keyClick(tablo, Qt::Key_D, Qt::ControlModifier);
        } else {
            const QPoint yer = tablo->visualRect(hucre).center();
            QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {}, yer);
            QTest::mouseDClick(tablo->viewport(), Qt::LeftButton, {}, yer);
        }

        QVERIFY2(k.mesajlar.messageTexts().isEmpty(), qPrintable(k.mesajlar.messageTexts().join(QLatin1Char('\n'))));
        if (ayriEkran) {
            QTRY_COMPARE(penceredekiSatir, mGrupAdedi);
            return;
        }
        // The group replaces the result: every product of it, all of the one group.
        QTRY_COMPARE(model->sonuc().toplam(), mGrupAdedi);
        for (int satir = 0; satir < model->rowCount(); ++satir)
            QCOMPARE(model->deger(satir, QStringLiteral("MUADIL_KOD")).toString(), mMuadilKod);
        QCOMPARE(penceredekiSatir, -1);
    }

private:
    std::unique_ptr<test::TestDatabase> mDb;
    Database mAdmin;
    QString mStokKodu;
    QString mMuadilKod;
    int mGrupAdedi = 0;
};

QTEST_MAIN(TestAramaMenusu)
#include "tst_aramamenusu.moc"
