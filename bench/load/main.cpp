// Load and fault harness: simulated dealers, representatives and office users on connections of
// their own drive the client's logic classes against the server, then the server's invariants
// are checked. Prints per step count, errors, median and p95.
//   b2b_bench_load [--clients N] [--office N] [--seconds S] [--single-seconds S] [--seed N]
//                  [--think-ms MS] [--terminate-ms MS] [--lock-ms MS] [--restart-command CMD]
// (PGHOST, PGPORT, PGDATABASE; the client role from B2B_ISTEMCI_USER and B2B_ISTEMCI_PASSWORD;
// the administrator, who sets up the logins, injects the faults and checks, from PGUSER.)
// Exit status 0 when every invariant holds and nothing failed but what the faults caused.

#include "../ortak/olcum.h"
#include "yuk.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace b2b;
using namespace std::chrono;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    const QCommandLineOption istemci(QStringLiteral("clients"), QStringLiteral("Simulated dealers and representatives."), QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption ofis(QStringLiteral("office"), QStringLiteral("Simulated office users."), QStringLiteral("N"), QStringLiteral("2"));
    const QCommandLineOption sure(QStringLiteral("seconds"), QStringLiteral("Duration of the crowd."), QStringLiteral("S"), QStringLiteral("30"));
    const QCommandLineOption tek(QStringLiteral("single-seconds"), QStringLiteral("One dealer alone first."), QStringLiteral("S"), QStringLiteral("0"));
    const QCommandLineOption tohum(QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption sonlandir(QStringLiteral("terminate-ms"), QStringLiteral("Terminate a backend in an order's placement or transfer at most this often."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption kilit(QStringLiteral("lock-ms"), QStringLiteral("Hold a lock on the basket lines past the time-out this often."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption dusunme(QStringLiteral("think-ms"), QStringLiteral("A user's pause before each step, on average."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption yeniden(QStringLiteral("restart-command"), QStringLiteral("Restarts the server once, half way."), QStringLiteral("CMD"));
    p.addOptions({istemci, ofis, sure, tek, tohum, dusunme, sonlandir, kilit, yeniden});
    p.process(app);

    yuk::YukAyarlari a;
    a.istemci = bench::baglanti(false);
    a.yonetici = bench::baglanti(true);
    a.istemciSayisi = p.value(istemci).toInt();
    a.ofisSayisi = p.value(ofis).toInt();
    a.sure = seconds(p.value(sure).toInt());
    a.tekIstemciSuresi = seconds(p.value(tek).toInt());
    a.tohum = p.value(tohum).toUInt();
    a.dusunme = milliseconds(p.value(dusunme).toInt());
    a.arizalar.sonlandirmaAraligi = milliseconds(p.value(sonlandir).toInt());
    a.arizalar.kilitAraligi = milliseconds(p.value(kilit).toInt());
    if (p.isSet(yeniden)) {
        const QByteArray komut = p.value(yeniden).toLocal8Bit();
        a.arizalar.yenidenBaslat = [komut] {
            if (std::system(komut.constData()) != 0)
                std::fprintf(stderr, "b2b_bench_load: the restart command failed\n");
        };
    }
    try {
        QTextStream out(stdout);
        const yuk::YukSonucu s = yuk::yukCalistir(a, out);
        const bool arizali = a.arizalar.var();
        const int beklenmeyen = s.kalabalik.hata + s.tek.hata + s.tek.kopma + s.tek.zamanAsimi
                                + (arizali ? 0 : s.kalabalik.kopma + s.kalabalik.zamanAsimi);
        const int ihlal = s.tek.ihlal() + s.kalabalik.ihlal();
        out << Qt::endl << "unexpected failures: " << beklenmeyen << ", invariant violations: " << ihlal << Qt::endl;
        return beklenmeyen == 0 && ihlal == 0 ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "b2b_bench_load: %s\n", e.what());
        return 2;
    }
}
