#pragma once

#include <QString>

#include <optional>

namespace b2b {

class Database;
class TProgramUser;

/** One basket line of tb_sepet as the client writes it. */
struct SepetSatiri
{
    int inckeyno = 0; ///< server key; 0 for a line not yet stored
    QString cari_kodu;
    QString stok_kodu;
    double miktar = 0;
    QString plasiyermi;
    QString plasiyer_kodu;
    int terminal_no = 0;
    double cep_isk = 0;
    QString kayit_id;
    QString sp_not;
    double OZELFIYAT = 0;

    /** Who enters the line: the user's representative flag, code and terminal, and kayit_id. */
    static SepetSatiri kullanicidan(const TProgramUser &user, const QString &stokKodu, double miktar);
    /** Written over the stored line eski: it keeps that line's key, pocket discount, note and special price. */
    void yerineYaz(const SepetSatiri &eski);
};

/**
 * The basket record's statements, shared by every writer (add-to-basket dialog,
 * equivalents dialog, follow list, order balance). One line per customer and product.
 */
namespace SepetKaydi {

/** The current customer's line of a product, if any. */
std::optional<SepetSatiri> bul(Database &db, const QString &cariKodu, const QString &stokKodu);
/**
 * Insert statement; false, with nothing written, when the customer has a line of the
 * product already (one that another user wrote meanwhile). Throws DbError.
 */
[[nodiscard]] bool ekle(Database &db, const SepetSatiri &satir);
/** Update statement by inckeyno; false when the line is gone (ordered or removed meanwhile). Throws DbError. */
[[nodiscard]] bool guncelle(Database &db, const SepetSatiri &satir);

} // namespace SepetKaydi

} // namespace b2b
