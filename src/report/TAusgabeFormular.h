#pragma once

#include <QWidget>

class QTextBrowser;

namespace fitwerk {

// The report viewer: shows the scratch report page.
class TAusgabeFormular final : public QWidget {
    Q_OBJECT

public:
    explicit TAusgabeFormular(QWidget* eltern = nullptr);

    // Opens the local HTML file, shows the window and brings it to the front.
    void Seite_Oeffnen(const QString& pfad);
    // Appends an HTML fragment to the end of the page shown, shows the window and brings it
    // to the front.
    void Anhaengen(const QString& html);

    QTextBrowser* WebBrowser1 = nullptr;
};

} // namespace fitwerk
