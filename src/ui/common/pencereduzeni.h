#pragma once

#include <QSettings>
#include <QStringList>

class QWidget;

namespace b2b {

/**
 * The saved window state of the current user, kept under a key named by the company short
 * name (CompanyBr): the registry on Windows, a settings file elsewhere. The caller names the
 * widgets below a root window: check boxes keep whether they are checked, grids (a table or
 * tree view, or a header itself) the width and visibility of each column.
 */
class PencereDuzeni
{
public:
    explicit PencereDuzeni(const QString &companyBr);

    /** Writes the state of the named widgets; names not found under kok are passed over. */
    void kaydet(const QWidget &kok, const QStringList &adlar);
    /** Restores what kaydet wrote; widgets and columns never saved keep their state. */
    void yukle(QWidget &kok, const QStringList &adlar) const;

private:
    QSettings mAyarlar;
};

} // namespace b2b
