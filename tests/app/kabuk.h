#pragma once

#include "scriptedmessages.h"

#include "app/tdatalistemodul.h"
#include "app/tfrmlistemain.h"
#include "core/tproperties.h"
#include "ui/common/tformarkaplan.h"
#include "ui/common/tfrmpreloader.h"

#include <QAction>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace b2b::test {

/** The shell as the program builds it, started as logged in but without a database. */
struct Kabuk
{
    explicit Kabuk(TfrmListeMain::Giris giris = TfrmListeMain::Giris::BaglantisizBasla)
        : pencere{props, data, preloader, arkaplan, giris}
    {}

    /** Shows the window and waits until its start-up has run. */
    [[nodiscard]] bool ac()
    {
        pencere.show();
        return QTest::qWaitFor([this] { return pencere.durum().GirisBasarili; });
    }

    QString sayfa() const { return pencere.findChild<QTabWidget *>(QStringLiteral("pgcWorkArea"))->currentWidget()->objectName(); }
    QString icSayfa(const QString &sayfaKontrolu) const
    {
        return pencere.findChild<QTabWidget *>(sayfaKontrolu)->currentWidget()->objectName();
    }
    QAction *eylem(const QString &ad) const { return pencere.findChild<QAction *>(ad); }

    ScriptedMessages mesajlar;
    QTemporaryDir klasor;
    TProperties props{klasor.path()};
    TDataListeModul data;
    TfrmPreloader preloader;
    TFormArkaplan arkaplan;
    TfrmListeMain pencere;
};

} // namespace b2b::test
