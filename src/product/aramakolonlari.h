#pragma once

#include <QList>
#include <QString>

namespace b2b {

/** How a result column shows its value. */
enum class KolonTuru {
    Metin,
    Adet,             ///< ",0.;-,0."
    Tutar,            ///< ",0.00;-,0.00"
    ParaBirimli,      ///< ",0.00 TL;-,0.00 TL", the shared currency display (euro for flagged users)
    Yuzde,            ///< discount rate, ",0.;-,0."
    Sayi,             ///< plain number
    Bakiye,           ///< ",0.;-,0.", coloured by quantity
    StokDurumu,       ///< stock-state icon, "1VAR" ...
    AlimSepet,        ///< purchase/basket icon, "1" ... "1234"
    Kampanya,         ///< campaign icon, 1 or 2
    KampanyaAciklama, ///< campaign description
    Muadil,           ///< equivalents icon, "1" or "2"
    Tamamlayici,      ///< complementary icon, 1
    StokNot,          ///< note icon, 1
    FabrikaStok,      ///< factory-stock icon, 1
    Resim             ///< picture flag IMG, or the picture itself STOK_IMG in catalogue view
};

/** One predefined column of the search grid as designed; every column starts hidden. */
struct AramaKolonu
{
    QString ad;      ///< component name, e.g. "grdAramaViewstokkodu"
    QString baslik;  ///< caption; empty for none
    QString alan;    ///< result field; empty when the column carries no data
    KolonTuru tur = KolonTuru::Metin;
    int genislik = 0; ///< 0: the grid's default width
    QString anahtar; ///< switch column of the user's row, e.g. "kl_stok_kodu"; empty when none
};

/** The search grid's columns in their design order. */
const QList<AramaKolonu> &aramaKolonlari();

/** What the grid shows now: built from the design, changed by switches, captions and the tenant profile. */
struct KolonDurumu
{
    AramaKolonu kolon;  ///< baslik, alan and genislik as currently applied
    bool gorunur = false;
    QString ipucu;      ///< alternate caption shown as the header's hint; empty for none
};

class KolonDuzeni
{
public:
    /** The design: every column of aramaKolonlari() in design order, hidden but the always-shown "Alım / Sepet". */
    KolonDuzeni();

    const QList<KolonDurumu> &kolonlar() const { return mKolonlar; }
    /** Throws std::out_of_range for an unknown column name. */
    KolonDurumu &kolon(const QString &ad);
    const KolonDurumu &kolon(const QString &ad) const;
    bool gorunur(const QString &ad) const { return kolon(ad).gorunur; }
    void setGorunur(const QString &ad, bool gorunur) { kolon(ad).gorunur = gorunur; }
    void setBaslik(const QString &ad, const QString &baslik) { kolon(ad).kolon.baslik = baslik; }
    void setAlan(const QString &ad, const QString &alan) { kolon(ad).kolon.alan = alan; }
    /** Moves the column to position sira (0-based) of the column order. */
    void tasi(const QString &ad, int sira);
    /** Column immediately before the named one in the current order, or nullptr. */
    const KolonDurumu *oncekiKolon(const QString &ad) const;

    /** Unit of the shared currency display: "TL", or "€" for the euro display. */
    QString paraBirimi = QStringLiteral("TL");
    /** False when a tenant profile removes the list-price hint. */
    bool listeFiyatiIpucu = true;

private:
    QList<KolonDurumu> mKolonlar;
};

} // namespace b2b
