/*
 * Drives the lookup window against a test database, checking searches, sort order, how a row is
 * taken and returned, and that every lookup kind opens. TRehber::pencere creates the window as a
 * TBaseRehberForm, and TRehber::RehberCreate shows it modally. initTestCase opens one Database for
 * all the tests, inserts six customers and makes the connection an office client, and
 * cleanupTestCase closes it before the TestDatabase is destroyed. Each test finds the form's
 * children by object name: one QLineEdit per field, the grdRehber grid, and the btnBul, btnTamam
 * and btnIptal buttons. Results are read from the grid's model.
 */
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"
#include "ui/common/tbaserehberform.h"
#include "ui/common/trehber.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace b2b;

// Lets TRehberListType go into QTest data columns.
Q_DECLARE_METATYPE(TRehberListType)

namespace {

/** Customers of the test's own: one name spelt four ways, a near miss and a quote. */
const char *const kMusteriler = R"(
    INSERT INTO dbo.tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari) VALUES
      ('T-001', 'Zqx Şeker Oto', 'P09', ''),
      ('T-002', 'Zqx şeker Oto', 'P09', ''),
      ('T-003', 'Zqx Seker Oto', 'P09', 'AC-T'),
      ('T-004', 'Zqx seker Oto', 'P09', ''),
      ('T-005', 'Zqx Teker Oto', 'P09', 'AC-T'),
      ('T-006', 'Zqx O''Brien Oto', 'P09', ''))";

// Extra SQL text with no bound values, appended to the lookup's query. Every test customer has
// P09, so it keeps all six.
const SqlKosulu kPlasiyer{QStringLiteral("AND PLASIYER_KODU='P09'"), {}};
// The AYNICARI parameter is bound to AC-T, so only T-003 and T-005 match.
const SqlKosulu kAyniCari{QStringLiteral("AND AYNICARI <> '' AND AYNICARI =:AYNICARI"),
                          {{QStringLiteral("AYNICARI"), QStringLiteral("AC-T")}}};

// These helpers dereference what findChild returns, so each one relies on the named child existing
// on the form.
QTableView &grid(TBaseRehberForm &form)
{
    return *form.findChild<QTableView *>(QStringLiteral("grdRehber"));
}

QPushButton &dugme(TBaseRehberForm &form, const QString &ad)
{
    return *form.findChild<QPushButton *>(ad);
}

QLineEdit &kutu(TBaseRehberForm &form, const QString &alan)
{
    return *form.findChild<QLineEdit *>(alan);
}

// Collects the text of one column for every grid row, in the order shown.
QStringList sutun(TBaseRehberForm &form, int index)
{
    const QAbstractItemModel &model = *grid(form).model();
    QStringList degerler;
    for (int satir = 0; satir < model.rowCount(); ++satir)
        degerler.append(model.index(satir, index).data().toString());
    return degerler;
}

// Returns the position of a field in the definition's alanlar, matched without regard to case, or
// -1 if the field is absent.
int alanSirasi(const RehberTanimi &tanim, const QString &ad)
{
    for (qsizetype i = 0; i < tanim.alanlar.size(); ++i) {
        if (tanim.alanlar.at(i).ad.compare(ad, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace

/** The lookup window against the demo data. */
class TestRehber : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        mTestDb = std::make_unique<test::TestDatabase>();
        mDb.open(mTestDb->yonetici());
        // The test customers are inserted once for the whole test case.
        Query(mDb, QString::fromUtf8(kMusteriler)).exec();
        // Office staff look up every customer; the lookups' own restrictions are the client's.
        test::istemciOl(mDb, QStringLiteral("OFIS"), true);
    }

    void search_data()
    {
        QTest::addColumn<TRehberListType>("kind");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QList<SqlKosulu>>("kisit");
        QTest::addColumn<QStringList>("kodlar");

        const QStringList seker = {QStringLiteral("T-001"), QStringLiteral("T-002"), QStringLiteral("T-003"), QStringLiteral("T-004")};
        const QString isim = QStringLiteral("cari_isim");
        // T-005 differs from the others only by T in place of Ş, so its absence shows the match
        // depends on that letter and not just on the zqx prefix.
        QTest::newRow("ş finds Ş ş S s alike") << TRehberListType::rbCari << isim << QStringLiteral("zqx ş") << QList<SqlKosulu>() << seker;
        QTest::newRow("S finds them too") << TRehberListType::rbCari << isim << QStringLiteral("ZQX S") << QList<SqlKosulu>() << seker;
        // Expected to match no rows: the typed quotes must not change the logic of the query.
        QTest::newRow("hostile text finds nothing") << TRehberListType::rbCari << isim << QStringLiteral("x' or '1'='1")
                                                    << QList<SqlKosulu>() << QStringList();
        QTest::newRow("quote searched literally") << TRehberListType::rbCari << isim << QStringLiteral("o'br")
                                                  << QList<SqlKosulu>() << QStringList{QStringLiteral("T-006")};
        // The typed % spans the text between zqx and brien, so only T-006 matches.
        QTest::newRow("typed % stays a wildcard") << TRehberListType::rbCari << isim << QStringLiteral("zqx%brien")
                                                  << QList<SqlKosulu>() << QStringList{QStringLiteral("T-006")};
        // With empty text and the P09 restriction, all six customers are listed in code order.
        QTest::newRow("representative's restriction") << TRehberListType::rbCari << isim << QString() << QList<SqlKosulu>{kPlasiyer}
                                                      << (seker + QStringList{QStringLiteral("T-005"), QStringLiteral("T-006")});
        QTest::newRow("linked accounts") << TRehberListType::rbMusteri << isim << QString() << QList<SqlKosulu>{kAyniCari}
                                         << QStringList{QStringLiteral("T-003"), QStringLiteral("T-005")};
        // The restriction and the typed text combine: of T-003 and T-005, only Seker matches ş.
        QTest::newRow("linked accounts and typed text") << TRehberListType::rbMusteri << isim << QStringLiteral("zqx ş")
                                                        << QList<SqlKosulu>{kAyniCari} << QStringList{QStringLiteral("T-003")};
        // Searching the plasiyer box with a lower-case p09 still finds P09.
        QTest::newRow("another box, blind to case") << TRehberListType::rbCari << QStringLiteral("PLASIYER_KODU") << QStringLiteral("p09")
                                   << QList<SqlKosulu>() << (seker + QStringList{QStringLiteral("T-005"), QStringLiteral("T-006")});
    }

    void search()
    {
        QFETCH(TRehberListType, kind);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QList<SqlKosulu>, kisit);
        QFETCH(QStringList, kodlar);

        // The returned pointer owns the form, so the form is destroyed when the test ends.
        const auto form = TRehber::pencere(mDb, kind, kisit);
        form->show();
        kutu(*form, alan).setText(metin);
        // Clicking btnBul runs the search, and the codes in column 0 must equal the expected list
        // in the same order.
        QTest::mouseClick(&dugme(*form, QStringLiteral("btnBul")), Qt::LeftButton);
        QCOMPARE(sutun(*form, 0), kodlar);
    }

    void sortOrder_data()
    {
        QTest::addColumn<TRehberListType>("kind");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("azalan");
        QTest::newRow("customers by code") << TRehberListType::rbCari << QStringLiteral("cari_kod") << false;
        QTest::newRow("orders newest first") << TRehberListType::rbMusteriSiparis << QStringLiteral("TARIH") << true;
    }

    void sortOrder()
    {
        QFETCH(TRehberListType, kind);
        QFETCH(QString, alan);
        QFETCH(bool, azalan);

        // With no restriction and no text, bul lists the whole source.
        const auto form = TRehber::pencere(mDb, kind);
        form->show();
        form->bul();
        const QAbstractItemModel &model = *grid(*form).model();
        // At least two rows are needed, or the order check would prove nothing.
        QVERIFY(model.rowCount() > 1);
        const int index = alanSirasi(rehberTanimi(kind), alan);
        QList<QVariant> degerler;
        for (int satir = 0; satir < model.rowCount(); ++satir)
            degerler.append(model.index(satir, index).data());
        QList<QVariant> sirali = degerler;
        // stable_sort leaves an already ordered list unchanged, so equality means the grid came
        // back sorted. Equal values and pairs that compare as Unordered are not moved.
        std::stable_sort(sirali.begin(), sirali.end(), [azalan](const QVariant &a, const QVariant &b) {
            const auto sira = QVariant::compare(a, b);
            return azalan ? sira == QPartialOrdering::Greater : sira == QPartialOrdering::Less;
        });
        QCOMPARE(degerler, sirali);
    }

    void takingARow_data()
    {
        QTest::addColumn<QString>("nasil");
        QTest::newRow("Tamam") << QStringLiteral("Tamam");
        QTest::newRow("Enter on the grid") << QStringLiteral("Enter");
        QTest::newRow("double click") << QStringLiteral("double click");
    }

    void takingARow()
    {
        QFETCH(QString, nasil);
        const auto form = TRehber::pencere(mDb, TRehberListType::rbCari);
        form->show();
        // Waits until the window is really shown, so key and mouse events reach it.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Enter in a search box searches.
        kutu(*form, QStringLiteral("cari_isim")).setText(QStringLiteral("zqx ş"));
        QTest::keyClick(&kutu(*form, QStringLiteral("cari_isim")), Qt::Key_Return);
        QTableView &tablo = grid(*form);
        // The search ran and the form stayed open, so Enter in a search box must not accept the
        // dialog.
        QCOMPARE(tablo.model()->rowCount(), 4);
        QVERIFY(form->isVisible());

        // In code order, row 2 is T-003. Column 1 is the name, so the returned code comes from the
        // chosen row and not from the cell that is current.
        const QModelIndex ucuncu = tablo.model()->index(2, 1);
        tablo.setCurrentIndex(ucuncu);
        if (nasil == QLatin1String("Tamam")) {
            QTest::mouseClick(&dugme(*form, QStringLiteral("btnTamam")), Qt::LeftButton);
        } else if (nasil == QLatin1String("Enter")) {
            tablo.setFocus();
            QTest::keyClick(&tablo, Qt::Key_Return);
        } else {
            const QPoint yer = tablo.visualRect(ucuncu).center();
            // A real double click: the first press selects, the second opens.
            QTest::mouseClick(tablo.viewport(), Qt::LeftButton, {}, yer);
            QTest::mouseDClick(tablo.viewport(), Qt::LeftButton, {}, yer);
        }
        // Each way of taking a row must return the current row's code, accept the dialog and hide
        // the form.
        QCOMPARE(form->ReturnValue, QStringLiteral("T-003"));
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(!form->isVisible());
    }

    void tamamOnEmptyGridDoesNothing()
    {
        const auto form = TRehber::pencere(mDb, TRehberListType::rbCari);
        form->show();
        // No search has run yet, so the grid is empty and Tamam must leave the window open.
        QTest::mouseClick(&dugme(*form, QStringLiteral("btnTamam")), Qt::LeftButton);
        QVERIFY(form->isVisible());
        kutu(*form, QStringLiteral("cari_isim")).setText(QStringLiteral("yokboylebiri"));
        form->bul();
        // No test customer has this name, so the search gives zero rows.
        QCOMPARE(grid(*form).model()->rowCount(), 0);
        QTest::mouseClick(&dugme(*form, QStringLiteral("btnTamam")), Qt::LeftButton);
        QVERIFY(form->isVisible());
        QVERIFY(form->ReturnValue.isEmpty());
    }

    void rehberCreate_data()
    {
        QTest::addColumn<QString>("dugmeAdi");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("İptal returns empty") << QStringLiteral("btnIptal") << QString();
        QTest::newRow("Tamam returns the code") << QStringLiteral("btnTamam") << QStringLiteral("T-001");
    }

    void rehberCreate()
    {
        QFETCH(QString, dugmeAdi);
        QFETCH(QString, sonuc);
        bool goruldu = false;
        // RehberCreate runs a modal loop, so this zero-delay timer fires inside it and drives the
        // dialog. The lambda captures locals by reference, which works because RehberCreate
        // returns before they leave scope.
        QTimer::singleShot(0, this, [&] {
            auto *form = qobject_cast<TBaseRehberForm *>(QApplication::activeModalWidget());
            // If no modal form is active, goruldu stays false and the check below fails.
            if (!form)
                return;
            goruldu = form->isModal() && form->windowTitle() == QStringLiteral("Cari Rehber");
            kutu(*form, QStringLiteral("cari_isim")).setText(QStringLiteral("zqx"));
            form->bul();
            // The Tamam row expects T-001, so the search is expected to leave the first row
            // current.
            QTest::mouseClick(&dugme(*form, dugmeAdi), Qt::LeftButton);
        });
        // Starts non-empty, so the İptal row shows the result is overwritten with an empty string
        // and not left unchanged.
        QString result = QStringLiteral("önceki");
        TRehber::RehberCreate(mDb, TRehberListType::rbCari, true, result, {kPlasiyer});
        QVERIFY(goruldu);
        QCOMPARE(result, sonuc);
    }

    void serverErrorKeepsTheWindow()
    {
        const auto form = TRehber::pencere(mDb, TRehberListType::rbCari);
        form->show();
        kutu(*form, QStringLiteral("cari_isim")).setText(QStringLiteral("zqx"));
        form->bul();
        const QStringList once = sutun(*form, 0);
        // All six test customers contain zqx.
        QCOMPARE(once.size(), 6);
        // A restriction that does not fit the source view.
        form->fKisit = {{QStringLiteral("AND AYNICARI = 'x'"), {}}};
        try {
            form->bul();
            QFAIL("the server accepted a column the view lacks");
        } catch (const DbError &e) {
            // The DbError escapes bul to the caller, and its kind must be Statement.
            QCOMPARE(e.kind(), DbError::Kind::Statement);
        }
        QVERIFY(form->isVisible());
        // The failed search leaves the previous rows in the grid.
        QCOMPARE(sutun(*form, 0), once);
        // The connection is still usable for the next search.
        form->fKisit.clear();
        form->bul();
        QCOMPARE(sutun(*form, 0), once);
    }

    void everyKindOpens_data()
    {
        QTest::addColumn<TRehberListType>("kind");
        // Builds one row per kind by casting every integer from 0 through rbMarka. Each row's name
        // joins the number and the title.
        for (int i = 0; i <= static_cast<int>(TRehberListType::rbMarka); ++i) {
            const auto kind = static_cast<TRehberListType>(i);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(rehberTanimi(kind).baslik))) << kind;
        }
    }

    void everyKindOpens()
    {
        QFETCH(TRehberListType, kind);
        const RehberTanimi &tanim = rehberTanimi(kind);
        const auto form = TRehber::pencere(mDb, kind);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->windowTitle(), tanim.baslik);
        QCOMPARE(form->width(), tanim.pencereGenisligi);
        for (const RehberAlani &alan : tanim.alanlar) {
            // Each field needs a label named Label followed by the field name, whose text is two
            // spaces followed by the field's title.
            const auto *etiket = form->findChild<QLabel *>(QStringLiteral("Label") + alan.ad);
            QVERIFY(etiket);
            QCOMPARE(etiket->text(), QStringLiteral("  ") + alan.baslik);
            QVERIFY(kutu(*form, alan.ad).text().isEmpty());
        }
        if (!tanim.focusControlName.isEmpty())
            QCOMPARE(form->focusWidget()->objectName().toLower(), tanim.focusControlName.toLower());
        QCOMPARE(grid(*form).model()->rowCount(), 0);

        QTest::mouseClick(&dugme(*form, QStringLiteral("btnBul")), Qt::LeftButton);
        // An unfiltered search must return exactly as many rows as the source has.
        Query sayi(mDb, QStringLiteral("select count(*) as n from ") + tanim.tableName);
        sayi.exec();
        QVERIFY(sayi.next());
        const QAbstractItemModel &model = *grid(*form).model();
        QCOMPARE(model.rowCount(), sayi.integer(QStringLiteral("n")));
        QCOMPARE(model.columnCount(), int(tanim.alanlar.size()));

        if (model.rowCount() > 0) {
            // The last row is taken, so the check covers more than the first row.
            const int satir = model.rowCount() - 1;
            grid(*form).setCurrentIndex(model.index(satir, 0));
            QTest::mouseClick(&dugme(*form, QStringLiteral("btnTamam")), Qt::LeftButton);
            // ReturnValue must equal the chosen row's value in the returnField column.
            QCOMPARE(form->ReturnValue, model.index(satir, alanSirasi(tanim, tanim.returnField)).data().toString());
            QVERIFY(!form->ReturnValue.isEmpty());
        }
    }

    void cleanupTestCase()
    {
        mDb.close();
        // The connection is closed before the TestDatabase it uses is destroyed.
        mTestDb.reset();
    }

private:
    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
};

QTEST_MAIN(TestRehber)
#include "tst_rehber.moc"
