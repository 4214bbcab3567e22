// The image control: pictures drawn stretched, at any size; the memo, whose
// text area is made only when it is first shown.
#include "ui/controls/control.h"
#include "window/chargeimage.h"

#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

// Left half red, right half blue, and a green band across the bottom tenth.
QImage tableau(QSize taille, QImage::Format format)
{
    QImage image(taille, format);
    QPainter p(&image);
    p.fillRect(0, 0, taille.width() / 2, taille.height(), Qt::red);
    p.fillRect(taille.width() / 2, 0, taille.width() - taille.width() / 2, taille.height(), Qt::blue);
    p.fillRect(0, taille.height() * 9 / 10, taille.width(), taille.height() / 10, Qt::green);
    return image;
}

// A board on a large screen is far beyond what the shared pixmap cache
// takes: the control keeps it scaled itself, and draws it as it is at the
// size it was decoded at.
TEST(ImageControl, ALargePictureIsDrawnRightAtEverySizeWithoutTheSharedCache)
{
    QPixmapCache::clear();
    cq::ImageControl c;
    c.setPicture(tableau(QSize(1856, 3696), QImage::Format_RGB32));
    for (const QSize taille : { QSize(1820, 3625), QSize(900, 1792), QSize(1856, 3696) }) {
        SCOPED_TRACE(testing::Message() << taille.width() << " x " << taille.height());
        c.resize(taille);
        for (int fois = 0; fois < 2; ++fois) {
            const QImage vue = c.grab().toImage();
            ASSERT_EQ(vue.size(), taille);
            EXPECT_EQ(QColor(vue.pixel(taille.width() / 4, taille.height() / 2)), QColor(Qt::red));
            EXPECT_EQ(QColor(vue.pixel(taille.width() * 3 / 4, taille.height() / 2)), QColor(Qt::blue));
            EXPECT_EQ(QColor(vue.pixel(taille.width() / 2, taille.height() - 3)), QColor(Qt::green));
        }
    }
}

// Scaled ahead on a worker, a picture is drawn with the pixels the paint
// would have made itself: for a named picture shown by many controls at one
// size, for a proportional one, and for one whose control changed size in
// between.
TEST(ImageControl, APictureScaledAheadIsDrawnAsThePaintWouldHaveDrawnIt)
{
    const QImage source = tableau(QSize(227, 177), QImage::Format_ARGB32_Premultiplied);
    int decodages = 0;
    const auto nommee = [&](cq::ImageControl &c) {
        c.setPicture(QStringLiteral("bouton"), [&] {
            ++decodages;
            return source;
        });
    };
    QWidget parent;
    parent.resize(800, 600);
    std::vector<std::unique_ptr<cq::ImageControl>> controles;
    for (int i = 0; i < 3; ++i) {
        controles.push_back(std::make_unique<cq::ImageControl>(&parent));
        nommee(*controles.back());
        controles.back()->setGeometry(i * 210, 0, 201, 157);
    }
    auto proportionnel = std::make_unique<cq::ImageControl>(&parent);
    proportionnel->setPicture(source);
    proportionnel->setProportional(true);
    proportionnel->setGeometry(0, 200, 300, 150);
    auto redimensionne = std::make_unique<cq::ImageControl>(&parent);
    redimensionne->setPicture(source);
    redimensionne->setGeometry(0, 400, 100, 80);
    parent.show();

    // What a control beside them draws without being prepared, scaling itself.
    const auto attendu = [&](QSize taille, bool proportionnelle) {
        QPixmapCache::clear();
        cq::ImageControl temoin(&parent);
        temoin.setPicture(source);
        temoin.setProportional(proportionnelle);
        temoin.setGeometry(QRect(QPoint(400, 200), taille));
        temoin.show();
        return temoin.grab().toImage();
    };
    const QImage bouton = attendu(QSize(201, 157), false);
    const QImage large = attendu(QSize(300, 150), true);
    const QImage petit = attendu(QSize(120, 90), false);

    QPixmapCache::clear();
    for (auto &c : controles)
        c->prepareDessin();
    proportionnel->prepareDessin();
    redimensionne->prepareDessin();
    redimensionne->resize(120, 90);
    for (auto &c : controles)
        EXPECT_EQ(c->grab().toImage(), bouton);
    EXPECT_EQ(decodages, 3) << "each control takes its named picture once";
    EXPECT_EQ(proportionnel->grab().toImage(), large);
    EXPECT_EQ(redimensionne->grab().toImage(), petit);
    cq::ImageControl::oublieDessinsPrepares();
}

// An opaque picture over the whole control hides its parent there, so the
// parent is not painted under the board.
TEST(ImageControl, OnlyAnOpaquePictureFillingTheControlHidesWhatLiesBehind)
{
    cq::ImageControl c;
    c.setPicture(tableau(QSize(40, 40), QImage::Format_RGB32));
    EXPECT_TRUE(c.testAttribute(Qt::WA_OpaquePaintEvent));
    c.setProportional(true);
    EXPECT_FALSE(c.testAttribute(Qt::WA_OpaquePaintEvent));
    c.setProportional(false);
    c.setPicture(tableau(QSize(40, 40), QImage::Format_ARGB32_Premultiplied));
    EXPECT_FALSE(c.testAttribute(Qt::WA_OpaquePaintEvent));
    c.setPicture(tableau(QSize(40, 40), QImage::Format_RGB32));
    c.clearPicture();
    EXPECT_FALSE(c.testAttribute(Qt::WA_OpaquePaintEvent));
}

// The pictures a page will show once the window shows, named for their
// decoding ahead: those still waiting to be decoded, of the controls that
// will be visible, each name once.
TEST(ImageControl, APageNamesThePicturesItWillShowThatAreStillToDecode)
{
    QWidget fenetre;
    auto *page = new QWidget(&fenetre);
    auto *cachee = new QWidget(&fenetre);
    cachee->hide();
    const auto image = [](QWidget *parent, const QString &nom) {
        auto *c = new cq::ImageControl(parent);
        c->setPicture(nom, [] { return QImage(2, 2, QImage::Format_RGB32); });
        return c;
    };
    image(page, QStringLiteral("pion1a"));
    image(new QWidget(page), QStringLiteral("trou"));
    image(page, QStringLiteral("pion1a"));
    image(page, QStringLiteral("curseur"))->hide();
    image(cachee, QStringLiteral("drapeau1"));
    image(page, QStringLiteral("valider_normal"))->picture();
    auto *simple = new cq::ImageControl(page);
    simple->setPicture(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(cq::imagesAttendues(&fenetre), (QStringList { "pion1a", "trou" }));
    EXPECT_EQ(cq::imagesAttendues(cachee), QStringList {});
}

} // namespace

// Until it is shown the memo keeps its text, font size and bar itself, and
// answers the help page's layout as the text area will; once shown, the text
// area carries all of it, and takes what follows.
TEST(Memo, TakesItsTextAreaWhenFirstShownWithEverythingSetBefore)
{
    QWidget page;
    page.resize(400, 300);
    auto *memo = new cq::Memo(&page, QStringLiteral("MemoAide1"));
    memo->setGeometry(10, 10, 200, 120);
    const QString regles = QStringLiteral("Find the hidden code.\n\n") + QString(60, QLatin1Char('x'))
        + QStringLiteral(" a long line that wraps at the memo's width, word after word after word.");
    memo->setText(regles);
    memo->setPointSize(11);
    memo->setBarreVerticale(true);
    const int lignes = memo->nombreLignes(), client = memo->hauteurClient(), ligne = memo->hauteurLigne();
    EXPECT_EQ(memo->findChild<QPlainTextEdit *>(), nullptr) << "made before it is shown";
    EXPECT_GT(lignes, 3) << "wrapped lines count";

    page.show();
    const auto *zone = memo->findChild<QPlainTextEdit *>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isVisible());
    EXPECT_EQ(zone->toPlainText(), regles);
    EXPECT_EQ(zone->font().pointSize(), 11);
    EXPECT_EQ(zone->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(zone->geometry(), memo->rect());
    EXPECT_EQ(zone->document()->documentMargin(), QTextDocument().documentMargin());
    EXPECT_EQ(memo->nombreLignes(), lignes);
    EXPECT_EQ(memo->hauteurClient(), client);
    EXPECT_EQ(memo->hauteurLigne(), ligne);

    memo->setText(QStringLiteral("Another language."));
    memo->setPointSize(9);
    memo->setBarreVerticale(false);
    memo->resize(150, 90);
    EXPECT_EQ(zone->toPlainText(), QStringLiteral("Another language."));
    EXPECT_EQ(memo->text(), QStringLiteral("Another language."));
    EXPECT_EQ(zone->font().pointSize(), 9);
    EXPECT_EQ(zone->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(zone->geometry(), memo->rect());
    EXPECT_EQ(memo->findChildren<QPlainTextEdit *>().size(), 1) << "made once";
}
