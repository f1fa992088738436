/*
 * Tests "Sipariş Gönder" on the basket page: a SiparisGonderici is attached to a SepetSayfasi, and
 * the test checks which messages, questions, dialogs, orders and payment requests result. The
 * products and a branch are loaded once. Before each test, init restores the demo customer's
 * basket and card flags, makes fresh TProperties and scripted message answers, and records the
 * highest order number, so that yeniSiparisler sees only the orders the test itself places. A test
 * sets properties and data first, then calls sayfaAc to build the page, then gonder. Inside the
 * modal shipping dialog, gonder works through a polling timer. An https handler stands in for the
 * browser so the POS address can be checked.
 */
#include "hatayakalayicikurulumu.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "../basket/sepetfiksturu.h"

#include "basket/sepetmodeli.h"
#include "basket/sepetsayfasi.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "order/siparisgonderici.h"
#include "ui/common/b2bapplication.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// The demo customer whose basket, card, debts and orders every test reads or resets.
const QString kMusteri = QStringLiteral("120.01.0001");
/** The fixture's whole basket of the demo customer: TS-A, TS-B and TS-C marked, TS-D not. */
constexpr double kGenelToplam = 555.30;

// The configurable messages are set into TProperties by placementChecks, so the recorded messages
// can be compared with these texts exactly.
const QString kLimitMesaji = QStringLiteral("Sipariş tutarınız limitin altında.");
const QString kKargoSorusu = QStringLiteral("Kargo ücreti size ait olacaktır. Devam edilsin mi?");
const QString kFaturaMesaji = QStringLiteral("Cari hesabınız faturalamaya kapalıdır.");
const QString kTumMesaji = QStringLiteral("Cari hesabınız tüm işlemlere kapalıdır.");
// The following three texts are not set through TProperties in these tests, so they must match the
// sender's own wording character for character.
const QString kTerminalYetkisiz = QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..");
const QString kIsaretleyin = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
const QString kSevkSeciniz = QStringLiteral("Lüften Sevk Şeklini seçiniz...");
/** One open debit of 1,234.50, due 90 days ago: all of it overdue. */
const QString kVadesiGecmisBorc = QStringLiteral(R"(
    DELETE FROM TBLCAHAR WHERE CARI_KOD = '120.01.0001';
    INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, BORC, ALACAK, HAREKET_TURU)
    VALUES ('120.01.0001', CURRENT_DATE - 100, CURRENT_DATE - 90, 'TSF000000000001', 1234.50, 0, 'B');
)");
// 1234.50 is formatted under the Turkish locale set in initTestCase as "1.234,50". Vade_Mesaj is
// appended with its leading space, which gives "Dir. Lütfen ödeyiniz.".
const QString kVadeUyarisi = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234,50 TL Dir. Lütfen ödeyiniz.");

/** What a case sets up before "Sipariş Gönder". */
struct Kosullar
{
    // Opens the page as representative P01 instead of as the customer.
    bool plasiyer = false;
    double siparisLimiti = 0; // 0: the order limit is off
    bool kargoLimitli = false; // the customer card's cargo limit, at 1,000
    // Written to the card after the page opens. The table's rows pair "B" with the invoice lock
    // and "C" with the full lock.
    QString cariDurumu = QStringLiteral("A");
    bool faturaKilit = false;
    bool tumKilit = false;
    bool vadeUyarisi = false;
    // Adds a tb_cariyetki row that denies SIPARIS_GECME on terminal 1.
    bool terminalYetkisiz = false;
    // Sets sp_onay = 0 on all of the customer's basket lines before the page loads.
    bool isaretsiz = false;
    // Queued in order as answers to the sender's yes/no questions.
    QList<bool> cevaplar = {};
};

/** What the case ends in. */
struct Sonuc
{
    QStringList mesajlar; // "placed" stands for the success message with the new order's number
    // Questions in the order they were asked.
    QStringList sorular;
    // Whether the frmSiparisBilgi dialog appeared.
    bool sevkSoruldu = false;
    // Exactly one new order must exist; otherwise none.
    bool siparisVar = false;
    // Expected ISNAKLIYE of the new order, compared as Postgres's "t" or "f".
    bool nakliye = false;
};

/** Stands in for the system browser: keeps the addresses it was asked to open. */
class Tarayici : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> acilanlar;

public slots:
    // Registered with setUrlHandler by the name "ac", so it must stay a slot under that name.
    void ac(const QUrl &adres) { acilanlar << adres; }
};

} // namespace

// Lets the structs be table columns for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Kosullar)
Q_DECLARE_METATYPE(Sonuc)

/**
 * "Sipariş Gönder" on the basket page against a real server: the checks in their order as a
 * table of profiles and settings, the shipping-method dialog, the payment path and a server
 * that refuses the order.
 */
class TestSiparisGonderici : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void placementChecks_data();
    void placementChecks();
    void shippingPlaceIsAskedAndOrdered();
    void shippingMethodDialog();
    void noShippingMethodsMeansTypingOne();
    void tenantStartsOnTheSecondMethodAndBalanceFollowUp();
    void paymentFirstRegistersARequestAndOpensThePos();
    void aRefusedOrderKeepsBasketAndNote();

private:
    // Builds the page for the customer or the representative. It must come after the test has set
    // mProps and the data that the page reads on load.
    void sayfaAc(bool plasiyer = false);
    /** Presses "Sipariş Gönder"; the shipping dialog, when it comes, gets islem. */
    void gonder(std::function<void(QDialog &)> islem = {});
    /** Picks the method at that row of the dialog's list and presses "Tamam". */
    static void sevkSec(QDialog &dialog, int satir);
    // Highest siparis_no in tb_siparis, or 0 when the table is empty.
    int sonSiparis();
    // Each order above mOncekiSiparis as its given columns joined by '|', in order-number order.
    QStringList yeniSiparisler(const QString &alanlar);
    QStringList sepet() { return test::sepetSatirlari(mSunucu->yonetici, kMusteri); }
    // Runs SQL as the administrator, outside the page's session.
    void yonetici(const QString &sql) { mSunucu->yonetici.betik(sql); }

    // Holds the properties and the log file for the whole run.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<test::DemoSunucusu> mSunucu;
    // Replaced in init and once more by the tenant test, before sayfaAc reads it.
    std::unique_ptr<TProperties> mProps;
    std::unique_ptr<test::HataYakalayiciKurulumu> mHata;
    TProgramUser mUser;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    std::unique_ptr<SepetSayfasi> mSayfa;
    // Order-number baseline taken in init.
    int mOncekiSiparis = 0;
    // Set by gonder's timer when the shipping dialog appears; reset in init.
    bool mSevkSoruldu = false;
    // Must outlive the https handler registration, which cleanupTestCase removes first.
    Tarayici mTarayici;
};

void TestSiparisGonderici::initTestCase()
{
    // Number formatting in the sender's messages follows this locale, as in kVadeUyarisi.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QStandardPaths::setTestModeEnabled(true);
    mDir = std::make_unique<QTemporaryDir>();
    mSunucu = std::make_unique<test::DemoSunucusu>();
    yonetici(test::kSepetUrunleri);
    // Branch values 7 and 9, named "Deneme Şube", come back as SUBE_KODU and DEPO_KODU in
    // shippingPlaceIsAskedAndOrdered.
    yonetici(QStringLiteral("INSERT INTO tb_subeler VALUES (7, 9, 'Deneme Şube')"));
    // Routes every https address opened through QDesktopServices to mTarayici, so no real browser
    // starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &mTarayici, "ac");
}

void TestSiparisGonderici::init()
{
    // Restores the four basket lines that a placed order removes or a case unmarks.
    yonetici(test::kSepetSatirlari);
    // Undoes card flags and terminal rights that single tests change.
    yonetici(QStringLiteral("UPDATE tb_carisabit SET cari_durumu = 'A', is_kargolimit = false, odeme_yonlendir = false "
                            "WHERE cari_kod = '120.01.0001'; DELETE FROM tb_cariyetki WHERE cari_kod = '120.01.0001'"));
    // A fresh TProperties per test, so one case's limits and locks do not reach the next.
    mProps = std::make_unique<TProperties>(mDir->path());
    mMesajlar = std::make_unique<test::ScriptedMessages>();
    // Orders placed by earlier tests are left out of yeniSiparisler's results.
    mOncekiSiparis = sonSiparis();
    mSevkSoruldu = false;
    mTarayici.acilanlar.clear();
}

void TestSiparisGonderici::cleanup()
{
    // The page goes first, then the error catcher and the scripted messages created for this test.
    mSayfa.reset();
    mHata.reset();
    mMesajlar.reset();
}

void TestSiparisGonderici::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    mSunucu.reset();
}

void TestSiparisGonderici::sayfaAc(bool plasiyer)
{
    // Sets up the error catcher with its log in the temporary directory before any page code runs.
    mHata = std::make_unique<test::HataYakalayiciKurulumu>(*mProps, mDir->filePath(QStringLiteral("b2b.log")), QSize(900, 600));
    // The representative signs in as P01, the customer under its own code; the same session goes
    // to the user, the page and the sender.
    Database &db = mSunucu->oturumlar.baglanti(plasiyer ? QStringLiteral("P01") : kMusteri, plasiyer);
    // Fills mUser from the session; the test stops here if the basket user cannot be loaded.
    QVERIFY(test::sepetKullanicisi(mUser, db, plasiyer));
    mUser.SiparisGecebilme = true; // as the login leaves it
    // The basket's other actions are no-ops; these tests use only sending.
    mSayfa = std::make_unique<SepetSayfasi>(SepetBaglami{
        .db = db,
        .props = *mProps,
        .user = mUser,
        .miktarDegistir = [](const QString &) {},
        .muadilGoster = [](const QString &) {},
        .resimGoster = [](const QString &, const QString &) {},
        .musteriYukle = [](const QString &) {},
        .plasiyerKisitlari = [] { return QList<SqlKosulu>(); },
    });
    // The sender is handed the page and is reached only through the page's btnSiparisGonder
    // button.
    new SiparisGonderici(*mSayfa, db, *mProps, mUser);
    mSayfa->ayarlariUygula(AyarEtkileri());
    mSayfa->izinleriUygula(nullptr);
    mSayfa->resize(1400, 700);
    mSayfa->show();
    QVERIFY(QTest::qWaitForWindowExposed(mSayfa.get()));
    // Loads the basket; the marked lines sum to kGenelToplam.
    mSayfa->gosterildi();
    // On success the order carries this note and the page clears it; on refusal it must stay.
    mSayfa->findChild<QTextEdit *>(QStringLiteral("edtNot"))->setPlainText(QStringLiteral("Öğleden önce gelsin"));
}

void TestSiparisGonderici::gonder(std::function<void(QDialog &)> islem)
{
    // Looks for the dialog while the button's handler runs; a flow that stops earlier leaves
    // nothing to look for.
    QTimer bekci;
    // The dialog runs its own modal loop inside the click, so only a timer can act while it is
    // open. The timer lives on this stack frame, so it is destroyed when the click returns.
    bekci.setInterval(10);
    connect(&bekci, &QTimer::timeout, this, [this, &bekci, islem] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Other modal widgets are skipped; only the shipping dialog is handled.
        if (!dialog || dialog->objectName() != QLatin1String("frmSiparisBilgi"))
            return;
        // Stopped first, so a dialog handled here is never handled twice.
        bekci.stop();
        mSevkSoruldu = true;
        if (islem)
            islem(*dialog);
        else
            dialog->reject();
        // A check that failed inside leaves the dialog open: close it so that the test ends.
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->reject();
    });
    bekci.start();
    QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnSiparisGonder")), Qt::LeftButton);
}

// Row 0 is the "SEÇİNİZ" prompt, so row 1 is the first real method, which in placementChecks is
// HIZIR KARGO.
void TestSiparisGonderici::sevkSec(QDialog &dialog, int satir)
{
    dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkSekli"))->setCurrentIndex(satir);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
}

int TestSiparisGonderici::sonSiparis()
{
    Query q(mSunucu->yonetici, QStringLiteral("SELECT coalesce(max(siparis_no), 0) AS n FROM tb_siparis"));
    q.exec();
    q.next();
    return q.integer(QStringLiteral("n"));
}

QStringList TestSiparisGonderici::yeniSiparisler(const QString &alanlar)
{
    // concat_ws drops NULL columns, so a caller that needs a fixed position wraps nullable fields
    // in coalesce. Postgres booleans come out as "t" or "f".
    Query q(mSunucu->yonetici, QStringLiteral("SELECT concat_ws('|', %1) AS satir FROM tb_siparis WHERE siparis_no > :N ORDER BY siparis_no").arg(alanlar));
    q.bind(QStringLiteral("N"), mOncekiSiparis).exec();
    QStringList satirlar;
    while (q.next())
        satirlar << q.text(QStringLiteral("satir"));
    return satirlar;
}

void TestSiparisGonderici::placementChecks_data()
{
    QTest::addColumn<Kosullar>("kosullar");
    QTest::addColumn<Sonuc>("sonuc");

    const QString verildi = QStringLiteral("placed");
    // Sonuc fields in order: messages, questions, dialog asked, order exists, cargo flag.
    QTest::newRow("customer orders") << Kosullar{} << Sonuc{{verildi}, {}, true, true, false};
    QTest::newRow("terminal may not order") << Kosullar{.terminalYetkisiz = true} << Sonuc{{kTerminalYetkisiz}, {}, false, false, false};
    // 555.30 is below the 600 limit, so the order is refused before the dialog.
    QTest::newRow("customer below the order limit")
        << Kosullar{.siparisLimiti = 600} << Sonuc{{kLimitMesaji}, {}, false, false, false};
    // A total equal to the limit is not below it, so the order goes through.
    QTest::newRow("customer exactly at the order limit")
        << Kosullar{.siparisLimiti = kGenelToplam} << Sonuc{{verildi}, {}, true, true, false};
    QTest::newRow("representative is not limited")
        << Kosullar{.plasiyer = true, .siparisLimiti = 600} << Sonuc{{verildi}, {}, true, true, false};
    // 555.30 is below the cargo limit of 1,000, so the question is asked. Yes carries on, and the
    // order gets ISNAKLIYE true.
    QTest::newRow("below the cargo limit, yes")
        << Kosullar{.kargoLimitli = true, .cevaplar = {true}} << Sonuc{{verildi}, {kKargoSorusu}, true, true, true};
    // No stops without any message, dialog or order.
    QTest::newRow("below the cargo limit, no")
        << Kosullar{.kargoLimitli = true, .cevaplar = {false}} << Sonuc{{}, {kKargoSorusu}, false, false, false};
    // Status B refuses only when FaturaKilit is on.
    QTest::newRow("invoice-locked without the invoice lock")
        << Kosullar{.cariDurumu = QStringLiteral("B")} << Sonuc{{verildi}, {}, true, true, false};
    QTest::newRow("invoice-locked") << Kosullar{.cariDurumu = QStringLiteral("B"), .faturaKilit = true}
                                    << Sonuc{{kFaturaMesaji}, {}, false, false, false};
    // The overdue warning comes before the lock refusal, so both messages show.
    QTest::newRow("all-locked after the overdue warning")
        << Kosullar{.cariDurumu = QStringLiteral("C"), .tumKilit = true, .vadeUyarisi = true}
        << Sonuc{{kVadeUyarisi, kTumMesaji}, {}, false, false, false};
    QTest::newRow("overdue warning only informs")
        << Kosullar{.vadeUyarisi = true} << Sonuc{{kVadeUyarisi, verildi}, {}, true, true, false};
    QTest::newRow("nothing marked") << Kosullar{.isaretsiz = true} << Sonuc{{kIsaretleyin}, {}, false, false, false};
    // Two refusals at once: the earlier step speaks, the later one is never reached.
    QTest::newRow("right to order before the order limit")
        << Kosullar{.siparisLimiti = 600, .terminalYetkisiz = true} << Sonuc{{kTerminalYetkisiz}, {}, false, false, false};
    QTest::newRow("order limit before the cargo question")
        << Kosullar{.siparisLimiti = 600, .kargoLimitli = true} << Sonuc{{kLimitMesaji}, {}, false, false, false};
    // The cargo question is asked and answered yes, and the invoice lock still refuses afterwards.
    QTest::newRow("cargo question before the invoice lock")
        << Kosullar{.kargoLimitli = true, .cariDurumu = QStringLiteral("B"), .faturaKilit = true, .cevaplar = {true}}
        << Sonuc{{kFaturaMesaji}, {kKargoSorusu}, false, false, false};
    QTest::newRow("the lock before the marking request")
        << Kosullar{.cariDurumu = QStringLiteral("C"), .tumKilit = true, .isaretsiz = true}
        << Sonuc{{kTumMesaji}, {}, false, false, false};
}

void TestSiparisGonderici::placementChecks()
{
    QFETCH(Kosullar, kosullar);
    QFETCH(Sonuc, sonuc);

    // A limit of 0 in the table row means the limit is switched off.
    mProps->SiparisLimitAktif = kosullar.siparisLimiti > 0;
    mProps->SiparisLimitTutar = kosullar.siparisLimiti;
    mProps->SiparisLimitMesaj = kLimitMesaji;
    // Always set, but it applies only when the card's is_kargolimit is true.
    mProps->KargoLimitTutar = 1000;
    mProps->KargoLimitMesaj = kKargoSorusu;
    mProps->FaturaKilit = kosullar.faturaKilit;
    mProps->FaturaMesaj = kFaturaMesaji;
    mProps->TumKilit = kosullar.tumKilit;
    mProps->TumMesaj = kTumMesaji;
    mProps->Vade_UyariSistemi = kosullar.vadeUyarisi;
    // The debt of 1,234.50 is due 90 days ago, past the 30-day setting and above the 1,000
    // threshold, so the warning fires.
    mProps->Vade_GecmisGun = 30;
    mProps->Vade_AltLimit = 1000;
    mProps->Vade_Mesaj = QStringLiteral(" Lütfen ödeyiniz.");
    if (kosullar.vadeUyarisi)
        yonetici(kVadesiGecmisBorc);
    // Unmarked before sayfaAc, so the page loads no marked lines.
    if (kosullar.isaretsiz)
        yonetici(QStringLiteral("UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = '120.01.0001'"));
    sayfaAc(kosullar.plasiyer);
    // Changed after the page opened: the placement reads the profile afresh.
    Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_carisabit SET cari_durumu = :DURUM, is_kargolimit = :KARGO WHERE cari_kod = :CARI"))
        .bind(QStringLiteral("DURUM"), kosullar.cariDurumu)
        .bind(QStringLiteral("KARGO"), kosullar.kargoLimitli)
        .bind(QStringLiteral("CARI"), kMusteri)
        .exec();
    // The terminal right is also written after the page opens.
    if (kosullar.terminalYetkisiz)
        yonetici(QStringLiteral("INSERT INTO tb_cariyetki (cari_kod, terminal_no, SIPARIS_GECME) VALUES ('120.01.0001', 1, false)"));
    for (bool cevap : kosullar.cevaplar)
        mMesajlar->answer(cevap);

    // Whenever the dialog comes, the first real method is picked.
    gonder([](QDialog &dialog) { sevkSec(dialog, 1); });

    const QStringList siparisler = yeniSiparisler(QStringLiteral("siparis_no, ISNAKLIYE, SEVKFIRMA, siparis_not"));
    QStringList mesajlar = sonuc.mesajlar;
    if (sonuc.siparisVar) {
        QCOMPARE(siparisler.size(), 1);
        // The success text is built from the number found in the order's first field.
        mesajlar.replace(mesajlar.indexOf(QStringLiteral("placed")),
                         QStringLiteral("Sipariş Başarıyla Kaydedildi . Sipariş No : ") + siparisler.first().section(QLatin1Char('|'), 0, 0));
        // The rest of the row is the cargo flag, the method from row 1 and the note from sayfaAc.
        QCOMPARE(siparisler.first().section(QLatin1Char('|'), 1),
                 QStringLiteral("%1|HIZIR KARGO|Öğleden önce gelsin").arg(sonuc.nakliye ? "t" : "f"));
        // The marked lines left the basket; the page shows what is left, the note is cleared.
        QCOMPARE(sepet(), QStringList{"TS-D:1:0"});
        QCOMPARE(mSayfa->model().rowCount(), 1);
        QCOMPARE(mSayfa->notMetni(), QString());
    } else {
        // A refusal writes nothing: all four basket lines and the note stay.
        QCOMPARE(siparisler, QStringList());
        QCOMPARE(sepet().size(), 4);
        QCOMPARE(mSayfa->notMetni(), QStringLiteral("Öğleden önce gelsin"));
    }
    QCOMPARE(mMesajlar->messageTexts(), mesajlar);
    QCOMPARE(mMesajlar->questions(), sonuc.sorular);
    QCOMPARE(mSevkSoruldu, sonuc.sevkSoruldu);
}

void TestSiparisGonderici::shippingPlaceIsAskedAndOrdered()
{
    // With multiple branches the page shows a choice of shipping place, and the first one starts
    // checked.
    mProps->IsCokluSube = true;
    sayfaAc();
    auto *grup = mSayfa->findChild<QGroupBox *>(QStringLiteral("rdoSevkiyatYeri"));
    QVERIFY(grup->isVisible());
    QList<QRadioButton *> yerler = grup->findChildren<QRadioButton *>();
    QVERIFY(yerler.first()->isChecked());
    QRadioButton *deneme = nullptr;
    for (QRadioButton *yer : yerler)
        if (yer->text() == QStringLiteral("Deneme Şube"))
            deneme = yer;
    QVERIFY(deneme);
    QTest::mouseClick(deneme, Qt::LeftButton, {}, QPoint(5, deneme->height() / 2));
    QVERIFY(deneme->isChecked());

    // "No" stops before anything is written.
    mMesajlar->answer(false);
    gonder([](QDialog &dialog) { sevkSec(dialog, 1); });
    // The question names the chosen branch. Answering no ends before the dialog, so mSevkSoruldu
    // stays false.
    QCOMPARE(mMesajlar->questions(), QStringList{"Sipariş Deneme Şube geçilecek eminmisiniz?"});
    QCOMPARE(yeniSiparisler(QStringLiteral("siparis_no")), QStringList());
    QVERIFY(!mSevkSoruldu);

    mMesajlar->answer(true);
    gonder([](QDialog &dialog) { sevkSec(dialog, 1); });
    // The chosen branch's codes are written on the order.
    QCOMPARE(yeniSiparisler(QStringLiteral("SUBE_KODU, DEPO_KODU")), QStringList{"7|9"});
}

void TestSiparisGonderici::shippingMethodDialog()
{
    sayfaAc();
    // Closed without "Tamam": nothing happens and nothing is said.
    gonder();
    QVERIFY(mSevkSoruldu);
    // Dismissing the dialog shows no message and writes nothing.
    QCOMPARE(mMesajlar->messageTexts(), QStringList());
    QCOMPARE(yeniSiparisler(QStringLiteral("siparis_no")), QStringList());

    // The first entry is the prompt: "Tamam" on it keeps the dialog open. The chosen entry's
    // detail and description show; the grid's method is what the order carries.
    QStringList gorulen;
    // The first "Tamam" lands on the prompt, so the dialog stays open and the sender shows
    // kSevkSeciniz. Picking row 2 fills in its detail and description. Without BakiyeTakibi the
    // balance group stays hidden, which gives "0".
    gonder([&gorulen](QDialog &dialog) {
        auto *tamam = dialog.findChild<QPushButton *>(QStringLiteral("btnTamam"));
        QTest::mouseClick(tamam, Qt::LeftButton);
        gorulen << (dialog.isVisible() ? QStringLiteral("açık") : QStringLiteral("kapandı"));
        auto *liste = dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkSekli"));
        gorulen << liste->itemText(0);
        liste->setCurrentIndex(2);
        gorulen << dialog.findChild<QLineEdit *>(QStringLiteral("edtSevkDetay"))->text()
                << dialog.findChild<QPlainTextEdit *>(QStringLiteral("memSevkAciklama"))->toPlainText()
                << QString::number(dialog.findChild<QGroupBox *>(QStringLiteral("grpBakiyeTakibi"))->isVisible());
        QTest::mouseClick(tamam, Qt::LeftButton);
    });
    QCOMPARE(gorulen, (QStringList{"açık", "SEÇİNİZ", "Gönderi saati 17:30", "Anlaşmalı kargo, 1-2 iş günü içinde teslim.", "0"}));
    QCOMPARE(mMesajlar->messageTexts().first(), kSevkSeciniz);
    // The order carries the row-2 method, KANAT KARGO. No SEVKTIPI is written, so coalesce shows
    // '-'.
    QCOMPARE(yeniSiparisler(QStringLiteral("SEVKFIRMA, coalesce(SEVKTIPI, '-')")), QStringList{"KANAT KARGO|-"});
}

void TestSiparisGonderici::noShippingMethodsMeansTypingOne()
{
    // Both method tables are copied into temporary tables on the admin session, and the scope
    // guard restores them even when a check fails.
    yonetici(QStringLiteral("CREATE TEMP TABLE sevk_yedek AS SELECT * FROM tb_sevktipi; "
                            "CREATE TEMP TABLE cari_sevk_yedek AS SELECT * FROM tb_carisevktipi; DELETE FROM tb_sevktipi"));
    const auto geriKoy = qScopeGuard([this] {
        yonetici(QStringLiteral("INSERT INTO tb_sevktipi SELECT * FROM sevk_yedek; INSERT INTO tb_carisevktipi SELECT * FROM "
                                "cari_sevk_yedek; DROP TABLE sevk_yedek; DROP TABLE cari_sevk_yedek"));
    });
    sayfaAc();
    gonder([](QDialog &dialog) {
        auto *liste = dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkSekli"));
        // With no methods, the list is editable so that one can be typed in.
        QVERIFY(liste->isEditable());
        auto *tamam = dialog.findChild<QPushButton *>(QStringLiteral("btnTamam"));
        QTest::mouseClick(tamam, Qt::LeftButton);
        // "Tamam" with nothing typed is refused, and the dialog stays open.
        QVERIFY(dialog.isVisible());
        liste->setEditText(QStringLiteral("Aras Kargo Kapıda"));
        QTest::mouseClick(tamam, Qt::LeftButton);
    });
    QCOMPARE(mMesajlar->messageTexts().first(), kSevkSeciniz);
    // The typed text is stored as the order's SEVKFIRMA.
    QCOMPARE(yeniSiparisler(QStringLiteral("SEVKFIRMA")), QStringList{"Aras Kargo Kapıda"});
}

void TestSiparisGonderici::tenantStartsOnTheSecondMethodAndBalanceFollowUp()
{
    // A TProperties built with this tenant name replaces init's, before sayfaAc reads it.
    mProps = std::make_unique<TProperties>(mDir->path(), QStringLiteral("Demirparts"));
    mProps->BakiyeTakibi = true;
    sayfaAc();
    QString ilkSecim;
    gonder([&ilkSecim](QDialog &dialog) {
        ilkSecim = dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkSekli"))->currentText();
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("grpBakiyeTakibi"))->isVisible());
        auto *bakiye = dialog.findChild<QComboBox *>(QStringLiteral("cmbBakiyeTakibi"));
        // With BakiyeTakibi on, the balance group shows and starts on "BAKİYE TAKİBİ VAR". Picking
        // index 1 writes BYOK to SEVKTIPI.
        QCOMPARE(bakiye->currentText(), QStringLiteral("BAKİYE TAKİBİ VAR"));
        bakiye->setCurrentIndex(1);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
    });
    // The list starts on its second entry instead of the prompt.
    QCOMPARE(ilkSecim, QStringLiteral("HIZIR KARGO"));
    QCOMPARE(yeniSiparisler(QStringLiteral("SEVKFIRMA, SEVKTIPI")), QStringList{"HIZIR KARGO|BYOK"});
}

void TestSiparisGonderici::paymentFirstRegistersARequestAndOpensThePos()
{
    // Below the cargo limit, answered yes: the request carries the cargo flag.
    yonetici(QStringLiteral("UPDATE tb_carisabit SET odeme_yonlendir = true, is_kargolimit = true WHERE cari_kod = '120.01.0001'"));
    mProps->KargoLimitTutar = 1000;
    mProps->KargoLimitMesaj = kKargoSorusu;
    mProps->SanalPosUrl = QStringLiteral("https://pos.example.test/");
    sayfaAc();
    mMesajlar->answer(true);
    gonder([](QDialog &dialog) { sevkSec(dialog, 1); });

    Query istek(mSunucu->yonetici, QStringLiteral("SELECT ODEMENO, TUTAR, SIPARIS_NOT, NAKLIYE FROM tb_snlps_odemeistek WHERE CARI_KOD = :CARI "
                                          "ORDER BY ODEMENO DESC LIMIT 1"));
    istek.bind(QStringLiteral("CARI"), kMusteri).exec();
    QVERIFY(istek.next());
    const int odemeNo = istek.integer(QStringLiteral("ODEMENO"));
    // The request carries the marked total, the note and the cargo answer.
    QCOMPARE(istek.real(QStringLiteral("TUTAR")), kGenelToplam);
    QCOMPARE(istek.text(QStringLiteral("SIPARIS_NOT")), QStringLiteral("Öğleden önce gelsin"));
    QVERIFY(istek.bit(QStringLiteral("NAKLIYE")));
    QCOMPARE(mMesajlar->questions(), QStringList{kKargoSorusu});
    QCOMPARE(mMesajlar->messageTexts(), QStringList{"Ödeme için Sanal pos'a yönlendiriliyorsunuz."});
    // The address is SanalPosUrl followed by the page path and the new request's ODEMENO; it is
    // caught by mTarayici.
    QCOMPARE(mTarayici.acilanlar, QList<QUrl>{QUrl(QStringLiteral("https://pos.example.test/Home/IndexNewLite?SiparisOnNo=%1").arg(odemeNo))});
    // No order and no dialog: the payment goes on on the web; the basket waits for it.
    QVERIFY(!mSevkSoruldu);
    QCOMPARE(yeniSiparisler(QStringLiteral("siparis_no")), QStringList());
    QCOMPARE(sepet().size(), 4);
}

void TestSiparisGonderici::aRefusedOrderKeepsBasketAndNote()
{
    sayfaAc();
    // Another terminal ordered the lines after this page showed them.
    yonetici(QStringLiteral("UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = '120.01.0001'"));
    gonder([](QDialog &dialog) { sevkSec(dialog, 1); });
    QCOMPARE(yeniSiparisler(QStringLiteral("siparis_no")), QStringList());
    QCOMPARE(mMesajlar->messageTexts().size(), 1);
    // The server's reason is appended to the failure message.
    QVERIFY2(mMesajlar->messageTexts().first().startsWith(QStringLiteral("Sipariş Kaydedilemedi ")), qPrintable(mMesajlar->messageTexts().first()));
    QVERIFY(mMesajlar->messageTexts().first().contains(QStringLiteral("Sepette sipariş verilecek işaretli ürün kalmadı.")));
    QCOMPARE(mSayfa->notMetni(), QStringLiteral("Öğleden önce gelsin"));
    // All four lines remain on the server.
    QCOMPARE(sepet(), (QStringList{"TS-A:2:0", "TS-B:4:0", "TS-C:1:0", "TS-D:1:0"}));
}

int main(int argc, char *argv[])
{
    // The test object runs under the program's own application class, so a custom main is used
    // instead of QTEST_MAIN.
    B2bApplication app(argc, argv);
    TestSiparisGonderici test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_siparisgonderici.moc"
