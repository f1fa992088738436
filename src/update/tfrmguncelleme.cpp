/*
 * Runs the wizard's whole sequence in one call, calistir, queued once after the dialog is first
 * shown: the check (unless an offer was passed in), the download with progress, and starting the
 * new copy. The first failure reason is shown and the dialog closes rejected; on success it closes
 * accepted and then calls yenidenBaslat. Cancel goes through reject, which also tells the
 * GuncellemeDenetimi to stop a running download.
 */
#include "tfrmguncelleme.h"

#include "guncelleme.h"
#include "core/messageservice.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace b2b {

TfrmGuncelleme::TfrmGuncelleme(GuncellemeDenetimi &denetim, const QString &calisanVersiyon,
                               const QString &programYolu, std::function<void()> yenidenBaslat,
                               std::optional<GuncellemeBilgisi> bulunan, QWidget *parent)
    : QDialog(parent)
    , mDenetim(denetim)
    , mCalisanVersiyon(calisanVersiyon)
    , mProgramYolu(programYolu)
    , mYenidenBaslat(std::move(yenidenBaslat))
    , mBulunan(std::move(bulunan))
{
    setObjectName(QStringLiteral("frmGuncelleme"));
    setWindowTitle(QStringLiteral("Program Güncelleme"));
    setMinimumWidth(380);

    mLblYeniVersiyon = new QLabel(QStringLiteral("-"), this);
    mLblYeniVersiyon->setObjectName(QStringLiteral("lblYeniVersiyon"));
    mLblDurum = new QLabel(QStringLiteral("Yeni sürüm aranıyor..."), this);
    mLblDurum->setObjectName(QStringLiteral("lblDurum"));
    mPrgIndirme = new QProgressBar(this);
    mPrgIndirme->setObjectName(QStringLiteral("prgIndirme"));
    // A 0..0 range makes the bar a busy indicator until the first progress report gives it a real
    // range.
    mPrgIndirme->setRange(0, 0);
    mBtnIptal = new QPushButton(QStringLiteral("İptal"), this);
    mBtnIptal->setObjectName(QStringLiteral("btnIptal"));
    // The button goes through the overridden reject, so it cancels the download as well as
    // closing.
    connect(mBtnIptal, &QPushButton::clicked, this, &TfrmGuncelleme::reject);

    auto *surumler = new QFormLayout;
    surumler->addRow(QStringLiteral("Kullanılan sürüm:"), new QLabel(calisanVersiyon, this));
    surumler->addRow(QStringLiteral("Yeni sürüm:"), mLblYeniVersiyon);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(surumler);
    duzen->addWidget(mLblDurum);
    duzen->addWidget(mPrgIndirme);
    duzen->addWidget(mBtnIptal, 0, Qt::AlignRight);
}

void TfrmGuncelleme::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Starts by itself, once, after the window has been painted.
    if (!mBasladi) {
        mBasladi = true;
        // Deferred so showEvent returns and the window paints before the long work; mBasladi keeps
        // a second show from starting another run.
        QTimer::singleShot(0, this, &TfrmGuncelleme::calistir);
    }
}

void TfrmGuncelleme::reject()
{
    // Cancelled before closing, so a download waiting inside calistir ends and guncelle returns a
    // failure.
    mDenetim.iptal();
    QDialog::reject();
}

void TfrmGuncelleme::calistir()
{
    // A passed-in offer is used as is; otherwise the server is asked with user input enabled, so
    // Cancel works during the check.
    const auto bilgi = mBulunan ? mBulunan : mDenetim.yeniSurumVar(mCalisanVersiyon, true);
    // Prepared before the branch: with no offer it is the reason shown, a fixed text when sonHata
    // is empty because simply nothing newer was found; with an offer guncelle's result replaces
    // it.
    QString hata = mDenetim.sonHata().isEmpty() ? QStringLiteral("Güncelleme sunucusunda yeni bir sürüm bulunamadı.")
                                                : mDenetim.sonHata();
    if (bilgi) {
        mLblYeniVersiyon->setText(bilgi->versiyon);
        mLblDurum->setText(QStringLiteral("Yeni sürüm indiriliyor..."));
        hata = mDenetim.guncelle(*bilgi, mProgramYolu, [this](qint64 alinan, qint64 toplam) { ilerle(alinan, toplam); });
    }
    if (hata.isEmpty()) {
        mLblDurum->setText(QStringLiteral("Güncelleme tamamlandı, program yeniden başlatılıyor..."));
        // Cancel is disabled while the new copy starts, since the install has already replaced the
        // program.
        mBtnIptal->setEnabled(false);
        hata = mDenetim.yeniSurumuBaslat(mProgramYolu);
    }
    if (!hata.isEmpty()) {
        MesajGoster(hata, MesajTuru::Dikkat);
        reject();
        return;
    }
    // The dialog is accepted before yenidenBaslat runs, so exec has its result set first.
    accept();
    mYenidenBaslat();
}

void TfrmGuncelleme::ilerle(qint64 alinan, qint64 toplam)
{
    // An unknown size keeps the bar busy.
    mPrgIndirme->setRange(0, toplam > 0 ? 1000 : 0);
    if (toplam > 0)
        mPrgIndirme->setValue(int(alinan * 1000 / toplam));
}

} // namespace b2b
