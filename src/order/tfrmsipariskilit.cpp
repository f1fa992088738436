/*
 * Builds the lock or unlock dialog for one order, with a read-only order number, the reason box
 * and a password field, and hands the password to SiparisKilidi when Tamam is pressed. The kilitli
 * flag picks the title, whether the reason can be edited, and whether tamam() locks or unlocks.
 */
#include "tfrmsipariskilit.h"

#include "sipariskilidi.h"

#include "core/messageservice.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

TfrmSiparisKilit::TfrmSiparisKilit(Database &db, int siparisNo, bool kilitli, const QString &aciklama, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mSiparisNo(siparisNo)
    , mKilitli(kilitli)
    , mAciklama(new QPlainTextEdit(aciklama))
    , mSifre(new QLineEdit)
{
    setObjectName(QStringLiteral("frmSiparisKilit"));
    setWindowTitle(kilitli ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle"));
    setModal(true);

    auto *no = new QLineEdit(QString::number(siparisNo));
    no->setObjectName(QStringLiteral("edtSiparisNo"));
    no->setReadOnly(true);
    mAciklama->setObjectName(QStringLiteral("edtKilitSebebi"));
    // When the order is already locked, the reason is shown as stored and cannot be changed; only
    // the password is entered.
    mAciklama->setReadOnly(kilitli);
    mAciklama->setFixedHeight(70);
    // The reason is at most 150 characters, as the server keeps it.
    connect(mAciklama, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = mAciklama->toPlainText();
        // Setting the cut text fires textChanged again, but that second pass finds at most
        // AciklamaUzunlugu characters and stops. For example, pasting 200 characters leaves the
        // first 150.
        if (metin.size() > AciklamaUzunlugu) {
            mAciklama->setPlainText(metin.left(AciklamaUzunlugu));
            // setPlainText puts the cursor back at the start, so it is moved to the end to let
            // typing go on where it was.
            mAciklama->moveCursor(QTextCursor::End);
        }
    });
    mSifre->setObjectName(QStringLiteral("edtSifre"));
    mSifre->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Sipariş No"), no);
    form->addRow(QStringLiteral("Kilit Sebebi"), mAciklama);
    form->addRow(QStringLiteral("Şifre"), mSifre);
    auto *dugmeler = new QDialogButtonBox;
    auto *tamam = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
    // Only Tamam is wired to tamam(). The box's accepted signal is not connected, so the dialog
    // closes with success only through the accept() at the end of tamam().
    connect(tamam, &QPushButton::clicked, this, &TfrmSiparisKilit::tamam);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &TfrmSiparisKilit::reject);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler);
    resize(380, sizeHint().height());
    mSifre->setFocus();
}

void TfrmSiparisKilit::tamam()
{
    const QString sifre = mSifre->text();
    if (sifre.isEmpty()) {
        mSifre->setFocus();
        return;
    }
    // Locking uses no return value, so its message follows the call. Unlocking shows its message
    // only when SiparisKilidi::ac returns true.
    if (!mKilitli) {
        SiparisKilidi::kilitle(mDb, mSiparisNo, sifre, mAciklama->toPlainText());
        MesajGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."));
    } else if (SiparisKilidi::ac(mDb, mSiparisNo, sifre)) {
        MesajGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."));
    } else {
        mSifre->setFocus();
        mSifre->selectAll();
        // A wrong password leaves the dialog open with the text selected, ready to be typed again.
        MesajGoster(QStringLiteral("Girdiğiniz şifre hatalı"), MesajTuru::Uyari);
        return;
    }
    accept();
}

} // namespace b2b
