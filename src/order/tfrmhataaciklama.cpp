/*
 * Shows why an order's transfer failed, as read-only text, and gives two ways out: "Tekrar Dene"
 * passes the order number to SiparisOnayi::tekrarDene and then accepts, while "İptal" rejects.
 */
#include "tfrmhataaciklama.h"

#include "siparisonayi.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

TfrmHataAciklama::TfrmHataAciklama(Database &db, int siparisNo, const QString &hata, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mSiparisNo(siparisNo)
{
    setObjectName(QStringLiteral("frmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    setModal(true);
    auto *metin = new QPlainTextEdit(hata);
    metin->setObjectName(QStringLiteral("memHata"));
    metin->setReadOnly(true);
    auto *dugmeler = new QDialogButtonBox;
    // An ActionRole button makes the box emit neither accepted nor rejected, so the dialog closes
    // only through the accept in tekrarDene.
    auto *tekrar = dugmeler->addButton(QStringLiteral("Tekrar Dene"), QDialogButtonBox::ActionRole);
    tekrar->setObjectName(QStringLiteral("btnTekrarDene"));
    dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
    connect(tekrar, &QPushButton::clicked, this, &TfrmHataAciklama::tekrarDene);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(metin);
    duzen->addWidget(dugmeler);
    resize(460, 260);
}

void TfrmHataAciklama::tekrarDene()
{
    // If this throws, accept is never reached and the dialog stays open.
    SiparisOnayi::tekrarDene(mDb, mSiparisNo);
    accept();
}

} // namespace b2b
