-- Messages, the marquee texts and the representatives' notices.
SET search_path = dbo, public;

-- The addressee of a call: a representative login sends its login code as PLAKODU and an empty
-- CARIKOD, a customer login an empty PLAKODU and its customer code; neither reaches nobody.
-- HEDEF picks the kind of user (C customers, P representatives, H both). A representative code
-- on the row narrows it to that representative (by his login or representative code) and his
-- customers, a customer code to that customer alone.
CREATE OR REPLACE FUNCTION dbo.af_MesajAlicisi(HEDEF text, HEDEF_CARI text, HEDEF_PLASIYER text,
                                               PLAKODU text, CARIKOD text)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT CASE
    WHEN coalesce(PLAKODU, '') <> '' THEN
      HEDEF IN ('H', 'P') AND coalesce(HEDEF_CARI, '') = ''
      AND (coalesce(HEDEF_PLASIYER, '') IN ('', PLAKODU)
           OR HEDEF_PLASIYER = (SELECT p.plasiyer_kodu FROM dbo.tb_plasiyer p
                                 WHERE p.plasiyer_giris_kodu = af_MesajAlicisi.plakodu))
    WHEN coalesce(CARIKOD, '') <> '' THEN
      HEDEF IN ('H', 'C') AND coalesce(HEDEF_CARI, '') IN ('', CARIKOD)
      AND (coalesce(HEDEF_PLASIYER, '') = ''
           OR EXISTS (SELECT 1 FROM dbo.tb_carisabit c
                       WHERE c.cari_kod = af_MesajAlicisi.carikod AND c.plasiyer_kodu = af_MesajAlicisi.hedef_plasiyer))
    ELSE false
  END;
$$;
COMMENT ON FUNCTION dbo.af_MesajAlicisi(text, text, text, text, text) IS
'Whether a message or marquee row (HEDEF, CARI_KOD, PLASIYER_KODU) is for the caller (PLAKODU, CARIKOD).';

-- The code the display records keep: the client writes the representative code for a
-- representative login, the customer code otherwise.
CREATE OR REPLACE FUNCTION dbo.af_MesajKayitKodu(PLAKODU text, CARIKOD text)
RETURNS text
LANGUAGE sql IMMUTABLE
AS $$ SELECT CASE WHEN coalesce(PLAKODU, '') <> '' THEN PLAKODU ELSE coalesce(CARIKOD, '') END; $$;

-- Channel 1. At login (YERI 'A') every current message for the login is offered each time;
-- periodically (YERI 'P') a message is offered again only once TEKRAR_DAKIKA minutes have
-- passed since it was last shown to this addressee on this terminal, never again with 0.
-- Messages narrowed to the caller come before general ones, newer before older.
CREATE OR REPLACE FUNCTION dbo.ap_GetMessage(PLAKODU text, CARIKOD text, TERMINALNO integer, YERI text)
RETURNS TABLE (TIP text, ACIKLAMA text, INCKEYNO integer, RESIM bytea)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_MuhatapDenetle(ap_GetMessage.plakodu, ap_GetMessage.carikod);
  SELECT r.TIP::text, r.ACIKLAMA, r.INCKEYNO, r.RESIM
    FROM dbo.tb_reklam r
   WHERE r.KANAL = 1
     AND r.YERI IN (ap_GetMessage.yeri, 'H')
     AND LOCALTIMESTAMP BETWEEN r.BASLAMA_ZAMANI AND r.BITIS_ZAMANI
     AND (r.TERMINAL_NO IS NULL OR r.TERMINAL_NO = ap_GetMessage.terminalno)
     AND dbo.af_MesajAlicisi(r.HEDEF, r.CARI_KOD, r.PLASIYER_KODU, ap_GetMessage.plakodu, ap_GetMessage.carikod)
     AND (ap_GetMessage.yeri <> 'P' OR NOT EXISTS (
           SELECT 1 FROM dbo.tb_reklamdetay d
            WHERE d.REKLAM_ID = r.INCKEYNO
              AND d.TERMINAL_NO = ap_GetMessage.terminalno
              AND d.MUSTERI_ID = dbo.af_MesajKayitKodu(ap_GetMessage.plakodu, ap_GetMessage.carikod)
              AND (r.TEKRAR_DAKIKA <= 0
                   OR d.GOSTERIM_ZAMANI > LOCALTIMESTAMP - r.TEKRAR_DAKIKA * interval '1 minute')))
   ORDER BY (r.TERMINAL_NO IS NOT NULL OR coalesce(r.CARI_KOD, '') <> '' OR coalesce(r.PLASIYER_KODU, '') <> '') DESC,
            r.BASLAMA_ZAMANI DESC, r.INCKEYNO DESC;
$$;
COMMENT ON FUNCTION dbo.ap_GetMessage(text, text, integer, text) IS
'Channel-1 messages for a login (YERI A) or the periodic timer (YERI P), current and addressed to the caller; '
'periodic ones only when not shown to this addressee on this terminal within TEKRAR_DAKIKA minutes (0: shown once). '
'The client shows the first row and records a periodic one in tb_reklamdetay.';

-- Channel 2 (periodic only). The client records a shown message by updating its
-- tb_reklamdetay row, so the row must exist before the message goes out: each call first
-- queues a row with no display time for every current message addressed to the caller
-- that has none on this terminal. A message is then due while its row has no display time,
-- or again TEKRAR_DAKIKA minutes after it was last shown (never again with 0).
CREATE OR REPLACE FUNCTION dbo.ap_GetMessage2(PLAKODU text, CARIKOD text, TERMINALNO integer)
RETURNS TABLE (TIP text, ACIKLAMA text, INCKEYNO integer, RESIM bytea)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_column
DECLARE
  kod constant text := dbo.af_MesajKayitKodu(ap_GetMessage2.plakodu, ap_GetMessage2.carikod);
BEGIN
  PERFORM dbo.af_MuhatapDenetle(ap_GetMessage2.plakodu, ap_GetMessage2.carikod);
  IF kod = '' THEN
    RETURN;
  END IF;

  INSERT INTO dbo.tb_reklamdetay (REKLAM_ID, TERMINAL_NO, MUSTERI_ID, GOSTERIM_ZAMANI)
  SELECT r.INCKEYNO, ap_GetMessage2.terminalno, kod, NULL
    FROM dbo.tb_reklam r
   WHERE r.KANAL = 2
     AND LOCALTIMESTAMP BETWEEN r.BASLAMA_ZAMANI AND r.BITIS_ZAMANI
     AND (r.TERMINAL_NO IS NULL OR r.TERMINAL_NO = ap_GetMessage2.terminalno)
     AND dbo.af_MesajAlicisi(r.HEDEF, r.CARI_KOD, r.PLASIYER_KODU, ap_GetMessage2.plakodu, ap_GetMessage2.carikod)
     AND NOT EXISTS (SELECT 1 FROM dbo.tb_reklamdetay d
                      WHERE d.REKLAM_ID = r.INCKEYNO AND d.TERMINAL_NO = ap_GetMessage2.terminalno
                        AND d.MUSTERI_ID = kod);

  -- Queued rows point at messages that were addressed to the caller, but the message may
  -- have been narrowed or expired since, so the addressing is checked again.
  RETURN QUERY
  SELECT r.TIP::text, r.ACIKLAMA, r.INCKEYNO, r.RESIM
    FROM dbo.tb_reklam r
   WHERE r.KANAL = 2
     AND LOCALTIMESTAMP BETWEEN r.BASLAMA_ZAMANI AND r.BITIS_ZAMANI
     AND (r.TERMINAL_NO IS NULL OR r.TERMINAL_NO = ap_GetMessage2.terminalno)
     AND dbo.af_MesajAlicisi(r.HEDEF, r.CARI_KOD, r.PLASIYER_KODU, ap_GetMessage2.plakodu, ap_GetMessage2.carikod)
     AND EXISTS (SELECT 1 FROM dbo.tb_reklamdetay d
                  WHERE d.REKLAM_ID = r.INCKEYNO AND d.TERMINAL_NO = ap_GetMessage2.terminalno
                    AND d.MUSTERI_ID = kod
                    AND (d.GOSTERIM_ZAMANI IS NULL
                         OR (r.TEKRAR_DAKIKA > 0
                             AND d.GOSTERIM_ZAMANI <= LOCALTIMESTAMP - r.TEKRAR_DAKIKA * interval '1 minute')))
   -- Never shown first, then the one waiting longest.
   ORDER BY (SELECT max(d.GOSTERIM_ZAMANI) FROM dbo.tb_reklamdetay d
              WHERE d.REKLAM_ID = r.INCKEYNO AND d.TERMINAL_NO = ap_GetMessage2.terminalno
                AND d.MUSTERI_ID = kod) ASC NULLS FIRST,
            r.INCKEYNO;
END
$$;
COMMENT ON FUNCTION dbo.ap_GetMessage2(text, text, integer) IS
'Channel-2 messages due for the caller on a terminal: queues a tb_reklamdetay row without a display time for '
'each newly addressed message, then returns those not yet shown or last shown TEKRAR_DAKIKA or more minutes ago.';

CREATE OR REPLACE FUNCTION dbo.ap_GetYuruyenYazi(PLAKODU text, CARIKOD text)
RETURNS TABLE (yazi text, sure integer)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_MuhatapDenetle(ap_GetYuruyenYazi.plakodu, ap_GetYuruyenYazi.carikod);
  SELECT y.YAZI::text, y.SURE
    FROM dbo.tb_yuruyenyazi y
   WHERE LOCALTIMESTAMP BETWEEN y.BASLAMA_ZAMANI AND y.BITIS_ZAMANI
     AND dbo.af_MesajAlicisi(y.HEDEF, y.CARI_KOD, y.PLASIYER_KODU, ap_GetYuruyenYazi.plakodu, ap_GetYuruyenYazi.carikod)
   ORDER BY y.SIRA, y.INCKEYNO;
$$;
COMMENT ON FUNCTION dbo.ap_GetYuruyenYazi(text, text) IS
'Current marquee texts for the caller in their order, each with its seconds on screen.';

-- The call carries no parameters: the representative is the one logged in on this session.
CREATE OR REPLACE FUNCTION dbo.ap_PlasiyerBildirim()
RETURNS TABLE (BASLIK text, ACIKLAMA text)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_PersonelDenetle();
  SELECT b.BASLIK::text, b.ACIKLAMA
    FROM dbo.tb_plasiyerbildirim b
   WHERE LOCALTIMESTAMP BETWEEN b.BASLAMA_ZAMANI AND b.BITIS_ZAMANI
     AND (coalesce(b.PLASIYER_KODU, '') = '' OR b.PLASIYER_KODU = (SELECT o.PLSKODU FROM dbo.af_Oturum() o))
   ORDER BY b.BASLAMA_ZAMANI DESC, b.INCKEYNO DESC;
$$;
COMMENT ON FUNCTION dbo.ap_PlasiyerBildirim() IS
'Current notices for all representatives and for the representative logged in on this session, newest first.';
