#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

namespace b2b::test {

/**
 * A tiny HTTP/1.1 server on 127.0.0.1 for probes of outside services. It answers each
 * request by its path from a table of prepared answers (404 for others), closes the
 * connection after the answer and keeps the request heads it received.
 */
class HttpStandIn : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
        /** When not negative, the connection closes after this many bytes of the body. */
        qsizetype cutAfter = -1;
        /** The request is read and never answered. */
        bool silent = false;
        /** When above zero, the body goes out trickleBytes at a time every trickleMs. */
        int trickleMs = 0;
        qsizetype trickleBytes = 1;
        /** No Content-Length: the body ends when the connection closes. */
        bool noLength = false;
    };

    HttpStandIn();

    void answer(const QByteArray &path, const Answer &answer) { mAnswers.insert(path, answer); }
    quint16 port() const { return mServer.serverPort(); }
    const QList<QByteArray> &requests() const { return mRequests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer mServer;
    QHash<QByteArray, Answer> mAnswers;
    QList<QByteArray> mRequests;
};

} // namespace b2b::test
