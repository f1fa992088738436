-- Picker lists of the search panel, for logged-in sessions. Names are listed in Turkish alphabetical order (Ç after
-- C, İ after I ...), which the database's own collation need not give.
SET search_path = dbo, public;

-- Suppliers: column MARKA, in the order the office set (SIRA), then by name.
CREATE OR REPLACE FUNCTION dbo.ap_Marka()
RETURNS TABLE (MARKA varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_OturumGerekli();
  -- The picker, the supplier cards and the search filter share this list: brands that some
  -- product carries (one index probe each).
  SELECT m.MARKA FROM dbo.tb_marka m
   WHERE m.MARKA <> '' AND EXISTS (SELECT 1 FROM dbo.tb_stoksabit s WHERE s.MARKA = m.MARKA)
   ORDER BY m.SIRA, m.MARKA COLLATE "tr-x-icu", m.MARKA;
$$;

-- Vehicle makes.
CREATE OR REPLACE FUNCTION dbo.ap_AracMarka()
RETURNS TABLE (ARAC_MARKA varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_OturumGerekli();
  SELECT DISTINCT a.ARAC_MARKA COLLATE "tr-x-icu" FROM dbo.tb_aracmodel a ORDER BY 1;
$$;

-- Models of the vehicle make MARKA as the make list shows it.
CREATE OR REPLACE FUNCTION dbo.ap_AracModel(MARKA text)
RETURNS TABLE (ARAC_MODEL varchar)
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_OturumGerekli();
  PERFORM dbo.af_MetinSiniri('Araç markası', $1);
  RETURN QUERY
    SELECT a.ARAC_MODEL FROM dbo.tb_aracmodel a
     WHERE a.ARAC_MARKA = $1
     ORDER BY a.ARAC_MODEL COLLATE "tr-x-icu", a.ARAC_MODEL;
END
$$;

-- Main categories (value, description).
CREATE OR REPLACE FUNCTION dbo.ap_AnaKategori()
RETURNS TABLE (KATEGORI_KODU varchar, ACIKLAMA varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_OturumGerekli();
  SELECT k.KATEGORI_KODU, k.ACIKLAMA FROM dbo.tb_kategori k
   WHERE k.SEVIYE = 1 ORDER BY k.SIRA, k.KATEGORI_KODU;
$$;

-- Sub-categories (value, description) whose code matches KOD, the client sending the main
-- category's value followed by "%". Only that trailing "%" is a wildcard; any other "%", "_"
-- or "\" in KOD matches itself.
CREATE OR REPLACE FUNCTION dbo.ap_AltKategori(KOD text)
RETURNS TABLE (KATEGORI_KODU varchar, ACIKLAMA varchar)
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_OturumGerekli();
  PERFORM dbo.af_MetinSiniri('Kategori kodu', $1);
  RETURN QUERY
    SELECT k.KATEGORI_KODU, k.ACIKLAMA FROM dbo.tb_kategori k
     WHERE k.SEVIYE = 2
       AND k.KATEGORI_KODU LIKE CASE WHEN right($1, 1) = '%' THEN dbo.af_LikeKacis(left($1, -1)) || '%'
                                     ELSE dbo.af_LikeKacis($1) END
     ORDER BY k.SIRA, k.KATEGORI_KODU;
END
$$;

-- The sub-group-2 list (value, description).
CREATE OR REPLACE FUNCTION dbo.ap_AltKategori2()
RETURNS TABLE (KATEGORI_KODU varchar, ACIKLAMA varchar)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_OturumGerekli();
  SELECT k.KATEGORI_KODU, k.ACIKLAMA FROM dbo.tb_kategori k
   WHERE k.SEVIYE = 3 ORDER BY k.SIRA, k.KATEGORI_KODU;
$$;
