#pragma once

#include "core/hataraporu.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace b2b {

class TProperties;

/**
 * The program-wide error handler: a lost database connection goes to the connection test;
 * any other error is logged beside the program and shown in the error window.
 */
class HataYakalayici
{
public:
    /** What the main window tells the handler; texts that change are asked for at each error. */
    struct Baglam
    {
        /** The error window is centred on it; its caption goes into the report. */
        QPointer<QWidget> anaPencere;
        std::function<QString()> cariKodu;
        std::function<QString()> cariAdi;
        QString versiyon;
        QString gunlukDosyasi = hataGunluguDosyasi();
        std::function<void()> beklemeyiKapat;
        std::function<void()> baglantiKontrol;
        /** Clears the login flag and closes the main window, without the exit question. */
        std::function<void()> programiBitir;
    };

    /** Company comes from props, read at each error: it is loaded after login. */
    HataYakalayici(const TProperties &props, Baglam baglam);

    /** Handles an error that escaped an event of sender (may be null). Log write failures escape. */
    void yakala(QObject *sender, const std::exception &e);

private:
    const TProperties &mProps;
    Baglam mBaglam;
};

/** The C++ type name of the error, readable: "b2b::DbError". */
QString hataSinifAdi(const std::exception &e);

} // namespace b2b
