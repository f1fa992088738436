-- The ordering system's own tables (TB_... / tb_...).
SET search_path = dbo, public;

------------------------------------------------------------------------------------------
-- Users: sales representatives, office staff, customers
------------------------------------------------------------------------------------------

CREATE TABLE dbo.tb_plskayit (
    KOD         varchar(20) PRIMARY KEY,
    ACIKLAMA    varchar(100),
    CEPTEL      varchar(20),
    EMAIL       varchar(100),
    BOLGE_KODU  varchar(10) REFERENCES dbo.tb_bolge
);
COMMENT ON TABLE dbo.tb_plskayit IS 'Sales representatives as the customers know them: code, name, mobile number and e-mail for the representative box.';

CREATE TABLE dbo.tb_plasiyer (
    plasiyer_giris_kodu varchar(20) PRIMARY KEY,
    sifre               text,
    plasiyer_kodu       varchar(20) REFERENCES dbo.tb_plskayit (KOD),
    adi                 varchar(100),
    KULLANICITIPI       integer NOT NULL DEFAULT 1 CHECK (KULLANICITIPI BETWEEN 1 AND 4),
    aktif               char(1) NOT NULL DEFAULT 'E',
    NETSISADI           varchar(50),
    NETSISFIFRE         varchar(100),
    PLSKISIT            text NOT NULL DEFAULT '',
    ISK_ISACTIVE        boolean NOT NULL DEFAULT false,
    ISKKISIT_ISACTIVE   boolean NOT NULL DEFAULT false,
    SIPARIS_MESSAGE     boolean NOT NULL DEFAULT false,
    POS_MESSAGE         boolean NOT NULL DEFAULT false,
    ISOZELFIYAT         boolean NOT NULL DEFAULT false,
    IADEYETKI           varchar(20),
    BYEDEK              boolean NOT NULL DEFAULT false,
    FYEDEK              numeric(18,4) NOT NULL DEFAULT 0,
    SYEDEK              varchar(100),
    kl_baslik           varchar(50),
    kl_carpan           numeric(18,4),
    kl_iskcarpan        numeric(18,4),
    kl_resim            integer, kl_stok_kodu integer, kl_stok_adi integer, kl_marka integer,
    kl_arac             integer, kl_TedarikciDurum integer, kl_birim integer,
    kl_min_siparisadet  integer, kl_stok_durumu integer, kl_bakiye integer,
    kl_liste_fiyati     integer, kl_ureticikodu integer, kl_stoknot integer,
    kl_isk1 integer, kl_isk2 integer, kl_isk3 integer, kl_isk4 integer,
    kl_isk5 integer, kl_isk6 integer, kl_isk7 integer,
    kl_net_maliyet      integer, kl_kdv_dahil_net_maliyet integer, kl_sizin_fiyatiniz integer,
    kl_isk_fiat         integer, kl_muadil integer, kl_tamamlayici integer,
    kl_kampanya_fiyati  integer, kl_rafkodu integer, kl_kampanya integer,
    kl_dovizfiat        integer, kl_doviztipi integer, KL_KOLIADEDI integer
);
COMMENT ON TABLE dbo.tb_plasiyer IS 'Logins of sales representatives (KULLANICITIPI 1) and office staff (2): the password as a salted hash (crypt) of the MD5 the client sends, ERP account, customer restriction (PLSKISIT, representative codes separated by commas, empty for none), rights, and the user''s grid column switches (kl_*: 0 hidden, 1 shown, 2 withheld).';

CREATE TABLE dbo.tb_carisabit (
    cari_kod            varchar(35) PRIMARY KEY,
    cari_isim           varchar(100) NOT NULL,
    adres1              varchar(200),
    il                  varchar(30),
    ilce                varchar(30),
    tel1                varchar(20),
    tel2                varchar(20),
    email               varchar(100),
    yetkili             varchar(100),
    plasiyer_kodu       varchar(20),
    kosul_kodu          varchar(20),
    grubu               varchar(20),
    kod1                varchar(10),
    cari_durumu         char(1) NOT NULL DEFAULT 'A',
    aynicari            varchar(35) NOT NULL DEFAULT '',
    is_kargolimit       boolean NOT NULL DEFAULT false,
    caricarpan          numeric(18,4) NOT NULL DEFAULT 1,
    vade                integer NOT NULL DEFAULT 30,
    risk_limiti         numeric(18,2) NOT NULL DEFAULT 0,
    odeme_yonlendir     boolean NOT NULL DEFAULT false,
    vergi_dairesi       varchar(50),
    vergi_no            varchar(20),
    iadeyetki           varchar(20),
    byedek              boolean NOT NULL DEFAULT false,
    fyedek              numeric(18,4) NOT NULL DEFAULT 0,
    syedek              varchar(100),
    KULL2S varchar(50), KULL3S varchar(50), KULL4S varchar(50), KULL6S varchar(50),
    KULL8S varchar(50), KULL8N numeric(18,4),
    aktif               char(1) NOT NULL DEFAULT 'E',
    kayit_zamani        timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP,
    sifre1 text, sifre2 text, sifre3 text, sifre4 text,
    sifre5 text, sifre6 text, sifre7 text, sifre8 text,
    sifre9 text, sifre10 text, sifre11 text, sifre12 text,
    kl_baslik           varchar(50),
    kl_carpan           numeric(18,4),
    kl_iskcarpan        numeric(18,4),
    kl_resim            integer, kl_stok_kodu integer, kl_stok_adi integer, kl_marka integer,
    kl_arac             integer, kl_TedarikciDurum integer, kl_birim integer,
    kl_min_siparisadet  integer, kl_stok_durumu integer, kl_bakiye integer,
    kl_liste_fiyati     integer, kl_ureticikodu integer, kl_stoknot integer,
    kl_isk1 integer, kl_isk2 integer, kl_isk3 integer, kl_isk4 integer,
    kl_isk5 integer, kl_isk6 integer, kl_isk7 integer,
    kl_net_maliyet      integer, kl_kdv_dahil_net_maliyet integer, kl_sizin_fiyatiniz integer,
    kl_isk_fiat         integer, kl_muadil integer, kl_tamamlayici integer,
    kl_kampanya_fiyati  integer, kl_rafkodu integer, kl_kampanya integer,
    kl_dovizfiat        integer, kl_doviztipi integer, KL_KOLIADEDI integer
);
COMMENT ON TABLE dbo.tb_carisabit IS 'Customers (dealers, workshops): header data, representative, discount condition code, lock state (cari_durumu B invoicing locked, C all locked), linked-account key AYNICARI, one password per terminal (sifre1..12, salted hash of the MD5 the client sends), and the customer''s grid column switches. Columns of orders (tarih, sube_kodu, kdv ...) are deliberately absent so that order/customer joins stay unambiguous.';
CREATE INDEX tb_carisabit_plasiyer_idx ON dbo.tb_carisabit (plasiyer_kodu);
CREATE INDEX tb_carisabit_aynicari_idx ON dbo.tb_carisabit (aynicari) WHERE aynicari <> '';

CREATE TABLE dbo.tb_cariyetki (
    cari_kod            varchar(35) NOT NULL REFERENCES dbo.tb_carisabit ON DELETE CASCADE,
    terminal_no         integer NOT NULL DEFAULT 0 CHECK (terminal_no BETWEEN 0 AND 12),
    SIPARIS_GECME       boolean NOT NULL DEFAULT true,
    ARAMA_YAPSIN        boolean NOT NULL DEFAULT true,
    HAREKET_GORME       boolean NOT NULL DEFAULT true,
    YASLANDIRMA_GORME   boolean NOT NULL DEFAULT true,
    POS_KULLANIM        boolean NOT NULL DEFAULT true,
    BEKLEMEVRAK_GORME   boolean NOT NULL DEFAULT true,
    ENCOKSATAN_GORME    boolean NOT NULL DEFAULT true,
    REPXPERT_GORME      boolean NOT NULL DEFAULT true,
    RESIM_GOSTER        boolean NOT NULL DEFAULT true,
    MUADIL_GOSTER       boolean NOT NULL DEFAULT true,
    MIKTAR_GOSTERME     boolean NOT NULL DEFAULT false,
    PRIMARY KEY (cari_kod, terminal_no)
);
COMMENT ON TABLE dbo.tb_cariyetki IS 'Customer permissions per terminal (terminal_no 0 = every terminal without a row of its own); no row means everything allowed.';

CREATE TABLE dbo.tb_baglanti (
    BAGLANTIID      integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    GIRISKODU       varchar(35) NOT NULL,
    CARI_KOD        varchar(35),
    PLASIYERMI      char(1) NOT NULL DEFAULT 'H',
    TERMINALNO      integer,
    HDDID           varchar(100),
    CPUID           varchar(100),
    PRODUCTID       varchar(100),
    WANIP           varchar(45),
    LANIP           varchar(45),
    UYGULAMA_ADI    varchar(128),
    VERSIYON        varchar(20),
    PID             integer,
    SONUC           integer,
    GIRIS_ZAMANI    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP,
    CIKIS_ZAMANI    timestamp
);
COMMENT ON TABLE dbo.tb_baglanti IS 'One row per login attempt (its id is the BAGLANTIID the client keeps): who, which terminal and workstation, the result code, the server process, and the logout time.';
CREATE INDEX tb_baglanti_giris_idx ON dbo.tb_baglanti (GIRISKODU, GIRIS_ZAMANI);
CREATE INDEX tb_baglanti_acik_idx ON dbo.tb_baglanti (GIRIS_ZAMANI) WHERE CIKIS_ZAMANI IS NULL;

CREATE TABLE dbo.tb_arama (
    ID          integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    KULLID      varchar(35) NOT NULL,
    TERMINALNO  integer,
    KISIT1      text,
    SONUC       integer,
    AKTIFSURE   numeric(18,4),
    LOGINID     integer,
    ZAMANI      timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_arama IS 'Search log: one row per executed search with its summary and row count.';
CREATE INDEX tb_arama_zamani_idx ON dbo.tb_arama (ZAMANI);
CREATE INDEX tb_arama_kullid_idx ON dbo.tb_arama (KULLID, ZAMANI);
CREATE INDEX tb_arama_loginid_idx ON dbo.tb_arama (LOGINID);

CREATE TABLE dbo.tb_carisevktipi (
    cari_kod    varchar(35) NOT NULL REFERENCES dbo.tb_carisabit ON DELETE CASCADE,
    SEVK_TIPI   varchar(50) NOT NULL REFERENCES dbo.tb_sevktipi ON UPDATE CASCADE ON DELETE CASCADE,
    PRIMARY KEY (cari_kod, SEVK_TIPI)
);
COMMENT ON TABLE dbo.tb_carisevktipi IS 'The shipping methods a customer is limited to when its orders are sent; a customer without rows is offered every general method.';
