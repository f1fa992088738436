#pragma once

#include <QHash>
#include <QList>
#include <QTabWidget>

#include <functional>

class QAction;

namespace b2b {

class KabukSayfasi;

/**
 * pgcWorkArea: the full-window work pages the toolbar switches, their inner pages, and what
 * the areas registered on them. The window never reaches into a page: it hands events to
 * everything registered, and tells a page when the work page that holds it comes and goes.
 */
class CalismaAlani : public QTabWidget
{
    Q_OBJECT
public:
    explicit CalismaAlani(QWidget *parent = nullptr);

    /**
     * Places icerik on a work page or an inner page, named as the window names them: an
     * inner page is filled; a work page with inner pages takes it above them, one without
     * takes it beside what it holds. olaylar, when given, receives the events.
     */
    void ekle(const QString &yer, QWidget *icerik, KabukSayfasi *olaylar = nullptr);
    /** Events for a part that has no place of its own on the pages. */
    void olaylariEkle(KabukSayfasi *olaylar);
    /** Each registered part in turn, in the order of registration. */
    void herBirine(const std::function<void(KabukSayfasi &)> &olay) const;
    /** A customer change: the current page's parts first; the others when none of those took it. */
    void cariDegisti() const;
    /**
     * Gives the parts' keys to the window, or to their work page when they act only there
     * (Qt::WidgetWithChildrenShortcut); returns them in order for "Kısayol Tuşları".
     */
    QList<QAction *> kisayollariYerlestir(QWidget *pencere) const;

    /** A work page or inner page by its name; there must be one. */
    QWidget *sayfa(const QString &ad) const;
    /** Makes a work page current with its button down, and one of its inner pages. */
    void sayfaAc(QAction *dugme, QWidget *sayfa, QWidget *icSayfa = nullptr);
    static bool icSayfaGorunur(QWidget *icSayfa);
    static void icSayfaGoster(QWidget *icSayfa, bool gorunur);
    /** The inner page control that holds an inner page. */
    static QTabWidget *sahipSayfaKontrolu(QWidget *icSayfa);

signals:
    /** After the registered parts of both pages were told. */
    void sayfaDegisti(QWidget *gizlenen, QWidget *gosterilen);

private:
    void degisti();
    /** The work page that holds a widget placed on it or on one of its inner pages. */
    QWidget *calismaSayfasi(QWidget *yer) const;

    struct Kayit
    {
        KabukSayfasi *olaylar;
        QWidget *calismaSayfasi; ///< null for a part without a place
    };
    QList<Kayit> mKayitlar;
    QWidget *mOncekiSayfa = nullptr;
};

} // namespace b2b
