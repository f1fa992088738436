/*
 * Builds the line editor from a SiparisKalemi: read-only stock facts, an editable quantity and one
 * edit per stored discount, which can be locked. "Güncelle" parses the fields with the same locale
 * that formatted them and passes a KalemDegisikligi to SiparisDetayi::kalemGuncelle. A value the
 * server refuses keeps the editor open. Any other database error, except a lost connection, ends
 * the edit after a warning.
 */
#include "tfrmsepetstokguncel.h"

#include "core/messageservice.h"
#include "db/dberror.h"
#include "ui/common/pencereparcalari.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

/** A value to edit, whole numbers without decimals, fractions as stored: confirming writes it back unchanged. */
QString duzenlenecek(double deger)
{
    return QLocale().toString(deger, 'f', QLocale::FloatingPointShortest);
}

} // namespace

TfrmSepetStokGuncel::TfrmSepetStokGuncel(Database &db, const SiparisKalemi &kalem, bool iskontoKilitli, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mIncKeyNo(kalem.inckeyno)
    , mMiktar(new QLineEdit(duzenlenecek(kalem.miktar)))
{
    setObjectName(QStringLiteral("frmSepetStokGuncel"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    setModal(true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Stok Kodu"), saltOkunurAlan(QStringLiteral("edtStokKodu"), kalem.stokKodu, this));
    form->addRow(QStringLiteral("Ürün Adı"), saltOkunurAlan(QStringLiteral("edtStokAdi"), kalem.stokAdi, this));
    form->addRow(QStringLiteral("Brüt Fiyatı"), saltOkunurAlan(QStringLiteral("edtBrutFiyat"), listeMetni(ListeBicimi::Tutar, kalem.brutFiyat), this));
    form->addRow(QStringLiteral("Stok Bakiye"), saltOkunurAlan(QStringLiteral("edtStokBakiye"), listeMetni(ListeBicimi::Adet, kalem.stokBakiye), this));
    form->addRow(QStringLiteral("Koli Adedi"), saltOkunurAlan(QStringLiteral("edtKoliAdedi"), listeMetni(ListeBicimi::Adet, kalem.koliAdedi), this));
    mMiktar->setObjectName(QStringLiteral("edtMiktar"));
    form->addRow(QStringLiteral("Miktar"), mMiktar);
    // One row per stored discount, named edtIsk1 onwards. With iskontoKilitli the edits are shown
    // but disabled, and guncelle still reads their unchanged text back.
    for (std::size_t i = 0; i < kalem.iskontolar.size(); ++i) {
        auto *iskonto = new QLineEdit(duzenlenecek(kalem.iskontolar[i]));
        iskonto->setObjectName(QStringLiteral("edtIsk%1").arg(i + 1));
        iskonto->setEnabled(!iskontoKilitli);
        form->addRow(QStringLiteral("İsk %1").arg(i + 1), iskonto);
        mIskontolar << iskonto;
    }
    auto *dugmeler = new QDialogButtonBox;
    auto *guncelle = dugmeler->addButton(QStringLiteral("Güncelle"), QDialogButtonBox::AcceptRole);
    guncelle->setObjectName(QStringLiteral("btnGuncelle"));
    guncelle->setDefault(true);
    dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
    connect(guncelle, &QPushButton::clicked, this, &TfrmSepetStokGuncel::guncelle);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler);
    resize(420, sizeHint().height());
    // Focus and a full selection on the quantity let a typed number replace it at once.
    mMiktar->setFocus();
    mMiktar->selectAll();
}

void TfrmSepetStokGuncel::guncelle()
{
    KalemDegisikligi degisiklik{.inckeyno = mIncKeyNo};
    bool sayiMi = false;
    // sayiMi is both the parse result and the loop condition below, so parsing stops at the first
    // field that is not a number. For example, "abc" as the quantity skips every discount and goes
    // straight to the warning, and nothing is written.
    degisiklik.miktar = QLocale().toDouble(mMiktar->text(), &sayiMi);
    for (std::size_t i = 0; sayiMi && i < degisiklik.iskontolar.size(); ++i)
        degisiklik.iskontolar[i] = QLocale().toDouble(mIskontolar.at(int(i))->text(), &sayiMi);
    if (!sayiMi) {
        MesajGoster(QStringLiteral("İşlem Tamamlanamadı..\nMiktar ve iskontolar sayı olmalıdır."), MesajTuru::Uyari);
        return;
    }
    try {
        SiparisDetayi::kalemGuncelle(mDb, degisiklik);
    } catch (const DbError &e) {
        // A lost connection is rethrown without a message, and the editor is not closed.
        if (e.connectionLost())
            throw;
        MesajGoster(QStringLiteral("İşlem Tamamlanamadı..\n") + e.cumle(), MesajTuru::Uyari);
        // A value the server refuses can be put right here; anything else ends the edit.
        if (e.sqlState() == QLatin1String("22023"))
            return;
    }
    // Reached after a successful write and after a database error other than SQLSTATE 22023; in
    // both cases the dialog closes with accept.
    accept();
}

} // namespace b2b
