/*
 * Builds the legend strip: a panel for exchange rates, hidden at first, followed by
 * icon-and-caption entries that kalem makes on tight horizontal layouts. The constructor creates
 * every widget once and keeps pointers only to those the setters change later. The setters touch
 * just text, visibility or palette. The "Arayınız.." caption is caught through kalem's
 * out-parameter into mArayiniz. The three equivalents entries start with the plain one hidden and
 * the two stock variants shown, the same as setMuadilVarYok(true).
 */
#include "lejantseridi.h"

#include "gostergeikonlari.h"
#include "gostergeler.h"

#include <QHBoxLayout>
#include <QLabel>

namespace b2b {

namespace {

// Lays out w's children in a row with 2 px at the sides, nothing above or below, and the given gap
// between them. Each entry uses a gap of 3, the rate strip 6 and the whole legend 10.
QHBoxLayout *sikiDuzen(QWidget *w, int aralik)
{
    auto *duzen = new QHBoxLayout(w);
    duzen->setContentsMargins(2, 0, 2, 0);
    duzen->setSpacing(aralik);
    return duzen;
}

/** One legend entry: the state's icon and its caption; the caption label is named adi. */
QWidget *kalem(QWidget *parent, const QString &adi, ResimListesi liste, int ikon, const QString &baslik,
               QLabel **yazi = nullptr)
{
    auto *panel = new QWidget(parent);
    // The panel takes the caption label's name plus "Panel", so the entry and its caption can each
    // be found by object name.
    panel->setObjectName(adi + QStringLiteral("Panel"));
    auto *duzen = sikiDuzen(panel, 3);
    auto *resim = new QLabel(panel);
    // The icon comes from the given picture list and is drawn as a 16×16 pixmap beside the
    // caption.
    resim->setPixmap(gostergeIkonu(liste, ikon).pixmap(16, 16));
    auto *etiket = new QLabel(baslik, panel);
    etiket->setObjectName(adi);
    duzen->addWidget(resim);
    duzen->addWidget(etiket);
    // Only callers that pass yazi get the caption label back. In this file that is the
    // "Arayınız.." entry, which the setters retitle later.
    if (yazi)
        *yazi = etiket;
    return panel;
}

} // namespace

// mEuro and mDolar are parented to mDovizKurlari. That works only because mDovizKurlari comes
// before them in the header's member order, so it is built first.
LejantSeridi::LejantSeridi(QWidget *parent)
    : QWidget(parent)
    , mDovizKurlari(new QWidget(this))
    , mEuro(new QLabel(mDovizKurlari))
    , mDolar(new QLabel(mDovizKurlari))
{
    mDovizKurlari->setObjectName(QStringLiteral("pnlDovizKurlari"));
    mEuro->setObjectName(QStringLiteral("lblEuro"));
    mDolar->setObjectName(QStringLiteral("lblDolar"));
    auto *kurDuzeni = sikiDuzen(mDovizKurlari, 6);
    kurDuzeni->addWidget(new QLabel(QStringLiteral("Döviz Kurları"), mDovizKurlari));
    kurDuzeni->addWidget(mEuro);
    kurDuzeni->addWidget(mDolar);
    // The strip stays hidden until setDovizKurlari supplies both rates.
    mDovizKurlari->hide();

    const auto ks = ResimListesi::Kucuk;
    mMuadilVar = kalem(this, QStringLiteral("lblMuadilVar"), ResimListesi::Muadil, 2, QStringLiteral("Muadili var"));
    mMuadilStokta = kalem(this, QStringLiteral("lblMuadilVarStokta"), ResimListesi::Muadil, 0, QStringLiteral("Muadili var"));
    mMuadilStokta->setToolTip(QStringLiteral("Muadili var Stokta mevcut"));
    mMuadilStoktaDegil =
        kalem(this, QStringLiteral("lblMuadilVarStoktaDegil"), ResimListesi::Muadil, 1, QStringLiteral("Muadili var"));
    mMuadilStoktaDegil->setToolTip(QStringLiteral("Muadili var Stokta mevcut değil"));
    // The plain equivalents entry starts hidden, while the in-stock and not-in-stock entries show
    // until setMuadilVarYok(false) swaps them.
    mMuadilVar->hide();
    mKampanya = kalem(this, QStringLiteral("lblKampanyaliUrunler"), ks, 7, QStringLiteral("Kampanyalı ürünler"));
    // Background filling must be on, or the Window colour that setKampanyaRengi puts in the
    // palette would not be painted behind the entry.
    mKampanya->setAutoFillBackground(true);

    // The order of addWidget calls is the left-to-right order of the legend. The final stretch
    // keeps the entries packed to the left.
    auto *duzen = sikiDuzen(this, 10);
    duzen->addWidget(mDovizKurlari);
    duzen->addWidget(kalem(this, QStringLiteral("lblStokDurumInfoVar"), ks, stokDurumuIkonu(QStringLiteral("1VAR")),
                           QStringLiteral("Stok Var")));
    duzen->addWidget(kalem(this, QStringLiteral("lblStokDurumInfoYok"), ks, stokDurumuIkonu(QStringLiteral("5YOK")),
                           QStringLiteral("Stok Yok")));
    duzen->addWidget(kalem(this, QStringLiteral("lblStokDurumInfoKritik"), ks, stokDurumuIkonu(QStringLiteral("2KRT")),
                           QStringLiteral("Kritik Miktar")));
    duzen->addWidget(kalem(this, QStringLiteral("lblStokDurumInfoArayiniz"), ks,
                           stokDurumuIkonu(QStringLiteral("3ARA")), QStringLiteral("Arayınız.."), &mArayiniz));
    duzen->addWidget(kalem(this, QStringLiteral("lblStokDurumInfoYolda"), ks, stokDurumuIkonu(QStringLiteral("3YOL")),
                           QStringLiteral("Tedarik Sürecinde")));
    duzen->addWidget(kalem(this, QStringLiteral("lblStokDurumInfoSiparisIle"), ks,
                           stokDurumuIkonu(QStringLiteral("4SU")), QStringLiteral("Sipariş İle")));
    duzen->addWidget(mMuadilVar);
    duzen->addWidget(mMuadilStokta);
    duzen->addWidget(mMuadilStoktaDegil);
    duzen->addWidget(kalem(this, QStringLiteral("lblTamamlayiciVar"), ks, 23, QStringLiteral("Tamamlayıcısı var")));
    duzen->addWidget(mKampanya);
    duzen->addStretch();
}

void LejantSeridi::setDovizKurlari(double euro, double dolar)
{
    mEuro->setText(QStringLiteral("€ ") + dovizKuruMetni(euro));
    mDolar->setText(QStringLiteral("$ ") + dovizKuruMetni(dolar));
    // Showing the strip here is its only way back into view after the constructor hid it.
    mDovizKurlari->show();
}

void LejantSeridi::setArayinizMetni(const QString &metin)
{
    mArayiniz->setText(metin);
}

QString LejantSeridi::arayinizMetni() const
{
    return mArayiniz->text();
}

void LejantSeridi::setMuadilVarYok(bool acik)
{
    // Exactly one of the two modes is visible after each call.
    mMuadilVar->setVisible(!acik);
    mMuadilStokta->setVisible(acik);
    mMuadilStoktaDegil->setVisible(acik);
}

void LejantSeridi::setKampanyaRengi(const QColor &renk)
{
    // Only the Window role changes on a copy of the current palette, so the other colours of the
    // entry are kept.
    QPalette p = mKampanya->palette();
    p.setColor(QPalette::Window, renk);
    mKampanya->setPalette(p);
}

} // namespace b2b
