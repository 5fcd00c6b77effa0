#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace fitwerk {

// A path field with a browse button that opens the file dialog. The settings store keeps
// its path under the widget's object name; the inner line edit has no name of its own.
class Pfadeingabe final : public QWidget {
    Q_OBJECT

public:
    explicit Pfadeingabe(QWidget* eltern = nullptr);

    QString Pfad() const;
    void SetPfad(const QString& pfad);

    // Title and filter ("Text (*.ext);;...") of the file dialog.
    QString Titel;
    QString Filter;
    // The filter names carry their patterns already; the dialog shows the names alone.
    bool Nur_Filternamen = false;

    QLineEdit* Eingabe() const { return Feld; }
    QToolButton* Knopf() const { return Durchsuchen; }

    // Asks for a file; a chosen file becomes the path.
    void Waehlen();

signals:
    // The path changed, typed or set.
    void Geaendert(const QString& pfad);

private:
    QLineEdit* Feld;
    QToolButton* Durchsuchen;
};

} // namespace fitwerk
