#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace b2b {

/** What the error window shows and the error report carries. */
struct HataBilgisi
{
    QString gonderenSinif;  // class of the object that raised the error
    QString hataSinifi;     // class of the error
    QString baslik;         // the main window's caption
    QString versiyon;
    QString hataAciklamasi; // see hataAciklamasi()
    QString olusumZamani;
    QString cariKodu;
    QString cariAdi;
    QString company;
};

/** The "Hata açıklaması" text of an error message. */
QString hataAciklamasi(const QString &message);

/** The date and time as errors show and log it: the system's short format. */
QString hataZamani(const QDateTime &time);

/** The HTML error report, one entry per line. */
QStringList HataRaporu(const HataBilgisi &bilgi);

/** The report's lines as one text, joined by CR LF. */
QString HataRaporuMetni(const QStringList &lines);

/** Writes the report to a file, replacing it; throws std::runtime_error when that fails. */
void HataRaporunuKaydet(const QString &path, const QStringList &lines);

/** One line of the error log. Line breaks inside the message become spaces. */
QString HataGunluguSatiri(const QDateTime &time, const QString &activeWindow,
                          const QString &errorClass, const QString &message);

/** The error log beside the executable: its path with the extension replaced by ".log". */
QString hataGunluguDosyasi();

/** Appends the line to the log, creating it when missing; throws std::runtime_error when that fails. */
void HataGunlugunuYaz(const QString &path, const QString &line);

} // namespace b2b
