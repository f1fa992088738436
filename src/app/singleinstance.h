#pragma once

#include <QLocalServer>
#include <QSharedMemory>
#include <QWidget>

namespace b2b {

/**
 * One running copy per installation folder. A shared memory block named after the
 * executable's path holds the running instance's window handle (4 bytes) and the number of
 * running instances (4 bytes). A local socket under a name derived from the same path lets
 * a second start ask the first to come to the front; it also tells a live first instance
 * from a block that a crashed one left behind.
 */
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr int IzinVerilenKopya = 1;

    /** The instance name: the executable's full path with every backslash removed. */
    static QString anahtar(const QString &programYolu);

    explicit SingleInstance(const QString &anahtar, QObject *parent = nullptr);
    /** A registered instance gives its place back. */
    ~SingleInstance() override;

    /**
     * True when this instance may run and is registered. False when another one runs; it
     * has then been asked to come to the front. Throws std::runtime_error with the
     * system's text when the block can be neither created nor found.
     */
    bool kaydol();
    // May be called again after a refusal: the block is read afresh each time.
    bool kayitli() const { return mKayitli; }

    /** Stores the main window's handle in the block. */
    void pencereyiKaydet(WId pencere);

signals:
    /** A second start asked this instance to restore and raise its window. */
    void gosterIstendi();

private:
    bool ilkKopyayiOneGetir() const;
    void dinle();

    QSharedMemory mBellek;
    QString mSunucuAdi;
    QLocalServer mSunucu;
    bool mKayitli = false;
};

} // namespace b2b
