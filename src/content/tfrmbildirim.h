#pragma once

#include "mesajlar.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace b2b {

/**
 * The message window: a borderless, always-on-top window with a text message under a
 * heading or a picture, closed by a click anywhere on it. Closing a periodic message hands
 * it to the record callback once.
 */
class TfrmBildirim : public QDialog
{
    Q_OBJECT
public:
    using Kaydedici = std::function<void(const Mesaj &)>;

    static constexpr QSize Boyut{400, 250};
    static constexpr QSize ResimsizBoyut{408, 371};

    /** baslik heads a text message (`MesajBaslik`), baslikCubugu is the caption (`Company`). */
    TfrmBildirim(const Mesaj &mesaj, const QString &baslik, const QString &baslikCubugu, Kaydedici kaydet,
                 QWidget *parent = nullptr);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void resimGoster();

    Mesaj mMesaj;
    Kaydedici mKaydet;
    QLabel *mResim = nullptr;
    bool mKaydedildi = false;
};

} // namespace b2b
