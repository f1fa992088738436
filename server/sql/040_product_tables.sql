-- The ordering system's own tables (TB_... / tb_...).
SET search_path = dbo, public;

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
