/*
 * Table model over a query list in which one field is shown as a check box and another identifies
 * each row. Reading gives the check state from the field's value. Ticking changes nothing in the
 * model: setData only emits onayIstendi with the row's key and the wanted state, and lookups by
 * key let the owner find the row again after the list is reloaded.
 */
#include "onaylilistemodeli.h"

namespace b2b {

OnayliListeModeli::OnayliListeModeli(QList<ListeKolonu> kolonlar, QString onayAlani, QString anahtarAlani, QObject *parent)
    : SorguListesiModeli(std::move(kolonlar), parent)
    , mOnayAlani(std::move(onayAlani))
    , mAnahtarAlani(std::move(anahtarAlani))
{}

int OnayliListeModeli::anahtar(int satir) const
{
    // Rows outside the range give 0, so 0 is never a valid key.
    return satir >= 0 && satir < rowCount() ? deger(satir, mAnahtarAlani).toInt() : 0;
}

int OnayliListeModeli::satirBul(int anahtar) const
{
    // A linear scan; with duplicate keys the first matching row is returned.
    for (int satir = 0; satir < rowCount(); ++satir) {
        if (this->anahtar(satir) == anahtar)
            return satir;
    }
    return -1;
}

bool OnayliListeModeli::onayli(int satir) const
{
    // Only the value 1 counts as ticked; any other value reads as unticked.
    return deger(satir, mOnayAlani).toInt() == 1;
}

bool OnayliListeModeli::onayKolonu(const QModelIndex &index) const
{
    return index.isValid() && index.column() == sutun(mOnayAlani);
}

Qt::ItemFlags OnayliListeModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = SorguListesiModeli::flags(index);
    if (onayKolonu(index))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant OnayliListeModeli::data(const QModelIndex &index, int role) const
{
    if (!onayKolonu(index) || index.row() >= rowCount())
        return SorguListesiModeli::data(index, role);
    if (role == Qt::CheckStateRole)
        return onayli(index.row()) ? Qt::Checked : Qt::Unchecked;
    // The mark column shows no text, only the box, so its raw value does not appear beside it.
    if (role == Qt::DisplayRole)
        return {};
    return SorguListesiModeli::data(index, role);
}

bool OnayliListeModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !onayKolonu(index))
        return false;
    // Any value other than Qt::Checked asks for unticking, and true is returned although the
    // model's data is unchanged.
    emit onayIstendi(anahtar(index.row()), value.toInt() == Qt::Checked);
    return true;
}

} // namespace b2b
