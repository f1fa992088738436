-- Login, logout, customer permissions and the online-customer list.
SET search_path = dbo, public;

-- A password as the client sends and stores it: upper-case hex MD5 of its Windows-1254
-- bytes, so that "ş" hashes the same here as on the client.
CREATE OR REPLACE FUNCTION dbo.af_SifreOzeti(metin text)
RETURNS char(32)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT upper(md5(convert_to(metin, 'WIN1254')))::char(32); $$;

-- New accounts start with the initial password of the settings, which the client then
-- forces the user to change. Without a settings row there is no initial password and the
-- account stays without one.
CREATE OR REPLACE FUNCTION dbo.af_IlkSifreOzeti()
RETURNS char(32)
LANGUAGE sql STABLE
AS $$ SELECT dbo.af_SifreOzeti(a.ILK_SIFRE) FROM dbo.tb_ayarlar a WHERE a.id = 1; $$;

CREATE OR REPLACE FUNCTION dbo.tf_carisabit_ilksifre()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  -- Only an account without any terminal password; terminal 1 is the one a dealer starts on.
  IF num_nulls(NEW.sifre1, NEW.sifre2, NEW.sifre3, NEW.sifre4, NEW.sifre5, NEW.sifre6,
               NEW.sifre7, NEW.sifre8, NEW.sifre9, NEW.sifre10, NEW.sifre11, NEW.sifre12) = 12 THEN
    NEW.sifre1 := dbo.af_IlkSifreOzeti();
  END IF;
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_carisabit_ilksifre BEFORE INSERT ON dbo.tb_carisabit
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_carisabit_ilksifre();

CREATE OR REPLACE FUNCTION dbo.tf_plasiyer_ilksifre()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  IF NEW.sifre IS NULL THEN
    NEW.sifre := dbo.af_IlkSifreOzeti();
  END IF;
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_plasiyer_ilksifre BEFORE INSERT ON dbo.tb_plasiyer
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_plasiyer_ilksifre();

CREATE OR REPLACE FUNCTION dbo.ap_LoginKontrolNew(GIRISKODU text, PASS text, TERMINALNO integer, ISPLASIYER boolean,
                                                  ISKONTROL boolean, HDDID text, CPUID text, PRODUCTID text,
                                                  WANIP text, LANIP text)
RETURNS TABLE (SONUC integer, BAGLANTIID integer, ILKSIFRE text, CARIDURUM text, PLSKODU text,
               IS_KARGOLIMIT boolean, BYEDEK boolean, FYEDEK numeric, SYEDEK text, IADEYETKI text,
               NETSISADI text, NETSISFIFRE text, KULLANICITIPI integer, PLSKISIT text, ISK_ISACTIVE boolean,
               ISKKISIT_ISACTIVE boolean, SIPARIS_MESSAGE boolean, POS_MESSAGE boolean, ISOZELFIYAT boolean)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_column
DECLARE
  plasiyermi constant boolean := coalesce(ap_LoginKontrolNew.isplasiyer, false);
  uygulama constant text := current_setting('application_name');
  cari dbo.tb_carisabit%ROWTYPE;
  pls dbo.tb_plasiyer%ROWTYPE;
  kayitli text;
  aktif text;
  sonuc_kodu integer;
  kimlik integer := 0;
BEGIN
  IF plasiyermi THEN
    SELECT * INTO pls FROM dbo.tb_plasiyer p WHERE p.plasiyer_giris_kodu = ap_LoginKontrolNew.giriskodu;
    IF FOUND THEN
      kayitli := pls.sifre;
      aktif := pls.aktif;
    END IF;
  ELSIF ap_LoginKontrolNew.terminalno BETWEEN 1 AND 12 THEN
    SELECT * INTO cari FROM dbo.tb_carisabit c WHERE c.cari_kod = ap_LoginKontrolNew.giriskodu;
    IF FOUND THEN
      kayitli := (ARRAY[cari.sifre1, cari.sifre2, cari.sifre3, cari.sifre4, cari.sifre5, cari.sifre6, cari.sifre7,
                        cari.sifre8, cari.sifre9, cari.sifre10, cari.sifre11, cari.sifre12])[ap_LoginKontrolNew.terminalno];
      aktif := cari.aktif;
    END IF;
  END IF;

  -- An unknown code answers like a wrong password, so that codes cannot be probed; an
  -- account is judged only once its password is right. No row (8 in the log): this
  -- terminal is not set up for the account, or is no terminal of a customer at all.
  IF aktif IS NULL THEN
    sonuc_kodu := CASE WHEN plasiyermi OR ap_LoginKontrolNew.terminalno BETWEEN 1 AND 12 THEN 7 ELSE 8 END;
  ELSIF coalesce(trim(kayitli), '') = '' THEN
    sonuc_kodu := 8;
  ELSIF upper(trim(kayitli)) <> upper(trim(coalesce(ap_LoginKontrolNew.pass, ''))) THEN
    sonuc_kodu := 7;
  ELSIF aktif <> 'E'
        OR (plasiyermi AND pls.plasiyer_kodu IS NOT NULL
            AND NOT EXISTS (SELECT 1 FROM dbo.tb_plskayit k WHERE k.KOD = pls.plasiyer_kodu)) THEN
    sonuc_kodu := 2;
  ELSE
    sonuc_kodu := 0;
  END IF;

  IF NOT coalesce(ap_LoginKontrolNew.iskontrol, false) THEN
    INSERT INTO dbo.tb_baglanti (GIRISKODU, CARI_KOD, PLASIYERMI, TERMINALNO, HDDID, CPUID, PRODUCTID, WANIP, LANIP,
                                 UYGULAMA_ADI, VERSIYON, PID, SONUC)
    VALUES (left(coalesce(ap_LoginKontrolNew.giriskodu, ''), 35),
            CASE WHEN NOT plasiyermi THEN left(ap_LoginKontrolNew.giriskodu, 35) END,
            CASE WHEN plasiyermi THEN 'E' ELSE 'H' END,
            ap_LoginKontrolNew.terminalno,
            left(ap_LoginKontrolNew.hddid, 100), left(ap_LoginKontrolNew.cpuid, 100),
            left(ap_LoginKontrolNew.productid, 100), left(ap_LoginKontrolNew.wanip, 45),
            left(ap_LoginKontrolNew.lanip, 45), left(uygulama, 128),
            left(substring(uygulama FROM '\.t[0-9]+\.v(.*)$'), 20), pg_backend_pid(), sonuc_kodu)
    RETURNING BAGLANTIID INTO kimlik;
  END IF;

  IF sonuc_kodu = 8 THEN
    RETURN;
  END IF;
  SONUC := sonuc_kodu;
  BAGLANTIID := kimlik;
  -- A refused login learns nothing about the account.
  IF sonuc_kodu = 0 THEN
    ILKSIFRE := (SELECT a.ILK_SIFRE FROM dbo.tb_ayarlar a WHERE a.id = 1);
    IF plasiyermi THEN
      PLSKODU := coalesce(pls.plasiyer_kodu, pls.plasiyer_giris_kodu);
      BYEDEK := pls.BYEDEK;
      FYEDEK := pls.FYEDEK;
      SYEDEK := pls.SYEDEK;
      IADEYETKI := pls.IADEYETKI;
      NETSISADI := pls.NETSISADI;
      NETSISFIFRE := pls.NETSISFIFRE;
      KULLANICITIPI := pls.KULLANICITIPI;
      PLSKISIT := pls.PLSKISIT;
      ISK_ISACTIVE := pls.ISK_ISACTIVE;
      ISKKISIT_ISACTIVE := pls.ISKKISIT_ISACTIVE;
      SIPARIS_MESSAGE := pls.SIPARIS_MESSAGE;
      POS_MESSAGE := pls.POS_MESSAGE;
      ISOZELFIYAT := pls.ISOZELFIYAT;
    ELSE
      CARIDURUM := cari.cari_durumu;
      PLSKODU := cari.plasiyer_kodu;
      IS_KARGOLIMIT := cari.is_kargolimit;
      BYEDEK := cari.byedek;
      FYEDEK := cari.fyedek;
      SYEDEK := cari.syedek;
      IADEYETKI := cari.iadeyetki;
    END IF;
  END IF;
  RETURN NEXT;
END
$$;
COMMENT ON FUNCTION dbo.ap_LoginKontrolNew(text, text, integer, boolean, boolean, text, text, text, text, text) IS
'Checks a login and records the attempt in tb_baglanti (not for a re-check, ISKONTROL; BAGLANTIID is then 0). '
'A customer (ISPLASIYER false) logs in with cari_kod and the password of its terminal (sifre1..sifre12), a '
'representative or office user with plasiyer_giris_kodu and sifre. SONUC: 0 accepted; 2 the account is '
'inactive or its representative code has no tb_plskayit row; 7 wrong password or unknown code. No row when '
'a customer''s terminal is outside 1..12 or has no password (recorded with SONUC 8). Account columns and '
'ILKSIFRE are filled only for SONUC 0; columns of the other kind of account stay NULL.';

CREATE OR REPLACE FUNCTION dbo.ap_Logout(ID integer)
RETURNS void
LANGUAGE sql VOLATILE
AS $$
  UPDATE dbo.tb_baglanti b SET CIKIS_ZAMANI = CURRENT_TIMESTAMP
   WHERE b.BAGLANTIID = ap_Logout.id AND b.CIKIS_ZAMANI IS NULL;
$$;
COMMENT ON FUNCTION dbo.ap_Logout(integer) IS 'Closes the session row of a login; an unknown or closed id changes nothing.';

CREATE OR REPLACE FUNCTION dbo.ap_CariYetkiGetir(CARIKOD text, TERMINALNO integer)
RETURNS TABLE (SIPARIS_GECME boolean, ARAMA_YAPSIN boolean, HAREKET_GORME boolean, YASLANDIRMA_GORME boolean,
               POS_KULLANIM boolean, BEKLEMEVRAK_GORME boolean, ENCOKSATAN_GORME boolean, REPXPERT_GORME boolean,
               RESIM_GOSTER boolean, MUADIL_GOSTER boolean, MIKTAR_GOSTERME boolean)
LANGUAGE sql STABLE
AS $$
  SELECT y.SIPARIS_GECME, y.ARAMA_YAPSIN, y.HAREKET_GORME, y.YASLANDIRMA_GORME, y.POS_KULLANIM,
         y.BEKLEMEVRAK_GORME, y.ENCOKSATAN_GORME, y.REPXPERT_GORME, y.RESIM_GOSTER, y.MUADIL_GOSTER,
         y.MIKTAR_GOSTERME
    FROM dbo.tb_cariyetki y
   WHERE y.cari_kod = ap_CariYetkiGetir.carikod
     AND y.terminal_no IN (ap_CariYetkiGetir.terminalno, 0)
   ORDER BY y.terminal_no = 0
   LIMIT 1;
$$;
COMMENT ON FUNCTION dbo.ap_CariYetkiGetir(text, integer) IS
'Permissions of a customer on a terminal: its own row, else the terminal 0 row, else no row (everything allowed).';

-- COMPANY is accepted for the client's call and unused: a database holds one company.
CREATE OR REPLACE FUNCTION dbo.ap_OnlineMusteri(PLASIYERKODU text, COMPANY text)
RETURNS TABLE (cari_kod varchar, cari_isim varchar, UIP text, UTERM integer, UVERSIYON text, SORGU_SAYISI integer,
               AKTIF_SURE integer, UTIME timestamp, PERIOD text)
LANGUAGE sql STABLE
AS $$
  SELECT c.cari_kod, c.cari_isim, coalesce(host(o.client_addr), ''), o.terminal_no, o.versiyon,
         (SELECT count(*) FROM dbo.tb_arama a
           WHERE a.KULLID = o.giriskodu AND a.ZAMANI >= o.backend_start)::integer,
         s.dakika, o.backend_start::timestamp,
         lpad((s.dakika / 60)::text, 2, '0') || ':' || lpad((s.dakika % 60)::text, 2, '0')
    FROM dbo.vw_online_baglanti o
    JOIN dbo.tb_carisabit c ON c.cari_kod = o.giriskodu
   CROSS JOIN LATERAL (SELECT floor(extract(epoch FROM CURRENT_TIMESTAMP - o.backend_start) / 60)::integer AS dakika) s
   WHERE ap_OnlineMusteri.plasiyerkodu IS NULL OR c.plasiyer_kodu = ap_OnlineMusteri.plasiyerkodu
   ORDER BY c.cari_kod, o.backend_start;
$$;
COMMENT ON FUNCTION dbo.ap_OnlineMusteri(text, text) IS
'Live client sessions of customers in this database, of one representative''s customers unless PLASIYERKODU is NULL: '
'address, terminal, version, searches since the session started, minutes online, start and age as hh:mm.';
