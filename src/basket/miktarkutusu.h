#pragma once

#include <QDoubleSpinBox>

namespace b2b {

/**
 * The basket line's quantity: the user types whole numbers up to a limit, while a stored
 * quantity that other writers left fractional or larger is shown and kept exactly as it is.
 */
class MiktarKutusu : public QDoubleSpinBox
{
    Q_OBJECT
public:
    MiktarKutusu(int enCok, QWidget *parent = nullptr);

    /** Shows a stored quantity as it is; the limit then reaches at least up to it. */
    void kayitliMiktariGoster(double miktar);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;

private:
    const int mEnCok;
    /** The stored quantity's text: the one input besides typed whole numbers that is taken. */
    QString mKayitliMetin;
};

} // namespace b2b
