-- Bulk writes of the ERP against the stock-state triggers: 300,000 supplier-order lines
-- inserted into TBLSIPATRA, and the first-location stock of every product updated, each
-- with the triggers on and off (session_replication_role = replica skips them). Each write
-- is rolled back (a failing block of its own), so the database stays as it was. Server
-- time of the statement, the triggers' work included.
SET search_path = dbo, public;
\set ON_ERROR_STOP on
\pset footer off

CREATE TEMP TABLE yazma_olcum (sira int, yazma text, tetik text, satir bigint, ms float8);

DO $$
DECLARE
  y record;
  tetik text;
  basla timestamptz;
  sure float8;
  satir bigint;
BEGIN
  FOR y IN SELECT * FROM (VALUES
      (1, '300,000 supplier-order lines inserted',
       'INSERT INTO dbo.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, SUBE_KODU)'
       ' SELECT ''BENCH'' || (s.n / 20), ''7'', s.STOK_KODU, CURRENT_DATE, 5, ''G'', 0'
       '   FROM (SELECT x.STOK_KODU, row_number() OVER (ORDER BY md5(x.STOK_KODU)) AS n FROM dbo.tb_stoksabit x) s'
       '  WHERE s.n <= 300000'),
      (2, 'first-location stock of every product updated',
       'UPDATE dbo.tb_stokdepo d SET BAKIYE = d.BAKIYE - 1 FROM dbo.tb_depolar l'
       ' WHERE l.SIRA = 1 AND d.DEPO_KODU = l.DEPO_KODU')) AS v(sira, ad, komut)
  LOOP
    FOREACH tetik IN ARRAY ARRAY['on', 'off'] LOOP
      BEGIN
        PERFORM set_config('session_replication_role', CASE tetik WHEN 'on' THEN 'origin' ELSE 'replica' END, true);
        basla := clock_timestamp();
        EXECUTE y.komut;
        GET DIAGNOSTICS satir = ROW_COUNT;
        sure := extract(epoch FROM clock_timestamp() - basla) * 1000;
        RAISE EXCEPTION 'geri al';
      EXCEPTION WHEN raise_exception THEN
        INSERT INTO yazma_olcum VALUES (y.sira, y.ad, tetik, satir, sure);
      END;
    END LOOP;
  END LOOP;
END
$$;

SELECT y.yazma AS "bulk write", max(y.satir) AS rows,
       round(max(y.ms) FILTER (WHERE y.tetik = 'on')::numeric) AS "triggers on ms",
       round(max(y.ms) FILTER (WHERE y.tetik = 'off')::numeric) AS "triggers off ms",
       round((max(y.ms) FILTER (WHERE y.tetik = 'on') / max(y.ms) FILTER (WHERE y.tetik = 'off'))::numeric, 1)
         AS "ratio on / off"
  FROM yazma_olcum y GROUP BY y.sira, y.yazma ORDER BY y.sira;
