#pragma once

#include <QString>
#include <QTranslator>

namespace b2b {

/**
 * Qt's own Turkish texts for the standard dialogs and buttons (qtbase_tr), installed on the
 * application for the lifetime of this object. When they cannot be loaded, "Hata : " and the
 * reason are shown and the program goes on untranslated.
 */
class ArayuzCevirisi
{
public:
    /** klasor holds qtbase_tr.qm; by default Qt's translations folder. */
    explicit ArayuzCevirisi(const QString &klasor = QString());
    ~ArayuzCevirisi();
    ArayuzCevirisi(const ArayuzCevirisi &) = delete;
    ArayuzCevirisi &operator=(const ArayuzCevirisi &) = delete;

    bool yuklendi() const { return mYuklendi; }

private:
    QTranslator mCeviri;
    bool mYuklendi = false;
};

} // namespace b2b
