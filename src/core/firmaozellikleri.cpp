/*
 * Loads, once at construction, a JSON object that maps each feature name to an array of tenant
 * short names, and answers membership questions from that map. Keys whose value is not an array
 * are skipped, so the file can carry comment entries; a file that cannot be opened or is not an
 * object throws.
 */
#include "firmaozellikleri.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace b2b {

FirmaOzellikleri::FirmaOzellikleri(const QString &kaynak)
{
    QFile file(kaynak);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("tenant configuration not found: " + kaynak.toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        throw std::runtime_error("tenant configuration is not a JSON object: " + error.errorString().toStdString());
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().isArray())
            continue; // comments
        QStringList firmalar;
        // An array entry that is not a string becomes an empty text through toString.
        for (const QJsonValue &firma : it.value().toArray())
            firmalar.append(firma.toString());
        mFirmalar.insert(it.key(), firmalar);
    }
}

// An unknown feature gives an empty list, so the answer is false.
bool FirmaOzellikleri::var(const QString &ozellik, const QString &companyBr) const
{
    // Tenants are named exactly as their short name is written, case included.
    return mFirmalar.value(ozellik).contains(companyBr);
}

} // namespace b2b
