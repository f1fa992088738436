-- Who may do what. Everything here belongs to the owner role b2b_sahip; installations log in
-- as the client role b2b_istemci, which reaches data only
--   - through the procedures (ap_...), which run as the owner and check the connection's
--     session (105_oturum.sql) before they act, and
--   - through the grants below, where row rules admit exactly the rows the session may see
--     or change and column grants leave out secrets.
-- The views the client reads run with the reader's rights, so the row rules of their tables
-- apply to them as well.
SET search_path = dbo, public;

-- Procedures run as the owner with a search path a caller cannot change.
DO $$
DECLARE
  f regprocedure;
BEGIN
  FOR f IN SELECT p.oid::regprocedure FROM pg_proc p
            WHERE p.pronamespace = 'dbo'::regnamespace AND p.proname LIKE 'ap\_%' LOOP
    EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = dbo, public, pg_temp', f);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO b2b_istemci', f);
  END LOOP;
END
$$;

GRANT USAGE ON SCHEMA dbo TO b2b_istemci;

ALTER VIEW dbo.vw_cari SET (security_invoker = true);
ALTER VIEW dbo.vw_caribakiye SET (security_invoker = true);
ALTER VIEW dbo.vw_liste SET (security_invoker = true);
ALTER VIEW dbo.vw_marka SET (security_invoker = true);
ALTER VIEW dbo.vw_tamamlayici_grupstok SET (security_invoker = true);
ALTER VIEW dbo.vw_pls_aciksepet SET (security_invoker = true);
ALTER VIEW dbo.vw_musteri_aciksepet SET (security_invoker = true);
ALTER VIEW dbo.vw_siparis_teslim SET (security_invoker = true);
ALTER VIEW dbo.vw_musteri_siparis SET (security_invoker = true);
GRANT SELECT ON dbo.vw_cari, dbo.vw_caribakiye, dbo.vw_liste, dbo.vw_marka, dbo.vw_tamamlayici_grupstok,
  dbo.vw_pls_aciksepet, dbo.vw_musteri_aciksepet, dbo.vw_siparis_teslim, dbo.vw_musteri_siparis,
  dbo.vw_online_baglanti TO b2b_istemci;

-- Read before login (the settings, the program-passive switch, the version check) or by the
-- banner loaders, which have no session: the same for every user. The settings' secrets
-- live in tb_ayarlar_gizli.
GRANT SELECT ON dbo.tb_ayarlar, dbo.tb_doviz, dbo.tb_subeler, dbo.tb_banner, dbo.tb_footer TO b2b_istemci;

-- The catalogue, for any logged-in session. Purchase prices stay out.
DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['tb_depolar', 'tb_stokdepo', 'tb_stokdurum', 'tb_marka', 'tb_kategori', 'tb_aracmodel',
                           'tb_stokoem', 'tb_stokarac', 'tb_kampanya', 'tb_tedarikcistok', 'tb_tamamlayici_urun',
                           'tb_tamamlayici_urundetay', 'tb_stoktablo', 'tb_plskayit', 'tblstokbil', 'tblevrak',
                           'tb_stoksabit'] LOOP
    EXECUTE format('ALTER TABLE dbo.%I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('CREATE POLICY oturum ON dbo.%I FOR SELECT TO b2b_istemci USING ((SELECT dbo.af_OturumVar()))', t);
    IF t <> 'tb_stoksabit' THEN
      EXECUTE format('GRANT SELECT ON dbo.%I TO b2b_istemci', t);
    END IF;
  END LOOP;
END
$$;
DO $$
BEGIN
  EXECUTE (SELECT format('GRANT SELECT (%s) ON dbo.tb_stoksabit TO b2b_istemci', string_agg(quote_ident(a.attname), ', '))
             FROM pg_attribute a
            WHERE a.attrelid = 'dbo.tb_stoksabit'::regclass AND a.attnum > 0 AND NOT a.attisdropped
              AND a.attname NOT IN ('alis_fiat1', 'alis_fiat2'));
END
$$;

-- Customers: the rows the session may act for, without the passwords. A customer changes its
-- own grid settings (kl_ columns), nothing else.
ALTER TABLE dbo.tb_carisabit ENABLE ROW LEVEL SECURITY;
CREATE POLICY gorunur ON dbo.tb_carisabit FOR SELECT TO b2b_istemci
  USING ((SELECT dbo.af_OturumTumCariler()) OR cari_kod IN (SELECT c FROM dbo.af_OturumCarileri() c));
CREATE POLICY kendisi ON dbo.tb_carisabit FOR UPDATE TO b2b_istemci
  USING (cari_kod = (SELECT o.CARI_KOD FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI = 0))
  WITH CHECK (cari_kod = (SELECT o.CARI_KOD FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI = 0));

-- Representatives and office staff: their own row, without the passwords, and their own grid
-- settings.
ALTER TABLE dbo.tb_plasiyer ENABLE ROW LEVEL SECURITY;
CREATE POLICY kendisi ON dbo.tb_plasiyer TO b2b_istemci
  USING (plasiyer_giris_kodu = (SELECT o.GIRISKODU FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI <> 0))
  WITH CHECK (plasiyer_giris_kodu = (SELECT o.GIRISKODU FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI <> 0));

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES ('tb_carisabit', '^sifre[0-9]+$'), ('tb_plasiyer', '^(sifre|netsisfifre)$')) v(tablo, gizli) LOOP
    EXECUTE (SELECT format('GRANT SELECT (%s) ON dbo.%I TO b2b_istemci', string_agg(quote_ident(a.attname), ', '), t.tablo)
               FROM pg_attribute a
              WHERE a.attrelid = ('dbo.' || t.tablo)::regclass AND a.attnum > 0 AND NOT a.attisdropped
                AND a.attname !~ t.gizli);
    EXECUTE (SELECT format('GRANT UPDATE (%s) ON dbo.%I TO b2b_istemci', string_agg(quote_ident(a.attname), ', '), t.tablo)
               FROM pg_attribute a
              WHERE a.attrelid = ('dbo.' || t.tablo)::regclass AND a.attnum > 0 AND NOT a.attisdropped
                AND a.attname ~ '^kl_');
  END LOOP;
END
$$;

-- Discount conditions: those of the customers the session sees (the subquery runs under the
-- customers' row rule).
ALTER TABLE dbo.tb_kosul ENABLE ROW LEVEL SECURITY;
CREATE POLICY gorunur ON dbo.tb_kosul FOR SELECT TO b2b_istemci
  USING (KOSUL_KODU IN (SELECT c.kosul_kodu FROM dbo.tb_carisabit c));
ALTER TABLE dbo.tb_kosuliskonto ENABLE ROW LEVEL SECURITY;
CREATE POLICY gorunur ON dbo.tb_kosuliskonto FOR SELECT TO b2b_istemci
  USING (KOSUL_KODU IN (SELECT c.kosul_kodu FROM dbo.tb_carisabit c));
GRANT SELECT ON dbo.tb_kosul, dbo.tb_kosuliskonto TO b2b_istemci;

-- Tables of one customer's rows: the rows of the customers the session may act for.
DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES ('tb_sepet', 'cari_kodu', 'SELECT, INSERT, UPDATE, DELETE'),
                                 ('tb_stoktakiplistesi', 'cari_kodu', 'SELECT, INSERT, UPDATE, DELETE'),
                                 ('tb_siparisdetay', 'cari_kodu', 'SELECT'),
                                 ('tblcahar', 'cari_kod', 'SELECT'),
                                 ('tblsipamas', 'cari_kodu', 'SELECT')) v(tablo, kolon, haklar) LOOP
    EXECUTE format('ALTER TABLE dbo.%I ENABLE ROW LEVEL SECURITY', t.tablo);
    EXECUTE format('CREATE POLICY cari ON dbo.%I TO b2b_istemci '
                   'USING ((SELECT dbo.af_OturumTumCariler()) OR %2$I IN (SELECT c FROM dbo.af_OturumCarileri() c)) '
                   'WITH CHECK ((SELECT dbo.af_OturumTumCariler()) OR %2$I IN (SELECT c FROM dbo.af_OturumCarileri() c))',
                   t.tablo, t.kolon);
    EXECUTE format('GRANT %s ON dbo.%I TO b2b_istemci', t.haklar, t.tablo);
  END LOOP;
END
$$;

-- Orders: the session's customers' orders, without the lock password.
ALTER TABLE dbo.tb_siparis ENABLE ROW LEVEL SECURITY;
CREATE POLICY cari ON dbo.tb_siparis FOR SELECT TO b2b_istemci
  USING ((SELECT dbo.af_OturumTumCariler()) OR cari_kodu IN (SELECT c FROM dbo.af_OturumCarileri() c));
DO $$
BEGIN
  EXECUTE (SELECT format('GRANT SELECT (%s) ON dbo.tb_siparis TO b2b_istemci', string_agg(quote_ident(a.attname), ', '))
             FROM pg_attribute a
            WHERE a.attrelid = 'dbo.tb_siparis'::regclass AND a.attnum > 0 AND NOT a.attisdropped
              AND a.attname <> 'kilit_sifre');
END
$$;

-- ERP order lines: supplier orders ('G', what is on its way) for every session, customer
-- orders of the session's customers.
ALTER TABLE dbo.TBLSIPATRA ENABLE ROW LEVEL SECURITY;
CREATE POLICY gorunur ON dbo.TBLSIPATRA FOR SELECT TO b2b_istemci
  USING (STHAR_GCKOD = 'G' AND (SELECT dbo.af_OturumVar())
         OR (SELECT dbo.af_OturumTumCariler()) OR STHAR_CARIKOD IN (SELECT c FROM dbo.af_OturumCarileri() c));
GRANT SELECT ON dbo.TBLSIPATRA TO b2b_istemci;

-- The search log: a session writes its own searches and reads none.
ALTER TABLE dbo.tb_arama ENABLE ROW LEVEL SECURITY;
CREATE POLICY kendisi ON dbo.tb_arama FOR INSERT TO b2b_istemci
  WITH CHECK (KULLID = (SELECT o.GIRISKODU FROM dbo.af_Oturum() o));
GRANT INSERT ON dbo.tb_arama TO b2b_istemci;

-- When a message was shown: a representative's rows carry his login code, a customer's the
-- customer code.
ALTER TABLE dbo.tb_reklamdetay ENABLE ROW LEVEL SECURITY;
CREATE POLICY kendisi ON dbo.tb_reklamdetay TO b2b_istemci
  USING (MUSTERI_ID = (SELECT o.GIRISKODU FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI <> 0)
         OR MUSTERI_ID IN (SELECT c FROM dbo.af_OturumCarileri() c WHERE (SELECT o.KULLANICITIPI FROM dbo.af_Oturum() o) = 0))
  WITH CHECK (MUSTERI_ID = (SELECT o.GIRISKODU FROM dbo.af_Oturum() o WHERE o.KULLANICITIPI <> 0)
              OR MUSTERI_ID IN (SELECT c FROM dbo.af_OturumCarileri() c WHERE (SELECT o.KULLANICITIPI FROM dbo.af_Oturum() o) = 0));
GRANT SELECT, INSERT, UPDATE ON dbo.tb_reklamdetay TO b2b_istemci;

-- Basket lines the program writes: who wrote a line is the session's, not the client's word,
-- the product must be on sale, and only a representative allowed to may grant a pocket
-- discount (within the product's limit when his discount is limited) or a special price. Lines the server's own procedures
-- write (running as the owner) are theirs to judge.
CREATE OR REPLACE FUNCTION dbo.tf_sepet_yazan()
RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  o dbo.tb_oturum;
  pls record;
  sinir integer;
BEGIN
  IF current_user <> 'b2b_istemci' THEN
    RETURN NEW;
  END IF;
  -- Marking a line or changing its quantity or note needs none of the checks below; the row
  -- rules already admit only the session's customers. Marking a whole basket stays one pass.
  IF TG_OP = 'UPDATE' AND (NEW.plasiyermi, NEW.plasiyer_kodu, NEW.kayit_id, NEW.stok_kodu, NEW.cep_isk, NEW.OZELFIYAT)
                          IS NOT DISTINCT FROM (OLD.plasiyermi, OLD.plasiyer_kodu, OLD.kayit_id, OLD.stok_kodu,
                                                OLD.cep_isk, OLD.OZELFIYAT) THEN
    RETURN NEW;
  END IF;
  o := dbo.af_OturumGerekli();
  -- A new line, or one whose writer the client changes, is the session's; marking a line
  -- leaves who put it there alone.
  IF TG_OP = 'INSERT' OR (NEW.plasiyermi, NEW.plasiyer_kodu, NEW.kayit_id)
                         IS DISTINCT FROM (OLD.plasiyermi, OLD.plasiyer_kodu, OLD.kayit_id) THEN
    NEW.plasiyermi := CASE WHEN o.KULLANICITIPI = 0 THEN 'H' ELSE 'E' END;
    NEW.plasiyer_kodu := CASE WHEN o.KULLANICITIPI = 0 THEN '' ELSE o.GIRISKODU END;
    NEW.kayit_id := CASE WHEN o.KULLANICITIPI = 0 THEN NEW.cari_kodu ELSE o.GIRISKODU END;
  END IF;
  -- Products off sale are not ordered, whichever window adds them.
  IF (TG_OP = 'INSERT' OR NEW.stok_kodu IS DISTINCT FROM OLD.stok_kodu)
     AND NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit s WHERE s.STOK_KODU = NEW.stok_kodu AND s.AKTIF = 'E') THEN
    RAISE EXCEPTION '% kodlu ürün artık satışta değil. Listeyi yenileyiniz.', NEW.stok_kodu USING ERRCODE = '23514';
  END IF;
  SELECT p.ISK_ISACTIVE, p.ISKKISIT_ISACTIVE, p.ISOZELFIYAT INTO pls
    FROM dbo.tb_plasiyer p WHERE o.KULLANICITIPI <> 0 AND p.plasiyer_giris_kodu = o.GIRISKODU;
  IF NEW.cep_isk <> 0 AND (TG_OP = 'INSERT' OR NEW.cep_isk IS DISTINCT FROM OLD.cep_isk) THEN
    IF NOT coalesce(pls.ISK_ISACTIVE, false) THEN
      PERFORM dbo.af_YetkiYok('Cep iskontosu verme yetkiniz yok.');
    END IF;
    SELECT s.KISIT INTO sinir FROM dbo.tb_stoksabit s WHERE s.STOK_KODU = NEW.stok_kodu;
    IF pls.ISKKISIT_ISACTIVE AND (NEW.cep_isk < 0 OR NEW.cep_isk > coalesce(sinir, 0)) THEN
      PERFORM dbo.af_YetkiYok(format('En Fazla Yapabileceğiniz iskonto %s dır.', coalesce(sinir, 0)));
    END IF;
  END IF;
  IF NEW.OZELFIYAT <> 0 AND (TG_OP = 'INSERT' OR NEW.OZELFIYAT IS DISTINCT FROM OLD.OZELFIYAT)
     AND NOT coalesce(pls.ISOZELFIYAT, false) THEN
    PERFORM dbo.af_YetkiYok('Özel fiyat verme yetkiniz yok.');
  END IF;
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_sepet_yazan BEFORE INSERT OR UPDATE ON dbo.tb_sepet
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_sepet_yazan();

-- The ERP's own users (login roles in b2b_erp, the credentials a representative's record
-- names) post documents into the ERP tables directly, as the ERP does; they reach nothing of
-- the ordering system's own.
GRANT USAGE ON SCHEMA dbo TO b2b_erp;
GRANT SELECT ON dbo.TBLSTSABIT, dbo.TBLCASABIT, dbo.TBLSFATUPRM, dbo.TBLKOSULVADE TO b2b_erp;
GRANT SELECT, INSERT ON dbo.TBLSIPAMAS, dbo.TBLFATUEK, dbo.TBLFATUIRS, dbo.TBLSTHAR TO b2b_erp;
-- Order lines take deliveries, counters move on; closing goes through the ERP's views.
GRANT SELECT, INSERT, UPDATE ON dbo.TBLSIPATRA, dbo.TBLFATUNO TO b2b_erp;
GRANT SELECT, UPDATE ON dbo.SIPATRA, dbo.STHAR TO b2b_erp;
CREATE POLICY erp ON dbo.TBLSIPAMAS FOR SELECT TO b2b_erp USING (true);
CREATE POLICY erp_ekle ON dbo.TBLSIPAMAS FOR INSERT TO b2b_erp WITH CHECK (true);
CREATE POLICY erp ON dbo.TBLSIPATRA FOR ALL TO b2b_erp USING (true) WITH CHECK (true);
GRANT SELECT ON dbo.TARVO_VW_STOKSABIT, dbo.TARVO_VW_STOKBAKIYE, dbo.TBLSTSABITEK, dbo.vw_acik_siparis_satirlari TO b2b_erp;
