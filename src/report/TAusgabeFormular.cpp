#include "report/TAusgabeFormular.h"

#include <QTextBrowser>

namespace fitwerk {

TAusgabeFormular::TAusgabeFormular(QWidget* eltern) : QWidget(eltern, Qt::Window), WebBrowser1(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("AusgabeFormular"));
    setWindowTitle(QStringLiteral("Ausgabe"));
}

void TAusgabeFormular::Seite_Oeffnen(const QString&) {}

} // namespace fitwerk
