/*
 * Tracks one grid's column widths, both design widths and user widths. They are stored in the
 * per-user settings of the given organization name under "grid/column" keys.
 */
#include "kolongenislikleri.h"

#include <QSettings>

namespace b2b {

KolonGenislikleri::KolonGenislikleri(QString izgara)
    : mIzgara(std::move(izgara))
{}

QString KolonGenislikleri::anahtar(const QString &kolon) const
{
    return mIzgara + u'/' + kolon;
}

void KolonGenislikleri::tasarim(const QString &kolon, int genislik)
{
    const auto onceki = mTasarim.constFind(kolon);
    // Setting the same design width again keeps the user's width; a changed design width replaces
    // it.
    if (onceki != mTasarim.cend() && *onceki == genislik)
        return;
    mTasarim.insert(kolon, genislik);
    mGenislikler.insert(kolon, genislik);
}

void KolonGenislikleri::degisti(const QString &kolon, int genislik)
{
    // Zero or negative widths are ignored. A missing setting reads as 0 through toInt, so it
    // leaves the current width unchanged.
    if (genislik > 0)
        mGenislikler.insert(kolon, genislik);
}

void KolonGenislikleri::yukle(const QString &companyBr, const QStringList &kolonlar)
{
    const QSettings ayarlar(QSettings::NativeFormat, QSettings::UserScope, companyBr);
    for (const QString &kolon : kolonlar)
        degisti(kolon, ayarlar.value(anahtar(kolon)).toInt());
}

void KolonGenislikleri::kaydet(const QString &companyBr, const QStringList &kolonlar) const
{
    QSettings ayarlar(QSettings::NativeFormat, QSettings::UserScope, companyBr);
    for (const QString &kolon : kolonlar)
        ayarlar.setValue(anahtar(kolon), genislik(kolon));
    ayarlar.sync();
}

} // namespace b2b
