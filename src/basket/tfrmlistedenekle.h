#pragma once

#include "listedensiparis.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressDialog;
class QTableWidget;

namespace b2b {

class Database;
class TProgramUser;

/**
 * "Listeden Ekle": a list of part numbers and quantities, pasted or opened from a file, shown
 * line by line with what each became (found, several products, not found, off sale, a bad
 * quantity), the customer's prices and the quantity rules; "Sepete Ekle" writes the taken
 * lines at once and shows what was added and what was skipped.
 */
class TfrmListedenEkle : public QDialog
{
    Q_OBJECT

public:
    TfrmListedenEkle(Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    /** The text as if pasted, then checked. */
    void metniKontrolEt(const QString &metin);
    /** "Kontrol Et": the text box's list read and matched. */
    void kontrolEt();
    /** "Dosya Aç...": a file chosen, then opened. */
    void dosyaAc();
    /** A workbook's first sheet or a text file into the text box, then checked. */
    void dosyayiAc(const QString &yol);
    /** "Sepete Ekle". */
    void sepeteEkle();

    QTableWidget &onizleme() const { return *mOnizleme; }
    const QList<ListeKalemi> &kalemler() const { return mKalemler; }
    /** What the last "Sepete Ekle" did. */
    const ListedenSiparis::Rapor &rapor() const { return mRapor; }

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    /** For a list of several batches, the shown progress with its İptal button. */
    std::unique_ptr<QProgressDialog> ilerlemePenceresi(int satirSayisi);
    void onizlemeyiDoldur();
    /** A line's cells read back into its item, its amount written. */
    void satiriOku(int satir);
    void toplamiYaz();
    void raporuGoster();

    Database &mDb;
    const TProgramUser &mUser;
    QPlainTextEdit *mMetin;
    QTableWidget *mOnizleme;
    QComboBox *mSepettekiIcin;
    QLabel *mToplam;
    QList<ListeKalemi> mKalemler;
    ListedenSiparis::Rapor mRapor;
};

} // namespace b2b
