/*
 * Loads per-tenant layout profiles from a JSON file and turns their column part into changes on a
 * KolonDuzeni for one user. The constructor reads the root object and hands each tenant to
 * profilOku. profilOku uses the helper Nesne to check every object for unknown keys and typed
 * values, and passes a growing place string down to bilesenOku, kolonOku and izgaraOku. Any
 * malformed entry throws std::runtime_error, so a FirmaGorunumu exists only once every profile has
 * been read. Afterwards profil finds a tenant by exact name, and FirmaProfili::uygula applies its
 * columns, with kullaniciGorur deciding each visibility.
 */
#include "firmagorunumu.h"

#include "product/aramakolonlari.h"
#include "core/tprogramuser.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace b2b {

namespace {

/** Reads one JSON object of the configuration; every complaint names where it is. */
class Nesne
{
public:
    // The value must be an object, and every key must be in anahtarlar, so a misspelt key stops
    // loading instead of being ignored.
    Nesne(const QJsonValue &deger, const QString &yer, const QStringList &anahtarlar)
        : mYer(yer)
    {
        if (!deger.isObject())
            hata(QStringLiteral("is not an object"));
        mNesne = deger.toObject();
        for (const QString &anahtar : mNesne.keys()) {
            if (!anahtarlar.contains(anahtar))
                hata(QStringLiteral("unknown key \"%1\"").arg(anahtar));
        }
    }

    // Example: place "ABC / kolonlar / X" and key "sira" give "layout configuration: ABC /
    // kolonlar / X / sira: non-negative whole number expected".
    [[noreturn]] void hata(const QString &neden, const QString &anahtar = QString()) const
    {
        const QString yer = anahtar.isEmpty() ? mYer : mYer + QStringLiteral(" / ") + anahtar;
        throw std::runtime_error(QStringLiteral("layout configuration: %1: %2").arg(yer, neden).toStdString());
    }

    bool var(const QString &anahtar) const { return mNesne.contains(anahtar); }
    QString yer() const { return mYer; }

    // The key is required: an absent key yields an undefined value, which fails isString and
    // throws.
    QString metin(const QString &anahtar) const
    {
        const QJsonValue d = mNesne.value(anahtar);
        if (!d.isString())
            hata(QStringLiteral("text expected"), anahtar);
        return d.toString();
    }

    // An absent key gives nullopt, but a present key must hold text.
    std::optional<QString> secimliMetin(const QString &anahtar) const
    {
        return var(anahtar) ? std::optional(metin(anahtar)) : std::nullopt;
    }

    bool mantiksal(const QString &anahtar, bool varsayilan) const
    {
        if (!var(anahtar))
            return varsayilan;
        const QJsonValue d = mNesne.value(anahtar);
        if (!d.isBool())
            hata(QStringLiteral("true or false expected"), anahtar);
        return d.toBool();
    }

    std::optional<int> tamsayi(const QString &anahtar) const
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = mNesne.value(anahtar);
        // Example: 3 is accepted, while 2.5, -1 and the string "3" all throw.
        if (!d.isDouble() || d.toDouble() != double(d.toInt()) || d.toInt() < 0)
            hata(QStringLiteral("non-negative whole number expected"), anahtar);
        return d.toInt();
    }

    std::optional<Gorunurluk> gorunurluk(const QString &anahtar) const
    {
        if (!var(anahtar))
            return std::nullopt;
        const QJsonValue d = mNesne.value(anahtar);
        // true maps to Gorunur and false to Gizli. A value that is not a string gives an empty
        // toString, so it falls through to the error.
        if (d.isBool())
            return d.toBool() ? Gorunurluk::Gorunur : Gorunurluk::Gizli;
        if (d.toString() == QLatin1String("plasiyer"))
            return Gorunurluk::Plasiyer;
        if (d.toString() == QLatin1String("ofis"))
            return Gorunurluk::Ofis;
        hata(QStringLiteral("true, false, \"plasiyer\" or \"ofis\" expected"), anahtar);
    }

    std::optional<QRect> dortgen(const QString &anahtar) const
    {
        if (!var(anahtar))
            return std::nullopt;
        // A value that is not an array converts to an empty array and then fails the size check.
        const QJsonArray d = mNesne.value(anahtar).toArray();
        const bool sayilar = std::all_of(d.begin(), d.end(), [](const QJsonValue &v) { return v.isDouble(); });
        if (d.size() != 4 || !sayilar)
            hata(QStringLiteral("[left, top, width, height] expected"), anahtar);
        return QRect(d[0].toInt(), d[1].toInt(), d[2].toInt(), d[3].toInt());
    }

    /** The items of a list of named objects, each given with its place for errors. */
    QList<std::pair<QString, QJsonValue>> liste(const QString &anahtar) const
    {
        QList<std::pair<QString, QJsonValue>> ogeler;
        if (!var(anahtar))
            return ogeler;
        const QJsonValue d = mNesne.value(anahtar);
        if (!d.isArray())
            hata(QStringLiteral("list expected"), anahtar);
        // Each item needs a non-empty "ad"; an item that is not an object yields an empty name and
        // throws. Each item's place becomes, for example, "ABC / kolonlar / X".
        for (const QJsonValue &oge : d.toArray()) {
            const QString ad = oge.toObject().value(QStringLiteral("ad")).toString();
            if (ad.isEmpty())
                hata(QStringLiteral("item without \"ad\""), anahtar);
            ogeler.append({mYer + QStringLiteral(" / ") + anahtar + QStringLiteral(" / ") + ad, oge});
        }
        return ogeler;
    }

private:
    QString mYer;
    QJsonObject mNesne;
};

// Compares names exactly and case-sensitively against every column in aramaKolonlari().
bool aramaKolonuVar(const QString &ad)
{
    const QList<AramaKolonu> &kolonlar = aramaKolonlari();
    return std::any_of(kolonlar.begin(), kolonlar.end(), [&ad](const AramaKolonu &k) { return k.ad == ad; });
}

BilesenAyari bilesenOku(const QString &yer, const QJsonValue &deger)
{
    const Nesne n(deger, yer, {QStringLiteral("ad"), QStringLiteral("gorunur"), QStringLiteral("metin"),
                               QStringLiteral("konum"), QStringLiteral("genislik")});
    return {n.metin(QStringLiteral("ad")), n.gorunurluk(QStringLiteral("gorunur")),
            n.secimliMetin(QStringLiteral("metin")), n.dortgen(QStringLiteral("konum")),
            n.tamsayi(QStringLiteral("genislik"))};
}

KolonAyari kolonOku(const QString &yer, const QJsonValue &deger)
{
    const Nesne n(deger, yer, {QStringLiteral("ad"), QStringLiteral("gorunur"), QStringLiteral("baslik"),
                               QStringLiteral("alan"), QStringLiteral("sira"), QStringLiteral("sepette")});
    KolonAyari k{n.metin(QStringLiteral("ad")), n.gorunurluk(QStringLiteral("gorunur")),
                 n.secimliMetin(QStringLiteral("baslik")), n.secimliMetin(QStringLiteral("alan")),
                 n.tamsayi(QStringLiteral("sira")), n.mantiksal(QStringLiteral("sepette"), false)};
    // This check runs after every key has been read, so a type error in another key is reported
    // first.
    if (!aramaKolonuVar(k.ad))
        n.hata(QStringLiteral("no such search column"));
    return k;
}

IzgaraAyari izgaraOku(const QString &yer, const QJsonValue &deger)
{
    const Nesne n(deger, yer, {QStringLiteral("ad"), QStringLiteral("yaziBoyutu"), QStringLiteral("kalin"),
                               QStringLiteral("cizgiRengi"), QStringLiteral("buyukIkonlar")});
    IzgaraAyari g{n.metin(QStringLiteral("ad")), n.tamsayi(QStringLiteral("yaziBoyutu")),
                  n.mantiksal(QStringLiteral("kalin"), false),
                  n.secimliMetin(QStringLiteral("cizgiRengi")).value_or(QString()),
                  n.mantiksal(QStringLiteral("buyukIkonlar"), false)};
    // Requires "#" followed by exactly six hex digits, so "#FFF" and "red" throw. An absent or
    // empty colour skips the check.
    static const QRegularExpression renk(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!g.cizgiRengi.isEmpty() && !renk.match(g.cizgiRengi).hasMatch())
        n.hata(QStringLiteral("colour \"#rrggbb\" expected"), QStringLiteral("cizgiRengi"));
    return g;
}

FirmaProfili profilOku(const QString &firma, const QJsonValue &deger)
{
    const Nesne n(deger, firma,
                  {QStringLiteral("bilesenler"), QStringLiteral("kolonlar"), QStringLiteral("izgaralar"),
                   QStringLiteral("altKategori2Yukle"), QStringLiteral("listeFiyatiIpucu"),
                   QStringLiteral("euroGosterimi")});
    // Items keep their file order, and uygula later applies them in that order.
    FirmaProfili p;
    for (const auto &[yer, oge] : n.liste(QStringLiteral("bilesenler")))
        p.bilesenler.append(bilesenOku(yer, oge));
    for (const auto &[yer, oge] : n.liste(QStringLiteral("kolonlar")))
        p.kolonlar.append(kolonOku(yer, oge));
    for (const auto &[yer, oge] : n.liste(QStringLiteral("izgaralar")))
        p.izgaralar.append(izgaraOku(yer, oge));
    p.altKategori2Yukle = n.mantiksal(QStringLiteral("altKategori2Yukle"), false);
    // The only flag that defaults to true when absent.
    p.listeFiyatiIpucu = n.mantiksal(QStringLiteral("listeFiyatiIpucu"), true);
    p.euroGosterimi = n.mantiksal(QStringLiteral("euroGosterimi"), false);
    return p;
}

} // namespace

bool kullaniciGorur(Gorunurluk gorunurluk, const TProgramUser &user)
{
    switch (gorunurluk) {
    case Gorunurluk::Gizli: return false;
    case Gorunurluk::Gorunur: return true;
    case Gorunurluk::Plasiyer: return user.plasiyerMi();
    // Ofis needs both a sales-representative login and user type 2. A representative of another
    // type sees only Plasiyer items.
    case Gorunurluk::Ofis: return user.plasiyerMi() && user.KullaniciTipi == 2;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

bool FirmaProfili::euroKullanicisi(const TProgramUser &user) const
{
    // Both the profile flag and the user's bYedek must be set.
    return euroGosterimi && user.bYedek;
}

void FirmaProfili::uygula(KolonDuzeni &duzen, const TProgramUser &user) const
{
    // Each column's settings are applied in list order; an absent optional leaves that aspect of
    // the layout as it was.
    for (const KolonAyari &k : kolonlar) {
        if (k.gorunur)
            duzen.setGorunur(k.ad, kullaniciGorur(*k.gorunur, user));
        if (k.baslik)
            duzen.setBaslik(k.ad, *k.baslik);
        if (k.alan)
            duzen.setAlan(k.ad, *k.alan);
        if (k.sira)
            duzen.tasi(k.ad, *k.sira);
    }
    // The profile can only turn the hint off, never back on.
    if (!listeFiyatiIpucu)
        duzen.listeFiyatiIpucu = false;
    // Runs after the column loop, so for these two columns it overrides any alan the profile set.
    if (euroKullanicisi(user)) {
        duzen.setAlan(QStringLiteral("grdAramaViewStokAdi"), QStringLiteral("ORJINAL_KOD"));
        duzen.setAlan(QStringLiteral("grdAramaViewKDVDahilMaliyet"), QStringLiteral("netmaliyet"));
        duzen.paraBirimi = QStringLiteral("€");
    }
}

FirmaGorunumu::FirmaGorunumu(const QString &kaynak)
{
    QFile file(kaynak);
    // A missing file or resource throws before any parsing.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("layout configuration not found: " + kaynak.toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Covers both a parse error and a root that is an array, reporting the parser's message and
    // byte offset.
    if (!doc.isObject())
        throw std::runtime_error(QStringLiteral("layout configuration: %1 is not a JSON object: %2 at offset %3")
                                     .arg(kaynak, error.errorString())
                                     .arg(error.offset)
                                     .toStdString());
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key().startsWith(u'_'))
            continue; // comments
        // An exception from profilOku leaves the constructor. JSON object keys are unique, so each
        // tenant is inserted once.
        mProfiller.insert(it.key(), profilOku(it.key(), it.value()));
    }
}

const FirmaProfili *FirmaGorunumu::profil(const QString &companyBr) const
{
    const auto it = mProfiller.constFind(companyBr);
    // The pointer points into mProfiller, which is filled only in the constructor, so it stays
    // valid for the object's lifetime.
    return it == mProfiller.cend() ? nullptr : &*it;
}

} // namespace b2b
