#pragma once

#include "core/hataraporu.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace b2b {

class TProperties;

/**
 * The error window "Hata": shows an error that escaped an operation and lets the user mail
 * or save the report, carry on, or quit. exec() gives Cikis when the program must end.
 */
class TfrmHata : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Cikis = QDialog::Accepted + 1;

    /** Asks for the report's file name; empty when cancelled. */
    using DosyaSorusu = std::function<QString(QWidget *parent)>;

    /** bilgi's Oluşum Zamanı is filled when the window is shown; props gives the mail account. */
    TfrmHata(const HataBilgisi &bilgi, const TProperties &props, QWidget *parent = nullptr);

    const HataBilgisi &bilgi() const { return mBilgi; }
    void setDosyaSorusu(DosyaSorusu soru) { mDosyaSorusu = std::move(soru); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void hataGonder();
    void kaydet();
    void cikis() { done(Cikis); }
    bool raporuGonder() const;

    HataBilgisi mBilgi;
    const TProperties &mProps;
    DosyaSorusu mDosyaSorusu;
    QLineEdit *mOlusumZamani = nullptr;
};

} // namespace b2b
