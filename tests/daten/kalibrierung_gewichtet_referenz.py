# Reference figures of the weighted calibration test (tests/calibration/Kalibrierung_test.cpp):
# exact rational sums, square roots in 50 digits, t quantiles of 4 degrees of freedom from
# their closed-form distribution function (SciPy's t.ppf is off by 1e-11 there). Run with python3.
from fractions import Fraction as F
from decimal import Decimal as D, getcontext
getcontext().prec = 50

def dec(f): return D(f.numerator) / D(f.denominator)

def t4(p):
    # F(t) = 1/2 + sinθ/2·(1 + cos²θ/2) with tanθ = t/2 for 4 degrees of freedom
    F_ = lambda t: D(1)/2 + t/(t*t+4).sqrt()/2*(1 + D(2)/(t*t+4))
    lo, hi = D(0), D(100)
    for _ in range(200):
        mid = (lo+hi)/2
        if F_(mid) < p: lo = mid
        else: hi = mid
    return lo

def rechne(x, y, w, gewicht_an, alpha=F(1,100), k=3, m=1, signale=()):
    n = len(x)
    W = sum(w)
    xm = sum(wi*xi for wi, xi in zip(w, x)) / W
    ym = sum(wi*yi for wi, yi in zip(w, y)) / W
    sxx = sum(wi*(xi-xm)**2 for wi, xi in zip(w, x))
    sxy = sum(wi*(xi-xm)*(yi-ym) for wi, xi, yi in zip(w, x, y))
    b = sxy/sxx; a = ym - b*xm
    chi2 = sum(wi*(yi-a-b*xi)**2 for wi, xi, yi in zip(w, x, y))
    f = n-2
    sw = (dec(chi2)/f).sqrt()
    assert f == 4
    t1 = t4(1-dec(alpha))
    t2 = t4(1-dec(alpha)/2)
    w0 = gewicht_an(F(0), a, b)
    s_y = sw / dec(w0).sqrt()
    s_x0 = s_y / abs(dec(b))
    xng = s_x0 * t1 * (D(1)/m + dec(w0/W) + dec(w0*xm*xm/sxx)).sqrt()
    # x_BG: smallest positive x = c*sqrt(1/(m w(x)) + 1/W + (x - xm)^2/sxx), by bisection
    c = D(k) * t2 * sw / abs(dec(b))
    def g(xx):
        fx = F(xx)
        return c * (1/(m*dec(gewicht_an(fx, a, b))) + 1/dec(W) + dec((fx-xm)**2/sxx)).sqrt() - xx
    lo = D(0); hi = D('1e-9')
    while g(hi) > 0: lo, hi = hi, hi*D('1.01')
    for _ in range(200):
        mid = (lo+hi)/2
        if g(mid) > 0: lo = mid
        else: hi = mid
    print("a", repr(float(a)), "b", repr(float(b)))
    print("s_y", float(s_y), "s_x0", float(s_x0), "x_NG", float(xng), "y_k", float(dec(a)+dec(b)*xng), "x_BG", float(lo))
    for y0 in signale:
        y0 = F(y0)
        x0 = (y0-a)/b
        w = gewicht_an(x0, a, b, y0)
        d = sw/abs(dec(b)) * t2 * (1/(m*dec(w)) + 1/dec(W) + dec((y0-ym)**2/(b*b*sxx))).sqrt()
        print("  y", float(y0), "x", float(x0), "delta", float(d))

x = [F(v) for v in [0, 2, 4, 6, 8, 10]]
y = [F(v) for v in ['0.009', '0.158', '0.301', '0.472', '0.577', '0.739']]
u = [F(v) for v in ['0.001', '0.004', '0.010', '0.013', '0.017', '0.022']]
def u_an(xx):
    if xx <= x[0]: return u[0]
    if xx >= x[-1]: return u[-1]
    for i in range(len(x)-1):
        if x[i] <= xx <= x[i+1]:
            return u[i] + (u[i+1]-u[i])*(xx-x[i])/(x[i+1]-x[i])
print("1/u2")
rechne(x, y, [1/(ui*ui) for ui in u], lambda xx, a, b, y0=None: 1/u_an(xx)**2, signale=['0.100', '0.600'])
print("1/y")
def w_y(xx, a, b, y0=None):
    return 1/(y0 if y0 is not None else a+b*xx)
rechne(x, y, [1/yi for yi in y], w_y, signale=['0.100', '0.600'])

# Mandel's test with weights: chi2 of the weighted line and of the weighted parabola
def mandel(x, y, w):
    n = len(x)
    W = sum(w); xm = sum(a*b for a, b in zip(w, x))/W; ym = sum(a*b for a, b in zip(w, y))/W
    sxx = sum(wi*(xi-xm)**2 for wi, xi in zip(w, x)); sxy = sum(wi*(xi-xm)*(yi-ym) for wi, xi, yi in zip(w, x, y))
    b = sxy/sxx; a = ym-b*xm
    chi_g = sum(wi*(yi-a-b*xi)**2 for wi, xi, yi in zip(w, x, y))
    # normal equations for c0 + c1 x + c2 x^2, exact
    M = [[sum(wi*xi**(i+j) for wi, xi in zip(w, x)) for j in range(3)] for i in range(3)]
    v = [sum(wi*yi*xi**i for wi, xi, yi in zip(w, x, y)) for i in range(3)]
    for i in range(3):
        for k in range(i+1, 3):
            f = M[k][i]/M[i][i]
            for j in range(3): M[k][j] -= f*M[i][j]
            v[k] -= f*v[i]
    c = [0, 0, 0]
    for i in (2, 1, 0):
        c[i] = (v[i]-sum(M[i][j]*c[j] for j in range(i+1, 3)))/M[i][i]
    chi_p = sum(wi*(yi-c[0]-c[1]*xi-c[2]*xi*xi)**2 for wi, xi, yi in zip(w, x, y))
    print("Mandel PW", float((chi_g-chi_p)/(chi_p/(n-3))))
mandel(x, y, [1/(ui*ui) for ui in u])
mandel(x, y, [1/yi for yi in y])
