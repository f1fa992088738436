#include "hatakontrol.h"

#include "db/dberror.h"

#include <algorithm>
#include <iterator>

namespace b2b {

namespace {

/** The drivers' own texts for a broken connection or a dataset that went with it. */
constexpr QStringView kBaglantiHatalari[] = {
    u"Parametre nesnesi hatalı tanımlanmış.",
    u"cannot perform this operation on a closed dataset",
    u"[DBNETLIB][Connection",
    u"Bağlantı başarısız oldu",
    u"Socket Error # 10053",
    u"Socket Error # 10054",
};

} // namespace

bool HataKontrol(const QString &errorText)
{
    return std::any_of(std::begin(kBaglantiHatalari), std::end(kBaglantiHatalari),
                       [&errorText](QStringView parca) { return errorText.contains(parca); });
}

bool BaglantiHatasi(const std::exception &e)
{
    // Our PostgreSQL server never writes the texts above; its broken connections come as a kind.
    if (const auto *db = dynamic_cast<const DbError *>(&e); db && db->connectionLost())
        return true;
    return HataKontrol(hataMetni(e));
}

} // namespace b2b
