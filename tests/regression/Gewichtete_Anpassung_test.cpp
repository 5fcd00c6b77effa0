#include "regression/TRegression.h"

#include "base/Gebietsschema.h"
#include "data/IniBild.h"
#include "regression/T_Faktor.h"
#include "report/Statustext.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace fitwerk {
namespace {

// Eight points whose scatter grows with the value, with standard uncertainties u.
const std::vector<double> X = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<double> Y = {2.3, 4.1, 7.9, 12.2, 19.8, 31.5, 50.1, 79.6};
const std::vector<double> U = {0.1, 0.2, 0.2, 0.5, 0.8, 1, 2, 4};

Wertefeld Punkte()
{
    Wertefeld p;
    for (std::size_t k = 0; k < X.size(); ++k)
        p.push_back(Werttyp{X[k], Y[k], false, U[k]});
    return p;
}

struct Referenz {
    Gewichtung Schema;
    int Modus;
    std::vector<double> Koeffizienten, Skaliert, Absolut;
    double Chi2;
};

// Computed by tests/daten/gewichtete_referenz.py (60-digit decimal arithmetic, normal
// equations of the weighted design matrix; for the transformed models that of their line).
const Referenz Referenzen[] = {
    {Gewichtung::U2, L_Regression, {-2.12999731865339114734e+00, 3.86241022849988135945e+00}, {1.51715728734634569541e+00, 7.88817458711518204595e-01}, {1.52492590657174797997e-01, 7.92856606482279513415e-02}, 5.93902263024058129304e+02},
    {Gewichtung::U2, Ln_Regression, {1.80198037733913696279e+00, 6.80487603133529184163e+00}, {1.36386279565714252371e+00, 2.23634378374632403208e+00}, {9.78070050205254448716e-02, 1.60375433937332445566e-01}, 1.16668252972319874061e+03},
    {Gewichtung::U2, E_Regression, {4.98211895602263588057e-01, 4.93145518605372978893e-01}, {7.14130122708553638500e-02, 1.48321504866814717072e-02}, {3.11989506507457138584e-02, 6.47987693507871918147e-03}, 3.14359059613580136272e+01},
    {Gewichtung::U2, P_Regression, {3.90341040478886680543e-01, 1.69541079381730264153e+00}, {2.45945223509075661106e-01, 1.69365412424824307580e-01}, {3.32148539612285714773e-02, 2.28727655675175223227e-02}, 3.28975337354686303115e+02},
    {Gewichtung::U2, I_Regression, {1.20681529979269779318e+01, -1.00890330781313330988e+01}, {3.59197390397327076528e+00, 4.30182489184919347736e+00}, {2.23627892915322978862e-01, 2.67821554936909400624e-01}, 1.54798109498360895486e+03},
    {Gewichtung::U2, Q_Regression, {3.17851704281366131966e+00, -1.96233588863276353642e+00, 1.14515990656804156345e+00}, {8.57019142513862575150e-01, 8.19498913792609084972e-01, 1.53550422463097829828e-01}, {2.73804546815581029140e-01, 2.61817405908429556849e-01, 4.90570183911259102838e-02}, 4.89857472980679133912e+01},
    {Gewichtung::U2, Poly_Regress, {-3.25453704309461022692e-01, 3.14229183040582960018e+00, -7.37461738011275680371e-01, 1.87485342736133847596e-01}, {1.09157358531667636470e+00, 1.50409203870854302210e+00, 5.36057089203740178007e-01, 5.27225519588276000937e-02}, {6.36310032121284341322e-01, 8.76779052129908254010e-01, 3.12483288564662398112e-01, 3.07335109439324655201e-02}, 1.17714099863340297958e+01},
    {Gewichtung::X, L_Regression, {-1.03827775432672009259e+01, 8.07117278739271171162e+00}, {5.46945904303388719114e+00, 1.50281816851596583540e+00}, {1.03137770708545839504e+00, 2.83386920829852451131e-01}, 1.68734744969748135190e+02},
    {Gewichtung::X, Ln_Regression, {-3.12618167187634643511e+00, 2.02215435577423612301e+01}, {7.31539504870274992498e+00, 6.68196676832028924053e+00}, {9.09854404877413758257e-01, 8.31071576712568704792e-01}, 3.87867163798982744538e+02},
    {Gewichtung::X, E_Regression, {6.05614679146737389104e-01, 4.72031395087596061799e-01}, {4.78100622990573903559e-02, 6.59733857098838451238e-03}, {1.50724251876996923061e-01, 2.07985280226477588228e-02}, 6.03703363861181063754e-01},
    {Gewichtung::X, P_Regression, {-6.31515169036987344953e-01, 2.37156514022600584113e+00}, {4.53676972499542641160e-01, 2.31774970609606972838e-01}, {2.10195467090446674874e-01, 1.07384882108403689749e-01}, 2.79510437745397588571e+01},
    {Gewichtung::X, I_Regression, {3.26169860531904234335e+01, -3.42392806617536606950e+01}, {1.12846466315750983966e+01, 1.70172041016912487521e+01}, {1.14272470211415266839e+00, 1.72322449455438730936e+00}, 5.85118658702267794069e+02},
    {Gewichtung::X, Q_Regression, {7.60449438202247218754e+00, -6.19245853397538770224e+00, 1.81172819689673625376e+00}, {2.89931602508066843527e+00, 1.92697602386327893065e+00, 2.37582144501060410491e-01}, {1.77371570882437001870e+00, 1.17886688256383664886e+00, 1.45345722298757501489e-01}, 1.33595888175494916794e+01},
    {Gewichtung::X, Poly_Regress, {-2.30515951161874754760e+00, 5.88430015566683550787e+00, -1.71753268065792674690e+00, 2.81236988690710620897e-01}, {1.40545280906301894852e+00, 1.52962709237960448050e+00, 4.26811867283076962210e-01, 3.36527566242961276299e-02}, {3.30419190235816895296e+00, 3.59612319935370816637e+00, 1.00342630262150445120e+00, 7.91169687185445946742e-02}, 7.23705714660815124795e-01},
    {Gewichtung::X2, L_Regression, {-5.71274713679538681532e+00, 6.48461335019402795865e+00}, {3.07702070303587715827e+00, 1.34451283681842781448e+00}, {1.28662879588263079356e+00, 5.62196065362080776850e-01}, 3.43167027488269695823e+01},
    {Gewichtung::X2, Ln_Regression, {7.41048489871888760305e-01, 1.36651275593927437058e+01}, {3.38695310991795306421e+00, 4.96089820937308179083e+00}, {9.65062735753416722773e-01, 1.41353536419280079173e+00}, 7.39023971857288586307e+01},
    {Gewichtung::X2, E_Regression, {5.25063379786186334997e-01, 4.83317435881037316125e-01}, {6.37732891364037463022e-02, 9.23028052464101161911e-03}, {2.69310855917985148000e-01, 3.89789327493726620033e-02}, 3.36450488377623424530e-01},
    {Gewichtung::X2, P_Regression, {8.12579805120555165310e-02, 1.99669745252524655221e+00}, {3.89908897263776588193e-01, 2.06773438064756676091e-01}, {3.12928214466860477039e-01, 1.65949644203693652544e-01}, 9.31511234290296030736e+00},
    {Gewichtung::X2, I_Regression, {2.21643672154324384849e+01, -2.08807702849570269166e+01}, {9.12588324066917522259e+00, 1.08438655849038028123e+01}, {2.19791693521615671969e+00, 2.61168318547543121255e+00}, 1.03437619143274105227e+02},
    {Gewichtung::X2, Q_Regression, {5.46721855387540589533e+00, -4.49763151566029684147e+00, 1.59645581437631101096e+00}, {1.76658023051309998053e+00, 1.51647017009840712198e+00, 2.11863163965624545781e-01}, {2.37032552213254010809e+00, 2.03473801282883393071e+00, 2.84269378810840855909e-01}, 2.77728693333568399382e+00},
    {Gewichtung::X2, Poly_Regress, {-1.30989566251898548188e+00, 4.67138581303626398977e+00, -1.36307572351574335379e+00, 2.52991299095723765067e-01}, {1.08041602603531816662e+00, 1.35300530352142067692e+00, 4.16246080913926064238e-01, 3.51664382409367579085e-02}, {4.84087113694515203122e+00, 6.06222433221890621979e+00, 1.86501642923324451040e+00, 1.57565411626123058619e-01}, 1.99248464172940620287e-01},
    {Gewichtung::Y, L_Regression, {-6.96462573565133702402e+00, 6.47464122818961129724e+00}, {3.85984841495446362458e+00, 1.36189705439815433863e+00}, {1.72245098862756829128e+00, 6.07744314172697586152e-01}, 3.01299216703847001497e+01},
    {Gewichtung::Y, Ln_Regression, {-7.61705028963126862251e-01, 1.40237343619409067230e+01}, {4.61446573284448735564e+00, 5.19646121071050348661e+00}, {1.40329822802625026057e+00, 1.58028799674325104441e+00}, 6.48775061097381637865e+01},
    {Gewichtung::Y, E_Regression, {5.71674825272321829317e-01, 4.77157033565265009667e-01}, {5.58690043082317663869e-02, 8.27291720543045852598e-03}, {2.83056656895409541885e-01, 4.19141940318530289988e-02}, 2.33747173092157617402e-01},
    {Gewichtung::Y, P_Regression, {-2.60010558241495159937e-01, 2.16137577800307978393e+00}, {3.96765947169350929880e-01, 2.12811244842116331633e-01}, {3.63794210719206589921e-01, 1.95126369593569742866e-01}, 7.13688117173475600197e+00},
    {Gewichtung::Y, I_Regression, {2.17389193872176811340e+01, -2.15611066462537408484e+01}, {8.47624690770644129145e+00, 1.17837960788524416245e+01}, {2.16242219534704549488e+00, 3.00622934463915569836e+00}, 9.21886526086838955507e+01},
    {Gewichtung::Y, Q_Regression, {5.91490244210759641419e+00, -4.63718888666836992485e+00, 1.59045423649587536197e+00}, {2.19185003356323848678e+00, 1.61092526293086590883e+00, 2.21649534029974143445e-01}, {3.00117388585256472666e+00, 2.20574708905092764510e+00, 3.03491928350925366242e-01}, 2.66691613804194949111e+00},
    {Gewichtung::Y, Poly_Regress, {-1.49853784353960328701e+00, 4.81398764844921078776e+00, -1.38192427166959674878e+00, 2.53007493964635510331e-01}, {1.24934226682806159836e+00, 1.43149301310316667823e+00, 4.28096053424982303515e-01, 3.59795357309347155206e-02}, {5.59301118682979314656e+00, 6.40845719282509307391e+00, 1.91648524140833242946e+00, 1.61071910542953361523e-01}, 1.99586646575347442800e-01},
    {Gewichtung::Y2, L_Regression, {-2.22372774233768222274e+00, 3.97818275246774843978e+00}, {1.54395817305943183761e+00, 9.01151545783454910321e-01}, {3.73558432607896406807e+00, 2.18032304798772802457e+00}, 1.02495600209504034162e+00},
    {Gewichtung::Y2, Ln_Regression, {1.80648674528119479454e+00, 6.71231382956373678894e+00}, {1.29653826166717611734e+00, 2.52051639649577463587e+00}, {2.24822663675163392227e+00, 4.37063237430758810831e+00}, 1.99545412365299301705e+00},
    {Gewichtung::Y2, E_Regression, {4.44637854058498371845e-01, 4.99494348885077765754e-01}, {6.27820028265047569427e-02, 1.24326891683636617941e-02}, {7.79193722473979555332e-01, 1.54303349962091912451e-01}, 3.89520835092010755951e-02},
    {Gewichtung::Y2, P_Regression, {4.45698611697508129126e-01, 1.69485936093824962612e+00}, {2.44903151349960518379e-01, 1.65487616616616123322e-01}, {7.95207946817316879695e-01, 5.37343301251937188745e-01}, 5.69086881606314931581e-01},
    {Gewichtung::Y2, I_Regression, {1.13064244138626683878e+01, -9.32029137993273693041e+00}, {4.06457387563026184552e+00, 4.69662674145241609835e+00}, {6.14072108027250873619e+00, 7.09562077597527540718e+00}, 2.62870923056472527435e+00},
    {Gewichtung::Y2, Q_Regression, {3.45190070253434910796e+00, -2.27745870317109977421e+00, 1.20691755371996700674e+00}, {9.65414160385270947451e-01, 9.47856732539136825899e-01, 1.73351152257290669345e-01}, {6.97315250590141832987e+00, 6.84633582244445015874e+00, 1.25210927223340418024e+00}, 9.58382790432812659009e-02},
    {Gewichtung::Y2, Poly_Regress, {-2.76743086169929722318e-02, 2.82209343244629051739e+00, -7.08827581079334301251e-01, 1.91708967879720859617e-01}, {8.74202013595782201349e-01, 1.19183259333188718010e+00, 4.25546266216374313718e-01, 4.18708157285751156329e-02}, {1.41089368671151831336e+01, 1.92352460346367841737e+01, 6.86798395646292458849e+00, 6.75762222577349080943e-01}, 1.53565980147257127864e-02},
};

class Gewichtete_Anpassung : public ::testing::TestWithParam<Referenz> {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }
};

// Coefficients, their standard errors with the covariance scaled by χ²/ν and unscaled, and
// χ² of each scheme and each weighted model kind; the interval is ± t·standard error.
TEST_P(Gewichtete_Anpassung, GegenReferenz)
{
    const Referenz& ref = GetParam();
    for (const bool absolut : {false, true}) {
        SCOPED_TRACE(absolut);
        TRegression r;
        Modellvorgaben v;
        v.Gewichte = ref.Schema;
        v.Absolut = absolut;
        v.Polynomgrad = 3;
        r.Vorgaben_Setzen(v);
        r.Setdaten(Punkte());
        ASSERT_EQ(r.Set_Regression(ref.Modus), "");
        const Modell& m = r.Aktuelles_Modell();
        EXPECT_TRUE(m.Gewichtet());
        EXPECT_NAHE_TOL(m.Chi2(), ref.Chi2, 1e-11, 0);
        EXPECT_EQ(m.Chi2_Freiheitsgrade(), static_cast<long long>(X.size() - ref.Koeffizienten.size()));
        const std::vector<Koeffizient> k = r.Koeffizienten();
        ASSERT_EQ(k.size(), ref.Koeffizienten.size());
        const std::vector<double>& se = absolut ? ref.Absolut : ref.Skaliert;
        for (std::size_t i = 0; i < k.size(); ++i) {
            SCOPED_TRACE(k[i].Name);
            EXPECT_NAHE_TOL(k[i].Wert, ref.Koeffizienten[i], 1e-11, 0);
            EXPECT_NAHE_TOL(k[i].Standardfehler, se[i], 1e-11, 0);
            EXPECT_NAHE_TOL(k[i].Obergrenze - k[i].Wert, k[i].Wert - k[i].Untergrenze, 1e-9, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemata, Gewichtete_Anpassung, ::testing::ValuesIn(Referenzen));

Modellvorgaben Formelvorgaben(const char* formel, std::vector<std::string> namen, Gewichtung g, bool absolut)
{
    Modellvorgaben v;
    v.Formel.Ausdruck = formel;
    for (std::string& name : namen)
        v.Formel.Parameter.push_back({std::move(name), {}});
    v.Gewichte = g;
    v.Absolut = absolut;
    return v;
}

// The own formula a + b*x weighted is the weighted straight line of the table above; the
// exponential formula a*exp(b*x) weighted by 1/u² is checked against Gauss-Newton in 60
// digits (the last lines of tests/daten/gewichtete_referenz.py).
TEST(Gewichtete_Formel, GeradeUndExponentialfunktion)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    for (const Referenz& ref : Referenzen) {
        if (ref.Modus != L_Regression)
            continue;
        for (const bool absolut : {false, true}) {
            TRegression r;
            r.Vorgaben_Setzen(Formelvorgaben("a + b*x", {"a", "b"}, ref.Schema, absolut));
            r.Setdaten(Punkte());
            ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
            const std::vector<Koeffizient> k = r.Koeffizienten();
            ASSERT_EQ(k.size(), 2u);
            const std::vector<double>& se = absolut ? ref.Absolut : ref.Skaliert;
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_NAHE_TOL(k[i].Wert, ref.Koeffizienten[i], 1e-10, 0);
                EXPECT_NAHE_TOL(k[i].Standardfehler, se[i], 1e-8, 0);
            }
            EXPECT_NAHE_TOL(r.Aktuelles_Modell().Chi2(), ref.Chi2, 1e-10, 0);
        }
    }
    const double wert[] = {1.60858208586078288427, 4.96453026443896050512e-01};
    const double skaliert[] = {1.11543366488925863034e-01, 1.42213263165519125664e-02};
    const double unskaliert[] = {4.80910349372463963302e-02, 6.13141168561717828794e-03};
    for (const bool absolut : {false, true}) {
        TRegression r;
        r.Vorgaben_Setzen(Formelvorgaben("a*exp(b*x)", {"a", "b"}, Gewichtung::U2, absolut));
        r.Setdaten(Punkte());
        ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
        const std::vector<Koeffizient> k = r.Koeffizienten();
        ASSERT_EQ(k.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NAHE_TOL(k[i].Wert, wert[i], 1e-10, 0);
            EXPECT_NAHE_TOL(k[i].Standardfehler, absolut ? unskaliert[i] : skaliert[i], 1e-8, 0);
        }
        EXPECT_NAHE_TOL(r.Aktuelles_Modell().Chi2(), 32.2782885222145665693, 1e-10, 0);
    }
}

// The band of the line weighted by 1/u² at X = 4.5, where u is interpolated between its
// neighbours (0.5 at 4, 0.8 at 5): half-width t·s·√(1/w0 + 1/Σw + (x − x̄w)²/Sxx), s = 1 for
// absolute weights; the weighted R² 1 − χ²/Σw(y − ȳw)². References: the last lines of
// tests/daten/gewichtete_referenz.py.
TEST(Gewichtete_Gerade, BandUndBestimmtheit)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    for (const bool absolut : {false, true}) {
        TRegression r;
        Modellvorgaben v;
        v.Gewichte = Gewichtung::U2;
        v.Absolut = absolut;
        r.Vorgaben_Setzen(v);
        r.Setdaten(Punkte());
        ASSERT_EQ(r.Set_Regression(L_Regression), "");
        const double t = T_Faktor(1, 6);
        const double halb = t * (absolut ? 6.93067062192785021679e-01 : 6.89536284677208310967);
        const std::optional<Bandgrenzen> band = r.Band(4.5, 1);
        ASSERT_TRUE(band);
        EXPECT_NAHE_TOL(band->Oben, 15.2508487095960738600 + halb, 1e-12, 0);
        EXPECT_NAHE_TOL(band->Unten, 15.2508487095960738600 - halb, 1e-12, 0);
        EXPECT_NAHE_TOL(r.R2(), 7.99835093889915471621e-01, 1e-12, 0);
        EXPECT_NAHE_TOL(r.R2_Y(), 7.99835093889915471621e-01, 1e-12, 0);
        // The covariance with the weights normalised to sum n (exact fractions): in the units
        // of X·Y, not scaled by the size of the weights.
        EXPECT_NAHE_TOL(r.Korrelation(), 4.476177584482786, 1e-12, 0);
    }
}

// The parabola weighted by 1/y² takes the weight at a new X from its own curve,
// w0 = 1/F(x)²: at X = 4.5 the half-width is t·s·√(F(x)² + φᵀ(XᵀWX)⁻¹φ).
TEST(Gewichtete_Parabel, BandMitGewichtAusDerKurve)
{
    TRegression r;
    Modellvorgaben v;
    v.Gewichte = Gewichtung::Y2;
    r.Vorgaben_Setzen(v);
    r.Setdaten(Punkte());
    ASSERT_EQ(r.Set_Regression(Q_Regression), "");
    const double mitte = 17.6434170010937307893;
    const double halb = T_Faktor(1, 5) * 2.63638887568569790787;
    const std::optional<Bandgrenzen> band = r.Band(4.5, 1);
    ASSERT_TRUE(band);
    EXPECT_NAHE_TOL(r.Funktion(4.5), mitte, 1e-12, 0);
    EXPECT_NAHE_TOL(band->Oben, mitte + halb, 1e-11, 0);
    EXPECT_NAHE_TOL(band->Unten, mitte - halb, 1e-11, 0);
}

// A scheme that cannot weight the included points refuses the fit with its reason and
// leaves the fit before; spline and Newton polynomial fit as they are, unweighted.
TEST(Gewichtete_Gerade, AblehnungUndUngewichteteModelle)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    Wertefeld ohne_u = Punkte();
    for (Werttyp& p : ohne_u)
        p = Werttyp{p.X, p.Y, false, 0.0};
    TRegression r;
    r.Setdaten(ohne_u);
    ASSERT_EQ(r.Set_Regression(L_Regression), "");
    const double b = r.B();
    Modellvorgaben v;
    v.Gewichte = Gewichtung::U2;
    r.Vorgaben_Setzen(v);
    EXPECT_EQ(r.Set_Regression(Q_Regression),
              "Die Gewichtung 1/u² braucht für jeden einbezogenen Punkt eine Messunsicherheit u(Y) (und ein "
              "endliches Gewicht).");
    EXPECT_EQ(r.Aktuelles_Modell().Modus(), L_Regression);
    EXPECT_EQ(r.B(), b);

    // An excluded point without u does not count.
    Wertefeld punkte = Punkte();
    punkte.push_back(Werttyp{9, 100, true, 0.0});
    r.Setdaten(punkte);
    EXPECT_EQ(r.Set_Regression(Spline_Regression), "");
    EXPECT_FALSE(r.Aktuelles_Modell().Gewichtet());
    EXPECT_EQ(Gewichtungstext(r), "1/u² (nicht angewandt: dieses Modell wird ungewichtet angepasst)");
    EXPECT_EQ(r.Set_Regression(L_Regression), "");
    EXPECT_EQ(Gewichtungstext(r), "1/u²");
    EXPECT_NE(Statustext(r).find(" – Gewichtung 1/u²"), std::string::npos) << Statustext(r);
}

// The weighting travels in the section "Regression" of the file, and only when it is set.
TEST(Gewichtete_Gerade, Datei)
{
    TRegression r;
    r.Setdaten(Punkte());
    r.Set_Regression(L_Regression);
    IniBild bild;
    r.Vorgaben_Schreiben(bild);
    EXPECT_FALSE(bild.Wert_Vorhanden("Regression", "Gewichtung"));
    EXPECT_FALSE(bild.Wert_Vorhanden("Regression", "Absolut"));
    Modellvorgaben v = r.Vorgaben();
    v.Gewichte = Gewichtung::Y2;
    v.Absolut = true;
    r.Vorgaben_Setzen(v);
    r.Vorgaben_Schreiben(bild);
    EXPECT_EQ(bild.Lesen("Regression", "Gewichtung", ""), "1/y2");
    EXPECT_EQ(bild.Lesen("Regression", "Absolut", ""), "1");
    TRegression gelesen;
    EXPECT_EQ(gelesen.Vorgaben_Lesen(bild), L_Regression);
    EXPECT_EQ(gelesen.Vorgaben().Gewichte, Gewichtung::Y2);
    EXPECT_TRUE(gelesen.Vorgaben().Absolut);
    // A key no scheme has reads as no weighting.
    bild.Schreiben("Regression", "Gewichtung", "1/z");
    gelesen.Vorgaben_Lesen(bild);
    EXPECT_EQ(gelesen.Vorgaben().Gewichte, Gewichtung::Keine);
    EXPECT_FALSE(gelesen.Vorgaben().Absolut);
}

} // namespace
} // namespace fitwerk
