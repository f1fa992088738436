#pragma once

#include <QDialog>
#include <QList>

namespace b2b {

/** The shortcut help window "Tuş Bilgisi". */
class TfrmTusBilgisi : public QDialog
{
    Q_OBJECT
public:
    struct Satir
    {
        QString tuslar;
        QString aciklama;
    };

    /** genel for everybody; plasiyer, when not empty, as a second column for representatives. */
    TfrmTusBilgisi(const QList<Satir> &genel, const QList<Satir> &plasiyer, QWidget *parent = nullptr);
};

} // namespace b2b
