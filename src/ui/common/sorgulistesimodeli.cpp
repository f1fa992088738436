/*
 * Holds one query result as a read-only table model. The column list says which field each model
 * column shows and in which format. doldur replaces the whole row set with a model reset. data
 * formats display text through listeMetni, aligns numbers right, and takes hints, row colours and
 * an item size from settings kept beside the columns. Fields are read by name in any case, so
 * fields that no column shows can still be read and summed.
 */
#include "sorgulistesimodeli.h"

#include <QDateTime>
#include <QLocale>

namespace b2b {

namespace {

bool kesirli(const QVariant &deger)
{
    return deger.typeId() == QMetaType::Double;
}

// Decides right alignment. Formatted number columns are always right-aligned. A Ham column is
// right-aligned only when the value is a double, int or long long, so a numeric string stays left.
bool sayiGibi(ListeBicimi bicim, const QVariant &deger)
{
    switch (bicim) {
    case ListeBicimi::Adet:
    case ListeBicimi::Tutar:
    case ListeBicimi::Fiyat:
        return true;
    case ListeBicimi::Ham:
        return kesirli(deger) || deger.typeId() == QMetaType::Int || deger.typeId() == QMetaType::LongLong;
    default:
        return false;
    }
}

} // namespace

QString sadeTutar(double deger)
{
    QLocale yerel;
    // The locale still picks the decimal mark and only grouping is dropped. Example: 1234.5 gives
    // "1234.50" where an English locale would otherwise write "1,234.50".
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(deger, 'f', 2);
}

QString listeMetni(ListeBicimi bicim, const QVariant &deger)
{
    // NULL gives empty text in every format, before any conversion could turn it into 0 or an
    // empty date.
    if (deger.isNull())
        return {};
    const QLocale yerel;
    switch (bicim) {
    case ListeBicimi::Tarih:
        return deger.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case ListeBicimi::TarihSaat:
        return deger.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case ListeBicimi::TarihSaniye:
        return deger.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case ListeBicimi::Adet:
        // Adet rounds to a whole number with the locale's grouping: 1234.6 shows as "1,235" in an
        // English locale.
        return yerel.toString(deger.toDouble(), 'f', 0);
    case ListeBicimi::Tutar:
        return yerel.toString(deger.toDouble(), 'f', 2);
    case ListeBicimi::Fiyat:
        return yerel.toString(deger.toDouble(), 'f', 4);
    case ListeBicimi::Ham:
        if (kesirli(deger))
            return yerel.toString(deger.toDouble(), 'f', 2);
        break;
    case ListeBicimi::Metin:
        break;
    }
    // Metin, and Ham values that are not doubles, fall through to QVariant's plain text.
    return deger.toString();
}

SorguListesiModeli::SorguListesiModeli(QList<ListeKolonu> kolonlar, QObject *parent)
    : QAbstractTableModel(parent)
    , mKolonlar(std::move(kolonlar))
{}

void SorguListesiModeli::doldur(RowSet satirlar)
{
    beginResetModel();
    mSatirlar = std::move(satirlar);
    endResetModel();
}

void SorguListesiModeli::kolonEkle(const ListeKolonu &kolon)
{
    // Announces one column at position columnCount(), so it is appended and views keep their rows
    // and selection.
    beginInsertColumns({}, columnCount(), columnCount());
    mKolonlar.append(kolon);
    endInsertColumns();
}

int SorguListesiModeli::sutun(const QString &alan) const
{
    for (qsizetype i = 0; i < mKolonlar.size(); ++i) {
        // When two columns show the same field, the first one wins.
        if (mKolonlar[i].alan.compare(alan, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant SorguListesiModeli::deger(int satir, const QString &alan) const
{
    return mSatirlar.value(satir, alan);
}

double SorguListesiModeli::toplam(const QString &alan) const
{
    double sonuc = 0;
    // NULLs, missing fields and values that do not convert add 0.
    for (int satir = 0; satir < mSatirlar.size(); ++satir)
        sonuc += deger(satir, alan).toDouble();
    return sonuc;
}

int SorguListesiModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mSatirlar.size());
}

int SorguListesiModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mKolonlar.size());
}

QVariant SorguListesiModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListeKolonu &kolon = mKolonlar[index.column()];
    const QVariant deger = this->deger(index.row(), kolon.alan);
    switch (role) {
    case Qt::DisplayRole:
        // The view writes a raw value (a date in its own way); a fraction is still an amount.
        if (kolon.bicim == ListeBicimi::Ham && !(kesirli(deger) && !deger.isNull()))
            return deger;
        return listeMetni(kolon.bicim, deger);
    case Qt::EditRole:
        return deger;
    case Qt::TextAlignmentRole:
        if (kolon.hizalama)
            return int(kolon.hizalama);
        // In a Ham column the side follows each cell's value, so one column can mix left and
        // right.
        return int((sayiGibi(kolon.bicim, deger) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return kolon.ipucu.isEmpty() ? QVariant() : QVariant(this->deger(index.row(), kolon.ipucu).toString());
    case Qt::SizeHintRole:
        return mOgeBoyutu.isValid() ? QVariant(mOgeBoyutu) : QVariant();
    case Qt::BackgroundRole: {
        const SatirRenkleri &r = mSatirRenkleri;
        if (r.alan.isEmpty() || !alanVar(r.alan))
            return {};
        // A value with no entry takes digerleri; if digerleri is invalid, those rows stay
        // unpainted.
        const QColor renk = r.renkler.value(this->deger(index.row(), r.alan).toString().trimmed(), r.digerleri);
        return renk.isValid() ? QVariant(renk) : QVariant();
    }
    default:
        return {};
    }
}

QVariant SorguListesiModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() || role != Qt::DisplayRole)
        return {};
    return mKolonlar[section].baslik;
}

} // namespace b2b
