#pragma once

#include <QList>
#include <QtGlobal>

class QAction;
class QWidget;

namespace b2b {

struct AyarEtkileri;
struct CariYetkileri;

/**
 * A page, or a part of an area without a page of its own, as the main window sees it. An
 * area registers it with the window together with the place its widget fills; the window
 * then tells it what happens, in a loop over everything registered. Every event has an
 * empty default, so a page overrides what concerns it.
 */
class KabukSayfasi
{
public:
    virtual ~KabukSayfasi() = default;

    /** The work page that holds this one became the current page. */
    virtual void gosterildi() {}
    /** The work page that holds this one stopped being the current page. */
    virtual void gizlendi() {}
    /**
     * Another customer was made current (MusteriYukle): the visible work follows. First the
     * parts on the current work page hear it with gorunur set; when none of them takes it
     * (returns true), every other part hears it, and the search, the default work, repeats
     * or clears itself.
     */
    virtual bool cariDegisti(bool gorunur)
    {
        Q_UNUSED(gorunur);
        return false;
    }
    /** The user opens the customer selection: the search is cleared before the choice. */
    virtual void cariSecimiBasliyor() {}
    /** The server's settings row was read into the settings object. */
    virtual void ayarlariUygula(const AyarEtkileri &) {}
    /** The logged-in user is known: per-user settings are read (start-up). */
    virtual void kullaniciAyarlariniYukle() {}
    /** The tenant's layout profile over the whole main window (start-up, once). */
    virtual void firmaGorunumuUygula(QWidget &) {}
    /** Permissions and locks of the logged-in user: a customer's permissions, none for staff. */
    virtual void izinleriUygula(const CariYetkileri *) {}
    /** Start-up has finished: periodic work may begin. */
    virtual void baslangicTamamlandi() {}
    /** The program closes: timers and loaders stop, what is kept is saved. */
    virtual void kapaniyor() {}
    /** Keys the part adds to the main window; "Kısayol Tuşları" lists them. */
    virtual QList<QAction *> kisayollar() { return {}; }
};

} // namespace b2b
