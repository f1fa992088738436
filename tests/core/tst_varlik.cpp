/*
 * Tests VarlikIstemcisi against VarlikServisi on localhost. Registering sends the client's line,
 * each ping then arrives as "PNG" on that same connection, a missing service leaves the client
 * disconnected without an error, and a service that closes drops the client.
 */
#include "varlikservisi.h"

#include "core/varlikistemcisi.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace b2b;
using test::VarlikServisi;

class TestVarlik : public QObject
{
    Q_OBJECT

private slots:
    void kayitVePing()
    {
        VarlikServisi servis;
        VarlikIstemcisi istemci;
        const QString satir = QStringLiteral("120.01.0001.t2.v1.0.0.1");
        istemci.kaydol(QStringLiteral("127.0.0.1"), servis.port(), satir);
        QTRY_VERIFY(istemci.bagli());
        QTRY_COMPARE(servis.satirlar(), QStringList{satir});
        istemci.pingGonder();
        istemci.pingGonder();
        QTRY_COMPARE(servis.satirlar(), (QStringList{satir, QStringLiteral("PNG"), QStringLiteral("PNG")}));
        // Both pings travel over the single connection that registration opened.
        QCOMPARE(servis.baglantiSayisi(), 1);
        istemci.kes();
        QVERIFY(!istemci.bagli());
    }

    void servisYoksaSessiz()
    {
        // A server listens briefly and closes at the end of the block, leaving a port that is very
        // likely free when the client tries it.
        quint16 bosPort = 0;
        {
            QTcpServer gecici;
            gecici.listen(QHostAddress::LocalHost);
            bosPort = gecici.serverPort();
        }
        VarlikIstemcisi istemci;
        istemci.kaydol(QStringLiteral("127.0.0.1"), bosPort, QStringLiteral("P01.t1.v1.0.0.1"));
        // Waits a fixed time, since a failed connect gives no event to wait on.
        QTest::qWait(200);
        QVERIFY(!istemci.bagli());
        istemci.pingGonder(); // nothing to send to: no error, still disconnected
        QVERIFY(!istemci.bagli());
    }

    void servisKapanincaBaglantiDuser()
    {
        VarlikServisi servis;
        VarlikIstemcisi istemci;
        istemci.kaydol(QStringLiteral("127.0.0.1"), servis.port(), QStringLiteral("P01.t1.v1.0.0.1"));
        QTRY_VERIFY(istemci.bagli());
        servis.kapat();
        // The next tick finds the client disconnected and registers again.
        QTRY_VERIFY(!istemci.bagli());
    }
};

QTEST_GUILESS_MAIN(TestVarlik)
#include "tst_varlik.moc"
