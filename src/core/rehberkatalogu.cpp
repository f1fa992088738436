/*
 * Describes the program's lookup lists, each with a title, a source, columns with captions and
 * widths and a window width, and builds and runs their search queries. The catalogue is built once
 * and indexed by TRehberListType, so its entries must stay in the enum's order. rehberAra turns
 * the typed texts into comparison texts through the database, rehberSorgusu builds SQL with one
 * LIKE per filled column plus the caller's restrictions as named parameters, and the executed
 * query comes back as a RowSet.
 */
#include "rehberkatalogu.h"

#include "db/dberror.h"
#include "db/query.h"
#include "db/rowset.h"

namespace b2b {

namespace {

// Shared by the stock lookup and the equivalents lookup, which appends one more column to it.
QList<RehberAlani> stokAlanlari()
{
    return {{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80},
            {QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200},
            {QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80},
            {QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80},
            {QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80}};
}

/** The representatives' open-basket lookups differ only in their widths. */
QList<RehberAlani> plsSepetAlanlari(const QList<int> &genislikler)
{
    // The widths of 0 are placeholders that the loop below overwrites.
    QList<RehberAlani> alanlar = {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 0},
                                  {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 0},
                                  {QStringLiteral("ilce"), QStringLiteral("ilçe"), 0},
                                  {QStringLiteral("il"), QStringLiteral("İl"), 0},
                                  {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 0},
                                  {QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 0},
                                  {QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 0}};
    // genislikler needs at least seven entries, one per column in this order; a shorter list is
    // out of range for at.
    for (qsizetype i = 0; i < alanlar.size(); ++i)
        alanlar[i].genislik = genislikler.at(i);
    return alanlar;
}

// Every source ends in "where 1=1" so that rehberSorgusu can append each condition with " and ".
// Two entries share the title "Cari Rehber" but read different views; only their position tells
// them apart.
QList<RehberTanimi> katalog()
{
    QList<RehberAlani> muadilAlanlari = stokAlanlari();
    // The equivalents lookup shows the stock columns plus the equivalent group.
    muadilAlanlari.append({QStringLiteral("MUADIL_GRUP"), QStringLiteral("Muadil Grup"), 80});

    // In the order of TRehberListType.
    return {
        {QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARIBAKIYE where 1=1"), QStringLiteral("cari_kod"),
         {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 120},
          {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
          {QStringLiteral("tel1"), QStringLiteral("Telefon"), 80},
          {QStringLiteral("il"), QStringLiteral("İl"), 80},
          {QStringLiteral("ilce"), QStringLiteral("İlçe"), 80},
          {QStringLiteral("BAKIYE_R"), QStringLiteral("Bakiye"), 100},
          {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 60},
          {QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 60},
          {QStringLiteral("GRUBU"), QStringLiteral("Grup Kodu"), 60}},
         QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 1080},
        {QStringLiteral("Stok Rehber"), QStringLiteral("vw_liste where 1=1"), QStringLiteral("stok_kodu"),
         stokAlanlari(), QStringLiteral("stok_kodu"), QString(), 800},
        {QStringLiteral("Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet where 1=1"),
         QStringLiteral("cari_kodu"), plsSepetAlanlari({100, 400, 100, 100, 40, 40, 60}),
         QStringLiteral("cari_kodu"), QString(), 1100},
        {QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet where 1=1"),
         QStringLiteral("cari_kodu"), plsSepetAlanlari({80, 300, 100, 100, 40, 40, 60}),
         QStringLiteral("cari_kodu"), QString(), 950},
        {QStringLiteral("Tüm Açık Sepet Rehberi"), QStringLiteral("vw_musteri_aciksepet where 1=1"),
         QStringLiteral("cari_kodu"),
         {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80},
          {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300},
          {QStringLiteral("ilce"), QStringLiteral("ilçe"), 100},
          {QStringLiteral("il"), QStringLiteral("İl"), 100},
          {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 60},
          {QStringLiteral("GRUBU"), QStringLiteral("Grup Kodu"), 60},
          {QStringLiteral("KAYITTARIH"), QStringLiteral("Son Ekleme"), 80},
          {QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40},
          {QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 70}},
         QStringLiteral("cari_kodu"), QString(), 1120},
        {QStringLiteral("Bekleyen Sipariş Rehberi"), QStringLiteral("VW_SIPARIS_TESLIM where 1=1"),
         QStringLiteral("sipno"),
         {{QStringLiteral("sipno"), QStringLiteral("Sipariş No"), 120},
          {QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
          {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220},
          {QStringLiteral("Tarih"), QStringLiteral("Tarih"), 100}},
         QStringLiteral("TARIH DESC"), QStringLiteral("tarih"), 700},
        {QStringLiteral("Müşteri Sipariş Rehberi"), QStringLiteral("VW_MUSTERI_SIPARIS where 1=1"),
         QStringLiteral("FATIRS_NO"),
         {{QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120},
          {QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100},
          {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220},
          {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100}},
         QStringLiteral("TARIH DESC"), QStringLiteral("TARIH"), 700},
        {QStringLiteral("Muadil Rehberi"), QStringLiteral("vw_liste where 1=1"), QStringLiteral("MUADIL_GRUP"),
         muadilAlanlari, QStringLiteral("MUADIL_GRUP"), QStringLiteral("stok_adi"), 800},
        {QStringLiteral("Tamamlayıcı Rehberi"), QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1"),
         QStringLiteral("TAMAMLAYICI_ID"),
         {{QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("Tamamlayıcı ID"), 100},
          {QStringLiteral("ACIKLAMA"), QStringLiteral("Tamamlayıcı Grubu"), 300}},
         QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("ACIKLAMA"), 500},
        {QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARI where 1=1"), QStringLiteral("cari_kod"),
         {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
          {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
          {QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80}},
         QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 580},
        {QStringLiteral("Marka Rehberi"), QStringLiteral("VW_MARKA where 1=1"), QStringLiteral("MARKA"),
         {{QStringLiteral("MARKA"), QStringLiteral("MARKA"), 300}},
         QString(), QStringLiteral("MARKA"), 700},
    };
}

} // namespace

const RehberTanimi &rehberTanimi(TRehberListType kind)
{
    // Built once on the first call; initialisation of a function-local static is thread-safe in
    // C++.
    static const QList<RehberTanimi> tanimlar = katalog();
    // The enum value is the list index, so a kind past the last entry is out of range.
    return tanimlar.at(static_cast<qsizetype>(kind));
}

SqlMetni rehberSorgusu(const QStringList &alanlar, const QStringList &metinler, const QString &tableName,
                       const QList<SqlKosulu> &kisit, const QString &sortField)
{
    SqlMetni sorgu;
    // Field and table names go into the text as they are; only the typed texts are bound as
    // parameters.
    sorgu.metin = QStringLiteral("select ") + alanlar.join(QLatin1Char(',')) + QStringLiteral(" from ") + tableName;
    for (qsizetype i = 0; i < alanlar.size(); ++i) {
        // value(i) gives an empty text past the end, so metinler may be shorter than alanlar;
        // columns without text get no condition.
        const QString metin = metinler.value(i);
        if (metin.isEmpty())
            continue;
        // Parameters are named by column position: texts for columns 0 and 2 bind P0 and P2, each
        // as "%text%" so it matches anywhere in the field.
        const QString parametre = QStringLiteral("P%1").arg(i);
        // Both the column and the parameter pass through dbo.af_EngChange, so the converted texts
        // are compared.
        sorgu.metin += QStringLiteral("\n and dbo.af_EngChange(%1,'') LIKE dbo.af_EngChange(:%2,'')").arg(alanlar.at(i), parametre);
        sorgu.degerler.insert(parametre, QLatin1Char('%') + metin + QLatin1Char('%'));
    }
    // The restrictions make one line, each appended to the one before without a separator.
    if (!kisit.isEmpty())
        sorgu.metin += QLatin1Char('\n');
    for (const SqlKosulu &kosul : kisit) {
        sorgu.metin += kosul.metin;
        for (auto deger = kosul.degerler.cbegin(); deger != kosul.degerler.cend(); ++deger) {
            // Restriction parameter names are upper-cased before the check, so "p0" in a
            // restriction collides with the search's P0 and throws a Usage DbError; the same name
            // in two restrictions throws as well.
            const QString ad = deger.key().toUpper();
            if (sorgu.degerler.contains(ad))
                throw DbError(DbError::Kind::Usage, QStringLiteral("Kısıt parametresi başka bir değerle çakışıyor: %1").arg(deger.key()));
            sorgu.degerler.insert(ad, deger.value());
        }
    }
    // Without a sort field no ORDER BY is added and the server's order is kept.
    if (!sortField.isEmpty())
        sorgu.metin += QStringLiteral("\n ORDER BY ") + sortField;
    return sorgu;
}

RowSet rehberAra(Database &db, const QStringList &alanlar, const QStringList &yazilanlar, const QString &tableName,
                 const QList<SqlKosulu> &kisit, const QString &sortField)
{
    QStringList metinler;
    // Each typed text is converted by the database's karsilastirmaMetni before the query is built.
    for (const QString &yazilan : yazilanlar)
        metinler.append(db.karsilastirmaMetni(yazilan));
    const SqlMetni sql = rehberSorgusu(alanlar, metinler, tableName, kisit, sortField);
    Query sorgu(db, sql.metin, CommandTimeout::RunTime);
    // Binds every collected parameter, the search texts and the restriction values alike, by name
    // before execution.
    for (auto deger = sql.degerler.cbegin(); deger != sql.degerler.cend(); ++deger)
        sorgu.bind(deger.key(), deger.value());
    sorgu.exec();
    return RowSet(sorgu);
}

} // namespace b2b
