/*
 * Quantity spin box that accepts typed whole numbers up to a fixed limit but can still show and
 * keep a stored value that is fractional or larger. Showing a stored value raises the maximum and
 * remembers its exact text, which validate() then accepts. Values are shown with the fewest
 * decimals needed and no group separators, so the text of whole numbers is plain digits.
 */
#include "miktarkutusu.h"

namespace b2b {

namespace {

/** The server keeps four decimal places. */
constexpr int kOndalik = 4;

} // namespace

MiktarKutusu::MiktarKutusu(int enCok, QWidget *parent)
    : QDoubleSpinBox(parent)
    , mEnCok(enCok)
{
    setDecimals(kOndalik);
    setRange(0, enCok);
}

// The maximum is raised before setValue(), which would otherwise clamp a stored value above the
// limit.
void MiktarKutusu::kayitliMiktariGoster(double miktar)
{
    setMaximum(qMax(double(mEnCok), miktar));
    mKayitliMetin = textFromValue(miktar);
    setValue(miktar);
}

QValidator::State MiktarKutusu::validate(QString &input, int &) const
{
    if (!mKayitliMetin.isEmpty() && input == mKayitliMetin)
        return QValidator::Acceptable;
    if (input.isEmpty())
        return QValidator::Intermediate;
    bool sayi = false;
    const qlonglong deger = input.toLongLong(&sayi);
    // Only digits: no sign, separator or fraction in what the user types.
    if (!sayi || input.front() == QLatin1Char('+') || input.front() == QLatin1Char('-'))
        return QValidator::Invalid;
    return deger <= mEnCok ? QValidator::Acceptable : QValidator::Invalid;
}

QString MiktarKutusu::textFromValue(double value) const
{
    // The shortest text: whole quantities show no decimals.
    QString metin = locale().toString(value, 'f', kOndalik);
    // Group separators are removed so that 1234 shows as digits only, which validate() accepts.
    metin.remove(locale().groupSeparator());
    const QString ayirici = locale().decimalPoint();
    if (metin.contains(ayirici)) {
        // Zeros are trimmed only when a decimal point is present: 3.5000 becomes 3.5 and 3.0000
        // becomes 3, while 100 keeps its zeros.
        while (metin.endsWith(QLatin1Char('0')))
            metin.chop(1);
        if (metin.endsWith(ayirici))
            metin.chop(ayirici.size());
    }
    return metin;
}

double MiktarKutusu::valueFromText(const QString &text) const
{
    return locale().toDouble(text);
}

} // namespace b2b
