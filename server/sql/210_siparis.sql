-- Orders: placing the marked basket lines as an order, its totals and profit class, locking,
-- tracking and the office's approval list.
SET search_path = dbo, public;

-- What remains of an amount after discounts in percent applied one after another; an empty
-- discount counts as 0.
CREATE OR REPLACE FUNCTION dbo.af_IskontoZinciri(VARIADIC iskontolar numeric[])
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
AS $$
DECLARE
  kalan numeric := 1;
  i numeric;
BEGIN
  FOREACH i IN ARRAY iskontolar LOOP
    kalan := kalan * (1 - coalesce(i, 0) / 100);
  END LOOP;
  RETURN kalan;
END
$$;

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
    FROM (SELECT o, dbo.af_IskontoZinciri(VARIADIC o) AS zincir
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
  genel := dbo.af_IskontoZinciri(s.genel_isk1o, s.genel_isk2o, s.genel_isk3o);
  SELECT coalesce(sum(d.brutfiyat * d.miktar), 0),
         coalesce(sum(d.miktar * d.brutfiyat * (1 - genel * z.l)), 0),
         coalesce(sum(d.miktar * d.brutfiyat * genel * z.l * coalesce(d.kdv_orani, 0) / 100), 0),
         coalesce(sum(d.miktar * d.brutfiyat * (1 - z.l)), 0)
    INTO t_brut, t_iskonto, t_kdv, t_satir_iskonto
    FROM dbo.tb_siparisdetay d
   CROSS JOIN LATERAL (SELECT dbo.af_IskontoZinciri(d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6) AS l) z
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

-- Who places an order, reorders or asks to pay, as the session says: representative flag and
-- code, terminal, and the sender (the representative's code, or the customer for a customer).
CREATE OR REPLACE FUNCTION dbo.af_SiparisVeren(p_cari text, OUT plasiyermi char(1), OUT plasiyer_kodu varchar,
                                               OUT terminal_no integer, OUT gonderen varchar)
LANGUAGE sql STABLE
AS $$
  SELECT CASE WHEN o.KULLANICITIPI = 0 THEN 'H' ELSE 'E' END,
         CASE WHEN o.KULLANICITIPI = 0 THEN NULL ELSE o.PLSKODU END, coalesce(o.TERMINALNO, 1),
         CASE WHEN o.KULLANICITIPI = 0 THEN p_cari ELSE coalesce(o.PLSKODU, o.GIRISKODU) END
    FROM dbo.af_OturumGerekli() o;
$$;

-- The order data a client sends: the note's and shipping method's length, numeric branch and
-- warehouse codes.
CREATE OR REPLACE FUNCTION dbo.af_SiparisGirdileri(p_not text, p_sevkfirma text, p_sube text, p_depo text)
RETURNS void
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
  PERFORM dbo.af_MetinSiniri('Sipariş notu', p_not, 280);
  PERFORM dbo.af_MetinSiniri('Sevk şekli', p_sevkfirma, 50);
  IF coalesce(btrim(p_sube), '') !~ '^[0-9]*$' OR coalesce(btrim(p_depo), '') !~ '^[0-9]*$' THEN
    RAISE EXCEPTION 'Şube ve depo kodu sayı olmalıdır (%, %).', p_sube, p_depo USING ERRCODE = 'invalid_parameter_value';
  END IF;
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
  v record;
  kilitli integer[];
  satirlar dbo.ty_sepetsatiri[];
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  PERFORM dbo.af_SiparisGirdileri(SIPARISNOT, SEVKFIRMA, SUBEKODU, DEPOKODU);
  SELECT * INTO v FROM dbo.af_SiparisVeren(CARIKOD);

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

  INSERT INTO dbo.tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no, kosul_kodu,
                              siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, ISNAKLIYE, GONDEREN_ID)
  SELECT CARIKOD, CARIKOD, v.plasiyermi, v.plasiyer_kodu, v.terminal_no, c.kosul_kodu,
         coalesce(SIPARISNOT, ''), nullif(SEVKTIPI, ''), SEVKFIRMA,
         coalesce(nullif(btrim(SUBEKODU), '')::integer, 0), coalesce(nullif(btrim(DEPOKODU), '')::integer, 0),
         coalesce(NAKLIYE, false), v.gonderen
    FROM (SELECT 1) x
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = CARIKOD
  RETURNING siparis_no INTO SIPARISNO;

  INSERT INTO dbo.tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat,
                                   isk1, isk2, isk3, isk4, isk5, isk6, kdv_orani, netfiyat, OZELFIYAT, sp_not,
                                   KAYIT_ID, GONDEREN_ID)
  SELECT SIPARISNO, row_number() OVER (ORDER BY s.INCKEYNO), CARIKOD, s.stok_kodu, s.miktar, s.Liste_fiat,
         i.isk1, i.isk2, i.isk3, i.isk4, i.isk5, i.isk6, s.KDV_ORANI, s.NETMALIYET, s.OZELFIYAT, s.sp_not,
         b.kayit_id, v.gonderen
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

-- Staff acting on an order: a representative only on his customers' orders (office staff on
-- all), as af_CariDenetle rules. An unknown order passes: the caller then finds nothing.
CREATE OR REPLACE FUNCTION dbo.af_SiparisDenetle(p_siparis integer)
RETURNS void
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  cari varchar;
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  SELECT s.cari_kodu INTO cari FROM dbo.tb_siparis s WHERE s.siparis_no = p_siparis;
  IF FOUND THEN
    PERFORM dbo.af_CariDenetle(cari);
  END IF;
END
$$;

-- The order's profit class for office staff: the purchase prices it is worked from stay on
-- the server.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisPuan(SIPARISNO integer)
RETURNS TABLE (PUAN text)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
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
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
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
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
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
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
  UPDATE dbo.tb_siparis s SET kilitli = 'H', kilit_sifre = ''
   WHERE s.siparis_no = SIPARISNO AND s.kilitli = 'E' AND s.kilit_sifre <> ''
     AND s.kilit_sifre = public.crypt(coalesce(SIFRE, ''), s.kilit_sifre);
  RETURN QUERY SELECT FOUND;
END
$$;

-- Order tracking of a customer: the orders in one state (ONAY "H" waiting, "E" transferred),
-- newest first.
CREATE OR REPLACE FUNCTION dbo.ap_Siparis(CARIKOD text, ONAY text)
RETURNS TABLE (siparis_no integer, tarih timestamp, genel_toplam numeric, siparis_not varchar, entegre_no varchar,
               onaylayan varchar, AKTARAN varchar, onay_tarih timestamp, siparis_yanit varchar)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY
  SELECT s.siparis_no, s.tarih, s.genel_toplam, s.siparis_not, s.entegre_no, s.onaylayan, s.aktaran, s.ONAY_TARIH,
         s.siparis_yanit
    FROM dbo.tb_siparis s
   WHERE s.cari_kodu = CARIKOD AND s.onaylanmis = ONAY
   ORDER BY s.tarih DESC, s.siparis_no DESC;
END
$$;

-- The lines of those orders, for the tracking grids' detail level.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisDetay(CARIKOD text, ONAY text)
RETURNS TABLE (siparis_no integer, stok_kodu varchar, stok_adi varchar, URETICI_KODU varchar, miktar numeric,
               net_fiat numeric, nettutar numeric, kdvnettutar numeric, KAYIT_ID varchar, GONDEREN_ID varchar)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY
  SELECT d.siparis_no, d.stok_kodu, p.STOK_ADI, p.URETICI_KODU, d.miktar, d.netfiyat,
         round(d.miktar * d.netfiyat, 2), round(d.miktar * d.netfiyat * (1 + coalesce(d.kdv_orani, 0) / 100), 2),
         d.KAYIT_ID, d.GONDEREN_ID
    FROM dbo.tb_siparis s
    JOIN dbo.tb_siparisdetay d ON d.siparis_no = s.siparis_no
    LEFT JOIN dbo.tb_stoksabit p ON p.STOK_KODU = d.stok_kodu
   WHERE s.cari_kodu = CARIKOD AND s.onaylanmis = ONAY
   ORDER BY d.siparis_no DESC, p.STOK_ADI, d.sira;
END
$$;

-- "Sipariş içeriğini sepete ekle": an order's lines back into its customer's basket, marked,
-- written in the session's name. A product already in the basket gets the quantity added
-- (one line per customer and product); a product no longer on sale is left out.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisToSepet(SIPNO integer, PLASIYERMI text DEFAULT NULL,
                                                 PLASIYERKODU text DEFAULT NULL, TERMINALNO integer DEFAULT NULL,
                                                 KAYITID text DEFAULT NULL)
RETURNS TABLE (EKLENEN integer, ATLANAN integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  v record;
  cari text;
BEGIN
  SELECT s.cari_kodu INTO cari FROM dbo.tb_siparis s WHERE s.siparis_no = SIPNO;
  IF cari IS NULL THEN
    RAISE EXCEPTION '% numaralı sipariş bulunamadı.', SIPNO USING ERRCODE = 'no_data_found';
  END IF;
  PERFORM dbo.af_CariDenetle(cari);
  SELECT * INTO v FROM dbo.af_SiparisVeren(cari);
  SELECT count(*) INTO ATLANAN
    FROM dbo.tb_siparisdetay d
    LEFT JOIN dbo.tb_stoksabit p ON p.STOK_KODU = d.stok_kodu AND p.AKTIF = 'E'
   WHERE d.siparis_no = SIPNO AND p.STOK_KODU IS NULL;
  INSERT INTO dbo.tb_sepet AS b (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, sp_onay)
  SELECT cari, d.stok_kodu, sum(d.miktar), v.plasiyermi, coalesce(v.plasiyer_kodu, ''), v.terminal_no, v.gonderen, 1
    FROM dbo.tb_siparisdetay d
    JOIN dbo.tb_stoksabit p ON p.STOK_KODU = d.stok_kodu AND p.AKTIF = 'E'
   WHERE d.siparis_no = SIPNO AND d.miktar > 0
   GROUP BY d.stok_kodu
  ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE SET miktar = b.miktar + EXCLUDED.miktar, sp_onay = 1;
  GET DIAGNOSTICS EKLENEN = ROW_COUNT;
  RETURN NEXT;
END
$$;

-- The office's approval list: waiting orders and failed transfers, oldest first; locked
-- orders only when KILIT is not "H". The lock password never leaves the server.
CREATE OR REPLACE FUNCTION dbo.ap_BekleyenSiparis(KILIT text DEFAULT NULL)
RETURNS TABLE (KILIT_SEBEP varchar, SIPARIS_NO integer, SUBEADI varchar, tarih timestamp, SEVKTIPI varchar,
               SEVKFIRMA varchar, kilitli char(1), cari_kodu varchar, KOSUL_KODU varchar, KALEMADEDI integer,
               PLASIYER_KODU varchar, muhasebe_onay char(1), cari_isim varchar, ILCE varchar, IL varchar,
               genel_toplam numeric, siparis_not varchar, IS_NOT text, ONAYLANMIS char(1), YETKILI varchar,
               KILIT_ACIKLAMA varchar, HATAACK text)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  RETURN QUERY
  SELECT s.kilit_aciklama, s.siparis_no, coalesce(sb.SUBE_ADI, ''::varchar), s.tarih, s.SEVKTIPI, s.SEVKFIRMA,
         s.kilitli, s.cari_kodu, s.kosul_kodu,
         (SELECT count(*)::integer FROM dbo.tb_siparisdetay d WHERE d.siparis_no = s.siparis_no),
         s.plasiyer_kodu, s.muhasebe_onay, c.cari_isim, c.ilce, c.il, s.genel_toplam, s.siparis_not,
         CASE WHEN coalesce(btrim(s.siparis_not), '') = '' THEN 'H' ELSE 'E' END, s.onaylanmis, c.yetkili,
         s.kilit_aciklama, s.HATAACK
    FROM dbo.tb_siparis s
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu
    LEFT JOIN dbo.tb_subeler sb ON sb.SUBE_KODU = s.SUBE_KODU
   WHERE s.onaylanmis IN ('H', 'X') AND (coalesce(KILIT, '') <> 'H' OR s.kilitli = 'H')
     AND ((SELECT dbo.af_OturumTumCariler()) OR s.cari_kodu IN (SELECT k FROM dbo.af_OturumCarileri() k))
   ORDER BY s.siparis_no;
END
$$;

-- "Tekrar Dene": an order whose transfer failed (X) waits for the next transfer again (H).
-- GERIALINDI tells whether it was such an order; a locked one is refused by its lock.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisTekrarDene(SIPARISNO integer)
RETURNS TABLE (GERIALINDI boolean)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_SiparisDenetle(SIPARISNO);
  UPDATE dbo.tb_siparis s SET onaylanmis = 'H' WHERE s.siparis_no = SIPARISNO AND s.onaylanmis = 'X';
  RETURN QUERY SELECT FOUND;
END
$$;

-- The detail window's lines with the order's general discounts, the net line amount and the
-- footer's sums per line (gross, discounted, VAT), and the first location's balance; the
-- warehouse and VAT rate the transfer into the ERP posts.
CREATE OR REPLACE FUNCTION dbo.ap_SiparisDetayKalem(siparis_no integer)
RETURNS TABLE (SIRA integer, stok_kodu varchar, stok_adi varchar, sp_not varchar, marka varchar, URETICI_KODU varchar,
               RAF_KODU varchar, brutfiyat numeric, miktar numeric, genel_isk1 numeric, genel_isk2 numeric,
               genel_isk3 numeric, isk1 numeric, isk2 numeric, isk3 numeric, isk4 numeric, isk5 numeric,
               isk6 numeric, netfiyat numeric, nettoplam numeric, tutar numeric, iskonto_yapilmis_tutar numeric,
               kdv_tutar numeric, stok_bakiye numeric, inckeyno integer, br1_payda numeric, DEPO_KODU integer,
               KDV_ORANI numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
DECLARE
  no constant integer := siparis_no;
BEGIN
  PERFORM dbo.af_SiparisDenetle(no);
  RETURN QUERY
  SELECT d.sira, d.stok_kodu, p.STOK_ADI, d.sp_not, p.MARKA, p.URETICI_KODU, p.RAF_KODU, d.brutfiyat, d.miktar,
         s.genel_isk1o, s.genel_isk2o, s.genel_isk3o, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, d.netfiyat,
         d.miktar * d.netfiyat, d.miktar * d.brutfiyat, d.miktar * d.brutfiyat * g.f * l.l,
         d.miktar * d.brutfiyat * g.f * l.l * coalesce(d.kdv_orani, 0) / 100,
         dbo.af_StokBakiye(d.stok_kodu, (SELECT dp.DEPO_KODU FROM dbo.tb_depolar dp WHERE dp.SIRA = 1)),
         d.inckeyno, p.BR1_PAYDA, s.DEPO_KODU, d.kdv_orani
    FROM dbo.tb_siparis s
    JOIN dbo.tb_siparisdetay d ON d.siparis_no = s.siparis_no
    LEFT JOIN dbo.tb_stoksabit p ON p.STOK_KODU = d.stok_kodu
   CROSS JOIN LATERAL (SELECT dbo.af_IskontoZinciri(s.genel_isk1o, s.genel_isk2o, s.genel_isk3o) AS f) g
   CROSS JOIN LATERAL (SELECT dbo.af_IskontoZinciri(d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6) AS l) l
   WHERE s.siparis_no = no
   ORDER BY d.sira, d.inckeyno;
END
$$;

-- Representatives for the transfer's representative box.
CREATE OR REPLACE FUNCTION dbo.ap_GetPlasiyer()
RETURNS TABLE (PLASIYER_KODU varchar, PLASIYER_ACIKLAMA varchar)
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  RETURN QUERY SELECT k.KOD, k.ACIKLAMA FROM dbo.tb_plskayit k ORDER BY k.KOD;
END
$$;

-- Shipping methods offered when an order is sent, in the office's order: the customer's own
-- when it has some (tb_carisevktipi), else every general one, the prompt entry (SIRA 0)
-- always first; the representatives' own methods, whatever the customer, only when TIP
-- (the caller is a representative) is true.
CREATE OR REPLACE FUNCTION dbo.ap_CariSepetSevkTipiGetir(CARIKOD text, TIP boolean)
RETURNS TABLE (SEVK_TIPI varchar, SEVK_ACIKLAMA varchar, SEVK_DETAY varchar)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY
  SELECT t.SEVK_TIPI, t.SEVK_ACIKLAMA, t.SEVK_DETAY FROM dbo.tb_sevktipi t
   WHERE CASE WHEN t.PLASIYER_OZEL THEN coalesce(TIP, false) AND (dbo.af_Oturum()).KULLANICITIPI <> 0
              ELSE t.SIRA = 0
                   OR NOT EXISTS (SELECT 1 FROM dbo.tb_carisevktipi k WHERE k.cari_kod = CARIKOD)
                   OR EXISTS (SELECT 1 FROM dbo.tb_carisevktipi k WHERE k.cari_kod = CARIKOD AND k.SEVK_TIPI = t.SEVK_TIPI)
         END
   ORDER BY t.SIRA, t.SEVK_TIPI;
END
$$;

-- Whether the order must be paid first: for a customer's own login whose card says so, and a
-- positive total. ODENECEK is the total to pay.
CREATE OR REPLACE FUNCTION dbo.ap_OdemeyeYonlendir(CARIKOD text, TUTAR double precision, NAKLIYE boolean,
                                                   PLASIYERMI boolean)
RETURNS TABLE (YONLENDIR boolean, ODENECEK double precision)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY
  SELECT coalesce(c.odeme_yonlendir, false) AND (dbo.af_Oturum()).KULLANICITIPI = 0 AND coalesce(TUTAR, 0) > 0,
         coalesce(TUTAR, 0)
    FROM (SELECT 1) x
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = CARIKOD;
END
$$;

-- Registers a payment request for the marked lines of a basket scope, with the order data to
-- use once it is paid. The amount is the server's: the lines' net amounts with VAT; the
-- client's TUTAR is not trusted for what is to be charged. ODENO is the request's number.
CREATE OR REPLACE FUNCTION dbo.ap_OdemeIstekKaydet(CARIKOD text, PLASIYERMI text, PLASIYERKODU text,
                                                   TERMINALNO integer, TUMU boolean, SIPARISNOT text, SEVKTIPI text,
                                                   SEVKFIRMA text, GONDERENID text, NAKLIYE double precision,
                                                   SUBEKODU text, DEPOKODU text, TUTAR double precision,
                                                   OUT ODEMENO integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  v record;
  satirlar dbo.ty_sepetsatiri[];
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  PERFORM dbo.af_SiparisGirdileri(SIPARISNOT, SEVKFIRMA, SUBEKODU, DEPOKODU);
  SELECT * INTO v FROM dbo.af_SiparisVeren(CARIKOD);
  satirlar := ARRAY(SELECT s FROM dbo.af_SepetSatirlari(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU) s
                     WHERE s.sp_onay = 1 ORDER BY s.INCKEYNO);
  IF cardinality(satirlar) = 0 THEN
    RAISE EXCEPTION 'Sepette sipariş verilecek işaretli ürün kalmadı.' USING ERRCODE = 'no_data_found';
  END IF;
  INSERT INTO dbo.tb_snlps_odemeistek (CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINALNO, TUMU, SIPARIS_NOT, SEVKTIPI,
                                       SEVKFIRMA, GONDEREN_ID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR)
  VALUES (CARIKOD, v.plasiyermi, v.plasiyer_kodu, v.terminal_no, coalesce(TUMU, false),
          coalesce(SIPARISNOT, ''), nullif(SEVKTIPI, ''), nullif(SEVKFIRMA, ''), v.gonderen,
          coalesce(NAKLIYE, 0) <> 0, coalesce(nullif(btrim(SUBEKODU), '')::integer, 0),
          coalesce(nullif(btrim(DEPOKODU), '')::integer, 0),
          (SELECT sum(s.KDVLINETTOPLAM) FROM unnest(satirlar) s))
  RETURNING tb_snlps_odemeistek.ODEMENO INTO ODEMENO;
  INSERT INTO dbo.tb_snlps_odemeistekdetay (ODEMENO, STOK_KODU, MIKTAR, TUTAR, SEPET_INCKEYNO)
  SELECT ODEMENO, s.stok_kodu, s.miktar, s.KDVLINETTOPLAM, s.INCKEYNO FROM unnest(satirlar) s;
END
$$;
