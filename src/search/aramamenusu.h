#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace b2b {

class AramaSayfasi;
struct AramaBaglami;
struct CariYetkileri;
struct HareketAyarlari;

/**
 * What the user can open from a search result row: the pop-up menu pmArama with its keys,
 * Enter and double click by column, and the detail views each of them opens. The commands
 * that need a row do nothing while the result is closed or empty.
 */
class AramaMenusu : public QObject
{
    Q_OBJECT
public:
    AramaMenusu(AramaSayfasi &sayfa, const AramaBaglami &baglam);

    QMenu &menu() const { return *mMenu; }

    /** Enter on the grid or on the OEM page: the focused product goes to the basket dialog. */
    void sepeteEkle();
    void ciftTiklandi(int satir, const QString &kolonAdi);
    /** "Resim Göster" (Ctrl+R): the pictures of the focused row, paging through the result. */
    void resimGoster();
    /** "Muadillerini Göster" follows the customer's permission. */
    void yetkileriUygula(const CariYetkileri &yetkiler);
    /** Items for office staff and for sales representatives, once the user has logged in. */
    void kullaniciyaGore();
    /** The equivalents dialog of a group, as from a result row. */
    void muadilPenceresi(const QString &muadilKod);

private:
    QAction *eylem(const QString &metin, const char *ad, void (AramaMenusu::*tikla)(), const QKeySequence &tus = {});
    int satir() const;
    QString alan(int satir, const QString &ad) const;
    HareketAyarlari hareketAyarlari() const;

    void muadilleriAc(int satir);
    void muadilPenceresi(int satir);
    void muadilleriGoster();
    void tamamlayicilariAc(int satir);
    void resimAc(const QString &stokKodu, const QString &stokAdi, bool sayfala);
    void excelAktar();
    void cariStokHareket();
    void stokHareket();
    void kopyala();
    void siparisBakiyeleri();
    void cariSiparisBakiyeleri();
    void sepetListesi();
    void takipListesineEkle();

    AramaSayfasi &mSayfa;
    const AramaBaglami &mBaglam;
    QMenu *mMenu;
    QAction *mMuadiller = nullptr;
    QAction *mStokHareket = nullptr;
    QAction *mExcelAktar = nullptr;
    QList<QAction *> mPlasiyerEylemleri;
};

} // namespace b2b
