#include "chart/Farbwahl.h"

#include "uikit/Rueckfragen.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace fitwerk {

Farbwahl::Farbwahl(const char* name, const QColor& automatisch, QWidget* eltern)
    : QToolButton(eltern), FAutomatisch(automatisch), FFarbe(automatisch)
{
    setObjectName(QLatin1String(name));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(28, 14));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menue = new QMenu(this);
    KeineFarbe = menue->addAction(QStringLiteral("No Color"));
    KeineFarbe->setObjectName(QStringLiteral("KeineFarbe"));
    AutomatischeFarbe = menue->addAction(QStringLiteral("Automatic"));
    AutomatischeFarbe->setObjectName(QStringLiteral("AutomatischeFarbe"));
    menue->addSeparator();
    AndereFarben = menue->addAction(QStringLiteral("Other Colors..."));
    AndereFarben->setObjectName(QStringLiteral("AndereFarben"));
    setMenu(menue);
    connect(KeineFarbe, &QAction::triggered, this, [this] { SetFarbe(QColor(Qt::transparent)); });
    connect(AutomatischeFarbe, &QAction::triggered, this, [this] { SetFarbe(FAutomatisch); });
    connect(AndereFarben, &QAction::triggered, this, [this] {
        const QColor start = FFarbe.isValid() && FFarbe.alpha() > 0 ? FFarbe : QColor(Qt::black);
        if (const auto farbe = Dialoge().Farbe(this, start))
            SetFarbe(*farbe);
    });
    Anzeigen();
}

void Farbwahl::SetFarbe(const QColor& farbe)
{
    FFarbe = farbe;
    Anzeigen();
    emit Geaendert(FFarbe);
}

// A swatch of the colour; no colour shows as a crossed-out box, the automatic one as
// grey with its name.
void Farbwahl::Anzeigen()
{
    const qreal dichte = devicePixelRatioF();
    QPixmap bild(iconSize() * dichte);
    bild.setDevicePixelRatio(dichte);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    const QRectF feld(0.5, 0.5, iconSize().width() - 1.0, iconSize().height() - 1.0);
    const bool keine = FFarbe.isValid() && FFarbe.alpha() == 0;
    if (FFarbe.isValid() && !keine)
        maler.fillRect(feld, FFarbe);
    maler.setPen(QPen(palette().color(QPalette::WindowText), 1));
    maler.drawRect(feld);
    if (keine)
        maler.drawLine(feld.bottomLeft(), feld.topRight());
    maler.end();
    setIcon(QIcon(bild));
    if (keine)
        setText(QStringLiteral("No Color"));
    else if (FFarbe == FAutomatisch)
        setText(QStringLiteral("Automatic"));
    else
        setText(FFarbe.name().toUpper());
}

} // namespace fitwerk
