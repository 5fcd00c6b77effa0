#pragma once

#include "formula/Formeleinstellung.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace fitwerk {

// "Eigene Formel": the user picks a lab model of the catalogue or types Y = f(x), and sets
// per parameter the start value, optional bounds and whether it is held fixed. A model of
// the catalogue comes with start values read from the points; its formula then stands as
// an editable formula. Syntax errors show at once under the formula; OK refuses what
// cannot be fitted and stays open.
class TFormeldialog final : public QDialog {
    Q_OBJECT

public:
    // Columns of the parameter table.
    enum Spalte { Name_Spalte, Start_Spalte, Unten_Spalte, Oben_Spalte, Fest_Spalte };

    // einstellung: what stands in the dialog at first; x, y: the included points, for the
    // catalogue's start values.
    TFormeldialog(const Formeleinstellung& einstellung, std::vector<double> x, std::vector<double> y,
                  QWidget* eltern = nullptr);

    // Shows the dialog modally; the setting when the user leaves it with OK.
    static std::optional<Formeleinstellung> Abfragen(QWidget* eltern, const Formeleinstellung& einstellung,
                                                     std::vector<double> x, std::vector<double> y);

    // The setting as accepted with OK.
    [[nodiscard]] const Formeleinstellung& Einstellung() const { return FEinstellung; }

    // Checks what stands in the dialog; on a fault names it in an error box and stays open.
    void accept() override;

    QComboBox* Modellwahl = nullptr;
    QLineEdit* Formelfeld = nullptr;
    // The syntax error of the formula in red, or a grey note on how to write one.
    QLabel* Formelmeldung = nullptr;
    QTableWidget* Parametertabelle = nullptr;
    QPushButton* Okknopf = nullptr;
    QPushButton* Abbrechenknopf = nullptr;

private:
    // The texts of one row, kept as typed while the formula changes around them.
    struct Zeile {
        QString Name, Start, Unten, Oben;
        bool Fest = false;
    };

    void Modell_Gewaehlt(int index);
    // Shows the formula's syntax error, or the note when there is none.
    void Meldung_Zeigen(const QString& fehler);
    // Live check of the formula; a changed set of parameters rebuilds the table.
    void Formel_Geaendert();
    [[nodiscard]] std::vector<Zeile> Zeilen() const;
    void Zeilen_Setzen(const std::vector<Zeile>& zeilen);
    // The dialog's contents as a setting; the first number that cannot be read as a
    // German message instead.
    [[nodiscard]] std::optional<Formeleinstellung> Lesen(QString& fehler) const;

    std::vector<double> X;
    std::vector<double> Y;
    Formeleinstellung FEinstellung;
    QString FFormelfehler; // the syntax error of the formula as it stands, empty when there is none
};

} // namespace fitwerk
