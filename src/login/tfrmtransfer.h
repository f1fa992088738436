#pragma once

#include <QDialog>

class QLabel;

namespace b2b {

class TProperties;

/** "Port Kontrol": whether the presence service's port and the database port answer. */
class TfrmTransfer : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTransfer(const TProperties &props, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void durumGoster(QLabel *acik, QLabel *kapali, bool portAcik);

    const TProperties &mProps;
    QLabel *mImgTarvoON;
    QLabel *mImgTarvoOFF;
    QLabel *mImgSQLON;
    QLabel *mImgSQLOFF;
};

} // namespace b2b
