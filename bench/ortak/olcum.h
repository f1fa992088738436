#pragma once

// What the benchmark programs share: timing a call, the connection from the environment,
// the demo office login and a table row of medians and ratios.

#include "core/textcodec.h"
#include "db/connectioninfo.h"
#include "db/database.h"
#include "db/procedurecall.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace b2b::bench {

constexpr int kTekrar = 21;

struct Olcum
{
    double medyan = 0;
    double p95 = 0;
};

/** Median and p95 of the times, in the times' unit; zeros when there are none. */
inline Olcum ozet(std::vector<double> sureler)
{
    if (sureler.empty())
        return {};
    std::sort(sureler.begin(), sureler.end());
    return {sureler[sureler.size() / 2], sureler[std::min(sureler.size() - 1, sureler.size() * 95 / 100)]};
}

/** Runs f once untimed (cache), then tekrar times; hazirla runs untimed before each. */
inline Olcum olc(const std::function<void()> &f, const std::function<void()> &hazirla = {}, int tekrar = kTekrar)
{
    std::vector<double> sureler;
    for (int i = 0; i <= tekrar; ++i) {
        if (hazirla)
            hazirla();
        QElapsedTimer saat;
        saat.start();
        f();
        if (i > 0)
            sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
    }
    return ozet(std::move(sureler));
}

inline QString env(const char *ad, const char *varsayilan = "")
{
    const QByteArray deger = qgetenv(ad);
    return QString::fromLocal8Bit(deger.isEmpty() ? QByteArray(varsayilan) : deger);
}

/** The server of PGHOST, PGPORT and PGDATABASE as the client role, or as the administrator PGUSER. */
inline ConnectionInfo baglanti(bool yonetici)
{
    ConnectionInfo info;
    info.host = env("PGHOST", "localhost");
    info.port = env("PGPORT", "5432").toInt();
    info.userName = yonetici ? env("PGUSER", "b2b") : env("B2B_ISTEMCI_USER", "b2b_istemci");
    info.password = yonetici ? env("PGPASSWORD") : env("B2B_ISTEMCI_PASSWORD", "b2b");
    info.database = env("PGDATABASE", "b2b_bench_search");
    info.applicationName = QStringLiteral("bench.t1.v0");
    return info;
}

/** Logs the connection in as the demo's office user, who may act for every customer. */
inline bool ofisGirisi(Database &db)
{
    ProcedureCall giris(db, QStringLiteral("ap_LoginKontrolNew"));
    Query &sonuc = giris.input(QStringLiteral("GIRISKODU"), QStringLiteral("OFIS"))
                       .input(QStringLiteral("PASS"), Md5Hex(QStringLiteral("demo123")))
                       .input(QStringLiteral("TERMINALNO"), 1)
                       .input(QStringLiteral("ISPLASIYER"), true)
                       .input(QStringLiteral("ISKONTROL"), true)
                       .input(QStringLiteral("HDDID"), QString())
                       .input(QStringLiteral("CPUID"), QString())
                       .input(QStringLiteral("PRODUCTID"), QString())
                       .input(QStringLiteral("WANIP"), QString())
                       .input(QStringLiteral("LANIP"), QString())
                       .exec()
                       .rows();
    return sonuc.next() && sonuc.integer(QStringLiteral("SONUC")) == 0;
}

/** One row of the README table; without a naive figure its columns stay empty. */
inline void satir(QTextStream &out, const char *islem, const Olcum &o, const Olcum *saf)
{
    out << QStringLiteral("| %1 | %2 | %3 | ").arg(QString::fromLatin1(islem), -28).arg(o.medyan, 7, 'f', 1).arg(o.p95, 7, 'f', 1);
    if (saf)
        out << QStringLiteral("%1 | %2 | %3 / %4 |")
                   .arg(saf->medyan, 12, 'f', 1)
                   .arg(saf->p95, 9, 'f', 1)
                   .arg(saf->medyan / o.medyan, 8, 'f', 1)
                   .arg(saf->p95 / o.p95, 7, 'f', 1);
    else
        out << QStringLiteral("           – |         – |                  – |");
    out << Qt::endl;
}

inline void tabloBasligi(QTextStream &out)
{
    out << Qt::endl
        << "| operation                    |  median |     p95 | naive median | naive p95 | ratio median / p95 |" << Qt::endl
        << "|------------------------------|--------:|--------:|-------------:|----------:|-------------------:|" << Qt::endl;
}

} // namespace b2b::bench
