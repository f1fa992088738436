/*
 * Prints two kinds of document, a dispatch note (erp::BasiliBelge) and an order control sheet
 * (erp::KontrolFisi). Each yazdir converts its data into a layout-neutral Sayfa: header lines,
 * columns with width shares, cell texts, sums and notes. bas then writes that Sayfa to a PDF in
 * mPdfKlasoru when that is set, or otherwise sends it to a printer chosen in a dialog. SayfaCizici
 * lays the Sayfa out on A4 pages in millimetre units, repeating the head on every page and placing
 * sums and notes after the last row.
 */
#include "belgebaskisi.h"

#include "ui/common/sorgulistesimodeli.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace b2b {

struct BelgeBaskisi::Sayfa
{
    /** The file and print job name. */
    QString ad;
    QString baslik;
    bool baslikAltiCizili = false;
    /** The first header line on the left in bold (the control sheet's customer code). */
    bool ilkSolKalin = false;
    QStringList sol, sag;
    struct Kolon
    {
        QString baslik;
        // Share of the drawable width. Both documents' shares add up to 1 (for example
        // 0.17+0.37+0.1+0.08+0.13+0.15), so a row spans the whole width.
        qreal pay;
        bool sagaYasli = false;
        bool kalin = false;
    };
    QList<Kolon> kolonlar;
    QList<QStringList> satirlar = {};
    // Label/value pairs drawn on the right below the rows; the last pair is bold.
    QList<std::pair<QString, QString>> toplamlar = {};
    QString notBasligi = {};
    /** Notes under the table; the first in bold when ilkNotKalin. */
    QStringList notlar = {};
    bool ilkNotKalin = false;
    /** Margins in millimetres. */
    qreal kenar = 12;
};

namespace {

using Sayfa = BelgeBaskisi::Sayfa;

QFont yazi(qreal punto, bool kalin = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punto);
    f.setBold(kalin);
    return f;
}

/** Draws a sheet on the pages of a device: the head on every page, sums and notes after the last line. */
class SayfaCizici
{
public:
    // mMm is device pixels per millimetre, taken from the vertical logical DPI: at 1200 dpi, 1 mm
    // is about 47.2 pixels. Every length below is millimetres times mMm.
    SayfaCizici(QPagedPaintDevice &cihaz, QPainter &p, const Sayfa &sayfa)
        : mCihaz(cihaz)
        , mP(p)
        , mS(sayfa)
        , mMm(cihaz.logicalDpiY() / 25.4)
        , mGenislik(cihaz.width())
        , mYukseklik(cihaz.height())
    {}

    void ciz()
    {
        const qreal satirYuksekligi = 6.5 * mMm;
        // Head height is 16 mm for the title, plus 5 mm per line of the longer side, plus 6 mm.
        // The control sheet's six left lines give 16+30+6 = 52 mm, so data rows start 6.5 mm
        // lower, at 58.5 mm.
        const qreal basYuksekligi = (16 + 5 * std::max(mS.sol.size(), mS.sag.size()) + 6) * mMm;
        const qreal ilkSatir = basYuksekligi + satirYuksekligi;
        const qreal sonBolum = (mS.toplamlar.size() * 7 + (mS.notlar.isEmpty() ? 0 : 8 + mS.notlar.size() * 6) + 14) * mMm;
        // The bottom 10 mm are kept for the page number. With a drawable height of 273 mm,
        // (273-58.5-10)/6.5 = 31.46 gives 31 rows per page, and at least one row per page is kept.
        const int sayfaBasina = std::max(1, int((mYukseklik - ilkSatir - 10 * mMm) / satirYuksekligi));
        const int satirSayisi = int(mS.satirlar.size());
        // Ceiling division: 70 rows at 31 per page give 3 pages, with 8 rows on the last. No rows
        // still gives one page with the head and sums.
        int sayfaSayisi = std::max(1, (satirSayisi + sayfaBasina - 1) / sayfaBasina);
        // The sums and notes need room below the last line; otherwise a page of their own.
        const int sonSayfadakiler = satirSayisi - (sayfaSayisi - 1) * sayfaBasina;
        // Example: 31 rows, 31 per page and the note's four sums (4*7+14 = 42 mm) need
        // 58.5+201.5+42 = 302 mm, more than 263. A second page then shows only the head and sums,
        // because its row loop has nothing left.
        if (ilkSatir + sonSayfadakiler * satirYuksekligi + sonBolum > mYukseklik - 10 * mMm && satirSayisi > 0)
            ++sayfaSayisi;
        for (int sayfa = 0; sayfa < sayfaSayisi; ++sayfa) {
            if (sayfa > 0)
                mCihaz.newPage();
            basCiz(basYuksekligi);
            // Column titles are drawn bold with the row routine at the head's bottom edge, so
            // every page repeats them.
            satir(basliklar(), basYuksekligi, satirYuksekligi, true);
            mP.drawLine(QPointF(0, ilkSatir), QPointF(mGenislik, ilkSatir));
            qreal y = ilkSatir;
            for (int i = sayfa * sayfaBasina; i < std::min(satirSayisi, (sayfa + 1) * sayfaBasina); ++i) {
                satir(mS.satirlar.at(i), y, satirYuksekligi, false);
                y += satirYuksekligi;
            }
            if (sayfa == sayfaSayisi - 1)
                sonBolumCiz(y + 3 * mMm);
            mP.setFont(yazi(8));
            mP.drawText(QRectF(0, mYukseklik - 6 * mMm, mGenislik, 6 * mMm), Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("Sayfa %1 / %2").arg(sayfa + 1).arg(sayfaSayisi));
        }
    }

private:
    QStringList basliklar() const
    {
        QStringList b;
        for (const auto &k : mS.kolonlar)
            b << k.baslik;
        return b;
    }

    void basCiz(qreal basYuksekligi)
    {
        QFont f = yazi(14, true);
        f.setUnderline(mS.baslikAltiCizili);
        mP.setFont(f);
        mP.drawText(QRectF(0, 0, mGenislik, 11 * mMm), Qt::AlignLeft | Qt::AlignVCenter, mS.baslik);
        // Lines start 14 mm down, 5 mm apart, each cut with an ellipsis to its width. An empty
        // string still takes its slot, so the control sheet's missing order date leaves a gap
        // instead of moving the printer line up.
        const auto satirlar = [this](const QStringList &metinler, qreal x, qreal w, Qt::Alignment hiza, bool ilkKalin) {
            qreal y = 14 * mMm;
            for (int i = 0; i < metinler.size(); ++i) {
                mP.setFont(yazi(9.5, ilkKalin && i == 0));
                mP.drawText(QRectF(x, y, w, 5 * mMm), hiza | Qt::AlignVCenter,
                            mP.fontMetrics().elidedText(metinler.at(i), Qt::ElideRight, int(w)));
                y += 5 * mMm;
            }
        };
        satirlar(mS.sol, 0, mGenislik * 0.64, Qt::AlignLeft, mS.ilkSolKalin);
        satirlar(mS.sag, mGenislik * 0.64, mGenislik * 0.36, Qt::AlignRight, false);
        mP.drawLine(QPointF(0, basYuksekligi - 2 * mMm), QPointF(mGenislik, basYuksekligi - 2 * mMm));
    }

    void satir(const QStringList &metinler, qreal y, qreal h, bool baslik)
    {
        qreal x = 0;
        // Stops at the shorter of columns and texts, so a row with fewer cells leaves its trailing
        // columns blank.
        for (int i = 0; i < mS.kolonlar.size() && i < metinler.size(); ++i) {
            const auto &k = mS.kolonlar.at(i);
            // The font is set before fontMetrics is read, because elidedText measures with the
            // painter's current font. The text box keeps 1 mm of padding on each side.
            mP.setFont(yazi(8.5, baslik || k.kalin));
            const qreal w = k.pay * mGenislik;
            const QRectF kutu(x + mMm, y, w - 2 * mMm, h);
            mP.drawText(kutu, (k.sagaYasli ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                        mP.fontMetrics().elidedText(metinler.at(i), Qt::ElideRight, int(kutu.width())));
            x += w;
        }
    }

    void sonBolumCiz(qreal y)
    {
        // Sums occupy the right 45 % of the width: labels from 55 % to 80 %, values right-aligned
        // up to 1 mm before the edge.
        if (!mS.toplamlar.isEmpty())
            mP.drawLine(QPointF(mGenislik * 0.55, y - 1 * mMm), QPointF(mGenislik, y - 1 * mMm));
        for (int i = 0; i < mS.toplamlar.size(); ++i) {
            const bool son = i == mS.toplamlar.size() - 1;
            mP.setFont(yazi(9.5, son));
            mP.drawText(QRectF(mGenislik * 0.55, y, mGenislik * 0.25, 7 * mMm), Qt::AlignLeft | Qt::AlignVCenter,
                        mS.toplamlar.at(i).first);
            mP.drawText(QRectF(mGenislik * 0.8, y, mGenislik * 0.2 - mMm, 7 * mMm), Qt::AlignRight | Qt::AlignVCenter,
                        mS.toplamlar.at(i).second);
            y += 7 * mMm;
        }
        if (mS.notlar.isEmpty())
            return;
        y += 3 * mMm;
        mP.setFont(yazi(9.5, true));
        mP.drawText(QRectF(0, y, mGenislik, 6 * mMm), Qt::AlignLeft | Qt::AlignVCenter, mS.notBasligi);
        y += 7 * mMm;
        for (int i = 0; i < mS.notlar.size(); ++i) {
            mP.setFont(yazi(9, i == 0 && mS.ilkNotKalin));
            mP.drawText(QRectF(0, y, mGenislik, 6 * mMm), Qt::AlignLeft | Qt::AlignVCenter, mS.notlar.at(i));
            y += 6 * mMm;
        }
    }

    QPagedPaintDevice &mCihaz;
    QPainter &mP;
    const Sayfa &mS;
    qreal mMm;
    qreal mGenislik;
    qreal mYukseklik;
};

void ciz(QPagedPaintDevice &cihaz, const Sayfa &sayfa)
{
    QPainter p;
    // begin fails when the device cannot be opened for painting, and the error then stops the
    // print. The painter ends when it leaves scope after drawing.
    if (!p.begin(&cihaz))
        throw erp::ErpHatasi(QStringLiteral("Baskı başlatılamadı."));
    SayfaCizici(cihaz, p, sayfa).ciz();
}

QString miktar(double deger)
{
    // 'g' with 12 significant digits drops trailing zeros: 5.0 prints as 5 and 2.50 as 2.5.
    return QString::number(deger, 'g', 12);
}

} // namespace

BelgeBaskisi::BelgeBaskisi(QWidget *ebeveyn)
    : mEbeveyn(ebeveyn)
{}

void BelgeBaskisi::yazdir(const erp::BasiliBelge &belge)
{
    // The note number names both the PDF file and the print job.
    Sayfa s{.ad = belge.belgeNo,
            .baslik = belge.baslik,
            .sol = {QStringLiteral("Cari: %1  %2").arg(belge.cariKod, belge.cariIsim), QStringLiteral("Açıklama: ") + belge.aciklama},
            .sag = {QStringLiteral("Belge No: ") + belge.belgeNo,
                    QStringLiteral("Tarih: ") + belge.tarih.toString(QStringLiteral("dd.MM.yyyy"))},
            .kolonlar = {{QStringLiteral("Stok Kodu"), 0.17},
                         {QStringLiteral("Stok Adı"), 0.37},
                         {QStringLiteral("Miktar"), 0.1, true},
                         {QStringLiteral("Birim"), 0.08},
                         {QStringLiteral("Fiyat"), 0.13, true},
                         {QStringLiteral("Tutar"), 0.15, true}},
            .toplamlar = {{QStringLiteral("Brüt Toplam"), listeMetni(ListeBicimi::Tutar, belge.brutToplam)},
                          {QStringLiteral("İskonto"), listeMetni(ListeBicimi::Tutar, belge.iskonto)},
                          {QStringLiteral("KDV"), listeMetni(ListeBicimi::Tutar, belge.kdv)},
                          {QStringLiteral("Genel Toplam"), listeMetni(ListeBicimi::Tutar, belge.genelToplam)}}};
    for (const auto &satir : belge.satirlar)
        s.satirlar << QStringList{satir.stokKodu,
                                  satir.stokAdi,
                                  listeMetni(ListeBicimi::Adet, satir.miktar),
                                  satir.birim,
                                  listeMetni(ListeBicimi::Fiyat, satir.fiyat),
                                  listeMetni(ListeBicimi::Tutar, satir.tutar)};
    bas(s);
}

void BelgeBaskisi::yazdir(const erp::KontrolFisi &fis)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    // The -kontrol suffix keeps the control sheet's PDF from taking the same file name as the note
    // with that number.
    Sayfa s{.ad = fis.belgeNo + QStringLiteral("-kontrol"),
            .baslik = QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"),
            .baslikAltiCizili = true,
            .ilkSolKalin = true,
            .sol = {fis.cariKod, fis.cariIsim, fis.adres, fis.ilIlce, QStringLiteral("PLASİYER   :  ") + fis.plasiyerKodu,
                    QStringLiteral("Siparişler:") + fis.siparisNumaralari},
            .sag = {QStringLiteral("İrsaliye No: ") + fis.belgeNo, fis.tarih.toString(QStringLiteral("dd.MM.yyyy")),
                    simdi.toString(QStringLiteral("hh:mm:ss")),
                    fis.siparisTarihi.isValid() ? QStringLiteral("Sipariş Tarihi: ") + fis.siparisTarihi.toString(QStringLiteral("dd.MM.yyyy"))
                                                : QString(),
                    QStringLiteral("Yazdıran: ") + fis.yazdiran},
            .kolonlar = {{QStringLiteral("Stok Kodu"), 0.16},
                         {QStringLiteral("Stok Adı"), 0.3},
                         {QStringLiteral("Marka"), 0.11},
                         {QStringLiteral("Miktar"), 0.08, true, true},
                         {QStringLiteral("Not"), 0.15},
                         {QStringLiteral("Bakiye"), 0.09, true},
                         {QStringLiteral("Raf"), 0.11}},
            .notBasligi = QStringLiteral("NOTLAR:"),
            .notlar = QStringList{fis.nakliye} + fis.notlar,
            .ilkNotKalin = true,
            .kenar = 10};
    for (const auto &satir : fis.satirlar)
        s.satirlar << QStringList{satir.stokKodu, satir.stokAdi, satir.marka, miktar(satir.miktar), satir.satirNotu,
                                  miktar(satir.bakiye), satir.rafKodu};
    bas(s);
}

void BelgeBaskisi::bas(const Sayfa &sayfa)
{
    const QMarginsF kenarlar(sayfa.kenar, sayfa.kenar, sayfa.kenar, sayfa.kenar);
    // With a PDF folder set, the file is written there directly, with no dialog and no printer.
    if (!mPdfKlasoru.isEmpty()) {
        QPdfWriter pdf(QDir(mPdfKlasoru).filePath(sayfa.ad + QStringLiteral(".pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(kenarlar, QPageLayout::Millimeter);
        pdf.setTitle(sayfa.baslik + QLatin1Char(' ') + sayfa.ad);
        ciz(pdf, sayfa);
        return;
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setPageMargins(kenarlar, QPageLayout::Millimeter);
    yazici.setDocName(sayfa.baslik + QLatin1Char(' ') + sayfa.ad);
    // Without a printer the dialog offers the PDF file, named after the document.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        yazici.setOutputFileName(QDir(QDir(belgeler).exists() ? belgeler : QDir::homePath()).filePath(sayfa.ad + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&yazici, mEbeveyn);
    dialog.setWindowTitle(QStringLiteral("Yazdır: %1").arg(sayfa.ad));
    // Nothing is drawn when the dialog is cancelled.
    if (dialog.exec() == QDialog::Accepted)
        ciz(yazici, sayfa);
}

} // namespace b2b
