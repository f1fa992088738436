#pragma once

#include <QObject>

namespace b2b {

class Database;
class SepetSayfasi;
struct SiparisTalebi;
class TProgramUser;
class TProperties;

/**
 * "Sipariş Gönder" on the basket page: checks the user's right to order, the order and cargo
 * limits, the shipping place, the overdue debt, the customer's locks and the total; then either
 * registers a payment request and sends the user to the virtual POS, or asks the shipping
 * method and lets the server turn the marked lines into an order. Every refusal leaves basket
 * and note as they were.
 */
class SiparisGonderici : public QObject
{
    Q_OBJECT

public:
    SiparisGonderici(SepetSayfasi &sepet, Database &db, const TProperties &props, TProgramUser &user);

    void gonder();

private:
    /** Fresh rights, limits and lock state of the current customer. */
    void profiliYenile();
    void odemeyeYonlendir(const SiparisTalebi &talep, double tutar);

    SepetSayfasi &mSepet;
    Database &mDb;
    const TProperties &mProps;
    TProgramUser &mUser;
};

} // namespace b2b
