// The gradebook's own commands and help contexts. Every command lies below 256, so each can be
// disabled; every menu item, dialog and field carries a help context that picks its hint and its
// help topic.
#pragma once

#include <cstdint>

inline constexpr uint16_t cmMakeClass = 110;
inline constexpr uint16_t cmOpenClass = 111;
inline constexpr uint16_t cmSaveClass = 112;
inline constexpr uint16_t cmEditClass = 113;
inline constexpr uint16_t cmEditGrading = 114;
inline constexpr uint16_t cmNextTerm = 115;
inline constexpr uint16_t cmPrevTerm = 116;
inline constexpr uint16_t cmAddStudent = 120;
inline constexpr uint16_t cmDropStudent = 121;
inline constexpr uint16_t cmEditStudent = 122;
inline constexpr uint16_t cmNewAssignment = 130;
inline constexpr uint16_t cmDropAssignment = 131;
inline constexpr uint16_t cmEditAssignment = 132;
inline constexpr uint16_t cmEditCategories = 133;
inline constexpr uint16_t cmTermSummary = 140;
inline constexpr uint16_t cmYearSummary = 141;
inline constexpr uint16_t cmStudentGrades = 142;
inline constexpr uint16_t cmMissingWork = 143;
// Taking the latest change to the class back, and making it again.
inline constexpr uint16_t cmUndo = 144;
inline constexpr uint16_t cmRedo = 145;

// The View menu: the whole class in a grid, and back to the grade sheet. Numbered apart, from
// 150, so that the menus after Reports keep room for theirs.
inline constexpr uint16_t cmClassGrid = 150;
inline constexpr uint16_t cmGradeSheet = 151;
// The View menu's statistics of the term, from 165.
inline constexpr uint16_t cmStatistics = 165;

// The last item of the Reports menu: a page for each student, printed or as a PDF file. Numbered
// from 160, apart from the View menu's grid (150) and statistics (165).
inline constexpr uint16_t cmProgressReport = 160;

// The commands that need an open class: cmSaveClass up to cmMissingWork.
inline constexpr uint16_t cmFirstClassCommand = cmSaveClass;
inline constexpr uint16_t cmLastClassCommand = cmMissingWork;

inline constexpr uint16_t hcClassesMenu = 1000;
inline constexpr uint16_t hcMakeClass = 1001;
inline constexpr uint16_t hcOpenClass = 1002;
inline constexpr uint16_t hcSaveClass = 1003;
inline constexpr uint16_t hcEditClass = 1004;
inline constexpr uint16_t hcEditGrading = 1005;
inline constexpr uint16_t hcNextTerm = 1006;
inline constexpr uint16_t hcPrevTerm = 1007;
inline constexpr uint16_t hcStudentsMenu = 1008;
inline constexpr uint16_t hcAddStudent = 1009;
inline constexpr uint16_t hcDropStudent = 1010;
inline constexpr uint16_t hcEditStudent = 1011;
inline constexpr uint16_t hcAssignmentsMenu = 1012;
inline constexpr uint16_t hcNewAssignment = 1013;
inline constexpr uint16_t hcDropAssignment = 1014;
inline constexpr uint16_t hcEditAssignment = 1015;
inline constexpr uint16_t hcEditCategories = 1016;
inline constexpr uint16_t hcReportsMenu = 1017;
inline constexpr uint16_t hcTermSummary = 1018;
inline constexpr uint16_t hcYearSummary = 1019;
inline constexpr uint16_t hcStudentGrades = 1020;
inline constexpr uint16_t hcMissingWork = 1021;
inline constexpr uint16_t hcAcceptDialog = 1022;
inline constexpr uint16_t hcErrorBox = 1023;
inline constexpr uint16_t hcOpenClassDialog = 1024;
inline constexpr uint16_t hcStudentList = 1025;
inline constexpr uint16_t hcAssignmentList = 1026;
inline constexpr uint16_t hcClassName = 1027;
// Radio buttons add the index of their highlighted button to hcTermsPerYear, hcGradingMethod
// and hcAssignmentCategory, so the numbers after each of these three belong to its buttons.
inline constexpr uint16_t hcTermsPerYear = 1028;
inline constexpr uint16_t hcGradingMethod = 1030;
inline constexpr uint16_t hcFileName = 1032;
inline constexpr uint16_t hcCutoffs = 1033;
inline constexpr uint16_t hcStudentName = 1034;
inline constexpr uint16_t hcAssignmentName = 1035;
inline constexpr uint16_t hcPointsPossible = 1036;
inline constexpr uint16_t hcAssignmentCategory = 1037;
inline constexpr uint16_t hcCategoryWeight = 1041;
inline constexpr uint16_t hcCategoryName = 1042;
inline constexpr uint16_t hcScore = 1043;
inline constexpr uint16_t hcSaveWarning = 1044;
inline constexpr uint16_t hcDropStudentConfirm = 1045;
inline constexpr uint16_t hcDropAssignmentConfirm = 1046;
inline constexpr uint16_t hcStudentPane = 1047;
inline constexpr uint16_t hcScorePane = 1048;
// The question before a new class's first save replaces a file that is already there.
inline constexpr uint16_t hcReplaceFile = 1049;
// The question before a save replaces a class file that another program changed meanwhile.
inline constexpr uint16_t hcReplaceChanged = 1050;
// What undo and redo do and when the class counts as changed: a topic of the help alone, which
// no place carries and no hint names.
inline constexpr uint16_t hcUndoRedo = 1051;
// The Edit menu and its items.
inline constexpr uint16_t hcEditMenu = 1052;
inline constexpr uint16_t hcUndo = 1053;
inline constexpr uint16_t hcRedo = 1054;
// The View menu, its items, and the class grid while it is moved about in and while a score is
// typed into one of its cells; from 1060 on.
inline constexpr uint16_t hcViewMenu = 1060;
inline constexpr uint16_t hcClassGrid = 1061;
inline constexpr uint16_t hcGradeSheet = 1062;
inline constexpr uint16_t hcGridCells = 1063;
inline constexpr uint16_t hcGridEntry = 1064;
// The View menu's Statistics item and the statistics window; from 1095 on.
inline constexpr uint16_t hcStatistics = 1095;
inline constexpr uint16_t hcStatisticsWindow = 1096;
// After a failed save: the offer to keep the changes in a .save file, and where they went.
inline constexpr uint16_t hcKeepChanges = 1080;
inline constexpr uint16_t hcKeptChanges = 1081;
// Before a class opens: the offer of its work kept in a .save file, and a .save file that holds
// no class.
inline constexpr uint16_t hcRescuedWork = 1082;
inline constexpr uint16_t hcRescueDamaged = 1083;
// The Progress report item and its dialog: whom it is on (the highlighted student, the whole
// class) and where it goes (the printer, a PDF file). The file's name belongs to the PDF file
// button and shares its context.
inline constexpr uint16_t hcProgressReport = 1090;
inline constexpr uint16_t hcProgressWho = 1091;
inline constexpr uint16_t hcProgressWhere = 1093;
inline constexpr uint16_t hcProgressFileName = 1094;
// The help's own topics: the first one a newcomer meets, on the sign-on box and the empty
// desktop, and the list of every topic. Numbered apart, so that new places go below them.
inline constexpr uint16_t hcGettingStarted = 1100;
inline constexpr uint16_t hcHelpContents = 1101;
