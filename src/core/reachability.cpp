/*
 * Synchronous network probes built on one helper that performs a single HTTP GET and blocks in a
 * local event loop until the reply finishes or a 10-second timer aborts it. The URL check, the
 * download and the public-address lookup read the error, status and body that helper collects; the
 * port check uses a blocking TCP connect with the same limit.
 */
#include "reachability.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace b2b {

namespace {

constexpr int kSureSiniriMs = 10'000;

struct HttpCevabi
{
    // Starts as an error with status 0, so an invalid URL returns a result none of the callers
    // accepts.
    QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
    int status = 0;
    QByteArray body;
};

/** One GET without cache and without following redirects, waited for in a local event loop. */
HttpCevabi httpGet(const QUrl &url)
{
    HttpCevabi cevap;
    if (!url.isValid())
        return cevap;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("InetURL:/1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkAccessManager manager;
    // Declared after the manager, so the reply is destroyed before it when the function returns.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A limit on the whole exchange, not only on silence between bytes.
    QTimer::singleShot(kSureSiniriMs, reply.get(), &QNetworkReply::abort);
    // A reply that has already finished will not signal again, and the loop would otherwise wait
    // until the timer fires.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    cevap.error = reply->error();
    // Status is 0 when no HTTP answer arrived, for example after a timeout or a refused
    // connection.
    cevap.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    cevap.body = reply->readAll();
    return cevap;
}

} // namespace

bool UrlKontrol(const QString &address)
{
    const QString lower = address.toLower();
    const bool hasScheme = lower.startsWith(QStringLiteral("https://"))
                           || lower.startsWith(QStringLiteral("http://"));
    const QUrl url(hasScheme ? address : QStringLiteral("http://") + address);
    const int status = httpGet(url).status;
    // 302 counts because redirects are not followed: a site that answers 302 to point elsewhere is
    // reachable, while 301 is not accepted.
    return status == 200 || status == 302;
}

bool PortKontrol(const QString &host, int port)
{
    // Port 0 or 65536 is rejected before the cast to quint16, which would turn 65536 into 0.
    if (port <= 0 || port > 0xFFFF)
        return false;
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    const bool opened = socket.waitForConnected(kSureSiniriMs);
    // abort closes the socket at once without waiting for pending data.
    socket.abort();
    return opened;
}

bool HttpIndir(const QString &address, const QString &fileName)
{
    const HttpCevabi cevap = httpGet(QUrl(address));
    if (cevap.error != QNetworkReply::NoError || cevap.status != 200)
        return false;
    QSaveFile dosya(fileName);
    // QSaveFile writes to a temporary file and replaces fileName only on commit, so a failed write
    // leaves any existing file as it was.
    return dosya.open(QIODevice::WriteOnly) && dosya.write(cevap.body) == cevap.body.size() && dosya.commit();
}

QString DisIpAdresi(const QString &serviceUrl)
{
    const HttpCevabi cevap = httpGet(QUrl(serviceUrl));
    if (cevap.error != QNetworkReply::NoError || cevap.status != 200)
        return QString();
    // Echo services end the address with a line break.
    return QString::fromUtf8(cevap.body).trimmed().left(20);
}

} // namespace b2b
