#pragma once
#include <QWidget>

// The splash window shown for the first seconds of every start: borderless,
// always on top, centred, one picture.
class Tsp_startup_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_startup_frm(QWidget *parent = nullptr);
    ~Tsp_startup_frm() override;
};

extern Tsp_startup_frm *sp_startup_frm;
