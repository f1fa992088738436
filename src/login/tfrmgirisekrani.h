#pragma once

#include "core/kurulumkimligi.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace b2b {

class GirisDenetimi;
class TProperties;
class TfrmPreloader;
struct ProgramState;

/**
 * The login window. "Giriş" runs the login test and acts on its result; any other way of
 * closing it leaves GirisBasarili clear, so the program ends.
 */
class TfrmGirisEkrani : public QDialog
{
    Q_OBJECT
public:
    TfrmGirisEkrani(TProperties &props, GirisDenetimi &denetim, const KurulumKimligi &kurulum, ProgramState &durum,
                    TfrmPreloader &preloader, QWidget *parent = nullptr);

    /**
     * Makes an accepted customer login the current customer (customer installations); false
     * when the server has no customer row for the code, which refuses the login.
     */
    void setMusteriYukle(std::function<bool(const QString &cariKodu)> musteriYukle) { mMusteriYukle = std::move(musteriYukle); }
    /** Offers a newer version before the login; true when the update ran and the window is to close. */
    void setGuncelleme(std::function<bool()> guncelleme) { mGuncelleme = std::move(guncelleme); }

signals:
    /** "Yardım": the remote-support program. */
    void yardimIstendi();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    QWidget *logoOlustur();
    void FormShow();
    void girisResmiYukle();
    void kapatmayiDene(bool girisIle);
    bool FormCloseQuery(bool girisIle);
    bool sonucaGoreKapat(int sonuc);
    void FormClose();
    void portKontrol();

    TProperties &mProps;
    GirisDenetimi &mDenetim;
    const KurulumKimligi mKurulum;
    ProgramState &mDurum;
    TfrmPreloader &mPreloader;
    std::function<bool(const QString &)> mMusteriYukle;
    std::function<bool()> mGuncelleme;
    bool mKapanisSerbest = true;
    bool mGosterildi = false;

    QLabel *mImgLogo = nullptr;
    QLineEdit *mEdtKod = nullptr;
    QLineEdit *mEdtSifre = nullptr;
    QCheckBox *mChkLocal = nullptr;
    QCheckBox *mChkHatirla = nullptr;
    QPushButton *mBtnGiris = nullptr;
};

} // namespace b2b
