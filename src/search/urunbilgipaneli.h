#pragma once

#include <QGroupBox>

#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;

namespace b2b {

class Database;
class TProperties;

/**
 * "Ürün Bilgileri (F12)" under the search grid: the focused row's list price, discount
 * rates, net costs and the product's information text, which cannot be copied.
 */
class UrunBilgiPaneli : public QGroupBox
{
    Q_OBJECT
public:
    using Satir = std::function<QVariant(const QString &alan)>;

    explicit UrunBilgiPaneli(QWidget *parent = nullptr);

    /** Discount labels from the settings (IskKolon1..7). */
    void setIskontoBasliklari(const TProperties &props);
    /** Which discount pairs show; a group of three whose pairs are all off disappears. */
    void setIskontoGorunurlugu(const std::array<bool, 7> &gorunur);
    /** The amounts of the focused row, or empty fields for none. */
    void satirGoster(const Satir &satir);
    /** Reads the row's information text from the server and shows it. */
    void bilgiOku(Database &db, const QString &stokKodu);
    void temizle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *mListeFiyati = nullptr;
    std::array<QLabel *, 7> mIskBaslik{};
    std::array<QLabel *, 7> mIskDeger{};
    std::array<QWidget *, 3> mIskGruplari{};
    QLabel *mNetMaliyet = nullptr;
    QLabel *mKdvNetMaliyet = nullptr;
    QPlainTextEdit *mBilgi = nullptr;
};

} // namespace b2b
