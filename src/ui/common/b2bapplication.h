#pragma once

#include <QApplication>

namespace b2b {

class HataYakalayici;

/** The application object: every std::exception escaping an event handler reaches the handler. */
class B2bApplication : public QApplication
{
    Q_OBJECT
public:
    B2bApplication(int &argc, char **argv);

    /** Until one is installed, errors go to standard error. */
    void setHataYakalayici(HataYakalayici *yakalayici) { mHataYakalayici = yakalayici; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    HataYakalayici *mHataYakalayici = nullptr;
};

} // namespace b2b
