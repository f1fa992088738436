/*
 * Shows modal message and confirmation windows that are built fresh for each call: a picture drawn
 * in code, selectable plain text and a row of buttons. sahip picks the parent so that a new window
 * stacks above any modal window already open. calistir centres the window on the main window and
 * then runs it. mesajGoster turns the message kind into a picture and a caption and adds Kopyala
 * and Tamam. onayAl adds Evet and Hayır and returns whether the window was accepted.
 */
#include "dialogmessageservice.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

enum class Resim { Olumlu, Dikkat, Uyari, Hata, Soru };

/** The pictures are drawn here so that no image file has to ship with the program. */
QPixmap resimCiz(Resim resim, qreal dpr)
{
    // The picture is laid out in 48 logical pixels, but the pixmap holds boyut times dpr device
    // pixels. At dpr 2 it is 96×96, so it stays sharp while still taking 48×48 in the layout.
    constexpr int boyut = 48;
    QPixmap pixmap(QSize(boyut, boyut) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel margin keeps the 1.5-wide outline and its antialiased edge inside the pixmap.
    const QRectF alan(3, 3, boyut - 6, boyut - 6);

    QColor zemin;
    QColor isaretRengi = Qt::white;
    QString isaret;
    switch (resim) {
    case Resim::Olumlu: zemin = QColor(0x2e, 0x9d, 0x3a); break;
    case Resim::Dikkat: zemin = QColor(0xf0, 0xa3, 0x0a); isaretRengi = QColor(0x30, 0x30, 0x30); isaret = QStringLiteral("!"); break;
    case Resim::Uyari: zemin = QColor(0xd0, 0x2b, 0x27); isaret = QStringLiteral("!"); break;
    case Resim::Hata: zemin = QColor(0xd0, 0x2b, 0x27); isaret = QStringLiteral("×"); break;
    case Resim::Soru: zemin = QColor(0x2f, 0x6f, 0xb6); isaret = QStringLiteral("?"); break;
    }

    p.setPen(QPen(zemin.darker(130), 1.5));
    p.setBrush(zemin);
    if (resim == Resim::Dikkat) {
        QPainterPath ucgen;
        ucgen.moveTo(alan.center().x(), alan.top());
        ucgen.lineTo(alan.bottomRight());
        ucgen.lineTo(alan.bottomLeft());
        ucgen.closeSubpath();
        p.drawPath(ucgen);
    } else {
        p.drawEllipse(alan);
    }

    // The positive picture gets a tick path drawn in the same 48-unit coordinates. Every other
    // kind draws its sign as bold 28-pixel text centred in the shape.
    if (resim == Resim::Olumlu) {
        QPainterPath onay;
        onay.moveTo(14, 25);
        onay.lineTo(21, 32);
        onay.lineTo(34, 16);
        p.setPen(QPen(isaretRengi, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(onay);
    } else {
        QFont font = QApplication::font();
        font.setBold(true);
        font.setPixelSize(28);
        p.setFont(font);
        p.setPen(isaretRengi);
        // The triangle's point sits higher than a circle's centre, so its sign goes lower.
        p.drawText(alan.adjusted(0, resim == Resim::Dikkat ? 8 : 0, 0, 0), Qt::AlignCenter, isaret);
    }
    return pixmap;
}

/** Picture on the left, text beside it, buttons below on the right. */
class MesajPenceresi : public QDialog
{
public:
    MesajPenceresi(QWidget *parent, const QString &baslik, const QString &metin, Resim resim)
        : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(baslik);
        setModal(true);

        auto *resimEtiketi = new QLabel(this);
        resimEtiketi->setPixmap(resimCiz(resim, devicePixelRatioF()));
        resimEtiketi->setAlignment(Qt::AlignTop);

        auto *metinEtiketi = new QLabel(metin, this);
        metinEtiketi->setObjectName(QStringLiteral("lblMesaj"));
        metinEtiketi->setTextFormat(Qt::PlainText);
        metinEtiketi->setWordWrap(true);
        metinEtiketi->setTextInteractionFlags(Qt::TextSelectableByMouse);
        metinEtiketi->setMinimumWidth(260);
        metinEtiketi->setMaximumWidth(480);
        metinEtiketi->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        auto *ust = new QHBoxLayout;
        ust->setSpacing(14);
        ust->addWidget(resimEtiketi);
        ust->addWidget(metinEtiketi, 1);

        mDugmeler = new QHBoxLayout;
        mDugmeler->addStretch();

        auto *duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(16, 16, 16, 12);
        duzen->setSpacing(14);
        duzen->addLayout(ust);
        duzen->addLayout(mDugmeler);
        // The fixed size constraint makes the dialog exactly as big as its layout asks for. The
        // label's 260 to 480 pixel width limits therefore decide where long text wraps.
        duzen->setSizeConstraint(QLayout::SetFixedSize);
    }

    QPushButton *dugmeEkle(const QString &metin, bool solda = false)
    {
        auto *dugme = new QPushButton(metin, this);
        dugme->setMinimumWidth(90);
        // Left-side buttons are inserted before the stretch added in the constructor. They stay at
        // the left edge while the other buttons line up on the right.
        if (solda)
            mDugmeler->insertWidget(0, dugme);
        else
            mDugmeler->addWidget(dugme);
        return dugme;
    }

    /** exec() centred on the main window, or on the owner while there is none. */
    int calistir(const QWidget *anaPencere)
    {
        // adjustSize runs first so that rect() already has the final size when the window is
        // centred.
        adjustSize();
        if (const QWidget *merkez = anaPencere ? anaPencere : parentWidget())
            move(merkez->frameGeometry().center() - rect().center());
        return exec();
    }

private:
    QHBoxLayout *mDugmeler;
};

} // namespace

// The owner is the open modal window if there is one. Otherwise it is the main window while it
// still exists, and otherwise the active window, which may be null.
QWidget *DialogMessageService::sahip() const
{
    // A modal window already open must stay below the new one.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return mAnaPencere ? mAnaPencere.data() : QApplication::activeWindow();
}

void DialogMessageService::mesajGoster(const QString &text, MesajTuru kind)
{
    static constexpr struct { Resim resim; const char16_t *baslik; } turler[] = {
        {Resim::Olumlu, u"Bilgi"},
        {Resim::Dikkat, u"Dikkat"},
        {Resim::Uyari, u"Uyarı"},
        {Resim::Hata, u"Hata"},
    };
    // The kind's integer value indexes the table, so the enum's order must match the order of
    // these four rows.
    const auto &tur = turler[static_cast<int>(kind)];

    MesajPenceresi pencere(sahip(), QString::fromUtf16(tur.baslik), text, tur.resim);
    QPushButton *kopyala = pencere.dugmeEkle(QStringLiteral("Kopyala"), true);
    // Kopyala is not an auto-default button, so Enter presses Tamam instead of copying the text.
    kopyala->setAutoDefault(false);
    // The lambda keeps its own copy of text. Because the window is the connection's context
    // object, the connection ends when the window is destroyed.
    QObject::connect(kopyala, &QPushButton::clicked, &pencere, [text] { QGuiApplication::clipboard()->setText(text); });
    QPushButton *tamam = pencere.dugmeEkle(QStringLiteral("Tamam"));
    tamam->setDefault(true);
    QObject::connect(tamam, &QPushButton::clicked, &pencere, &QDialog::accept);
    pencere.calistir(mAnaPencere);
}

bool DialogMessageService::onayAl(const QString &text)
{
    MesajPenceresi pencere(sahip(), QStringLiteral("Onay"), text, Resim::Soru);
    QPushButton *evet = pencere.dugmeEkle(QStringLiteral("Evet"));
    evet->setDefault(true);
    QObject::connect(evet, &QPushButton::clicked, &pencere, &QDialog::accept);
    QPushButton *hayir = pencere.dugmeEkle(QStringLiteral("Hayır"));
    QObject::connect(hayir, &QPushButton::clicked, &pencere, &QDialog::reject);
    // Evet accepts the window. Hayır, Escape and the close button all reject it, so only Evet
    // returns true.
    return pencere.calistir(mAnaPencere) == QDialog::Accepted;
}

} // namespace b2b
