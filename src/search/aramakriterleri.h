#pragma once

#include <QString>

namespace b2b {

class TProgramUser;

/** The selected item of an image combo box; index -1 when none is selected. */
struct ResimliSecim
{
    int index = -1;
    QString deger;
    /** What the box displays for the item. */
    QString aciklama;

    bool secili() const { return index >= 0; }
};

/**
 * Everything the search panel holds, hidden editors included, as the page reads it before
 * a search. Texts are the editors' displayed texts.
 */
struct AramaKriterleri
{
    QString hizliArama;                 // edtHizliArama
    QString marka;                      // cmbMarka (supplier)
    QString aracMarka;                  // cmbAracMarka
    QString aracModel;                  // cmbModel
    ResimliSecim anaKategori;           // cmbAna
    ResimliSecim altKategori1;          // cmbAlt1
    ResimliSecim altKategori2;          // cmbAlt2
    ResimliSecim stokDurumu;            // cmbDurum
    bool kampanya = false;              // chkKmp
    bool yeniUrun = false;              // chkYeni
    QString muadil;                     // edtMuadil
    QString tamamlayici;                // edtTamamlayici
    QString orjinalKodu;                // edtOrjinalKodu
    QString grupKodu;                   // edtGrupKodu
    bool ldYedek = false;               // chkLDYedek

    /**
     * The criteria check: true when at least one criterion is set. Any selected stock state
     * counts, its blank first item included; the blank main category does not, as it
     * displays nothing.
     */
    bool vrtkontrol() const;

    /** The warning when vrtkontrol fails, for a search and for the view switch alike. */
    static inline const QString kKriterYok = QStringLiteral("En az bir kriter seçmelisiniz...");
};

/** The warning for a customer without the search permission. */
inline const QString kAramaYetkisiYok = QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");

/** Customers need the search permission of their profile; representatives always may search. */
bool aramaYetkisiVar(const TProgramUser &user);

} // namespace b2b
