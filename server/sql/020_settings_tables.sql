-- The ordering system's own tables (TB_... / tb_...).
SET search_path = dbo, public;

------------------------------------------------------------------------------------------
-- Settings, reference lists
------------------------------------------------------------------------------------------

CREATE TABLE dbo.tb_ayarlar (
    id                          smallint PRIMARY KEY DEFAULT 1 CHECK (id = 1),
    teccat_adres                varchar(250),
    ISKATALOG                   boolean NOT NULL DEFAULT false,
    KATALOG_NAME                varchar(50),
    VTSUNUCU_ADRES              varchar(100),
    VTSUNUCU_USER               varchar(50),
    VTSUNUCU_PASSWORD           varchar(100),
    vtsunucu_dbase              varchar(100),
    WEBADRESI                   varchar(250),
    SERINO                      varchar(20),
    VERSIYON                    varchar(20),
    YAZIHIZI                    integer NOT NULL DEFAULT 100,
    ISK1NAME                    varchar(30),
    ISK2NAME                    varchar(30),
    ISK3NAME                    varchar(30),
    ISK4NAME                    varchar(30),
    ISK5NAME                    varchar(30),
    ISK6NAME                    varchar(30),
    ISK7NAME                    varchar(30),
    KMPISKONTOSU                varchar(30),
    CEPISKNAME                  varchar(30),
    DOVIZ_ISVISIBLE             boolean NOT NULL DEFAULT false,
    HDOKUM_ISPASSWORD           boolean NOT NULL DEFAULT false,
    ISIRSALIYE                  boolean NOT NULL DEFAULT false,
    FATURA_KILIT                boolean NOT NULL DEFAULT false,
    ISSEPETSORGU                boolean NOT NULL DEFAULT false,
    ISPRINTCHECK                boolean NOT NULL DEFAULT false,
    FATURA_MESAJ                varchar(250),
    TUM_KILIT                   boolean NOT NULL DEFAULT false,
    TUM_MESAJ                   varchar(250),
    PRG_BASLIK                  varchar(100),
    ISMINSIPARIS                boolean NOT NULL DEFAULT false,
    ISPLSCHANGE                 boolean NOT NULL DEFAULT false,
    IS_SIPARISLIMIT             boolean NOT NULL DEFAULT false,
    IS_KARGOLIMIT               boolean NOT NULL DEFAULT false,
    SIPARIS_LIMITMESAJ          varchar(250),
    KARGO_LIMITMESAJ            varchar(250),
    SIPARIS_LIMITTUTAR          numeric(18,2) NOT NULL DEFAULT 0,
    KARGO_LIMITTUTAR            numeric(18,2) NOT NULL DEFAULT 0,
    YASLANDIRMA                 boolean NOT NULL DEFAULT false,
    IRSALIYE_OZELDIZAYN         boolean NOT NULL DEFAULT false,
    KDVDAHIL                    boolean NOT NULL DEFAULT false,
    ISSIPARISBAKIYE             boolean NOT NULL DEFAULT false,
    WEBOEM                      boolean NOT NULL DEFAULT false,
    BANNER_SURE                 integer NOT NULL DEFAULT 10,
    BANNER_TEKRAR               integer NOT NULL DEFAULT 100,
    YAZI_TEKRAR                 integer NOT NULL DEFAULT 3,
    VADE_UYARI                  boolean NOT NULL DEFAULT false,
    VADE_ALTLIMIT               numeric(18,2) NOT NULL DEFAULT 0,
    VADE_GECMISGUN              integer NOT NULL DEFAULT 30,
    VADE_MESAJ                  varchar(500),
    ISBAKIYETAKIBI              boolean NOT NULL DEFAULT false,
    ISKALEMNOT                  boolean NOT NULL DEFAULT false,
    COKLUCARI                   boolean NOT NULL DEFAULT false,
    PROJE_KODU                  varchar(25),
    IS_PROJE                    boolean NOT NULL DEFAULT false,
    AKTARIM_TIPI                varchar(10),
    DEK_SERINO                  varchar(10),
    IS_AKTARIM                  boolean NOT NULL DEFAULT false,
    MUADILVARYOK                boolean NOT NULL DEFAULT false,
    EKRAN_KARARTMA              boolean NOT NULL DEFAULT false,
    MUADIL_AYRIEKRAN            boolean NOT NULL DEFAULT false,
    YOKSA_MUADILGOSTER          boolean NOT NULL DEFAULT false,
    PRG_BILGI                   varchar(250),
    IS_COKLUSUBE                boolean NOT NULL DEFAULT false,
    PUAN_AKTIF                  boolean NOT NULL DEFAULT false,
    PUAN_URUN                   boolean NOT NULL DEFAULT false,
    MUADILCOKLUEKLEME           boolean NOT NULL DEFAULT false,
    SIPARIS_DEGISIM             boolean NOT NULL DEFAULT false,
    SIPARIS_ISKONTODEGISTIREMESIN boolean NOT NULL DEFAULT false,
    SANALPOS_EXTERNAL           boolean NOT NULL DEFAULT false,
    IADE_AKTIF                  boolean NOT NULL DEFAULT false,
    CEKSENET_BUGUN_UYARI        boolean NOT NULL DEFAULT false,
    IADEURL                     varchar(250),
    SEPET_HIZLICARI             boolean NOT NULL DEFAULT false,
    AYLIKBORC_GOSTER            boolean NOT NULL DEFAULT false,
    STOKBAKIYECOLON             integer NOT NULL DEFAULT 1,
    STOKBAKIYECAPTION1          varchar(30),
    STOKBAKIYECAPTION2          varchar(30),
    STOKBAKIYECAPTION3          varchar(30),
    STOKBAKIYECAPTION4          varchar(30),
    ISKAMPANYA                  boolean NOT NULL DEFAULT false,
    KAMPANYA_ADRES              varchar(250),
    DUYURU_ADRES                varchar(250),
    SEPET_KARSILANABILIR        boolean NOT NULL DEFAULT false,
    IS_YOLDASIPMIKTARI          boolean NOT NULL DEFAULT false,
    KATALOG_GORUNUM             boolean NOT NULL DEFAULT false,
    RENK1                       integer,
    RENK2                       integer,
    RENK3                       integer,
    SANALPOS_ISACTIVE           boolean NOT NULL DEFAULT false,
    SANALPOS_WEB_ADRESYENI      varchar(250),
    SERIOTOGELSIN               char(1) NOT NULL DEFAULT 'H',
    MUHASEBEONAY                char(1) NOT NULL DEFAULT 'H',
    YASLANDIRMACIKSIN           char(1) NOT NULL DEFAULT 'H',
    MUSTERIISIM                 char(1) NOT NULL DEFAULT 'E',
    YURUYENYAZI                 char(1) NOT NULL DEFAULT 'H',
    POS_IMAGE                   bytea,
    ALTBANNER                   char(1) NOT NULL DEFAULT 'H',
    FIYATSEKMESI                char(1) NOT NULL DEFAULT 'H',
    MUADILGELSIN                char(1) NOT NULL DEFAULT 'H',
    SIPARIS_UYARISI             char(1) NOT NULL DEFAULT 'H',
    USTBANNER                   char(1) NOT NULL DEFAULT 'H',
    PROGRAMMUSTERI_ISPASSIVE    boolean NOT NULL DEFAULT false,
    PROGRAMPLASIYER_ISPASSIVE   boolean NOT NULL DEFAULT false,
    PROGRAMPASSIVE_MESSAGE      varchar(500),
    SUBE_KODU                   integer,
    DEPO_KODU                   integer,
    SUBE_ADI                    varchar(50),
    ILK_SIFRE                   text DEFAULT 'abc',
    -- Failed logins of one code within the window lock that code for the window.
    GIRIS_HATA_SINIRI           integer NOT NULL DEFAULT 5 CHECK (GIRIS_HATA_SINIRI > 0),
    GIRIS_KILIT_SURESI          interval NOT NULL DEFAULT interval '15 minutes'
);
COMMENT ON TABLE dbo.tb_ayarlar IS 'The one settings row that drives the client: switches (bit = boolean, E/H flags), captions, limits, messages, web addresses, ERP transfer parameters, the required program version the initial password (ILK_SIFRE) new accounts get, written in clear and kept as a salted hash of its MD5 in tb_ayarlar_gizli (as is VTSUNUCU_PASSWORD; both read empty here), and the login lock (GIRIS_HATA_SINIRI failures within GIRIS_KILIT_SURESI lock a code for GIRIS_KILIT_SURESI).';

CREATE TABLE dbo.tb_doviz (
    DOVIZ_ID        integer PRIMARY KEY,
    DOVIZ_KODU      varchar(10) NOT NULL,
    DOVIZ_ACIKLAMA  varchar(30),
    DOVIZ_DEGER     numeric(18,4) NOT NULL DEFAULT 0,
    GUNCELLEME_ZAMANI timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_doviz IS 'Exchange rates by currency id (0 TL, 1 USD, 2 EUR); products priced in a currency refer to it.';

CREATE TABLE dbo.tb_subeler (
    SUBE_KODU   integer NOT NULL CHECK (SUBE_KODU BETWEEN 0 AND 9),
    DEPO_KODU   integer NOT NULL,
    SUBE_ADI    varchar(50) NOT NULL,
    PRIMARY KEY (SUBE_KODU, DEPO_KODU)
);
COMMENT ON TABLE dbo.tb_subeler IS 'Shipping places (branch + warehouse) an order can be sent from when several branches are in use; branch codes are single digits.';

CREATE TABLE dbo.tb_depolar (
    DEPO_KODU   integer PRIMARY KEY,
    DEPO_ADI    varchar(50) NOT NULL,
    SIRA        integer NOT NULL UNIQUE CHECK (SIRA BETWEEN 1 AND 4)
);
COMMENT ON TABLE dbo.tb_depolar IS 'Stock locations shown in the grids: SIRA 1..4 is the balance column (stok_bakiye, stok_bakiye1..3) a warehouse feeds.';

CREATE TABLE dbo.tb_stoktablo (
    SIRKET  varchar(30) PRIMARY KEY,
    YIL     integer NOT NULL UNIQUE
);
COMMENT ON TABLE dbo.tb_stoktablo IS 'ERP company (year) names offered by the stock-movement dialogs; the movement procedures take SIRKET and read that year''s movements.';

CREATE TABLE dbo.tb_bolge (
    BOLGE_KODU  varchar(10) PRIMARY KEY,
    ACIKLAMA    varchar(50) NOT NULL
);
COMMENT ON TABLE dbo.tb_bolge IS 'Sales regions; customers carry one in KOD1 and regional reports show its description.';

CREATE TABLE dbo.tb_sevktipi (
    SEVK_TIPI       varchar(50) PRIMARY KEY,
    SEVK_ACIKLAMA   varchar(250),
    SEVK_DETAY      varchar(100),
    SIRA            integer NOT NULL DEFAULT 0,
    PLASIYER_OZEL   boolean NOT NULL DEFAULT false
);
COMMENT ON TABLE dbo.tb_sevktipi IS 'Shipping methods offered when an order is sent (cargo firms, own vehicle, pick-up); PLASIYER_OZEL entries are offered to sales representatives only.';
