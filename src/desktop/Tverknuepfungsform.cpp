#include "desktop/Tverknuepfungsform.h"

namespace fitwerk {

Tverknuepfungsform::Tverknuepfungsform(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("verknuepfungsform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Verknüpfungen anlegen"));
}

} // namespace fitwerk
