#pragma once

#include <QWidget>

namespace b2b {

/** The dimming window: black and translucent, shown behind modal windows. */
class TFormArkaplan : public QWidget
{
    Q_OBJECT
public:
    explicit TFormArkaplan(QWidget *parent = nullptr);

    /** Covers the screen that pencere is on. */
    void goster(const QWidget &pencere);
};

} // namespace b2b
