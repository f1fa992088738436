/*
 * Saves and restores window state for named widgets below a root window, through a QSettings store
 * named by the company short name. Each name is looked up below the root. A check box is stored
 * under the name itself. A grid stores one Gizli and one Genislik value per column, grouped under
 * the name. yukle applies only keys that exist, so widgets and columns never saved keep their
 * current state.
 */
#include "pencereduzeni.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace b2b {

namespace {

// Finds a grid's column header: a header itself, a table's horizontal header or a tree's header.
// Anything else, including a name not found (null), gives null, so that name is passed over.
QHeaderView *sutunBasligi(QWidget *widget)
{
    if (auto *header = qobject_cast<QHeaderView *>(widget))
        return header;
    if (auto *table = qobject_cast<QTableView *>(widget))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(widget))
        return tree->header();
    return nullptr;
}

// Columns by their model position: a width belongs to the column, wherever the user dragged it.
QString genislikAnahtari(const QString &ad, int sutun)
{
    return QStringLiteral("%1/Genislik%2").arg(ad).arg(sutun);
}

// Example: grid "grdArama", column 2 gives "grdArama/Gizli2" beside "grdArama/Genislik2".
QString gizliAnahtari(const QString &ad, int sutun)
{
    return QStringLiteral("%1/Gizli%2").arg(ad).arg(sutun);
}

} // namespace

PencereDuzeni::PencereDuzeni(const QString &companyBr)
    : mAyarlar(QSettings::NativeFormat, QSettings::UserScope, companyBr)
{}

void PencereDuzeni::kaydet(const QWidget &kok, const QStringList &adlar)
{
    for (const QString &ad : adlar) {
        QWidget *widget = kok.findChild<QWidget *>(ad);
        if (auto *kutu = qobject_cast<QCheckBox *>(widget)) {
            mAyarlar.setValue(ad, kutu->isChecked());
        } else if (QHeaderView *header = sutunBasligi(widget)) {
            for (int sutun = 0; sutun < header->count(); ++sutun) {
                const bool gizli = header->isSectionHidden(sutun);
                mAyarlar.setValue(gizliAnahtari(ad, sutun), gizli);
                // A hidden column reports no width: the one saved while it was shown stays.
                if (!gizli)
                    mAyarlar.setValue(genislikAnahtari(ad, sutun), header->sectionSize(sutun));
            }
        }
    }
    // Writes the changes to the store now instead of leaving them to a later flush.
    mAyarlar.sync();
}

void PencereDuzeni::yukle(QWidget &kok, const QStringList &adlar) const
{
    for (const QString &ad : adlar) {
        QWidget *widget = kok.findChild<QWidget *>(ad);
        if (auto *kutu = qobject_cast<QCheckBox *>(widget)) {
            if (mAyarlar.contains(ad))
                kutu->setChecked(mAyarlar.value(ad).toBool());
        } else if (QHeaderView *header = sutunBasligi(widget)) {
            for (int sutun = 0; sutun < header->count(); ++sutun) {
                const QVariant gizli = mAyarlar.value(gizliAnahtari(ad, sutun));
                if (gizli.isValid())
                    header->setSectionHidden(sutun, gizli.toBool());
                // A hidden column takes the width too, for when it is shown again.
                const int genislik = mAyarlar.value(genislikAnahtari(ad, sutun)).toInt();
                // A missing or zero width reads as 0 and leaves the column at its current size.
                if (genislik > 0)
                    header->resizeSection(sutun, genislik);
            }
        }
    }
}

} // namespace b2b
