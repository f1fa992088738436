/*
 * A selection bar with an order number, a customer code, a branch combo, a decisions checkbox and
 * a "Stokları Getir" button. Leaving either text field runs a check against the central database
 * that moves focus back to the field when the value is unknown. A valid order can also fill in its
 * customer when mCarisiniYaz is set. degisti is emitted when the user types or picks a value from
 * a lookup. The getters return trimmed texts and the branch as a number.
 */
#include "siparissecimi.h"

#include "sevklisteleri.h"

#include "core/rehberkatalogu.h"
#include "ui/common/pencereparcalari.h"
#include "ui/common/trehber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace b2b {

SiparisSecimi::SiparisSecimi(Database &merkez, bool cokluSube, QWidget *parent)
    : QWidget(parent)
    , mMerkez(merkez)
    , mBelgeNo(adliKutu(QStringLiteral("edtBelgeNo")))
    , mCariKodu(adliKutu(QStringLiteral("edtCariKodu")))
    , mSube(new QComboBox)
    , mBakiyeIslem(new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir")))
{
    // Each "..." button opens a lookup of the given type. A cancelled lookup leaves the field
    // alone. A pick writes the text, emits degisti and then editingFinished, so the same check
    // runs as after typing.
    const auto rehberDugmesi = [this](QLineEdit *hedef, TRehberListType tur) {
        auto *d = new QToolButton;
        d->setText(QStringLiteral("..."));
        connect(d, &QToolButton::clicked, this, [this, hedef, tur] {
            QString secilen;
            TRehber::RehberCreate(mMerkez, tur, false, secilen, {}, this);
            if (secilen.isEmpty())
                return;
            hedef->setText(secilen);
            emit degisti();
            hedef->setFocus();
            emit hedef->editingFinished();
        });
        return d;
    };
    mSube->setObjectName(QStringLiteral("cmbSubeKodu"));
    // The branch list is loaded once, here, and never refreshed. A DbError from subeler escapes
    // this constructor.
    mSube->addItems(SevkListeleri::subeler(mMerkez, cokluSube));
    mBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    auto *getirDugmesi = new QPushButton(QStringLiteral("Stokları Getir"));
    getirDugmesi->setObjectName(QStringLiteral("btnStokGetir"));
    connect(getirDugmesi, &QPushButton::clicked, this, &SiparisSecimi::getir);
    connect(mBelgeNo, &QLineEdit::editingFinished, this, &SiparisSecimi::belgeNoKontrol);
    connect(mCariKodu, &QLineEdit::editingFinished, this, &SiparisSecimi::cariKontrol);
    // textEdited fires only on user typing, so setText in setCari, belgeNoKontrol and temizle does
    // not emit degisti.
    connect(mBelgeNo, &QLineEdit::textEdited, this, &SiparisSecimi::degisti);
    connect(mCariKodu, &QLineEdit::textEdited, this, &SiparisSecimi::degisti);

    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(new QLabel(QStringLiteral("Sipariş No")));
    duzen->addWidget(mBelgeNo);
    duzen->addWidget(rehberDugmesi(mBelgeNo, TRehberListType::rbMusteriSiparis));
    duzen->addSpacing(8);
    duzen->addWidget(new QLabel(QStringLiteral("Cari Kodu")));
    duzen->addWidget(mCariKodu);
    duzen->addWidget(rehberDugmesi(mCariKodu, TRehberListType::rbCari));
    duzen->addSpacing(8);
    duzen->addWidget(new QLabel(QStringLiteral("Şube Kodu")));
    duzen->addWidget(mSube);
    duzen->addSpacing(8);
    duzen->addWidget(mBakiyeIslem);
    duzen->addWidget(getirDugmesi);
    duzen->addStretch();
}

QString SiparisSecimi::belgeNo() const
{
    return mBelgeNo->text().trimmed();
}

QString SiparisSecimi::cariKodu() const
{
    return mCariKodu->text().trimmed();
}

int SiparisSecimi::subeKodu() const
{
    // A non-numeric or empty combo text gives 0.
    return mSube->currentText().toInt();
}

bool SiparisSecimi::bakiyeIslemleri() const
{
    return mBakiyeIslem->isChecked();
}

void SiparisSecimi::setBakiyeIslemleri(bool acik)
{
    mBakiyeIslem->setChecked(acik);
}

void SiparisSecimi::setCari(const QString &kod)
{
    mCariKodu->setText(kod);
    // setText does not emit editingFinished, so the customer check is run directly here.
    cariKontrol();
}

void SiparisSecimi::temizle()
{
    // The branch and the checkbox are left as they are.
    mBelgeNo->clear();
    mCariKodu->clear();
    mCariKodu->setFocus();
}

void SiparisSecimi::belgeNoOdakla()
{
    mBelgeNo->setFocus();
}

void SiparisSecimi::cariOdakla()
{
    mCariKodu->setFocus();
}

void SiparisSecimi::belgeNoKontrol()
{
    if (belgeNo().isEmpty())
        return;
    const QString cari = SevkListeleri::siparisCarisi(mMerkez, belgeNo());
    // An unknown order sends focus back to the order field and leaves the customer field alone.
    if (cari.isEmpty()) {
        mBelgeNo->setFocus();
        return;
    }
    // When mCarisiniYaz is false, a valid order leaves the customer field as it is.
    if (!mCarisiniYaz)
        return;
    mCariKodu->setText(cari);
    mCariKodu->setFocus();
}

void SiparisSecimi::cariKontrol()
{
    // An empty code is not checked. An unknown code keeps its text, and focus returns to the
    // field.
    if (!cariKodu().isEmpty() && !SevkListeleri::cariKarti(mMerkez, cariKodu()))
        mCariKodu->setFocus();
}

} // namespace b2b
