#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace b2b {

class Database;
class RowSet;

/** The kinds of lookup window, in the order the program has always numbered them. */
enum class TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka
};

/** SQL text with the values of its ":NAME" parameters. */
struct SqlMetni
{
    QString metin;
    QVariantHash degerler;
};

/**
 * A caller's restriction of a lookup: SQL text beginning with "AND" that fits the lookup's
 * source, with the values of its parameters (none for server-configured text).
 */
using SqlKosulu = SqlMetni;

/** One searchable field: the search box, and the grid column with its caption and width. */
struct RehberAlani
{
    QString ad;
    QString baslik;
    int genislik;
};

/** How a lookup kind searches and shows its rows. */
struct RehberTanimi
{
    QString baslik;
    /** Source text after FROM, always ending in a condition, so further ones start with "and". */
    QString tableName;
    QString returnField;
    QList<RehberAlani> alanlar;
    /** ORDER BY text; empty for none. */
    QString sortField;
    /** Field whose search box gets the focus; empty for none. */
    QString focusControlName;
    int pencereGenisligi;
};

const RehberTanimi &rehberTanimi(TRehberListType kind);

/**
 * The lookup's select: every field in order from the source; for each filled box a
 * substring match blind to Turkish letters and case, the typed text bound as a value
 * ("%" and "_" in it stay wildcards); then the restrictions in order and the sort.
 * metinler holds the typed texts in the order of alanlar, as the connection compares them
 * (Database::karsilastirmaMetni). Field names and the source come
 * from the catalogue, never from input. Throws DbError (Usage) when a restriction reuses a
 * parameter name of the search boxes.
 */
SqlMetni rehberSorgusu(const QStringList &alanlar, const QStringList &metinler, const QString &tableName,
                       const QList<SqlKosulu> &kisit, const QString &sortField);

/**
 * The rows of a lookup: its select (rehberSorgusu) run with the texts as typed, each compared
 * the way the connection compares text. Throws DbError.
 */
RowSet rehberAra(Database &db, const QStringList &alanlar, const QStringList &yazilanlar, const QString &tableName,
                 const QList<SqlKosulu> &kisit, const QString &sortField);

} // namespace b2b
