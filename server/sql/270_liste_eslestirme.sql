-- Ordering from a list: the lines of a pasted or opened list matched to products in one call.
SET search_path = dbo, public;

-- Each line's code matched as the search matches codes, the first way that finds something
-- winning: the stock code itself, the code without separators, the producer code, an OEM
-- number. A line gets one row per candidate (ADAY_SAYISI of them; none found: one row without
-- a product), with the product's name, active flag, stock state, order multiple and package,
-- and the customer's net price. KODLAR holds the codes one per line; lines are numbered from 1
-- in the order given.
CREATE OR REPLACE FUNCTION dbo.ap_ListeEslestir(CARIKOD text, KODLAR text)
RETURNS TABLE (SATIRNO integer, KOD text, ESLESME text, ADAY_SAYISI integer, STOK_KODU varchar, STOK_ADI varchar,
               AKTIF char(1), STOK_DURUM varchar, BR1_PAYDA numeric, BR2_PAYDA numeric, NETFIYAT numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  IF coalesce(array_length(string_to_array(KODLAR, E'\n'), 1), 0) > 10000 THEN
    RAISE EXCEPTION 'Liste en fazla 10000 satır olabilir.' USING ERRCODE = 'program_limit_exceeded';
  END IF;
  RETURN QUERY
  WITH girdi AS (
    SELECT g.n::integer AS satir, trim(g.k) AS kod, dbo.af_KodTemizle(trim(g.k)) AS temiz
      FROM unnest(string_to_array(KODLAR, E'\n')) WITH ORDINALITY g(k, n)),
  aday AS (
    SELECT g.satir, p.STOK_KODU AS stok, 1 AS sira, 'KOD'::text AS yol
      FROM girdi g JOIN dbo.tb_stoksabit p ON p.STOK_KODU = g.kod
    UNION ALL
    SELECT g.satir, p.STOK_KODU, 2, 'AYIRICISIZ' FROM girdi g JOIN dbo.tb_stoksabit p ON p.ARAMA_KODU = g.temiz WHERE g.temiz <> ''
    UNION ALL
    SELECT g.satir, p.STOK_KODU, 3, 'URETICI' FROM girdi g JOIN dbo.tb_stoksabit p ON p.ARAMA_URETICI = g.temiz WHERE g.temiz <> ''
    UNION ALL
    SELECT g.satir, o.STOK_KODU, 4, 'OEM' FROM girdi g JOIN dbo.tb_stokoem o ON o.ARAMA_OEM = g.temiz WHERE g.temiz <> ''),
  en_iyi AS (
    SELECT DISTINCT ON (a.satir, a.stok) a.satir, a.stok, a.yol, a.sira
      FROM aday a
     WHERE a.sira = (SELECT min(b.sira) FROM aday b WHERE b.satir = a.satir)
     ORDER BY a.satir, a.stok, a.sira)
  SELECT g.satir, g.kod, e.yol, (count(e.stok) OVER (PARTITION BY g.satir))::integer, p.STOK_KODU, p.STOK_ADI, p.AKTIF,
         d.STOK_DURUM, p.BR1_PAYDA, p.BR2_PAYDA,
         CASE WHEN p.STOK_KODU IS NOT NULL THEN dbo.af_CariNetFiyat(p.STOK_KODU, CARIKOD) END
    FROM girdi g
    LEFT JOIN en_iyi e ON e.satir = g.satir
    LEFT JOIN dbo.tb_stoksabit p ON p.STOK_KODU = e.stok
    LEFT JOIN dbo.tb_stokdurum d ON d.STOK_KODU = p.STOK_KODU
   ORDER BY g.satir, p.STOK_KODU;
END
$$;
