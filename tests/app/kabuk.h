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

#include <functional>

namespace b2b::test {

/**
 * The shell as the program builds it: by default started as logged in but without a
 * database; with Giris::Baglan it logs in through the login window. hazirla writes the
 * installation's Ayarlar.ini before the window reads it.
 */
struct Kabuk
{
    using Hazirla = std::function<void(TProperties &)>;

    explicit Kabuk(TfrmListeMain::Giris giris = TfrmListeMain::Giris::BaglantisizBasla, const Hazirla &hazirla = {})
        : hazirlik{props, hazirla}
        , pencere{props, data, preloader, arkaplan, giris}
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

    struct Hazirlik
    {
        Hazirlik(TProperties &props, const Hazirla &hazirla)
        {
            if (hazirla)
                hazirla(props);
        }
    };

    ScriptedMessages mesajlar;
    QTemporaryDir klasor;
    TProperties props{klasor.path()};
    Hazirlik hazirlik;
    TDataListeModul data;
    TfrmPreloader preloader;
    TFormArkaplan arkaplan;
    TfrmListeMain pencere;
};

} // namespace b2b::test
