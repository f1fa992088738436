/*
 * Serves the prepared answers: each accepted connection's bytes are gathered until the request
 * head ends, the head is recorded, and the answer for its path is written either whole or in
 * slices by a timer that the socket owns. After the last byte, the server closes the connection in
 * both cases.
 */
#include "httpstandin.h"

#include <QTcpSocket>
#include <QTimer>

namespace b2b::test {

HttpStandIn::HttpStandIn()
{
    // Loops because one signal can stand for several queued connections.
    connect(&mServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = mServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            // Each socket deletes itself once the peer or the server disconnects.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // Port 0 lets the system pick a free port; port() reports it.
    if (!mServer.listen(QHostAddress::LocalHost))
        qFatal("HttpStandIn: cannot listen on 127.0.0.1");
}

void HttpStandIn::serve(QTcpSocket *socket)
{
    // GET requests have no body: the head ends the request.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    // The partial head lives on the socket, so a head split over several reads is joined before
    // use.
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    mRequests.append(head);

    // The second word of the request line is the path: "GET /x HTTP/1.1" gives "/x".
    const QByteArray path = head.left(head.indexOf("\r\n")).split(' ').value(1);
    const Answer answer = mAnswers.value(path, Answer{404, QByteArrayLiteral("not found"), {}});
    // The head is still recorded, and the connection stays open with no reply.
    if (answer.silent)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n"
                          + "Content-Type: text/plain\r\n"
                          + "Connection: close\r\n";
    if (!answer.noLength)
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty())
        response += "Location: " + answer.location + "\r\n";
    // cutAfter is applied before trickling, so a trickled body is also cut short.
    const QByteArray body = answer.cutAfter < 0 ? answer.body : answer.body.left(answer.cutAfter);
    if (answer.trickleMs <= 0) {
        socket->write(response + "\r\n" + body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(response + "\r\n");
    auto *timer = new QTimer(socket);
    // With a body of 5 bytes and step 2, ticks write 2, 2 and 1 bytes; sent goes 2, 4, 6, and the
    // tick at 6 stops and disconnects.
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, step = answer.trickleBytes, sent = qsizetype(0)]() mutable {
        socket->write(body.mid(sent, step));
        sent += step;
        if (sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(answer.trickleMs);
}

} // namespace b2b::test
