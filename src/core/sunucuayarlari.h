#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace b2b {

class Database;
class TProperties;

/**
 * The columns of the server's settings row that act on the main window rather than on
 * TProperties; the window applies them. Fields are named after their columns.
 */
struct AyarEtkileri
{
    /** Toolbar button btnTaccat shown. */
    bool ISKATALOG = false;
    /** Caption of btnTaccat. */
    QString KATALOG_NAME;
    /** Text of the sixth status bar panel. */
    QString PRG_BILGI;
    /** The basket's group of coverable totals (grpKarsilanabilirToplamlar) shown. */
    bool SEPET_KARSILANABILIR = false;
    /**
     * Catalogue view of the search grid: picture column bound to "STOK_IMG" with the large
     * picture editor, 200 pixels wide; view button "Liste Görünüm"; search through "ap_ListeNew".
     */
    bool KATALOG_GORUNUM = false;
    /** Windows colours (ShellTheme::fromBgr) of the search grid's row styles StyleRenk1..3; empty keeps the default. */
    std::optional<quint32> RENK1, RENK2, RENK3;
    /** PNG of the card-payment page as stored; a corrupt or missing one gives a null QImage and no picture. */
    QByteArray POS_IMAGE;
    /** Customer name bar shown. */
    bool MUSTERIISIM = true;
    /** Marquee band shown and tmrYuruyenYazi started; otherwise the band is hidden. */
    bool YURUYENYAZI = false;
    /** Footer band shown and its timer started (FooterIsActive); otherwise the band is hidden. */
    bool ALTBANNER = false;
    /** Discount panel of the search page shown. */
    bool FIYATSEKMESI = false;
    /** Left and right banner timers started. */
    bool USTBANNER = false;
    /** btnIade shown. */
    bool IADE_AKTIF = false;
};

/**
 * Reads the single row of tb_ayarlar into props and the window effects into etkiler, column
 * by column; false when there is no row (nothing changes). A failing column (for example one
 * missing from the server's table) throws DbError; what was read before it stays in both.
 */
bool SunucuAyarlari(Database &db, TProperties &props, AyarEtkileri &etkiler);

/** Rate of the currency from TB_DOVIZ; 0 when there is no such currency. */
double DovizKuru(Database &db, int dovizId);

/** One choice of the basket's shipping-place group. */
struct SevkSubesi
{
    QString caption; // SUBE_ADI
    QString value;   // SUBE_KODU followed directly by DEPO_KODU
    int tag = 0;     // DEPO_KODU
};

/** The shipping places: TB_SUBELER with several branches, else the settings row's own branch. */
QList<SevkSubesi> SevkSubeleri(Database &db, bool cokluSube);

} // namespace b2b
