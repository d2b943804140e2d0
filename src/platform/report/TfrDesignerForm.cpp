/*
 * Edits a working copy of a report template held in m_template and shows it two ways: a tree of
 * bands with their objects, and a scaled drawing in TfrDesignView, which reads the form's private
 * state as a friend. The selection lives in m_object (an index into objects) or m_band (a band
 * type), and rebuildTree restores it from those fields and then refreshes the editor page and the
 * drawing. The editor widgets write back through objectEdited, bandEdited and applyName. Each of
 * these returns while m_loading is set, so filling the widgets from the model is not taken as an
 * edit. Saving writes the file and, for a template opened from a report, copies the template back
 * into that report.
 */
#include "platform/report/TfrDesignerForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs/Messages.h"
#include "platform/report/TfrReport.h"

namespace {
// KindRole tells band items from object items; KeyRole holds the band type for a band item and the
// index into objects for an object item.
enum ItemRole { KindRole = Qt::UserRole, KeyRole };
enum ItemKind { BandItem, ObjectItem };
// For example, a 20 mm band is drawn 80 pixels tall, and the 4 mm gap after each band becomes 16
// pixels.
constexpr double kViewScale = 4.0; // pixels per millimetre in the drawing
constexpr int kLabelWidth = 110;   // band names left of the drawing

// The tree caption for a band is its name plus one of two notes: "undefined" when the template has
// no such band (it is listed only because objects sit on it), or the dataset in parentheses when
// the type takes one and it is set.
QString bandCaption(const TfrTemplate &t, TfrBandType type)
{
    QString caption = BandTypeName(type);
    const TfrBand *b = t.band(type);
    if (!b)
        caption += QStringLiteral(" (未定义)");
    else if (BandTakesDataSet(type) && !b->dataSet.isEmpty())
        caption += QStringLiteral(" (%1)").arg(b->dataSet);
    return caption;
}
} // namespace

// The bands stacked as they print, with their objects; a click selects.
class TfrDesignView : public QWidget {
public:
    explicit TfrDesignView(TfrDesignerForm *form) : QWidget(form), m_form(form) {}

    // Sizes the widget to hold every defined band, each followed by a 4 mm gap, beside the label
    // column. For example, bands of 20 and 30 mm give h = 58 mm and a height of qCeil(232) + 2 =
    // 234 pixels.
    void relayout()
    {
        const TfrTemplate &t = m_form->m_template;
        const double w = t.page.paperWidth() - t.page.marginLeft - t.page.marginRight;
        double h = 0;
        for (TfrBandType type : AllBandTypes())
            if (const TfrBand *b = t.band(type))
                h += b->height + 4;
        // The drawing is never narrower than 10 mm, so a zero or negative printable width still
        // leaves a visible area.
        setFixedSize(kLabelWidth + qCeil(qMax(10.0, w) * kViewScale) + 2, qCeil(h * kViewScale) + 2);
        update();
    }

protected:
    // Walks the bands in the same order and with the same gap as relayout and mousePressEvent; the
    // three must stay in step, or clicks land on the wrong band.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const TfrTemplate &t = m_form->m_template;
        const double w = (t.page.paperWidth() - t.page.marginLeft - t.page.marginRight) * kViewScale;
        double y = 0;
        for (TfrBandType type : AllBandTypes()) {
            const TfrBand *b = t.band(type);
            // Objects whose band type has no band in the template are not drawn, though the tree
            // still lists them.
            if (!b)
                continue;
            const double bh = b->height * kViewScale;
            const QRectF band(kLabelWidth, y, w, bh);
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawRect(band);
            p.setPen(Qt::darkGray);
            p.setFont(font());
            p.drawText(QRectF(0, y, kLabelWidth - 4, qMax(bh, 14.0)), Qt::AlignRight | Qt::AlignTop,
                       BandTypeName(type));
            for (int i = 0; i < t.objects.size(); ++i) {
                const TfrObject &o = t.objects.at(i);
                if (o.band != type)
                    continue;
                const QRectF r = objectRect(o, y);
                // The selected object gets a 2-pixel blue pen; other objects get black when framed
                // and light gray when not, so unframed objects stay visible.
                p.setPen(i == m_form->m_object ? QPen(Qt::blue, 2) : QPen(o.frame ? Qt::black : Qt::lightGray));
                p.drawRect(r);
                p.setPen(Qt::black);
                p.setFont(ReportFont(o.fontFamily, o.fontSize, o.bold, kViewScale));
                // Any alignment other than centre or right falls back to left.
                const int align = o.align == TfrObject::AlignCenter  ? Qt::AlignHCenter
                                  : o.align == TfrObject::AlignRight ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
                // The clip keeps long text inside the object's rectangle; restore drops the clip
                // again before the next object.
                p.save();
                p.setClipRect(r);
                // The text is inset half a millimetre on each side.
                p.drawText(r.adjusted(0.5 * kViewScale, 0, -0.5 * kViewScale, 0),
                           align | Qt::AlignVCenter | Qt::TextWordWrap, o.text);
                p.restore();
            }
            y += bh + 4 * kViewScale;
        }
    }

    // Hit-tests by replaying the layout. A band's objects are checked before its strip, so a click
    // on an object selects that object, and any other click in the band's row, including the label
    // column, selects the band. Both paths only set the tree's current item, and the tree's signal
    // does the rest.
    void mousePressEvent(QMouseEvent *e) override
    {
        const TfrTemplate &t = m_form->m_template;
        double y = 0;
        for (TfrBandType type : AllBandTypes()) {
            const TfrBand *b = t.band(type);
            if (!b)
                continue;
            // Last drawn object on top wins.
            for (int i = int(t.objects.size()) - 1; i >= 0; --i) {
                const TfrObject &o = t.objects.at(i);
                if (o.band == type && objectRect(o, y).contains(e->position())) {
                    // Selecting by name relies on applyName keeping names unique.
                    m_form->selectObject(o.name);
                    return;
                }
            }
            // The strip excludes the gap below the band, so a click in a gap selects nothing.
            if (QRectF(0, y, width(), b->height * kViewScale).contains(e->position())) {
                m_form->selectBand(type);
                return;
            }
            y += (b->height + 4) * kViewScale;
        }
    }

private:
    // An object's millimetre position is relative to its band's top-left corner, which sits to the
    // right of the label column.
    static QRectF objectRect(const TfrObject &o, double bandTop)
    {
        return QRectF(kLabelWidth + o.left * kViewScale, bandTop + o.top * kViewScale,
                      o.width * kViewScale, o.height * kViewScale);
    }
    TfrDesignerForm *m_form;
};

TfrDesignerForm::TfrDesignerForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frDesignerForm"));
    setWindowTitle(QStringLiteral("报表设计"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1100, 700);
    buildUi();
}

void TfrDesignerForm::buildUi()
{
    // Keyboard tracking is off, so valueChanged fires on a step or when typing ends, not for every
    // keystroke; otherwise half-typed numbers would be written into the template.
    auto spin = [this](const char *name, double min, double max, double step) {
        auto *s = new QDoubleSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setDecimals(2);
        s->setRange(min, max);
        s->setSingleStep(step);
        s->setKeyboardTracking(false);
        return s;
    };

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("ObjectTree"));
    m_tree->setHeaderLabel(QStringLiteral("带区和对象"));
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { currentItemChanged(item); });

    // Object editor.
    auto *objectPage = new QWidget(this);
    auto *of = new QFormLayout(objectPage);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    connect(m_name, &QLineEdit::editingFinished, this, &TfrDesignerForm::applyName);
    of->addRow(QStringLiteral("名称"), m_name);
    m_bandBox = new QComboBox(this);
    m_bandBox->setObjectName(QStringLiteral("BandBox"));
    for (TfrBandType type : AllBandTypes())
        m_bandBox->addItem(BandTypeName(type), int(type));
    of->addRow(QStringLiteral("带区"), m_bandBox);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TextEdit"));
    m_text->setFixedHeight(90);
    of->addRow(QStringLiteral("文本"), m_text);
    m_left = spin("LeftSpin", -1000, 2000, 0.5);
    m_top = spin("TopSpin", -1000, 2000, 0.5);
    m_width = spin("WidthSpin", 0, 2000, 0.5);
    m_height = spin("HeightSpin", 0, 2000, 0.5);
    of->addRow(QStringLiteral("左(毫米)"), m_left);
    of->addRow(QStringLiteral("上(毫米)"), m_top);
    of->addRow(QStringLiteral("宽(毫米)"), m_width);
    of->addRow(QStringLiteral("高(毫米)"), m_height);
    m_fontSize = spin("FontSizeSpin", 1, 200, 1);
    of->addRow(QStringLiteral("字号"), m_fontSize);
    m_bold = new QCheckBox(QStringLiteral("粗体"), this);
    m_bold->setObjectName(QStringLiteral("BoldBox"));
    of->addRow(QString(), m_bold);
    m_align = new QComboBox(this);
    m_align->setObjectName(QStringLiteral("AlignBox"));
    m_align->addItems({QStringLiteral("左对齐"), QStringLiteral("居中"), QStringLiteral("右对齐")});
    of->addRow(QStringLiteral("对齐"), m_align);
    m_frame = new QCheckBox(QStringLiteral("边框"), this);
    m_frame->setObjectName(QStringLiteral("FrameBox"));
    of->addRow(QString(), m_frame);
    m_format = new QLineEdit(this);
    m_format->setObjectName(QStringLiteral("FormatEdit"));
    m_format->setPlaceholderText(QStringLiteral("0.##"));
    of->addRow(QStringLiteral("数字格式"), m_format);

    // Every object editor feeds objectEdited, which re-reads the whole form, so a change to one
    // field writes all of them.
    connect(m_bandBox, &QComboBox::currentIndexChanged, this, &TfrDesignerForm::objectEdited);
    connect(m_text, &QPlainTextEdit::textChanged, this, &TfrDesignerForm::objectEdited);
    for (QDoubleSpinBox *s : {m_left, m_top, m_width, m_height, m_fontSize})
        connect(s, &QDoubleSpinBox::valueChanged, this, &TfrDesignerForm::objectEdited);
    connect(m_bold, &QCheckBox::toggled, this, &TfrDesignerForm::objectEdited);
    connect(m_frame, &QCheckBox::toggled, this, &TfrDesignerForm::objectEdited);
    connect(m_align, &QComboBox::currentIndexChanged, this, &TfrDesignerForm::objectEdited);
    // textEdited fires only for user edits, not for the setText in showSelection.
    connect(m_format, &QLineEdit::textEdited, this, &TfrDesignerForm::objectEdited);

    // Band editor.
    auto *bandPage = new QWidget(this);
    auto *bf = new QFormLayout(bandPage);
    m_bandHeight = spin("BandHeightSpin", 0, 2000, 0.5);
    bf->addRow(QStringLiteral("高(毫米)"), m_bandHeight);
    m_dataSet = new QLineEdit(this);
    m_dataSet->setObjectName(QStringLiteral("DataSetEdit"));
    bf->addRow(QStringLiteral("数据集"), m_dataSet);
    connect(m_bandHeight, &QDoubleSpinBox::valueChanged, this, &TfrDesignerForm::bandEdited);
    connect(m_dataSet, &QLineEdit::textEdited, this, &TfrDesignerForm::bandEdited);

    // The page order is 0 blank, 1 object, 2 band; showSelection switches pages by these indices.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(new QWidget(this));
    m_pages->addWidget(objectPage);
    m_pages->addWidget(bandPage);

    auto *addButton = new QPushButton(QStringLiteral("添加对象"), this);
    addButton->setObjectName(QStringLiteral("AddButton"));
    connect(addButton, &QPushButton::clicked, this, &TfrDesignerForm::addObject);
    m_deleteButton = new QPushButton(QStringLiteral("删除对象"), this);
    m_deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    connect(m_deleteButton, &QPushButton::clicked, this, &TfrDesignerForm::deleteObject);
    auto *saveButton = new QPushButton(QStringLiteral("保存"), this);
    saveButton->setObjectName(QStringLiteral("SaveButton"));
    connect(saveButton, &QPushButton::clicked, this, &TfrDesignerForm::save);
    auto *closeButton = new QPushButton(QStringLiteral("关闭"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    // Auto-default is off so that pressing Enter in a line edit does not also press Close or Save.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &TfrDesignerForm::reject);
    for (QPushButton *b : {addButton, m_deleteButton, saveButton})
        b->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);

    auto *left = new QWidget(this);
    auto *ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(m_tree, 1);
    ll->addWidget(m_pages);

    m_view = new TfrDesignView(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_view);

    auto *split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(scroll);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    // This must come after m_view is created, because rebuildTree calls relayout on it.
    rebuildTree();
}

// Loads into a local, so a failed load leaves the current template and file name untouched; on
// success the form is detached from any report.
bool TfrDesignerForm::openFile(const QString &path)
{
    TfrTemplate t;
    if (!t.load(path))
        return false;
    m_template = t;
    m_fileName = path;
    m_report = nullptr;
    m_modified = false;
    m_object = -1;
    rebuildTree();
    return true;
}

// report is dereferenced at once and kept, so save can copy the template back into it.
void TfrDesignerForm::openReport(TfrReport *report)
{
    m_report = report;
    m_template = report->reportTemplate();
    m_fileName = report->fileName();
    m_modified = false;
    m_object = -1;
    rebuildTree();
}

// A band is listed when the template defines it or any object sits on it. m_loading stays set
// while the tree is cleared and filled, so currentItemChanged ignores those changes. Object keys
// are indices into objects, so the tree must be rebuilt after any insertion, removal or band
// change.
void TfrDesignerForm::rebuildTree()
{
    m_loading = true;
    m_tree->clear();
    QTreeWidgetItem *current = nullptr;
    for (TfrBandType type : AllBandTypes()) {
        bool used = m_template.band(type) != nullptr;
        for (const TfrObject &o : m_template.objects)
            used = used || o.band == type;
        if (!used)
            continue;
        auto *bandItem = new QTreeWidgetItem(m_tree, {bandCaption(m_template, type)});
        bandItem->setData(0, KindRole, BandItem);
        bandItem->setData(0, KeyRole, int(type));
        // A band item is restored only when no object is selected.
        if (m_object < 0 && m_band == int(type))
            current = bandItem;
        for (int i = 0; i < m_template.objects.size(); ++i) {
            if (m_template.objects.at(i).band != type)
                continue;
            auto *item = new QTreeWidgetItem(bandItem, {m_template.objects.at(i).name});
            item->setData(0, KindRole, ObjectItem);
            item->setData(0, KeyRole, i);
            if (i == m_object)
                current = item;
        }
    }
    m_tree->expandAll();
    m_loading = false;
    // This runs after m_loading is cleared, so currentItemChanged sets the selection from the
    // item.
    m_tree->setCurrentItem(current);
    // After clear() the current item is already null, so setting null emits nothing and the
    // selection fields must be reset here.
    if (!current) {
        m_object = -1;
        m_band = -1;
    }
    showSelection();
    m_view->relayout();
}

// m_lastBand remembers the most recent band, so addObject still has a target after the selection
// is cleared.
void TfrDesignerForm::currentItemChanged(QTreeWidgetItem *item)
{
    if (m_loading)
        return;
    m_object = -1;
    m_band = -1;
    if (item && item->data(0, KindRole).toInt() == ObjectItem) {
        m_object = item->data(0, KeyRole).toInt();
        m_lastBand = m_template.objects.at(m_object).band;
    } else if (item) {
        m_band = item->data(0, KeyRole).toInt();
        m_lastBand = TfrBandType(m_band);
    }
    showSelection();
    m_view->update();
}

// m_loading stops the editors' signals while values are set. Otherwise setting the first field
// would call objectEdited and write the other fields' stale values into the object.
void TfrDesignerForm::showSelection()
{
    m_loading = true;
    m_deleteButton->setEnabled(m_object >= 0);
    if (m_object >= 0) {
        const TfrObject &o = m_template.objects.at(m_object);
        m_name->setText(o.name);
        m_bandBox->setCurrentIndex(m_bandBox->findData(int(o.band)));
        m_text->setPlainText(o.text);
        m_left->setValue(o.left);
        m_top->setValue(o.top);
        m_width->setValue(o.width);
        m_height->setValue(o.height);
        m_fontSize->setValue(o.fontSize);
        m_bold->setChecked(o.bold);
        // Assumes the alignment values follow the combo's list order: left, centre, right.
        m_align->setCurrentIndex(int(o.align));
        m_frame->setChecked(o.frame);
        m_format->setText(o.format);
        m_pages->setCurrentIndex(1);
    } else if (m_band >= 0 && m_template.band(TfrBandType(m_band))) {
        const TfrBand *b = m_template.band(TfrBandType(m_band));
        m_bandHeight->setValue(b->height);
        m_dataSet->setText(b->dataSet);
        // The dataset edit is disabled for band types that take no dataset.
        m_dataSet->setEnabled(BandTakesDataSet(b->type));
        m_pages->setCurrentIndex(2);
    } else {
        m_pages->setCurrentIndex(0);
    }
    m_loading = false;
}

// Looks up the index by name, then matches an item by both kind and index, because a band caption
// could equal an object name. Returns false when no such object or item exists.
bool TfrDesignerForm::selectObject(const QString &name)
{
    const int index = m_template.objectIndex(name);
    if (index < 0)
        return false;
    const auto items = m_tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem *item : items)
        if (item->data(0, KindRole).toInt() == ObjectItem && item->data(0, KeyRole).toInt() == index) {
            m_tree->setCurrentItem(item);
            return true;
        }
    return false;
}

// Only band items are top-level; returns false when the band is not listed.
bool TfrDesignerForm::selectBand(TfrBandType type)
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (item->data(0, KeyRole).toInt() == int(type)) {
            m_tree->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QString TfrDesignerForm::currentObjectName() const
{
    return m_object >= 0 ? m_template.objects.at(m_object).name : QString();
}

// Relayouts because heights or positions may have changed the drawing's size.
void TfrDesignerForm::setModified()
{
    m_modified = true;
    m_view->relayout();
}

// The trimmed name is rejected when it is empty, contains a bracket, or belongs to another object;
// the editor then gets the old name back. An unchanged name does not mark the template modified.
void TfrDesignerForm::applyName()
{
    if (m_loading || m_object < 0)
        return;
    TfrObject &o = m_template.objects[m_object];
    const QString name = m_name->text().trimmed();
    if (name == o.name)
        return;
    const int other = m_template.objectIndex(name);
    if (name.isEmpty() || name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']'))
        || (other >= 0 && other != m_object)) {
        Msg::Info(name.isEmpty() ? QStringLiteral("对象名称不能为空!") : QStringLiteral("对象名称无效或已存在!"));
        m_loading = true;
        m_name->setText(o.name);
        m_loading = false;
        return;
    }
    o.name = name;
    // The current item is this object's item; only its text changes, since the object's index
    // stays the same.
    if (QTreeWidgetItem *item = m_tree->currentItem())
        item->setText(0, name);
    setModified();
}

// Rebuilds the tree only when the band changed, since the item must move under another band. A
// rebuild on every change would reload the editors while the user types.
void TfrDesignerForm::objectEdited()
{
    if (m_loading || m_object < 0)
        return;
    TfrObject &o = m_template.objects[m_object];
    const TfrBandType oldBand = o.band;
    o.band = TfrBandType(m_bandBox->currentData().toInt());
    o.text = m_text->toPlainText();
    o.left = m_left->value();
    o.top = m_top->value();
    o.width = m_width->value();
    o.height = m_height->value();
    o.fontSize = m_fontSize->value();
    o.bold = m_bold->isChecked();
    o.align = TfrObject::Align(m_align->currentIndex());
    o.frame = m_frame->isChecked();
    o.format = m_format->text().trimmed();
    setModified();
    if (o.band != oldBand)
        rebuildTree();
}

// The dataset is written only for band types that take one, and the band's caption is updated in
// place.
void TfrDesignerForm::bandEdited()
{
    if (m_loading || m_band < 0)
        return;
    TfrBand *b = m_template.band(TfrBandType(m_band));
    if (!b)
        return;
    b->height = m_bandHeight->value();
    if (BandTakesDataSet(b->type))
        b->dataSet = m_dataSet->text().trimmed();
    if (QTreeWidgetItem *item = m_tree->currentItem())
        item->setText(0, bandCaption(m_template, b->type));
    setModified();
}

// Names of the form MemoN are counted; for example, Memo1, Memo7 and Title give Memo8. Numbers in
// gaps are not reused.
QString TfrDesignerForm::newObjectName() const
{
    static const QRegularExpression memo(QStringLiteral("^Memo(\\d+)$"));
    int highest = 0;
    for (const TfrObject &o : m_template.objects)
        if (const auto m = memo.match(o.name); m.hasMatch())
            highest = qMax(highest, m.captured(1).toInt());
    return QStringLiteral("Memo%1").arg(highest + 1);
}

// The band of the selected object, else the selected band, else the last band remembered
// (MasterData at first).
TfrBandType TfrDesignerForm::currentBandType() const
{
    if (m_object >= 0)
        return m_template.objects.at(m_object).band;
    if (m_band >= 0)
        return TfrBandType(m_band);
    return m_lastBand;
}

// A default object is appended at the end, so existing indices stay valid. Setting m_object before
// rebuildTree makes the new item the current one.
void TfrDesignerForm::addObject()
{
    TfrObject o;
    o.name = newObjectName();
    o.band = currentBandType();
    m_template.objects.append(o);
    m_object = int(m_template.objects.size()) - 1;
    m_band = -1;
    m_modified = true;
    rebuildTree();
}

// After deletion the object's band becomes the selection. If the band is then no longer listed (no
// band and no other objects), nothing is selected.
void TfrDesignerForm::deleteObject()
{
    if (m_object < 0)
        return;
    const TfrObject &o = m_template.objects.at(m_object);
    if (!Msg::Ask(QStringLiteral("真的要删除对象 %1 吗?").arg(o.name), Msg::ConfirmCaption))
        return;
    // o refers into the list, so its band is read before removeAt.
    m_band = int(o.band);
    m_template.objects.removeAt(m_object);
    m_object = -1;
    m_modified = true;
    rebuildTree();
}

// Returns false when the dialog is cancelled or writing fails, so reject can keep the window open.
bool TfrDesignerForm::save()
{
    // A name typed but not yet confirmed counts.
    applyName();
    // A template with no file name asks for one; the chosen name is kept even if the write then
    // fails.
    if (m_fileName.isEmpty()) {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存报表"), QString(),
                                                          QStringLiteral("报表文件(*.frf)"));
        if (path.isEmpty())
            return false;
        m_fileName = path;
    }
    if (!m_template.save(m_fileName)) {
        Msg::Info(QStringLiteral("保存报表文件失败!"));
        return false;
    }
    // The report gets the template only after a successful write.
    if (m_report)
        m_report->reportTemplate() = m_template;
    m_modified = false;
    return true;
}

// Asks only when modified. Answering no closes and discards the changes; answering yes closes only
// if the save succeeds.
void TfrDesignerForm::reject()
{
    if (m_modified && Msg::Ask(QStringLiteral("报表已修改,是否保存?"), Msg::ConfirmCaption) && !save())
        return;
    QDialog::reject();
}
