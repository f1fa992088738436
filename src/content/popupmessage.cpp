#include "popupmessage.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace b2b {

// A frameless tool window that shows an alert at the bottom right without taking focus, driven by
// one timer through three phases. goster places it and starts the fade-in; ilerle, on each
// timeout, raises the opacity a tenth at a time, then waits, then lowers it and closes. A click
// stops the timer, emits tiklandi and closes. WA_DeleteOnClose makes every close free the widget.
PopupMessage::PopupMessage(const QString &mesaj, const QString &sayi, const QPixmap &resim, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("PopupMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(300, 90);

    auto *baslik = new QLabel(QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), sayi), this);
    baslik->setTextFormat(Qt::PlainText);
    baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont font = baslik->font();
    font.setBold(true);
    baslik->setFont(font);
    auto *metin = new QLabel(mesaj, this);
    metin->setTextFormat(Qt::PlainText);
    metin->setObjectName(QStringLiteral("lblMesaj"));
    metin->setWordWrap(true);
    auto *simge = new QLabel(this);
    simge->setPixmap(resim);

    auto *duzen = new QGridLayout(this);
    duzen->addWidget(simge, 0, 0, 2, 1, Qt::AlignTop);
    duzen->addWidget(baslik, 0, 1);
    duzen->addWidget(metin, 1, 1);
    duzen->setColumnStretch(1, 1);
    duzen->setRowStretch(1, 1);

    mZaman.setTimerType(Qt::PreciseTimer);
    connect(&mZaman, &QTimer::timeout, this, &PopupMessage::ilerle);
}

void PopupMessage::goster()
{
    // Before the first show screen() may be null, so the primary screen is used; with no screen at
    // all the window stays where it is.
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ekran)
        move(ekran->availableGeometry().bottomRight() - QPoint(width(), height()));
    mEvre = Evre::Giris;
    mAdim = 0;
    setWindowOpacity(0.0);
    show();
    mZaman.start(GirisAdimi);
}

void PopupMessage::ilerle()
{
    switch (mEvre) {
    case Evre::Giris:
        // Ten steps of 25 ms: after the third step the opacity is 0.3, after the tenth it is 1.0,
        // about 250 ms in all.
        setWindowOpacity(double(++mAdim) / AdimSayisi);
        if (mAdim == AdimSayisi) {
            mEvre = Evre::Bekleme;
            // Restarting the same timer with another interval switches it to the single 3000 ms
            // wait.
            mZaman.start(Bekleme);
        }
        break;
    case Evre::Bekleme:
        mEvre = Evre::Cikis;
        mZaman.start(CikisAdimi);
        break;
    case Evre::Cikis:
        // The fade-out counts mAdim back from 10 to 0 in 50 ms steps, about 500 ms.
        setWindowOpacity(double(--mAdim) / AdimSayisi);
        if (mAdim == 0) {
            // The timer stops before close, since close deletes the widget.
            mZaman.stop();
            close();
        }
        break;
    }
}

void PopupMessage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    mZaman.stop();
    emit tiklandi();
    close();
}

} // namespace b2b
