#include "hizlicaripaneli.h"

#include "core/tprogramuser.h"
#include "core/tproperties.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

namespace b2b {

/** The cards of the panel; the display text of a card is its customer code. */
class HizliCariModeli : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setCariler(QList<HizliCari> cariler)
    {
        beginResetModel();
        mCariler = std::move(cariler);
        endResetModel();
    }

    const HizliCari &cari(int row) const { return mCariler.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(mCariler.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return cari(index.row()).kod;
        case Qt::ToolTipRole:
            return cari(index.row()).isim;
        default:
            return {};
        }
    }

private:
    QList<HizliCari> mCariler;
};

namespace {

constexpr int PanelGenisligi = 210;
constexpr int KartBosluk = 4;
constexpr int KartIcBosluk = 6;
constexpr int IsimSatirlari = 2;
constexpr int KartSatirlari = 5 + IsimSatirlari;

QString para(double tutar)
{
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toString(tutar, 'f', 2);
}

/** The text in at most maxLines lines of the width; a longer text ends in an ellipsis. */
QStringList sar(const QString &text, const QFont &font, int width, int maxLines)
{
    const QFontMetrics fm(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines.append(fm.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

/** Paints a customer as a small card of captions and values. */
class KartCizici : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const int satir = option.fontMetrics.lineSpacing();
        return {PanelGenisligi - 2 * KartBosluk, KartSatirlari * satir + 2 * (KartIcBosluk + KartBosluk)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const HizliCari &cari = static_cast<const HizliCariModeli *>(index.model())->cari(index.row());
        const QPalette &pal = option.palette;
        const bool secili = option.state & QStyle::State_Selected;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF kart = QRectF(option.rect).adjusted(KartBosluk + 0.5, KartBosluk + 0.5, -KartBosluk - 0.5,
                                                         -KartBosluk - 0.5);
        QPainterPath yol;
        yol.addRoundedRect(kart, 5, 5);
        painter->fillPath(yol, pal.base());
        painter->setPen(QPen(secili ? pal.highlight().color() : pal.mid().color(), secili ? 2 : 1));
        painter->drawPath(yol);

        const QRect alan = kart.toRect().adjusted(KartIcBosluk, KartIcBosluk, -KartIcBosluk, -KartIcBosluk);
        const QFontMetrics fm(option.font);
        const int yukseklik = fm.lineSpacing();
        QFont kalin = option.font;
        kalin.setBold(true);
        int y = alan.top();

        const auto baslik = [&](const QString &metin) {
            painter->setFont(option.font);
            painter->setPen(pal.placeholderText().color());
            painter->drawText(QRect(alan.left(), y, alan.width(), yukseklik), Qt::AlignLeft | Qt::AlignVCenter, metin);
        };
        const auto deger = [&](const QString &metin, const QColor &renk, bool koyu) {
            painter->setFont(koyu ? kalin : option.font);
            painter->setPen(renk);
            const QFontMetrics m(painter->font());
            painter->drawText(QRect(alan.left(), y, alan.width(), yukseklik), Qt::AlignRight | Qt::AlignVCenter,
                              m.elidedText(metin, Qt::ElideLeft, alan.width() / 2 + alan.width() / 4));
            y += yukseklik;
        };
        const QColor yazi = pal.text().color();

        baslik(QStringLiteral("Cari Kod"));
        deger(cari.kod, yazi, true);
        baslik(QStringLiteral("Cari İsim"));
        y += yukseklik;
        painter->setFont(kalin);
        painter->setPen(yazi);
        for (const QString &satir : sar(cari.isim, kalin, alan.width(), IsimSatirlari)) {
            painter->drawText(QRect(alan.left(), y, alan.width(), yukseklik), Qt::AlignLeft | Qt::AlignVCenter, satir);
            y += yukseklik;
        }
        y = alan.top() + (2 + IsimSatirlari) * yukseklik;
        baslik(QStringLiteral("Koşul Kodu"));
        deger(cari.kosulKodu, yazi, false);
        baslik(QStringLiteral("Bakiye"));
        deger(para(cari.bakiye), yazi, false);
        baslik(QStringLiteral("Vadesi Geçmiş"));
        deger(para(cari.gecikme), cari.gecikme > 0 ? QColor(Qt::red).darker(130) : yazi, cari.gecikme > 0);
        painter->restore();
    }
};

} // namespace

HizliCariPaneli::HizliCariPaneli(Database &db, const TProperties &props, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mProps(props)
    , mUser(user)
{
    setObjectName(QStringLiteral("pnlCari"));
    setFixedWidth(PanelGenisligi);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(3);
    const QList<std::pair<QString, HizliCariSorgusu::Mod>> modlar = {
        {QStringLiteral("Tümü"), HizliCariSorgusu::Mod::Tumu},
        {QStringLiteral("Sepet"), HizliCariSorgusu::Mod::Sepet},
        {QStringLiteral("Online"), HizliCariSorgusu::Mod::Online},
    };
    for (const auto &[metin, mod] : modlar) {
        auto *dugme = new QPushButton(metin, this);
        dugme->setMinimumWidth(0);
        connect(dugme, &QPushButton::clicked, this, [this, mod = mod] { modSec(mod); });
        dugmeler->addWidget(dugme);
    }

    mAra = new QLineEdit(this);
    mAra->setClearButtonEnabled(true);
    auto *ara = new QPushButton(QStringLiteral("Ara"), this);
    // The box, not the button, gets the narrow panel's width.
    ara->setMaximumWidth(ara->fontMetrics().horizontalAdvance(ara->text()) + 30);
    const auto araTikla = [this] {
        // An empty box keeps the mode it had.
        if (!mAra->text().isEmpty())
            modSec(HizliCariSorgusu::Mod::Ara);
    };
    connect(ara, &QPushButton::clicked, this, araTikla);
    connect(mAra, &QLineEdit::returnPressed, this, araTikla);
    auto *arama = new QHBoxLayout;
    arama->setSpacing(3);
    arama->addWidget(mAra, 1);
    arama->addWidget(ara);

    mModel = new HizliCariModeli(this);
    mListe = new QListView(this);
    mListe->setModel(mModel);
    mListe->setItemDelegate(new KartCizici(mListe));
    mListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListe->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListe->setUniformItemSizes(true);
    mListe->setBackgroundRole(QPalette::Window);
    connect(mListe, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { emit cariSecildi(mModel->cari(index.row()).kod); });

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(2, 2, 2, 2);
    duzen->setSpacing(3);
    duzen->addLayout(dugmeler);
    duzen->addLayout(arama);
    duzen->addWidget(mListe, 1);
}

void HizliCariPaneli::modSec(HizliCariSorgusu::Mod mod)
{
    mMod = mod;
    yenile();
}

void HizliCariPaneli::yenile()
{
    if (!mProps.SepetRehber_HizliCari)
        return;
    const HizliCariSorgusu sorgu(mMod, mAra->text(), mUser.PlasiyerCariKisit);
    mModel->setCariler(sorgu.oku(mDb, mProps.Vade_GecmisGun, mProps.KDatabase));
}

void HizliCariPaneli::gosterildi()
{
    if (mUser.plasiyerMi())
        yenile();
}

void HizliCariPaneli::izinleriUygula(const CariYetkileri *)
{
    if (mUser.plasiyerMi())
        setVisible(mProps.SepetRehber_HizliCari);
}

} // namespace b2b
