/*
 * Checks the matrix, vector and culling functions against values worked out by hand. Most tests
 * are tables: a _data method fills rows and the method of the same name runs once for each row.
 * Products of small integers are compared exactly, while inverses and rotations go through near()
 * with a tolerance. Together the rows pin down the conventions that callers depend on: the storage
 * order, the order of multiplication, the direction of rotation and a view along +Z.
 */
#include "velkortest.h"

#include "engine3d/bbox3f.h"
#include "engine3d/matrix4f.h"

#include <cmath>

using namespace oxel;

// QFETCH and addColumn need these types known to Qt's meta-type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(oxel::matrix4f)
Q_DECLARE_METATYPE(oxel::vector4f)
Q_DECLARE_METATYPE(oxel::bbox3f)

namespace {

// Fills m in storage order, so a matrix reads here as it is written on paper, with a translation
// in elements 3, 7 and 11. Pass exactly 16 values, because the list's length decides how many
// elements are written.
matrix4f rows(std::initializer_list<float> v)
{
    matrix4f m;
    int i = 0;
    for (float f : v)
        m.m[i++] = f;
    return m;
}

// The tolerance is absolute and applies to each element, which suits the small values used in
// these tables.
bool near(const matrix4f &a, const matrix4f &b, float eps = 1e-5f)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > eps)
            return false;
    return true;
}

bool near(const vector4f &a, const vector4f &b, float eps = 1e-5f)
{
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps
           && std::fabs(a.z - b.z) <= eps && std::fabs(a.w - b.w) <= eps;
}

// Gives a failing check a readable matrix, with a semicolon after every fourth element to mark the
// row.
QByteArray dump(const matrix4f &m)
{
    QByteArray s;
    for (int i = 0; i < 16; ++i)
        s += QByteArray::number(m.m[i]) + (i % 4 == 3 ? "; " : " ");
    return s;
}

const float halfPi = float(M_PI / 2);

} // namespace

class TestEngineMaths : public QObject
{
    Q_OBJECT

private slots:
    void products_data()
    {
        QTest::addColumn<matrix4f>("a");
        QTest::addColumn<matrix4f>("b");
        QTest::addColumn<matrix4f>("expected");
        const matrix4f a = rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        const matrix4f b = rows({2, 0, 0, 1, 0, 1, 0, 2, 0, 0, 3, 3, 1, 0, 0, 1});
        // The first element is 1*2 + 2*0 + 3*0 + 4*1 = 6 and the last is 13*1 + 14*2 + 15*3 + 16*1
        // = 102. Rows of a meet columns of b, so swapping the operands would fail.
        QTest::newRow("general") << a << b
                                 << rows({6, 2, 9, 18, 18, 6, 21, 46, 30, 10, 33, 74, 42, 14, 45,
                                          102});
        QTest::newRow("identity left") << identity() << a << a;
        QTest::newRow("identity right") << a << identity() << a;
        QTest::newRow("translations add")
            << translation(vector3f(1, 2, 3)) << translation(vector3f(4, 5, 6))
            << translation(vector3f(5, 7, 9));
        // T*S: scale acts first, then the translation
        QTest::newRow("T*S") << translation(vector3f(1, 2, 3)) << scaling(vector3f(2, 3, 4))
                             << rows({2, 0, 0, 1, 0, 3, 0, 2, 0, 0, 4, 3, 0, 0, 0, 1});
    }
    void products()
    {
        QFETCH(matrix4f, a);
        QFETCH(matrix4f, b);
        QFETCH(matrix4f, expected);
        // Exact comparison works because small whole numbers and their products have no rounding
        // error in float.
        QVERIFY2(multiply(a, b) == expected, dump(multiply(a, b)).constData());
        // written over its left operand the product is the same
        matrix4f over = a;
        over = multiply(over, b);
        QVERIFY(over == expected);
    }

    void inverses_data()
    {
        QTest::addColumn<matrix4f>("m");
        QTest::addColumn<matrix4f>("expected");
        QTest::newRow("translation")
            << translation(vector3f(1, 2, 3)) << translation(vector3f(-1, -2, -3));
        QTest::newRow("scaling") << scaling(vector3f(2, 4, 0.5f))
                                 << scaling(vector3f(0.5f, 0.25f, 2));
        // With nothing but zeros in the first column there is no pivot, and inverse() is expected
        // to answer with the identity.
        QTest::newRow("first column zero")
            << rows({0, 1, 2, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}) << identity();
        // (0,0) = 0 and (1,0) = 1: rows 0 and 1 exchange, the true inverse results
        QTest::newRow("row exchange") << rows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})
                                      << rows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        // Row 1 is twice row 0. The first column still has a pivot, but elimination leaves row 1
        // empty, so the failure shows only at the second column. The answer is again the identity.
        QTest::newRow("singular later") << rows({1, 2, 0, 0, 2, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})
                                        << identity();
        // Undoing a rotation followed by a translation takes the opposite steps in the opposite
        // order, hence the swapped factors in the expected value.
        const matrix4f r = multiply(translation(vector3f(3, -1, 2)), rotationY(0.7f));
        QTest::newRow("rigid") << r
                               << multiply(rotationY(-0.7f), translation(vector3f(-3, 1, -2)));
    }
    void inverses()
    {
        QFETCH(matrix4f, m);
        QFETCH(matrix4f, expected);
        QVERIFY2(near(inverse(m), expected), dump(inverse(m)).constData());
    }

    void transposes()
    {
        const matrix4f a = rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        QVERIFY(transpose(a) == rows({1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}));
        QVERIFY(transpose(transpose(a)) == a);
    }

    void pointTransforms_data()
    {
        QTest::addColumn<matrix4f>("m");
        QTest::addColumn<vector4f>("p");
        QTest::addColumn<vector4f>("expected");
        // These three rows fix the sign of a positive angle about each axis. The cosine of halfPi
        // is not quite zero in float, so the results are compared with near().
        QTest::newRow("rotY +Z to +X") << rotationY(halfPi) << vector4f(0, 0, 1, 1)
                                       << vector4f(1, 0, 0, 1);
        QTest::newRow("rotX +Z to -Y") << rotationX(halfPi) << vector4f(0, 0, 1, 1)
                                       << vector4f(0, -1, 0, 1);
        QTest::newRow("rotZ +X to +Y") << rotationZ(halfPi) << vector4f(1, 0, 0, 1)
                                       << vector4f(0, 1, 0, 1);
        QTest::newRow("translation moves points") << translation(vector3f(1, 2, 3))
                                                  << vector4f(1, 1, 1, 1) << vector4f(2, 3, 4, 1);
        // With w = 0 the translation column is multiplied by zero, and the vector passes through
        // unchanged.
        QTest::newRow("translation keeps directions") << translation(vector3f(1, 2, 3))
                                                      << vector4f(1, 1, 1, 0)
                                                      << vector4f(1, 1, 1, 0);
    }
    void pointTransforms()
    {
        QFETCH(matrix4f, m);
        QFETCH(vector4f, p);
        QFETCH(vector4f, expected);
        QVERIFY(near(transformPoint(m, p), expected));
    }

    void perspectiveDepth()
    {
        const matrix4f p = perspective(0.6058038f, 4.0f / 3.0f, 0.01f, 300.0f);
        const vector4f n = transformPoint(p, vector4f(0, 0, 0.01f, 1));
        const vector4f f = transformPoint(p, vector4f(0, 0, 300.0f, 1));
        // After division by w, the near distance 0.01 maps to -1 and the far distance 300 to +1.
        QVERIFY(std::fabs(n.z / n.w + 1.0f) < 1e-3f);
        QVERIFY(std::fabs(f.z / f.w - 1.0f) < 1e-3f);
        // A point behind the eye gets a negative w, which shows that the view looks along +Z.
        QVERIFY(transformPoint(p, vector4f(0, 0, -1, 1)).w < 0);
        // the aspect divides x only
        const float fy = 1.0f / std::tan(0.6058038f * 0.5f);
        // The angle is the full vertical one: element 5 is one over the tangent of its half.
        QCOMPARE(p.m[5], fy);
        QCOMPARE(p.m[0], fy / (4.0f / 3.0f));
    }

    void vectorOps()
    {
        QVERIFY(negated(vector3f(1, -2, 3)) == vector3f(-1, 2, -3));
        QVERIFY(negated(vector4f(1, -2, 3, 0)) == vector4f(-1, 2, -3, 0));
        const auto c = boxCorners(bbox3f(vector3f(0, 1, 2), vector3f(3, 4, 5)));
        // Each coordinate has two permitted values, which makes 2*2*2 = 8 combinations. Eight
        // different strings therefore mean that no corner is missing or repeated.
        QSet<QString> seen;
        for (const vector3f &v : c) {
            QVERIFY(v.x == 0 || v.x == 3);
            QVERIFY(v.y == 1 || v.y == 4);
            QVERIFY(v.z == 2 || v.z == 5);
            seen.insert(QString("%1 %2 %3").arg(v.x).arg(v.y).arg(v.z));
        }
        QCOMPARE(seen.size(), 8);
    }

    void culling_data()
    {
        QTest::addColumn<bbox3f>("box");
        QTest::addColumn<bool>("outside");
        // At depth 10 the view reaches about 10 * tan(0.45) = 4.8 to each side, so a box of +-1 is
        // well inside.
        QTest::newRow("in front") << bbox3f(vector3f(-1, -1, 9), vector3f(1, 1, 11)) << false;
        QTest::newRow("behind") << bbox3f(vector3f(-1, -1, -11), vector3f(1, 1, -9)) << true;
        QTest::newRow("far beyond 20000")
            << bbox3f(vector3f(-1, -1, 20001), vector3f(1, 1, 20010)) << true;
        QTest::newRow("straddles eye plane")
            << bbox3f(vector3f(-1, -1, -5), vector3f(1, 1, 5)) << false;
        // Half of the corners have a negative w. With m[0] about 2.07 and w equal to the depth, x
        // is about -828 at the nearest corners, below -w for both w = 5 and w = -5. All corners
        // are thus past the same plane.
        QTest::newRow("straddles eye plane but far left")
            << bbox3f(vector3f(-500, -1, -5), vector3f(-400, 1, 5)) << true;
        QTest::newRow("right of view") << bbox3f(vector3f(50, -1, 9), vector3f(60, 1, 11)) << true;
        QTest::newRow("above view") << bbox3f(vector3f(-1, 50, 9), vector3f(1, 60, 11)) << true;
        QTest::newRow("below view")
            << bbox3f(vector3f(-1, -60, 9), vector3f(1, -50, 11)) << true;
        // No corner of this box is in view, yet it must not be culled, because the corners do not
        // all lie beyond one and the same plane.
        QTest::newRow("encloses the view")
            << bbox3f(vector3f(-100, -100, 1), vector3f(100, 100, 100)) << false;
        // depth is not tested: beyond the far plane but within 20000 counts as inside
        QTest::newRow("beyond far plane") << bbox3f(vector3f(-1, -1, 400), vector3f(1, 1, 410))
                                          << false;
    }
    void culling()
    {
        QFETCH(bbox3f, box);
        QFETCH(bool, outside);
        const matrix4f mvp = perspective(0.9f, 1.0f, 0.1f, 300.0f);
        QCOMPARE(boxOutsideView(box, mvp), outside);
    }
};

VELKOR_TEST_MAIN(TestEngineMaths)
#include "tst_enginemaths.moc"
