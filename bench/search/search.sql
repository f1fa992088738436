-- Times ap_Liste against a plain sequential scan for the typical searches of a dealer: the
-- first page as the client reads it (ap_AramaSayfasi with ATLA 0, ADET 50, from the call
-- to the 50th row), whether that page carried the exact total or an estimate, the exact
-- count the client then asks for (ap_AramaSayisi), and the whole result (planning +
-- execution time of EXPLAIN (ANALYZE, TIMING OFF) of the whole statement). Server time: every result column is computed,
-- transfer to the client is excluded. A search by stock state alone or by nothing finds
-- 55,000 to 1,000,000 products: its whole result (minutes of pricing, never read by the
-- client, which pages) is not timed, and its first page is timed ten times.
-- The plain scans beside the procedures read the tables as the administrator.
\ir giris.sql

-- Five searches of each kind, taken from the data so they find something, each run four times.
CREATE TEMP TABLE ornek AS
SELECT row_number() OVER (ORDER BY md5(s.STOK_KODU)) AS n, s.STOK_KODU, s.URETICI_KODU, s.MARKA
  FROM dbo.tb_stoksabit s
 WHERE s.AKTIF = 'E' AND s.STOK_KODU NOT LIKE '%\_K2'
 ORDER BY md5(s.STOK_KODU) LIMIT 5;

CREATE TEMP TABLE vaka (tur int, ad text, metin text, marka text, anagrup text, stokdurum text DEFAULT '',
                        tekrar int DEFAULT 4);
INSERT INTO vaka (tur, ad, metin, marka, anagrup)
SELECT 1, 'exact code', o.STOK_KODU, '', '' FROM ornek o
UNION ALL
SELECT 2, 'code without separators', regexp_replace(o.URETICI_KODU, '[ ./-]', '', 'g'), '', '' FROM ornek o
UNION ALL
SELECT 3, 'partial code', substr(regexp_replace(o.URETICI_KODU, '[ ./-]', '', 'g'), 3, 6), '', '' FROM ornek o
UNION ALL
SELECT 4, 'one name word', w, '', ''
  FROM unnest('{TERMOSTAT,RADYATÖR,ALTERNATOR,ROTIL,SUSTURUCU}'::text[]) w
UNION ALL
SELECT 5, 'two name words', w, '', ''
  FROM unnest('{TERMOSTAT KAPRİ,LALE RADYATÖR,ALTERNATÖR ARDA,BUJI TOROS,ROTİL ÇAĞLA}'::text[]) w
UNION ALL
SELECT 6, 'supplier plus word', (ARRAY['BALATA', 'FİLTRESİ', 'AMORTİSÖR', 'SENSÖRÜ', 'FREN'])[1 + o.n % 5], o.MARKA, ''
  FROM ornek o
UNION ALL
SELECT 7, 'category only', '', '', k || '%' FROM generate_series(15, 19) k;
INSERT INTO vaka VALUES (8, 'stock state S1 only', '', '', '', 'S1', 10), (9, 'stock state S5 only', '', '', '', 'S5', 10),
                        (10, 'whole catalogue', '', '', '', '', 10);

CREATE TEMP TABLE olcum (tur int, yol text, ms float8, satir bigint, tahmini boolean);

-- The plain scan: the same comparison forms, no index.
DO $$
DECLARE
  v record;
  plan json;
  tekrar int;
  basla timestamptz;
  satir bigint;
  tahmini boolean;
  cari constant text := (SELECT c.cari_kod FROM dbo.tb_carisabit c WHERE c.kosul_kodu IS NOT NULL
                          ORDER BY c.cari_kod LIMIT 1);
BEGIN
  FOR v IN SELECT * FROM vaka ORDER BY tur LOOP
    -- a first, untimed run reads the pages into the cache
    FOR tekrar IN 0..v.tekrar LOOP
      basla := clock_timestamp();
      SELECT count(*), bool_or(r.ARAMA_TAHMINI) INTO satir, tahmini
        FROM dbo.ap_AramaSayfasi('ap_Liste', v.metin, v.marka, cari, v.anagrup, '', '', '', '', '', '',
                                 v.stokdurum, false, false, false, 0, 50) r;
      IF tekrar > 0 THEN
        INSERT INTO olcum VALUES (v.tur, 'first page',
          extract(epoch FROM clock_timestamp() - basla) * 1000, satir, tahmini);
      END IF;
    END LOOP;
    -- The exact count the client asks for after a first page that carried an estimate.
    FOR tekrar IN 0..v.tekrar LOOP
      basla := clock_timestamp();
      SELECT c.ADET INTO satir FROM dbo.ap_AramaSayisi(v.metin, v.marka, cari, v.anagrup, '', '', '', '', '', '',
                                                       v.stokdurum, false, false, false) c;
      IF tekrar > 0 THEN
        INSERT INTO olcum VALUES (v.tur, 'count', extract(epoch FROM clock_timestamp() - basla) * 1000, satir);
      END IF;
    END LOOP;
    CONTINUE WHEN v.tur >= 8;
    FOR tekrar IN 0..2 LOOP
      EXECUTE 'EXPLAIN (ANALYZE, TIMING OFF, FORMAT JSON) SELECT * FROM dbo.ap_Liste($1, $2, $3, $4, '''', '''', '''', '''', '''', '''', $5, false, false, false)'
         INTO plan USING v.metin, v.marka, cari, v.anagrup, v.stokdurum;
      IF tekrar > 0 THEN
        INSERT INTO olcum VALUES (v.tur, 'ap_Liste',
          (plan->0->>'Planning Time')::float8 + (plan->0->>'Execution Time')::float8,
          (plan->0->'Plan'->>'Actual Rows')::bigint);
      END IF;
    END LOOP;
  END LOOP;

  PERFORM set_config('enable_indexscan', 'off', true), set_config('enable_bitmapscan', 'off', true),
          set_config('enable_indexonlyscan', 'off', true);
  FOR v IN SELECT * FROM vaka WHERE tur < 8 ORDER BY tur LOOP
    EXECUTE 'EXPLAIN (ANALYZE, TIMING OFF, FORMAT JSON) SELECT s.* FROM dbo.tb_stoksabit s WHERE s.AKTIF = ''E'''
         ' AND ($1 = '''' OR s.ARAMA_KODU LIKE $2 OR s.ARAMA_URETICI LIKE $2 OR s.ARAMA_ADI LIKE ALL ($3)'
         '      OR s.STOK_KODU IN (SELECT o.STOK_KODU FROM dbo.tb_stokoem o WHERE o.ARAMA_OEM LIKE $2))'
         ' AND ($4 = '''' OR s.MARKA = $4) AND ($5 = '''' OR s.GRUP_KODU LIKE $5)'
       INTO plan
       USING v.metin, '%' || dbo.af_LikeKacis(dbo.af_KodTemizle(v.metin)) || '%',
             ARRAY(SELECT '%' || dbo.af_LikeKacis(w) || '%' FROM unnest(dbo.af_AramaKelimeleri(v.metin)) w),
             v.marka, v.anagrup;
    INSERT INTO olcum VALUES (v.tur, 'LIKE scan',
      (plan->0->>'Planning Time')::float8 + (plan->0->>'Execution Time')::float8,
      (plan->0->'Plan'->>'Actual Rows')::bigint);
  END LOOP;
  -- By stock state: the first-location state worked out for every active product in one
  -- pass (the stock rows and the open supplier orders joined, not looked up per product).
  FOR v IN SELECT * FROM vaka WHERE tur >= 8 ORDER BY tur LOOP
    EXECUTE 'EXPLAIN (ANALYZE, TIMING OFF, FORMAT JSON) SELECT s.* FROM dbo.tb_stoksabit s'
         ' LEFT JOIN dbo.tb_depolar l1 ON l1.SIRA = 1'
         ' LEFT JOIN dbo.tb_stokdepo d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = l1.DEPO_KODU'
         ' LEFT JOIN (SELECT t.STOK_KODU, sum(t.STHAR_GCMIK - t.FIRMA_DOVTUT) AS yolda FROM dbo.TBLSIPATRA t'
         '             WHERE t.STHAR_GCKOD = ''G'' AND t.STHAR_HTUR = ''H'' AND t.SUBE_KODU = 0'
         '               AND coalesce(t.C_YEDEK6, '''') <> ''P'' GROUP BY t.STOK_KODU) y ON y.STOK_KODU = s.STOK_KODU'
         ' WHERE s.AKTIF = ''E'' AND ($1 = '''' OR dbo.af_StokDurum(d1.BAKIYE, d1.KRITIK_MIKTAR, y.yolda,'
         '       coalesce(d1.DURUM, s.TEDARIK_DURUMU)) = $1)'
       INTO plan
       USING (SELECT d.kod FROM (VALUES ('S1', '1VAR'), ('S5', '5YOK'), ('', '')) AS d(deger, kod) WHERE d.deger = v.stokdurum);
    INSERT INTO olcum VALUES (v.tur, 'LIKE scan',
      (plan->0->>'Planning Time')::float8 + (plan->0->>'Execution Time')::float8,
      (plan->0->'Plan'->>'Actual Rows')::bigint);
  END LOOP;
  PERFORM set_config('enable_indexscan', 'on', true), set_config('enable_bitmapscan', 'on', true),
          set_config('enable_indexonlyscan', 'on', true);
END
$$;

SELECT format('Server time in ms, %s products; rows = median rows found; ratios = plain scan time / search time.',
              to_char(count(*), 'FM9,999,999,999')) AS baslik
  FROM dbo.tb_stoksabit \gset
\echo :baslik
WITH t AS (
  SELECT o.tur, o.yol,
         percentile_cont(0.5) WITHIN GROUP (ORDER BY o.ms) AS med,
         percentile_cont(0.95) WITHIN GROUP (ORDER BY o.ms) AS p95,
         percentile_cont(0.5) WITHIN GROUP (ORDER BY o.satir) AS satir,
         count(*) AS n, bool_or(o.tahmini) AS tahmini
    FROM olcum o GROUP BY o.tur, o.yol
)
SELECT (SELECT min(v.ad) FROM vaka v WHERE v.tur = f.tur) AS search,
       c.satir::bigint AS rows, f.n AS "first page runs",
       round(f.med::numeric, 1) AS "first page median", round(f.p95::numeric, 1) AS "first page p95",
       CASE WHEN f.tahmini THEN 'estimate' ELSE 'exact' END AS "page total",
       round(c.med::numeric, 1) AS "count median", round(c.p95::numeric, 1) AS "count p95",
       round(a.med::numeric, 1) AS "whole median", round(a.p95::numeric, 1) AS "whole p95",
       round(l.med::numeric, 1) AS "LIKE median", round(l.p95::numeric, 1) AS "LIKE p95",
       round((l.med / nullif(f.med, 0))::numeric, 1) AS "ratio first page (median)",
       round((l.p95 / nullif(f.p95, 0))::numeric, 1) AS "ratio first page (p95)",
       round((l.med / nullif(a.med, 0))::numeric, 1) AS "ratio whole (median)",
       round((l.p95 / nullif(a.p95, 0))::numeric, 1) AS "ratio whole (p95)"
  FROM t f
  JOIN t l ON l.tur = f.tur AND l.yol = 'LIKE scan'
  LEFT JOIN t a ON a.tur = f.tur AND a.yol = 'ap_Liste'
  JOIN t c ON c.tur = f.tur AND c.yol = 'count'
 WHERE f.yol = 'first page'
 ORDER BY f.tur;
