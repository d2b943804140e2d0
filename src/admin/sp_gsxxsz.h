#pragma once
// Company information: the list window "公司信息设置" (a child window of the
// main window) over sp_gsxxb, with its add, edit and search dialogs. Company
// names are unique (compared without regard to letter case, like the
// column). The company chosen at login keeps its values in CurrentCompany
// until the next login, whatever happens to its row here.
#include <QDialog>
#include <QVariantList>
#include <QWidget>

#include "reference/FlatList.h"

class DataSet;
class DBGridEh;
class NameLookup;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Rights of the list's commands.
namespace CompanyRights {
inline const QString Add = QStringLiteral("09a2f1z");
inline const QString Edit = QStringLiteral("09a2f2z");
inline const QString Delete = QStringLiteral("09a2f3z");
inline const QString ListAndSearch = QStringLiteral("09a2f4z");
} // namespace CompanyRights

class Tsp_gsxxsz_frm : public QWidget, public ListToolbarButtons {
    Q_OBJECT
public:
    explicit Tsp_gsxxsz_frm(QWidget *parent = nullptr);
    ~Tsp_gsxxsz_frm() override;

    DataSet *ADOQuery1 = nullptr;
    DBGridEh *DBGridEh1 = nullptr;

    // Reopens the list with a statement over sp_gsxxb (its rowid first);
    // false with the error shown.
    bool OpenList(const QString &sql, const QVariantList &params = {});

public Q_SLOTS:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};

// The add and edit dialogs' boxes: 公司名称 Edit1 (F1/F2 suggestions),
// 法人代表 Edit2, 联系电话 Edit3, 公司传真 Edit4, 公司地址 Edit5, 公司邮编
// Edit6, 公司网址 Edit7, 备注 Memo1; "确定&Y" SpeedButton1, "退出&Q"
// SpeedButton2. Enter in a one-line box saves, Esc closes.
class CompanyEditDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    NameLookup *DBGridEh1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;

public Q_SLOTS:
    virtual bool SpeedButton1Click() = 0;

protected:
    CompanyEditDialog(const QString &formName, const QString &caption, Tsp_gsxxsz_frm *host);
    // The values of the boxes in column order gsmc, frdb, lxdh, gscz, gsdz,
    // yzbm, gswz, bz.
    QStringList values() const;
    void setValues(const QStringList &values);
    // Empty name or a name another company has (not the row `exceptRowId`):
    // the message, focus on the name, false.
    bool nameAcceptable(const QString &name, qint64 exceptRowId);
    bool eventFilter(QObject *watched, QEvent *event) override;

    Tsp_gsxxsz_frm *m_host;
};

class Tsp_gsxxszadd_frm : public CompanyEditDialog {
    Q_OBJECT
public:
    explicit Tsp_gsxxszadd_frm(Tsp_gsxxsz_frm *host);
public Q_SLOTS:
    bool SpeedButton1Click() override;
};

class Tsp_gsxxszupdate_frm : public CompanyEditDialog {
    Q_OBJECT
public:
    explicit Tsp_gsxxszupdate_frm(Tsp_gsxxsz_frm *host);
public Q_SLOTS:
    void FormShow();
    bool SpeedButton1Click() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    qint64 m_rowId = 0;
    QString m_name;
};

// The search dialog: one contains-match per filled box (Edit1 … Edit8 in
// column order); the list shows every matching company by name and the
// dialog stays open.
class Tsp_gsxxszfind_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_gsxxszfind_frm(Tsp_gsxxsz_frm *host);

    QLineEdit *Edit[8] = {};
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    bool SpeedButton1Click();

private:
    Tsp_gsxxsz_frm *m_host;
};
