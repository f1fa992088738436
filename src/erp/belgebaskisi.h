#pragma once

#include "erpbaglantisi.h"

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace b2b {

/**
 * Prints ERP documents: the print dialog for each one (a PDF file when printing to file), or
 * straight into PDF files of a folder when one is set.
 */
class BelgeBaskisi : public erp::BelgeYazici
{
public:
    explicit BelgeBaskisi(QWidget *ebeveyn = nullptr);

    /** Every document goes to <klasor>/<belge no>.pdf without asking; empty asks again. */
    void setPdfKlasoru(const QString &klasor) { mPdfKlasoru = klasor; }

    /** Throws ErpHatasi when the document cannot be put on paper. */
    void yazdir(const erp::BasiliBelge &belge) override;

    /** The document on the pages of a printer or a PDF writer. */
    static void ciz(QPagedPaintDevice &cihaz, const erp::BasiliBelge &belge);

private:
    QWidget *mEbeveyn;
    QString mPdfKlasoru;
};

} // namespace b2b
