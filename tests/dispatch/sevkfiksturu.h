#pragma once

#include <QString>

/**
 * Customer TI.0001 (no condition; its ERP card's term 30 days) with two ERP sales orders of
 * branch 0, made from central orders 990201 and 990202:
 *   TIS000000000001  line 1: TI-A 10, none delivered, stock 4   -> 4 can go now
 *                    line 2: TI-B 5, 2 delivered, stock 100     -> 3
 *                    line 3: TI-C 2, none delivered, stock 0    -> nothing
 *   TIS000000000002  line 1: TI-B 1                             -> 1
 * Their pending central lines, the first order's extra texts (ACIK3 "KARGO1") and an open
 * shipment decision for TI-A of the first order.
 */
inline const QString kSevkFiksturu = QStringLiteral(R"(
    INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari) VALUES ('TI.0001', 'İrsaliye Bayi', 'P01', '');
    INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, VADE_GUNU) VALUES ('TI.0001', 'İrsaliye Bayi', 'P01', 30);
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, LISTE_FIAT, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF) VALUES
     ('TI-A', 'İRS FİLTRE', 100, 20, 1, 1, 'E'), ('TI-B', 'İRS KAYIŞ', 50, 20, 1, 1, 'E'), ('TI-C', 'İRS BUJİ', 10, 20, 1, 1, 'E');
    INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE) VALUES ('TI-A', 1, 4), ('TI-B', 1, 100), ('TI-C', 1, 0);
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES
     ('TI-A', 'İRS FİLTRE', 'ADET', 20, 100), ('TI-B', 'İRS KAYIŞ', 'ADET', 20, 50), ('TI-C', 'İRS BUJİ', 'ADET', 20, 10);
    INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA) VALUES
     (0, '6', 'TIS000000000001', 'TI.0001', '2026-11-20', '990201'), (0, '6', 'TIS000000000002', 'TI.0001', '2026-11-25', '990202');
    INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_GCKOD,
                            STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU, STHAR_BF, STHAR_NF, EKALAN1) VALUES
     ('TIS000000000001', '6', 1, 'TI-A', '2026-11-20', 10, 0, 'C', 'TI.0001', 'TI.0001', 0, 1, 100, 90, 'acele'),
     ('TIS000000000001', '6', 2, 'TI-B', '2026-11-20', 5, 2, 'C', 'TI.0001', 'TI.0001', 0, 1, 50, 50, NULL),
     ('TIS000000000001', '6', 3, 'TI-C', '2026-11-20', 2, 0, 'C', 'TI.0001', 'TI.0001', 0, 1, 10, 10, NULL),
     ('TIS000000000002', '6', 1, 'TI-B', '2026-11-25', 1, 0, 'C', 'TI.0001', 'TI.0001', 0, 1, 50, 45, NULL);
    INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK8) VALUES
     (0, '6', 'TIS000000000001', 'TI.0001', 'KARGO1', 'not bir'), (0, '6', 'TIS000000000002', 'TI.0001', 'KARGO2', NULL);
    INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar) VALUES
     (990201, 'TI-A', 10), (990201, 'TI-B', 3), (990201, 'TI-C', 2), (990202, 'TI-B', 1);
    INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, ACIKLAMA)
    VALUES ('TI.0001', 'TI-A', 'TIS000000000001', 10, 'SEVK', 'gönderilsin');
)");
