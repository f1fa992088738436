#pragma once

#include "sifredegisimi.h"

#include <QDialog>

class QLineEdit;

namespace b2b {

/** "Şifre Değiştirme"; in mandatory mode it closes only after the password was changed. */
class TfrmUserPasswordChange : public QDialog
{
    Q_OBJECT
public:
    TfrmUserPasswordChange(Database &db, const TProgramUser &user, bool zorunlu, QWidget *parent = nullptr);

    bool Zorunlu() const { return mZorunlu; }

public slots:
    /** İptal, Escape and the window's close button all come here. */
    void reject() override;

private:
    void tamam();
    bool kapanabilir();

    SifreDegisimi mDegisim;
    bool mZorunlu;
    QLineEdit *mEdtEski;
    QLineEdit *mEdtYeni;
    QLineEdit *mEdtTekrar;
};

} // namespace b2b
