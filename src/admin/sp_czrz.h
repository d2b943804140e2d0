#pragma once
#include <QWidget>

class DataSet;
class DBGridEh;
class QPushButton;

// The operation log window "操作日志": a read-only list of sp_czrzb, newest
// first, with "全部&A", "查询&F", "导出&C", "网格列&T" and "退出&Q". Its column
// layout is kept in table/czrz.
class Tsp_czrz_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_czrz_frm(QWidget *parent = nullptr);
    ~Tsp_czrz_frm() override;

    static inline const QString LayoutName = QStringLiteral("czrz");

    DataSet *ADOQuery1 = nullptr; // the list
    DBGridEh *DBGridEh1 = nullptr;
    QPushButton *SpeedButton3 = nullptr; // 全部&A
    QPushButton *SpeedButton5 = nullptr; // 查询&F
    QPushButton *SpeedButton2 = nullptr; // 导出&C
    QPushButton *SpeedButton1 = nullptr; // 网格列&T
    QPushButton *SpeedButton7 = nullptr; // 退出&Q

    // Replaces the list by a query and opens it; false (and an empty list)
    // when it fails.
    bool OpenList(const QString &sql, const QVariantList &params, QString *error = nullptr);

public Q_SLOTS:
    void FormShow();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton7Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shown = false;
};
