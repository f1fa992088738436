/*
 * Exports a table view to an .xlsx workbook through libxlsxwriter. yaz fetches every row the model
 * can supply, collects the visible columns in display order, writes the captions on row 0 and the
 * values below, then closes the workbook. ExcelYazici wraps the workbook and turns each library
 * error code into an exception. ExcelAktar asks for a file name and forces the .xlsx extension; on
 * any exception it deletes the partial file and shows the reason.
 */
#include "excelaktar.h"

#include "core/messageservice.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

#include <xlsxwriter.h>

#include <stdexcept>

namespace b2b {

namespace {

// A cell holds at most this many characters in Excel.
constexpr qsizetype kHucreSiniri = 32767;
// Grid pixels per Excel character width, near enough for the default font.
constexpr double kPikselPerKarakter = 7.0;

// Keeps the folder and everything before the last dot. "rapor.xls" and "rapor" both become
// "rapor.xlsx", and "a.b.xls" becomes "a.b.xlsx".
QString xlsxAdi(const QString &dosya)
{
    const QFileInfo bilgi(dosya);
    return bilgi.dir().filePath(bilgi.completeBaseName() + QStringLiteral(".xlsx"));
}

lxw_datetime excelTarihi(const QDateTime &zaman)
{
    const QDate gun = zaman.date();
    const QTime saat = zaman.time();
    // Milliseconds become fractional seconds: 10:05:07.250 gives a seconds value of 7.25.
    return {gun.year(), gun.month(), gun.day(), saat.hour(), saat.minute(), saat.second() + saat.msec() / 1000.0};
}

class ExcelYazici
{
public:
    // mAd is a member, so the encoded path stays valid as long as the workbook exists. A null
    // workbook throws before any other member is used.
    explicit ExcelYazici(const QString &dosya)
        : mAd(QFile::encodeName(dosya))
        , mKitap(workbook_new(mAd.constData()))
    {
        if (!mKitap)
            throw std::runtime_error("Excel dosyası oluşturulamadı.");
        mSayfa = workbook_add_worksheet(mKitap, nullptr);
        mTarih = workbook_add_format(mKitap);
        format_set_num_format(mTarih, "dd.mm.yyyy");
        mZaman = workbook_add_format(mKitap);
        format_set_num_format(mZaman, "dd.mm.yyyy hh:mm:ss");
        mBaslik = workbook_add_format(mKitap);
        format_set_bold(mBaslik);
    }

    ~ExcelYazici()
    {
        // Only after a failure before kapat(): closing writes what was added, and the
        // caller removes that partial file.
        if (mKitap)
            workbook_close(mKitap);
    }

    ExcelYazici(const ExcelYazici &) = delete;
    ExcelYazici &operator=(const ExcelYazici &) = delete;

    void sutunGenisligi(lxw_col_t sutun, int piksel)
    {
        // Pixels are converted to character units at 7 pixels per character, so a 140-pixel column
        // becomes 20 characters wide.
        worksheet_set_column(mSayfa, sutun, sutun, piksel / kPikselPerKarakter, nullptr);
    }

    void baslik(lxw_col_t sutun, const QString &metin) { yazi(0, sutun, metin, mBaslik); }

    void hucre(lxw_row_t satir, lxw_col_t sutun, const QVariant &deger)
    {
        // A null value leaves the cell empty.
        if (deger.isNull())
            return;
        switch (deger.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            denetle(worksheet_write_number(mSayfa, satir, sutun, deger.toDouble(), nullptr));
            break;
        case QMetaType::QDate:
            // A date without a time becomes midnight of that day and is shown with the day-only
            // format.
            tarih(satir, sutun, deger.toDate().startOfDay(), mTarih);
            break;
        case QMetaType::QDateTime:
            tarih(satir, sutun, deger.toDateTime(), mZaman);
            break;
        default:
            // Anything else, including strings and bools, is written as its text.
            yazi(satir, sutun, deger.toString(), nullptr);
        }
    }

    /** Writes the file; throws with the library's reason when it cannot. */
    void kapat()
    {
        const lxw_error sonuc = workbook_close(mKitap);
        // The handle is cleared before the check, so the destructor does not close the workbook a
        // second time when closing fails.
        mKitap = nullptr;
        denetle(sonuc);
    }

private:
    void tarih(lxw_row_t satir, lxw_col_t sutun, const QDateTime &zaman, lxw_format *bicim)
    {
        lxw_datetime deger = excelTarihi(zaman);
        denetle(worksheet_write_datetime(mSayfa, satir, sutun, &deger, bicim));
    }

    void yazi(lxw_row_t satir, lxw_col_t sutun, const QString &metin, lxw_format *bicim)
    {
        // Text longer than the 32767-character cell limit is cut off instead of making the write
        // fail.
        const QByteArray utf8 = metin.left(kHucreSiniri).toUtf8();
        denetle(worksheet_write_string(mSayfa, satir, sutun, utf8.constData(), bicim));
    }

    static void denetle(lxw_error sonuc)
    {
        if (sonuc != LXW_NO_ERROR)
            throw std::runtime_error(lxw_strerror(sonuc));
    }

    QByteArray mAd;
    lxw_workbook *mKitap;
    lxw_worksheet *mSayfa;
    lxw_format *mTarih;
    lxw_format *mZaman;
    lxw_format *mBaslik;
};

void yaz(QTableView &grid, const QString &dosya)
{
    QAbstractItemModel &model = *grid.model();
    // A lazily filled model only hands out part of its rows. Fetching until canFetchMore is false
    // makes rowCount cover all of them.
    while (model.canFetchMore({}))
        model.fetchMore({});

    // Visible columns in the order the user sees them.
    const QHeaderView &basliklar = *grid.horizontalHeader();
    QList<int> sutunlar;
    for (int gorunen = 0; gorunen < basliklar.count(); ++gorunen) {
        // logicalIndex maps an on-screen position to a model column, so columns the user has moved
        // keep their moved order.
        const int sutun = basliklar.logicalIndex(gorunen);
        if (!grid.isColumnHidden(sutun))
            sutunlar.append(sutun);
    }

    ExcelYazici yazici(dosya);
    for (qsizetype i = 0; i < sutunlar.size(); ++i) {
        // Target columns are numbered without gaps, so hidden grid columns leave no empty columns
        // in the sheet.
        const auto hedef = static_cast<lxw_col_t>(i);
        yazici.sutunGenisligi(hedef, grid.columnWidth(sutunlar.at(i)));
        yazici.baslik(hedef, model.headerData(sutunlar.at(i), Qt::Horizontal).toString());
    }
    for (int satir = 0; satir < model.rowCount(); ++satir) {
        for (qsizetype i = 0; i < sutunlar.size(); ++i) {
            // The edit role carries the raw value where a model formats its display text.
            const QModelIndex index = model.index(satir, sutunlar.at(i));
            QVariant deger = model.data(index, Qt::EditRole);
            if (!deger.isValid())
                deger = model.data(index, Qt::DisplayRole);
            // Row 0 holds the captions, so model row r goes to sheet row r+1.
            yazici.hucre(static_cast<lxw_row_t>(satir + 1), static_cast<lxw_col_t>(i), deger);
        }
    }
    yazici.kapat();
}

} // namespace

QString excelDosyasiSor(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QString(), QString(), QStringLiteral("Excel  (*.xls)"));
}

void ExcelAktar(QTableView &grid, QWidget *parent, const KayitDosyasiSorusu &dosyaSor)
{
    const QString dosya = dosyaSor(parent);
    // If the dialog was cancelled or the grid has no model, nothing happens.
    if (dosya.isEmpty() || !grid.model())
        return;
    const QString hedef = xlsxAdi(dosya);
    try {
        yaz(grid, hedef);
    } catch (const std::exception &e) {
        // The partly written file is removed so that no broken workbook is left behind.
        QFile::remove(hedef);
        MesajGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), 1);
    }
}

void ExcelAktarMenusuEkle(QTableView &grid)
{
    auto *aktar = new QAction(QStringLiteral("Excel'e Aktar"), &grid);
    QObject::connect(aktar, &QAction::triggered, &grid, [&grid] { ExcelAktar(grid, grid.window()); });
    grid.addAction(aktar);
    // With ActionsContextMenu, the right-click menu lists the grid's actions, including this one.
    // The action is a child of the grid, so the action and its connection are destroyed with the
    // grid.
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace b2b
