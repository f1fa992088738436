#pragma once

#include <QString>

#include <functional>

namespace b2b {

class Database;
class TProgramUser;
class TProperties;
class TStokBilgi;
struct SepetSatiri;

/** The warning for a quantity that is not a multiple of the minimum, in every basket writer. */
inline const QString kMinimumKatiMesaji = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
/** A pocket discount above 100 would make the line's price negative. */
inline const QString kNegatifFiyatMesaji = QStringLiteral("İskontolu fiyat sıfırdan küçük olamaz. İskonto en fazla 100 olabilir.");
/** A product the server no longer sells (removed or made inactive); %1 is its code. */
inline const QString kUrunYokMesaji = QStringLiteral("%1 kodlu ürün artık satışta değil. Listeyi yenileyiniz.");
/** The user's line went while the dialog was open: ordered or removed on another terminal. */
inline const QString kSatirGittiSorusu = QStringLiteral(
    "Bu ürünün sepet satırı siz düzenlerken siparişe dönüştürülmüş ya da silinmiş. Ürün sepete yeniden eklensin mi?");
/** The largest quantity a basket line takes. */
constexpr int kEnCokMiktar = 1'000'000;

/**
 * Whether the quantity, rounded up, is a multiple of the minimum, rounded up. A minimum
 * below 1 sets no multiple: any whole quantity is taken.
 */
bool minimumKati(double miktar, double minimum);

/**
 * A basket amount to two decimals, ties to even. The value is read as the decimal it shows
 * (ten places), so 2.675, stored just below in binary, is a tie and gives 2.68.
 */
double ikiHaneYuvarla(double deger);
/** Discounted price: net price less the pocket discount, to two decimals. */
double iskontoluFiyat(double netFiyat, double cepIsk);
/** Pocket discount that turns the net price into fiyat, to two decimals; 0 for a net price of 0. */
double fiyattanIskonto(double netFiyat, double fiyat);

/** The quantity and discount rules of the add-to-basket dialog for one product and user. */
struct SiparisKurallari
{
    /** Typed quantities must be a multiple of it; 0 or less means no such rule (any whole quantity). */
    int minSiparis = 0;
    int koliAdedi = 0;
    QString birim;
    int iskontoKisit = 0;
    /** The user's CepIskKisit: the pocket discount is capped at iskontoKisit. */
    bool cepIskKisit = false;

    static SiparisKurallari urunden(const TStokBilgi &bilgi, const TProgramUser &user);

    /** A quantity that half a package or more would fill up to whole packages. */
    bool koliOnerisi(double miktar) const;
    bool minimumKati(double miktar) const;
    bool iskontoAsimi(double cepIsk) const;

    /** Why a close was refused; the dialog focuses the quantity for the first two. */
    enum class Ret { Yok, Miktar, MinimumKati, Iskonto };
    struct Kapanis
    {
        Ret ret = Ret::Yok;
        /** The quantity to store when nothing was refused. */
        double miktar = 0;
    };
    /**
     * The close rules in their order: quantity, minimum multiple, discount limit, a discount
     * above 100 (a negative price), then the package question. Warnings and the question go through the message service.
     */
    Kapanis kapat(double miktar, double cepIsk) const;
};

/** What the user confirmed in the dialog. */
struct SepetGirdisi
{
    double miktar = 0;
    double cepIsk = 0;
    QString satirNot;
    double ozelFiyat = 0;
};

/** "Already in the basket": who entered the customer's line of the product and its quantity. */
QString sepetteVarMesaji(const SepetSatiri &satir);

/**
 * Writes a basket line as the user confirmed it: the insert when inckeyno is 0, else the
 * update of that line. What other users did meanwhile is never overwritten without the
 * user's word: a line that appeared is shown with who entered it and replaced only on
 * "yes"; a line that went (ordered or removed) is added again only on "yes". False when
 * nothing was written.
 */
bool sepetSatiriniYaz(Database &db, SepetSatiri satir);

/** The product's basket line from the dialog: a new line for Yeni, else the line KayitNumarasi. */
bool sepeteYaz(Database &db, const TProgramUser &user, const TStokBilgi &bilgi, const SepetGirdisi &girdi);

/**
 * The entry of every add-to-basket request, from the product lists ("liste") and the
 * basket ("sepet"): the product's checks, then the dialog.
 */
class SiparisEkleme
{
public:
    /** Shows the dialog for the product that bilgi describes, modally, and frees it. */
    using DialogGoster = std::function<void(TStokBilgi &bilgi)>;

    SiparisEkleme(TStokBilgi &bilgi, const TProgramUser &user, const TProperties &props, DialogGoster dialogGoster);

    /** Server errors of the product queries escape before any dialog opens. */
    void SiparisEkle(const QString &sStokkodu, const QString &sGonderimYeri);

private:
    TStokBilgi &mBilgi;
    const TProgramUser &mUser;
    const TProperties &mProps;
    DialogGoster mDialogGoster;
};

} // namespace b2b
