#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace b2b::test {

/** A cell of the sheet xlsKitabi writes: a QString or a double; tarih shows the number as a date. */
struct XlsHucresi
{
    int satir;
    int sutun;
    QVariant deger;
    bool tarih = false;
};

/**
 * The bytes of a minimal Excel 97 workbook (.xls: BIFF8 in a compound file) with one sheet
 * holding these cells, as Excel lays them out, so the tests need no sample file.
 */
QByteArray xlsKitabi(const QList<XlsHucresi> &hucreler);

/** Writes a file of these bytes into klasor and returns its path; a write that fails ends the test run. */
QString dosyaYaz(const QString &klasor, const QString &ad, const QByteArray &icerik);

} // namespace b2b::test
