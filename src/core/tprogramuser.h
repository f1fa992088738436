#pragma once

#include <QString>
#include <QStringList>

namespace b2b {

class Database;

/**
 * The current user: who is logged in, which customer is current, what kind of user it is
 * and what it may do. One instance for the run; the current customer changes only through
 * MusteriYukle.
 */
class TProgramUser
{
public:
    /** 0 customer; for representative logins the server's type: 1 representative, 2 office staff. */
    int KullaniciTipi = 0;
    QString KullaniciKodu;
    QString CariKodu;
    QString PlasiyerKodu;
    /** "E" for a representative login, "H" for a customer login. */
    QString Plasiyermi = QStringLiteral("H");
    QString CariPlasiyerKodu;
    /** Lock state of the current customer: "B" invoicing, "C" everything. */
    QString Durumu;
    int TerninalNo = 1;
    QString KosulKodu;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList CariStokKisit;
    /**
     * The representative codes whose customers every customer list of a representative is
     * restricted to (the server's PLSKISIT); empty: no restriction. Bound as values, never text.
     */
    QStringList PlasiyerCariKisit;
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    bool plasiyerMi() const { return Plasiyermi == QLatin1String("E"); }

    /**
     * Makes the customer current from VW_CARI. Throws DbError when the statement fails;
     * an unknown code leaves the user as it was and returns false.
     */
    bool MusteriYukle(Database &db, const QString &cariKodu);
};

} // namespace b2b
