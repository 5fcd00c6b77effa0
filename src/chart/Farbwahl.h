#pragma once

#include <QColor>
#include <QToolButton>

class QAction;

namespace fitwerk {

// A colour picker button: it shows the chosen colour, and its menu offers "No Color",
// "Automatic" (the colour the button was built with) and "Other Colors..." (the colour
// dialog). "No Color" is the transparent colour.
class Farbwahl final : public QToolButton {
    Q_OBJECT

public:
    Farbwahl(const char* name, const QColor& automatisch, QWidget* eltern);

    QColor Farbe() const { return FFarbe; }
    void SetFarbe(const QColor& farbe);
    QColor Automatisch() const { return FAutomatisch; }

    QAction* KeineFarbe = nullptr;
    QAction* AutomatischeFarbe = nullptr;
    QAction* AndereFarben = nullptr;

signals:
    void Geaendert(const QColor& farbe);

private:
    void Anzeigen();

    QColor FAutomatisch;
    QColor FFarbe;
};

} // namespace fitwerk
