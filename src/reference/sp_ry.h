#pragma once
// Personnel: the list window "人员信息" (Tsp_ry_frm), a child window of the
// main window. It is the master browser over sp_ryb with the department tree;
// its add, edit, search and import dialogs write through its list query.
#include <QVector>

#include "platform/grid/DataSetModel.h"
#include "reference/MasterBrowser.h"

// Messages of the personnel dialogs.
namespace PersonnelMsg {
inline const QString CodeEmpty = QStringLiteral("人员编号不能为空!");
inline const QString CodeTaken = QStringLiteral("已经存在这个人员编号,请输入另外一个!");
inline const QString NameEmpty = QStringLiteral("人员名称不能为空!");
inline const QString NoDepartment = QStringLiteral("没有这个所在部门!");
inline const QString AdminCode = QStringLiteral("管理员的编号为00000,为了不重复,人员编号不能为00000!");
inline const QString SaveFailed = QStringLiteral("保存数据时出现错误!");
inline const QString AddMore = QStringLiteral("还要添加数据吗?");
} // namespace PersonnelMsg

// The administrator's operator code, which no person may take.
inline const QString AdministratorCode = QStringLiteral("00000");

// The personnel grid: code, name, department, position, deactivated, remark;
// "记录数" and the row count under the code.
QVector<DBGridColumn> PersonnelColumns();

// The personnel browser's form: "人员信息" over sp_ryb (key rybh, deactivated
// ryty), the department tree on bmbh, PersonnelColumns with two frozen.
MasterBrowser::Definition PersonnelDefinition(MasterBrowser::Mode mode, const QString &formName);
// A personnel picker's form: PersonnelDefinition with the picker's commands (all,
// add, edit, delete, choose, find, exit) and the add, edit and delete rights.
MasterBrowser::Definition PersonnelPickerDefinition(const QString &formName);

class Tsp_ry_frm : public MasterBrowser {
    Q_OBJECT
public:
    explicit Tsp_ry_frm(QWidget *parent = nullptr);

public Q_SLOTS:
    void N1Click(); // 人员打印
    void N3Click(); // 人员设计

protected:
    void ImportCommand() override;
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
};
