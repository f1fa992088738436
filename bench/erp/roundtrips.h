#pragma once

// The round trips the Qt PostgreSQL driver makes through libpq, counted and timed per
// connection user and statement while recording is on. The program exports libpq's entry
// points the driver calls, so the driver reaches them here first; every call is passed on to
// libpq unchanged. While recording is off nothing but the pass-on happens.

#include <QString>

#include <vector>

namespace b2b::bench {

struct RoundTrips
{
    /** The connection's login role. */
    QString user;
    /** "connect", "prepare", "execute", "deallocate" or "plain". */
    QString kind;
    /** The statement as written by the program (prepared ones without the driver's wrapper). */
    QString statement;
    long long count = 0;
    /** Time spent inside libpq for these calls. */
    long long nanos = 0;
};

void startRecording();
void stopRecording();
/** What was recorded since the last clear. */
std::vector<RoundTrips> recordedRoundTrips();
void clearRecording();

} // namespace b2b::bench
