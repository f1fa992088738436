/*
 * Builds the search result grid over an AramaSonucModeli and keeps it in step with the model. Rows
 * are sized to their content as they arrive. A reset re-sizes every row, rewrites the row-count
 * footer and focuses the first row. Column layouts pass through uygula, which sets the picture
 * column's field and width for the current view before handing the layout to the model.
 * KolonGenislikleri records design widths and user resizes by column name, so they can be loaded
 * and saved per company. Enter on the grid is caught and re-emitted as a signal.
 */
#include "aramaizgarasi.h"

#include "aramasonucmodeli.h"
#include "ui/common/hucrecizici.h"
#include "ui/common/shelltheme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// The picture column's component name; uygula overrides this column's field and width for the list
// or catalogue view.
const QString kResimKolonu = QStringLiteral("grdAramaViewResim");
constexpr int BaslikYuksekligi = 35;
constexpr int ListeResimGenisligi = 42;
// Grid line colour in the order ShellTheme::fromBgr reads.
constexpr quint32 CizgiRengi = 15461355;

/** An estimated count to two significant digits, marked as such: 597612 -> "~600.000". */
QString yaklasikSayi(int sayi)
{
    // basamak grows by tens until fewer than three digits remain. For 597612 it stops at 10000,
    // because 597612 / 10000 = 59. Numbers under 100 keep basamak 1 and stay exact.
    qint64 basamak = 1;
    while (sayi / basamak >= 100)
        basamak *= 10;
    // 59.7612 rounds to 60, then times 10000 gives 600000; the Turkish locale groups digits with
    // dots.
    const qint64 yuvarlak = qRound64(double(sayi) / double(basamak)) * basamak;
    return QLatin1Char('~') + QLocale(QLocale::Turkish, QLocale::Turkey).toString(yuvarlak);
}

} // namespace

AramaIzgarasi::AramaIzgarasi(AramaSonucModeli &model, const TProperties &props, QWidget *parent)
    : QWidget(parent)
    , mModel(model)
    , mTablo(new QTableView(this))
    , mAltBilgi(new QLabel(this))
{
    mTablo->setObjectName(QStringLiteral("grdArama"));
    mTablo->setModel(&mModel);
    mTablo->setItemDelegate(new HucreCizici(mTablo));
    mTablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTablo->setSelectionMode(QAbstractItemView::SingleSelection);
    mTablo->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mTablo->setWordWrap(true);
    // The design's column widths are made for an 8-point grid font.
    QFont yazi = mTablo->font();
    yazi.setPointSizeF(8);
    mTablo->setFont(yazi);
    mTablo->verticalHeader()->hide();
    QHeaderView *baslik = mTablo->horizontalHeader();
    baslik->setSectionsMovable(false);
    baslik->setFixedHeight(BaslikYuksekligi);
    baslik->setDefaultAlignment(Qt::AlignCenter);
    baslik->setTextElideMode(Qt::ElideNone);
    baslik->setHighlightSections(false);
    ShellTheme::izgaraStili(*mTablo, props);
    mTablo->setStyleSheet(mTablo->styleSheet()
                          + QStringLiteral("QTableView { gridline-color: %1; }").arg(ShellTheme::fromBgr(CizgiRengi).name()));
    // Lets eventFilter see the table's Enter key before the table or any window shortcut handles
    // it.
    mTablo->installEventFilter(this);

    mAltBilgi->setObjectName(QStringLiteral("lblAramaKayitSayisi"));
    mAltBilgi->setContentsMargins(6, 1, 6, 1);

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    yerlesim->addWidget(mTablo, 1);
    yerlesim->addWidget(mAltBilgi);

    connect(mTablo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &simdiki) { emit gecerliSatirDegisti(simdiki.row()); });
    connect(mTablo, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &hucre) { emit ciftTiklandi(hucre.row(), mModel.kolonAdi(hucre.column())); });
    connect(&mModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int ilk, int son) { satirlariSigdir(ilk, son); });
    connect(&mModel, &AramaSonucModeli::toplamDegisti, this, &AramaIzgarasi::altBilgiyiYaz);
    connect(&mModel, &QAbstractItemModel::modelReset, this, [this] {
        // On an empty model rowCount() - 1 is -1, so no row is sized; ilkSatiraGit then returns
        // without moving.
        satirlariSigdir(0, mModel.rowCount() - 1);
        altBilgiyiYaz();
        ilkSatiraGit();
    });
    // Every section resize, by the user or by code, is recorded under the column's name.
    connect(baslik, &QHeaderView::sectionResized, this, [this](int sutun, int, int yeni) {
        mGenislikler.degisti(mModel.kolonAdi(sutun), yeni);
    });

    // A default-constructed layout is applied at construction, so the model and header are set
    // before the first real layout arrives.
    uygula(KolonDuzeni());
    altBilgiyiYaz();
}

const QStringList &AramaIzgarasi::hatirlananKolonlar()
{
    // A function-local static is built once on first call, so the returned reference stays valid
    // for the whole run.
    static const QStringList adlar = {
        QStringLiteral("grdAramaViewResim"), QStringLiteral("grdAramaViewstokkodu"), QStringLiteral("grdAramaViewStokAdi"),
        QStringLiteral("grdAramaViewStokNot"), QStringLiteral("grdAramaViewUreticiKodu"), QStringLiteral("grdAramaViewMarka"),
        QStringLiteral("grdAramaViewArac"), QStringLiteral("grdAramaViewmuadil"), QStringLiteral("grdAramaViewtamamlayici"),
        QStringLiteral("grdAramaViewKampanyaAciklama"), QStringLiteral("grdAramaViewBirim"),
        QStringLiteral("grdAramaViewMinSipAdet"), QStringLiteral("grdAramaViewStokDurumu"),
        QStringLiteral("grdAramaViewStokDurumu1"), QStringLiteral("grdAramaViewStokDurumu2"), QStringLiteral("grdAramaViewGiris"),
        QStringLiteral("grdAramaViewCikis"), QStringLiteral("grdAramaViewBakiye"), QStringLiteral("grdAramaViewBakiye1"),
        QStringLiteral("grdAramaViewBakiye2"), QStringLiteral("grdAramaViewKampanya"), QStringLiteral("grdAramaViewDovizFiat"),
        QStringLiteral("grdAramaViewDovizTipi"), QStringLiteral("grdAramaViewListeFiyati"),
        QStringLiteral("grdAramaViewKampanyaFiyati"), QStringLiteral("grdAramaViewIsk1"), QStringLiteral("grdAramaViewIsk2"),
        QStringLiteral("grdAramaViewIsk3"), QStringLiteral("grdAramaViewIsk4"), QStringLiteral("grdAramaViewIsk5"),
        QStringLiteral("grdAramaViewIsk6"), QStringLiteral("grdAramaViewIsk7"), QStringLiteral("grdAramaViewNetMaliyet"),
        QStringLiteral("grdAramaViewKDVDahilMaliyet"), QStringLiteral("grdAramaViewSizinFiat"),
        QStringLiteral("grdAramaViewRafKodu"),
    };
    return adlar;
}

void AramaIzgarasi::uygula(const KolonDuzeni &duzen)
{
    // The layout is stored as given, without the picture overrides, so setKatalogGorunumu can
    // re-apply it with the other view's field and width.
    mDuzen = duzen;
    KolonDuzeni gosterilen = duzen;
    KolonDurumu &resim = gosterilen.kolon(kResimKolonu);
    // Catalogue view reads STOK_IMG at the model's picture width; list view reads IMG at 42.
    resim.kolon.alan = mKatalog ? QStringLiteral("STOK_IMG") : QStringLiteral("IMG");
    resim.kolon.genislik = mKatalog ? AramaSonucModeli::ResimGenisligi : ListeResimGenisligi;
    mModel.setKolonDuzeni(gosterilen);

    const int varsayilan = mTablo->horizontalHeader()->defaultSectionSize();
    for (const KolonDurumu &durum : gosterilen.kolonlar())
        mGenislikler.tasarim(durum.kolon.ad, durum.kolon.genislik > 0 ? durum.kolon.genislik : varsayilan);
    kolonlariGoster();
}

void AramaIzgarasi::kolonlariGoster()
{
    // Sections follow the model's columns by position, so every width goes back by name.
    QHeaderView *baslik = mTablo->horizontalHeader();
    // A copy is read because resizeSection emits sectionResized, whose handler writes into
    // mGenislikler while this loop is still reading from it.
    const KolonGenislikleri genislikler = mGenislikler;
    const QList<KolonDurumu> &kolonlar = mModel.kolonDuzeni().kolonlar();
    for (int sutun = 0; sutun < kolonlar.size(); ++sutun) {
        baslik->resizeSection(sutun, genislikler.genislik(kolonlar[sutun].kolon.ad));
        baslik->setSectionHidden(sutun, !kolonlar[sutun].gorunur);
    }
}

void AramaIzgarasi::setKatalogGorunumu(bool katalog)
{
    mKatalog = katalog;
    uygula(mDuzen);
}

void AramaIzgarasi::genislikleriYukle(const QString &companyBr)
{
    mGenislikler.yukle(companyBr, hatirlananKolonlar());
    kolonlariGoster();
}

void AramaIzgarasi::genislikleriKaydet(const QString &companyBr) const
{
    mGenislikler.kaydet(companyBr, hatirlananKolonlar());
}

int AramaIzgarasi::gecerliSatir() const
{
    return mTablo->currentIndex().row();
}

void AramaIzgarasi::ilkSatiraGit()
{
    // A new result stands on its first row, as the information panel expects.
    if (mModel.rowCount() == 0)
        return;
    const QHeaderView *baslik = mTablo->horizontalHeader();
    // Walks sections in their on-screen order, mapped to logical indexes, so the first visible
    // column gets the focus. When every column is hidden, no cell becomes current.
    for (int sira = 0; sira < baslik->count(); ++sira) {
        const int sutun = baslik->logicalIndex(sira);
        if (!baslik->isSectionHidden(sutun)) {
            mTablo->setCurrentIndex(mModel.index(0, sutun));
            return;
        }
    }
}

void AramaIzgarasi::satirlariSigdir(int ilk, int son)
{
    // Only the rows that just arrived: sizing all of a long result at every page would not scale.
    for (int satir = ilk; satir <= son; ++satir)
        mTablo->resizeRowToContents(satir);
}

void AramaIzgarasi::altBilgiyiYaz()
{
    const AramaSonucu &sonuc = mModel.sonuc();
    // A closed result leaves the footer empty. An estimated total shows a rounded count marked
    // with "~". An exact total is printed without digit grouping.
    if (!sonuc.acik())
        mAltBilgi->setText(QString());
    else if (sonuc.tahmini())
        mAltBilgi->setText(yaklasikSayi(sonuc.toplam()));
    else
        mAltBilgi->setText(QString::number(sonuc.toplam()));
}

bool AramaIzgarasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne != mTablo || (olay->type() != QEvent::ShortcutOverride && olay->type() != QEvent::KeyPress))
        return QWidget::eventFilter(nesne, olay);
    const int tus = static_cast<QKeyEvent *>(olay)->key();
    if (tus != Qt::Key_Return && tus != Qt::Key_Enter)
        return QWidget::eventFilter(nesne, olay);
    // Enter belongs to the grid while it has the focus: the search page's "Bul" shortcut
    // must not take it, so the override is claimed and the key press handled here.
    olay->accept();
    // Both events are swallowed, but only the key press emits, so one Enter yields one
    // enterBasildi.
    if (olay->type() == QEvent::KeyPress)
        emit enterBasildi();
    return true;
}

} // namespace b2b
