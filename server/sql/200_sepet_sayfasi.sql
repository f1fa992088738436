-- The basket page and the follow list: the listing with its totals, the satisfiable totals,
-- deletes, moving lines to another customer, and the follow lists.
--
-- Scope of the basket calls: TUMU true is the customer's whole basket; TUMU false
-- ("Kullanıcı Sepeti") only the lines entered with the caller's representative flag,
-- representative code and terminal. The customer code is checked against the session first;
-- the other three only narrow the lines of a customer the session may act for.
SET search_path = dbo, public;

-- The lines of one customer in a scope, as the procedures below select them.
CREATE OR REPLACE FUNCTION dbo.af_SepetKapsami(p_cari text, p_plasiyermi text, p_plasiyer text, p_terminal integer,
                                               p_tumu boolean)
RETURNS SETOF dbo.tb_sepet
LANGUAGE sql STABLE
AS $$
  SELECT b.* FROM dbo.tb_sepet b
   WHERE b.cari_kodu = p_cari
     AND (coalesce(p_tumu, true)
          OR (b.plasiyermi = coalesce(p_plasiyermi, '') AND coalesce(b.plasiyer_kodu, '') = coalesce(p_plasiyer, '')
              AND b.terminal_no = p_terminal));
$$;

-- One basket line as the basket page shows it.
CREATE TYPE dbo.ty_sepetsatiri AS (INCKEYNO integer, sp_onay integer, stok_kodu varchar, STOK_ADI varchar, IMG integer, sp_not varchar,
               sepet_kayit varchar, uretici_kodu varchar, kayit_zamani timestamp, marka varchar, muadil integer,
               muadil_kod varchar, miktar numeric, stok_durum varchar, stok_durum1 varchar, stok_durum2 varchar,
               stok_durum3 varchar, TSTOKDURUM integer, STOK_BAKIYE numeric, STOK_BAKIYE1 numeric,
               STOK_BAKIYE2 numeric, STOK_BAKIYE3 numeric, olcu_br1 varchar, Liste_fiat numeric,
               ORAN1 numeric, ORAN2 numeric, ORAN3 numeric, ORAN4 numeric, ORAN5 numeric, ORAN6 numeric,
               ORAN7 numeric, cep_isk numeric, OZELFIYAT numeric, KDV_ORANI numeric, NETMALIYET numeric,
               KDVNETMALIYET numeric, BRUT numeric, SATIRNET numeric, NETTOPLAM numeric, KDVTUTAR numeric,
               KDVLINETTOPLAM numeric, raf_kodu varchar, KAMPANYA integer, RENK1 integer, plasiyermi char(1),
               plasiyer_kodu varchar, terminal_no integer);

-- Every line of a scope priced for its customer. The net unit price is af_KuralNetFiyat over
-- the customer's condition rates and today's campaign, as the search and the add-to-basket
-- dialog (af_CariNetFiyat) price it. Amounts are rounded per line to cents:
--   BRUT       quantity x list price
--   SATIRNET   quantity x net price without the pocket discount and the special price
--   NETTOPLAM  quantity x net price (everything applied)
--   KDVTUTAR   NETTOPLAM x VAT rate;  KDVLINETTOPLAM = NETTOPLAM + KDVTUTAR
CREATE OR REPLACE FUNCTION dbo.af_SepetSatirlari(p_cari text, p_plasiyermi text, p_plasiyer text, p_terminal integer,
                                                 p_tumu boolean)
RETURNS SETOF dbo.ty_sepetsatiri
LANGUAGE sql STABLE
AS $$
  SELECT b.inckeyno, b.sp_onay, b.stok_kodu, l.STOK_ADI, l.IMG, b.sp_not,
         (CASE WHEN b.plasiyermi = 'E' THEN 'Plasiyer ' || coalesce(b.plasiyer_kodu, '')
               ELSE 'Terminal ' || b.terminal_no END)::varchar,
         l.URETICI_KODU, b.kayit_zamani, l.MARKA, l.MUADIL, l.MUADIL_KOD, b.miktar,
         l.STOK_DURUM, l.STOK_DURUM1, l.STOK_DURUM2, l.STOK_DURUM3, l.TSTOKDURUM,
         l.STOK_BAKIYE, l.STOK_BAKIYE1, l.STOK_BAKIYE2, l.STOK_BAKIYE3, l.OLCU_BR1, l.LISTE_FIAT,
         i.ORAN1, i.ORAN2, i.ORAN3, i.ORAN4, i.ORAN5, CASE WHEN km.KAMPANYA = 2 THEN km.KMP_ORAN ELSE i.ORAN6 END,
         i.ORAN7, b.cep_isk, b.OZELFIYAT, l.KDV_ORANI,
         n.net, round(n.net * (1 + l.KDV_ORANI / 100), 4),
         round(b.miktar * l.LISTE_FIAT, 2), round(b.miktar * n.satir, 2),
         t.nettoplam, t.kdv, t.nettoplam + t.kdv,
         l.RAF_KODU, l.KAMPANYA, l.RENK1, b.plasiyermi, b.plasiyer_kodu, b.terminal_no
    FROM dbo.af_SepetKapsami(p_cari, p_plasiyermi, p_plasiyer, p_terminal, p_tumu) b
    JOIN dbo.vw_liste l ON l.STOK_KODU = b.stok_kodu
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = b.cari_kodu
   CROSS JOIN LATERAL dbo.af_KosulIskonto(c.kosul_kodu, l.MARKA) i
   CROSS JOIN LATERAL dbo.af_Kampanya(l.STOK_KODU) km
   CROSS JOIN LATERAL (
          SELECT dbo.af_KuralNetFiyat(l.LISTE_FIAT, i.ORAN1, i.ORAN2, i.ORAN3, i.ORAN4, i.ORAN5, i.ORAN6, i.ORAN7,
                                      km.KAMPANYA, km.KMP_NET_FIAT, km.KMP_ORAN, b.cep_isk, b.OZELFIYAT) AS net,
                 dbo.af_KuralNetFiyat(l.LISTE_FIAT, i.ORAN1, i.ORAN2, i.ORAN3, i.ORAN4, i.ORAN5, i.ORAN6, i.ORAN7,
                                      km.KAMPANYA, km.KMP_NET_FIAT, km.KMP_ORAN) AS satir) n
   CROSS JOIN LATERAL (SELECT y.nettoplam, round(y.nettoplam * l.KDV_ORANI / 100, 2) AS kdv
                         FROM (SELECT round(b.miktar * n.net, 2) AS nettoplam) y) t
   ORDER BY b.inckeyno;
$$;

-- The basket page's listing (rows in the cursor rs, in the order the lines were entered) and
-- the totals of its marked lines: BRUTTUTAR the gross, SATIRISK the discounts of the
-- condition and the campaign, TOPLAMISK every discount (with the pocket discount and special
-- prices), KDV the VAT of the net amounts. Net total = BRUTTUTAR - TOPLAMISK.
CREATE OR REPLACE FUNCTION dbo.ap_Sepet(CARIKOD text, PLASIYERMI text, PLASIYERKODU text, TERMINALNO integer,
                                        TUMU boolean, KAYIT_ID text DEFAULT NULL,
                                        OUT BRUTTUTAR double precision, OUT SATIRISK double precision,
                                        OUT TOPLAMISK double precision, OUT KDV double precision, OUT rs refcursor)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  satirlar dbo.ty_sepetsatiri[];
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  -- The lines are priced once; the totals and the cursor read the same values.
  satirlar := ARRAY(SELECT s FROM dbo.af_SepetSatirlari(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU) s);
  SELECT coalesce(sum(s.BRUT), 0), coalesce(sum(s.BRUT - s.SATIRNET), 0),
         coalesce(sum(s.BRUT - s.NETTOPLAM), 0), coalesce(sum(s.KDVTUTAR), 0)
    INTO BRUTTUTAR, SATIRISK, TOPLAMISK, KDV
    FROM unnest(satirlar) s WHERE s.sp_onay = 1;
  OPEN rs FOR SELECT * FROM unnest(satirlar) s ORDER BY s.INCKEYNO;
END
$$;
COMMENT ON FUNCTION dbo.ap_Sepet(text, text, text, integer, boolean, text) IS
'Basket lines of a customer in a scope (TUMU: whole basket, else the caller''s own lines) priced as the search prices them, '
'with the totals of the marked lines: BRUTTUTAR, SATIRISK (condition and campaign discounts), TOPLAMISK (all discounts), KDV.';

-- What of the marked lines the first location's stock covers now: per line the smaller of
-- the quantity and the positive balance, at the line's net price; VAT as in ap_Sepet.
CREATE OR REPLACE FUNCTION dbo.ap_SepetKarsilanabilirTutar(CARIKOD text, PLASIYERMI text, PLASIYERKODU text,
                                                           TERMINALNO integer, TUMU boolean)
RETURNS TABLE (TOPLAMTUTAR numeric, KDVTUTAR numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY
  SELECT coalesce(sum(k.tutar), 0)::numeric, coalesce(sum(round(k.tutar * k.oran / 100, 2)), 0)::numeric
    FROM (SELECT round(least(s.miktar, greatest(s.STOK_BAKIYE, 0)) * s.NETMALIYET, 2) AS tutar, s.KDV_ORANI AS oran
            FROM dbo.af_SepetSatirlari(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU) s
           WHERE s.sp_onay = 1) k;
END
$$;

-- Deletes every line of the scope; SILINEN is how many.
CREATE OR REPLACE FUNCTION dbo.ap_SepetDelete(CARIKOD text, PLASIYERMI text, PLASIYERKODU text, TERMINALNO integer,
                                              TUMU boolean)
RETURNS TABLE (SILINEN integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  WITH silinen AS (
    DELETE FROM dbo.tb_sepet b
     WHERE b.inckeyno IN (SELECT k.inckeyno FROM dbo.af_SepetKapsami(CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU) k)
    RETURNING 1)
  SELECT count(*)::integer INTO SILINEN FROM silinen;
  RETURN NEXT;
END
$$;

-- Deletes one line by its key, when it belongs to a customer the session may act for. A
-- line that is already gone deletes nothing (SILINEN 0).
CREATE OR REPLACE FUNCTION dbo.ap_SepetDeleteID(KEY integer)
RETURNS TABLE (SILINEN integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  cari varchar;
BEGIN
  PERFORM dbo.af_OturumGerekli();
  SELECT b.cari_kodu INTO cari FROM dbo.tb_sepet b WHERE b.inckeyno = KEY;
  IF NOT FOUND THEN
    SILINEN := 0;
  ELSE
    PERFORM dbo.af_CariDenetle(cari);
    DELETE FROM dbo.tb_sepet b WHERE b.inckeyno = KEY;
    SILINEN := 1;
  END IF;
  RETURN NEXT;
END
$$;

-- Moves the marked lines of EskiCariKod to YeniCariKod: the whole basket's (TumSepet) or the
-- lines entered under representative code PLASIYERKODU. The session must act for both
-- customers. A product the new basket already holds adds its quantity to that line, so no
-- product is in a basket twice. TASINAN is the number of lines moved.
CREATE OR REPLACE FUNCTION dbo.ap_SepetCariDegisim(EskiCariKod text, YeniCariKod text, PLASIYERKODU text,
                                                   TumSepet boolean)
RETURNS TABLE (TASINAN integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_variable
DECLARE
  anahtarlar integer[];
BEGIN
  PERFORM dbo.af_CariDenetle(EskiCariKod);
  PERFORM dbo.af_CariDenetle(YeniCariKod);
  IF EskiCariKod = YeniCariKod THEN
    TASINAN := 0;
    RETURN NEXT;
    RETURN;
  END IF;
  anahtarlar := ARRAY(SELECT b.inckeyno FROM dbo.tb_sepet b
                       WHERE b.cari_kodu = EskiCariKod AND b.sp_onay = 1
                         AND (coalesce(TumSepet, true) OR coalesce(b.plasiyer_kodu, '') = coalesce(PLASIYERKODU, ''))
                       ORDER BY b.inckeyno FOR UPDATE);
  UPDATE dbo.tb_sepet h SET miktar = h.miktar + x.miktar
    FROM dbo.tb_sepet x
   WHERE x.inckeyno = ANY (anahtarlar) AND h.cari_kodu = YeniCariKod AND h.stok_kodu = x.stok_kodu;
  DELETE FROM dbo.tb_sepet x
   WHERE x.inckeyno = ANY (anahtarlar)
     AND EXISTS (SELECT 1 FROM dbo.tb_sepet h WHERE h.cari_kodu = YeniCariKod AND h.stok_kodu = x.stok_kodu);
  UPDATE dbo.tb_sepet b SET cari_kodu = YeniCariKod WHERE b.inckeyno = ANY (anahtarlar);
  TASINAN := cardinality(anahtarlar);
  RETURN NEXT;
END
$$;

-- A customer's follow list with each product's name, maker, stock state and balance.
CREATE OR REPLACE FUNCTION dbo.ap_TakipListesi(CARIKOD text)
RETURNS TABLE (INCKEYNO integer, STOK_KODU varchar, STOK_ADI varchar, MARKA varchar, URETICI_KODU varchar,
               MIKTAR numeric, STOK_DURUM varchar, STOK_BAKIYE numeric, KAYIT_ZAMANI timestamp)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY
  SELECT t.INCKEYNO, t.STOK_KODU, l.STOK_ADI, l.MARKA, l.URETICI_KODU, t.MIKTAR, l.STOK_DURUM, l.STOK_BAKIYE,
         t.KAYIT_ZAMANI
    FROM dbo.tb_stoktakiplistesi t
    LEFT JOIN dbo.vw_liste l ON l.STOK_KODU = t.STOK_KODU
   WHERE t.CARI_KODU = CARIKOD
   ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC;
END
$$;

-- The follow lists of the caller's customers (representatives and office staff), of the
-- customers of representative PLASIYERKODU when it is given.
CREATE OR REPLACE FUNCTION dbo.ap_TakipListesiTum(PLASIYERKODU text)
RETURNS TABLE (INCKEYNO integer, cari_kod varchar, cari_isim varchar, STOK_KODU varchar, STOK_ADI varchar,
               URETICI_KODU varchar, plasiyer_kodu varchar, KAYIT_ZAMANI timestamp, MARKA varchar,
               STOK_BAKIYE numeric, LISTE_FIAT numeric, MIKTAR numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_PersonelDenetle();
  RETURN QUERY
  SELECT t.INCKEYNO, c.cari_kod, c.cari_isim, t.STOK_KODU, l.STOK_ADI, l.URETICI_KODU, c.plasiyer_kodu,
         t.KAYIT_ZAMANI, l.MARKA, l.STOK_BAKIYE, l.LISTE_FIAT, t.MIKTAR
    FROM dbo.tb_stoktakiplistesi t
    JOIN dbo.tb_carisabit c ON c.cari_kod = t.CARI_KODU
    LEFT JOIN dbo.vw_liste l ON l.STOK_KODU = t.STOK_KODU
   WHERE (coalesce(PLASIYERKODU, '') = '' OR c.plasiyer_kodu = PLASIYERKODU)
     AND ((SELECT dbo.af_OturumTumCariler()) OR c.cari_kod IN (SELECT k FROM dbo.af_OturumCarileri() k))
   ORDER BY c.cari_kod, t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC;
END
$$;
