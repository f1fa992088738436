#pragma once

#include <QWidget>

class QLabel;

namespace b2b {

/**
 * The one-row legend above the search grid: the exchange-rate strip, then each indicator's
 * icon with its meaning, and the campaign rows' colour.
 */
class LejantSeridi : public QWidget
{
    Q_OBJECT

public:
    explicit LejantSeridi(QWidget *parent = nullptr);

    /** Shows the exchange-rate strip with the two rates; hidden until then. */
    void setDovizKurlari(double euro, double dolar);
    /** Caption of lblStokDurumInfoArayiniz, which the "3ARA" hint repeats. */
    void setArayinizMetni(const QString &metin);
    QString arayinizMetni() const;
    /** On: the in-stock and not-in-stock equivalents panels; off: the plain one. */
    void setMuadilVarYok(bool acik);
    void setKampanyaRengi(const QColor &renk);

private:
    QWidget *mDovizKurlari;
    QLabel *mEuro;
    QLabel *mDolar;
    QLabel *mArayiniz;
    QWidget *mMuadilVar;
    QWidget *mMuadilStokta;
    QWidget *mMuadilStoktaDegil;
    QWidget *mKampanya;
};

} // namespace b2b
