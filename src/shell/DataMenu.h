#pragma once
// The main window's Data menu: the reports on the two charts already computed.

class App;

namespace shell {

void NatalDataCommand(App& app);          // Data > Natal > Data (F2)
void NatalAspectsCommand(App& app);       // Data > Natal > Aspects (F3)
void ChurchOfLightCommand(App& app);      // Church of Light Aspects (F4)
void TransitDataCommand(App& app);        // Data > Transits > Data (F5)
void AspectsToNatalCommand(App& app);     // Aspects to Natal / Interchart Aspects (F6)
void AspectsToTransitsCommand(App& app);  // Aspects to Transits / Natal Aspects (F7)
// Cosmodynes (Ctrl+C) and Cosmodynes with individual aspects (Ctrl+V).
void TransitCosmodynesCommand(App& app, bool individualAspects);
void CompositeDualCosmodynesCommand(App& app);  // Composite - Dual Cosmodynes (Ctrl+W)
// Data > Natal > Cosmodynes (Ctrl+D): the natal report, or the relationship report for
// a relationship chart.
void NatalCosmodynesCommand(App& app);
void CompositeCosmodynesCommand(App& app);  // Composite (Ctrl+S)

}  // namespace shell
