#pragma once

#include <QDialog>

namespace b2b {

class TProgramUser;

/** "Müşteri Bilgileri": the current customer's name, address, place and telephone, read only. */
class TfrmMusteriBilgi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent = nullptr);
};

} // namespace b2b
