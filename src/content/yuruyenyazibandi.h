#pragma once

#include <QTimer>
#include <QWidget>

namespace b2b {

/** The marquee band above the search results: one text scrolling from right to left. */
class YuruyenYaziBandi : public QWidget
{
    Q_OBJECT
public:
    static constexpr int IlkGecikme = 50;

    explicit YuruyenYaziBandi(QWidget *parent = nullptr);

    /** Shows a new text (also as the hint), starting at the right edge. */
    void setYazi(const QString &yazi);
    QString yazi() const { return mYazi; }
    /** Milliseconds per one-pixel step (`YaziHizi`). */
    void setGecikme(int ms);
    int gecikme() const { return mAdim.interval(); }

    QSize sizeHint() const override { return {1536, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void kaydir();

    QString mYazi;
    QTimer mAdim;
    int mKonum = 0;
};

} // namespace b2b
