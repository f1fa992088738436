-- Stock-state cache of the search: tb_stokdurum and the statement-level triggers that keep it.
SET search_path = dbo, public;

-- The first-location stock state of every product (STOK_DURUM of vw_liste) beside its name
-- and active flag, kept current by the triggers below. A search by stock state alone, or by
-- nothing, is found, counted and ordered from its indexes; working the state out of the
-- stock rows at search time costs some 40 µs a product, far too much for a whole catalogue.
CREATE TABLE dbo.tb_stokdurum (
    STOK_KODU   varchar(35) PRIMARY KEY,
    STOK_ADI    varchar(100) NOT NULL,
    AKTIF       char(1) NOT NULL,
    STOK_DURUM  varchar(4) NOT NULL
);
COMMENT ON TABLE dbo.tb_stokdurum IS 'Search copy of each product''s first-location stock state (vw_liste.STOK_DURUM), name and active flag; kept by triggers on tb_stoksabit, tb_stokdepo, tb_depolar and TBLSIPATRA.';
CREATE INDEX tb_stokdurum_durum_idx ON dbo.tb_stokdurum (STOK_DURUM, STOK_ADI, STOK_KODU) WHERE AKTIF = 'E';
CREATE INDEX tb_stokdurum_ad_idx ON dbo.tb_stokdurum (STOK_ADI, STOK_KODU) WHERE AKTIF = 'E';
-- Counting is the cost of such a search: this index holds each state once with its rows
-- (deduplicated), a few MB for a million products.
CREATE INDEX tb_stokdurum_sayim_idx ON dbo.tb_stokdurum (STOK_DURUM) WHERE AKTIF = 'E';

-- Brings the rows of the given products (NULL: all) in line with tb_stoksabit and the
-- first-location state of vw_liste; rows that already agree are not written. The state is
-- worked out in one pass: the products' rows, their location-1 stock rows and their open
-- supplier order lines are appended and grouped by code (vw_liste looks the order lines up
-- per product, quadratic while a bulk load has no index on them), then compared with the
-- kept rows by one join. The codes filter each table by hashing instead of being joined:
-- inside a bulk write the planner has the statistics from before it (a bulk insert of
-- supplier orders was estimated at one line and joined to the codes by a nested loop, lines
-- times codes), while a filter and a grouping cost in proportion to the rows whatever the
-- estimates. Each statement is planned for the codes it gets (EXECUTE), so a few codes are
-- looked up by index.
-- Two transactions may change one product through different tables (a stock row, a
-- supplier order): the rows are locked first and the state read after, by a statement of
-- its own that sees what the other one committed meanwhile. A bulk refresh locks the table
-- against other refreshes instead (readers go on), as locking each row costs more than
-- working its state out.
CREATE OR REPLACE FUNCTION dbo.af_StokDurumYenile(p_kodlar text[])
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  secim constant text := CASE WHEN p_kodlar IS NULL THEN 'true' ELSE '%s.STOK_KODU = ANY ($1)' END;
BEGIN
  IF p_kodlar IS NOT NULL AND cardinality(p_kodlar) = 0 THEN
    RETURN;
  END IF;
  IF p_kodlar IS NULL OR cardinality(p_kodlar) > 10000 THEN
    LOCK TABLE dbo.tb_stokdurum IN SHARE ROW EXCLUSIVE MODE;
  ELSE
    EXECUTE 'SELECT count(*) FROM (SELECT 1 FROM dbo.tb_stokdurum d WHERE ' || format(secim, 'd')
         || ' ORDER BY d.STOK_KODU FOR UPDATE) k' USING p_kodlar;
  END IF;
  EXECUTE 'DELETE FROM dbo.tb_stokdurum d WHERE ' || format(secim, 'd')
       || ' AND NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit s WHERE s.STOK_KODU = d.STOK_KODU)' USING p_kodlar;
  EXECUTE
    'WITH y AS MATERIALIZED ('
    '  SELECT k.STOK_KODU, max(k.STOK_ADI) AS STOK_ADI, max(k.AKTIF) AS AKTIF,'
    '         dbo.af_StokDurum(max(k.BAKIYE), max(k.KRITIK_MIKTAR), sum(k.yolda),'
    '                          coalesce(max(k.DURUM), max(k.TEDARIK_DURUMU))) AS STOK_DURUM'
    '    FROM (SELECT s.STOK_KODU, s.STOK_ADI, s.AKTIF, s.TEDARIK_DURUMU, NULL::numeric AS BAKIYE,'
    '                 NULL::numeric AS KRITIK_MIKTAR, NULL::varchar AS DURUM, NULL::numeric AS yolda, true AS urun'
    '            FROM dbo.tb_stoksabit s WHERE ' || format(secim, 's') ||
    '          UNION ALL'
    '          SELECT d.STOK_KODU, NULL, NULL, NULL, d.BAKIYE, d.KRITIK_MIKTAR, d.DURUM, NULL, false'
    '            FROM dbo.tb_stokdepo d'
    '           WHERE ' || format(secim, 'd') || ' AND d.DEPO_KODU = (SELECT l.DEPO_KODU FROM dbo.tb_depolar l WHERE l.SIRA = 1)'
    '          UNION ALL'
    '          SELECT t.STOK_KODU, NULL, NULL, NULL, NULL, NULL, NULL, dbo.af_YoldakiSatir(t), false'
    '            FROM dbo.TBLSIPATRA t'
    '           WHERE ' || format(secim, 't') || ' AND t.STHAR_GCKOD = ''G'' AND t.SUBE_KODU = 0) k'
    '   GROUP BY k.STOK_KODU'
    '  HAVING bool_or(k.urun)),'
    ' degisen AS ('
    '  UPDATE dbo.tb_stokdurum d SET STOK_ADI = y.STOK_ADI, AKTIF = y.AKTIF, STOK_DURUM = y.STOK_DURUM'
    '    FROM y WHERE d.STOK_KODU = y.STOK_KODU'
    '     AND (d.STOK_ADI, d.AKTIF, d.STOK_DURUM) IS DISTINCT FROM (y.STOK_ADI, y.AKTIF, y.STOK_DURUM))'
    ' INSERT INTO dbo.tb_stokdurum AS d (STOK_KODU, STOK_ADI, AKTIF, STOK_DURUM)'
    ' SELECT y.* FROM y WHERE NOT EXISTS (SELECT 1 FROM dbo.tb_stokdurum x WHERE x.STOK_KODU = y.STOK_KODU)'
    '     ON CONFLICT (STOK_KODU) DO UPDATE'
    '    SET STOK_ADI = excluded.STOK_ADI, AKTIF = excluded.AKTIF, STOK_DURUM = excluded.STOK_DURUM'
    USING p_kodlar;
END
$$;

-- One statement-level trigger function for every table a search copy depends on. Its
-- arguments name, over a row t of the table, the columns the copy reads (the product's
-- code first), which rows count at all, and the copy's refresh function (taking the codes,
-- NULL for all; the stock state's when not given). Only products with a row whose counted
-- columns differ between before and after are refreshed, once per statement: a bulk write
-- of prices or of other locations' stock costs one pass over the changed rows and no
-- refresh. A change of the locations can move every product.
CREATE OR REPLACE FUNCTION dbo.af_StokDurumTetik()
RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  kolonlar constant text := TG_ARGV[0];
  kosul constant text := TG_ARGV[1];
  yenile constant text := coalesce(TG_ARGV[2], 'dbo.af_StokDurumYenile');
  yeniler text := format('SELECT %s FROM yeni t WHERE %s', kolonlar, kosul);
  eskiler text := format('SELECT %s FROM eski t WHERE %s', kolonlar, kosul);
  degisen text;
  kodlar text[];
BEGIN
  IF TG_TABLE_NAME = 'tb_depolar' OR TG_OP = 'TRUNCATE' THEN
    EXECUTE format('SELECT %s(NULL)', yenile);
    RETURN NULL;
  END IF;
  degisen := CASE TG_OP
               WHEN 'INSERT' THEN yeniler
               WHEN 'DELETE' THEN eskiler
               ELSE format('(%s EXCEPT ALL %s) UNION ALL (%s EXCEPT ALL %s)', yeniler, eskiler, eskiler, yeniler)
             END;
  EXECUTE format('SELECT array_agg(DISTINCT x.kod) FROM (%s) AS x(kod)', degisen) INTO kodlar;
  IF kodlar IS NOT NULL THEN
    EXECUTE format('SELECT %s($1)', yenile) USING kodlar;
  END IF;
  RETURN NULL;
END
$$;

-- The four statement-level triggers that keep the copy named ad (stokdurum, ...) in line
-- with a table; the arguments are those of af_StokDurumTetik. A trigger with transition
-- tables serves one event.
CREATE OR REPLACE FUNCTION dbo.af_AramaKopyasiTetikleri(p_ad text, p_tablo text, p_kolonlar text, p_kosul text,
                                                       p_yenile text)
RETURNS void
LANGUAGE plpgsql
AS $$
BEGIN
  EXECUTE format('CREATE TRIGGER %I AFTER INSERT ON dbo.%I REFERENCING NEW TABLE AS yeni'
                 ' FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik(%L, %L, %L)',
                 format('tr_%s_%s_ekle', p_tablo, p_ad), p_tablo, p_kolonlar, p_kosul, p_yenile);
  EXECUTE format('CREATE TRIGGER %I AFTER UPDATE ON dbo.%I REFERENCING OLD TABLE AS eski'
                 ' NEW TABLE AS yeni FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik(%L, %L, %L)',
                 format('tr_%s_%s_degistir', p_tablo, p_ad), p_tablo, p_kolonlar, p_kosul, p_yenile);
  EXECUTE format('CREATE TRIGGER %I AFTER DELETE ON dbo.%I REFERENCING OLD TABLE AS eski'
                 ' FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik(%L, %L, %L)',
                 format('tr_%s_%s_sil', p_tablo, p_ad), p_tablo, p_kolonlar, p_kosul, p_yenile);
  EXECUTE format('CREATE TRIGGER %I AFTER TRUNCATE ON dbo.%I'
                 ' FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik(%L, %L, %L)',
                 format('tr_%s_%s_bosalt', p_tablo, p_ad), p_tablo, '', '', p_yenile);
END
$$;

SELECT dbo.af_AramaKopyasiTetikleri('stokdurum', x.tablo, x.kolonlar, x.kosul, 'dbo.af_StokDurumYenile')
  FROM (VALUES
      ('tb_stoksabit', 't.STOK_KODU, t.STOK_ADI, t.AKTIF, t.TEDARIK_DURUMU', 'true'),
      ('tb_stokdepo', 't.STOK_KODU, t.BAKIYE, t.KRITIK_MIKTAR, t.DURUM',
       't.DEPO_KODU IN (SELECT l.DEPO_KODU FROM dbo.tb_depolar l WHERE l.SIRA = 1)'),
      ('tblsipatra', 't.STOK_KODU, dbo.af_YoldakiSatir(t)', 'dbo.af_YoldakiSatir(t) IS NOT NULL'))
      AS x(tablo, kolonlar, kosul);
CREATE TRIGGER tr_tb_depolar_stokdurum AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON dbo.tb_depolar
    FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik();
