/*
 * Paints the grid's indicator icons with QPainter on a 16-unit grid. gostergeIkonu() first asks
 * varMi() whether the requested list holds the index, and returns an empty icon if it does not.
 * Otherwise it builds the icon once through olustur(), which paints the glyph at 16 and 32 pixels,
 * and keeps it in a static cache. ciz() sends each list to its own drawing helpers, which share
 * small pen, brush and text setters.
 */
#include "gostergeikonlari.h"

#include "gostergeler.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace b2b {

namespace {

// Every glyph is drawn on a 16 x 16 grid and scaled for larger sizes.
constexpr int kBoyut = 16;

void daire(QPainter &p, const QColor &renk)
{
    // The outline is darker than the fill. The 1.5 offsets with a 1-unit pen keep the whole
    // circle, stroke included, within 1 to 15 of the 16-unit cell.
    p.setPen(QPen(renk.darker(140), 1));
    p.setBrush(renk);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

void harf(QPainter &p, const QString &metin, const QColor &renk, const QRectF &alan = QRectF(0, 0, kBoyut, kBoyut),
          int piksel = 10)
{
    // A fresh font with a fixed pixel size keeps the letter the same size whatever the default
    // point size is. The painter's scale enlarges it for the 32-pixel copy.
    QFont f;
    f.setBold(true);
    f.setPixelSize(piksel);
    p.setFont(f);
    p.setPen(renk);
    p.drawText(alan, Qt::AlignCenter, metin);
}

void kalemle(QPainter &p, const QColor &renk, qreal kalinlik)
{
    // NoBrush stops a fill left over from daire() from filling open shapes, such as the handset
    // path in arayiniz(). Round caps soften the short white strokes.
    p.setPen(QPen(renk, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void stokVar(QPainter &p)
{
    daire(p, QColor(40, 170, 60));
    kalemle(p, Qt::white, 2);
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
}

void stokYok(QPainter &p)
{
    daire(p, QColor(215, 40, 40));
    kalemle(p, Qt::white, 2);
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

void kritik(QPainter &p)
{
    daire(p, QColor(245, 150, 20));
    kalemle(p, Qt::white, 2.2);
    p.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
    p.drawPoint(QPointF(8, 11.5));
}

void siparisIle(QPainter &p)
{
    daire(p, QColor(120, 70, 180));
    // A clock: brought in when ordered.
    kalemle(p, Qt::white, 1.6);
    p.drawLine(QPointF(8, 8), QPointF(8, 4.5));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

void arayiniz(QPainter &p)
{
    daire(p, QColor(250, 210, 40));
    // A telephone handset.
    QPainterPath ahize;
    ahize.moveTo(4, 6);
    ahize.cubicTo(4, 10, 6, 12, 10, 12);
    kalemle(p, QColor(60, 40, 0), 2.4);
    p.drawPath(ahize);
    // The handset's two ends are filled ellipses, so the pen is dropped after the curve has been
    // stroked.
    p.setBrush(QColor(60, 40, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2.8, 3.8, 3.2, 3.4));
    p.drawEllipse(QRectF(9, 10, 3.4, 3.2));
}

void kamyon(QPainter &p)
{
    p.setPen(QPen(QColor(20, 60, 130), 1));
    p.setBrush(QColor(50, 120, 220));
    p.drawRect(QRectF(0.5, 4.5, 9, 7));
    p.setBrush(QColor(90, 160, 240));
    p.drawPolygon(QPolygonF({QPointF(10.5, 6.5), QPointF(13.5, 6.5), QPointF(15.5, 9), QPointF(15.5, 11.5),
                             QPointF(10.5, 11.5)}));
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 10.5, 4, 4));
    p.drawEllipse(QRectF(10.5, 10.5, 4, 4));
}

void koli(QPainter &p)
{
    p.setPen(QPen(QColor(110, 70, 20), 1));
    p.setBrush(QColor(205, 150, 80));
    p.drawRect(QRectF(1.5, 4.5, 13, 10));
    p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(4, 1.5), QPointF(12, 1.5), QPointF(14.5, 4.5)}));
    p.setPen(QPen(QColor(245, 230, 190), 2));
    p.drawLine(QPointF(8, 2), QPointF(8, 9));
}

void fabrika(QPainter &p, const QColor &renk)
{
    p.setPen(QPen(renk.darker(160), 1));
    p.setBrush(renk);
    p.drawPolygon(QPolygonF({QPointF(0.5, 15.5), QPointF(0.5, 7.5), QPointF(4.5, 10), QPointF(4.5, 7.5),
                             QPointF(8.5, 10), QPointF(8.5, 7.5), QPointF(11, 9), QPointF(11, 1.5),
                             QPointF(14.5, 1.5), QPointF(14.5, 15.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 120));
    for (qreal x : {2.0, 6.0, 10.0})
        p.drawRect(QRectF(x, 12, 2, 2));
}

void fabrikadaVar(QPainter &p)
{
    fabrika(p, QColor(120, 120, 130));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(40, 170, 60));
    // The green dot at the top right is what sets this glyph apart from the plain factory of index
    // 3.
    p.drawEllipse(QRectF(8.5, 0.5, 7, 7));
}

void etiket(QPainter &p, const QColor &renk, const QString &metin)
{
    p.setPen(QPen(renk.darker(150), 1));
    p.setBrush(renk);
    p.drawPolygon(QPolygonF({QPointF(0.5, 8), QPointF(5, 2.5), QPointF(15.5, 2.5), QPointF(15.5, 13.5),
                             QPointF(5, 13.5)}));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 6.8, 2.4, 2.4));
    // The letter box starts at x 5, to the right of the punched hole (about x 3 to 5.4), so the
    // letter sits on the tag's body.
    harf(p, metin, Qt::white, QRectF(5, 2, 11, 12), 10);
}

void tamamlayici(QPainter &p)
{
    p.setPen(QPen(QColor(0, 100, 100), 1));
    p.setBrush(QColor(0, 160, 150));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    kalemle(p, Qt::white, 2.4);
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

void kucuk(QPainter &p, int index)
{
    // Indices not listed here draw nothing. gostergeIkonu() never reaches this with them, because
    // varMi() holds the same set.
    switch (index) {
    case 3: fabrika(p, QColor(70, 110, 170)); break;
    case 7: etiket(p, QColor(220, 50, 50), QStringLiteral("N")); break;
    case 9: etiket(p, QColor(230, 110, 0), QStringLiteral("%")); break;
    case 11: stokVar(p); break;
    case 12: stokYok(p); break;
    case 13: kritik(p); break;
    case 15: siparisIle(p); break;
    case 19: arayiniz(p); break;
    case 23: tamamlayici(p); break;
    case 25: kamyon(p); break;
    case 27: koli(p); break;
    case 29: fabrikadaVar(p); break;
    }
}

// Purchase/basket icons: one quadrant per fact of the code, the digit on the coloured ones.
void alimSepet(QPainter &p, int index)
{
    // Each digit 1 to 4 found in the code lights its own quadrant. For example, with code "13",
    // hane 0 is drawn at (0.5, 0.5) in green with a 1, hane 2 at (0.5, 8.5) in orange with a 3,
    // and the other two stay grey outlines.
    const QString kod = alimSepetKodu(index);
    const QColor renkler[] = {QColor(40, 160, 60), QColor(40, 110, 210), QColor(240, 140, 0), QColor(150, 60, 190)};
    for (int hane = 0; hane < 4; ++hane) {
        // hane % 2 picks the column and hane / 2 the row. Each cell is 7 units wide, with a 1-unit
        // gap between cells.
        const QRectF alan((hane % 2) * 8 + 0.5, (hane / 2) * 8 + 0.5, 7, 7);
        const QChar rakam(u'1' + hane);
        if (kod.contains(rakam)) {
            p.setPen(Qt::NoPen);
            p.setBrush(renkler[hane]);
            p.drawRect(alan);
            harf(p, rakam, Qt::white, alan.adjusted(0, 0, 0.5, 0.5), 7);
        } else {
            p.setPen(QPen(QColor(200, 200, 200), 1));
            p.setBrush(QColor(245, 245, 245));
            // The empty cell is shrunk by half a unit so that its 1-unit outline stays within the
            // same 7-unit square as a filled cell.
            p.drawRect(alan.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}

void muadil(QPainter &p, int index)
{
    // Index 0 is green, 1 is red, and anything else is blue; varMi() lets only 0 to 2 through.
    const QColor renk = index == 0 ? QColor(30, 150, 50) : index == 1 ? QColor(210, 40, 40) : QColor(40, 100, 200);
    kalemle(p, renk, 2);
    p.drawLine(QPointF(2, 5), QPointF(13, 5));
    p.drawLine(QPointF(3, 11), QPointF(14, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawPolygon(QPolygonF({QPointF(15.5, 5), QPointF(11, 1.5), QPointF(11, 8.5)}));
    p.drawPolygon(QPolygonF({QPointF(0.5, 11), QPointF(5, 7.5), QPointF(5, 14.5)}));
}

void resim(QPainter &p)
{
    p.setPen(QPen(QColor(50, 50, 60), 1));
    p.setBrush(QColor(90, 90, 105));
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 10), 2, 2);
    p.drawRect(QRectF(5, 2.5, 6, 2));
    p.setBrush(QColor(120, 190, 240));
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(QRectF(4.8, 6.3, 6.4, 6.4));
}

void not_(QPainter &p)
{
    p.setPen(QPen(QColor(150, 120, 0), 1));
    p.setBrush(QColor(255, 235, 110));
    p.drawPolygon(QPolygonF({QPointF(2.5, 0.5), QPointF(10.5, 0.5), QPointF(13.5, 3.5), QPointF(13.5, 15.5),
                             QPointF(2.5, 15.5)}));
    p.setPen(QPen(QColor(110, 90, 20), 1));
    for (qreal y : {5.5, 8.5, 11.5})
        p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

/** Whether the list holds the index; the lists keep Delphi's indices, so there are gaps. */
bool varMi(ResimListesi liste, int index)
{
    switch (liste) {
    case ResimListesi::Kucuk:
        return QList<int>{3, 7, 9, 11, 12, 13, 15, 19, 23, 25, 27, 29}.contains(index);
    case ResimListesi::StokIcon:
        // This list holds exactly the indices for which alimSepetKodu() gives a non-empty code.
        return !alimSepetKodu(index).isEmpty();
    case ResimListesi::Muadil:
        return index >= 0 && index <= 2;
    case ResimListesi::Sayfa:
        // Only 18 (picture) and 48 (note) exist in this list, which is why ciz() can draw the note
        // for every index other than 18.
        return index == 18 || index == 48;
    }
    return false;
}

void ciz(QPainter &p, ResimListesi liste, int index)
{
    switch (liste) {
    case ResimListesi::Kucuk: kucuk(p, index); break;
    case ResimListesi::StokIcon: alimSepet(p, index); break;
    case ResimListesi::Muadil: muadil(p, index); break;
    case ResimListesi::Sayfa: index == 18 ? resim(p) : not_(p); break;
    }
}

QIcon olustur(ResimListesi liste, int index)
{
    QIcon ikon;
    // Two pixmaps, of 16 and 32 pixels, let QIcon pick the closer size for the requested size or
    // for high-density screens.
    for (int boyut : {kBoyut, 2 * kBoyut}) {
        QPixmap resim(boyut, boyut);
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Scaling by boyut / 16, which is 1 and then 2, lets every helper draw in 16-unit
        // coordinates.
        p.scale(qreal(boyut) / kBoyut, qreal(boyut) / kBoyut);
        ciz(p, liste, index);
        p.end();
        ikon.addPixmap(resim);
    }
    return ikon;
}

} // namespace

QIcon gostergeIkonu(ResimListesi liste, int index)
{
    if (!varMi(liste, index))
        return {};
    // Grids ask for an icon per painted cell: draw each once.
    static QHash<int, QIcon> onbellek;
    // Keys stay distinct from list to list while indices lie in 0 to 999.
    const int anahtar = int(liste) * 1000 + index;
    auto it = onbellek.find(anahtar);
    if (it == onbellek.end())
        it = onbellek.insert(anahtar, olustur(liste, index));
    return *it;
}

} // namespace b2b
