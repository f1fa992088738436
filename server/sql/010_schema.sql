-- The schema every object lives in, and the text helpers that table definitions use.
SET search_path = dbo, public;

CREATE SCHEMA IF NOT EXISTS dbo;
COMMENT ON SCHEMA dbo IS 'Central database of the B2B ordering system: its own TB_ tables, views, af_ functions and ap_ procedures beside the ERP company tables (TBL...).';

-- Passwords are kept as salted slow hashes (crypt with Blowfish); this one is required.
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA public;

-- Trigram indexes make substring search over a large catalogue fast. The extension is
-- optional: where it cannot be created the tables simply go without those indexes.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    BEGIN
      CREATE EXTENSION pg_trgm SCHEMA public;
    EXCEPTION WHEN OTHERS THEN
      RAISE NOTICE 'pg_trgm is not available (%); substring indexes are left out', SQLERRM;
    END;
  END IF;
END
$$;

-- af_EngChange(text, strip): the comparison form of a text. Turkish letters (and the
-- Latin-1 letters a legacy 8-bit client sends in their place: Þ þ Ý ý Ð ð) become plain
-- Latin, the result is upper case, and every character listed in strip is removed.
-- Applied to both sides of a LIKE it makes lookups blind to case and to Turkish letters.
CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin text, sil text)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT upper(translate(
           translate(metin, 'ÇçĞğİıÖöŞşÜüÞþÝýÐðÂâÎîÛû', 'CcGgIiOoSsUuSsIiGgAaIiUu'),
           coalesce(sil, ''), ''));
$$;

-- Non-text fields are compared in the form the grids show them.
CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin numeric, sil text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT dbo.af_EngChange(replace(trim_scale(metin)::text, '.', ','), sil); $$;

CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin double precision, sil text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT dbo.af_EngChange(replace(metin::text, '.', ','), sil); $$;

CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin date, sil text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT dbo.af_EngChange(to_char(metin, 'DD.MM.YYYY'), sil); $$;

CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin timestamp, sil text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT dbo.af_EngChange(to_char(metin, 'DD.MM.YYYY HH24:MI:SS'), sil); $$;

CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin timestamptz, sil text)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT dbo.af_EngChange(to_char(metin, 'DD.MM.YYYY HH24:MI:SS'), sil); $$;

CREATE OR REPLACE FUNCTION dbo.af_EngChange(metin boolean, sil text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN metin THEN '1' WHEN NOT metin THEN '0' END; $$;

-- The comparison form of a part code: as af_EngChange, and without the separators that
-- makers write into codes (spaces, dashes, dots, slashes, underscores), so that
-- "0 986 452 041", "0986-452-041" and "0986452041" compare equal.
CREATE OR REPLACE FUNCTION dbo.af_KodTemizle(kod text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT dbo.af_EngChange(kod, ' -./_\,+*()'); $$;

-- The stock-state code of one location: in stock above the critical quantity '1VAR',
-- at or below it '2KRT'; with nothing on hand '3YOL' while a supplier order is open,
-- otherwise the supply state kept for the product or location ('3ARA', '3MAL', '3TOP',
-- '4SU'), else '5YOK'.
CREATE OR REPLACE FUNCTION dbo.af_StokDurum(bakiye numeric, kritik numeric, yolda numeric, tedarik text)
RETURNS varchar(4) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT (CASE
            WHEN coalesce(bakiye, 0) > greatest(coalesce(kritik, 0), 0) THEN '1VAR'
            WHEN coalesce(bakiye, 0) > 0 THEN '2KRT'
            WHEN coalesce(yolda, 0) > 0 THEN '3YOL'
            WHEN tedarik IN ('3ARA', '3MAL', '3TOP', '4SU') THEN tedarik
            ELSE '5YOK'
          END)::varchar(4);
$$;
