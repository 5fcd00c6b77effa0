#pragma once

#include <QString>

#include <string>

class QTextDocument;

namespace fitwerk {

// The report as plain text: one line per paragraph, one line per table row with its
// cells separated by tabs, lines ended by CR LF.
QString Bericht_Als_Text(const QTextDocument& dokument);

// The save dialog's filters for a report, and the extension of each.
inline const QString Filter_Html = QStringLiteral("HTML (*.html *.htm)");
QString Filter_Text();

// Writes a report page (its bytes as the program writes them, ISO-8859-1) to `ziel`: as
// HTML unchanged, or as text in Windows-1252, the exclusion mark "√", which that code page
// lacks, written as "x". Raises EDateifehler when the file cannot be written.
void Bericht_Schreiben(const QString& ziel, const std::string& seite, bool html);

} // namespace fitwerk
