#include "belgebaskisi.h"

#include "ui/common/sorgulistesimodeli.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace b2b {

namespace {

/** Columns of the lines: caption, share of the width, right-aligned. */
struct Kolon
{
    const char16_t *baslik;
    qreal pay;
    bool sag;
};
constexpr Kolon kKolonlar[] = {{u"Stok Kodu", 0.17, false}, {u"Stok Adı", 0.37, false}, {u"Miktar", 0.1, true},
                               {u"Birim", 0.08, false},     {u"Fiyat", 0.13, true},     {u"Tutar", 0.15, true}};

QString tutar(double deger)
{
    return listeMetni(ListeBicimi::Tutar, deger);
}

QStringList satirMetinleri(const erp::BasiliBelge::Satir &s)
{
    return {s.stokKodu, s.stokAdi, listeMetni(ListeBicimi::Adet, s.miktar), s.birim, listeMetni(ListeBicimi::Fiyat, s.fiyat),
            tutar(s.tutar)};
}

/** Draws pages of a fixed layout: the head on every page, the totals on the last. */
class SayfaCizici
{
public:
    SayfaCizici(QPagedPaintDevice &cihaz, QPainter &p, const erp::BasiliBelge &belge)
        : mCihaz(cihaz)
        , mP(p)
        , mBelge(belge)
        , mMm(cihaz.logicalDpiY() / 25.4)
        , mGenislik(cihaz.width())
        , mYukseklik(cihaz.height())
    {}

    void ciz()
    {
        const qreal satirYuksekligi = 6.5 * mMm;
        const qreal ilkSatir = 62 * mMm;
        const qreal altBosluk = 45 * mMm;
        const int sayfaBasina = std::max(1, int((mYukseklik - ilkSatir - altBosluk) / satirYuksekligi));
        const int sayfaSayisi = std::max<int>(1, int((mBelge.satirlar.size() + sayfaBasina - 1) / sayfaBasina));
        for (int sayfa = 0; sayfa < sayfaSayisi; ++sayfa) {
            if (sayfa > 0)
                mCihaz.newPage();
            basCiz();
            qreal y = ilkSatir;
            kolonBasliklari(y - satirYuksekligi, satirYuksekligi);
            const auto ilk = qsizetype(sayfa) * sayfaBasina;
            for (auto i = ilk; i < std::min<qsizetype>(ilk + sayfaBasina, mBelge.satirlar.size()); ++i) {
                satir(satirMetinleri(mBelge.satirlar.at(i)), y, satirYuksekligi, false);
                y += satirYuksekligi;
            }
            if (sayfa == sayfaSayisi - 1)
                toplamlar(y + 4 * mMm);
            mP.setFont(yazi(8));
            mP.drawText(QRectF(0, mYukseklik - 8 * mMm, mGenislik, 6 * mMm), Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("Sayfa %1 / %2").arg(sayfa + 1).arg(sayfaSayisi));
        }
    }

private:
    static QFont yazi(int punto, bool kalin = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"), punto);
        f.setBold(kalin);
        return f;
    }

    void basCiz()
    {
        mP.setFont(yazi(16, true));
        mP.drawText(QRectF(0, 0, mGenislik, 12 * mMm), Qt::AlignLeft | Qt::AlignVCenter, mBelge.baslik);
        mP.setFont(yazi(10));
        const QString sol = QStringLiteral("Cari: %1  %2\nAçıklama: %3").arg(mBelge.cariKod, mBelge.cariIsim, mBelge.aciklama);
        const QString sag = QStringLiteral("Belge No: %1\nTarih: %2").arg(mBelge.belgeNo, mBelge.tarih.toString(QStringLiteral("dd.MM.yyyy")));
        mP.drawText(QRectF(0, 16 * mMm, mGenislik * 0.65, 20 * mMm), Qt::AlignLeft | Qt::TextWordWrap, sol);
        mP.drawText(QRectF(mGenislik * 0.65, 16 * mMm, mGenislik * 0.35, 20 * mMm), Qt::AlignRight, sag);
        mP.drawLine(QPointF(0, 40 * mMm), QPointF(mGenislik, 40 * mMm));
    }

    void kolonBasliklari(qreal y, qreal h)
    {
        QStringList basliklar;
        for (const Kolon &k : kKolonlar)
            basliklar << QString::fromUtf16(k.baslik);
        satir(basliklar, y, h, true);
        mP.drawLine(QPointF(0, y + h), QPointF(mGenislik, y + h));
    }

    void satir(const QStringList &metinler, qreal y, qreal h, bool kalin)
    {
        mP.setFont(yazi(9, kalin));
        qreal x = 0;
        for (int i = 0; i < metinler.size(); ++i) {
            const qreal w = kKolonlar[i].pay * mGenislik;
            const QRectF kutu(x + mMm, y, w - 2 * mMm, h);
            const Qt::Alignment hiza = (kKolonlar[i].sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            mP.drawText(kutu, hiza, mP.fontMetrics().elidedText(metinler.at(i), Qt::ElideRight, int(kutu.width())));
            x += w;
        }
    }

    void toplamlar(qreal y)
    {
        mP.drawLine(QPointF(mGenislik * 0.55, y - 2 * mMm), QPointF(mGenislik, y - 2 * mMm));
        const std::pair<const char16_t *, double> satirlar[] = {{u"Brüt Toplam", mBelge.brutToplam},
                                                                {u"İskonto", mBelge.iskonto},
                                                                {u"KDV", mBelge.kdv},
                                                                {u"Genel Toplam", mBelge.genelToplam}};
        for (const auto &[baslik, deger] : satirlar) {
            mP.setFont(yazi(10, deger == mBelge.genelToplam));
            mP.drawText(QRectF(mGenislik * 0.55, y, mGenislik * 0.25, 7 * mMm), Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromUtf16(baslik));
            mP.drawText(QRectF(mGenislik * 0.8, y, mGenislik * 0.2 - mMm, 7 * mMm), Qt::AlignRight | Qt::AlignVCenter, tutar(deger));
            y += 7 * mMm;
        }
    }

    QPagedPaintDevice &mCihaz;
    QPainter &mP;
    const erp::BasiliBelge &mBelge;
    qreal mMm;
    qreal mGenislik;
    qreal mYukseklik;
};

} // namespace

BelgeBaskisi::BelgeBaskisi(QWidget *ebeveyn)
    : mEbeveyn(ebeveyn)
{}

void BelgeBaskisi::ciz(QPagedPaintDevice &cihaz, const erp::BasiliBelge &belge)
{
    QPainter p;
    if (!p.begin(&cihaz))
        throw erp::ErpHatasi(QStringLiteral("Baskı başlatılamadı."));
    SayfaCizici(cihaz, p, belge).ciz();
}

void BelgeBaskisi::yazdir(const erp::BasiliBelge &belge)
{
    if (!mPdfKlasoru.isEmpty()) {
        QPdfWriter pdf(QDir(mPdfKlasoru).filePath(belge.belgeNo + QStringLiteral(".pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        pdf.setTitle(belge.baslik + QLatin1Char(' ') + belge.belgeNo);
        ciz(pdf, belge);
        return;
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    yazici.setDocName(belge.baslik + QLatin1Char(' ') + belge.belgeNo);
    // Without a printer the dialog offers the PDF file, named after the document.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        yazici.setOutputFileName(QDir(QDir(belgeler).exists() ? belgeler : QDir::homePath()).filePath(belge.belgeNo + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&yazici, mEbeveyn);
    dialog.setWindowTitle(QStringLiteral("Yazdır: %1").arg(belge.belgeNo));
    if (dialog.exec() == QDialog::Accepted)
        ciz(yazici, belge);
}

} // namespace b2b
