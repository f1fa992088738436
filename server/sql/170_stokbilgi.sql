-- Product information for the add-to-basket flow and the product hints of the search grids:
-- selling data for a customer, open orders, other customers' baskets, note and factory stock.
-- The information texts of the search panel are the ERP's own TBLSTOKBIL (080_erp_tables.sql).
SET search_path = dbo, public;

-- Selling data of one product for one customer. Net prices come from af_CariNetFiyat, the
-- same function the basket totals use, so the dialog and the basket never disagree.
-- An unknown or inactive product gives no row: it cannot be ordered, as the search does not
-- list it. An unknown customer gets the undiscounted price.
CREATE OR REPLACE FUNCTION dbo.ap_StokBilgiGetir(STOK_KODU text, CARIKOD text)
RETURNS TABLE (STOK_ADI varchar, LISTE_FIAT numeric, NETMALIYET numeric, KDVNETMALIYET numeric,
               STOK_DURUM varchar, STOK_DURUM1 varchar, STOK_DURUM2 varchar, TSTOKDURUM integer,
               BR1_PAYDA integer, BR2_PAYDA integer, OLCU_BR1 varchar, KISIT integer, IMG integer, UYARI text)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_CariDenetle(ap_StokBilgiGetir.carikod);
  SELECT l.STOK_ADI, l.LISTE_FIAT, n.net,
         round(n.net * (1 + l.KDV_ORANI / 100), 4)::numeric(18,4),
         l.STOK_DURUM, l.STOK_DURUM1, l.STOK_DURUM2, l.TSTOKDURUM,
         l.BR1_PAYDA::integer, l.BR2_PAYDA::integer, l.OLCU_BR1, l.KISIT, l.IMG,
         coalesce(s.UYARI, '')
    FROM dbo.vw_liste l
    JOIN dbo.tb_stoksabit s ON s.STOK_KODU = l.STOK_KODU
    CROSS JOIN LATERAL (SELECT dbo.af_CariNetFiyat(l.STOK_KODU, ap_StokBilgiGetir.carikod) AS net) n
   WHERE l.STOK_KODU = ap_StokBilgiGetir.stok_kodu AND s.AKTIF = 'E';
$$;
COMMENT ON FUNCTION dbo.ap_StokBilgiGetir(text, text) IS
'Selling data of a product for a customer: list price, net price and net price with VAT, stock states of '
'locations 1-3, factory-stock flag, order multiple and carton size, unit, pocket-discount limit, picture flag '
'and the warning to confirm (empty for none). No row for an unknown or inactive product.';

-- What a customer still waits for: central orders not yet transferred to the ERP (waiting
-- or failed transfer) plus the undelivered part of its open ERP sales-order lines.
-- Transferred central orders are counted through their ERP lines only. No row when
-- nothing is pending, which the client reads as 0.
CREATE OR REPLACE FUNCTION dbo.ap_BekleyenSiparisMiktar(STOKKODU text, CARIKODU text)
RETURNS TABLE (MIKTAR numeric)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_CariDenetle(ap_BekleyenSiparisMiktar.carikodu);
  SELECT sum(b.miktar)::numeric(18,4)
    FROM (SELECT d.miktar
            FROM dbo.tb_siparis s
            JOIN dbo.tb_siparisdetay d ON d.siparis_no = s.siparis_no
           WHERE s.cari_kodu = ap_BekleyenSiparisMiktar.carikodu
             AND d.stok_kodu = ap_BekleyenSiparisMiktar.stokkodu
             AND s.onaylanmis IN ('H', 'X')
          UNION ALL
          SELECT t.STHAR_GCMIK - t.FIRMA_DOVTUT
            FROM dbo.TBLSIPATRA t
           WHERE t.STOK_KODU = ap_BekleyenSiparisMiktar.stokkodu
             AND t.STHAR_CARIKOD = ap_BekleyenSiparisMiktar.carikodu
             AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H'
             AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
             AND coalesce(t.C_YEDEK6, '') <> 'P') b
  HAVING sum(b.miktar) > 0;
$$;
COMMENT ON FUNCTION dbo.ap_BekleyenSiparisMiktar(text, text) IS
'Quantity of a product a customer has on orders not yet delivered (central orders awaiting transfer and open '
'ERP sales-order lines); no row when there is none.';

-- Quantity of a product lying in the baskets of every other customer, as display text with
-- a decimal comma ("12", "2,5"). No row when no other basket holds it.
CREATE OR REPLACE FUNCTION dbo.ap_StokDigerSepetMiktar(STOKKODU text, CARIKODU text)
RETURNS TABLE (MIKTAR text)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_CariDenetle(ap_StokDigerSepetMiktar.carikodu);
  SELECT replace(trim_scale(sum(p.miktar))::text, '.', ',')
    FROM dbo.tb_sepet p
   WHERE p.stok_kodu = ap_StokDigerSepetMiktar.stokkodu
     AND p.cari_kodu <> coalesce(ap_StokDigerSepetMiktar.carikodu, '')
  HAVING count(*) > 0;
$$;
COMMENT ON FUNCTION dbo.ap_StokDigerSepetMiktar(text, text) IS
'Total quantity of a product in other customers'' baskets as text; no row when there is none.';

-- The product note behind the note indicator (STOKNOT) of the grids.
CREATE OR REPLACE FUNCTION dbo.ap_GetStokBilgi(STOKKODU text)
RETURNS TABLE (STOK_NOTU text)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_OturumGerekli();
  SELECT s.STOK_NOTU FROM dbo.tb_stoksabit s
   WHERE s.STOK_KODU = ap_GetStokBilgi.stokkodu AND coalesce(s.STOK_NOTU, '') <> '';
$$;
COMMENT ON FUNCTION dbo.ap_GetStokBilgi(text) IS 'The note of a product; no row when it has none.';

-- Factory-stock text. A representative sees the supplier's own explanation and how fresh
-- the figure is; a customer learns only whether the supplier has it and the lead time,
-- never the supplier's quantity, whatever flag the call sends.
CREATE OR REPLACE FUNCTION dbo.ap_TedarikciStokAciklama(STOKKODU text, PLASIYERMI boolean)
RETURNS TABLE (ACIKLAMA text)
LANGUAGE sql STABLE
AS $$
  SELECT CASE
           WHEN ap_TedarikciStokAciklama.plasiyermi AND (SELECT o.KULLANICITIPI <> 0 FROM dbo.af_OturumGerekli() o)
             THEN coalesce(nullif(t.ACIKLAMA, ''), 'Tedarikçi stoğu: ' || trim_scale(t.MIKTAR)::text)
                  || ' (Güncelleme: ' || to_char(t.GUNCELLEME_ZAMANI, 'DD.MM.YYYY HH24:MI') || ')'
           WHEN t.MIKTAR > 0
             THEN 'Tedarikçi stoğunda mevcut'
                  || coalesce('; tahmini teslim ' || t.TERMIN_GUN || ' iş günü', '') || '.'
           ELSE 'Tedarikçi stoğunda yok.'
         END
    FROM dbo.tb_tedarikcistok t
   WHERE t.STOK_KODU = ap_TedarikciStokAciklama.stokkodu;
$$;
COMMENT ON FUNCTION dbo.ap_TedarikciStokAciklama(text, boolean) IS
'Factory-stock explanation of a product: the supplier''s text with its update time for a representative, '
'availability and lead time for a customer; no row for a product without supplier stock data.';
