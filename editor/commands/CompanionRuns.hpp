// The OK buttons of the three run forms: Project Coordinates (QlPrCo), Stick
// Figure (QlStFi) and Camber (Ql2Cmb, then QlCamb). Each asks for a listing in
// the shared dialog, starts its program in the listing's folder and tells the
// form whether to close. A cancelled dialog keeps the form open with its
// fields. No field is checked: the texts go to the programs as typed, empty
// ones included.
//
//   Project Coordinates  title "Select Quillon Output file for processing.",
//                        the name left by the dialog offered; a name without
//                        "." ends quietly with the form open; then, waited
//                        for:
//                        QlPrCo <base>.lis <base>.pcf <northing offset>
//                               <easting offset> <N or S> <degrees>
//                               <minutes> <seconds> <E or W>
//   Stick Figure         an empty name offered; the chosen item gives the
//                        code 4, 8 or 16 and, waited for,
//                        QlStFi <chosen name> <code>; no item chosen starts
//                        nothing; the form closes either way
//   Camber               an empty name offered; a name without "." ends
//                        quietly with the form open; Ql2Cmb <base>.lis
//                        <girder list>, waited for; when it ran to its end and
//                        wrote <base>.CMB holding a problem, what it printed
//                        on its console, if anything (a girder list taken in
//                        part), is shown, then QlCamb <base>.CMB <base>.out,
//                        not waited for. When Ql2Cmb aborted (exit -1),
//                        wrote no <base>.CMB or wrote one without a problem
//                        (a girder list that selected no girder), QlCamb is
//                        not started, so the last camber listing stays, and
//                        the editor shows in turn: what Ql2Cmb printed on its
//                        console, if anything; then "File<base>.CMB does not
//                        exist.  Camber run aborted." when it wrote none and
//                        did not abort or printed nothing, or "File<base>.CMB
//                        holds no camber problem.  Camber run aborted." when
//                        it wrote one and printed nothing. The form closes.
//
// QlPrCo and QlStFi are waited for as Ql2Cmb is; when one ends with a failure
// status (neither 0 nor its own normal status, 0 and 1), what it printed on
// its console is shown ("<name> ended with status <n>." when it printed
// nothing). A normal run says nothing.
//
// A program that cannot start gives its message and keeps the form open, and
// so does a cancelled wait; a crashed Stick Figure or Camber program gives its
// message and the form closes. A Project Coordinates run that fails (a failure status or a crash)
// keeps its form open with the seven values as typed, for the next try.
#pragma once

#include <string>
#include <string_view>

#include "editor/commands/CommandServices.hpp"
#include "editor/commands/EditorSession.hpp"

namespace quillon::editor {

inline constexpr std::string_view kProjectCoordFilter = "Quillon Output Files (*.lis)|*.lis";
inline constexpr std::string_view kProjectCoordTitle = "Select Quillon Output file for processing.";
inline constexpr std::string_view kListingFilter = "Geometry Output Files (*.lis)|*.lis";

enum class RunFormAfterOk { Close, StayOpen };

// The form's texts as typed: the offsets of the project's origin, then the
// bearing of the layout line as its letters and its angle's three parts.
struct ProjectCoordFields {
    std::string northingOffset, eastingOffset, northSouth, degrees, minutes, seconds, eastWest;
};

RunFormAfterOk ProjectCoordOk(EditorSession& session, CommandServices& services,
                              const ProjectCoordFields& fields);

// The Stick form's list items in order, and the output-type code of each.
inline constexpr std::string_view kStickOutputTypes[] = {"Series 5000", "AutoCAD DXF", "MX Genio"};
inline constexpr std::string_view kStickOutputCodes[] = {"4", "8", "16"};
inline constexpr std::string_view kStickPlaceholder = "Output Type";

// `chosenItem`: the list position chosen, or -1 for none.
RunFormAfterOk StickOk(EditorSession& session, CommandServices& services, int chosenItem);

RunFormAfterOk CamberOk(EditorSession& session, CommandServices& services,
                        std::string_view girderList);

}  // namespace quillon::editor
