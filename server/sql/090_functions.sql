-- Scalar and table functions (af_...) over the tables: balances, aging, prices,
-- discounts and e-documents. Views and procedures build on them.
SET search_path = dbo, public;

-- Account balance of a customer: total debit minus total credit of its ERP movements.
CREATE OR REPLACE FUNCTION dbo.af_CariBakiye(p_cari_kod text)
RETURNS numeric(18,4)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce(sum(h.BORC - h.ALACAK), 0)::numeric(18,4)
    FROM dbo.TBLCAHAR h
   WHERE h.CARI_KOD = p_cari_kod;
$$;

-- The overdue part of a customer's balance. The open balance is matched against the
-- debit movements of the last p_ufuk_gun days, newest first (older debts are the ones
-- already paid off); of the debits that remain open, those whose due date lies more than
-- p_vade_gun days in the past are overdue. A credit balance has nothing overdue.
CREATE OR REPLACE FUNCTION dbo.af_YaslandirmaToplami(p_cari_kod text, p_bakiye numeric,
                                                      p_vade_gun integer, p_ufuk_gun integer)
RETURNS numeric(18,2)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  WITH borclar AS (
    SELECT coalesce(h.VADE_TARIHI, h.TARIH) AS vade,
           h.BORC,
           sum(h.BORC) OVER (ORDER BY h.TARIH DESC, h.INC_KEY_NUMARASI DESC) AS kumulatif
      FROM dbo.TBLCAHAR h
     WHERE h.CARI_KOD = p_cari_kod
       AND h.BORC > 0
       AND h.TARIH >= CURRENT_DATE - coalesce(p_ufuk_gun, 720)
  )
  SELECT CASE WHEN coalesce(p_bakiye, 0) <= 0 THEN 0::numeric(18,2)
         ELSE coalesce(sum(greatest(0, least(b.BORC, p_bakiye - (b.kumulatif - b.BORC))))
                         FILTER (WHERE b.vade < CURRENT_DATE - coalesce(p_vade_gun, 0)), 0)::numeric(18,2)
         END
    FROM borclar b;
$$;

-- Number of e-documents the portal holds for a document of a customer (0 = none).
CREATE OR REPLACE FUNCTION dbo.af_EBelge(p_fatirs_no text, p_cari_kod text)
RETURNS integer
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT count(*)::integer FROM dbo.tb_ebelge e
   WHERE e.BELGE_NO = p_fatirs_no AND e.CARI_KOD = p_cari_kod;
$$;

-- The seven discount rates a condition code gives on a supplier's products: the row for
-- that supplier, else the condition's general row (MARKA ''), else none (all 0).
CREATE OR REPLACE FUNCTION dbo.af_KosulIskonto(p_kosul_kodu text, p_marka text)
RETURNS TABLE (ORAN1 numeric, ORAN2 numeric, ORAN3 numeric, ORAN4 numeric,
               ORAN5 numeric, ORAN6 numeric, ORAN7 numeric)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce(k.ORAN1, 0), coalesce(k.ORAN2, 0), coalesce(k.ORAN3, 0), coalesce(k.ORAN4, 0),
         coalesce(k.ORAN5, 0), coalesce(k.ORAN6, 0), coalesce(k.ORAN7, 0)
    FROM (SELECT 1) AS tek
    LEFT JOIN LATERAL (
           SELECT * FROM dbo.tb_kosuliskonto x
            WHERE x.KOSUL_KODU = p_kosul_kodu
              AND x.MARKA IN (coalesce(p_marka, ''), '')
            ORDER BY (x.MARKA = '') LIMIT 1) k ON true;
$$;

-- The campaign running today for a product, if any (the newest when several overlap).
CREATE OR REPLACE FUNCTION dbo.af_Kampanya(p_stok_kodu text, p_tarih date DEFAULT CURRENT_DATE)
RETURNS TABLE (KAMPANYA integer, KMP_ACIKLAMA varchar, KMP_NET_FIAT numeric, KMP_ORAN numeric)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce(k.TIPI, 0), k.ACIKLAMA, coalesce(k.NET_FIAT, 0), coalesce(k.ORAN, 0)
    FROM (SELECT 1) AS tek
    LEFT JOIN LATERAL (
           SELECT * FROM dbo.tb_kampanya x
            WHERE x.STOK_KODU = p_stok_kodu
              AND p_tarih BETWEEN x.BASLANGIC AND x.BITIS
            ORDER BY x.BASLANGIC DESC, x.KAMPANYA_ID DESC LIMIT 1) k ON true;
$$;

-- Net unit price of a line: a special price replaces everything; otherwise the list price
-- reduced by the seven chained discounts and the pocket discount.
CREATE OR REPLACE FUNCTION dbo.af_NetFiyat(p_liste_fiat numeric,
                                           o1 numeric, o2 numeric, o3 numeric, o4 numeric,
                                           o5 numeric, o6 numeric, o7 numeric,
                                           p_cep_isk numeric DEFAULT 0, p_ozelfiyat numeric DEFAULT 0)
RETURNS numeric(18,4)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT (CASE WHEN coalesce(p_ozelfiyat, 0) > 0 THEN p_ozelfiyat
          ELSE coalesce(p_liste_fiat, 0)
               * (1 - coalesce(o1, 0) / 100) * (1 - coalesce(o2, 0) / 100) * (1 - coalesce(o3, 0) / 100)
               * (1 - coalesce(o4, 0) / 100) * (1 - coalesce(o5, 0) / 100) * (1 - coalesce(o6, 0) / 100)
               * (1 - coalesce(o7, 0) / 100) * (1 - coalesce(p_cep_isk, 0) / 100)
          END)::numeric(18,4);
$$;

-- The net-price rule of a customer line from its inputs: a special price replaces
-- everything; a net-price campaign (type 1) replaces the list price and the condition's
-- rates; a percentage campaign (type 2) takes the sixth rate; the pocket discount comes
-- last. The basket, the orders and the search all price by this rule.
CREATE OR REPLACE FUNCTION dbo.af_KuralNetFiyat(p_liste_fiat numeric,
                                                o1 numeric, o2 numeric, o3 numeric, o4 numeric,
                                                o5 numeric, o6 numeric, o7 numeric,
                                                p_kmp_tipi integer, p_kmp_net numeric, p_kmp_oran numeric,
                                                p_cep_isk numeric DEFAULT 0, p_ozelfiyat numeric DEFAULT 0)
RETURNS numeric(18,4)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN coalesce(p_ozelfiyat, 0) > 0 THEN p_ozelfiyat::numeric(18,4)
              WHEN p_kmp_tipi = 1 AND p_kmp_net > 0
                   THEN (p_kmp_net * (1 - coalesce(p_cep_isk, 0) / 100))::numeric(18,4)
              ELSE dbo.af_NetFiyat(p_liste_fiat, o1, o2, o3, o4, o5,
                                   CASE WHEN p_kmp_tipi = 2 THEN p_kmp_oran ELSE o6 END, o7, p_cep_isk, 0)
         END;
$$;

-- The customer-specific net unit price of a product (condition discounts, today's
-- campaign, pocket discount, special price), excluding VAT.
CREATE OR REPLACE FUNCTION dbo.af_CariNetFiyat(p_stok_kodu text, p_cari_kod text,
                                               p_cep_isk numeric DEFAULT 0, p_ozelfiyat numeric DEFAULT 0)
RETURNS numeric(18,4)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT dbo.af_KuralNetFiyat(s.LISTE_FIAT, i.ORAN1, i.ORAN2, i.ORAN3, i.ORAN4, i.ORAN5, i.ORAN6, i.ORAN7,
                              km.KAMPANYA, km.KMP_NET_FIAT, km.KMP_ORAN, p_cep_isk, p_ozelfiyat)
    FROM dbo.tb_stoksabit s
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = p_cari_kod
    CROSS JOIN LATERAL dbo.af_KosulIskonto(c.kosul_kodu, s.MARKA) i
    CROSS JOIN LATERAL dbo.af_Kampanya(s.STOK_KODU) km
   WHERE s.STOK_KODU = p_stok_kodu;
$$;

-- Balance of a product in a warehouse (0 without a row).
CREATE OR REPLACE FUNCTION dbo.af_StokBakiye(p_stok_kodu text, p_depo_kodu integer)
RETURNS numeric(18,4)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT d.BAKIYE FROM dbo.tb_stokdepo d
                    WHERE d.STOK_KODU = p_stok_kodu AND d.DEPO_KODU = p_depo_kodu), 0)::numeric(18,4);
$$;

-- The open quantity of an ERP order line that counts as goods on the way to branch 0 (an
-- open supplier order line not marked 'P'), NULL for any other line. One rule for the
-- per-product sum below, the stock-state cache and its triggers.
CREATE OR REPLACE FUNCTION dbo.af_YoldakiSatir(t dbo.TBLSIPATRA)
RETURNS numeric(18,4)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN t.STHAR_GCKOD = 'G' AND t.STHAR_HTUR = 'H' AND t.SUBE_KODU = 0
                   AND t.STHAR_GCMIK > t.FIRMA_DOVTUT AND coalesce(t.C_YEDEK6, '') <> 'P'
              THEN t.STHAR_GCMIK - t.FIRMA_DOVTUT END;
$$;

-- Open quantity of a product in supplier orders (goods on the way to branch 0).
CREATE OR REPLACE FUNCTION dbo.af_YoldakiMiktar(p_stok_kodu text)
RETURNS numeric(18,4)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce(sum(dbo.af_YoldakiSatir(t)), 0)::numeric(18,4)
    FROM dbo.TBLSIPATRA t
   WHERE t.STOK_KODU = p_stok_kodu AND t.STHAR_GCKOD = 'G' AND t.SUBE_KODU = 0;
$$;

-- Stock state of a product at the location shown in balance column p_sira (1..4).
CREATE OR REPLACE FUNCTION dbo.af_StokDurumu(p_stok_kodu text, p_sira integer)
RETURNS varchar(4)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT dbo.af_StokDurum(coalesce(d.BAKIYE, 0), coalesce(d.KRITIK_MIKTAR, 0),
                          CASE WHEN p_sira = 1 THEN dbo.af_YoldakiMiktar(s.STOK_KODU) ELSE 0 END,
                          coalesce(d.DURUM, s.TEDARIK_DURUMU))
    FROM dbo.tb_stoksabit s
    JOIN dbo.tb_depolar l ON l.SIRA = p_sira
    LEFT JOIN dbo.tb_stokdepo d ON d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = l.DEPO_KODU
   WHERE s.STOK_KODU = p_stok_kodu;
$$;
