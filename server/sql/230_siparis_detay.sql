-- The order detail window of office staff: the header, line changes and deletes with the
-- totals worked again in the same transaction, the accounting approval and the delete. A
-- locked order refuses every change (tr_siparis_kilit).
SET search_path = dbo, public;

-- The header as the window shows it, with the line discounts (SATIR_ISK: all discounts less
-- the general ones) and the amount after them (ARATOPLAM).
CREATE OR REPLACE FUNCTION dbo.ap_SiparisBaslik(SIPARISNO integer)
RETURNS TABLE (ISKOSUL boolean, siparis_no integer, cari_kodu varchar, cari_isim varchar, tarih timestamp,
               plasiyermi char(1), plasiyer_kodu varchar, muhasebe_onay char(1), kosul_kodu varchar, ISNAKLIYE boolean,
               kart_plasiyer_kodu varchar, siparis_not varchar, brut_toplam numeric, iskonto numeric, CARICARPAN numeric,
               SUBE_KODU integer, DEPO_KODU integer, NAKLIYE_TUTAR numeric, ADRES1 varchar, IL varchar, ILCE varchar,
               satir_isk numeric, aratoplam numeric, kdv numeric, genel_toplam numeric, vade integer,
               genel_isk1t numeric, genel_isk2t numeric, genel_isk3t numeric, genel_isk1o numeric, genel_isk2o numeric,
               genel_isk3o numeric, kayit_carikodu varchar, SEVKTIPI varchar, SEVKFIRMA varchar, onaylanmis char(1),
               kilitli char(1))
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
  RETURN QUERY
  SELECT coalesce(c.kosul_kodu, '') <> '', s.siparis_no, s.cari_kodu, c.cari_isim, s.tarih, s.plasiyermi, s.plasiyer_kodu,
         s.muhasebe_onay, s.kosul_kodu, s.ISNAKLIYE, c.plasiyer_kodu, s.siparis_not, s.brut_toplam, s.iskonto,
         c.caricarpan, s.SUBE_KODU, s.DEPO_KODU, s.NAKLIYE_TUTAR, c.adres1, c.il, c.ilce,
         s.iskonto - s.genel_isk1t - s.genel_isk2t - s.genel_isk3t, s.brut_toplam - s.iskonto, s.kdv, s.genel_toplam,
         c.vade, s.genel_isk1t, s.genel_isk2t, s.genel_isk3t, s.genel_isk1o, s.genel_isk2o, s.genel_isk3o,
         s.kayit_carikodu, s.SEVKTIPI, s.SEVKFIRMA, s.onaylanmis, s.kilitli
    FROM dbo.tb_siparis s
    JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu
   WHERE s.siparis_no = SIPARISNO;
END
$$;

-- The order of a line the detail window changes, once the session may act on it: an unknown
-- line and an order no longer waiting (transferred or deleted) are refused.
CREATE OR REPLACE FUNCTION dbo.af_KalemSiparisi(p_inckeyno integer)
RETURNS integer
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  no integer;
  durum char(1);
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  SELECT d.siparis_no, s.onaylanmis INTO no, durum
    FROM dbo.tb_siparisdetay d JOIN dbo.tb_siparis s ON s.siparis_no = d.siparis_no
   WHERE d.inckeyno = p_inckeyno;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Sipariş satırı bulunamadı.' USING ERRCODE = 'no_data_found';
  END IF;
  PERFORM dbo.af_SiparisDenetle(no);
  IF durum NOT IN ('H', 'X') THEN
    RAISE EXCEPTION '% numaralı sipariş bekleyen bir sipariş değil; değiştirilemez.', no USING ERRCODE = 'object_in_use';
  END IF;
  RETURN no;
END
$$;

-- "Güncelle" of the line editor: quantity and the six line discounts. A negative quantity or
-- a discount outside 0-100 writes nothing. New discounts give the line its net price again
-- (gross after them), so that the profit class follows.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisKalemGuncelle(INCKEYNO integer, MIKTAR numeric, ISK1 numeric, ISK2 numeric,
                                                      ISK3 numeric, ISK4 numeric, ISK5 numeric, ISK6 numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  no integer;
BEGIN
  no := dbo.af_KalemSiparisi(INCKEYNO);
  IF MIKTAR IS NULL OR MIKTAR < 0 OR MIKTAR = 'NaN' THEN
    RAISE EXCEPTION 'Miktar sıfırdan küçük olamaz.' USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF EXISTS (SELECT 1 FROM unnest(ARRAY[ISK1, ISK2, ISK3, ISK4, ISK5, ISK6]) i WHERE i IS NULL OR i < 0 OR i > 100) THEN
    RAISE EXCEPTION 'İskonto oranları 0 ile 100 arasında olmalıdır.' USING ERRCODE = 'invalid_parameter_value';
  END IF;
  UPDATE dbo.tb_siparisdetay d
     SET miktar = MIKTAR, isk1 = ISK1, isk2 = ISK2, isk3 = ISK3, isk4 = ISK4, isk5 = ISK5, isk6 = ISK6,
         netfiyat = CASE WHEN (d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6) IS NOT DISTINCT FROM (ISK1, ISK2, ISK3, ISK4, ISK5, ISK6)
                         THEN d.netfiyat
                         ELSE round(d.brutfiyat * dbo.af_IskontoZinciri(ISK1, ISK2, ISK3, ISK4, ISK5, ISK6), 4) END
   WHERE d.inckeyno = INCKEYNO;
  PERFORM dbo.af_SiparisToplamla(no);
END
$$;

-- "Satir Sil": the line goes and the totals are worked again.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisKalemSil(INCKEYNO integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  no integer;
BEGIN
  no := dbo.af_KalemSiparisi(INCKEYNO);
  DELETE FROM dbo.tb_siparisdetay d WHERE d.inckeyno = INCKEYNO;
  PERFORM dbo.af_SiparisToplamla(no);
END
$$;

-- "Muhasebe Onay": the approver is the session's user; an approved order stays as it is.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisMuhasebeOnay(SIPARISNO integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
  UPDATE dbo.tb_siparis s SET muhasebe_onay = 'E', onaylayan = (dbo.af_Oturum()).GIRISKODU
   WHERE s.siparis_no = SIPARISNO AND s.muhasebe_onay = 'H';
END
$$;

-- "Siparişi Sil": the order stays with state S, who deleted it and when. Only an order not
-- yet in the ERP can go.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisSil(SIPARISNO integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
  UPDATE dbo.tb_siparis s SET onaylanmis = 'S', onaylayan = (dbo.af_Oturum()).GIRISKODU, ONAY_TARIH = CURRENT_TIMESTAMP
   WHERE s.siparis_no = SIPARISNO AND s.onaylanmis IN ('H', 'X');
  IF NOT FOUND THEN
    RAISE EXCEPTION '% numaralı sipariş silinemez: bekleyen bir sipariş değil.', SIPARISNO USING ERRCODE = 'no_data_found';
  END IF;
END
$$;

-- The customer's open ERP order lines (customer orders, kind 6, not closed) dated between the
-- two days: ordered, delivered and remaining quantity with the product's stock state.
CREATE OR REPLACE FUNCTION dbo.ap_MSiparisBak(CARKODS text, ILKTARIH date, SONTARIH date)
RETURNS TABLE (FISNO varchar, sthar_tarih date, STOK_KODU varchar, stok_Adi varchar, URETICI_KODU varchar,
               MARKA varchar, muadil integer, MUADIL_KOD varchar, STOK_DURUM varchar, STOK_BAKIYE numeric,
               STHAR_GCMIK numeric, TESLIMMIK numeric, KALANMIK numeric, NETTUTAR numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARKODS);
  RETURN QUERY
  SELECT t.FISNO, t.STHAR_TARIH, t.STOK_KODU, l.STOK_ADI, l.URETICI_KODU, l.MARKA, l.MUADIL, l.MUADIL_KOD,
         l.STOK_DURUM, l.STOK_BAKIYE, t.STHAR_GCMIK, t.FIRMA_DOVTUT, t.STHAR_GCMIK - t.FIRMA_DOVTUT,
         (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF
    FROM dbo.TBLSIPATRA t
    LEFT JOIN dbo.vw_liste l ON l.STOK_KODU = t.STOK_KODU
   WHERE t.STHAR_CARIKOD = CARKODS AND t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H'
     AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
     AND t.STHAR_TARIH BETWEEN coalesce(ILKTARIH, '1900-01-01') AND coalesce(SONTARIH, '2050-12-31')
   ORDER BY t.STHAR_TARIH, t.FISNO, t.INCKEYNO;
END
$$;
