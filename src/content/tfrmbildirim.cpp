#include "tfrmbildirim.h"

#include "ui/common/pngloadimage.h"

#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace b2b {

// A modal message window built from one Mesaj: a "R" message shows its PNG bytes as a picture, any
// other a bold, enlarged heading over wrapped text in a box. It centers itself on its screen when
// shown and a click anywhere accepts it. accept and reject both end in done, which hands a
// periodic message to the record callback once and swallows its exceptions, so recording never
// keeps the window open.
TfrmBildirim::TfrmBildirim(const Mesaj &mesaj, const QString &baslik, const QString &baslikCubugu,
                           Kaydedici kaydet, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , mMesaj(mesaj)
    , mKaydet(std::move(kaydet))
{
    setObjectName(QStringLiteral("frmBildirim"));
    setWindowTitle(baslikCubugu);
    setModal(true);
    resize(Boyut);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    // A picture message gets only the picture label; the return skips the heading and text panel.
    if (mMesaj.tip == QLatin1String("R")) {
        resimGoster();
        duzen->addWidget(mResim);
        return;
    }

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlMesaj"));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Server texts are shown as they are, never as markup.
    auto *baslikEtiketi = new QLabel(baslik, panel);
    baslikEtiketi->setTextFormat(Qt::PlainText);
    baslikEtiketi->setObjectName(QStringLiteral("lblBaslik"));
    QFont font = baslikEtiketi->font();
    font.setBold(true);
    // One and a half times the label font, e.g. 10 pt becomes 15 pt.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    baslikEtiketi->setFont(font);
    baslikEtiketi->setAlignment(Qt::AlignCenter);
    auto *metin = new QLabel(mMesaj.metin, panel);
    metin->setTextFormat(Qt::PlainText);
    metin->setObjectName(QStringLiteral("lblMesaj"));
    metin->setWordWrap(true);
    metin->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *panelDuzeni = new QVBoxLayout(panel);
    panelDuzeni->addWidget(baslikEtiketi);
    panelDuzeni->addWidget(metin, 1);
    duzen->addWidget(panel);
}

void TfrmBildirim::resimGoster()
{
    mResim = new QLabel(this);
    mResim->setObjectName(QStringLiteral("imgResim"));
    mResim->setAlignment(Qt::AlignCenter);
    // The buffer reads the member copy of the bytes, which lives as long as the dialog.
    QBuffer veri(&mMesaj.resim);
    const QImage resim = PNGLoadImage(veri);
    // Empty or unreadable bytes give a null image: the window takes ResimsizBoyut and the label
    // stays empty.
    if (resim.isNull()) {
        resize(ResimsizBoyut);
        return;
    }
    mResim->setPixmap(QPixmap::fromImage(resim));
    // The window takes the picture's own pixel size instead of Boyut.
    resize(resim.size());
}

void TfrmBildirim::showEvent(QShowEvent *event)
{
    if (const QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmBildirim::mousePressEvent(QMouseEvent *event)
{
    // The labels leave their clicks to the window, so this catches a click anywhere.
    event->accept();
    accept();
}

void TfrmBildirim::done(int result)
{
    // The flag is set before the callback, so a second done or a throwing callback does not record
    // the message again.
    if (!mKaydedildi && mMesaj.kaydedilir() && mKaydet) {
        mKaydedildi = true;
        try {
            mKaydet(mMesaj);
        } catch (const std::exception &) {
            // Only periodic messages are recorded, and their failures never reach the user.
        }
    }
    QDialog::done(result);
}

} // namespace b2b
