#pragma once

#include <QString>
#include <QStringList>

namespace b2b {

/**
 * Sends one HTML mail through an SMTP server with authentication. STARTTLS is required
 * unless plain text is allowed; then it is still used whenever the server offers it.
 */
class TMailSend
{
public:
    TMailSend(const QString &host, const QString &displayName, const QString &password,
              const QString &userName);

    void setPort(int port) { mPort = port; }
    /** Allows a server without STARTTLS, for a relay on the local network. */
    void setDuzMetin(bool allowed) { mDuzMetin = allowed; }

    /**
     * Sends the lines, joined by CR LF, as an HTML body in ISO-8859-9 to the addresses in
     * recipients (separated by commas or semicolons). False on any failure.
     */
    bool SendMesaj(const QString &recipients, const QString &subject, const QStringList &bodyLines);

private:
    QByteArray mesaj(const QStringList &alicilar, const QString &subject, const QStringList &bodyLines) const;

    QString mHost;
    QString mDisplayName;
    QString mPassword;
    QString mUserName;
    int mPort = 587;
    bool mDuzMetin = false;
};

} // namespace b2b
