#pragma once

#include <QFrame>

namespace b2b {

/** The wait window "Lütfen Bekleyin...", shown during login and long operations. */
class TfrmPreloader : public QFrame
{
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget *parent = nullptr);

    /** Shows the window centred on merkez and paints it at once, before the caller blocks. */
    void goster(const QWidget &merkez);
};

} // namespace b2b
