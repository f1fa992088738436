/*
 * Builds and runs the login dialog: a logo, the code and password fields, the Local and remember
 * boxes, buttons, and links for the port check and help. On first show it fills the fields from
 * HatirlananGiris and loads a downloaded or drawn logo. Giriş and every other close meet in
 * kapatmayiDene, which blocks re-entry and sets the connection mode. For Giriş it also runs the
 * optional update hook and then GirisDenetimi's login test, turning the result into a message and
 * a close-or-stay decision. Every close passes through done, which stores the boxes and the
 * password.
 */
#include "tfrmgirisekrani.h"

#include "core/programstate.h"
#include "tfrmtransfer.h"

#include "girisdenetimi.h"
#include "hatirlanangiris.h"
#include "core/messageservice.h"
#include "core/reachability.h"
#include "core/tproperties.h"
#include "core/version.h"
#include "ui/common/tfrmpreloader.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace b2b {

namespace {

// This size is used for the logo label and for the drawn fallback picture; the dialog is also kept
// at least this wide.
constexpr QSize kLogoBoyutu(400, 110);

/** The picture built into the program: the company's short name on the theme's band. */
QPixmap yerlesikLogo(const TProperties &props)
{
    QPixmap resim(kLogoBoyutu);
    QPainter p(&resim);
    QLinearGradient bant(0, 0, 0, kLogoBoyutu.height());
    bant.setColorAt(0, QColor(0x25, 0x8B, 0x8B));
    bant.setColorAt(1, QColor(0x89, 0xE0, 0xE0));
    p.fillRect(resim.rect(), bant);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPointSize(26);
    font.setBold(true);
    p.setFont(font);
    // Cutting 24 pixels off the bottom lifts the name above the centre, and starting the caption's
    // area 50 pixels down puts it below.
    p.drawText(resim.rect().adjusted(0, 0, 0, -24), Qt::AlignCenter, props.CompanyBr());
    font.setPointSize(11);
    font.setBold(false);
    p.setFont(font);
    p.drawText(resim.rect().adjusted(0, 50, 0, 0), Qt::AlignCenter, QStringLiteral("B2B Sipariş"));
    return resim;
}

QLabel *baglanti(const QString &metin, QWidget *parent)
{
    // The label is rich text so that it emits linkActivated on a click or on keyboard activation;
    // only the signal is used, not the link's target.
    auto *etiket = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(metin), parent);
    etiket->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return etiket;
}

} // namespace

TfrmGirisEkrani::TfrmGirisEkrani(TProperties &props, GirisDenetimi &denetim, const KurulumKimligi &kurulum,
                                 ProgramState &durum, TfrmPreloader &preloader, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mProps(props)
    , mDenetim(denetim)
    , mKurulum(kurulum)
    , mDurum(durum)
    , mPreloader(preloader)
{
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));

    mImgLogo = new QLabel(this);
    mImgLogo->setObjectName(QStringLiteral("imgLogo"));
    mImgLogo->setFixedSize(kLogoBoyutu);
    mImgLogo->setScaledContents(true);

    auto *lblVersiyon = new QLabel(QStringLiteral("Versiyon: ") + programVersiyonu(), this);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));

    mEdtKod = new QLineEdit(this);
    mEdtKod->setObjectName(QStringLiteral("edtKullaniciKodu"));
    mEdtSifre = new QLineEdit(this);
    mEdtSifre->setObjectName(QStringLiteral("edtSifre"));
    mEdtSifre->setEchoMode(QLineEdit::Password);

    mChkLocal = new QCheckBox(QStringLiteral("Local"), this);
    mChkLocal->setObjectName(QStringLiteral("chkLocal"));
    // The box is shown only on representative installations, but its state is still read, applied
    // and stored on the others.
    mChkLocal->setVisible(mKurulum.plasiyerKurulumu());
    mChkHatirla = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    mChkHatirla->setObjectName(QStringLiteral("chkSifremiHatirla"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Kodu"), mEdtKod);
    form->addRow(QStringLiteral("Kullanıcı Şifresi"), mEdtSifre);
    auto *kutular = new QHBoxLayout;
    kutular->addWidget(mChkHatirla);
    kutular->addWidget(mChkLocal);
    kutular->addStretch();
    form->addRow(QString(), kutular);

    mBtnGiris = new QPushButton(QStringLiteral("Giriş"), this);
    mBtnGiris->setObjectName(QStringLiteral("btnGiris"));
    // Because this is the default button, Enter in the password field presses it; keyPressEvent
    // only intercepts Enter in the code field.
    mBtnGiris->setDefault(true);
    auto *btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnVazgec->setObjectName(QStringLiteral("btnVazgec"));
    // Giriş and every reject path, Vazgeç included, end in kapatmayiDene; girisIle tells them
    // apart.
    connect(mBtnGiris, &QPushButton::clicked, this, [this] { kapatmayiDene(true); });
    connect(btnVazgec, &QPushButton::clicked, this, &TfrmGirisEkrani::reject);

    auto *lblTerminal = new QLabel(QStringLiteral("Terminal : ") + QString::number(mKurulum.terminalNo), this);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    auto *lnkPort = baglanti(QStringLiteral("Port Kontrol"), this);
    lnkPort->setObjectName(QStringLiteral("lnkPortKontrol"));
    connect(lnkPort, &QLabel::linkActivated, this, &TfrmGirisEkrani::portKontrol);
    auto *lnkYardim = baglanti(QStringLiteral("Yardım"), this);
    lnkYardim->setObjectName(QStringLiteral("lnkYardim"));
    connect(lnkYardim, &QLabel::linkActivated, this, &TfrmGirisEkrani::yardimIstendi);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(mBtnGiris);
    dugmeler->addWidget(btnVazgec);

    auto *alt = new QHBoxLayout;
    alt->addWidget(lblTerminal);
    alt->addStretch();
    alt->addWidget(lnkPort);
    alt->addSpacing(12);
    alt->addWidget(lnkYardim);

    auto *govde = new QVBoxLayout;
    govde->setContentsMargins(16, 8, 16, 12);
    govde->addWidget(lblVersiyon, 0, Qt::AlignRight);
    govde->addLayout(form);
    govde->addLayout(dugmeler);
    govde->addLayout(alt);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mImgLogo);
    layout->addLayout(govde);
    // The fixed size comes from the layout's hint and is widened to the logo's 400 pixels when the
    // hint is narrower.
    setFixedSize(sizeHint().expandedTo(QSize(kLogoBoyutu.width(), 0)));
}

void TfrmGirisEkrani::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show; later shows keep the fields as the user left them.
    if (mGosterildi)
        return;
    mGosterildi = true;
    FormShow();
}

void TfrmGirisEkrani::keyPressEvent(QKeyEvent *event)
{
    // Enter moves on from the code to the password; from the password it presses "Giriş".
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == mEdtKod) {
        mEdtSifre->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmGirisEkrani::FormShow()
{
    mKapanisSerbest = true;
    // With a parent the window is centred on it; otherwise the window system places it.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    girisResmiYukle();
    const HatirlananGiris hatirlanan = HatirlananGiris::oku(mProps);
    // The fields come from the settings. Focus then goes to the code when none was remembered, and
    // otherwise straight to the password.
    mEdtKod->setText(hatirlanan.bayiKodu);
    mChkLocal->setChecked(hatirlanan.local);
    mChkHatirla->setChecked(hatirlanan.sifremiHatirla);
    mEdtSifre->setText(hatirlanan.sifremiHatirla ? hatirlanan.sifre : QString());
    (mEdtKod->text().isEmpty() ? mEdtKod : mEdtSifre)->setFocus();
}

void TfrmGirisEkrani::girisResmiYukle()
{
    const QString adres = mProps.CompanyWeb() + QStringLiteral("/tarvo/giris.jpg");
    // The picture is downloaded only when GirisResmi is set and the address answers; it is saved
    // as Media/Giris.jpg under the program folder.
    if (mProps.GirisResmi() && UrlKontrol(adres)) {
        const QString klasor = mProps.programFolder() + QStringLiteral("/Media");
        const QString dosya = klasor + QStringLiteral("/Giris.jpg");
        QPixmap resim;
        // If any step fails (creating the folder, downloading or loading the file), the code falls
        // through to the drawn logo.
        if (QDir().mkpath(klasor) && HttpIndir(adres, dosya) && resim.load(dosya)) {
            mImgLogo->setPixmap(resim);
            return;
        }
    }
    mImgLogo->setPixmap(yerlesikLogo(mProps));
}

void TfrmGirisEkrani::reject()
{
    kapatmayiDene(false);
}

void TfrmGirisEkrani::kapatmayiDene(bool girisIle)
{
    // A second request while an attempt runs closes the window without a new attempt.
    if (!mKapanisSerbest) {
        // Going through done here means FormClose still stores the boxes and the password.
        done(Rejected);
        return;
    }
    mKapanisSerbest = false;
    // The guard reopens closing on every exit path, including when FormCloseQuery returns false
    // and the window stays open.
    const auto serbest = qScopeGuard([this] { mKapanisSerbest = true; });
    if (FormCloseQuery(girisIle))
        done(mDurum.GirisBasarili ? Accepted : Rejected);
}

bool TfrmGirisEkrani::FormCloseQuery(bool girisIle)
{
    // The flag is cleared first, so every path that does not reach an accepted login leaves it
    // false.
    mDurum.GirisBasarili = false;
    mPreloader.goster(*this);
    const auto bekleme = qScopeGuard([this] { mPreloader.hide(); });
    // The Local choice is applied before the login test, and also when the window is only being
    // closed.
    mProps.setLocalConnection(mChkLocal->isChecked());
    if (!girisIle)
        return true;
    // An update hook that returns true closes the window without a login test, with GirisBasarili
    // left false.
    if (mGuncelleme && mGuncelleme())
        return true;
    const int sonuc = mDenetim.KullaniciGirisTest(mEdtKod->text(), mEdtSifre->text(), mKurulum.girisSekli,
                                                  mKurulum.terminalNo, false);
    return sonucaGoreKapat(sonuc);
}

bool TfrmGirisEkrani::sonucaGoreKapat(int sonuc)
{
    // Returning true closes the window; this covers acceptance and the definition, server and
    // terminal-row problems. Returning false keeps it open for another try after a failed
    // connection, a wrong password or a lockout.
    switch (sonuc) {
    case GirisDenetimi::Kabul:
        // The code and terminal are stored before the customer check, so a refused customer's code
        // is still remembered.
        HatirlananGiris::basariliGirisiYaz(mProps, mEdtKod->text(), mKurulum.terminalNo);
        mDurum.GirisBasarili = true;
        // Customer installations with a loader set must find the customer row; representative
        // installations skip this check.
        if (!mKurulum.plasiyerKurulumu() && mMusteriYukle && !mMusteriYukle(mEdtKod->text())) {
            // Without its customer row a dealer cannot work: the session ends at once.
            mDurum.GirisBasarili = false;
            mDenetim.oturumuKapat();
            MesajGoster(kCariYokMesaji, MesajTuru::Dikkat);
            return true;
        }
        // A login made with the first password marks that a password change must follow.
        if (mDenetim.ilkSifreyleGirdi())
            mDurum.SifreDegistirmeZorunlu = true;
        return true;
    case GirisDenetimi::BaglantiAcilamadi:
        MesajGoster(QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."), MesajTuru::Dikkat);
        return false;
    case GirisDenetimi::TanimSorunu:
        MesajGoster(QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"), MesajTuru::Dikkat);
        return true;
    case GirisDenetimi::SunucuYanitVermiyor:
        MesajGoster(QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile "
                                   "görüşünüz.."),
                    MesajTuru::Dikkat);
        return true;
    case GirisDenetimi::SifreYanlis:
        MesajGoster(QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), MesajTuru::Dikkat);
        // The wrong password is selected so that the next typing replaces it.
        mEdtSifre->selectAll();
        mEdtSifre->setFocus();
        return false;
    case GirisDenetimi::Kilitli:
        MesajGoster(QStringLiteral("Çok sayıda hatalı şifre denemesi yapıldı. Bir süre sonra tekrar deneyiniz..."),
                    MesajTuru::Dikkat);
        return false;
    case GirisDenetimi::SatirYok:
        MesajGoster(QStringLiteral("Terminal Ayarları bulunamadı..."), MesajTuru::Dikkat);
        return true;
    default:
        // Unknown results close the window with no message and with GirisBasarili still false.
        return true;
    }
}

void TfrmGirisEkrani::done(int result)
{
    // FormClose runs before the base done, so every close, accepted or not, stores the boxes and
    // the password.
    FormClose();
    QDialog::done(result);
}

void TfrmGirisEkrani::FormClose()
{
    HatirlananGiris::kapanistaYaz(mProps, mChkLocal->isChecked(), mChkHatirla->isChecked(), mEdtSifre->text());
}

void TfrmGirisEkrani::portKontrol()
{
    // The port window is modal, so the login window waits until it closes.
    TfrmTransfer pencere(mProps, this);
    pencere.exec();
}

} // namespace b2b
