// One picture of every shared control, as a build artefact (build/screenshots/widgets-gallery.png).

#include "config/InitSkin.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/ArrowWidget.h"
#include "widgets/BallWd.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/Button.h"
#include "widgets/ButtonV2.h"
#include "widgets/FocusButton.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/IconDropdown.h"
#include "widgets/IconRedPointButton.h"
#include "widgets/ImageButton.h"
#include "widgets/LSlider.h"
#include "widgets/LoadingWd.h"
#include "widgets/MenuButton.h"
#include "widgets/NetworkError.h"
#include "widgets/StdCheckIconButton.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdIconDropdownGray.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLineedit.h"
#include "widgets/StdLoading.h"
#include "widgets/StdWidget.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

class TestWidgetGallery : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase()
    {
        m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
        QVERIFY(InitSkin());
    }
    void gallery();

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Builds one page with a two-column grid, captions right-aligned in column 0 and each control in
// column 1, puts each control into a state worth seeing, then saves a single screenshot of the
// page and checks the file was written.
void TestWidgetGallery::gallery()
{
    QWidget page;
    page.setObjectName(QStringLiteral("gallery"));
    // The object-name selector keeps the light background on the page itself instead of cascading
    // into every child widget.
    page.setStyleSheet(QStringLiteral("QWidget#gallery { background: #FAFAFA; }"));
    auto *grid = new QGridLayout(&page);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    int row = 0;
    // add puts the caption and widget on the current row and advances row through the captured
    // reference; a height of 0 leaves the widget's own height, any positive value fixes it.
    const auto add = [&](const QString &name, QWidget *widget, int height = 0) {
        auto *caption = new QLabel(name, &page);
        caption->setStyleSheet(QStringLiteral("color: #585858; font-size: 12px;"));
        grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        if (height > 0) {
            widget->setFixedHeight(height);
        }
        grid->addWidget(widget, row, 1);
        ++row;
    };
    // Like solid() in the other tests but with a size, e.g. 12 for the dropdown icon and 20 for
    // its tail.
    const auto solid = [](const QColor &color, int size = 16) {
        QPixmap pixmap(size, size);
        pixmap.fill(color);
        return pixmap;
    };

    // Every control is parented to page, directly or through a holder widget, so the
    // stack-allocated page deletes them all when the test returns.
    auto *button = new Button(&page);
    button->setText(QStringLiteral("Button"));
    add(QStringLiteral("Button"), button);

    auto *painted = new ButtonV2(&page);
    painted->setBgColor(QColor(28, 141, 252, 180), QColor(28, 141, 252));
    painted->setBorderColor(QColor(20, 110, 220));
    painted->setRadius(6);
    add(QStringLiteral("ButtonV2"), painted, 32);

    auto *focusButton = new FocusButton(&page);
    focusButton->setText(QStringLiteral("FocusButton"));
    add(QStringLiteral("FocusButton"), focusButton);

    auto *dot = new IconRedPointButton(&page);
    dot->setFixedSize(32, 32);
    dot->setIcon(QIcon(solid(QColor(160, 160, 160))));
    // The red point covers the top-left 8x8 corner of the 32x32 button.
    dot->showRedPoint(true, QRect(0, 0, 8, 8));
    add(QStringLiteral("IconRedPointButton"), dot);

    auto *tabs = new QWidget(&page);
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    // Three tabs share a row and only "Music" is checked, so the picture shows the checked and
    // unchecked looks side by side.
    for (const QString &name : {QStringLiteral("All"), QStringLiteral("Music"), QStringLiteral("Video")}) {
        auto *tab = new ImageButton(tabs);
        tab->setText(name);
        tab->setChecked(name == QLatin1String("Music"));
        tabRow->addWidget(tab);
    }
    add(QStringLiteral("ImageButton"), tabs);

    auto *check = new StdCheckIconButton(&page);
    check->setText(QStringLiteral("Download subtitles"));
    check->setChecked(true);
    add(QStringLiteral("StdCheckIconButton"), check, 30);

    auto *hover = new StdIconHoverButton(&page);
    hover->setCheckable(true);
    hover->setNormalIcon(solid(QColor(120, 120, 120)));
    hover->setCheckedIcon(solid(QColor(28, 141, 252)));
    hover->setIcon(QIcon(solid(QColor(28, 141, 252))));
    hover->setFixedSize(32, 32);
    add(QStringLiteral("StdIconHoverButton"), hover);

    auto *menu = new QWidget(&page);
    auto *menuColumn = new QVBoxLayout(menu);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    menuColumn->setSpacing(0);
    // index picks each entry's state: 0 plain, 1 checked with 128 (which TestMenuButton expects to
    // show as "99+"), 2 unchecked with 7, so one column shows both badge forms and the checked
    // look.
    int index = 0;
    for (const QString &title : {QStringLiteral("Home"), QStringLiteral("Downloading"), QStringLiteral("Downloaded")}) {
        auto *entry = new MenuButton(menu);
        entry->setFixedSize(200, 40);
        entry->setTitle(title);
        // The normal and checked pixmaps differ (dark grey and white), so the checked entry
        // visibly switches its icon.
        entry->setIcon(solid(QColor(92, 92, 92), 16), solid(Qt::white, 16));
        entry->setTailIcon(solid(Qt::white, 14));
        // The badge rect starts at x 150 of the 200-wide entry, left of where TestMenuButton
        // expects the 14 px tail icon (x 181).
        entry->setNumberPosition(QRect(150, 13, 24, 14));
        menuColumn->addWidget(entry);
        if (index == 1) {
            entry->setChecked(true);
            entry->showNumber(128);
        } else if (index == 2) {
            entry->showNumber(7);
        }
        ++index;
    }
    add(QStringLiteral("MenuButton"), menu);

    auto *white = new IconDropdown(&page);
    white->addItem(QStringLiteral("1080P"));
    white->addItem(QStringLiteral("720P"));
    white->setIcon(solid(QColor(28, 141, 252), 12));
    add(QStringLiteral("IconDropdown"), white, 30);
    auto *plain = new StdIconDropdown(&page);
    // The 30 px left padding leaves room for the icon drawn before the text.
    plain->setStyleSheet(QStringLiteral("StdIconDropdown { border: 1px solid #C5C5C5; border-radius: 4px; "
                                        "padding-left: 30px; background: white; }"));
    plain->addItem(QStringLiteral("MP4"));
    plain->setIcon(solid(QColor(250, 160, 40)));
    plain->setTailIcon(solid(QColor(160, 160, 160), 20));
    add(QStringLiteral("StdIconDropdown"), plain, 30);
    auto *grey = new StdIconDropdownGray(&page);
    grey->addItem(QStringLiteral("English"));
    add(QStringLiteral("StdIconDropdownGray"), grey, 30);

    auto *focusEdit = new FocusLineEdit(&page);
    focusEdit->setPlaceholderText(QStringLiteral("Paste a link"));
    add(QStringLiteral("FocusLineEdit"), focusEdit);
    auto *lineedit = new StdLineedit(&page);
    lineedit->setText(QStringLiteral("search words"));
    add(QStringLiteral("StdLineedit"), lineedit);
    auto *label = new StdLabel(&page);
    label->setText(QStringLiteral("<a href=\"#\">Learn More &gt;</a>"));
    add(QStringLiteral("StdLabel"), label);
    auto *container = new StdWidget(&page);
    container->setStyleSheet(QStringLiteral("background: #EAF2F5; border-radius: 4px;"));
    // A plain QWidget subclass paints a stylesheet background only when WA_StyledBackground is
    // set, so without it the tinted container would not show.
    container->setAttribute(Qt::WA_StyledBackground);
    add(QStringLiteral("StdWidget"), container, 24);
    auto *slider = new LSlider(Qt::Horizontal, &page);
    // 350 on 0..1000 puts the handle about a third of the way along.
    slider->setRange(0, 1000);
    slider->setValue(350);
    add(QStringLiteral("LSlider"), slider);

    auto *spinner = new StdLoading(&page);
    spinner->setFixedSize(48, 48);
    // The spinner is started so the picture catches it mid-animation rather than idle.
    spinner->start();
    add(QStringLiteral("StdLoading"), spinner);

    auto *area = new QLabel(QStringLiteral("content under the overlay"), &page);
    area->setAlignment(Qt::AlignCenter);
    area->setStyleSheet(QStringLiteral("background: white;"));
    area->setFixedSize(263, 120);
    // The overlay is a child of the label and given its full 263x120 rect, so it covers the
    // content under it.
    auto *overlay = new LoadingWd(area);
    overlay->setGeometry(0, 0, 263, 120);
    add(QStringLiteral("LoadingWd"), area);

    auto *error = new NetworkError(&page);
    error->setFixedSize(264, 320);
    add(QStringLiteral("NetworkError"), error);

    auto *arrow = new ArrowWidget(&page);
    arrow->setText(QStringLiteral("Click here to download"));
    arrow->setFixedSize(260, 80);
    arrow->setShowState(true);
    arrow->setTimerClose(false);
    add(QStringLiteral("ArrowWidget"), arrow);

    auto *bubble = new BubbleTipsWidget(&page, true);
    // Laid into the page for the picture; in use it is a window of its own beside its target.
    bubble->setWindowFlags(Qt::Widget);
    // Turned off so that closing cannot delete the bubble, which the page already owns and
    // deletes.
    bubble->setAttribute(Qt::WA_DeleteOnClose, false);
    bubble->setContent(QStringLiteral("Higher quality files are larger."), QColor(Qt::white), true);
    bubble->setDirect(ENDIRECT_TOP, 0.46);
    bubble->setFixedSize(260, 50);
    add(QStringLiteral("BubbleTipsWidget"), bubble);

    auto *sky = new QWidget(&page);
    sky->setFixedSize(260, 40);
    // The ball is placed by geometry inside a fixed 260x40 holder rather than by the grid, so its
    // place in the picture is exact.
    auto *ball = new BallWd(sky);
    ball->setGeometry(120, 10, 15, 15);
    add(QStringLiteral("BallWd"), sky);

    page.show();
    // Waiting for exposure makes the window mapped and painted before the grab; otherwise the
    // picture may come out blank.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ball->show();
    // The test fails when the screenshot helper returns an empty path or writes an empty file.
    const QString path = TestSupport::saveScreenshot(&page, QStringLiteral("widgets-gallery"));
    QVERIFY(!path.isEmpty());
    QVERIFY(QFileInfo(path).size() > 0);
}

QTEST_MAIN(TestWidgetGallery)
#include "TestWidgetGallery.moc"
