/*
 * Shows the Port Kontrol dialog with a green and a red light for each port, placed in the same
 * grid cell so that showing one and hiding the other gives the state. Once the window has been
 * shown, it probes the presence port and the database port on the configured host and switches the
 * lights.
 */
#include "tfrmtransfer.h"

#include "core/reachability.h"
#include "core/tproperties.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace b2b {

namespace {

QPixmap isik(const QColor &renk)
{
    // Draws a 22x22 transparent pixmap with an antialiased circle: a lighter centre near (8,8) for
    // a lit look, with a darker outline.
    QPixmap resim(22, 22);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient parlak(8, 8, 14);
    parlak.setColorAt(0, renk.lighter(170));
    parlak.setColorAt(1, renk);
    p.setBrush(parlak);
    p.setPen(renk.darker(150));
    p.drawEllipse(QRectF(1.5, 1.5, 19, 19));
    return resim;
}

QLabel *resimEtiketi(const QString &ad, const QColor &renk, QWidget *parent)
{
    auto *etiket = new QLabel(parent);
    etiket->setObjectName(ad);
    etiket->setPixmap(isik(renk));
    // Each light starts hidden, so no light shows until a probe result arrives.
    etiket->hide();
    return etiket;
}

} // namespace

TfrmTransfer::TfrmTransfer(const TProperties &props, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , mProps(props)
{
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));

    const QColor yesil(0x2E, 0xA0, 0x43);
    const QColor kirmizi(0xD0, 0x30, 0x30);
    mImgTarvoON = resimEtiketi(QStringLiteral("imgTarvoON"), yesil, this);
    mImgTarvoOFF = resimEtiketi(QStringLiteral("imgTarvoOFF"), kirmizi, this);
    mImgSQLON = resimEtiketi(QStringLiteral("imgSQLON"), yesil, this);
    mImgSQLOFF = resimEtiketi(QStringLiteral("imgSQLOFF"), kirmizi, this);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tarvo Port"), this), 0, 0);
    grid->addWidget(mImgTarvoON, 0, 1);
    // ON and OFF share cell (row, 1); durumGoster keeps exactly one of them visible.
    grid->addWidget(mImgTarvoOFF, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("SQL Port"), this), 1, 0);
    grid->addWidget(mImgSQLON, 1, 1);
    grid->addWidget(mImgSQLOFF, 1, 1);
    grid->setColumnMinimumWidth(1, 30);
    grid->setHorizontalSpacing(24);

    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->addLayout(grid);
    layout->addWidget(tamam, 0, Qt::AlignRight);
    setMinimumWidth(220);
}

void TfrmTransfer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the window is on screen: each probe may wait up to its time-out.
    QTimer::singleShot(0, this, [this] {
        QString host;
        int sqlPortu = 0;
        // If reading the settings throws, host stays empty and the SQL port stays 0.
        try {
            host = mProps.HostName();
            sqlPortu = mProps.Port();
        } catch (const std::exception &) {
            // Unreadable connection settings: both ports count as closed.
        }
        // An empty host marks the presence port closed without calling PortKontrol.
        durumGoster(mImgTarvoON, mImgTarvoOFF, !host.isEmpty() && PortKontrol(host, mProps.VarlikPortu()));
        durumGoster(mImgSQLON, mImgSQLOFF, PortKontrol(host, sqlPortu));
    });
}

void TfrmTransfer::durumGoster(QLabel *acik, QLabel *kapali, bool portAcik)
{
    acik->setVisible(portAcik);
    kapali->setVisible(!portAcik);
}

} // namespace b2b
