-- Verified sessions: who a connection is, as only the login procedure records it. Every
-- procedure and every row rule asks these functions instead of trusting what a client sends.
SET search_path = dbo, public;

-- One row per successful login. The client keeps the key (never stored here, only its
-- digest) to bring a reopened connection back into its session.
CREATE TABLE dbo.tb_oturum (
    OTURUMID        bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    ANAHTAR_OZETI   bytea NOT NULL UNIQUE,
    BAGLANTIID      integer,
    GIRISKODU       varchar(35) NOT NULL,
    KULLANICITIPI   smallint NOT NULL,
    CARI_KOD        varchar(35),
    PLSKODU         varchar(35),
    PLSKISIT        text NOT NULL DEFAULT '',
    TERMINALNO      integer,
    VERSIYON        varchar(20),
    GIRIS_ZAMANI    timestamptz NOT NULL DEFAULT clock_timestamp(),
    SON_ZAMAN       timestamptz NOT NULL DEFAULT clock_timestamp()
);
COMMENT ON TABLE dbo.tb_oturum IS
'Sessions opened by ap_LoginKontrolNew: login code, kind (KULLANICITIPI 0 customer, 1 representative, 2 office '
'staff; 3 and 4 as representatives), the customer of a customer login, the representative code and customer '
'restriction of a representative, terminal and version. The client holds the session key; only its SHA-256 is kept.';

-- The server connections of a session: a connection is known by its process id and start
-- time, so that a later connection that reuses the process id inherits nothing.
CREATE TABLE dbo.tb_oturum_baglanti (
    PID         integer PRIMARY KEY,
    BASLANGIC   timestamptz NOT NULL,
    OTURUMID    bigint NOT NULL REFERENCES dbo.tb_oturum ON DELETE CASCADE,
    ADRES       inet
);
CREATE INDEX tb_oturum_baglanti_oturum_idx ON dbo.tb_oturum_baglanti (OTURUMID);
COMMENT ON TABLE dbo.tb_oturum_baglanti IS 'Live connections of each session (process id, its start time, client address).';

-- The codes of a representative's customer restriction (PLSKISIT): representative codes
-- separated by commas; empty means no restriction.
CREATE OR REPLACE FUNCTION dbo.af_PlasiyerKisitKodlari(liste text)
RETURNS TABLE (KOD text)
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT DISTINCT btrim(k) FROM unnest(string_to_array(coalesce(liste, ''), ',')) AS k WHERE btrim(k) <> '';
$$;

CREATE OR REPLACE FUNCTION dbo.af_BaglantiBaslangici()
RETURNS timestamptz
LANGUAGE sql STABLE
AS $$ SELECT a.backend_start FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a; $$;

CREATE OR REPLACE FUNCTION dbo.af_Oturum()
RETURNS dbo.tb_oturum
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
  SELECT o.*
    FROM dbo.tb_oturum_baglanti b
    JOIN dbo.tb_oturum o ON o.OTURUMID = b.OTURUMID
   WHERE b.PID = pg_backend_pid() AND b.BASLANGIC = dbo.af_BaglantiBaslangici();
$$;
COMMENT ON FUNCTION dbo.af_Oturum() IS 'The session of this connection; a row of NULLs when it has none.';

CREATE OR REPLACE FUNCTION dbo.af_OturumVar()
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$ SELECT (dbo.af_Oturum()).OTURUMID IS NOT NULL; $$;

-- The error every check raises: the client shows its text. Volatile, so that the planner
-- never raises it early while folding constants.
CREATE OR REPLACE FUNCTION dbo.af_YetkiYok(mesaj text)
RETURNS void
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
  RAISE EXCEPTION '%', mesaj USING ERRCODE = '42501';
END
$$;

CREATE OR REPLACE FUNCTION dbo.af_OturumGerekli()
RETURNS dbo.tb_oturum
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
DECLARE
  o dbo.tb_oturum;
BEGIN
  o := dbo.af_Oturum();
  IF o.OTURUMID IS NULL THEN
    PERFORM dbo.af_YetkiYok('Bu bağlantıda oturum açılmamış. Programa yeniden giriş yapın.');
  END IF;
  RETURN o;
END
$$;

-- Office staff and representatives without a customer restriction act for every customer.
CREATE OR REPLACE FUNCTION dbo.af_OturumTumCariler()
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
  SELECT coalesce(o.KULLANICITIPI = 2 OR (o.KULLANICITIPI <> 0 AND o.PLSKISIT = ''), false) FROM dbo.af_Oturum() o;
$$;

-- Otherwise: a customer acts for itself and the accounts linked to it (same AYNICARI), a
-- representative for the customers of the representative codes of his restriction.
CREATE OR REPLACE FUNCTION dbo.af_OturumCarileri()
RETURNS SETOF varchar
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
  WITH o AS (SELECT * FROM dbo.af_Oturum())
  SELECT o.CARI_KOD FROM o WHERE o.KULLANICITIPI = 0
  UNION
  SELECT c.cari_kod
    FROM o
    JOIN dbo.tb_carisabit k ON k.cari_kod = o.CARI_KOD AND coalesce(k.aynicari, '') <> ''
    JOIN dbo.tb_carisabit c ON c.aynicari = k.aynicari
   WHERE o.KULLANICITIPI = 0
  UNION
  SELECT c.cari_kod
    FROM o
    JOIN dbo.tb_carisabit c ON c.plasiyer_kodu IN (SELECT p.KOD FROM dbo.af_PlasiyerKisitKodlari(o.PLSKISIT) p)
   WHERE o.KULLANICITIPI <> 0;
$$;

-- Whether the session may act for a customer. An empty code (every customer, or none) is
-- for those who may act for all.
CREATE OR REPLACE FUNCTION dbo.af_CariYetkili(kod text)
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
  SELECT dbo.af_OturumTumCariler()
      OR (coalesce(kod, '') <> '' AND kod IN (SELECT c FROM dbo.af_OturumCarileri() c));
$$;

CREATE OR REPLACE FUNCTION dbo.af_CariDenetle(kod text)
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
BEGIN
  PERFORM dbo.af_OturumGerekli();
  IF NOT dbo.af_CariYetkili(kod) THEN
    PERFORM dbo.af_YetkiYok(CASE WHEN coalesce(kod, '') = '' THEN 'Bu işlem için bir müşteri seçmelisiniz.'
                                 ELSE format('%s kodlu müşteri için işlem yetkiniz yok.', kod) END);
  END IF;
END
$$;

-- Representatives and office staff only.
CREATE OR REPLACE FUNCTION dbo.af_PersonelDenetle()
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
BEGIN
  IF (dbo.af_OturumGerekli()).KULLANICITIPI = 0 THEN
    PERFORM dbo.af_YetkiYok('Bu işlem yalnızca plasiyer ve ofis kullanıcılarına açıktır.');
  END IF;
END
$$;

-- Office staff only (transfers into the ERP and the office's own operations).
CREATE OR REPLACE FUNCTION dbo.af_OfisDenetle()
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
BEGIN
  IF (dbo.af_OturumGerekli()).KULLANICITIPI <> 2 THEN
    PERFORM dbo.af_YetkiYok('Bu işlem yalnızca ofis kullanıcılarına açıktır.');
  END IF;
END
$$;

-- A representative code a call names: a representative may name only his own, office staff
-- and a representative without a code of his own (who sees every representative) any.
-- A customer's calls name its own representative or none.
CREATE OR REPLACE FUNCTION dbo.af_PlasiyerDenetle(kod text)
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
DECLARE
  o constant dbo.tb_oturum := dbo.af_OturumGerekli();
BEGIN
  IF o.KULLANICITIPI = 2 OR coalesce(o.PLSKODU, '') = '' THEN
    RETURN;
  END IF;
  IF coalesce(kod, '') = '' AND o.KULLANICITIPI = 0 THEN
    RETURN;
  END IF;
  IF coalesce(kod, '') <> o.PLSKODU THEN
    PERFORM dbo.af_YetkiYok(format('%s kodlu plasiyer adına işlem yetkiniz yok.', coalesce(kod, '')));
  END IF;
END
$$;

-- The addressee a message call names: a representative login names itself by its login
-- code (or its representative code), a customer login by a customer code it may act for.
CREATE OR REPLACE FUNCTION dbo.af_MuhatapDenetle(plakodu text, carikod text)
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo, pg_catalog, pg_temp
AS $$
DECLARE
  o constant dbo.tb_oturum := dbo.af_OturumGerekli();
BEGIN
  IF coalesce(plakodu, '') <> '' THEN
    IF o.KULLANICITIPI = 0 OR plakodu NOT IN (o.GIRISKODU, coalesce(o.PLSKODU, '')) THEN
      PERFORM dbo.af_YetkiYok(format('%s kodlu kullanıcı adına işlem yetkiniz yok.', plakodu));
    END IF;
  ELSIF coalesce(carikod, '') <> '' THEN
    PERFORM dbo.af_CariDenetle(carikod);
  END IF;
END
$$;

-- Bindings of connections that have ended go; so do sessions without a connection for a
-- day (a client reopens its connection within seconds, or has crashed).
CREATE OR REPLACE FUNCTION dbo.af_OturumlariTemizle()
RETURNS void
LANGUAGE sql VOLATILE
AS $$
  DELETE FROM dbo.tb_oturum_baglanti b
   WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_get_activity(NULL) a
                      WHERE a.pid = b.PID AND a.backend_start = b.BASLANGIC);
  DELETE FROM dbo.tb_oturum o
   WHERE o.SON_ZAMAN < clock_timestamp() - interval '1 day'
     AND NOT EXISTS (SELECT 1 FROM dbo.tb_oturum_baglanti b WHERE b.OTURUMID = o.OTURUMID);
$$;

-- Logged-in clients with a live connection, as far as the caller may see them: office staff
-- every one, a representative his customers, a customer itself. One row per session, with
-- the address of one of its connections.
CREATE VIEW dbo.vw_online_baglanti AS
SELECT b.PID AS pid, o.GIRISKODU AS giriskodu, o.TERMINALNO AS terminal_no, o.VERSIYON AS versiyon,
       current_database()::name AS datname, b.ADRES AS client_addr, o.GIRIS_ZAMANI AS backend_start,
       o.KULLANICITIPI AS kullanicitipi
  FROM dbo.tb_oturum o
  JOIN LATERAL (SELECT x.PID, x.ADRES FROM dbo.tb_oturum_baglanti x
                 WHERE x.OTURUMID = o.OTURUMID
                   AND EXISTS (SELECT 1 FROM pg_catalog.pg_stat_get_activity(x.PID) a WHERE a.backend_start = x.BASLANGIC)
                 ORDER BY x.PID LIMIT 1) b ON true
 WHERE (SELECT dbo.af_OturumTumCariler())
    OR o.CARI_KOD IN (SELECT c FROM dbo.af_OturumCarileri() c)
    OR o.OTURUMID = (SELECT s.OTURUMID FROM dbo.af_Oturum() s);
COMMENT ON VIEW dbo.vw_online_baglanti IS
'Sessions of logged-in clients with a live connection that the caller may see: login code, terminal, version, '
'address and login time (backend_start).';

-- Binds this connection to a session (replacing any earlier binding of it).
CREATE OR REPLACE FUNCTION dbo.af_OturumaBagla(oturum bigint)
RETURNS void
LANGUAGE sql VOLATILE
AS $$
  INSERT INTO dbo.tb_oturum_baglanti (PID, BASLANGIC, OTURUMID, ADRES)
  VALUES (pg_backend_pid(), dbo.af_BaglantiBaslangici(), oturum, inet_client_addr())
  ON CONFLICT (PID) DO UPDATE SET BASLANGIC = EXCLUDED.BASLANGIC, OTURUMID = EXCLUDED.OTURUMID, ADRES = EXCLUDED.ADRES;
  UPDATE dbo.tb_oturum SET SON_ZAMAN = clock_timestamp() WHERE OTURUMID = oturum;
$$;

CREATE OR REPLACE FUNCTION dbo.af_OturumAc(anahtar text, baglantiid integer, giriskodu text, kullanicitipi integer,
                                           carikod text, plskodu text, plskisit text, terminalno integer, versiyon text)
RETURNS bigint
LANGUAGE sql VOLATILE
AS $$
  INSERT INTO dbo.tb_oturum (ANAHTAR_OZETI, BAGLANTIID, GIRISKODU, KULLANICITIPI, CARI_KOD, PLSKODU, PLSKISIT,
                             TERMINALNO, VERSIYON)
  VALUES (public.digest(anahtar, 'sha256'), nullif(baglantiid, 0), left(giriskodu, 35), kullanicitipi,
          carikod, plskodu, coalesce(plskisit, ''), terminalno, left(versiyon, 20))
  RETURNING OTURUMID;
$$;

-- Leaves this connection's session; a session left without connections ends.
CREATE OR REPLACE FUNCTION dbo.af_OturumdanCik()
RETURNS void
LANGUAGE sql VOLATILE
AS $$
  WITH cikan AS (DELETE FROM dbo.tb_oturum_baglanti b WHERE b.PID = pg_backend_pid() RETURNING b.OTURUMID)
  DELETE FROM dbo.tb_oturum o USING cikan
   WHERE o.OTURUMID = cikan.OTURUMID
     AND NOT EXISTS (SELECT 1 FROM dbo.tb_oturum_baglanti x WHERE x.OTURUMID = o.OTURUMID AND x.PID <> pg_backend_pid());
$$;

-- A reopened connection (the client's connection test closes and reopens it) joins the
-- session whose key it presents. SONUC: 0 joined; 7 no such session (ended or unknown).
CREATE OR REPLACE FUNCTION dbo.ap_OturumSurdur(ANAHTAR text)
RETURNS TABLE (SONUC integer)
LANGUAGE plpgsql VOLATILE
AS $$
#variable_conflict use_column
DECLARE
  oturum bigint;
BEGIN
  SELECT o.OTURUMID INTO oturum FROM dbo.tb_oturum o
   WHERE o.ANAHTAR_OZETI = public.digest(coalesce(ap_OturumSurdur.anahtar, ''), 'sha256');
  IF oturum IS NULL THEN
    PERFORM dbo.af_OturumdanCik();
    SONUC := 7;
  ELSE
    PERFORM dbo.af_OturumaBagla(oturum);
    SONUC := 0;
  END IF;
  RETURN NEXT;
END
$$;
COMMENT ON FUNCTION dbo.ap_OturumSurdur(text) IS
'Joins this connection to the session of key ANAHTAR (returned by the login); SONUC 0 joined, 7 no such session.';
