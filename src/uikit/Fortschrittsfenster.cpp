#include "uikit/Fortschrittsfenster.h"

#include "uikit/Klartext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>

namespace fitwerk {

namespace {

// The bar counts in thousandths, whatever unit the task counts in.
constexpr int Teile = 1000;

} // namespace

int Fortschrittsfenster::Verzoegerung = 300;

Fortschrittsfenster::Fortschrittsfenster(QWidget* eltern, const QString& titel, const QString& text, long long groesse)
{
    if (groesse < Ab_Dateigroesse)
        return;
    Dialog = std::make_unique<QProgressDialog>(text, QCoreApplication::translate("Fortschrittsfenster", "Abbrechen"), 0, Teile, eltern);
    Dialog->setObjectName(QStringLiteral("Fortschritt"));
    // The text names the file as it is called.
    Dialog->setLabel(Klartext(new QLabel(text)));
    Dialog->setWindowTitle(titel);
    // Application-modal: no other window may change the document while the task runs.
    Dialog->setWindowModality(Qt::ApplicationModal);
    Dialog->setMinimumDuration(Verzoegerung);
    Dialog->setAutoClose(false);
    Dialog->setAutoReset(false);
    Dialog->setValue(0);
}

Fortschrittsfenster::~Fortschrittsfenster() = default;

Fortschritt Fortschrittsfenster::Melder()
{
    if (!Dialog)
        return {};
    return [this](std::size_t erledigt, std::size_t gesamt) {
        // A modal progress window lets events through on each new value.
        Dialog->setValue(gesamt == 0 ? Teile : static_cast<int>(static_cast<double>(erledigt) / gesamt * Teile));
        return !Dialog->wasCanceled();
    };
}

} // namespace fitwerk
