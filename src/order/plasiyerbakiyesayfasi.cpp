/*
 * A page that lists a sales representative's open order balances in a totalled grid, filled on
 * demand from the ap_PlsSiparisBakiye procedure. The column table maps result fields to headings,
 * formats and widths, with totals on the last four columns. The Yenile button reloads the list,
 * and the grid's right-click menu exports it to Excel.
 */
#include "plasiyerbakiyesayfasi.h"

#include "core/tprogramuser.h"
#include "db/procedurecall.h"
#include "ui/common/excelaktar.h"
#include "ui/common/toplamliliste.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    // This helper makes the four totalled columns, each 100 pixels wide and summed. Plain columns
    // leave bicim and toplam at ListeKolonu's defaults.
    const auto toplam = [](const char16_t *baslik, const char16_t *alan, B bicim) {
        return ListeKolonu{.baslik = QString::fromUtf16(baslik), .alan = QString::fromUtf16(alan), .bicim = bicim, .genislik = 100,
                           .toplam = true};
    };
    return {{.baslik = QStringLiteral("Plasiyer Kodu"), .alan = QStringLiteral("PLASIYER_KODU"), .genislik = 90},
            {.baslik = QStringLiteral("Cari İsim"), .alan = QStringLiteral("CARI_ISIM"), .genislik = 220},
            {.baslik = QStringLiteral("İl"), .alan = QStringLiteral("IL"), .genislik = 80},
            {.baslik = QStringLiteral("İlçe"), .alan = QStringLiteral("ILCE"), .genislik = 90},
            {.baslik = QStringLiteral("Siparis No"), .alan = QStringLiteral("fisno"), .genislik = 125},
            {.baslik = QStringLiteral("Tarih"), .alan = QStringLiteral("TARIH"), .bicim = B::Tarih, .genislik = 80},
            {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("STOK_KODU"), .genislik = 115},
            {.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("STOK_ADI"), .genislik = 220},
            {.baslik = QStringLiteral("Üretici Kodu"), .alan = QStringLiteral("URETICI_KODU"), .genislik = 105},
            {.baslik = QStringLiteral("Marka"), .alan = QStringLiteral("MARKA"), .genislik = 85},
            {.baslik = QStringLiteral("Stok Bakiye"), .alan = QStringLiteral("STOK_BAKIYE"), .bicim = B::Adet, .genislik = 85},
            toplam(u"Sipariş Miktarı", u"miktar", B::Adet),
            toplam(u"Sevk Edilen", u"TESLIMMIK", B::Adet),
            toplam(u"Kalan Miktar", u"KALANMIK", B::Adet),
            toplam(u"Kalan Tutar", u"kalantutar", B::Tutar)};
}

} // namespace

PlasiyerBakiyeSayfasi::PlasiyerBakiyeSayfasi(Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mUser(user)
    , mListe(new ToplamliListe(kolonlar(), QStringLiteral("grdPlsSiparisBakiye")))
{
    setObjectName(QStringLiteral("PlasiyerBakiyeSayfasi"));
    auto *yenileDugmesi = new QPushButton(QStringLiteral("Yenile"));
    yenileDugmesi->setObjectName(QStringLiteral("btnSiparisBakiye"));
    connect(yenileDugmesi, &QPushButton::clicked, this, &PlasiyerBakiyeSayfasi::yenile);
    QTableView &tablo = mListe->tablo();
    // ActionsContextMenu turns the table's actions into its right-click menu, which here holds
    // only the Excel export.
    tablo.setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *excel = new QAction(QStringLiteral("Excel'e Aktar"), this);
    excel->setObjectName(QStringLiteral("mmPlsSiparisBakiyeExcel"));
    // The export takes the table as it is at the time of the click.
    connect(excel, &QAction::triggered, this, [this] { ExcelAktar(mListe->tablo(), this); });
    tablo.addAction(excel);
    auto *ust = new QHBoxLayout;
    ust->addWidget(yenileDugmesi);
    ust->addStretch();
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mListe, 1);
}

// This runs only on Yenile clicks; nothing is loaded when the page is built.
void PlasiyerBakiyeSayfasi::yenile()
{
    // Without a login code nothing is queried, and the list keeps whatever rows it had.
    if (mUser.KullaniciKodu.isEmpty())
        return;
    ProcedureCall cagri(mDb, QStringLiteral("ap_PlsSiparisBakiye"), CommandTimeout::RunTime);
    // An empty CariPlasiyerKodu is sent as NULL instead of an empty string, and SUBEKODU is always
    // sent as a NULL int.
    cagri.input(QStringLiteral("PLASIYERKODU"), mUser.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(mUser.CariPlasiyerKodu))
        .input(QStringLiteral("SUBEKODU"), QVariant(QMetaType::fromType<int>()))
        .exec();
    mListe->doldur(RowSet(cagri.rows()));
}

} // namespace b2b
