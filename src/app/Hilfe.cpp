#include "app/Hilfe.h"

namespace fitwerk {

void Hilfe_Zeigen(QWidget*, int) {}

} // namespace fitwerk
