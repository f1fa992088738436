/*
 * Shows a product's stored pictures, one tab each, and pages through the list the dialog was
 * opened from. TfrmStokResim reads the pictures through UrunSorgulari::resimler and turns each one
 * into a ResimAlani tab; the arrows ask a ResimSayfalayici to move, then reload for the row it
 * points at. IzgaraSayfalayici is that pager for an item view: it moves the view's current row,
 * fetches more rows at the end of a model that loads in pages, and reads product fields through
 * the caller's Alan function.
 */
#include "tfrmstokresim.h"

#include "resimalani.h"
#include "ui/common/pencereparcalari.h"
#include "urunsorgulari.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace b2b {

namespace {

/** The image format a file's last three letters stand for; empty for a kind not shown. */
QByteArray resimBicimi(const QString &uzanti)
{
    // The match is case-sensitive, and resimler upper-cases the extension. The returned bytes are
    // the format name handed to ResimAlani::yukle, for example "JPG".
    static const QStringList kBicimler = {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("PNG"),
                                          QStringLiteral("GIF")};
    return kBicimler.contains(uzanti) ? uzanti.toLatin1() : QByteArray();
}

QToolButton *okDugmesi(Qt::ArrowType yon, const QString &metin, const char *ad, QWidget *parent)
{
    auto *dugme = new QToolButton(parent);
    dugme->setObjectName(QLatin1String(ad));
    dugme->setArrowType(yon);
    dugme->setText(metin);
    dugme->setToolTip(metin);
    dugme->setAutoRaise(true);
    // The default tool button style shows only the arrow, so the text reaches the user as the tool
    // tip.
    dugme->setFixedSize(28, 28);
    return dugme;
}

} // namespace

IzgaraSayfalayici::IzgaraSayfalayici(QAbstractItemView &izgara, Alan alan)
    : mIzgara(izgara)
    , mAlan(std::move(alan))
{
}

bool IzgaraSayfalayici::geri()
{
    // With no current row the row is -1, so this asks for -2 and git refuses.
    return git(mIzgara.currentIndex().row() - 1);
}

bool IzgaraSayfalayici::ileri()
{
    QAbstractItemModel *model = mIzgara.model();
    const int sonraki = mIzgara.currentIndex().row() + 1;
    // Past the last loaded row the model may load more, and git reads rowCount again, so the step
    // succeeds if the fetch added rows. With no current row, sonraki is 0 and the first row is
    // chosen.
    if (sonraki >= model->rowCount() && model->canFetchMore({}))
        model->fetchMore({});
    return git(sonraki);
}

bool IzgaraSayfalayici::git(int satir)
{
    QAbstractItemModel *model = mIzgara.model();
    if (satir < 0 || satir >= model->rowCount())
        return false;
    // The column is kept; an invalid current index has column -1, so max falls back to column 0.
    mIzgara.setCurrentIndex(model->index(satir, std::max(0, mIzgara.currentIndex().column())));
    return true;
}

QString IzgaraSayfalayici::stokKodu() const
{
    return mAlan(mIzgara.currentIndex().row(), QStringLiteral("stok_kodu")).toString();
}

QString IzgaraSayfalayici::stokAdi() const
{
    return mAlan(mIzgara.currentIndex().row(), QStringLiteral("stok_adi")).toString();
}

TfrmStokResim::TfrmStokResim(Database &db, const QString &stokKodu, const QString &stokAdi,
                             ResimSayfalayici *sayfalayici, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , mDb(db)
    , mSayfalayici(sayfalayici)
    , mEdtStokKodu(saltOkunurAlan(QStringLiteral("edtStokKodu"), QString(), this))
    , mEdtStokAdi(saltOkunurAlan(QStringLiteral("edtStokAdi"), QString(), this))
    , mPgResimler(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmStokResim"));
    new ArkaplanSuruklemesi(*this);
    setWindowTitle(QStringLiteral("Stok Resim"));
    setModal(true);

    auto *btnGeri = okDugmesi(Qt::LeftArrow, QStringLiteral("Geri"), "btnGeri", this);
    auto *btnIleri = okDugmesi(Qt::RightArrow, QStringLiteral("İleri"), "btnIleri", this);
    connect(btnGeri, &QToolButton::clicked, this, &TfrmStokResim::Geri);
    connect(btnIleri, &QToolButton::clicked, this, &TfrmStokResim::Ileri);
    // A null sayfalayici converts to false, which leaves both arrows disabled.
    btnGeri->setEnabled(mSayfalayici);
    btnIleri->setEnabled(mSayfalayici);

    mEdtStokKodu->setFixedWidth(170);
    mPgResimler->setObjectName(QStringLiteral("pgResimler"));
    mPgResimler->setDocumentMode(true);

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmStokResim::accept);

    auto *ust = new QHBoxLayout;
    ust->addWidget(btnGeri);
    ust->addWidget(btnIleri);
    ust->addSpacing(8);
    ust->addWidget(mEdtStokKodu);
    ust->addWidget(mEdtStokAdi, 1);

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnTamam);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(ust);
    layout->addWidget(mPgResimler, 1);
    layout->addLayout(alt);
    resize(640, 560);
    btnTamam->setFocus();

    // Loading comes last, so a DbError leaves the constructor only after all widgets exist.
    yukle(stokKodu, stokAdi);
}

void TfrmStokResim::Geri()
{
    sayfala(false);
}

void TfrmStokResim::Ileri()
{
    sayfala(true);
}

void TfrmStokResim::sayfala(bool ileri)
{
    if (!mSayfalayici)
        return;
    // Pages are removed before the move; if the following read throws, the dialog is left with no
    // pages.
    sayfalariSil();
    // At either end the list stays: the same product loads again.
    if (ileri)
        mSayfalayici->ileri();
    else
        mSayfalayici->geri();
    yukle(mSayfalayici->stokKodu(), mSayfalayici->stokAdi());
}

void TfrmStokResim::sayfalariSil()
{
    while (mPgResimler->count() > 0) {
        QWidget *sayfa = mPgResimler->widget(0);
        // removeTab does not delete the page, so it is deleted here; index 0 always holds the next
        // page left.
        mPgResimler->removeTab(0);
        delete sayfa;
    }
}

void TfrmStokResim::yukle(const QString &stokKodu, const QString &stokAdi)
{
    mEdtStokKodu->setText(stokKodu);
    mEdtStokAdi->setText(stokAdi);
    // The cursor goes to 0 so a long code or name shows its beginning.
    mEdtStokKodu->setCursorPosition(0);
    mEdtStokAdi->setCursorPosition(0);

    for (const UrunResmi &kayit : UrunSorgulari::resimler(mDb, stokKodu)) {
        auto *resim = new ResimAlani;
        resim->setObjectName(QStringLiteral("imgResim"));
        const QByteArray bicim = resimBicimi(kayit.uzanti);
        // A picture of an unlisted kind still gets a tab, left without an image.
        if (!bicim.isEmpty())
            resim->yukle(kayit.veri, bicim);
        // The number is taken before adding, so the first tab is "Resim 1".
        mPgResimler->addTab(resim, QStringLiteral("Resim %1").arg(mPgResimler->count() + 1));
    }
    // Points back to the first page after paging.
    if (mPgResimler->count() > 0)
        mPgResimler->setCurrentIndex(0);
}

} // namespace b2b
