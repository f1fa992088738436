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

-- Brings the rows of the given products (NULL: all) in line with tb_stoksabit and vw_liste;
-- rows that already agree are not written. Two transactions may change one product through
-- different tables (a stock row, a supplier order): the rows are locked first and the state
-- read after, by a statement of its own that sees what the other one committed meanwhile.
CREATE OR REPLACE FUNCTION dbo.af_StokDurumYenile(p_kodlar text[])
RETURNS void
LANGUAGE sql
AS $$
  SELECT 1 FROM dbo.tb_stokdurum d
   WHERE p_kodlar IS NULL OR d.STOK_KODU IN (SELECT unnest(p_kodlar))
   ORDER BY d.STOK_KODU
     FOR UPDATE;
  DELETE FROM dbo.tb_stokdurum d
   WHERE (p_kodlar IS NULL OR d.STOK_KODU IN (SELECT unnest(p_kodlar)))
     AND NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit s WHERE s.STOK_KODU = d.STOK_KODU);
  INSERT INTO dbo.tb_stokdurum AS d (STOK_KODU, STOK_ADI, AKTIF, STOK_DURUM)
  SELECT s.STOK_KODU, s.STOK_ADI, s.AKTIF, v.STOK_DURUM
    FROM dbo.tb_stoksabit s
    JOIN dbo.vw_liste v ON v.STOK_KODU = s.STOK_KODU
   WHERE p_kodlar IS NULL OR s.STOK_KODU IN (SELECT unnest(p_kodlar))
      ON CONFLICT (STOK_KODU) DO UPDATE
     SET STOK_ADI = excluded.STOK_ADI, AKTIF = excluded.AKTIF, STOK_DURUM = excluded.STOK_DURUM
   WHERE (d.STOK_ADI, d.AKTIF, d.STOK_DURUM) IS DISTINCT FROM (excluded.STOK_ADI, excluded.AKTIF, excluded.STOK_DURUM);
$$;

-- One statement-level trigger function for every table the state depends on: the products
-- named in the changed rows (old and new) are brought up to date once per statement, so a
-- bulk load costs one pass. A change of the locations can move every product.
CREATE OR REPLACE FUNCTION dbo.af_StokDurumTetik()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  IF TG_TABLE_NAME = 'tb_depolar' OR TG_OP = 'TRUNCATE' THEN
    PERFORM dbo.af_StokDurumYenile(NULL);
  ELSIF TG_OP = 'INSERT' THEN
    PERFORM dbo.af_StokDurumYenile(ARRAY(SELECT DISTINCT y.STOK_KODU FROM yeni y));
  ELSIF TG_OP = 'DELETE' THEN
    PERFORM dbo.af_StokDurumYenile(ARRAY(SELECT DISTINCT e.STOK_KODU FROM eski e));
  ELSE
    PERFORM dbo.af_StokDurumYenile(ARRAY(SELECT y.STOK_KODU FROM yeni y UNION SELECT e.STOK_KODU FROM eski e));
  END IF;
  RETURN NULL;
END
$$;

DO $$
DECLARE
  tablo text;
BEGIN
  -- A trigger with transition tables serves one event.
  FOREACH tablo IN ARRAY ARRAY['tb_stoksabit', 'tb_stokdepo', 'TBLSIPATRA'] LOOP
    EXECUTE format('CREATE TRIGGER tr_%s_stokdurum_ekle AFTER INSERT ON dbo.%I REFERENCING NEW TABLE AS yeni'
                   ' FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik()', lower(tablo), lower(tablo));
    EXECUTE format('CREATE TRIGGER tr_%s_stokdurum_degistir AFTER UPDATE ON dbo.%I REFERENCING OLD TABLE AS eski'
                   ' NEW TABLE AS yeni FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik()', lower(tablo), lower(tablo));
    EXECUTE format('CREATE TRIGGER tr_%s_stokdurum_sil AFTER DELETE ON dbo.%I REFERENCING OLD TABLE AS eski'
                   ' FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik()', lower(tablo), lower(tablo));
    EXECUTE format('CREATE TRIGGER tr_%s_stokdurum_bosalt AFTER TRUNCATE ON dbo.%I'
                   ' FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik()', lower(tablo), lower(tablo));
  END LOOP;
END
$$;
CREATE TRIGGER tr_tb_depolar_stokdurum AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON dbo.tb_depolar
    FOR EACH STATEMENT EXECUTE FUNCTION dbo.af_StokDurumTetik();
