#include "roundtrips.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <tuple>

extern "C" {
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;
}

namespace {

std::atomic<bool> gRecording{false};
std::mutex gLock;
/** libpq calls its own entry points too (PQexec waits with PQgetResult): only the outermost call counts. */
thread_local int tDepth = 0;

struct Outermost
{
    bool is = gRecording && tDepth == 0;
    Outermost() { ++tDepth; }
    ~Outermost() { --tDepth; }
};

using Key = std::tuple<QString, QString, QString>;
QMap<Key, b2b::bench::RoundTrips> gRecords;
/** Prepared statement name -> its text, so that EXECUTE and DEALLOCATE name what they run. */
QHash<QString, QString> gPrepared;
/** The statement each connection last sent, which its later results belong to. */
QHash<PGconn *, std::pair<QString, QString>> gPending;
QHash<PGconn *, QString> gUsers;

/** libpq itself: the driver plugin has loaded it before it calls any of these. */
template<typename F>
F real(const char *name)
{
    void *libpq = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    void *f = libpq != nullptr ? dlsym(libpq, name) : nullptr;
    if (f == nullptr) {
        std::fprintf(stderr, "roundtrips: libpq's %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

QString userOf(PGconn *conn)
{
    static const auto pqUser = real<char *(*)(const PGconn *)>("PQuser");
    auto found = gUsers.constFind(conn);
    if (found != gUsers.cend())
        return *found;
    const char *user = pqUser(conn);
    return gUsers.insert(conn, QString::fromUtf8(user != nullptr ? user : "?")).value();
}

QString nameAfter(const QString &text, int prefix)
{
    int end = prefix;
    while (end < text.size() && !text.at(end).isSpace() && text.at(end) != QLatin1Char('('))
        ++end;
    return text.mid(prefix, end - prefix);
}

/** The kind and statement of a text the driver sends. */
std::pair<QString, QString> classify(const char *query)
{
    const QString text = QString::fromUtf8(query);
    if (text.startsWith(QLatin1String("PREPARE "))) {
        const QString name = nameAfter(text, 8);
        const int as = text.indexOf(QLatin1String(" AS "));
        const QString statement = as < 0 ? text : text.mid(as + 4);
        gPrepared.insert(name, statement);
        return {QStringLiteral("prepare"), statement};
    }
    for (const auto &[prefix, kind] : {std::pair{"EXECUTE ", "execute"}, std::pair{"DEALLOCATE ", "deallocate"}}) {
        const QLatin1String p(prefix);
        if (text.startsWith(p))
            return {QLatin1String(kind), gPrepared.value(nameAfter(text, int(p.size())), text)};
    }
    // The driver looks up each result's table once per connection, by its number.
    static const QRegularExpression oid(QStringLiteral("oid = [0-9]+"));
    return {QStringLiteral("plain"), QString(text).replace(oid, QStringLiteral("oid = N"))};
}

void add(const QString &user, const std::pair<QString, QString> &what, long long count, long long nanos)
{
    b2b::bench::RoundTrips &r = gRecords[Key{user, what.first, what.second}];
    r.user = user;
    r.kind = what.first;
    r.statement = what.second;
    r.count += count;
    r.nanos += nanos;
}

/**
 * Runs a libpq call; when it is the outermost one, times it and hands its result and time to
 * record under the lock.
 */
template<typename Call, typename Record>
auto timed(Call call, Record record)
{
    const Outermost outer;
    if (!outer.is)
        return call();
    QElapsedTimer t;
    t.start();
    auto result = call();
    const long long nanos = t.nsecsElapsed();
    std::lock_guard guard(gLock);
    record(result, nanos);
    return result;
}

} // namespace

namespace b2b::bench {

void startRecording()
{
    gRecording = true;
}

void stopRecording()
{
    gRecording = false;
}

std::vector<RoundTrips> recordedRoundTrips()
{
    std::lock_guard guard(gLock);
    return {gRecords.cbegin(), gRecords.cend()};
}

void clearRecording()
{
    std::lock_guard guard(gLock);
    gRecords.clear();
}

} // namespace b2b::bench

// What the driver calls. Exported by the program (ENABLE_EXPORTS), so they come first.
extern "C" {

PGconn *PQconnectdb(const char *conninfo)
{
    static const auto f = real<PGconn *(*)(const char *)>("PQconnectdb");
    return timed([&] { return f(conninfo); }, [](PGconn *conn, long long nanos) {
        gUsers.remove(conn);
        add(userOf(conn), {QStringLiteral("connect"), QStringLiteral("(connection opened)")}, 1, nanos);
    });
}

void PQfinish(PGconn *conn)
{
    static const auto f = real<void (*)(PGconn *)>("PQfinish");
    {
        std::lock_guard guard(gLock);
        gUsers.remove(conn);
        gPending.remove(conn);
    }
    f(conn);
}

PGresult *PQexec(PGconn *conn, const char *query)
{
    static const auto f = real<PGresult *(*)(PGconn *, const char *)>("PQexec");
    return timed([&] { return f(conn, query); },
                 [&](PGresult *, long long nanos) { add(userOf(conn), classify(query), 1, nanos); });
}

int PQsendQuery(PGconn *conn, const char *query)
{
    static const auto f = real<int (*)(PGconn *, const char *)>("PQsendQuery");
    return timed([&] { return f(conn, query); }, [&](int, long long nanos) {
        const auto what = classify(query);
        gPending.insert(conn, what);
        add(userOf(conn), what, 1, nanos);
    });
}

PGresult *PQgetResult(PGconn *conn)
{
    static const auto f = real<PGresult *(*)(PGconn *)>("PQgetResult");
    // The wait for a result belongs to the statement sent; it is no further round trip.
    return timed([&] { return f(conn); }, [&](PGresult *, long long nanos) {
        add(userOf(conn),
            gPending.value(conn, {QStringLiteral("plain"), QStringLiteral("(result of an unrecorded statement)")}), 0, nanos);
    });
}

} // extern "C"
