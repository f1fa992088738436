/*
 * Turns an exception that escaped an event into feedback for the user. yakala first closes any
 * waiting display. A lost connection then goes to the connection check, and a server text-limit
 * error becomes a warning. Any other error is logged with the time, the active window, the class
 * name and the message. It is then shown in the error window with report details, and the program
 * ends if the user chooses exit there.
 */
#include "hatayakalayici.h"

#include "tfrmhata.h"

#include "core/hatakontrol.h"
#include "core/messageservice.h"
#include "core/tproperties.h"
#include "db/dberror.h"

#include <QApplication>

#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace b2b {

QString hataSinifAdi(const std::exception &e)
{
    // typeid on the reference gives the dynamic type, so a derived error shows its own class name.
    const char *name = typeid(e).name();
#if defined(__GNUG__)
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    // If demangling fails (non-zero status or a null result), the raw name is used instead.
    if (status == 0 && demangled)
        return QString::fromLatin1(demangled.get());
#endif
    // MSVC's names are readable already ("class b2b::DbError").
    return QString::fromLatin1(name);
}

HataYakalayici::HataYakalayici(const TProperties &props, Baglam baglam)
    : mProps(props)
    , mBaglam(std::move(baglam))
{}

void HataYakalayici::yakala(QObject *sender, const std::exception &e)
{
    if (mBaglam.beklemeyiKapat)
        mBaglam.beklemeyiKapat();
    // The active window's name is read before the error window opens, so the log records where the
    // error happened.
    const QWidget *aktif = QApplication::activeWindow();
    const QString aktifPencere = aktif ? aktif->objectName() : QString();

    // Connection errors are neither logged nor reported; only the connection check runs.
    if (BaglantiHatasi(e)) {
        mBaglam.baglantiKontrol();
        return;
    }

    // A limit the server sets on typed text (SQLSTATE 54000): the user can correct it, so the
    // server's sentence is shown as a warning, not as a program error.
    if (const auto *db = dynamic_cast<const DbError *>(&e); db && db->sqlState() == QLatin1String("54000")) {
        MesajGoster(db->cumle(), MesajTuru::Dikkat);
        return;
    }

    const QString mesaj = hataMetni(e);
    const QString sinif = hataSinifAdi(e);
    HataGunlugunuYaz(mBaglam.gunlukDosyasi,
                     HataGunluguSatiri(QDateTime::currentDateTime(), aktifPencere, sinif, mesaj));

    HataBilgisi bilgi;
    bilgi.gonderenSinif = sender ? QString::fromLatin1(sender->metaObject()->className()) : QString();
    bilgi.hataSinifi = sinif;
    bilgi.baslik = mBaglam.anaPencere ? mBaglam.anaPencere->windowTitle() : QString();
    bilgi.versiyon = mBaglam.versiyon;
    bilgi.hataAciklamasi = hataAciklamasi(mesaj);
    bilgi.cariKodu = mBaglam.cariKodu ? mBaglam.cariKodu() : QString();
    bilgi.cariAdi = mBaglam.cariAdi ? mBaglam.cariAdi() : QString();
    bilgi.company = mProps.Company;

    TfrmHata pencere(bilgi, mProps, mBaglam.anaPencere);
    QApplication::beep();
    // Only Cikis ends the program; any other result returns to normal work.
    if (pencere.exec() == TfrmHata::Cikis)
        mBaglam.programiBitir();
}

} // namespace b2b
