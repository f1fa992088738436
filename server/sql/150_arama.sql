-- Product search: ap_Liste (list view) and ap_ListeNew (catalogue view). Both run the one
-- matcher af_AramaEslesme and the one row builder af_AramaSonuc.
SET search_path = dbo, public;

-- Substring search of codes over a large catalogue runs on trigram indexes of the comparison
-- forms (ARAMA_* are generated columns, so the server keeps them current). Without pg_trgm
-- the search still works, only by scanning. One index per column: the match is an OR over
-- the columns, which the planner answers by combining these indexes. Names are found
-- through the words of tb_stokarama instead.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') THEN
    EXECUTE 'CREATE INDEX IF NOT EXISTS tb_stoksabit_aramakodu_trgm ON dbo.tb_stoksabit USING gin (ARAMA_KODU public.gin_trgm_ops)';
    EXECUTE 'CREATE INDEX IF NOT EXISTS tb_stoksabit_aramauretici_trgm ON dbo.tb_stoksabit USING gin (ARAMA_URETICI public.gin_trgm_ops)';
    EXECUTE 'CREATE INDEX IF NOT EXISTS tb_stokoem_aramaoem_trgm ON dbo.tb_stokoem USING gin (ARAMA_OEM public.gin_trgm_ops)';
  END IF;
END
$$;
CREATE INDEX IF NOT EXISTS tb_stoksabit_kod2_idx ON dbo.tb_stoksabit (KOD_2);
-- A main category "10%" is a prefix of GRUP_KODU; the pattern operators make it an index range
-- whatever the database's collation, and the name and code after it let a search by
-- category alone be found without reading the products themselves, and a single category
-- be read in result order.
CREATE INDEX IF NOT EXISTS tb_stoksabit_grupdesen_idx ON dbo.tb_stoksabit (GRUP_KODU varchar_pattern_ops, STOK_ADI, STOK_KODU)
    WHERE AKTIF = 'E';
CREATE INDEX IF NOT EXISTS tb_stoksabit_kod4e_idx ON dbo.tb_stoksabit (STOK_KODU) WHERE KOD_4 = 'E';
CREATE INDEX IF NOT EXISTS tb_stoksabit_kod5e_idx ON dbo.tb_stoksabit (STOK_KODU) WHERE KOD_5 = 'E';

-- A typed text as a LIKE pattern piece that matches only itself.
CREATE OR REPLACE FUNCTION dbo.af_LikeKacis(metin text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT replace(replace(replace(coalesce(metin, ''), '\', '\\'), '%', '\%'), '_', '\_'); $$;

-- Typed criteria are bounded, so that one request cannot make the server work without end:
-- a text longer than azami_uzunluk characters, or of more than azami_kelime words, is refused
-- with a message the client shows as it is (SQLSTATE 54000, program_limit_exceeded).
CREATE OR REPLACE FUNCTION dbo.af_MetinSiniri(ad text, deger text, azami_uzunluk integer DEFAULT 100,
                                             azami_kelime integer DEFAULT NULL)
RETURNS void LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
AS $$
BEGIN
  IF length(deger) > azami_uzunluk THEN
    RAISE EXCEPTION '% en fazla % karakter olabilir (% karakter yazıldı).', ad, azami_uzunluk, length(deger)
          USING ERRCODE = 'program_limit_exceeded';
  END IF;
  IF azami_kelime IS NOT NULL
     AND coalesce(array_length(regexp_split_to_array(btrim(deger, E' \t\r\n'), '\s+'), 1), 0) > azami_kelime THEN
    RAISE EXCEPTION '% en fazla % kelime olabilir.', ad, azami_kelime
          USING ERRCODE = 'program_limit_exceeded';
  END IF;
END
$$;

-- The bounds of the search's typed criteria; TAMAMLAYICI is a list the server made, so it
-- only has a generous length bound.
CREATE OR REPLACE FUNCTION dbo.af_AramaSiniri(p_metin text, p_marka text, p_cari text, p_anagrup text,
                                              p_altgrup1 text, p_altgrup2 text, p_aracmarka text,
                                              p_aracmodel text, p_muadil text, p_tamamlayici text,
                                              p_stokdurum text)
RETURNS void LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
AS $$
BEGIN
  PERFORM dbo.af_MetinSiniri('Arama metni', p_metin, 100, 10);
  PERFORM dbo.af_MetinSiniri('Marka', p_marka);
  PERFORM dbo.af_MetinSiniri('Cari kodu', p_cari);
  PERFORM dbo.af_MetinSiniri('Ana grup', p_anagrup);
  PERFORM dbo.af_MetinSiniri('Alt grup', p_altgrup1);
  PERFORM dbo.af_MetinSiniri('Alt grup 2', p_altgrup2);
  PERFORM dbo.af_MetinSiniri('Araç markası', p_aracmarka);
  PERFORM dbo.af_MetinSiniri('Araç modeli', p_aracmodel);
  PERFORM dbo.af_MetinSiniri('Muadil', p_muadil);
  PERFORM dbo.af_MetinSiniri('Tamamlayıcı listesi', p_tamamlayici, 20000);
  PERFORM dbo.af_MetinSiniri('Stok durumu', p_stokdurum);
END
$$;

-- The words of a quick-search text in comparison form, each misspelt form listed in
-- tb_robot replaced by its correct word.
CREATE OR REPLACE FUNCTION dbo.af_AramaKelimeleri(metin text)
RETURNS text[] LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce(array_agg(coalesce(r.d_kelime, k.kelime) ORDER BY k.sira), '{}')
    FROM unnest(dbo.af_AdKelimeleri(metin)) WITH ORDINALITY AS k(kelime, sira)
    LEFT JOIN LATERAL (
           SELECT dbo.af_EngChange(x.d_kelime, '') AS d_kelime
             FROM dbo.tb_robot x
            WHERE k.kelime = ANY (regexp_split_to_array(dbo.af_EngChange(x.y_kelime, ''), '[\s,;]+'))
            ORDER BY x.inckeyno LIMIT 1) r ON true;
$$;

-- The product codes of a complementary list " ('A','B')": the quoted codes, '' inside a
-- code standing for a quote. Anything else in the text is ignored.
CREATE OR REPLACE FUNCTION dbo.af_KodListesi(liste text)
RETURNS text[] LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT coalesce(array_agg(replace(m[1], '''''', '''')), '{}')
    FROM regexp_matches(coalesce(liste, ''), '''((?:[^'']|'''')*)''', 'g') AS m;
$$;

-- The values a search statement binds, as its one parameter $1: ($1).KOD and so on, so
-- that every statement made from the same criteria binds them the same way.
CREATE TYPE dbo.ty_aramadegerleri AS (
    KOD_DESENI text, KOD text, KOD_ONEKI text, DESENLER text[], KUMELER text[], MARKALAR text[], ANA_DESENI text,
    ANA_KODU text, ANA text, ANA_URETICI text, ALT1 text, ALT2 text, ARACMARKA text, ARACMODEL text, MUADIL integer,
    TAMAMLAYICI text[], DURUM text
);

-- The products a search finds, each with its name and relevance class DERECE:
--   0 the stock code equals the typed code, 1 the producer code or an OEM number equals it,
--   2 a stock or producer code starts with it, 3 a code or OEM number contains it,
--   4 found by the name words only (or no text typed).
-- The quick text matches codes in their comparison form (case, Turkish letters and the
-- separators space - . / ignored) anywhere in the stock code, producer code or an OEM
-- number; or the name when every corrected word appears in it, in any order.
-- Other criteria: MARKA supplier (case-insensitive); ANAGRUP main category, "10%" a code
-- prefix, a text without a trailing % (code-editor tenants) the category code itself or a
-- producer code containing it; ALTGRUP1 sub-category, ALTGRUP2 sub-group 2, where "E" is the
-- tenant marker kept on the stock card in KOD_4 and KOD_5; vehicle make and model; MUADIL an
-- equivalence-group key; TAMAMLAYICI a list of quoted codes; STOKDURUM "S1".."S8" the stock
-- state at the first location (blank or another value keeps all); KMP a campaign running
-- today; YENI new products. Only active products. Values reach the statement as parameters
-- only; each criterion adds its condition only when it is set.
-- The products found by a code come from the products' trigram indexes, with their class;
-- those found by the name alone come from the name-search copy tb_stokarama: a typed word
-- without white space is inside a name exactly when it is inside one of the name's words, so
-- each word is looked up among the distinct name words (tb_adkelime) and the products come
-- from the word index. A corrected word holding a space needs each of its parts so, and is
-- then compared with the whole name.
-- af_AramaBulunan gives the statement that finds them (code, name, DERECE) and the values it
-- binds as $1.
CREATE OR REPLACE FUNCTION dbo.af_AramaBulunan(p_metin text, p_marka text, p_anagrup text, p_altgrup1 text,
                                               p_altgrup2 text, p_aracmarka text, p_aracmodel text,
                                               p_muadil text, p_tamamlayici text, p_stokdurum text,
                                               p_kmp boolean, p_yeni boolean)
RETURNS TABLE (SORGU text, DEGERLER dbo.ty_aramadegerleri)
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  kod constant text := dbo.af_KodTemizle(coalesce(p_metin, ''));
  kod_deseni constant text := '%' || dbo.af_LikeKacis(kod) || '%';
  kelimeler constant text[] := dbo.af_AramaKelimeleri(p_metin);
  desenler text[];
  kumeler text[] := '{}';
  kume text;
  markalar text[];
  ana_kodu text;
  ana_son text;
  ana constant text := coalesce(btrim(p_anagrup), '');
  alt1 constant text := coalesce(btrim(p_altgrup1), '');
  alt2 constant text := coalesce(btrim(p_altgrup2), '');
  aracmarka constant text := coalesce(btrim(p_aracmarka), '');
  aracmodel constant text := coalesce(btrim(p_aracmodel), '');
  muadil constant text := coalesce(btrim(p_muadil), '');
  durum constant text := (SELECT d.kod FROM (VALUES ('S1', '1VAR'), ('S2', '2KRT'), ('S3', '3YOL'), ('S4', '4SU'),
                                                    ('S5', '5YOK'), ('S6', '3ARA'), ('S7', '3MAL'), ('S8', '3TOP'))
                                              AS d(deger, kod)
                           WHERE d.deger = btrim(p_stokdurum));
  kosul text := '';
  -- The name copy holds code, name and supplier: other criteria read the product itself.
  urun_gerekli constant boolean := ana <> '' OR alt1 <> '' OR alt2 <> '' OR muadil <> '' OR coalesce(p_yeni, false);
  ad_eslesme text[] := '{}';
  ad text;
  kodlu text;
  adli text;
  parca text;
  derece text;
  i integer;
BEGIN
  desenler := ARRAY(SELECT '%' || dbo.af_LikeKacis(w) || '%' FROM unnest(kelimeler) AS w);

  IF coalesce(btrim(p_marka), '') <> '' THEN
    markalar := ARRAY(SELECT m.MARKA FROM dbo.tb_marka m
                       WHERE dbo.af_EngChange(m.MARKA, '') = dbo.af_EngChange(btrim(p_marka), ''));
    kosul := kosul || ' AND s.MARKA = ANY (($1).MARKALAR)';
  END IF;
  IF ana LIKE '%\%' AND left(ana, -1) NOT LIKE '%\%%' THEN
    kosul := kosul || ' AND s.GRUP_KODU LIKE ($1).ANA_DESENI';
  ELSIF ana <> '' AND dbo.af_KodTemizle(ana) <> '' THEN
    kosul := kosul || ' AND (s.GRUP_KODU = ($1).ANA OR s.ARAMA_URETICI LIKE ($1).ANA_URETICI)';
  ELSIF ana <> '' THEN
    kosul := kosul || ' AND s.GRUP_KODU = ($1).ANA';
  END IF;
  IF alt1 = 'E' THEN
    kosul := kosul || ' AND s.KOD_4 = ''E''';
  ELSIF alt1 <> '' THEN
    kosul := kosul || ' AND s.KOD_1 = ($1).ALT1';
  END IF;
  IF alt2 = 'E' THEN
    kosul := kosul || ' AND s.KOD_5 = ''E''';
  ELSIF alt2 <> '' THEN
    kosul := kosul || ' AND s.KOD_2 = ($1).ALT2';
  END IF;
  IF aracmarka <> '' OR aracmodel <> '' THEN
    kosul := kosul || ' AND s.STOK_KODU IN (SELECT a.STOK_KODU FROM dbo.tb_stokarac a WHERE true'
             || CASE WHEN aracmarka <> '' THEN ' AND a.ARAC_MARKA = ($1).ARACMARKA' ELSE '' END
             || CASE WHEN aracmodel <> '' THEN ' AND a.ARAC_MODEL = ($1).ARACMODEL' ELSE '' END || ')';
  END IF;
  IF muadil <> '' THEN
    kosul := kosul || ' AND s.MUADILID <> 0 AND s.MUADILID = ($1).MUADIL';
  END IF;
  IF coalesce(btrim(p_tamamlayici), '') <> '' THEN
    kosul := kosul || ' AND s.STOK_KODU = ANY (($1).TAMAMLAYICI)';
  END IF;
  IF p_kmp THEN
    kosul := kosul || ' AND s.STOK_KODU IN (SELECT k.STOK_KODU FROM dbo.tb_kampanya k'
                      ' WHERE CURRENT_DATE BETWEEN k.BASLANGIC AND k.BITIS)';
  END IF;
  IF p_yeni THEN
    kosul := kosul || ' AND s.YENI = ''E''';
  END IF;

  -- The state is the grid's first-location state, kept in tb_stokdurum. With nothing else
  -- asked, that table alone finds the products, in name order from its index.
  IF kod = '' AND cardinality(desenler) = 0 AND kosul = '' THEN
    SORGU := 'SELECT s.STOK_KODU, s.STOK_ADI, 4 AS DERECE FROM dbo.tb_stokdurum s WHERE s.AKTIF = ''E'''
             || CASE WHEN durum IS NOT NULL THEN ' AND s.STOK_DURUM = ($1).DURUM' ELSE '' END;
  ELSE
    IF durum IS NOT NULL THEN
      kosul := kosul || ' AND EXISTS (SELECT 1 FROM dbo.tb_stokdurum d'
                        ' WHERE d.STOK_KODU = s.STOK_KODU AND d.STOK_DURUM = ($1).DURUM)';
    END IF;
    IF kod = '' AND cardinality(desenler) = 0 THEN
      IF kosul = ' AND s.GRUP_KODU LIKE ($1).ANA_DESENI' THEN
        -- A prefix that only one category has is that category: its products come from the
        -- index in name order, so a page reads no more than its rows.
        EXECUTE 'SELECT (SELECT k.GRUP_KODU FROM dbo.tb_stoksabit k WHERE k.AKTIF = ''E'' AND k.GRUP_KODU LIKE $1'
                '         ORDER BY k.GRUP_KODU USING ~<~ LIMIT 1),'
                '       (SELECT k.GRUP_KODU FROM dbo.tb_stoksabit k WHERE k.AKTIF = ''E'' AND k.GRUP_KODU LIKE $1'
                '         ORDER BY k.GRUP_KODU USING ~>~ LIMIT 1)'
          INTO ana_kodu, ana_son USING dbo.af_LikeKacis(left(ana, -1)) || '%';
        IF ana_kodu = ana_son THEN
          kosul := ' AND s.GRUP_KODU = ($1).ANA_KODU';
        ELSE
          ana_kodu := NULL;
        END IF;
      END IF;
      SORGU := 'SELECT s.STOK_KODU, s.STOK_ADI, 4 AS DERECE FROM dbo.tb_stoksabit s WHERE s.AKTIF = ''E''' || kosul;
    ELSE
      ad := CASE WHEN urun_gerekli THEN 'n' ELSE 's' END;
      FOR i IN 1 .. coalesce(cardinality(kelimeler), 0) LOOP
        FOREACH parca IN ARRAY regexp_split_to_array(kelimeler[i], '\s+') LOOP
          CONTINUE WHEN parca = '';
          -- Looked up here, so that the statement is planned for the words themselves.
          EXECUTE 'SELECT coalesce(array_agg(k.KELIME ORDER BY k.KELIME), ''{}'')::text FROM dbo.tb_adkelime k'
                  ' WHERE k.KELIME LIKE $1' INTO kume USING '%' || dbo.af_LikeKacis(parca) || '%';
          kumeler := kumeler || kume;
          ad_eslesme := ad_eslesme || format('%s.KELIMELER && ($1).KUMELER[%s]::text[]', ad, cardinality(kumeler));
        END LOOP;
        IF kelimeler[i] ~ '\s' THEN
          ad_eslesme := ad_eslesme || format('dbo.af_EngChange(%s.STOK_ADI, '''') LIKE ($1).DESENLER[%s]', ad, i);
        END IF;
      END LOOP;

      IF kod <> '' THEN
        derece := 'CASE WHEN s.ARAMA_KODU = ($1).KOD THEN 0'
                  ' WHEN s.ARAMA_URETICI = ($1).KOD OR EXISTS (SELECT 1 FROM dbo.tb_stokoem o'
                  ' WHERE o.STOK_KODU = s.STOK_KODU AND o.ARAMA_OEM = ($1).KOD) THEN 1'
                  ' WHEN s.ARAMA_KODU LIKE ($1).KOD_ONEKI OR s.ARAMA_URETICI LIKE ($1).KOD_ONEKI THEN 2'
                  ' ELSE 3 END';
        kodlu := 'SELECT s.STOK_KODU, s.STOK_ADI, ' || derece || ' AS DERECE FROM dbo.tb_stoksabit s'
                 ' WHERE s.AKTIF = ''E'' AND (s.ARAMA_KODU LIKE ($1).KOD_DESENI OR s.ARAMA_URETICI LIKE ($1).KOD_DESENI'
                 ' OR s.STOK_KODU = ANY (ARRAY(SELECT o.STOK_KODU FROM dbo.tb_stokoem o'
                 ' WHERE o.ARAMA_OEM LIKE ($1).KOD_DESENI)))' || kosul;
      END IF;
      IF cardinality(ad_eslesme) > 0 THEN
        adli := 'SELECT s.STOK_KODU, s.STOK_ADI, 4 AS DERECE FROM '
                || CASE WHEN urun_gerekli
                        THEN 'dbo.tb_stokarama n JOIN dbo.tb_stoksabit s ON s.STOK_KODU = n.STOK_KODU AND s.AKTIF = ''E'''
                        ELSE 'dbo.tb_stokarama s' END
                || ' WHERE ' || array_to_string(ad_eslesme, ' AND ') || kosul;
      END IF;
      SORGU := CASE
                 WHEN adli IS NULL THEN kodlu
                 WHEN kodlu IS NULL THEN adli
                 -- a product found by a code keeps that class
                 ELSE 'WITH kodlu AS MATERIALIZED (' || kodlu || ') SELECT * FROM kodlu UNION ALL ' || adli
                      || ' AND NOT EXISTS (SELECT 1 FROM kodlu x WHERE x.STOK_KODU = s.STOK_KODU)'
               END;
    END IF;
  END IF;

  DEGERLER := ROW(kod_deseni, kod, dbo.af_LikeKacis(kod) || '%', desenler, kumeler, markalar,
                  dbo.af_LikeKacis(left(ana, -1)) || '%', ana_kodu, ana, '%' || dbo.af_LikeKacis(dbo.af_KodTemizle(ana)) || '%',
                  alt1, alt2, aracmarka, aracmodel, CASE WHEN muadil ~ '^[0-9]{1,9}$' THEN muadil::integer END,
                  dbo.af_KodListesi(p_tamamlayici), durum)::dbo.ty_aramadegerleri;
  RETURN NEXT;
END
$$;

-- The planner's estimate of the rows of a search statement of af_AramaBulunan. Volatile only
-- because EXPLAIN is refused inside stable functions; it reads nothing but statistics.
CREATE OR REPLACE FUNCTION dbo.af_AramaTahmini(p_sorgu text, p_degerler dbo.ty_aramadegerleri)
RETURNS bigint
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  plan json;
BEGIN
  EXECUTE 'EXPLAIN (FORMAT JSON) ' || p_sorgu INTO plan USING p_degerler;
  RETURN (plan -> 0 -> 'Plan' ->> 'Plan Rows')::numeric::bigint;
END
$$;

-- A found product in result order: code, name and relevance class.
CREATE TYPE dbo.ty_bulunan AS (STOK_KODU varchar, STOK_ADI varchar, DERECE integer);

-- The found products are ordered by class, name and code; af_AramaEslesme returns the part
-- of that order after the first p_atla rows, at most p_adet rows (NULL: all), each with its
-- position SIRA and the number of found products TOPLAM, in SIRA order.
-- For a page the found set is read only up to b2b.arama_kesin_sayim rows (a setting of the
-- database, 10000 when unset). A set within the limit is found once, counted, and ordered
-- up to the page's end. A set the planner expects at more than twice the limit (and
-- 5,000 rows) is not read for counting at all. Beyond the limit TOPLAM is the
-- planner's estimate, TAHMINI is set and af_AramaSayisi gives the exact number, since
-- counting a million index entries, or reading the names of the 40,000 products a common
-- word finds, costs more than the page itself; the page then comes from a bounded sort over
-- the set found again. The whole result (no p_adet) is kept and counted exactly on the way.
CREATE OR REPLACE FUNCTION dbo.af_AramaEslesme(p_metin text, p_marka text, p_anagrup text, p_altgrup1 text,
                                               p_altgrup2 text, p_aracmarka text, p_aracmodel text,
                                               p_muadil text, p_tamamlayici text, p_stokdurum text,
                                               p_kmp boolean, p_yeni boolean, p_atla bigint, p_adet bigint)
RETURNS TABLE (STOK_KODU varchar, STOK_ADI varchar, DERECE integer, SIRA bigint, TOPLAM bigint, TAHMINI boolean)
LANGUAGE plpgsql STABLE ROWS 200
-- The found set is sorted in memory where it fits. Starting parallel workers takes longer
-- than reading an indexed found set.
SET work_mem = '32MB'
SET max_parallel_workers_per_gather = 0
AS $$
DECLARE
  b record;
  sinir constant bigint := coalesce(nullif(current_setting('b2b.arama_kesin_sayim', true), '')::bigint, 10000);
  sayi bigint;
  tahmin bigint;
  -- Below this many rows the planner's guess is too rough to skip counting.
  tahmin_tabani constant bigint := 5000;
  bulunanlar dbo.ty_bulunan[];
BEGIN
  SELECT * INTO b FROM dbo.af_AramaBulunan(p_metin, p_marka, p_anagrup, p_altgrup1, p_altgrup2, p_aracmarka,
                                           p_aracmodel, p_muadil, p_tamamlayici, p_stokdurum, p_kmp, p_yeni);
  IF p_adet IS NULL THEN
    -- Counted apart from the rows: a count beside them (a window) would keep them all twice.
    RETURN QUERY EXECUTE
      'WITH b AS MATERIALIZED (' || b.SORGU || ')'
      ' SELECT b.STOK_KODU, b.STOK_ADI, b.DERECE, $2 + row_number() OVER (ORDER BY b.DERECE, b.STOK_ADI, b.STOK_KODU),'
      '        (SELECT count(*) FROM b), false'
      '   FROM b ORDER BY b.DERECE, b.STOK_ADI, b.STOK_KODU OFFSET $2'
      USING b.DEGERLER, coalesce(p_atla, 0);
    RETURN;
  END IF;

  -- Reading the first rows of a set far beyond the limit would cost as much as the page.
  tahmin := dbo.af_AramaTahmini(b.SORGU, b.DEGERLER);
  IF tahmin > greatest(2 * sinir, tahmin_tabani) THEN
    sayi := tahmin;
  ELSE
    -- The rows up to the page's end are put in order only when there are no more than the limit.
    EXECUTE 'WITH b AS MATERIALIZED (' || b.SORGU || ' LIMIT $2), n AS (SELECT count(*) AS n FROM b)'
            ' SELECT n.n, CASE WHEN n.n < $2 THEN'
            '          (SELECT array_agg(ROW(x.STOK_KODU, x.STOK_ADI, x.DERECE)::dbo.ty_bulunan'
            '                            ORDER BY x.DERECE, x.STOK_ADI, x.STOK_KODU)'
            '             FROM (SELECT * FROM b ORDER BY b.DERECE, b.STOK_ADI, b.STOK_KODU LIMIT $3) x) END'
            '   FROM n'
      INTO sayi, bulunanlar USING b.DEGERLER, sinir + 1, coalesce(p_atla, 0) + p_adet;
  END IF;
  IF sayi <= sinir THEN
    RETURN QUERY
      SELECT f.STOK_KODU, f.STOK_ADI, f.DERECE, f.SIRA, sayi, false
        FROM unnest(bulunanlar) WITH ORDINALITY AS f(STOK_KODU, STOK_ADI, DERECE, SIRA)
       WHERE f.SIRA > coalesce(p_atla, 0)
       ORDER BY f.SIRA
       LIMIT p_adet;
    RETURN;
  END IF;

  sayi := greatest(sayi, tahmin);
  RETURN QUERY EXECUTE
    'WITH b AS NOT MATERIALIZED (' || b.SORGU || ')'
    ' SELECT x.STOK_KODU, x.STOK_ADI, x.DERECE, $2 + row_number() OVER (ORDER BY x.DERECE, x.STOK_ADI, x.STOK_KODU),'
    '        $4, true'
    '   FROM (SELECT * FROM b ORDER BY b.DERECE, b.STOK_ADI, b.STOK_KODU OFFSET $2 LIMIT $3) x'
    USING b.DEGERLER, coalesce(p_atla, 0), p_adet, sayi;
END
$$;

-- The exact number of products a search finds.
CREATE OR REPLACE FUNCTION dbo.af_AramaSayisi(p_metin text, p_marka text, p_anagrup text, p_altgrup1 text,
                                              p_altgrup2 text, p_aracmarka text, p_aracmodel text,
                                              p_muadil text, p_tamamlayici text, p_stokdurum text,
                                              p_kmp boolean, p_yeni boolean)
RETURNS bigint
LANGUAGE plpgsql STABLE
SET max_parallel_workers_per_gather = 0
AS $$
DECLARE
  b record;
  sayi bigint;
BEGIN
  SELECT * INTO b FROM dbo.af_AramaBulunan(p_metin, p_marka, p_anagrup, p_altgrup1, p_altgrup2, p_aracmarka,
                                           p_aracmodel, p_muadil, p_tamamlayici, p_stokdurum, p_kmp, p_yeni);
  EXECUTE 'SELECT count(*) FROM (' || b.SORGU || ') b' INTO sayi USING b.DEGERLER;
  RETURN sayi;
END
$$;

-- The representative or office user whose session this connection is; NULL for a customer's.
CREATE OR REPLACE FUNCTION dbo.af_OturumPlasiyeri()
RETURNS text LANGUAGE sql STABLE
AS $$ SELECT o.GIRISKODU FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI <> 0; $$;

-- What prices a search for p_cari: the customer's condition code, and the multipliers of
-- "Sizin Fiyatınız" (CARPAN) and "İsk. Fiyat" (ISKCARPAN): the customer's own, or, when a
-- representative searches (p_plasiyer), the ones of the representative logged in on this
-- connection (none when no such login is found). A missing or 0 multiplier counts as 1.
CREATE OR REPLACE FUNCTION dbo.af_AramaCarpanlari(p_cari text, p_plasiyer boolean)
RETURNS TABLE (KOSUL_KODU varchar, CARPAN numeric, ISKCARPAN numeric)
LANGUAGE sql STABLE
AS $$
  SELECT c.kosul_kodu,
         coalesce(nullif(CASE WHEN p_plasiyer THEN p.kl_carpan ELSE c.kl_carpan END, 0), 1),
         coalesce(nullif(CASE WHEN p_plasiyer THEN p.kl_iskcarpan ELSE c.kl_iskcarpan END, 0), 1)
    FROM (SELECT 1) AS tek
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = p_cari
    LEFT JOIN dbo.tb_plasiyer p ON coalesce(p_plasiyer, false) AND p.plasiyer_giris_kodu = dbo.af_OturumPlasiyeri();
$$;

-- One result row of the search grids. STOK_IMG (the picture itself) is filled by the
-- catalogue view only; ARAMA_TOPLAM is the number of rows of the whole result, so a client
-- that reads the rows page by page knows it from the first page: for a large result found
-- in order from an index, the planner's estimate, marked by ARAMA_TAHMINI (af_AramaEslesme).
CREATE TYPE dbo.ty_aramasatiri AS (
    STOK_KODU varchar, STOK_ADI varchar, URETICI_KODU varchar, ORJINAL_KOD varchar, MARKA varchar,
    ACIKLAMA varchar, ACIKLAMA1 varchar, ACIKLAMA2 varchar, ARAC_MARKA varchar,
    GRUP_KODU varchar, KOD_1 varchar, KOD_2 varchar, KULL1S varchar, RAF_KODU varchar,
    OLCU_BR1 varchar, BR1_PAYDA numeric, BR2_PAYDA numeric, KDV_ORANI numeric, KISIT integer, UYARI text,
    YENI char(1), RENK1 integer,
    IMG integer, STOKNOT integer, STOKICON varchar, MUADIL integer, MUADIL_GRUP integer, MUADIL_KOD varchar,
    TAMAMLAYICI integer, TSTOKDURUM integer, KAMPANYA integer, KMP_ACIKLAMA varchar, KMP_NET_FIAT numeric,
    KMP_ORAN numeric,
    STOK_DURUM varchar, STOK_DURUM1 varchar, STOK_DURUM2 varchar, STOK_DURUM3 varchar,
    STOK_BAKIYE numeric, STOK_BAKIYE1 numeric, STOK_BAKIYE2 numeric, STOK_BAKIYE3 numeric,
    GIRISMIK numeric, CIKISMIK numeric,
    DOVIZ_ID integer, DOV_FIAT numeric, DOVIZ_ACIKLAMA varchar,
    LISTE_FIAT numeric, LISTE_FIATKDV numeric, SATIS1 numeric, STOKPUAN numeric, STOKPUANDEGER numeric,
    ORAN1 numeric, ORAN2 numeric, ORAN3 numeric, ORAN4 numeric, ORAN5 numeric, ORAN6 numeric, ORAN7 numeric,
    NETMALIYET numeric, KDVNETMALIYET numeric, SIZIN_FIAT numeric, ISKFIAT numeric,
    ARAMA_SIRA bigint, STOK_IMG bytea, ARAMA_TOPLAM bigint, ARAMA_TAHMINI boolean
);
COMMENT ON TYPE dbo.ty_aramasatiri IS 'Row of ap_Liste / ap_ListeNew: product, indicators, stock per location, the customer''s prices, position ARAMA_SIRA and row count ARAMA_TOPLAM of the result (an estimate when ARAMA_TAHMINI).';

-- The found products with everything the grids, hints and the information panel read,
-- priced for p_cari: discount rates of the customer's condition for the supplier (a
-- percentage campaign takes the sixth), net cost by the rule af_KuralNetFiyat (which the
-- basket and the orders use), net cost with VAT, sizin_fiat = net cost with VAT times the
-- multiplier CARPAN of af_AramaCarpanlari (the customer's resale price, or the
-- representative's), ISKFIAT = sizin_fiat times ISKCARPAN. STOKICON: 1 bought this year,
-- 2 bought last year, 3 in this customer's basket, 4 in other customers' baskets. Rows come
-- in ARAMA_SIRA order: relevance class, then name, then code; p_atla and p_adet pick a
-- part of that order as af_AramaEslesme does.
-- Only the found set (code, name, class) is counted and ordered. The rows of the part are
-- then decorated set-based: each table is read once for all their codes (one index scan
-- over the list) and joined back, instead of a dozen lookups per row through per-row
-- functions. The first-location state is the one kept in tb_stokdurum.
CREATE OR REPLACE FUNCTION dbo.af_AramaSonuc(p_metin text, p_marka text, p_cari text, p_anagrup text,
                                             p_altgrup1 text, p_altgrup2 text, p_aracmarka text,
                                             p_aracmodel text, p_muadil text, p_tamamlayici text,
                                             p_stokdurum text, p_kmp boolean, p_yeni boolean, p_plasiyer boolean,
                                             p_resim boolean, p_atla bigint DEFAULT 0, p_adet bigint DEFAULT NULL)
RETURNS SETOF dbo.ty_aramasatiri
LANGUAGE sql STABLE
AS $$
  WITH c AS MATERIALIZED (SELECT * FROM dbo.af_AramaCarpanlari(p_cari, p_plasiyer)),
  a AS MATERIALIZED (
    SELECT * FROM dbo.af_AramaEslesme(p_metin, p_marka, p_anagrup, p_altgrup1, p_altgrup2, p_aracmarka,
                                      p_aracmodel, p_muadil, p_tamamlayici, p_stokdurum, p_kmp, p_yeni,
                                      p_atla, p_adet)),
  k AS MATERIALIZED (SELECT coalesce(array_agg(a.STOK_KODU), '{}')::varchar[] AS kodlar FROM a),
  s AS MATERIALIZED (SELECT s.* FROM dbo.tb_stoksabit s WHERE s.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[])),
  depo AS (
    SELECT d.STOK_KODU,
           max(d.BAKIYE) FILTER (WHERE l.SIRA = 1) AS b1, max(d.KRITIK_MIKTAR) FILTER (WHERE l.SIRA = 1) AS k1,
           max(d.DURUM) FILTER (WHERE l.SIRA = 1) AS t1, max(d.GIRIS_MIK) FILTER (WHERE l.SIRA = 1) AS giris,
           max(d.CIKIS_MIK) FILTER (WHERE l.SIRA = 1) AS cikis,
           max(d.BAKIYE) FILTER (WHERE l.SIRA = 2) AS b2, max(d.KRITIK_MIKTAR) FILTER (WHERE l.SIRA = 2) AS k2,
           max(d.DURUM) FILTER (WHERE l.SIRA = 2) AS t2,
           max(d.BAKIYE) FILTER (WHERE l.SIRA = 3) AS b3, max(d.KRITIK_MIKTAR) FILTER (WHERE l.SIRA = 3) AS k3,
           max(d.DURUM) FILTER (WHERE l.SIRA = 3) AS t3,
           max(d.BAKIYE) FILTER (WHERE l.SIRA = 4) AS b4, max(d.KRITIK_MIKTAR) FILTER (WHERE l.SIRA = 4) AS k4,
           max(d.DURUM) FILTER (WHERE l.SIRA = 4) AS t4
      FROM dbo.tb_stokdepo d JOIN dbo.tb_depolar l ON l.DEPO_KODU = d.DEPO_KODU
     WHERE d.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[])
     GROUP BY d.STOK_KODU),
  durum AS (SELECT x.STOK_KODU, x.STOK_DURUM FROM dbo.tb_stokdurum x WHERE x.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[])),
  kmp AS (
    SELECT DISTINCT ON (x.STOK_KODU) x.STOK_KODU, x.TIPI, x.ACIKLAMA, coalesce(x.NET_FIAT, 0) AS NET_FIAT,
           coalesce(x.ORAN, 0) AS ORAN
      FROM dbo.tb_kampanya x
     WHERE x.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[]) AND CURRENT_DATE BETWEEN x.BASLANGIC AND x.BITIS
     ORDER BY x.STOK_KODU, x.BASLANGIC DESC, x.KAMPANYA_ID DESC),
  resimli AS (SELECT DISTINCT x.KOD FROM dbo.TBLEVRAK x WHERE x.KOD = ANY ((SELECT k.kodlar FROM k)::varchar[])),
  fabrika AS (SELECT x.STOK_KODU FROM dbo.tb_tedarikcistok x
               WHERE x.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[]) AND x.MIKTAR > 0),
  tamamlayan AS (SELECT DISTINCT x.stok_kodu FROM dbo.tb_tamamlayici_urundetay x
                  WHERE x.stok_kodu = ANY ((SELECT k.kodlar FROM k)::varchar[])),
  -- 1: another product of the group is in stock at the first location, 2: none is.
  muadil AS (
    SELECT s.STOK_KODU, min(CASE WHEN md.BAKIYE > 0 THEN 1 ELSE 2 END) AS durum
      FROM s
      JOIN dbo.tb_stoksabit m ON m.MUADILID <> 0 AND m.MUADILID = s.MUADILID AND m.STOK_KODU <> s.STOK_KODU
      LEFT JOIN (dbo.tb_stokdepo md JOIN dbo.tb_depolar ml ON ml.DEPO_KODU = md.DEPO_KODU AND ml.SIRA = 1)
             ON md.STOK_KODU = m.STOK_KODU
     WHERE s.MUADILID <> 0
     GROUP BY s.STOK_KODU),
  alim AS (
    SELECT h.STOK_KODU,
           bool_or(h.STHAR_TARIH >= date_trunc('year', CURRENT_DATE)::date) AS bu_yil,
           bool_or(h.STHAR_TARIH < date_trunc('year', CURRENT_DATE)::date) AS gecen_yil
      FROM dbo.TBLSTHAR h
     WHERE h.STHAR_CARIKOD = p_cari AND h.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[])
       AND h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP IN ('1', '3')
       AND h.STHAR_TARIH >= (date_trunc('year', CURRENT_DATE) - interval '1 year')::date
     GROUP BY h.STOK_KODU),
  sepet AS (
    SELECT b.stok_kodu, bool_or(b.cari_kodu = p_cari) AS kendi, bool_or(b.cari_kodu IS DISTINCT FROM p_cari) AS diger
      FROM dbo.tb_sepet b
     WHERE b.stok_kodu = ANY ((SELECT k.kodlar FROM k)::varchar[])
     GROUP BY b.stok_kodu),
  erp AS (SELECT e.STOK_KODU, e.SATIS_FIAT1 FROM dbo.TBLSTSABIT e WHERE e.STOK_KODU = ANY ((SELECT k.kodlar FROM k)::varchar[]))
  SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.URETICI_KODU, s.MARKA,
         s.ACIKLAMA, s.ACIKLAMA1, s.ACIKLAMA2, s.ARAC_MARKA,
         s.GRUP_KODU, s.KOD_1, s.KOD_2, s.KULL1S, s.RAF_KODU,
         s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA, s.KDV_ORANI, s.KISIT, s.UYARI, s.YENI, s.RENK1,
         (r.KOD IS NOT NULL)::integer,
         CASE WHEN s.STOK_NOTU IS NOT NULL AND s.STOK_NOTU <> '' THEN 1 ELSE 0 END,
         concat(CASE WHEN al.bu_yil THEN '1' END, CASE WHEN al.gecen_yil THEN '2' END,
                CASE WHEN sp.kendi THEN '3' END, CASE WHEN sp.diger THEN '4' END)::varchar,
         coalesce(mu.durum, 0), s.MUADILID,
         (CASE WHEN s.MUADILID <> 0 THEN s.MUADILID::varchar(20) ELSE '' END)::varchar,
         (t.stok_kodu IS NOT NULL)::integer, (f.STOK_KODU IS NOT NULL)::integer,
         coalesce(km.TIPI, 0), km.ACIKLAMA, coalesce(km.NET_FIAT, 0), coalesce(km.ORAN, 0),
         du.STOK_DURUM,
         dbo.af_StokDurum(d.b2, d.k2, 0, coalesce(d.t2, s.TEDARIK_DURUMU)),
         dbo.af_StokDurum(d.b3, d.k3, 0, coalesce(d.t3, s.TEDARIK_DURUMU)),
         dbo.af_StokDurum(d.b4, d.k4, 0, coalesce(d.t4, s.TEDARIK_DURUMU)),
         coalesce(d.b1, 0)::numeric(18,4), coalesce(d.b2, 0)::numeric(18,4),
         coalesce(d.b3, 0)::numeric(18,4), coalesce(d.b4, 0)::numeric(18,4),
         coalesce(d.giris, 0), coalesce(d.cikis, 0),
         s.DOVIZ_ID, s.DOV_FIAT, dv.DOVIZ_ACIKLAMA,
         s.LISTE_FIAT, round(s.LISTE_FIAT * (1 + s.KDV_ORANI / 100), 4),
         coalesce(e.SATIS_FIAT1, s.LISTE_FIAT), s.STOKPUAN, s.STOKPUAN * s.BR1_PAYDA,
         i.ORAN1, i.ORAN2, i.ORAN3, i.ORAN4, i.ORAN5,
         CASE WHEN km.TIPI = 2 THEN km.ORAN ELSE i.ORAN6 END, i.ORAN7,
         n.net, n.kdvli, n.sizin, round(n.sizin * c.ISKCARPAN, 4),
         a.SIRA,
         CASE WHEN p_resim THEN (SELECT x.BILGI FROM dbo.TBLEVRAK x WHERE x.KOD = s.STOK_KODU
                                  ORDER BY (lower(x.DOSYAADI) ~ '\.jpe?g$') DESC, x.INCKEYNO LIMIT 1) END,
         a.TOPLAM, a.TAHMINI
    FROM a
    JOIN s ON s.STOK_KODU = a.STOK_KODU
   CROSS JOIN c
    LEFT JOIN depo d ON d.STOK_KODU = s.STOK_KODU
    LEFT JOIN durum du ON du.STOK_KODU = s.STOK_KODU
    LEFT JOIN kmp km ON km.STOK_KODU = s.STOK_KODU
    LEFT JOIN resimli r ON r.KOD = s.STOK_KODU
    LEFT JOIN fabrika f ON f.STOK_KODU = s.STOK_KODU
    LEFT JOIN tamamlayan t ON t.stok_kodu = s.STOK_KODU
    LEFT JOIN muadil mu ON mu.STOK_KODU = s.STOK_KODU
    LEFT JOIN alim al ON al.STOK_KODU = s.STOK_KODU
    LEFT JOIN sepet sp ON sp.stok_kodu = s.STOK_KODU
    LEFT JOIN erp e ON e.STOK_KODU = s.STOK_KODU
    LEFT JOIN dbo.tb_doviz dv ON dv.DOVIZ_ID = s.DOVIZ_ID
   CROSS JOIN LATERAL dbo.af_KosulIskonto(c.KOSUL_KODU, s.MARKA) i
   CROSS JOIN LATERAL (
          SELECT x.net, x.kdvli, round(x.kdvli * c.CARPAN, 4) AS sizin
            FROM (SELECT y.net, round(y.net * (1 + s.KDV_ORANI / 100), 4) AS kdvli
                    FROM (SELECT dbo.af_KuralNetFiyat(s.LISTE_FIAT, i.ORAN1, i.ORAN2, i.ORAN3, i.ORAN4, i.ORAN5,
                                                      i.ORAN6, i.ORAN7, km.TIPI, km.NET_FIAT, km.ORAN) AS net) y) x) n
   ORDER BY a.SIRA;
$$;

-- The search of the list view. Representatives and customers get the same rows; prices
-- follow CARIKOD, the multipliers of "Sizin Fiyatınız" and "İsk. Fiyat" the searcher
-- (af_AramaCarpanlari). The rows come in ARAMA_SIRA order.
CREATE OR REPLACE FUNCTION dbo.ap_Liste(METIN text, MARKA text, CARIKOD text, ANAGRUP text, ALTGRUP1 text,
                                        ALTGRUP2 text, ARACMARKA text, ARACMODEL text, MUADIL text,
                                        TAMAMLAYICI text, STOKDURUM text, KMP boolean, YENI boolean,
                                        ISPLASIYER boolean)
RETURNS SETOF dbo.ty_aramasatiri
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_CariDenetle($3);
  PERFORM dbo.af_AramaSiniri($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
  RETURN QUERY
    SELECT * FROM dbo.af_AramaSonuc($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11,
                                    coalesce($12, false), coalesce($13, false), $14, false) r
     ORDER BY r.ARAMA_SIRA;
END
$$;
COMMENT ON FUNCTION dbo.ap_Liste(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean) IS
'Product search of the list view: matching products ordered by relevance (exact code, then producer/OEM code, code prefix, code part, name words), priced for CARIKOD.';

-- The catalogue view: the same rows with the product's picture in STOK_IMG (a JPEG first).
CREATE OR REPLACE FUNCTION dbo.ap_ListeNew(METIN text, MARKA text, CARIKOD text, ANAGRUP text, ALTGRUP1 text,
                                           ALTGRUP2 text, ARACMARKA text, ARACMODEL text, MUADIL text,
                                           TAMAMLAYICI text, STOKDURUM text, KMP boolean, YENI boolean,
                                           ISPLASIYER boolean)
RETURNS SETOF dbo.ty_aramasatiri
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_CariDenetle($3);
  PERFORM dbo.af_AramaSiniri($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
  RETURN QUERY
    SELECT * FROM dbo.af_AramaSonuc($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11,
                                    coalesce($12, false), coalesce($13, false), $14, true) r
     ORDER BY r.ARAMA_SIRA;
END
$$;
COMMENT ON FUNCTION dbo.ap_ListeNew(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean) IS
'Product search of the catalogue view: the rows of ap_Liste plus the picture STOK_IMG.';

-- One page of a search as the client reads it: the rows ATLA+1 .. ATLA+ADET (ADET NULL: to
-- the end) of PROSEDUR ('ap_Liste' or 'ap_ListeNew', the view's procedure) called with the
-- fourteen parameters, each carrying ARAMA_TOPLAM. Every page is found and ordered anew, so
-- nothing is held on the server between pages.
CREATE OR REPLACE FUNCTION dbo.ap_AramaSayfasi(PROSEDUR text, METIN text, MARKA text, CARIKOD text, ANAGRUP text,
                                               ALTGRUP1 text, ALTGRUP2 text, ARACMARKA text, ARACMODEL text,
                                               MUADIL text, TAMAMLAYICI text, STOKDURUM text, KMP boolean,
                                               YENI boolean, ISPLASIYER boolean, ATLA integer, ADET integer)
RETURNS SETOF dbo.ty_aramasatiri
LANGUAGE plpgsql STABLE
-- The rows are decorated by one statement planned once per connection: planning it for each
-- page cost more than running it, and its plan does not depend on the criteria (the found
-- set is planned apart, for its values, by af_AramaEslesme).
SET plan_cache_mode = force_generic_plan
AS $$
BEGIN
  IF PROSEDUR IS NULL OR PROSEDUR NOT IN ('ap_Liste', 'ap_ListeNew') THEN
    RAISE EXCEPTION 'ap_AramaSayfasi: unknown search procedure "%"', PROSEDUR
          USING ERRCODE = 'invalid_parameter_value';
  END IF;
  PERFORM dbo.af_CariDenetle(CARIKOD);
  PERFORM dbo.af_AramaSiniri(METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL,
                             TAMAMLAYICI, STOKDURUM);
  RETURN QUERY
    SELECT * FROM dbo.af_AramaSonuc(METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL,
                                    MUADIL, TAMAMLAYICI, STOKDURUM, coalesce(KMP, false), coalesce(YENI, false),
                                    ISPLASIYER, PROSEDUR = 'ap_ListeNew', coalesce(ATLA, 0), ADET) r
     ORDER BY r.ARAMA_SIRA;
END
$$;
COMMENT ON FUNCTION dbo.ap_AramaSayfasi(text, text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean, integer, integer) IS
'One page of ap_Liste or ap_ListeNew (PROSEDUR): rows ATLA+1 .. ATLA+ADET in ARAMA_SIRA order, each with the result''s row count ARAMA_TOPLAM.';

-- The exact number of rows of a search, for a client whose first page carried an estimate
-- (ARAMA_TAHMINI); the parameters are those of ap_Liste.
CREATE OR REPLACE FUNCTION dbo.ap_AramaSayisi(METIN text, MARKA text, CARIKOD text, ANAGRUP text, ALTGRUP1 text,
                                              ALTGRUP2 text, ARACMARKA text, ARACMODEL text, MUADIL text,
                                              TAMAMLAYICI text, STOKDURUM text, KMP boolean, YENI boolean,
                                              ISPLASIYER boolean)
RETURNS TABLE (ADET bigint)
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_CariDenetle($3);
  PERFORM dbo.af_AramaSiniri($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
  RETURN QUERY SELECT dbo.af_AramaSayisi($1, $2, $4, $5, $6, $7, $8, $9, $10, $11,
                                         coalesce($12, false), coalesce($13, false));
END
$$;
COMMENT ON FUNCTION dbo.ap_AramaSayisi(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean) IS
'Exact number of products the search of ap_Liste finds with these criteria.';
