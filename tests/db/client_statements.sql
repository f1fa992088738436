-- Runs the statements the client issues (in the portable dialect: COALESCE for ISNULL,
-- || for +, CURRENT_TIMESTAMP for GETDATE(), no locking hints) against a demo database,
-- with sample values taken from the data, to prove tables, views and columns line up.
-- Changes are rolled back.   psql -X -v ON_ERROR_STOP=1 -d DBNAME -f tests/db/client_statements.sql
\set ON_ERROR_STOP 1
\pset pager off
SET search_path = dbo, public;
BEGIN;

SELECT '120.01.0001'::text AS cari, 'P01'::text AS pls, 'AC0001'::text AS aynikod \gset
SELECT s.stok_kodu AS stok FROM tb_sepet s WHERE s.cari_kodu = :'cari' ORDER BY s.inckeyno LIMIT 1 \gset
SELECT coalesce(min(e.KOD), '') AS resimli FROM TBLEVRAK e \gset
SELECT coalesce(min(d.tamamlayici_id), 0) AS tamid, coalesce(min(d.stok_kodu), '') AS tamstok FROM tb_tamamlayici_urundetay d \gset
SELECT coalesce(min(STOK_KODU), '') AS oncekili FROM tb_stoksabit WHERE ONCEKI_KOD IS NOT NULL \gset
SELECT t.FISNO AS fisno, t.STHAR_CARIKOD AS fiscari, t.STOK_KODU AS fisstok, t.STRA_SIPKONT AS fiskont, t.SUBE_KODU AS fissube
  FROM TBLSIPATRA t WHERE t.FISNO = 'S00000000000004' AND t.STRA_SIPKONT = 1 \gset
SELECT f.FATIRS_NO AS irsno, f.CARI_KODU AS irscari FROM TBLFATUIRS f WHERE f.FTIRSIP = '3' ORDER BY f.FATIRS_NO LIMIT 1 \gset
SELECT f.FATIRS_NO AS fatno, f.CARI_KODU AS fatcari, f.TARIH AS fattarih, f.SUBE_KODU AS fatsube
  FROM TBLFATUIRS f WHERE f.FTIRSIP = '1' AND f.CARI_KODU = :'cari' ORDER BY f.FATIRS_NO LIMIT 1 \gset
SELECT coalesce(min(inc_key_no), 0) AS bakiyeislem FROM tb_siparisbakiyeislem WHERE durum = 'A' \gset
SELECT coalesce(min(inckeyno), 0) AS detaykey FROM tb_siparisdetay WHERE siparis_no = 1 \gset

\echo '--- demo accounts'
SELECT c.cari_kod, c.sifre1 = upper(md5('demo123')) AS demo123_terminal1, c.sifre2 = upper(md5('abc')) AS abc_terminal2
  FROM tb_carisabit c WHERE c.cari_kod = :'cari';
SELECT plasiyer_giris_kodu, KULLANICITIPI, sifre = upper(md5('demo123')) AS demo123 FROM tb_plasiyer
 WHERE plasiyer_giris_kodu IN ('OFIS') OR plasiyer_giris_kodu = 'P01' ORDER BY 1;


\echo '--- login, permissions, profile'
SELECT SONUC, BAGLANTIID AS giris_id FROM ap_LoginKontrolNew(:'cari', dbo.af_SifreOzeti('demo123'), 1, false, false,
       'HDD-1', 'CPU-1', 'PRD-1', '88.1.2.3', '192.168.1.10') \gset
SELECT SONUC, PLSKODU, KULLANICITIPI FROM ap_LoginKontrolNew(:'pls', dbo.af_SifreOzeti('demo123'), 1, true, true,
       '', '', '', '', '');
SELECT * FROM ap_CariYetkiGetir(:'cari', 1);
SELECT * FROM ap_Logout(:giris_id);
select * from VW_CARI where cari_kod = :'cari';
SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR;
select sifre from tb_plasiyer where plasiyer_giris_kodu = :'pls';
update tb_plasiyer set sifre = upper(md5('yeni1')) where plasiyer_giris_kodu = :'pls';
select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 from tb_carisabit where cari_kod = :'cari';
update tb_carisabit set sifre3 = upper(md5('yeni3')) where cari_kod = :'cari';

\echo '--- settings (every column the load reads)'
SELECT teccat_adres, ISKATALOG, KATALOG_NAME, VTSUNUCU_ADRES, VTSUNUCU_USER, VTSUNUCU_PASSWORD, vtsunucu_dbase,
       WEBADRESI, SERINO, VERSIYON, YAZIHIZI, ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME,
       KMPISKONTOSU, CEPISKNAME, DOVIZ_ISVISIBLE, HDOKUM_ISPASSWORD, ISIRSALIYE, FATURA_KILIT, ISSEPETSORGU,
       ISPRINTCHECK, FATURA_MESAJ, TUM_KILIT, TUM_MESAJ, PRG_BASLIK, ISMINSIPARIS, ISPLSCHANGE, IS_SIPARISLIMIT,
       IS_KARGOLIMIT, SIPARIS_LIMITMESAJ, KARGO_LIMITMESAJ, SIPARIS_LIMITTUTAR, KARGO_LIMITTUTAR, YASLANDIRMA,
       IRSALIYE_OZELDIZAYN, KDVDAHIL, ISSIPARISBAKIYE, WEBOEM, BANNER_SURE, BANNER_TEKRAR, YAZI_TEKRAR, VADE_UYARI,
       VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ, ISBAKIYETAKIBI, ISKALEMNOT, COKLUCARI, PROJE_KODU, IS_PROJE,
       AKTARIM_TIPI, DEK_SERINO, IS_AKTARIM, MUADILVARYOK, EKRAN_KARARTMA, MUADIL_AYRIEKRAN, YOKSA_MUADILGOSTER,
       PRG_BILGI, IS_COKLUSUBE, PUAN_AKTIF, PUAN_URUN, MUADILCOKLUEKLEME, SIPARIS_DEGISIM,
       SIPARIS_ISKONTODEGISTIREMESIN, SANALPOS_EXTERNAL, IADE_AKTIF, CEKSENET_BUGUN_UYARI, IADEURL, SEPET_HIZLICARI,
       AYLIKBORC_GOSTER, STOKBAKIYECOLON, STOKBAKIYECAPTION1, STOKBAKIYECAPTION2, STOKBAKIYECAPTION3,
       STOKBAKIYECAPTION4, ISKAMPANYA, KAMPANYA_ADRES, DUYURU_ADRES, SEPET_KARSILANABILIR, IS_YOLDASIPMIKTARI,
       KATALOG_GORUNUM, RENK1, RENK2, RENK3, SANALPOS_ISACTIVE, SANALPOS_WEB_ADRESYENI, SERIOTOGELSIN, MUHASEBEONAY,
       YASLANDIRMACIKSIN, MUSTERIISIM, YURUYENYAZI, length(POS_IMAGE) AS pos_image_bytes, ALTBANNER, FIYATSEKMESI,
       MUADILGELSIN, SIPARIS_UYARISI, USTBANNER
  FROM tb_ayarlar \gx
select count(*) AS ayar_satiri from tb_ayarlar;
SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = 2;
SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER;
SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR;
select VERSIYON from tb_ayarlar;

\echo '--- customer selection'
select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI = :'aynikod';
SELECT * FROM TB_PLSKAYIT WHERE KOD = :'pls';
SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE COALESCE(PLASIYER_KODU,'') <> '' GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU);
PREPARE hizlicari AS
SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,$1,720) as GECIKME from VW_CARIBAKIYE WHERE 1=1
AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)
AND CARI_KOD || CARI_ISIM LIKE '%' || $2 || '%'
AND PLASIYER_KODU='P01'
ORDER BY CARI_KOD;
EXECUTE hizlicari(30, 'Güneşli');
SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,30,720) as GECIKME from VW_CARIBAKIYE WHERE 1=1 ORDER BY CARI_KOD;
SELECT * FROM ap_OnlineMusteri(:'pls', 'Altınçark');
SELECT * FROM ap_OnlineMusteri(NULL, 'Altınçark');
SELECT CARI_KOD, CARI_ISIM FROM VW_CARIBAKIYE WHERE 1=1
AND CARI_KOD IN (SELECT o.giriskodu FROM vw_online_baglanti o WHERE o.datname = current_database())
ORDER BY CARI_KOD;

\echo '--- search, grids, hints, details'
SELECT count(*) AS bulunan, min(ARAMA_SIRA) AS ilk FROM ap_Liste('BALATA ÖN', '', :'cari', '1%', '', '', '', '', '', '', ' ', false, false, false);
SELECT STOK_KODU, IMG, length(STOK_IMG) AS resim, STOKICON, LISTE_FIAT, NETMALIYET, KDVNETMALIYET, SIZIN_FIAT, ISKFIAT FROM ap_ListeNew('', '', :'cari', '', '', '', '', '', '', ' (''' || :'resimli' || ''')', '', false, false, true);
INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID)

VALUES(:'cari',1,'[Hızlı Arama]->{FREN} ',12,35.0,1) RETURNING ID, ZAMANI IS NOT NULL AS zamani_var;
select BILGI from TBLSTOKBIL WHERE STOK_KODU = (SELECT min(STOK_KODU) FROM TBLSTOKBIL);
SELECT kl_baslik,kl_carpan,kl_iskcarpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_isk_fiat,kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI from tb_carisabit where cari_kod = :'cari' \gx
SELECT kl_baslik,kl_carpan,kl_iskcarpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_isk_fiat,kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI from tb_plasiyer where plasiyer_giris_kodu = :'pls' \gx
select count(*) from (select * from tb_carisabit where cari_kod = :'cari') x;
select count(*) from (select * from tb_plasiyer where plasiyer_giris_kodu = :'pls') x;
UPDATE tb_carisabit SET kl_baslik='FİYATINIZ', kl_carpan=1.1, kl_iskcarpan=1, kl_resim=1, kl_stok_kodu=1, kl_stok_adi=1,
  kl_marka=1, kl_arac=0, kl_birim=1, kl_min_siparisadet=1, kl_stok_durumu=1, kl_bakiye=1, kl_liste_fiyati=1,
  kl_ureticikodu=1, kl_stoknot=1, kl_isk1=1, kl_isk2=1, kl_isk3=1, kl_isk4=0, kl_isk5=0, kl_isk6=0, kl_isk7=0,
  kl_net_maliyet=1, kl_kdv_dahil_net_maliyet=1, kl_sizin_fiyatiniz=1, kl_isk_fiat=0, kl_muadil=1, kl_tamamlayici=1,
  kl_kampanya_fiyati=0, kl_rafkodu=1, kl_kampanya=1, kl_dovizfiat=0, kl_doviztipi=0, KL_KOLIADEDI=1 WHERE cari_kod = :'cari';
UPDATE tb_plasiyer SET kl_baslik='FİYATINIZ', kl_carpan=1.1, kl_iskcarpan=1, kl_resim=1, kl_stok_kodu=1, kl_stok_adi=1,
  kl_marka=1, kl_arac=0, kl_birim=1, kl_min_siparisadet=1, kl_stok_durumu=1, kl_bakiye=1, kl_liste_fiyati=1,
  kl_ureticikodu=1, kl_stoknot=1, kl_isk1=1, kl_isk2=1, kl_isk3=1, kl_isk4=0, kl_isk5=0, kl_isk6=0, kl_isk7=0,
  kl_net_maliyet=1, kl_kdv_dahil_net_maliyet=1, kl_sizin_fiyatiniz=1, kl_isk_fiat=0, kl_muadil=1, kl_tamamlayici=1,
  kl_kampanya_fiyati=0, kl_rafkodu=1, kl_kampanya=1, kl_dovizfiat=0, kl_doviztipi=0, KL_KOLIADEDI=1 WHERE plasiyer_giris_kodu = :'pls';
SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)
AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))
AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))
AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=(SELECT min(STOK_KODU) FROM TBLSIPATRA WHERE STHAR_GCKOD = 'G')
GROUP BY STOK_KODU;
SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)
AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))
AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))
AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU = :'fisstok'
GROUP BY STOK_KODU;
SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI, length(BILGI) AS bayt FROM TBLEVRAK  WHERE KOD = :'resimli';
select * from vw_tamamlayici_grupstok where stok_kodu = :'tamstok';
select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id = :tamid;
SELECT MARKA FROM VW_LISTE where COALESCE(MARKA,'')<>'' GROUP BY MARKA order by MARKA;
SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI = :'aynikod';
SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC;
SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :'oncekili';

\echo '--- basket and follow list'
SELECT inckeyno,miktar,kayit_id,cep_isk,sp_not,OZELFIYAT from tb_sepet where stok_kodu = :'stok' and cari_kodu = :'cari';
SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu = :'stok' and cari_kodu = :'cari';
SELECT * FROM ap_StokBilgiGetir(:'stok', :'cari');
SELECT * FROM ap_BekleyenSiparisMiktar(:'fisstok', :'fiscari');
SELECT * FROM ap_StokDigerSepetMiktar(:'stok', :'cari');
SELECT * FROM ap_GetStokBilgi((SELECT min(STOK_KODU) FROM tb_stoksabit WHERE STOK_NOTU <> ''));
SELECT * FROM ap_TedarikciStokAciklama((SELECT min(STOK_KODU) FROM tb_tedarikcistok), true);
insert into tb_sepet
(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)
values
(:'cari', :'fisstok', 2, 'H', '', 1, 0, :'cari', '', 0)
on conflict (cari_kodu,stok_kodu) do update set
miktar=excluded.miktar,cep_isk=excluded.cep_isk,plasiyermi=excluded.plasiyermi,
plasiyer_kodu=excluded.plasiyer_kodu,terminal_no=excluded.terminal_no,
kayit_id=excluded.kayit_id,sp_not=excluded.sp_not,OZELFIYAT=excluded.OZELFIYAT
RETURNING inckeyno, sp_onay, kayit_zamani IS NOT NULL AS zaman_var \gset yeni_
update tb_sepet set
miktar=4,
cep_isk=2.5,
plasiyermi='E',
plasiyer_kodu='P01',
terminal_no=1,
kayit_id='P01',
sp_not ='Not',
OZELFIYAT =0
where
inckeyno = :yeni_inckeyno;
update tb_sepet set sp_onay=0 where cari_kodu = :'cari';
update tb_sepet set sp_onay=1 where cari_kodu = :'cari' and plasiyermi='H' and plasiyer_kodu='' and terminal_no=1;
update tb_sepet set sp_onay=1 where inckeyno = :yeni_inckeyno;
SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = :'cari' AND PLASIYER_KODU = :'pls';
select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU from tb_stoktakiplistesi,vw_liste
 where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu and cari_kodu = :'cari' and stok_durum IN ('1VAR','2KRT');
SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU = :'cari' AND STOK_KODU = :'stok';
INSERT INTO tb_stoktakiplistesi (CARI_KODU,STOK_KODU,MIKTAR) VALUES (:'cari', :'stok', 3) RETURNING INCKEYNO \gset takip_
DELETE FROM tb_stoktakiplistesi where INCKEYNO = :takip_inckeyno;

\echo '--- orders'
update tb_siparis set kilitli='E',kilit_sifre='abc',kilit_aciklama='Deneme',kilit_kullanici='OFIS' where siparis_no=1;
update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=1;
UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=3;
select CAST((CASE WHEN COALESCE(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BOOLEAN) AS ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,ISNAKLIYE, tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,ADRES1,IL,ILCE, (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam, kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=1 and tb_siparis.cari_kodu=tb_carisabit.cari_kod \gx
select CAST((CASE WHEN COALESCE(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BOOLEAN) AS ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,ISNAKLIYE, tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR, (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam, kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=4 and tb_siparis.cari_kodu=tb_carisabit.cari_kod;
SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC
,case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK
 from tblcahar where cari_kod = :'cari';
select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from tb_siparisdetay,tb_stoksabit where siparis_no=1 and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu;
SELECT sum(brutfiyat*miktar) as Bruttutar,
sum(miktar * brutfiyat * (1-(0.95)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as iskonto,
sum(miktar * brutfiyat * (0.95)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)*(kdv_orani/100)) as kdv,
sum(miktar * brutfiyat * (1-(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as satiriskonto
 from tb_siparisdetay
WHERE cari_kodu = :'cari' and siparis_no=1;
-- the stored totals of the demo orders agree with the window's formula
SELECT s.siparis_no, s.brut_toplam, t.bruttutar, s.iskonto, t.iskonto AS iskonto_hesap, s.kdv, t.kdv AS kdv_hesap, s.genel_toplam
  FROM tb_siparis s CROSS JOIN LATERAL (
    SELECT sum(brutfiyat*miktar) AS bruttutar,
           sum(miktar*brutfiyat*(1-((1-s.genel_isk1o/100)*(1-s.genel_isk2o/100)*(1-s.genel_isk3o/100))*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) AS iskonto,
           sum(miktar*brutfiyat*((1-s.genel_isk1o/100)*(1-s.genel_isk2o/100)*(1-s.genel_isk3o/100))*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)*(kdv_orani/100)) AS kdv
      FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no) t
 WHERE abs(s.brut_toplam - t.bruttutar) > 0.01 OR abs(s.iskonto - t.iskonto) > 0.01 OR abs(s.kdv - t.kdv) > 0.01
 LIMIT 5;
update  tb_siparisdetay set
miktar=3,
ISK1 =10,
ISK2 =0,
ISK3 =0,
ISK4 =0,
ISK5 =0,
ISK6 =0
where
inckeyno = :detaykey;
UPDATE tb_siparis SET brut_toplam = 1, kdv = 0.2, genel_toplam = 1.2, iskonto = 0, genel_isk1t = 0, genel_isk2t = 0, genel_isk3t = 0 WHERE siparis_no = 1;
DELETE FROM tb_siparisdetay where inckeyno = :detaykey;
update tb_siparis set muhasebe_onay='E',onaylayan='MUHASEBE' where siparis_no=1;
update tb_siparis set onaylanmis='S',ONAYLAYAN ='OFIS',ONAY_TARIH =CURRENT_TIMESTAMP where siparis_no=6;
select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=1;

\echo '--- ERP'
SELECT COALESCE(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = 0;
UPDATE tb_siparis SET siparis_yanit = '', onaylanmis = 'E', onay_tarih = CURRENT_TIMESTAMP, aktaran = 'OFIS', entegre = 'E', entegre_no = 'S99999999999999' WHERE siparis_no = 1;
SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,TARVO_VW_STOKSABIT,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = :fissube) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = TARVO_VW_STOKSABIT.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO = :'fisno') ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC \gx
SELECT count(*) AS musteri_satir FROM (
SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,TARVO_VW_STOKSABIT,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :'cari') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = TARVO_VW_STOKSABIT.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :'cari') ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC) x;
SELECT count(*) AS sevk_islem_satir FROM (
SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :'cari') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND (ISLEM = 'SEVK') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :'cari') ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC) x;
SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :'fisno' AND FTIRSIP='6';
SELECT CAST((CASE WHEN COALESCE(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BOOLEAN) AS ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD = :'cari';
SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 FROM TBLFATUEK WHERE FATIRSNO = :'fisno' AND CKOD = :'fiscari' AND FKOD = '6';
SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU;
SELECT SUBE_KODU FROM TB_AYARLAR;
UPDATE tb_siparisbakiyeislem SET durum ='K' ,kapatan_kullanici = 'P01' ,kapatma_tarihi = CURRENT_TIMESTAMP WHERE inc_key_no = :bakiyeislem;
delete from tb_siparis_temp where siparis_no=4 and stok_kodu = :'fisstok';
SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, dbo.TBLFATUIRS.KDV, dbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM, COALESCE(dbo.TBLCASABIT.CARI_ILCE, '') || ' / ' || COALESCE(dbo.TBLCASABIT.CARI_IL, '') AS CARI_ILILCE, dbo.TBLCASABIT.CARI_ADRES,dbo.TBLCASABIT.CARI_TEL, dbo.TBLCASABIT.PLASIYER_KODU, dbo.TBLFATUEK.ACIK4, dbo.TBLFATUEK.ACIK8,dbo.TBLFATUEK.ACIK9,dbo.TBLFATUEK.ACIK10 FROM         dbo.TBLFATUIRS LEFT OUTER JOIN dbo.TBLFATUEK ON dbo.TBLFATUIRS.FTIRSIP = dbo.TBLFATUEK.FKOD AND dbo.TBLFATUIRS.CARI_KODU = dbo.TBLFATUEK.CKOD AND dbo.TBLFATUIRS.FATIRS_NO = dbo.TBLFATUEK.FATIRSNO LEFT OUTER JOIN dbo.TBLCASABIT ON dbo.TBLFATUIRS.CARI_KODU = dbo.TBLCASABIT.CARI_KOD WHERE     (dbo.TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO = :'irsno' AND CARI_KODU = :'irscari' \gx
SELECT    dbo.TBLSTSABIT.STOK_KODU, dbo.TBLSTSABIT.URETICI_KODU,dbo.TBLSTSABIT.STOK_ADI, dbo.TBLSTSABIT.GRUP_KODU AS MARKA, dbo.TBLSTHAR.STHAR_GCMIK,KULL1S AS RAF_KODU,TBLSTHAR.EKALAN AS SATIRNOT,DEPO1+STHAR_GCMIK  AS BAKIYE FROM         dbo.TBLSTSABIT LEFT OUTER JOIN dbo.TBLSTHAR ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTHAR.STOK_KODU LEFT OUTER JOIN dbo.TBLSTSABITEK ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTSABITEK.STOK_KODU LEFT OUTER JOIN dbo.TARVO_VW_STOKBAKIYE ON dbo.TBLSTSABIT.STOK_KODU = dbo.TARVO_VW_STOKBAKIYE.STOK_KODU WHERE   (dbo.TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO = :'irsno' AND STHAR_CARIKOD = :'irscari' ORDER BY KULL1S,STOK_KODU;
SELECT STHAR_SIPNUM FROM TBLSTHAR WHERE STHAR_FTIRSIP='3'  AND  FISNO = :'irsno' AND STHAR_CARIKOD = :'irscari' GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM;
SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :'fisno';
SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = :fissube) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (TBLSIPATRA.FISNO = :'fisno') ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT;
SELECT count(*) AS kapatma_musteri FROM (
SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :'cari') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :'cari') ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT) x;
SELECT count(*) AS iptal_islem_satir FROM (
SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END  AS SIPDURUM,TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1, TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,VW_LISTE.STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE (TBLSIPATRA.SUBE_KODU =0) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND (TBLSIPAMAS.CARI_KODU = :'cari') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND (ISLEM = 'IPTAL') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (STHAR_CARIKOD= :'cari') ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT) x;
SELECT count(*) AS marka_satir FROM (
SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM,TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND (MARKA = 'MOTORİKS') AND (TBLSIPATRA.SUBE_KODU = 0) ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT) x;
UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = CURRENT_TIMESTAMP WHERE FISNO = :'fisno' AND STOK_KODU = :'fisstok' AND STRA_SIPKONT = '1'AND STHAR_ACIKLAMA = :'fiscari' AND STHAR_GCKOD = 'C';
UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :'fisno' AND STOK_KODU = :'fisstok' AND STRA_SIPKONT = '1'AND STHAR_GCKOD = 'C';
SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD = :'cari';
SELECT MARKA FROM VW_MARKA WHERE MARKA = 'ŞAHİNPAR';
INSERT INTO tb_siparisbakiyeislem (cari_kod ,islem_tarih ,stok_kodu ,siparis_no ,kalan_miktar ,islem ,durum ,ACIKLAMA ,KAYITID ,TERMINALNO) VALUES (:'cari', CURRENT_DATE, :'fisstok', :'fisno', 10, 'SEVK', 'A', 'Sepete eklendi.', :'cari', 1);

\echo '--- finance'
SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 from
 tb_carisabit WHERE tb_carisabit.cari_kod = :'cari';
SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI, TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT WHERE TB_CARISABIT.CARI_KOD = TBLFATUIRS.CARI_KODU AND FATIRS_NO = :'fatno' AND CARI_KODU = :'fatcari' AND TARIH = :'fattarih' \gx
SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK WHERE SUBE_KODU = :fatsube AND FKOD = '1' AND FATIRSNO = :'fatno' AND CKOD = :'fatcari';
SELECT * FROM TB_ZIYARET where cari_kod = :'cari' and tarih = CURRENT_DATE;
INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES ('120.01.0002', CURRENT_DATE + 1, CURRENT_TIMESTAMP, NULL, 'Ziyaret') RETURNING INCKEYNO \gset ziyaret_
UPDATE TB_ZIYARET SET cikistarih = CURRENT_TIMESTAMP, notlar = 'Sipariş alındı' WHERE INCKEYNO = :ziyaret_inckeyno;
SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = :'cari' AND TL_TARIH = CURRENT_DATE;
INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN) VALUES(:'cari',CURRENT_DATE,'Çek',CURRENT_DATE + 60,1500.5,'Not','P01') RETURNING TL_INCKEYNO \gset tahsilat_
delete from tb_tahsilatlistesi where tl_inckeyno = :tahsilat_tl_inckeyno;
select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND SISTEM_ADI = 'KALDERPOS';

\echo '--- content'
SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <= CURRENT_TIMESTAMP AND BITIS_ZAMANI >= CURRENT_DATE AND KONUM = 'L';
SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <= CURRENT_TIMESTAMP AND BITIS_ZAMANI >= CURRENT_DATE AND KONUM = 'R';
SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <= CURRENT_TIMESTAMP AND BITIS_ZAMANI >= CURRENT_DATE;
SELECT INCKEYNO, length(RESIM) AS resim, ARAMATEXT, MARKA, LINK, ISLINK FROM ap_GetBannerTr('L', 10);
SELECT INCKEYNO, length(RESIM) AS resim, ARAMATEXT, MARKA, LINK, ISLINK FROM ap_GetFooterTr(0);
SELECT TIP, ACIKLAMA, INCKEYNO, length(RESIM) AS resim FROM ap_GetMessage('', :'cari', 1, 'A');
SELECT tip, ACIKLAMA, inckeyno, length(RESIM) AS resim FROM ap_GetMessage2('', :'cari', 1);
SELECT yazi, sure FROM ap_GetYuruyenYazi('', :'cari');
SELECT BASLIK, ACIKLAMA FROM ap_PlasiyerBildirim();
SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = 2;
SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER;
SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR;
select VERSIYON from tb_ayarlar;
insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)
values(1, 1, :'cari');
UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = CURRENT_TIMESTAMP WHERE REKLAM_ID = 1 AND TERMINAL_NO = 1 AND MUSTERI_ID = :'cari';
INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:'cari', :'cari', 'Deneme mesajı');

\echo '--- tools'
SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT;
UPDATE TB_STOKSABIT SET MUADILID = 99999 WHERE STOK_KODU = :'stok';
UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU = :'stok';
SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama LIMIT 3;
INSERT INTO tb_tamamlayici_urun (aciklama) VALUES ('Yeni Grup') RETURNING TAMAMLAYICI_ID \gset tam_
INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (:tam_tamamlayici_id, :'stok');
SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id = :tam_tamamlayici_id;
SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM tb_tamamlayici_urundetay,tb_stoksabit where  tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id = :tam_tamamlayici_id;
select stok_kodu from tb_stoksabit where stok_kodu = :'stok';
DELETE FROM tb_tamamlayici_urun WHERE TAMAMLAYICI_ID = :tam_tamamlayici_id;
select count(*) from (select * from tb_robot order by d_kelime) x;
select * from tb_robot where d_kelime like '%';
INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('KAMPANA', 'KAMBANA KAMPANE') RETURNING inckeyno \gset robot_
select * from tb_robot where d_kelime = 'KAMPANA';
select * from tb_robot where inckeyno = :robot_inckeyno;
UPDATE tb_robot SET y_kelime = 'KAMBANA' WHERE inckeyno = :robot_inckeyno;
DELETE FROM tb_robot WHERE inckeyno = :robot_inckeyno;

\echo '--- lookups: every field through af_EngChange'
PREPARE rb(text) AS
SELECT cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu,GRUBU FROM VW_CARIBAKIYE where 1=1
 and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange($1,'')
 and dbo.af_EngChange(BAKIYE_R,'') LIKE dbo.af_EngChange('%','')
 AND PLASIYER_KODU='P01' ORDER BY cari_kod;
EXECUTE rb('%güneşli%');
EXECUTE rb('%GUNESLI%');
SELECT stok_kodu,stok_adi,grup_kodu,kod_1,kod_2,MUADIL_GRUP FROM vw_liste where 1=1
 and dbo.af_EngChange(stok_adi,'') LIKE dbo.af_EngChange('%amortisor%','')
 and dbo.af_EngChange(MUADIL_GRUP,'') LIKE dbo.af_EngChange('%','') ORDER BY stok_kodu LIMIT 3;
SELECT stok_kodu FROM vw_liste where 1=1 and dbo.af_EngChange(stok_kodu,'') LIKE dbo.af_EngChange('%şhn%','') ORDER BY stok_kodu LIMIT 3;
SELECT cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR FROM vw_pls_aciksepet where 1=1
 and dbo.af_EngChange(KALEMADET,'') LIKE dbo.af_EngChange('%','') and dbo.af_EngChange(TUTAR,'') LIKE dbo.af_EngChange('%','')
 ORDER BY cari_kodu LIMIT 5;
SELECT cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,GRUBU,KAYITTARIH,KALEMADET,TUTAR FROM vw_musteri_aciksepet where 1=1
 and dbo.af_EngChange(KAYITTARIH,'') LIKE dbo.af_EngChange('%.%','') ORDER BY cari_kodu LIMIT 5;
SELECT sipno,cari_kod,cari_isim,Tarih FROM VW_SIPARIS_TESLIM where 1=1 and dbo.af_EngChange(Tarih,'') LIKE dbo.af_EngChange('%20%','') ORDER BY TARIH DESC LIMIT 5;
SELECT FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH FROM VW_MUSTERI_SIPARIS where 1=1 and dbo.af_EngChange(CARI_KOD,'') LIKE dbo.af_EngChange('%0001%','') ORDER BY TARIH DESC LIMIT 5;
SELECT TAMAMLAYICI_ID,ACIKLAMA FROM TB_TAMAMLAYICI_URUN WHERE 1=1 and dbo.af_EngChange(TAMAMLAYICI_ID,'') LIKE dbo.af_EngChange('%1%','') ORDER BY TAMAMLAYICI_ID LIMIT 5;
SELECT cari_kod,cari_isim,KOSUL_KODU FROM VW_CARI where 1=1 AND AYNICARI <> '' AND AYNICARI = :'aynikod' ORDER BY cari_kod;
SELECT MARKA FROM VW_MARKA where 1=1 and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange('%celik%','');

ROLLBACK;
