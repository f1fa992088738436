-- The ERP side of posting documents (counters, pricing conditions' due days) and the central
-- side of an order's transfer into the ERP.
SET search_path = dbo, public;

-- The ERP's document counters: the last number drawn per document kind and series. A number
-- is drawn under the row's lock, so two terminals never get the same one.
CREATE TABLE dbo.TBLFATUNO (
    FTIRSIP     char(1) NOT NULL,
    SERI        varchar(14) NOT NULL,
    SONNO       bigint NOT NULL DEFAULT 0 CHECK (SONNO >= 0),
    PRIMARY KEY (FTIRSIP, SERI)
);
COMMENT ON TABLE dbo.TBLFATUNO IS 'ERP document counters: the last number drawn for a document kind (FTIRSIP as in TBLSIPAMAS/TBLFATUIRS) and series; a number is the series followed by the zero-padded counter, 15 characters.';

-- The due days a pricing condition gives a document line: the row of the stock's group
-- (TBLSTSABIT.GRUP_KODU) when there is one, else the condition's general row (GRUP_KODU '').
CREATE TABLE dbo.TBLKOSULVADE (
    KOSULKODU   varchar(20) NOT NULL,
    GRUP_KODU   varchar(50) NOT NULL DEFAULT '',
    VADE_GUNU   integer NOT NULL CHECK (VADE_GUNU >= 0),
    PRIMARY KEY (KOSULKODU, GRUP_KODU)
);
COMMENT ON TABLE dbo.TBLKOSULVADE IS 'ERP pricing conditions (TBLCASABIT.KOSULKODU): due days per stock group, GRUP_KODU '''' the general row. Applied to document lines on branches whose TBLSFATUPRM.C_YEDEK16 is ''E''.';

-- Before an order goes into the ERP: its row is locked for the rest of the transaction, so
-- that two terminals cannot post it at once, and its state and lock flag are returned (no
-- row for an unknown order). Office staff only.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisAktarimKilidi(SIPARISNO integer)
RETURNS TABLE (ONAYLANMIS char(1), KILITLI char(1))
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_OfisDenetle();
  RETURN QUERY SELECT s.onaylanmis, s.kilitli FROM dbo.tb_siparis s WHERE s.siparis_no = SIPARISNO FOR UPDATE;
END
$$;

-- The write-back after the ERP saved the order: transferred, with the ERP document number and
-- the reply, by the session's user. An order that is locked or no longer waiting is refused,
-- whatever the client checked before. Its lines wait for shipment from now on.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisAktarildi(SIPARISNO integer, SIPARIS_YANIT text, ENTEGRE_NO text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  s dbo.tb_siparis;
BEGIN
  PERFORM dbo.af_OfisDenetle();
  SELECT * INTO s FROM dbo.tb_siparis t WHERE t.siparis_no = SIPARISNO FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION '% numaralı sipariş bulunamadı.', SIPARISNO USING ERRCODE = 'no_data_found';
  END IF;
  IF s.onaylanmis <> 'H' OR s.kilitli <> 'H' THEN
    RAISE EXCEPTION '% numaralı sipariş aktarılmayı bekleyen bir sipariş değil.', SIPARISNO USING ERRCODE = 'object_in_use';
  END IF;
  IF coalesce(ENTEGRE_NO, '') = '' OR length(ENTEGRE_NO) > 15 THEN
    RAISE EXCEPTION 'Geçersiz belge numarası: "%".', ENTEGRE_NO USING ERRCODE = 'invalid_parameter_value';
  END IF;
  UPDATE dbo.tb_siparis t
     SET siparis_yanit = left(SIPARIS_YANIT, 280), onaylanmis = 'E', ONAY_TARIH = localtimestamp,
         aktaran = (SELECT o.GIRISKODU FROM dbo.af_Oturum() o), entegre = 'E', entegre_no = ENTEGRE_NO
   WHERE t.siparis_no = SIPARISNO;
  INSERT INTO dbo.tb_siparis_temp (siparis_no, stok_kodu, miktar)
  SELECT d.siparis_no, d.stok_kodu, d.miktar FROM dbo.tb_siparisdetay d
   WHERE d.siparis_no = SIPARISNO ORDER BY d.sira, d.inckeyno;
END
$$;
