#pragma once

#include "erpbaglantisi.h"

#include <QString>

class QWidget;

namespace b2b {

/**
 * Prints ERP documents and the order control sheet on A4 with "Sayfa N / M": the print dialog
 * for each one (a PDF file when printing to file), or straight into PDF files of a folder
 * when one is set.
 */
class BelgeBaskisi : public erp::BelgeYazici
{
public:
    explicit BelgeBaskisi(QWidget *ebeveyn = nullptr);

    /** Every document goes to <klasor>/<document number>.pdf without asking; empty asks again. */
    void setPdfKlasoru(const QString &klasor) { mPdfKlasoru = klasor; }

    void yazdir(const erp::BasiliBelge &belge) override;
    void yazdir(const erp::KontrolFisi &fis) override;

    /** What a sheet holds: a title, header lines left and right, a table, sums and notes. */
    struct Sayfa;

private:
    void bas(const Sayfa &sayfa);

    QWidget *mEbeveyn;
    QString mPdfKlasoru;
};

} // namespace b2b
