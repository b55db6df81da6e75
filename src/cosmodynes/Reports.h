#pragma once
// The single-chart cosmodynes reports as the program runs them on the chart in the
// natal slots: the engine's options read from the windows and the last chart
// computation, the lines into the report buffers, the copy onto the clipboard.

#include "cosmodynes/Engine.h"
#include "shell/ReportCopy.h"

class App;

namespace cosmodynes {

// The engine options now: the angles as the last chart computation stored them, the
// relationship flag of the run, "Use Chiron?" and "Benefics/Malefics?" as ticked.
CosmodynesOptions ReadEngineOptions(App& app);

// The natal report without the clipboard step: the engine run, the report lines
// (none in batch mode, which sets the batch summary line instead) and the copy, which
// the caller puts on the clipboard when it wants it.
shell::ReportCopy BuildNatalCosmodynes(App& app);

// The natal report with its copy put on the clipboard, under the hourglass.
void PrintNatalCosmodynes(App& app);

// Which chart stands in the natal slots for the relationship report: the copy's first
// line names the relationship chart's person, or both persons of a composite (which
// has no birth data of its own).
enum class RelationshipSource { RelationshipChart, Composite };

// The relationship report on the chart in the natal slots, with its copy put on the
// clipboard. The caller sets the relationship flag around it.
void PrintRelationshipCosmodynes(App& app, RelationshipSource source);

}  // namespace cosmodynes
