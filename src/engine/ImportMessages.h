#pragma once
// The messages every spreadsheet import shares: the imports of persons,
// partners and goods (reference/MasterImport.h) and the line imports of the
// documents (engine/ImportedLines.h).
#include <QString>

namespace ImportMsg {
inline const QString EmptyPath = QStringLiteral("文件所在路径不能为空!");
inline const QString FileMissing = QStringLiteral("路径所指向的文件不存在!");
inline const QString NotSpreadsheet = QStringLiteral("路径所指向的文件不是Excel表!");
inline const QString Succeeded = QStringLiteral("数据导入成功!");
inline const QString Failed = QStringLiteral("导入数据时出现错误!");
inline const QString AdminCode = QStringLiteral("管理员的编号为00000,为了不重复,人员编号不能为00000!");
inline const QString StopRow = QStringLiteral("记录数");
} // namespace ImportMsg
