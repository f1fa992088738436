#pragma once

#include <QObject>
#include <QSet>

namespace b2b {

/**
 * Watches the application for modal windows: modalBegin() when the first one shows,
 * modalEnd() when the last one hides, so nested modal windows count once.
 */
class ModalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ModalWatcher(QObject *parent = nullptr);
    ~ModalWatcher() override;

    /** While one lives, modal windows that show are not reported (a window that fills the screen). */
    class Askiya
    {
    public:
        Askiya();
        ~Askiya();
        Askiya(const Askiya &) = delete;
        Askiya &operator=(const Askiya &) = delete;
    };

signals:
    void modalBegin();
    void modalEnd();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kapandi(QObject *pencere);

    QSet<QObject *> mAcik;
};

} // namespace b2b
