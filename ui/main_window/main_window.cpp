#include "ui/main_window/main_window.h"

#include "catalogue/reader/catalogue_page.h"
#include "platform/widgets/drawn_frame.h"
#include "platform/widgets/minimise_after_box.h"
#include "platform/widgets/simplified_chinese_font.h"
#include "platform/widgets/single_instance.h"
#include "platform/widgets/window_tray_icon.h"
#include "platform/window_placement/blank_caption.h"
#include "platform/window_placement/centred_window.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/fitted_font.h"
#include "ui/main_window/picture_box.h"
#include "ui/main_window/picture_button.h"
#include "ui/main_window/pictures.h"
#include "ui/main_window/title_list_view.h"
#include "ui/shell_handlers/close_to_tray.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <cstdint>

namespace ui {
namespace {

// The window is designed at an outer size of 641 x 496 with a fixed frame of 3
// pixels and a caption of 20; what the controls are placed in is the rest.
constexpr QSize kClientSize(641 - 2 * 3, 496 - 2 * 3 - 20);

const QColor kDarkGrey(96, 96, 96);
const QColor kSilver(192, 192, 192);

// 宋体 where it exists, else a face that draws the same characters in the
// same, Simplified, forms.
QFont songTi(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(
        QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun")} +
        platform::simplifiedChineseFaces());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

template <typename Widget> Widget* place(Widget* widget, const char16_t* name, QRect geometry)
{
    widget->setObjectName(QString::fromUtf16(name));
    // Placed in the client area, below the caption where the window draws its own.
    widget->setGeometry(geometry.translated(widget->parentWidget()->contentsRect().topLeft()));
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

const QString kToolbarCaption = QStringLiteral("易语言下载");
// The toolbar's button covers the whole toolbar, flat and without padding:
// its caption has the toolbar's designed width.
constexpr int kToolbarWidth = 65;

// One line of 38 GBK bytes: the users' group and the author.
const QString kBannerText = QStringLiteral("易语言新手群：218953476 作者：托维林君");

} // namespace

MainWindow::MainWindow(QUrl contactAddress, QUrl downloadAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      links_{contactAddress.toEncoded().toStdString(), downloadAddress.toEncoded().toStdString()},
      boxes_(this), trayIcon_(new platform::WindowTrayIcon(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(platform::blankCaption());
    platform::drawOwnFrame(*this, platform::CaptionButtons::MinimiseAndClose);
    setFixedSize(kClientSize.grownBy(contentsMargins()));
    createControls();
    connectHandlers();
    connectSignals();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    // Created bottom-most first: a later sibling lies above an earlier one.
    图片框1 = place(new PictureBox(QPixmap(QStringLiteral(":/pictures/banner.jpg"), "JPEG"), this),
                    u"图片框1", {0, 0, 640, 112});

    分组框1 = place(new QGroupBox(this), u"分组框1", {-1, 0, 72, 65});

    工具条1 = place(new QToolBar(this), u"工具条1", {2, 6, kToolbarWidth, 56});
    工具条1->setMovable(false);
    工具条1->setFloatable(false);
    工具条1->setIconSize(QSize(32, 32));
    工具条1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The box is narrow: no margins, so the caption under the emblem fits.
    工具条1->setContentsMargins(0, 0, 0, 0);
    工具条1->layout()->setContentsMargins(0, 0, 0, 0);
    // A toolbar paints its panel with the style's own shading, from no palette
    // role a program sets; a style sheet makes it one flat colour.
    工具条1->setStyleSheet(
        QStringLiteral("QToolBar { background: %1; border: none; padding: 0px; }").arg(kSilver.name()));
    const PictureList toolbarPictures = {camcorderPicture(), emblemPicture()};
    QAction* download = 工具条1->addAction(toolbarPictures.at(1), kToolbarCaption);
    QWidget* downloadButton = 工具条1->widgetForAction(download);
    downloadButton->setFocusPolicy(Qt::NoFocus);
    // It covers the whole toolbar: flat, so the silver shows round its picture and caption.
    downloadButton->setStyleSheet(
        QStringLiteral("QToolButton { padding: 0px; margin: 0px; border: none; background: transparent; }"
                       "QToolButton:pressed { background: %1; }")
            .arg(kSilver.darker(112).name()));
    downloadButton->setAccessibleName(QStringLiteral("打开易语言下载页面"));
    fitToolbarCaption();

    树型框1 = place(new CategoryTree(this), u"树型框1", {0, 64, 187, 399});
    树型框1->setAccessibleName(QStringLiteral("教程分类"));
    树型框1->setFocusPolicy(Qt::StrongFocus);
    树型框1->setFont(songTi(14, false));
    paint(树型框1, QPalette::Text, kDarkGrey);
    paint(树型框1, QPalette::Base, kSilver);

    超级列表框1 = place(new TitleListView({camcorderPicture()}, this), u"超级列表框1", {187, 64, 449, 399});
    超级列表框1->setAccessibleName(QStringLiteral("教程列表"));
    超级列表框1->setFocusPolicy(Qt::StrongFocus);
    超级列表框1->setFont(songTi(19, true));
    paint(超级列表框1, QPalette::Text, kDarkGrey);
    paint(超级列表框1, QPalette::Base, kSilver);
    paint(超级列表框1, QPalette::Window, kSilver);

    标签1 = place(new QLabel(QString::fromLatin1(catalogue::page::kOwnVersion), this), u"标签1",
                  {112, 40, 24, 16});
    标签1->hide();

    透明标签2 = place(new QLabel(kBannerText, this), u"透明标签2", {128, 8, 412, 19});
    透明标签2->setFont(songTi(19, true));
    透明标签2->setAttribute(Qt::WA_TranslucentBackground);
    paint(透明标签2, QPalette::WindowText, QColor(255, 0, 0));

    图形按钮1 =
        place(new PictureButton(QPixmap(QStringLiteral(":/pictures/contact-button.jpg"), "JPEG"), this),
              u"图形按钮1", {526, 3, 74, 24});
    // A picture without text: say what it does.
    图形按钮1->setAccessibleName(QStringLiteral("在线联系作者"));

    单一实例1 = new platform::SingleInstance(this);
    单一实例1->setObjectName(QStringLiteral("单一实例1"));

    播放 = new QMenu(QStringLiteral("播放"), this);
    播放->setObjectName(QStringLiteral("播放"));
    在线播放 = 播放->addAction(QStringLiteral("在线播放"));
    在线播放->setObjectName(QStringLiteral("在线播放"));
}

void MainWindow::fitToolbarCaption()
{
    // The caption is in the desktop's font, whose size the button was not
    // designed for: GNOME's 11 points need some 73 pixels for these five
    // characters, and Qt would cut the middle out of the caption.
    QWidget* button = 工具条1->widgetForAction(工具条1->actions().constFirst());
    button->setFont(fittedToWidth(font(), kToolbarCaption, kToolbarWidth));
}

void MainWindow::changeEvent(QEvent* event)
{
    // The desktop's font changed, or the program gave it its fallback faces.
    if (event->type() == QEvent::FontChange)
        fitToolbarCaption();
    QWidget::changeEvent(event);
}

void MainWindow::connectHandlers()
{
    connect(图形按钮1, &QAbstractButton::clicked, this, [this] { OnContactButtonClick(browser_, links_); });
    connect(工具条1, &QToolBar::actionTriggered, this, [this](QAction* action) {
        OnToolbarButtonClick(browser_, links_, int(工具条1->actions().indexOf(action)));
    });
    connect(trayIcon_, &platform::WindowTrayIcon::trayEvent, this,
            [this](int kind) { OnTrayIconEvent(*this, kind); });
    // Esc asks the same question as the close box.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void MainWindow::connectSignals()
{
    connect(树型框1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::categoryChosen);
    connect(超级列表框1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!selected.isEmpty())
                    emit titleChosen();
            });
    connect(超级列表框1, &TitleListView::rightButtonDown, this, &MainWindow::titleListRightButtonDown);
    connect(在线播放, &QAction::triggered, this, &MainWindow::playAsked);
    connect(超级列表框1, &TitleListView::playRequested, this, &MainWindow::playAsked);
}

int32_t MainWindow::selectedCategoryIndex() const { return 树型框1->selectedRow(); }

std::string_view MainWindow::selectedCategoryText() const
{
    return 树型框1->itemText(树型框1->selectedRow());
}

int32_t MainWindow::selectedTitleRow() const { return 超级列表框1->selectedRow(); }

int32_t MainWindow::selectedTitleValue() const { return 超级列表框1->rowValue(超级列表框1->selectedRow()); }

void MainWindow::showCategories(catalogue::LineRows categories)
{
    树型框1->appendRows(std::move(categories));
}

void MainWindow::showTitles(catalogue::LineRows titles) { 超级列表框1->appendRows(std::move(titles)); }

void MainWindow::clearTitles() { 超级列表框1->deleteAllRows(); }

void MainWindow::offerPlayMenu() { 播放->popup(超级列表框1->popupPlace()); }

std::string MainWindow::ownVersionText() const { return 标签1->text().toStdString(); }

int MainWindow::anotherCopyRuns() const { return 单一实例1->anotherCopyRuns(); }

void MainWindow::load()
{
    platform::centreOnScreen(this);
    show();
    QMetaObject::invokeMethod(this, &MainWindow::created, Qt::QueuedConnection);
}

void MainWindow::closeForGood()
{
    closingForGood_ = true;
    close();
}

void MainWindow::setShown(bool shown) { setVisible(shown); }

bool MainWindow::notificationAreaExists() const { return platform::WindowTrayIcon::notificationAreaExists(); }

void MainWindow::showTrayIcon(std::string_view tip)
{
    trayIcon_->set(programIconBytes(), QString::fromUtf8(tip.data(), qsizetype(tip.size())));
}

void MainWindow::minimiseAfterBox() { platform::minimiseAfterItsBox(this); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closingForGood_ || OnMainWindowQueryClose(*this))
        event->accept();
    else
        event->ignore();
}

} // namespace ui
