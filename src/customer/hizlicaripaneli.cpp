/*
 * Shows the current user's customers as painted cards in a fixed-width list, with buttons and a
 * search box that choose which customers are read. Choosing a mode or searching calls yenile,
 * which reads the list through HizliCariSorgusu and resets HizliCariModeli, so every card starts
 * with no figures. gorunenRakamlar then works out which rows are in view and reads balance and
 * overdue debt for just those rows. A single-shot zero-interval timer, restarted by scrolling and
 * by the viewport's resize and show events, runs that read again once the event has been handled.
 * The KartCizici delegate reads each HizliCari straight from the model, so the list must use
 * HizliCariModeli.
 */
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
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTextLayout>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Formats an amount with Turkish separators and two decimals, e.g. 1234.5 becomes "1.234,50".
QString para(double tutar)
{
    // Static, so the locale is built only once.
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toString(tutar, 'f', 2);
}

/** A figure of the card; empty until the card has been on screen. */
QString rakam(const HizliCari &cari, double CariRakamlari::*alan)
{
    // The member pointer picks bakiye or gecikme, so one helper serves both figures.
    return cari.rakamlar ? para((*cari.rakamlar).*alan) : QString();
}

/** The card as one text, for screen readers: captions and values. */
QString kartMetni(const HizliCari &cari)
{
    // Caption and value alternate, joined by newlines; the two figures stay empty until read.
    return QStringList{QStringLiteral("Cari Kod"), cari.kod, QStringLiteral("Cari İsim"), cari.isim,
                       QStringLiteral("Koşul Kodu"), cari.kosulKodu, QStringLiteral("Bakiye"), rakam(cari, &CariRakamlari::bakiye),
                       QStringLiteral("Vadesi Geçmiş"), rakam(cari, &CariRakamlari::gecikme)}
        .join(QLatin1Char('\n'));
}

} // namespace

/** The cards of the panel; the display text of a card is its customer code. */
class HizliCariModeli : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // A full reset makes views drop their selection and ask for every row again; the list is taken
    // by value and moved in.
    void setCariler(QList<HizliCari> cariler)
    {
        beginResetModel();
        mCariler = std::move(cariler);
        endResetModel();
    }

    // The row must be in range; callers pass rows of valid indexes only.
    const HizliCari &cari(int row) const { return mCariler.at(row); }

    /** The codes of the cards first..last that have no figures yet. */
    QStringList rakamsizlar(int ilk, int son) const
    {
        QStringList kodlar;
        // The range is clamped to existing rows: with 4 rows, ilk -1 and son 10 visit rows 0 to 3.
        // An empty list visits none.
        for (int satir = qMax(0, ilk); satir <= qMin(son, rowCount() - 1); ++satir) {
            if (!mCariler[satir].rakamlar)
                kodlar.append(mCariler[satir].kod);
        }
        return kodlar;
    }

    void rakamlariYaz(int ilk, int son, const QHash<QString, CariRakamlari> &rakamlar)
    {
        for (int satir = qMax(0, ilk); satir <= qMin(son, rowCount() - 1); ++satir) {
            HizliCari &cari = mCariler[satir];
            // Rows that already have figures keep them. A code missing from the hash gets a
            // value-initialised CariRakamlari (0 and 0), so that card shows zeros and is not asked
            // for again.
            if (!cari.rakamlar)
                cari.rakamlar = rakamlar.value(cari.kod);
        }
        // The repaint covers the same clamped rows that were filled.
        emit dataChanged(index(qMax(0, ilk)), index(qMin(son, rowCount() - 1)));
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list: no item has children.
        return parent.isValid() ? 0 : int(mCariler.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // The delegate paints from the struct itself; these roles serve the view's default text,
        // the tooltip and screen readers.
        switch (role) {
        case Qt::DisplayRole:
            return cari(index.row()).kod;
        case Qt::ToolTipRole:
            return cari(index.row()).isim;
        case Qt::AccessibleTextRole:
            return kartMetni(cari(index.row()));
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
// The card has one row for the code, a caption row for the name, the name's own lines, and one row
// each for the condition code, balance and overdue amount: 5 + 2 = 7.
constexpr int KartSatirlari = 5 + IsimSatirlari;

/** The text in at most maxLines lines of the width; a longer text ends in an ellipsis. */
QStringList sar(const QString &text, const QFont &font, int width, int maxLines)
{
    const QFontMetrics fm(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before textStart and textLength mean anything.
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
        // Every card has the same size, whatever the index, which matches setUniformItemSizes. For
        // example, with a line spacing of 16 the height is 7*16 + 2*(6+4) = 132 and the width is
        // 210 - 8 = 202.
        return {PanelGenisligi - 2 * KartBosluk, KartSatirlari * satir + 2 * (KartIcBosluk + KartBosluk)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Assumes the view's model is HizliCariModeli.
        const HizliCari &cari = static_cast<const HizliCariModeli *>(index.model())->cari(index.row());
        const QPalette &pal = option.palette;
        const bool secili = option.state & QStyle::State_Selected;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The card is inset by the gap, plus half a pixel so that 1-pixel outlines fall on pixel
        // centres.
        const QRectF kart = QRectF(option.rect).adjusted(KartBosluk + 0.5, KartBosluk + 0.5, -KartBosluk - 0.5,
                                                         -KartBosluk - 0.5);
        QPainterPath yol;
        yol.addRoundedRect(kart, 5, 5);
        painter->fillPath(yol, pal.base());
        // A selected card gets a 2-pixel highlight border; other cards get a 1-pixel mid-tone
        // border.
        painter->setPen(QPen(secili ? pal.highlight().color() : pal.mid().color(), secili ? 2 : 1));
        painter->drawPath(yol);

        const QRect alan = kart.toRect().adjusted(KartIcBosluk, KartIcBosluk, -KartIcBosluk, -KartIcBosluk);
        const QFontMetrics fm(option.font);
        const int yukseklik = fm.lineSpacing();
        QFont kalin = option.font;
        kalin.setBold(true);
        int y = alan.top();

        // Draws a caption at the current y without advancing it, so a following deger lands on the
        // same row.
        const auto baslik = [&](const QString &metin) {
            painter->setFont(option.font);
            painter->setPen(pal.placeholderText().color());
            painter->drawText(QRect(alan.left(), y, alan.width(), yukseklik), Qt::AlignLeft | Qt::AlignVCenter, metin);
        };
        // Draws a value right-aligned on the caption's row, elided at the left to three quarters
        // of the width, then moves to the next row. For example, a width of 182 allows 91 + 45 =
        // 136 pixels.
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
        // The name caption has a row of its own, so y steps past it by hand.
        y += yukseklik;
        painter->setFont(kalin);
        painter->setPen(yazi);
        for (const QString &satir : sar(cari.isim, kalin, alan.width(), IsimSatirlari)) {
            painter->drawText(QRect(alan.left(), y, alan.width(), yukseklik), Qt::AlignLeft | Qt::AlignVCenter, satir);
            y += yukseklik;
        }
        // Puts y below the fixed name rows whether sar gave one or two lines. With a line spacing
        // of 16 and a one-line name, y moves from top+48 to top+64, so the rows below never shift.
        y = alan.top() + (2 + IsimSatirlari) * yukseklik;
        baslik(QStringLiteral("Koşul Kodu"));
        deger(cari.kosulKodu, yazi, false);
        baslik(QStringLiteral("Bakiye"));
        deger(rakam(cari, &CariRakamlari::bakiye), yazi, false);
        baslik(QStringLiteral("Vadesi Geçmiş"));
        // Red and bold only once figures are read and the overdue amount is above zero.
        const bool gecikmeli = cari.rakamlar && cari.rakamlar->gecikme > 0;
        deger(rakam(cari, &CariRakamlari::gecikme), gecikmeli ? QColor(Qt::red).darker(130) : yazi, gecikmeli);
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
    // Matches the card width used in KartCizici::sizeHint.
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
        // Each button captures its own mode by copy and reloads at once.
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
    // The delegate is parented to the list and is deleted with it.
    mListe->setItemDelegate(new KartCizici(mListe));
    mListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListe->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view take the first row's size for all rows; gorunenRakamlar relies on this too.
    mListe->setUniformItemSizes(true);
    mListe->setBackgroundRole(QPalette::Window);
    connect(mListe, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { emit cariSecildi(mModel->cari(index.row()).kod); });
    // The figures add up a customer's account movements: read only for the cards in sight,
    // once the scrolling or resizing of an event has settled.
    mRakamZamanlayici = new QTimer(this);
    mRakamZamanlayici->setSingleShot(true);
    mRakamZamanlayici->setInterval(0);
    connect(mRakamZamanlayici, &QTimer::timeout, this, &HizliCariPaneli::gorunenRakamlar);
    // start() on a running single-shot timer restarts it, so many scroll steps end in one read.
    connect(mListe->verticalScrollBar(), &QScrollBar::valueChanged, mRakamZamanlayici, qOverload<>(&QTimer::start));
    // Resize and show events of the viewport are caught in eventFilter.
    mListe->viewport()->installEventFilter(this);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(2, 2, 2, 2);
    duzen->setSpacing(3);
    duzen->addLayout(dugmeler);
    duzen->addLayout(arama);
    duzen->addWidget(mListe, 1);
}

void HizliCariPaneli::modSec(HizliCariSorgusu::Mod mod)
{
    // The mode is stored before reloading; in Ara mode the search text is read at reload time.
    mMod = mod;
    yenile();
}

void HizliCariPaneli::yenile()
{
    // When the panel is switched off, the current list is left as it is.
    if (!mProps.SepetRehber_HizliCari)
        return;
    // The search text is always passed; HizliCariSorgusu uses it only in Ara mode.
    const HizliCariSorgusu sorgu(mMod, mAra->text(), mUser.PlasiyerCariKisit);
    mModel->setCariler(sorgu.oku(mDb, mProps.KDatabase));
    // Fills the rows in view right away; if the list is hidden now, the viewport's Show event
    // starts the timer later.
    gorunenRakamlar();
}

void HizliCariPaneli::gorunenRakamlar()
{
    // All rows share row 0's height, so one height maps pixels to rows. An empty or hidden list
    // returns early.
    const int yukseklik = mModel->rowCount() > 0 ? mListe->sizeHintForRow(0) : 0;
    if (yukseklik <= 0 || !mListe->isVisible())
        return;
    const int ust = mListe->verticalScrollBar()->value();
    // Because the list scrolls per pixel, the scroll value is a pixel offset. With height 132,
    // value 300 and viewport height 400: ilk = 2 and son = 699 / 132 = 5, so rows 2 to 5.
    const int ilk = ust / yukseklik;
    const int son = (ust + mListe->viewport()->height() - 1) / yukseklik;
    const QStringList kodlar = mModel->rakamsizlar(ilk, son);
    // The database is asked only when some row in view still lacks figures.
    if (!kodlar.isEmpty())
        mModel->rakamlariYaz(ilk, son, HizliCariSorgusu::rakamlar(mDb, kodlar, mProps.Vade_GecmisGun));
}

bool HizliCariPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    // The event is passed on and not consumed.
    if (nesne == mListe->viewport() && (olay->type() == QEvent::Resize || olay->type() == QEvent::Show))
        mRakamZamanlayici->start();
    return QWidget::eventFilter(nesne, olay);
}

void HizliCariPaneli::gosterildi()
{
    // Only representatives reread the list each time the page is shown.
    if (mUser.plasiyerMi())
        yenile();
}

void HizliCariPaneli::izinleriUygula(const CariYetkileri *)
{
    // For other users, visibility is not changed here.
    if (mUser.plasiyerMi())
        setVisible(mProps.SepetRehber_HizliCari);
}

} // namespace b2b
