/*
 * Runs a TCP server on loopback for tests. It listens on a port the system picks (read it with
 * port()), counts connections, and appends the bytes of every connection to one buffer that
 * satirlar splits on CR LF. kapat stops listening and aborts only the newest connection.
 */
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace b2b::test {

/** A presence service on loopback that records the lines it receives. */
class VarlikServisi : public QObject
{
public:
    VarlikServisi()
    {
        mSunucu.listen(QHostAddress::LocalHost);
        connect(&mSunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *baglanti = mSunucu.nextPendingConnection()) {
                ++mBaglantiSayisi;
                mSon = baglanti;
                connect(baglanti, &QTcpSocket::readyRead, this, [this, baglanti] {
                    mGelen += baglanti->readAll();
                });
            }
        });
    }

    quint16 port() const { return mSunucu.serverPort(); }
    QStringList satirlar() const
    {
        QStringList liste = QString::fromUtf8(mGelen).split(QStringLiteral("\r\n"));
        // "A\r\nB\r\n" splits to A, B and an empty string, which is dropped here; an empty buffer
        // gives an empty list, and a line still lacking its CR LF is dropped as well.
        liste.removeLast(); // after the last CR LF
        return liste;
    }
    int baglantiSayisi() const { return mBaglantiSayisi; }
    void kapat()
    {
        mSunucu.close();
        if (mSon)
            mSon->abort();
    }

private:
    QTcpServer mSunucu;
    QPointer<QTcpSocket> mSon;
    QByteArray mGelen;
    int mBaglantiSayisi = 0;
};

} // namespace b2b::test
