#pragma once

#include "core/rehberkatalogu.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;

/**
 * The modal lookup window: a search box per field in the left column, the rows found in
 * the grid beside it. "Bul" searches, "Tamam", a double click or Enter on a row takes the
 * row's ReturnField into ReturnValue and closes the window.
 */
class TBaseRehberForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseRehberForm(Database &db, QWidget *parent = nullptr);

    /** Adds a field: a caption label, a search box named as the field, a grid column. */
    void TextEditCreate(const QString &field, const QString &caption, int width);

    /** Runs the search. A server error is thrown on to the program's handler; the rows shown stay. */
    void bul();
    /** Takes the current row and closes; does nothing while the grid is empty. */
    void tamam();

    QString ReturnField;
    /** Empty until a row is taken. */
    QString ReturnValue;
    QString TableName;
    QString SortField;
    QList<SqlKosulu> fKisit;
    QString FocusControlName;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Database &mDb;
    int fPos = 0;
    QStringList mAlanlar;
    QList<QLineEdit *> mKutular;
    QWidget *mSolPanel;
    QTableView *mGrid;
    SorguListesiModeli *mModel;
    QPushButton *mBul;
};

} // namespace b2b
