#pragma once
// The two progress windows of long runs (exports, spreadsheet imports).
//
// Tsp_jd_frm: caption "进度", a busy animation, the bar ProgressBar1 (step 1)
// and the label "进度"; it has no close box and no code of its own. Its user
// creates it, shows it, sets the bar's range, steps it once per unit of work,
// then frees it.
//
// Tsp_jdt_frm: the same with the button 中断&Q, which sets the public
// CancelFlag to "Y" ("N" on creation). Whoever runs the work lets pending
// events run after each unit and stops once CancelFlag reads "Y".
#include <QDialog>
#include <QProgressBar>
#include <QString>

class QLabel;
class QPushButton;

// A progress bar that advances by a fixed step (StepIt), stopping at its
// maximum. Its percentage is written in one colour: the style writes the
// part of the text over the filled bar in a second, light colour, cut where
// it reckons the filled part ends, which is not quite where it draws it, so
// that the first digit of "47%" came out half light on the light trough.
class StepProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit StepProgressBar(QWidget *parent = nullptr);
    int step() const { return m_step; }
    void setStep(int step) { m_step = step; }
    void StepIt();

private:
    int m_step = 1;
};

class Tsp_jd_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_jd_frm(QWidget *parent = nullptr);

    QProgressBar *Animate1 = nullptr; // busy indicator (runs on its own)
    StepProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc does not close a progress window
};

class Tsp_jdt_frm : public Tsp_jd_frm {
    Q_OBJECT
public:
    explicit Tsp_jdt_frm(QWidget *parent = nullptr);

    QString CancelFlag = QStringLiteral("N");
    QPushButton *BitBtn1 = nullptr; // 中断&Q
};

// Moves a window to the centre of the program's main window (or of the
// screen when there is none), inside the screen's available area
// (PlaceOnScreen, WindowRegistry.h).
void CenterOnMainWindow(QWidget *window);
