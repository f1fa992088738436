#include "singleinstance.h"
#include "tdatalistemodul.h"
#include "tfrmlistemain.h"

#include "update/guncelleme.h"
#include "core/messageservice.h"
#include "core/tproperties.h"
#include "core/version.h"
#include "db/dberror.h"
#include "ui/common/arayuzcevirisi.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/dialogmessageservice.h"
#include "ui/common/tformarkaplan.h"
#include "ui/common/tfrmpreloader.h"

#include <QDeadlineTimer>
#include <QIcon>
#include <QLocale>
#include <QThread>

using namespace b2b;

int main(int argc, char *argv[])
{
    B2bApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("b2b"));
    QApplication::setApplicationVersion(programVersiyonu());
    // Toolbar pictures come from the desktop's icon theme; this one fills the gaps.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    DialogMessageService mesajlar;
    // Qt's own dialogs and buttons in Turkish; a failure is shown and the program goes on.
    ArayuzCevirisi ceviri;
    // Amounts, quantities and dates are written the Turkish way whatever the machine's own locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    SingleInstance tekKopya(SingleInstance::anahtar(QCoreApplication::applicationFilePath()));
    try {
        // After an update the new copy starts while the old one is still closing.
        if (QCoreApplication::arguments().contains(YenidenBaslatmaArgumani)) {
            // The old copy waits for this before it ends; without it, it puts itself back.
            GuncellemeSonrasiBildir(QCoreApplication::applicationFilePath());
            QDeadlineTimer sinir(15000);
            while (!tekKopya.kaydol() && !sinir.hasExpired())
                QThread::msleep(250);
        }
        if (!tekKopya.kayitli() && !tekKopya.kaydol()) {
            MesajGoster(QStringLiteral("Program zaten çalışıyor"), MesajTuru::Dikkat);
            return 0;
        }
    } catch (const std::exception &e) {
        MesajGoster(hataMetni(e), MesajTuru::Uyari);
        return 1;
    }

    TProperties props;
    TDataListeModul dataModul;
    TfrmPreloader preloader;
    TFormArkaplan arkaplan;
    TfrmListeMain anaPencere(props, dataModul, preloader, arkaplan);
    mesajlar.setAnaPencere(&anaPencere);
    tekKopya.pencereyiKaydet(anaPencere.winId());
    QObject::connect(&tekKopya, &SingleInstance::gosterIstendi, &anaPencere, [&anaPencere] {
        anaPencere.setWindowState((anaPencere.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        anaPencere.raise();
        anaPencere.activateWindow();
    });

    anaPencere.showMaximized();
    return app.exec();
}
