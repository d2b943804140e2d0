#pragma once
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The introduction window "系统简介": a picture, the product description and
// "进入系统&Y", which opens the login. Closing it any other way ends the
// program.
class Tsp_zcts_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_zcts_frm(QWidget *parent = nullptr);
    ~Tsp_zcts_frm() override;

    QString EnterChosen; // "Y" once "进入系统&Y" was chosen

    QLabel *Image1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;

public Q_SLOTS:
    void SpeedButton1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern Tsp_zcts_frm *sp_zcts_frm;
