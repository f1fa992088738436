/*
 * Shows the password-change dialog: three hidden-text fields with Tamam and İptal, while the rules
 * live in SifreDegisimi. Tamam passes the three texts to degistir. On refusal it shows the message
 * and focuses the named field; on success it accepts. In mandatory mode every reject is refused
 * with a warning until a change succeeds.
 */
#include "tfrmuserpasswordchange.h"

#include "core/messageservice.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

QLineEdit *sifreKutusu(const QString &ad, QWidget *parent)
{
    auto *kutu = new QLineEdit(parent);
    kutu->setObjectName(ad);
    kutu->setEchoMode(QLineEdit::Password);
    kutu->setMinimumWidth(180);
    return kutu;
}

} // namespace

TfrmUserPasswordChange::TfrmUserPasswordChange(Database &db, const TProgramUser &user, bool zorunlu, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mDegisim(db, user)
    , mZorunlu(zorunlu)
    , mEdtEski(sifreKutusu(QStringLiteral("edtEskiSifre"), this))
    , mEdtYeni(sifreKutusu(QStringLiteral("edtYeniSifre"), this))
    , mEdtTekrar(sifreKutusu(QStringLiteral("edtSifreTekrar"), this))
{
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Eski Şifre"), mEdtEski);
    form->addRow(QStringLiteral("Yeni Şifre"), mEdtYeni);
    form->addRow(QStringLiteral("Şifre Tekrarı"), mEdtTekrar);

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnTamam, &QPushButton::clicked, this, &TfrmUserPasswordChange::tamam);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmUserPasswordChange::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->addLayout(form);
    layout->addLayout(dugmeler);
}

void TfrmUserPasswordChange::tamam()
{
    const SifreDegisimi::Sonuc sonuc = mDegisim.degistir(mEdtEski->text(), mEdtYeni->text(), mEdtTekrar->text());
    if (!sonuc.degisti) {
        MesajGoster(sonuc.mesaj, MesajTuru::Dikkat);
        QLineEdit *odak = sonuc.odak == SifreDegisimi::Alan::Eski   ? mEdtEski
                          : sonuc.odak == SifreDegisimi::Alan::Yeni ? mEdtYeni
                                                                    : mEdtTekrar;
        odak->setFocus();
        return;
    }
    MesajGoster(sonuc.mesaj, MesajTuru::Olumlu);
    // The mandatory flag is cleared before accept, so Zorunlu() reports false to the caller after
    // a successful change.
    mZorunlu = false;
    accept();
}

bool TfrmUserPasswordChange::kapanabilir()
{
    if (!mZorunlu)
        return true;
    // In mandatory mode the warning is shown and the close is refused.
    MesajGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), MesajTuru::Dikkat);
    return false;
}

void TfrmUserPasswordChange::reject()
{
    // When kapanabilir refuses, the reject is swallowed, so none of those ways closes the window.
    if (kapanabilir())
        QDialog::reject();
}

} // namespace b2b
