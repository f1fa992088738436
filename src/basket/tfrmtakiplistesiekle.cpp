/*
 * Records that the current customer waits for one product, with a wanted quantity. The constructor
 * shows the code and the name read-only beside a bounded quantity box; takibeEkle stores the entry
 * through TakipListesi::ekle under the user's CariKodu and the product code kept from
 * construction.
 */
#include "tfrmtakiplistesiekle.h"

#include "siparisekleme.h"
#include "takiplistesi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace b2b {

TfrmTakipListesiEkle::TfrmTakipListesiEkle(Database &db, const TProgramUser &user, const QString &fStokKodu,
                                           const QString &fStokAdi, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mUser(user)
    , mStokKodu(fStokKodu)
{
    setObjectName(QStringLiteral("TfrmTakipListesiEkle"));
    setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
    setMinimumWidth(420);
    auto *duzen = new QVBoxLayout(this);
    auto *urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"));
    auto *urunForm = new QFormLayout(urun);
    // Both read-only rows are built from title and value pairs in one loop.
    for (const auto &[baslik, deger] : {std::pair{QStringLiteral("Stok Kodu"), fStokKodu},
                                        std::pair{QStringLiteral("Ürün Adı"), fStokAdi}}) {
        auto *kutu = new QLineEdit(deger);
        kutu->setReadOnly(true);
        urunForm->addRow(baslik, kutu);
    }
    duzen->addWidget(urun);
    auto *siparis = new QGroupBox(QStringLiteral("Sipariş Miktarı"));
    auto *siparisForm = new QFormLayout(siparis);
    mMiktar = new QSpinBox;
    mMiktar->setObjectName(QStringLiteral("edtMiktar"));
    // Zero is allowed; the upper bound is the shared kEnCokMiktar.
    mMiktar->setRange(0, kEnCokMiktar);
    siparisForm->addRow(QStringLiteral("Miktar"), mMiktar);
    duzen->addWidget(siparis);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto *ekle = new QPushButton(QStringLiteral("Takibe Ekle"));
    ekle->setObjectName(QStringLiteral("btnSepeteEkle"));
    auto *iptal = new QPushButton(QStringLiteral("İptal"));
    iptal->setObjectName(QStringLiteral("btnIptal"));
    dugmeler->addWidget(ekle);
    dugmeler->addWidget(iptal);
    duzen->addLayout(dugmeler);
    connect(ekle, &QPushButton::clicked, this, &TfrmTakipListesiEkle::takibeEkle);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts on the quantity so typing goes straight into it.
    mMiktar->setFocus();
}

void TfrmTakipListesiEkle::takibeEkle()
{
    // Only the ZatenVar result shows a warning; any other result closes without a message, and
    // accept runs either way.
    if (TakipListesi::ekle(mDb, mUser.CariKodu, mStokKodu, mMiktar->value()) == TakipListesi::Ekleme::ZatenVar)
        MesajGoster(kTakipteMesaji, MesajTuru::Uyari);
    accept();
}

} // namespace b2b
