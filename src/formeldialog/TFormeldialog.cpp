#include "formeldialog/TFormeldialog.h"

#include "base/Zahlformat.h"
#include "formula/Formel.h"
#include "formula/Modellkatalog.h"
#include "uikit/Rueckfragen.h"
#include "uikit/Zellen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fitwerk {

namespace {

// Numbers as the grid shows them: the locale's separator, the shortest digits that give
// the value back; an open bound is an empty cell.
QString Zahltext(double wert)
{
    return std::isfinite(wert) ? QString::fromStdString(Ini_Zahl(wert)) : QString();
}

QTableWidgetItem* Textzelle(const QString& text)
{
    auto* zelle = new QTableWidgetItem(text);
    zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return zelle;
}

} // namespace

TFormeldialog::TFormeldialog(const Formeleinstellung& einstellung, std::vector<double> x, std::vector<double> y,
                             QWidget* eltern)
    : QDialog(eltern), Modellwahl(new QComboBox(this)), Formelfeld(new QLineEdit(this)),
      Formelmeldung(new QLabel(this)), Parametertabelle(new QTableWidget(0, 5, this)),
      Okknopf(new QPushButton(QStringLiteral("OK"), this)),
      Abbrechenknopf(new QPushButton(tr("Abbrechen"), this)), X(std::move(x)), Y(std::move(y)),
      FEinstellung(einstellung)
{
    setObjectName(QStringLiteral("Formeldialog"));
    setWindowTitle(tr("Eigene Formel"));

    Modellwahl->setObjectName(QStringLiteral("Modellwahl"));
    Modellwahl->addItem(tr("Eigene Formel"));
    for (const Katalogmodell& modell : Modellkatalog())
        Modellwahl->addItem(QString::fromStdString(Katalogtitel(modell)));
    Modellwahl->setToolTip(tr("Ein Modell des Katalogs setzt seine Formel und Startwerte aus den Meßwerten ein"));

    Formelfeld->setObjectName(QStringLiteral("Formelfeld"));
    Formelfeld->setMinimumWidth(460);
    Formelfeld->setToolTip(tr("Operatoren + - * / ^, Klammern, Funktionen exp ln log10 sqrt abs sin "
                              "cos tan atan sinh cosh tanh, die Konstante pi"));
    Formelmeldung->setObjectName(QStringLiteral("Formelmeldung"));
    Formelmeldung->setWordWrap(true);

    Parametertabelle->setObjectName(QStringLiteral("Parametertabelle"));
    Parametertabelle->setHorizontalHeaderLabels({tr("Parameter"), tr("Startwert"),
                                                 tr("Untergrenze"), tr("Obergrenze"),
                                                 tr("fest")});
    Parametertabelle->verticalHeader()->hide();
    Parametertabelle->setWordWrap(false);
    Parametertabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Parametertabelle->horizontalHeader()->setSectionResizeMode(Fest_Spalte, QHeaderView::ResizeToContents);
    Parametertabelle->setToolTip(tr("Leere Grenzen sind offen; ein fester Parameter behält seinen Startwert"));
    Parametertabelle->setMinimumHeight(200);

    Okknopf->setObjectName(QStringLiteral("Okknopf"));
    Okknopf->setDefault(true);
    Abbrechenknopf->setObjectName(QStringLiteral("Abbrechenknopf"));
    Abbrechenknopf->setAutoDefault(false);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(Okknopf, QDialogButtonBox::AcceptRole);
    knoepfe->addButton(Abbrechenknopf, QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TFormeldialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TFormeldialog::reject);

    auto* formular = new QFormLayout;
    formular->addRow(tr("&Modell:"), Modellwahl);
    formular->addRow(QStringLiteral("&Y ="), Formelfeld);
    formular->addRow(QString(), Formelmeldung);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(Parametertabelle);
    layout->addWidget(knoepfe);

    std::vector<Zeile> zeilen;
    for (const Formelparameter& p : einstellung.Parameter)
        zeilen.push_back({QString::fromStdString(p.Name), Zahltext(p.Vorgabe.start), Zahltext(p.Vorgabe.unten),
                          Zahltext(p.Vorgabe.oben), p.Vorgabe.fest});
    Zeilen_Setzen(zeilen);
    Formelfeld->setText(QString::fromStdString(einstellung.Ausdruck));
    Formel_Geaendert();
    connect(Formelfeld, &QLineEdit::textChanged, this, &TFormeldialog::Formel_Geaendert);
    connect(Modellwahl, &QComboBox::activated, this, &TFormeldialog::Modell_Gewaehlt);
}

std::optional<Formeleinstellung> TFormeldialog::Abfragen(QWidget* eltern, const Formeleinstellung& einstellung,
                                                         std::vector<double> x, std::vector<double> y)
{
    TFormeldialog dialog(einstellung, std::move(x), std::move(y), eltern);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Einstellung();
}

void TFormeldialog::Modell_Gewaehlt(int index)
{
    if (index <= 0)
        return;
    const Formeleinstellung e =
        Katalogeinstellung(Modellkatalog().at(static_cast<std::size_t>(index - 1)), X, Y);
    std::vector<Zeile> zeilen;
    for (const Formelparameter& p : e.Parameter)
        zeilen.push_back({QString::fromStdString(p.Name), Zahltext(p.Vorgabe.start), {}, {}, false});
    Formelfeld->setText(QString::fromStdString(e.Ausdruck));
    Zeilen_Setzen(zeilen);
}

void TFormeldialog::Formel_Geaendert()
{
    const std::string text = Formelfeld->text().toStdString();
    // The combo names the catalogue model only while its formula stands unchanged.
    int modell = 0;
    for (std::size_t i = 0; i < Modellkatalog().size(); ++i)
        if (Modellkatalog()[i].formel == text)
            modell = static_cast<int>(i) + 1;
    Modellwahl->setCurrentIndex(modell);

    // An empty field is no fault yet: OK says what is missing.
    if (Formelfeld->text().trimmed().isEmpty()) {
        Meldung_Zeigen({});
        return;
    }
    std::vector<std::string> namen;
    try {
        namen = Formel::Lesen(text).Parameter();
        Meldung_Zeigen({});
    } catch (const EFormel& fehler) {
        // The table stays as it is while the formula is being typed.
        Meldung_Zeigen(QString::fromUtf8(fehler.what()));
        return;
    }
    const std::vector<Zeile> bisher = Zeilen();
    std::vector<Zeile> neu;
    for (const std::string& name : namen) {
        const QString qname = QString::fromStdString(name);
        const auto alt = std::find_if(bisher.begin(), bisher.end(), [&](const Zeile& z) { return z.Name == qname; });
        neu.push_back(alt != bisher.end() ? *alt : Zeile{qname, Zahltext(Parametervorgabe{}.start), {}, {}, false});
    }
    Zeilen_Setzen(neu);
}

void TFormeldialog::Meldung_Zeigen(const QString& fehler)
{
    FFormelfehler = fehler;
    if (fehler.isEmpty()) {
        Formelmeldung->setStyleSheet(QStringLiteral("color: #606060"));
        Formelmeldung->setText(tr("x ist die Variable, jeder andere Name ein Parameter; "
                                  "Zahlen mit Punkt: 2.5"));
    } else {
        Formelmeldung->setStyleSheet(QStringLiteral("color: #b00000"));
        Formelmeldung->setText(fehler);
    }
}

std::vector<TFormeldialog::Zeile> TFormeldialog::Zeilen() const
{
    std::vector<Zeile> zeilen;
    for (int r = 0; r < Parametertabelle->rowCount(); ++r)
        zeilen.push_back({Parametertabelle->item(r, Name_Spalte)->text(), Parametertabelle->item(r, Start_Spalte)->text(),
                          Parametertabelle->item(r, Unten_Spalte)->text(), Parametertabelle->item(r, Oben_Spalte)->text(),
                          Parametertabelle->item(r, Fest_Spalte)->checkState() == Qt::Checked});
    return zeilen;
}

void TFormeldialog::Zeilen_Setzen(const std::vector<Zeile>& zeilen)
{
    Parametertabelle->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < Parametertabelle->rowCount(); ++r) {
        const Zeile& z = zeilen[static_cast<std::size_t>(r)];
        auto* name = new QTableWidgetItem(z.Name);
        name->setFlags(Qt::ItemIsEnabled);
        Parametertabelle->setItem(r, Name_Spalte, name);
        Parametertabelle->setItem(r, Start_Spalte, Textzelle(z.Start));
        Parametertabelle->setItem(r, Unten_Spalte, Textzelle(z.Unten));
        Parametertabelle->setItem(r, Oben_Spalte, Textzelle(z.Oben));
        auto* fest = new QTableWidgetItem;
        fest->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        fest->setCheckState(z.Fest ? Qt::Checked : Qt::Unchecked);
        Parametertabelle->setItem(r, Fest_Spalte, fest);
    }
}

std::optional<Formeleinstellung> TFormeldialog::Lesen(QString& fehler) const
{
    Formeleinstellung e;
    e.Ausdruck = Formelfeld->text().toStdString();
    for (const Zeile& z : Zeilen()) {
        Formelparameter p;
        p.Name = z.Name.toStdString();
        p.Vorgabe.fest = z.Fest;
        // The message as a whole sentence for each cell, so a translation need not assemble it.
        const auto zahl = [&](const QString& text, const QString& fehlt, const QString& keine_zahl, double& wert) {
            if (Zelltext_Lesen(text.trimmed(), wert))
                return true;
            fehler = text.trimmed().isEmpty() ? fehlt.arg(z.Name) : keine_zahl.arg(z.Name, text.trimmed());
            return false;
        };
        // An empty bound is open.
        if (!zahl(z.Start, tr("Der Startwert von %1 fehlt."), tr("Der Startwert von %1 ist keine Zahl: „%2“."),
                  p.Vorgabe.start) ||
            (!z.Unten.trimmed().isEmpty() && !zahl(z.Unten, tr("Die Untergrenze von %1 fehlt."),
                                                   tr("Die Untergrenze von %1 ist keine Zahl: „%2“."), p.Vorgabe.unten)) ||
            (!z.Oben.trimmed().isEmpty() && !zahl(z.Oben, tr("Die Obergrenze von %1 fehlt."),
                                                  tr("Die Obergrenze von %1 ist keine Zahl: „%2“."), p.Vorgabe.oben)))
            return std::nullopt;
        e.Parameter.push_back(std::move(p));
    }
    return e;
}

void TFormeldialog::accept()
{
    Editor_Uebernehmen(*Parametertabelle);
    QString fehler;
    std::optional<Formeleinstellung> e;
    if (!FFormelfehler.isEmpty()) {
        fehler = FFormelfehler;
    } else if (e = Lesen(fehler); e) {
        fehler = QString::fromStdString(Einstellung_Pruefen(*e));
    }
    if (!fehler.isEmpty()) {
        Dialoge().Fehler(this, fehler);
        return;
    }
    FEinstellung = std::move(*e);
    QDialog::accept();
}

} // namespace fitwerk
