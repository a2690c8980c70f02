#pragma once
// QRT95StartFrm: the start window. Job list and job folder operations,
// work-progress board and the hand-over to the work steps, the name and
// date of the open job, the update history and the calculation-error panel.
//
// The window is spread over files by concern: start_form.cpp (controls,
// load, activation), start_layout.cpp (placing the controls), start_list.cpp
// (job list, opening, copy, delete, data folder), start_board_ui.cpp (board,
// name and date), start_panels.cpp (history, calculation errors, title,
// wheel, video). What runs without the window: start_jobs, start_list_logic,
// start_board, start_history.
#include "start/start_list_logic.h"

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace start {

class QRT95StartFrm : public vbui::Form {
public:
    static inline const QString kName = QStringLiteral("QRT95StartFrm");

    QRT95StartFrm();
    ~QRT95StartFrm() override;

    // Registers the window with vbui::Forms under its name, so that any
    // window can show the start window again (qrt95::returnToStartWindow).
    static void registerForm();

    // ---- seams for the program and the tests ----
    // The system clock (default name and date of a new job).
    static void setClock(std::function<QDateTime()> clock);
    // Ends the program (default: unload every window and quit the event loop).
    static void setProgramEnd(std::function<void()> end);
    // Address of the operation-video page: env FRAMEQS_VIDEO_URL, else the
    // program-folder file "VideoUrl.dat" (one quoted text); "" when not set.
    static QString videoAddress();

    // ---- window hooks ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

    // ---- public procedures ----
    void DSp_KojiSelectIfmLabel();
    void Dsp_KojiDirList();
    void KojiList_Dsp();
    void WorkBoard_Dsp();
    void WorkLabel_NextSelect();
    // The board asks for a step: its prompt, the next step selected, the keys on the board.
    void Board_Ask();
    void JikkoCom_Dsp();
    void Tytle_Dsp();
    void CalcError_Dsp();
    void WheelCon_Wheel(int zDelta, int xPos, int yPos);
    void DataDrv_Change();
    QString DataFolder_Browse(const QString& current);

    // ---- event handlers ----
    void KojiOkCom_Click();
    void KojiEndCom_Click();
    void DataDELCom_Click();
    void DataDrvCHNGcom_Click();
    void copyfilecom_Click();
    void GridKojiList_Click();
    void GridKojiList_DblClick();
    void GridKojiList_KeyPress(int& keyAscii);
    void GridKojiList_GotFocus();
    void GridKojiList_MouseDown(int button, int shift, double x, double y);
    void GridKojiList_MouseMove(int button, int shift, double x, double y);
    void GridKojiList_DragDrop(double x, double y);
    void DragPicture_MouseDown(int button, int shift, double x, double y);
    void DragPicture_MouseMove(int button, int shift, double x, double y);
    void WorkLabel_Click(int index);
    void QRT95StartPic1_KeyDown(int& keyCode, int shift);
    void QRT95StartPic1_KeyPress(int& keyAscii);
    void FuncCom_Click(int index);
    void FuncCom_LostFocus(int index);
    void KojiMeiText_Click();
    void KojiMeiText_GotFocus();
    void KojiMeiText_KeyPress(int& keyAscii);
    void KojiMeiText_LostFocus();
    void SekiDayText_Click();
    void SekiDayText_GotFocus();
    void SekiDayText_KeyPress(int& keyAscii);
    void SekiDayText_LostFocus();
    void ComKosinRireki_Click();
    void ComCalcErrorClose_Click();
    void ComCalcErrorPrint_Click();
    void LabelTytle2_Click();
    void MarloImage_Click();
    void StrStop_Resume();

    // ---- controls ----
    vbui::CommandButton* ComKosinRireki = nullptr;
    vbui::FlexGrid* GridKosin = nullptr;
    vbui::PictureBox* CalcErrorPicture = nullptr;
    vbui::Image* ImageCalcError = nullptr;
    vbui::Label* CalcErrorLabel = nullptr;
    vbui::ListBox* CalcErrorList = nullptr;
    vbui::CommandButton* ComCalcErrorPrint = nullptr;
    vbui::CommandButton* ComCalcErrorClose = nullptr;
    vbui::PictureBox* QRT95StartPic1 = nullptr;
    vbui::PictureBox* DragPicture = nullptr;
    vbui::FlexGrid* GridKojiList = nullptr;
    vbui::ControlArray<vbui::CommandButton> FuncCom;
    vbui::CommandButton* KojiOkCom = nullptr;
    vbui::CommandButton* KojiEndCom = nullptr;
    vbui::CommandButton* DataDELCom = nullptr;
    vbui::CommandButton* DataDrvCHNGcom = nullptr;
    vbui::CommandButton* copyfilecom = nullptr;
    vbui::PictureBox* KojiInpPic = nullptr;
    vbui::Label* KojiMeiLabel = nullptr;
    vbui::TextBox* KojiMeiText = nullptr;
    vbui::Label* SekiDayLabel = nullptr;
    vbui::TextBox* SekiDayText = nullptr;
    vbui::Frame* WorkFrame = nullptr;
    vbui::ControlArray<vbui::Label> WorkLabel;
    vbui::Image* MarloImage = nullptr;
    vbui::Label* KojiSelectIfmLabel = nullptr;
    vbui::Label* LabelTytle1 = nullptr;
    vbui::Label* LabelTytle2 = nullptr;
    vbui::Label* NenGaPPiLabel1 = nullptr;
    vbui::Label* NenGaPPiLabel2 = nullptr;
    vbui::Label* VerLabel1 = nullptr;
    vbui::Label* VerLabel2 = nullptr;

    // ---- the window's own state ----
    QStringList DriveLetterType;   // 26 kinds, A..Z
    QVector<CopyEntry> CopyList;   // the jobs of the pending copy
    QString CopySrcDrive;
    QString CopySrcFolder;
    QString ChngDrvKind;
    int historyTopRow = 1;         // first scrolling row of the history grid
    std::array<double, 12> ScrnFit{};   // font sizes 0.3F .. 1.8F

    // Caption of a board label as written in it (one character a line).
    static QString verticalCaption(const QString& caption);
    // Board colour of label k in VB colour form.
    int workLabelColor(int k) const;
    // Text of the list prompt.
    QString listPrompt() const;

private:
    // start_form.cpp
    void buildControls();
    void buildBoardAndNameLine();
    void connectEvents();
    void orderTabStops();
    bool eventFilter(QObject* o, QEvent* e) override;
    // Printer page sizes and resolution into the form services' state.
    void recordPrinterPage();
    // start_layout.cpp
    void layoutWindow();
    void layoutBanner(double picL, double picT, double picW, double H);
    void layoutCalcPanel(double picL);
    void layoutBoard(double picW);
    void layoutNameLine(double picW, double top);
    void layoutHistory(double W, double picBottom);
    void layoutListButtons();
    void fillHistory();
    // Lays out and fills the history grid if that is still to do.
    void prepareHistory();
    void makeHistoryGrid();
    // Lays out the board and the name line if that is still to do.
    void prepareBoard();
    void prepareJobRows();
    static void keepHeadRow(vbui::FlexGrid* g, int cols);
    void paintStartPicture();
    void paintVideoPicture();
    void setPrompt(const QString& caption);
    // The name line, the six buttons and the board under the prompt.
    void placeUnderPrompt();
    // start_list.cpp
    void showListButtons(bool show);
    void fillJobRow(int i);
    void setFocusListRow(int row);
    void showCopyBox(int rows);
    void placeCopyBox(double pointerY);
    double rowTopAt(int row) const;
    bool copyPending() const;
    double listRowsTop() const;
    int listRowAt(double pictureY) const;
    void doCopy(int targetRow);
    void clearCopy();
    void listAgainAfterCopy(int lastRow);
    void programEnd();
    // start_board_ui.cpp
    void limitJobNameBox();
    void selectStep(int step);
    void handOver(int step, bool writeTitle, bool setView);
    bool titleWriteOrReport();
    QString todayText() const;
    bool calcPanelShown() const;

    double fit(int i) const { return ScrnFit[static_cast<size_t>(i)]; }

    bool historyShown_ = false;
    bool printerPagePending_ = false;
    // The first activation scans the data folder once the window has painted itself.
    bool scanPending_ = false;
    bool StartUp_Scan();
    // The history grid's layout and rows, made after the first paint or when first opened.
    std::function<void()> pendingHistory_;
    // The board's and the name line's layout, made the same way.
    std::function<void()> pendingBoard_;
    // The job list's rows out of view, filled the same way.
    std::function<void()> pendingRows_;
    static constexpr int kRowsInView = 20;
    bool underPromptPlaced_ = false;
};

} // namespace start
