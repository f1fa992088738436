#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

/**
 * The folders of src and what each may include besides itself. Includes go downward only:
 * db at the bottom, then core, the common widgets, the areas and the program on top. A new
 * folder or a new edge between areas is added here on purpose.
 */
const QHash<QString, QStringList> &izinliKenarlar()
{
    static const QStringList alt = {QStringLiteral("db"), QStringLiteral("core"), QStringLiteral("ui/common")};
    static const QHash<QString, QStringList> tablo = {
        {QStringLiteral("db"), {}},
        {QStringLiteral("core"), {QStringLiteral("db")}},
        {QStringLiteral("ui/common"), {QStringLiteral("db"), QStringLiteral("core")}},
        {QStringLiteral("cli"), {QStringLiteral("db"), QStringLiteral("core")}},
        {QStringLiteral("login"), alt},
        {QStringLiteral("update"), alt},
        {QStringLiteral("customer"), alt},
        {QStringLiteral("content"), alt},
        {QStringLiteral("product"), alt},
        {QStringLiteral("basket"), alt + QStringList{QStringLiteral("product")}},
        {QStringLiteral("erp"), alt},
        {QStringLiteral("dispatch"), alt + QStringList{QStringLiteral("erp")}},
        {QStringLiteral("finance"), alt},
        {QStringLiteral("order"), alt + QStringList{QStringLiteral("basket"), QStringLiteral("finance"), QStringLiteral("erp"),
                                                QStringLiteral("dispatch")}},
        {QStringLiteral("search"), alt + QStringList{QStringLiteral("product"), QStringLiteral("basket")}},
        {QStringLiteral("app"),
         alt + QStringList{QStringLiteral("login"), QStringLiteral("update"), QStringLiteral("customer"),
                           QStringLiteral("content"), QStringLiteral("product"), QStringLiteral("basket"),
                           QStringLiteral("erp"), QStringLiteral("dispatch"), QStringLiteral("finance"), QStringLiteral("order"), QStringLiteral("search")}},
    };
    return tablo;
}

QString kaynakKlasoru()
{
    return QStringLiteral(B2B_SOURCE_DIR "/src");
}

/** The folder of a file below src, relative to src ("ui/common" for src/ui/common/x.h). */
QString klasor(const QString &dosya)
{
    return QFileInfo(QDir(kaynakKlasoru()).relativeFilePath(dosya)).path();
}

/** The file a quoted include names: beside the including file first, then below src. */
QString cozumle(const QString &dosya, const QString &ad)
{
    const QString yanindaki = QFileInfo(dosya).dir().filePath(ad);
    if (QFileInfo::exists(yanindaki))
        return QFileInfo(yanindaki).canonicalFilePath();
    const QString srcAltinda = QDir(kaynakKlasoru()).filePath(ad);
    return QFileInfo::exists(srcAltinda) ? QFileInfo(srcAltinda).canonicalFilePath() : QString();
}

bool dongusuz(const QHash<QString, QStringList> &tablo, QString &dongu)
{
    // Depth-first search; a folder met again on the current path closes a cycle.
    QHash<QString, int> durum; // 1 on the path, 2 done
    std::function<bool(const QString &, QStringList &)> gez = [&](const QString &k, QStringList &yol) {
        durum[k] = 1;
        yol.append(k);
        for (const QString &h : tablo.value(k)) {
            if (durum.value(h) == 1) {
                dongu = (yol + QStringList{h}).join(QStringLiteral(" -> "));
                return false;
            }
            if (durum.value(h) == 0 && !gez(h, yol))
                return false;
        }
        yol.removeLast();
        durum[k] = 2;
        return true;
    };
    for (auto it = tablo.cbegin(); it != tablo.cend(); ++it) {
        QStringList yol;
        if (durum.value(it.key()) == 0 && !gez(it.key(), yol))
            return false;
    }
    return true;
}

} // namespace

/** The include direction of the sources: every edge between folders is one the table allows. */
class TestKatmanlar : public QObject
{
    Q_OBJECT

private slots:
    void tabloDongusuz()
    {
        QString dongu;
        QVERIFY2(dongusuz(izinliKenarlar(), dongu), qPrintable(dongu));
        for (auto it = izinliKenarlar().cbegin(); it != izinliKenarlar().cend(); ++it)
            for (const QString &hedef : it.value())
                QVERIFY2(izinliKenarlar().contains(hedef), qPrintable(it.key() + QStringLiteral(" -> ") + hedef));
    }

    void includeYonleri()
    {
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        QStringList ihlaller;
        int dosyaSayisi = 0;
        QDirIterator it(kaynakKlasoru(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString dosya = QFileInfo(it.next()).canonicalFilePath();
            ++dosyaSayisi;
            const QString kaynak = klasor(dosya);
            if (!izinliKenarlar().contains(kaynak)) {
                ihlaller.append(QStringLiteral("%1: folder %2 is not in the table").arg(dosya, kaynak));
                continue;
            }
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString metin = QString::fromUtf8(f.readAll());
            for (auto m = include.globalMatch(metin); m.hasNext();) {
                const QString ad = m.next().captured(1);
                const QString hedefDosya = cozumle(dosya, ad);
                if (hedefDosya.isEmpty())
                    continue; // generated files (moc, ui) lie outside src
                const QString hedef = klasor(hedefDosya);
                if (hedef != kaynak && !izinliKenarlar().value(kaynak).contains(hedef))
                    ihlaller.append(QStringLiteral("%1 includes \"%2\": %3 may not include %4")
                                        .arg(QDir(kaynakKlasoru()).relativeFilePath(dosya), ad, kaynak, hedef));
            }
        }
        QVERIFY2(dosyaSayisi > 0, qPrintable(kaynakKlasoru()));
        QVERIFY2(ihlaller.isEmpty(), qPrintable(ihlaller.join(QLatin1Char('\n'))));
    }
};

QTEST_APPLESS_MAIN(TestKatmanlar)
#include "tst_katmanlar.moc"
