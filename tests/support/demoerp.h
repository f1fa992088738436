#pragma once

#include "testdatabase.h"

#include "core/textcodec.h"
#include "erp/netsis.h"

namespace b2b::test {

/** The ERP of a test database with the demo's ERP user (what the demo logins' records name). */
inline erp::ErpHesabi demoErpHesabi(const TestDatabase &db)
{
    ConnectionInfo sunucu = TestDatabase::server();
    sunucu.userName.clear();
    sunucu.database.clear();
    return {.sunucu = sunucu, .sirket = db.name(), .kullanici = QStringLiteral("netsis"), .sifre = KodCoz(QStringLiteral("01NOfVMs"))};
}

} // namespace b2b::test
