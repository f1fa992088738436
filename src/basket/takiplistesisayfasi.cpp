/*
 * Shows a follow list in a grid tab, in one of two kinds chosen at construction. The customer kind
 * has a delete menu and a double click that passes the product code to the sepeteEkle callback.
 * The representatives' kind is reloaded by a "Yenile" button. ac fills the SorguListesiModeli from
 * TakipListesi::liste or tum, and the grid is never edited in place: each change ends in a full
 * reload through ac.
 */
#include "takiplistesisayfasi.h"

#include "onaylilistemodeli.h"
#include "takiplistesi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Builds the column set for each kind: six product columns for a customer, and eleven for
// representatives. The extra columns show the customer, representative, entry time, stock balance
// and list price.
QList<ListeKolonu> kolonlar(TakipListesiSayfasi::Tur tur)
{
    if (tur == TakipListesiSayfasi::Tur::Musteri)
        return {listeKolonu(QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), ListeBicimi::Metin, 130),
                listeKolonu(QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), ListeBicimi::Metin, 260),
                listeKolonu(QStringLiteral("Marka"), QStringLiteral("MARKA")),
                listeKolonu(QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), ListeBicimi::Metin, 120),
                listeKolonu(QStringLiteral("Miktar"), QStringLiteral("MIKTAR"), ListeBicimi::Adet, 60),
                listeKolonu(QStringLiteral("Stok Durumu"), QStringLiteral("STOK_DURUM"), ListeBicimi::Metin, 90)};
    return {listeKolonu(QStringLiteral("Cari Kod"), QStringLiteral("cari_kod")),
            listeKolonu(QStringLiteral("Cari İsim"), QStringLiteral("cari_isim"), ListeBicimi::Metin, 200),
            listeKolonu(QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), ListeBicimi::Metin, 130),
            listeKolonu(QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), ListeBicimi::Metin, 220),
            listeKolonu(QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), ListeBicimi::Metin, 110),
            listeKolonu(QStringLiteral("Plasiyer Kodu"), QStringLiteral("plasiyer_kodu"), ListeBicimi::Metin, 90),
            listeKolonu(QStringLiteral("Kayıt Zamanı"), QStringLiteral("KAYIT_ZAMANI"), ListeBicimi::TarihSaat, 120),
            listeKolonu(QStringLiteral("Marka"), QStringLiteral("MARKA")),
            listeKolonu(QStringLiteral("Stok Bakiye"), QStringLiteral("STOK_BAKIYE"), ListeBicimi::Adet, 80),
            listeKolonu(QStringLiteral("Liste Fiyatı"), QStringLiteral("LISTE_FIAT"), ListeBicimi::Tutar, 90),
            listeKolonu(QStringLiteral("Miktar"), QStringLiteral("MIKTAR"), ListeBicimi::Adet, 60)};
}

} // namespace

TakipListesiSayfasi::TakipListesiSayfasi(Tur tur, Database &db, const TProgramUser &user,
                                         std::function<void(const QString &)> sepeteEkle, QWidget *parent)
    : QWidget(parent)
    , mTur(tur)
    , mDb(db)
    , mUser(user)
    , mSepeteEkle(std::move(sepeteEkle))
{
    auto *duzen = new QVBoxLayout(this);
    mModel = new SorguListesiModeli(kolonlar(tur), this);
    mIzgara = new QTableView;
    mIzgara->setModel(mModel);
    mIzgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    mIzgara->setSelectionMode(QAbstractItemView::SingleSelection);
    mIzgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths come from the column definitions, so kolonlar alone sets both the headers and the
    // layout.
    for (int i = 0; i < mModel->columnCount(); ++i)
        mIzgara->setColumnWidth(i, mModel->kolonlar().at(i).genislik);
    if (tur == Tur::Kontrol) {
        setObjectName(QStringLiteral("TakipListesiKontrol"));
        auto *ust = new QHBoxLayout;
        auto *yenile = new QPushButton(QStringLiteral("Yenile"));
        yenile->setObjectName(QStringLiteral("btnTakipListesiKontrol"));
        // This button is the only way this kind reloads, since gosterildi does not load it.
        connect(yenile, &QPushButton::clicked, this, &TakipListesiSayfasi::ac);
        ust->addWidget(yenile);
        ust->addStretch();
        duzen->addLayout(ust);
    } else {
        setObjectName(QStringLiteral("TakipListesi"));
        // With ActionsContextMenu, the actions added to the grid form its right-click menu.
        mIzgara->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *sil = new QAction(QStringLiteral("Satır Sil"), mIzgara);
        sil->setObjectName(QStringLiteral("MenuItem1"));
        connect(sil, &QAction::triggered, this, &TakipListesiSayfasi::satirSil);
        mIzgara->addAction(sil);
        // Does nothing when no callback was given (the default is empty) or the click fell outside
        // a row.
        connect(mIzgara, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
            if (mSepeteEkle && index.isValid())
                mSepeteEkle(mModel->deger(index.row(), QStringLiteral("STOK_KODU")).toString());
        });
    }
    duzen->addWidget(mIzgara);
}

void TakipListesiSayfasi::ac()
{
    // The customer kind loads by the user's CariKodu and the control kind by CariPlasiyerKodu.
    mModel->doldur(mTur == Tur::Musteri ? TakipListesi::liste(mDb, mUser.CariKodu)
                                        : TakipListesi::tum(mDb, mUser.CariPlasiyerKodu));
}

void TakipListesiSayfasi::satirSil()
{
    const QModelIndex odak = mIzgara->currentIndex();
    // Nothing happens without a current row or when the user declines the question.
    if (!odak.isValid() || !OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    // Deletes the row by the INCKEYNO value the model holds, then reads the list again so the grid
    // shows the server's state.
    TakipListesi::sil(mDb, mModel->deger(odak.row(), QStringLiteral("INCKEYNO")).toInt());
    ac();
}

void TakipListesiSayfasi::gosterildi()
{
    // The representatives' list waits for "Yenile".
    if (mTur == Tur::Musteri)
        ac();
}

} // namespace b2b
