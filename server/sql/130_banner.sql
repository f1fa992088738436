-- Banners of the search page and pictures of the footer band.
SET search_path = dbo, public;

-- A banner is current from its start time until the end of the day of its end date; the client
-- pages through the current ones ten at a time, in a stable order so that pages never overlap.
CREATE OR REPLACE FUNCTION dbo.ap_GetBannerTr(KONUM text, IPOS integer)
RETURNS TABLE (INCKEYNO integer, RESIM bytea, ARAMATEXT varchar(100), MARKA varchar(30), LINK varchar(300),
               ISLINK char(1))
LANGUAGE sql STABLE
AS $$
  SELECT b.INCKEYNO, b.RESIM, b.ARAMATEXT, b.MARKA, b.LINK, b.ISLINK
    FROM dbo.tb_banner b
   WHERE b.KONUM = ap_GetBannerTr.konum
     AND b.BASLAMA_ZAMANI <= CURRENT_TIMESTAMP
     AND b.BITIS_ZAMANI >= CURRENT_DATE
   ORDER BY b.SIRA, b.INCKEYNO
  OFFSET greatest(coalesce(ap_GetBannerTr.ipos, 0), 0)
   LIMIT 10;
$$;
COMMENT ON FUNCTION dbo.ap_GetBannerTr(text, integer) IS
'At most ten current banners of place KONUM (L or R) from offset IPOS, ordered by SIRA and key.';

CREATE OR REPLACE FUNCTION dbo.ap_GetFooterTr(IPOS integer)
RETURNS TABLE (INCKEYNO integer, RESIM bytea, ARAMATEXT varchar(100), MARKA varchar(30), LINK varchar(300),
               ISLINK char(1))
LANGUAGE sql STABLE
AS $$
  SELECT f.INCKEYNO, f.RESIM, f.ARAMATEXT, f.MARKA, f.LINK, f.ISLINK
    FROM dbo.tb_footer f
   WHERE f.BASLAMA_ZAMANI <= CURRENT_TIMESTAMP
     AND f.BITIS_ZAMANI >= CURRENT_DATE
   ORDER BY f.SIRA, f.INCKEYNO
  OFFSET greatest(coalesce(ap_GetFooterTr.ipos, 0), 0)
   LIMIT 10;
$$;
COMMENT ON FUNCTION dbo.ap_GetFooterTr(integer) IS
'At most ten current footer pictures from offset IPOS, ordered by SIRA and key.';
