/*
 * Checks the server's state during or after a load run. Each check is one aggregate query, read as
 * the administrator and turned into a Bulgu holding a name, a violation count and a detail line.
 * The run's rows are found by its label: line notes start with the label and a space, and order
 * headers carry the label as their note. Lists kept on the client side travel as one
 * newline-joined parameter, which string_to_array splits on the server.
 */
#include "degismezler.h"

#include "ortam.h"

#include "db/database.h"
#include "db/query.h"

namespace b2b::yuk {

namespace {

/** A list bound as one parameter, split on the server. */
const QChar kAyirac = QLatin1Char('\n');

// Matches the notes the Ortam records as written against every basket and order-detail row with
// the run's prefix, counted per note. A written note on no row is lost. A note on more than one
// row is duplicated: one copy in the basket and one in an order gives adet 2 and siparis 1. A row
// whose note is neither written nor uncertain is unknown. Uncertain notes found nowhere are not
// counted as lost.
Bulgu satirlar(Database &db, const Ortam &ortam)
{
    const QStringList yazilan = ortam.yazilanlar();
    Query q(db, QStringLiteral(
                    "WITH yazilan AS (SELECT DISTINCT unnest(string_to_array(:YAZILAN, E'\\n')) AS n), "
                    "belirsiz AS (SELECT unnest(string_to_array(:BELIRSIZ, E'\\n')) AS n), "
                    "sunucu AS (SELECT b.sp_not AS n, false AS sipariste FROM dbo.tb_sepet b WHERE left(b.sp_not, length(:ONEK)) = :ONEK "
                    "           UNION ALL SELECT d.sp_not, true FROM dbo.tb_siparisdetay d WHERE left(d.sp_not, length(:ONEK)) = :ONEK), "
                    "sayim AS (SELECT n, count(*) AS adet, count(*) FILTER (WHERE sipariste) AS siparis FROM sunucu GROUP BY n) "
                    "SELECT (SELECT count(*) FROM yazilan y WHERE NOT EXISTS (SELECT 1 FROM sayim s WHERE s.n = y.n)) AS kayip, "
                    "       (SELECT count(*) FROM sayim WHERE adet > 1) AS cift, "
                    "       (SELECT count(*) FROM sayim s WHERE NOT EXISTS (SELECT 1 FROM yazilan y WHERE y.n = s.n) "
                    "           AND NOT EXISTS (SELECT 1 FROM belirsiz b WHERE b.n = s.n)) AS yabanci, "
                    "       (SELECT count(*) FROM dbo.tb_siparisdetay d JOIN dbo.tb_siparis o ON o.siparis_no = d.siparis_no "
                    "         WHERE left(d.sp_not, length(:ONEK)) = :ONEK "
                    "           AND (o.siparis_not IS DISTINCT FROM :ETIKET OR o.cari_kodu <> d.cari_kodu)) AS yanlis, "
                    "       (SELECT count(*) FROM sayim WHERE siparis = 1) AS siparisli, "
                    "       (SELECT count(*) FROM sayim WHERE siparis = 0) AS sepette"),
            CommandTimeout::Report);
    // The prefix is the label plus a space, so for a label L a note "L 3-7" matches and "LX 3-7"
    // does not.
    q.bind(QStringLiteral("YAZILAN"), yazilan.join(kAyirac))
        .bind(QStringLiteral("BELIRSIZ"), ortam.belirsizler().join(kAyirac))
        .bind(QStringLiteral("ONEK"), ortam.etiket + QLatin1Char(' '))
        .bind(QStringLiteral("ETIKET"), ortam.etiket)
        .exec()
        .next();
    // The outer SELECT has no FROM and yields exactly one row, so after next() there is always a
    // row to read by column name.
    const auto n = [&q](const char *ad) { return q.integer(QString::fromLatin1(ad)); };
    // Only lost, duplicated, unknown and wrongly ordered lines are violations. The ordered and
    // in-basket counts go only into the detail.
    return {QStringLiteral("basket lines: none lost, none duplicated, each ordered one in one order of its customer"),
            n("kayip") + n("cift") + n("yabanci") + n("yanlis"),
            QStringLiteral("%1 lines written (%2 more uncertain after a lost connection), %3 ordered, %4 still in baskets; "
                           "%5 lost, %6 duplicated, %7 unknown, %8 in a wrong order")
                .arg(yazilan.size())
                .arg(ortam.belirsizler().size())
                .arg(n("siparisli"))
                .arg(n("sepette"))
                .arg(n("kayip"))
                .arg(n("cift"))
                .arg(n("yabanci"))
                .arg(n("yanlis"))};
}

// Recomputes each run order's totals from its lines and counts the orders whose header differs by
// more than 0.005 in any of four amounts. For example, one line of 2 at 50 is gross 100, and isk1
// 10 gives net 90. A header discount of 10 makes genel 0.9, so iskonto must be 100 - 81 = 19. VAT
// 20 on 90 is 18, so kdv must be 16.2 and genel_toplam (90 + 18) * 0.9 = 97.2.
Bulgu toplamlar(Database &db, const Ortam &ortam)
{
    // The order rule: a line's net is its gross less its six discounts one after another, the
    // header's three general discounts apply to the net sum; VAT on the net; total = net + VAT.
    Query q(db, QStringLiteral(
                    "WITH s AS (SELECT * FROM dbo.tb_siparis WHERE siparis_not = :ETIKET), "
                    "d AS (SELECT d.siparis_no, d.miktar * d.brutfiyat AS brut, "
                    "             d.miktar * d.brutfiyat * (1 - d.isk1 / 100) * (1 - d.isk2 / 100) * (1 - d.isk3 / 100) "
                    "               * (1 - d.isk4 / 100) * (1 - d.isk5 / 100) * (1 - d.isk6 / 100) AS net, d.kdv_orani "
                    "        FROM dbo.tb_siparisdetay d JOIN s ON s.siparis_no = d.siparis_no), "
                    "t AS (SELECT s.siparis_no, s.brut_toplam, s.iskonto, s.kdv, s.genel_toplam, count(d.siparis_no) AS satir, "
                    "             coalesce(sum(d.brut), 0) AS brut, "
                    "             (1 - s.genel_isk1o / 100) * (1 - s.genel_isk2o / 100) * (1 - s.genel_isk3o / 100) AS genel, "
                    "             coalesce(sum(d.net), 0) AS net, coalesce(sum(d.net * d.kdv_orani / 100), 0) AS kdvsiz "
                    "        FROM s LEFT JOIN d ON d.siparis_no = s.siparis_no "
                    "       GROUP BY s.siparis_no, s.brut_toplam, s.iskonto, s.kdv, s.genel_toplam, s.genel_isk1o, s.genel_isk2o, s.genel_isk3o) "
                    "SELECT count(*) AS siparis, count(*) FILTER (WHERE satir = 0) AS bos, "
                    "       count(*) FILTER (WHERE abs(brut_toplam - brut) > 0.005 OR abs(iskonto - (brut - net * genel)) > 0.005 "
                    "                          OR abs(kdv - kdvsiz * genel) > 0.005 OR abs(genel_toplam - (net + kdvsiz) * genel) > 0.005) AS farkli "
                    "  FROM t"),
            CommandTimeout::Report);
    // Through the LEFT JOIN, an order with no lines still gives a row with satir 0 and its sums
    // set to 0 by coalesce, which counts it as bos.
    q.bind(QStringLiteral("ETIKET"), ortam.etiket).exec().next();
    const auto n = [&q](const char *ad) { return q.integer(QString::fromLatin1(ad)); };
    return {QStringLiteral("order headers: totals are the sums of their lines"), n("bos") + n("farkli"),
            QStringLiteral("%1 orders; %2 without lines, %3 with other totals").arg(n("siparis")).arg(n("bos")).arg(n("farkli"))};
}

// For each run order, counts the ERP headers whose ACIKLAMA is the order number and whose customer
// is the order's kayit_carikodu, and among them those numbered entegre_no. An order with
// onaylanmis 'E' needs exactly one such header, and it must be that one. Its lines must match the
// ERP lines as a multiset of stock code and quantity. EXCEPT ALL both ways leaves a row for any
// difference: order lines (A,2),(A,2) against one ERP line (A,2) leave one (A,2).
Bulgu erpBelgeleri(Database &db, const Ortam &ortam)
{
    // The detail's stock code is compared only up to its first "_K"; split_part returns the whole
    // code when there is none.
    Query q(db, QStringLiteral(
                    "WITH s AS (SELECT siparis_no, kayit_carikodu, entegre_no, onaylanmis FROM dbo.tb_siparis WHERE siparis_not = :ETIKET), "
                    "b AS (SELECT s.siparis_no, s.onaylanmis, count(m.FATIRS_NO) AS belge, "
                    "             count(m.FATIRS_NO) FILTER (WHERE m.FATIRS_NO = s.entegre_no) AS ayni "
                    "        FROM s LEFT JOIN dbo.TBLSIPAMAS m ON m.FTIRSIP = '6' AND m.ACIKLAMA = s.siparis_no::text "
                    "             AND m.CARI_KODU = s.kayit_carikodu GROUP BY s.siparis_no, s.onaylanmis) "
                    "SELECT count(*) FILTER (WHERE onaylanmis = 'E') AS aktarilan, "
                    "       count(*) FILTER (WHERE onaylanmis = 'E' AND (belge <> 1 OR ayni <> 1)) AS belgesi_farkli, "
                    "       count(*) FILTER (WHERE onaylanmis <> 'E' AND belge > 0) AS yarim, "
                    "       (SELECT count(*) FROM s WHERE s.onaylanmis = 'E' AND EXISTS ( "
                    "           (SELECT split_part(d.stok_kodu, '_K', 1), d.miktar FROM dbo.tb_siparisdetay d WHERE d.siparis_no = s.siparis_no "
                    "            EXCEPT ALL SELECT t.STOK_KODU, t.STHAR_GCMIK FROM dbo.TBLSIPATRA t "
                    "             WHERE t.STHAR_FTIRSIP = '6' AND t.FISNO = s.entegre_no) "
                    "           UNION ALL "
                    "           (SELECT t.STOK_KODU, t.STHAR_GCMIK FROM dbo.TBLSIPATRA t WHERE t.STHAR_FTIRSIP = '6' AND t.FISNO = s.entegre_no "
                    "            EXCEPT ALL SELECT split_part(d.stok_kodu, '_K', 1), d.miktar FROM dbo.tb_siparisdetay d "
                    "             WHERE d.siparis_no = s.siparis_no))) AS satiri_farkli "
                    "  FROM b"),
            CommandTimeout::Report);
    q.bind(QStringLiteral("ETIKET"), ortam.etiket).exec().next();
    const auto n = [&q](const char *ad) { return q.integer(QString::fromLatin1(ad)); };
    // Documents of orders without onaylanmis 'E' are reported but not counted as violations.
    return {QStringLiteral("transferred orders: exactly one ERP document each, with the order's lines"),
            n("belgesi_farkli") + n("satiri_farkli"),
            QStringLiteral("%1 transferred; %2 without exactly one document, %3 with other lines; "
                           "%4 documents of orders still waiting (the next transfer takes them over)")
                .arg(n("aktarilan"))
                .arg(n("belgesi_farkli"))
                .arg(n("satiri_farkli"))
                .arg(n("yarim"))};
}

// Takes the logins with SONUC 0 made under the run's login codes after the connection id noted at
// the start. Violations are those with no logout time and no tb_oturum row of the same connection
// id.
Bulgu girisler(Database &db, const Baslangic &baslangic)
{
    Query q(db, QStringLiteral("SELECT count(*) AS giris, count(*) FILTER (WHERE b.CIKIS_ZAMANI IS NULL) AS acik, "
                               "       count(*) FILTER (WHERE b.CIKIS_ZAMANI IS NULL AND NOT EXISTS "
                               "           (SELECT 1 FROM dbo.tb_oturum o WHERE o.BAGLANTIID = b.BAGLANTIID)) AS sahipsiz "
                               "  FROM dbo.tb_baglanti b "
                               " WHERE b.BAGLANTIID > :ILK AND b.SONUC = 0 AND b.GIRISKODU = ANY (string_to_array(:KODLAR, E'\\n'))"));
    q.bind(QStringLiteral("ILK"), baslangic.sonBaglantiId).bind(QStringLiteral("KODLAR"), baslangic.girisKodlari.join(kAyirac)).exec().next();
    const auto n = [&q](const char *ad) { return q.integer(QString::fromLatin1(ad)); };
    return {QStringLiteral("logins: each has its logout or is still open"), n("sahipsiz"),
            QStringLiteral("%1 logins, %2 still open, %3 neither logged out nor open").arg(n("giris")).arg(n("acik")).arg(n("sahipsiz"))};
}

// The LIKE prefix also matches 'idle in transaction (aborted)'. The checking connection itself is
// left out, and only the moment of the query is seen.
Bulgu bostaIslemler(Database &db)
{
    Query q(db, QStringLiteral("SELECT count(*) AS n FROM pg_stat_activity WHERE datname = current_database() "
                               "AND state LIKE 'idle in transaction%' AND pid <> pg_backend_pid()"));
    q.exec().next();
    const int n = q.integer(QStringLiteral("n"));
    return {QStringLiteral("connections: none idle in a transaction"), n, QStringLiteral("%1 idle in a transaction").arg(n)};
}

} // namespace

QList<Bulgu> araDegismezleriDenetle(Database &yonetici, const Ortam &ortam)
{
    return {toplamlar(yonetici, ortam), erpBelgeleri(yonetici, ortam)};
}

// A braced list evaluates its elements left to right, so the queries run in this order and a throw
// stops the later ones.
QList<Bulgu> degismezleriDenetle(Database &yonetici, const Ortam &ortam, const Baslangic &baslangic)
{
    return {satirlar(yonetici, ortam), toplamlar(yonetici, ortam), erpBelgeleri(yonetici, ortam), girisler(yonetici, baslangic),
            bostaIslemler(yonetici)};
}

} // namespace b2b::yuk
