/*
 * Applies the widget part of a FirmaProfili to a window tree. Each component setting is looked up
 * under kok by objectName, first as a QAction and then as a QWidget, and each grid setting as a
 * QAbstractItemView. Pages inside a QTabWidget change through their tab; other widgets are shown,
 * captioned, moved or resized directly. uygula collects the names it cannot find instead of
 * failing.
 */
#include "firmagorunumuuygula.h"

#include "firmagorunumu.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace b2b {

namespace {

// Icon edge in pixels when buyukIkonlar is set: 24 by 24.
constexpr int kBuyukIkon = 24;

/** The tab widget a page belongs to; pages are hidden and captioned through their tab. */
QTabWidget *sekmeKutusu(QWidget *sayfa)
{
    // A page's parent is the tab widget's internal stack, whose parent is the QTabWidget. The
    // indexOf test confirms the widget really is one of its tabs.
    QWidget *yigin = sayfa->parentWidget();
    auto *sekmeler = qobject_cast<QTabWidget *>(yigin ? yigin->parentWidget() : nullptr);
    return sekmeler && sekmeler->indexOf(sayfa) >= 0 ? sekmeler : nullptr;
}

void metinYaz(QWidget *w, const QString &metin)
{
    if (auto *etiket = qobject_cast<QLabel *>(w))
        etiket->setText(metin);
    else if (auto *dugme = qobject_cast<QAbstractButton *>(w))
        dugme->setText(metin);
    else if (auto *grup = qobject_cast<QGroupBox *>(w))
        grup->setTitle(metin);
}

void widgetUygula(QWidget *w, const BilesenAyari &a, const TProgramUser &user)
{
    if (QTabWidget *sekmeler = sekmeKutusu(w)) {
        const int sira = sekmeler->indexOf(w);
        if (a.gorunur)
            sekmeler->setTabVisible(sira, kullaniciGorur(*a.gorunur, user));
        if (a.metin)
            sekmeler->setTabText(sira, *a.metin);
        // Pages take only visibility and caption; konum and genislik are not applied to them.
        return;
    }
    if (a.gorunur)
        w->setVisible(kullaniciGorur(*a.gorunur, user));
    if (a.metin)
        metinYaz(w, *a.metin);
    if (a.konum) {
        // A moved item leaves its layout, which would otherwise put it back.
        if (QWidget *ust = w->parentWidget(); ust && ust->layout())
            ust->layout()->removeWidget(w);
        w->setGeometry(*a.konum);
        w->raise();
    }
    if (a.genislik)
        w->setFixedWidth(*a.genislik);
}

bool bilesenUygula(QWidget *kok, const BilesenAyari &a, const TProgramUser &user)
{
    // Actions are searched first, so a name shared with a widget changes only the action. Actions
    // take only gorunur and metin.
    if (auto *eylem = kok->findChild<QAction *>(a.ad)) {
        if (a.gorunur)
            eylem->setVisible(kullaniciGorur(*a.gorunur, user));
        if (a.metin)
            eylem->setText(*a.metin);
        return true;
    }
    auto *w = kok->findChild<QWidget *>(a.ad);
    if (w)
        widgetUygula(w, a, user);
    return w != nullptr;
}

bool izgaraUygula(QWidget *kok, const IzgaraAyari &a)
{
    auto *izgara = kok->findChild<QAbstractItemView *>(a.ad);
    if (!izgara)
        return false;
    QFont yazi = izgara->font();
    if (a.yaziBoyutu)
        yazi.setPointSize(*a.yaziBoyutu);
    if (a.kalin)
        yazi.setBold(true);
    izgara->setFont(yazi);
    if (a.buyukIkonlar)
        izgara->setIconSize(QSize(kBuyukIkon, kBuyukIkon));
    // The rule is appended to the existing style sheet so earlier rules remain, and only table
    // views get it.
    if (!a.cizgiRengi.isEmpty() && qobject_cast<QTableView *>(izgara))
        izgara->setStyleSheet(izgara->styleSheet()
                              + QStringLiteral("QTableView { gridline-color: %1; }").arg(a.cizgiRengi));
    return true;
}

} // namespace

QStringList uygula(QWidget *kok, const FirmaProfili &profil, const TProgramUser &user)
{
    QStringList bulunmayan;
    for (const BilesenAyari &a : profil.bilesenler) {
        if (!bilesenUygula(kok, a, user))
            bulunmayan.append(a.ad);
    }
    for (const IzgaraAyari &a : profil.izgaralar) {
        if (!izgaraUygula(kok, a))
            bulunmayan.append(a.ad);
    }
    return bulunmayan;
}

} // namespace b2b
