#include "singleinstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

#include <stdexcept>

namespace b2b {

namespace {

/** The block's layout: window handle, then the number of running instances. */
struct Blok
{
    quint32 pencere;
    qint32 sayi;
};
static_assert(sizeof(Blok) == 8);

constexpr int CevapSuresiMs = 1000;

} // namespace

QString SingleInstance::anahtar(const QString &programYolu)
{
    QString ad = programYolu;
    return ad.remove(QLatin1Char('\\'));
}

SingleInstance::SingleInstance(const QString &anahtar, QObject *parent)
    : QObject(parent)
    , mBellek(anahtar)
    // Socket names must not contain path separators.
    , mSunucuAdi(QStringLiteral("b2b-")
                 + QString::fromLatin1(QCryptographicHash::hash(anahtar.toUtf8(), QCryptographicHash::Sha1).toHex().left(24)))
{
    connect(&mSunucu, &QLocalServer::newConnection, this, [this] {
        // Connecting is the whole request; nothing is read.
        while (QLocalSocket *socket = mSunucu.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
            emit gosterIstendi();
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (!mKayitli || !mBellek.lock())
        return;
    auto *blok = static_cast<Blok *>(mBellek.data());
    blok->sayi = qMax(0, blok->sayi - 1);
    mBellek.unlock();
}

bool SingleInstance::kaydol()
{
    if (mKayitli)
        return true;
    // A repeated try (after an update the old copy is still closing) keeps the block it found.
    if (!mBellek.isAttached() && !mBellek.create(sizeof(Blok))) {
        if (mBellek.error() != QSharedMemory::AlreadyExists)
            throw std::runtime_error(mBellek.errorString().toStdString());
        if (!mBellek.attach()) {
            ilkKopyayiOneGetir();
            return false;
        }
    }
    if (!mBellek.lock())
        throw std::runtime_error(mBellek.errorString().toStdString());
    auto *blok = static_cast<Blok *>(mBellek.data());
    // A new block is zero-filled. A count that no live instance answers for was left by
    // one that crashed (on Unix the block outlives its processes), so it starts again.
    if (blok->sayi >= IzinVerilenKopya && !ilkKopyayiOneGetir())
        blok->sayi = 0;
    if (blok->sayi < IzinVerilenKopya) {
        blok->pencere = 0;
        ++blok->sayi;
        mKayitli = true;
        // Listening before unlocking: a start that waits for the lock then finds us answering.
        dinle();
    }
    mBellek.unlock();
    return mKayitli;
}

void SingleInstance::pencereyiKaydet(WId pencere)
{
    if (!mKayitli || !mBellek.lock())
        return;
    static_cast<Blok *>(mBellek.data())->pencere = static_cast<quint32>(pencere);
    mBellek.unlock();
}

bool SingleInstance::ilkKopyayiOneGetir() const
{
    QLocalSocket socket;
    socket.connectToServer(mSunucuAdi);
    const bool cevap = socket.waitForConnected(CevapSuresiMs);
    socket.disconnectFromServer();
    return cevap;
}

void SingleInstance::dinle()
{
    // Only a registered instance gets here, so a socket file left over is a dead one's.
    QLocalServer::removeServer(mSunucuAdi);
    // Without the socket a second start takes this instance for a crashed one and runs too.
    if (!mSunucu.listen(mSunucuAdi))
        qWarning("single instance: cannot listen on %s: %s", qPrintable(mSunucuAdi), qPrintable(mSunucu.errorString()));
}

} // namespace b2b
