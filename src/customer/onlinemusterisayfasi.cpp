/*
 * Shows a page with a "Yenile" button over a read-only table of the customers connected now. The
 * table's model is built once from a fixed column list. Each yenile fills it from
 * CariSorgulari::onlineMusteriler, using the user's representative code and the company setting,
 * and then fits the columns to the new contents.
 */
#include "onlinemusterisayfasi.h"

#include "carisorgulari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "ui/common/shelltheme.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Each column pairs a caption with the result field it shows. The longer entries also give a
// format, further settings and right alignment; the connection start uses the date-with-seconds
// format.
QList<ListeKolonu> sutunlar()
{
    using B = ListeBicimi;
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {QStringLiteral("Cari Kodu"), QStringLiteral("cari_kod")},
        {QStringLiteral("Cari Adı"), QStringLiteral("cari_isim")},
        {QStringLiteral("İp Adresi"), QStringLiteral("UIP")},
        {QStringLiteral("Terminal"), QStringLiteral("UTERM"), B::Metin, 80, false, false, sag},
        {QStringLiteral("Versiyon"), QStringLiteral("UVERSIYON")},
        {QStringLiteral("Sorgu Adedi"), QStringLiteral("SORGU_SAYISI"), B::Metin, 80, false, false, sag},
        {QStringLiteral("Aktif Sure (dk)"), QStringLiteral("AKTIF_SURE"), B::Metin, 80, false, false, sag},
        {QStringLiteral("Bağlantı Başlangıcı"), QStringLiteral("UTIME"), B::TarihSaniye},
        {QStringLiteral("Süre"), QStringLiteral("PERIOD"), B::Metin, 80, false, false, sag},
    };
}

} // namespace

OnlineMusteriSayfasi::OnlineMusteriSayfasi(Database &db, const TProperties &props, const TProgramUser &user,
                                           QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mProps(props)
    , mUser(user)
{
    setObjectName(QStringLiteral("tsOnlineMusteri"));

    auto *yenileDugmesi = new QPushButton(QStringLiteral("Yenile"), this);
    connect(yenileDugmesi, &QPushButton::clicked, this, &OnlineMusteriSayfasi::yenile);

    mModel = new SorguListesiModeli(sutunlar(), this);

    mTablo = new QTableView(this);
    // The grid style from the settings is applied before the model is set.
    ShellTheme::izgaraStili(*mTablo, props);
    mTablo->setModel(mModel);
    mTablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click selects the whole row.
    mTablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTablo->setAlternatingRowColors(true);
    mTablo->verticalHeader()->hide();
    // Captions whole before the first refresh too.
    mTablo->resizeColumnsToContents();

    auto *ust = new QHBoxLayout;
    ust->addWidget(yenileDugmesi);
    ust->addStretch(1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mTablo, 1);
}

void OnlineMusteriSayfasi::yenile()
{
    // Replaces the table's contents with the query's rows; a thrown DbError leaves the old rows.
    mModel->doldur(CariSorgulari::onlineMusteriler(mDb, mUser.CariPlasiyerKodu, mProps.CompanyBr()));
    // Refits the columns after each fill, so new, wider values are not cut off.
    mTablo->resizeColumnsToContents();
}

} // namespace b2b
