#include "shell/sp_main.h"

#include <QMdiArea>

Tsp_main_frm::Tsp_main_frm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("sp_main_frm"));
    auto *area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(area);
}
