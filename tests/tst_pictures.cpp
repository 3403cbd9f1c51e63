// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pictures: a window's background is decoded only as far as the window shows it, and
// the part must hold exactly the pixels of the whole picture there; a file is decoded once
// per window.
#include "testsupport.h"

#include "model/pictures.h"

#include <QTest>

using namespace kelora;

class tst_Pictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_pictures = Pictures(); }
    void partsHoldTheWholePicturesPixels_data();
    void partsHoldTheWholePicturesPixels();
    void partsAreShared();
    void unknownPicture();

private:
    Pictures m_pictures; // a window's pictures
};

void tst_Pictures::partsHoldTheWholePicturesPixels_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRect>("shown");
    QTest::addColumn<QSize>("size");
    // The portal window's client area over its 1600 x 1200 picture: the JPEG decoder stops
    // at the part's last row and column.
    QTest::newRow("jpeg background at the window's size")
        << "portal.window.picture" << QRect(0, 0, 986, 685) << QSize(986, 685);
    QTest::newRow("jpeg part away from the corner")
        << "about.window.picture" << QRect(37, 101, 300, 77) << QSize(300, 77);
    QTest::newRow("gif part") << "portal.Image5.picture" << QRect(16, 0, 986, 33) << QSize(986, 33);
    QTest::newRow("window larger than its picture")
        << "splash.window.picture" << QRect(0, 0, 2000, 2000) << QSize(600, 480);
    QTest::newRow("part reaching past the right and bottom edges")
        << "portal.window.picture" << QRect(1500, 1100, 300, 300) << QSize(100, 100);
}

void tst_Pictures::partsHoldTheWholePicturesPixels()
{
    QFETCH(QString, id);
    QFETCH(QRect, shown);
    QFETCH(QSize, size);
    const QByteArray latin1 = id.toLatin1();
    const QLatin1StringView assetId(latin1);
    const QImage part = m_pictures.picture(assetId, shown);
    QCOMPARE(part.size(), size);
    const QImage whole = m_pictures.picture(assetId);
    QCOMPARE(part.format(), whole.format());
    QCOMPARE(part, whole.copy(shown.intersected(whole.rect())));
}

void tst_Pictures::partsAreShared()
{
    const QLatin1StringView id("portal.window.picture");
    const QImage part = m_pictures.picture(id, QRect(0, 0, 986, 685));
    QCOMPARE(m_pictures.picture(id, QRect(0, 0, 986, 685)).cacheKey(), part.cacheKey());
    // A part that covers the whole picture is the whole picture, decoded once.
    const QImage whole = m_pictures.picture(id);
    QCOMPARE(m_pictures.picture(id, QRect(-10, -10, 5000, 5000)).cacheKey(), whole.cacheKey());
    QVERIFY(whole.cacheKey() != part.cacheKey());
    // Rows that name one file share it.
    QCOMPARE(m_pictures.picture(QLatin1StringView("about.Image1.picture")).cacheKey(),
             m_pictures.picture(QLatin1StringView("portal.Image1.picture")).cacheKey());
    // Another window decodes its own, and lets it go with itself.
    QVERIFY(Pictures().picture(id).cacheKey() != whole.cacheKey());
}

void tst_Pictures::unknownPicture()
{
    try {
        m_pictures.picture(QLatin1StringView("portal.Command16.picture"), QRect(0, 0, 10, 10));
        QFAIL("no error for an unknown picture");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number, ErrorNumber::InvalidPicture);
    }
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
