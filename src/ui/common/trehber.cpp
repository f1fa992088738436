/*
 * Turns a catalogue entry from rehberTanimi into a configured TBaseRehberForm, and runs that form
 * modally to hand back the chosen code.
 */
#include "trehber.h"

#include "tbaserehberform.h"

#include <QApplication>

namespace b2b {

std::unique_ptr<TBaseRehberForm> TRehber::pencere(Database &db, TRehberListType kind,
                                                  const QList<SqlKosulu> &restrictions, QWidget *parent)
{
    const RehberTanimi &tanim = rehberTanimi(kind);
    // Parented to the caller's top-level window, or to the active window when no parent is given.
    auto form = std::make_unique<TBaseRehberForm>(db, parent ? parent->window() : QApplication::activeWindow());
    form->setWindowTitle(tanim.baslik);
    form->TableName = tanim.tableName;
    form->ReturnField = tanim.returnField;
    form->SortField = tanim.sortField;
    form->FocusControlName = tanim.focusControlName;
    form->fKisit = restrictions;
    for (const RehberAlani &alan : tanim.alanlar)
        form->TextEditCreate(alan.ad, alan.baslik, alan.genislik);
    // Only the width comes from the catalogue; the height stays as the layout made it.
    form->resize(tanim.pencereGenisligi, form->height());
    return form;
}

void TRehber::RehberCreate(Database &db, TRehberListType kind, bool mandatory, QString &result,
                           const QList<SqlKosulu> &restrictions, QWidget *parent)
{
    Q_UNUSED(mandatory)
    const auto form = pencere(db, kind, restrictions, parent);
    form->exec();
    // result is overwritten on every call, with empty when no row was taken; the form is destroyed
    // on return.
    result = form->ReturnValue;
}

} // namespace b2b
