#pragma once
// The management window of a document kind (DocumentList): the kind's
// headers in an upper grid, the lines of the current header in a lower grid,
// and the commands on a document: add, edit, delete, search, approve,
// unapprove, void, print, print design, both exports, both column dialogs and
// the entry settings. One implementation for every kind, driven by its definition
// (KindDefinition.h); a kind may have a thin class (Tsp_cgzhgl_frm, …).
//
// The window holds its own rows; no dialog reads or writes them. It learns
// of every committed change of a document of its kind from the engine's
// notices (engine/DocumentNotices.h), wherever the change was made: a new
// document becomes its current row after the rows it had (its stored lines
// under it); a document edited, approved, unapproved, voided or deleted
// elsewhere has its own row read again in place (a deleted one leaves the
// list), never the list's whole query, so the rows, their order, the search
// and the current row stay; a document the list does not show is not added.
// Its own approval and deletion commands show the stored result in place as
// well. A dialog whose save failed calls refresh(), which reads the list
// again from the database (no row that was not committed stays).
//
// Commands:
//   SpeedButton1 "全部&A"   every header, newest number first       k4
//   SpeedButton2 "添加&N"   the kind's new-document dialog           k1
//   SpeedButton3 "修改&E"   edit an unapproved document (double-click) k2
//   SpeedButton4 "删除&D"   delete an unapproved document             k3
//   SpeedButton5 "查询&F"   the kind's search dialog                  k4
//   SpeedButton6 approve    ("审核&W", stock documents "审核&S")       k5
//   SpeedButton7 "反审&X"   unapprove                                 k6
//   SpeedButton8 "作废&R"   void                                      k7
//   SpeedButton9 "打印&P"   PopupMenu1: N1 print (k8), N3 design (k9)
//   SpeedButton10 "导出&C"  PopupMenu2: N4 header grid, N6 lines grid (l1)
//   SpeedButton11 "网格列&T" PopupMenu3: N7 上面网格, N9 下面网格
//   SpeedButton12 "设置&H"  the kind's entry-settings dialog          l2
//   SpeedButton13 "退出&Q"  close
// The codes are the kind's list rights (DocumentKind::listRight). A control
// the operator may not use is disabled, and its handler refuses as well; a
// command whose dialog the kind does not offer (DocumentDialogs.h) stays
// disabled.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <memory>

#include "common/DocumentKind.h"
#include "documents/DocumentDialogs.h"

class DBGridEh;
class DataSet;
struct DocumentNotice;
class QAction;
class QMenu;
class QPushButton;
class TfrReport;

class DocumentListWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentListWindow(const DocumentKind &kind, QWidget *parent = nullptr);
    ~DocumentListWindow() override;

    const DocumentKind &kind() const { return m_kind; }

    DataSet *ADOQuery1 = nullptr;      // headers
    DataSet *ClientDataSet1 = nullptr; // lines of the current header, in id order
    DBGridEh *DBGridEh1 = nullptr;
    DBGridEh *DBGridEh2 = nullptr;
    QWidget *Panel1 = nullptr;         // the tool bar
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
                *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
                *SpeedButton13 = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    QAction *N1 = nullptr, *N3 = nullptr; // print, design
    QAction *N4 = nullptr, *N6 = nullptr; // export headers, lines
    QAction *N7 = nullptr, *N9 = nullptr; // columns of the upper, lower grid
    TfrReport *frReport1 = nullptr;       // the print template, band dataset frDBDataSet1 = lines

    // "select <the list's fields> from sp_<doc>b": the header dataset's query
    // without condition or order (the yje and follow-on columns are left out).
    QString HeaderSelect() const;
    // Opens the headers: `where` (bound values in `params`; empty: every
    // header), newest number first, at most `limit` rows (0: all). The lines
    // follow. False after the database's message.
    bool OpenHeaders(const QString &where = QString(), const QVariantList &params = {}, int limit = 0);
    // Shows what the search dialog found (DocumentSearchTarget): the headers
    // of HeaderSelect() + `where` (" where …", bound `params`) + `order`. False
    // without a message when the database refused the query; the list is
    // then closed.
    bool showFound(const QString &where, const QVariantList &params, const QString &order);
    // The number of the current header; empty when there is none.
    QString currentNumber() const;

public Q_SLOTS:
    // Reads the current header query again from the database and stays on the
    // same document when it is still there; the lines follow.
    void refresh();

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click(); // DeleteDocument
    void SpeedButton5Click();
    void SpeedButton6Click(); // ApproveDocument
    void SpeedButton7Click(); // UnapproveDocument
    void SpeedButton8Click(); // VoidDocument
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void N1Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void N9Click();
    // Lines follow the header: the lines of the current header, in id order;
    // "加载<name>记录时出现错误!" when they cannot be read.
    void DataSource1DataChange();

protected:
    // The print's header objects and "Memo88"; kinds with a print of their own
    // override it. The template is loaded and the company name set.
    virtual void FillReport(TfrReport *report);
    // A dialog of the kind, or nullptr when the kind offers none.
    virtual QDialog *CreateDialog(DocumentDialogRole role);
    virtual bool HasDialog(DocumentDialogRole role) const;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool allowed(const char *key) const;
    void applyRights();
    void runDialog(DocumentDialogRole role);
    void popUp(QMenu *menu, QPushButton *below);
    void showColumns(DBGridEh *grid);
    // The edit and delete guard: the current row, then the stored header.
    // False after the message.
    bool unapprovedForChange(const QString &emptyMessage, const QString &approvedMessage,
                             const QString &readFailedMessage);
    QString layoutName(int grid) const;
    // A committed change of a document (DocumentNotices).
    void noticed(const DocumentNotice &notice);
    // The stored header `djbh` becomes the current row, after the rows the
    // list had; nothing is written.
    void showNewDocument(const QString &djbh);
    // The row of `djbh`, when the list shows it, as the table now holds it
    // (gone when the document is); the lines follow when they are its lines.
    void readDocumentAgain(const QString &djbh);

    const DocumentKind &m_kind;
    QStringList m_headerFields; // the header table's columns the list holds
    std::unique_ptr<TfrReport> m_report;
    QString m_linesFor; // djbh whose lines ClientDataSet1 holds
    bool m_linesLoaded = false;
    bool m_shown = false;
    bool m_ownCommand = false; // an approval or deletion of the list's own is running
};
