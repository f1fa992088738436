/*
 * Tests ExcelAktar's export of a QTableView. ParcaliModel reveals its five rows only through
 * fetchMore, two at a time, so the export has to fetch every row itself. A lambda stands in for
 * the save dialog, and the written .xlsx is read back through the unzip command. The checks cover
 * the visual column order, hidden columns, a number cell and a date cell, and they cover the
 * cancelled and the failed write. init builds a fresh folder, model and grid for each test.
 */
#include "scriptedmessages.h"
#include "ui/common/excelaktar.h"

#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace b2b;

namespace {

/** Hands its rows out two at a time, as a database model does. */
class ParcaliModel : public QAbstractTableModel
{
public:
    explicit ParcaliModel(QList<QVariantList> satirlar)
        : mSatirlar(std::move(satirlar))
    {}

    // mGorunen starts at 0, so a view sees no rows until something calls fetchMore; a valid parent
    // gets 0 rows and columns, which keeps the model a flat table.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : mGorunen; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // Answers only the display and edit roles, for rows already revealed.
        return mSatirlar.at(index.row()).at(index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList basliklar = {QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
                                              QStringLiteral("Miktar"), QStringLiteral("Tarih")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return basliklar.at(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    bool canFetchMore(const QModelIndex &parent) const override { return !parent.isValid() && mGorunen < mSatirlar.size(); }
    void fetchMore(const QModelIndex &) override
    {
        // With 5 rows, successive calls reveal rows up to 2, then 4, then 5, and canFetchMore is
        // false after the third call.
        const int yeni = std::min(int(mSatirlar.size()), mGorunen + 2);
        // The last argument is inclusive, hence yeni - 1.
        beginInsertRows({}, mGorunen, yeni - 1);
        mGorunen = yeni;
        endInsertRows();
    }

private:
    QList<QVariantList> mSatirlar;
    int mGorunen = 0;
};

// Prints one member of the archive to standard output with unzip -p; a process that fails to
// finish or exits non-zero yields an empty string, so the checks on its contents fail rather than
// the test crashing.
QString zipIcerigi(const QString &dosya, const QString &parca)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), dosya, parca});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

/** The grid export to an Excel workbook. */
class TestExcelAktar : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mDizin = std::make_unique<QTemporaryDir>();
        QVERIFY(mDizin->isValid());
        QList<QVariantList> satirlar;
        for (int i = 1; i <= 5; ++i)
            satirlar.append({QStringLiteral("ST-%1").arg(i), QStringLiteral("Şişli Fren Diski %1").arg(i), 12.5 * i, QDate(2024, 3, i)});
        mModel = std::make_unique<ParcaliModel>(satirlar);
        mGrid = std::make_unique<QTableView>();
        mGrid->setModel(mModel.get());
    }

    void writesWholeModelAsXlsx()
    {
        // The name column hidden, the date moved before the quantity.
        mGrid->setColumnHidden(1, true);
        // The visual order becomes 0, 1, 3, 2; with column 1 hidden the sheet gets Stok Kodu,
        // Tarih and Miktar in columns A, B and C.
        mGrid->horizontalHeader()->moveSection(3, 2);
        // No row is fetched yet, so any rows in the file come from the export's own fetching.
        QCOMPARE(mModel->rowCount(), 0);
        test::ScriptedMessages mesajlar;

        // The file question answers with an .xls name; the export is expected to write rapor.xlsx
        // in its place.
        ExcelAktar(*mGrid, nullptr, [this](QWidget *) { return mDizin->filePath(QStringLiteral("rapor.xls")); });

        QVERIFY(mesajlar.messages().isEmpty());
        const QString dosya = mDizin->filePath(QStringLiteral("rapor.xlsx"));
        QVERIFY(QFile::exists(dosya));
        QVERIFY(!QFile::exists(mDizin->filePath(QStringLiteral("rapor.xls"))));

        const QString metinler = zipIcerigi(dosya, QStringLiteral("xl/sharedStrings.xml"));
        const qsizetype kod = metinler.indexOf(QStringLiteral("<t>Stok Kodu</t>"));
        const qsizetype tarih = metinler.indexOf(QStringLiteral("<t>Tarih</t>"));
        const qsizetype miktar = metinler.indexOf(QStringLiteral("<t>Miktar</t>"));
        QVERIFY2(kod >= 0 && kod < tarih && tarih < miktar, qPrintable(metinler));
        QVERIFY(metinler.contains(QStringLiteral("<t>ST-5</t>")));
        // The hidden column's header and values are both absent.
        QVERIFY(!metinler.contains(QStringLiteral("Stok Adı")));
        QVERIFY(!metinler.contains(QStringLiteral("Şişli")));

        // Every row fetched; the quantity a number, the date a serial date with a format.
        const QString sayfa = zipIcerigi(dosya, QStringLiteral("xl/worksheets/sheet1.xml"));
        // Row 6 is the last data row, since the header takes row 1 and the five rows take rows 2
        // to 6.
        QVERIFY2(sayfa.contains(QStringLiteral("<row r=\"6\"")) && !sayfa.contains(QStringLiteral("<row r=\"7\"")), qPrintable(sayfa));
        QVERIFY2(sayfa.contains(QStringLiteral("<c r=\"C6\"><v>62.5</v></c>")), qPrintable(sayfa));
        // 2024-03-05 is serial day 45356.
        QVERIFY2(QRegularExpression(QStringLiteral("<c r=\"B6\" s=\"\\d+\"><v>45356</v></c>")).match(sayfa).hasMatch(), qPrintable(sayfa));
    }

    void cancelledOrFailed_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("mesaj");
        // An empty name stands for a cancelled dialog; a path inside a folder that does not exist
        // makes the write fail.
        QTest::newRow("cancelled: nothing written, nothing said") << QString() << QString();
        QTest::newRow("folder missing") << QStringLiteral("yok/rapor.xls") << QStringLiteral("Hata : ");
    }

    void cancelledOrFailed()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, mesaj);
        test::ScriptedMessages mesajlar;
        // An empty name stays empty rather than becoming the folder's own path.
        const QString yol = dosya.isEmpty() ? dosya : mDizin->filePath(dosya);

        ExcelAktar(*mGrid, nullptr, [&](QWidget *) { return yol; });

        // The temporary folder stays empty in both cases: no partial file and no folder created.
        QVERIFY(QDir(mDizin->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        if (mesaj.isEmpty()) {
            QVERIFY(mesajlar.messages().isEmpty());
        } else {
            QCOMPARE(mesajlar.messages().size(), 1);
            const auto &m = mesajlar.messages().constFirst();
            // The message must start with the prefix and carry some detail after it.
            QVERIFY2(m.text.startsWith(mesaj) && m.text.size() > mesaj.size(), qPrintable(m.text));
            QCOMPARE(m.kind, MesajTuru::Dikkat);
        }
    }

private:
    // Members are destroyed in reverse order, so the grid goes before the model it shows, and the
    // folder goes last.
    std::unique_ptr<QTemporaryDir> mDizin;
    std::unique_ptr<ParcaliModel> mModel;
    std::unique_ptr<QTableView> mGrid;
};

// QTEST_MAIN, unlike the appless form, sets up an application object, which the widgets here need.
QTEST_MAIN(TestExcelAktar)
#include "tst_excelaktar.moc"
