#pragma once

#include "db/rowset.h"

#include <QString>

#include <optional>

namespace b2b {

class Database;
class ProcedureCall;
class TProgramUser;

/**
 * Which basket lines a call covers: the customer's whole basket ("Tüm Sepet"), or only the
 * lines the user entered with his representative flag, code and terminal ("Kullanıcı Sepeti").
 */
struct SepetKapsami
{
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 1;
    bool tumu = true;

    static SepetKapsami kullanicidan(const TProgramUser &user, bool tumu);
};

/** The totals of the marked lines as the server computes them. */
struct SepetToplamlari
{
    double brutTutar = 0;
    double satirIsk = 0;
    double toplamIsk = 0;
    double kdv = 0;

    double araToplam() const { return brutTutar - toplamIsk; }
    double genelToplam() const { return brutTutar - toplamIsk + kdv; }
};

/** The part of the marked lines that the stock covers now. */
struct KarsilanabilirToplam
{
    double toplam = 0;
    double kdv = 0;

    double genelToplam() const { return toplam + kdv; }
};

/** One reading of the basket: its lines and their totals. */
struct SepetDurumu
{
    RowSet satirlar;
    SepetToplamlari toplamlar;
};

/** The basket page's statements. Every failure escapes as DbError. */
namespace SepetIslemleri {

/** Binds a scope as CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO and TUMU. */
ProcedureCall &kapsamiBagla(ProcedureCall &cagri, const SepetKapsami &kapsam);

SepetDurumu ac(Database &db, const SepetKapsami &kapsam);
KarsilanabilirToplam karsilanabilir(Database &db, const SepetKapsami &kapsam);
/** Marks (onay) or unmarks every line of the scope. */
void tumunuIsaretle(Database &db, const SepetKapsami &kapsam, bool onay);
/** Marks or unmarks one line. */
void isaretle(Database &db, int inckeyno, bool onay);
void satirSil(Database &db, int inckeyno);
void sepetiSil(Database &db, const SepetKapsami &kapsam);
/** Moves the marked lines of the scope's customer to yeniCariKod; refused on the server for a customer the user may not serve. */
void cariDegistir(Database &db, const SepetKapsami &kapsam, const QString &yeniCariKod, const QString &kullaniciKodu);
/**
 * The name of a customer the lines may move to; with cariPlasiyerKodu only among that
 * representative's customers. Nothing for an unknown code.
 */
std::optional<QString> cariAdi(Database &db, const QString &cariKodu, const QString &cariPlasiyerKodu);

} // namespace SepetIslemleri

} // namespace b2b
