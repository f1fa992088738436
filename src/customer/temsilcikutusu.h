#pragma once

#include <QGroupBox>

class QLabel;

namespace b2b {

class Database;

/**
 * The representative box grpTemsilci: name, mobile number and e-mail of the customer's
 * representative, and a picture that asks for a message to him.
 */
class TemsilciKutusu : public QGroupBox
{
    Q_OBJECT
public:
    explicit TemsilciKutusu(QWidget *parent = nullptr);

    /** Shows the representative when TB_PLSKAYIT knows the code, else hides the box. Throws DbError. */
    bool yukle(Database &db, const QString &plasiyerKodu);

signals:
    void mesajIstendi();

private:
    QLabel *mAd = nullptr;
    QLabel *mTelefon = nullptr;
    QLabel *mEposta = nullptr;
};

} // namespace b2b
