#include "httpstandin.h"

#include <QTcpSocket>

namespace b2b::test {

HttpStandIn::HttpStandIn()
{
    connect(&mServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = mServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (!mServer.listen(QHostAddress::LocalHost))
        qFatal("HttpStandIn: cannot listen on 127.0.0.1");
}

void HttpStandIn::serve(QTcpSocket *socket)
{
    // GET requests have no body: the head ends the request.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    mRequests.append(head);

    const QByteArray path = head.left(head.indexOf("\r\n")).split(' ').value(1);
    const Answer answer = mAnswers.value(path, Answer{404, QByteArrayLiteral("not found"), {}});
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n"
                          + "Content-Type: text/plain\r\n"
                          + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"
                          + "Connection: close\r\n";
    if (!answer.location.isEmpty())
        response += "Location: " + answer.location + "\r\n";
    socket->write(response + "\r\n" + (answer.cutAfter < 0 ? answer.body : answer.body.left(answer.cutAfter)));
    socket->disconnectFromHost();
}

} // namespace b2b::test
