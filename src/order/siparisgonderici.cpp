/*
 * Turns the basket page's order action into a saved order or a payment request. gonder reloads the
 * user's profile, then runs its checks in a fixed order, stopping at the first that fails. It
 * builds the request and either sends the user to payment or asks for shipping details and saves
 * through SiparisGonderimi::kaydet. On success it clears the note and reopens the basket.
 */
#include "siparisgonderici.h"

#include "siparisgonderimi.h"
#include "tfrmsiparisbilgi.h"

#include "basket/sepetmodeli.h"
#include "basket/sepetsayfasi.h"
#include "core/cariyetkileri.h"
#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "finance/vadekontrolu.h"

#include <QAction>
#include <QDesktopServices>

namespace b2b {

namespace {

/** Designated tenants start the shipping-method list on its second entry. */
const QString kIkinciSevkFirmalari = QStringLiteral("SevkIkinciSecim");

} // namespace

// Parented to the basket page, so it is deleted with it. It acts only when the page's order action
// fires.
SiparisGonderici::SiparisGonderici(SepetSayfasi &sepet, Database &db, const TProperties &props, TProgramUser &user)
    : QObject(&sepet)
    , mSepet(sepet)
    , mDb(db)
    , mProps(props)
    , mUser(user)
{
    connect(&sepet.siparisEylemi(), &QAction::triggered, this, &SiparisGonderici::gonder);
}

void SiparisGonderici::profiliYenile()
{
    // Reloads the customer's flags so the checks below see current values.
    mUser.MusteriYukle(mDb, mUser.CariKodu);
    // A customer's right to order is per terminal; staff have no such restriction.
    if (!mUser.plasiyerMi())
        YetkiYukle(mDb, mUser, mUser.CariKodu, mUser.TerninalNo);
}

void SiparisGonderici::gonder()
{
    // Marks are written as they are ticked: nothing waits to be posted.
    profiliYenile();
    if (!mUser.SiparisGecebilme) {
        MesajGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), MesajTuru::Uyari);
        return;
    }
    const double toplam = mSepet.toplamlar().genelToplam();
    // The minimum order total applies only to customers, not to representatives.
    if (!mUser.plasiyerMi() && mProps.SiparisLimitAktif && toplam < mProps.SiparisLimitTutar) {
        MesajGoster(mProps.SiparisLimitMesaj, MesajTuru::Uyari);
        return;
    }
    bool nakliye = false;
    // The freight limit's switch comes from the user and its amount from the properties. With a
    // limit of 500, a total of 300 asks for confirmation and flags the order for freight.
    if (mUser.KargoLimitAktif && toplam < mProps.KargoLimitTutar) {
        nakliye = true;
        if (!OnayAl(mProps.KargoLimitMesaj))
            return;
    }
    const SevkSubesi yer = mSepet.sevkYeri();
    // With several branches, the chosen shipping branch must be confirmed.
    if (mProps.IsCokluSube && !OnayAl(QStringLiteral("Sipariş ") + yer.caption + QStringLiteral(" geçilecek eminmisiniz?")))
        return;
    // Runs before the lock checks read mUser.Durumu.
    VadeKontrol(mDb, mProps, mUser.CariKodu);
    if (mProps.FaturaKilit && mUser.Durumu == QLatin1String("B")) {
        MesajGoster(mProps.FaturaMesaj, MesajTuru::Uyari);
        return;
    }
    if (mProps.TumKilit && mUser.Durumu == QLatin1String("C")) {
        MesajGoster(mProps.TumMesaj, MesajTuru::Uyari);
        return;
    }
    // A total of 0 means nothing is marked, so no order is built.
    if (toplam == 0) {
        MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), MesajTuru::Uyari);
        return;
    }

    // The branch code is the first character of the chosen entry's value, and the warehouse is its
    // tag. Shipping fields are filled after the dialog.
    SiparisTalebi talep{.kapsam = SepetKapsami::kullanicidan(mUser, mSepet.tumSepet()),
                        .siparisNot = mSepet.notMetni(),
                        .nakliye = nakliye,
                        .subeKodu = yer.value.left(1),
                        .depoKodu = yer.tag,
                        .sevkFirma = {},
                        .sevkTipi = {}};
    // When an amount is due, only a payment request is saved here and no order is recorded.
    if (const std::optional<double> odenecek =
            SiparisGonderimi::odenecekTutar(mDb, mUser.CariKodu, toplam, nakliye, mUser.plasiyerMi())) {
        odemeyeYonlendir(talep, *odenecek);
        return;
    }
    // An empty basket model stops without a message.
    if (mSepet.model().rowCount() == 0)
        return;
    TfrmSiparisBilgi bilgi(SiparisGonderimi::sevkTipleri(mDb, mUser.CariKodu, mUser.plasiyerMi()), mProps.BakiyeTakibi,
                           mProps.ozelFirma(kIkinciSevkFirmalari), mSepet.window());
    // Cancelling the shipping dialog leaves the basket untouched.
    if (bilgi.exec() != QDialog::Accepted)
        return;
    talep.sevkFirma = bilgi.sevkSekli();
    talep.sevkTipi = bilgi.bakiyeTakibi();

    QString mesaj;
    try {
        mesaj = SiparisGonderimi::kaydet(mDb, talep);
    } catch (const DbError &e) {
        // A lost connection is the program's to handle.
        if (e.connectionLost())
            throw;
        // Any other database error is shown with its text, and the basket keeps its contents.
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi ") + e.cumle(), MesajTuru::Uyari);
        return;
    }
    MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj);
    // The note is cleared before the basket is reopened.
    mSepet.notuTemizle();
    mSepet.ac();
}

void SiparisGonderici::odemeyeYonlendir(const SiparisTalebi &talep, double tutar)
{
    // The payment request is saved first, because its number goes into the payment address.
    const int odemeNo = SiparisGonderimi::odemeIstegiKaydet(mDb, talep, tutar);
    MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."));
    // The embedded payment page comes with the virtual-POS page; until then the system browser.
    if (const std::optional<QUrl> adres = SiparisGonderimi::odemeAdresi(mProps.SanalPosUrl, odemeNo))
        QDesktopServices::openUrl(*adres);
    else
        MesajGoster(QStringLiteral("Sanal pos adresi tanımlı değil: ") + mProps.SanalPosUrl, MesajTuru::Uyari);
}

} // namespace b2b
