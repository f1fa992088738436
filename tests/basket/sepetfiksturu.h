#pragma once

#include "core/tprogramuser.h"
#include "db/query.h"

#include <QString>
#include <QStringList>

namespace b2b::test {

/**
 * The basket tests' products and customers (condition TK1: 10 % then 5 % on every supplier;
 * VAT 20 % unless said), written by the administrator:
 *   TS-A list 100 -> net 85.50, location-1 balance 1
 *   TS-B list  50 -> net 42.75, VAT 10 %, balance 10
 *   TS-C list 200, net-price campaign 150, balance 0
 *   TS-D list  80 -> net 68.40
 * The demo customer 120.01.0001 gets TK1; TS.0002 is P01's customer and TS.0003 P02's, both
 * without a condition.
 */
inline const QString kSepetUrunleri = QStringLiteral(R"(
    INSERT INTO tb_marka (MARKA, ACIKLAMA) VALUES ('TSM', 'Deneme'), ('TSN', 'Öteki');
    INSERT INTO tb_kosul VALUES ('TK1', 'Deneme koşulu');
    INSERT INTO tb_kosuliskonto (KOSUL_KODU, MARKA, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) VALUES
     ('TK1', '', 10, 5, 0, 0, 0, 0, 0);
    UPDATE tb_carisabit SET kosul_kodu = 'TK1' WHERE cari_kod = '120.01.0001';
    INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu, aynicari) VALUES
     ('TS.0002', 'Deneme Bayi İki', NULL, 'P01', ''), ('TS.0003', 'Öteki Bölge Bayi', NULL, 'P02', '');
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF) VALUES
     ('TS-A', 'TSTEST FİLTRE', 'TSM', 100, 20, 1, 1, 'E'), ('TS-B', 'TSTEST BALATA', 'TSM', 50, 10, 1, 1, 'E'),
     ('TS-C', 'TSTEST DİSK', 'TSN', 200, 20, 1, 1, 'E'), ('TS-D', 'TSTEST KAYIŞ', 'TSN', 80, 20, 1, 1, 'E');
    INSERT INTO tb_kampanya (STOK_KODU, TIPI, ACIKLAMA, NET_FIAT, ORAN, BASLANGIC, BITIS) VALUES
     ('TS-C', 1, 'Deneme kampanyası', 150, 0, CURRENT_DATE - 1, CURRENT_DATE + 1);
    INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, KRITIK_MIKTAR)
    SELECT v.kod, l.DEPO_KODU, v.bakiye, 0 FROM tb_depolar l, (VALUES ('TS-A', 1), ('TS-B', 10), ('TS-C', 0)) v(kod, bakiye)
     WHERE l.SIRA = 1;
)");

/**
 * The baskets and follow lists every case starts from:
 *   9001 TS-A x2, customer terminal 1, marked        brut 200  net 171.00  VAT 34.20
 *   9002 TS-B x4, customer terminal 2, marked        brut 200  net 171.00  VAT 17.10
 *   9003 TS-C x1, P01 terminal 1, pocket 10 %, marked brut 200  net 135.00 (150 before pocket)  VAT 27.00
 *   9004 TS-D x1, customer terminal 1, unmarked      brut  80  net  68.40  VAT 13.68
 *   TS.0002: 9005 TS-A x3.  TS.0003: 9006 TS-B x1.
 *   Followed: the demo customer TS-A 3 (in stock) and TS-C 2 (not); TS.0002 TS-D 1; TS.0003 TS-B 2.
 */
inline const QString kSepetSatirlari = QStringLiteral(R"(
    DELETE FROM tb_sepet WHERE cari_kodu IN ('120.01.0001', 'TS.0002', 'TS.0003');
    INSERT INTO tb_sepet (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,
                          kayit_id, sp_onay) VALUES
     (9001, '120.01.0001', 'TS-A', 2, 'H', '', 1, 0, '120.01.0001', 1),
     (9002, '120.01.0001', 'TS-B', 4, 'H', '', 2, 0, '120.01.0001', 1),
     (9003, '120.01.0001', 'TS-C', 1, 'E', 'P01', 1, 10, 'P01', 1),
     (9004, '120.01.0001', 'TS-D', 1, 'H', '', 1, 0, '120.01.0001', 0),
     (9005, 'TS.0002', 'TS-A', 3, 'E', 'P01', 1, 0, 'P01', 1),
     (9006, 'TS.0003', 'TS-B', 1, 'E', 'P02', 1, 0, 'P02', 1);
    DELETE FROM tb_stoktakiplistesi WHERE STOK_KODU LIKE 'TS-_';
    INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR) VALUES
     ('120.01.0001', 'TS-A', 3), ('120.01.0001', 'TS-C', 2), ('TS.0002', 'TS-D', 1), ('TS.0003', 'TS-B', 2);
)");

/**
 * The basket tests' user on db: the demo customer on terminal 1, or representative P01 with
 * the demo customer current. False when the customer could not be made current.
 */
inline bool sepetKullanicisi(TProgramUser &user, Database &db, bool plasiyer)
{
    const QString hesap = plasiyer ? QStringLiteral("P01") : QStringLiteral("120.01.0001");
    user = TProgramUser();
    user.KullaniciKodu = hesap;
    user.TerninalNo = 1;
    if (plasiyer) {
        user.KullaniciTipi = 1;
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = hesap;
    }
    return user.MusteriYukle(db, QStringLiteral("120.01.0001"));
}

/** A customer's basket as "product:quantity:mark", by product, read by the administrator. */
inline QStringList sepetSatirlari(Database &yonetici, const QString &cari)
{
    Query q(yonetici, QStringLiteral("SELECT stok_kodu, miktar, sp_onay FROM tb_sepet WHERE cari_kodu = :CARI ORDER BY stok_kodu"));
    q.bind(QStringLiteral("CARI"), cari).exec();
    QStringList satirlar;
    while (q.next())
        satirlar << QStringLiteral("%1:%2:%3").arg(q.text(QStringLiteral("stok_kodu")))
                        .arg(q.real(QStringLiteral("miktar")))
                        .arg(q.integer(QStringLiteral("sp_onay")));
    return satirlar;
}

} // namespace b2b::test
