/*
 * Tests the message window TfrmBildirim through what it shows and does: its size and window flags,
 * which labels it builds for picture and text messages, that a left click on it or on any of its
 * labels closes it as accepted, and when closing hands the message to the recorder callback. The
 * helpers png and mesaj build a real PNG and a fixed message with key 7, and the recording test
 * checks that key on the way out.
 */
#include "content/tfrmbildirim.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace b2b;

/** The message window: what it shows, that any click closes it, and what closing records. */
class TestBildirim : public QObject
{
    Q_OBJECT

private slots:
    void clickAnywhereCloses_data();
    void clickAnywhereCloses();
    void textMessageShowsHeading();
    void closingRecordsPeriodicOnly_data();
    void closingRecordsPeriodicOnly();
};

namespace {

// Encodes a solid image of the given size as PNG bytes, giving a picture that decodes to exactly
// that size.
QByteArray png(QSize boyut)
{
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(Qt::darkCyan);
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return veri;
}

Mesaj mesaj(const QString &tip, const QByteArray &resim = {}, const QString &yeri = QStringLiteral("A"),
            const QString &islem = QStringLiteral("INSERT"))
{
    // Key 7 and the fixed text are what the heading and recording tests compare.
    return {tip, QStringLiteral("Cuma günü sevkiyat yoktur."), 7, resim, yeri, islem};
}

} // namespace

void TestBildirim::clickAnywhereCloses_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QByteArray>("resim");
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<QString>("tiklanan"); // object clicked; empty: the window itself

    // A picture message with no data, or with bytes that do not decode, keeps the 408 by 371 size;
    // a picture that decodes sizes the window to itself; text messages are 400 by 250.
    QTest::newRow("picture message without a picture") << "R" << QByteArray() << QSize(408, 371) << "";
    QTest::newRow("picture that does not decode") << "R" << QByteArray("\x89PNG\r\n\x1a\nbozuk") << QSize(408, 371)
                                                  << "imgResim";
    QTest::newRow("window sized to the picture") << "R" << png({320, 180}) << QSize(320, 180) << "imgResim";
    QTest::newRow("text message, click on the text") << "M" << QByteArray() << QSize(400, 250) << "lblMesaj";
    QTest::newRow("text message, click on the heading") << "M" << QByteArray() << QSize(400, 250) << "lblBaslik";
}

void TestBildirim::clickAnywhereCloses()
{
    QFETCH(QString, tip);
    QFETCH(QByteArray, resim);
    QFETCH(QSize, boyut);
    QFETCH(QString, tiklanan);

    TfrmBildirim pencere(mesaj(tip, resim), QStringLiteral("MORSA"), QStringLiteral("Morsa B2B"), {});
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QCOMPARE(pencere.size(), boyut);
    QVERIFY(pencere.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Morsa B2B"));
    if (tip == QLatin1String("R")) {
        auto *resimEtiketi = pencere.findChild<QLabel *>(QStringLiteral("imgResim"));
        QVERIFY(resimEtiketi);
        // Only the valid PNG sets a pixmap; this relies on png() giving the same bytes for the
        // same size.
        QCOMPARE(resimEtiketi->pixmap().isNull(), resim != png({320, 180}));
        QVERIFY(!pencere.findChild<QLabel *>(QStringLiteral("lblMesaj")));
    }

    QWidget *hedef = tiklanan.isEmpty() ? &pencere : pencere.findChild<QWidget *>(tiklanan);
    QVERIFY(hedef);
    // A click at (5, 5) lands inside every target, so whichever label is under the pointer must
    // still close the window.
    QTest::mouseClick(hedef, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!pencere.isVisible());
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
}

void TestBildirim::textMessageShowsHeading()
{
    // The second argument becomes the heading text and the third the window title.
    TfrmBildirim pencere(mesaj(QStringLiteral("M")), QStringLiteral("MORSA"), QStringLiteral("Morsa B2B"), {});
    auto *baslik = pencere.findChild<QLabel *>(QStringLiteral("lblBaslik"));
    auto *metin = pencere.findChild<QLabel *>(QStringLiteral("lblMesaj"));
    QVERIFY(baslik);
    QVERIFY(metin);
    QCOMPARE(baslik->text(), QStringLiteral("MORSA"));
    QCOMPARE(metin->text(), QStringLiteral("Cuma günü sevkiyat yoktur."));
    QVERIFY(!pencere.findChild<QLabel *>(QStringLiteral("imgResim")));
}

void TestBildirim::closingRecordsPeriodicOnly_data()
{
    QTest::addColumn<QString>("yeri");
    QTest::addColumn<QString>("islem");
    QTest::addColumn<int>("kayit");

    // Only yeri P is recorded, whether its islem is INSERT or UPDATE; a login message with A is
    // not.
    QTest::newRow("login message") << "A" << "INSERT" << 0;
    QTest::newRow("tmrReklam") << "P" << "INSERT" << 1;
    QTest::newRow("tmrReklam2") << "P" << "UPDATE" << 1;
}

void TestBildirim::closingRecordsPeriodicOnly()
{
    QFETCH(QString, yeri);
    QFETCH(QString, islem);
    QFETCH(int, kayit);

    QList<Mesaj> kaydedilen;
    {
        // The window lives inside this block, so its destruction also happens before the count is
        // checked.
        TfrmBildirim pencere(mesaj(QStringLiteral("M"), {}, yeri, islem), QStringLiteral("MORSA"), QString(),
                             [&](const Mesaj &m) {
                                 kaydedilen.append(m);
                                 // A failing record must not keep the window open.
                                 throw std::runtime_error("kayıt yapılamadı");
                             });
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QCOMPARE(kaydedilen.size(), 0);
        QTest::mouseClick(&pencere, Qt::LeftButton);
        QVERIFY(!pencere.isVisible());
        // Closing again (or the window going away) records nothing more.
        pencere.reject();
    }
    // At most one record per window, carrying the message's key and islem unchanged.
    QCOMPARE(kaydedilen.size(), kayit);
    if (kayit) {
        QCOMPARE(kaydedilen.first().inckeyno, 7);
        QCOMPARE(kaydedilen.first().islem, islem);
    }
}

QTEST_MAIN(TestBildirim)
#include "tst_bildirim.moc"
