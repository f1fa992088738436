/*
 * Exercises the table-based ERP connector against the ERP tables of a demo server. It covers lines
 * filled from stock cards, saved orders, refused saves that leave no rows, document numbers drawn
 * by series, due days from conditions and dispatch notes delivering order lines. It also covers
 * printing, the NetsisIslemleri entry points and a lost connection. The fixture adds customer
 * TE.0001 and stocks TE-A and TE-B once for the whole run. Each test opens its own Terminal, a
 * kernel with its company open, and uses its own document numbers, because saved rows persist
 * between tests. BelgeTutucu keeps printed documents in lists instead of producing paper.
 */
#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"

#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "erp/belgebaskisi.h"
#include "erp/netsis.h"
#include "erp/tabloerp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace b2b;
using namespace b2b::erp;

namespace {

/**
 * Customer TE.0001 (condition TEK: 45 days, 75 for group TEGRUP; its card's own term 30 days)
 * and two stock cards: TE-A 100 TL, VAT 20 %, group TEGRUP; TE-B 40 TL, VAT 10 %, no group.
 */
const QString kFikstur = QStringLiteral(R"(
    INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, KOSULKODU, VADE_GUNU) VALUES ('TE.0001', 'Erp Deneme Bayi', 'TEK', 30);
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES
     ('TE-A', 'ERP FİLTRE', 'TEGRUP', 'ADET', 20, 100), ('TE-B', 'ERP KAYIŞ', NULL, 'KUTU', 10, 40);
    INSERT INTO TBLKOSULVADE (KOSULKODU, GRUP_KODU, VADE_GUNU) VALUES ('TEK', '', 45), ('TEK', 'TEGRUP', 75);
)");

// One fixed document date, so stored dates and the due dates derived from it are predictable.
const QDate kTarih(2026, 12, 1);

/** A printer that keeps what it was given. */
class BelgeTutucu : public BelgeYazici
{
public:
    // Each overload only appends, so a test can count and inspect what a print call produced.
    void yazdir(const BasiliBelge &belge) override { belgeler.append(belge); }
    void yazdir(const KontrolFisi &fis) override { fisler.append(fis); }
    QList<BasiliBelge> belgeler;
    QList<KontrolFisi> fisler;
};

/** The ERP with its company open, as one terminal has it. */
struct Terminal
{
    // Declared before sirket: it is built first, because sirket is opened through it, and
    // destroyed after it.
    std::unique_ptr<IKernel> kernel;
    std::unique_ptr<ISirket> sirket;

    // Opens the account's company with the account's ERP user and password; yazici is handed to
    // the kernel for printing.
    Terminal(const erp::ErpHesabi &h, BelgeYazici *yazici = nullptr)
        : kernel(tabloKernel(h.sunucu, yazici))
        , sirket(kernel->sirketAc(0, h.sirket, QStringLiteral("TEMELSET"), QString(), h.kullanici, h.sifre, 0))
    {}

    /** A sales order of TE.0001 with two lines: 2 x TE-A at 100 less 10 %, 1 x TE-B at its card's price. */
    std::unique_ptr<IBelge> siparis(const QString &no)
    {
        auto belge = kernel->yeniBelge(*sirket, BelgeTipi::SatisSiparisi);
        // Off, so saving under a number that is already taken throws instead of moving on to the
        // next number.
        belge->setNumaraGuncelle(false);
        belge->ust().belgeNo = no;
        belge->ust().cariKod = QStringLiteral("TE.0001");
        belge->ust().tarihler[0] = kTarih;
        // kalemEkle fills the price, VAT rate and unit from the stock card; the reference lets the
        // line be changed in place.
        FatKalem &a = belge->kalemEkle(QStringLiteral("TE-A"));
        a.miktar = 2;
        a.brutFiyat = 100;
        // A 10 % first discount on a gross price of 100 gives the net 90 checked in the saved
        // lines.
        a.iskontolar[0] = 10;
        belge->kalemEkle(QStringLiteral("TE-B")).miktar = 1;
        return belge;
    }
};

} // namespace

/** The ERP connector against the ERP tables of a real server, as the demo's ERP user. */
class TestErpBaglantisi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kFikstur);
        // The ERP account comes from the demo database and is copied into each Terminal.
        mHesap = test::demoErpHesabi(mSunucu->veritabani);
    }

    // A fresh message script per test, so theStepsEveryPostingTakes counts only its own messages.
    void init() { mMesajlar = std::make_unique<test::ScriptedMessages>(); }

    void linesAreFilledFromTheStockCard()
    {
        Terminal t(mHesap);
        auto belge = t.siparis(QStringLiteral("TE0000000000001"));
        const FatKalem &a = belge->kalem(0);
        QCOMPARE(a.stokKodu, QStringLiteral("TE-A"));
        QCOMPARE(a.fiyat, 100.0);
        QCOMPARE(a.kdvOrani, 20.0);
        QCOMPARE(a.birim, QStringLiteral("ADET"));
        // olcuBr 1 is the card's first unit, ADET.
        QCOMPARE(a.olcuBr, 1);
        QCOMPARE(belge->kalem(1).fiyat, 40.0);
        // Asking for a line past the last one throws ErpHatasi.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, belge->kalem(2));
        try {
            // An unknown stock code throws at the moment it is added, with the message naming the
            // code.
            belge->kalemEkle(QStringLiteral("YOK-9"));
            QFAIL("an unknown stock was added");
        } catch (const ErpHatasi &e) {
            QCOMPARE(e.mesaj(), QStringLiteral("YOK-9 kodlu stok kartı bulunamadı."));
        }
    }

    void aDocumentExistsOnlyOnceSaved()
    {
        Terminal t(mHesap);
        auto belge = t.siparis(QStringLiteral("TE0000000000002"));
        belge->ust().ekAciklamalar[2] = QStringLiteral("KARGO");
        // Nothing exists in the tables before kaydet.
        QCOMPARE(oku("SELECT count(*) FROM TBLSIPATRA WHERE FISNO = 'TE0000000000002'"), QStringLiteral("0"));
        // Gross 240 less 20 of discount gives 220, plus VAT 36 + 4 = 40, for a total of 260, as
        // checked next.
        belge->kaydet();
        // 2 x 100 less 10 % = 180 (VAT 36) and 1 x 40 (VAT 4).
        QCOMPARE(oku("SELECT concat_ws('|', CARI_KODU, TARIH, FATKALEM_ADEDI, BRUTTUTAR::float8, SAT_ISKT::float8, KDV::float8, "
                     "GENELTOPLAM::float8, KAYITYAPANKUL) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = 'TE0000000000002'"),
                 QStringLiteral("TE.0001|2026-12-01|2|240|20|40|260|netsis"));
        // Lines are numbered from 1 in STRA_SIPKONT; TE-A is stored with gross 100, net 90 and VAT
        // 20.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', STRA_SIPKONT, STOK_KODU, STHAR_GCMIK::float8, STHAR_BF::float8, "
                     "STHAR_NF::float8, STHAR_KDV::float8, STHAR_HTUR, STHAR_GCKOD), ';' ORDER BY STRA_SIPKONT) "
                     "FROM TBLSIPATRA WHERE FISNO = 'TE0000000000002'"),
                 QStringLiteral("1|TE-A|2|100|90|20|H|C;2|TE-B|1|40|40|10|H|C"));
        // The third extra note, index 2, is stored as ACIK3.
        QCOMPARE(oku("SELECT ACIK3 FROM TBLFATUEK WHERE FKOD = '6' AND FATIRSNO = 'TE0000000000002'"), QStringLiteral("KARGO"));
        // The number is now taken and moving it on is off, so a second save throws.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, belge->kaydet());
    }

    // The "uzun" row has no expected message: only the throw and the unchanged counts are checked.
    void refusedSavesWriteNothing_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("hata");
        QTest::newRow("unknown customer") << "cari" << "TE.YOK kodlu cari kart bulunamadı.";
        QTest::newRow("no number") << "numarasiz" << "Belge numarası boş olamaz.";
        QTest::newRow("taken number") << "alinmis" << "TE0000000000003 numaralı belge zaten kayıtlı.";
        QTest::newRow("too long a text: the lines already written go too") << "uzun" << "";
    }

    void refusedSavesWriteNothing()
    {
        QFETCH(QString, durum);
        QFETCH(QString, hata);
        Terminal t(mHesap);
        // For the taken-number case, the number is saved first, so the "before" count already
        // includes that order.
        if (durum == QLatin1String("alinmis"))
            t.siparis(QStringLiteral("TE0000000000003"))->kaydet();
        const QString sayim = QStringLiteral("SELECT (SELECT count(*) FROM TBLSIPATRA WHERE FISNO = 'TE0000000000003') || '|' || "
                                             "(SELECT count(*) FROM TBLSIPAMAS WHERE FATIRS_NO = 'TE0000000000003')");
        // Counts of lines and headers under TE0000000000003, compared with the counts after the
        // refused save.
        const QString once = oku(sayim);
        auto belge = t.siparis(durum == QLatin1String("numarasiz") ? QString() : QStringLiteral("TE0000000000003"));
        if (durum == QLatin1String("cari"))
            belge->ust().cariKod = QStringLiteral("TE.YOK");
        if (durum == QLatin1String("uzun"))
            belge->ust().ekAciklamalar[0] = QString(101, QLatin1Char('x'));
        try {
            belge->kaydet();
            QFAIL("the document was saved");
        } catch (const ErpHatasi &e) {
            if (!hata.isEmpty())
                QCOMPARE(e.mesaj(), hata);
        }
        // Equal counts show the refused save left no header or line behind.
        QCOMPARE(oku(sayim), once);
        // Clears every trace of the number so the next data row starts with it free.
        Query(mSunucu->yonetici, QStringLiteral("DELETE FROM TBLSIPATRA WHERE FISNO = 'TE0000000000003'; "
                                                "DELETE FROM TBLFATUEK WHERE FATIRSNO = 'TE0000000000003'; "
                                                "DELETE FROM TBLSIPAMAS WHERE FATIRS_NO = 'TE0000000000003'"))
            .exec();
    }

    void aTakenNumberMovesOnWhenAllowed()
    {
        Terminal t(mHesap);
        // The next number pads the series to 15 characters: "TG" followed by 13 digits, starting
        // at 1.
        const QString ilk = t.kernel->yeniBelge(*t.sirket, BelgeTipi::SatisSiparisi)->siradakiNo(QStringLiteral("TG"));
        QCOMPARE(ilk, QStringLiteral("TG0000000000001"));
        t.siparis(ilk)->kaydet();
        auto ikinci = t.siparis(ilk);
        // With moving on allowed, saving under the taken number takes the next free one, and the
        // header shows it.
        ikinci->setNumaraGuncelle(true);
        ikinci->kaydet();
        QCOMPARE(ikinci->ust().belgeNo, QStringLiteral("TG0000000000002"));
    }

    void numbersNeverRepeatAcrossTerminals()
    {
        // A number typed by hand earlier is passed over.
        Query(mSunucu->yonetici, QStringLiteral("INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) "
                                                "VALUES ('6', 'R00000000000007', 'TE.0001', CURRENT_DATE)"))
            .exec();
        constexpr int kAdet = 30;
        QStringList numaralar[2];
        QString hatalar[2];
        // Each thread opens its own Terminal; exceptions are stored rather than thrown, because an
        // exception escaping a std::thread ends the program.
        const auto cek = [this, &numaralar, &hatalar](int i) {
            try {
                Terminal t(mHesap);
                for (int n = 0; n < kAdet; ++n)
                    numaralar[i] << t.kernel->yeniBelge(*t.sirket, BelgeTipi::SatisSiparisi)->siradakiNo(QStringLiteral("R"));
            } catch (const std::exception &e) {
                hatalar[i] = QString::fromUtf8(e.what());
            }
        };
        std::thread birinci(cek, 0), ikinci(cek, 1);
        birinci.join();
        ikinci.join();
        // Both threads must have finished without an error.
        QCOMPARE(hatalar[0] + hatalar[1], QString());
        QStringList hepsi = numaralar[0] + numaralar[1];
        hepsi.sort();
        QStringList beklenen;
        // Expected: numbers from 1 upward, skipping 7, until 60 are collected, so R…1 to R…61
        // without R…7, each padded to 14 digits.
        for (int n = 1; beklenen.size() < 2 * kAdet; ++n) {
            if (n != 7)
                beklenen << QStringLiteral("R%1").arg(n, 14, 10, QLatin1Char('0'));
        }
        // The sorted union equals that list, so the two terminals drew no duplicates and left no
        // gaps.
        QCOMPARE(hepsi, beklenen);
    }

    void conditionsGiveDueDays_data()
    {
        QTest::addColumn<bool>("kosullu");
        QTest::addColumn<QString>("vadeler");
        // The condition's group row for TE-A, its general row for TE-B; without it, the card's term.
        QTest::newRow("condition") << true << "TEK|75|2027-02-14;TEK|45|2027-01-15";
        // Without conditions, both lines take the card's 30 days and an empty condition code.
        QTest::newRow("customer card") << false << "|30|2026-12-31;|30|2026-12-31";
    }

    void conditionsGiveDueDays()
    {
        QFETCH(bool, kosullu);
        QFETCH(QString, vadeler);
        Terminal t(mHesap);
        auto belge = t.kernel->yeniBelge(*t.sirket, BelgeTipi::SatisSiparisi);
        belge->ust().belgeNo = kosullu ? QStringLiteral("TK0000000000001") : QStringLiteral("TK0000000000002");
        belge->ust().cariKod = QStringLiteral("TE.0001");
        belge->ust().tarihler[0] = kTarih;
        if (kosullu) {
            // Step B before step A throws, so the two steps must run in that order.
            QVERIFY_THROWS_EXCEPTION(ErpHatasi, belge->kosulAdimB());
            belge->kosulAdimA();
            belge->kosulAdimB();
        } else {
            // The customer card's own term is used instead of conditions.
            belge->setCariVadesi(true);
        }
        belge->kalemEkle(QStringLiteral("TE-A")).miktar = 1;
        belge->kalemEkle(QStringLiteral("TE-B")).miktar = 1;
        // A conditioned line reports its due days; in a document without conditions, asking for
        // one throws.
        if (kosullu)
            QCOMPARE(belge->kosulluKalem(0).vadeGunu, 75);
        else
            QVERIFY_THROWS_EXCEPTION(ErpHatasi, belge->kosulluKalem(0));
        belge->kaydet();
        // Each line as "condition|days|due date", ordered by line number.
        QCOMPARE(oku(QStringLiteral("SELECT string_agg(concat_ws('|', coalesce(KOSULKODU, ''), STHAR_ODEGUN, VADE_TARIHI), ';' "
                                    "ORDER BY STRA_SIPKONT) FROM TBLSIPATRA WHERE FISNO = '%1'")
                         .arg(belge->ust().belgeNo)),
                 vadeler);
    }

    void aDispatchNoteDeliversFromItsOrderLines()
    {
        Terminal t(mHesap);
        // The order has no date set.
        auto siparis = t.kernel->yeniBelge(*t.sirket, BelgeTipi::SatisSiparisi);
        siparis->ust().belgeNo = QStringLiteral("TS0000000000001");
        siparis->ust().cariKod = QStringLiteral("TE.0001");
        siparis->kalemEkle(QStringLiteral("TE-A")).miktar = 10;
        siparis->kaydet();
        // The note's line points at the order's first line through siparisNo and siparisSira,
        // which is what delivers it.
        const auto teslimEt = [&t](const QString &no, double miktar) {
            auto irsaliye = t.kernel->yeniBelge(*t.sirket, BelgeTipi::SatisIrsaliyesi);
            irsaliye->ust().belgeNo = no;
            irsaliye->ust().cariKod = QStringLiteral("TE.0001");
            irsaliye->ust().tarihler[0] = kTarih;
            FatKalem &k = irsaliye->kalemEkle(QStringLiteral("TE-A"));
            k.miktar = miktar;
            k.netFiyat = 90;
            k.siparisNo = QStringLiteral("TS0000000000001");
            k.siparisSira = 1;
            irsaliye->kaydet();
        };
        // Reads the order line as "delivered|open|status", where open is the ordered quantity
        // minus FIRMA_DOVTUT.
        const auto acik = [this] {
            return oku("SELECT concat_ws('|', FIRMA_DOVTUT::float8, (STHAR_GCMIK - FIRMA_DOVTUT)::float8, STHAR_HTUR) "
                       "FROM TBLSIPATRA WHERE FISNO = 'TS0000000000001'");
        };

        teslimEt(QStringLiteral("TI0000000000001"), 4);
        // 4 of 10 delivered: 6 remain and the status stays H.
        QCOMPARE(acik(), QStringLiteral("4|6|H"));
        QCOMPARE(oku("SELECT concat_ws('|', STOK_KODU, STHAR_GCMIK::float8, STHAR_NF::float8, STHAR_SIPNUM, STRA_SIPKONT, "
                     "STHAR_FTIRSIP, STHAR_BGTIP, STHAR_GCKOD) FROM TBLSTHAR WHERE FISNO = 'TI0000000000001'"),
                 QStringLiteral("TE-A|4|90|TS0000000000001|1|3|I|C"));
        // 4 × 90 = 360 plus 20 % VAT of 72 gives the note's total of 432.
        QCOMPARE(oku("SELECT concat_ws('|', CARI_KODU, TARIH, FATKALEM_ADEDI, GENELTOPLAM::float8) FROM TBLFATUIRS "
                     "WHERE FTIRSIP = '3' AND FATIRS_NO = 'TI0000000000001'"),
                 QStringLiteral("TE.0001|2026-12-01|1|432"));

        // More than is open: refused, and nothing of the note is written.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, teslimEt(QStringLiteral("TI0000000000002"), 7));
        // Neither the note's header nor any of its lines exists.
        QCOMPARE(oku("SELECT (SELECT count(*) FROM TBLFATUIRS WHERE FATIRS_NO = 'TI0000000000002') + "
                     "(SELECT count(*) FROM TBLSTHAR WHERE FISNO = 'TI0000000000002')"),
                 QStringLiteral("0"));
        QCOMPARE(acik(), QStringLiteral("4|6|H"));

        // The rest: the line is delivered in full and closed.
        teslimEt(QStringLiteral("TI0000000000003"), 6);
        // The last 6 bring the delivered quantity to 10 and the open quantity to 0, and the status
        // turns to K.
        QCOMPARE(acik(), QStringLiteral("10|0|K"));
    }

    void printsTheSavedDocument()
    {
        BelgeTutucu tutucu;
        Terminal t(mHesap, &tutucu);
        // The order must be saved before it can be printed.
        t.siparis(QStringLiteral("TP0000000000001"))->kaydet();
        t.kernel->yeniBaski(*t.sirket)->yazdir(BelgeTipi::SatisSiparisi, QStringLiteral("TP0000000000001"), QStringLiteral("TE.0001"));
        // Printing through the kernel hands exactly one BasiliBelge to the printer given to the
        // Terminal.
        QCOMPARE(tutucu.belgeler.size(), 1);
        const BasiliBelge &b = tutucu.belgeler.first();
        QCOMPARE(b.cariIsim, QStringLiteral("Erp Deneme Bayi"));
        QCOMPARE(b.tarih, kTarih);
        QCOMPARE(b.satirlar.size(), 2);
        QCOMPARE(b.satirlar.at(0).stokAdi, QStringLiteral("ERP FİLTRE"));
        QCOMPARE(b.satirlar.at(0).birim, QStringLiteral("ADET"));
        // The line amount is the net total, 2 × 90 = 180.
        QCOMPARE(b.satirlar.at(0).tutar, 180.0);
        QCOMPARE(b.genelToplam, 260.0);
        // A number that was never saved throws.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.kernel->yeniBaski(*t.sirket)->yazdir(BelgeTipi::SatisSiparisi,
                                                                                  QStringLiteral("TP0000000000009"),
                                                                                  QStringLiteral("TE.0001")));

        // The same document on paper: a PDF of its own.
        QTemporaryDir klasor;
        BelgeBaskisi baski;
        // BelgeBaskisi writes the document as a PDF named after its number into the chosen folder.
        baski.setPdfKlasoru(klasor.path());
        baski.yazdir(b);
        QFile pdf(klasor.filePath(QStringLiteral("TP0000000000001.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // More than 1000 bytes shows the PDF has content beyond an empty page.
        QVERIFY(pdf.size() > 1000);
    }

    void theStepsEveryPostingTakes()
    {
        // In these cases the part from "_K" onward is dropped, while a code containing "_C" is
        // kept whole.
        for (const auto &[kod, gercek] : {std::pair{u"ABC_K2", u"ABC"}, {u"ABC", u"ABC"}, {u"A_KB_K1", u"A"}, {u"AB_C", u"AB_C"}})
            QCOMPARE(NetsisIslemleri::ReelCode(QString::fromUtf16(kod)), QString::fromUtf16(gercek));

        BelgeTutucu tutucu;
        const NetsisIslemleri netsis(mHesap, &tutucu);
        bool arun = false;
        // arun comes back false when the kernel starts.
        auto kernel = netsis.KernelCreate(arun);
        QVERIFY(kernel && !arun);
        auto sirket = netsis.SirketCreate(*kernel, 0);
        QVERIFY(sirket);
        // Branch 0 of the demo prices by conditions, branch 1 does not, branch 9 has no parameters.
        QVERIFY(NetsisIslemleri::KosulKontrol(*kernel, *sirket, 0));
        QVERIFY(!NetsisIslemleri::KosulKontrol(*kernel, *sirket, 1));
        QVERIFY(!NetsisIslemleri::KosulKontrol(*kernel, *sirket, 9));
        try {
            // A 15-character series is refused by the number draw, and the message wraps the ERP's
            // own text.
            NetsisIslemleri::GetFaturaNo(*kernel, *sirket, QString(15, QLatin1Char('S')));
            QFAIL("a number was drawn");
        } catch (const ErpHatasi &e) {
            QCOMPARE(e.mesaj(), QStringLiteral("Numara Alınamadı. Hata mesaji: Seri en fazla 14 karakter olabilir."));
        }
        // An unknown number does not throw here; the error is shown as a message.
        NetsisIslemleri::SiparisBas(*kernel, *sirket, QStringLiteral("TP0000000000009"), QStringLiteral("TE.0001"));
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("Hata: TP0000000000009 numaralı belge bulunamadı.")});
        // Closing resets the pointers that were passed in.
        NetsisIslemleri::SirketClose(sirket);
        NetsisIslemleri::KernelClose(kernel);
        QVERIFY(!sirket && !kernel);

        // Wrong ERP credentials: told, and no company. (Over TCP: the test server trusts its socket.)
        erp::ErpHesabi yanlis = mHesap;
        // The wrong password can only be refused over TCP, as the note above explains.
        yanlis.sunucu.host = QStringLiteral("127.0.0.1");
        yanlis.sifre = QStringLiteral("yanlis");
        const NetsisIslemleri reddedilen(yanlis, nullptr);
        auto k2 = reddedilen.KernelCreate(arun);
        // No company is returned, and one more message, the second of the test, begins with
        // "Netsis Hata : ".
        QVERIFY(!reddedilen.SirketCreate(*k2, 0));
        QCOMPARE(mMesajlar->messageTexts().size(), 2);
        QVERIFY(mMesajlar->messageTexts().last().startsWith(QStringLiteral("Netsis Hata : ")));

        // No server to reach: the kernel does not start.
        erp::ErpHesabi sunucusuz = mHesap;
        sunucusuz.sunucu.host.clear();
        // With an empty host the kernel is not created and arun turns true.
        QVERIFY(!NetsisIslemleri(sunucusuz, nullptr).KernelCreate(arun));
        QVERIFY(arun);
        QVERIFY(mMesajlar->messageTexts().last().startsWith(QStringLiteral("NetopenX ayarları bulunamadı...")));
    }

    void aBrokenConnectionStaysALostConnection()
    {
        // The Terminal's company connection is open before its backend is ended.
        Terminal t(mHesap);
        // The company's server process ends under the terminal.
        Query(mSunucu->yonetici, QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                                                "WHERE usename = :ERP AND datname = current_database()"))
            .bind(QStringLiteral("ERP"), mHesap.kullanici)
            .exec();
        // Every step after it is told as a lost connection, the program's to handle.
        for (int adim = 0; adim < 2; ++adim) {
            // Two rounds show the error persists: the failure is not repaired silently on the next
            // call.
            try {
                t.kernel->yeniSorgu(*t.sirket)->ac(QStringLiteral("SELECT 1 AS bir"), {});
                QFAIL("the broken connection went unnoticed");
            } catch (const DbError &e) {
                // connectionLost() lets the program tell this failure apart from other database
                // errors.
                QVERIFY2(e.connectionLost(), qPrintable(e.text()));
            }
        }
        // Once the company is closed, the same call throws ErpHatasi instead of DbError.
        t.sirket->kapat();
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.kernel->yeniSorgu(*t.sirket)->ac(QStringLiteral("SELECT 1 AS bir"), {}));
    }

private:
    // Both overloads return the first value of the query through the admin connection.
    QString oku(const QString &sql) { return test::ilkDeger(mSunucu->yonetici, sql); }
    QString oku(const char *sql) { return oku(QString::fromUtf8(sql)); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    erp::ErpHesabi mHesap;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
};

QTEST_MAIN(TestErpBaglantisi)
#include "tst_erpbaglantisi.moc"
