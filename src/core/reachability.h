#pragma once

#include <QString>

namespace b2b {

// Reachability probes. They are synchronous: each waits in a local event loop, which leaves
// user input queued until the answer (or the 10 s limit) arrives.

/**
 * True when the address answers an HTTP GET with status 200 or 302. "http://" is put in
 * front when the address starts with neither "http://" nor "https://"; no cache, agent
 * "InetURL:/1.0", redirects are not followed.
 */
bool UrlKontrol(const QString &address);

/** True when a plain TCP connection to host:port opens (it is closed at once). */
bool PortKontrol(const QString &host, int port);

/** Downloads address to fileName (replacing it); false on any error or a status other than 200. */
bool HttpIndir(const QString &address, const QString &fileName);
/** The caller's public address as the echo service at serviceUrl answers it, at most 20 characters; empty on any error. */
QString DisIpAdresi(const QString &serviceUrl);

} // namespace b2b
