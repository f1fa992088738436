#pragma once

#include <QDialog>

class QListWidget;

namespace b2b {

/**
 * "Tedarikçi Listesi": the suppliers as cards. A typed character jumps to the first supplier
 * that begins with it (case-sensitive); a click chooses the supplier.
 */
class TfrmTedarikciListesi : public QDialog
{
    Q_OBJECT
public:
    /** The names come from the caller, the same list the supplier picker holds. */
    explicit TfrmTedarikciListesi(const QStringList &markalar, QWidget *parent = nullptr);

    /** The supplier clicked; empty after "İptal". The caller writes it into cmbMarka. */
    const QString &secilenMarka() const { return mSecilen; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void harfeGit(QChar harf);

    QListWidget *mLstMarka;
    QString mSecilen;
};

} // namespace b2b
