-- Decisions about open order balances: ship or cancel a line, recorded by the customer or its
-- representative, carried out by the office.
SET search_path = dbo, public;

-- One decision about an open line of the customer's own ERP sales order. The line must be
-- the customer's, still open and without an open decision; who records it comes from the
-- session (the customer's code, or the representative's code).
CREATE OR REPLACE FUNCTION dbo.ap_BakiyeIslemEkle(CARI_KOD text, STOK_KODU text, SIPARIS_NO text, KALAN_MIKTAR numeric,
                                                 ISLEM text, ACIKLAMA text, TERMINALNO integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  o constant dbo.tb_oturum := dbo.af_OturumGerekli();
BEGIN
  PERFORM dbo.af_CariDenetle(CARI_KOD);
  IF ISLEM NOT IN ('SEVK', 'IPTAL') THEN
    RAISE EXCEPTION 'Geçersiz işlem: %', ISLEM USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM dbo.TBLSIPATRA t
                  WHERE t.FISNO = SIPARIS_NO AND t.STOK_KODU = STOK_KODU AND t.STHAR_CARIKOD = CARI_KOD
                    AND t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT) THEN
    RAISE EXCEPTION '% siparişinde % için açık bakiye yok.', SIPARIS_NO, STOK_KODU USING ERRCODE = 'no_data_found';
  END IF;
  -- One open decision per line: two would list the line twice for the office.
  IF EXISTS (SELECT 1 FROM dbo.tb_siparisbakiyeislem b
              WHERE b.cari_kod = CARI_KOD AND b.siparis_no = SIPARIS_NO AND b.stok_kodu = STOK_KODU AND b.durum = 'A') THEN
    RAISE EXCEPTION '% siparişinde % için açık bir işlem zaten var.', SIPARIS_NO, STOK_KODU USING ERRCODE = 'unique_violation';
  END IF;
  INSERT INTO dbo.tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum,
                                         ACIKLAMA, KAYITID, TERMINALNO)
  VALUES (CARI_KOD, current_date, STOK_KODU, SIPARIS_NO, KALAN_MIKTAR, ISLEM, 'A', left(ACIKLAMA, 200),
          CASE WHEN o.KULLANICITIPI = 0 THEN o.CARI_KOD ELSE coalesce(nullif(o.PLSKODU, ''), o.GIRISKODU) END, TERMINALNO);
END
$$;

-- The open decisions, oldest first, for the office to carry out.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisBakiyeIslemleri()
RETURNS TABLE (inc_key_no integer, cari_kod varchar, cari_isim varchar, islem_tarih date, stok_kodu varchar,
               stok_adi varchar, siparis_no varchar, kalan_miktar numeric, islem varchar, ACIKLAMA varchar)
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_OfisDenetle();
  RETURN QUERY
  SELECT b.inc_key_no, b.cari_kod, c.cari_isim, b.islem_tarih, b.stok_kodu, s.STOK_ADI, b.siparis_no, b.kalan_miktar,
         b.islem, b.ACIKLAMA
    FROM dbo.tb_siparisbakiyeislem b
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = b.cari_kod
    LEFT JOIN dbo.tb_stoksabit s ON s.STOK_KODU = b.stok_kodu
   WHERE b.durum = 'A'
   ORDER BY b.islem_tarih, b.inc_key_no;
END
$$;

-- The representatives' open order balances: every open ERP order line of the customers of a
-- representative (all of the session's customers when none is given), on one branch or all.
CREATE OR REPLACE FUNCTION dbo.ap_PlsSiparisBakiye(PLASIYERKODU text, SUBEKODU integer)
RETURNS TABLE (PLASIYER_KODU varchar, CARI_ISIM varchar, IL varchar, ILCE varchar, fisno varchar, TARIH date,
               STOK_KODU varchar, STOK_ADI varchar, URETICI_KODU varchar, MARKA varchar, STOK_BAKIYE numeric,
               miktar numeric, TESLIMMIK numeric, KALANMIK numeric, kalantutar numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  IF coalesce(PLASIYERKODU, '') <> '' THEN
    PERFORM dbo.af_PlasiyerDenetle(PLASIYERKODU);
  END IF;
  RETURN QUERY
  SELECT c.plasiyer_kodu, c.cari_isim, c.il, c.ilce, t.FISNO, t.STHAR_TARIH, t.STOK_KODU, l.STOK_ADI, l.URETICI_KODU,
         l.MARKA, l.STOK_BAKIYE, t.STHAR_GCMIK, t.FIRMA_DOVTUT, t.STHAR_GCMIK - t.FIRMA_DOVTUT,
         (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF
    FROM dbo.TBLSIPATRA t
    JOIN dbo.tb_carisabit c ON c.cari_kod = t.STHAR_CARIKOD
    LEFT JOIN dbo.vw_liste l ON l.STOK_KODU = t.STOK_KODU
   WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
     AND (coalesce(PLASIYERKODU, '') = '' OR c.plasiyer_kodu = PLASIYERKODU)
     AND (SUBEKODU IS NULL OR t.SUBE_KODU = SUBEKODU)
     AND ((SELECT dbo.af_OturumTumCariler()) OR c.cari_kod IN (SELECT x FROM dbo.af_OturumCarileri() x))
   ORDER BY c.plasiyer_kodu, c.cari_isim, t.STHAR_TARIH, t.FISNO, t.INCKEYNO;
END
$$;
