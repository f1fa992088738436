-- Name-search copy of the search: tb_stokarama, the words of the product names, and the
-- triggers that keep them.
SET search_path = dbo, public;

-- The words of a name, or of a typed text, in comparison form (af_EngChange), split at white space.
CREATE OR REPLACE FUNCTION dbo.af_AdKelimeleri(ad text)
RETURNS text[] LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT coalesce(array_agg(k), '{}')
    FROM regexp_split_to_table(dbo.af_EngChange(coalesce(ad, ''), ''), '\s+') AS k
   WHERE k <> '';
$$;

-- Every active product's code, name, supplier and name words, kept current by the triggers
-- below. A typed word is found inside a name when it is part of one of the name's words,
-- so the search looks the word up among the distinct words (tb_adkelime, a few thousand)
-- and then finds the products holding one of those words through the word index: an
-- exact index, where a trigram index of the names had to read the posting lists of every
-- letter triple and recheck each name. The rows are narrow and kept in name order
-- (af_StokAramaDuzenle), so the products of a common word lie on few pages.
CREATE TABLE dbo.tb_stokarama (
    STOK_KODU   varchar(35) PRIMARY KEY,
    STOK_ADI    varchar(100) NOT NULL,
    MARKA       varchar(50),
    KELIMELER   text[] GENERATED ALWAYS AS (dbo.af_AdKelimeleri(STOK_ADI)) STORED
);
COMMENT ON TABLE dbo.tb_stokarama IS 'Search copy of each active product''s name, supplier and name words (af_AdKelimeleri); kept by triggers on tb_stoksabit.';
CREATE INDEX tb_stokarama_kelime_idx ON dbo.tb_stokarama USING gin (KELIMELER);
CREATE INDEX tb_stokarama_ad_idx ON dbo.tb_stokarama (STOK_ADI, STOK_KODU);
-- A supplier with a word: the two indexes are combined before any row is read.
CREATE INDEX tb_stokarama_marka_idx ON dbo.tb_stokarama (MARKA);

-- The distinct words of the names. A word whose products are gone stays: it only finds
-- nothing.
CREATE TABLE dbo.tb_adkelime (
    KELIME  text PRIMARY KEY
);
COMMENT ON TABLE dbo.tb_adkelime IS 'Distinct words of the product names in comparison form, for the name search (tb_stokarama).';
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    EXECUTE 'CREATE INDEX tb_adkelime_trgm ON dbo.tb_adkelime USING gin (KELIME public.gin_trgm_ops)';
  END IF;
END
$$;

-- Brings the rows of the given products (NULL: all) in line with tb_stoksabit, and adds
-- their words. Planned for the codes it gets, as af_StokDurumYenile is.
CREATE OR REPLACE FUNCTION dbo.af_StokAramaYenile(p_kodlar text[])
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  secim constant text := CASE WHEN p_kodlar IS NULL THEN 'true' ELSE '%s.STOK_KODU = ANY ($1)' END;
BEGIN
  EXECUTE 'DELETE FROM dbo.tb_stokarama a WHERE ' || format(secim, 'a')
       || ' AND NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit s WHERE s.STOK_KODU = a.STOK_KODU AND s.AKTIF = ''E'')'
    USING p_kodlar;
  EXECUTE 'INSERT INTO dbo.tb_stokarama AS a (STOK_KODU, STOK_ADI, MARKA)'
          ' SELECT s.STOK_KODU, s.STOK_ADI, s.MARKA FROM dbo.tb_stoksabit s'
          '  WHERE ' || format(secim, 's') || ' AND s.AKTIF = ''E'''
          ' ON CONFLICT (STOK_KODU) DO UPDATE SET STOK_ADI = excluded.STOK_ADI, MARKA = excluded.MARKA'
          '  WHERE (a.STOK_ADI, a.MARKA) IS DISTINCT FROM (excluded.STOK_ADI, excluded.MARKA)'
    USING p_kodlar;
  EXECUTE 'INSERT INTO dbo.tb_adkelime (KELIME)'
          ' SELECT DISTINCT k.KELIME FROM dbo.tb_stokarama a, unnest(a.KELIMELER) AS k(KELIME)'
          '  WHERE ' || format(secim, 'a') || ' ORDER BY 1'
          ' ON CONFLICT (KELIME) DO NOTHING'
    USING p_kodlar;
END
$$;

SELECT dbo.af_AramaKopyasiTetikleri('stokarama', 'tb_stoksabit', 't.STOK_KODU, t.STOK_ADI, t.MARKA, t.AKTIF', 'true',
                                    'dbo.af_StokAramaYenile');

-- Rewrites the copy in name order, which inserts and renames wear away. It holds the
-- table for a few seconds at a million products: a task for the administrator's nightly
-- maintenance after a bulk load of the catalogue (only the owner may run it).
CREATE OR REPLACE FUNCTION dbo.af_StokAramaDuzenle()
RETURNS void
LANGUAGE sql
AS $$
  CLUSTER dbo.tb_stokarama USING tb_stokarama_ad_idx;
  ANALYZE dbo.tb_stokarama;
$$;
COMMENT ON FUNCTION dbo.af_StokAramaDuzenle() IS
'Maintenance: rewrites the name-search copy tb_stokarama in name order (after a bulk load of the catalogue).';
