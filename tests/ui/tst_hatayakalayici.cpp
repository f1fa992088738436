/*
 * Tests the program-wide error handler that B2bApplication delegates to. Each test throws from
 * Atici's slot through a queued call, so the exception leaves a slot run by the event loop, as in
 * the program. The callbacks in Baglam count their calls, and the log goes to b2b.log in a
 * temporary folder. An event filter on the application sees every TfrmHata being shown and runs
 * mPencereEylemi on it a turn later, inside the window's own loop, to read its boxes and click its
 * buttons. init installs a new handler for each test and cleanup removes it before destroying it.
 */
#include "scriptedmessages.h"

#include "core/hataraporu.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/hatayakalayici.h"
#include "ui/common/tfrmhata.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace b2b;

/** An object whose slot fails, called from the event loop like any handler of the program. */
class Atici : public QObject
{
    Q_OBJECT
public:
    // Set by hataVer before each queued call.
    std::function<void()> firlat;
    // Lets hataVer see that the queued call has run.
    int cagrilar = 0;

public slots:
    void calis()
    {
        ++cagrilar;
        // The count is raised first because firlat does not return normally.
        firlat();
    }
};

/** The program-wide handler behind the application object, with the error window it opens. */
class TestHataYakalayici : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lostConnection_data();
    void lostConnection();
    void ordinaryError();
    void limitIsAWarning_data();
    void limitIsAWarning();
    void buttons_data();
    void buttons();
    void withoutHandler();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** Runs the failing slot through the event loop; returns when the handler is done. */
    void hataVer(std::function<void()> firlat);
    QString gunluk() const { return mDir->filePath(QStringLiteral("b2b.log")); }
    QStringList gunlukSatirlari() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<TProperties> mProps;
    std::unique_ptr<QWidget> mAnaPencere;
    std::unique_ptr<HataYakalayici> mYakalayici;
    Atici mAtici;
    // These three count the calls of the matching callbacks in Baglam and are reset in init.
    int mBeklemeKapatma = 0;
    int mBaglantiKontrol = 0;
    int mProgramiBitir = 0;

    /** Run on each error window once it is shown. */
    std::function<void(TfrmHata *)> mPencereEylemi;
    // Number of error windows shown since init.
    int mPencereler = 0;
};

namespace {

// The cast holds only because main constructs a B2bApplication.
B2bApplication *uygulama()
{
    return static_cast<B2bApplication *>(QCoreApplication::instance());
}

// Looks the name up as a line edit, then as a plain text box; a missing box gives a placeholder
// naming it, so a comparison fails with that name visible instead of crashing.
QString kutu(TfrmHata *pencere, const QString &name)
{
    if (auto *edit = pencere->findChild<QLineEdit *>(name))
        return edit->text();
    if (auto *memo = pencere->findChild<QPlainTextEdit *>(name))
        return memo->toPlainText();
    return QStringLiteral("<no box %1>").arg(name);
}

// On a missing button QVERIFY2 fails the test and returns from this helper only.
void tikla(TfrmHata *pencere, const QString &name)
{
    auto *button = pencere->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

} // namespace

void TestHataYakalayici::initTestCase()
{
    // Points QStandardPaths at test locations, so the user's own folders are not touched.
    QStandardPaths::setTestModeEnabled(true);
    // A filter on the application object sees the events of every object, including windows the
    // handler creates.
    qApp->installEventFilter(this);
}

void TestHataYakalayici::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mProps = std::make_unique<TProperties>(mDir->path());
    mProps->Company = QStringLiteral("MORSA");
    mAnaPencere = std::make_unique<QWidget>();
    // The object name shows up in the log lines and the title in the window's caption box, as
    // ordinaryError expects.
    mAnaPencere->setObjectName(QStringLiteral("frmListeMain"));
    mAnaPencere->setWindowTitle(QStringLiteral("Morsa B2B Sipariş Sistemi"));
    // A known geometry gives the centring check in ordinaryError its reference.
    mAnaPencere->setGeometry(100, 100, 700, 500);
    mAnaPencere->show();

    mBeklemeKapatma = mBaglantiKontrol = mProgramiBitir = mPencereler = 0;
    // By default every window is dismissed with Devam, so a window that appears where none is
    // expected does not block the test.
    mPencereEylemi = [](TfrmHata *pencere) { tikla(pencere, QStringLiteral("btnDevam")); };

    HataYakalayici::Baglam baglam;
    baglam.anaPencere = mAnaPencere.get();
    baglam.cariKodu = [] { return QStringLiteral("120.01.005"); };
    baglam.cariAdi = [] { return QStringLiteral("Işık Oto Yedek Parça"); };
    baglam.versiyon = QStringLiteral("1.0.0.1");
    baglam.gunlukDosyasi = gunluk();
    baglam.beklemeyiKapat = [this] { ++mBeklemeKapatma; };
    baglam.baglantiKontrol = [this] { ++mBaglantiKontrol; };
    baglam.programiBitir = [this] { ++mProgramiBitir; };
    mYakalayici = std::make_unique<HataYakalayici>(*mProps, std::move(baglam));
    uygulama()->setHataYakalayici(mYakalayici.get());
}

void TestHataYakalayici::cleanup()
{
    // Removed before the reset, so the application never holds a pointer to a destroyed handler.
    uygulama()->setHataYakalayici(nullptr);
    mYakalayici.reset();
    mAnaPencere.reset();
}

bool TestHataYakalayici::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *pencere = qobject_cast<TfrmHata *>(watched)) {
            ++mPencereler;
            // Act once the window's own event loop runs.
            QTimer::singleShot(0, pencere, [this, pencere] { mPencereEylemi(pencere); });
        }
    }
    // The filter never consumes an event; the window still gets its Show.
    return QObject::eventFilter(watched, event);
}

void TestHataYakalayici::hataVer(std::function<void()> firlat)
{
    // The window manager gives the focus back to the main window after a dialog; offscreen it does not.
    mAnaPencere->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mAnaPencere.get()));
    mAtici.firlat = std::move(firlat);
    const int onceki = mAtici.cagrilar;
    // Queued, so the slot runs from the event loop and its exception reaches the handler instead
    // of this test function.
    QMetaObject::invokeMethod(&mAtici, &Atici::calis, Qt::QueuedConnection);
    // The condition is checked between rounds of event processing, so the round that ran calis,
    // and the handler's window with its nested loop, have finished by the time this passes; it
    // gives up after the macro's default timeout.
    QTRY_COMPARE(mAtici.cagrilar, onceki + 1);
}

QStringList TestHataYakalayici::gunlukSatirlari() const
{
    QFile file(gunluk());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A missing file gives an empty list; SkipEmptyParts drops the empty piece after the final
    // newline.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestHataYakalayici::lostConnection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // A lost connection is recognised both by its kind and by the old driver's text in an ordinary
    // statement error.
    QTest::newRow("lost connection") << int(DbError::Kind::ConnectionLost)
                                     << QStringLiteral("server closed the connection unexpectedly");
    QTest::newRow("old driver's text") << int(DbError::Kind::Statement)
                                       << QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]General network error.");
}

void TestHataYakalayici::lostConnection()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    hataVer([&] { throw DbError(DbError::Kind(kind), text); });
    // Either case closes the wait, checks the connection once, and shows no window and logs
    // nothing.
    QCOMPARE(mBeklemeKapatma, 1);
    QCOMPARE(mBaglantiKontrol, 1);
    QCOMPARE(mPencereler, 0);
    QVERIFY(!QFile::exists(gunluk()));
    QCOMPARE(mProgramiBitir, 0);
}

void TestHataYakalayici::ordinaryError()
{
    HataBilgisi gosterilen;
    QString olusumZamani;
    bool ortada = false;
    // Each window overwrites these, so the checks below see the second error, the DbError.
    mPencereEylemi = [&](TfrmHata *pencere) {
        gosterilen.gonderenSinif = kutu(pencere, QStringLiteral("edtSenderClassName"));
        gosterilen.hataSinifi = kutu(pencere, QStringLiteral("edtClassName"));
        gosterilen.baslik = kutu(pencere, QStringLiteral("edtCaption"));
        gosterilen.versiyon = kutu(pencere, QStringLiteral("edtVersion"));
        gosterilen.hataAciklamasi = kutu(pencere, QStringLiteral("mmHata"));
        olusumZamani = kutu(pencere, QStringLiteral("edtOlusumZamani"));
        const QPoint fark = pencere->frameGeometry().center() - mAnaPencere->frameGeometry().center();
        // Centred means within 40 pixels, by Manhattan distance, of the main window's centre, and
        // the window must also be modal, titled Hata and kept on top.
        ortada = fark.manhattanLength() < 40 && pencere->isModal() && pencere->windowTitle() == u"Hata"
                 && pencere->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        tikla(pencere, QStringLiteral("btnDevam"));
    };

    // Two readings around the throws, so a change of second between them still passes.
    const QString zamanOnce = hataZamani(QDateTime::currentDateTime());
    hataVer([] { throw std::runtime_error("Dosya açılamadı"); });
    hataVer([] { throw DbError(DbError::Kind::Statement, QStringLiteral("ilişki \"tb_sepet\" mevcut değil")); });
    const QString zamanSonra = hataZamani(QDateTime::currentDateTime());

    QCOMPARE(mPencereler, 2);
    // Ordinary errors close the wait too, once for each error, but check no connection.
    QCOMPARE(mBeklemeKapatma, 2);
    QCOMPARE(mBaglantiKontrol, 0);
    QCOMPARE(mProgramiBitir, 0);

    // The sending object's class name; the error's class is that of the second throw.
    QCOMPARE(gosterilen.gonderenSinif, QStringLiteral("Atici"));
    QCOMPARE(gosterilen.hataSinifi, QStringLiteral("b2b::DbError"));
    QCOMPARE(gosterilen.baslik, QStringLiteral("Morsa B2B Sipariş Sistemi"));
    QCOMPARE(gosterilen.versiyon, QStringLiteral("1.0.0.1"));
    QCOMPARE(gosterilen.hataAciklamasi, QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n"
                                                       "ilişki \"tb_sepet\" mevcut değil"));
    QVERIFY2(olusumZamani == zamanOnce || olusumZamani == zamanSonra, qPrintable(olusumZamani));
    QVERIFY(ortada);

    const QStringList satirlar = gunlukSatirlari();
    // One line per error, in order: time, main window name, an empty field, the error's class and
    // its text.
    QCOMPARE(satirlar.size(), 2);
    const QString sonek1 = QStringLiteral(" : frmListeMain :  : std::runtime_error : Dosya açılamadı");
    const QString sonek2 = QStringLiteral(" : frmListeMain :  : b2b::DbError : ilişki \"tb_sepet\" mevcut değil");
    QVERIFY2(satirlar.at(0) == zamanOnce + sonek1 || satirlar.at(0) == zamanSonra + sonek1, qPrintable(satirlar.at(0)));
    QVERIFY2(satirlar.at(1) == zamanOnce + sonek2 || satirlar.at(1) == zamanSonra + sonek2, qPrintable(satirlar.at(1)));
}

void TestHataYakalayici::limitIsAWarning_data()
{
    QTest::addColumn<QString>("text");
    const QString cumle = QStringLiteral("Arama metni en fazla 10 kelime olabilir.");
    QTest::newRow("server's words") << cumle;
    // The level prefix and the CONTEXT line are expected to be stripped, leaving only the
    // sentence.
    QTest::newRow("with the level and the context")
        << QStringLiteral("ERROR:  ") + cumle + QStringLiteral("\nCONTEXT:  PL/pgSQL function af_metinsiniri line 9 at RAISE");
}

void TestHataYakalayici::limitIsAWarning()
{
    QFETCH(QString, text);
    test::ScriptedMessages messages;
    // The third argument gives the error the code 54000; with it the handler shows a warning
    // message, with no window and no log.
    hataVer([&] { throw DbError(DbError::Kind::Statement, text, QStringLiteral("54000")); });
    QCOMPARE(mPencereler, 0);
    QVERIFY(!QFile::exists(gunluk()));
    QCOMPARE(mBaglantiKontrol, 0);
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages().constFirst().text, QStringLiteral("Arama metni en fazla 10 kelime olabilir."));
    QCOMPARE(messages.messages().constFirst().kind, MesajTuru::Dikkat);
}

void TestHataYakalayici::buttons_data()
{
    QTest::addColumn<QStringList>("dugmeler");
    QTest::addColumn<bool>("dosyaVer");
    // Whether the window is still visible after each button, in order.
    QTest::addColumn<QList<bool>>("acikKalir"); // after each button
    QTest::addColumn<int>("programiBitir");
    QTest::addColumn<QStringList>("mesajlar");
    const QStringList yok;
    QTest::newRow("Devam") << QStringList{QStringLiteral("btnDevam")} << false << QList<bool>{false} << 0 << yok;
    QTest::newRow("Çıkış") << QStringList{QStringLiteral("btnCikis")} << false << QList<bool>{false} << 1 << yok;
    QTest::newRow("Kaydet") << QStringList{QStringLiteral("btnKaydet")} << true << QList<bool>{false} << 0 << yok;
    // The file question returns an empty name, so Kaydet leaves the window open and Devam then
    // closes it.
    QTest::newRow("Kaydet cancelled")
        << QStringList{QStringLiteral("btnKaydet"), QStringLiteral("btnDevam")} << false << QList<bool>{true, false}
        << 0 << yok;
    // Ayarlar.ini names no mail server.
    QTest::newRow("Hata Gönder without an account")
        << QStringList{QStringLiteral("btnHataGonder"), QStringLiteral("btnCikis")} << false
        << QList<bool>{true, false} << 1 << QStringList{QStringLiteral("Hata gönderilemedi")};
}

void TestHataYakalayici::buttons()
{
    QFETCH(QStringList, dugmeler);
    QFETCH(bool, dosyaVer);
    QFETCH(QList<bool>, acikKalir);
    QFETCH(int, programiBitir);
    QFETCH(QStringList, mesajlar);

    test::ScriptedMessages messages;
    const QString raporDosyasi = mDir->filePath(QStringLiteral("rapor.html"));
    QList<bool> acik;
    QString hataAciklamasi;
    mPencereEylemi = [&](TfrmHata *pencere) {
        // Replaces the save dialog: the report's path, or an empty name to cancel.
        pencere->setDosyaSorusu([&](QWidget *) { return dosyaVer ? raporDosyasi : QString(); });
        hataAciklamasi = kutu(pencere, QStringLiteral("mmHata"));
        for (const QString &dugme : dugmeler) {
            tikla(pencere, dugme);
            // Visibility is recorded right after each click.
            acik.append(pencere->isVisible());
        }
    };
    hataVer([] { throw DbError(DbError::Kind::Statement, QStringLiteral("Stok kartı bulunamadı")); });

    QCOMPARE(acik, acikKalir);
    QCOMPARE(mProgramiBitir, programiBitir);
    QCOMPARE(messages.messageTexts(), mesajlar);
    for (const auto &mesaj : messages.messages())
        QCOMPARE(mesaj.kind, MesajTuru::Dikkat);

    QCOMPARE(QFile::exists(raporDosyasi), dosyaVer);
    if (dosyaVer) {
        QFile file(raporDosyasi);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString rapor = QString::fromUtf8(file.readAll());
        // The report uses CR LF line ends, so the window's description is compared with its
        // newlines turned into CR LF.
        QVERIFY(rapor.contains(QStringLiteral("\r\n<TD Style=\"Color: Navy;\"><b>120.01.005 - Işık Oto Yedek Parça<b>\r\n")));
        QVERIFY(rapor.contains(QStringLiteral("\r\n<TD><b>Hata açıklaması<TD>\r\n")
                               + QString(hataAciklamasi).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n</Table>")));
        QVERIFY(rapor.endsWith(QStringLiteral("</html>")));
    }
}

void TestHataYakalayici::withoutHandler()
{
    // With no handler set, the application has nobody to pass the exception to.
    uygulama()->setHataYakalayici(nullptr);
    hataVer([] { throw std::runtime_error("kimse dinlemiyor"); });
    // The program goes on: nothing logged, no window, no callbacks.
    QCOMPARE(mPencereler, 0);
    QCOMPARE(mBeklemeKapatma, 0);
    QVERIFY(!QFile::exists(gunluk()));
}

int main(int argc, char *argv[])
{
    // The application object must be a B2bApplication before any test runs, because uygulama casts
    // to it.
    B2bApplication app(argc, argv);
    TestHataYakalayici test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hatayakalayici.moc"
