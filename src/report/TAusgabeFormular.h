#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QMenuBar;
class QTextBrowser;

namespace fitwerk {

// The report viewer: shows the scratch report page, and saves, prints and copies it.
class TAusgabeFormular final : public QWidget {
    Q_OBJECT

public:
    explicit TAusgabeFormular(QWidget* eltern = nullptr);

    // Opens the local HTML file, shows the window and brings it to the front. With
    // `gezeigt`, the window shows that shortened copy of the page instead (a page of many
    // thousand rows would take the viewer minutes to lay out); saving writes the file.
    void Seite_Oeffnen(const QString& pfad, const QString& gezeigt = {});
    // The same without showing the window; a page put in place of another keeps the place
    // the reader had scrolled to.
    void Seite_Setzen(const QString& pfad, const QString& gezeigt = {});
    // No page any more (its data have gone): the window shows the note, and saving,
    // printing and copying have nothing to give.
    void Leeren(const QString& hinweis = {});
    [[nodiscard]] bool Seite_Da() const { return !Pfad.isEmpty(); }
    // Shows the window and brings it to the front.
    void Zeigen();
    // Appends an HTML fragment to the end of the page shown, shows the window and brings it
    // to the front. Without a page, Seitenquelle puts one in place first, so a fragment
    // never stands alone.
    void Anhaengen(const QString& html);
    std::function<void()> Seitenquelle;

    // The page shown, appended fragments included, as HTML or as text (a dialog offers
    // both); Ctrl+S.
    void Speichern_Unter();
    // The print dialog, which also writes PDF files; Ctrl+P.
    void Drucken();
    // The selection, or the whole page when nothing is selected; Ctrl+C.
    void Kopieren();

    QTextBrowser* WebBrowser1 = nullptr;
    QMenuBar* Menue = nullptr;

private:
    // A failure shows its German message, the window stays.
    void Ausfuehren(const std::function<void()>& befehl);

    // The page file and the fragments appended to it since, as the file's ISO-8859-1
    // bytes: what saving writes.
    std::string Quelle() const;
    QString Pfad;
    QString Fragmente;
    // The page as shown, without the fragments.
    QString Anzeige;
};

} // namespace fitwerk
