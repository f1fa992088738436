-- Orders: placing the marked basket lines as an order, the order's totals and its profit class.
SET search_path = dbo, public;

-- The six line discounts an order line keeps for a priced basket line. Where the condition's
-- rates made the price (no special price, no net-price campaign), the first five are those
-- rates; the sixth carries what else came off (sixth and seventh rate, campaign rate, pocket
-- discount), or the whole discount when the rates did not apply. Their chain over the gross
-- price gives the line's net price, so totals worked from the discounts match the basket.
CREATE OR REPLACE FUNCTION dbo.af_SiparisIskontolari(p_brut numeric, p_net numeric, p_oranlar_gecerli boolean,
                                                     o1 numeric, o2 numeric, o3 numeric, o4 numeric, o5 numeric,
                                                     OUT isk1 numeric, OUT isk2 numeric, OUT isk3 numeric,
                                                     OUT isk4 numeric, OUT isk5 numeric, OUT isk6 numeric)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT v.o[1], v.o[2], v.o[3], v.o[4], v.o[5],
         CASE WHEN coalesce(p_brut, 0) * v.zincir > 0 THEN (1 - coalesce(p_net, 0) / (p_brut * v.zincir)) * 100
              ELSE 0 END
    FROM (SELECT o, (1 - o[1] / 100) * (1 - o[2] / 100) * (1 - o[3] / 100) * (1 - o[4] / 100) * (1 - o[5] / 100) AS zincir
            FROM (SELECT CASE WHEN p_oranlar_gecerli
                              THEN ARRAY[coalesce(o1, 0), coalesce(o2, 0), coalesce(o3, 0), coalesce(o4, 0), coalesce(o5, 0)]
                              ELSE ARRAY[0, 0, 0, 0, 0]::numeric[] END AS o) a) v;
$$;

-- Works an order's header totals out of its lines: the general discounts g1..g3 act one after
-- another on the amount after line discounts, the VAT on the fully discounted line amounts.
-- Empty discounts and VAT rates count as 0. Nothing is rounded beyond the columns' scale.
CREATE OR REPLACE FUNCTION dbo.af_SiparisToplamla(p_siparis integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  s dbo.tb_siparis%ROWTYPE;
  genel numeric;
  t_brut numeric;
  t_iskonto numeric;
  t_kdv numeric;
  t_satir_iskonto numeric;
  kalan numeric;
  t1 numeric;
  t2 numeric;
BEGIN
  SELECT * INTO s FROM dbo.tb_siparis o WHERE o.siparis_no = p_siparis;
  genel := (1 - s.genel_isk1o / 100) * (1 - s.genel_isk2o / 100) * (1 - s.genel_isk3o / 100);
  SELECT coalesce(sum(d.brutfiyat * d.miktar), 0),
         coalesce(sum(d.miktar * d.brutfiyat * (1 - genel * z.l)), 0),
         coalesce(sum(d.miktar * d.brutfiyat * genel * z.l * coalesce(d.kdv_orani, 0) / 100), 0),
         coalesce(sum(d.miktar * d.brutfiyat * (1 - z.l)), 0)
    INTO t_brut, t_iskonto, t_kdv, t_satir_iskonto
    FROM dbo.tb_siparisdetay d
   CROSS JOIN LATERAL (SELECT (1 - coalesce(d.isk1, 0) / 100) * (1 - coalesce(d.isk2, 0) / 100)
                              * (1 - coalesce(d.isk3, 0) / 100) * (1 - coalesce(d.isk4, 0) / 100)
                              * (1 - coalesce(d.isk5, 0) / 100) * (1 - coalesce(d.isk6, 0) / 100) AS l) z
   WHERE d.siparis_no = p_siparis AND d.cari_kodu = s.cari_kodu;
  kalan := t_brut - t_satir_iskonto;
  t1 := s.genel_isk1o / 100 * kalan;
  t2 := s.genel_isk2o / 100 * (kalan - t1);
  UPDATE dbo.tb_siparis o
     SET brut_toplam = t_brut, kdv = t_kdv, genel_toplam = (t_brut - t_iskonto) + t_kdv, iskonto = t_iskonto,
         genel_isk1t = t1, genel_isk2t = t2, genel_isk3t = s.genel_isk3o / 100 * (kalan - t1 - t2)
   WHERE o.siparis_no = p_siparis;
END
$$;

-- Places the marked lines of a basket scope (as ap_Sepet selects them) as one order, in one
-- transaction: the lines are locked first, so two terminals sending the same basket at once
-- put each line into exactly one order, and whoever comes second finds nothing left to send.
-- Who placed the order comes from the session, not from the call. MESAJ is shown after the
-- client's success text; SIPARISNO is the new order's number.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisKaydetDepo(CARIKOD text, PLASIYERMI text, PLASIYERKODU text,
                                                    TERMINALNO integer, TUMU boolean, SIPARISNOT text,
                                                    SEVKTIPI text, SEVKFIRMA text, NAKLIYE boolean,
                                                    SUBEKODU text, DEPOKODU text, GONDERENID text DEFAULT NULL,
                                                    OUT MESAJ text, OUT SIPARISNO integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  o dbo.tb_oturum;
  kilitli integer[];
  satirlar dbo.ty_sepetsatiri[];
  gonderen text;
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  o := dbo.af_Oturum();
  PERFORM dbo.af_MetinSiniri('Sipariş notu', SIPARISNOT, 280);
  PERFORM dbo.af_MetinSiniri('Sevk şekli', SEVKFIRMA, 50);
  IF coalesce(btrim(SUBEKODU), '') !~ '^[0-9]*$' OR coalesce(btrim(DEPOKODU), '') !~ '^[0-9]*$' THEN
    RAISE EXCEPTION 'Şube ve depo kodu sayı olmalıdır (%, %).', SUBEKODU, DEPOKODU USING ERRCODE = 'invalid_parameter_value';
  END IF;

  kilitli := ARRAY(SELECT b.inckeyno FROM dbo.tb_sepet b
                    WHERE b.inckeyno IN (SELECT k.inckeyno
                                           FROM dbo.af_SepetKapsami(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU) k
                                          WHERE k.sp_onay = 1)
                    ORDER BY b.inckeyno
                      FOR UPDATE OF b);
  -- Read again after the locks: a line ordered or unmarked meanwhile is gone or unmarked now.
  satirlar := ARRAY(SELECT s FROM dbo.af_SepetSatirlari(CARIKOD, '', '', 0, true) s
                     WHERE s.INCKEYNO = ANY (kilitli) AND s.sp_onay = 1
                     ORDER BY s.INCKEYNO);
  IF cardinality(satirlar) = 0 THEN
    RAISE EXCEPTION 'Sepette sipariş verilecek işaretli ürün kalmadı.' USING ERRCODE = 'no_data_found';
  END IF;

  gonderen := CASE WHEN o.KULLANICITIPI = 0 THEN CARIKOD ELSE coalesce(o.PLSKODU, o.GIRISKODU) END;
  INSERT INTO dbo.tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no, kosul_kodu,
                              siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, ISNAKLIYE, GONDEREN_ID)
  SELECT CARIKOD, CARIKOD, CASE WHEN o.KULLANICITIPI = 0 THEN 'H' ELSE 'E' END,
         CASE WHEN o.KULLANICITIPI = 0 THEN NULL ELSE o.PLSKODU END, o.TERMINALNO, c.kosul_kodu,
         coalesce(SIPARISNOT, ''), nullif(SEVKTIPI, ''), SEVKFIRMA,
         coalesce(nullif(btrim(SUBEKODU), '')::integer, 0), coalesce(nullif(btrim(DEPOKODU), '')::integer, 0),
         coalesce(NAKLIYE, false), gonderen
    FROM (SELECT 1) x
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = CARIKOD
  RETURNING siparis_no INTO SIPARISNO;

  INSERT INTO dbo.tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat,
                                   isk1, isk2, isk3, isk4, isk5, isk6, kdv_orani, netfiyat, OZELFIYAT, sp_not,
                                   KAYIT_ID, GONDEREN_ID)
  SELECT SIPARISNO, row_number() OVER (ORDER BY s.INCKEYNO), CARIKOD, s.stok_kodu, s.miktar, s.Liste_fiat,
         i.isk1, i.isk2, i.isk3, i.isk4, i.isk5, i.isk6, s.KDV_ORANI, s.NETMALIYET, s.OZELFIYAT, s.sp_not,
         b.kayit_id, gonderen
    FROM unnest(satirlar) s
    JOIN dbo.tb_sepet b ON b.inckeyno = s.INCKEYNO
   CROSS JOIN LATERAL dbo.af_SiparisIskontolari(s.Liste_fiat, s.NETMALIYET,
                                                s.OZELFIYAT <= 0 AND coalesce(s.KAMPANYA, 0) <> 1,
                                                s.ORAN1, s.ORAN2, s.ORAN3, s.ORAN4, s.ORAN5) i;

  DELETE FROM dbo.tb_sepet b WHERE b.inckeyno = ANY (ARRAY(SELECT s.INCKEYNO FROM unnest(satirlar) s));
  PERFORM dbo.af_SiparisToplamla(SIPARISNO);
  MESAJ := format(' Sipariş No : %s', SIPARISNO);
END
$$;
COMMENT ON FUNCTION dbo.ap_SiparisKaydetDepo(text, text, text, integer, boolean, text, text, text, boolean, text, text, text) IS
'Turns the marked lines of a basket scope (TUMU: the whole basket, else the caller''s own lines) into one order '
'(tb_siparis, tb_siparisdetay) and removes them from the basket, in one transaction; the order number comes from the '
'table''s sequence. Refused when nothing marked is left. The placer and sender are the session''s.';

-- Profit class of a margin in percent: A above 30 down to G above 0, H for none or a loss;
-- "-" when the order has no net amount to measure a margin by.
CREATE OR REPLACE FUNCTION dbo.af_KarSinifi(p_net numeric, p_alis numeric)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN coalesce(p_net, 0) = 0 THEN '-'
              ELSE (SELECT CASE WHEN m <= 0 THEN 'H' WHEN m <= 5 THEN 'G' WHEN m <= 10 THEN 'F' WHEN m <= 15 THEN 'E'
                                WHEN m <= 20 THEN 'D' WHEN m <= 25 THEN 'C' WHEN m <= 30 THEN 'B' ELSE 'A' END
                      FROM (SELECT (p_net - coalesce(p_alis, 0)) * 100 / p_net AS m) x)
         END;
$$;

-- The order's profit class for office staff: the purchase prices it is worked from stay on
-- the server.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisPuan(SIPARISNO integer)
RETURNS TABLE (PUAN text)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  RETURN QUERY
  SELECT dbo.af_KarSinifi(sum(d.netfiyat * d.miktar), sum(s.ALIS_FIAT1 * d.miktar))
    FROM dbo.tb_siparisdetay d
    JOIN dbo.tb_stoksabit s ON s.STOK_KODU = d.stok_kodu
   WHERE d.siparis_no = SIPARISNO;
END
$$;

-- The order detail window's totals after a line changed or went.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisToplamHesapla(SIPARISNO integer)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  PERFORM dbo.af_SiparisToplamla(SIPARISNO);
END
$$;

-- A locked order is changed by nothing but its unlocking, whichever path tries.
CREATE OR REPLACE FUNCTION dbo.tf_siparis_kilit()
RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  no integer;
BEGIN
  IF TG_TABLE_NAME = 'tb_siparis' THEN
    IF OLD.kilitli = 'E' AND NEW.kilitli = 'E' THEN
      no := OLD.siparis_no;
    END IF;
  ELSIF EXISTS (SELECT 1 FROM dbo.tb_siparis s WHERE s.siparis_no = OLD.siparis_no AND s.kilitli = 'E') THEN
    no := OLD.siparis_no;
  END IF;
  IF no IS NOT NULL THEN
    RAISE EXCEPTION '% numaralı sipariş kilitli; önce kilidi açılmalı.', no USING ERRCODE = 'object_in_use';
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
CREATE TRIGGER tr_siparis_kilit BEFORE UPDATE ON dbo.tb_siparis
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_siparis_kilit();
CREATE TRIGGER tr_siparisdetay_kilit BEFORE UPDATE OR DELETE ON dbo.tb_siparisdetay
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_siparis_kilit();

-- Locks a waiting order with a password; only its salted hash is kept.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisKilitle(SIPARISNO integer, SIFRE text, ACIKLAMA text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  PERFORM dbo.af_MetinSiniri('Kilit sebebi', ACIKLAMA, 150);
  PERFORM dbo.af_MetinSiniri('Şifre', SIFRE, 72);
  IF coalesce(SIFRE, '') = '' THEN
    RAISE EXCEPTION 'Kilit için bir şifre yazınız.' USING ERRCODE = 'invalid_parameter_value';
  END IF;
  UPDATE dbo.tb_siparis s
     SET kilitli = 'E', kilit_sifre = public.crypt(SIFRE, public.gen_salt('bf', 8)), kilit_aciklama = ACIKLAMA,
         kilit_kullanici = (dbo.af_Oturum()).GIRISKODU
   WHERE s.siparis_no = SIPARISNO AND s.kilitli = 'H';
  IF NOT FOUND THEN
    RAISE EXCEPTION '% numaralı sipariş bulunamadı ya da zaten kilitli.', SIPARISNO USING ERRCODE = 'no_data_found';
  END IF;
END
$$;

-- Unlocks an order when the password matches exactly (letter case counts); ACILDI tells.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisKilitAc(SIPARISNO integer, SIFRE text)
RETURNS TABLE (ACILDI boolean)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  UPDATE dbo.tb_siparis s SET kilitli = 'H', kilit_sifre = ''
   WHERE s.siparis_no = SIPARISNO AND s.kilitli = 'E' AND s.kilit_sifre <> ''
     AND s.kilit_sifre = public.crypt(coalesce(SIFRE, ''), s.kilit_sifre);
  RETURN QUERY SELECT FOUND;
END
$$;
