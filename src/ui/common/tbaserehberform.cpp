/*
 * A modal lookup dialog with search boxes in a fixed left column and a read-only result grid with
 * OK and Cancel on the right. Each TextEditCreate call adds one box and a matching grid column for
 * a field. bul sends the box texts, in field order, to rehberAra and shows the rows it returns.
 * tamam puts the current row's ReturnField value into ReturnValue and accepts; Enter and a double
 * click on the grid do the same.
 */
#include "tbaserehberform.h"

#include "excelaktar.h"
#include "sorgulistesimodeli.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace b2b {

namespace {

// Width of the left column that holds the search button, the labels and the boxes.
constexpr int kSolSutunGenisligi = 178;
// Vertical step from one field's label to the next.
constexpr int kAlanAraligi = 44;
constexpr int kTasarimYuksekligi = 440;

} // namespace

TBaseRehberForm::TBaseRehberForm(Database &db, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mSolPanel(new QWidget(this))
    , mGrid(new QTableView(this))
    , mModel(new SorguListesiModeli({}, this))
    , mBul(new QPushButton(QStringLiteral("Bul"), mSolPanel))
{
    setModal(true);
    // The dialog's background takes the window colour of the parent's top-level window.
    if (parent) {
        QPalette renk = palette();
        renk.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(renk);
    }

    // The search boxes sit at fixed places in the left column, under the search button.
    mSolPanel->setFixedWidth(kSolSutunGenisligi);
    mBul->setGeometry(2, 6, kSolSutunGenisligi - 5, 28);
    mBul->setObjectName(QStringLiteral("btnBul"));
    // As the default button, Enter pressed in a search box runs bul.
    mBul->setDefault(true);
    connect(mBul, &QPushButton::clicked, this, &TBaseRehberForm::bul);

    mGrid->setModel(mModel);
    mGrid->setObjectName(QStringLiteral("grdRehber"));
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->horizontalHeader()->setSectionsMovable(false);
    mGrid->horizontalHeader()->setFixedHeight(25);
    mGrid->horizontalHeader()->setHighlightSections(false);
    mGrid->horizontalHeader()->setStretchLastSection(true);
    mGrid->verticalHeader()->hide();
    mGrid->verticalHeader()->setDefaultSectionSize(22);
    mGrid->setWordWrap(false);
    mGrid->setAlternatingRowColors(true);
    mGrid->installEventFilter(this);
    connect(mGrid, &QTableView::doubleClicked, this, &TBaseRehberForm::tamam);
    ExcelAktarMenusuEkle(*mGrid);

    auto *tamamDugmesi = new QPushButton(QStringLiteral("Tamam"), this);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    tamamDugmesi->setObjectName(QStringLiteral("btnTamam"));
    iptal->setObjectName(QStringLiteral("btnIptal"));
    tamamDugmesi->setMinimumWidth(90);
    iptal->setMinimumWidth(90);
    connect(tamamDugmesi, &QPushButton::clicked, this, &TBaseRehberForm::tamam);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tamamDugmesi);
    dugmeler->addWidget(iptal);

    auto *sag = new QVBoxLayout;
    sag->setContentsMargins(0, 6, 6, 6);
    sag->addWidget(mGrid, 1);
    sag->addLayout(dugmeler);

    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    duzen->addWidget(mSolPanel);
    duzen->addLayout(sag, 1);

    resize(682, kTasarimYuksekligi);
}

void TBaseRehberForm::TextEditCreate(const QString &field, const QString &caption, int width)
{
    // Fields stack down from y=40: labels at 40, 84, 128 and so on, each box 18 pixels below its
    // label.
    const int ust = 40 + kAlanAraligi * fPos;

    auto *etiket = new QLabel(QStringLiteral("  ") + caption, mSolPanel);
    etiket->setObjectName(QStringLiteral("Label") + field);
    etiket->setGeometry(1, ust, 175, 22);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiket->setAutoFillBackground(true);
    QPalette gri = etiket->palette();
    gri.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    gri.setColor(QPalette::WindowText, Qt::white);
    etiket->setPalette(gri);

    auto *kutu = new QLineEdit(mSolPanel);
    kutu->setObjectName(field);
    kutu->setGeometry(2, ust + 18, 173, 25);
    mKutular.append(kutu);

    // The column shows the raw value and is added in step with the box, so box i, mAlanlar[i] and
    // model column i always belong together.
    mModel->kolonEkle({caption, field, ListeBicimi::Ham, width});
    // A caption wider than the designed width would be clipped: the column grows to fit it.
    mGrid->setColumnWidth(fPos, std::max(width, mGrid->horizontalHeader()->sectionSizeHint(fPos)));
    mAlanlar.append(field);
    ++fPos;

    // Many fields make the window taller than designed rather than clip the last box.
    const int gereken = ust + 18 + 25 + 8;
    // Example: the eighth field (fPos 7) has its label at 348 and needs 399 pixels. A ninth needs
    // 443, above the design height of 440, so the window grows.
    mSolPanel->setMinimumHeight(gereken);
    if (height() < gereken)
        resize(this->width(), gereken);
}

void TBaseRehberForm::bul()
{
    QStringList yazilanlar;
    for (const QLineEdit *kutu : std::as_const(mKutular))
        yazilanlar.append(kutu->text());
    // The box texts line up with mAlanlar. The table, restriction and sort field are read from
    // members that must be set before the search.
    mModel->doldur(rehberAra(mDb, mAlanlar, yazilanlar, TableName, fKisit, SortField));
    // The first row becomes current, so Enter or OK takes it without a click.
    if (mModel->rowCount() > 0)
        mGrid->setCurrentIndex(mModel->index(0, 0));
    mGrid->setFocus();
}

void TBaseRehberForm::tamam()
{
    const QModelIndex satir = mGrid->currentIndex();
    // With no rows or no current row nothing happens, and the dialog stays open.
    if (mModel->rowCount() == 0 || !satir.isValid())
        return;
    // ReturnField is matched in any case. With no match, the column is one past the last, giving
    // an invalid index: ReturnValue becomes empty and the dialog still accepts.
    const auto alan = std::find_if(mAlanlar.cbegin(), mAlanlar.cend(), [this](const QString &ad) {
        return ad.compare(ReturnField, Qt::CaseInsensitive) == 0;
    });
    ReturnValue = mModel->index(satir.row(), int(alan - mAlanlar.cbegin())).data().toString();
    accept();
}

void TBaseRehberForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the box whose name matches FocusControlName in any case. With no match, or an
    // empty name, focus stays where it was.
    for (QLineEdit *kutu : std::as_const(mKutular)) {
        if (!FocusControlName.isEmpty() && kutu->objectName().compare(FocusControlName, Qt::CaseInsensitive) == 0)
            kutu->setFocus();
    }
}

bool TBaseRehberForm::eventFilter(QObject *watched, QEvent *event)
{
    // On the grid, Enter takes the row; elsewhere it presses the default button "Bul".
    if (watched == mGrid && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(event)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            tamam();
            // Consuming the key keeps the default button from also running bul.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace b2b
