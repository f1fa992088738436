#pragma once

#include <QDate>
#include <QStringList>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>
#include <memory>
#include <stdexcept>

namespace b2b::erp {

/** A failed ERP call, with the ERP's own message text. */
class ErpHatasi : public std::runtime_error
{
public:
    explicit ErpHatasi(const QString &mesaj);
    const QString &mesaj() const { return mMesaj; }

private:
    QString mMesaj;
};

/** The document kinds the program posts, by the ERP's numbers. */
enum class BelgeTipi { SatisIrsaliyesi = 2, SatisSiparisi = 7 };

/** A document's header as the program writes it; the ERP reads the number back from it. */
struct BelgeUstu
{
    QString belgeNo;
    QString cariKod;
    /** The six date fields in the ERP's order (the second is the payment date). */
    std::array<QDate, 6> tarihler;
    bool kdvDahil = false;
    QString plasiyerKodu;
    QString aciklama;
    /** ACIK1 ... ACIK14. */
    std::array<QString, 14> ekAciklamalar;
    double nakliyeTutari = 0;
    /** The one-letter flag some companies set. */
    QString tekHarf;
    QString projeKodu;
    /** Filled by the condition steps. */
    QString kosulKodu;
};

/** A document line: what the ERP filled in from the stock card, and what the program writes. */
struct FatKalem
{
    QString stokKodu;
    double miktar = 0;
    int depoKodu = 0;
    /** Which of the card's units the quantity is in (attribute A), and the price (attribute B). */
    int olcuBr = 1;
    int fiyatOlcuBr = 1;
    /** The price the ERP proposed from the stock card. */
    double fiyat = 0;
    double kdvOrani = 0;
    QString birim;
    std::array<double, 6> iskontolar{};
    double brutFiyat = 0;
    /** Filled by the condition steps. */
    int vadeGunu = 0;
    QDate vadeTarihi;
    QString aciklama;
    QString projeKodu;
    /** The net price as the program gives it; 0 leaves it to the ERP: the gross after the discounts. */
    double netFiyat = 0;
    /** Dispatch notes: the sales order and its line number the quantity is delivered from. */
    QString siparisNo;
    int siparisSira = 0;
};

/** An open company of the ERP. */
class ISirket
{
public:
    virtual ~ISirket() = default;
    virtual void kapat() = 0;
    /**
     * Waits for and holds the lock of that name until the company closes or its connection
     * breaks: postings of the same thing from two terminals take turns.
     */
    virtual void kilitle(const QString &anahtar) = 0;
};

/** A document being made; nothing of it exists in the ERP until it is saved. */
class IBelge
{
public:
    virtual ~IBelge() = default;
    /**
     * Writes the whole document at once; the number must be free. A dispatch note delivers
     * its lines from their order lines, closing those fully delivered, and refuses more than
     * an order line has open.
     */
    virtual void kaydet() = 0;
    virtual BelgeUstu &ust() = 0;
    /** Adds a line for a stock the ERP knows, filled in from its card. */
    virtual FatKalem &kalemEkle(const QString &stokKodu) = 0;
    /** The next free number of the series, drawn so that no other terminal gets it. */
    virtual QString siradakiNo(const QString &seri) = 0;
    /** Condition step A: the customer's pricing condition onto the header. */
    virtual void kosulAdimA() = 0;
    /** Condition step B: the condition's due days onto every line added from now on. */
    virtual void kosulAdimB() = 0;
    /**
     * On (as created): a number another document took meanwhile is replaced at saving by the
     * series' next free one. Off: such a document is refused, so the number stays as written.
     */
    virtual void setNumaraGuncelle(bool acik) = 0;
    virtual FatKalem &kosulluKalem(int sira) = 0;
    virtual FatKalem &kalem(int sira) = 0;
    /** On: lines added from now on without a condition get the customer card's due days. */
    virtual void setCariVadesi(bool acik) = 0;
};

/** A statement on the company's database; values are bound by name. */
class ISorgu
{
public:
    virtual ~ISorgu() = default;
    /** Runs a query and stands on its first row. */
    virtual void ac(const QString &sql, const QVariantMap &degerler = {}) = 0;
    virtual void calistir(const QString &sql, const QVariantMap &degerler = {}) = 0;
    /** A column of the current row as text; empty without a row. */
    virtual QString alan(const QString &ad) const = 0;
    virtual bool bos() const = 0;
};

/** A saved document as it goes on paper. */
struct BasiliBelge
{
    QString baslik;
    QString belgeNo;
    QDate tarih;
    QString cariKod;
    QString cariIsim;
    QString aciklama;
    struct Satir
    {
        QString stokKodu, stokAdi, birim;
        double miktar = 0, fiyat = 0, tutar = 0;
    };
    QList<Satir> satirlar;
    double brutToplam = 0, iskonto = 0, kdv = 0, genelToplam = 0;
};

/** A dispatch note as the warehouse checks it: "S İ P A R İ Ş  K O N T R O L  F İ Ş İ". */
struct KontrolFisi
{
    QString belgeNo;
    QDate tarih;
    QString cariKod, cariIsim, adres, ilIlce, telefon, plasiyerKodu;
    /** The orders the note delivers from, each after a space. */
    QString siparisNumaralari = {};
    QDate siparisTarihi = {};
    QString yazdiran;
    /** ACIK4 (shown in bold), then ACIK8 ... ACIK10. */
    QString nakliye;
    QStringList notlar = {};
    struct Satir
    {
        QString stokKodu, stokAdi, marka, satirNotu, rafKodu;
        double miktar = 0, bakiye = 0;
    };
    /** By shelf, then stock code. */
    QList<Satir> satirlar = {};
};

/** Where printed documents go (a printer, a PDF file). Throws ErpHatasi when one cannot be put on paper. */
class BelgeYazici
{
public:
    virtual ~BelgeYazici() = default;
    virtual void yazdir(const BasiliBelge &belge) = 0;
    virtual void yazdir(const KontrolFisi &fis) = 0;
};

class IBaski
{
public:
    virtual ~IBaski() = default;
    virtual void yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKod) = 0;
};

/** The ERP's entry point. */
class IKernel
{
public:
    virtual ~IKernel() = default;
    /** vtTuru 0 is the only database kind here; throws ErpHatasi when the company cannot be opened. */
    virtual std::unique_ptr<ISirket> sirketAc(int vtTuru, const QString &sirket, const QString &temelSet,
                                              const QString &bos, const QString &kullanici, const QString &sifre,
                                              int subeKodu)
        = 0;
    virtual std::unique_ptr<IBelge> yeniBelge(ISirket &sirket, BelgeTipi tip) = 0;
    virtual std::unique_ptr<ISorgu> yeniSorgu(ISirket &sirket) = 0;
    virtual std::unique_ptr<IBaski> yeniBaski(ISirket &sirket) = 0;
};

} // namespace b2b::erp
