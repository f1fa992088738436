#pragma once

#include <QList>
#include <QString>

namespace b2b {

/** One line of a pasted or opened list: a part number and a quantity, or why it cannot be read. */
struct ListeSatiri
{
    /** 1-based, as the user sees the text. */
    int satirNo = 0;
    QString kod;
    int miktar = 0;
    /** Empty for a line that was read. */
    QString hata = {};
};

/** A list as read; hata is set when the whole text cannot be taken. */
struct AyrilmisListe
{
    QList<ListeSatiri> satirlar;
    bool baslikAtlandi = false;
    QString hata;
};

/** The largest quantity a list line may ask for. */
constexpr int kListeEnBuyukMiktar = 99999;

/**
 * Reads a list of part numbers and quantities from text, one item per line: code and quantity
 * separated by a tab, a semicolon, a comma or spaces (then the last word is the quantity and
 * the words before it the code, since codes may hold spaces). A line with a code alone asks
 * for one. A first line whose quantity is a word is a header and is skipped. Quantities are
 * whole numbers from 1 to 99,999; anything else is reported on its line.
 */
AyrilmisListe listeAyristir(const QString &metin, int enFazlaSatir = 10000);

} // namespace b2b
