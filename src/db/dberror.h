#pragma once

#include <QString>

#include <stdexcept>

class QSqlError;

namespace b2b {

/** A failed database operation, carrying the server's own text. */
class DbError : public std::runtime_error
{
public:
    enum class Kind {
        Statement,      // the server refused the statement
        Timeout,        // the command time-out ran out
        Connect,        // the connection could not be opened
        ConnectionLost, // the open connection broke
        Usage           // the client asked for a column or parameter that is not there
    };

    DbError(Kind kind, const QString &text, const QString &sqlState = QString());

    Kind kind() const { return mKind; }
    QString text() const { return mText; }
    /** The server's sentence for the user: the first line, without its level ("ERROR:") or context. */
    QString cumle() const;
    QString sqlState() const { return mSqlState; }
    bool connectionLost() const { return mKind == Kind::ConnectionLost; }

private:
    Kind mKind;
    QString mText;
    QString mSqlState;
};

/** The text of any failure for the user: the server's own text for database errors. */
QString hataMetni(const std::exception &error);

} // namespace b2b
