/*
 * Shows one error's details in read-only fields and lets the user mail the report, save it as
 * HTML, carry on or quit. The constructor only builds the layout; the time of occurrence is
 * stamped each time the window is shown, so the mailed or saved report and bilgi() read after
 * exec() all carry that time. Mailing and saving close the window with Accepted only when they
 * succeed; a failure or a cancelled file question leaves it open, so the user can still choose
 * another way out.
 */
#include "tfrmhata.h"

#include "core/hatamailayarlari.h"
#include "core/messageservice.h"
#include "core/tmailsend.h"
#include "core/tproperties.h"
#include "pencereparcalari.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace b2b {

namespace {

// The default file question: an empty answer means cancelled, and a name typed without any
// extension gets ".html", so "rapor" becomes "rapor.html" while "rapor.txt" is kept as typed.
QString dosyaSor(QWidget *parent)
{
    QString dosya = QFileDialog::getSaveFileName(parent, QString(), QString(), QStringLiteral("*.html (*.html)"));
    if (!dosya.isEmpty() && QFileInfo(dosya).suffix().isEmpty())
        dosya += QStringLiteral(".html");
    return dosya;
}

} // namespace

// mDosyaSorusu starts as dosyaSor and can be swapped through setDosyaSorusu, so kaydet can run
// without a real file dialog.
TfrmHata::TfrmHata(const HataBilgisi &bilgi, const TProperties &props, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , mBilgi(bilgi)
    , mProps(props)
    , mDosyaSorusu(dosyaSor)
{
    setObjectName(QStringLiteral("frmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    resize(432, 448);

    auto *alanlar = new QFormLayout;
    alanlar->addRow(QStringLiteral("Hatayı Gönderen"),
                    saltOkunurAlan(QStringLiteral("edtSenderClassName"), bilgi.gonderenSinif, this));
    alanlar->addRow(QStringLiteral("Sınıf Adı"), saltOkunurAlan(QStringLiteral("edtClassName"), bilgi.hataSinifi, this));
    alanlar->addRow(QStringLiteral("Başlık"), saltOkunurAlan(QStringLiteral("edtCaption"), bilgi.baslik, this));
    alanlar->addRow(QStringLiteral("Program Versiyonu"),
                    saltOkunurAlan(QStringLiteral("edtVersion"), bilgi.versiyon, this));
    // Left empty here; the pointer is kept so showEvent can write the time into it.
    mOlusumZamani = saltOkunurAlan(QStringLiteral("edtOlusumZamani"), QString(), this);
    alanlar->addRow(QStringLiteral("Oluşum Zamanı"), mOlusumZamani);

    auto *hata = new QPlainTextEdit(bilgi.hataAciklamasi, this);
    hata->setObjectName(QStringLiteral("mmHata"));
    hata->setReadOnly(true);

    const auto dugme = [this](const QString &name, const QString &text, void (TfrmHata::*slot)()) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        // With autoDefault off on every button, Enter goes to Devam, the one default button,
        // rather than to whichever button has the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    auto *devam = dugme(QStringLiteral("btnDevam"), QStringLiteral("Devam"), &TfrmHata::accept);
    devam->setDefault(true);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(dugme(QStringLiteral("btnHataGonder"), QStringLiteral("Hata Gönder"), &TfrmHata::hataGonder));
    dugmeler->addWidget(dugme(QStringLiteral("btnKaydet"), QStringLiteral("Kaydet"), &TfrmHata::kaydet));
    dugmeler->addStretch();
    dugmeler->addWidget(devam);
    dugmeler->addWidget(dugme(QStringLiteral("btnCikis"), QStringLiteral("Çıkış"), &TfrmHata::cikis));

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(alanlar);
    duzen->addWidget(new QLabel(QStringLiteral("Hata açıklaması"), this));
    duzen->addWidget(hata, 1);
    duzen->addLayout(dugmeler);
    devam->setFocus();
}

void TfrmHata::showEvent(QShowEvent *event)
{
    // Stamped on every show and stored in mBilgi as well, since HataRaporu(mBilgi) builds both the
    // mail and the saved file from it.
    mBilgi.olusumZamani = hataZamani(QDateTime::currentDateTime());
    mOlusumZamani->setText(mBilgi.olusumZamani);
    QDialog::showEvent(event);
}

void TfrmHata::hataGonder()
{
    // A failed send only warns; the window stays open so the report can still be saved instead.
    if (!raporuGonder()) {
        MesajGoster(QStringLiteral("Hata gönderilemedi"), MesajTuru::Dikkat);
        return;
    }
    MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), MesajTuru::Olumlu);
    accept();
}

bool TfrmHata::raporuGonder() const
{
    // The wait cursor is pushed once, and the guard pops it on every exit, the return inside try
    // and the catch alike, so the override stack stays balanced.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto imleciBirak = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        const HataMailAyarlari hesap = HataMailAyarlari::oku(mProps);
        TMailSend mail(hesap.host, mBilgi.company + QStringLiteral(" - Dravelo"), hesap.sifre, hesap.kullanici);
        mail.setPort(hesap.port);
        mail.setDuzMetin(hesap.duzMetin);
        return mail.SendMesaj(hesap.alici, QStringLiteral("Hata Kaydı"), HataRaporu(mBilgi));
    } catch (const std::exception &) {
        // A Pass that does not decipher is one more way the report cannot go out.
        return false;
    }
}

void TfrmHata::kaydet()
{
    // An empty name means the question was cancelled: nothing is written and the window stays
    // open.
    const QString dosya = mDosyaSorusu(this);
    if (dosya.isEmpty())
        return;
    // The window closes after the report is handed to HataRaporunuKaydet.
    HataRaporunuKaydet(dosya, HataRaporu(mBilgi));
    accept();
}

} // namespace b2b
