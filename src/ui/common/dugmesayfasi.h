#pragma once

#include "kabuksayfasi.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QPushButton;

namespace b2b {

/** A page of buttons that open the office's tools; each area adds its own. */
class DugmeSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    explicit DugmeSayfasi(QWidget *parent = nullptr);

    QPushButton *dugmeEkle(const QString &metin, const QString &ad, std::function<void()> eylem);

private:
    QGridLayout *mIzgara;
    int mAdet = 0;
};

} // namespace b2b
