/*
 * Turns pasted or file text into numbered list lines, with each line's code, quantity or error.
 * Text that looks binary is refused before splitting. Each line is cut into fields by the first
 * separator it contains, blank lines are skipped, a first line with a word for its quantity is
 * dropped as a header, and every line after it is checked for code length and quantity range. A
 * whole-list error comes back with no lines: binary text, too many lines, or nothing to read.
 */
#include "listeayristirici.h"

#include <QRegularExpression>
#include <QStringList>

namespace b2b {

namespace {

constexpr int kKodUzunlugu = 35;

/** The code and quantity fields of a line, in the separator the line uses. */
QStringList alanlar(const QString &satir)
{
    // The separators are tried in this order, so a line holding a tab is split only on tabs, even
    // if it also has commas: "A,B\t3" gives ["A,B", "3"].
    for (const QChar ayirici : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')}) {
        if (satir.contains(ayirici)) {
            QStringList parcalar = satir.split(ayirici);
            for (QString &p : parcalar)
                p = p.trimmed();
            // Trailing empty fields are dropped, so "X;" gives ["X"] and the line asks for one.
            while (!parcalar.isEmpty() && parcalar.last().isEmpty())
                parcalar.removeLast();
            return parcalar;
        }
    }
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    // Without a separator the last word is the quantity: "AB 12 3" gives ["AB 12", "3"], while a
    // single word stays alone as a code.
    QStringList kelimeler = satir.trimmed().split(bosluk, Qt::SkipEmptyParts);
    if (kelimeler.size() < 2)
        return kelimeler;
    const QString son = kelimeler.takeLast();
    return {kelimeler.join(QLatin1Char(' ')), son};
}

bool harfVar(const QString &metin)
{
    return std::any_of(metin.cbegin(), metin.cend(), [](QChar c) { return c.isLetter(); });
}

/** Text that is not a text file: NUL bytes or mostly control characters. */
bool ikili(const QString &metin)
{
    if (metin.contains(QChar(0)))
        return true;
    const auto kontrol = std::count_if(metin.cbegin(), metin.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t');
    });
    // The text counts as binary when more than one character in ten is a control character other
    // than line breaks and tabs: 11 of 100 gives 110 > 100.
    return kontrol * 10 > metin.size();
}

} // namespace

AyrilmisListe listeAyristir(const QString &metin, int enFazlaSatir)
{
    AyrilmisListe liste;
    if (ikili(metin)) {
        liste.hata = QStringLiteral("Dosya bir metin ya da tablo değil.");
        return liste;
    }
    static const QRegularExpression satirSonu(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList satirlar = metin.split(satirSonu);
    static const QRegularExpression tamSayi(QStringLiteral("^\\d+$"));
    bool ilk = true;
    for (int i = 0; i < satirlar.size(); ++i) {
        // Lines whose first field is empty are skipped, but satirNo still uses the raw index, so
        // numbers match the lines the user sees.
        const QStringList a = alanlar(satirlar.at(i));
        if (a.isEmpty() || a.first().isEmpty())
            continue;
        ListeSatiri satir{.satirNo = i + 1, .kod = a.first()};
        // The header test only applies to the first non-blank line and needs a letter and no
        // digit: "Kod;Miktar" is skipped, but a lone code "Kod" gets quantity "1" and is kept.
        const QString miktar = a.size() > 1 ? a.at(1) : QStringLiteral("1");
        // A header names its columns: its quantity is a word.
        if (ilk && harfVar(miktar) && !miktar.contains(QRegularExpression(QStringLiteral("\\d")))) {
            liste.baslikAtlandi = true;
            ilk = false;
            continue;
        }
        ilk = false;
        // The limit is checked before a line is added, so exactly enFazlaSatir lines pass, and the
        // next one clears everything.
        if (liste.satirlar.size() == enFazlaSatir) {
            liste.hata = QStringLiteral("Liste en fazla %1 satır olabilir.").arg(enFazlaSatir);
            liste.satirlar.clear();
            return liste;
        }
        bool sayi = false;
        // Only all-digit text is converted, so "-3", "2.5" or "1 000" give sayi false, and digits
        // too large for an int also fail in toInt.
        const int deger = tamSayi.match(miktar).hasMatch() ? miktar.toInt(&sayi) : 0;
        // A too-long code is reported instead of a quantity error, and a line with an error keeps
        // miktar 0 but is still listed.
        if (satir.kod.size() > kKodUzunlugu)
            satir.hata = QStringLiteral("Kod %1 karakterden uzun olamaz.").arg(kKodUzunlugu);
        else if (!sayi || deger < 1 || deger > kListeEnBuyukMiktar)
            satir.hata = QStringLiteral("Miktar 1 ile %1 arasında bir tam sayı olmalı: %2").arg(kListeEnBuyukMiktar).arg(miktar);
        else
            satir.miktar = deger;
        liste.satirlar << satir;
    }
    if (liste.satirlar.isEmpty())
        liste.hata = QStringLiteral("Listede okunacak satır yok.");
    return liste;
}

} // namespace b2b
