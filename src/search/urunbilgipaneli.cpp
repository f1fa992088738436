/*
 * A group box showing the selected product's prices, seven discount rates and a read-only
 * information text. The constructor lays out a price form, three discount groups and the text.
 * setIskontoBasliklari and setIskontoGorunurlugu set the discount captions and which discounts
 * show. satirGoster fills the values from a result row, and bilgiOku loads the text. temizle
 * blanks the values but keeps captions and visibility. An event filter on the text swallows the
 * copy shortcut and empties the clipboard on key release.
 */
#include "urunbilgipaneli.h"

#include "core/tproperties.h"
#include "product/urunsorgulari.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

namespace b2b {

namespace {

QString tutar(const QVariant &deger)
{
    // A null value leaves the label empty rather than showing 0.00. Otherwise the locale formats
    // it with two decimals, e.g. 1234.5 becomes "1,234.50" in an English locale.
    return deger.isNull() ? QString() : QLocale().toString(deger.toDouble(), 'f', 2);
}

QLabel *degerEtiketi()
{
    auto *l = new QLabel;
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    l->setFrameShape(QFrame::StyledPanel);
    l->setStyleSheet(QStringLiteral("background: white; padding: 1px 4px;"));
    return l;
}

// form is passed by reference, so the caller gets the layout to add rows to while the returned
// widget goes into the panel.
QWidget *formGrubu(QFormLayout *&form)
{
    auto *w = new QWidget;
    form = new QFormLayout(w);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(2);
    return w;
}

} // namespace

UrunBilgiPaneli::UrunBilgiPaneli(QWidget *parent)
    : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent)
{
    setObjectName(QStringLiteral("pnlIskonto"));
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(6, 2, 6, 4);

    QFormLayout *fiyat = nullptr;
    duzen->addWidget(formGrubu(fiyat));
    mListeFiyati = degerEtiketi();
    mNetMaliyet = degerEtiketi();
    mKdvNetMaliyet = degerEtiketi();
    fiyat->addRow(QStringLiteral("Liste Fiyatı"), mListeFiyati);
    fiyat->addRow(QStringLiteral("Net Maliyet"), mNetMaliyet);
    fiyat->addRow(QStringLiteral("Kdvli Net Maliyet"), mKdvNetMaliyet);

    // Discounts 1-3 and 4-6 each hide as a group; the seventh stands alone.
    QFormLayout *grup = nullptr;
    for (int i = 0; i < 7; ++i) {
        // Indexes 0, 3 and 6 start groups 0, 1 and 2. Because i == 0 starts the first group, grup
        // is always set before its first addRow.
        if (i == 0 || i == 3 || i == 6) {
            mIskGruplari[i / 3] = formGrubu(grup);
            duzen->addWidget(mIskGruplari[i / 3]);
        }
        mIskBaslik[i] = new QLabel;
        mIskBaslik[i]->setObjectName(QStringLiteral("IskKolon%1").arg(i + 1));
        mIskDeger[i] = degerEtiketi();
        grup->addRow(mIskBaslik[i], mIskDeger[i]);
    }

    mBilgi = new QPlainTextEdit;
    mBilgi->setObjectName(QStringLiteral("memoBilgi"));
    mBilgi->setReadOnly(true);
    // With no context menu, the menu's Copy is unavailable alongside the blocked shortcut.
    mBilgi->setContextMenuPolicy(Qt::NoContextMenu);
    mBilgi->setMaximumHeight(90);
    mBilgi->installEventFilter(this);
    duzen->addWidget(mBilgi, 1);
}

void UrunBilgiPaneli::setIskontoBasliklari(const TProperties &props)
{
    const QString basliklar[] = {props.IskKolon1, props.IskKolon2, props.IskKolon3, props.IskKolon4,
                                 props.IskKolon5, props.IskKolon6, props.IskKolon7};
    // The caption array and the labels both hold seven entries, matched by index.
    for (int i = 0; i < 7; ++i)
        mIskBaslik[i]->setText(basliklar[i]);
}

void UrunBilgiPaneli::setIskontoGorunurlugu(const std::array<bool, 7> &gorunur)
{
    for (int i = 0; i < 7; ++i) {
        mIskBaslik[i]->setVisible(gorunur[i]);
        mIskDeger[i]->setVisible(gorunur[i]);
    }
    for (int g = 0; g < 3; ++g) {
        // Group 0 covers discounts 0–2, group 1 covers 3–5, and group 2 covers only 6.
        const int son = g == 2 ? 7 : g * 3 + 3;
        bool biri = false;
        for (int i = g * 3; i < son; ++i)
            biri = biri || gorunur[i];
        // A group is hidden when none of its discounts shows, so an empty group leaves no gap.
        mIskGruplari[g]->setVisible(biri);
    }
}

void UrunBilgiPaneli::satirGoster(const Satir &satir)
{
    mListeFiyati->setText(tutar(satir(QStringLiteral("liste_fiat"))));
    for (int i = 0; i < 7; ++i)
        mIskDeger[i]->setText(tutar(satir(QStringLiteral("ORAN%1").arg(i + 1))));
    mNetMaliyet->setText(tutar(satir(QStringLiteral("netmaliyet"))));
    mKdvNetMaliyet->setText(tutar(satir(QStringLiteral("KDVNETMALIYET"))));
}

void UrunBilgiPaneli::bilgiOku(Database &db, const QString &stokKodu)
{
    mBilgi->setPlainText(UrunSorgulari::bilgi(db, stokKodu));
}

void UrunBilgiPaneli::temizle()
{
    for (QLabel *l : {mListeFiyati, mNetMaliyet, mKdvNetMaliyet})
        l->clear();
    for (QLabel *l : mIskDeger)
        l->clear();
    mBilgi->clear();
}

bool UrunBilgiPaneli::eventFilter(QObject *watched, QEvent *event)
{
    // The information text is the distributor's own: it is not to be copied out.
    if (watched == mBilgi && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return true;
    // On any key release in the text, a non-empty clipboard is emptied.
    if (watched == mBilgi && event->type() == QEvent::KeyRelease) {
        QClipboard *pano = QApplication::clipboard();
        if (!pano->text().isEmpty())
            pano->clear();
    }
    // All other events, and these after their handling, go on to the base filter.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace b2b
