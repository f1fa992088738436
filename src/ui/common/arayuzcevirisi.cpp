/*
 * Loads Qt's Turkish base translation from the given folder, or from Qt's translations folder when
 * none is given, and installs it on the application. The destructor removes it again. If loading
 * or installing fails, a warning is shown and the flag stays false, so the destructor removes
 * nothing.
 */
#include "arayuzcevirisi.h"

#include "core/messageservice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace b2b {

namespace {

void hata(const QString &neden)
{
    MesajGoster(QStringLiteral("Hata : ") + neden, MesajTuru::Dikkat);
}

} // namespace

ArayuzCevirisi::ArayuzCevirisi(const QString &klasor)
{
    const QString yer = klasor.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : klasor;
    if (!mCeviri.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"), yer)) {
        hata(QStringLiteral("%1 klasöründe qtbase_tr çevirisi yüklenemedi").arg(yer));
        return;
    }
    mYuklendi = QCoreApplication::installTranslator(&mCeviri);
    if (!mYuklendi)
        hata(QStringLiteral("qtbase_tr çevirisi uygulamaya kurulamadı"));
}

ArayuzCevirisi::~ArayuzCevirisi()
{
    if (mYuklendi)
        QCoreApplication::removeTranslator(&mCeviri);
}

} // namespace b2b
