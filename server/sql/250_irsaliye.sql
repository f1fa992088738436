-- Dispatch notes from open sales orders, and closing order balances.
SET search_path = dbo, public;

-- The open lines of the ERP's sales orders that a dispatch note can take or a closing can
-- close, with what is open (KALANMIK), the main warehouse's stock and the smaller of the two
-- (KESILECEKMIK: what can be delivered now). Lines the ERP keeps out (closed, cancelled
-- orders of kind 1 and 3, updated orders, lines marked 'P') are left out.
CREATE VIEW dbo.vw_acik_siparis_satirlari AS
SELECT t.INCKEYNO, t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT, t.STHAR_TESTAR, t.STOK_KODU, k.STOK_ADI,
       k.GRUP_KODU AS MARKA, t.STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK,
       t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, k.STOK_BAKIYE AS BAKIYE,
       least(t.STHAR_GCMIK - t.FIRMA_DOVTUT, k.STOK_BAKIYE) AS KESILECEKMIK, t.STHAR_BF, t.STHAR_CARIKOD,
       t.KOSULKODU, m.ACIKLAMA, t.STHAR_SATISK * 100000 AS STHAR_SATISK1, t.STHAR_SATISK2, t.STRA_SATISK3,
       t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, t.STHAR_NF, t.DEPO_KODU,
       (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF AS NETTUTAR, t.EKALAN1, t.VADE_TARIHI, t.STHAR_ODEGUN,
       m.FATIRS_NO, m.CARI_KODU, t.SUBE_KODU, t.STHAR_ACIKLAMA,
       CASE t.STHAR_HTUR WHEN 'K' THEN 'Kapalı' WHEN 'H' THEN 'Açık' END AS SIPDURUM
  FROM dbo.TBLSIPAMAS m
  JOIN dbo.TBLSIPATRA t ON t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = m.FTIRSIP AND t.STHAR_ACIKLAMA = m.CARI_KODU
  JOIN dbo.TARVO_VW_STOKSABIT k ON k.STOK_KODU = t.STOK_KODU
 WHERE t.STHAR_HTUR = 'H' AND coalesce(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI NOT IN (1, 3) AND t.STHAR_GCKOD = 'C'
   AND ((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1
        OR (t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1)
   AND coalesce(t.C_YEDEK6, '') <> 'P';
COMMENT ON VIEW dbo.vw_acik_siparis_satirlari IS 'Open ERP sales-order lines for dispatch notes and closing: remaining (KALANMIK), main-warehouse stock (BAKIYE), deliverable now (KESILECEKMIK, the smaller of the two), the order header''s description (ACIKLAMA, the central order number).';

-- A customer's open order lines that have an open decision of the kind given (SEVK: ship,
-- IPTAL: cancel), with the decision's key. Office staff only.
CREATE OR REPLACE FUNCTION dbo.ap_BakiyeIslemSatirlari(SUBE_KODU integer, CARI_KOD text, ISLEM text)
RETURNS TABLE (INC_KEY_NO integer, INCKEYNO integer, STHAR_TARIH date, FISNO varchar, STRA_SIPKONT integer,
               STHAR_TESTAR date, STOK_KODU varchar, STOK_ADI varchar, MARKA varchar, STHAR_GCMIK numeric,
               TESLIMMIK numeric, KALANMIK numeric, BAKIYE numeric, KESILECEKMIK numeric, STHAR_BF numeric,
               STHAR_CARIKOD varchar, KOSULKODU varchar, ACIKLAMA varchar, STHAR_SATISK1 numeric, STHAR_SATISK2 numeric,
               STRA_SATISK3 numeric, STRA_SATISK4 numeric, STRA_SATISK5 numeric, STRA_SATISK6 numeric,
               STHAR_NF numeric, DEPO_KODU integer, NETTUTAR numeric, EKALAN1 varchar, VADE_TARIHI date,
               STHAR_ODEGUN integer, FATIRS_NO varchar, CARI_KODU varchar, STHAR_ACIKLAMA varchar, SIPDURUM text)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_OfisDenetle();
  RETURN QUERY
  SELECT b.inc_key_no, v.INCKEYNO, v.STHAR_TARIH, v.FISNO, v.STRA_SIPKONT, v.STHAR_TESTAR, v.STOK_KODU, v.STOK_ADI,
         v.MARKA, v.STHAR_GCMIK, v.TESLIMMIK, v.KALANMIK, v.BAKIYE, v.KESILECEKMIK, v.STHAR_BF, v.STHAR_CARIKOD,
         v.KOSULKODU, v.ACIKLAMA, v.STHAR_SATISK1, v.STHAR_SATISK2, v.STRA_SATISK3, v.STRA_SATISK4, v.STRA_SATISK5,
         v.STRA_SATISK6, v.STHAR_NF, v.DEPO_KODU, v.NETTUTAR, v.EKALAN1, v.VADE_TARIHI, v.STHAR_ODEGUN, v.FATIRS_NO,
         v.CARI_KODU, v.STHAR_ACIKLAMA, v.SIPDURUM
    FROM dbo.vw_acik_siparis_satirlari v
    JOIN dbo.tb_siparisbakiyeislem b ON b.cari_kod = v.CARI_KODU AND b.stok_kodu = v.STOK_KODU AND b.siparis_no = v.FISNO
   WHERE v.SUBE_KODU = SUBE_KODU AND v.CARI_KODU = CARI_KOD AND v.STHAR_CARIKOD = CARI_KOD
     AND b.durum = 'A' AND b.islem = ISLEM
   ORDER BY v.STHAR_TARIH DESC, v.INCKEYNO DESC;
END
$$;

-- A decision carried out: closed by the session's representative code (its login code when
-- it has none). Office staff only; an unknown or already closed one is left as it is.
CREATE OR REPLACE FUNCTION dbo.ap_BakiyeIslemKapat(INCKEYNO integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_OfisDenetle();
  UPDATE dbo.tb_siparisbakiyeislem b
     SET durum = 'K', kapatan_kullanici = (SELECT coalesce(nullif(o.PLSKODU, ''), o.GIRISKODU) FROM dbo.af_Oturum() o),
         kapatma_tarihi = localtimestamp
   WHERE b.inc_key_no = INCKEYNO AND b.durum = 'A';
END
$$;

-- An order line that went onto a dispatch note no longer waits for shipment. Office staff only.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisTempSil(SIPARISNO integer, STOKKODU text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_OfisDenetle();
  DELETE FROM dbo.tb_siparis_temp t WHERE t.siparis_no = SIPARISNO AND t.stok_kodu = STOKKODU;
END
$$;
