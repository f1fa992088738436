/*
 * Builds a read-only form of one row of a movement list. Each entry of the field table becomes a
 * label and a line edit that holds the row's value, formatted by the entry's format, and the pairs
 * are laid out in two blocks side by side. The model is read only in the constructor, so later
 * changes to the list do not reach an open dialog.
 */
#include "tfrmstokhareketdetay.h"

#include "ui/common/sorgulistesimodeli.h"
#include "ui/common/pencereparcalari.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace b2b {

namespace {

/** The document fields; the discounts and terms follow in the right block. */
constexpr int kSolBlok = 9;

// Order matters: the first kSolBlok entries fill the left block from top to bottom, and the rest
// fill the right block.
QList<ListeKolonu> alanlar()
{
    using B = ListeBicimi;
    return {
        {QStringLiteral("Net Fiyat"), QStringLiteral("STHAR_NF"), B::Fiyat},
        {QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), B::Fiyat},
        {QStringLiteral("KDV Oranı"), QStringLiteral("STHAR_KDV"), B::Tutar},
        {QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), B::Metin},
        {QStringLiteral("Har.Açıklama"), QStringLiteral("STHAR_ACIKLAMA"), B::Metin},
        {QStringLiteral("Har.Tipi"), QStringLiteral("STHAR_HTUR"), B::Metin},
        {QStringLiteral("Fiş No"), QStringLiteral("FISNO"), B::Metin},
        {QStringLiteral("İrsaliye No"), QStringLiteral("IRSALIYE_NO"), B::Metin},
        {QStringLiteral("İrsaliye Tarihi"), QStringLiteral("IRSALIYE_TARIH"), B::Tarih},
        {QStringLiteral("Sat. İsk.1 "), QStringLiteral("STHAR_SATISK1"), B::Tutar},
        {QStringLiteral("Sat. İsk.2"), QStringLiteral("STHAR_SATISK2"), B::Tutar},
        {QStringLiteral("Sat. İsk.3"), QStringLiteral("STRA_SATISK3"), B::Tutar},
        {QStringLiteral("Sat. İsk.4"), QStringLiteral("STRA_SATISK4"), B::Tutar},
        {QStringLiteral("Sat. İsk.5"), QStringLiteral("STRA_SATISK5"), B::Tutar},
        {QStringLiteral("Sat. İsk.6"), QStringLiteral("STRA_SATISK6"), B::Tutar},
        {QStringLiteral("Mal Fazlası İsk."), QStringLiteral("STHAR_MALFISK"), B::Tutar},
        {QStringLiteral("Ödeme Günü"), QStringLiteral("STHAR_ODEGUN"), B::Adet},
        {QStringLiteral("Dagıtıcı Kodu"), QStringLiteral("S_YEDEK2"), B::Metin},
    };
}

} // namespace

TfrmStokHareketDetay::TfrmStokHareketDetay(const SorguListesiModeli &hareketler, int satir, const QColor &zemin,
                                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    setModal(true);
    zeminRengiVer(*this, zemin);

    auto *izgara = new QGridLayout(this);
    izgara->setHorizontalSpacing(8);
    // Column 2 stays empty and keeps a 16-pixel gap between the left block (columns 0 and 1) and
    // the right block (columns 3 and 4).
    izgara->setColumnMinimumWidth(2, 16);
    const QList<ListeKolonu> liste = alanlar();
    for (int i = 0; i < liste.size(); ++i) {
        const ListeKolonu &alan = liste[i];
        auto *kutu = new QLineEdit(listeMetni(alan.bicim, hareketler.deger(satir, alan.alan)), this);
        // Object names follow the field, for example edtSTHAR_NF.
        kutu->setObjectName(QStringLiteral("edt") + alan.alan);
        kutu->setReadOnly(true);
        // Text boxes are wider; numbers are right-aligned, while dates and text stay left-aligned.
        kutu->setMinimumWidth(alan.bicim == ListeBicimi::Metin ? 180 : 110);
        if (alan.bicim != ListeBicimi::Metin && alan.bicim != ListeBicimi::Tarih)
            kutu->setAlignment(Qt::AlignRight);
        auto *etiket = new QLabel(alan.baslik, this);
        etiket->setBuddy(kutu);
        // Example: i = 11 gives blok 1 and sira 2, so the label goes to row 2, column 3 and the
        // box to column 4; i = 4 stays in row 4, columns 0 and 1.
        const int blok = i < kSolBlok ? 0 : 1;
        const int sira = blok == 0 ? i : i - kSolBlok;
        izgara->addWidget(etiket, sira, blok * 3);
        izgara->addWidget(kutu, sira, blok * 3 + 1);
    }
    // With 18 fields this is row 9, the first row below both blocks, so spare height gathers under
    // the fields instead of spreading them apart.
    izgara->setRowStretch(int(liste.size()) - kSolBlok, 1);
}

} // namespace b2b
