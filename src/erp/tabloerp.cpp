/*
 * Implements the ERP kernel directly on the company database's tables. TabloKernel checks the
 * opening arguments and makes a TabloSirket that holds one database connection. It then hands out
 * documents, queries and prints bound to that company through a dynamic_cast. A TabloBelge gathers
 * its header and lines in memory, reading stock cards and condition due days as lines are added.
 * kaydet then writes the lines, the header and the extra-notes row in one transaction. erpAdimi
 * turns database failures into ErpHatasi, except a lost connection, which stays a DbError.
 * TabloBaski reads a saved document back and passes it to the BelgeYazici.
 */
#include "tabloerp.h"

#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/sqldialect.h"
#include "db/transaction.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace b2b::erp {

ErpHatasi::ErpHatasi(const QString &mesaj)
    : std::runtime_error(mesaj.toStdString())
    , mMesaj(mesaj)
{}

namespace {

// The full length of a document number. A series may have at most 14 characters, so that at least
// one digit fits, and the digits are zero-padded to fill the rest.
constexpr int kBelgeNoUzunlugu = 15;

/** Where a document kind lives in the ERP's tables (fixed names, never outside input). */
struct BelgeTablolari
{
    // kod is the kind's FTIRSIP code, used in the counters, header, lines and extra notes. ust is
    // the header table's name, spliced into the SQL text. baslik is the title printed on paper.
    QString kod;
    QString ust;
    QString baslik;
};

BelgeTablolari tablolar(BelgeTipi tip)
{
    // Any kind other than the dispatch note gets the sales-order tables.
    if (tip == BelgeTipi::SatisIrsaliyesi)
        return {QStringLiteral("3"), QStringLiteral("dbo.TBLFATUIRS"), QStringLiteral("SATIŞ İRSALİYESİ")};
    return {QStringLiteral("6"), QStringLiteral("dbo.TBLSIPAMAS"), QStringLiteral("SATIŞ SİPARİŞİ")};
}

/** A database failure as the ERP's error with the server's sentence; a lost connection stays what it is. */
[[noreturn]] void erpHatasiFirlat(const DbError &e)
{
    // A lost connection is raised again as a DbError, so the program's reconnect handler still
    // sees it, not an ErpHatasi.
    if (e.connectionLost())
        throw e;
    throw ErpHatasi(e.cumle());
}

/** Runs an ERP step; a database failure becomes the ERP's error (erpHatasiFirlat). */
template<typename F>
auto erpAdimi(F &&adim) -> decltype(adim())
{
    // The return type follows the step's own, references included, so kalemEkle can return its
    // FatKalem&. No return is needed after the catch because erpHatasiFirlat never returns.
    try {
        return adim();
    } catch (const DbError &e) {
        erpHatasiFirlat(e);
    }
}

QVariant tarihDegeri(const QDate &tarih)
{
    // An invalid date becomes a typed null, so the column is stored as NULL rather than as an
    // invalid date.
    return tarih.isValid() ? QVariant(tarih) : QVariant(QMetaType::fromType<QDate>());
}

QVariant metinDegeri(const QString &metin)
{
    // Empty text becomes a typed null, so empty fields are stored as NULL, not as ''.
    return metin.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(metin);
}

class TabloSirket : public ISirket
{
public:
    TabloSirket(const ConnectionInfo &info, int subeKodu)
        : mSubeKodu(subeKodu)
    {
        // The connection is opened in the constructor, so a TabloSirket that was made successfully
        // always starts open.
        erpAdimi([&] { mDb.open(info); });
    }

    void kapat() override
    {
        // After this, every db() call throws "Şirket kapalı.", so documents, queries and prints
        // made from this company fail from then on.
        mDb.close();
        mKapali = true;
    }

    void kilitle(const QString &anahtar) override
    {
        // Goes through db(), so a closed company refuses it. The key is bound as ANAHTAR into the
        // dialect's named-lock statement.
        erpAdimi([&] { Query(db(), mDb.dialect().adliKilit()).bind(QStringLiteral("ANAHTAR"), anahtar).exec(); });
    }

    /** A connection that broke is the db layer's lost connection; only a company closed here is "closed". */
    Database &db()
    {
        if (mKapali)
            throw ErpHatasi(QStringLiteral("Şirket kapalı."));
        return mDb;
    }
    int subeKodu() const { return mSubeKodu; }
    // Written to the header as KAYITYAPANKUL.
    QString kullanici() const { return mDb.info().userName; }

private:
    Database mDb;
    int mSubeKodu;
    bool mKapali = false;
};

TabloSirket &tabloSirketi(ISirket &sirket)
{
    // An ISirket from any other implementation is refused, because the documents need this class's
    // connection.
    auto *t = dynamic_cast<TabloSirket *>(&sirket);
    if (t == nullptr)
        throw ErpHatasi(QStringLiteral("Şirket bu çekirdeğe ait değil."));
    return *t;
}

/** A line's amounts as the ERP works them out: gross, after the six discounts, and VAT. */
struct KalemTutari
{
    // birimFiyat and netFiyat are per unit; brut, net and kdv are for the whole quantity.
    double birimFiyat = 0;
    double netFiyat = 0;
    double brut = 0;
    double net = 0;
    double kdv = 0;
};

KalemTutari tutar(const FatKalem &k, bool kdvDahil)
{
    KalemTutari t;
    // Discounts multiply one after another rather than adding up. Example: price 100 with 10 and 5
    // gives 100 × 0.9 × 0.95 = 85.5; a quantity of 2 gives a gross of 200 and a net of 171. At 20%
    // VAT, exclusive gives 34.2 and inclusive gives 171 − 171/1.2 = 28.5. A net price set by the
    // program replaces the one worked out here.
    t.birimFiyat = k.brutFiyat != 0 ? k.brutFiyat : k.fiyat;
    t.netFiyat = t.birimFiyat;
    for (double isk : k.iskontolar)
        t.netFiyat *= 1 - isk / 100;
    if (k.netFiyat != 0)
        t.netFiyat = k.netFiyat;
    t.brut = k.miktar * t.birimFiyat;
    t.net = k.miktar * t.netFiyat;
    t.kdv = kdvDahil ? t.net - t.net / (1 + k.kdvOrani / 100) : t.net * k.kdvOrani / 100;
    return t;
}

class TabloBelge : public IBelge
{
public:
    // The kind, and with it the tables, is fixed for the document's whole life.
    TabloBelge(TabloSirket &sirket, BelgeTipi tip)
        : mSirket(sirket)
        , mTip(tip)
        , mTablolar(tablolar(tip))
    {}

    BelgeUstu &ust() override { return mUst; }

    void setNumaraGuncelle(bool acik) override { mNumaraGuncelle = acik; }
    void setCariVadesi(bool acik) override { mCariVadesi = acik; }

    QString siradakiNo(const QString &seri) override
    {
        // A series of 15 or more characters leaves no room for a digit, so it is refused before
        // the counter is touched.
        if (seri.size() >= kBelgeNoUzunlugu)
            throw ErpHatasi(QStringLiteral("Seri en fazla %1 karakter olabilir.").arg(kBelgeNoUzunlugu - 1));
        // The upsert inserts 1 the first time a kind and series is used, then adds 1 each later
        // time and returns the new value. The loop skips numbers already in the header table.
        // Example: series "A" with counter 42 gives "A" + "00000000000042", which is 15
        // characters.
        return erpAdimi([&] {
            // A number someone typed by hand is passed over.
            for (;;) {
                Query sayac(mSirket.db(), QStringLiteral("INSERT INTO dbo.TBLFATUNO AS n (FTIRSIP, SERI, SONNO) "
                                                         "VALUES (:FTIRSIP, :SERI, 1) ON CONFLICT (FTIRSIP, SERI) "
                                                         "DO UPDATE SET SONNO = n.SONNO + 1 RETURNING n.SONNO"));
                sayac.bind(QStringLiteral("FTIRSIP"), mTablolar.kod).bind(QStringLiteral("SERI"), seri).exec();
                sayac.next();
                const QString sayi = QString::number(sayac.value(QStringLiteral("SONNO")).toLongLong());
                // For example, a 14-character series has run out once its counter reaches 10,
                // since 14 + 2 > 15.
                if (seri.size() + sayi.size() > kBelgeNoUzunlugu)
                    throw ErpHatasi(QStringLiteral("%1 serisinde numara kalmadı.").arg(seri));
                const QString no = seri + sayi.rightJustified(kBelgeNoUzunlugu - seri.size(), QLatin1Char('0'));
                if (!kayitli(no))
                    return no;
            }
        });
    }

    void kosulAdimA() override
    {
        erpAdimi([&] {
            // A null condition code is read as empty. A customer with no card stops the step, and
            // step B then stays refused.
            Query q(mSirket.db(), QStringLiteral("SELECT coalesce(KOSULKODU, '') AS KOSULKODU FROM dbo.TBLCASABIT "
                                                 "WHERE CARI_KOD = :CARI_KOD"));
            q.bind(QStringLiteral("CARI_KOD"), mUst.cariKod).exec();
            if (!q.next())
                throw ErpHatasi(QStringLiteral("%1 kodlu cari kart bulunamadı.").arg(mUst.cariKod));
            mUst.kosulKodu = q.text(QStringLiteral("KOSULKODU"));
            mKosulOkundu = true;
        });
    }

    void kosulAdimB() override
    {
        // Step B needs the condition code read by step A.
        if (!mKosulOkundu)
            throw ErpHatasi(QStringLiteral("Koşul bilgisi okunmadan koşul uygulanamaz."));
        erpAdimi([&] {
            Query q(mSirket.db(), QStringLiteral("SELECT GRUP_KODU, VADE_GUNU FROM dbo.TBLKOSULVADE WHERE KOSULKODU = :KOSULKODU"));
            q.bind(QStringLiteral("KOSULKODU"), mUst.kosulKodu).exec();
            // One due-day entry per stock group. The row with an empty group code is the general
            // due days, used for groups that are not listed and for the header. Calling the step
            // again overwrites entries with the same key.
            while (q.next())
                mVadeGunleri.insert(q.text(QStringLiteral("GRUP_KODU")), q.integer(QStringLiteral("VADE_GUNU")));
        });
        // Reached only when the query succeeded, so a failed step B leaves the document without a
        // condition.
        mKosullu = true;
    }

    FatKalem &kalemEkle(const QString &stokKodu) override
    {
        return erpAdimi([&]() -> FatKalem & {
            // The stock-card query is prepared once per document and bound again for each line.
            Query &q = hazir(mStokKarti, QStringLiteral("SELECT SATIS_FIAT1, KDV_ORANI, coalesce(OLCU_BR1, '') AS OLCU_BR1, "
                                                        "coalesce(GRUP_KODU, '') AS GRUP_KODU FROM dbo.TBLSTSABIT "
                                                        "WHERE STOK_KODU = :STOK_KODU"));
            q.bind(QStringLiteral("STOK_KODU"), stokKodu).exec();
            if (!q.next())
                throw ErpHatasi(QStringLiteral("%1 kodlu stok kartı bulunamadı.").arg(stokKodu));
            // Each line lives behind its own pointer, so the reference returned here stays valid
            // as more lines are added.
            auto kalem = std::make_unique<FatKalem>();
            kalem->stokKodu = stokKodu;
            kalem->fiyat = q.real(QStringLiteral("SATIS_FIAT1"));
            kalem->kdvOrani = q.real(QStringLiteral("KDV_ORANI"));
            kalem->birim = q.text(QStringLiteral("OLCU_BR1"));
            // With a condition, the line takes its group's days, else the general days, else 0.
            // Without one, it takes the customer card's days only when setCariVadesi is on. The
            // due date is fixed now from the document date, so changing tarihler[0] later does not
            // move it. A line with neither gets no due date.
            if (mKosullu || mCariVadesi) {
                kalem->vadeGunu = mKosullu ? mVadeGunleri.value(q.text(QStringLiteral("GRUP_KODU")), mVadeGunleri.value(QString()))
                                           : cariVadeGunu();
                kalem->vadeTarihi = belgeTarihi().addDays(kalem->vadeGunu);
            }
            mKalemler.push_back(std::move(kalem));
            return *mKalemler.back();
        });
    }

    FatKalem &kalem(int sira) override
    {
        // Positions start at zero, but the message counts from one: asking for position 3 of three
        // lines says "4. kalem yok."
        if (sira < 0 || sira >= int(mKalemler.size()))
            throw ErpHatasi(QStringLiteral("%1. kalem yok.").arg(sira + 1));
        return *mKalemler[std::size_t(sira)];
    }

    FatKalem &kosulluKalem(int sira) override
    {
        // Open only after step B.
        if (!mKosullu)
            throw ErpHatasi(QStringLiteral("Belgeye koşul uygulanmadı."));
        return kalem(sira);
    }

    void kaydet() override
    {
        // A document saves once. mKaydedildi is set only after success, so a failed save can be
        // tried again.
        if (mKaydedildi)
            throw ErpHatasi(QStringLiteral("Belge zaten kaydedildi."));
        if (mUst.belgeNo.trimmed().isEmpty())
            throw ErpHatasi(QStringLiteral("Belge numarası boş olamaz."));
        if (mUst.belgeNo.size() > kBelgeNoUzunlugu)
            throw ErpHatasi(QStringLiteral("Belge numarası %1 karakteri geçemez.").arg(kBelgeNoUzunlugu));
        if (mKalemler.empty())
            throw ErpHatasi(QStringLiteral("Belgede kalem yok."));
        try {
            kaydetIslemi();
        } catch (const DbError &e) {
            // Another terminal saved a document of the same number meanwhile.
            if (e.sqlState() == QLatin1String("23505"))
                throw ErpHatasi(QStringLiteral("%1 numaralı belge zaten kayıtlı.").arg(mUst.belgeNo));
            erpHatasiFirlat(e);
        }
        mKaydedildi = true;
    }

private:
    /** The whole document in one transaction. */
    void kaydetIslemi()
    {
        Database &db = mSirket.db();
        Transaction islem(db);
        // The customer is checked inside the transaction, before any row is written.
        Query cari(db, QStringLiteral("SELECT 1 FROM dbo.TBLCASABIT WHERE CARI_KOD = :CARI_KOD"));
        if (!cari.bind(QStringLiteral("CARI_KOD"), mUst.cariKod).exec().next())
            throw ErpHatasi(QStringLiteral("%1 kodlu cari kart bulunamadı.").arg(mUst.cariKod));
        // With renumbering on, which is the default, a taken number is replaced by the next free
        // one of its series. Example: "SIP000000000123" has the series "SIP". A number that starts
        // with a digit gets an empty series.
        if (kayitli(mUst.belgeNo)) {
            if (!mNumaraGuncelle)
                throw ErpHatasi(QStringLiteral("%1 numaralı belge zaten kayıtlı.").arg(mUst.belgeNo));
            mUst.belgeNo = siradakiNo(seriOf(mUst.belgeNo));
        }
        // The lines go first because the header needs their totals; the extra notes go last.
        baslikYaz(kalemleriYaz());
        ekAciklamalariYaz();
    }

    /** A statement of the document prepared once and run for each line. */
    Query &hazir(std::optional<Query> &yer, const QString &sql)
    {
        // The statement is made on first use and kept in the document's member, so it is reused
        // for every later line of this document.
        if (!yer)
            yer.emplace(mSirket.db(), sql);
        return *yer;
    }

    /** The series of a number: what comes before its digits. */
    static QString seriOf(const QString &no)
    {
        // Stops at the first digit, so "A1B2" gives "A".
        qsizetype n = 0;
        while (n < no.size() && !no.at(n).isDigit())
            ++n;
        return no.left(n);
    }

    // The first date slot, or today when it is invalid. The order-line date, the header date and
    // the due dates all count from it.
    QDate belgeTarihi() const { return mUst.tarihler[0].isValid() ? mUst.tarihler[0] : QDate::currentDate(); }

    int cariVadeGunu()
    {
        // Read once and cached. A missing card or a null value gives 0.
        if (!mCariVadeGunu) {
            Query q(mSirket.db(), QStringLiteral("SELECT coalesce(VADE_GUNU, 0) AS VADE_GUNU FROM dbo.TBLCASABIT WHERE CARI_KOD = :CARI_KOD"));
            q.bind(QStringLiteral("CARI_KOD"), mUst.cariKod).exec();
            mCariVadeGunu = q.next() ? q.integer(QStringLiteral("VADE_GUNU")) : 0;
        }
        return *mCariVadeGunu;
    }

    bool kayitli(const QString &no)
    {
        // Only the fixed table name is spliced into the text; the kind and number are bound.
        Query q(mSirket.db(), QStringLiteral("SELECT 1 FROM %1 WHERE FTIRSIP = :FTIRSIP AND FATIRS_NO = :FATIRS_NO").arg(mTablolar.ust));
        return q.bind(QStringLiteral("FTIRSIP"), mTablolar.kod).bind(QStringLiteral("FATIRS_NO"), no).exec().next();
    }

    /**
     * The values an order line and a dispatch-note line both carry, under the same names; the
     * ERP keeps the first of the six discounts in its own scale (percent / 100000).
     */
    void ortakKalemAlanlariniBagla(Query &q, const FatKalem &k, const KalemTutari &t)
    {
        // ODEGUN is null unless the line has a valid due date. ISK1 goes in the ERP's scale, so
        // 10% is stored as 0.0001, while ISK2 to ISK6 stay plain percents.
        q.bind(QStringLiteral("STOK_KODU"), k.stokKodu)
            .bind(QStringLiteral("FISNO"), mUst.belgeNo)
            .bind(QStringLiteral("TARIH"), belgeTarihi())
            .bind(QStringLiteral("MIKTAR"), k.miktar)
            .bind(QStringLiteral("FTIRSIP"), mTablolar.kod)
            .bind(QStringLiteral("CARI"), mUst.cariKod)
            .bind(QStringLiteral("SUBE_KODU"), mSirket.subeKodu())
            .bind(QStringLiteral("DEPO_KODU"), k.depoKodu)
            .bind(QStringLiteral("BF"), t.birimFiyat)
            .bind(QStringLiteral("NF"), t.netFiyat)
            .bind(QStringLiteral("KDV"), k.kdvOrani)
            .bind(QStringLiteral("VADE_TARIHI"), tarihDegeri(k.vadeTarihi))
            .bind(QStringLiteral("ODEGUN"), k.vadeTarihi.isValid() ? QVariant(k.vadeGunu) : QVariant(QMetaType::fromType<int>()))
            .bind(QStringLiteral("PROJE_KODU"), metinDegeri(k.projeKodu))
            .bind(QStringLiteral("PLASIYER_KODU"), metinDegeri(mUst.plasiyerKodu))
            .bind(QStringLiteral("ISK1"), k.iskontolar[0] / 100000);
        for (int i = 2; i <= 6; ++i)
            q.bind(QStringLiteral("ISK%1").arg(i), k.iskontolar[std::size_t(i - 1)]);
    }

    /** Writes the lines and returns their sum. */
    KalemTutari kalemleriYaz()
    {
        // Totals are kept unrounded here. Only sales-order lines use the running position, and
        // they store it as STRA_SIPKONT from 1 upward.
        KalemTutari toplam;
        int sira = 0;
        for (const auto &k : mKalemler) {
            const KalemTutari t = tutar(*k, mUst.kdvDahil);
            toplam.brut += t.brut;
            toplam.net += t.net;
            toplam.kdv += t.kdv;
            ++sira;
            if (mTip == BelgeTipi::SatisIrsaliyesi)
                irsaliyeKalemiYaz(*k, t);
            else
                siparisKalemiYaz(*k, t, sira);
        }
        return toplam;
    }

    void siparisKalemiYaz(const FatKalem &k, const KalemTutari &t, int sira)
    {
        Query &q = hazir(mKalemEkleme,
                QStringLiteral(
                    "INSERT INTO dbo.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_TESTAR, "
                    "STHAR_GCMIK, STHAR_HTUR, STHAR_GCKOD, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU, "
                    "STHAR_BF, STHAR_NF, STRA_FIYAT, OLCUBR, FIYAT_OLCUBR, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, "
                    "STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_KDV, EKALAN1, VADE_TARIHI, STHAR_ODEGUN, "
                    "KOSULKODU, PROJE_KODU, PLASIYER_KODU) VALUES (:FISNO, :FTIRSIP, :SIRA, :STOK_KODU, :TARIH, "
                    ":TESTAR, :MIKTAR, 'H', 'C', :CARI, :CARI, :SUBE_KODU, :DEPO_KODU, :BF, :NF, :FIYAT, :OLCUBR, "
                    ":FIYAT_OLCUBR, :ISK1, :ISK2, :ISK3, :ISK4, :ISK5, :ISK6, :KDV, :EKALAN1, :VADE_TARIHI, "
                    ":ODEGUN, :KOSULKODU, :PROJE_KODU, :PLASIYER_KODU)"));
        ortakKalemAlanlariniBagla(q, k, t);
        // The customer code fills both STHAR_ACIKLAMA and STHAR_CARIKOD. The literals 'H' and 'C'
        // mark an open outgoing line, which is exactly what the dispatch-note update later looks
        // for. TESTAR comes from the third date slot, and KOSULKODU is written only after step B.
        q.bind(QStringLiteral("SIRA"), sira)
            .bind(QStringLiteral("TESTAR"), tarihDegeri(mUst.tarihler[2]))
            .bind(QStringLiteral("FIYAT"), k.fiyat)
            .bind(QStringLiteral("OLCUBR"), k.olcuBr)
            .bind(QStringLiteral("FIYAT_OLCUBR"), k.fiyatOlcuBr)
            .bind(QStringLiteral("EKALAN1"), metinDegeri(k.aciklama))
            .bind(QStringLiteral("KOSULKODU"), metinDegeri(mKosullu ? mUst.kosulKodu : QString()));
        q.exec();
    }

    /** A dispatch-note line, and its quantity delivered from its order line. */
    void irsaliyeKalemiYaz(const FatKalem &k, const KalemTutari &t)
    {
        Query &q = hazir(mKalemEkleme,
                QStringLiteral("INSERT INTO dbo.TBLSTHAR (STOK_KODU, FISNO, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, STHAR_HTUR, "
                               "STHAR_FTIRSIP, STHAR_BGTIP, STHAR_CARIKOD, STHAR_ACIKLAMA, STHAR_SIPNUM, STRA_SIPKONT, "
                               "SUBE_KODU, DEPO_KODU, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, "
                               "STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_ODEGUN, VADE_TARIHI, "
                               "PLASIYER_KODU, EKALAN, PROJE_KODU) VALUES (:STOK_KODU, :FISNO, :TARIH, :MIKTAR, 'C', 'H', "
                               ":FTIRSIP, 'I', :CARI, :CARI, :SIPNUM, :SIPKONT, :SUBE_KODU, :DEPO_KODU, :BF, :NF, :KDV, "
                               ":ISK1, :ISK2, :ISK3, :ISK4, :ISK5, :ISK6, :ODEGUN, :VADE_TARIHI, :PLASIYER_KODU, "
                               ":EKALAN, :PROJE_KODU)"));
        ortakKalemAlanlariniBagla(q, k, t);
        // Without an order, the order number and line number are stored as null and nothing is
        // delivered.
        q.bind(QStringLiteral("SIPNUM"), metinDegeri(k.siparisNo))
            .bind(QStringLiteral("SIPKONT"), k.siparisNo.isEmpty() ? QVariant(QMetaType::fromType<int>()) : QVariant(k.siparisSira))
            .bind(QStringLiteral("EKALAN"), metinDegeri(k.aciklama));
        q.exec();
        if (k.siparisNo.isEmpty())
            return;
        // In SQL, the right-hand sides read the old FIRMA_DOVTUT, so FIRMA_DOVTUT + MIKTAR is the
        // new delivered total. Example: 6 of 10 already delivered plus 4 gives 10 ≥ 10, so the
        // line becomes 'K' and YEDEK17 gets the time. A further 1 then finds no 'H' line.
        Query &teslim = hazir(mTeslim,
                     QStringLiteral("UPDATE dbo.TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + :MIKTAR, "
                                    "STHAR_HTUR = CASE WHEN FIRMA_DOVTUT + :MIKTAR >= STHAR_GCMIK THEN 'K' ELSE STHAR_HTUR END, "
                                    "YEDEK17 = CASE WHEN FIRMA_DOVTUT + :MIKTAR >= STHAR_GCMIK THEN localtimestamp ELSE YEDEK17 END "
                                    "WHERE FISNO = :SIPNUM AND STHAR_FTIRSIP = '6' AND STRA_SIPKONT = :SIPKONT "
                                    "AND STOK_KODU = :STOK_KODU AND STHAR_CARIKOD = :CARI AND STHAR_GCKOD = 'C' "
                                    "AND STHAR_HTUR = 'H' AND STHAR_GCMIK - FIRMA_DOVTUT >= :MIKTAR"));
        teslim.bind(QStringLiteral("MIKTAR"), k.miktar)
            .bind(QStringLiteral("CARI"), mUst.cariKod)
            .bind(QStringLiteral("SIPNUM"), k.siparisNo)
            .bind(QStringLiteral("SIPKONT"), k.siparisSira)
            .bind(QStringLiteral("STOK_KODU"), k.stokKodu)
            .exec();
        // No matching open line, or an open quantity that is too small, updates 0 rows. The error
        // is raised inside the transaction of kaydetIslemi.
        if (teslim.numRowsAffected() != 1)
            throw ErpHatasi(QStringLiteral("%1 siparişinin %2. satırında (%3) teslim edilecek %4 açık miktar yok.")
                                .arg(k.siparisNo)
                                .arg(k.siparisSira)
                                .arg(k.stokKodu)
                                .arg(k.miktar));
    }

    void baslikYaz(const KalemTutari &toplam)
    {
        const auto &t = mUst.tarihler;
        // VAT is rounded to cents: 28.456 becomes 28.46. The grand total adds it only for
        // VAT-exclusive documents, plus freight. Example: net 171, VAT 34.2 and freight 10 give
        // 215.2; with VAT included, 171 + 10 = 181.
        const double kdv = std::round(toplam.kdv * 100) / 100;
        const double genel = toplam.net + (mUst.kdvDahil ? 0 : kdv) + mUst.nakliyeTutari;
        // Only sales orders carry the one-letter flag.
        const bool siparis = mTip == BelgeTipi::SatisSiparisi;
        // KOD1 and PLA_KODU both get the salesman code, and TIPI is always 2. The C_YEDEK6 column
        // and its parameter are spliced in only for sales orders.
        Query q(mSirket.db(),
                QStringLiteral("INSERT INTO %1 (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KDV_DAHILMI, "
                               "KOD1, ACIKLAMA, PLA_KODU, PROJE_KODU, KOSULKODU, ODEMEGUNU, ODEMETARIHI, SIPARIS_TEST, "
                               "FIYATTARIHI, KOSULTARIHI, TESLIM_TARIHI, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, KDV, "
                               "GENELTOPLAM, FAT_ALTM1, KAYITYAPANKUL%2) VALUES (:SUBE_KODU, :FTIRSIP, "
                               ":FATIRS_NO, :CARI_KODU, :TARIH, 2, :KDV_DAHILMI, :PLA_KODU, :ACIKLAMA, :PLA_KODU, "
                               ":PROJE_KODU, :KOSULKODU, :ODEMEGUNU, :ODEMETARIHI, :SIPARIS_TEST, :FIYATTARIHI, "
                               ":KOSULTARIHI, :TESLIM_TARIHI, :KALEM, :BRUT, :ISKONTO, :KDV, :GENEL, :NAKLIYE, "
                               ":KULLANICI%3)")
                    .arg(mTablolar.ust, siparis ? QStringLiteral(", C_YEDEK6") : QString(),
                         siparis ? QStringLiteral(", :C_YEDEK6") : QString()));
        // The general due days apply only when a condition was applied and it has an empty-group
        // entry.
        const bool genelVade = mKosullu && mVadeGunleri.contains(QString());
        const int vadeGunu = mVadeGunleri.value(QString());
        q.bind(QStringLiteral("SUBE_KODU"), mSirket.subeKodu())
            .bind(QStringLiteral("FTIRSIP"), mTablolar.kod)
            .bind(QStringLiteral("FATIRS_NO"), mUst.belgeNo)
            .bind(QStringLiteral("CARI_KODU"), mUst.cariKod)
            .bind(QStringLiteral("TARIH"), belgeTarihi())
            .bind(QStringLiteral("KDV_DAHILMI"), mUst.kdvDahil ? QStringLiteral("E") : QStringLiteral("H"))
            .bind(QStringLiteral("PLA_KODU"), metinDegeri(mUst.plasiyerKodu))
            .bind(QStringLiteral("ACIKLAMA"), metinDegeri(mUst.aciklama))
            .bind(QStringLiteral("PROJE_KODU"), metinDegeri(mUst.projeKodu))
            .bind(QStringLiteral("KOSULKODU"), metinDegeri(mKosullu ? mUst.kosulKodu : QString()))
            // A dispatch note always has its payment days, 0 without a condition.
            .bind(QStringLiteral("ODEMEGUNU"), genelVade || !siparis ? QVariant(genelVade ? vadeGunu : 0) : QVariant(QMetaType::fromType<int>()))
            .bind(QStringLiteral("ODEMETARIHI"),
                  tarihDegeri(t[1].isValid() || !genelVade ? t[1] : belgeTarihi().addDays(vadeGunu)))
            .bind(QStringLiteral("SIPARIS_TEST"), tarihDegeri(t[2]))
            .bind(QStringLiteral("FIYATTARIHI"), tarihDegeri(t[3]))
            .bind(QStringLiteral("KOSULTARIHI"), tarihDegeri(t[4]))
            .bind(QStringLiteral("TESLIM_TARIHI"), tarihDegeri(t[5]))
            .bind(QStringLiteral("KALEM"), int(mKalemler.size()))
            .bind(QStringLiteral("BRUT"), toplam.brut)
            .bind(QStringLiteral("ISKONTO"), toplam.brut - toplam.net)
            .bind(QStringLiteral("KDV"), kdv)
            .bind(QStringLiteral("GENEL"), genel)
            .bind(QStringLiteral("NAKLIYE"), mUst.nakliyeTutari)
            .bind(QStringLiteral("KULLANICI"), mSirket.kullanici());
        if (siparis)
            q.bind(QStringLiteral("C_YEDEK6"), metinDegeri(mUst.tekHarf));
        q.exec();
    }

    void ekAciklamalariYaz()
    {
        QStringList alanlar, degerler;
        // Builds ACIK1 … ACIK14 and matching parameter names. The row is written even when every
        // note is empty, with each empty note stored as NULL.
        for (int i = 1; i <= 14; ++i) {
            alanlar << QStringLiteral("ACIK%1").arg(i);
            degerler << QStringLiteral(":ACIK%1").arg(i);
        }
        Query q(mSirket.db(), QStringLiteral("INSERT INTO dbo.TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, %1) "
                                             "VALUES (:SUBE_KODU, :FKOD, :FATIRSNO, :CKOD, %2)")
                                  .arg(alanlar.join(QStringLiteral(", ")), degerler.join(QStringLiteral(", "))));
        q.bind(QStringLiteral("SUBE_KODU"), mSirket.subeKodu())
            .bind(QStringLiteral("FKOD"), mTablolar.kod)
            .bind(QStringLiteral("FATIRSNO"), mUst.belgeNo)
            .bind(QStringLiteral("CKOD"), mUst.cariKod);
        for (int i = 0; i < 14; ++i)
            q.bind(QStringLiteral("ACIK%1").arg(i + 1), metinDegeri(mUst.ekAciklamalar[std::size_t(i)]));
        q.exec();
    }

    // The company is held by reference and must outlive the document.
    TabloSirket &mSirket;
    BelgeTipi mTip;
    BelgeTablolari mTablolar;
    BelgeUstu mUst;
    std::vector<std::unique_ptr<FatKalem>> mKalemler;
    // Keyed by stock group code; the empty key holds the condition's general due days.
    QHash<QString, int> mVadeGunleri;
    bool mKosulOkundu = false;
    bool mKosullu = false;
    // Starts on, so by default a taken number is replaced at saving.
    bool mNumaraGuncelle = true;
    bool mCariVadesi = false;
    std::optional<int> mCariVadeGunu;
    std::optional<Query> mStokKarti;
    // Shared by both line kinds. This works because a document's kind never changes, so one
    // document only ever prepares one of the two statements.
    std::optional<Query> mKalemEkleme;
    std::optional<Query> mTeslim;
    bool mKaydedildi = false;
};

class TabloSorgu : public ISorgu
{
public:
    explicit TabloSorgu(TabloSirket &sirket)
        : mSirket(sirket)
    {}

    void ac(const QString &sql, const QVariantMap &degerler) override
    {
        erpAdimi([&] {
            // Only the first row is kept, copied under upper-case column names so alan finds it in
            // any letter case. A query with no rows leaves the map empty, so bos is true.
            Query q(mSirket.db(), sql, CommandTimeout::RunTime);
            bagla(q, degerler).exec();
            mSatir.clear();
            if (q.next()) {
                for (const QString &ad : q.columnNames())
                    mSatir.insert(ad.toUpper(), q.value(ad));
            }
        });
    }

    void calistir(const QString &sql, const QVariantMap &degerler) override
    {
        erpAdimi([&] {
            Query q(mSirket.db(), sql, CommandTimeout::RunTime);
            bagla(q, degerler).exec();
        });
    }

    QString alan(const QString &ad) const override { return mSatir.value(ad.toUpper()).toString(); }
    bool bos() const override { return mSatir.isEmpty(); }

private:
    static Query &bagla(Query &q, const QVariantMap &degerler)
    {
        // Every map entry is bound by its key as a named parameter.
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bind(it.key(), it.value());
        return q;
    }

    TabloSirket &mSirket;
    QHash<QString, QVariant> mSatir;
};

class TabloBaski : public IBaski
{
public:
    TabloBaski(TabloSirket &sirket, BelgeYazici *yazici)
        : mSirket(sirket)
        , mYazici(yazici)
    {}

    void yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKod) override
    {
        // A missing printer is refused before anything is read.
        if (mYazici == nullptr)
            throw ErpHatasi(QStringLiteral("Yazıcı tanımlı değil."));
        // Only the reading runs inside erpAdimi. Exceptions from the printer itself pass through
        // unchanged.
        mYazici->yazdir(erpAdimi([&] { return oku(tip, belgeNo, cariKod); }));
    }

private:
    BasiliBelge oku(BelgeTipi tip, const QString &belgeNo, const QString &cariKod)
    {
        const BelgeTablolari t = tablolar(tip);
        Database &db = mSirket.db();
        // The header must match kind, number and customer. The left join leaves the name empty
        // when the customer card is missing.
        Query ust(db, QStringLiteral("SELECT m.TARIH, coalesce(m.ACIKLAMA, '') AS ACIKLAMA, m.BRUTTUTAR, m.SAT_ISKT, m.KDV, "
                                     "m.GENELTOPLAM, coalesce(c.CARI_ISIM, '') AS CARI_ISIM FROM %1 m "
                                     "LEFT JOIN dbo.TBLCASABIT c ON c.CARI_KOD = m.CARI_KODU "
                                     "WHERE m.FTIRSIP = :FTIRSIP AND m.FATIRS_NO = :FATIRS_NO AND m.CARI_KODU = :CARI_KODU")
                          .arg(t.ust));
        ust.bind(QStringLiteral("FTIRSIP"), t.kod)
            .bind(QStringLiteral("FATIRS_NO"), belgeNo)
            .bind(QStringLiteral("CARI_KODU"), cariKod)
            .exec();
        if (!ust.next())
            throw ErpHatasi(QStringLiteral("%1 numaralı belge bulunamadı.").arg(belgeNo));
        BasiliBelge b{.baslik = t.baslik,
                      .belgeNo = belgeNo,
                      .tarih = ust.value(QStringLiteral("TARIH")).toDate(),
                      .cariKod = cariKod,
                      .cariIsim = ust.text(QStringLiteral("CARI_ISIM")),
                      .aciklama = ust.text(QStringLiteral("ACIKLAMA")),
                      .satirlar = {},
                      .brutToplam = ust.real(QStringLiteral("BRUTTUTAR")),
                      .iskonto = ust.real(QStringLiteral("SAT_ISKT")),
                      .kdv = ust.real(QStringLiteral("KDV")),
                      .genelToplam = ust.real(QStringLiteral("GENELTOPLAM"))};
        const bool siparis = tip == BelgeTipi::SatisSiparisi;
        // Lines are matched by kind and number only. Order lines come in line-number order,
        // dispatch lines in INCKEYNO order.
        Query satirlar(db, QStringLiteral("SELECT t.STOK_KODU, coalesce(s.STOK_ADI, '') AS STOK_ADI, coalesce(s.OLCU_BR1, '') AS BIRIM, "
                                          "t.STHAR_GCMIK, t.STHAR_NF FROM %1 t "
                                          "LEFT JOIN dbo.TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU "
                                          "WHERE t.STHAR_FTIRSIP = :FTIRSIP AND t.FISNO = :FISNO ORDER BY %2")
                                .arg(siparis ? QStringLiteral("dbo.TBLSIPATRA") : QStringLiteral("dbo.TBLSTHAR"),
                                     siparis ? QStringLiteral("t.STRA_SIPKONT") : QStringLiteral("t.INCKEYNO")));
        satirlar.bind(QStringLiteral("FTIRSIP"), t.kod).bind(QStringLiteral("FISNO"), belgeNo).exec();
        while (satirlar.next()) {
            // The line amount is quantity times stored net price, for example 2 × 85.5 = 171. The
            // header totals are printed as stored.
            const double miktar = satirlar.real(QStringLiteral("STHAR_GCMIK"));
            const double fiyat = satirlar.real(QStringLiteral("STHAR_NF"));
            b.satirlar << BasiliBelge::Satir{.stokKodu = satirlar.text(QStringLiteral("STOK_KODU")),
                                             .stokAdi = satirlar.text(QStringLiteral("STOK_ADI")),
                                             .birim = satirlar.text(QStringLiteral("BIRIM")),
                                             .miktar = miktar,
                                             .fiyat = fiyat,
                                             .tutar = miktar * fiyat};
        }
        return b;
    }

    TabloSirket &mSirket;
    BelgeYazici *mYazici;
};

class TabloKernel : public IKernel
{
public:
    TabloKernel(const ConnectionInfo &sunucu, BelgeYazici *yazici)
        : mSunucu(sunucu)
        , mYazici(yazici)
    {}

    std::unique_ptr<ISirket> sirketAc(int vtTuru, const QString &sirket, const QString &temelSet, const QString &,
                                      const QString &kullanici, const QString &sifre, int subeKodu) override
    {
        // The fourth argument is not used. The connection uses the kernel's server with this
        // company, user and password.
        if (vtTuru != 0)
            throw ErpHatasi(QStringLiteral("Veritabanı türü %1 desteklenmiyor.").arg(vtTuru));
        if (sirket.trimmed().isEmpty())
            throw ErpHatasi(QStringLiteral("Şirket adı verilmedi."));
        if (temelSet != QLatin1String("TEMELSET"))
            throw ErpHatasi(QStringLiteral("Temel set bulunamadı: %1").arg(temelSet));
        return std::make_unique<TabloSirket>(sirketBaglantisi(mSunucu, sirket, kullanici, sifre), subeKodu);
    }

    std::unique_ptr<IBelge> yeniBelge(ISirket &sirket, BelgeTipi tip) override
    {
        // Each of these refuses a company that is not a TabloSirket, via tabloSirketi.
        return std::make_unique<TabloBelge>(tabloSirketi(sirket), tip);
    }

    std::unique_ptr<ISorgu> yeniSorgu(ISirket &sirket) override { return std::make_unique<TabloSorgu>(tabloSirketi(sirket)); }

    std::unique_ptr<IBaski> yeniBaski(ISirket &sirket) override
    {
        return std::make_unique<TabloBaski>(tabloSirketi(sirket), mYazici);
    }

private:
    ConnectionInfo mSunucu;
    BelgeYazici *mYazici;
};

} // namespace

ConnectionInfo sirketBaglantisi(const ConnectionInfo &sunucu, const QString &sirket, const QString &kullanici,
                                const QString &sifre)
{
    // Everything but the database, credentials and application name comes from the server's
    // connection info.
    ConnectionInfo info = sunucu;
    info.database = sirket;
    info.userName = kullanici;
    info.password = sifre;
    info.applicationName = QStringLiteral("b2b-erp");
    return info;
}

std::unique_ptr<IKernel> tabloKernel(const ConnectionInfo &sunucu, BelgeYazici *yazici)
{
    // A blank host is refused before any connection is tried, and KernelCreate reports this as its
    // "NetopenX ayarları bulunamadı..." message.
    if (sunucu.host.trimmed().isEmpty())
        throw ErpHatasi(QStringLiteral("ERP sunucusunun adresi tanımlı değil."));
    return std::make_unique<TabloKernel>(sunucu, yazici);
}

} // namespace b2b::erp
