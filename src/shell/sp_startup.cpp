/*
 * Builds the splash window: a frameless, top-most window of fixed size 379×177 that holds one
 * centred picture and is placed by PlaceOnScreen. The global sp_startup_frm points at the live
 * instance.
 */
#include "shell/sp_startup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/dialogs/WindowRegistry.h"
#include "shell/Pictures.h"

Tsp_startup_frm *sp_startup_frm = nullptr;

Tsp_startup_frm::Tsp_startup_frm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("sp_startup_frm"));
    setWindowTitle(QStringLiteral("启动界面"));
    setFixedSize(379, 177);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(LoadPicture(StartupPicture));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    PlaceOnScreen(this);
}

Tsp_startup_frm::~Tsp_startup_frm()
{
    // Clears the global only when it still points at this window, so another instance's pointer is
    // left alone.
    if (sp_startup_frm == this)
        sp_startup_frm = nullptr;
}
