#include "onlinemusterisayfasi.h"

#include "carisorgulari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "ui/common/shelltheme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

struct Sutun
{
    const char16_t *alan;
    const char16_t *baslik;
    Qt::Alignment hiza = Qt::AlignLeft;
};

const Sutun sutunlar[] = {
    {u"cari_kod", u"Cari Kodu"},
    {u"cari_isim", u"Cari Adı"},
    {u"UIP", u"İp Adresi"},
    {u"UTERM", u"Terminal", Qt::AlignRight},
    {u"UVERSIYON", u"Versiyon"},
    {u"SORGU_SAYISI", u"Sorgu Adedi", Qt::AlignRight},
    {u"AKTIF_SURE", u"Aktif Sure (dk)", Qt::AlignRight},
    {u"UTIME", u"Bağlantı Başlangıcı"},
    {u"PERIOD", u"Süre", Qt::AlignRight},
};

QString hucre(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return value.toString();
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

    mModel = new QStandardItemModel(0, int(std::size(sutunlar)), this);
    for (int i = 0; i < int(std::size(sutunlar)); ++i)
        mModel->setHorizontalHeaderItem(i, new QStandardItem(QString::fromUtf16(sutunlar[i].baslik)));

    mTablo = new QTableView(this);
    ShellTheme::izgaraStili(*mTablo, props);
    mTablo->setModel(mModel);
    mTablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    const RowSet musteriler = CariSorgulari::onlineMusteriler(mDb, mUser.CariPlasiyerKodu, mProps.CompanyBr());
    mModel->removeRows(0, mModel->rowCount());
    for (int r = 0; r < musteriler.size(); ++r) {
        QList<QStandardItem *> satir;
        for (const Sutun &sutun : sutunlar) {
            auto *item = new QStandardItem(hucre(musteriler.value(r, QString::fromUtf16(sutun.alan))));
            item->setTextAlignment(sutun.hiza | Qt::AlignVCenter);
            satir.append(item);
        }
        mModel->appendRow(satir);
    }
    mTablo->resizeColumnsToContents();
}

} // namespace b2b
