#pragma once
// Page tabs drawn as flat buttons: no frame around the pages and no line
// under the tabs; the current tab is drawn as a pressed button, the others
// flat, showing only their captions. Switching pages (click, keys) and the
// captions are the tab widget's own.
class QTabWidget;

void SetFlatButtonTabs(QTabWidget *tabs);
