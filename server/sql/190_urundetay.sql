-- Product detail views: a product's equivalents, its OEM numbers, its stock movements in
-- one ERP company year, the customers' open orders of it and the baskets holding it.
-- The pictures (TBLEVRAK), the complementary groups (vw_tamamlayici_grupstok), the
-- supplier list (vw_liste), linked accounts (vw_cari), the company years (tb_stoktablo) and
-- previous codes (tb_stoksabit.ONCEKI_KOD) are read by the client directly.
SET search_path = dbo, public;

-- The equivalents dialog: the active products of the group MUADILID (the MUADIL_KOD of a
-- search row) exactly as the search finds them by that key, so prices, stock figures and icons
-- are the search's for CARIKOD, in the search's order. A blank key is no group and gives no
-- rows. Representatives and customers get the same rows, as in the search.
CREATE OR REPLACE FUNCTION dbo.ap_MuadilStok(CARIKOD text, MUADILID text, ISPLASIYER boolean)
RETURNS TABLE (IMG integer, STOK_KODU varchar, STOK_ADI varchar, MARKA varchar, URETICI_KODU varchar,
               BR1_PAYDA numeric, BR2_PAYDA numeric, STOKICON varchar,
               STOK_DURUM varchar, STOK_DURUM1 varchar, STOK_DURUM2 varchar,
               STOK_BAKIYE numeric, STOK_BAKIYE1 numeric, STOK_BAKIYE2 numeric,
               NETMALIYET numeric, KDVNETMALIYET numeric, MUADIL_KOD varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_CariDenetle($1);
  SELECT r.IMG, r.STOK_KODU, r.STOK_ADI, r.MARKA, r.URETICI_KODU, r.BR1_PAYDA, r.BR2_PAYDA, r.STOKICON,
         r.STOK_DURUM, r.STOK_DURUM1, r.STOK_DURUM2, r.STOK_BAKIYE, r.STOK_BAKIYE1, r.STOK_BAKIYE2,
         r.NETMALIYET, r.KDVNETMALIYET, r.MUADIL_KOD
    -- Group 0 is "no group": the search finds nothing for it.
    FROM dbo.af_AramaSonuc(NULL, NULL, $1, NULL, NULL, NULL, NULL, NULL, coalesce(nullif(btrim($2), ''), '0'),
                           NULL, NULL, false, false, $3, false) r;
$$;
COMMENT ON FUNCTION dbo.ap_MuadilStok(text, text, boolean) IS
'Products of an equivalence group priced for a customer, as the search returns them for that group key; no rows for a blank key.';

-- The OEM-number page of product STOKKODU. Always one row: BILGI holds the
-- product's OEM numbers, one a line, each after its maker where the maker is known (makers
-- in Turkish order, numbers without a maker last); empty when the product has none.
CREATE OR REPLACE FUNCTION dbo.ap_GetStokOEM(STOKKODU text)
RETURNS TABLE (BILGI text)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_OturumGerekli();
  SELECT coalesce(string_agg(CASE WHEN coalesce(btrim(o.OEM_MARKA), '') <> '' THEN o.OEM_MARKA || ': ' || o.OEM_NO
                                  ELSE o.OEM_NO END,
                             E'\n' ORDER BY nullif(btrim(o.OEM_MARKA), '') COLLATE "tr-x-icu" NULLS LAST, o.OEM_NO), '')
    FROM dbo.tb_stokoem o
   WHERE o.STOK_KODU = $1;
$$;
COMMENT ON FUNCTION dbo.ap_GetStokOEM(text) IS 'A product''s OEM numbers as one text, "maker: number" a line; one row, empty text for none.';

-- Whether a representative may see what concerns a party. Without a representative (NULL
-- or blank) everything is visible. A customer is visible to its own representative; linked
-- accounts (the same non-empty AYNICARI) count as one customer, so the representative of
-- one of them sees them all. Parties without a customer card (suppliers) and lines without
-- a party belong to no representative and stay visible.
CREATE OR REPLACE FUNCTION dbo.af_PlasiyerGorur(p_cari text, p_plasiyer text)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT coalesce(btrim(p_plasiyer), '') = ''
      OR NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit c WHERE c.cari_kod = p_cari)
      OR EXISTS (SELECT 1 FROM dbo.tb_carisabit c WHERE c.cari_kod = p_cari AND c.plasiyer_kodu = btrim(p_plasiyer))
      OR EXISTS (SELECT 1 FROM dbo.tb_carisabit c
                   JOIN dbo.tb_carisabit k ON k.aynicari = c.aynicari
                  WHERE c.cari_kod = p_cari AND c.aynicari <> '' AND k.aynicari <> ''
                    AND k.plasiyer_kodu = btrim(p_plasiyer));
$$;

-- The stock movements of a product in the ERP company p_sirket (tb_stoktablo.SIRKET): the
-- lines dated in that company's year, of branch p_sube (0 or NULL: every branch), oldest
-- first. YBAKIYE is the product's balance after each line over all of them, worked out
-- before the representative's filter, so a hidden line never changes the balance shown.
-- ACIKLAMA is the party's name (customer or supplier), else the line's own text. An
-- unknown company gives no rows.
CREATE OR REPLACE FUNCTION dbo.af_StokHareket(p_stok text, p_sube integer, p_sirket text, p_plasiyer text)
RETURNS TABLE (INCKEYNO integer, STOK_KODU varchar, STHAR_TARIH date, FISNO varchar, STHAR_HTUR char(1),
               STHAR_GCKOD char(1), STHAR_CARIKOD varchar, STHAR_NF numeric, KDVLI numeric, STHAR_DOVTIP integer,
               STHAR_DOVFIAT numeric, SUBE_KODU smallint, DEPO_KODU integer,
               CLC_GIRIS_MIK numeric, CLC_CIKIS_MIK numeric, YBAKIYE numeric, ACIKLAMA varchar,
               STHAR_BF numeric, STHAR_KDV numeric, PLASIYER_KODU varchar, STHAR_ACIKLAMA varchar,
               IRSALIYE_NO varchar, IRSALIYE_TARIH date, STHAR_SATISK1 numeric, STHAR_SATISK2 numeric,
               STRA_SATISK3 numeric, STRA_SATISK4 numeric, STRA_SATISK5 numeric, STRA_SATISK6 numeric,
               STHAR_MALFISK numeric, STHAR_ODEGUN integer, S_YEDEK2 varchar)
LANGUAGE sql STABLE
AS $$
  SELECT h.INCKEYNO, h.STOK_KODU, h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_GCKOD, h.STHAR_CARIKOD,
         h.STHAR_NF, round(h.STHAR_NF * (1 + h.STHAR_KDV / 100), 4), h.STHAR_DOVTIP, h.STHAR_DOVFIAT,
         h.SUBE_KODU, h.DEPO_KODU,
         CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END,
         CASE WHEN h.STHAR_GCKOD = 'G' THEN 0 ELSE h.STHAR_GCMIK END,
         h.ybakiye,
         coalesce(c.cari_isim, e.CARI_ISIM, h.STHAR_ACIKLAMA)::varchar,
         h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA, h.IRSALIYE_NO, h.IRSALIYE_TARIH,
         -- STHAR_SATISK is kept as percent/100000, the others as percent.
         (h.STHAR_SATISK * 100000)::numeric(18,4), h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6,
         h.STHAR_MALFISK, h.STHAR_ODEGUN, h.S_YEDEK2
    FROM (SELECT x.*,
                 sum(CASE WHEN x.STHAR_GCKOD = 'G' THEN x.STHAR_GCMIK ELSE -x.STHAR_GCMIK END)
                   OVER (ORDER BY x.STHAR_TARIH, x.INCKEYNO ROWS UNBOUNDED PRECEDING) AS ybakiye
            FROM dbo.tb_stoktablo y
            JOIN dbo.TBLSTHAR x ON x.STOK_KODU = p_stok
                               AND x.STHAR_TARIH >= make_date(y.YIL, 1, 1) AND x.STHAR_TARIH < make_date(y.YIL + 1, 1, 1)
           WHERE y.SIRKET = p_sirket
             AND (coalesce(p_sube, 0) = 0 OR x.SUBE_KODU = p_sube)) h
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = h.STHAR_CARIKOD
    LEFT JOIN dbo.TBLCASABIT e ON e.CARI_KOD = h.STHAR_CARIKOD
   WHERE dbo.af_PlasiyerGorur(h.STHAR_CARIKOD, p_plasiyer)
   ORDER BY h.STHAR_TARIH, h.INCKEYNO;
$$;

-- The customer's (CARIKOD) movements of a product (STOKKODU), with YIL the company
-- (tb_stoktablo.SIRKET) of the chosen year. With PLASIYERKODU only a customer of that
-- representative (or linked to one) has rows. The product's running balance is not a
-- customer's business and is left out.
CREATE OR REPLACE FUNCTION dbo.ap_GetCariStokHareket(STOKKODU text, CARIKOD text, YIL text, PLASIYERKODU text)
RETURNS TABLE (STHAR_TARIH date, FISNO varchar, STHAR_HTUR char(1), STHAR_GCKOD char(1), STHAR_NF numeric,
               KDVLI numeric, STHAR_DOVTIP integer, STHAR_DOVFIAT numeric, SUBE_KODU smallint, DEPO_KODU integer,
               CLC_GIRIS_MIK numeric, CLC_CIKIS_MIK numeric, STHAR_BF numeric, STHAR_KDV numeric,
               PLASIYER_KODU varchar, STHAR_ACIKLAMA varchar, IRSALIYE_NO varchar, IRSALIYE_TARIH date,
               STHAR_SATISK1 numeric, STHAR_SATISK2 numeric, STRA_SATISK3 numeric, STRA_SATISK4 numeric,
               STRA_SATISK5 numeric, STRA_SATISK6 numeric, STHAR_MALFISK numeric, STHAR_ODEGUN integer,
               S_YEDEK2 varchar, STOK_KODU varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_CariDenetle($2), dbo.af_PlasiyerDenetle($4);
  SELECT h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_GCKOD, h.STHAR_NF, h.KDVLI, h.STHAR_DOVTIP, h.STHAR_DOVFIAT,
         h.SUBE_KODU, h.DEPO_KODU, h.CLC_GIRIS_MIK, h.CLC_CIKIS_MIK, h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU,
         h.STHAR_ACIKLAMA, h.IRSALIYE_NO, h.IRSALIYE_TARIH, h.STHAR_SATISK1, h.STHAR_SATISK2, h.STRA_SATISK3,
         h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK, h.STHAR_ODEGUN, h.S_YEDEK2, h.STOK_KODU
    FROM dbo.af_StokHareket($1, 0, $3, $4) h
   WHERE h.STHAR_CARIKOD = $2
   ORDER BY h.STHAR_TARIH, h.INCKEYNO;
$$;
COMMENT ON FUNCTION dbo.ap_GetCariStokHareket(text, text, text, text) IS
'A customer''s movements of a product in one ERP company year (SIRKET), oldest first; with a representative only '
'for that representative''s customers and accounts linked to them.';

-- Every movement of a product (STOKKODU) in company YIL, SUBEKODU 0 for every branch. With
-- PLASIYERKODU the lines of other representatives' customers are left out; supplier and
-- internal lines stay, and YBAKIYE stays the product's true balance.
CREATE OR REPLACE FUNCTION dbo.ap_GetStokHareket(STOKKODU text, SUBEKODU integer, YIL text, PLASIYERKODU text)
RETURNS TABLE (STHAR_TARIH date, FISNO varchar, STHAR_HTUR char(1), STHAR_GCKOD char(1), STHAR_NF numeric,
               KDVLI numeric, STHAR_DOVTIP integer, STHAR_DOVFIAT numeric, SUBE_KODU smallint, DEPO_KODU integer,
               CLC_GIRIS_MIK numeric, CLC_CIKIS_MIK numeric, YBAKIYE numeric, ACIKLAMA varchar, STHAR_CARIKOD varchar,
               STHAR_BF numeric, STHAR_KDV numeric, PLASIYER_KODU varchar, STHAR_ACIKLAMA varchar, IRSALIYE_NO varchar,
               IRSALIYE_TARIH date, STHAR_SATISK1 numeric, STHAR_SATISK2 numeric, STRA_SATISK3 numeric,
               STRA_SATISK4 numeric, STRA_SATISK5 numeric, STRA_SATISK6 numeric, STHAR_MALFISK numeric,
               STHAR_ODEGUN integer, S_YEDEK2 varchar, STOK_KODU varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_PersonelDenetle(), dbo.af_PlasiyerDenetle($4);
  SELECT h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_GCKOD, h.STHAR_NF, h.KDVLI, h.STHAR_DOVTIP, h.STHAR_DOVFIAT,
         h.SUBE_KODU, h.DEPO_KODU, h.CLC_GIRIS_MIK, h.CLC_CIKIS_MIK, h.YBAKIYE, h.ACIKLAMA, h.STHAR_CARIKOD,
         h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA, h.IRSALIYE_NO, h.IRSALIYE_TARIH,
         h.STHAR_SATISK1, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6,
         h.STHAR_MALFISK, h.STHAR_ODEGUN, h.S_YEDEK2, h.STOK_KODU
    FROM dbo.af_StokHareket($1, $2, $3, $4) h
   ORDER BY h.STHAR_TARIH, h.INCKEYNO;
$$;
COMMENT ON FUNCTION dbo.ap_GetStokHareket(text, integer, text, text) IS
'Every movement of a product in one ERP company year (SIRKET) and branch (0 all), oldest first, with the running '
'balance YBAKIYE and the party''s name; with a representative, other representatives'' customers are left out.';

-- Customers' open orders of a product (STOKKODU), SUBEKODU 0 for every branch. Open as for
-- the pending-order hint: ERP customer-order lines (direction 'C', kind 'H') with goods or
-- amounts still to deliver, not marked 'P'. Newest first. For representatives and office
-- staff; a customer outside the caller's customers is left out.
CREATE OR REPLACE FUNCTION dbo.ap_StokMusteriSiparis(STOKKODU text, SUBEKODU integer)
RETURNS TABLE (STHAR_TARIH date, FISNO varchar, STOK_KODU varchar, CARI_KOD varchar, CARI_ISIM varchar,
               STHAR_GCMIK numeric, TESLIMMIK numeric, KALANMIK numeric, SUBE_KODU smallint)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_PersonelDenetle();
  SELECT t.STHAR_TARIH, t.FISNO, t.STOK_KODU, k.kod, coalesce(c.cari_isim, e.CARI_ISIM, k.kod)::varchar,
         t.STHAR_GCMIK, t.FIRMA_DOVTUT, t.STHAR_GCMIK - t.FIRMA_DOVTUT, t.SUBE_KODU
    FROM dbo.TBLSIPATRA t
    CROSS JOIN LATERAL (SELECT coalesce(t.STHAR_CARIKOD, t.STHAR_ACIKLAMA) AS kod) k
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = k.kod
    LEFT JOIN dbo.TBLCASABIT e ON e.CARI_KOD = k.kod
   WHERE t.STOK_KODU = $1
     AND (coalesce($2, 0) = 0 OR t.SUBE_KODU = $2)
     AND t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C'
     AND (((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1)
          OR ((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1))
     AND coalesce(t.C_YEDEK6, '') <> 'P'
     AND ((SELECT dbo.af_OturumTumCariler()) OR k.kod IN (SELECT o FROM dbo.af_OturumCarileri() o))
   ORDER BY t.STHAR_TARIH DESC, t.INCKEYNO DESC;
$$;
COMMENT ON FUNCTION dbo.ap_StokMusteriSiparis(text, integer) IS
'Open ERP customer-order lines of a product (branch, 0 all) with ordered, delivered and remaining quantity, newest first.';

-- Baskets holding product STOKKODU, the latest additions first: the baskets of the caller's
-- customers, for representatives and office staff.
CREATE OR REPLACE FUNCTION dbo.ap_StokSepetListesi(STOKKODU text)
RETURNS TABLE (KAYIT_ZAMANI timestamp, STOK_KODU varchar, STOK_ADI varchar, CARI_KOD varchar, CARI_ISIM varchar,
               MIKTAR numeric, TERMINAL_NO integer, KAYIT_ID varchar, PLASIYERMI char(1), SP_NOT varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_PersonelDenetle();
  SELECT b.kayit_zamani, b.stok_kodu, s.STOK_ADI, b.cari_kodu, coalesce(c.cari_isim, b.cari_kodu)::varchar,
         b.miktar, b.terminal_no, b.kayit_id, b.plasiyermi, b.sp_not
    FROM dbo.tb_sepet b
    LEFT JOIN dbo.tb_stoksabit s ON s.STOK_KODU = b.stok_kodu
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = b.cari_kodu
   WHERE b.stok_kodu = $1
     AND ((SELECT dbo.af_OturumTumCariler()) OR b.cari_kodu IN (SELECT o FROM dbo.af_OturumCarileri() o))
   ORDER BY b.kayit_zamani DESC, b.inckeyno DESC;
$$;
COMMENT ON FUNCTION dbo.ap_StokSepetListesi(text) IS
'Basket lines holding a product: when, whose basket, how many, entered from which terminal, by whom, by a representative or not, and the line note.';
