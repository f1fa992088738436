#pragma once

#include "core/textcodec.h"
#include "db/procedurecall.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QList>

#include <map>

#include <memory>
#include <stdexcept>
#include <utility>

namespace b2b::test {

/** One named input of a procedure: parameter name and value. */
using Girdi = std::pair<QString, QVariant>;

/**
 * Calls a procedure by name with these inputs and returns its rows. The rows share
 * ownership of the call, so they stay readable as long as they are held.
 */
inline std::shared_ptr<Query> cagir(Database &db, const QString &procedure, const QList<Girdi> &inputs = {},
                                    CommandTimeout timeout = CommandTimeout::Default)
{
    auto call = std::make_shared<ProcedureCall>(db, procedure, timeout);
    for (const auto &[name, value] : inputs)
        call->input(name, value);
    call->exec();
    return std::shared_ptr<Query>(call, &call->rows());
}

/** The first column of a statement's first row as text; empty when there is no row. */
inline QString ilkDeger(Database &db, const QString &sql)
{
    Query q(db, sql);
    q.exec();
    return q.next() ? q.value(q.columnNames().first()).toString() : QString();
}

/** The password of a demo account: the three accounts the README names have "demo123", the rest the initial one. */
inline QString demoSifresi(const QString &kod)
{
    const bool adli = kod == QLatin1String("120.01.0001") || kod == QLatin1String("P01") || kod == QLatin1String("OFIS");
    return adli ? QStringLiteral("demo123") : QStringLiteral("abc");
}

/**
 * The login procedure as the login window calls it, without the workstation's details: a
 * customer (plasiyer false) on a terminal, or a representative or office user. kontrol is
 * the re-check, which records no login row. Returns its row, if any.
 */
inline std::shared_ptr<Query> girisDene(Database &db, const QString &kod, const QString &sifre, bool plasiyer = false,
                                        int terminal = 1, bool kontrol = true)
{
    return cagir(db, QStringLiteral("ap_LoginKontrolNew"),
                 {{QStringLiteral("GIRISKODU"), kod},
                  {QStringLiteral("PASS"), Md5Hex(sifre)},
                  {QStringLiteral("TERMINALNO"), terminal},
                  {QStringLiteral("ISPLASIYER"), plasiyer},
                  {QStringLiteral("ISKONTROL"), kontrol},
                  {QStringLiteral("HDDID"), QString()},
                  {QStringLiteral("CPUID"), QString()},
                  {QStringLiteral("PRODUCTID"), QString()},
                  {QStringLiteral("WANIP"), QString()},
                  {QStringLiteral("LANIP"), QString()}});
}

/**
 * Logs the connection in as a demo account (or with the password given), so that the
 * server's checks let its calls through. Throws when the server refuses.
 */
inline void oturumAc(Database &db, const QString &kod, bool plasiyer = false, int terminal = 1,
                     const QString &sifre = QString())
{
    auto giris = girisDene(db, kod, sifre.isNull() ? demoSifresi(kod) : sifre, plasiyer, terminal);
    if (!giris->next() || giris->integer(QStringLiteral("SONUC")) != 0)
        throw std::runtime_error("the demo login was refused: " + kod.toStdString());
}

/**
 * Makes an administrator's connection the program's: its role, logged in as a demo account.
 * Rows the test sets up go in before, or inside a transaction between "RESET ROLE" and
 * "SET ROLE b2b_istemci" (rolling the transaction back restores the role as well).
 */
inline void istemciOl(Database &db, const QString &kod, bool plasiyer = false, int terminal = 1)
{
    Query(db, QStringLiteral("SET ROLE b2b_istemci")).exec();
    oturumAc(db, kod, plasiyer, terminal);
}

/**
 * The set-up of a test on a connection that istemciOl made the program's: while it lives the
 * connection is the administrator's; afterwards it has the role it had before (guards nest).
 */
class YoneticiOlarak
{
public:
    explicit YoneticiOlarak(Database &db)
        : mDb(db)
    {
        Query q(mDb, QStringLiteral("SELECT CASE WHEN current_user = session_user THEN 'none' ELSE current_user END AS rol"));
        q.exec();
        q.next();
        mOnceki = q.text(QStringLiteral("rol"));
        Query(mDb, QStringLiteral("RESET ROLE")).exec();
    }
    ~YoneticiOlarak()
    {
        try {
            Query(mDb, QStringLiteral("SELECT set_config('role', :ROL, false)")).bind(QStringLiteral("ROL"), mOnceki).exec();
        } catch (const std::exception &) {
            // A failed transaction refuses it; its rollback restores the role anyway.
        }
    }
    YoneticiOlarak(const YoneticiOlarak &) = delete;
    YoneticiOlarak &operator=(const YoneticiOlarak &) = delete;

private:
    Database &mDb;
    QString mOnceki;
};

/** The program's connections to a test database, one per demo account, logged in when first asked for. */
class Oturumlar
{
public:
    explicit Oturumlar(const TestDatabase &db)
        : mTestDb(db)
    {}

    /** A customer's connection, or a representative's or office user's when plasiyer. */
    Database &baglanti(const QString &kod, bool plasiyer = false)
    {
        std::unique_ptr<Database> &db = mBaglantilar[kod];
        if (!db) {
            db = std::make_unique<Database>();
            db->open(mTestDb.info());
            oturumAc(*db, kod, plasiyer);
        }
        return *db;
    }

private:
    const TestDatabase &mTestDb;
    std::map<QString, std::unique_ptr<Database>> mBaglantilar;
};

/**
 * A test's own copy of the demo database, with the administrator's connection for the rows a
 * test sets up and the demo accounts' logged-in connections; they close before the copy goes.
 */
struct DemoSunucusu
{
    TestDatabase veritabani;
    Database yonetici;
    Oturumlar oturumlar{veritabani};

    DemoSunucusu() { yonetici.open(veritabani.yonetici()); }
};

} // namespace b2b::test
