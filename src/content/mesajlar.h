#pragma once

#include "db/rowset.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace b2b {

class Database;
class TProgramUser;

/** Whom the server's messages and marquee texts are asked for. */
struct MesajAlicisi
{
    /** Representative code for a representative login, empty for a customer. */
    QString plaKodu;
    /** Current customer code for a customer login, empty for a representative. */
    QString cariKod;
    int terminalNo = 1;

    /** A representative asks with his own code, even before a customer is chosen. */
    static MesajAlicisi kullanici(const TProgramUser &user);
    /** The addressee code a display record keeps (`musteri_id`). */
    QString kayitKodu() const { return plaKodu.isEmpty() ? cariKod : plaKodu; }
};

/** One message of the server, with where it was asked for and how its display is recorded. */
struct Mesaj
{
    /** "M" text, "R" picture. */
    QString tip;
    QString metin;
    int inckeyno = 0;
    /** PNG bytes of a picture message. */
    QByteArray resim;
    /** "A" at login, "P" periodic. */
    QString yeri;
    /** "INSERT" or "UPDATE": what closing the message records. */
    QString islem;

    /** Only periodic messages are recorded; one shown at login is shown at every login. */
    bool kaydedilir() const { return yeri == QLatin1String("P"); }
};

/** The login message ("A"). Throws DbError. */
std::optional<Mesaj> GirisMesaji(Database &db, const MesajAlicisi &alici);
/** The message of `tmrReklam` ("P", recorded by INSERT). Throws DbError. */
std::optional<Mesaj> PeriyodikMesaj(Database &db, const MesajAlicisi &alici);
/** The message of `tmrReklam2` ("P", recorded by UPDATE). Throws DbError. */
std::optional<Mesaj> PeriyodikMesaj2(Database &db, const MesajAlicisi &alici);

/** Records that a message was shown and closed; nothing for a login message. Throws DbError. */
void GosterimKaydet(Database &db, const MesajAlicisi &alici, const Mesaj &mesaj);

/** One marquee text and its seconds on screen. */
struct YuruyenYaziSatiri
{
    QString yazi;
    int sure = 0;
};

/**
 * The current notices for representatives (BASLIK, ACIKLAMA): those for all and those for the
 * one logged in. Throws DbError.
 */
RowSet PlasiyerBildirimleri(Database &db);

/** The marquee texts for the addressee (`ap_GetYuruyenYazi`). Throws DbError. */
QList<YuruyenYaziSatiri> YuruyenYazilar(Database &db, const MesajAlicisi &alici);

/**
 * The marquee's timer logic: steps through the texts one per tick, shows the last text of
 * a cycle a second time while counting the cycle, and reloads the texts from the server
 * after `YYaziTekrar` cycles (0: never after the first load).
 */
class YuruyenYazi
{
public:
    using Yukleyici = std::function<QList<YuruyenYaziSatiri>()>;

    static constexpr int IlkAralik = 30000;

    struct Adim
    {
        /** The text to show now (also its hint); nothing leaves the band as it is. */
        std::optional<QString> yazi;
        /** The scroll delay to use from now on, set when the texts were reloaded. */
        std::optional<int> gecikme;
        /** The timer's next interval in ms; 0 stops it. */
        int aralik = IlkAralik;
    };

    /** yukleyici runs `ap_GetYuruyenYazi`; its failures are ignored like the server's. */
    YuruyenYazi(Yukleyici yukleyici, int yaziTekrar, int yaziHizi);

    Adim tik();
    /** Completed cycles through the texts, 0 before the first load. */
    int tag() const { return mTag; }

private:
    Yukleyici mYukleyici;
    int mYaziTekrar;
    int mYaziHizi;
    int mTag = 0;
    int mAralik = IlkAralik;
    std::optional<QList<YuruyenYaziSatiri>> mYazilar;
    // Index of the current text; the size of the list once a tick passed the last one.
    qsizetype mKonum = 0;
};

} // namespace b2b
