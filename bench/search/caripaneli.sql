-- The quick customer panel each time the basket page is shown, as the office user on the
-- client role: every customer with balance and overdue debt in one statement (as it was),
-- beside the card list alone plus the figures of the six cards a screen shows (as it is).
-- Server time, every row fetched; ratios = whole list time / cards time.
\ir giris.sql

CREATE TEMP TABLE panel_olcum (yol text, ms float8, satir bigint);
GRANT ALL ON panel_olcum TO b2b_istemci;
SET ROLE b2b_istemci;

DO $$
DECLARE
  tekrar int;
  basla timestamptz;
  r record;
  satir bigint;
  kodlar text[];
BEGIN
  FOR tekrar IN 0..5 LOOP
    basla := clock_timestamp();
    satir := 0;
    FOR r IN SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE,
                    dbo.af_YaslandirmaToplami(CARI_KOD, BAKIYE, 30, 720) AS GECIKME
               FROM VW_CARIBAKIYE WHERE 1=1 ORDER BY CARI_KOD LOOP
      satir := satir + 1;
    END LOOP;
    IF tekrar > 0 THEN
      INSERT INTO panel_olcum VALUES ('every customer with figures', extract(epoch FROM clock_timestamp() - basla) * 1000, satir);
    END IF;

    basla := clock_timestamp();
    satir := 0;
    kodlar := '{}';
    FOR r IN SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU FROM VW_CARI WHERE 1=1 ORDER BY CARI_KOD LOOP
      satir := satir + 1;
      IF satir <= 6 THEN
        kodlar := kodlar || r.CARI_KOD::text;
      END IF;
    END LOOP;
    FOR r IN SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE,
                    dbo.af_YaslandirmaToplami(CARI_KOD, BAKIYE, 30, 720) AS GECIKME
               FROM VW_CARIBAKIYE WHERE 1=1 AND CARI_KOD = ANY (kodlar) LOOP
    END LOOP;
    IF tekrar > 0 THEN
      INSERT INTO panel_olcum VALUES ('card list, figures of six', extract(epoch FROM clock_timestamp() - basla) * 1000, satir);
    END IF;
  END LOOP;
END
$$;

RESET ROLE;
SELECT format('Quick customer panel, server time in ms, %s customers, %s account movements.',
              to_char((SELECT count(*) FROM dbo.tb_carisabit), 'FM9,999,999'),
              to_char((SELECT count(*) FROM dbo.TBLCAHAR), 'FM9,999,999,999')) AS baslik \gset
\echo :baslik
WITH t AS (
  SELECT o.yol, percentile_cont(0.5) WITHIN GROUP (ORDER BY o.ms) AS med,
         percentile_cont(0.95) WITHIN GROUP (ORDER BY o.ms) AS p95, max(o.satir) AS satir
    FROM panel_olcum o GROUP BY o.yol
)
SELECT t.yol AS "panel", t.satir AS cards, round(t.med::numeric, 1) AS "median", round(t.p95::numeric, 1) AS "p95",
       round((h.med / nullif(t.med, 0))::numeric, 1) AS "ratio median", round((h.p95 / nullif(t.p95, 0))::numeric, 1) AS "ratio p95"
  FROM t CROSS JOIN t h
 WHERE h.yol = 'every customer with figures'
 ORDER BY t.med DESC;
