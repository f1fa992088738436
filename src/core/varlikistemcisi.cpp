/*
 * Wraps one TCP socket that writes CR LF-terminated UTF-8 lines to the presence service. Every
 * socket error aborts the connection, so bagli turns false and the caller's next kaydol reconnects
 * from scratch.
 */
#include "varlikistemcisi.h"

#include <QTcpSocket>

namespace b2b {

VarlikIstemcisi::VarlikIstemcisi(QObject *parent)
    : QObject(parent)
    , mSoket(new QTcpSocket(this))
{
    connect(mSoket, &QAbstractSocket::errorOccurred, mSoket, &QAbstractSocket::abort);
}

VarlikIstemcisi::~VarlikIstemcisi() = default;

void VarlikIstemcisi::kaydol(const QString &host, quint16 port, const QString &satir)
{
    // Aborting first drops any earlier connection and its queued data before the new attempt.
    mSoket->abort();
    mSoket->connectToHost(host, port);
    // Written while connecting: the socket sends it once the connection is up.
    gonder(satir);
}

void VarlikIstemcisi::pingGonder()
{
    gonder(QStringLiteral("PNG"));
}

bool VarlikIstemcisi::bagli() const
{
    return mSoket->state() == QAbstractSocket::ConnectedState;
}

void VarlikIstemcisi::kes()
{
    if (mSoket->state() != QAbstractSocket::UnconnectedState)
        mSoket->disconnectFromHost();
    // abort closes the socket at once, so it is unconnected when kes returns.
    mSoket->abort();
}

void VarlikIstemcisi::gonder(const QString &satir)
{
    if (mSoket->write(satir.toUtf8() + QByteArrayLiteral("\r\n")) < 0)
        mSoket->abort();
}

} // namespace b2b
