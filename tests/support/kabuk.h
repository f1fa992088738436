#pragma once

#include "scriptedmessages.h"
#include "testdatabase.h"

#include "app/tdatalistemodul.h"
#include "app/tfrmlistemain.h"
#include "core/kurulumkimligi.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "ui/common/tformarkaplan.h"
#include "ui/common/tfrmpreloader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace b2b::test {

/**
 * Plays the user in the modal windows of the start-up: each step waits until a modal
 * window of its class is active, then acts on it. Server messages are read and closed
 * whenever they come.
 */
class ModalSenaryo : public QObject
{
public:
    using Is = std::function<void(QWidget *)>;

    ModalSenaryo()
    {
        connect(&mZamanlayici, &QTimer::timeout, this, [this] {
            QWidget *pencere = QApplication::activeModalWidget();
            if (pencere && pencere->isVisible() && pencere->inherits("b2b::TfrmBildirim")) {
                ++mBildirimler;
                qobject_cast<QDialog *>(pencere)->accept();
                return;
            }
            if (mAdimlar.isEmpty() || !pencere || !pencere->isVisible() || !pencere->inherits(mAdimlar.first().first))
                return;
            const Is is = mAdimlar.takeFirst().second;
            is(pencere);
        });
        mZamanlayici.start(20);
    }

    ModalSenaryo &sonra(const char *sinif, const Is &is)
    {
        mAdimlar.append({sinif, is});
        return *this;
    }
    bool bitti() const { return mAdimlar.isEmpty(); }
    int bildirimler() const { return mBildirimler; }

private:
    QTimer mZamanlayici;
    QList<QPair<const char *, Is>> mAdimlar;
    int mBildirimler = 0;
};

constexpr const char *kGiris = "b2b::TfrmGirisEkrani";

template<typename T>
T *bul(QWidget *pencere, const char *ad)
{
    T *widget = pencere->findChild<T *>(QString::fromLatin1(ad));
    if (!widget)
        qFatal("no widget %s", ad);
    return widget;
}

/** Types a code and a password into the login window and presses "Giriş". */
inline ModalSenaryo::Is girisYap(const QString &kod, const QString &sifre, bool hatirla = false)
{
    return [=](QWidget *w) {
        bul<QLineEdit>(w, "edtKullaniciKodu")->setText(kod);
        bul<QLineEdit>(w, "edtSifre")->setText(sifre);
        bul<QCheckBox>(w, "chkSifremiHatirla")->setChecked(hatirla);
        bul<QPushButton>(w, "btnGiris")->click();
    };
}

/**
 * A copy of the demo database for tests of the whole window: the server's marquee and
 * banners off, so that only the start-up's own timers run, and the overdue-debt warning off,
 * so that only the messages a test is about come. Windows close one after another
 * in such tests, so the application stays when the last one closes.
 */
inline std::unique_ptr<TestDatabase> pencereTestiVeritabani()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    auto db = std::make_unique<TestDatabase>();
    Database admin;
    admin.open(db->yonetici());
    Query(admin, QStringLiteral("UPDATE tb_ayarlar SET YURUYENYAZI = 'H', USTBANNER = 'H', ALTBANNER = 'H', VADE_UYARI = false")).exec();
    return db;
}

/**
 * The shell as the program builds it, logging in through its login window against a test
 * server. hazirla writes the installation's Ayarlar.ini before the window reads it.
 */
struct Kabuk
{
    using Hazirla = std::function<void(TProperties &)>;

    explicit Kabuk(const Hazirla &hazirla = {})
        : hazirlik{props, hazirla}
        , pencere{props, data, preloader, arkaplan}
    {}

    /** An installation (1 customer, 0 representative; terminal) that reaches db. */
    static Hazirla kurulum(const TestDatabase &db, int girisSekli, int terminal)
    {
        return [&db, girisSekli, terminal](TProperties &props) {
            db.ayarlaraYaz(props);
            KurulumKimligi{girisSekli, terminal}.yaz(props.ayarlarDosyasi());
        };
    }

    /** Shows the window and waits until its start-up has run; the test plays the login. */
    [[nodiscard]] bool ac()
    {
        pencere.show();
        return QTest::qWaitFor([this] { return pencere.durum().GirisBasarili; });
    }

    /**
     * Shows the window, logs in as the demo dealer (a customer installation on terminal 1) and
     * waits until the whole start-up has run, server messages read and closed.
     */
    [[nodiscard]] bool musteriOlarakAc()
    {
        ModalSenaryo senaryo;
        senaryo.sonra(kGiris, girisYap(QStringLiteral("120.01.0001"), QStringLiteral("demo123")));
        return ac() && QTest::qWaitFor([this] { return pencere.baslangicBitti(); });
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
