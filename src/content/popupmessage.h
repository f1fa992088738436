#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace b2b {

/**
 * The desktop alert at the bottom right of the screen: fades in, stays, fades out and frees
 * itself. Create it with new, connect tiklandi, and call goster.
 */
class PopupMessage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AdimSayisi = 10;
    static constexpr int GirisAdimi = 25;
    static constexpr int Bekleme = 3000;
    static constexpr int CikisAdimi = 50;

    /** sayi is shown in the header "Uyari (sayi)"; resim is the main window's alert image. */
    PopupMessage(const QString &mesaj, const QString &sayi, const QPixmap &resim = {}, QWidget *parent = nullptr);

    void goster();

signals:
    /** The user clicked the alert; it closes itself. */
    void tiklandi();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class Evre { Giris, Bekleme, Cikis };
    void ilerle();

    QTimer mZaman;
    Evre mEvre = Evre::Giris;
    int mAdim = 0;
};

} // namespace b2b
