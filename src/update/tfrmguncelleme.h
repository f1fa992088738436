#pragma once

#include "guncelleme.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace b2b {


/**
 * The update wizard "Program Güncelleme". Once shown it asks the update server for a newer
 * version, downloads it with a progress bar, installs it over programYolu and starts it. A
 * failure is shown with its reason and the wizard closes rejected; once the new copy has
 * reported it calls yenidenBaslat and closes accepted. Cancel works throughout.
 */
class TfrmGuncelleme : public QDialog
{
    Q_OBJECT
public:
    /** bulunan: what a check just before found, so the wizard does not ask the server again. */
    TfrmGuncelleme(GuncellemeDenetimi &denetim, const QString &calisanVersiyon, const QString &programYolu,
                   std::function<void()> yenidenBaslat, std::optional<GuncellemeBilgisi> bulunan = std::nullopt,
                   QWidget *parent = nullptr);

public slots:
    /** Closing the wizard also stops a running download. */
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void calistir();
    void ilerle(qint64 alinan, qint64 toplam);

    GuncellemeDenetimi &mDenetim;
    const QString mCalisanVersiyon;
    const QString mProgramYolu;
    std::function<void()> mYenidenBaslat;
    std::optional<GuncellemeBilgisi> mBulunan;
    bool mBasladi = false;

    QLabel *mLblYeniVersiyon = nullptr;
    QLabel *mLblDurum = nullptr;
    QProgressBar *mPrgIndirme = nullptr;
    QPushButton *mBtnIptal = nullptr;
};

} // namespace b2b
