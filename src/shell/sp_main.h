#pragma once
#include <QMainWindow>

// The main window: a multiple-document frame that owns the program's database
// connection.
class Tsp_main_frm : public QMainWindow {
    Q_OBJECT
public:
    explicit Tsp_main_frm(QWidget *parent = nullptr);
};
