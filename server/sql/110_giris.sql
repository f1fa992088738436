-- Login, logout, customer permissions and the online-customer list.
SET search_path = dbo, public;

-- A password as the client sends and stores it: upper-case hex MD5 of its Windows-1254
-- bytes, so that "ş" hashes the same here as on the client.
CREATE OR REPLACE FUNCTION dbo.af_SifreOzeti(metin text)
RETURNS char(32)
LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT upper(md5(convert_to(metin, 'WIN1254')))::char(32); $$;

-- Stored passwords are Blowfish crypt hashes of the MD5 hex the client sends (upper-cased, so
-- that the hex compares blind to case); a value that is not such a hash yet (an MD5 written
-- by an older tool, a clear initial password) is hashed when it is written.
CREATE OR REPLACE FUNCTION dbo.af_SifreSaklanmis(deger text)
RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT deger ~ '^\$2[abxy]\$[0-9]{2}\$[./A-Za-z0-9]{53}$'; $$;

CREATE OR REPLACE FUNCTION dbo.af_SifreSakla(ozet text)
RETURNS text
LANGUAGE sql VOLATILE
AS $$
  SELECT CASE WHEN ozet IS NULL OR trim(ozet) = '' THEN ozet
              WHEN dbo.af_SifreSaklanmis(ozet) THEN ozet
              ELSE public.crypt(upper(trim(ozet)), public.gen_salt('bf', 8)) END;
$$;

-- Whether the MD5 hex a client sent matches a stored hash; an empty stored value never matches.
CREATE OR REPLACE FUNCTION dbo.af_SifreDogru(saklanan text, ozet text)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT coalesce(dbo.af_SifreSaklanmis(saklanan)
                  AND public.crypt(upper(trim(coalesce(ozet, ''))), saklanan) = saklanan, false);
$$;

-- Secrets of the settings row live apart from it, where no client can read them: the initial
-- password (as the hash of its MD5) and the ERP database password. Writers keep writing them
-- into tb_ayarlar; a trigger moves them here and leaves the columns there empty.
CREATE TABLE dbo.tb_ayarlar_gizli (
    id                  smallint PRIMARY KEY DEFAULT 1 CHECK (id = 1),
    ILK_SIFRE           text,
    VTSUNUCU_PASSWORD   varchar(100)
);
COMMENT ON TABLE dbo.tb_ayarlar_gizli IS
'The secrets of the settings row: the initial password ILK_SIFRE (salted hash of its MD5) and the ERP database '
'password VTSUNUCU_PASSWORD (as the settings hold it). Written through tb_ayarlar.';

-- New accounts start with the initial password of the settings, which the client then
-- forces the user to change. Without one there is none and the account stays without one.
CREATE OR REPLACE FUNCTION dbo.af_IlkSifreOzeti()
RETURNS text
LANGUAGE sql STABLE
AS $$ SELECT g.ILK_SIFRE FROM dbo.tb_ayarlar_gizli g WHERE g.id = 1; $$;

-- The settings take the initial password in clear; it is kept only as the hash of its MD5.
CREATE OR REPLACE FUNCTION dbo.tf_ayarlar_gizli()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  IF NEW.ILK_SIFRE IS NOT NULL OR NEW.VTSUNUCU_PASSWORD IS NOT NULL THEN
    INSERT INTO dbo.tb_ayarlar_gizli AS g (id, ILK_SIFRE, VTSUNUCU_PASSWORD)
    VALUES (1, CASE WHEN dbo.af_SifreSaklanmis(NEW.ILK_SIFRE) THEN NEW.ILK_SIFRE
                    ELSE dbo.af_SifreSakla(dbo.af_SifreOzeti(NEW.ILK_SIFRE)) END,
            NEW.VTSUNUCU_PASSWORD)
    ON CONFLICT (id) DO UPDATE
      SET ILK_SIFRE = coalesce(EXCLUDED.ILK_SIFRE, g.ILK_SIFRE),
          VTSUNUCU_PASSWORD = coalesce(EXCLUDED.VTSUNUCU_PASSWORD, g.VTSUNUCU_PASSWORD);
  END IF;
  NEW.ILK_SIFRE := NULL;
  NEW.VTSUNUCU_PASSWORD := NULL;
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_ayarlar_gizli BEFORE INSERT OR UPDATE OF ILK_SIFRE, VTSUNUCU_PASSWORD ON dbo.tb_ayarlar
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_ayarlar_gizli();

CREATE OR REPLACE FUNCTION dbo.tf_carisabit_ilksifre()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  -- Only an account without any terminal password; terminal 1 is the one a dealer starts on.
  IF TG_OP = 'INSERT' AND num_nulls(NEW.sifre1, NEW.sifre2, NEW.sifre3, NEW.sifre4, NEW.sifre5, NEW.sifre6,
               NEW.sifre7, NEW.sifre8, NEW.sifre9, NEW.sifre10, NEW.sifre11, NEW.sifre12) = 12 THEN
    NEW.sifre1 := dbo.af_IlkSifreOzeti();
  END IF;
  NEW.sifre1 := dbo.af_SifreSakla(NEW.sifre1);
  NEW.sifre2 := dbo.af_SifreSakla(NEW.sifre2);
  NEW.sifre3 := dbo.af_SifreSakla(NEW.sifre3);
  NEW.sifre4 := dbo.af_SifreSakla(NEW.sifre4);
  NEW.sifre5 := dbo.af_SifreSakla(NEW.sifre5);
  NEW.sifre6 := dbo.af_SifreSakla(NEW.sifre6);
  NEW.sifre7 := dbo.af_SifreSakla(NEW.sifre7);
  NEW.sifre8 := dbo.af_SifreSakla(NEW.sifre8);
  NEW.sifre9 := dbo.af_SifreSakla(NEW.sifre9);
  NEW.sifre10 := dbo.af_SifreSakla(NEW.sifre10);
  NEW.sifre11 := dbo.af_SifreSakla(NEW.sifre11);
  NEW.sifre12 := dbo.af_SifreSakla(NEW.sifre12);
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_carisabit_ilksifre BEFORE INSERT OR UPDATE OF sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7,
  sifre8, sifre9, sifre10, sifre11, sifre12 ON dbo.tb_carisabit
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_carisabit_ilksifre();

CREATE OR REPLACE FUNCTION dbo.tf_plasiyer_ilksifre()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  IF TG_OP = 'INSERT' AND NEW.sifre IS NULL THEN
    NEW.sifre := dbo.af_IlkSifreOzeti();
  END IF;
  NEW.sifre := dbo.af_SifreSakla(NEW.sifre);
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_plasiyer_ilksifre BEFORE INSERT OR UPDATE OF sifre ON dbo.tb_plasiyer
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_plasiyer_ilksifre();

-- A representative's customer restriction PLSKISIT is a list of representative codes separated
-- by commas, which the client binds as one value; empty means no restriction. A restriction
-- written the old way, as an SQL condition ("AND PLASIYER_KODU='P01'"), keeps only its quoted
-- codes, so a settings row can never change the meaning of a client's statement.
CREATE OR REPLACE FUNCTION dbo.af_PlasiyerKisitiDuzelt(kisit text)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT coalesce(string_agg(k.kod, ',' ORDER BY k.kod), '')
    FROM (SELECT DISTINCT btrim(m[1]) AS kod
            FROM regexp_matches(coalesce(kisit, ''), '''([^'']*)''', 'g') AS m
           WHERE position('''' IN kisit) > 0
          UNION
          SELECT p.KOD FROM dbo.af_PlasiyerKisitKodlari(kisit) p
           WHERE position('''' IN coalesce(kisit, '')) = 0) k
   WHERE k.kod <> '';
$$;

CREATE OR REPLACE FUNCTION dbo.tf_plasiyer_plskisit()
RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  NEW.PLSKISIT := dbo.af_PlasiyerKisitiDuzelt(NEW.PLSKISIT);
  RETURN NEW;
END
$$;
CREATE TRIGGER tr_plasiyer_plskisit BEFORE INSERT OR UPDATE OF PLSKISIT ON dbo.tb_plasiyer
  FOR EACH ROW EXECUTE FUNCTION dbo.tf_plasiyer_plskisit();

-- Failed logins, kept for the lock and for the administrator.
CREATE TABLE dbo.tb_giris_hatasi (
    ID          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    GIRISKODU   varchar(35) NOT NULL,
    PLASIYERMI  char(1) NOT NULL,
    TERMINALNO  integer,
    ZAMAN       timestamptz NOT NULL DEFAULT clock_timestamp(),
    WANIP       varchar(45),
    LANIP       varchar(45)
);
CREATE INDEX tb_giris_hatasi_kod_idx ON dbo.tb_giris_hatasi (GIRISKODU, ZAMAN);
COMMENT ON TABLE dbo.tb_giris_hatasi IS 'One row per failed login (wrong password or unknown code), by login code and time.';

-- A code is locked while the failure that reached the limit within the window is younger than the window.
CREATE OR REPLACE FUNCTION dbo.af_GirisKilitli(kod text)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT EXISTS (
    SELECT 1
      FROM dbo.tb_ayarlar a
      JOIN dbo.tb_giris_hatasi h ON h.GIRISKODU = left(coalesce(kod, ''), 35)
                                AND h.ZAMAN > clock_timestamp() - a.GIRIS_KILIT_SURESI
     WHERE a.id = 1
       AND (SELECT count(*) FROM dbo.tb_giris_hatasi o
             WHERE o.GIRISKODU = h.GIRISKODU
               AND o.ZAMAN BETWEEN h.ZAMAN - a.GIRIS_KILIT_SURESI AND h.ZAMAN) >= a.GIRIS_HATA_SINIRI);
$$;

CREATE OR REPLACE FUNCTION dbo.ap_LoginKontrolNew(GIRISKODU text, PASS text, TERMINALNO integer, ISPLASIYER boolean,
                                                  ISKONTROL boolean, HDDID text, CPUID text, PRODUCTID text,
                                                  WANIP text, LANIP text)
RETURNS TABLE (SONUC integer, BAGLANTIID integer, ILKSIFRE text, CARIDURUM text, PLSKODU text,
               IS_KARGOLIMIT boolean, BYEDEK boolean, FYEDEK numeric, SYEDEK text, IADEYETKI text,
               NETSISADI text, NETSISFIFRE text, KULLANICITIPI integer, PLSKISIT text, ISK_ISACTIVE boolean,
               ISKKISIT_ISACTIVE boolean, SIPARIS_MESSAGE boolean, POS_MESSAGE boolean, ISOZELFIYAT boolean,
               OTURUM text)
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
  kilitli constant boolean := dbo.af_GirisKilitli(ap_LoginKontrolNew.giriskodu);
  anahtar text;
BEGIN
  -- Whatever this connection was logged in as ends with a new try.
  PERFORM dbo.af_OturumdanCik();
  PERFORM dbo.af_OturumlariTemizle();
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
  IF kilitli THEN
    -- Refused whatever the password, so that guessing goes no further while the lock lasts.
    sonuc_kodu := 9;
  ELSIF aktif IS NULL THEN
    sonuc_kodu := CASE WHEN plasiyermi OR ap_LoginKontrolNew.terminalno BETWEEN 1 AND 12 THEN 7 ELSE 8 END;
  ELSIF coalesce(trim(kayitli), '') = '' THEN
    sonuc_kodu := 8;
  ELSIF NOT dbo.af_SifreDogru(kayitli, ap_LoginKontrolNew.pass) THEN
    sonuc_kodu := 7;
  -- A representative's code always has its tb_plskayit row: the foreign key keeps it so.
  ELSIF aktif <> 'E' THEN
    sonuc_kodu := 2;
  ELSE
    sonuc_kodu := 0;
  END IF;

  -- A re-check counts too: it is a try of the password all the same.
  IF sonuc_kodu = 7 THEN
    INSERT INTO dbo.tb_giris_hatasi (GIRISKODU, PLASIYERMI, TERMINALNO, WANIP, LANIP)
    VALUES (left(coalesce(ap_LoginKontrolNew.giriskodu, ''), 35), CASE WHEN plasiyermi THEN 'E' ELSE 'H' END,
            ap_LoginKontrolNew.terminalno, left(ap_LoginKontrolNew.wanip, 45), left(ap_LoginKontrolNew.lanip, 45));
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
  IF sonuc_kodu = 0 THEN
    anahtar := encode(public.gen_random_bytes(32), 'hex');
    PERFORM dbo.af_OturumaBagla(dbo.af_OturumAc(anahtar, kimlik, ap_LoginKontrolNew.giriskodu,
      CASE WHEN NOT plasiyermi THEN 0 ELSE coalesce(nullif(pls.KULLANICITIPI, 0), 1) END,
      CASE WHEN NOT plasiyermi THEN cari.cari_kod END,
      CASE WHEN plasiyermi THEN coalesce(pls.plasiyer_kodu, pls.plasiyer_giris_kodu) ELSE cari.plasiyer_kodu END,
      CASE WHEN plasiyermi THEN coalesce(pls.PLSKISIT, '') ELSE '' END,
      CASE WHEN plasiyermi THEN 1 ELSE ap_LoginKontrolNew.terminalno END,
      substring(uygulama FROM '\.t[0-9]+\.v(.*)$')));
  END IF;
  SONUC := sonuc_kodu;
  BAGLANTIID := kimlik;
  -- A refused login learns nothing about the account.
  IF sonuc_kodu = 0 THEN
    -- Whether the password used is the initial one, which the client then makes the user change.
    ILKSIFRE := CASE WHEN dbo.af_SifreDogru(dbo.af_IlkSifreOzeti(), ap_LoginKontrolNew.pass) THEN 'E' ELSE 'H' END;
    OTURUM := anahtar;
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
'inactive; 7 wrong password or unknown code. No row when '
'a customer''s terminal is outside 1..12 or has no password (recorded with SONUC 8). Account columns and '
'ILKSIFRE (E when the password used is the initial one, else H) are filled only for SONUC 0; columns of the '
'other kind of account stay NULL. Failures (SONUC 7) go to tb_giris_hatasi; after GIRIS_HATA_SINIRI of them '
'within GIRIS_KILIT_SURESI the code is refused with SONUC 9 for GIRIS_KILIT_SURESI. An accepted login opens the '
'connection''s session (tb_oturum) and returns its key OTURUM for ap_OturumSurdur; any other answer leaves the '
'connection without a session.';

-- Only the session's own login can be closed; the session ends with it.
CREATE OR REPLACE FUNCTION dbo.ap_Logout(ID integer)
RETURNS void
LANGUAGE sql VOLATILE
AS $$
  UPDATE dbo.tb_baglanti b SET CIKIS_ZAMANI = CURRENT_TIMESTAMP
   WHERE b.BAGLANTIID = ap_Logout.id AND b.CIKIS_ZAMANI IS NULL
     AND b.BAGLANTIID = (SELECT o.BAGLANTIID FROM dbo.af_Oturum() o);
  DELETE FROM dbo.tb_oturum o WHERE o.OTURUMID = (SELECT s.OTURUMID FROM dbo.af_Oturum() s);
$$;
COMMENT ON FUNCTION dbo.ap_Logout(integer) IS
'Closes the login row ID when it is this session''s and ends the session; any other id changes nothing.';

CREATE OR REPLACE FUNCTION dbo.ap_CariYetkiGetir(CARIKOD text, TERMINALNO integer)
RETURNS TABLE (SIPARIS_GECME boolean, ARAMA_YAPSIN boolean, HAREKET_GORME boolean, YASLANDIRMA_GORME boolean,
               POS_KULLANIM boolean, BEKLEMEVRAK_GORME boolean, ENCOKSATAN_GORME boolean, REPXPERT_GORME boolean,
               RESIM_GOSTER boolean, MUADIL_GOSTER boolean, MIKTAR_GOSTERME boolean)
LANGUAGE sql STABLE
AS $$
  SELECT dbo.af_CariDenetle(ap_CariYetkiGetir.carikod);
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
  SELECT dbo.af_PersonelDenetle();
  SELECT c.cari_kod, c.cari_isim, coalesce(host(o.client_addr), ''), o.terminal_no, o.versiyon,
         (SELECT count(*) FROM dbo.tb_arama a
           WHERE a.KULLID = o.giriskodu AND a.ZAMANI >= o.backend_start)::integer,
         s.dakika, o.backend_start::timestamp,
         lpad((s.dakika / 60)::text, 2, '0') || ':' || lpad((s.dakika % 60)::text, 2, '0')
    FROM dbo.vw_online_baglanti o
    JOIN dbo.tb_carisabit c ON c.cari_kod = o.giriskodu
   CROSS JOIN LATERAL (SELECT floor(extract(epoch FROM CURRENT_TIMESTAMP - o.backend_start) / 60)::integer AS dakika) s
   WHERE o.kullanicitipi = 0
     AND (ap_OnlineMusteri.plasiyerkodu IS NULL OR c.plasiyer_kodu = ap_OnlineMusteri.plasiyerkodu)
   ORDER BY c.cari_kod, o.backend_start;
$$;
COMMENT ON FUNCTION dbo.ap_OnlineMusteri(text, text) IS
'Live sessions of the customers the caller may act for (representatives and office staff only), of one '
'representative''s customers unless PLASIYERKODU is NULL: '
'address, terminal, version, searches since the session started, minutes online, start and age as hh:mm.';

-- Changing a password needs the old one; the MD5 hex of both as the client sends them.
-- SONUC: 0 changed; 7 the old password is wrong (or no such account or terminal).
CREATE OR REPLACE FUNCTION dbo.ap_SifreDegistir(GIRISKODU text, ISPLASIYER boolean, TERMINALNO integer,
                                               ESKISIFRE text, YENISIFRE text)
RETURNS TABLE (SONUC integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_column
DECLARE
  kayitli text;
  o constant dbo.tb_oturum := dbo.af_OturumGerekli();
  plasiyermi constant boolean := coalesce(ap_SifreDegistir.isplasiyer, false);
BEGIN
  IF coalesce(trim(ap_SifreDegistir.yenisifre), '') = '' THEN
    RAISE EXCEPTION 'Yeni şifre boş olamaz' USING ERRCODE = '22023';
  END IF;
  -- Only the password of the session's own account (and terminal).
  IF ap_SifreDegistir.giriskodu IS DISTINCT FROM o.GIRISKODU OR plasiyermi <> (o.KULLANICITIPI <> 0)
     OR (NOT plasiyermi AND ap_SifreDegistir.terminalno IS DISTINCT FROM o.TERMINALNO) THEN
    PERFORM dbo.af_YetkiYok('Yalnızca kendi şifrenizi değiştirebilirsiniz.');
  END IF;
  IF plasiyermi THEN
    SELECT p.sifre INTO kayitli FROM dbo.tb_plasiyer p WHERE p.plasiyer_giris_kodu = ap_SifreDegistir.giriskodu;
  ELSIF ap_SifreDegistir.terminalno BETWEEN 1 AND 12 THEN
    SELECT (ARRAY[c.sifre1, c.sifre2, c.sifre3, c.sifre4, c.sifre5, c.sifre6, c.sifre7, c.sifre8, c.sifre9,
                  c.sifre10, c.sifre11, c.sifre12])[ap_SifreDegistir.terminalno]
      INTO kayitli FROM dbo.tb_carisabit c WHERE c.cari_kod = ap_SifreDegistir.giriskodu;
  END IF;
  -- A wrong old password is a failed try like a failed login, under the same lock.
  IF dbo.af_GirisKilitli(ap_SifreDegistir.giriskodu) OR NOT dbo.af_SifreDogru(kayitli, ap_SifreDegistir.eskisifre) THEN
    INSERT INTO dbo.tb_giris_hatasi (GIRISKODU, PLASIYERMI, TERMINALNO)
    VALUES (left(ap_SifreDegistir.giriskodu, 35), CASE WHEN plasiyermi THEN 'E' ELSE 'H' END, ap_SifreDegistir.terminalno);
    SONUC := 7;
    RETURN NEXT;
    RETURN;
  END IF;
  IF plasiyermi THEN
    UPDATE dbo.tb_plasiyer p SET sifre = ap_SifreDegistir.yenisifre
     WHERE p.plasiyer_giris_kodu = ap_SifreDegistir.giriskodu;
  ELSE
    -- The terminal (1..12, checked above) names one of the twelve columns.
    EXECUTE format('UPDATE dbo.tb_carisabit SET %I = $1 WHERE cari_kod = $2', 'sifre' || ap_SifreDegistir.terminalno)
      USING ap_SifreDegistir.yenisifre, ap_SifreDegistir.giriskodu;
  END IF;
  SONUC := 0;
  RETURN NEXT;
END
$$;
COMMENT ON FUNCTION dbo.ap_SifreDegistir(text, boolean, integer, text, text) IS
'Changes the password of a representative (ISPLASIYER) or of a customer''s terminal when the old one (MD5 hex) is '
'right; SONUC 0 changed, 7 refused (also while the code is locked; a refusal counts as a failed login). Only the '
'session''s own account and terminal. The new value is stored as a salted hash of the MD5 hex sent.';

-- Installations made before passwords were hashed: MD5 values and the clear initial password
-- are converted in place, and the settings' secrets move out of the settings row (the triggers above hash whatever is not a hash yet).
UPDATE dbo.tb_ayarlar SET ILK_SIFRE = ILK_SIFRE WHERE ILK_SIFRE IS NOT NULL OR VTSUNUCU_PASSWORD IS NOT NULL;
UPDATE dbo.tb_plasiyer SET sifre = sifre WHERE NOT dbo.af_SifreSaklanmis(sifre);
UPDATE dbo.tb_plasiyer SET PLSKISIT = PLSKISIT WHERE PLSKISIT <> dbo.af_PlasiyerKisitiDuzelt(PLSKISIT);
UPDATE dbo.tb_carisabit SET sifre1 = sifre1
 WHERE NOT (coalesce(dbo.af_SifreSaklanmis(sifre1), true) AND coalesce(dbo.af_SifreSaklanmis(sifre2), true)
            AND coalesce(dbo.af_SifreSaklanmis(sifre3), true) AND coalesce(dbo.af_SifreSaklanmis(sifre4), true)
            AND coalesce(dbo.af_SifreSaklanmis(sifre5), true) AND coalesce(dbo.af_SifreSaklanmis(sifre6), true)
            AND coalesce(dbo.af_SifreSaklanmis(sifre7), true) AND coalesce(dbo.af_SifreSaklanmis(sifre8), true)
            AND coalesce(dbo.af_SifreSaklanmis(sifre9), true) AND coalesce(dbo.af_SifreSaklanmis(sifre10), true)
            AND coalesce(dbo.af_SifreSaklanmis(sifre11), true) AND coalesce(dbo.af_SifreSaklanmis(sifre12), true));
