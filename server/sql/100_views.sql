-- Views the client and the procedures read: customers, products, open baskets, orders,
-- the ERP stock views and the live sessions.
SET search_path = dbo, public;

-- Customer header as the client loads it when a customer becomes current.
CREATE VIEW dbo.vw_cari AS
SELECT c.cari_kod, c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, c.tel2, c.email, c.yetkili,
       c.cari_durumu, c.aynicari, c.is_kargolimit, c.kosul_kodu, c.plasiyer_kodu, c.grubu,
       c.kod1, c.vade, c.caricarpan, c.aktif
  FROM dbo.tb_carisabit c;
COMMENT ON VIEW dbo.vw_cari IS 'Customer header (name, address, lock state cari_durumu, linked-account key AYNICARI, cargo-limit flag, condition code).';

-- Customers with their account balance (debit positive) for the customer pickers.
CREATE VIEW dbo.vw_caribakiye AS
SELECT c.cari_kod, c.cari_isim, c.kosul_kodu, b.bakiye,
       round(b.bakiye, 2)::numeric(18,2) AS bakiye_r,
       c.tel1, c.il, c.ilce, c.plasiyer_kodu, c.grubu, c.kod1, c.cari_durumu
  FROM dbo.tb_carisabit c
  CROSS JOIN LATERAL (SELECT coalesce(sum(h.BORC - h.ALACAK), 0)::numeric(18,4) AS bakiye
                        FROM dbo.TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod) b;
COMMENT ON VIEW dbo.vw_caribakiye IS 'Customers with their ERP account balance (BAKIYE debit minus credit, BAKIYE_R rounded to cents), representative and group.';

-- Products with their customer-independent figures. Location n of the grids is the
-- warehouse whose tb_depolar.SIRA is n. The names of ERP order-line columns (miktar,
-- durum, islem, STHAR_...) and basket columns are deliberately absent: the balance
-- lists and the follow list join this view and name those columns unqualified.
CREATE VIEW dbo.vw_liste AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA,
       s.GRUP_KODU, s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5,
       s.MUADILID AS MUADIL_GRUP,
       CASE WHEN s.MUADILID <> 0 THEN s.MUADILID::varchar(20) ELSE '' END AS MUADIL_KOD,
       s.ARAC_MARKA, s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA, s.KDV_ORANI, s.LISTE_FIAT,
       s.DOVIZ_ID, s.DOV_FIAT, s.RAF_KODU, s.ONCEKI_KOD, s.YENI, s.RENK1, s.KISIT,
       s.KULL1S, s.KULL2S, s.KULL3S, s.KULL4S, s.KULL5S, s.KULL6S, s.KULL7S, s.KULL8S,
       coalesce(d1.BAKIYE, 0)::numeric(18,4) AS STOK_BAKIYE,
       coalesce(d2.BAKIYE, 0)::numeric(18,4) AS STOK_BAKIYE1,
       coalesce(d3.BAKIYE, 0)::numeric(18,4) AS STOK_BAKIYE2,
       coalesce(d4.BAKIYE, 0)::numeric(18,4) AS STOK_BAKIYE3,
       dbo.af_StokDurum(d1.BAKIYE, d1.KRITIK_MIKTAR,
                        CASE WHEN coalesce(d1.BAKIYE, 0) <= 0 THEN dbo.af_YoldakiMiktar(s.STOK_KODU) END,
                        coalesce(d1.DURUM, s.TEDARIK_DURUMU)) AS STOK_DURUM,
       dbo.af_StokDurum(d2.BAKIYE, d2.KRITIK_MIKTAR, 0, coalesce(d2.DURUM, s.TEDARIK_DURUMU)) AS STOK_DURUM1,
       dbo.af_StokDurum(d3.BAKIYE, d3.KRITIK_MIKTAR, 0, coalesce(d3.DURUM, s.TEDARIK_DURUMU)) AS STOK_DURUM2,
       dbo.af_StokDurum(d4.BAKIYE, d4.KRITIK_MIKTAR, 0, coalesce(d4.DURUM, s.TEDARIK_DURUMU)) AS STOK_DURUM3,
       CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN 1 ELSE 0 END AS IMG,
       CASE WHEN EXISTS (SELECT 1 FROM dbo.tb_tedarikcistok t
                          WHERE t.STOK_KODU = s.STOK_KODU AND t.MIKTAR > 0) THEN 1 ELSE 0 END AS TSTOKDURUM,
       -- "m.MUADILID <> 0" lets the lookups use the partial index on the groups.
       CASE WHEN s.MUADILID = 0 THEN 0
            WHEN EXISTS (SELECT 1 FROM dbo.tb_stoksabit m
                           JOIN dbo.tb_depolar ml ON ml.SIRA = 1
                           JOIN dbo.tb_stokdepo md ON md.STOK_KODU = m.STOK_KODU AND md.DEPO_KODU = ml.DEPO_KODU
                          WHERE m.MUADILID <> 0 AND m.MUADILID = s.MUADILID AND m.STOK_KODU <> s.STOK_KODU
                            AND md.BAKIYE > 0) THEN 1
            WHEN EXISTS (SELECT 1 FROM dbo.tb_stoksabit m
                          WHERE m.MUADILID <> 0 AND m.MUADILID = s.MUADILID AND m.STOK_KODU <> s.STOK_KODU) THEN 2
            ELSE 0 END AS MUADIL,
       CASE WHEN EXISTS (SELECT 1 FROM dbo.tb_tamamlayici_urundetay t
                          WHERE t.stok_kodu = s.STOK_KODU) THEN 1 ELSE 0 END AS TAMAMLAYICI,
       CASE WHEN s.STOK_NOTU IS NOT NULL AND s.STOK_NOTU <> '' THEN 1 ELSE 0 END AS STOKNOT,
       coalesce((SELECT k.TIPI FROM dbo.tb_kampanya k
                  WHERE k.STOK_KODU = s.STOK_KODU AND CURRENT_DATE BETWEEN k.BASLANGIC AND k.BITIS
                  ORDER BY k.BASLANGIC DESC, k.KAMPANYA_ID DESC LIMIT 1), 0) AS KAMPANYA
  FROM dbo.tb_stoksabit s
  -- The locations' warehouses as subqueries, not joins: with five relations a statement that
  -- joins the view to a basket or a follow list still gets one index lookup per product,
  -- where nine went beyond the planner's join limit and the view was computed whole.
  LEFT JOIN dbo.tb_stokdepo d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = (SELECT l.DEPO_KODU FROM dbo.tb_depolar l WHERE l.SIRA = 1)
  LEFT JOIN dbo.tb_stokdepo d2 ON d2.STOK_KODU = s.STOK_KODU AND d2.DEPO_KODU = (SELECT l.DEPO_KODU FROM dbo.tb_depolar l WHERE l.SIRA = 2)
  LEFT JOIN dbo.tb_stokdepo d3 ON d3.STOK_KODU = s.STOK_KODU AND d3.DEPO_KODU = (SELECT l.DEPO_KODU FROM dbo.tb_depolar l WHERE l.SIRA = 3)
  LEFT JOIN dbo.tb_stokdepo d4 ON d4.STOK_KODU = s.STOK_KODU AND d4.DEPO_KODU = (SELECT l.DEPO_KODU FROM dbo.tb_depolar l WHERE l.SIRA = 4);
COMMENT ON VIEW dbo.vw_liste IS 'Products with balances and stock states of locations 1..4 (STOK_BAKIYE, STOK_BAKIYE1..3, STOK_DURUM, STOK_DURUM1..3), equivalence group (MUADIL_GRUP, MUADIL_KOD, MUADIL 0 none / 1 an equivalent in stock / 2 none in stock), and the picture, factory-stock, complementary, note and campaign flags.';

-- Brands (suppliers) for the brand pickers.
CREATE VIEW dbo.vw_marka AS
SELECT m.MARKA, m.ACIKLAMA, m.SIRA FROM dbo.tb_marka m;
COMMENT ON VIEW dbo.vw_marka IS 'Supplier brands.';

-- The complementary groups a product belongs to.
CREATE VIEW dbo.vw_tamamlayici_grupstok AS
SELECT d.stok_kodu, d.tamamlayici_id, u.aciklama
  FROM dbo.tb_tamamlayici_urundetay d
  JOIN dbo.tb_tamamlayici_urun u ON u.TAMAMLAYICI_ID = d.tamamlayici_id;
COMMENT ON VIEW dbo.vw_tamamlayici_grupstok IS 'Product - complementary group membership with the group''s name.';

-- Open baskets per customer (representatives' view).
CREATE VIEW dbo.vw_pls_aciksepet AS
SELECT s.cari_kodu, c.cari_isim, c.ilce, c.il, c.plasiyer_kodu,
       s.kalemadet, s.tutar
  FROM (SELECT p.cari_kodu, count(*)::integer AS kalemadet,
               round(sum(p.miktar * dbo.af_CariNetFiyat(p.stok_kodu, p.cari_kodu, p.cep_isk, p.OZELFIYAT)), 2)::numeric(18,2) AS tutar
          FROM dbo.tb_sepet p GROUP BY p.cari_kodu) s
  JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu;
COMMENT ON VIEW dbo.vw_pls_aciksepet IS 'Customers with basket lines: number of lines and the basket''s net value (customer prices, excluding VAT).';

CREATE VIEW dbo.vw_musteri_aciksepet AS
SELECT s.cari_kodu, c.cari_isim, c.ilce, c.il, c.plasiyer_kodu, c.grubu,
       s.kayittarih, s.kalemadet, s.tutar
  FROM (SELECT p.cari_kodu, max(p.kayit_zamani) AS kayittarih, count(*)::integer AS kalemadet,
               round(sum(p.miktar * dbo.af_CariNetFiyat(p.stok_kodu, p.cari_kodu, p.cep_isk, p.OZELFIYAT)), 2)::numeric(18,2) AS tutar
          FROM dbo.tb_sepet p GROUP BY p.cari_kodu) s
  JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu;
COMMENT ON VIEW dbo.vw_musteri_aciksepet IS 'Customers with basket lines, with the time of the latest addition (KAYITTARIH), number of lines and net value.';

-- Central orders posted to the ERP whose sales order still has undelivered lines.
CREATE VIEW dbo.vw_siparis_teslim AS
SELECT s.siparis_no::varchar(20) AS sipno, s.cari_kodu AS cari_kod, c.cari_isim,
       s.tarih::date AS tarih, s.entegre_no
  FROM dbo.tb_siparis s
  JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu
 WHERE s.onaylanmis = 'E'
   AND EXISTS (SELECT 1 FROM dbo.TBLSIPATRA t
                WHERE t.FISNO = s.entegre_no AND t.STHAR_FTIRSIP = '6'
                  AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT);
COMMENT ON VIEW dbo.vw_siparis_teslim IS 'Orders transferred to the ERP and awaiting delivery.';

-- ERP sales orders of customers (order lookup of the dispatch and closing windows).
CREATE VIEW dbo.vw_musteri_siparis AS
SELECT m.FATIRS_NO, m.CARI_KODU AS CARI_KOD, c.cari_isim AS CARI_ISIM, m.TARIH,
       m.ACIKLAMA AS SIPARIS_NO, m.SUBE_KODU
  FROM dbo.TBLSIPAMAS m
  LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = m.CARI_KODU
 WHERE m.FTIRSIP = '6';
COMMENT ON VIEW dbo.vw_musteri_siparis IS 'ERP sales orders (document number, customer, date; SIPARIS_NO the central order number).';

-- ERP stock cards with the main warehouse balance.
CREATE VIEW dbo.TARVO_VW_STOKBAKIYE AS
SELECT s.STOK_KODU,
       coalesce((SELECT d.BAKIYE FROM dbo.tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 1), 0)::numeric(18,4) AS DEPO1,
       coalesce((SELECT d.BAKIYE FROM dbo.tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 2), 0)::numeric(18,4) AS DEPO2,
       coalesce((SELECT d.BAKIYE FROM dbo.tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 3), 0)::numeric(18,4) AS DEPO3,
       coalesce((SELECT d.BAKIYE FROM dbo.tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 4), 0)::numeric(18,4) AS DEPO4,
       coalesce((SELECT sum(d.BAKIYE) FROM dbo.tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU), 0)::numeric(18,4) AS TOPLAM_BAKIYE
  FROM dbo.TBLSTSABIT s;
COMMENT ON VIEW dbo.TARVO_VW_STOKBAKIYE IS 'ERP stock balance per warehouse (DEPO1..DEPO4) and in total.';

CREATE VIEW dbo.TARVO_VW_STOKSABIT AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.GRUP_KODU,
       coalesce((SELECT d.BAKIYE FROM dbo.tb_stokdepo d WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 1), 0)::numeric(18,4) AS STOK_BAKIYE
  FROM dbo.TBLSTSABIT s;
COMMENT ON VIEW dbo.TARVO_VW_STOKSABIT IS 'ERP stock cards with the main-warehouse balance STOK_BAKIYE (the quantity a dispatch note can take now).';
