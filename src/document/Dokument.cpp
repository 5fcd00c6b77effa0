#include "document/Dokument.h"

#include "base/Gleitkomma.h"
#include "data/Messdatei.h"
#include "regression/Modellarten.h"
#include "regression/Regressionsabschnitt.h"
#include "document/Datenaenderung.h"
#include "document/Modusaenderung.h"

#include <QUndoStack>

#include <exception>
#include <memory>
#include <utility>

namespace fitwerk {

Dokument::Dokument(QObject* eltern) : QObject(eltern), FDaten(Leere_Daten()), FVerlauf(new QUndoStack(this))
{
    connect(FVerlauf, &QUndoStack::cleanChanged, this, &Dokument::Geaendert);
    Anpassen();
}

Dokument::~Dokument()
{
    // The steps of the history refer to the document: they go before its members do, and
    // the views hear nothing of it.
    FVerlauf->blockSignals(true);
    delete FVerlauf;
}

TDaten Dokument::Leere_Daten()
{
    TDaten daten;
    daten.DimensionX = "[cm]";
    daten.DimensionY = "[m/s]";
    daten.Titel = "Messreihe";
    return daten;
}

bool Dokument::Offen() const
{
    return !FVerlauf->isClean();
}

void Dokument::Aendern(const QString& was, TDaten neu)
{
    auto schritt = std::make_unique<Datenaenderung>(*this, was, FDaten, neu, std::nullopt);
    if (!schritt->Leer())
        FVerlauf->push(schritt.release());
    else { // the views show the points afresh all the same (a grid in its own order sorts itself)
        ++FStand;
        Melden();
    }
}

void Dokument::Importieren(TDaten neu)
{
    FVerlauf->push(new Datenaenderung(*this, tr("CSV Import"), FDaten, neu, QString()));
}

QString Dokument::Modus_Setzen(int art, std::uint8_t polynomgrad)
{
    Modellvorgaben vorgaben = FRegression.Vorgaben();
    vorgaben.Polynomgrad = polynomgrad;
    return Modus_Setzen(art, vorgaben);
}

QString Dokument::Modus_Setzen(int art, const Modellvorgaben& vorgaben)
{
    const Modusaenderung::Wahl alt{FGewaehlt, FRegression.Vorgaben()};
    const Modusaenderung::Wahl neu{art, vorgaben};
    Modus_Anwenden(art, vorgaben);
    const QString meldung = FModellmeldung;
    if (!meldung.isEmpty() || !FAnpassungsfehler.isEmpty()) {
        // A model that refuses the data changes nothing: the previous fit comes back.
        const QString fehler = FAnpassungsfehler;
        Modus_Anwenden(alt.Art, alt.Vorgaben);
        Melden();
        if (!fehler.isEmpty())
            throw EGleitkomma(fehler.toStdString());
        return meldung;
    }
    // The same mode with the same choices is no step of the history; only what the kind
    // asks for counts as its choice.
    const Modellart* modellart = Modellart_Zu(art);
    const bool gleicher_grad = modellart == nullptr || !modellart->Mit_Grad ||
                               alt.Vorgaben.Polynomgrad == neu.Vorgaben.Polynomgrad;
    const bool gleiche_formel = modellart == nullptr || !modellart->Mit_Formel ||
                                alt.Vorgaben.Formel == neu.Vorgaben.Formel;
    const bool gleiche_gewichtung =
        alt.Vorgaben.Gewichte == neu.Vorgaben.Gewichte && alt.Vorgaben.Absolut == neu.Vorgaben.Absolut;
    if (alt.Art == neu.Art && gleicher_grad && gleiche_formel && gleiche_gewichtung) {
        Melden();
        return {};
    }
    FVerlauf->push(new Modusaenderung(*this, alt, neu));
    return {};
}

void Dokument::Neu()
{
    FVerlauf->clear();
    FDaten = Leere_Daten();
    FDateiname.clear();
    FDateistand = {};
    ++FStand;
    Anpassen();
    Melden();
}

QString Dokument::Laden(const QString& name, const Fortschritt& fortschritt, Lesebericht* bericht)
{
    TDaten daten;
    // Taken before the reading: a change while it runs is noticed at the next save.
    const Dateistand stand = Datei_Stand(name.toStdString());
    // The file is read once: the data set hands back the image of its other sections.
    const IniBild bild = daten.LoadfromFile(name.toStdString(), fortschritt, bericht);
    TRegression regression;
    regression.Setdaten(daten.Feld());
    QString fehler;
    QString meldung;
    try {
        meldung = QString::fromStdString(regression.Laden(bild));
    } catch (const std::exception& e) {
        fehler = QString::fromUtf8(e.what());
    }
    FVerlauf->clear();
    FDaten = std::move(daten);
    FRegression = std::move(regression);
    ++FStand;
    FDateiname = name;
    FDateistand = stand;
    FGewaehlt = FRegression.Mode();
    FAnpassungsfehler = fehler;
    FModellmeldung = meldung;
    Melden();
    return fehler;
}

void Dokument::Speichern(const QString& name)
{
    // One image, one write: a failure leaves the whole old file.
    const std::string datei = name.toStdString();
    IniBild bild = IniBild::Laden(datei);
    Messdatei_Daten_Schreiben(bild, FDaten);
    Regressionsabschnitt_Schreiben(bild, FRegression);
    bild.Speichern(datei);
    FDateistand = Datei_Stand(datei);
    FDateiname = name;
    if (FVerlauf->isClean())
        Melden();
    else
        FVerlauf->setClean();
}

bool Dokument::Fremd_Geaendert() const
{
    if (FDateiname.isEmpty())
        return false;
    const Dateistand jetzt = Datei_Stand(FDateiname.toStdString());
    return jetzt.Vorhanden && jetzt != FDateistand;
}

std::vector<Unkodierbar> Dokument::Unkodierbar_In(const QString& name) const
{
    return Messdatei_Unkodierbar(FDaten, Messdatei_Kodierung(name.toStdString()));
}

void Dokument::Punkte_Ersetzen(std::size_t anfang, std::size_t laenge, const Wertefeld& neu)
{
    if (laenge == neu.size()) {
        for (std::size_t i = 0; i < neu.size(); ++i)
            FDaten.SetPunkt(static_cast<int>(anfang + i), neu[i]);
    } else {
        const Wertefeld& alt = FDaten.Feld();
        Wertefeld ganz;
        ganz.reserve(alt.size() - laenge + neu.size());
        ganz.insert(ganz.end(), alt.begin(), alt.begin() + static_cast<std::ptrdiff_t>(anfang));
        ganz.insert(ganz.end(), neu.begin(), neu.end());
        ganz.insert(ganz.end(), alt.begin() + static_cast<std::ptrdiff_t>(anfang + laenge), alt.end());
        FDaten.SetAnzahl(static_cast<int>(ganz.size()));
        for (std::size_t i = anfang; i < ganz.size(); ++i)
            FDaten.SetPunkt(static_cast<int>(i), ganz[i]);
    }
    ++FStand;
    Anpassen();
}

void Dokument::Texte_Setzen(const std::string& x, const std::string& y, const std::string& titel)
{
    FDaten.DimensionX = x;
    FDaten.DimensionY = y;
    FDaten.Titel = titel;
}

void Dokument::Name_Setzen(const QString& name)
{
    FDateiname = name;
}

void Dokument::Modus_Anwenden(int art, const Modellvorgaben& vorgaben)
{
    FRegression.Vorgaben_Setzen(vorgaben);
    FGewaehlt = art;
    Berechnen(art);
}

void Dokument::Berechnen(int art)
{
    FAnpassungsfehler.clear();
    FModellmeldung.clear();
    try {
        FModellmeldung = QString::fromStdString(FRegression.Set_Regression(art));
    } catch (const std::exception& e) {
        FAnpassungsfehler = QString::fromUtf8(e.what());
    }
}

void Dokument::Anpassen()
{
    FRegression.Setdaten(FDaten.Feld());
    Berechnen(FRegression.Mode());
}

void Dokument::Melden()
{
    emit Geaendert();
}

} // namespace fitwerk
