#pragma once
// The report designer: lists a template's bands and their objects, edits the
// selected object (name, band, text, position, size, font size, bold,
// alignment, frame, number mask) or band (height, dataset), adds and removes
// objects and saves the template file. A drawing of the bands and objects
// beside the list selects an object by click.
#include <QDialog>

#include "platform/report/ReportTemplate.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TfrReport;
class TfrDesignView;

class TfrDesignerForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrDesignerForm(QWidget *parent = nullptr);

    // Edits the template file at path; false when it is missing or broken.
    bool openFile(const QString &path);
    // Edits the template of a report; saving writes the report's file and
    // hands the saved template back to the report.
    void openReport(TfrReport *report);

    QString fileName() const { return m_fileName; }
    const TfrTemplate &editedTemplate() const { return m_template; }
    bool isModified() const { return m_modified; }

    bool selectObject(const QString &name);
    bool selectBand(TfrBandType type);
    QString currentObjectName() const;
    int currentObjectIndex() const { return m_object; }

public Q_SLOTS:
    bool save();          // 保存
    void addObject();     // 添加对象: into the selected band
    void deleteObject();  // 删除对象
    void reject() override; // 关闭, asking to save unsaved changes

private:
    void buildUi();
    void rebuildTree();
    void showSelection();
    void currentItemChanged(QTreeWidgetItem *item);
    void applyName();
    void objectEdited();
    void bandEdited();
    void setModified();
    QString newObjectName() const;
    TfrBandType currentBandType() const;

    TfrTemplate m_template;
    QString m_fileName;
    TfrReport *m_report = nullptr;
    bool m_modified = false;
    bool m_loading = false;
    int m_object = -1;            // index of the selected object, -1 none
    int m_band = -1;              // selected band type when a band is selected
    TfrBandType m_lastBand = TfrBandType::MasterData;

    QTreeWidget *m_tree = nullptr;
    TfrDesignView *m_view = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_bandBox = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QDoubleSpinBox *m_left = nullptr, *m_top = nullptr, *m_width = nullptr, *m_height = nullptr;
    QDoubleSpinBox *m_fontSize = nullptr;
    QCheckBox *m_bold = nullptr, *m_frame = nullptr;
    QComboBox *m_align = nullptr;
    QLineEdit *m_format = nullptr;
    QDoubleSpinBox *m_bandHeight = nullptr;
    QLineEdit *m_dataSet = nullptr;
    QPushButton *m_deleteButton = nullptr;

    friend class TfrDesignView;
};
