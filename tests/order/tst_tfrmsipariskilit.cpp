/*
 * Drives the order lock dialog through its widgets against a test server and checks the order row
 * after each step. initTestCase creates one order on the admin connection and opens a second
 * connection with an office session, which every dialog writes through. durum reads the row back
 * on the admin connection. lockAndUnlock must run before cancelAndReasonLength, because it leaves
 * the order unlocked again and the later test expects that state after a cancel.
 */
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"

#include "db/database.h"
#include "db/query.h"
#include "order/tfrmsipariskilit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// Must equal the siparis_no written by the INSERT in initTestCase, since the dialogs and durum
// find the row only by this number.
constexpr int kSiparis = 990101;

} // namespace

/**
 * The lock dialog against a real server, as office staff: locking with a reason, an empty
 * password, unlocking with the wrong letter case and then the right password, "İptal", and
 * the reason's length.
 */
class TestTfrmSiparisKilit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lockAndUnlock();
    void cancelAndReasonLength();

private:
    /** "kilitli|reason" as the server holds the order. */
    QString durum();
    void yaz(TfrmSiparisKilit &dialog, const QString &sifre);
    void tamam(TfrmSiparisKilit &dialog);

    // Owns the test server; it is reset only after both connections are closed in cleanupTestCase.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // Admin connection, used to seed the order and to read its state apart from the connection the
    // dialog writes on.
    Database mYonetici;
    // Connection the dialogs run on, with the OFIS session opened in initTestCase.
    Database mOfis;
};

void TestTfrmSiparisKilit::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    mYonetici.open(mTestDb->yonetici());
    Query(mYonetici, QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu) "
                                    "VALUES (990101, '120.01.0001', '120.01.0001')"))
        .exec();
    mOfis.open(mTestDb->info());
    test::oturumAc(mOfis, QStringLiteral("OFIS"), true);
}

void TestTfrmSiparisKilit::cleanupTestCase()
{
    // Connections close before the server object goes, the reverse of initTestCase.
    mOfis.close();
    mYonetici.close();
    mTestDb.reset();
}

QString TestTfrmSiparisKilit::durum()
{
    // coalesce turns a missing reason into an empty string, so an order never locked reads as "H|"
    // rather than carrying a null column.
    Query q(mYonetici, QStringLiteral("SELECT kilitli, coalesce(kilit_aciklama, '') AS aciklama FROM tb_siparis "
                                      "WHERE siparis_no = :NO"));
    q.bind(QStringLiteral("NO"), kSiparis).exec();
    // Gives an empty string when no row matches kSiparis, which then fails every comparison.
    return q.next() ? q.text(QStringLiteral("kilitli")) + QLatin1Char('|') + q.text(QStringLiteral("aciklama")) : QString();
}

void TestTfrmSiparisKilit::yaz(TfrmSiparisKilit &dialog, const QString &sifre)
{
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtSifre"));
    // Clearing first lets a second attempt replace a wrong password instead of appending to it.
    edit->clear();
    QTest::keyClicks(edit, sifre);
}

void TestTfrmSiparisKilit::tamam(TfrmSiparisKilit &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
}

void TestTfrmSiparisKilit::lockAndUnlock()
{
    // One recorder spans both dialogs, so the unlock checks read messages().last() rather than the
    // whole list, which still holds the lock message.
    test::ScriptedMessages mesajlar;
    {
        // false with no reason opens the dialog in lock mode; the second block passes true and the
        // stored reason to open it in unlock mode.
        TfrmSiparisKilit kilit(mOfis, kSiparis, false, QString());
        kilit.show();
        QCOMPARE(kilit.windowTitle(), QStringLiteral("Sipariş Kilitle"));
        QCOMPARE(kilit.findChild<QLineEdit *>(QStringLiteral("edtSiparisNo"))->text(), QStringLiteral("990101"));
        QTest::keyClicks(kilit.findChild<QPlainTextEdit *>(QStringLiteral("edtKilitSebebi")), QStringLiteral("Aranacak"));

        // No password: the dialog stays and nothing is written.
        tamam(kilit);
        QVERIFY(kilit.isVisible());
        QCOMPARE(durum(), QStringLiteral("H|"));

        yaz(kilit, QStringLiteral("Gizli1"));
        tamam(kilit);
        QCOMPARE(kilit.result(), int(QDialog::Accepted));
        QCOMPARE(mesajlar.messageTexts(), QStringList{"Sipariş İşleme Kilitlenmiştir.."});
        QCOMPARE(durum(), QStringLiteral("E|Aranacak"));
    }
    {
        // Relies on the first block having locked the order with this password and reason.
        TfrmSiparisKilit ac(mOfis, kSiparis, true, QStringLiteral("Aranacak"));
        ac.show();
        QCOMPARE(ac.windowTitle(), QStringLiteral("Sipariş Kilit Aç"));
        QCOMPARE(ac.findChild<QPlainTextEdit *>(QStringLiteral("edtKilitSebebi"))->toPlainText(), QStringLiteral("Aranacak"));

        // Letter case counts.
        yaz(ac, QStringLiteral("gizli1"));
        tamam(ac);
        QVERIFY(ac.isVisible());
        QCOMPARE(mesajlar.messages().last().text, QStringLiteral("Girdiğiniz şifre hatalı"));
        QCOMPARE(mesajlar.messages().last().kind, MesajTuru::Uyari);
        QCOMPARE(durum(), QStringLiteral("E|Aranacak"));

        yaz(ac, QStringLiteral("Gizli1"));
        tamam(ac);
        QCOMPARE(ac.result(), int(QDialog::Accepted));
        QCOMPARE(mesajlar.messages().last().text, QStringLiteral("Sipariş Kilidi Açılmıştır.."));
        // Only the flag is compared, so what happens to the stored reason on unlock is left open.
        QCOMPARE(durum().left(1), QStringLiteral("H"));
    }
}

void TestTfrmSiparisKilit::cancelAndReasonLength()
{
    test::ScriptedMessages mesajlar;
    TfrmSiparisKilit kilit(mOfis, kSiparis, false, QString());
    kilit.show();
    auto *sebep = kilit.findChild<QPlainTextEdit *>(QStringLiteral("edtKilitSebebi"));
    // 155 characters are more than the limit, so the size check passes only if the field stops
    // taking input at AciklamaUzunlugu.
    QTest::keyClicks(sebep, QString(155, QLatin1Char('x')));
    QCOMPARE(sebep->toPlainText().size(), TfrmSiparisKilit::AciklamaUzunlugu);
    // The password that locked the order in lockAndUnlock is typed, so the cancel is tested with
    // input that Tamam accepted there.
    yaz(kilit, QStringLiteral("Gizli1"));
    QTest::mouseClick(kilit.findChild<QPushButton *>(QStringLiteral("btnIptal")), Qt::LeftButton);
    QCOMPARE(kilit.result(), int(QDialog::Rejected));
    QVERIFY(mesajlar.messages().isEmpty());
    // Still unlocked, as lockAndUnlock left it, so the cancel wrote nothing.
    QCOMPARE(durum().left(1), QStringLiteral("H"));
}

QTEST_MAIN(TestTfrmSiparisKilit)
#include "tst_tfrmsipariskilit.moc"
