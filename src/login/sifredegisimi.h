#pragma once

#include <QString>

namespace b2b {

class Database;
class TProgramUser;

/** The rules of the password-change window, without the window. */
class SifreDegisimi
{
public:
    enum class Alan { Yok, Eski, Yeni, Tekrar };

    struct Sonuc
    {
        bool degisti = false;
        QString mesaj;
        /** The field that gets the focus after a refusal. */
        Alan odak = Alan::Yok;
    };

    SifreDegisimi(Database &db, const TProgramUser &user);

    /** Checks the three texts in order and, when they pass, changes the password on the server. */
    Sonuc degistir(const QString &eski, const QString &yeni, const QString &tekrar);

private:
    /** Representatives and office staff keep one password; customers one per terminal. */
    bool plasiyerSifresi() const;
    /** False when the server refuses the old password. */
    bool sunucudaDegistir(const QString &eskiOzet, const QString &yeniOzet);

    Database &mDb;
    const TProgramUser &mUser;
};

} // namespace b2b
