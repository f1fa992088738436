#pragma once

#include "core/rehberkatalogu.h"

#include <memory>

class QWidget;

namespace b2b {

class Database;
class TBaseRehberForm;

/** Builds the lookup windows of the catalogue. */
class TRehber
{
public:
    /**
     * Shows the lookup of the given kind modally, centred on the parent's window (the
     * active window when none is given), and puts the chosen row's code into result, or
     * empty when the user cancelled. mandatory has no effect: a caller that needs a choice
     * tests for an empty result itself. The restrictions are appended in order.
     */
    static void RehberCreate(Database &db, TRehberListType kind, bool mandatory, QString &result,
                             const QList<SqlKosulu> &restrictions = {}, QWidget *parent = nullptr);

    /** The window RehberCreate shows, built but not shown. */
    static std::unique_ptr<TBaseRehberForm> pencere(Database &db, TRehberListType kind,
                                                    const QList<SqlKosulu> &restrictions = {},
                                                    QWidget *parent = nullptr);
};

} // namespace b2b
