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
    ILK_SIFRE                   varchar(20) NOT NULL DEFAULT 'abc'
);
COMMENT ON TABLE dbo.tb_ayarlar IS 'The one settings row that drives the client: switches (bit = boolean, E/H flags), captions, limits, messages, web addresses, ERP transfer parameters, the required program version and the initial password (ILK_SIFRE) new accounts get.';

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
    sifre               char(32),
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
COMMENT ON TABLE dbo.tb_plasiyer IS 'Logins of sales representatives (KULLANICITIPI 1) and office staff (2): MD5 password, ERP account, customer restriction (PLSKISIT, an SQL condition starting with AND), rights, and the user''s grid column switches (kl_*: 0 hidden, 1 shown, 2 withheld).';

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
    sifre1 char(32), sifre2 char(32), sifre3 char(32), sifre4 char(32),
    sifre5 char(32), sifre6 char(32), sifre7 char(32), sifre8 char(32),
    sifre9 char(32), sifre10 char(32), sifre11 char(32), sifre12 char(32),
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
COMMENT ON TABLE dbo.tb_carisabit IS 'Customers (dealers, workshops): header data, representative, discount condition code, lock state (cari_durumu B invoicing locked, C all locked), linked-account key AYNICARI, one MD5 password per terminal (sifre1..12), and the customer''s grid column switches. Columns of orders (tarih, sube_kodu, kdv ...) are deliberately absent so that order/customer joins stay unambiguous.';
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

------------------------------------------------------------------------------------------
-- Catalogue
------------------------------------------------------------------------------------------

CREATE TABLE dbo.tb_marka (
    MARKA       varchar(50) PRIMARY KEY,
    ACIKLAMA    varchar(100),
    SIRA        integer NOT NULL DEFAULT 0
);
COMMENT ON TABLE dbo.tb_marka IS 'Suppliers (part brands) offered in the search''s supplier list, in SIRA order.';

CREATE TABLE dbo.tb_kategori (
    KATEGORI_KODU   varchar(20) PRIMARY KEY,
    ACIKLAMA        varchar(100) NOT NULL,
    SEVIYE          smallint NOT NULL CHECK (SEVIYE IN (1, 2, 3)),
    SIRA            integer NOT NULL DEFAULT 0
);
COMMENT ON TABLE dbo.tb_kategori IS 'Product categories: SEVIYE 1 main categories (GRUP_KODU of a product, e.g. ''10''), 2 sub-categories whose codes start with their main code (KOD_1, e.g. ''1001''), 3 the independent sub-group-2 list (KOD_2).';

CREATE TABLE dbo.tb_aracmodel (
    ARAC_MARKA  varchar(50) NOT NULL,
    ARAC_MODEL  varchar(100) NOT NULL,
    PRIMARY KEY (ARAC_MARKA, ARAC_MODEL)
);
COMMENT ON TABLE dbo.tb_aracmodel IS 'Vehicle makes and their models for the vehicle pickers of the search.';

CREATE TABLE dbo.tb_kosul (
    KOSUL_KODU  varchar(20) PRIMARY KEY,
    ACIKLAMA    varchar(100)
);
COMMENT ON TABLE dbo.tb_kosul IS 'Discount condition codes that customers are assigned (tb_carisabit.kosul_kodu).';

CREATE TABLE dbo.tb_kosuliskonto (
    KOSUL_KODU  varchar(20) NOT NULL REFERENCES dbo.tb_kosul ON DELETE CASCADE,
    MARKA       varchar(50) NOT NULL DEFAULT '',
    ORAN1 numeric(9,4) NOT NULL DEFAULT 0, ORAN2 numeric(9,4) NOT NULL DEFAULT 0,
    ORAN3 numeric(9,4) NOT NULL DEFAULT 0, ORAN4 numeric(9,4) NOT NULL DEFAULT 0,
    ORAN5 numeric(9,4) NOT NULL DEFAULT 0, ORAN6 numeric(9,4) NOT NULL DEFAULT 0,
    ORAN7 numeric(9,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (KOSUL_KODU, MARKA)
);
COMMENT ON TABLE dbo.tb_kosuliskonto IS 'The seven chained discount rates (percent) of a condition code, per supplier; MARKA '''' is the condition''s rate for suppliers without a row of their own.';

CREATE TABLE dbo.tb_stoksabit (
    STOK_KODU       varchar(35) PRIMARY KEY,
    STOK_ADI        varchar(100) NOT NULL,
    URETICI_KODU    varchar(50),
    MARKA           varchar(50) REFERENCES dbo.tb_marka,
    MUADILID        integer NOT NULL DEFAULT 0,
    ONCEKI_KOD      varchar(35),
    GRUP_KODU       varchar(20),
    KOD_1           varchar(20),
    KOD_2           varchar(20),
    KOD_3           varchar(20),
    KOD_4           varchar(20),
    KOD_5           varchar(20),
    KULL1S varchar(50), KULL2S varchar(50), KULL3S varchar(50), KULL4S varchar(50),
    KULL5S varchar(50), KULL6S varchar(50), KULL7S varchar(50), KULL8S varchar(50),
    ACIKLAMA        varchar(100),
    ACIKLAMA1       varchar(100),
    ACIKLAMA2       varchar(100),
    ARAC_MARKA      varchar(100),
    OLCU_BR1        varchar(10) NOT NULL DEFAULT 'ADET',
    BR1_PAYDA       numeric(18,4) NOT NULL DEFAULT 1 CHECK (BR1_PAYDA > 0),
    BR2_PAYDA       numeric(18,4) NOT NULL DEFAULT 1 CHECK (BR2_PAYDA > 0),
    KDV_ORANI       numeric(18,4) NOT NULL DEFAULT 20,
    LISTE_FIAT      numeric(18,4) NOT NULL DEFAULT 0,
    SATIS_FIAT2     numeric(18,4) NOT NULL DEFAULT 0,
    ALIS_FIAT1      numeric(18,4) NOT NULL DEFAULT 0,
    ALIS_FIAT2      numeric(18,4) NOT NULL DEFAULT 0,
    DOVIZ_ID        integer NOT NULL DEFAULT 0 REFERENCES dbo.tb_doviz,
    DOV_FIAT        numeric(18,4) NOT NULL DEFAULT 0,
    RAF_KODU        varchar(20),
    ASGARI_STOK     numeric(18,4) NOT NULL DEFAULT 0,
    AZAMI_STOK      numeric(18,4) NOT NULL DEFAULT 0,
    TEDARIK_DURUMU  varchar(4) NOT NULL DEFAULT '5YOK',
    KISIT           integer NOT NULL DEFAULT 0,
    UYARI           text,
    STOK_NOTU       text,
    YENI            char(1) NOT NULL DEFAULT 'H',
    RENK1           integer CHECK (RENK1 IN (1, 2, 3)),
    STOKPUAN        numeric(18,4) NOT NULL DEFAULT 0,
    AKTIF           char(1) NOT NULL DEFAULT 'E',
    KAYIT_TARIHI    date NOT NULL DEFAULT CURRENT_DATE,
    FIYAT_TARIHI    date,
    ARAMA_KODU      text GENERATED ALWAYS AS (dbo.af_KodTemizle(STOK_KODU)) STORED,
    ARAMA_URETICI   text GENERATED ALWAYS AS (dbo.af_KodTemizle(coalesce(URETICI_KODU, ''))) STORED,
    ARAMA_ADI       text GENERATED ALWAYS AS (dbo.af_EngChange(STOK_ADI, '')) STORED
);
COMMENT ON TABLE dbo.tb_stoksabit IS 'Products: code, name, producer (original) code, supplier brand, equivalence group MUADILID (0 = none), categories, units and package sizes (BR1_PAYDA order multiple, BR2_PAYDA carton), list and purchase prices, supply state used when out of stock, the maximum pocket discount KISIT, warning and note texts. ARAMA_* hold the comparison forms the search matches against. Columns of order lines (miktar, netfiyat, siparis_no) are deliberately absent.';
CREATE INDEX tb_stoksabit_muadil_idx ON dbo.tb_stoksabit (MUADILID) WHERE MUADILID <> 0;
CREATE INDEX tb_stoksabit_marka_idx ON dbo.tb_stoksabit (MARKA);
CREATE INDEX tb_stoksabit_grup_idx ON dbo.tb_stoksabit (GRUP_KODU, KOD_1);
CREATE INDEX tb_stoksabit_onceki_idx ON dbo.tb_stoksabit (ONCEKI_KOD) WHERE ONCEKI_KOD IS NOT NULL;
CREATE INDEX tb_stoksabit_yeni_idx ON dbo.tb_stoksabit (STOK_KODU) WHERE YENI = 'E';
CREATE INDEX tb_stoksabit_aramakodu_idx ON dbo.tb_stoksabit (ARAMA_KODU text_pattern_ops);
CREATE INDEX tb_stoksabit_aramauretici_idx ON dbo.tb_stoksabit (ARAMA_URETICI text_pattern_ops);

CREATE TABLE dbo.tb_stokdepo (
    STOK_KODU       varchar(35) NOT NULL REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    DEPO_KODU       integer NOT NULL REFERENCES dbo.tb_depolar,
    BAKIYE          numeric(18,4) NOT NULL DEFAULT 0,
    KRITIK_MIKTAR   numeric(18,4) NOT NULL DEFAULT 0,
    GIRIS_MIK       numeric(18,4) NOT NULL DEFAULT 0,
    CIKIS_MIK       numeric(18,4) NOT NULL DEFAULT 0,
    DURUM           varchar(4),
    PRIMARY KEY (STOK_KODU, DEPO_KODU)
);
COMMENT ON TABLE dbo.tb_stokdepo IS 'Stock per location: balance (may be negative), the critical quantity at or below which the state is 2KRT, total in/out quantities, and an optional supply state (e.g. 3MAL) that applies while nothing is on hand. No row = balance 0.';

CREATE TABLE dbo.tb_stokoem (
    STOK_KODU   varchar(35) NOT NULL REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    OEM_NO      varchar(50) NOT NULL,
    OEM_MARKA   varchar(50),
    ARAMA_OEM   text GENERATED ALWAYS AS (dbo.af_KodTemizle(OEM_NO)) STORED,
    PRIMARY KEY (STOK_KODU, OEM_NO)
);
COMMENT ON TABLE dbo.tb_stokoem IS 'OEM (vehicle maker) part numbers of a product; products of one equivalence group share some. ARAMA_OEM is the comparison form the search matches.';
CREATE INDEX tb_stokoem_arama_idx ON dbo.tb_stokoem (ARAMA_OEM text_pattern_ops);

CREATE TABLE dbo.tb_stokarac (
    STOK_KODU   varchar(35) NOT NULL REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    ARAC_MARKA  varchar(50) NOT NULL,
    ARAC_MODEL  varchar(100) NOT NULL,
    PRIMARY KEY (STOK_KODU, ARAC_MARKA, ARAC_MODEL),
    FOREIGN KEY (ARAC_MARKA, ARAC_MODEL) REFERENCES dbo.tb_aracmodel
);
COMMENT ON TABLE dbo.tb_stokarac IS 'Which vehicle models a product fits (the vehicle make/model filter of the search).';
CREATE INDEX tb_stokarac_arac_idx ON dbo.tb_stokarac (ARAC_MARKA, ARAC_MODEL);

CREATE TABLE dbo.tb_kampanya (
    KAMPANYA_ID     integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    STOK_KODU       varchar(35) NOT NULL REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    TIPI            integer NOT NULL CHECK (TIPI IN (1, 2)),
    ACIKLAMA        varchar(50),
    NET_FIAT        numeric(18,4) NOT NULL DEFAULT 0,
    ORAN            numeric(9,4) NOT NULL DEFAULT 0,
    BASLANGIC       date NOT NULL,
    BITIS           date NOT NULL,
    CHECK (BITIS >= BASLANGIC)
);
COMMENT ON TABLE dbo.tb_kampanya IS 'Product campaigns: TIPI 1 net-price campaign (NET_FIAT replaces the discounted price), 2 percentage campaign (ORAN is the campaign discount, the sixth discount column); valid from BASLANGIC to BITIS inclusive.';
CREATE INDEX tb_kampanya_stok_idx ON dbo.tb_kampanya (STOK_KODU, BITIS);
CREATE INDEX tb_kampanya_tarih_idx ON dbo.tb_kampanya (BITIS, BASLANGIC);

CREATE TABLE dbo.tb_fiyatdegisim (
    INCKEYNO    integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    STOK_KODU   varchar(35) NOT NULL REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    TARIH       date NOT NULL,
    ESKI_FIAT   numeric(18,4) NOT NULL,
    YENI_FIAT   numeric(18,4) NOT NULL
);
COMMENT ON TABLE dbo.tb_fiyatdegisim IS 'List-price changes: when a product''s price changed, from what to what.';
CREATE INDEX tb_fiyatdegisim_tarih_idx ON dbo.tb_fiyatdegisim (TARIH);
CREATE INDEX tb_fiyatdegisim_stok_idx ON dbo.tb_fiyatdegisim (STOK_KODU, TARIH);

CREATE TABLE dbo.tb_tedarikcistok (
    STOK_KODU       varchar(35) PRIMARY KEY REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    MIKTAR          numeric(18,4) NOT NULL DEFAULT 0,
    TERMIN_GUN      integer,
    ACIKLAMA        varchar(250),
    GUNCELLEME_ZAMANI timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_tedarikcistok IS 'Factory/supplier stock of a product: quantity available at the supplier (TSTOKDURUM 1 when above 0), lead time and the explanation shown in the factory-stock hint.';

CREATE TABLE dbo.tb_tamamlayici_urun (
    TAMAMLAYICI_ID  integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    aciklama        varchar(100) NOT NULL CHECK (btrim(aciklama) <> '')
);
COMMENT ON TABLE dbo.tb_tamamlayici_urun IS 'Complementary groups: named sets of products that go together (e.g. disk + pads + wear sensor).';

CREATE TABLE dbo.tb_tamamlayici_urundetay (
    tamamlayici_id  integer NOT NULL REFERENCES dbo.tb_tamamlayici_urun ON DELETE CASCADE,
    stok_kodu       varchar(35) NOT NULL REFERENCES dbo.tb_stoksabit ON DELETE CASCADE,
    PRIMARY KEY (tamamlayici_id, stok_kodu)
);
COMMENT ON TABLE dbo.tb_tamamlayici_urundetay IS 'Members of the complementary groups.';
CREATE INDEX tb_tamamlayici_urundetay_stok_idx ON dbo.tb_tamamlayici_urundetay (stok_kodu);

CREATE TABLE dbo.tb_robot (
    inckeyno    integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    d_kelime    varchar(100) NOT NULL,
    y_kelime    varchar(1000) NOT NULL
);
COMMENT ON TABLE dbo.tb_robot IS 'Search-word corrections: the correct word and its misspelt forms (one text, forms separated by spaces), both upper case and transliterated; the search replaces a typed misspelt form by the correct word.';
CREATE INDEX tb_robot_dkelime_idx ON dbo.tb_robot (d_kelime);

------------------------------------------------------------------------------------------
-- Basket, follow list, orders
------------------------------------------------------------------------------------------

CREATE TABLE dbo.tb_sepet (
    inckeyno        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    cari_kodu       varchar(35) NOT NULL,
    stok_kodu       varchar(35) NOT NULL,
    miktar          numeric(18,4) NOT NULL,
    plasiyermi      char(1) NOT NULL DEFAULT 'H',
    plasiyer_kodu   varchar(20),
    terminal_no     integer NOT NULL DEFAULT 1,
    cep_isk         numeric(18,4) NOT NULL DEFAULT 0,
    kayit_id        varchar(35),
    sp_not          varchar(280) DEFAULT '',
    OZELFIYAT       numeric(18,4) NOT NULL DEFAULT 0,
    sp_onay         integer NOT NULL DEFAULT 1,
    kayit_zamani    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_sepet IS 'Server-side basket lines: customer, product, quantity, who entered it (rep or customer, terminal), pocket discount, line note, special price, and the order mark sp_onay (1 = goes into the next order).';
CREATE INDEX tb_sepet_cari_idx ON dbo.tb_sepet (cari_kodu, stok_kodu);
CREATE INDEX tb_sepet_stok_idx ON dbo.tb_sepet (stok_kodu);

CREATE TABLE dbo.tb_stoktakiplistesi (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    CARI_KODU       varchar(35) NOT NULL,
    STOK_KODU       varchar(35) NOT NULL,
    MIKTAR          numeric(18,4) NOT NULL CHECK (MIKTAR > 0),
    onay            integer NOT NULL DEFAULT 0,
    KAYIT_ZAMANI    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_stoktakiplistesi IS 'Follow list: products a customer waits for, with the wanted quantity; onay marks lines chosen to move into the basket.';
CREATE INDEX tb_stoktakiplistesi_cari_idx ON dbo.tb_stoktakiplistesi (CARI_KODU, STOK_KODU);

CREATE TABLE dbo.tb_siparis (
    siparis_no      integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    cari_kodu       varchar(35) NOT NULL,
    kayit_carikodu  varchar(35) NOT NULL,
    tarih           timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP,
    plasiyermi      char(1) NOT NULL DEFAULT 'H',
    plasiyer_kodu   varchar(20),
    terminal_no     integer,
    kosul_kodu      varchar(20),
    siparis_not     varchar(280),
    SEVKTIPI        varchar(10),
    SEVKFIRMA       varchar(50),
    SUBE_KODU       integer NOT NULL DEFAULT 0,
    DEPO_KODU       integer NOT NULL DEFAULT 0,
    ISNAKLIYE       boolean NOT NULL DEFAULT false,
    NAKLIYE_TUTAR   numeric(18,4) NOT NULL DEFAULT 0,
    brut_toplam     numeric(18,4) NOT NULL DEFAULT 0,
    iskonto         numeric(18,4) NOT NULL DEFAULT 0,
    kdv             numeric(18,4) NOT NULL DEFAULT 0,
    genel_toplam    numeric(18,4) NOT NULL DEFAULT 0,
    genel_isk1o     numeric(18,4) NOT NULL DEFAULT 0,
    genel_isk2o     numeric(18,4) NOT NULL DEFAULT 0,
    genel_isk3o     numeric(18,4) NOT NULL DEFAULT 0,
    genel_isk1t     numeric(18,4) NOT NULL DEFAULT 0,
    genel_isk2t     numeric(18,4) NOT NULL DEFAULT 0,
    genel_isk3t     numeric(18,4) NOT NULL DEFAULT 0,
    onaylanmis      char(1) NOT NULL DEFAULT 'H' CHECK (onaylanmis IN ('H', 'E', 'X', 'S')),
    ONAY_TARIH      timestamp,
    onaylayan       varchar(20),
    muhasebe_onay   char(1) NOT NULL DEFAULT 'H',
    kilitli         char(1) NOT NULL DEFAULT 'H',
    kilit_sifre     varchar(50) NOT NULL DEFAULT '',
    kilit_aciklama  varchar(150),
    kilit_kullanici varchar(20),
    aktaran         varchar(20),
    entegre         char(1) NOT NULL DEFAULT 'H',
    entegre_no      varchar(15),
    siparis_yanit   varchar(280),
    HATAACK         text,
    GONDEREN_ID     varchar(35)
);
COMMENT ON TABLE dbo.tb_siparis IS 'Orders made from baskets: header, shipping, cargo, totals (recomputed by the order detail window), state onaylanmis (H waiting, E transferred to the ERP with entegre_no, X transfer failed with HATAACK, S deleted), accounting approval, lock. Customer columns (cari_isim, il, vade ...) are deliberately absent so that order/customer joins stay unambiguous.';
CREATE INDEX tb_siparis_onay_idx ON dbo.tb_siparis (onaylanmis, kilitli);
CREATE INDEX tb_siparis_cari_idx ON dbo.tb_siparis (cari_kodu, onaylanmis);
CREATE INDEX tb_siparis_tarih_idx ON dbo.tb_siparis (tarih);
CREATE INDEX tb_siparis_entegre_idx ON dbo.tb_siparis (entegre_no) WHERE entegre_no IS NOT NULL;

CREATE TABLE dbo.tb_siparisdetay (
    inckeyno        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    siparis_no      integer NOT NULL REFERENCES dbo.tb_siparis ON DELETE CASCADE,
    sira            integer NOT NULL DEFAULT 0,
    cari_kodu       varchar(35) NOT NULL,
    stok_kodu       varchar(35) NOT NULL,
    miktar          numeric(18,4) NOT NULL,
    brutfiyat       numeric(18,4) NOT NULL DEFAULT 0,
    isk1 numeric(18,4) NOT NULL DEFAULT 0, isk2 numeric(18,4) NOT NULL DEFAULT 0,
    isk3 numeric(18,4) NOT NULL DEFAULT 0, isk4 numeric(18,4) NOT NULL DEFAULT 0,
    isk5 numeric(18,4) NOT NULL DEFAULT 0, isk6 numeric(18,4) NOT NULL DEFAULT 0,
    kdv_orani       numeric(18,4) NOT NULL DEFAULT 20,
    netfiyat        numeric(18,4) NOT NULL DEFAULT 0,
    OZELFIYAT       numeric(18,4) NOT NULL DEFAULT 0,
    sp_not          varchar(280),
    KAYIT_ID        varchar(35),
    GONDEREN_ID     varchar(35),
    kayit_zamani    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_siparisdetay IS 'Order lines: quantity, gross unit price, six line discounts (percent), VAT rate, net unit price, note, who recorded and who sent the line. Product columns (alis_fiat1 ...) are deliberately absent.';
CREATE INDEX tb_siparisdetay_siparis_idx ON dbo.tb_siparisdetay (siparis_no);
CREATE INDEX tb_siparisdetay_stok_idx ON dbo.tb_siparisdetay (stok_kodu);

CREATE TABLE dbo.tb_siparis_temp (
    inckeyno        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    siparis_no      integer NOT NULL,
    stok_kodu       varchar(35) NOT NULL,
    miktar          numeric(18,4) NOT NULL DEFAULT 0,
    kayit_zamani    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_siparis_temp IS 'Order lines transferred to the ERP and not yet shipped; a line leaves when it goes onto a dispatch note.';
CREATE INDEX tb_siparis_temp_idx ON dbo.tb_siparis_temp (siparis_no, stok_kodu);

CREATE TABLE dbo.tb_siparisbakiyeislem (
    inc_key_no          integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    cari_kod            varchar(35) NOT NULL,
    islem_tarih         date NOT NULL DEFAULT CURRENT_DATE,
    stok_kodu           varchar(35) NOT NULL,
    siparis_no          varchar(15) NOT NULL,
    kalan_miktar        numeric(18,4) NOT NULL,
    islem               varchar(10) NOT NULL CHECK (islem IN ('SEVK', 'IPTAL')),
    durum               char(1) NOT NULL DEFAULT 'A' CHECK (durum IN ('A', 'K')),
    ACIKLAMA            varchar(200),
    KAYITID             varchar(35),
    TERMINALNO          integer,
    kapatan_kullanici   varchar(20),
    kapatma_tarihi      timestamp
);
COMMENT ON TABLE dbo.tb_siparisbakiyeislem IS 'Decisions about open ERP order-line balances: ship (SEVK) or cancel (IPTAL), open (A) until staff close them (K). siparis_no is the ERP order number.';
CREATE INDEX tb_siparisbakiyeislem_cari_idx ON dbo.tb_siparisbakiyeislem (cari_kod, durum, islem);
CREATE INDEX tb_siparisbakiyeislem_sip_idx ON dbo.tb_siparisbakiyeislem (siparis_no, stok_kodu);

------------------------------------------------------------------------------------------
-- Finance: documents on the web, cheques, points, payments, visits, collections
------------------------------------------------------------------------------------------

CREATE TABLE dbo.tb_ebelge (
    BELGE_NO    varchar(15) NOT NULL,
    CARI_KOD    varchar(35) NOT NULL,
    UUID        varchar(50) NOT NULL,
    TIP         varchar(20) NOT NULL,
    TARIH       date,
    PRIMARY KEY (BELGE_NO, CARI_KOD)
);
COMMENT ON TABLE dbo.tb_ebelge IS 'Documents that exist at the e-document portal: identifier (UUID) and kind (e-Fatura, e-Arşiv, e-İrsaliye).';

CREATE TABLE dbo.tb_kargotakip (
    BELGE_NO    varchar(15) NOT NULL,
    CARI_KOD    varchar(35) NOT NULL,
    KARGO_FIRMA varchar(50),
    TAKIP_NO    varchar(30),
    KARGOHTML   varchar(300) NOT NULL,
    PRIMARY KEY (BELGE_NO, CARI_KOD)
);
COMMENT ON TABLE dbo.tb_kargotakip IS 'Cargo shipments of documents, with the tracking address the statement''s "Kargo Nerede" link opens.';

CREATE TABLE dbo.tb_ceksenet (
    INCKEYNO    integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    CARI_KOD    varchar(35) NOT NULL,
    EVRAK_TIPI  varchar(20) NOT NULL,
    EVRAKNO     varchar(20) NOT NULL,
    SERINO      varchar(20),
    VADETARIH   date NOT NULL,
    ASIL_BORCLU varchar(100),
    TUTAR       numeric(18,4) NOT NULL,
    EVRAK_BILGI varchar(100),
    CIRO_TARIH  date,
    CIRO_ISIM   varchar(100),
    DURUM       char(1) NOT NULL DEFAULT 'B' CHECK (DURUM IN ('B', 'T', 'K')),
    KAYIT_TARIHI date NOT NULL DEFAULT CURRENT_DATE
);
COMMENT ON TABLE dbo.tb_ceksenet IS 'Cheques (Çek) and promissory notes (Senet) received from customers: DURUM B pending, T collected, K returned unpaid.';
CREATE INDEX tb_ceksenet_cari_idx ON dbo.tb_ceksenet (CARI_KOD, DURUM, VADETARIH);

CREATE TABLE dbo.tb_puan (
    INCKEYNO    integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    CARI_KOD    varchar(35) NOT NULL,
    TARIH       date NOT NULL,
    BELGE_NO    varchar(15),
    ACIKLAMA    varchar(100),
    PUAN        numeric(18,2) NOT NULL
);
COMMENT ON TABLE dbo.tb_puan IS 'Loyalty points earned (or spent, negative) by customers.';
CREATE INDEX tb_puan_cari_idx ON dbo.tb_puan (CARI_KOD, TARIH);

CREATE TABLE dbo.tb_bankahesap (
    INCKEYNO    integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    banka_adi   varchar(50) NOT NULL,
    subesi      varchar(50),
    hesap_no    varchar(30),
    iban_no     varchar(34),
    aciklama    varchar(100),
    SIRA        integer NOT NULL DEFAULT 0
);
COMMENT ON TABLE dbo.tb_bankahesap IS 'The distributor''s bank accounts shown to customers.';

CREATE TABLE dbo.tb_primoran (
    PLASIYER_KODU   varchar(20) NOT NULL DEFAULT '',
    TIPI            varchar(20) NOT NULL,
    ORAN            numeric(9,4) NOT NULL,
    PRIMARY KEY (PLASIYER_KODU, TIPI)
);
COMMENT ON TABLE dbo.tb_primoran IS 'Premium rates (percent) of sales representatives per kind (Satis Prim on invoices, Tahsilat Prim on collections); PLASIYER_KODU '''' is the default rate.';

CREATE TABLE dbo.tb_snlps_digerodemesistemleri (
    ID          integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    ISAKTIF     integer NOT NULL DEFAULT 0,
    SISTEM_ADI  varchar(50) NOT NULL UNIQUE,
    URL         varchar(300)
);
COMMENT ON TABLE dbo.tb_snlps_digerodemesistemleri IS 'Further payment systems the card-payment page can send to (ISAKTIF 1 = in use).';

CREATE TABLE dbo.tb_snlps_odemeistek (
    ODEMENO         integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    CARI_KOD        varchar(35) NOT NULL,
    PLASIYERMI      char(1) NOT NULL DEFAULT 'H',
    PLASIYER_KODU   varchar(20),
    TERMINALNO      integer,
    TUMU            boolean NOT NULL DEFAULT false,
    SIPARIS_NOT     varchar(280),
    SEVKTIPI        varchar(50),
    SEVKFIRMA       varchar(50),
    GONDEREN_ID     varchar(35),
    NAKLIYE         boolean NOT NULL DEFAULT false,
    SUBE_KODU       integer,
    DEPO_KODU       integer,
    TUTAR           numeric(18,4) NOT NULL DEFAULT 0,
    DURUM           char(1) NOT NULL DEFAULT 'B' CHECK (DURUM IN ('B', 'O', 'I')),
    SIPARIS_NO      integer,
    KAYIT_ZAMANI    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_snlps_odemeistek IS 'Payment requests registered before the card-payment page: the basket scope and order data to use once paid; DURUM B waiting, O paid (SIPARIS_NO the order made), I abandoned.';
CREATE INDEX tb_snlps_odemeistek_cari_idx ON dbo.tb_snlps_odemeistek (CARI_KOD, KAYIT_ZAMANI);

CREATE TABLE dbo.tb_snlps_odemeistekdetay (
    ODEMENO     integer NOT NULL REFERENCES dbo.tb_snlps_odemeistek ON DELETE CASCADE,
    STOK_KODU   varchar(35) NOT NULL,
    MIKTAR      numeric(18,4) NOT NULL,
    TUTAR       numeric(18,4) NOT NULL DEFAULT 0,
    SEPET_INCKEYNO integer,
    PRIMARY KEY (ODEMENO, STOK_KODU)
);
COMMENT ON TABLE dbo.tb_snlps_odemeistekdetay IS 'The basket lines a payment request covers, as they were when it was registered.';

CREATE TABLE dbo.tb_snlps_odeme (
    INCKEYNO            integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    ODEMENO             integer REFERENCES dbo.tb_snlps_odemeistek,
    CARI_KOD            varchar(35) NOT NULL,
    PLASIYER_KODU       varchar(20),
    ISLEMTARIHI         timestamp NOT NULL,
    BANKAADI            varchar(50),
    TAKSITSAYISI        integer NOT NULL DEFAULT 1,
    KARTUZERINDEKIISIM  varchar(100),
    CepTelefonu         varchar(20),
    ONAYKODU            varchar(20),
    ISLEMNO             varchar(30),
    KARTNO              varchar(20),
    TUTAR               numeric(18,4) NOT NULL,
    KOMISYONLUTUTAR     numeric(18,4) NOT NULL,
    IPADRES             varchar(45),
    IS3D                boolean NOT NULL DEFAULT true,
    BASARILI            boolean NOT NULL DEFAULT true,
    BILDIRILDI          boolean NOT NULL DEFAULT false
);
COMMENT ON TABLE dbo.tb_snlps_odeme IS 'Card payments made on the virtual-POS page: bank, instalments, card holder, masked card number, provision code, amount and amount with commission; BILDIRILDI once office staff were alerted.';
CREATE INDEX tb_snlps_odeme_cari_idx ON dbo.tb_snlps_odeme (CARI_KOD, ISLEMTARIHI);
CREATE INDEX tb_snlps_odeme_tarih_idx ON dbo.tb_snlps_odeme (ISLEMTARIHI);

CREATE TABLE dbo.tb_iadeistek (
    IADENO      integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    CARI_KOD    varchar(35) NOT NULL,
    ROLE        varchar(20),
    KULLID      varchar(35),
    KULLISIM    varchar(100),
    PLASIYERMI  boolean NOT NULL DEFAULT false,
    KAYIT_ZAMANI timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_iadeistek IS 'Entry requests for the returns web site; the number is passed to the site.';

CREATE TABLE dbo.tb_ziyaret (
    INCKEYNO    integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    cari_kod    varchar(35) NOT NULL,
    tarih       date NOT NULL,
    giristarih  timestamp DEFAULT CURRENT_TIMESTAMP,
    cikistarih  timestamp,
    notlar      text,
    UNIQUE (cari_kod, tarih)
);
COMMENT ON TABLE dbo.tb_ziyaret IS 'Sales-representative visits: one per customer and day, with entry/exit times and notes (the representative is the customer''s).';
CREATE INDEX tb_ziyaret_tarih_idx ON dbo.tb_ziyaret (tarih);

CREATE TABLE dbo.tb_tahsilatlistesi (
    TL_INCKEYNO         integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    TL_CARIKOD          varchar(35) NOT NULL,
    TL_TARIH            date NOT NULL DEFAULT CURRENT_DATE,
    TL_TAHSILATSEKLI    varchar(20) NOT NULL,
    TL_VADE             date,
    TL_MIKTAR           numeric(18,4) NOT NULL CHECK (TL_MIKTAR <> 0),
    TL_NOT              varchar(250),
    TL_KAYDEDEN         varchar(20),
    TL_KAYIT_ZAMANI     timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_tahsilatlistesi IS 'Collections recorded by representatives during visits: kind (Nakit, Çek, Senet, Havale, K.Kartı, Taksitli K.Kartı, Virman), due date, amount (may be negative), note.';
CREATE INDEX tb_tahsilatlistesi_cari_idx ON dbo.tb_tahsilatlistesi (TL_CARIKOD, TL_TARIH);
CREATE INDEX tb_tahsilatlistesi_tarih_idx ON dbo.tb_tahsilatlistesi (TL_TARIH);

------------------------------------------------------------------------------------------
-- Content: banners, messages, marquee, notices, catalogues, requests
------------------------------------------------------------------------------------------

CREATE TABLE dbo.tb_banner (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    RESIM           bytea,
    ARAMATEXT       varchar(100),
    MARKA           varchar(30),
    LINK            varchar(300),
    ISLINK          char(1),
    KONUM           char(1) NOT NULL CHECK (KONUM IN ('L', 'R')),
    SIRA            integer NOT NULL DEFAULT 0,
    BASLAMA_ZAMANI  timestamp NOT NULL,
    BITIS_ZAMANI    timestamp NOT NULL
);
COMMENT ON TABLE dbo.tb_banner IS 'Banners of the search page, left (L) or right (R): picture (any format Qt reads; the demo uses BMP), what a double click does (ISLINK A search ARAMATEXT/MARKA, W open LINK), validity from BASLAMA_ZAMANI to the end of the day of BITIS_ZAMANI.';
CREATE INDEX tb_banner_konum_idx ON dbo.tb_banner (KONUM, BITIS_ZAMANI, BASLAMA_ZAMANI);

CREATE TABLE dbo.tb_footer (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    RESIM           bytea,
    ARAMATEXT       varchar(100),
    MARKA           varchar(30),
    LINK            varchar(300),
    ISLINK          char(1),
    SIRA            integer NOT NULL DEFAULT 0,
    BASLAMA_ZAMANI  timestamp NOT NULL,
    BITIS_ZAMANI    timestamp NOT NULL
);
COMMENT ON TABLE dbo.tb_footer IS 'Pictures of the footer band, with the same double-click actions and validity as banners.';
CREATE INDEX tb_footer_zaman_idx ON dbo.tb_footer (BITIS_ZAMANI, BASLAMA_ZAMANI);

CREATE TABLE dbo.tb_reklam (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    TIP             char(1) NOT NULL DEFAULT 'M' CHECK (TIP IN ('M', 'R')),
    ACIKLAMA        text,
    RESIM           bytea,
    KANAL           smallint NOT NULL DEFAULT 1 CHECK (KANAL IN (1, 2)),
    YERI            char(1) NOT NULL DEFAULT 'P' CHECK (YERI IN ('A', 'P', 'H')),
    HEDEF           char(1) NOT NULL DEFAULT 'H' CHECK (HEDEF IN ('C', 'P', 'H')),
    CARI_KOD        varchar(35),
    PLASIYER_KODU   varchar(20),
    TERMINAL_NO     integer,
    TEKRAR_DAKIKA   integer NOT NULL DEFAULT 0,
    BASLAMA_ZAMANI  timestamp NOT NULL,
    BITIS_ZAMANI    timestamp NOT NULL
);
COMMENT ON TABLE dbo.tb_reklam IS 'Messages pushed to users: text (M) or PNG picture (R); KANAL 1 the login/periodic channel, 2 the second periodic channel; YERI A at login, P periodic, H both; HEDEF C customers, P representatives, H everyone, optionally narrowed to one customer, representative or terminal; TEKRAR_DAKIKA repeats a channel-2 message after that many minutes; valid between the two times.';
CREATE INDEX tb_reklam_zaman_idx ON dbo.tb_reklam (KANAL, BITIS_ZAMANI);

CREATE TABLE dbo.tb_reklamdetay (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    REKLAM_ID       integer NOT NULL,
    TERMINAL_NO     integer NOT NULL,
    MUSTERI_ID      varchar(35) NOT NULL,
    GOSTERIM_ZAMANI timestamp DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_reklamdetay IS 'When a periodic message was last shown to an addressee (customer or representative code) on a terminal; GOSTERIM_ZAMANI NULL: a channel-2 message handed out and not yet shown.';
CREATE INDEX tb_reklamdetay_idx ON dbo.tb_reklamdetay (REKLAM_ID, TERMINAL_NO, MUSTERI_ID);

CREATE TABLE dbo.tb_yuruyenyazi (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    YAZI            varchar(500) NOT NULL,
    SURE            integer NOT NULL DEFAULT 15,
    HEDEF           char(1) NOT NULL DEFAULT 'H' CHECK (HEDEF IN ('C', 'P', 'H')),
    CARI_KOD        varchar(35),
    PLASIYER_KODU   varchar(20),
    SIRA            integer NOT NULL DEFAULT 0,
    BASLAMA_ZAMANI  timestamp NOT NULL,
    BITIS_ZAMANI    timestamp NOT NULL
);
COMMENT ON TABLE dbo.tb_yuruyenyazi IS 'Scrolling texts above the search results: text, seconds on screen, addressees (as for messages), validity.';

CREATE TABLE dbo.tb_plasiyerbildirim (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    BASLIK          varchar(100) NOT NULL,
    ACIKLAMA        text,
    PLASIYER_KODU   varchar(20),
    BASLAMA_ZAMANI  timestamp NOT NULL,
    BITIS_ZAMANI    timestamp NOT NULL
);
COMMENT ON TABLE dbo.tb_plasiyerbildirim IS 'Notices for sales representatives (all of them when PLASIYER_KODU is empty).';

CREATE TABLE dbo.tb_katalog (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    katalogisim     varchar(100) NOT NULL,
    katalogadres    varchar(300) NOT NULL,
    SIRA            integer NOT NULL DEFAULT 0
);
COMMENT ON TABLE dbo.tb_katalog IS 'Product catalogues on the web: name and address.';

CREATE TABLE dbo.tb_isteksikayet (
    INCKEYNO        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    CARI_KOD        varchar(35) NOT NULL,
    KAYITID         varchar(35) NOT NULL,
    MESSAGE         text NOT NULL,
    KAYIT_ZAMANI    timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP
);
COMMENT ON TABLE dbo.tb_isteksikayet IS 'Requests and complaints users write to the distributor.';
CREATE INDEX tb_isteksikayet_cari_idx ON dbo.tb_isteksikayet (CARI_KOD, KAYIT_ZAMANI);

-- Substring search over codes, names and original numbers (only with pg_trgm).
DO $$
DECLARE sema text;
BEGIN
  SELECT n.nspname INTO sema FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
   WHERE e.extname = 'pg_trgm';
  IF sema IS NOT NULL THEN
    EXECUTE format('CREATE INDEX tb_stoksabit_arama_trgm_idx ON dbo.tb_stoksabit USING gin '
                   '(ARAMA_KODU %1$I.gin_trgm_ops, ARAMA_URETICI %1$I.gin_trgm_ops, ARAMA_ADI %1$I.gin_trgm_ops)', sema);
    EXECUTE format('CREATE INDEX tb_stokoem_arama_trgm_idx ON dbo.tb_stokoem USING gin (ARAMA_OEM %I.gin_trgm_ops)', sema);
  END IF;
END
$$;
