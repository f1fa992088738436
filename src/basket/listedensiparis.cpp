/*
 * Matches parsed list lines to products for a customer and writes the accepted ones into the
 * basket. hazirla turns each list line into an item, sends the codes to the server in batches, and
 * fills each item from its first candidate, applying the order multiple and package note and
 * reading the basket's current quantity. It then marks parse errors and lines with several
 * candidates. sepeteYaz sums the quantities of the lines that may go in per product and updates or
 * inserts basket rows inside one Transaction, throwing DbError when a row changes between read and
 * write.
 */
#include "listedensiparis.h"

#include "listeeslestirme.h"
#include "sepetkaydi.h"
#include "siparisekleme.h"

#include "core/tprogramuser.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QHash>
#include <QMap>

#include <cmath>

namespace b2b::ListedenSiparis {

namespace {

using Durum = ListeKalemi::Durum;

// Basket quantities of the customer, keyed by stock code, read once so each matched line can show
// what is already there.
QHash<QString, double> sepettekiler(Database &db, const QString &cariKodu)
{
    Query q(db, QStringLiteral("SELECT stok_kodu, miktar FROM tb_sepet WHERE cari_kodu = :cari_kodu"));
    q.bind(QStringLiteral("cari_kodu"), cariKodu).exec();
    QHash<QString, double> miktarlar;
    while (q.next())
        miktarlar.insert(q.text(QStringLiteral("stok_kodu")), q.real(QStringLiteral("miktar")));
    return miktarlar;
}

// The reason a line stays out of the basket, or empty when it goes in; a multi-candidate line goes
// in only once a candidate was picked, and then, like a found line, only while kabul is set.
QString neden(const ListeKalemi &k)
{
    switch (k.durum) {
    case Durum::Yok:
        return QStringLiteral("ürün bulunamadı");
    case Durum::Pasif:
        return QStringLiteral("ürün satışta değil");
    case Durum::MiktarGecersiz:
        return k.aciklama;
    case Durum::Coklu:
        if (k.stokKodu.isEmpty())
            return QStringLiteral("birden çok ürün, seçilmedi");
        break;
    case Durum::Bulundu:
        break;
    }
    return k.kabul ? QString() : QStringLiteral("alınmadı");
}

/** One batch's match into its lines, the batch starting at line index bas. */
void eslesmeyiIsle(QList<ListeKalemi> &kalemler, int bas, const RowSet &eslesme, const QHash<QString, double> &sepet)
{
    for (int r = 0; r < eslesme.size(); ++r) {
        // SATIRNO counts from 1 within the batch, so the item index is bas + SATIRNO - 1: row 3 of
        // the batch starting at 500 is item 502.
        ListeKalemi &k = kalemler[bas + eslesme.value(r, QStringLiteral("SATIRNO")).toInt() - 1];
        const QString stok = eslesme.text(r, QStringLiteral("STOK_KODU"));
        // A row without a product leaves the item at its default Yok state.
        if (stok.isEmpty())
            continue;
        k.adaylar << stok;
        // Later candidates are only collected; the details come from the first row, and hazirla
        // clears them again when there is more than one.
        if (k.adaylar.size() > 1)
            continue;
        k.stokKodu = stok;
        k.stokAdi = eslesme.text(r, QStringLiteral("STOK_ADI"));
        k.stokDurum = eslesme.text(r, QStringLiteral("STOK_DURUM"));
        k.netFiyat = eslesme.value(r, QStringLiteral("NETFIYAT")).toDouble();
        k.durum = eslesme.text(r, QStringLiteral("AKTIF")) == QLatin1String("E") ? Durum::Bulundu : Durum::Pasif;
        const int minimum = int(std::ceil(eslesme.value(r, QStringLiteral("BR1_PAYDA")).toDouble()));
        const int koli = int(std::ceil(eslesme.value(r, QStringLiteral("BR2_PAYDA")).toDouble()));
        SiparisKurallari kurallar;
        kurallar.minSiparis = minimum;
        kurallar.koliAdedi = koli;
        k.miktar = k.istenen;
        if (!kurallar.minimumKati(k.istenen)) {
            // Rounds up to the next multiple: 7 wanted with a minimum of 5 gives (7 / 5 + 1) * 5 =
            // 10, with the note explaining the change.
            k.miktar = (k.istenen / minimum + 1) * minimum;
            k.aciklama = QStringLiteral("%1 yerine %2: en az %3 ve katları").arg(k.istenen).arg(k.miktar).arg(minimum);
        }
        // The package note is appended after any multiple note, separated by "; ".
        if (kurallar.koliOnerisi(k.miktar))
            k.aciklama = (k.aciklama.isEmpty() ? QString() : k.aciklama + QStringLiteral("; "))
                         + QStringLiteral("koli %1 adet").arg(koli);
        if (sepet.contains(stok))
            k.sepette = sepet.value(stok);
    }
}

} // namespace

std::optional<QList<ListeKalemi>> hazirla(Database &db, const QString &cariKodu, const AyrilmisListe &liste,
                                          const Ilerleme &ilerleme)
{
    const QHash<QString, double> sepet = sepettekiler(db, cariKodu);
    QList<ListeKalemi> kalemler;
    for (const ListeSatiri &s : liste.satirlar)
        kalemler << ListeKalemi{.satirNo = s.satirNo, .kod = s.kod, .istenen = s.miktar};
    const int toplam = int(kalemler.size());
    // Lines match independently and nothing is written, so batches need no common transaction.
    for (int bas = 0; bas < toplam; bas += kEslestirmeParcasi) {
        // Progress is reported with the count of items before this batch, and a false answer
        // returns nothing.
        if (ilerleme && !ilerleme(bas, toplam))
            return std::nullopt;
        QStringList kodlar;
        for (int i = bas; i < std::min(toplam, bas + kEslestirmeParcasi); ++i)
            kodlar << kalemler.at(i).kod;
        eslesmeyiIsle(kalemler, bas, ListeEslestirme::eslestir(db, cariKodu, kodlar), sepet);
    }
    if (ilerleme && !ilerleme(toplam, toplam))
        return std::nullopt;
    // Items were built one per list line, so index i pairs each item with its parsed line.
    for (int i = 0; i < kalemler.size(); ++i) {
        ListeKalemi &k = kalemler[i];
        const ListeSatiri &s = liste.satirlar.at(i);
        // Lines that failed parsing were matched too, but their parse message replaces any match
        // result.
        if (!s.hata.isEmpty()) {
            k.durum = Durum::MiktarGecersiz;
            k.aciklama = s.hata;
        } else if (k.adaylar.size() > 1) {
            // The user picks; nothing of the first candidate is assumed.
            k.durum = Durum::Coklu;
            k.stokKodu.clear();
            k.stokAdi.clear();
            k.stokDurum.clear();
            k.netFiyat = 0;
            k.aciklama.clear();
            k.sepette.reset();
        }
    }
    return kalemler;
}

// The report texts are built for every line before anything is written, and totals are keyed by
// stock code, so two list lines for one product become one basket write.
Rapor sepeteYaz(Database &db, const TProgramUser &user, const QList<ListeKalemi> &kalemler, SepettekiIcin secim)
{
    Rapor rapor;
    QMap<QString, int> toplamlar;
    for (const ListeKalemi &k : kalemler) {
        const QString ret = neden(k);
        if (!ret.isEmpty()) {
            rapor.atlanan << QStringLiteral("%1. satır %2: %3").arg(k.satirNo).arg(k.kod, ret);
            continue;
        }
        toplamlar[k.stokKodu] += k.miktar;
        rapor.eklenen << QStringLiteral("%1. satır %2: %3 x %4").arg(k.satirNo).arg(k.kod, k.stokKodu).arg(k.miktar);
    }
    Transaction islem(db);
    for (auto it = toplamlar.cbegin(); it != toplamlar.cend(); ++it) {
        // An existing row either gets the total added (Ekle: 4 in the basket plus 6 gives 10) or
        // replaced by it (Degistir gives 6).
        if (const std::optional<SepetSatiri> eski = SepetKaydi::bul(db, user.CariKodu, it.key())) {
            // The line keeps its discount, note and special price; who wrote it last is this user.
            SepetSatiri satir = SepetSatiri::kullanicidan(
                user, it.key(), secim == SepettekiIcin::Ekle ? eski->miktar + it.value() : it.value());
            satir.yerineYaz(*eski);
            // A failed update means the row vanished after it was read; the throw leaves the loop
            // and the Transaction's scope.
            if (!SepetKaydi::guncelle(db, satir))
                throw DbError(DbError::Kind::Statement, QStringLiteral("%1 sepet satırı bu arada silindi.").arg(it.key()));
            continue;
        }
        SepetSatiri yeni = SepetSatiri::kullanicidan(user, it.key(), it.value());
        yeni.sp_not = QStringLiteral("Listeden");
        // A failed insert means another writer added the product after the lookup.
        if (!SepetKaydi::ekle(db, yeni))
            throw DbError(DbError::Kind::Statement, QStringLiteral("%1 bu arada sepete eklendi.").arg(it.key()));
    }
    return rapor;
}

} // namespace b2b::ListedenSiparis
