/*
 * Fills the program's settings and the main window's effects from the single server settings row,
 * and reads a currency rate and the list of shipping places. SunucuAyarlari runs the query, wraps
 * the current row in AyarSatiri, and copies columns one by one into TProperties or AyarEtkileri.
 * Some values go into both, and the banner repeat count feeds three fields. The two lookups stand
 * alone: each runs its own Query on the given Database and maps the rows to plain values.
 */
#include "sunucuayarlari.h"

#include "textcodec.h"
#include "tproperties.h"
#include "db/query.h"

namespace b2b {

namespace {

/** The settings row read by column name; each read throws when the column is missing. */
class AyarSatiri
{
public:
    // Keeps only a reference to the query, so each read sees whatever row q is on. It must not
    // outlive q, and SunucuAyarlari builds it only after next() has found the row.
    explicit AyarSatiri(const Query &q) : mQ(q) {}

    QString metin(const char *sutun) const { return mQ.text(QLatin1String(sutun)); }
    int sayi(const char *sutun) const { return mQ.integer(QLatin1String(sutun)); }
    double tutar(const char *sutun) const { return mQ.real(QLatin1String(sutun)); }
    bool bit(const char *sutun) const { return mQ.bit(QLatin1String(sutun)); }
    bool eFlag(const char *sutun) const { return mQ.eFlag(QLatin1String(sutun)); }
    QByteArray veri(const char *sutun) const { return mQ.value(QLatin1String(sutun)).toByteArray(); }
    // A SQL NULL gives an empty optional, so the window keeps its default colour. Any other value
    // goes through toUInt, which gives 0 for a value that does not convert.
    std::optional<quint32> renk(const char *sutun) const
    {
        const QVariant deger = mQ.value(QLatin1String(sutun));
        if (deger.isNull())
            return std::nullopt;
        return deger.toUInt();
    }

private:
    const Query &mQ;
};

} // namespace

bool SunucuAyarlari(Database &db, TProperties &p, AyarEtkileri &e)
{
    // Every column is selected and the reads below pick them by name, so the column order of
    // tb_ayarlar does not matter.
    Query q(db, QStringLiteral("select * from tb_ayarlar"), CommandTimeout::RunTime);
    q.exec();
    // An empty table returns before any field is touched, so props and etkiler keep their earlier
    // values. When there are several rows, only the first is read.
    if (!q.next())
        return false;
    const AyarSatiri s(q);

    // The row's order, one column at a time: a failure leaves what came before in place.
    p.katalogAdresi = s.metin("teccat_adres");
    e.ISKATALOG = s.bit("ISKATALOG");
    e.KATALOG_NAME = s.metin("KATALOG_NAME");
    p.vtHostName = s.metin("VTSUNUCU_ADRES");
    p.vtUserName = s.metin("VTSUNUCU_USER");
    // The password column holds Kodla's encoding; KodCoz turns it back into text, stopping at the
    // first character outside the alphabet.
    p.vtPassword = KodCoz(s.metin("VTSUNUCU_PASSWORD"));
    p.AktarimSirketi = s.metin("vtsunucu_dbase");
    p.websiteadresi = s.metin("WEBADRESI");
    p.SeriNo = s.metin("SERINO");
    p.Versiyon = s.metin("VERSIYON");
    p.YaziHizi = s.sayi("YAZIHIZI");
    p.IskKolon1 = s.metin("ISK1NAME");
    p.IskKolon2 = s.metin("ISK2NAME");
    p.IskKolon3 = s.metin("ISK3NAME");
    p.IskKolon4 = s.metin("ISK4NAME");
    p.IskKolon5 = s.metin("ISK5NAME");
    p.IskKolon6 = s.metin("ISK6NAME");
    p.IskKolon7 = s.metin("ISK7NAME");
    p.KmpIskontosu = s.metin("KMPISKONTOSU");
    p.CepIsk = s.metin("CEPISKNAME");
    p.DovizVisible = s.bit("DOVIZ_ISVISIBLE");
    p.IsHesapPassword = s.bit("HDOKUM_ISPASSWORD");
    p.IsIrsaliye = s.bit("ISIRSALIYE");
    p.FaturaKilit = s.bit("FATURA_KILIT");
    p.IsSepetSorgu = s.bit("ISSEPETSORGU");
    p.IsPrintCheck = s.bit("ISPRINTCHECK");
    p.FaturaMesaj = s.metin("FATURA_MESAJ");
    p.TumKilit = s.bit("TUM_KILIT");
    p.TumMesaj = s.metin("TUM_MESAJ");
    p.Company = s.metin("PRG_BASLIK");
    p.MinSiparisGelsin = s.bit("ISMINSIPARIS");
    p.IsPlasiyerChange = s.bit("ISPLSCHANGE");
    p.SiparisLimitAktif = s.bit("IS_SIPARISLIMIT");
    p.KargoLimitAktif = s.bit("IS_KARGOLIMIT");
    p.SiparisLimitMesaj = s.metin("SIPARIS_LIMITMESAJ");
    p.KargoLimitMesaj = s.metin("KARGO_LIMITMESAJ");
    p.SiparisLimitTutar = s.tutar("SIPARIS_LIMITTUTAR");
    p.KargoLimitTutar = s.tutar("KARGO_LIMITTUTAR");
    p.Yaslandirma = s.bit("YASLANDIRMA");
    p.IrsaliyeOzelBasim = s.bit("IRSALIYE_OZELDIZAYN");
    p.KdvDahil = s.bit("KDVDAHIL");
    p.SiparisBakiyeGorunsun = s.bit("ISSIPARISBAKIYE");
    p.WebOem = s.bit("WEBOEM");
    p.BannerSure = s.sayi("BANNER_SURE");
    // Banners refresh no more often than every hundred turns.
    p.BannerLeftTekrar = std::max(s.sayi("BANNER_TEKRAR"), 100);
    p.BannerRightTekrar = p.BannerLeftTekrar;
    p.FootherTekrar = p.BannerLeftTekrar;
    p.YYaziTekrar = s.sayi("YAZI_TEKRAR");
    p.Vade_UyariSistemi = s.bit("VADE_UYARI");
    p.Vade_AltLimit = s.tutar("VADE_ALTLIMIT");
    p.Vade_GecmisGun = s.sayi("VADE_GECMISGUN");
    p.Vade_Mesaj = s.metin("VADE_MESAJ");
    p.BakiyeTakibi = s.bit("ISBAKIYETAKIBI");
    p.KalemNot = s.bit("ISKALEMNOT");
    p.CokluCari = s.bit("COKLUCARI");
    p.ProjeKodu = s.metin("PROJE_KODU");
    p.ProjeAktif = s.bit("IS_PROJE");
    p.AktarimTipi = s.metin("AKTARIM_TIPI");
    p.DekSeriNo = s.metin("DEK_SERINO");
    p.AktarimAktif = s.bit("IS_AKTARIM");
    p.MuadilVarYok = s.bit("MUADILVARYOK");
    p.EkrarKarartma = s.bit("EKRAN_KARARTMA");
    p.MuadilUygulama = s.bit("MUADIL_AYRIEKRAN");
    p.YoksaMuadilGoster = s.bit("YOKSA_MUADILGOSTER");
    e.PRG_BILGI = s.metin("PRG_BILGI");
    p.IsCokluSube = s.bit("IS_COKLUSUBE");
    p.PuanUygulamasi = s.bit("PUAN_AKTIF");
    p.PuanDeger = s.bit("PUAN_URUN");
    p.MuadilCokluEkleme = s.bit("MUADILCOKLUEKLEME");
    p.SiparisDegisim = s.bit("SIPARIS_DEGISIM");
    p.SiparisIskontoDegistiremesin = s.bit("SIPARIS_ISKONTODEGISTIREMESIN");
    p.PosExternal = s.bit("SANALPOS_EXTERNAL");
    p.IadeAktif = s.bit("IADE_AKTIF");
    // The window effect copies the property rather than reading the column again, so both hold the
    // value of one read.
    e.IADE_AKTIF = p.IadeAktif;
    p.CekSenetBugunUyari = s.bit("CEKSENET_BUGUN_UYARI");
    p.IadeUrl = s.metin("IADEURL");
    p.SepetRehber_HizliCari = s.bit("SEPET_HIZLICARI");
    p.AylikBorcGoster = s.bit("AYLIKBORC_GOSTER");
    p.StokDurum = s.sayi("STOKBAKIYECOLON");
    p.StokDurumCaption = s.metin("STOKBAKIYECAPTION1");
    p.StokDurumCaption1 = s.metin("STOKBAKIYECAPTION2");
    p.StokDurumCaption2 = s.metin("STOKBAKIYECAPTION3");
    p.StokDurumCaption3 = s.metin("STOKBAKIYECAPTION4");
    p.KampanyaSekmesi = s.bit("ISKAMPANYA");
    p.KampanyaWeAdres = s.metin("KAMPANYA_ADRES");
    p.DuyuruWebAdres = s.metin("DUYURU_ADRES");
    e.SEPET_KARSILANABILIR = s.bit("SEPET_KARSILANABILIR");
    p.YoldaSiparisMiktari = s.bit("IS_YOLDASIPMIKTARI");
    e.KATALOG_GORUNUM = s.bit("KATALOG_GORUNUM");
    e.RENK1 = s.renk("RENK1");
    e.RENK2 = s.renk("RENK2");
    e.RENK3 = s.renk("RENK3");
    p.SanalPos = s.bit("SANALPOS_ISACTIVE");
    p.SanalPosUrl = s.metin("SANALPOS_WEB_ADRESYENI");
    p.SeriOtomatik = s.eFlag("SERIOTOGELSIN");
    p.MuhasebeOnay = s.eFlag("MUHASEBEONAY");
    p.Yaslandirma = s.eFlag("YASLANDIRMACIKSIN");
    e.MUSTERIISIM = s.eFlag("MUSTERIISIM");
    e.YURUYENYAZI = s.eFlag("YURUYENYAZI");
    e.POS_IMAGE = s.veri("POS_IMAGE");
    p.FooterIsActive = s.eFlag("ALTBANNER");
    e.ALTBANNER = p.FooterIsActive;
    e.FIYATSEKMESI = s.eFlag("FIYATSEKMESI");
    p.MuadilGelsin = s.eFlag("MUADILGELSIN");
    p.SiparisUyarisi = s.eFlag("SIPARIS_UYARISI");
    e.USTBANNER = s.eFlag("USTBANNER");
    return true;
}

double DovizKuru(Database &db, int dovizId)
{
    Query q(db, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    q.bind(QStringLiteral("DOVIZ_ID"), dovizId).exec();
    // Only the first matching row is used. No row gives 0, which callers cannot tell apart from a
    // stored rate of 0.
    return q.next() ? q.real(QStringLiteral("DOVIZ_DEGER")) : 0;
}

QList<SevkSubesi> SevkSubeleri(Database &db, bool cokluSube)
{
    // With several branches, every row of TB_SUBELER becomes a choice. Otherwise the same three
    // columns come from the settings table, giving the settings row's own branch.
    Query q(db, cokluSube ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                          : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    q.exec();
    QList<SevkSubesi> subeler;
    while (q.next()) {
        const QString depo = q.text(QStringLiteral("DEPO_KODU"));
        // value joins the two codes with nothing between them, so SUBE_KODU "01" and DEPO_KODU "3"
        // give "013" with tag 3. A DEPO_KODU that is not a whole number gives tag 0.
        subeler.append({q.text(QStringLiteral("SUBE_ADI")), q.text(QStringLiteral("SUBE_KODU")) + depo, depo.toInt()});
    }
    return subeler;
}

} // namespace b2b
