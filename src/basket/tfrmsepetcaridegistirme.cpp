/*
 * Moves the marked lines of a basket scope to another customer. The user types a customer code or
 * picks one from the customer lookup, which is restricted by mKisit. cariKoduKontrol then shows
 * the customer's name, looked up through SepetIslemleri::cariAdi with the user's CariPlasiyerKodu.
 * degistir refuses an empty code or the scope's own customer, asks for confirmation, calls
 * SepetIslemleri::cariDegistir and accepts the dialog.
 */
#include "tfrmsepetcaridegistirme.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "ui/common/trehber.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace b2b {

namespace {

// A read-only line edit used only to show a value.
QLineEdit *saltOkunur(const QString &metin)
{
    auto *kutu = new QLineEdit(metin);
    kutu->setReadOnly(true);
    return kutu;
}

} // namespace

// The current customer's code and name come from user and are shown read-only; only the new code
// can be typed.
TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(Database &db, const TProgramUser &user, const SepetKapsami &kapsam,
                                                 QList<SqlKosulu> kisit, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mUser(user)
    , mKapsam(kapsam)
    , mKisit(std::move(kisit))
{
    setObjectName(QStringLiteral("TfrmSepetCariDegistirme"));
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    setMinimumWidth(460);
    auto *duzen = new QVBoxLayout(this);

    auto *eski = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"));
    auto *eskiForm = new QFormLayout(eski);
    eskiForm->addRow(QStringLiteral("Cari Kod"), saltOkunur(user.CariKodu));
    eskiForm->addRow(QStringLiteral("Cari İsim"), saltOkunur(user.Cariisim));
    duzen->addWidget(eski);

    auto *yeni = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"));
    auto *yeniForm = new QFormLayout(yeni);
    auto *kodSatiri = new QHBoxLayout;
    mYeniKod = new QLineEdit;
    mYeniKod->setObjectName(QStringLiteral("edtYeniCariKod"));
    auto *sec = new QPushButton(QStringLiteral("..."));
    sec->setObjectName(QStringLiteral("btnCariSec"));
    sec->setFixedWidth(32);
    sec->setAutoDefault(false);
    kodSatiri->addWidget(mYeniKod);
    kodSatiri->addWidget(sec);
    yeniForm->addRow(QStringLiteral("Cari Kod"), kodSatiri);
    mYeniAd = saltOkunur(QString());
    mYeniAd->setObjectName(QStringLiteral("edtYeniCariIsim"));
    yeniForm->addRow(QStringLiteral("Cari İsim"), mYeniAd);
    duzen->addWidget(yeni);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto *degistir = new QPushButton(QStringLiteral("Değiştir"));
    degistir->setObjectName(QStringLiteral("btnDegistir"));
    degistir->setAutoDefault(false);
    auto *iptal = new QPushButton(QStringLiteral("İptal"));
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    dugmeler->addWidget(degistir);
    dugmeler->addWidget(iptal);
    duzen->addLayout(dugmeler);

    connect(mYeniKod, &QLineEdit::editingFinished, this, &TfrmSepetCariDegistirme::cariKoduKontrol);
    connect(sec, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::cariSec);
    connect(degistir, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::degistir);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSepetCariDegistirme::cariKoduKontrol()
{
    const QString kod = mYeniKod->text().trimmed();
    // An empty code skips the lookup entirely and clears the name, and it takes the same path as
    // an unknown code.
    const auto ad = kod.isEmpty() ? std::nullopt : SepetIslemleri::cariAdi(mDb, kod, mUser.CariPlasiyerKodu);
    mYeniAd->setText(ad.value_or(QString()));
    if (!ad)
        QTimer::singleShot(0, mYeniKod, [kutu = mYeniKod] { kutu->setFocus(); });
}

void TfrmSepetCariDegistirme::cariSec()
{
    QString kod;
    // The lookup writes the chosen code into kod; an empty kod means the user picked nothing, and
    // the field is left as it was.
    TRehber::RehberCreate(mDb, TRehberListType::rbCari, true, kod, mKisit, this);
    if (kod.isEmpty())
        return;
    mYeniKod->setText(kod);
    // setText does not raise editingFinished, so the name is looked up here by hand.
    cariKoduKontrol();
}

void TfrmSepetCariDegistirme::degistir()
{
    const QString kod = mYeniKod->text().trimmed();
    // The comparison is with the scope's customer, and both cases get the same warning.
    if (kod.isEmpty() || kod == mKapsam.cariKodu) {
        MesajGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), MesajTuru::Uyari);
        return;
    }
    if (!OnayAl(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")))
        return;
    // The user's code goes along with the move.
    SepetIslemleri::cariDegistir(mDb, mKapsam, kod, mUser.KullaniciKodu);
    accept();
}

} // namespace b2b
