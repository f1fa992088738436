/*
 * Sends an HTML mail over SMTP with libcurl. SendMesaj reduces the recipient text to bare
 * addresses, builds the whole message once through mesaj, and hands it to libcurl. libcurl then
 * pulls the message in pieces through the oku callback, which reads from an Okuyucu. Header texts
 * that are not printable ASCII go out as ISO-8859-9 encoded words, and the body is ISO-8859-9 in
 * Base64 lines.
 */
#include "tmailsend.h"

#include "textcodec.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace b2b {

namespace {

const QByteArray kCharset = QByteArrayLiteral("iso-8859-9");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

/**
 * ISO-8859-9 bytes. It shares ASCII and the Turkish letters with Windows-1254; the
 * Windows-only marks at 0x80-0x9F (€, typographic quotes ...) are control codes there.
 */
QByteArray iso88599(const QString &text)
{
    QByteArray bytes = Windows1254(text);
    for (char &b : bytes) {
        if (uchar(b) >= 0x80 && uchar(b) <= 0x9F)
            b = '?';
    }
    return bytes;
}

bool yazdirilabilirAscii(const QString &text)
{
    // An empty text counts as printable, so an empty subject or name goes out as it is.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

/** A header text as RFC 2047 encoded words when it is not printable ASCII. */
QByteArray basliktaMetin(const QString &text)
{
    if (yazdirilabilirAscii(text))
        return text.toLatin1();
    // 42 bytes give 56 Base64 characters: the whole word stays within 75.
    const QByteArray bytes = iso88599(text);
    QByteArrayList words;
    for (qsizetype i = 0; i < bytes.size(); i += 42)
        words.append("=?" + kCharset + "?B?" + bytes.mid(i, 42).toBase64() + "?=");
    // Words are folded onto continuation lines that start with a space; decoders drop the
    // whitespace between adjacent encoded words.
    return words.join(kCrLf + ' ');
}

/** The display name as a quoted string, or as encoded words. */
QByteArray gorunenAd(const QString &name)
{
    if (!yazdirilabilirAscii(name))
        return basliktaMetin(name);
    QByteArray quoted = name.toLatin1();
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: Ali "B" becomes "Ali \"B\"".
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

/** Bare addresses from "a@x, b@y; Name <c@z>". */
QStringList adresler(const QString &recipients)
{
    static const QRegularExpression ayrac(QStringLiteral("[,;]"));
    static const QRegularExpression acili(QStringLiteral("<([^<>]*)>"));
    QStringList result;
    for (const QString &parca : recipients.split(ayrac, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = acili.match(parca);
        // A part with angle brackets gives only what is inside them. "a@x; Ali <c@z>,," gives a@x
        // and c@z, and a part like "<>" is dropped.
        const QString adres = (m.hasMatch() ? m.captured(1) : parca).trimmed();
        if (!adres.isEmpty())
            result.append(adres);
    }
    return result;
}

struct Okuyucu
{
    QByteArray data;
    qsizetype konum = 0;
};

size_t oku(char *buffer, size_t size, size_t count, void *userData)
{
    auto *okuyucu = static_cast<Okuyucu *>(userData);
    // Copies no more than libcurl's buffer holds and no more than is left. Once konum reaches the
    // end it returns 0, which ends the upload.
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), okuyucu->data.size() - okuyucu->konum);
    std::copy_n(okuyucu->data.constData() + okuyucu->konum, n, buffer);
    okuyucu->konum += n;
    return size_t(n);
}

using CurlPtr = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using SlistPtr = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

} // namespace

TMailSend::TMailSend(const QString &host, const QString &displayName, const QString &password,
                     const QString &userName)
    : mHost(host)
    , mDisplayName(displayName)
    , mPassword(password)
    , mUserName(userName)
{}

QByteArray TMailSend::mesaj(const QStringList &alicilar, const QString &subject,
                            const QStringList &bodyLines) const
{
    QByteArray text;
    const auto baslik = [&text](const QByteArray &name, const QByteArray &value) {
        text += name + ": " + value + kCrLf;
    };
    baslik("Date", QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    baslik("From", gorunenAd(mDisplayName) + " <" + mUserName.toUtf8() + '>');
    // The To header lists the bare addresses only, without display names, in UTF-8.
    baslik("To", alicilar.join(QStringLiteral(", ")).toUtf8());
    baslik("Subject", basliktaMetin(subject));
    baslik("MIME-Version", "1.0");
    baslik("Content-Type", "text/html; charset=" + kCharset);
    baslik("Content-Transfer-Encoding", "base64");
    text += kCrLf;

    // Lines are joined with CRLF before encoding, and the Base64 is cut into lines of 76
    // characters, the MIME limit.
    const QByteArray govde = iso88599(bodyLines.join(QStringLiteral("\r\n"))).toBase64();
    for (qsizetype i = 0; i < govde.size(); i += 76)
        text += govde.mid(i, 76) + kCrLf;
    return text;
}

bool TMailSend::SendMesaj(const QString &recipients, const QString &subject, const QStringList &bodyLines)
{
    const QStringList alicilar = adresler(recipients);
    // An empty host or no usable address fails before libcurl is touched.
    if (mHost.isEmpty() || alicilar.isEmpty())
        return false;

    CurlPtr curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return false;

    SlistPtr rcpt(nullptr, &curl_slist_free_all);
    for (const QString &adres : alicilar) {
        curl_slist *list = curl_slist_append(rcpt.get(), ('<' + adres.toUtf8() + '>').constData());
        if (!list)
            return false;
        // curl_slist_append returns the same head once the list is non-empty, so the old pointer
        // is released first; otherwise reset would free the list it has just been given. On
        // failure, rcpt still owns the earlier nodes.
        rcpt.release();
        rcpt.reset(list);
    }

    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(mHost);
    url.setPort(mPort);
    const QByteArray urlText = url.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray from = '<' + mUserName.toUtf8() + '>';
    const QByteArray user = mUserName.toUtf8();
    const QByteArray password = mPassword.toUtf8();
    Okuyucu okuyucu{mesaj(alicilar, subject, bodyLines)};

    CURL *h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, urlText.constData());
    // TRY would fall back to clear text whenever the server offers no STARTTLS.
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(mDuzMetin ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &oku);
    curl_easy_setopt(h, CURLOPT_READDATA, &okuyucu);
    // UPLOAD makes libcurl send the message read through oku as the mail data after the
    // recipients.
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The connection must open within 10 seconds, and the whole send must finish within 60.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 60L);

    const CURLcode sonuc = curl_easy_perform(h);
    if (sonuc != CURLE_OK) {
        // The library's text names the step that failed and never the credentials.
        qWarning("Hata raporu gönderilemedi: %s", curl_easy_strerror(sonuc));
        return false;
    }
    return true;
}

} // namespace b2b
