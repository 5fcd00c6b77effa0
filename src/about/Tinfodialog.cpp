#include "about/Tinfodialog.h"

namespace fitwerk {

Tinfodialog::Tinfodialog(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Infodialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
}

} // namespace fitwerk
