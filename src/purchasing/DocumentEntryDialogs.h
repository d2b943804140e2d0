#pragma once
// Registers the new-document and edit dialogs of the kinds whose entry is
// complete (DocumentDialogs::setFactory, roles Add and Edit), so that their
// lists enable "添加&N" and "修改&E". Called once at start-up.
void RegisterDocumentEntryDialogs();
