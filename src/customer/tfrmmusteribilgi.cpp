/*
 * Shows the current customer's title, address, province and district, and telephone as read-only
 * line edits in a form, in a modal dialog whose "Tamam" button accepts it.
 */
#include "tfrmmusteribilgi.h"

#include "core/tprogramuser.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    setObjectName(QStringLiteral("frmMusteriBilgi"));
    setModal(true);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto kutu = [this, form](const QString &baslik, const QString &deger) {
        auto *edit = new QLineEdit(deger, this);
        edit->setReadOnly(true);
        // Puts the cursor at the start, so long values show their beginning.
        edit->setCursorPosition(0);
        form->addRow(baslik, edit);
    };
    kutu(QStringLiteral("Müşteri Ünvanı"), user.Cariisim);
    kutu(QStringLiteral("Müşteri Adresi"), user.CariAdres);
    // Province and district share one field, joined with " / ".
    kutu(QStringLiteral("İl / İlçe"), user.CariIl + QStringLiteral(" / ") + user.CariIlce);
    kutu(QStringLiteral("Telefon"), user.CariTel);

    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(tamam, 0, Qt::AlignRight);
    setMinimumWidth(460);
}

} // namespace b2b
