#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;

namespace b2b {

/**
 * The presence client: tells the presence service who is logged in on this workstation
 * and keeps the line alive with "PNG". Nothing is ever read back; every failure is silent
 * and the next tick tries again.
 */
class VarlikIstemcisi : public QObject
{
    Q_OBJECT
public:
    explicit VarlikIstemcisi(QObject *parent = nullptr);
    ~VarlikIstemcisi() override;

    /** Connects to host:port and sends the registration line (CR LF added). */
    void kaydol(const QString &host, quint16 port, const QString &satir);
    /** Sends "PNG"; a failure disconnects, so the next registration starts afresh. */
    void pingGonder();
    bool bagli() const;
    void kes();

private:
    void gonder(const QString &satir);

    QTcpSocket *mSoket;
};

} // namespace b2b
