#pragma once

#include "prosedurcagrisi.h"

#include <QString>

/**
 * LE-100.20 (producer code LX 55), LE-200 and LE-201 (both LX 77; LE-200 also has OEM number
 * OEM 9-9-9), LE-300 off sale.
 */
inline const QString kListeFiksturu = QStringLiteral(R"(
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, LISTE_FIAT, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF) VALUES
     ('LE-100.20', 'LİSTE FİLTRE', 'LX 55', 100, 20, 2, 10, 'E'), ('LE-200', 'LİSTE KAYIŞ', 'LX 77', 50, 20, 1, 1, 'E'),
     ('LE-201', 'LİSTE KAYIŞ 2', 'LX 77', 55, 20, 1, 1, 'E'), ('LE-300', 'LİSTE ESKİ', NULL, 10, 20, 1, 1, 'H');
    INSERT INTO tb_stokoem (STOK_KODU, OEM_NO) VALUES ('LE-200', 'OEM 9-9-9');
)");

/** The demo customer 120.01.0001's basket lines of the fixture's products, as "code:quantity". */
inline QString listeSepeti(b2b::Database &yonetici)
{
    return b2b::test::ilkDeger(yonetici, QStringLiteral("SELECT string_agg(stok_kodu || ':' || miktar::float8, ',' ORDER BY stok_kodu) "
                                                        "FROM tb_sepet WHERE cari_kodu = '120.01.0001' AND stok_kodu LIKE 'LE-%'"));
}
