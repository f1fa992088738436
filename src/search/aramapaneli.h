#pragma once

#include "aramakriterleri.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace b2b {

class Database;
struct GecmisKaydi;
struct SecimOgesi;

/**
 * The search criteria panel pnlSearchNew: every editor with its caption, the picker
 * loaders and their cascades. It reads itself into AramaKriterleri and writes back a
 * remembered search; what a search does with them is the page's.
 */
class AramaPaneli : public QWidget
{
    Q_OBJECT
public:
    explicit AramaPaneli(Database &db, QWidget *parent = nullptr);

    AramaKriterleri kriterler() const;
    /** Recall: the remembered criteria back into the editors; a vehicle make reloads its models first. */
    void gecmistenYaz(const GecmisKaydi &kayit);
    /** The editor part of Clear. */
    void temizle();

    /** Start: suppliers, vehicle makes and main categories, in this order. */
    void secimleriYukle();
    /** actAltKategori2Load, for the tenants whose layout shows sub-group 2. */
    void altKategori2Yukle();
    /** Description of the stock-state item "S6" (the seventh); designated tenants say "2 Güne Tedarik". */
    void setAraniyorAciklamasi(const QString &aciklama);

    void setHizliArama(const QString &metin);
    void setMarka(const QString &marka);
    void setMuadil(const QString &muadil);
    void setTamamlayici(const QString &liste);
    void setGrupKodu(const QString &kod);
    void setBulEtkin(bool etkin);
    void hizliAramaOdakla();

    /** Caption of the view button and the state it switches to. */
    void setGorunumMetni(const QString &metin);

signals:
    void bulIstendi();
    void temizleIstendi();
    void oncekiIstendi();
    void gorunumIstendi();
    void firsatIstendi();
    void tedarikciListesiIstendi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void olustur();
    void anaKategoriDegisti();
    void aracMarkaDegisti();
    static void resimliEkle(QComboBox *kutu, const QList<SecimOgesi> &ogeler);
    static ResimliSecim resimliSecim(const QComboBox *kutu);

    Database &mDb;
    QLineEdit *mEdtHizliArama = nullptr;
    QComboBox *mCmbMarka = nullptr;
    QComboBox *mCmbAracMarka = nullptr;
    QComboBox *mCmbModel = nullptr;
    QComboBox *mCmbAna = nullptr;
    QComboBox *mCmbAlt1 = nullptr;
    QComboBox *mCmbAlt2 = nullptr;
    QComboBox *mCmbDurum = nullptr;
    QCheckBox *mChkKmp = nullptr;
    QCheckBox *mChkYeni = nullptr;
    QCheckBox *mChkLDYedek = nullptr;
    QLineEdit *mEdtMuadil = nullptr;
    QLineEdit *mEdtTamamlayici = nullptr;
    QLineEdit *mEdtOrjinalKodu = nullptr;
    QLineEdit *mEdtGrupKodu = nullptr;
    QPushButton *mBtnBul = nullptr;
    QPushButton *mBtnGorunum = nullptr;
};

} // namespace b2b
