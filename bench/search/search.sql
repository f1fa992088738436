-- Times ap_Liste against a plain sequential LIKE scan for the typical searches of a dealer:
-- the first page as the client reads it (af_AramaImleci, then 200 rows moved through the
-- cursor; from the call to the 200th row), and the whole result (planning + execution time
-- of EXPLAIN (ANALYZE, TIMING OFF) of the whole statement). Server time: every result
-- column is computed, transfer to the client is excluded.
SET search_path = dbo, public;
\set ON_ERROR_STOP on
\pset footer off

-- Five searches of each kind, taken from the data so they find something.
CREATE TEMP TABLE ornek AS
SELECT row_number() OVER (ORDER BY md5(s.STOK_KODU)) AS n, s.STOK_KODU, s.URETICI_KODU, s.MARKA
  FROM dbo.tb_stoksabit s
 WHERE s.AKTIF = 'E' AND s.STOK_KODU NOT LIKE '%\_K2'
 ORDER BY md5(s.STOK_KODU) LIMIT 5;

CREATE TEMP TABLE vaka (tur int, ad text, metin text, marka text, anagrup text);
INSERT INTO vaka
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

CREATE TEMP TABLE olcum (tur int, yol text, ms float8, satir bigint);

-- The plain scan: the same comparison forms, no index.
DO $$
DECLARE
  v record;
  plan json;
  tekrar int;
  imlec refcursor := 'bench_imleci';
  basla timestamptz;
  satir bigint;
  cari constant text := (SELECT c.cari_kod FROM dbo.tb_carisabit c WHERE c.kosul_kodu IS NOT NULL
                          ORDER BY c.cari_kod LIMIT 1);
BEGIN
  FOR v IN SELECT * FROM vaka ORDER BY tur LOOP
    -- a first, untimed run reads the pages into the cache
    FOR tekrar IN 0..2 LOOP
      basla := clock_timestamp();
      PERFORM dbo.af_AramaImleci(imlec, 'ap_Liste', v.metin, v.marka, cari, v.anagrup, '', '', '', '', '', '', '',
                                 false, false, false);
      MOVE FORWARD 200 FROM imlec;
      GET DIAGNOSTICS satir = ROW_COUNT;
      IF tekrar > 0 THEN
        INSERT INTO olcum VALUES (v.tur, 'first 200',
          extract(epoch FROM clock_timestamp() - basla) * 1000, satir);
      END IF;
      CLOSE imlec;
    END LOOP;
    FOR tekrar IN 0..2 LOOP
      EXECUTE 'EXPLAIN (ANALYZE, TIMING OFF, FORMAT JSON) SELECT * FROM dbo.ap_Liste($1, $2, $3, $4, '''', '''', '''', '''', '''', '''', '''', false, false, false)'
         INTO plan USING v.metin, v.marka, cari, v.anagrup;
      IF tekrar > 0 THEN
        INSERT INTO olcum VALUES (v.tur, 'ap_Liste',
          (plan->0->>'Planning Time')::float8 + (plan->0->>'Execution Time')::float8,
          (plan->0->'Plan'->>'Actual Rows')::bigint);
      END IF;
    END LOOP;
  END LOOP;

  PERFORM set_config('enable_indexscan', 'off', true), set_config('enable_bitmapscan', 'off', true),
          set_config('enable_indexonlyscan', 'off', true);
  FOR v IN SELECT * FROM vaka ORDER BY tur LOOP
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
  PERFORM set_config('enable_indexscan', 'on', true), set_config('enable_bitmapscan', 'on', true),
          set_config('enable_indexonlyscan', 'on', true);
END
$$;

\echo 'Server time in ms, 1,000,000 products; rows = median rows found; ratios = LIKE scan time / search time.'
WITH t AS (
  SELECT o.tur, o.yol,
         percentile_cont(0.5) WITHIN GROUP (ORDER BY o.ms) AS med,
         percentile_cont(0.95) WITHIN GROUP (ORDER BY o.ms) AS p95,
         percentile_cont(0.5) WITHIN GROUP (ORDER BY o.satir) AS satir,
         count(*) AS n
    FROM olcum o GROUP BY o.tur, o.yol
)
SELECT (SELECT min(v.ad) FROM vaka v WHERE v.tur = a.tur) AS search,
       a.satir::bigint AS rows, a.n AS runs,
       round(f.med::numeric, 1) AS "first 200 median", round(f.p95::numeric, 1) AS "first 200 p95",
       round(a.med::numeric, 1) AS "whole median", round(a.p95::numeric, 1) AS "whole p95",
       round(l.med::numeric, 1) AS "LIKE median", round(l.p95::numeric, 1) AS "LIKE p95",
       round((l.med / nullif(f.med, 0))::numeric, 1) AS "ratio first 200 (median)",
       round((l.p95 / nullif(f.p95, 0))::numeric, 1) AS "ratio first 200 (p95)",
       round((l.med / nullif(a.med, 0))::numeric, 1) AS "ratio whole (median)",
       round((l.p95 / nullif(a.p95, 0))::numeric, 1) AS "ratio whole (p95)"
  FROM t a
  JOIN t l ON l.tur = a.tur AND l.yol = 'LIKE scan'
  JOIN t f ON f.tur = a.tur AND f.yol = 'first 200'
 WHERE a.yol = 'ap_Liste'
 ORDER BY a.tur;
